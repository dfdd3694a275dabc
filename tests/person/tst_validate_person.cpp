/*
 * Tests checkPerson, asTyped and PersonFields::trimmed. checkPerson takes the record plus the
 * zero-based list indexes of the chosen day and month. It returns nothing, or a problem holding a
 * message and the field to focus. A missing field gives that field's own message, and with both
 * names missing only the first name is reported. Date rows pin the day-and-month fit and its exact
 * message texts. asTyped rows show how typed text is folded to upper-case Latin letters.
 */
#include "person/validate_person.h"

#include <QTest>

class TestValidatePerson : public QObject {
    Q_OBJECT
private slots:
    void checksInOrder_data()
    {
        QTest::addColumn<PersonFields>("fields");
        QTest::addColumn<int>("dayIndex");
        QTest::addColumn<int>("monthIndex");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        // The helper takes day before month, while PersonFields stores month before day. It leaves
        // the middle name null.
        const auto person = [](QString first, QString last, QString day, QString month,
                               QString year) {
            return PersonFields{first, QString(), last, month, day, year};
        };
        // The expected focus for rows with no problem, and also for date-fit messages, which point
        // at no field.
        const int none = int(PersonField::None);
        // Indexes are zero-based: day "29" is index 28 and November is index 10.
        QTest::newRow("all fine") << person("JOHN", "SMITH", "29", "November", "1999") << 28 << 10
                                  << QString() << none;
        QTest::newRow("no names: only the first is reported")
            << person("", "", "1", "January", "1900") << 0 << 0 << "Please Enter Your First Name"
            << int(PersonField::FirstName);
        QTest::newRow("no last name")
            << person("JOHN", "", "1", "January", "1900") << 0 << 0 << "Please Enter Your Last Name"
            << int(PersonField::LastName);
        // -1 stands for no day chosen in the list.
        QTest::newRow("no day") << person("J", "S", "", "January", "1900") << -1 << 0
                                << "Please Specify Your Birth Date" << int(PersonField::Day);
        QTest::newRow("no month") << person("J", "S", "1", "", "1900") << 0 << -1
                                  << "Please Specify Your Birth Month" << int(PersonField::Month);
        QTest::newRow("no year") << person("J", "S", "1", "January", "") << 0 << 0
                                 << "Please Specify Your Birth Year" << int(PersonField::Year);
        // Blank-only names pass because checkPerson is given the text as it is; trimming is a
        // separate step.
        QTest::newRow("blank names pass")
            << person("  ", " ", "1", "January", "1900") << 0 << 0 << QString() << none;
        QTest::newRow("29 Feb 2000")
            << person("J", "S", "29", "February", "2000") << 28 << 1 << QString() << none;
        // The check accepts 29 February 1900, just as it does 2000.
        QTest::newRow("29 Feb 1900 counts as leap")
            << person("J", "S", "29", "February", "1900") << 28 << 1 << QString() << none;
        // The February message has no space before "!", while the 30-day month message below has
        // one; both texts are compared exactly.
        QTest::newRow("29 Feb 1999") << person("J", "S", "29", "February", "1999") << 28 << 1
                                     << "Please Enter Correct Date Or Month!" << none;
        QTest::newRow("30 Feb 2000") << person("J", "S", "30", "February", "2000") << 29 << 1
                                     << "Please Enter Correct Date Or Month!" << none;
        QTest::newRow("31 Feb 2000") << person("J", "S", "31", "February", "2000") << 30 << 1
                                     << "Please Enter Correct Date Or Month!" << none;
        QTest::newRow("28 Feb 1999")
            << person("J", "S", "28", "February", "1999") << 27 << 1 << QString() << none;
        // Day 31 fails in April, June, September and November. 31 March and 30 April pass.
        QTest::newRow("31 April") << person("J", "S", "31", "April", "2000") << 30 << 3
                                  << "Please Enter Correct Date Or Month !" << none;
        QTest::newRow("31 June") << person("J", "S", "31", "June", "2000") << 30 << 5
                                 << "Please Enter Correct Date Or Month !" << none;
        QTest::newRow("31 September") << person("J", "S", "31", "September", "2000") << 30 << 8
                                      << "Please Enter Correct Date Or Month !" << none;
        QTest::newRow("31 November") << person("J", "S", "31", "November", "2000") << 30 << 10
                                     << "Please Enter Correct Date Or Month !" << none;
        QTest::newRow("31 March") << person("J", "S", "31", "March", "2000") << 30 << 2 << QString()
                                  << none;
        QTest::newRow("30 April") << person("J", "S", "30", "April", "2000") << 29 << 3 << QString()
                                  << none;
        // Builds the expected message: %1 is the field name and %2 the first offending letter. A
        // bare carriage return separates the two sentences.
        const auto notLatin = [](const char* field, const QString& letter) {
            return QStringLiteral("The %1 holds the letter \u201C%2\u201D, which is not a Latin "
                                  "letter.\rPlease write the name in Latin letters (A to Z).")
                .arg(QLatin1String(field), letter);
        };
        QTest::newRow("Greek first name")
            << person("\u0395\u039b\u0395\u039d\u0397", "S", "1", "January", "1900") << 0 << 0
            << notLatin("first name", "\u0395") << int(PersonField::FirstName);
        QTest::newRow("Chinese middle name")
            << PersonFields{"J", "\u4e2d\u6587", "S", "January", "1", "1900"} << 0 << 0
            << notLatin("middle name", "\u4e2d") << int(PersonField::MiddleName);
        // The letter beyond the basic plane is quoted as its full surrogate pair.
        QTest::newRow("a letter beyond the basic plane")
            << person("J", "S\U00020000", "1", "January", "1900") << 0 << 0
            << notLatin("last name", "\U00020000") << int(PersonField::LastName);
        // Latin letters with marks, such as É and Ł, pass, as do digits, the apostrophe, the
        // hyphen and spaces.
        QTest::newRow("Latin letters with marks, digits and signs pass")
            << person("\u00c9LODIE", "O'NEIL-2 \u0141", "1", "January", "1900") << 0 << 0
            << QString() << none;
    }
    void checksInOrder()
    {
        QFETCH(PersonFields, fields);
        QFETCH(int, dayIndex);
        QFETCH(int, monthIndex);
        QFETCH(QString, message);
        QFETCH(int, focus);
        // A problem must be present exactly when the row expects a message.
        const auto problem = checkPerson(fields, dayIndex, monthIndex);
        QCOMPARE(problem.has_value(), !message.isEmpty());
        if (problem) {
            QCOMPARE(problem->message, message);
            QCOMPARE(int(problem->focus), focus);
        }
    }

