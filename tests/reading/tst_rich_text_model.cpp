/*
 * Tests RichTextModel, a list of formatted runs with a caret and a current format. append always
 * adds at the end, ignoring the caret, and neighbouring pieces of the same format merge into one
 * run; in these rows a piece given only text comes out bold dark cyan. insert puts text at the
 * caret in the current format, splitting a run when needed, and moves the caret past it. After
 * append, the last piece's format becomes current with bold off.
 */
#include "reading/rich_text_model.h"

#include <QTest>

namespace {

// Not bold and black: the format a fresh box starts with.
const RichTextModel::Format plain{false, colors::black};

} // namespace

class TestRichTextModel : public QObject {
    Q_OBJECT
private slots:
    void appendKeepsFormatsAndSwitchesBoldOff()
    {
        RichTextModel box;
        // Head gets the bold dark cyan of a text-only piece. The two dark red pieces merge into
        // one run.
        box.append(
            {{"Head\r\n"}, {"red", false, colors::darkRed}, {"more red", false, colors::darkRed}});
        QCOMPARE(box.runs(), (ReadingText{{"Head\r\n", true, colors::darkCyan},
                                          {"redmore red", false, colors::darkRed}}));
        // The format stays in force after the reading, bold off.
        box.insert("tail");
        // tail joins the last run because the current format is now dark red, not bold.
        QCOMPARE(box.runs().last(), (ReadingPiece{"redmore redtail", false, colors::darkRed}));
        QCOMPARE(box.caret(), box.length());
    }

    void appendGoesToTheEndWhereverTheCaretStands()
    {
        RichTextModel box;
        box.append({{"one"}});
        // The caret moves to 0, but append still goes to the end.
        box.setCaret(0);
        box.append({{"two"}});
        QCOMPARE(box.text(), QStringLiteral("onetwo"));
    }

    // The Comprehensive Reading's header goes in at the caret in the box's own format.
    void insertAtTheCaretSplitsRuns()
    {
        RichTextModel box;
        box.append({{"AAAA"}, {"BBBB", false, colors::darkRed}});
        box.setCaret(2);
        box.setFormat(plain);
        // Inserting at 2 splits "AAAA" around "xy", and the caret moves to 4.
        box.insert("xy");
        QCOMPARE(box.runs(), (ReadingText{{"AA", true, colors::darkCyan},
                                          {"xy", false, colors::black},
                                          {"AA", true, colors::darkCyan},
                                          {"BBBB", false, colors::darkRed}}));
        QCOMPARE(box.caret(), 4);
        // 6 is the edge between the second "AA" and "BBBB" (2 + 2 + 2).
        box.setCaret(6);
        box.setFormat({false, colors::darkRed});
        box.insert("z"); // at a run's edge, joins the run of the same format after it
        QCOMPARE(box.runs().last(), (ReadingPiece{"zBBBB", false, colors::darkRed}));
    }

    void freshBoxStartsPlainAtZero()
    {
        RichTextModel box;
        QCOMPARE(box.currentFormat(), plain);
        box.insert("Name: A\r\n");
        box.append({{"reading"}});
        // The inserted line takes the plain format. The appended "reading", given only text,
        // compares equal to a text-only piece.
        QCOMPARE(box.runs(), (ReadingText{{"Name: A\r\n", false, colors::black}, {"reading"}}));
        box.clear();
        QCOMPARE(box.length(), 0);
        QVERIFY(box.runs().isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestRichTextModel)
#include "tst_rich_text_model.moc"
