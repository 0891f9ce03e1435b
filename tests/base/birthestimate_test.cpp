// The estimated date of birth on fixed days, written as a day-first short
// date shows it.

#include "base/birthestimate.h"

#include "support/locale_guard.h"

#include <gtest/gtest.h>

namespace {

QDateTime onDay(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(14, 30));
}

class BirthEstimateTest : public ::testing::Test {
protected:
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
};

TEST_F(BirthEstimateTest, TakesTheAgeOffTheDayAndADayMoreInYearsDivisibleByFour)
{
    struct Case {
        const char* years;
        const char* months;
        const char* weeks;
        QDateTime now;
        const char* birth;
    };
    const Case cases[] = {
        {"1", "0", "0", onDay(2024, 3, 10), "10/03/2023"},    // 366 days back in 2024
        {"1", "0", "0", onDay(2025, 3, 10), "10/03/2024"},    // 365 days back
        {"2", "0", "0", onDay(2025, 3, 10), "11/03/2023"},    // 730 days, the leap day not counted
        {"0", "1", "0", onDay(2025, 3, 31), "01/03/2025"},
        {"0", "0", "2", onDay(2025, 3, 10), "24/02/2025"},
        {"0", "0", "0", onDay(2025, 3, 10), "10/03/2025"},
        {"0", "0", "0", onDay(2024, 3, 1), "29/02/2024"},     // the extra day alone
        {"0", "0", "0.5", onDay(2025, 3, 20), "16/03/2025"},  // 16.5 cut to day 16
        {"0", "0", "0.5", onDay(2025, 3, 2), "27/02/2025"},   // -1.5 cut to day -1
        {"1.5", "0", "0", onDay(2025, 3, 10), "10/09/2023"},  // 547 days back
        {"0.5", "0", "0", onDay(2025, 3, 10), "09/09/2024"},  // 182 days back
        {"0", "0", "-1", onDay(2025, 3, 10), "17/03/2025"},   // a negative age lies ahead
        {"2", "", "", onDay(2025, 3, 10), "11/03/2023"},      // untouched boxes count as 0
        {"", "", "", onDay(2025, 3, 10), "10/03/2025"},
        {"x", "1", "", onDay(2025, 3, 31), "01/03/2025"},     // no number in the text reads as 0
        {"1", "1", "1", onDay(2100, 1, 5), "28/11/2098"},     // 2100 counts as divisible by 4: 403 days
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.years) + "/" + c.months + "/" + c.weeks + " on " +
                     c.now.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(birthEstimate::CalcDOB(QString::fromUtf8(c.years), QString::fromUtf8(c.months),
                                         QString::fromUtf8(c.weeks), c.now),
                  QString::fromUtf8(c.birth));
    }
}

TEST_F(BirthEstimateTest, ReadsTheUsersDecimalSeparator)
{
    const LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    // 0,5 years is 182.5 days; the German short date puts the day first too.
    EXPECT_EQ(birthEstimate::CalcDOB(QStringLiteral("0,5"), QString(), QString(), onDay(2025, 3, 10)),
              QStringLiteral("09/09/2024"));
}

TEST_F(BirthEstimateTest, AnAgeBeyondTheCalendarGivesNoDate)
{
    for (const char* years : {"9000", "-8000", "99999999999"}) {
        SCOPED_TRACE(years);
        EXPECT_EQ(birthEstimate::CalcDOB(QString::fromUtf8(years), QString(), QString(), onDay(2025, 3, 10)),
                  QString());
    }
    EXPECT_EQ(birthEstimate::CalcDOB(QStringLiteral("1"), QString(), QString(), QDateTime()), QString());
}

} // namespace
