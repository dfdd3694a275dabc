#include "common/update_reminder.h"

#include "common/field_encoding.h"
#include "common/product_pages.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace {

constexpr int quietDays = 14;

QString settingKey()
{
    return QStringLiteral("Settings/") + EncodeField(QStringLiteral("LastUpdateReminder"));
}

void storeDate(QDate date)
{
    platform::userSettings()->setValue(settingKey(), EncodeField(shortDateText(date)));
}

} // namespace

QString shortDateText(QDate date, const QLocale& locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

QDate readShortDate(const QString& text, QDate today, const QLocale& locale)
{
    QDate date = locale.toDate(text, QLocale::ShortFormat);
    if (!date.isValid() || locale.dateFormat(QLocale::ShortFormat).contains(QLatin1String("yyyy")))
        return date;
    // A two-digit year reads as 19xx; move it into the hundred years around today.
    while (date.addYears(50) < today)
        date = date.addYears(100);
    while (date.addYears(-50) > today)
        date = date.addYears(-100);
    return date;
}

void UpdateReminder()
{
    const QDate today = platform::clock().today();
    const QString stored = DecodeField(platform::userSettings()->value(settingKey()).toString());
    const QDate last = readShortDate(stored, today);
    // A first start, or a date that no longer reads (say the date format changed):
    // start counting from today rather than never reminding again.
    if (!last.isValid()) {
        storeDate(today);
        return;
    }
    if (qAbs(today.daysTo(last)) <= quietDays)
        return;
    const bool check = platform::messageBox().question(
        QStringLiteral("There maybe an update to this software available\r"
                       "Do you want to check for an update?"));
    storeDate(today);
    if (check)
        OpenProductPage(pages::download);
}
