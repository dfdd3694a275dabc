/*
 * Checks the LifePath and Birthday readings. Each writes its numbers into the state, along with
 * the unreduced Life Path total that Karmic Debt reads later, and sets a label, a caption and
 * text. LifePath returns no reading when CalculateOnly is set, but it still stores its numbers and
 * label. The last slot appends both readings to a RichTextModel, as the reading window does, and
 * compares the formatted runs and the format left at the end for each mode.
 */
#include "numerology/numbers/date_numbers.h"
#include "reading/rich_text_model.h"

#include <QTest>

namespace {

PersonFields born(const QString& day, const QString& month, const QString& year)
{
    return {"JOHN", "", "SMITH", month, day, year};
}

// Joins all piece texts so the start of a reading can be checked without knowing how it is split.
QString fullText(const Reading& reading)
{
    QString text;
    for (const ReadingPiece& piece : reading.text)
        text += piece.text;
    return text;
}

} // namespace

class TestDateNumbers : public QObject {
    Q_OBJECT
    NumerologyState state;

private slots:
    void init() { state = NumerologyState{}; }

    void lifePath_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("total");
        // total is the sum before reduction, kept in LifePathTotal, and number is what is left
        // after reduction.
        QTest::addColumn<int>("number");
        QTest::newRow("29 November 1999") << "29"
                                          << "November"
                                          << "1999" << 14 << 5;
        QTest::newRow("2 February 2009") << "2"
                                         << "February"
                                         << "2009" << 6 << 6;
        QTest::newRow("9 September 1993") << "9"
                                          << "September"
                                          << "1993" << 22 << 22;
        // A total of 12 is reduced once more, to 3.
        QTest::newRow("1 January 1999") << "1"
                                        << "January"
                                        << "1999" << 12 << 3;
        QTest::newRow("29 December 1980") << "29"
                                          << "December"
                                          << "1980" << 14 << 5;
        QTest::newRow("total 11 is kept") << "1"
                                          << "January"
                                          << "1980" << 11 << 11;
        QTest::newRow("total 19 gives 1") << "9"
                                          << "January"
                                          << "1980" << 19 << 1;
        // 28 gives 10 and then 1.
        QTest::newRow("total 28 gives 1") << "9"
                                          << "September"
                                          << "1999" << 28 << 1;
        QTest::newRow("day 22 counts 4") << "22"
                                         << "January"
                                         << "1900" << 6 << 6;
        // Against 29 November 1999, whose total is 14, the total drops by 2 when the month is not
        // recognised.
        QTest::newRow("unknown month counts 0") << "29"
                                                << "Smarch"
                                                << "1999" << 12 << 3;
    }
    void lifePath()
    {
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(int, total);
        QFETCH(int, number);
        const auto reading = LifePath(born(day, month, year), state, {});
        QCOMPARE(state.LifePathTotal, total);
        QCOMPARE(state.LifePathNumber, number);
        QCOMPARE(state.labels["lblLifePath"], QString::number(number));
        QVERIFY(reading);
        QCOMPARE(reading->caption, QStringLiteral("LifePath Number"));
        QVERIFY(fullText(*reading).startsWith(
            QStringLiteral("Your LifePath Number is: %1\r\n\r\n").arg(number)));
    }

    void lifePathStaysSilentWhenOnlyCalculating()
    {
        state.CalculateOnly = true;
        // The call returns a null reading, yet the number, the total and the label are all set as
        // usual.
        QVERIFY(!LifePath(born("29", "November", "1999"), state, {}));
        QCOMPARE(state.LifePathNumber, 5);
        QCOMPARE(state.LifePathTotal, 14);
        QCOMPARE(state.labels["lblLifePath"], QStringLiteral("5"));
    }

    void birthdayIsTheDayItself_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("label");
        // Birthday keeps the day as it stands: 29 is not reduced and 11 is not treated as a master
        // number.
        QTest::newRow("29, no reduction") << "29" << 29 << "29";
        QTest::newRow("11, no master") << "11" << 11 << "11";
        QTest::newRow("trimmed") << " 5 " << 5 << "5";
    }
    void birthdayIsTheDayItself()
    {
        QFETCH(QString, day);
        QFETCH(int, number);
        QFETCH(QString, label);
        state.CalculateOnly = true; // Birthday pays no heed to it
        const auto reading = Birthday(born(day, "May", "1980"), state, {});
        QCOMPARE(state.BirthdayNumber, number);
        QCOMPARE(state.labels["lblBirthDay"], label);
        QVERIFY(reading);
        QCOMPARE(reading->caption, QStringLiteral("BirthDay Number"));
    }

    // The whole reading as the rich text box holds it: five bold dark-cyan pieces,
    // then bold off; the Birthday heading has one line break in the Comprehensive
    // Reading, the Life Path heading keeps two.
    void exactRunsInBothModes_data()
    {
        QTest::addColumn<bool>("comprehensive");
        QTest::newRow("single") << false;
        QTest::newRow("comprehensive") << true;
    }
    void exactRunsInBothModes()
    {
        QFETCH(bool, comprehensive);
        state.ComprehensiveMode = comprehensive;
        const PersonFields person = born("29", "November", "1999");
        RichTextModel box;
        // Both readings go into one box in order, so the expected value below is their texts
        // joined.
        box.append(LifePath(person, state, {})->text);
        box.append(Birthday(person, state, {})->text);

        const QString footer = "Report Generated By https://www.zorvane.example\r\n\r\n\r\n\r\n";
        const QString lifePathText =
            "Your LifePath Number is: 5\r\n\r\n" +
            paragraph({"date_numbers", "LifePath", "explanation", {}}) + "\r\n\r\n" +
            paragraph({"date_numbers", "LifePath", "interpretation", "5"}) + "\r\n\r\n" + footer;
        const QString birthdayText =
            "Your BirthDay Number is: 29" + QString(comprehensive ? "\r\n" : "\r\n\r\n") +
            paragraph({"date_numbers", "Birthday", "explanation", {}}) + "\r\n\r\n" +
            paragraph({"date_numbers", "Birthday", "interpretation", "29"}) + "\r\n\r\n" + footer;
        // The whole output is expected as a single bold dark-cyan run holding both readings' text
        // in order.
        QCOMPARE(box.runs(), (ReadingText{{lifePathText + birthdayText, true, colors::darkCyan}}));
        QCOMPARE(box.currentFormat(), (RichTextModel::Format{false, colors::darkCyan}));
    }
};

QTEST_APPLESS_MAIN(TestDateNumbers)
#include "tst_date_numbers.moc"
