#pragma once

#include "numerology/reading_texts.h"
#include "person/person_record.h"

#include <QDate>
#include <array>

// Two people's core numbers side by side. Pairs are rated by the three families of numbers:
// 1-5-7, 2-4-8 and 3-6-9; two numbers of one family are a natural match, and each pair
// across the families has a rating of its own. A master number is rated as its root.
enum class PairRating { Natural, Compatible, Neutral, Challenging };

PairRating pairRating(int first, int second);
// "natural match", "compatible", "neutral", "challenging".
QString ratingName(PairRating rating);

struct PairReading {
    QString id;    // "life-path", as the command line names the number
    QString title; // "Life Path"
    int first = 0;
    int second = 0;
    PairRating rating = PairRating::Neutral;
    QString explanation; // what the pair of numbers compares
    QString paragraph;   // for this pair (Life Path) or this rating (the others)
    QStringList masters; // for each master number of the pair: whose it is, and what it brings
};

// Where the four pairs beside the Life Path leave the two: no challenging pair and three or
// more that fit well, two or more challenging pairs, or anything between. With the Life
// Path pair's own rating it chooses the closing paragraph.
enum class Balance { Harmonious, Mixed, Strained };

struct Compatibility {
    PersonFields first; // as entered, trimmed
    PersonFields second;
    QList<PairReading> pairs;  // Life Path, Destiny, Soul Urge, Inner Dreams, Maturity
    std::array<int, 4> counts; // pairs by rating, in the order of PairRating
    Balance balance = Balance::Mixed;
    QList<int> shared; // values both people hold among these numbers
    QString closing;
};

Compatibility compatibilityOf(const PersonFields& first, const PersonFields& second, QDate today);

// "Life Path: KATE 7 and JOHN 5, natural match"; a master is shown with its root, "11
// (read as 2)".
QString pairHeading(const PairReading& pair, const Compatibility& compatibility);
// "Of your five pairs, 3 are natural matches, 1 is compatible and 1 is neutral."
QString ratingCounts(const Compatibility& compatibility);
// "You both hold the 7 and the 9 among these numbers." or that you share none.
QString sharedNumbers(const Compatibility& compatibility);
// The reading as plain text, as the command line gives it.
QString compatibilityText(const Compatibility& compatibility);

// Every text a compatibility reading can ask for.
QList<TextKey> compatibilityTexts();
