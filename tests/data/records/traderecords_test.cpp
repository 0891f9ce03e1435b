// The purchase and sale records: the form's checks, the stored prices, the
// contact note, and each write as all or nothing.
#include "data/records/traderecords.h"

#include "base/basevar.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "support/locale_guard.h"
#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString dollars = QStringLiteral("$###,###.00");

class TradeRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        bella = add("INSERT INTO tree (prefix, name, forSale, Sold) VALUES ('Oak', 'Bella', 'False', 'False')");
        ann = add("INSERT INTO contacts (name, notes) VALUES ('Ann Lee', 'Breeder')");
    }
    QString add(const char* sql)
    {
        db.exec(QString::fromLatin1(sql));
        return QString::number(db.connection().lastInsertId());
    }
    // One column of the first row a query gives, "<none>" without one.
    QString value(const QString& sql, const QVariantList& values = {})
    {
        db::Statement row = db.connection().prepare(sql);
        if (!row.isValid() || !row.bindAll(values) || row.step() != db::Statement::Step::Row)
            return QStringLiteral("<none>");
        return row.text(0);
    }
    // A contact's notes read back as the program shows them.
    QString notesOf(const QString& contact)
    {
        return validate::rpa(value(QStringLiteral("SELECT notes FROM contacts WHERE id = ?"), {contact}));
    }
    int count(const char* table)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }
    traderecords::Sale paidSale() const
    {
        return {.animalId = bella, .animalName = QStringLiteral("Oak Bella"), .dateForSale = QStringLiteral("2024-02-01"),
                .dateSold = QStringLiteral("2024-03-01"), .price = QStringLiteral("200"),
                .deposit = QStringLiteral("50"), .buyer = {ann, QStringLiteral("Ann Lee")},
                .notes = QStringLiteral("Collects at Easter")};
    }
    // A write of the animal's tree row fails, as a full or locked file would.
    void refuseTreeWrites()
    {
        db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON tree BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
    }

    BaseVarGuard guard;
    TestDatabase db;
    ScriptedMessages messages;
    QString bella;
    QString ann;
};

TEST(TradeRecordChecks, EveryProblemOfAFormIsOneLineInTheOrderOfTheForm)
{
    const struct {
        const char* what;
        traderecords::Purchase purchase;
        const char* expected;
    } purchases[] = {
        {"all well", {.animalName = "Bella", .date = "2024-03-01", .price = "12.5"}, ""},
        {"empty date and price pass", {.animalName = "Bella"}, ""},
        {"everything wrong",
         {.date = "someday", .price = "1,200"},
         "Please enter the name of the Dog you have purchased.\n"
         "Please enter the date purchased in the same date format as your Operating System Settings.\n"
         "Use yyyy-mm-dd if your local date format causes errors.\n"
         "Please enter the price as a numeric value."},
        {"a word for a price", {.animalName = "Bella", .price = "abc"}, "Please enter the price as a numeric value."},
    };
    for (const auto& c : purchases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(traderecords::problems(c.purchase, QStringLiteral("Dog")), QString::fromUtf8(c.expected));
    }
    const struct {
        const char* what;
        traderecords::Sale sale;
        const char* expected;
    } sales[] = {
        {"all well", {.animalName = "Bella", .dateSold = "2024-03-01", .price = "3", .deposit = "0.005"}, ""},
        // The sale says which way the money goes: an amount below 0 is none.
        {"amounts below 0", {.animalName = "Bella", .dateSold = "2024-03-01", .price = "-3", .deposit = "-2"},
         "Please enter the price as a numeric value\nPlease enter the deposit amount as a numeric value\n"},
        {"everything wrong",
         {.dateForSale = "x", .dateSold = "y", .dateCollected = "z", .price = "abc", .deposit = "1,200"},
         "Please enter the name of the Dog you have sold.\n"
         "Please enter the date available for sale in the same date format as your Operating System Settings.\n"
         "Please enter the date paid in full in the same date format as your Operating System Settings.\n"
         "Please enter the date collected in the same date format as your Operating System Settings.\n"
         "Please enter the price as a numeric value\n"
         "Please enter the deposit amount as a numeric value\n"},
    };
    for (const auto& c : sales) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(traderecords::problems(c.sale, QStringLiteral("Dog")), QString::fromUtf8(c.expected));
    }
}

