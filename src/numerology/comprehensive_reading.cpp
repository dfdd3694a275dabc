/*
 * Writes the comprehensive reading into the collection document: a header naming the person and
 * birth date, three line breaks, then the reading of every number in table order, then two closing
 * breaks. Comprehensive mode is switched on for the run so that each delivery goes to the
 * collection.
 */
#include "numerology/comprehensive_reading.h"

QString comprehensiveHeader(const PersonFields& fields)
{
    return QStringLiteral("Name: %1 %2 %3")
               .arg(fields.firstName, fields.middleName, fields.lastName) +
           lineBreak +
           QStringLiteral("Date of Birth: %1 %2, %3").arg(fields.month, fields.day, fields.year) +
           lineBreak.repeated(2);
}

void RunAllReadings(const PersonFields& fields, NumerologyState& state, QDate today,
                    ReadingWindows& windows)
{
    for (const NumberEntry& entry : numberEntries())
        deliverReading(entry.run(fields, state, today), state.ComprehensiveMode, windows);
}

void ComprehensiveReading(const PersonFields& fields, NumerologyState& state, QDate today,
                          ReadingWindows& windows)
{
    // The flag stays set for the whole run and is cleared at the end, because every deliverReading
    // call reads it from the shared state.
    state.ComprehensiveMode = true;
    RichTextModel& document = windows.collection();
    document.insert(comprehensiveHeader(fields));
    document.insert(lineBreak.repeated(3));
    RunAllReadings(fields, state, today, windows);
    // The caret is moved to the document's end before the closing breaks, so they follow all the
    // inserted text.
    document.setCaret(document.length());
    document.insert(lineBreak.repeated(2));
    state.ComprehensiveMode = false;
}
