#include "data/animals/salepurchase.h"

#include "data/db/database.h"

#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One of the two kinds of side record, with everything that differs.
struct Side {
    const char* name;
    bool (*addRecord)(db::Connection&, const User&, bool, const QString&, const QString&, const QString&, bool);
    bool (*save)(db::Connection&, const User&, const QString&, const dataConnect::TradeEntry&);
    bool (*addToFinance)(db::Connection&, const User&, const QString&, const QString&, const QString&);
    bool (*copyToFinance)(db::Connection&, const User&);
    QString (*getDate)(db::Connection&, const QString&);
    QString (*getPrice)(db::Connection&, const QString&);
    QString table;
    QString dateColumn;
    QString category;
    QString details;
    QString moneyColumn;
    QString otherMoneyColumn;
    QString recordError;
};

const std::vector<Side>& sides()
{
    static const std::vector<Side> list{
        {"sale", dataConnect::addSoldRecord, dataConnect::saveSale, dataConnect::addSaleToFinance, dataConnect::copySalestoFinance,
         dataConnect::getSoldDate, dataConnect::getSoldPrice, QStringLiteral("soldstock"), QStringLiteral("DateSold"),
         QStringLiteral("Sales"), QStringLiteral("Sale of "),
         QStringLiteral("income"), QStringLiteral("expense"),
         QStringLiteral("An error has occurred making a sold record")},
        {"purchase", dataConnect::addPurchaseRecord, dataConnect::savePurchase, dataConnect::addPurchaseToFinance,
         dataConnect::copyPurchasesToFinance, dataConnect::getPurchaseDate, dataConnect::getPurchasePrice,
         QStringLiteral("purchases"), QStringLiteral("DatePurchased"),
         QStringLiteral("Initial Purchase"), QStringLiteral("Purchase of "), QStringLiteral("expense"),
         QStringLiteral("income"), QStringLiteral("An error has occurred making a purchase record")},
    };
    return list;
}

class SalePurchaseTest : public ::testing::Test {
protected:
    QString addAnimal(const QString& prefix, const QString& name)
    {
        db.exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES (?, ?)"), {prefix, name});
        return QString::number(db.connection().lastInsertId());
    }

    // The rows of a table as "column=value;..." lines, NULL as <null>.
    QStringList rows(const QString& table, const QStringList& columns)
    {
        QStringList lines;
        db::Statement s = db.connection().prepare(
            QStringLiteral("SELECT %1 FROM %2 ORDER BY id").arg(columns.join(QStringLiteral(", ")), table));
        while (s.step() == db::Statement::Step::Row) {
            QStringList cells;
            for (int c = 0; c < columns.size(); ++c)
                cells << columns.at(c) + QLatin1Char('=') + (s.isNull(c) ? QStringLiteral("<null>") : s.text(c));
            lines << cells.join(QLatin1Char(';'));
        }
        return lines;
    }

    QStringList records(const Side& side)
    {
        return rows(side.table, {QStringLiteral("nameId"), side.dateColumn, QStringLiteral("Price")});
    }

    QStringList finance(const Side& side)
    {
        return rows(QStringLiteral("expenditure"),
                    {QStringLiteral("nameId"), QStringLiteral("expense_date"), QStringLiteral("details"),
                     QStringLiteral("category"), side.moneyColumn, side.otherMoneyColumn});
    }

    BaseVarGuard guard;
    TestDatabase db;
    ScriptedMessages msgs;
};

