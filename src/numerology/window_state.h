#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// What the reading window keeps between clicks. It lives for the whole run of the
// program, so closing and reopening the window keeps the numbers; only the labels go
// back to their design captions when the window loads again.
struct NumerologyState {
    bool ComprehensiveMode = false;
    bool CalculateOnly = false; // program-wide: numbers computed for another number, unseen
    int LifePathNumber = 0;
    int LifePathTotal = 0;
    int BirthdayNumber = 0;
    int DestinyNumber = 0;
    int DestinyTotal = 0;
    int SoulUrgeNumber = 0;
    int SoulUrgeTotal = 0;
    int InnerDreamsNumber = 0;
    int InnerDreamsTotal = 0;
    // Which totals carry the Karmic Debt, one sentence each; not part of its reading.
    QString KarmicDebtSources;
    QMap<QString, QString> labels; // label name -> caption

    void resetLabels();
};

NumerologyState& numerologyState();

// The labels of the hidden "All Labels" frame in design order, with design captions.
const QList<std::pair<QString, QString>>& labelDesignCaptions();
