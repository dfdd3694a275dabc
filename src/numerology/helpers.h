#pragma once

#include <QStringView>
#include <functional>

// The shared calculation helpers. Sums are kept in int, wide enough for any text a
// name box can hold; for names of ordinary length the results are the classic ones.

// Sum of the digits 0 to 9 in the text (other characters add nothing), or of a number.
int digitSum(QStringView digits);
int digitSum(int n);

// 1 to 9 for a single capital letter A to Z (Pythagorean table), 0 for anything else.
int LetterValue(QStringView letter);
// Sum of LetterValue over the characters, unreduced.
int NameValue(QStringView text);
// The same over the characters counted (the vowels, say).
int letterSum(QStringView text, const std::function<bool(QChar)>& counted);
// The month's number reduced to one digit, for an English month name or "1" to "12".
int MonthValue(QStringView month);
// The same digits for the English month names only; 0 for any other text.
int monthNameValue(QStringView month);
// Reduces to 0-9, 11 or 22; writes the result back unless n already was 11 or 22.
int ReduceNumber(int& n);
// ReduceNumber's digit steps on a digit string: no master check on the text itself.
int ReduceDigits(QStringView digits);
// One reduction step only: 0 to 18, or 22.
int ReduceDigitsOnce(QStringView digits);
// The digit sum of a sum of two or more digits, the sum itself otherwise; no master
// number is kept (29 gives 11, 28 gives 10, 7 stays 7).
int digitStep(int sum);
// 11 counts 2 and 22 counts 4; every other number stays.
int withoutMaster(int number);
