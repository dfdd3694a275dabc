#pragma once

#include <QByteArrayView>
#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A broken promise must crash, so libFuzzer keeps the input; assert() vanishes in release.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

inline QByteArrayView fuzzBytes(const uint8_t* data, size_t size)
{
    return QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size));
}

// UTF-8 for text the mutator can read and grow; raw UTF-16 also reaches lone surrogates
// and every code unit, which no UTF-8 decoding yields.
inline QString fuzzTextUtf8(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(fuzzBytes(data, size));
}

inline QString fuzzTextUtf16(const uint8_t* data, size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(data[2 * i] | data[2 * i + 1] << 8));
    return text;
}

// For the targets that read dictionary files: Qt started, and a folder of their own that
// is removed when the run ends (only a crash leaves it behind), holding settings with the
// password's default, whatever the user's own settings hold. Qt gets arguments of its
// own: libFuzzer parses its flags after LLVMFuzzerInitialize returns.
inline const QTemporaryDir& fuzzDictionaryFolder(char*** argv)
{
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    new QCoreApplication(qtArgc, qtArgv);
    static QTemporaryDir folder;
    if (!folder.isValid())
        qFatal("no temporary folder");
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope,
                           folder.filePath(QStringLiteral("settings")));
    return folder;
}