// A stored price is the same text whatever the user's locale.
TEST(TradeRecordChecks, ATypedPriceIsStoredAsPlainNumberTextInEveryLocale)
{
    const struct {
        const char* typed;
        const char* stored;
        bool accepted;
    } cases[] = {
        {"12.5", "12.50", true}, {"1,200", "1", false}, {"abc", "0", false},
        {"-3", "-3", false},     {"0.005", "0.01", true}, {"", "0", true},
    };
    for (const char* locale : {"en_US", "de_DE"}) {
        const LocaleGuard guard{QLocale(QString::fromLatin1(locale))};
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(locale) + " " + c.typed);
            EXPECT_EQ(traderecords::storedPrice(QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored));
            const traderecords::Purchase purchase{.animalName = "Bella", .price = QString::fromUtf8(c.typed)};
            EXPECT_EQ(traderecords::problems(purchase, QStringLiteral("Dog")).isEmpty(), c.accepted);
        }
    }
}

TEST(TradeRecordChecks, TheContactNoteStartsOnANewLineAndEndsWithTheTradesNotes)
{
    EXPECT_EQ(traderecords::contactNote(QString(), QStringLiteral("3/1/24"), " - sold ", QStringLiteral("Oak Bella"),
                                        QStringLiteral("$150.00"), QString()),
              QStringLiteral("\n3/1/24 - sold Oak Bella $150.00\n"));
    EXPECT_EQ(traderecords::contactNote(QStringLiteral("Breeder"), QStringLiteral("2024-03-01"), " - purchased ",
                                        QStringLiteral("Bella"), QStringLiteral("$.00"), QStringLiteral("Paid cash")),
              QStringLiteral("Breeder\n2024-03-01 - purchased Bella $.00\nPaid cash"));
}

