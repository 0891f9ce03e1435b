#include "base/typedtime.h"

#include "support/locale_guard.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedTime, TakesTheTimesBreedersTypeAndNothingElse)
{
    const LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const struct {
        const char* text;
        bool time;
    } cases[] = {
        {"13:23", true},   {"13.23", true},   {"1:23pm", true},  {"1:23 PM", true}, {"07:05:30", true},
        {" 0:00 ", true},  {"23:59", true},   {"12:00am", true}, {"1x:30", false},  {"ab:30", false},
        {"24:00", false},  {"12:60", false},  {"13:23pm", false}, {"0:15am", false}, {"1230", false},
        {"", false},       {"  ", false},     {"13:23:61", false}, {"13:2", false}, {"noon", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(typedTime::isTime(QString::fromUtf8(c.text)), c.time);
    }
}

TEST(TypedTime, WholeNumbersStayInTheirRange)
{
    const struct {
        const char* text;
        int least;
        int most;
        bool taken;
    } cases[] = {
        {"07", 0, 23, true},  {"0", 0, 23, true},  {"23", 0, 23, true}, {" 5 ", 0, 59, true},
        {"24", 0, 23, false}, {"ab", 0, 23, false}, {"-1", 0, 23, false}, {"1.5", 0, 23, false},
        {"", 0, 23, false},   {"60", 0, 59, false}, {"z9", 0, 59, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(typedTime::isWholeNumberIn(QString::fromUtf8(c.text), c.least, c.most), c.taken);
    }
}

} // namespace