TEST_F(SalePurchaseTest, SavingTheAnimalCreatesThenRewritesTheRecordAndItsFinanceRow)
{
    for (const Side& side : sides()) {
        SCOPED_TRACE(side.name);
        db.exec(QStringLiteral("DELETE FROM expenditure"));
        const QString id = addAnimal(QStringLiteral("Ch"), QStringLiteral("O`Hara"));
        const QString other = QStringLiteral("%1=<null>").arg(side.otherMoneyColumn);
        const auto financeRow = [&](const QString& date, const QString& amount) {
            return QStringLiteral("nameId=%1;expense_date=%2;details=%3Ch O'Hara;category=%4;%5=%6;%7")
                .arg(id, date, side.details, side.category, side.moneyColumn, amount, other);
        };

        EXPECT_TRUE(side.addRecord(db.connection(), User(), true, QStringLiteral("15/03/2024"), id, QStringLiteral("150"), false));
        EXPECT_TRUE(side.addToFinance(db.connection(), User(), id, QStringLiteral("2024-03-15"), QStringLiteral("150")));
        EXPECT_EQ(records(side),
                  QStringList{QStringLiteral("nameId=%1;%2=2024-03-15;Price=150.00").arg(id, side.dateColumn)});
        // The title name goes into the details in display form.
        EXPECT_EQ(finance(side), QStringList{financeRow(QStringLiteral("2024-03-15"), QStringLiteral("150.00"))});

        EXPECT_TRUE(side.addRecord(db.connection(), User(), true, QStringLiteral("16/04/2024"), id, QStringLiteral("200"), false));
        EXPECT_TRUE(side.addToFinance(db.connection(), User(), id, QStringLiteral("2024-04-16"), QStringLiteral("200")));
        EXPECT_EQ(records(side),
                  QStringList{QStringLiteral("nameId=%1;%2=2024-04-16;Price=200.00").arg(id, side.dateColumn)});
        EXPECT_EQ(finance(side), QStringList{financeRow(QStringLiteral("2024-04-16"), QStringLiteral("200.00"))});
        EXPECT_EQ(side.getDate(db.connection(), id), QStringLiteral("2024-04-16"));
        EXPECT_EQ(side.getPrice(db.connection(), id), QStringLiteral("200.00"));
    }
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(SalePurchaseTest, AnEmptyPriceMakesTheRecordButNoFinanceRow)
{
    for (const Side& side : sides()) {
        SCOPED_TRACE(side.name);
        const QString id = addAnimal(QString(), QStringLiteral("Bella"));
        EXPECT_TRUE(side.addRecord(db.connection(), User(), true, QStringLiteral("15/03/2024"), id, QString(), false));
        EXPECT_EQ(records(side).last(), QStringLiteral("nameId=%1;%2=2024-03-15;Price=").arg(id, side.dateColumn));
        for (const QString& price : {QString(), QStringLiteral("0"), QStringLiteral("abc")})
            EXPECT_FALSE(side.addToFinance(db.connection(), User(), id, QStringLiteral("2024-03-15"), price));
        EXPECT_TRUE(finance(side).isEmpty());
    }
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(SalePurchaseTest, UntickingTheBoxDeletesTheRecordsAndTheirFinanceRowsOnlyWithTheDeleteMark)
{
    for (const Side& side : sides()) {
        SCOPED_TRACE(side.name);
        db.exec(QStringLiteral("DELETE FROM expenditure"));
        const QString id = addAnimal(QString(), QStringLiteral("Bella"));
        const QString other = addAnimal(QString(), QStringLiteral("Max"));
        // Two records for the animal (one made elsewhere) and one of another animal.
        db.exec(QStringLiteral("INSERT INTO %1 (nameId, Price) VALUES (?, '5.00'), (?, '6.00'), (?, '7.00')")
                    .arg(side.table),
                {id, id, other});
        ASSERT_TRUE(side.addToFinance(db.connection(), User(), id, QStringLiteral("2024-03-15"), QStringLiteral("5")));
        ASSERT_TRUE(side.addToFinance(db.connection(), User(), other, QStringLiteral("2024-03-15"), QStringLiteral("7")));
        db.exec(QStringLiteral("INSERT INTO expenditure (nameId, category) VALUES (?, 'Feed')"), {id});

        // Unticked, but not since the load: nothing goes.
        EXPECT_TRUE(side.addRecord(db.connection(), User(), false, QString(), id, QString(), false));
        EXPECT_EQ(records(side).size(), 3);
        EXPECT_EQ(finance(side).size(), 3);

        EXPECT_TRUE(side.addRecord(db.connection(), User(), false, QStringLiteral("15/03/2024"), id, QStringLiteral("5"), true));
        EXPECT_EQ(records(side),
                  QStringList{QStringLiteral("nameId=%1;%2=<null>;Price=7.00").arg(other, side.dateColumn)});
        EXPECT_EQ(side.getPrice(db.connection(), id), QString());
        EXPECT_EQ(side.getDate(db.connection(), id), QString());
        // The finance row of this side goes with them; the other animal's and other categories stay.
        EXPECT_EQ(rows(QStringLiteral("expenditure"), {QStringLiteral("nameId"), QStringLiteral("category")}),
                  QStringList({QStringLiteral("nameId=%1;category=%2").arg(other, side.category),
                               QStringLiteral("nameId=%1;category=Feed").arg(id)}));
    }
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(SalePurchaseTest, SavingTheWindowsEntryWritesTheFinanceRowOnlyWhileTheBoxIsTicked)
{
    for (const Side& side : sides()) {
        SCOPED_TRACE(side.name);
        struct Case {
            const char* what;
            dataConnect::TradeEntry entry;
            QStringList records;  // "date;price"
            QStringList finance;  // "date;details;money"
        };
        const QString details = side.details + QStringLiteral("Ch O'Hara");
        const std::vector<Case> cases{
            {"ticked without a price", {true, QStringLiteral("15/03/2024"), QString(), false},
             {QStringLiteral("2024-03-15;")}, {}},
            {"ticked with a price", {true, QStringLiteral("2024-03-16"), QStringLiteral("250"), false},
             {QStringLiteral("2024-03-16;250.00")}, {QStringLiteral("2024-03-16;%1;250.00").arg(details)}},
            {"unticked without the mark", {false, QString(), QString(), false},
             {QStringLiteral("2024-03-16;250.00")}, {QStringLiteral("2024-03-16;%1;250.00").arg(details)}},
            {"unticked with the mark", {false, QString(), QString(), true}, {}, {}},
        };
        db.exec(QStringLiteral("DELETE FROM expenditure"));
        const QString id = addAnimal(QStringLiteral("Ch"), QStringLiteral("O`Hara"));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_TRUE(side.save(db.connection(), User(), id, c.entry));
            QStringList stored;
            for (const QString& line : rows(side.table, {side.dateColumn, QStringLiteral("Price")}))
                stored << line.section(QLatin1Char(';'), 0, 0).section(QLatin1Char('='), 1) + QLatin1Char(';')
                              + line.section(QLatin1Char(';'), 1).section(QLatin1Char('='), 1);
            EXPECT_EQ(stored, c.records);
            QStringList money;
            db::Statement s = db.connection().prepare(
                QStringLiteral("SELECT expense_date, details, %1 FROM expenditure WHERE nameId = ?").arg(side.moneyColumn));
            s.bind(1, id);
            while (s.step() == db::Statement::Step::Row)
                money << s.text(0) + QLatin1Char(';') + s.text(1) + QLatin1Char(';') + s.text(2);
            EXPECT_EQ(money, c.finance);
        }
    }
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(SalePurchaseTest, OnlyTheFirstOfSeveralMatchingRowsIsRewritten)
{
    const Side& side = sides().front();
    const QString id = addAnimal(QString(), QStringLiteral("Bella"));
    db.exec(
        QStringLiteral("INSERT INTO soldstock (nameId, SoldTo, Price) VALUES (?, 'Anne', '1.00'), (?, 'Bob', '2.00')"),
        {id, id});
    db.exec(
        QStringLiteral("INSERT INTO expenditure (nameId, category, name, income) VALUES "
                       "(?, 'Sales', 'kept', '1.00'), (?, 'Sales', 'also kept', '2.00'), (?, 'Other', 'x', '3.00')"),
        {id, id, id});
    EXPECT_TRUE(side.addRecord(db.connection(), User(), true, QStringLiteral("01/02/2024"), id, QStringLiteral("9"), false));
    EXPECT_TRUE(side.addToFinance(db.connection(), User(), id, QStringLiteral("2024-02-01"), QStringLiteral("9")));
    EXPECT_EQ(rows(QStringLiteral("soldstock"), {QStringLiteral("SoldTo"), QStringLiteral("Price")}),
              QStringList({QStringLiteral("SoldTo=Anne;Price=9.00"), QStringLiteral("SoldTo=Bob;Price=2.00")}));
    EXPECT_EQ(rows(QStringLiteral("expenditure"), {QStringLiteral("name"), QStringLiteral("income")}),
              QStringList({QStringLiteral("name=kept;income=9.00"), QStringLiteral("name=also kept;income=2.00"),
                           QStringLiteral("name=x;income=3.00")}));
}

TEST_F(SalePurchaseTest, TheRepairMakesOneFinanceRowPerPricedRecordAndRewritesExistingOnes)
{
    for (const Side& side : sides()) {
        SCOPED_TRACE(side.name);
        db.exec(QStringLiteral("DELETE FROM expenditure"));
        db.exec(QStringLiteral("DELETE FROM tree"));
        const QString a = addAnimal(QStringLiteral("Ch"), QStringLiteral("Ann"));
        const QString b = addAnimal(QString(), QStringLiteral("Ben"));
        const QString c = addAnimal(QString(), QStringLiteral("Cat"));
        const QString d = addAnimal(QString(), QStringLiteral("Dot"));
        db.exec(QStringLiteral("DELETE FROM %1").arg(side.table));
        db.exec(QStringLiteral("INSERT INTO %1 (nameId, %2, Price) VALUES (?, '2024-01-01', '150.00'), "
                               "(?, '2024-01-02', ''), (?, '2024-01-03', '0'), (?, '2024-01-04', '20')")
                    .arg(side.table, side.dateColumn),
                {a, b, c, d});
        // An existing finance row of d with an old name and amount.
        db.exec(QStringLiteral("INSERT INTO expenditure (nameId, category, details, %1) VALUES (?, ?, 'old', '1.00')")
                    .arg(side.moneyColumn),
                {d, side.category});

        side.copyToFinance(db.connection(), User());
        side.copyToFinance(db.connection(), User());
        EXPECT_FALSE(db.connection().inTransaction());
        EXPECT_EQ(rows(QStringLiteral("expenditure"), {QStringLiteral("nameId"), QStringLiteral("expense_date"),
                                                       QStringLiteral("details"), side.moneyColumn}),
                  QStringList({QStringLiteral("nameId=%1;expense_date=2024-01-04;details=%2Dot;%3=20.00")
                                   .arg(d, side.details, side.moneyColumn),
                               QStringLiteral("nameId=%1;expense_date=2024-01-01;details=%2Ch Ann;%3=150.00")
                                   .arg(a, side.details, side.moneyColumn)}));
    }
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(SalePurchaseTest, TheRepairStopsAtAFailingRowAndKeepsTheRowsBeforeIt)
{
    const QString a = addAnimal(QString(), QStringLiteral("Ann"));
    const QString b = addAnimal(QString(), QStringLiteral("Ben"));
    const QString c = addAnimal(QString(), QStringLiteral("Cat"));
    db.exec(QStringLiteral("INSERT INTO soldstock (nameId, Price) VALUES (?, '1'), (?, '2'), (?, '3')"), {a, b, c});
    db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON expenditure WHEN NEW.nameId = '%1' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(b));
    EXPECT_TRUE(dataConnect::copySalestoFinance(db.connection(), User()));  // the rows before the refused one are kept
    EXPECT_FALSE(db.connection().inTransaction());
    EXPECT_EQ(rows(QStringLiteral("expenditure"), {QStringLiteral("nameId")}),
              QStringList{QStringLiteral("nameId=") + a});
    EXPECT_TRUE(msgs.texts().isEmpty());  // an error of no named kind shows nothing
}

TEST_F(SalePurchaseTest, AFailedCommitOfTheRepairKeepsNoRowAndIsReported)
{
    // Every finance row written notes a check that fails only at the commit.
    db.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    db.exec(QStringLiteral("CREATE TABLE checked (nameId text PRIMARY KEY)"));
    db.exec(QStringLiteral("CREATE TABLE audit (nameId text REFERENCES checked (nameId) DEFERRABLE INITIALLY DEFERRED)"));
    db.exec(QStringLiteral("CREATE TRIGGER note AFTER INSERT ON expenditure BEGIN INSERT INTO audit VALUES (NEW.nameId); END"));
    const QString a = addAnimal(QString(), QStringLiteral("Ann"));
    for (const Side& side : sides()) {
        SCOPED_TRACE(side.name);
        db.exec(QStringLiteral("INSERT INTO %1 (nameId, Price) VALUES (?, '1')").arg(side.table), {a});
        const qsizetype before = msgs.texts().size();
        EXPECT_FALSE(side.copyToFinance(db.connection(), User()));
        EXPECT_FALSE(db.connection().inTransaction());
        EXPECT_TRUE(finance(side).isEmpty());
        ASSERT_EQ(msgs.texts().size(), before + 1);
        EXPECT_EQ(msgs.texts().last(), QStringLiteral("Unable to update Finance record - FOREIGN KEY constraint failed"));
    }
}

TEST_F(SalePurchaseTest, FailedWritesAreReportedAndGiveFalse)
{
    for (const Side& side : sides()) {
        SCOPED_TRACE(side.name);
        const QString fresh = addAnimal(QString(), QStringLiteral("New"));
        const QString known = addAnimal(QString(), QStringLiteral("Known"));
        db.exec(QStringLiteral("INSERT INTO %1 (nameId, Price) VALUES (?, '1.00')").arg(side.table), {known});
        db.exec(QStringLiteral("INSERT INTO expenditure (nameId, category) VALUES (?, ?)"), {known, side.category});
        db.exec(QStringLiteral("PRAGMA query_only = 1"));

        struct Case {
            const char* what;
            std::function<bool()> write;
            QString lastMessage;
        };
        const QString readonly = QStringLiteral("attempt to write a readonly database");
        const std::vector<Case> cases{
            {"new record",
             [&] { return side.addRecord(db.connection(), User(), true, QStringLiteral("01/02/2024"), fresh, QStringLiteral("5"), false); },
             side.recordError},
            {"rewritten record",
             [&] { return side.addRecord(db.connection(), User(), true, QStringLiteral("01/02/2024"), known, QStringLiteral("5"), false); },
             QStringLiteral("Error Updating record - ") + readonly},
            {"deleted record", [&] { return side.addRecord(db.connection(), User(), false, QString(), known, QString(), true); }, QString()},
            {"new finance row",
             [&] { return side.addToFinance(db.connection(), User(), fresh, QStringLiteral("2024-02-01"), QStringLiteral("5")); },
             QStringLiteral("Database Save Error")},
            {"rewritten finance row",
             [&] { return side.addToFinance(db.connection(), User(), known, QStringLiteral("2024-02-01"), QStringLiteral("5")); },
             QStringLiteral("Unable to update Finance record")},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const qsizetype before = msgs.texts().size();
            EXPECT_FALSE(c.write());
            if (c.lastMessage.isEmpty()) {
                EXPECT_EQ(msgs.texts().size(), before);
            } else {
                ASSERT_GT(msgs.texts().size(), before);
                EXPECT_TRUE(msgs.texts().last().startsWith(c.lastMessage)) << msgs.texts().last().toStdString();
            }
        }
        db.exec(QStringLiteral("PRAGMA query_only = 0"));
        EXPECT_EQ(records(side).size(), 1);
    }
}

TEST_F(SalePurchaseTest, ReadBack)
{
    const QString id = addAnimal(QString(), QStringLiteral("Bella"));
    const QString none = addAnimal(QString(), QStringLiteral("Max"));
    db.exec(QStringLiteral("INSERT INTO soldstock (nameId, DateSold, Price) VALUES (?, '2024-03-15', '150.00'), "
                           "(?, '2025-01-01', '1.00')"),
            {id, id});
    db.exec(QStringLiteral("INSERT INTO purchases (nameId, DatePurchased, Price, purchasedFrom) "
                           "VALUES (?, '2023-01-02', '99.50', 'O`Brien -chr38- Sons')"),
            {id});
    struct Case {
        const char* what;
        QString (*read)(db::Connection&, const QString&);
        QString value;
    };
    const std::vector<Case> cases{
        {"sold price", dataConnect::getSoldPrice, QStringLiteral("150.00")},
        {"sold date", dataConnect::getSoldDate, QStringLiteral("2024-03-15")},
        {"purchase date", dataConnect::getPurchaseDate, QStringLiteral("2023-01-02")},
        {"purchase price", dataConnect::getPurchasePrice, QStringLiteral("99.50")},
        {"seller", dataConnect::getPurchasedFrom, QStringLiteral("O'Brien & Sons")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.read(db.connection(), id), c.value);
        EXPECT_EQ(c.read(db.connection(), none), QString());
        EXPECT_EQ(c.read(db.connection(), QString()), QString());
    }
}

}  // namespace
