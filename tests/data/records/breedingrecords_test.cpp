// The names of a litter that animals bear already: the same as lowering
// every name of the herd finds; the dates of a breeding row in every form
// stored files hold them; and a row read for the windows' Edit.

#include "data/records/breedingrecords.h"

#include "data/db/database.h"
#include "support/insertrow.h"
#include "support/locale_guard.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

class TakenNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Letter case in several alphabets, characters that lower to another
        // alphabet's letter or to two characters, stored apostrophes and
        // escapes, the LIKE wildcards, a blob and a herd of plain names.
        const std::vector<QVariant> names{
            "Dawn",        "DAWN Jr",     QStringLiteral("\u00c9lan"), QStringLiteral("\u212aate"),
            QStringLiteral("\u0130pek"), "O`Hara", "100-chr37-", "a_b", QByteArray("Blob"), QVariant(), ""};
        ASSERT_TRUE(db_.connection().begin());
        for (const QVariant& name : names) db_.exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"), {name});
        for (int i = 0; i < 300; ++i)
            db_.exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"), {QStringLiteral("Herd %1").arg(i * 2)});
        ASSERT_TRUE(db_.connection().commit());
    }

    // What one pass over every name of the herd finds.
    QStringList byEveryName(const QStringList& storedNames)
    {
        QStringList found;
        for (const QString& name : storedNames) {
            db::Statement query =
                db_.connection().prepare(QStringLiteral("SELECT 1 FROM tree WHERE lower(name) = ? LIMIT 1"));
            EXPECT_TRUE(query.bindAll({name.toLower()}));
            if (query.step() == db::Statement::Step::Row) found << name;
        }
        return found;
    }

    BaseVarGuard guard_;
    TestDatabase db_;
};

TEST_F(TakenNamesTest, FindsWhatLoweringEveryNameFinds)
{
    QStringList herdNames;
    for (int i = 0; i < 250; ++i) herdNames << QStringLiteral("HERD %1").arg(i);
    const std::vector<QStringList> cases{
        {"dawn", "Dawn Jr", "dawn jr", "Daw"},
        {QStringLiteral("\u00c9LAN"), QStringLiteral("\u00e9lan"), "Elan"},
        {"kate", "KATE", QStringLiteral("i\u0307pek"), QStringLiteral("\u0130PEK"), "ipek"},
        {"o`hara", "O'Hara", "100-CHR37-", "100%", "A_B", "axb"},
        {"blob", "", "nobody", "zed"},
        herdNames,  // more names than one statement holds
    };
    for (const QStringList& names : cases) {
        SCOPED_TRACE(names.mid(0, 3).join(QLatin1Char('|')).toStdString());
        const QStringList expected = byEveryName(names);
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(breedingRecords::takenNames(db_.connection(), names), expected);
    }
}

// Files of earlier versions hold dates mated and born with a time of day;
// every reader takes their day.
TEST(StoredBreedingDates, TheDayOfEveryStoredFormIsReadAndShown)
{
    const LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    struct Case {
        QString stored;
        QString day;
        std::optional<QDate> date;
        QString shown;
    };
    const QDate first(2024, 3, 1);
    const Case cases[] = {
        {"2024-03-01", "2024-03-01", first, "01/03/2024"},
        {"2024-03-01 00:00:00", "2024-03-01", first, "01/03/2024"},
        {"2024-03-01 13:45:10", "2024-03-01", first, "01/03/2024"},
        {"2024-03-01 13:45", "2024-03-01", first, "01/03/2024"},
        {"2024-03-01T13:45:10", "2024-03-01", first, "01/03/2024"},
        {"2024-03-01 13:45:10.250", "2024-03-01", first, "01/03/2024"},
        {"2024-02-29 23:59:59", "2024-02-29", QDate(2024, 2, 29), "29/02/2024"},
        {"", "", std::nullopt, ""},
        {QString(), QString(), std::nullopt, ""},
        // Not a date with a time: left as stored, shown as the display
        // conversion shows any text.
        {"2024-02-30 00:00:00", "2024-02-30 00:00:00", std::nullopt, ""},
        {"2024-03-01 25:00:00", "2024-03-01 25:00:00", first, ""},
        {"2024-03-01 noon", "2024-03-01 noon", first, ""},
        {"2024-02-30", "2024-02-30", std::nullopt, "2024-02-30"},
        {"01/03/2024", "01/03/2024", first, "01/03/2024"},
        {"soon", "soon", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.isNull() ? std::string("<null>") : c.stored.toStdString());
        EXPECT_EQ(breedingRecords::storedDay(c.stored), c.day);
        const mysystem::Date read = breedingRecords::storedDate(c.stored);
        EXPECT_EQ(read ? std::optional<QDate>(read->date()) : std::nullopt, c.date);
        EXPECT_EQ(breedingRecords::shownDate(c.stored), c.shown);
    }
}

