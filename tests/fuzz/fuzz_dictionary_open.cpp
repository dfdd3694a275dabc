// Opening a dictionary file of any content, and reading it when it opens.
#include "dictionary/store.h"
#include "fuzz_support.h"

#include <QFile>

#include <cstdint>

namespace {

QString dictionaryFile;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    (void)argc;
    dictionaryFile = fuzzDictionaryFolder(argv).filePath(QStringLiteral("numerology.dll"));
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
