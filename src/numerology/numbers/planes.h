#pragma once

#include "numerology/numbers.h"

// How the letters of the whole name fall into the four planes of expression.
std::optional<Reading> Planes(const PersonFields& fields, NumerologyState& state, QDate today);

struct PlaneShare {
    QString name;   // "Mental", "Physical", "Emotional", "Intuitive"
    int percent;    // of all the characters of the name, truncated
    QString rating; // "Weak", "Average" or "Strong"
    int letters;    // how many of the name's characters are the plane's
    int averageFrom; // the shares that rate it "Average" and "Strong"
    int strongFrom;
};
struct PlanesOf {
    QList<PlaneShare> planes; // in the order above
    QString dominant;         // empty when two or more share the top
    int characters = 0;       // of the whole name
};
PlanesOf planesOf(const QString& fullName);
// "Weak", "Average" or "Strong" for a plane's share, by the plane's own bands.
QString planeRating(const QString& plane, int percent);

QList<TextKey> planeTexts();