// What the Edit of a mating or clutch shows: the texts the user wrote
// decoded, ids and counts the program wrote as stored, the dates' days and
// the parents' title names, all from one row.
TEST(BreedingRowRead, ReadsEachColumnAsTheWindowsShowIt)
{
    const BaseVarGuard guard;
    TestDatabase database;
    db::Connection& connection = database.connection();
    using Values = std::vector<std::pair<const char*, QVariant>>;
    const QString rex = insertRow(connection, QStringLiteral("tree"), Values{{"name", "Rex"}});
    const QString bella = insertRow(connection, QStringLiteral("tree"),
                                    Values{{"prefix", "Oak`s"}, {"name", "Bella"}, {"suffix", "II"}});
    using breedingRecords::Form;
    const std::pair<const char*, QString Form::*> texts[] = {
        {"breed", &Form::breed},       {"fatherId", &Form::fatherId},         {"fatherName", &Form::fatherName},
        {"motherId", &Form::motherId}, {"motherName", &Form::motherName},     {"mated", &Form::mated},
        {"born", &Form::born},         {"notes", &Form::notes},               {"numEggs", &Form::numEggs},
        {"numBoars", &Form::numBoars}, {"numSows", &Form::numSows},           {"numInfertile", &Form::numInfertile},
        {"stillBorn", &Form::stillBorn}, {"undefined", &Form::undefined},
    };
    struct Case {
        const char* what;
        Values row;
        std::vector<std::pair<const char*, QString>> read; // the form's texts; the others empty
        bool unsuccessful;
    };
    const std::vector<Case> cases = {
        {"a whole mating",
         {{"fatherId", rex}, {"motherId", bella}, {"breed", "Rex`s line"}, {"mated", "2024-01-10"},
          {"born", "2024-03-15"}, {"notes", "Easy `birth`"}, {"unsuccessful", "False"}, {"numBoars", "3"},
          {"numSows", "4"}, {"stillBorn", "1"}, {"undefined", "2"}},
         {{"breed", "Rex's line"}, {"fatherId", rex}, {"fatherName", "Rex"}, {"motherId", bella},
          {"motherName", "Oak's Bella II"}, {"mated", "2024-01-10"}, {"born", "2024-03-15"},
          {"notes", "Easy 'birth'"}, {"numBoars", "3"}, {"numSows", "4"}, {"stillBorn", "1"}, {"undefined", "2"}},
         false},
        {"a whole clutch",
         {{"motherId", bella}, {"mated", "2024-04-01"}, {"numEggs", "12"}, {"numInfertile", "5"},
          {"numBoars", "6"}, {"numSows", "1"}, {"stillBorn", "0"}},
         {{"motherId", bella}, {"motherName", "Oak's Bella II"}, {"mated", "2024-04-01"}, {"numEggs", "12"},
          {"numBoars", "6"}, {"numSows", "1"}, {"numInfertile", "5"}, {"stillBorn", "0"}},
         false},
        {"dates with a time of day, as earlier versions stored them",
         {{"mated", "2024-03-01 00:00:00"}, {"born", "2024-05-03 13:45"}},
         {{"mated", "2024-03-01"}, {"born", "2024-05-03"}},
         false},
        {"a date with a T before its time", {{"mated", "2024-03-01T08:30:00"}}, {{"mated", "2024-03-01"}}, false},
        {"an empty date born", {{"mated", "2024-03-01"}, {"born", ""}}, {{"mated", "2024-03-01"}}, false},
        {"no dates at all", {{"breed", "Silkie"}}, {{"breed", "Silkie"}}, false},
        {"dates that are no SQL dates stay as stored",
         {{"mated", "2024-3-5"}, {"born", "2024-02-30 00:00:00"}},
         {{"mated", "2024-3-5"}, {"born", "2024-02-30 00:00:00"}},
         false},
        {"not pregnant", {{"unsuccessful", "True"}}, {}, true},
        {"not pregnant in another letter case", {{"unsuccessful", "true"}}, {}, true},
        {"a flag that is no truth value", {{"unsuccessful", "yes"}}, {}, false},
        {"counts the program wrote stand as stored, the others are decoded",
         {{"numBoars", "2`"}, {"numSows", "007"}, {"stillBorn", "1`"}, {"undefined", "`"}, {"numEggs", "a`b"},
          {"numInfertile", "`x"}},
         {{"numBoars", "2`"}, {"numSows", "007"}, {"stillBorn", "1'"}, {"undefined", "'"}, {"numEggs", "a'b"},
          {"numInfertile", "'x"}},
         false},
        {"a parent no animal has", {{"fatherId", "999"}, {"motherId", ""}}, {{"fatherId", "999"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString id = insertRow(connection, QStringLiteral("breeding"), c.row);
        const std::optional<Form> read = breedingRecords::read(connection, id);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->id, id);
        for (const auto& [name, member] : texts) {
            QString expected;
            for (const auto& [field, text] : c.read)
                if (QLatin1String(field) == QLatin1String(name)) expected = text;
            EXPECT_EQ((*read).*member, expected) << name;
        }
        EXPECT_EQ(read->unsuccessful, c.unsuccessful);
    }
    EXPECT_FALSE(breedingRecords::read(connection, QStringLiteral("999")).has_value()) << "a row that is gone";
}

} // namespace
