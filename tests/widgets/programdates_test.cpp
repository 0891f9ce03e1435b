// The settings record the dates read gives the program's dates their settings.

#include "base/mysystem_dates.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "support/datesettingsguard.h"
#include "support/locale_guard.h"
#include "support/publicvarguard.h"

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

#include <memory>

namespace {

QDateTime dt(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

// Months in ages only for "True", in any letter case; no ages while no
// settings record is loaded.
TEST(AnimalDatesTest, ShowMonthsOptionOfTheSettingsRecord)
{
    PublicVarGuard guard;
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    publicVar.dictLanguage.reset();
    publicVar.addLanguage = false;
    std::shared_ptr<User> settings;
    const DateSettingsGuard dates{settings};
    const QDateTime first = dt(2023, 5, 1);
    const QDateTime second = dt(2023, 5, 8);
    struct Case {
        const char* option;
        const char* expected;
    };
    const Case cases[] = {
        {"True", "1 week"}, {"TRUE", "1 week"}, {"true", "1 week"},
        {"", "1 week "},    {"False", "1 week "}, {"yes", "1 week "},
    };
    for (const Case& c : cases) {
        auto user = std::make_shared<User>();
        user->showMonths = QString::fromUtf8(c.option);
        user->lifeYears = 15;
        settings = user;
        EXPECT_EQ(mysystem::getAge(first, second, false), QString::fromUtf8(c.expected)) << c.option;
    }
    settings.reset();
    EXPECT_EQ(mysystem::getAge(first, second, false), QString());
}

} // namespace
