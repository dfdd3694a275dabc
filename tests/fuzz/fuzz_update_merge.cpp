// Merging an update file of any content into a small dictionary: whatever the file holds,
// the merge survives it, and an update refused or not written leaves the dictionary as
// it was.
#include "dictionary/store.h"
#include "dictionary/update_merge.h"
#include "fuzz_support.h"

#include <QFile>

namespace {

QString updateFile;
QString dictionaryFile;
QByteArray dictionaryBytes; // the dictionary before each merge

void writeFile(const QString& path, QByteArrayView bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    (void)argc;
    const QTemporaryDir& folder = fuzzDictionaryFolder(argv);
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
    writeFile(updateFile, fuzzBytes(data, size));
    writeFile(dictionaryFile, dictionaryBytes);
    const QStringList before = dictionaryKeys(dictionaryFile);
    const UpdateResult result = mergeUpdate(updateFile, dictionaryFile);
    const QStringList after = dictionaryKeys(dictionaryFile);
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    FUZZ_CHECK(!refused || after == before);
    FUZZ_CHECK(after.size() == before.size() + result.added);
    return 0;
}
