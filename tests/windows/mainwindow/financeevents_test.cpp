// The Finance lists' events through the real main window: date headings,
// row clicks, the For Sale double click, the combos' refills, Create Group,
// an edit window's close; and pictures of the six pages.
#include "financefixture.h"

#include "support/discardingclose.h"
#include "support/recordcontrols.h"
#include "support/screenshots.h"
#include "support/scriptedinput.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"
#include "widgets/namechooser.h"

#include "data/db/dataconnect.h"
#include "data/search/searchlist.h"
#include "windows/mainwindow/searchlistdelegate.h"
#include "windows/mainwindow/searchpane.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTimer>

using recordcontrols::named;

namespace {

// Adds a scripted right click to what the Finance fixture offers. The tests insert rows straight
// into the tables, so a list shows them only after a fill, which comes from showing the page,
// choosing an option or calling the fill method.
class FinanceEvents : public FinanceSectionFixture {
protected:
    // A right click on the list, choosing the item of that text from the
    // menu it offers; the items offered.
    QStringList rightClickChoosing(RecordList* list, const QString& choice)
    {
        // Shared with the timer's callback, which could still run after this function has returned
        // if no menu holds it up.
        auto offered = std::make_shared<QStringList>();
        // Queued before the click is sent, because an open menu runs its own event loop and the
        // code after sendEvent waits until the menu is gone. The callback runs inside that loop.
        QTimer::singleShot(0, window, [offered, choice] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // With no menu open the list of offered items stays empty, and the caller's comparison
            // fails.
            if (!menu) return;
            QAction* pick = nullptr;
            for (QAction* action : menu->actions()) {
                *offered << action->text();
                if (action->text() == choice) pick = action;
            }
            // The menu is closed when the wanted item isn't there; left open, it would keep the
            // test waiting for ever.
            if (!pick) {
                menu->close();
                return;
            }
            // Making the item active and pressing Return triggers it through the menu's own key
            // handling, which closes the menu as well.
            menu->setActiveAction(pick);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QWidget* viewport = list->viewport();
        // Near the top left of the viewport, which begins below the heading, so the point falls on
        // the first row when there is one.
        const QPoint at(10, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        // Sent and not posted, so the event has been handled before the offered items are
        // returned.
        QCoreApplication::sendEvent(viewport, &event);
        return *offered;
    }
};

// The shown date is in column 8 of the Sold list and its yyyy-MM-dd twin in column 9. The clicks
// go to 8 and the order is read from 9.
TEST_F(FinanceEvents, DateHeadingsSortByTheirStoredTwinsBothWays)
{
    const QString bella = animal(QStringLiteral("Bella"));
    // Shown as short dates these would sort by day first.
    for (const char* day : {"2023-12-01", "2024-01-15", "2022-05-30"})
        insert("INSERT INTO soldstock (nameId, DateSold, Price) VALUES (?, ?, '1')", {bella, QString::fromLatin1(day)});
    showPage(Sold);
    finance().FillSoldList(4);
    RecordList* list = finance().lstSold;
    // The fill puts the newest sale first, so the first click on the heading has to turn the order
    // round and the second has to bring it back.
    EXPECT_EQ(column(list, 9), (QStringList{"2024-01-15", "2023-12-01", "2022-05-30"}));
    clickHeading(list, 8);
    EXPECT_EQ(column(list, 9), (QStringList{"2022-05-30", "2023-12-01", "2024-01-15"}));
    clickHeading(list, 8);
    EXPECT_EQ(column(list, 9), (QStringList{"2024-01-15", "2023-12-01", "2022-05-30"}));

    // The contact comes first because both waiting rows carry its id. They share the applied date
    // and differ in the received one.
    const QString contact = insert("INSERT INTO contacts (name) VALUES ('Ann')", {});
    for (const char* day : {"2024-02-01", "2023-03-01"})
        insert("INSERT INTO waiting (contactId, appliedDate, received) VALUES (?, '2024-01-01', ?)",
               {contact, QString::fromLatin1(day)});
    showPage(Waiting);
    finance().FillWaitingList(5);
    RecordList* waiting = finance().lstWaiting;
    for (const int heading : {1, 14}) {
        SCOPED_TRACE(heading);
        clickHeading(waiting, heading);
        const QStringList first = column(waiting, 13);
        clickHeading(waiting, heading);
        QStringList reversed = column(waiting, 13);
        // The second reading is turned round before it is compared, so equality means that the
        // second click gave exactly the opposite order.
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(first, reversed);
        QStringList sorted = first;
        sorted.sort();
        EXPECT_TRUE(first == sorted || reversed == sorted);
    }
}

TEST_F(FinanceEvents, ARowClickKeepsItsIdsAndOffersTheRowButtons)
{
    const QString bella = animal(QStringLiteral("Bella"));
    // These two flags put Bella on the For Sale list, while the sale record added next puts her on
    // the Sold list as well.
    insert("UPDATE tree SET forSale = 'True', Sold = 'False' WHERE id = ?", {bella});
    const QString sale = insert("INSERT INTO soldstock (nameId, DateSold) VALUES (?, ?)", {bella, daysAgo(3)});
    insert("INSERT INTO productInfo (productName) VALUES ('Wool')", {});
    const QString wool = insert("INSERT INTO produce (nameId, product, produceDate, amount) VALUES (?, 'Wool', ?, '1')",
                                {bella, daysAgo(3)});
    const QString money = insert("INSERT INTO expenditure (nameId, expense_date, expense) VALUES ('', ?, '1')", {daysAgo(3)});
    const QString wait = insert("INSERT INTO waiting (appliedDate) VALUES (?)", {daysAgo(3)});
    const QString bought = insert("INSERT INTO purchases (nameId, DatePurchased) VALUES (?, ?)", {bella, daysAgo(3)});
    // Compared as a whole list with the buttons placed, so order counts and an extra button fails
    // the test. Produce adds the chart button, and Waiting the done and not done ones.
    const QStringList plainButtons = {"btnGenericAdd", "btnGenericEdit", "btnGenericDelete", "btnGenericPdf", "btnGenericPrint"};
    // Pointers to members let one loop serve all six pages: each case names its list, the field
    // that must hold the clicked row's id, and that id.
    const struct {
        Page page;
        RecordList* FinanceSection::*list;
        QString FinanceSection::*id;
        QString expected;
        QStringList buttons;
    } cases[] = {
        {Purchases, &FinanceSection::lstPurchases, &FinanceSection::currentPurchaseId, bought, plainButtons},
        {ForSale, &FinanceSection::lstForSale, &FinanceSection::currentSoldNameId, bella, plainButtons},
        {Sold, &FinanceSection::lstSold, &FinanceSection::currentSoldId, sale, plainButtons},
        {Produce, &FinanceSection::lstProduce, &FinanceSection::currentProduceId, wool,
         {"btnGenericAdd", "btnGenericEdit", "btnGenericDelete", "btnGenericPdf", "btnGenericPdfChart", "btnGenericPrint"}},
        {Expenditure, &FinanceSection::lstExpenditure, &FinanceSection::currentExpenditureId, money, plainButtons},
        {Waiting, &FinanceSection::lstWaiting, &FinanceSection::currentWaitId, wait,
         {"btnGenericAdd", "btnGenericEdit", "btnGenericDelete", "btnGenericDone", "btnGenericNotDone", "btnGenericPdf",
          "btnGenericPrint"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page));
        showPage(c.page, bella);
        RecordList* list = finance().*c.list;
        if (c.page == ForSale) finance().FillForSaleList(0);
        // These three pages need an option chosen in their own combo before the row is looked for:
        // 4 for Expenditure, 5 for Waiting and 3 for Purchases. The member pointer picks the combo
        // and the second choice its row.
        if (c.page == Expenditure || c.page == Waiting || c.page == Purchases) {
            (finance().*(c.page == Expenditure ? &FinanceSection::cboFinanceOptions
                        : c.page == Waiting   ? &FinanceSection::cboWaitingOptions
                                              : &FinanceSection::cboPurchaseOptions))
                ->setCurrentIndex(c.page == Expenditure ? 4 : c.page == Waiting ? 5 : 3);
        }
        // Each list must hold just its own row, otherwise the click on row 0 could take another
        // id.
        ASSERT_EQ(list->rowCount(), 1);
        clickRow(list, 0, c.page == Waiting ? 4 : 2);
        EXPECT_EQ(finance().*c.id, c.expected);
        EXPECT_EQ(placedButtons(), c.buttons);
    }
    EXPECT_EQ(finance().currentSoldId, sale); // the Sold row's, after the For Sale row's
}

TEST_F(FinanceEvents, DoubleClickingAnAnimalWithoutASaleRecordOffersToStartOne)
{
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("Oak"));
    insert("UPDATE tree SET forSale = 'True', Sold = 'False' WHERE id = ?", {bella});
    showPage(ForSale);
    RecordList* list = finance().lstForSale;
    ASSERT_EQ(list->rowCount(), 1);
    // No comes before Yes, because Yes leaves the sale window open and the first pass has to show
    // that none was opened.
    const struct {
        messages::Answer answer;
        bool opens;
    } cases[] = {{messages::Answer::No, false}, {messages::Answer::Yes, true}};
    for (const auto& c : cases) {
        ScriptedMessages messages;
        // The answer has to be in place before the double click that brings up the question.
        messages.answer(c.answer);
        clickRow(list, 0, 2);
        const QRect cell = list->visualRect(list->model()->index(0, 2));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        // Lets queued work finish before the messages are counted, since part of the double
        // click's handling may come later.
        QCoreApplication::processEvents();
        // front() needs at least one message, so the test stops here if there is none. More than
        // one would mean that the user was asked twice.
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown().front().title, QStringLiteral("Create Sales record?"));
        EXPECT_EQ(messages.shown().front().text,
                  QStringLiteral("No Sale or For Sale record has been created.\n"
                                 "Do you want to create a record now and enter some details?"));
        QWidget* sale = window->recordWindows().find(QStringLiteral("frmAddSold"));
        // After No there may be no such window at all, so the pointer is tested before its
        // visibility.
        EXPECT_EQ(sale && sale->isVisible(), c.opens);
    }
    auto* sale = editwindows::EditWindowRegistry::asEditWindow(window->recordWindows().find(QStringLiteral("frmAddSold")));
    ASSERT_TRUE(sale);
    // The window must come up for a new For Sale entry: limited to that, not in edit mode, and
    // already filled with the animal of the row, whose name is shown with its prefix as "Oak
    // Bella".
    EXPECT_TRUE(sale->forSaleOnly);
    EXPECT_FALSE(publicVar.editmode);
    EXPECT_EQ(named<nameChooser>(sale, QStringLiteral("picName"))->txtId->text(), bella);
    EXPECT_EQ(named<nameChooser>(sale, QStringLiteral("picName"))->txtName->text(), QStringLiteral("Oak Bella"));
    discardingClose::close(sale);
}

// The list's own double-click runs after the record bar's has opened the
// sale: it goes by the row double-clicked, whatever came between (the sale
// window's close clears the row's ids), so a row with a sale record never
// offers to start one.
TEST_F(FinanceEvents, ARowWithASaleRecordNeverOffersToStartOneWhateverCameBeforeTheListsTurn)
{
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("Oak"));
    insert("UPDATE tree SET forSale = 'True', Sold = 'False' WHERE id = ?", {bella});
    // The record is what sets this test apart from the one before: the same animal and flags, but
    // now a sale already exists.
    insert("INSERT INTO soldstock (nameId, DateSold) VALUES (?, ?)", {bella, daysAgo(3)});
    showPage(ForSale);
    finance().FillForSaleList(0);
    RecordList* list = finance().lstForSale;
    ASSERT_EQ(list->rowCount(), 1);
    ScriptedMessages messages;
    clickRow(list, 0, 2);
    // The row's sale id has to be set at this point, or clearing it below would prove nothing.
    ASSERT_FALSE(finance().currentSoldId.isEmpty());
    const QRect cell = list->visualRect(list->model()->index(0, 2));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    // Clears the ids between the double click and the events still waiting, in the way a sale
    // window closed in between would do. The list's own turn then has to manage with the row
    // alone.
    window->clearTabRowId(editwindows::TabList::ActiveSaleList);
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.shown().empty());
    // The double click may have opened the sale, so the window is closed only if it is there.
    if (QWidget* sale = window->recordWindows().find(QStringLiteral("frmAddSold"))) discardingClose::close(sale);
}

