// The four stage dates of a heat cycle from any one of them.
#include "engine/heatstages.h"

#include "data/db/user.h"

#include <gtest/gtest.h>

#include <string>

namespace {

QDate day(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

TEST(HeatStages, AnyStageGivesTheOtherThreeByTheStageLengths)
{
    const heatStages::Lengths lengths{3, 9, 70};
    const std::array<QDate, 4> march{day("2024-03-01"), day("2024-03-04"), day("2024-03-13"), day("2024-05-22")};
    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(heatStages::fromStage(stage, march[static_cast<size_t>(stage)], lengths), march);
    }
}

TEST(HeatStages, MonthAndYearEndsAndNegativeLengths)
{
    struct Case {
        const char* what;
        heatStages::Lengths lengths;
        int stage;
        const char* date;
        std::array<const char*, 4> dates;
    };
    const Case cases[] = {
        {"past February of a common year", {3, 0, 0}, 0, "2023-02-27", {"2023-02-27", "2023-03-02", "2023-03-02", "2023-03-02"}},
        {"into a leap day", {3, 0, 0}, 0, "2024-02-27", {"2024-02-27", "2024-03-01", "2024-03-01", "2024-03-01"}},
        {"into the next year", {3, 0, 0}, 0, "2024-12-30", {"2024-12-30", "2025-01-02", "2025-01-02", "2025-01-02"}},
        {"back over a year end", {0, 3, 0}, 2, "2025-01-02", {"2024-12-30", "2024-12-30", "2025-01-02", "2025-01-02"}},
        {"a negative length lies the other way", {-2, 0, 0}, 0, "2024-03-10", {"2024-03-10", "2024-03-08", "2024-03-08", "2024-03-08"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<QDate, 4> expected;
        for (size_t index = 0; index < expected.size(); ++index) expected[index] = day(c.dates[index]);
        EXPECT_EQ(heatStages::fromStage(c.stage, day(c.date), c.lengths), expected);
    }
}

TEST(HeatStages, NoStageOrNoDateGivesNone)
{
    EXPECT_EQ(heatStages::fromStage(4, day("2024-03-01"), {}), std::nullopt);
    EXPECT_EQ(heatStages::fromStage(-1, day("2024-03-01"), {}), std::nullopt);
    EXPECT_EQ(heatStages::fromStage(0, QDate(), {}), std::nullopt);
}

TEST(HeatStages, SettingsLengthsAreWholeDaysOfTheLeadingNumber)
{
    struct Case {
        const char* text;
        qint64 days;
    };
    const Case cases[] = {{"2.9", 2}, {"-2.9", -2}, {"", 0}, {"12 days", 12}, {"about 5", 0}, {"1e99", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        User settings;
        settings.proestrus = QString::fromLatin1(c.text);
        settings.estrus = QStringLiteral("9");
        settings.diestrus = QString::fromLatin1(c.text);
        const heatStages::Lengths lengths = heatStages::settingsLengths(settings);
        EXPECT_EQ(lengths.proestrus, c.days);
        EXPECT_EQ(lengths.estrus, 9);
        EXPECT_EQ(lengths.diestrus, c.days);
    }
    EXPECT_EQ(heatStages::settingsLengths(User()).estrus, 0);
}

} // namespace
