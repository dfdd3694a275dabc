/*
 * Shows a modal forecast: a calendar of the person's days on one side and the chosen day's numbers
 * on the other. The person's fields are trimmed once, in the constructor, and every calculation
 * uses that copy. Turning the calendar page updates the month label through showMonth, and
 * choosing a day re-renders the day text through showDay. The highlight box passes a Personal Day
 * number, or 0 for none, to the calendar. Print and Save as PDF both build a new document through
 * renderShown, so each gives the shown month followed by the chosen day on a new page.
 */
#include "reading_windows/frm_forecast.h"

#include "document/forecast_document.h"
#include "document/pdf_export.h"
#include "numerology/forecast.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "reading_windows/forecast_calendar.h"
#include "reading_windows/save_pdf.h"
#include "widgets/named.h"
#include "widgets/paper.h"
#include "widgets/window_place.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

frmForecast::frmForecast(const PersonFields& person, QDate today, QWidget* parent)
    : QDialog(parent)
    , fields(person.trimmed())
{
    setObjectName(QStringLiteral("frmForecast"));
    rememberPlace(this);
    setWindowTitle(QStringLiteral("Forecast for ") + forecastPersonName(fields));
    setModal(true);
    // The calendar side keeps its size hint, and the day side takes the extra width through its
    // stretch factor of 1.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildCalendarSide());
    layout->addWidget(buildDaySide(), 1);

    // Today is clamped into the calendar's range, so a day past maximumDate selects maximumDate.
    // std::clamp needs the minimum not to exceed the maximum.
    const QDate shown = std::clamp(today, calForecast->minimumDate(), calForecast->maximumDate());
    calForecast->setSelectedDate(shown);
    // These are called directly because the signals connected in buildCalendarSide may not fire if
    // the selection or page does not change. Without the calls, the label and the day text could
    // stay empty.
    showMonth(shown.year(), shown.month());
    showDay(shown);
    calForecast->setFocus();
    // The floor of 62 by 42 line heights scales the window with the font size and never shrinks it
    // below its size hint.
    resize(sizeHint().expandedTo(QSize(fontMetrics().height() * 62, fontMetrics().height() * 42)));
}

QWidget* frmForecast::buildCalendarSide()
{
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    // The name is HTML-escaped because the label shows rich text: the bold tags around it are
    // markup.
    lblPerson = named(new QLabel(QStringLiteral("<b>%1</b>, born %2 %3 %4")
                                     .arg(forecastPersonName(fields).toHtmlEscaped(), fields.day,
                                          fields.month, fields.year),
                                 side),
                      "lblPerson");
    lblMonthNumbers = named(new QLabel(side), "lblMonthNumbers");
    calForecast = named(new ForecastCalendar(fields, side), "calForecast");
    cboHighlight = named(new QComboBox(side), "cboHighlight");
    // Item data 0 stands for None. Items 1 to 9 carry their own number, which the highlight
    // connection reads back with toInt.
    cboHighlight->addItem(QStringLiteral("None"), 0);
    for (int number = 1; number <= 9; ++number)
        cboHighlight->addItem(QString::number(number), number);
    auto* highlightLabel = new QLabel(QStringLiteral("&Highlight the days of Personal Day"), side);
    highlightLabel->setBuddy(cboHighlight);
    auto* highlightRow = new QHBoxLayout;
    highlightRow->addWidget(highlightLabel);
    highlightRow->addWidget(cboHighlight);
    highlightRow->addStretch(1);

    column->addWidget(lblPerson);
    column->addWidget(lblMonthNumbers);
    column->addWidget(calForecast, 1);
    column->addLayout(highlightRow);

    // currentPageChanged passes year and month, which matches showMonth's parameters directly.
    connect(calForecast, &QCalendarWidget::currentPageChanged, this, &frmForecast::showMonth);
    connect(calForecast, &QCalendarWidget::selectionChanged, this,
            [this] { showDay(calForecast->selectedDate()); });
    connect(cboHighlight, &QComboBox::currentIndexChanged, this,
            [this] { calForecast->setHighlight(cboHighlight->currentData().toInt()); });
    return side;
}

QWidget* frmForecast::buildDaySide()
{
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    txtDay = named(new QTextBrowser(side), "txtDay");
    txtDay->setAccessibleName(QStringLiteral("The chosen day's numbers"));
    showAsPaper(txtDay);
    // No anchorClicked handler is connected, so a link in the day text does nothing when clicked.
    txtDay->setOpenLinks(false);
    cmdPrint = named(new QPushButton(QStringLiteral("&Print"), side), "cmdPrint");
    cmdSavePdf = named(new QPushButton(QStringLiteral("Save as P&DF..."), side), "cmdSavePdf");
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), side), "cmdClose");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdSavePdf);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    column->addWidget(txtDay, 1);
    column->addLayout(buttons);

    connect(cmdPrint, &QPushButton::clicked, this, &frmForecast::print);
    connect(cmdSavePdf, &QPushButton::clicked, this, &frmForecast::savePdf);
    // Close ends exec with accept. The dialog is not deleted here.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    return side;
}

void frmForecast::showMonth(int year, int month)
{
    // The month label uses the forecast of day 1 of the month: showMonth(y, m) reads the Personal
    // Year and Personal Month from the first of m.
    const DayForecast first = forecastFor(fields, QDate(year, month, 1));
    lblMonthNumbers->setText(
        QStringLiteral("%1: Personal Year <b>%2</b>, Personal Month <b>%3</b>")
            .arg(QLocale(QLocale::English)
                     .toString(QDate(year, month, 1), QStringLiteral("MMMM yyyy")))
            .arg(first.personalYear)
            .arg(first.personalMonth));
}

void frmForecast::showDay(QDate date)
{
    txtDay->setHtml(forecastDayHtml(fields, date));
}

void frmForecast::renderShown(QTextDocument& document) const
{
    // The month comes from the page shown, not from the selected date. The user can browse to
    // another month without choosing a day there, so the two can differ.
    const QDate month(calForecast->yearShown(), calForecast->monthShown(), 1);
    // page-break-before starts the day on a new page when the document is printed or paged into a
    // PDF.
    document.setHtml(forecastMonthHtml(fields, month) +
                     QStringLiteral("<div style=\"page-break-before: always\">%1</div>")
                         .arg(forecastDayHtml(fields, calForecast->selectedDate())));
}

void frmForecast::print()
{
    QTextDocument document;
    renderShown(document);
    // print returns false when no printer is available, and the user is told instead of getting
    // nothing.
    if (!platform::printer().print(document))
        sayNoPrinter(QStringLiteral("forecast"));
}

void frmForecast::savePdf()
{
    // The callback renders the same content as print and turns it into a PDF titled with the
    // window title, Forecast for and the name.
    savePdfAsked(QStringLiteral("Save the forecast as a PDF"), [this] {
        QTextDocument document;
        renderShown(document);
        return documentPdf(document, windowTitle());
    });
}
