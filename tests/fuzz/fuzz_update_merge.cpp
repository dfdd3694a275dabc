// Merging an update file of any content into a small dictionary: whatever the file holds,
// the merge survives it, and an update refused or not written leaves the dictionary as
// it was.
#include "dictionary/store.h"
#include "dictionary/update_merge.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QString updateFile;
QString dictionaryFile;
QByteArray dictionaryBytes; // the dictionary before each merge

void writeFile(const QString& path, const char* data, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data, size) != size)
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt gets arguments of its own: libFuzzer parses its flags after this returns.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    new QCoreApplication(qtArgc, qtArgv);
    static QTemporaryDir folder;
    if (!folder.isValid())
        qFatal("no temporary folder");
    // The password's default, whatever the user's own settings hold.
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope,
                           folder.filePath(QStringLiteral("settings")));
    updateFile = folder.filePath(QStringLiteral("update.dll"));
    dictionaryFile = folder.filePath(QStringLiteral("numerology.dll"));
    {
        auto dictionary = DictionaryConnection::create(dictionaryFile);
        if (!dictionary || !dictionary->appendRow({"numerology", "Abc", "qrc:/a"}) ||
            !dictionary->appendRow({"numerology", "Life Path", "qrc:/l"}))
            qFatal("cannot make the dictionary");
    }
    QFile made(dictionaryFile);
    if (!made.open(QIODevice::ReadOnly))
        qFatal("cannot read the dictionary");
    dictionaryBytes = made.readAll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeFile(updateFile, reinterpret_cast<const char*>(data), qint64(size));
    writeFile(dictionaryFile, dictionaryBytes.constData(), dictionaryBytes.size());
    const QStringList before = dictionaryKeys(dictionaryFile);
    const UpdateResult result = mergeUpdate(updateFile, dictionaryFile);
    const QStringList after = dictionaryKeys(dictionaryFile);
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    return 0;
}
