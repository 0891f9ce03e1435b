// The stored coefficients as the inbreeding calculator lists them: which
// animals, in which of the six orders, with their total, and the averages by
// year of birth.
#include "data/lists/storedcoefficients.h"

#include "base/validate.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace lists::storedCoefficients;

struct Animal {
    const char* name;
    const char* sex;
    const char* dob;
    QVariant coi;  // null for never calculated
    const char* owner;
    QVariant deceased;
    const char* sold;
    const char* breed;
};

class StoredCoefficients : public ::testing::Test {
protected:
    void add(const Animal& animal, const char* prefix = "")
    {
        ASSERT_TRUE(database.connection().exec(
            QStringLiteral("INSERT INTO tree (prefix, name, sex, dob, coi, owner, deceased, sold, breed) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {QString::fromUtf8(prefix), QString::fromUtf8(animal.name), QString::fromUtf8(animal.sex),
             QString::fromUtf8(animal.dob), animal.coi, QString::fromUtf8(animal.owner), animal.deceased,
             QString::fromUtf8(animal.sold), QString::fromUtf8(animal.breed)}));
        ids.insert(QString::fromUtf8(animal.name), QString::number(database.connection().lastInsertId()));
    }
    void addHerd()
    {
        add({"bravo", "male", "2021-01-01", QStringLiteral("0.25"), "True", QStringLiteral("False"), "False", "Rex"});
        add({"Alpha", "female", "2020-05-05", QStringLiteral("0.125"), "True", QStringLiteral("False"), "False", "Lop"},
            "Ch.");
        add({"Charlie", "female", "2019-03-03", QVariant(), "True", QVariant(), "False", "Dutch"});
        add({"Delta", "undefined", "", QStringLiteral(""), "False", QStringLiteral("False"), "False", "Angora"});
    }
    QStringList names(const Listing& listing) const
    {
        QStringList shown;
        for (const Record& record : listing.records) shown << ids.key(record.id);
        return shown;
    }

    BaseVarGuard guard;
    TestDatabase database;
    QHash<QString, QString> ids;
};

TEST_F(StoredCoefficients, OrderTextsGiveTheirOrderAndAnyOtherTextTheHighestFirst)
{
    const struct {
        const char* text;
        Order order;
    } cases[] = {
        {"COI (highest)", Order::CoiHighest}, {"coi (LOWEST)", Order::CoiLowest}, {"Name", Order::Name},
        {"dob", Order::Dob},                  {"Sex", Order::Sex},                {"BREED", Order::Breed},
        {"name; DROP TABLE tree", Order::CoiHighest}, {"", Order::CoiHighest},  {"Nom", Order::CoiHighest},
    };
    for (const auto& c : cases) EXPECT_EQ(orderOf(QString::fromUtf8(c.text)), c.order) << c.text;
    EXPECT_EQ(orderTexts(), (std::vector<QString>{"COI (highest)", "COI (lowest)", "Name", "DOB", "Sex", "Breed"}));
}

