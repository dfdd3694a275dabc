#include "app/desktop_services.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "widgets/end_program.h"
#include "widgets/logo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <cstdio>

int main(int argc, char** argv)
{
    // The version needs no display and no window.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--version") == 0) {
            std::printf("zorvane %s\n", ZORVANE_VERSION);
            return 0;
        }
    QApplication app(argc, argv);
    // Qt has taken its own options out of argv (arguments() still holds them); what is
    // left is at most a saved reading to open.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A saved reading to open."));
    if (!parser.parse(arguments) || parser.positionalArguments().size() > 1) {
        const QString error = parser.errorText().isEmpty()
                                  ? QStringLiteral("give at most one saved reading to open")
                                  : parser.errorText();
        std::fprintf(stderr, "zorvane: %s\n", qPrintable(error));
        return 2;
    }
    const QString savedReading = parser.positionalArguments().value(0);
    // Windows come and go (the entry window hides while a reading is open); only
    // EndProgram ends the run.
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(QIcon(zorvaneLogo(64)));
    // The desktop entry's name, so that the desktop matches the windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.zorvane.Zorvane"));
    programEndAction() = [] { QCoreApplication::exit(0); };
    platform::installStartServices();
    SingleInstance instance;
    if (!startUp(instance, savedReading))
        return 0;
    return app.exec();
}
