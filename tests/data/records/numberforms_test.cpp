// A number a record's box holds is stored in the form its check read, so the
// chart, the lists and the reports read the number the check took: a weight,
// an amount of money and a count, each by the writer of its table.
#include "data/health/weighings.h"
#include "data/records/financerecords.h"
#include "data/records/produceentries.h"
#include "data/records/showresults.h"

#include "data/db/database.h"
#include "data/db/user.h"
#include "support/basevarguard.h"
#include "support/locale_guard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

enum class Writer { Weighing, Finance, Produce, Show };

struct FormCase {
    const char* name;
    Writer writer;
    const char* typed;
    const char* stored;
};

void PrintTo(const FormCase& c, std::ostream* out)
{
    *out << c.name;
}

class NumberForms : public ::testing::TestWithParam<FormCase> {
protected:
    void SetUp() override
    {
        database.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Bella')"));
        bella = QString::number(database.connection().lastInsertId());
    }

    // Writes the typed number through its table's writer; the stored text.
    QString stored(const FormCase& c)
    {
        const QString typed = QString::fromUtf8(c.typed);
        db::Connection& connection = database.connection();
        switch (c.writer) {
        case Writer::Weighing: {
            const weighings::Weighing weighing{.animalId = bella, .date = QStringLiteral("2024-03-05"),
                                               .time = QStringLiteral("10:00"), .weight = typed, .notes = {}};
            EXPECT_EQ(weighings::problems(weighing, std::nullopt), QStringList{});
            EXPECT_TRUE(weighings::addWeighing(connection, user, weighing).written());
            return value(QStringLiteral("SELECT weight FROM weights"));
        }
        case Writer::Finance: {
            const financeRecords::TypedRecord record{.namesAnimal = false, .date = QStringLiteral("2024-03-05"),
                                                     .details = QStringLiteral("Hay"), .category = QStringLiteral("Feed"),
                                                     .amount = typed, .income = true};
            EXPECT_EQ(financeRecords::problems(record), QString());
            EXPECT_TRUE(financeRecords::addRecord(connection, user, record).written());
            return value(QStringLiteral("SELECT income FROM expenditure"));
        }
        case Writer::Produce: {
            const produceEntries::TypedEntry entry{.animalName = QStringLiteral("Bella"), .animalId = bella,
                                                   .date = QStringLiteral("2024-03-05"),
                                                   .product = QStringLiteral("Milk"), .amount = typed};
            EXPECT_EQ(produceEntries::problems(entry, QStringLiteral("Cow")), QString());
            EXPECT_TRUE(produceEntries::addEntry(connection, user, entry).written());
            return value(QStringLiteral("SELECT amount FROM produce"));
        }
        case Writer::Show: {
            const showresults::ShowResult result{.animalId = bella, .show = QStringLiteral("County"),
                                                 .date = QStringLiteral("2024-03-05"), .className = {},
                                                 .entries = typed, .judge = {}, .place = {},
                                                 .points = typed, .awards = {}};
            EXPECT_TRUE(showresults::addShowResult(connection, user, result).written());
            return value(QStringLiteral("SELECT competitorNum || '|' || points FROM shows"));
        }
        }
        return {};
    }

    QString value(const QString& sql)
    {
        db::Statement row = database.connection().prepare(sql);
        if (!row.isValid() || row.step() != db::Statement::Step::Row) return QStringLiteral("<no row>");
        return row.text(0);
    }

    BaseVarGuard guard;
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    TestDatabase database;
    User user;
    QString bella;
};

TEST_P(NumberForms, ANumberIsStoredAsItsCheckReadIt)
{
    const FormCase& c = GetParam();
    EXPECT_EQ(stored(c), QString::fromUtf8(c.stored)) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(
    Writers, NumberForms,
    ::testing::Values(FormCase{"WeightWithBlanks", Writer::Weighing, " 2.5 ", "2.5"},
                      FormCase{"WeightPlain", Writer::Weighing, "310", "310"},
                      FormCase{"WeightWithALeadingZero", Writer::Weighing, " 07 ", "7"},
                      FormCase{"MoneyWithBlanks", Writer::Finance, " 12.50 ", "12.50"},
                      FormCase{"MoneyWithALeadingZero", Writer::Finance, "012.50", "12.50"},
                      FormCase{"ProduceWithBlanks", Writer::Produce, " 3.5 ", "3.5"},
                      FormCase{"CountAndPointsWithBlanks", Writer::Show, " 07 ", "7|7"}),
    [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

// What a later reader would read another way is refused with the box's own
// words, not stored.
TEST(NumberFormsRefused, ASignOrAnExponentIsNoWeightAndNoAmount)
{
    const LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    for (const char* typed : {"1e2", "+3"}) {
        const weighings::Weighing weighing{.animalId = QStringLiteral("1"), .date = QStringLiteral("2024-03-05"),
                                           .time = QStringLiteral("10:00"), .weight = QString::fromLatin1(typed),
                                           .notes = {}};
        EXPECT_EQ(weighings::problems(weighing, std::nullopt), QStringList{QStringLiteral("Weight must be a number")})
            << typed;
    }
    for (const char* typed : {"-0", "+5", "-0.00"}) {
        const financeRecords::TypedRecord record{.namesAnimal = false, .date = QStringLiteral("2024-03-05"),
                                                 .details = QStringLiteral("Hay"), .category = QStringLiteral("Feed"),
                                                 .amount = QString::fromLatin1(typed)};
        EXPECT_EQ(financeRecords::problems(record), QStringLiteral("Please enter an amount in a numerical format."))
            << typed;
    }
}

} // namespace
