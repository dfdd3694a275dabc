// The .num reader, and the writer's bytes read back.
#include "common/field_encoding.h"
#include "fuzz_support.h"
#include "person/saved_reading.h"

#include <QList>

namespace {

QList<QString*> fields(PersonFields& person)
{
    return {&person.firstName, &person.middleName, &person.lastName,
            &person.month,     &person.day,        &person.year};
}

// Fields are cut only beyond what a name box holds, far past this.
constexpr qsizetype shortField = 4096;

// What a field becomes once saved: characters outside the code page go, and so do those
// the cipher cannot lift within the byte range.
QString storable(const QString& text)
{
    QByteArray kept;
    for (char b : toAnsi(text))
        if (uchar(b) <= 255 - 85)
            kept.append(b);
    return fromAnsi(kept);
}

// Six fields from the text's first six lines.
PersonFields personFrom(const QString& text)
{
    PersonFields person;
    qsizetype start = 0;
    for (QString* field : fields(person)) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n')
            ++end;
        *field = text.mid(start, end - start);
        start = end + 1;
    }
    return person;
}

void checkWritten(const QString& text)
{
    PersonFields person = personFrom(text);
    PersonFields read = parseSavedReading(savedReadingBytes(person));
    const QList<QString*> written = fields(person);
    const QList<QString*> back = fields(read);
    for (int i = 0; i < written.size(); ++i) {
        const QString expected = storable(*written[i]);
        if (expected.size() <= shortField)
            FUZZ_CHECK(*back[i] == expected);
        else
            FUZZ_CHECK(expected.startsWith(*back[i]));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const PersonFields person = parseSavedReading(fuzzBytes(data, size));
    // Whatever was read can be saved and read again unchanged.
    const QByteArray saved = savedReadingBytes(person);
    FUZZ_CHECK(saved.count("\r\n") == 6);
    FUZZ_CHECK(parseSavedReading(saved) == person);

    checkWritten(fuzzTextUtf8(data, size));
    checkWritten(fuzzTextUtf16(data, size));
    return 0;
}
