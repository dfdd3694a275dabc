#pragma once

#include "numerology/chart.h"

#include <QDialog>

class QPushButton;

// The chart page drawn to fit the widget, a white sheet on the window's own background.
class ChartView : public QWidget {
    Q_OBJECT
public:
    ChartView(const Chart& chart, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Chart& chart;
};

// The Chart window: a person's numbers on one page, printed or kept as a PDF or a picture.
class frmChart : public QDialog {
    Q_OBJECT
public:
    frmChart(const PersonFields& fields, QDate today, QWidget* parent = nullptr);

    ChartView* picChart;
    QPushButton* cmdPrint;
    QPushButton* cmdSavePdf;
    QPushButton* cmdSavePicture;
    QPushButton* cmdClose;

private:
    void print();
    void savePdf();
    void savePicture();
    void save(const QString& path, const QByteArray& bytes);

    Chart chart;
};
