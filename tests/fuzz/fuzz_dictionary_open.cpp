// Opening a dictionary file of any content, and reading it when it opens.
#include "dictionary/store.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>

namespace {

QString dictionaryFile;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt gets arguments of its own: libFuzzer parses its flags after this returns.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    new QCoreApplication(qtArgc, qtArgv);
    // Removed again when the run ends; only a crash leaves it behind.
    static QTemporaryDir folder;
    if (!folder.isValid())
        qFatal("no temporary folder");
    // The password's default, whatever the user's own settings hold.
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope,
                           folder.filePath(QStringLiteral("settings")));
    dictionaryFile = folder.filePath(QStringLiteral("numerology.dll"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile file(dictionaryFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(dictionaryFile));
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const auto connection = DictionaryConnection::OpenConnection(dictionaryFile);
    if (!connection)
        return 0;
    // Results are left alone: these calls only have to survive any file that opens.
    (void)connection->keys();
    (void)connection->scanRows([](const DictionaryRow&) { return true; });
    return 0;
}
