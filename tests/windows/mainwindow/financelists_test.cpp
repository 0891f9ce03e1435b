// The Finance section's six lists, driven through the real main window:
// the first option, headings, what each option lists, money, dates.
#include "financefixture.h"

#include "base/mysystem_dates.h"
#include "base/programsettings.h"
#include "data/herd/connectdata.h"
#include "support/screenshots.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/finance/frmaddproduce.h"
#include "windows/weightchart/weightchart.h"

#include <QRadioButton>

namespace {

class FinanceLists : public FinanceSectionFixture {};

// Index 2 is the animal's own records on every page but For Sale, where it is a different list.
// That page therefore starts at 0 with or without an animal.
TEST_F(FinanceLists, EachPageStartsOnTheAnimalsRecordsWhenOneIsChosenElseOnItsFirstOption)
{
    const QString bella = animal(QStringLiteral("Bella"));
    const struct {
        Page page;
        // A pointer to member, so the table can name each page's option box before it is looked up
        // on the section with .* in the loop.
        ComboBox* FinanceSection::*combo;
        int named;
        int unnamed;
        const char* key;
    } cases[] = {
        {Purchases, &FinanceSection::cboPurchaseOptions, 2, 0, "Purchases"},
        {ForSale, &FinanceSection::cboForSaleOptions, 0, 0, "For Sale"},
        {Sold, &FinanceSection::cboSaleOptions, 2, 0, "Sold"},
        {Produce, &FinanceSection::cboProduceOptions, 2, 0, "Produce"},
        {Expenditure, &FinanceSection::cboFinanceOptions, 2, 0, "Expenditure"},
        {Waiting, &FinanceSection::cboWaitingOptions, 2, 0, "Waiting"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        showPage(c.page, bella);
        // The key stays in English and names the page to the rest of the program.
        EXPECT_EQ(publicVar.activeTab, QString::fromLatin1(c.key));
        EXPECT_EQ((finance().*c.combo)->currentIndex(), c.named);
        showPage(c.page);
        EXPECT_EQ((finance().*c.combo)->currentIndex(), c.unnamed);
    }
}

// The words set in SetUp, "Dam" and "Sire", head the parents' columns. Of the translated words,
// "Price" becomes "Preis" on the Sold list but stays English on For Sale, and "Received" stays
// English on the Waiting list. "Buyer" is translated on both lists.
TEST_F(FinanceLists, HeadingsTakeTheSpeciesWordsAndKeepPriceAndReceivedUntranslated)
{
    // The language file is loaded before the first page is shown, since the headings are read
    // after showPage.
    useLanguageFile("Price,Preis\nReceived,Erhalten\nBuyer,Kaeufer\n");
    const struct {
        Page page;
        RecordList* FinanceSection::*list;
        int column;
        const char* heading;
    } cases[] = {
        {Purchases, &FinanceSection::lstPurchases, 2, "Dam"},  {Purchases, &FinanceSection::lstPurchases, 3, "Sire"},
        {Sold, &FinanceSection::lstSold, 2, "Dam"},            {Sold, &FinanceSection::lstSold, 3, "Sire"},
        {Sold, &FinanceSection::lstSold, 10, "Preis"},         {ForSale, &FinanceSection::lstForSale, 5, "Price"},
        {ForSale, &FinanceSection::lstForSale, 6, "Kaeufer"},  {Waiting, &FinanceSection::lstWaiting, 14, "Received"},
        {Waiting, &FinanceSection::lstWaiting, 4, "Kaeufer"},  {Waiting, &FinanceSection::lstWaiting, 1, "\u2713"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        showPage(c.page);
        // The expected text is read as UTF-8 because the check mark doesn't exist in Latin-1.
        EXPECT_EQ((finance().*c.list)->headings().value(c.column), QString::fromUtf8(c.heading));
    }
    // The option row is translated where the heading is not.
    EXPECT_EQ(finance().cboWaitingOptions->itemText(3), QStringLiteral("Erhalten"));
}

// An animal offered for sale is listed whether or not it has a sale record. Options 0 and 1 give
// the same three here, and the animal marked as sold stays out of both.
TEST_F(FinanceLists, ForSaleListsUnsoldAnimalsByNameAndOwesPriceLessDeposit)
{
    const QString plain = animal(QStringLiteral("Plain"));
    const QString older = animal(QStringLiteral("Older"));
    const QString sold = animal(QStringLiteral("Gone"));
    const QString priced = animal(QStringLiteral("Priced"));
    insert("UPDATE tree SET forSale = 'True', Sold = 'False' WHERE id IN (?, ?)", {plain, priced});
    // Sold may be NULL instead of 'False', and both count as unsold. A plain comparison with
    // 'False' would lose this animal, because in SQL a comparison with NULL is not true.
    insert("UPDATE tree SET forSale = 'True', Sold = NULL WHERE id = ?", {older});
    insert("UPDATE tree SET forSale = 'True', Sold = 'True' WHERE id = ?", {sold});
    const QString sale = insert("INSERT INTO soldstock (nameId, Price, Deposit, DateSold, SoldTo, Notes) "
                                "VALUES (?, '250', '300', '2024-05-02', 'Ann', 'paid up')",
                                {priced});
    showPage(ForSale);
    RecordList* list = finance().lstForSale;
    for (const int option : {0, 1}) {
        SCOPED_TRACE(option);
        finance().FillForSaleList(option);
        ASSERT_EQ(list->rowCount(), 3);
        // The row is found by its name, so the test doesn't depend on the list's order. A result
        // of -1 means the name isn't listed, which the next line stops on.
        const int row = static_cast<int>(column(list, 2).indexOf(QStringLiteral("Priced")));
        ASSERT_GE(row, 0);
        EXPECT_EQ(list->cell(row, 0), sale);
        EXPECT_EQ(list->cell(row, 5), QStringLiteral("$250.00"));
        EXPECT_EQ(list->cell(row, 7), QStringLiteral("$300.00"));
        // Price less deposit isn't held at zero: 250 - 300 shows as -$50.00.
        EXPECT_EQ(list->cell(row, 8), QStringLiteral("-$50.00"));
        EXPECT_EQ(list->cell(row, 9), mysystem::convSqlToShortDate(QStringLiteral("2024-05-02")));
        // Column 10 repeats the date of column 9 in its stored form.
        EXPECT_EQ(list->cell(row, 10), QStringLiteral("2024-05-02"));
        EXPECT_EQ(list->cell(row, 11), QStringLiteral("paid up"));
        for (const QString& nameOnly : {QStringLiteral("Plain"), QStringLiteral("Older")}) {
            const int named = static_cast<int>(column(list, 2).indexOf(nameOnly));
            ASSERT_GE(named, 0) << nameOnly.toStdString();
            // With no sale record there is no id for column 0, and the sale's columns 3 to 11 stay
            // blank instead of showing $.00.
            EXPECT_TRUE(list->cell(named, 0).isEmpty());
            for (int cell = 3; cell < 12; ++cell) EXPECT_TRUE(list->cell(named, cell).isEmpty()) << cell;
        }
    }
    // Option -1 empties this list, while on the Purchases page it lists every purchase.
    finance().FillForSaleList(-1);
    EXPECT_EQ(list->rowCount(), 0);
}

// The rows are sale records and not animals, so Bella appears twice. The days offered are
// 2024-06-16, 2024-07-15 and today. Today's offer is left out, as only later days count as future.
TEST_F(FinanceLists, FutureAvailableShowsEachSaleRecordOfferedAfterToday)
{
    const QString bella = animal(QStringLiteral("Bella"));
    const QString tomorrow = daysAgo(-1);
    const QString first = insert("INSERT INTO soldstock (nameId, DateForSale, Price) VALUES (?, ?, '10')", {bella, tomorrow});
    const QString second = insert("INSERT INTO soldstock (nameId, DateForSale, Price) VALUES (?, ?, '20')",
                                  {bella, daysAgo(-30)});
    insert("INSERT INTO soldstock (nameId, DateForSale, Price) VALUES (?, ?, '30')", {bella, daysAgo(0)});
    showPage(ForSale);
    // The page starts at option 0, so moving the box to 2 is a real change and fills the list
    // without a direct call.
    finance().cboForSaleOptions->setCurrentIndex(2);
    RecordList* list = finance().lstForSale;
    QStringList ids = column(list, 0);
    // The order of the rows isn't fixed by this test. The ids are sorted as text, which works
    // because both have one digit.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{first, second}));
    for (int row = 0; row < list->rowCount(); ++row) {
        EXPECT_EQ(list->cell(row, 1), bella);
        // The price is matched by sale id, so a row that showed the other record's price would
        // fail even with the right two ids.
        EXPECT_EQ(list->cell(row, 5), list->cell(row, 0) == first ? QStringLiteral("$10.00") : QStringLiteral("$20.00"));
    }
}

// Other's two sales fall on 2023-07-15 and 2023-05-15, just inside and just outside the last
// twelve months. Option 0 lists only the first, while year 2023 under option 1 lists both and
// Kid's sale too.
TEST_F(FinanceLists, SoldListsEachOptionsSales)
{
    const QString dam = animal(QStringLiteral("Dame"));
    const QString kid = animal(QStringLiteral("Kid"), QStringLiteral("Oak"), dam);
    const QString other = animal(QStringLiteral("Other"));
    const QString recent = insert("INSERT INTO soldstock (nameId, DateSold, Price, SoldTo) VALUES (?, ?, '5', 'Bo')",
                                  {other, monthsAgo(11)});
    const QString old = insert("INSERT INTO soldstock (nameId, DateSold, Price) VALUES (?, ?, '6')", {other, monthsAgo(13)});
    const QString kidSold = insert("INSERT INTO soldstock (nameId, DateSold) VALUES (?, '2023-02-01')", {kid});
    // A sale record without a date appears only among the offspring's records of option 3, after
    // the dated one. Option 4 leaves it out.
    const QString kidOffered = insert("INSERT INTO soldstock (nameId, DateSold) VALUES (?, NULL)", {kid});
    showPage(Sold, dam);
    finance().cboYearSold->setCurrentText(QStringLiteral("2023"));
    // Option 2 is the chosen animal's own sales. Dame has none, so it is empty although her kid's
    // sales show under option 3.
    const struct {
        int option;
        QStringList ids;
    } cases[] = {
        {0, {recent}},
        {1, {recent, old, kidSold}},
        {2, {}},
        {3, {kidSold, kidOffered}},
        {4, {recent, old, kidSold}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        finance().FillSoldList(c.option);
        QStringList ids = column(finance().lstSold, 0);
        QStringList expected = c.ids;
        // For the year's list only the set of sales is compared. Every other option must also give
        // them in the expected order.
        if (c.option == 1) {
            ids.sort();
            expected.sort();
        }
        EXPECT_EQ(ids, expected);
        // The year box belongs to option 1 alone. isVisibleTo asks whether it would show if the
        // window did, so the answer concerns the box and not the state of the window.
        EXPECT_EQ(finance().cboYearSold->isVisibleTo(window), c.option == 1);
    }
    finance().FillSoldList(3);
    RecordList* list = finance().lstSold;
    // The Sold list joins prefix and name in front-to-back order, "Oak Kid". Row 0 is the dated
    // sale, and its missing price shows as $.00.
    EXPECT_EQ(list->cell(0, 1), QStringLiteral("Oak Kid"));
    EXPECT_EQ(list->cell(0, 2), QStringLiteral("Dame"));
    EXPECT_EQ(list->cell(0, 5), QStringLiteral("2020-03-04"));
    EXPECT_EQ(list->cell(0, 6), QStringLiteral("Lop"));
    EXPECT_EQ(list->cell(0, 10), QStringLiteral("$.00"));
    // Without an animal neither the animal's nor its offspring's sales show.
    showPage(Sold);
    // Both options depend on the chosen animal. With none they must list nothing, not the sales of
    // some empty id.
    for (const int option : {2, 3}) {
        finance().FillSoldList(option);
        EXPECT_EQ(finance().lstSold->rowCount(), 0) << option;
    }
}

// A Sold list long enough to read its animals as its rows are shown, left
// standing while its herd closes and another opens with other animals at
// the same ids: painted and read to its last row, it shows none of those.
TEST_F(FinanceLists, ASoldListOfAClosedHerdShowsNoAnimalOfTheNextHerd)
{
    // Both herds get ids 1 to 3000 from one recursive query. Every id that a left-over row might
    // look up thus exists in the next herd too and would bring back a name such as "Other 17".
    const auto fill = [](db::Connection& herd, const QString& prefix, bool sold) {
        const QString ids =
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) ");
        EXPECT_TRUE(herd.exec(ids + QStringLiteral("INSERT INTO tree (id, name) SELECT i, ? || i FROM n"), {prefix}));
        if (sold) {
            EXPECT_TRUE(herd.exec(
                ids + QStringLiteral("INSERT INTO soldstock (nameId, DateSold) SELECT i, '2024-05-01' FROM n")));
        }
    };
    fill(herdConnection(), QStringLiteral("Ours "), true);
    const QString next = makeDatabase(QStringLiteral("Next.qbx"));
    {
        // The inner block closes this connection before the test later connects to the same file
        // as the current herd.
        db::Connection other;
        ASSERT_TRUE(other.open(next, programSettings::databaseKey()));
        fill(other, QStringLiteral("Other "), false);
    }
    showPage(Sold);
    finance().FillSoldList(4);
    RecordList* list = finance().lstSold;
    // The count shows that all sales are listed, which the painting loop below needs to pass far
    // beyond the first rows.
    ASSERT_EQ(list->rowCount(), 3000);
    list->grab(); // its first rows shown while their herd is open
    EXPECT_TRUE(list->cell(0, 1).startsWith(QLatin1String("Ours "))) << list->cell(0, 1).toStdString();

    closeFile();
    // Connected as opening it does, but held here: the window's own opening
    // would empty the list this test leaves standing.
    const std::shared_ptr<Herd> nextHerd = dataConnect::connectData(next, publicVar.herdFolders());
    // The shared pointer is kept in a local so that the next herd stays open while the old list is
    // painted and read.
    ASSERT_NE(nextHerd, nullptr);
    // Painting makes the list ask for the cells in view, and the steps of 20 rows carry it through
    // to the end.
    for (int row = 0; row < list->rowCount(); row += 20) {
        list->scrollTo(list->model()->index(row, 1));
        list->grab();
    }
    // This reads every row, also those that painting passed over. An empty name or one of the
    // closed herd's is accepted, and only a name from the next herd fails.
    const QStringList names = column(list, 1);
    for (const QString& name : names) ASSERT_FALSE(name.startsWith(QLatin1String("Other "))) << name.toStdString();
}

// Prices here are shown exactly as typed, "1,200" and "120", without the dollar format of the
// other lists.
TEST_F(FinanceLists, PurchasesShowThePriceAsStoredAndOffspringWithoutAnAnimal)
{
    const QString dam = animal(QStringLiteral("Dame"), QStringLiteral("Oak"));
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("Elm"), dam);
    const QString bought = insert("INSERT INTO purchases (nameId, DatePurchased, Price, purchasedFrom) "
                                  "VALUES (?, ?, '120', 'Jo`s farm')",
                                  {bella, monthsAgo(2)});
    // An empty nameId means the purchase belongs to no animal in the herd. The text in Offspring
    // then takes the place of the animal's name in column 1.
    const QString litter = insert("INSERT INTO purchases (nameId, Offspring, DatePurchased, Price) "
                                  "VALUES ('', 'Three kits', ?, '1,200')",
                                  {monthsAgo(1)});
    const QString undated = insert("INSERT INTO purchases (nameId, Offspring) VALUES ('', 'Undated')", {});
    const QString old = insert("INSERT INTO purchases (nameId, DatePurchased) VALUES (?, '2022-01-01')", {bella});
    showPage(Purchases);
    RecordList* list = finance().lstPurchases;
    // The page starts on option 0, which lists the purchases of 2024-05-15 and 2024-04-15, newest
    // first. The undated one and the one from 2022 are left out.
    EXPECT_EQ(column(list, 0), (QStringList{litter, bought}));
    EXPECT_EQ(column(list, 1), (QStringList{"Three kits", "Bella (Elm)"}));
    EXPECT_EQ(column(list, 10), (QStringList{"1,200", "120"}));
    EXPECT_EQ(list->cell(1, 2), QStringLiteral("Dame (Oak)"));
    // The backtick stored in the name is shown as an apostrophe.
    EXPECT_EQ(list->cell(1, 11), QStringLiteral("Jo's farm"));
    EXPECT_EQ(list->cell(0, 2), QString());
    // Undated purchases come last under options 3 and -1. Option 2 lists the chosen animal's
    // purchases. With no animal chosen it gives those whose nameId is empty, so the litter and the
    // undated one appear.
    const struct {
        int option;
        QStringList ids;
    } cases[] = {{3, {litter, bought, old, undated}}, {-1, {litter, bought, old, undated}}, {2, {litter, undated}}};
    for (const auto& c : cases) {
        finance().FillPurchaseList(c.option);
        EXPECT_EQ(column(list, 0), c.ids) << c.option;
    }
    finance().cboYearPurchased->setCurrentText(QStringLiteral("2022"));
    finance().FillPurchaseList(1);
    EXPECT_EQ(column(list, 0), QStringList{old});
}

// Option 0 reaches back less than 13 months and lists one entry, while options 2 and 3 list both.
TEST_F(FinanceLists, ProduceShowsAmountsWithTheUnitAndPutsTheChartOnItsComparison)
{
    const QString bella = animal(QStringLiteral("Bella"));
    // The unit comes from the product's definition and not from the entry. The stored amount "2.5"
    // is shown as "2.5 kg".
    insert("INSERT INTO productInfo (productName, productMeasure) VALUES ('Milk', 'kg')", {});
    const QString recent = insert("INSERT INTO produce (nameId, product, produceDate, amount) VALUES (?, 'Milk', ?, '2.5')",
                                  {bella, monthsAgo(1)});
    const QString old = insert("INSERT INTO produce (nameId, product, produceDate, amount) VALUES (?, 'Milk', ?, '3')",
                               {bella, monthsAgo(13)});
    showPage(Produce, bella);
    EXPECT_EQ(finance().cboProduce->currentText(), QStringLiteral("Milk"));
    RecordList* list = finance().lstProduce;
    EXPECT_EQ(column(list, 0), (QStringList{recent, old}));
    EXPECT_EQ(list->cell(0, 5), QStringLiteral("2.5 kg"));
    // Options 3 and 5 put the chart on comparison 3 and the others on 0. A row count of -1 means
    // it isn't checked, which is used for the averages. Each option differs from the one before,
    // so every step is a real change of the box.
    const struct {
        int option;
        int comparison;
        int rows;
    } cases[] = {{0, 0, 1}, {3, 3, 2}, {4, 0, -1}, {5, 3, -1}, {2, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        finance().cboProduceOptions->setCurrentIndex(c.option);
        EXPECT_TRUE(finance().produceChart->optCompare(c.comparison)->isChecked());
        if (c.rows >= 0) {
            EXPECT_EQ(list->rowCount(), c.rows);
        }
    }
    // Delete under the averages removes nothing: their first cells hold animal ids.
    finance().cboProduceOptions->setCurrentIndex(5);
    // Without a row to select, the Delete below would prove nothing.
    ASSERT_GT(list->rowCount(), 0);
    list->selectAll();
    window->recordBar().btnGenericDelete->click();
    // The count is read from the table itself, so an entry deleted behind an unchanged list would
    // still be noticed. An average row carries an animal's id, and that number could equally be
    // the id of a produce entry.
    EXPECT_EQ(produceCount(), 2);
}

// An entry an older file holds under a product never defined is offered
// beside the defined ones, so it can be listed; the produce window stores
// no new entry under such a name (products are chosen, never typed).
TEST_F(FinanceLists, AStoredEntrysUndefinedProductIsOfferedBesideTheDefinedOnesButNotStoredAnew)
{
    const QString bella = animal(QStringLiteral("Bella"));
    insert("INSERT INTO productInfo (productName, productMeasure) VALUES ('Milk', 'kg')", {});
    insert("INSERT INTO produce (nameId, product, produceDate, amount) VALUES (?, 'Goat`s cheese', ?, '2')",
           {bella, monthsAgo(1)});
    showPage(Produce, bella);
    QTest::mouseClick(window->recordBar().btnGenericAdd, Qt::LeftButton);
    auto* produce = window->editWindows().find<frmAddProduce>();
    ASSERT_NE(produce, nullptr);
    // A name of no defined product, pasted past the box's typing guard.
    produce->cboProduce->setEditText(QStringLiteral("Goat's cheese"));
    // The amount is filled in so that the undefined product is what stops the save.
    QTest::keyClicks(produce->txtAmount, QStringLiteral("4"));
    {
        ScriptedMessages asked;
        QTest::mouseClick(produce->btnSave, Qt::LeftButton);
        EXPECT_EQ(asked.texts(), QStringList{"Please click the NEW button to add a product\n"});
        // Only the entry put in by SQL is there, so the refused save stored nothing.
        EXPECT_EQ(produceCount(), 1);
        // The answer must be ready before the window is closed, because closing with unsaved
        // typing asks a question.
        asked.answer(messages::Answer::Yes); // the typing goes
        produce->close();
    }

    ComboBox* products = finance().cboProduce;
    // Opening the list fills it again. The entry's product and the defined one are then both
    // offered, in alphabetical order, with the stored backtick shown as an apostrophe.
    products->showPopup();
    QStringList offered;
    for (int row = 0; row < products->count(); ++row) offered << products->itemText(row);
    products->hidePopup();
    EXPECT_EQ(offered, (QStringList{"Goat's cheese", "Milk"}));
    EXPECT_EQ(products->currentText(), QStringLiteral("Milk")) << "the refill keeps the choice";
    // Index 0 is the undefined product. Choosing it lists its entry, so the shown name still finds
    // the stored spelling.
    products->setCurrentIndex(0);
    EXPECT_EQ(finance().lstProduce->rowCount(), 1) << "the entry shows under its product";
}

TEST_F(FinanceLists, WithoutADefinedProductTheTabStartsOnATypedOne)
{
    const QString bella = animal(QStringLiteral("Bella"));
    // No row goes into productInfo here, so the name in the box can only come from this entry.
    insert("INSERT INTO produce (nameId, product, produceDate, amount) VALUES (?, 'Honey', ?, '2')",
           {bella, monthsAgo(1)});
    showPage(Produce, bella);
    EXPECT_EQ(finance().cboProduce->currentText(), QStringLiteral("Honey"));
    EXPECT_EQ(finance().lstProduce->rowCount(), 1);
}

// The monthly averages list no record to edit or delete: their Edit and
// Delete are off, and on again for a list of records or another page.
TEST_F(FinanceLists, EditAndDeleteAreOffOnlyUnderTheProduceAverages)
{
    const QString bella = animal(QStringLiteral("Bella"));
    insert("INSERT INTO productInfo (productName, productMeasure) VALUES ('Milk', 'kg')", {});
    insert("INSERT INTO produce (nameId, product, produceDate, amount) VALUES (?, 'Milk', ?, '2.5')", {bella, monthsAgo(1)});
    showPage(Produce, bella);
    const RecordBar& bar = window->recordBar();
    // Gives the enabled state of Edit and Delete as a pair and also checks that both are visible:
    // off means greyed, not hidden.
    const auto editing = [&bar] {
        EXPECT_TRUE(bar.btnGenericEdit->isVisible());
        EXPECT_TRUE(bar.btnGenericDelete->isVisible());
        return std::pair{bar.btnGenericEdit->isEnabled(), bar.btnGenericDelete->isEnabled()};
    };
    EXPECT_EQ(editing(), std::pair(true, true)) << "the animal's records";
    // The page starts on option 2. The order covers records to averages, averages to records, and
    // 5 straight to 4, where the buttons must stay off.
    const struct {
        int option;
        bool on;
    } cases[] = {{4, false}, {0, true}, {5, false}, {4, false}, {3, true}, {1, true}, {5, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        finance().cboProduceOptions->setCurrentIndex(c.option);
        EXPECT_EQ(editing(), std::pair(c.on, c.on));
        // Add stays on under the averages too, since a new entry needs no chosen row.
        EXPECT_TRUE(bar.btnGenericAdd->isEnabled());
    }

    finance().cboProduceOptions->setCurrentIndex(5);
    // The averages were chosen just before, so the buttons were off when the page changed. Leaving
    // them off would carry over to a page whose rows can be edited.
    showPage(Sold, bella);
    EXPECT_EQ(editing(), std::pair(true, true)) << "another page";
    showPage(Produce, bella);
    finance().cboProduceOptions->setCurrentIndex(4);
    // The same check for leaving the whole section: option 4 turned the buttons off, and the first
    // tab heading must turn them on again.
    window->chooseTabHeading(0);
    EXPECT_TRUE(bar.btnGenericEdit->isEnabled()) << "another section";
    EXPECT_TRUE(bar.btnGenericDelete->isEnabled());
}

// Any stored text other than an empty one or "no" counts as received in these cases. "yes" gets
// the check mark, but as it is no date the received column stays empty.
TEST_F(FinanceLists, WaitingMarksReceivedEntriesAndCountsNullAndNoAsNotReceived)
{
    const QString buyer = insert("INSERT INTO contacts (name) VALUES ('Ann')", {});
    const struct {
        const char* received; // nullptr: NULL
        const char* mark;
        const char* shown;
        bool isReceived;
    } cases[] = {
        {"2024-05-01", "\u2713", "2024-05-01", true},
        {"yes", "\u2713", "", true},
        {"", "X", "", false},
        {nullptr, "X", "", false},
        {"no", "X", "", false},
    };
    QStringList received;
    QStringList notReceived;
    for (const auto& c : cases) {
        // An empty QVariant binds NULL, which must be kept apart from the empty string of the
        // third case.
        const QString id = insert("INSERT INTO waiting (contactId, appliedDate, received, agreedPrice) VALUES (?, ?, ?, '75')",
                                  {buyer, monthsAgo(1), c.received ? QVariant(QString::fromLatin1(c.received)) : QVariant()});
        (c.isReceived ? received : notReceived) << id;
    }
    showPage(Waiting);
    RecordList* list = finance().lstWaiting;
    ASSERT_EQ(list->rowCount(), 5);
    for (int row = 0; row < 5; ++row) {
        // In the new table the ids start at 1 and follow the order of insertion, so id 3 belongs
        // to cases[2]. The rows can then be checked in whatever order the page lists them.
        const auto& c = cases[list->cell(row, 0).toInt() - 1];
        SCOPED_TRACE(c.received ? c.received : "NULL");
        EXPECT_EQ(list->cell(row, 1), QString::fromUtf8(c.mark));
        EXPECT_EQ(list->cell(row, 14), c.shown[0] ? mysystem::convSqlToShortDate(QString::fromLatin1(c.shown)) : QString());
        EXPECT_EQ(list->cell(row, 4), QStringLiteral("Ann"));
        EXPECT_EQ(list->cell(row, 10), QStringLiteral("$75.00"));
    }
    // The ids have one digit and were collected in ascending order, so sorting the listed ones as
    // text gives the same sequence: 1 and 2 received, 3 to 5 not.
    for (const auto& [option, ids] : {std::pair{3, received}, std::pair{4, notReceived}}) {
        finance().FillWaitingList(option);
        QStringList listed = column(list, 0);
        listed.sort();
        EXPECT_EQ(listed, ids) << option;
    }
}

} // namespace

// A long Sold list reads its sales alone and each shown row's animal later:
// its rows, in order and cell by cell, are those of the one joined query,
// whichever rows are looked at first. Sales of animals the herd lacks, or
// whose stored id is no animal's, stay out; ids written unusually still
// find their animal. With few animals each is looked up, with many the
// herd's ids are read in one pass.
class LongSoldList : public FinanceSectionFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LongSoldList, RowsAreThoseOfTheJoinedQuery)
{
    const int animals = GetParam();
    {
        // One transaction covers all the inserts. Otherwise SQLite would commit each of the
        // thousands of rows on its own, which is far slower.
        db::Transaction transaction(herdConnection());
        for (int number = 1; number <= animals; ++number) {
            // Animals above 10 get a mother among the first ten: number 25 gets 25 % 10 + 1 = 6.
            const QString mother = number > 10 ? QString::number(number % 10 + 1) : QString();
            // Number 25 gets the father id "5.0", which finds animal 5 only when compared as a
            // number. The first ten get "x", which names no animal, so their father's column must
            // stay blank.
            const QString father = number > 10 ? QStringLiteral("%1.0").arg(number % 7 + 1) : QStringLiteral("x");
            insert("INSERT INTO tree (id, prefix, name, suffix, motherId, fatherId, dob, breed, colour)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, 'Lop', ?)",
                   {number, number % 3 ? QStringLiteral("Oak") : QString(), QStringLiteral("Kit %1").arg(number),
                    number % 5 ? QString() : QStringLiteral("Ch."), mother, father,
                    QDate(2019, 1, 1).addDays(number % 700).toString(QStringLiteral("yyyy-MM-dd")),
                    QStringLiteral("Red %1").arg(number % 4)});
        }
        const QStringList oddIds{QStringLiteral("012"), QStringLiteral(" 12"), QStringLiteral("12.0"),
                                 QStringLiteral("999999"), QStringLiteral("abc"), QString(), QStringLiteral("-3")};
        // The first seven sales take the odd ids: " 12" and "12.0" still mean animal 12, while
        // "abc" and "-3" mean none. Later sales go through the animals in turn and start over, so
        // some animals are sold twice.
        for (int sale = 0; sale < animals + 200; ++sale) {
            const QVariant nameId = sale < oddIds.size() ? QVariant(oddIds.at(sale))
                                                         : QVariant(QString::number(sale % animals + 1));
            // Every 97th sale has an empty date and must not be listed. The others repeat their
            // dates every 400 sales, so sales 1, 401 and 801 share 2024-06-14 and only their ids
            // put them in order.
            const QVariant dateSold = sale % 97 == 0 ? QVariant(QString()) : QVariant(daysAgo(sale % 400));
            // The null entry among the odd ids is bound as NULL and not as text, which adds a sale
            // with no animal at all.
            insert("INSERT INTO soldstock (nameId, DateSold, Price, SoldTo, Notes) VALUES (?, ?, ?, 'Bo', ?)",
                   {nameId.toString().isNull() ? QVariant() : nameId, dateSold, QString::number(sale % 50),
                    QStringLiteral("note %1").arg(sale)});
        }
        ASSERT_TRUE(transaction.commit());
    }
    // In SQL, joining text with NULL gives NULL, so ifnull keeps a name whose prefix or suffix is
    // absent. trim then removes the outer blanks this leaves. %1 stands for the table alias and is
    // replaced by t, m and f below.
    const QString title = QStringLiteral("trim(ifnull(%1.prefix, '') || ' ' || ifnull(%1.name, '') || ' ' || "
                                         "ifnull(%1.suffix, ''))");
    // The plain join for the animal drops sales that find none, while the left joins keep an
    // animal whose mother or father isn't found. Ties on the date fall in order of sale id, and
    // the list must do the same.
    db::Statement joined = herdConnection().prepare(
        QStringLiteral("SELECT s.id, %1, %2, %3, t.dob, t.breed, t.colour, s.DateSold, s.Notes FROM soldstock s"
                       " JOIN tree t ON t.id = s.nameId LEFT JOIN tree m ON m.id = t.motherId"
                       " LEFT JOIN tree f ON f.id = t.fatherId WHERE s.DateSold <> '' ORDER BY s.DateSold DESC, s.id")
            .arg(title.arg(QLatin1Char('t')), title.arg(QLatin1Char('m')), title.arg(QLatin1Char('f'))));
    ASSERT_TRUE(joined.isValid()) << herdConnection().lastError().toStdString();
    std::vector<QStringList> expected;
    while (joined.step() == db::Statement::Step::Row) {
        QStringList row;
        for (int column = 0; column < 9; ++column) row << joined.text(column);
        expected.push_back(row);
    }
    // Guards against an expectation that came out nearly empty, which would make the row-by-row
    // comparison pass without checking much.
    ASSERT_GT(expected.size(), 1000u);

    showPage(Sold);
    finance().FillSoldList(4);
    RecordList* list = finance().lstSold;
    ASSERT_EQ(list->rowCount(), static_cast<int>(expected.size()));
    QCoreApplication::processEvents();
    screenshots::saveScreen(QStringLiteral("finance-sold-long-%1").arg(animals));
    const auto rows = static_cast<int>(expected.size());
    for (int step = 0; step < rows; ++step) {
        // As 2399 is prime, the steps reach every row once unless the row count is a multiple of
        // it. In a list of 1700 rows the first three would be 0, 699 and 1398, so rows are first
        // asked for far apart and out of order.
        const int row = static_cast<int>(static_cast<qint64>(step) * 2399 % rows); // scattered over every page
        const QStringList& want = expected[static_cast<size_t>(row)];
        // These nine cells stand in the order of the query's nine columns: sale id, animal,
        // mother, father, birth, breed, colour, stored date and notes.
        const QStringList got{list->cell(row, 0), list->cell(row, 1), list->cell(row, 2), list->cell(row, 3),
                              list->cell(row, 5), list->cell(row, 6), list->cell(row, 7), list->cell(row, 9),
                              list->cell(row, 12)};
        ASSERT_EQ(got, want) << "row " << row;
    }

    // Sorted by the date sold before any row was shown: the dated order,
    // equal dates as they were, each row still its sale's.
    finance().FillSoldList(4);
    // Filling again gives rows that nobody has read yet. Sorting by column 8 must follow the
    // stored dates of column 9, and not the look of the short dates.
    list->model()->sort(8, Qt::AscendingOrder);
    std::vector<QStringList> ascending = expected;
    // A stable sort keeps sales of the same day in the query's order, by id. Stored dates run
    // year, month, day, so comparing them as text orders them by time.
    std::stable_sort(ascending.begin(), ascending.end(),
                     [](const QStringList& a, const QStringList& b) { return a.at(7) < b.at(7); });
    // Every 37th row is enough to see whether the sort moved a date without its sale id or its
    // animal.
    for (int row = 0; row < rows; row += 37) {
        const QStringList& want = ascending[static_cast<size_t>(row)];
        ASSERT_EQ((QStringList{list->cell(row, 0), list->cell(row, 1), list->cell(row, 9)}),
                  (QStringList{want.at(0), want.at(1), want.at(7)}))
            << "row " << row;
    }
}

// The same checks run over two herds, one for each way of finding the animals, and both must give
// the joined query's rows.
INSTANTIATE_TEST_SUITE_P(Herds, LongSoldList, ::testing::Values(1500, 4500),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The 4000 only tells the two parameters apart so that each run gets
                             // a readable name. A third value would need a name of its own,
                             // because names within a suite must differ.
                             return info.param < 4000 ? std::string("AnimalsLookedUp") : std::string("IdsReadInOnePass");
                         });
