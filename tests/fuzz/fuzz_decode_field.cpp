// The field cipher: every byte shifted by 85, bytes that would leave the range dropped.
#include "common/field_encoding.h"
#include "fuzz_support.h"

namespace {

constexpr int shift = 85;

QByteArray bytesWhere(QByteArrayView bytes, bool (*keep)(uchar))
{
    QByteArray kept;
    for (char b : bytes)
        if (keep(uchar(b)))
            kept.append(b);
    return kept;
}

bool decodable(uchar b)
{
    return b >= shift;
}

bool encodable(uchar b)
{
    return b <= 255 - shift;
}

void checkBytes(QByteArrayView bytes)
{
    const QByteArray decoded = decodeFieldBytes(bytes);
    for (char b : decoded)
        FUZZ_CHECK(encodable(uchar(b)));
    // Decoding loses only the bytes below the shift; encoding puts the others back.
    FUZZ_CHECK(encodeFieldBytes(decoded) == bytesWhere(bytes, decodable));

    const QByteArray encoded = encodeFieldBytes(bytes);
    for (char b : encoded)
        FUZZ_CHECK(decodable(uchar(b)));
    FUZZ_CHECK(decodeFieldBytes(encoded) == bytesWhere(bytes, encodable));

    // A saved file keeps its bytes from one machine to the next only if the code page
    // gives every byte a character of its own.
    const QString text = fromAnsi(bytes);
    FUZZ_CHECK(text.size() == bytes.size());
    FUZZ_CHECK(toAnsi(text) == bytes);
}

void checkText(const QString& text)
{
    const QByteArray ansi = toAnsi(text);
    FUZZ_CHECK(ansi.size() <= text.size());
    FUZZ_CHECK(fromAnsi(ansi).size() == ansi.size());
    FUZZ_CHECK(toAnsi(fromAnsi(ansi)) == ansi);

    const QString decoded = DecodeField(text);
    FUZZ_CHECK(decoded == fromAnsi(decodeFieldBytes(ansi)));
    FUZZ_CHECK(EncodeField(decoded) == fromAnsi(bytesWhere(ansi, decodable)));

    const QString encoded = EncodeField(text);
    FUZZ_CHECK(encoded == fromAnsi(encodeFieldBytes(ansi)));
    FUZZ_CHECK(DecodeField(encoded) == fromAnsi(bytesWhere(ansi, encodable)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    checkBytes(fuzzBytes(data, size));
    checkText(fuzzTextUtf8(data, size));
    checkText(fuzzTextUtf16(data, size));
    return 0;
}
