/*
 * Puts the desktop behind the start window's service seams: a message box, a file dialog, today's
 * date and opening URLs. Each message box uses the program's title and the active window as its
 * parent. The file dialog turns the pipe-separated filter of its options into Qt's name filters.
 * installStartServices keeps one static instance of each and stores their addresses in services(),
 * so the pointers stay valid for the rest of the run.
 */
#include "app/desktop_services.h"

#include "common/deployment.h"
#include "platform/services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace platform {
namespace {

// The texts use '\r' as their line break, and that becomes '\n' before showing. The result is the
// button that exec() returns.
int showMessage(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons)
{
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon, deployment::appTitle(), shown, buttons, QApplication::activeWindow());
    return box.exec();
}

class DesktopMessageBox final : public MessageBox {
public:
    void information(const QString& text) override
    {
        showMessage(QMessageBox::Information, text, QMessageBox::Ok);
    }
    void critical(const QString& text) override
    {
        showMessage(QMessageBox::Critical, text, QMessageBox::Ok);
    }
    // The icon is Information, not Question. Only Yes gives true, so closing the box answers no.
    bool question(const QString& text) override
    {
        return showMessage(QMessageBox::Information, text, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    }
};

// "Description|pattern|Description|pattern" into Qt's name filters.
QStringList nameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken in pairs, and an odd last part is dropped. For example, "Text|*.txt|All|*.*"
    // gives "Text (*.txt)" and "All (*.*)". A description that already ends in "(*.txt)" is kept
    // as it is. An empty filter gives no filters.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        const QString suffix = QStringLiteral("(%1)").arg(pattern);
        filters << (description.endsWith(suffix) ? description : description + ' ' + suffix);
    }
    return filters;
}

class DesktopFileDialog final : public FileDialog {
public:
    QString openFileName(const FileDialogOptions& options) override
    {
        return run(options, QFileDialog::AcceptOpen);
    }
    QString saveFileName(const FileDialogOptions& options) override
    {
        return run(options, QFileDialog::AcceptSave);
    }

private:
    static QString run(const FileDialogOptions& options, QFileDialog::AcceptMode mode)
    {
        QFileDialog dialog(QApplication::activeWindow(), options.title);
        dialog.setAcceptMode(mode);
        // Open accepts only an existing file, while Save accepts any name.
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
        const QStringList filters = nameFilters(options.filter);
        dialog.setNameFilters(filters);
        if (!filters.isEmpty())
            dialog.selectNameFilter(filters.value(options.filterIndex - 1, filters.first()));
        dialog.setDefaultSuffix(options.defaultExtension);
        if (!options.folder.isEmpty())
            dialog.setDirectory(options.folder);
        // askSavePath asks before an existing file is replaced.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // Cancel, or no file selected, gives an empty string.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().first();
    }
};

class SystemClock final : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
};

class DesktopLauncher final : public Launcher {
public:
    bool open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

} // namespace

// A second call stores the same static objects again.
void installStartServices()
{
    static DesktopMessageBox messages;
    static DesktopFileDialog files;
    static SystemClock systemClock;
    static DesktopLauncher desktopLauncher;
    services().messageBox = &messages;
    services().fileDialog = &files;
    services().clock = &systemClock;
    services().launcher = &desktopLauncher;
}

} // namespace platform