TEST_F(FinanceEvents, AChosenYearAndFiscalEndSurviveThePointerPassing)
{
    showPage(Expenditure);
    finance().cboFinanceOptions->setCurrentIndex(1);
    finance().cboYearExpend->setCurrentText(QStringLiteral("2020"));
    finance().cboYearFiscal->setCurrentText(QStringLiteral("June 30"));
    // The signal is emitted directly, without a real press, to run what is connected to it. The
    // chosen texts have to be the same afterwards.
    Q_EMIT finance().cboYearExpend->mouseDown(0, 0);
    Q_EMIT finance().cboYearFiscal->mouseDown(0, 0);
    EXPECT_EQ(finance().cboYearExpend->currentText(), QStringLiteral("2020"));
    EXPECT_EQ(finance().cboYearFiscal->currentText(), QStringLiteral("June 30"));
    // Still five entries, so filling the list again didn't add the same fiscal ends a second time.
    EXPECT_EQ(finance().cboYearFiscal->count(), 5);
    // The years start with the one after the current year: in 2024 the first entry would be 2025.
    EXPECT_EQ(finance().cboYearExpend->itemText(0), QString::number(QDate::currentDate().year() + 1));

    insert("INSERT INTO expenditure (expense_date, category) VALUES ('2024-01-01', 'Vet')", {});
    // A combo that isn't editable ignores setCurrentText for a text missing from its rows. Made
    // editable, it holds "Vet" whether or not the category has been loaded yet.
    finance().cboCategory->setEditable(true);
    finance().cboCategory->setCurrentText(QStringLiteral("Vet"));
    Q_EMIT finance().cboCategory->mouseDown(0, 0);
    EXPECT_EQ(finance().cboCategory->currentText(), QStringLiteral("Vet"));
    // The last row is an empty one, which leaves a way to choose no category.
    EXPECT_EQ(finance().cboCategory->itemText(finance().cboCategory->count() - 1), QString());
}

