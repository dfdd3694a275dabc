#pragma once

#include "person/person_record.h"
#include "platform/printer.h"
#include "reading/reading_delivery.h"
#include "reading/rich_text_model.h"
#include "widgets/form_instance.h"

#include <QDate>
#include <QDialog>
#include <functional>

class QPushButton;

inline const QString noPrinterQuestion =
    QStringLiteral("No printer is set up on this computer.\rWould you like to save the reading "
                   "as a PDF file instead?");
class QTextBrowser;

// A reading in a rich text box, with Save, Print, Back and Exit. The same window serves
// a single number (frmDisp) and the collected Comprehensive Reading (frmSaveDocument).
class ReadingWindow : public QDialog {
    Q_OBJECT
public:
    ReadingWindow(const QString& name, const QString& exitCaption);

    RichTextModel& text() { return model; }
    void append(const ReadingText& reading);
    // Brings the shown document up to date with the text model.
    void refresh();
    // Saves the person behind the reading; prints the reading on the default printer.
    void save();
    void print();

    QTextBrowser* RTB;
    QPushButton* cmdSave;
    QPushButton* cmdPrint;
    QPushButton* cmdBack;
    QPushButton* cmdExit;

    // What Back shows once the reading has gone; the window of the numbers sets it.
    static inline std::function<void()> backAction;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape ends the dialog without a close event; it must unload the text all the same.
    void done(int result) override;
    void reject() override;
    virtual void unloadWindow() = 0;
    // The pages a PDF of the reading opens with; none by default.
    virtual platform::PagePainter pdfOpening() const { return {}; }

private:
    RichTextModel model;
    quint64 shownRevision = 0;
};

class frmDisp : public ReadingWindow, public FormInstance<frmDisp> {
    Q_OBJECT
public:
    frmDisp();

protected:
    void unloadWindow() override { unload(); }
};

class frmSaveDocument : public ReadingWindow, public FormInstance<frmSaveDocument> {
    Q_OBJECT
public:
    frmSaveDocument();

    // The person and day of the reading shown: its PDF opens with their chart.
    PersonFields person;
    QDate today;

protected:
    void unloadWindow() override { unload(); }
    platform::PagePainter pdfOpening() const override;
};

// The reading windows of the desktop program.
ReadingWindows& readingWindows();
