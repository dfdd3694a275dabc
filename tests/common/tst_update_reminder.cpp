/*
 * Tests UpdateReminder inside a TestEnvironment, which supplies a settable clock, a recorder of
 * shown messages with queued answers, and a record of opened pages. The reminder keeps exactly one
 * key under the "Settings" group, and both the key's name and the short date stored in it are
 * encoded with EncodeField. The tests cover the first start, which stores the day and asks
 * nothing, and the fifteen-day rule in both directions. They also check that an unreadable stored
 * date restarts the count, and that short dates round-trip through readShortDate in several
 * locales.
 */
#include "common/field_encoding.h"
#include "common/update_reminder.h"
#include "support/test_environment.h"

#include "platform/settings.h"

#include <QTest>

namespace {

const QString question = QStringLiteral("There maybe an update to this software available\r"
                                        "Do you want to check for an update?");

} // namespace

class TestUpdateReminder : public QObject {
    Q_OBJECT

    // The one key the reminder keeps under "Settings", as stored.
    static QString storedKey()
    {
        auto settings = platform::userSettings();
        settings->beginGroup(QStringLiteral("Settings"));
        const QStringList keys = settings->childKeys();
        // The result is empty unless the group holds exactly one key, so a reminder that writes
        // extra keys fails every test that reads the key.
        return keys.size() == 1 ? QStringLiteral("Settings/") + keys.first() : QString();
    }
    static QString storedDate()
    {
        return DecodeField(platform::userSettings()->value(storedKey()).toString());
    }

private slots:
    // The default locale is fixed to US English so that shortDateText gives
    // month/day/two-digit-year text such as "12/12/26" in every test.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void firstStartStoresTodayEncodedAndAsksNothing()
    {
        TestEnvironment env;
        UpdateReminder();
        QVERIFY(env.messages.shown.isEmpty());
        const QString key = storedKey();
        QVERIFY(!key.isEmpty());
        // Neither the key's name nor the date is kept in plain text.
        QCOMPARE(DecodeField(key.section(u'/', 1)), QStringLiteral("LastUpdateReminder"));
        const QString raw = platform::userSettings()->value(key).toString();
        // The stored value equals EncodeField of "12/12/26", which ties the environment clock's
        // starting day to 12 December 2026 in the US short form.
        QCOMPARE(raw, EncodeField(u"12/12/26"));
        QCOMPARE(storedDate(), QStringLiteral("12/12/26"));
    }

    void asksEveryFifteenDays_data()
    {
        QTest::addColumn<int>("daysSinceStored");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("opensDownloadPage");
        QTest::newRow("14 days") << 14 << QList<bool>{} << false << false;
        QTest::newRow("same day") << 0 << QList<bool>{} << false << false;
        QTest::newRow("15 days, Yes") << 15 << QList<bool>{true} << true << true;
        QTest::newRow("15 days, No") << 15 << QList<bool>{false} << true << false;
        QTest::newRow("a year") << 365 << QList<bool>{false} << true << false;
        QTest::newRow("14 days ahead") << -14 << QList<bool>{} << false << false;
        // A negative count stores a date after today. From 15 days ahead, the reminder asks just
        // as it does 15 days behind.
        QTest::newRow("15 days ahead: clock set back")
            << -15 << QList<bool>{false} << true << false;
    }
    void asksEveryFifteenDays()
    {
        QFETCH(int, daysSinceStored);
        QFETCH(QList<bool>, answers);
        QFETCH(bool, asked);
        QFETCH(bool, opensDownloadPage);
        TestEnvironment env;
        const QDate today = env.clock.date;
        // The first call runs on the shifted day, so the stored date lies daysSinceStored days
        // before today.
        env.clock.date = today.addDays(-daysSinceStored);
        UpdateReminder(); // first start on the stored day
        env.clock.date = today;
        env.messages.answers = answers;

        UpdateReminder();

        const QList<ShownMessage> expected =
            asked ? QList<ShownMessage>{{ShownMessage::Question, question}} : QList<ShownMessage>{};
        QCOMPARE(env.messages.shown, expected);
        // The stored date moves to today whenever the question was asked, whatever the answer.
        // Otherwise the first day stays stored.
        const QDate storedDay = asked ? today : today.addDays(-daysSinceStored);
        QCOMPARE(storedDate(), shortDateText(storedDay));
        const QList<QUrl> pages =
            opensDownloadPage
                ? QList<QUrl>{QUrl(
                      "https://www.zorvane.example/pellara.php?page=download-web-page")}
                : QList<QUrl>{};
        QCOMPARE(env.launcher.opened, pages);
    }

    // After No the count starts again from today.
    void nextReminderComesFifteenDaysAfterTheLast()
    {
        TestEnvironment env;
        env.clock.date = QDate(2026, 1, 1);
        UpdateReminder();
        env.clock.date = QDate(2026, 1, 16);
        UpdateReminder();
        // January 30 is only 14 days after the reminder of January 16, so nothing more is shown.
        // January 31, 15 days after it, asks again.
        env.clock.date = QDate(2026, 1, 30);
        UpdateReminder();
        QCOMPARE(env.messages.shown.size(), 1);
        env.clock.date = QDate(2026, 1, 31);
        UpdateReminder();
        QCOMPARE(env.messages.shown.size(), 2);
    }

    void unreadableDateRestartsTheCount_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not a date") << "someday";
        QTest::newRow("another locale's form") << "2026-11-01T00:00";
        QTest::newRow("empty") << "";
    }
    void unreadableDateRestartsTheCount()
    {
        QFETCH(QString, stored);
        TestEnvironment env;
        UpdateReminder();
        // The stored date is overwritten, under the same encoded key, with encoded text that is
        // not a readable short date.
        platform::userSettings()->setValue(storedKey(), EncodeField(stored));
        env.clock.date = env.clock.date.addDays(100);

        UpdateReminder();

        QVERIFY(env.messages.shown.isEmpty());
        // An unreadable date is replaced by today without asking, so the fifteen days then count
        // from the day of this call.
        QCOMPARE(storedDate(), shortDateText(env.clock.date));
        env.clock.date = env.clock.date.addDays(15);
        UpdateReminder();
        QCOMPARE(env.messages.shown.size(), 1);
    }

    void shortDatesReadInTheirLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDate>("date");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("US this year") << us << QDate(2026, 12, 12);
        QTest::newRow("US 1999") << us << QDate(1999, 3, 4);
        QTest::newRow("US 2040") << us << QDate(2040, 3, 4);
        QTest::newRow("German") << german << QDate(2026, 2, 28);
        QTest::newRow("C locale") << QLocale::c() << QDate(2026, 6, 1);
    }
    void shortDatesReadInTheirLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDate, date);
        const QDate today(2026, 12, 12);
        // shortDateText writes the date in the locale and readShortDate reads it back with
        // 2026-12-12 as the reference day. The US rows for 1999 and 2040 require their two-digit
        // years to come back in the right century.
        QCOMPARE(readShortDate(shortDateText(date, locale), today, locale), date);
    }
};

QTEST_GUILESS_MAIN(TestUpdateReminder)
#include "tst_update_reminder.moc"