TEST_F(TradeRecords, ANewSalePaidInFullStoresTheRowTheMarksTheFinanceRowAndTheNote)
{
    const rowWrite::Outcome outcome = traderecords::insertSale(db.connection(), User(), paidSale(), dollars);
    ASSERT_TRUE(outcome.written()) << outcome.error.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT nameId || '|' || SoldTo || '|' || DateForSale || '|' || DateSold || '|' || "
                                   "Price || '|' || Deposit || '|' || Notes FROM soldstock WHERE id = ?"),
                    {outcome.id}),
              bella + QStringLiteral("|Ann Lee|2024-02-01|2024-03-01|200|50|Collects at Easter"));
    EXPECT_EQ(value(QStringLiteral("SELECT Sold || forSale || '|' || DateSold FROM tree WHERE id = ?"), {bella}),
              QStringLiteral("TrueFalse|2024-03-01"));
    EXPECT_EQ(value(QStringLiteral("SELECT category || '|' || income || '|' || details FROM expenditure")),
              QStringLiteral("Sales|200.00|Sale of Oak Bella"));
    EXPECT_EQ(notesOf(ann),
              QStringLiteral("Breeder\n2024-03-01 - purchased Oak Bella $200.00\nCollects at Easter"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

// Of two namesakes the chosen one is told; without a choice, the first.
TEST_F(TradeRecords, TheNoteGoesToTheChosenContactElseToTheFirstOfTheName)
{
    const QString namesake = add("INSERT INTO contacts (name, notes) VALUES ('Ann Lee', '')");
    traderecords::Purchase purchase{.animalId = bella, .animalName = "Oak Bella", .date = "2024-03-01",
                                    .price = "150", .seller = {namesake, "Ann Lee"}};
    ASSERT_TRUE(traderecords::insertPurchase(db.connection(), User(), purchase, dollars).written());
    EXPECT_EQ(notesOf(namesake),
              QStringLiteral("\n2024-03-01 - sold Oak Bella $150.00\n"));
    EXPECT_EQ(notesOf(ann), QStringLiteral("Breeder"));

    const QString otto = add("INSERT INTO tree (name) VALUES ('Otto')");
    purchase.animalId = otto;
    purchase.animalName = QStringLiteral("Otto");
    purchase.seller.id.clear();
    ASSERT_TRUE(traderecords::insertPurchase(db.connection(), User(), purchase, dollars).written());
    EXPECT_EQ(notesOf(ann),
              QStringLiteral("Breeder\n2024-03-01 - sold Otto $150.00\n"));
}

// An update escapes the other party's name as an insert does, so one
// look-up finds both.
TEST_F(TradeRecords, AnUpdateStoresThePartysNameInTheFormAnInsertDoes)
{
    traderecords::Sale sale = paidSale();
    sale.buyer = {QString(), QStringLiteral("Mrs O'Hara")};
    ASSERT_TRUE(traderecords::insertSale(db.connection(), User(), sale, dollars).written());
    const QString inserted = value(QStringLiteral("SELECT SoldTo FROM soldstock"));
    sale.price = QStringLiteral("12.50");
    ASSERT_TRUE(traderecords::updateSale(db.connection(), User(), sale).written());
    EXPECT_EQ(value(QStringLiteral("SELECT SoldTo || '|' || Price FROM soldstock")), inserted + QStringLiteral("|12.50"));
    EXPECT_EQ(inserted, QStringLiteral("Mrs O`Hara"));

    traderecords::Purchase purchase{.animalId = bella, .animalName = "Oak Bella", .price = "12.50",
                                    .seller = {QString(), "Mrs O'Hara"}};
    ASSERT_TRUE(traderecords::insertPurchase(db.connection(), User(), purchase, dollars).written());
    ASSERT_TRUE(traderecords::updatePurchase(db.connection(), User(), purchase).written());
    EXPECT_EQ(value(QStringLiteral("SELECT purchasedFrom || '|' || Price FROM purchases")),
              QStringLiteral("Mrs O`Hara|12.50"));
    EXPECT_EQ(count("purchases"), 1);
}

// A failure anywhere leaves the file as it was, and says why.
TEST_F(TradeRecords, AFailedWriteOfTheAnimalLeavesNoRowNoFinanceRowAndNoNote)
{
    db.exec(QStringLiteral("INSERT INTO soldstock (nameId) VALUES (?)"), {bella});
    const QString stored = QString::number(db.connection().lastInsertId());
    refuseTreeWrites();
    const struct {
        const char* what;
        std::function<rowWrite::Outcome()> write;
    } cases[] = {
        {"new sale", [&] { return traderecords::insertSale(db.connection(), User(), paidSale(), dollars); }},
        {"sale deleted", [&] { return traderecords::deleteSale(db.connection(), User(), stored); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int rowsBefore = count("soldstock");
        const rowWrite::Outcome outcome = c.write();
        EXPECT_FALSE(outcome.written());
        EXPECT_NE(outcome.error.indexOf(QStringLiteral("disk is full")), -1) << outcome.error.toStdString();
        EXPECT_EQ(count("soldstock"), rowsBefore);
        EXPECT_EQ(count("expenditure"), 0);
        EXPECT_EQ(notesOf(ann), QStringLiteral("Breeder"));
        EXPECT_FALSE(db.connection().inTransaction());
    }
}

TEST_F(TradeRecords, AFailedFinanceWriteUndoesThePurchase)
{
    db.exec(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON expenditure BEGIN SELECT RAISE(ABORT, 'no room for finance'); END"));
    const traderecords::Purchase purchase{.animalId = bella, .animalName = "Oak Bella", .price = "150",
                                          .seller = {ann, "Ann Lee"}};
    const rowWrite::Outcome outcome = traderecords::insertPurchase(db.connection(), User(), purchase, dollars);
    EXPECT_FALSE(outcome.written());
    EXPECT_NE(outcome.error.indexOf(QStringLiteral("no room for finance")), -1) << outcome.error.toStdString();
    EXPECT_EQ(count("purchases"), 0);
    EXPECT_EQ(notesOf(ann), QStringLiteral("Breeder"));
}

// The animal's sale date follows the one sale she has: moved by an update,
// emptied when the sale is no longer paid in full; her sale is found by her id.
TEST_F(TradeRecords, TheAnimalsSaleDateFollowsHerSale)
{
    ASSERT_TRUE(traderecords::insertSale(db.connection(), User(), paidSale(), dollars).written());
    const QString sale = value(QStringLiteral("SELECT id FROM soldstock"));
    EXPECT_EQ(traderecords::saleOf(db.connection(), bella), std::optional<QString>(sale));
    EXPECT_EQ(traderecords::saleOf(db.connection(), QStringLiteral("999")), std::nullopt);
    const struct {
        const char* dateSold;
        const char* marks; // Sold|forSale|DateSold
    } cases[] = {{"2025-04-02", "True|False|2025-04-02"}, {"", "False|True|"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dateSold);
        traderecords::Sale changed = paidSale();
        changed.dateSold = QString::fromLatin1(c.dateSold);
        ASSERT_TRUE(traderecords::updateSale(db.connection(), User(), changed).written());
        EXPECT_EQ(value(QStringLiteral("SELECT Sold || '|' || forSale || '|' || DateSold FROM tree WHERE id = ?"), {bella}),
                  QString::fromLatin1(c.marks));
        EXPECT_EQ(count("soldstock"), 1);
    }
}

TEST_F(TradeRecords, DeletingTheRowsEmptiesTheAnimalsDatesAndKeepsFinanceAndNotes)
{
    db.exec(QStringLiteral("UPDATE tree SET DateBought = '2024-01-01', DateSold = '2024-03-01', Sold = 'True', "
                           "forSale = 'True' WHERE id = ?"),
            {bella});
    ASSERT_TRUE(traderecords::insertSale(db.connection(), User(), paidSale(), dollars).written());
    const QString sale = value(QStringLiteral("SELECT id FROM soldstock"));
    const traderecords::Purchase purchase{.animalId = bella, .animalName = "Oak Bella", .price = "150",
                                          .seller = {ann, "Ann Lee"}};
    const rowWrite::Outcome bought = traderecords::insertPurchase(db.connection(), User(), purchase, dollars);
    ASSERT_TRUE(bought.written());
    db.exec(QStringLiteral("UPDATE tree SET forSale = 'True' WHERE id = ?"), {bella});
    const QString notes = notesOf(ann);

    ASSERT_TRUE(traderecords::deleteSale(db.connection(), User(), sale).written());
    ASSERT_TRUE(traderecords::deletePurchase(db.connection(), User(), QString::number(bought.id)).written());
    EXPECT_EQ(count("soldstock"), 0);
    EXPECT_EQ(count("purchases"), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT Sold || '|' || DateSold || '|' || DateBought || '|' || forSale FROM tree "
                                   "WHERE id = ?"),
                    {bella}),
              QStringLiteral("|||True"));
    EXPECT_EQ(count("expenditure"), 2);
    EXPECT_EQ(notesOf(ann), notes);
}

} // namespace

namespace {

// What Edit shows of a stored purchase: the dates and price as stored, the
// texts in the user's words, nothing of a party's id or the animal's name.
TEST_F(TradeRecords, AStoredPurchaseIsReadWithItsDatesAsStoredAndItsTextsInTheUsersWords)
{
    const struct {
        const char* what;
        QVariantList stored; // nameId, DatePurchased, Price, purchasedFrom, Notes
        traderecords::Purchase expected;
    } cases[] = {
        {"a whole purchase", {"4", "2024-03-05", "120", "O`Hara -chr38- Sons", "Vet`s check-chr47-wormed\nTwice"},
         {.animalId = "4", .date = "2024-03-05", .price = "120", .seller = {"", "O'Hara & Sons"},
          .notes = "Vet's check/wormed\nTwice"}},
        {"every column NULL", {QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}, {}},
        {"dates an older file wrote", {"5", "last spring", "007", "", ""},
         {.animalId = "5", .date = "last spring", .price = "007"}},
        {"a date stored as digits reads as its number", {"6", "20240305", "12.50", "Ann", "-chr64-"},
         {.animalId = "6", .date = "20240305", .price = "12.50", .seller = {"", "Ann"}, .notes = "@"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db.exec(QStringLiteral("INSERT INTO purchases (nameId, DatePurchased, Price, purchasedFrom, Notes) "
                               "VALUES (?, ?, ?, ?, ?)"),
                c.stored);
        const std::optional<traderecords::Purchase> read =
            traderecords::readPurchase(db.connection(), QString::number(db.connection().lastInsertId()));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->animalId, c.expected.animalId);
        EXPECT_EQ(read->animalName, QString());
        EXPECT_EQ(read->date, c.expected.date);
        EXPECT_EQ(read->price, c.expected.price);
        EXPECT_EQ(read->seller.id, QString());
        EXPECT_EQ(read->seller.name, c.expected.seller.name);
        EXPECT_EQ(read->notes, c.expected.notes);
    }
    EXPECT_FALSE(traderecords::readPurchase(db.connection(), QStringLiteral("999")).has_value()) << "no such row";
    EXPECT_FALSE(traderecords::readPurchase(db.connection(), QString()).has_value()) << "no id";
}

TEST_F(TradeRecords, AStoredSaleIsReadWithItsDatesAndPriceAsStoredAndItsTextsInTheUsersWords)
{
    const struct {
        const char* what;
        QVariantList stored; // nameId, DateForSale, DateSold, Collected, Price, Deposit, SoldTo, Notes
        traderecords::Sale expected;
    } cases[] = {
        {"a sale paid in full",
         {"4", "2024-02-01", "2024-03-05", "2024-03-09", "250", "40", "O`Brien", "Paid in Bella`s name"},
         {.animalId = "4", .dateForSale = "2024-02-01", .dateSold = "2024-03-05", .dateCollected = "2024-03-09",
          .price = "250", .deposit = "40", .buyer = {"", "O'Brien"}, .notes = "Paid in Bella's name"}},
        {"every column NULL",
         {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}, {}},
        {"texts where dates belong", {"5", "soon", "", "at Ann`s show", "90", "", "", ""},
         {.animalId = "5", .dateForSale = "soon", .dateCollected = "at Ann's show", .price = "90"}},
        {"a date sold stored as digits, a deposit in its stored form",
         {"6", "2024-3-1", "20240305", "", "007", "5`0 -chr36-", "Ann -chr124- Bo", "-chr126-"},
         {.animalId = "6", .dateForSale = "2024-3-1", .dateSold = "20240305", .price = "007", .deposit = "5'0 $",
          .buyer = {"", "Ann | Bo"}, .notes = "~"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db.exec(QStringLiteral("INSERT INTO soldstock (nameId, DateForSale, DateSold, Collected, Price, Deposit, SoldTo, "
                               "Notes) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                c.stored);
        const std::optional<traderecords::Sale> read =
            traderecords::readSale(db.connection(), QString::number(db.connection().lastInsertId()));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->animalId, c.expected.animalId);
        EXPECT_EQ(read->animalName, QString());
        EXPECT_EQ(read->dateForSale, c.expected.dateForSale);
        EXPECT_EQ(read->dateSold, c.expected.dateSold);
        EXPECT_EQ(read->dateCollected, c.expected.dateCollected);
        EXPECT_EQ(read->price, c.expected.price);
        EXPECT_EQ(read->deposit, c.expected.deposit);
        EXPECT_EQ(read->buyer.id, QString());
        EXPECT_EQ(read->buyer.name, c.expected.buyer.name);
        EXPECT_EQ(read->notes, c.expected.notes);
    }
    EXPECT_FALSE(traderecords::readSale(db.connection(), QStringLiteral("999")).has_value()) << "no such row";
}

// A refused read (a table an older file lacks) is none, and written to the error log.
TEST_F(TradeRecords, AReadTheDatabaseRefusesIsNone)
{
    const QString purchase = add("INSERT INTO purchases (nameId) VALUES ('4')");
    const QString sale = add("INSERT INTO soldstock (nameId) VALUES ('4')");
    db.exec(QStringLiteral("DROP TABLE purchases"));
    db.exec(QStringLiteral("DROP TABLE soldstock"));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    baseVar().VelmoranFolder = folder.path(); // the error log lies here
    const auto log = [] { return QString::fromUtf8(testfiles::readFile(Error::logFilePath())); };
    Error::clearLog();
    EXPECT_FALSE(traderecords::readPurchase(db.connection(), purchase).has_value());
    EXPECT_TRUE(log().contains(QLatin1String("traderecords.readPurchase"))) << log().toStdString();
    Error::clearLog();
    EXPECT_FALSE(traderecords::readSale(db.connection(), sale).has_value());
    EXPECT_TRUE(log().contains(QLatin1String("traderecords.readSale"))) << log().toStdString();
}

// Save rewrites the animal's record when it has one: looked for by the
// animal's id, whatever row a window shows.
TEST_F(TradeRecords, AnAnimalHasATradeRecordWhenARowNamesItsId)
{
    add("INSERT INTO purchases (nameId) VALUES ('4')");
    add("INSERT INTO soldstock (nameId) VALUES ('5')");
    const struct {
        const char* animal;
        bool purchase;
        bool sale;
    } cases[] = {{"4", true, false}, {"5", false, true}, {"6", false, false}, {"", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.animal);
        EXPECT_EQ(traderecords::hasPurchase(db.connection(), QString::fromLatin1(c.animal)), c.purchase);
        EXPECT_EQ(traderecords::hasSale(db.connection(), QString::fromLatin1(c.animal)), c.sale);
    }
}

} // namespace
