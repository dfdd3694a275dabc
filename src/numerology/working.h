#pragma once

#include <QList>
#include <QString>

// The working behind a number, as a chart prints it: the steps the number's own function
// took, noted by that function and by the reduction helpers while it ran.
#include <functional>

struct WorkingTerm {
    WorkingTerm(QString label = {}, int value = 0, QList<int> chain = {})
        : label(std::move(label))
        , value(value)
        , chain(std::move(chain))
    {
    }

    QString label; // "day", "January", an initial; empty for a digit or a letter's value
    int value;
    // Where a reduced term came from: each number the digit sum of the one before, the
    // last the value (1990, 19, 10); empty for a term taken as it is.
    QList<int> chain;
};

struct WorkingStep {
    enum Kind {
        Digits,     // the digits of a number added up
        Sum,        // the terms added up
        Difference, // the distance between two terms
        Join,       // the terms' digits written side by side
    };
    Kind kind = Sum;
    QList<WorkingTerm> terms;
    int result = 0;
};

using Working = QList<WorkingStep>;

// While a recorder lives, the steps of this thread's number functions go into it; a
// recorder opened inside another takes the steps until it ends.
class WorkingRecorder {
public:
    WorkingRecorder();
    ~WorkingRecorder();
    WorkingRecorder(const WorkingRecorder&) = delete;
    WorkingRecorder& operator=(const WorkingRecorder&) = delete;

    Working steps;

private:
    WorkingRecorder* outer;
};

// Keeps the steps of the numbers a number works out for itself out of its own working.
class WorkingPause {
public:
    WorkingPause();
    ~WorkingPause();
    WorkingPause(const WorkingPause&) = delete;
    WorkingPause& operator=(const WorkingPause&) = delete;

private:
    WorkingRecorder* paused;
};

bool recordingWorking();
// Notes a step in the recorder in force; nothing without one.
void noteStep(WorkingStep::Kind kind, const QList<WorkingTerm>& terms, int result);
// The digits of a number as terms of a Digits step.
void noteDigits(QStringView digits, int result);

// A term worked out by the function, its digit reductions kept with it rather than noted
// on their own.
WorkingTerm workedTerm(const QString& label, const std::function<int()>& compute);

// The working on one line: "day 8 + January 1 + year 1990→19→10 = 19 → 10 → 1".
QString workingLine(const Working& working);