TEST_F(FinanceEvents, CreateGroupTakesTheSearchListsSelection)
{
    const QString bella = animal(QStringLiteral("Bella"));
    const QString rex = animal(QStringLiteral("Rex"));
    const QString other = animal(QStringLiteral("Other"));
    // Only this animal has a sale, so the right click below lands on its row although it isn't
    // selected in the search list.
    insert("INSERT INTO soldstock (nameId, DateSold) VALUES (?, ?)", {other, daysAgo(2)});
    showPage(Sold);
    finance().FillSoldList(4);
    ASSERT_EQ(finance().lstSold->rowCount(), 1);
    RecordList* search = window->searchPane().lstSearch;
    std::vector<lists::SearchRow> rows;
    // The id fills the first two fields of each row. The rows go straight into the search list's
    // model, so their order is known: bella 0, rex 1, other 2.
    for (const QString& id : {bella, rex, other}) rows.push_back({id, id, {}, {}});
    searchlist::SearchListParts::of(search).model().setRows(rows);
    // Clears what may have been selected before, so that just rows 0 and 1 count.
    search->selectionModel()->clear();
    for (const int row : {0, 1})
        search->selectionModel()->select(search->model()->index(row, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Has to exist before the right click, because the prompt for the group's name opens while the
    // menu's choice is being carried out.
    ScriptedInput input(QStringLiteral("Keepers"));
    EXPECT_EQ(rightClickChoosing(finance().lstSold, QStringLiteral("Create Group")), QStringList{"Create Group"});
    EXPECT_EQ(input.prompts(), QStringList{"Enter a new group name"});
    // The group must reach the two animals selected in the search list and not the one whose row
    // was right-clicked.
    for (const auto& [id, grouped] : {std::pair{bella, true}, std::pair{rex, true}, std::pair{other, false}}) {
        const auto rs = dataConnect::GetRecordset(herdConnection(), QStringLiteral("SELECT grouped FROM tree WHERE id = ?"), {id});
        // The name is looked for together with its brackets, as part of the field, so other text
        // in there doesn't matter.
        EXPECT_EQ(dataConnect::GetFieldString(rs.get(), QStringLiteral("grouped"), true).contains(QStringLiteral("(Keepers)")),
                  grouped)
            << id.toStdString();
    }
}

TEST_F(FinanceEvents, ClosingAnEditWindowRefillsItsList)
{
    showPage(Waiting);
    finance().cboWaitingOptions->setCurrentIndex(5);
    // Empty before the insert, so the one row found later must come from the refill.
    EXPECT_EQ(finance().lstWaiting->rowCount(), 0);
    insert("INSERT INTO waiting (appliedDate) VALUES ('2020-01-01')", {});
    // Makes the refill call itself, without opening an edit window. The number is the option to
    // fill by, the same 5 that was chosen in the combo.
    window->refillTabList(editwindows::TabList::Waiting, 5);
    EXPECT_EQ(finance().lstWaiting->rowCount(), 1);
    const struct {
        Page page;
        editwindows::TabList list;
        RecordList* FinanceSection::*shown;
        const char* insert;
    } cases[] = {
        {Purchases, editwindows::TabList::Purchases, &FinanceSection::lstPurchases, "INSERT INTO purchases (Offspring) VALUES ('x')"},
        {Expenditure, editwindows::TabList::Expenditure, &FinanceSection::lstExpenditure,
         "INSERT INTO expenditure (expense_date) VALUES ('2020-02-02')"},
    };
    for (const auto& c : cases) {
        showPage(c.page);
        // Counted after the page is shown and before the insert, so the check holds whatever the
        // page already lists.
        const int before = (finance().*c.shown)->rowCount();
        insert(QString::fromLatin1(c.insert), {});
        // Purchases is filled by option 3 and Expenditure by 4, the same choices the row click
        // test makes in their combos.
        window->refillTabList(c.list, c.page == Purchases ? 3 : 4);
        EXPECT_EQ((finance().*c.shown)->rowCount(), before + 1) << c.insert;
    }
}

TEST_F(FinanceEvents, PicturesOfTheSixPages)
{
    // The parents go in first because their ids are handed to the two young ones.
    const QString dam = animal(QStringLiteral("Willow"), QStringLiteral("Oak"));
    const QString sire = animal(QStringLiteral("Bramble"));
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("Oak"), dam, sire);
    const QString rex = animal(QStringLiteral("Rex"), QString(), dam, sire);
    // Both are for sale, but only Rex gets a record with a date for sale, so the For Sale picture
    // has a row with such a record and one without.
    insert("UPDATE tree SET forSale = 'True', Sold = 'False' WHERE id IN (?, ?)", {bella, rex});
    insert("INSERT INTO purchases (nameId, DatePurchased, Price, purchasedFrom, Notes) VALUES (?, ?, '120', 'Hill Farm', 'healthy')",
           {bella, daysAgo(40)});
    // A purchase without an animal, described by its Offspring text alone.
    insert("INSERT INTO purchases (Offspring, DatePurchased, Price) VALUES ('Three kits', ?, '45')", {daysAgo(70)});
    insert("INSERT INTO soldstock (nameId, DateForSale, Price, Deposit, SoldTo, Notes) VALUES (?, ?, '250', '300', 'Ann', 'collect May')",
           {rex, daysAgo(5)});
    insert("INSERT INTO soldstock (nameId, DateSold, Price, SoldTo) VALUES (?, ?, '1200', 'Bo')", {sire, daysAgo(20)});
    insert("INSERT INTO productInfo (productName, productMeasure) VALUES ('Milk', 'kg')", {});
    // Odd days go to Bella and even ones to Rex: day 1 is Bella's 3.5 nine days ago, day 6 Rex's
    // 8.5 fifty-four days ago.
    for (int day = 1; day <= 6; ++day)
        insert("INSERT INTO produce (nameId, product, produceDate, amount) VALUES (?, 'Milk', ?, ?)",
               {day % 2 ? bella : rex, daysAgo(day * 9), QString::number(2.5 + day)});
    insert("INSERT INTO expenditure (nameId, expense_date, expense, category, details) VALUES (?, ?, '40', 'Feed', 'Hay, 10 bales')",
           {bella, daysAgo(3)});
    insert("INSERT INTO expenditure (nameId, expense_date, income, category, details) VALUES ('', ?, '150', 'Sales', 'Eggs')",
           {daysAgo(8)});
    insert("INSERT INTO expenditure (nameId, expense_date, expense, category, details) VALUES ('', ?, '12.50', 'Vet', 'Check-up')",
           {daysAgo(12)});
    const QString ann = insert("INSERT INTO contacts (name) VALUES ('Ann Lee')", {});
    insert("INSERT INTO waiting (contactId, appliedDate, father, mother, due, offSpringName, agreedPrice, status, depositPaid, received) "
           "VALUES (?, ?, ?, ?, ?, 'Pip', '300', 'Booked', '50', 'yes')",
           {ann, daysAgo(30), sire, dam, daysAgo(-20)});
    // The second entry leaves out the due date, name, status and deposit, so the picture also
    // shows a sparsely filled row.
    insert("INSERT INTO waiting (contactId, appliedDate, father, mother, agreedPrice, received) VALUES (?, ?, ?, ?, '280', 'no')",
           {ann, daysAgo(10), sire, dam});
    // Read by page number, so the names have to stay in the order of the Page values, starting
    // with Purchases.
    const char* names[] = {"finance-purchases", "finance-forsale", "finance-sold",
                           "finance-produce", "finance-expenditure", "finance-waiting"};
    for (const int fontSize : {11, 16}) {
        // Set before the pages are shown, so each one is laid out in the size it is pictured in.
        window->sldFontSize->setValue(fontSize);
        for (int page = Purchases; page <= Waiting; ++page) {
            showPage(static_cast<Page>(page));
            // Chosen after the page is shown, so that the lists of these four pages are filled by
            // the given option when the picture is taken.
            if (page == Produce) finance().cboProduceOptions->setCurrentIndex(3);
            if (page == Expenditure) finance().cboFinanceOptions->setCurrentIndex(4);
            if (page == Waiting) finance().cboWaitingOptions->setCurrentIndex(5);
            if (page == Sold) finance().cboSaleOptions->setCurrentIndex(4);
            // Waiting layout and paint events are handled first; the picture could otherwise show
            // a half-updated page.
            QCoreApplication::processEvents();
            // The suffix keeps the two sizes apart: the Sold page gives "finance-sold" at 11 and
            // "finance-sold-16" at 16.
            const QString name = QString::fromLatin1(names[page]) + (fontSize == 16 ? QStringLiteral("-16") : QString());
            screenshots::saveScreen(name);
        }
    }
    // Waiting is the last page filled, and both of its entries must be listed, the received one
    // and the other.
    EXPECT_EQ(finance().lstWaiting->rowCount(), 2);
}

} // namespace
