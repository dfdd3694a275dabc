/*
 * Turns names, months and digit strings into numerology values and reduces them. Letters A to Z
 * count 1 to 9 in a repeating cycle, months count by their place in the year, and digit sums feed
 * the reductions. Each reduction keeps 11 and 22 only in its own stated case, and digit sums are
 * reported through noteDigits for a number's working.
 */
#include "numerology/helpers.h"

#include "numerology/working.h"
#include "person/date_lists.h"

#include <QString>

namespace {

bool isMaster(int n)
{
    return n == 11 || n == 22;
}

// Only a sum that is already 11 or 22 stays a master; one reached on the way does not. For
// example, 29 gives 11 and then 2, and 9 stays 9.
int reduceSum(int s)
{
    if (isMaster(s))
        return s;
    // For a two-digit sum the digit sum is its first plus its last digit, the classic step;
    // longer sums come only from texts far beyond any real name.
    int r = s >= 10 ? digitSum(s) : s;
    if (r >= 10)
        r = digitSum(r);
    return r;
}

} // namespace

// Characters other than digits are skipped, so "12/05" sums to 8.
int digitSum(QStringView digits)
{
    int sum = 0;
    for (QChar c : digits)
        if (c >= u'0' && c <= u'9')
            sum += c.unicode() - u'0';
    noteDigits(digits, sum);
    return sum;
}

// The sign is dropped, and the string for the working is built only while a working is being
// recorded.
int digitSum(int n)
{
    int sum = 0;
    for (int rest = qAbs(n); rest > 0; rest /= 10)
        sum += rest % 10;
    if (recordingWorking())
        noteDigits(QString::number(qAbs(n)), sum);
    return sum;
}

int LetterValue(QStringView letter)
{
    if (letter.size() != 1)
        return 0;
    const char16_t c = letter.front().unicode();
    if (c < u'A' || c > u'Z')
        return 0;
    return (c - u'A') % 9 + 1;
}

// Every character is counted; characters that are not upper-case letters add 0.
int NameValue(QStringView text)
{
    return letterSum(text, [](QChar) { return true; });
}

int letterSum(QStringView text, const std::function<bool(QChar)>& counted)
{
    int sum = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (counted(text[i]))
            sum += LetterValue(text.sliced(i, 1));
    return sum;
}

namespace {

// 0, which marks an unknown month, stays 0; 10, 11 and 12 give 1, 2 and 3.
int monthDigit(int number)
{
    return number == 0 ? 0 : (number - 1) % 9 + 1;
}

} // namespace

int monthNameValue(QStringView month)
{
    return monthDigit(int(monthNames().indexOf(month)) + 1);
}

int MonthValue(QStringView month)
{
    // indexOf gives -1 for a text that is not a month name, so number starts at 0.
    int number = int(monthNames().indexOf(month)) + 1;
    if (number == 0) {
        bool ok = false;
        const int n = month.toInt(&ok);
        // Only the plain decimal form counts: "1" to "12", no sign, no blanks, no zeros.
        if (ok && n >= 1 && n <= 12 && QString::number(n) == month)
            number = n;
    }
    return monthDigit(number);
}

// The result is written back into n as well as returned, and an 11 or 22 passed in is left alone.
int ReduceNumber(int& n)
{
    if (isMaster(n))
        return n;
    n = reduceSum(digitSum(n));
    return n;
}

int ReduceDigits(QStringView digits)
{
    return reduceSum(digitSum(digits));
}

int digitStep(int sum)
{
    return sum >= 10 ? digitSum(sum) : sum;
}

int withoutMaster(int number)
{
    return number == 11 || number == 22 ? digitSum(number) : number;
}

// Unlike ReduceDigits, a sum that becomes 11 or 22 after one step is kept: a digit sum of 38
// returns 11 here but 2 from ReduceDigits.
int ReduceDigitsOnce(QStringView digits)
{
    const int s = digitSum(digits);
    if (isMaster(s))
        return s;
    return s >= 10 ? digitSum(s) : s;
}
