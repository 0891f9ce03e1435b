// The dates the Breeding section's lists count from a stored day: each the
// same as the day's own date and time with the days added, in a time zone
// whose clocks skip midnight, for every day and period a list asks again.
#include "windows/mainwindow/breedinglists.h"

#include <QByteArray>
#include <QDate>

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

namespace {

// The process's time zone for the length of a test.
class TimeZoneGuard {
public:
    explicit TimeZoneGuard(const char* zone) : old_(qgetenv("TZ")), hadOld_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZoneGuard()
    {
        if (hadOld_) qputenv("TZ", old_);
        else qunsetenv("TZ");
        tzset();
    }
    TimeZoneGuard(const TimeZoneGuard&) = delete;
    TimeZoneGuard& operator=(const TimeZoneGuard&) = delete;

private:
    QByteArray old_;
    bool hadOld_;
};

QString sqlDay(const QDate& day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

TEST(BreedingListDates, ADayLaterIsTheStoredDaysOwnAddDaysEachTimeItIsAsked)
{
    // Clocks went from midnight to one o'clock on 4 November 2018 and back
    // from midnight to eleven the evening before on 17 February 2019; the
    // skipped midnight makes the day read from the file no valid time.
    const TimeZoneGuard zone("America/Sao_Paulo");
    const QDate skipped(2018, 11, 4);
    ASSERT_FALSE(QDateTime(skipped, QTime(0, 0)).isValid()) << "the zone skips this midnight";

    const qint64 periods[] = {0, 1, 21, 63, 64, -1, -30, 365};
    const breedinglists::DateTexts dates;
    for (int pass = 0; pass < 2; ++pass) {
        for (QDate day(2018, 9, 1); day <= QDate(2019, 3, 31); day = day.addDays(1)) {
            const mysystem::Date stored = dates.read(sqlDay(day));
            ASSERT_TRUE(stored) << sqlDay(day).toStdString();
            for (const qint64 days : periods) {
                const QDateTime expected = stored->addDays(days);
                const mysystem::Date later = dates.plusDays(stored, days);
                ASSERT_TRUE(later);
                EXPECT_EQ(*later, expected) << sqlDay(day).toStdString() << " + " << days << ", pass " << pass;
                EXPECT_EQ(later->date(), expected.date());
                EXPECT_EQ(later->time(), expected.time());
                EXPECT_EQ(later->isValid(), expected.isValid());
            }
        }
    }
    EXPECT_EQ(dates.plusDays(dates.read(sqlDay(skipped.addDays(-21))), 21)->time(), QTime(1, 0));
    EXPECT_FALSE(dates.read(sqlDay(skipped))->isValid()) << "the stored day itself reads as no time at all";
    EXPECT_FALSE(dates.plusDays(std::nullopt, 21));
    // A time not in local time keeps its own.
    const QDateTime utc(skipped, QTime(0, 0), Qt::UTC);
    EXPECT_EQ(dates.plusDays(utc, 1), utc.addDays(1));
    EXPECT_EQ(dates.plusDays(utc, 1)->timeSpec(), Qt::UTC);
}

} // namespace
