#pragma once

#include "numerology/numbers/planes.h"
#include "numerology/reading_texts.h"
#include "numerology/working.h"
#include "person/person_record.h"

#include <QDate>
#include <array>

// A person's numbers on one page: what each is, how it was worked out, and where the
// person stands in their life today. Every value is the one its own reading shows.
struct ChartNumber {
    QString id;      // as the command line names it
    QString title;   // "Life Path"
    QString value;   // as its reading shows it; "none" for no lesson or no debt
    QString keynote; // the core numbers only
    QString method;  // what a core number is worked out from: "vowels", "birth date"...
    Working working; // empty where the number takes no steps
};

// A stretch of the life under one number; an open end (to == -1) runs on.
struct ChartBand {
    int from = 0;
    int to = -1;
    int number = 0;
};

inline constexpr int chartLastAge = 90;

struct Chart {
    PersonFields person; // as entered, trimmed
    QDate today;
    int age = 0;               // the age the numbers of this year take
    QList<ChartNumber> core;   // Life Path, Destiny, Soul Urge, Inner Dreams, Birthday, Maturity
    QList<ChartNumber> others; // Balance to Personal Day
    std::array<ChartBand, 4> pinnacles;
    std::array<ChartBand, 4> challenges; // each runs with the Pinnacle of its place
    std::array<ChartBand, 3> periods;
    QList<int> essence;          // by age, 0 to chartLastAge
    std::array<int, 10> letters; // how many letters carry each value 1 to 9
    QList<int> lessons;          // the values no letter carries
    int hiddenPassion = 0;
    QChar hiddenPassionLetter; // the letter whose value it is
    int hiddenPassionCount = 0; // how often the letter stands in the name
    QString hiddenPassionTies;  // the later letters as frequent, which do not count
    PlanesOf planes;
    QStringList recurring; // "8 appears as your Destiny, Inner Dreams and Balance"
    QStringList twice;     // "3 as your L/E Bridge and H/P Bridge"
};

Chart chartOf(const PersonFields& fields, QDate today);

// The one-line keynote of a core number's value ("LifePath", 7), or empty text.
QString keynote(const QString& number, int value);
// Every keynote a chart can ask for.
QList<TextKey> keynoteTexts();
