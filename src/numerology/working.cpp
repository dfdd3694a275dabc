#include "numerology/working.h"

#include <QStringList>

namespace {

thread_local WorkingRecorder* current = nullptr;

const QString arrow = QStringLiteral(" \u2192 ");
const QString minus = QStringLiteral(" \u2212 ");

QString term(const WorkingTerm& t)
{
    QStringList chain;
    for (int n : t.chain)
        chain << QString::number(n);
    const QString value = chain.isEmpty() ? QString::number(t.value) : chain.join(u'\u2192');
    return t.label.isEmpty() ? value : t.label + QLatin1Char(' ') + value;
}

QStringList terms(const WorkingStep& step)
{
    QStringList list;
    for (const WorkingTerm& t : step.terms)
        list << term(t);
    return list;
}

QString digitsOf(const WorkingStep& step)
{
    QString digits;
    for (const WorkingTerm& t : step.terms)
        digits += QString::number(t.value);
    return digits;
}

bool labelled(const WorkingStep& step)
{
    for (const WorkingTerm& t : step.terms)
        if (!t.label.isEmpty())
            return true;
    return false;
}

// A step that starts a new group of the line.
QString opening(const WorkingStep& step)
{
    const QString result = QString::number(step.result);
    switch (step.kind) {
    case WorkingStep::Digits:
        return digitsOf(step) + arrow + result;
    case WorkingStep::Sum:
        if (step.terms.size() == 1)
            return term(step.terms.front());
        // Long runs of letter values read better without blanks.
        return terms(step).join(labelled(step) ? QStringLiteral(" + ") : QStringLiteral("+")) +
               QStringLiteral(" = ") + result;
    case WorkingStep::Difference:
        return QLatin1Char('|') + terms(step).join(minus) + QStringLiteral("| = ") + result;
    case WorkingStep::Join:
        if (step.terms.size() == 1 && QString::number(step.terms.front().value) == result)
            return term(step.terms.front());
        return terms(step).join(QStringLiteral(", ")) + QStringLiteral(": ") + result;
    }
    return {};
}

} // namespace

WorkingRecorder::WorkingRecorder()
    : outer(current)
{
    current = this;
}

WorkingRecorder::~WorkingRecorder()
{
    current = outer;
}

WorkingPause::WorkingPause()
    : paused(current)
{
    current = nullptr;
}

WorkingPause::~WorkingPause()
{
    current = paused;
}

bool recordingWorking()
{
    return current != nullptr;
}

void noteStep(WorkingStep::Kind kind, const QList<WorkingTerm>& terms, int result)
{
    if (current)
        current->steps.append({kind, terms, result});
}

void noteDigits(QStringView digits, int result)
{
    if (!current)
        return;
    QList<WorkingTerm> terms;
    for (QChar c : digits)
        if (c.isDigit())
            terms.append({{}, c.digitValue()});
    // A single digit is its own sum: nothing to show.
    if (terms.size() > 1)
        noteStep(WorkingStep::Digits, terms, result);
}

WorkingTerm workedTerm(const QString& label, const std::function<int()>& compute)
{
    if (!recordingWorking())
        return {label, compute(), {}};
    WorkingRecorder recorder;
    WorkingTerm term{label, compute(), {}};
    for (const WorkingStep& step : std::as_const(recorder.steps)) {
        if (term.chain.isEmpty())
            term.chain << digitsOf(step).toInt();
        term.chain << step.result;
    }
    return term;
}

QString workingLine(const Working& working)
{
    QString line;
    const WorkingStep* previous = nullptr;
    for (const WorkingStep& step : working) {
        // A reduction of the number just reached carries on the chain.
        if (previous && step.kind == WorkingStep::Digits &&
            digitsOf(step) == QString::number(previous->result))
            line += arrow + QString::number(step.result);
        else
            line += (line.isEmpty() ? QString() : QStringLiteral("; ")) + opening(step);
        previous = &step;
    }
    return line;
}
