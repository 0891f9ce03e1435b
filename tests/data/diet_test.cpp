// Feedings: weekday numbers, stored times read back and written, the days an
// entry of the day list stands for.
#include "data/diet.h"

#include <gtest/gtest.h>

namespace {

TEST(Diet, WeekdaysAreNumberedFromSundayAsOneToSaturdayAsSeven)
{
    // 2024-03-03 was a Sunday.
    for (int offset = 0; offset < 7; ++offset)
        EXPECT_EQ(diet::weekdayNumber(QDate(2024, 3, 3).addDays(offset)), offset + 1) << offset;
}

TEST(Diet, EveryDayIsTheSevenDaysInOrderAndAWeekdayItsOwnNumber)
{
    EXPECT_EQ(diet::storedDays(0), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(diet::storedDays(3), QStringList{"3"});
    EXPECT_EQ(diet::storedDays(7), QStringList{"7"});
    for (const int nothing : {-1, 8}) EXPECT_TRUE(diet::storedDays(nothing).isEmpty()) << nothing;
}

TEST(Diet, AStoredTimeSplitsAtItsColonWithATwoDigitHour)
{
    const struct {
        const char* stored;
        const char* hour;
        const char* minutes;
    } cases[] = {
        {"07:30", "07", "30"}, {"7:30", "07", "30"}, {"18:45", "18", "45"}, {"0:00", "00", "00"},
        {"noon:15", "noon", "15"}, {"0730", "07", "30"}, {"", "", ""}, {"12:", "12", ""},
    };
    for (const auto& c : cases) {
        const diet::TimeOfDay time = diet::splitTime(QString::fromLatin1(c.stored));
        EXPECT_EQ(time.hour, QString::fromLatin1(c.hour)) << c.stored;
        EXPECT_EQ(time.minutes, QString::fromLatin1(c.minutes)) << c.stored;
    }
}

TEST(Diet, ATimeIsStoredWithTwoDigitNumbersAndOtherTextAsTyped)
{
    const struct {
        const char* hour;
        const char* minutes;
        const char* stored;
    } cases[] = {
        {"07", "30", "07:30"}, {"7", "5", "07:05"}, {"23", "45", "23:45"}, {"noon", "15", "noon:15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(diet::storedTime(QString::fromLatin1(c.hour), QString::fromLatin1(c.minutes)),
                  QString::fromLatin1(c.stored))
            << c.hour << ":" << c.minutes;
}

} // namespace
