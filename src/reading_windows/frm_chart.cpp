/*
 * Shows a person's chart in a dialog and prints it or saves it. The chart is computed once in the
 * constructor, and ChartView keeps a reference to that dialog-owned value rather than a copy.
 * Printing hands a page painter to the printer service, and the PDF goes through savePdfAsked. A
 * picture goes through askSavePath, chartPicture and save, and save reports any failure to write.
 */
#include "reading_windows/frm_chart.h"

#include "document/chart_page.h"
#include "person/saved_reading.h"
#include "platform/ask_path.h"
#include "platform/atomic_write.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "reading_windows/save_pdf.h"
#include "widgets/named.h"
#include "widgets/window_place.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

ChartView::ChartView(const Chart& shown, QWidget* parent)
    : QWidget(parent)
    , chart(shown)
{
    // Minimum and preferred sizes are scaled from the page: 45% and 115% of it.
    setMinimumSize(chartPageSize().toSize() * 0.45);
    setAccessibleName(chartTitle(chart));
}

QSize ChartView::sizeHint() const
{
    return chartPageSize().toSize() * 1.15;
}

void ChartView::paintEvent(QPaintEvent*)
{
    const QSizeF page = chartPageSize();
    // Fits the page with 8 pixels on each side, keeping its proportions: a 600 by 800 page in a
    // 616 by 1000 widget gets scale 1 and sits 100 pixels down.
    const qreal scale = qMin((width() - 16) / page.width(), (height() - 16) / page.height());
    const QSizeF shown = page * scale;
    const QPointF origin((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A soft edge lifts the sheet off the window in any palette.
    painter.fillRect(QRectF(origin + QPointF(2, 3), shown), QColor(0, 0, 0, 40));
    painter.translate(origin);
    painter.scale(scale, scale);
    // paintChart works in page units; translate and scale map them onto the widget.
    paintChart(painter, page, chart);
}

frmChart::frmChart(const PersonFields& fields, QDate today, QWidget* parent)
    : QDialog(parent)
    , chart(chartOf(fields, today))
{
    setObjectName(QStringLiteral("frmChart"));
    rememberPlace(this);
    setWindowTitle(chartTitle(chart));
    setModal(true);
    picChart = named(new ChartView(chart, this), "picChart");
    cmdPrint = named(new QPushButton(QStringLiteral("P&rint"), this), "cmdPrint");
    cmdSavePdf = named(new QPushButton(QStringLiteral("Save as P&DF..."), this), "cmdSavePdf");
    cmdSavePicture =
        named(new QPushButton(QStringLiteral("Save as &Picture..."), this), "cmdSavePicture");
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdPrint, cmdSavePdf, cmdSavePicture})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picChart, 1);
    layout->addLayout(buttons);
    // With Close as the default button, Enter closes the dialog.
    cmdClose->setDefault(true);

    connect(cmdPrint, &QPushButton::clicked, this, &frmChart::print);
    connect(cmdSavePdf, &QPushButton::clicked, this, &frmChart::savePdf);
    connect(cmdSavePicture, &QPushButton::clicked, this, &frmChart::savePicture);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void frmChart::print()
{
    const bool printed =
        platform::printer().print([this](QPainter& painter, QPagedPaintDevice& device) {
            paintChartPage(painter, device, chart);
        });
    if (!printed)
        sayNoPrinter(QStringLiteral("chart"));
}

void frmChart::savePdf()
{
    savePdfAsked(QStringLiteral("Save the chart as a PDF"),
                 [this] { return chartPdf(chart, chartTitle(chart)); });
}

void frmChart::savePicture()
{
    const QString path = platform::askSavePath(
        {QStringLiteral("PNG Image | *.png|SVG Image | *.svg"), 1, QStringLiteral("png"),
         platform::overwritePromptFlag, QStringLiteral("Save the chart as a picture")});
    if (path.isEmpty())
        return;
    // askSavePath has already added .png to a name without a suffix, so only another typed suffix,
    // such as .jpg, reaches the error; .SVG passes after lowering.
    const QString format = QFileInfo(path).suffix().toLower();
    if (format != u"png" && format != u"svg") {
        platform::messageBox().critical(
            QStringLiteral("The chart is saved as a PNG or an SVG picture.\rPlease end the file "
                           "name with .png or .svg."));
        return;
    }
    save(path, chartPicture(chart, format));
}

void frmChart::save(const QString& path, const QByteArray& bytes)
{
    // replaceFileContents returns a reason only on failure; success stays silent.
    if (const auto reason = platform::replaceFileContents(path, bytes))
        platform::messageBox().critical(saveFailedMessage(path, *reason));
}
