/*
 * Records arithmetic steps while a WorkingRecorder is active on the thread and renders them as one
 * line. Recorders nest: each saves the current one and installs itself, and its destructor
 * restores the saved one, so they must end in reverse order, as scoped objects do. noteStep and
 * noteDigits do nothing without a recorder. workedTerm runs a computation under its own recorder
 * and folds the steps into the term's chain, and WorkingPause hides the recorder for a scope.
 */
#include "numerology/working.h"

#include <QStringList>

namespace {

// One per thread, so steps noted on one thread never reach another thread's recorder.
thread_local WorkingRecorder* current = nullptr;

// A line breaks only after a plus sign or between groups: a number stays with its label
// and with what gives it.
const QChar fixedSpace(0x00A0);
const QString arrow = fixedSpace + QStringLiteral("\u2192") + fixedSpace;
const QString equals = fixedSpace + QStringLiteral("=") + fixedSpace;
// A plain space after the plus, so a line may break there and nowhere else.
const QString plus = fixedSpace + QStringLiteral("+ ");

QString term(const WorkingTerm& t)
{
    QStringList chain;
    for (int n : t.chain)
        chain << QString::number(n);
    // The chain, joined by arrows with no spaces: {1985, 23, 5} shows as 1985→23→5.
    const QString value = chain.isEmpty() ? QString::number(t.value) : chain.join(u'\u2192');
    // A label stays attached to its value through a non-breaking space.
    return t.label.isEmpty() ? value : t.label + fixedSpace + value;
}

QStringList terms(const WorkingStep& step)
{
    QStringList list;
    for (const WorkingTerm& t : step.terms)
        list << term(t);
    return list;
}

// With no separator, digits 1, 9, 8, 5 give "1985", which workedTerm reads back as a number.
QString digitsOf(const WorkingStep& step, const QString& separator = {})
{
    QStringList digits;
    for (const WorkingTerm& t : step.terms)
        digits << QString::number(t.value);
    return digits.join(separator);
}

bool labelled(const WorkingStep& step)
{
    // One labelled term is enough to use the breakable plus for the whole sum.
    for (const WorkingTerm& t : step.terms)
        if (!t.label.isEmpty())
            return true;
    return false;
}

// Whether the step adds up the digits of the number the one before it reached.
bool continues(const WorkingStep& step, const WorkingStep* previous)
{
    // A previous result of 23 followed by a Digits step over 2 and 3 matches, so the 23 is carried
    // on instead of starting a new group.
    return previous && step.kind == WorkingStep::Digits &&
           digitsOf(step) == QString::number(previous->result);
}

// A step that starts a new group of the line; a joining whose digits are added next shows
// them added instead of the number they make.
QString opening(const WorkingStep& step, bool digitsFollow)
{
    const QString result = QString::number(step.result);
    switch (step.kind) {
    case WorkingStep::Digits:
        return digitsOf(step) + arrow + result;
    case WorkingStep::Sum:
        if (step.terms.size() == 1)
            return term(step.terms.front());
        // Unlabelled digit sums are kept tight as 1+9+8+5; labelled ones get breakable spaces.
        return terms(step).join(labelled(step) ? plus : QStringLiteral("+")) + equals + result;
    case WorkingStep::Difference:
        return QStringLiteral("difference of %1 and %2")
                   .arg(term(step.terms.value(0)), term(step.terms.value(1))) +
               equals + result;
    case WorkingStep::Join:
        // A single joined term that already reads as the result is shown only once.
        if (step.terms.size() == 1 && QString::number(step.terms.front().value) == result)
            return term(step.terms.front());
        return terms(step).join(QStringLiteral(", ")) + QStringLiteral(": ") +
               (digitsFollow ? QString() : result);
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
    // Only hides the recorder: steps noted during the pause are dropped, and the recorder gets
    // them again after the destructor.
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
    // Without a recorder nothing is kept, so a computation costs the same whether anyone watches
    // or not.
    if (current)
        current->steps.append({kind, terms, result});
}

void noteDigits(QStringView digits, int result)
{
    if (!current)
        return;
    QList<WorkingTerm> terms;
    // Anything that is not a digit is skipped.
    for (QChar c : digits)
        if (c.isDigit())
            terms.append({{}, c.digitValue()});
    // A single digit is its own sum: nothing to show.
    if (terms.size() > 1)
        noteStep(WorkingStep::Digits, terms, result);
}

WorkingTerm workedTerm(const QString& label, const std::function<int()>& compute)
{
    // Nobody is recording, so nobody needs the chain; only the value is computed.
    if (!recordingWorking())
        return {label, compute(), {}};
    // Catches the computation's steps here and not in the outer recorder, which sees only the
    // finished term.
    WorkingRecorder recorder;
    WorkingTerm term{label, compute(), {}};
    // The chain opens with the first step's digits read as one number, then each step's result; a
    // computation that notes nothing leaves the chain empty, and the term shows its plain value.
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
    for (qsizetype i = 0; i < working.size(); ++i) {
        const WorkingStep& step = working[i];
        // A step continuing a Join shows its digits added, since the Join left its result out; for
        // a Join of 1985 that is "…: 1+9+8+5 = 23".
        if (continues(step, previous) && previous->kind == WorkingStep::Join)
            line += digitsOf(step, QStringLiteral("+")) + equals + QString::number(step.result);
        else if (continues(step, previous))
            line += arrow + QString::number(step.result);
        else
            line += (line.isEmpty() ? QString() : QStringLiteral("; ")) +
                    opening(step, i + 1 < working.size() && continues(working[i + 1], &step));
        previous = &step;
    }
    return line;
}
