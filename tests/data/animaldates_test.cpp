#include "data/animaldates.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "data/animal.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "support/locale_guard.h"
#include "support/publicvarguard.h"
#include "support/testdatabase.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QLocale enGB(QLocale::English, QLocale::UnitedKingdom);
const QLocale enUS(QLocale::English, QLocale::UnitedStates);

QDateTime dt(int y, int m, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, mi));
}

// Each test starts with no settings record, no current animal and no
// language file.
class AnimalDatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        publicVar.U.reset();
        publicVar.A.reset();
        publicVar.dictLanguage.reset();
        publicVar.addLanguage = false;
    }

    std::shared_ptr<User> settings(const QString& showMonths = QString())
    {
        auto user = std::make_shared<User>();
        user->showMonths = showMonths;
        user->lifeYears = 15;
        publicVar.U = user;
        return user;
    }

    PublicVarGuard guard;
    LocaleGuard locale{enGB};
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
    auto current = std::make_shared<Animal>();
    current->anestrus = QStringLiteral("3");
    publicVar.A = current;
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
    publicVar.appDataFolder = folder.path();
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

// The settings record gives the dates their settings: months in ages only
// for "True", in any letter case.
TEST_F(AnimalDatesTest, ShowMonthsOptionOfTheSettingsRecord)
{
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
        settings(QString::fromUtf8(c.option));
        EXPECT_EQ(mysystem::getAge(first, second, false), QString::fromUtf8(c.expected)) << c.option;
    }
    publicVar.U.reset();
    EXPECT_EQ(mysystem::getAge(first, second, false), QString());
}

} // namespace
