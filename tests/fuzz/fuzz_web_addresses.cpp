// The web addresses a reading's text box makes clickable.
#include "fuzz_support.h"
#include "reading/web_addresses.h"

namespace {

bool isAsciiSpace(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool isWordOrDotOrAt(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c == u'.' || c == u'@';
}

void check(const QString& text)
{
    qsizetype done = 0;
    for (const WebAddress& found : findWebAddresses(text)) {
        // In the text, in order and apart: the export writes the text between them as is.
        FUZZ_CHECK(found.start >= done);
        FUZZ_CHECK(found.length > 4);
        FUZZ_CHECK(found.start + found.length <= text.size());
        done = found.start + found.length;

        const QString link = text.mid(found.start, found.length);
        FUZZ_CHECK(link.startsWith(u"http://", Qt::CaseInsensitive) ||
                   link.startsWith(u"https://", Qt::CaseInsensitive) ||
                   link.startsWith(u"ftp://", Qt::CaseInsensitive) ||
                   link.startsWith(u"www.", Qt::CaseInsensitive));
        for (QChar c : link)
            FUZZ_CHECK(!isAsciiSpace(c) && c != u'<' && c != u'>' && c != u'"');
        FUZZ_CHECK(!QStringLiteral(".,;:!?)'").contains(link.back()));
        // Not the tail of a word, a name or an e-mail address.
        FUZZ_CHECK(found.start == 0 || !isWordOrDotOrAt(text[found.start - 1]));
        FUZZ_CHECK(found.url.isValid() && !found.url.host().isEmpty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    check(fuzzTextUtf8(data, size));
    check(fuzzTextUtf16(data, size));
    return 0;
}