TEST_F(StoredCoefficients, EachOrderListsTheHerdInItsOrder)
{
    addHerd();
    const struct {
        Order order;
        QStringList names;
    } cases[] = {
        // NULL sorts below every value, the empty text as 0.
        {Order::CoiHighest, {"bravo", "Alpha", "Delta", "Charlie"}},
        {Order::CoiLowest, {"Charlie", "Delta", "Alpha", "bravo"}},
        // The stored name, not the prefixed one; the database's case order.
        {Order::Name, {"Alpha", "Charlie", "Delta", "bravo"}},
        {Order::Dob, {"Delta", "Charlie", "Alpha", "bravo"}},
        {Order::Sex, {"Alpha", "Charlie", "bravo", "Delta"}},
        {Order::Breed, {"Delta", "Charlie", "Alpha", "bravo"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(read(database.connection(), false, c.order)), c.names) << orderClause(c.order).toStdString();
}

TEST_F(StoredCoefficients, RecordsCarryTheirCellsAndTheStockFlag)
{
    addHerd();
    const Listing listing = read(database.connection(), false, Order::Name);
    ASSERT_EQ(listing.records.size(), 4u);
    const Record& alpha = listing.records[0];
    EXPECT_EQ(alpha.titleName, QStringLiteral("Ch. Alpha"));
    EXPECT_EQ(alpha.breed, QStringLiteral("Lop"));
    EXPECT_EQ(alpha.sex, QStringLiteral("female"));
    EXPECT_EQ(alpha.dob, QStringLiteral("2020-05-05"));
    EXPECT_EQ(alpha.coi, QStringLiteral("0.125"));
    EXPECT_TRUE(alpha.myStock);
    // A NULL `deceased` is not set: Charlie is stock; Delta is not owned.
    EXPECT_EQ(listing.records[1].titleName, QStringLiteral("Charlie"));
    EXPECT_TRUE(listing.records[1].myStock);
    EXPECT_FALSE(listing.records[2].myStock);
    // (0.25 + 0.125) over all four.
    EXPECT_DOUBLE_EQ(listing.total, 0.375);
    EXPECT_DOUBLE_EQ(listing.average(), 0.375 / 4);
}

TEST_F(StoredCoefficients, MyStockListsOwnedLivingUnsoldAnimalsOnly)
{
    addHerd();
    add({"Echo", "male", "2021-02-02", QStringLiteral("0.5"), "True", QStringLiteral("True"), "False", ""});
    add({"Fox", "male", "2021-02-02", QStringLiteral("0.5"), "True", QStringLiteral("False"), "True", ""});
    const Listing stock = read(database.connection(), true, Order::CoiHighest);
    // Charlie's `deceased` holds no value: she is alive, without a coefficient.
    EXPECT_EQ(names(stock), (QStringList{"bravo", "Alpha", "Charlie"}));
    EXPECT_DOUBLE_EQ(stock.total, 0.375);
    EXPECT_DOUBLE_EQ(stock.average(), 0.125);
}

TEST_F(StoredCoefficients, AnEmptyHerdListsNothing)
{
    const Listing listing = read(database.connection(), false, Order::CoiHighest);
    EXPECT_TRUE(listing.records.empty());
    EXPECT_EQ(listing.total, 0);
    EXPECT_EQ(listing.average(), 0);
    const Averages none = averages(database.connection());
    EXPECT_TRUE(none.years.empty());
    EXPECT_EQ(none.overall, 0);
}

TEST_F(StoredCoefficients, AveragesByYearWithTheBreedersOwnBreeding)
{
    add({"Sire", "male", "2018-01-01", QStringLiteral("0"), "True", QStringLiteral("False"), "False", ""});
    add({"Dam", "female", "2018-02-02", QStringLiteral("0"), "True", QStringLiteral("False"), "False", ""});
    ASSERT_TRUE(database.connection().exec(QStringLiteral("INSERT INTO breeding (fatherId, motherId) VALUES (?, ?)"),
                                           {ids.value("Sire"), ids.value("Dam")}));
    const auto child = [&](const char* name, const char* dob, const char* coi, bool ofTheMating) {
        add({name, "male", dob, QString::fromUtf8(coi), "True", QStringLiteral("False"), "False", ""});
        if (ofTheMating) {
            ASSERT_TRUE(database.connection().exec(QStringLiteral("UPDATE tree SET fatherId = ?, motherId = ? WHERE id = ?"),
                                                   {ids.value("Sire"), ids.value("Dam"), ids.value(name)}));
        }
    };
    child("A", "2020-03-03", "0.25", true);
    child("B", "2020-04-04", "0", false);
    child("C", "2021-05-05", "0.125", false);
    child("D", "", "0.5", false);
    // Not a date: its first four characters make a year, the date function reads none.
    child("X", "2020-13-45", "0.5", true);

    const Averages found = averages(database.connection());
    const std::vector<YearAverage>& years = found.years;
    ASSERT_EQ(years.size(), 4u);
    // No date: an empty year, first.
    EXPECT_EQ(years[0].year, QString());
    EXPECT_EQ(years[1].year, QStringLiteral("2018"));
    EXPECT_EQ(years[1].myBreeding, QString());
    EXPECT_EQ(years[2].year, QStringLiteral("2020"));
    EXPECT_DOUBLE_EQ(years[2].all.toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(years[2].myBreeding.toDouble(), 0.25);
    EXPECT_EQ(years[3].year, QStringLiteral("2021"));
    EXPECT_DOUBLE_EQ(years[3].all.toDouble(), 0.125);
    EXPECT_EQ(years[3].myBreeding, QString());
    EXPECT_DOUBLE_EQ(found.overall, (0.25 + 0.125 + 0.5 + 0.5) / 7);
}

// The own-breeding year is the one the date function reads from the date as
// stored, whichever kind of value holds it: a date text, a date and time, or
// a day number (whole or not).
TEST_F(StoredCoefficients, OwnBreedingYearsOfDatesStoredAsTextsAndAsDayNumbers)
{
    add({"Sire", "male", "2018-01-01", QStringLiteral("0"), "True", QStringLiteral("False"), "False", ""});
    add({"Dam", "female", "2018-02-02", QStringLiteral("0"), "True", QStringLiteral("False"), "False", ""});
    ASSERT_TRUE(database.connection().exec(QStringLiteral("INSERT INTO breeding (fatherId, motherId) VALUES (?, ?)"),
                                           {ids.value("Sire"), ids.value("Dam")}));
    const struct {
        const char* name;
        QVariant dob;
        const char* coi;
    } children[] = {
        {"Text", QStringLiteral("2020-03-03"), "0.5"},
        {"Whole", qint64(2459000), "0.25"},       // the 30th of May 2020
        {"Part", 2458849.5, "0.125"},             // the 1st of January 2020
        {"Late", QStringLiteral("2020-12-31 23:59:59"), "0"},
        {"Twice", qint64(2459000), "0.75"},       // the same day number again
    };
    for (const auto& child : children) {
        add({child.name, "male", "", QString::fromUtf8(child.coi), "True", QStringLiteral("False"), "False", ""});
        ASSERT_TRUE(database.connection().exec(
            QStringLiteral("UPDATE tree SET dob = ?, fatherId = ?, motherId = ? WHERE id = ?"),
            {child.dob, ids.value("Sire"), ids.value("Dam"), ids.value(child.name)}));
    }
    db::Statement kinds = database.connection().prepare(
        QStringLiteral("SELECT count(*) FROM tree WHERE typeof(dob) IN ('integer', 'real')"));
    ASSERT_EQ(kinds.step(), db::Statement::Step::Row);
    ASSERT_EQ(kinds.integer(0), 3) << "the day numbers are stored as numbers";

    const Averages found = averages(database.connection());
    QHash<QString, YearAverage> byYear;
    for (const YearAverage& year : found.years) byYear.insert(year.year, year);
    ASSERT_TRUE(byYear.contains("2020"));
    EXPECT_DOUBLE_EQ(byYear.value("2020").all.toDouble(), (0.5 + 0) / 2) << "the first four characters";
    EXPECT_DOUBLE_EQ(byYear.value("2020").myBreeding.toDouble(), (0.5 + 0.25 + 0.125 + 0 + 0.75) / 5);
    EXPECT_DOUBLE_EQ(byYear.value("2459").all.toDouble(), (0.25 + 0.75) / 2);
    EXPECT_EQ(byYear.value("2459").myBreeding, QString());
    EXPECT_DOUBLE_EQ(byYear.value("2458").all.toDouble(), 0.125);
}

// The years are read from the stored dates without the database's functions
// for the dates that begin with a year of four digits: whatever the form, a
// date falls in the year the first four characters give and, for the own
// breeding, the year the date function reads.
TEST_F(StoredCoefficients, YearsOfEveryFormOfDateAreThoseTheDatabaseReads)
{
    add({"Sire", "male", "2018-01-01", QStringLiteral("0"), "True", QStringLiteral("False"), "False", ""});
    add({"Dam", "female", "2018-02-02", QStringLiteral("0"), "True", QStringLiteral("False"), "False", ""});
    ASSERT_TRUE(database.connection().exec(QStringLiteral("INSERT INTO breeding (fatherId, motherId) VALUES (?, ?)"),
                                           {ids.value("Sire"), ids.value("Dam")}));
    const QVariant dates[] = {
        QStringLiteral("2020-03-03"), QStringLiteral("2020-12-31"), QStringLiteral("2021-02-29"),  // past the month's end
        QStringLiteral("2020-02-31"), QStringLiteral("0001-01-01"), QStringLiteral("0000-06-15"),
        QStringLiteral("9999-12-31"), QStringLiteral("1850-07-04"), QStringLiteral(""), QVariant(),
        QStringLiteral("2020-13-01"), QStringLiteral("2020-00-10"), QStringLiteral("2020-01-00"),
        QStringLiteral("2020-01-32"), QStringLiteral("2020-1-1"), QStringLiteral("2020-01-01 12:30"),
        QStringLiteral("2020-01-01T23:59:59Z"), QStringLiteral("2020/01/01"), QStringLiteral(" 2020-01-01"),
        QStringLiteral("2020-01-01 "), QStringLiteral("-2020-01-01"), QStringLiteral("abcd-ef-gh"),
        QStringLiteral("20x0-01-01"), QStringLiteral("Été 2020"), QStringLiteral("2020"), QStringLiteral("202"),
        QStringLiteral("20200101"), qint64(2459000), 2458849.5, QByteArray("2020-03-03"), QByteArray("1999"),
    };
    int next = 0;
    for (const QVariant& dob : dates) {
        for (const bool ofTheMating : {true, false}) {
            const QString name = QStringLiteral("Born %1").arg(next);
            // Values summed exactly in any order.
            const QString coi = QString::number(0.125 * (1 + next % 7));
            add({"", "male", "", coi, "True", QStringLiteral("False"), "False", ""});
            ASSERT_TRUE(database.connection().exec(
                QStringLiteral("UPDATE tree SET name = ?, dob = ?, fatherId = ?, motherId = ? WHERE id = ?"),
                {name, dob, ofTheMating ? ids.value("Sire") : QString(), ofTheMating ? ids.value("Dam") : QString(),
                 QString::number(database.connection().lastInsertId())}));
            ++next;
        }
    }
    // A year is its text, however the date is stored.
    const auto averagesOf = [this](const QString& sql) {
        QMap<QString, QString> byYear;
        db::Statement statement = database.connection().prepare(sql);
        while (statement.step() == db::Statement::Step::Row)
            byYear.insert(statement.text(0), QString::number(statement.real(1), 'g', 15));
        return byYear;
    };
    const QMap<QString, QString> all = averagesOf(QStringLiteral(
        "SELECT CAST(ifnull(substr(dob, 1, 4), '') AS TEXT), avg(CAST(coi AS REAL)) FROM tree GROUP BY 1"));
    const QMap<QString, QString> own = averagesOf(QStringLiteral(
        "SELECT ifnull(strftime('%Y', dob), ''), avg(CAST(coi AS REAL)) FROM tree "
        "WHERE motherId IN (SELECT motherId FROM breeding) OR fatherId IN (SELECT fatherId FROM breeding) GROUP BY 1"));
    ASSERT_GT(own.size(), 8);

    QMap<QString, QString> shownAll;
    QMap<QString, QString> shownOwn;
    for (const YearAverage& year : averages(database.connection()).years) {
        shownAll.insert(year.year, year.all);
        if (!year.myBreeding.isEmpty()) shownOwn.insert(year.year, year.myBreeding);
    }
    EXPECT_EQ(shownAll, all);
    // An own-breeding year that is no year of all records is not shown.
    for (auto year = own.cbegin(); year != own.cend(); ++year) {
        if (all.contains(year.key())) EXPECT_EQ(shownOwn.value(year.key()), year.value()) << year.key().toStdString();
        else EXPECT_FALSE(shownOwn.contains(year.key())) << year.key().toStdString();
    }
}

} // namespace

// The orders by coefficient are made from the values read, exactly as the
// database orders the statement's rows by them: every kind of stored text,
// equal values in many spellings, animals added out of id order.
TEST_F(StoredCoefficients, TheOrdersByCoefficientAreThoseTheDatabaseGives)
{
    const char* const texts[] = {"0.25", "abc", "", "0.125", " 0.25", "0.250", "0", "1e-3", "-0.5", "0.25xyz",
                                 "0.001", "3", "0.0", "x", "0.125"};
    int next = 40;
    for (int round = 0; round < 3; ++round) {
        for (const char* text : texts) {
            next = (next * 37 + 11) % 997;  // ids out of the order they are added in
            const QVariant coi = round == 1 && next % 3 == 0 ? QVariant() : QVariant(QString::fromUtf8(text));
            ASSERT_TRUE(database.connection().exec(
                QStringLiteral("INSERT INTO tree (id, name, coi, owner, sold, deceased) VALUES (?, ?, ?, ?, 'False', 'False')"),
                {next + 1, QStringLiteral("Animal %1").arg(next), coi, next % 2 ? QStringLiteral("True") : QStringLiteral("False")}));
        }
    }
    const auto rowsOf = [this](const QString& sql) {
        QStringList rows;
        db::Statement statement = database.connection().prepare(sql);
        while (statement.step() == db::Statement::Step::Row)
            rows << statement.text(0) + QLatin1Char('=') + statement.text(1);
        return rows;
    };
    for (const bool stock : {false, true}) {
        for (const Order order : {Order::CoiHighest, Order::CoiLowest}) {
            SCOPED_TRACE(orderClause(order).toStdString() + (stock ? " (stock)" : ""));
            QStringList listed;
            for (const Record& record : read(database.connection(), stock, order).records)
                listed << record.id + QLatin1Char('=') + record.coi;
            const QString where = stock ? QStringLiteral(" WHERE owner = 'True'") : QString();
            const QStringList expected =
                rowsOf(QStringLiteral("SELECT id, ifnull(coi, '') FROM tree") + where + orderClause(order));
            EXPECT_GT(expected.size(), 10);
            EXPECT_EQ(listed, expected);
        }
    }
}

namespace {

// A studbook's list is read in parts side by side; every way of reading it
// gives the same records in the same order and the same total, to the bit.
class StoredCoefficientsInParts : public StoredCoefficients {
protected:
    // Animals with ids spread over more than a studbook's worth of numbers,
    // out of order, with every kind of stored text, names that need joining
    // and simplifying, repeated values and values whose sum depends on the
    // order of the additions.
    void addSpreadHerd()
    {
        const char* const coefficients[] = {"0.1", "0.2", "0.3", "1e-17", "0.7", "abc", "", "0.125", " 0.25",
                                            "0.250", "0", "-0.5", "0.25xyz", "3", "0.1"};
        const char* const names[] = {"Plain", "  two  blanks ", "Accent été", "Quote's", "Back`tick",
                                     "tab\there", "Plain"};
        const char* const breeds[] = {"Rex", "Lop", "", "Rex", "Dutch É"};
        ASSERT_TRUE(database.connection().begin());
        int next = 7;
        for (int at = 0; at < 600; ++at) {
            // Ids out of the order they are added in; the product needs more than an int holds.
            next = static_cast<int>((qint64(next) * 7919 + 104729) % 299993);
            const QVariant coi = at % 11 == 0 ? QVariant() : QVariant(QString::fromUtf8(coefficients[at % 15]));
            const QVariant dob = at % 13 == 0 ? QVariant(qint64(2459000 + at)) : QVariant(QStringLiteral("2020-0%1-1%2").arg(1 + at % 9).arg(at % 10));
            ASSERT_TRUE(database.connection().exec(
                QStringLiteral("INSERT OR IGNORE INTO tree (id, prefix, name, suffix, breed, sex, dob, coi, owner, "
                               "sold, deceased) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {next + 1, at % 5 == 0 ? QStringLiteral("Ch.") : QString(),
                 validate::rma(QString::fromUtf8(names[at % 7])) + QString::number(at % 50),
                 at % 7 == 0 ? QStringLiteral("of Elm") : QString(), QString::fromUtf8(breeds[at % 5]),
                 at % 3 ? QStringLiteral("male") : QStringLiteral("female"), dob, coi,
                 at % 2 ? QStringLiteral("True") : QStringLiteral("False"),
                 at % 9 == 0 ? QStringLiteral("True") : QStringLiteral("False"),
                 at % 17 == 0 ? QVariant() : QVariant(QStringLiteral("False"))}));
        }
        // The first and last ids of the table, and one at each part's start.
        for (const qint64 id : {qint64(1), qint64(75000), qint64(100000), qint64(150000), qint64(300001)})
            ASSERT_TRUE(database.connection().exec(
                QStringLiteral("INSERT OR REPLACE INTO tree (id, name, coi, owner) VALUES (?, 'Edge', '0.1', 'True')"),
                {id}));
        ASSERT_TRUE(database.connection().commit());
        // Every id as meant: positive, none beyond the last edge.
        db::Statement range = database.connection().prepare(QStringLiteral("SELECT min(id), max(id) FROM tree"));
        ASSERT_EQ(range.step(), db::Statement::Step::Row);
        ASSERT_EQ(range.integer(0), 1);
        ASSERT_EQ(range.integer(1), 300001);
    }

    static QStringList shown(const Listing& listing)
    {
        QStringList rows;
        for (const Record& record : listing.records)
            rows << QStringList{record.id, record.titleName, record.breed, record.sex, record.dob, record.coi,
                                record.myStock ? QStringLiteral("stock") : QString(),
                                record.value ? QString::number(*record.value, 'g', 17) : QStringLiteral("none")}
                        .join(QLatin1Char('|'));
        return rows;
    }
};

TEST_F(StoredCoefficientsInParts, EveryNumberOfPartsGivesTheRecordsAndTotalOfOneRead)
{
    addSpreadHerd();
    for (const bool stock : {false, true}) {
        for (const Order order : {Order::CoiHighest, Order::CoiLowest, Order::Name}) {
            const Listing one = read(database.connection(), stock, order, 1);
            ASSERT_GT(one.records.size(), 100u);
            const QStringList expected = shown(one);
            for (const int parts : {3, 4}) {
                SCOPED_TRACE(orderClause(order).toStdString() + (stock ? " (stock), " : ", ") + std::to_string(parts)
                             + " parts");
                const Listing inParts = read(database.connection(), stock, order, parts);
                EXPECT_EQ(shown(inParts), expected);
                EXPECT_EQ(inParts.total, one.total);
            }
            // The listing as the calculator reads it: the table spans a
            // studbook's ids, so its orders by coefficient come in parts.
            const Listing listed = read(database.connection(), stock, order);
            EXPECT_EQ(shown(listed), expected);
            EXPECT_EQ(listed.total, one.total);
        }
    }
}

// Other connections do not see what an open transaction wrote: the list
// read then is the connection's own, whatever parts were asked for.
TEST_F(StoredCoefficientsInParts, WhatAnOpenTransactionWroteIsListed)
{
    addSpreadHerd();
    ASSERT_TRUE(database.connection().begin());
    ASSERT_TRUE(database.connection().exec(QStringLiteral("UPDATE tree SET coi = '4.5' WHERE id = 300001")));
    ASSERT_TRUE(database.connection().exec(
        QStringLiteral("INSERT INTO tree (id, name, coi, owner) VALUES (250000, 'Written', '5', 'True')")));
    for (const int parts : {4, 0}) {
        SCOPED_TRACE(parts);
        const Listing listing = parts ? read(database.connection(), false, Order::CoiHighest, parts)
                                      : read(database.connection(), false, Order::CoiHighest);
        ASSERT_GE(listing.records.size(), 2u);
        EXPECT_EQ(listing.records[0].id, QStringLiteral("250000"));
        EXPECT_EQ(listing.records[1].id, QStringLiteral("300001"));
        EXPECT_EQ(listing.records[1].coi, QStringLiteral("4.5"));
    }
    database.connection().rollback();
}

// The averages by year of a studbook are read in parts too, and summed in
// the order of the rows: the same to the last bit as one read.
TEST_F(StoredCoefficientsInParts, EveryNumberOfPartsGivesTheAveragesOfOneRead)
{
    addSpreadHerd();
    // Own breeding: the parents of a recorded mating are those of every
    // third animal.
    ASSERT_TRUE(database.connection().exec(
        QStringLiteral("INSERT INTO breeding (fatherId, motherId) VALUES ('75000', '100000')")));
    ASSERT_TRUE(database.connection().exec(
        QStringLiteral("UPDATE tree SET fatherId = '75000', motherId = '100000' WHERE id % 3 = 0")));
    const auto shown = [](const Averages& averages) {
        QStringList rows;
        for (const YearAverage& year : averages.years) rows << year.year + '=' + year.all + '/' + year.myBreeding;
        return rows;
    };
    // A year without a date, one of date texts and one of day numbers.
    const Averages one = averages(database.connection(), 1);
    ASSERT_EQ(one.years.size(), 3u);
    ASSERT_FALSE(one.years[1].myBreeding.isEmpty());
    for (const int parts : {2, 3, 4}) {
        SCOPED_TRACE(std::to_string(parts) + " parts");
        const Averages inParts = averages(database.connection(), parts);
        EXPECT_EQ(shown(inParts), shown(one));
        EXPECT_EQ(inParts.overall, one.overall);
    }
    const Averages asListed = averages(database.connection());
    EXPECT_EQ(shown(asListed), shown(one));
    EXPECT_EQ(asListed.overall, one.overall);
    // What an open transaction wrote counts, whatever parts were asked for.
    ASSERT_TRUE(database.connection().begin());
    ASSERT_TRUE(database.connection().exec(
        QStringLiteral("INSERT INTO tree (id, name, dob, coi) VALUES (250000, 'Written', '1901-01-01', '5')")));
    for (const Averages& written : {averages(database.connection(), 4), averages(database.connection())})
        EXPECT_TRUE(shown(written).contains(QStringLiteral("1901=5/"))) << shown(written).join(' ').toStdString();
    database.connection().rollback();
}

} // namespace
