#pragma once

#include "person/person_record.h"

#include <QDate>
#include <QDialog>

class ForecastCalendar;
class QComboBox;
class QLabel;
class QPushButton;
class QTextBrowser;
class QTextDocument;

// The Forecast window: a month of the person's Personal Days, and for the chosen day
// every number in effect with its paragraph. Printed or kept as a PDF as shown.
class frmForecast : public QDialog {
    Q_OBJECT
public:
    frmForecast(const PersonFields& fields, QDate today, QWidget* parent = nullptr);

    QLabel* lblPerson;
    QLabel* lblMonthNumbers;
    ForecastCalendar* calForecast;
    QComboBox* cboHighlight;
    QTextBrowser* txtDay;
    QPushButton* cmdPrint;
    QPushButton* cmdSavePdf;
    QPushButton* cmdClose;

private:
    QWidget* buildCalendarSide();
    QWidget* buildDaySide();
    void showMonth(int year, int month);
    void showDay(QDate date);
    // The shown month's calendar page, then the chosen day.
    void renderShown(QTextDocument& document) const;
    void print();
    void savePdf();

    PersonFields fields;
};
