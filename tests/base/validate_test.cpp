#include "base/validate.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

TEST(Validate, StoredFormRoundTrips)
{
    struct Case {
        QString display;
        QString stored;
    };
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("Sons & Daughters: 50%"), QStringLiteral("Sons -chr38- Daughters-chr58- 50-chr37-")},
        {QStringLiteral("Bella's"), QStringLiteral("Bella`s")},
        {QStringLiteral("a\\b/c?d<e>f*g&h@i$j|k%l~m"),
         QStringLiteral("a-chr92-b-chr47-c-chr63-d-chr60-e-chr62-f-chr42-g-chr38-h-chr64-i-chr36-j-chr124-k-chr37-l-chr126-m")},
        {QStringLiteral("\u201CChamp\u201D \"x\""), QStringLiteral("-chr34-Champ\u201D \"x\"")},
        {QStringLiteral("\u00c9lodie \u00f8"), QStringLiteral("\u00c9lodie \u00f8")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display.toStdString());
        EXPECT_EQ(validate::rma(c.display), c.stored);
        EXPECT_EQ(validate::rpa(c.stored, false), c.display);
        EXPECT_EQ(validate::rma(c.stored), c.stored);  // already stored: unchanged
    }
}

TEST(Validate, ReadingEdgeCases)
{
    struct Case {
        QString stored;
        bool keepCodes;
        QString display;
    };
    const Case cases[] = {
        {QStringLiteral("tick`"), false, QStringLiteral("tick'")},  // a typed backtick never comes back
        {QStringLiteral("-chr36-"), false, QStringLiteral("$")},
        {QStringLiteral("-chr -chr33- -CHR92- -chr92"), false, QStringLiteral("-chr -chr33- -CHR92- -chr92")},
        {QStringLiteral("-chr36-chr92-"), false, QStringLiteral("-chr36\\")},  // row order takes the shared dash
        {QStringLiteral("2024-05-01 -chr38- x-y"), false, QStringLiteral("2024-05-01 & x-y")}, // dashes before a code
        {QStringLiteral("2024-05-01 - x"), false, QStringLiteral("2024-05-01 - x")},
        {QStringLiteral("A`s -chr38- B"), true, QStringLiteral("A's -chr38- B")},
        {QString(), true, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        EXPECT_EQ(validate::rpa(c.stored, c.keepCodes), c.display);
    }
}

TEST(Validate, AgeInDaysCountsCalendarDays)
{
    const QDateTime first(QDate(2024, 3, 1), QTime(23, 59));
    const QDateTime second(QDate(2024, 3, 11), QTime(0, 1));
    EXPECT_DOUBLE_EQ(validate::GetAgeInDays(first, second), 10.0);
    EXPECT_DOUBLE_EQ(validate::GetAgeInDays(second, first), -10.0);
    EXPECT_DOUBLE_EQ(validate::GetAgeInDays(std::nullopt, second), 0.0);
    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
    EXPECT_DOUBLE_EQ(validate::GetAgeInDays(yesterday, std::nullopt), 1.0);
}

} // namespace

namespace {

TEST(Validate, AgeInDaysIgnoresDaylightSavingChanges)
{
    const QTimeZone london("Europe/London");
    const QDateTime first(QDate(2024, 3, 1), QTime(0, 0), london);
    const QDateTime second(QDate(2024, 4, 1), QTime(0, 0), london);
    EXPECT_DOUBLE_EQ(validate::GetAgeInDays(first, second), 31.0);
}

} // namespace
