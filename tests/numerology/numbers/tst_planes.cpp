/*
 * Checks how planesOf splits the letters of a name among the Mental, Physical, Emotional and
 * Intuitive planes as whole percentages, and which plane it calls dominant. It also checks how
 * planeRating turns a percent into Weak, Average or Strong with limits of its own for each plane,
 * and which pieces the Planes reading builds in normal and Comprehensive mode.
 */
#include "numerology/numbers/planes.h"

#include <QTest>

namespace {

// Keeps the stored order of the shares, which the expected lists and the reading text show is
// Mental, Physical, Emotional, Intuitive.
QList<int> percents(const PlanesOf& planes)
{
    QList<int> list;
    for (const PlaneShare& plane : planes.planes)
        list << plane.percent;
    return list;
}

} // namespace

class TestPlanes : public QObject {
    Q_OBJECT

private slots:
    void sharesOfTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("percents");
        QTest::addColumn<QString>("dominant");
        // The name has seven letters, and 71 and 28 are 5 and 2 of them. So 2/7 = 28.57 is cut
        // down, not rounded up.
        QTest::newRow("ANNALEE") << "ANNALEE" << QList<int>{71, 28, 0, 0} << "Mental";
        // Nine letters split 4, 1 and 4 across planes. The two shares of 44 tie, so no plane is
        // named.
        QTest::newRow("JOHNSMITH: a tie leaves none")
            << "JOHNSMITH" << QList<int>{44, 11, 44, 0} << "";
        // The same letters over a length of 8 give 5/8 = 62 and 2/8 = 25.
        QTest::newRow("an inner blank counts in the length")
            << "ANNA LEE" << QList<int>{62, 25, 0, 0} << "Mental";
        QTest::newRow("a hyphen too") << "ANNA-LEE" << QList<int>{62, 25, 0, 0} << "Mental";
        // Eight characters, with only the capitals placed, one per plane. Each share is 1/8, cut
        // to 12, and the four-way tie names none.
        QTest::newRow("small letters belong nowhere")
            << "KATEkate" << QList<int>{12, 12, 12, 12} << "";
        QTest::newRow("Intuitive alone") << "CUFFY" << QList<int>{0, 0, 0, 100} << "Intuitive";
        // Long names must still give exactly 100 for the single plane.
        QTest::newRow("400 letters of one plane")
            << QString(400, u'A') << QList<int>{100, 0, 0, 0} << "Mental";
        QTest::newRow("40000 letters of one plane")
            << QString(40000, u'O') << QList<int>{0, 0, 100, 0} << "Emotional";
        // Length zero gives all shares 0 and no dominant plane.
        QTest::newRow("nothing to count") << "" << QList<int>{0, 0, 0, 0} << "";
    }
    void sharesOfTheName()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, percents);
        QFETCH(QString, dominant);
        const PlanesOf planes = planesOf(name);
        QCOMPARE(::percents(planes), percents);
        QCOMPARE(planes.dominant, dominant);
    }

    // Each pair of rows is the last percent of one band and the first of the next. Mental is Weak
    // to 25, Average 26 to 32 and Strong from 33; Physical splits at 17/18 and 23/24, Emotional at
    // 20/21 and 34/35, and Intuitive at 11/12 and 17/18.
    void bandEdges_data()
    {
        QTest::addColumn<QString>("plane");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("rating");
        QTest::newRow("Mental 25") << "Mental" << 25 << "Weak";
        QTest::newRow("Mental 26") << "Mental" << 26 << "Average";
        QTest::newRow("Mental 32") << "Mental" << 32 << "Average";
        QTest::newRow("Mental 33") << "Mental" << 33 << "Strong";
        QTest::newRow("Physical 17") << "Physical" << 17 << "Weak";
        QTest::newRow("Physical 18") << "Physical" << 18 << "Average";
        QTest::newRow("Physical 23") << "Physical" << 23 << "Average";
        QTest::newRow("Physical 24") << "Physical" << 24 << "Strong";
        QTest::newRow("Emotional 20") << "Emotional" << 20 << "Weak";
        QTest::newRow("Emotional 21") << "Emotional" << 21 << "Average";
        QTest::newRow("Emotional 34") << "Emotional" << 34 << "Average";
        QTest::newRow("Emotional 35") << "Emotional" << 35 << "Strong";
        QTest::newRow("Intuitive 11") << "Intuitive" << 11 << "Weak";
        QTest::newRow("Intuitive 12") << "Intuitive" << 12 << "Average";
        QTest::newRow("Intuitive 17") << "Intuitive" << 17 << "Average";
        QTest::newRow("Intuitive 18") << "Intuitive" << 18 << "Strong";
        QTest::newRow("0 is Weak") << "Mental" << 0 << "Weak";
        QTest::newRow("100 is Strong") << "Intuitive" << 100 << "Strong";
    }
    void bandEdges()
    {
        QFETCH(QString, plane);
        QFETCH(int, percent);
        QFETCH(QString, rating);
        QCOMPARE(planeRating(plane, percent), rating);
    }

    void reading()
    {
        NumerologyState state;
        const PersonFields anna{"ANNA", "", "LEE", "May", "5", "1980"};
        // Passes an empty date. The label lists each share with its rating; Physical 28 is Strong
        // because its limit is 24.
        const auto single = Planes(anna, state, {});
        QCOMPARE(state.labels["lblPersonalAspects"],
                 QStringLiteral("71 Strong 28 Strong 0 Weak 0 Weak"));
        QCOMPARE(single->caption, QStringLiteral("Personal Aspects"));
        QCOMPARE(single->text[0],
                 (ReadingPiece{"Your Planes of Expression is towards Mental\r\n\r\n"
                               "Your Personal Aspects: \r\n"
                               "Mental Ability 71 - Strong \r\nPhysical Ability 28 - Strong \r\n"
                               "Emotional Ability 0 - Weak \r\nIntuitive Ability 0 - Weak\r\n\r\n",
                               true, colors::darkCyan}));
        const QString general = paragraph({"planes", "Planes", "explanation", {}});
        QCOMPARE(single->text[1], (ReadingPiece{general + "\r\n\r\n", true, colors::darkCyan}));
        // Twelve pieces, of which indexes 0 to 10 are checked: summary, general words, four
        // heading and paragraph pairs, and footer.
        QCOMPARE(single->text.size(), 12);
        // Headings come in Physical, Mental, Emotional, Intuitive order, unlike the shares, and
        // their wording differs from one to another, so each is written out.
        const QStringList headings{"Plane of expression: Physical (body):\r\n",
                                   "Planes of expression: Mental (mind): \r\n",
                                   "Plane of Expression: Emotional (heart): \r\n",
                                   "Plane of Expression: Intuitive (spirit):\r\n"};
        const QStringList parts{"physical", "mental", "emotional", "intuitive"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(single->text[2 + 2 * i], (ReadingPiece{headings[i], true, colors::darkRed}));
            QCOMPARE(single->text[3 + 2 * i],
                     (ReadingPiece{paragraph({"planes", "Planes", parts[i], {}}) + "\r\n\r\n", true,
                                   colors::darkRed}));
        }
        QCOMPARE(single->text[10],
                 (ReadingPiece{ReportFooter() + "\r\n\r\n", false, colors::darkRed}));

        // The general words stay out of the Comprehensive Reading.
        state.ComprehensiveMode = true;
        // JOHNSMITH ties, so the summary has nothing after "towards". Without the general words
        // every piece moves up one and the size drops to 11.
        const auto collected = Planes({"JOHN", "", "SMITH", "May", "5", "1980"}, state, {});
        QCOMPARE(collected->text.size(), 11);
        QVERIFY(
            collected->text[0].text.startsWith("Your Planes of Expression is towards \r\n\r\n"));
        QCOMPARE(collected->text[1].text, headings[0]);
        QVERIFY(
            !collected->text.contains(ReadingPiece{general + "\r\n\r\n", true, colors::darkCyan}));
    }
};

QTEST_APPLESS_MAIN(TestPlanes)
#include "tst_planes.moc"
