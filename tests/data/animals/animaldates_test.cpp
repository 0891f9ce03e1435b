#include "data/animals/animaldates.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/basevar.h"
#include "base/datesettings.h"
#include "data/animals/animal.h"
#include "data/db/user.h"
#include "support/basevarguard.h"
#include "support/datesettingsguard.h"
#include "support/locale_guard.h"
#include "support/testdatabase.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

const QLocale enGB(QLocale::English, QLocale::UnitedKingdom);
const QLocale enUS(QLocale::English, QLocale::UnitedStates);

QDateTime dt(int y, int m, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, mi));
}

// Each test starts with no settings record giving the dates their settings
// and no language file.
class AnimalDatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dateSettings::setSource({});
        baseVar().dictLanguage.reset();
        baseVar().addLanguage = false;
    }

    // A new settings record, which the dates read from now on.
    std::shared_ptr<User> settings(const QString& showMonths = QString())
    {
        auto user = std::make_shared<User>();
        user->showMonths = showMonths;
        user->lifeYears = 15;
        dates_.reset();
        dates_.emplace(*user);
        user_ = user;
        return user;
    }

    BaseVarGuard guard;
    LocaleGuard locale{enGB};
    std::shared_ptr<User> user_;
    std::optional<DateSettingsGuard> dates_;
};

TEST_F(AnimalDatesTest, GetDateAdded)
{
    EXPECT_EQ(mysystem::getDateAdded(nullptr), QString());
    Animal animal;
    animal.id = QStringLiteral("12");
    EXPECT_EQ(mysystem::getDateAdded(&animal), QStringLiteral("Record #12"));
    animal.dateAdded = dt(2024, 3, 5, 9, 15);
    EXPECT_EQ(mysystem::getDateAdded(&animal), QStringLiteral("Record #12 - Added  05/03/2024"));
    LocaleGuard l(enUS);
    EXPECT_EQ(mysystem::getDateAdded(&animal), QStringLiteral("Record #12 - Added  3/5/24"));
}

TEST_F(AnimalDatesTest, GetNextHeat)
{
    const QString date = QStringLiteral("05/03/2024");
    EXPECT_EQ(mysystem::getNextHeat(User(), nullptr, date), QString());   // no animal

    auto animal = std::make_shared<Animal>();
    auto user = settings();
    user->anestrus = QStringLiteral("150.9");
    animal->anestrus = QStringLiteral("10");
    EXPECT_EQ(mysystem::getNextHeat(*user, animal.get(), date), QStringLiteral("15/03/2024"));   // the animal's own length
    animal->anestrus.clear();
    EXPECT_EQ(mysystem::getNextHeat(*user, animal.get(), date), QStringLiteral("02/08/2024"));   // 150 days
    user->anestrus.clear();
    EXPECT_EQ(mysystem::getNextHeat(*user, animal.get(), date), QStringLiteral("05/03/2024"));
    user->anestrus = QStringLiteral("days");
    EXPECT_EQ(mysystem::getNextHeat(*user, animal.get(), date), QStringLiteral("05/03/2024"));
    user->anestrus = QStringLiteral("21");
    EXPECT_EQ(mysystem::getNextHeat(*user, animal.get(), QStringLiteral("not a date")), QString());
    EXPECT_EQ(mysystem::getNextHeat(*user, animal.get(), QString()), QString());
    {
        LocaleGuard l(enUS);
        EXPECT_EQ(mysystem::getNextHeat(*user, animal.get(), QStringLiteral("3/5/2024")), QStringLiteral("3/26/24"));
    }
    animal->anestrus = QStringLiteral("1");
    EXPECT_EQ(mysystem::getNextHeat(*user, animal.get(), date), QStringLiteral("06/03/2024"));
}

TEST_F(AnimalDatesTest, NextHeatOfAFemaleTakesHerOwnAnestrusElseTheBreedersAndNeverTheCurrentAnimals)
{
    TestDatabase database;
    auto user = settings();
    user->anestrus = QStringLiteral("150");
    struct Case {
        const char* cycle; // of the female; nullptr: no female
        const char* date;
        const char* expected;
    };
    const Case cases[] = {
        {"5.9.60.10", "05/03/2024", "15/03/2024"}, // her own length
        {"5.9.60", "05/03/2024", "02/08/2024"},    // no anestrus of her own: the breeder's
        {"", "05/03/2024", "02/08/2024"},
        {nullptr, "05/03/2024", "02/08/2024"},
        {"5.9.60.10", "not a date", ""},
        {"5.9.60.10", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cycle ? c.cycle : "no female");
        QString id;
        if (c.cycle) {
            database.exec(QStringLiteral("INSERT INTO tree (name, sex, cycle) VALUES ('Bella', 'female', ?)"),
                          {QString::fromLatin1(c.cycle)});
            id = QString::number(database.connection().lastInsertId());
        }
        EXPECT_EQ(mysystem::nextHeatOf(database.connection(), *user, id, QString::fromLatin1(c.date)), QString::fromLatin1(c.expected));
    }
}

TEST_F(AnimalDatesTest, RecordWordsGoThroughTheLanguageFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    baseVar().appDataFolder = folder.path();
    {
        QFile file(QDir(folder.path()).filePath(QStringLiteral("Language.csv")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_GT(file.write("Record,Eintrag\n"
                             "Added ,Neu\n"),
                  0);
    }
    language::loadLanguageFile();

    Animal animal;
    animal.id = QStringLiteral("7");
    animal.dateAdded = dt(2024, 3, 5);
    EXPECT_EQ(mysystem::getDateAdded(&animal), QStringLiteral("Eintrag #7 - Neu 05/03/2024"));
}

} // namespace