    // Rows show asTyped upper-casing Latin letters, dropping their marks, and spelling out letters
    // with no decomposition (ß as SS, Æ as AE, Þ as TH).
    void typedTextFoldsLatinLetters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("small letters") << "john o'neil-2"
                                       << "JOHN O'NEIL-2";
        QTest::newRow("acute, diaeresis, cedilla, tilde, ring")
            << "\u00e9\u00c9\u00fc\u00e7\u00f1\u00e5"
            << "EEUCNA";
        QTest::newRow("letters without a decomposition")
            << "\u00df\u1e9e\u0141\u0142\u00c6\u00e6\u00d8\u0152\u00de\u0111\u0131"
            << "SSSSLLAEAEOOETHDI";
        QTest::newRow("code page letters") << "\u0160\u017d\u0178\u00aa"
                                           << "SZYA";
        // Greek, Cyrillic, Chinese and signs come back unchanged, still in lower case, so only
        // Latin letters are upper-cased.
        QTest::newRow("other scripts and signs stay") << "\u03b1\u0416\u4e2d\u00d7 \u00bd"
                                                      << "\u03b1\u0416\u4e2d\u00d7 \u00bd";
    }
    void typedTextFoldsLatinLetters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(asTyped(typed), kept);
    }

    // trimmed() strips the blanks around each field, so a blank-only field becomes empty.
    void trimmedRecordDropsBlanks()
    {
        const PersonFields typed{"  ", " ANN ", "LEE ", "May", " 5", "1980"};
        QCOMPARE(typed.trimmed(), (PersonFields{"", "ANN", "LEE", "May", "5", "1980"}));
    }
};

QTEST_APPLESS_MAIN(TestValidatePerson)
#include "tst_validate_person.moc"
