// The cages and tags window over the real main window: the views and their
// order, the total line, the group view, the group box's list, and the
// animal window that brings the remembered view back.
#include "windows/cages/frmcage.h"

#include "windows/mainwindow/mainwindowfixture.h"

#include "data/db/database.h"
#include "data/db/user.h"
#include "support/scriptedmessages.h"
#include "support/screenshots.h"
#include "windows/records/frmaddrecord.h"
#include "windows/records/recordevents.h"

#include "base/programsettings.h"
#include "base/workerthreads.h"

#include <QCoreApplication>
#include <QTimer>
#include <QEnterEvent>
#include <QTest>

namespace {

// Another connection of the file holds it as for a commit: no reader gets in
// until it lets go.
class FileHeldForACommit {
public:
    // Opens a second connection under the program's key and takes the exclusive lock at once. The
    // checks are EXPECT because googletest's ASSERT macros return from the function, which a
    // constructor does not allow.
    explicit FileHeldForACommit(const QString& path)
    {
        EXPECT_TRUE(holder_.open(path, programSettings::databaseKey())) << holder_.lastError().toStdString();
        // Remembers whether the transaction really began, so that letGo() does not send a ROLLBACK
        // with none open, which SQLite reports as an error.
        held_ = holder_.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        EXPECT_TRUE(held_);
    }
    ~FileHeldForACommit() { letGo(); }
    FileHeldForACommit(const FileHeldForACommit&) = delete;
    FileHeldForACommit& operator=(const FileHeldForACommit&) = delete;
    // May be called early, as the timer in TheWindowTurnsWhileAViewIsRead does, and again by the
    // destructor: clearing held_ makes the second call do nothing.
    void letGo()
    {
        if (held_) {
            EXPECT_TRUE(holder_.exec(QStringLiteral("ROLLBACK")));
        }
        held_ = false;
    }

private:
    db::Connection holder_;
    bool held_ = false;
};

// Gives each test the real main window with an open herd of five animals, and helpers that click
// an order button or read the list back. Clicking does not wait for the read it starts; rows() and
// filled() do, so compare the list or the total only after one of them.
class CageWindow : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        ASSERT_TRUE(window->openHerd());
        // The species word belongs to the open herd's user record, so it can be set only once the
        // database is open. "Cavy" makes the totals show a plural that is more than an added "s".
        window->openHerd()->user().animalType = QStringLiteral("Cavy");
        struct Animal {
            const char* name;
            const char* cage;
            const char* tag;
            const char* owner;
            const char* grouped;
        };
        // The five differ on purpose: Cole is not owned, so "my stock" drops him; Elm has no cage,
        // so the cage view drops her; nobody has a tag. Bramble's "(Show team)" begins like
        // "(Show)", so a group match on the bare word would wrongly count three members instead of
        // two.
        const Animal animals[] = {
            {"Ash", "12", "", "True", "(Show),"},  {"Bramble", "7", "", "True", "(Show team),"},
            {"Cole", "100", "", "False", ""},      {"Dill", "B7", "", "True", "(Show),(Sale),"},
            {"Elm", "", "", "True", ""},
        };
        for (const Animal& animal : animals) {
            ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name, cage, tag, owner, deceased, "
                                                             "sold, grouped) VALUES (?, ?, ?, ?, 'False', 'False', ?)"),
                                              {animal.name, animal.cage, animal.tag, animal.owner, animal.grouped}));
            ids[QString::fromLatin1(animal.name)] = QString::number(herdConnection().lastInsertId());
        }
    }
    // The animal window closes first, because its close refills the cage view. The deferred
    // deletes are then carried out by hand, so that both windows are gone before the base class
    // takes down the main window.
    void TearDown() override
    {
        if (frmAddRecord* record = frmAddRecord::sharedIfOpen()) record->close();
        if (frmCage* cages = frmCage::sharedIfOpen()) cages->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowFixture::TearDown();
    }
    // The view asked for last has been read and shown.
    static void filled(const frmCage* cages)
    {
        // Turns the event loop until the read has ended, for at most 20 seconds. A timeout is
        // recorded as a failure, but the test goes on from there.
        EXPECT_TRUE(QTest::qWaitFor([cages] { return !cages->isReading(); }, 20000));
    }
    // "cage/name/tag" of every row, top to bottom, once the view is shown.
    static QStringList rows(const frmCage* cages)
    {
        filled(cages);
        QStringList shown;
        for (int row = 0; row < cages->lstCage->rowCount(); ++row)
            shown << QStringList{cages->lstCage->cell(row, 0), cages->lstCage->cell(row, 1), cages->lstCage->cell(row, 2)}
                         .join(QLatin1Char('/'));
        return shown;
    }
    // Order 0 is the cage view, 1 the name view and 2 the tag view. The click starts a read and
    // returns without waiting for it.
    static void clickOrder(frmCage* cages, int order)
    {
        QRadioButton* button = cages->optOrder[static_cast<size_t>(order)];
        // Clicks near the left edge, where the round indicator sits. The default point is the
        // widget's centre, which can lie beyond a short label, where a radio button takes no
        // click.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // One flag per order button, in the order cage, name, tag. All three are false while a chosen
    // group is shown.
    static QList<bool> ordersOn(const frmCage* cages)
    {
        QList<bool> on;
        for (const QRadioButton* button : cages->optOrder) on << button->isChecked();
        return on;
    }

    // The open file, through the herd the main window holds and hands the window.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }

    ScriptedMessages messages;
    QHash<QString, QString> ids;
};

TEST_F(CageWindow, EachViewShowsItsAnimalsInTheListsOrderWithItsTotal)
{
    // Ash's tag "3" is expected as "03" in the rows below. Cages are padded alike and then
    // compared as text: "7" becomes "07" and leads, and "100" comes before "12" because "0" sorts
    // before "2".
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET tag = '3' WHERE name = 'Ash'")));
    frmCage::showCages(window->openHerd());
    frmCage* cages = frmCage::sharedIfOpen();
    ASSERT_NE(cages, nullptr);
    EXPECT_EQ(cages->windowTitle(), QStringLiteral("Cage / Tag Numbers"));
    const struct {
        const char* what;
        // -1 clicks nothing, so that case checks the view the window opens on.
        int order;
        bool myStock;
        QStringList rows;
        const char* total;
    } cases[] = {
        {"opens on the cage view", -1, false, {"07/Bramble/", "100/Cole/", "12/Ash/03", "B7/Dill/"},
         "Total:  4 Cavies with a cage number"},
        {"cage, my stock", 0, true, {"07/Bramble/", "12/Ash/03", "B7/Dill/"},
         "Total:  3 Cavies with a cage number that are my stock"},
        {"name, every animal", 1, false, {"12/Ash/03", "07/Bramble/", "100/Cole/", "B7/Dill/", "/Elm/"},
         "Total:  5 Cavies"},
        {"tag", 2, false, {"12/Ash/03"}, "Total:  1 Cavies with a tag number"},
    };
    for (const auto& c : cases) {
        // click() toggles the box, so it is pressed only where its state differs from the case.
        // The cases share one window, and each starts from what the one before left.
        if (cages->chkMyStock->isChecked() != c.myStock) cages->chkMyStock->click();
        if (c.order >= 0) clickOrder(cages, c.order);
        EXPECT_EQ(rows(cages), c.rows) << c.what;
        EXPECT_EQ(cages->lblTotal->text(), QString::fromUtf8(c.total)) << c.what;
    }
    screenshots::saveScreen(QStringLiteral("cages-window"));
    // A view without animals says so, in that view's words.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET tag = ''")));
    // The tag button is already on from the last case; clicking it again must still read the view
    // anew, now without Ash.
    clickOrder(cages, 2);
    EXPECT_TRUE(rows(cages).isEmpty());
    EXPECT_EQ(cages->lblTotal->text(), QStringLiteral("Total:  0 Cavies with a tag number"));
    EXPECT_EQ(cages->lstCage->sortedColumn(), 2);
    // Export and print reach their services, which say the list is empty.
    QTest::mouseClick(cages->cmdExportCage, Qt::LeftButton);
    QTest::mouseClick(cages->cmdPrintCage, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), (QStringList{"Please choose an option to populate the list", "Nothing to print"}));
}

// Every total over a species word typed in the plural: it gets no second "s";
// the singular word of the list gets one, as it always did.
TEST_F(CageWindow, EveryTotalPluralisesTheSpeciesWordOnce)
{
    const struct {
        const char* what;
        int order;       // -1: the group "(Show)"
        const char* ending;
        // The counts follow from the animals of SetUp: four have a cage, five exist, none has a
        // tag, and Ash and Dill are in "(Show)".
        int count;
    } views[] = {
        {"cage", 0, " with a cage number", 4},
        {"name", 1, "", 5},
        {"tag", 2, " with a tag number", 0},
        {"group", -1, " in group (Show)", 2},
    };
    const struct {
        const char* stored;
        const char* shown;
    } words[] = {{"Cavies", "Cavies"}, {"Rabbits", "Rabbits"}, {"Cavy", "Cavies"}, {"Rabbit", "Rabbits"}};
    for (const auto& word : words) {
        // The word is set before the window is shown, and the window is closed and deleted at the
        // end of the round, so each word meets a newly made window.
        window->openHerd()->user().animalType = QString::fromLatin1(word.stored);
        frmCage::showCages(window->openHerd());
        frmCage* cages = frmCage::sharedIfOpen();
        ASSERT_NE(cages, nullptr);
        for (const auto& view : views) {
            SCOPED_TRACE(word.stored);
            SCOPED_TRACE(view.what);
            if (view.order >= 0) {
                // The last entry of the box is the empty one. It has to be chosen first, since an
                // order button goes on showing the group while the box holds one.
                cages->cboGroup->setCurrentIndex(cages->cboGroup->count() - 1);
                clickOrder(cages, view.order);
            } else {
                cages->cboGroup->showPopup();
                cages->cboGroup->hidePopup();
                // findText() gives -1 for a text that is not in the list. No group would then be
                // chosen, and the total below would not match.
                cages->cboGroup->setCurrentIndex(cages->cboGroup->findText(QStringLiteral("(Show)")));
            }
            filled(cages);
            EXPECT_EQ(cages->lblTotal->text(), QStringLiteral("Total:  %1 %2%3")
                                                   .arg(view.count)
                                                   .arg(QString::fromLatin1(word.shown), QString::fromLatin1(view.ending)));
        }
        cages->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CageWindow, AGroupChosenShowsItsMembersAndThePointerOverTheBoxKeepsTheView)
{
    frmCage::showCages(window->openHerd());
    frmCage* cages = frmCage::sharedIfOpen();
    ASSERT_NE(cages, nullptr);
    const QStringList cageView = rows(cages);

    // The enter event goes straight to the box, so the test does not depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(cages->cboGroup, &enter);
    EXPECT_EQ(rows(cages), cageView) << "passing over the box";
    EXPECT_EQ(ordersOn(cages), (QList<bool>{true, false, false}));

    cages->cboGroup->showPopup();
    cages->cboGroup->hidePopup();
    QStringList offered;
    for (int i = 0; i < cages->cboGroup->count(); ++i) offered << cages->cboGroup->itemText(i);
    // Each group is offered once, though "(Show)" is held by two animals, and without its comma.
    // "(Show team)" comes before "(Show)" because a space sorts before a closing bracket. The
    // empty entry stands last, which the tests rely on when they choose count() - 1.
    EXPECT_EQ(offered, (QStringList{"(Sale)", "(Show team)", "(Show)", ""}));
    EXPECT_EQ(rows(cages), cageView) << "opening its list";
    EXPECT_EQ(ordersOn(cages), (QList<bool>{true, false, false}));

    cages->cboGroup->setCurrentIndex(offered.indexOf(QStringLiteral("(Show)")));
    EXPECT_EQ(rows(cages), (QStringList{"12/Ash/", "B7/Dill/"}));
    EXPECT_EQ(cages->lblTotal->text(), QStringLiteral("Total:  2 Cavies in group (Show)"));
    EXPECT_EQ(ordersOn(cages), (QList<bool>{false, false, false}));

    // An order button shows the group again while the box holds it; emptied,
    // the order views come back.
    clickOrder(cages, 1);
    EXPECT_EQ(rows(cages), (QStringList{"12/Ash/", "B7/Dill/"}));
    cages->cboGroup->setCurrentIndex(cages->cboGroup->count() - 1);
    clickOrder(cages, 1);
    // All five animals are back, Elm without a cage among them, so this is the name view and no
    // longer the group.
    EXPECT_EQ(rows(cages).size(), 5);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(CageWindow, ADoubleClickEditsTheAnimalAndItsCloseRefillsTheRememberedView)
{
    frmCage::showCages(window->openHerd());
    frmCage* cages = frmCage::sharedIfOpen();
    ASSERT_NE(cages, nullptr);
    clickOrder(cages, 1);
    // rows() waits for the name view, so the row number found here still holds when the click
    // lands. Ash and Bramble come first, which puts Cole in row 2.
    const int row = rows(cages).indexOf(QStringLiteral("100/Cole/"));
    ASSERT_GE(row, 0);
    const QRect place = cages->lstCage->visualRect(cages->lstCage->model()->index(row, 1));
    // Item views take their mouse events on the viewport, and visualRect() is given in the
    // viewport's coordinates.
    QTest::mouseDClick(cages->lstCage->viewport(), Qt::LeftButton, {}, place.center());
    frmAddRecord* record = frmAddRecord::sharedIfOpen();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->id(), ids.value(QStringLiteral("Cole")));
    EXPECT_EQ(record->herd().get(), window->openHerd().get()) << "the cage window's own herd";
    // The animal window carries the view to go back to: the page and the order button that was on,
    // here 1 for the name view.
    EXPECT_EQ(record->pageToRefresh, QStringLiteral("Cage"));
    EXPECT_EQ(record->cageSortBy, 1);

    // The cage changed meanwhile; the order button is still on.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET cage = '5' WHERE name = 'Cole'")));
    record->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The same window must be refilled, not replaced by a new one.
    ASSERT_EQ(frmCage::sharedIfOpen(), cages);
    EXPECT_TRUE(rows(cages).contains(QStringLiteral("05/Cole/")));
    EXPECT_EQ(ordersOn(cages), (QList<bool>{false, true, false}));

    // Closed meanwhile, the window comes back on the order asked.
    cages->close();
    // Really deletes the closed window, so that the one found after the signal has to be new.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Q_EMIT RecordEvents::instance().cageListRequested(2);
    frmCage* again = frmCage::sharedIfOpen();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ordersOn(again), (QList<bool>{false, false, true}));
    filled(again);
    EXPECT_EQ(again->lblTotal->text(), QStringLiteral("Total:  0 Cavies with a tag number"));
}

TEST_F(CageWindow, CreateGroupPutsTheChosenAnimalIntoTheGroup)
{
    frmCage::showCages(window->openHerd());
    frmCage* cages = frmCage::sharedIfOpen();
    ASSERT_NE(cages, nullptr);
    // Answers the question for the group's name in place of a dialog, which would wait for a user.
    cages->outputs.askGroupName = [] { return QStringLiteral("Breeders"); };
    filled(cages);
    cages->createGroup();
    EXPECT_EQ(messages.texts(), QStringList{"You must select at least one row to create a new group"});
    // The window opened on the cage view, where Cole's "100" follows "07", so this selects row 1.
    cages->lstCage->setListIndex(rows(cages).indexOf(QStringLiteral("100/Cole/")));
    cages->createGroup();
    db::Statement grouped = herdConnection().prepare(QStringLiteral("SELECT grouped FROM tree WHERE name = 'Cole'"));
    ASSERT_EQ(grouped.step(), db::Statement::Step::Row);
    // Cole was in no group before, so the new one must come first in the column. What follows the
    // closing bracket is left open.
    EXPECT_TRUE(grouped.text(0).startsWith(QStringLiteral("(Breeders)"))) << grouped.text(0).toStdString();
}

TEST_F(CageWindow, NoDatabaseOpensNothing)
{
    frmCage::showCages(nullptr);
    EXPECT_EQ(frmCage::sharedIfOpen(), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{"Please open a database first"});
}

// Over texts at the edges of the orders (letter case, the characters
// between the capitals and the small letters, accents, a lone digit beside
// its padded form, equal and empty texts, ids out of the order the rows came
// in), each view the buttons choose lists the rows the database's ORDER BY
// gives, in its order, each row with its animal.
TEST_F(CageWindow, EachViewKeepsTheDatabasesOrderOverTrickyTexts)
{
    const struct {
        const char* name;
        const char* cage;
        const char* tag;
    } animals[] = {
        {"bella", "5", "05"},  {"Bella", "05", "5"},   {"BELLA", "z", "b7"},  {"B\u00e9lla", "_", "B7"},
        {"_under", "Z", "_1"}, {"[bracket", "0", "z1"}, {"zed", "00", "Z1"}, {"Zed", "\u00e9", "[1"},
        {"", "Hutch 2", "T10"}, {"Max", "hutch 10", "t9"}, {"Max", "Hutch 2", "T10"}, {"12", "1a", "9"},
    };
    for (const auto& animal : animals)
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name, cage, tag, owner, deceased, sold) "
                                                         "VALUES (?, ?, ?, 'True', 'False', 'False')"),
                                          {QString::fromUtf8(animal.name), QString::fromUtf8(animal.cage),
                                           QString::fromUtf8(animal.tag)}));
    // An id of 6 becomes 106 and so leaves the order of insertion. Where texts are equal, as for
    // the two named "Max", the id has to decide and not the order of arrival.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET id = id + 100 WHERE id % 3 = 0")));
    frmCage::showCages(window->openHerd());
    frmCage* cages = frmCage::sharedIfOpen();
    ASSERT_NE(cages, nullptr);

    // Builds the ORDER BY for cage and tag: a lone digit compares as its padded form, ASCII letter
    // case is ignored, and the id settles ties. The cages "5" and "05" both compare as "05", so
    // their ids decide between them.
    const auto padded = [](const char* column) {
        return QStringLiteral("CASE WHEN length(%1) = 1 AND %1 GLOB '[0-9]' THEN '0' || %1 ELSE %1 END COLLATE NOCASE, id")
            .arg(QLatin1String(column));
    };
    const struct {
        const char* what;
        int order;
        QString sql;
    } views[] = {
        {"cage", 0, "SELECT id, cage, name, tag FROM tree WHERE cage <> '' ORDER BY " + padded("cage")},
        {"name", 1, QStringLiteral("SELECT id, cage, name, tag FROM tree ORDER BY name COLLATE NOCASE, id")},
        {"tag", 2, "SELECT id, cage, name, tag FROM tree WHERE tag <> '' ORDER BY " + padded("tag")},
    };
    for (const auto& view : views) {
        SCOPED_TRACE(view.what);
        QStringList expected;
        db::Statement ordered = herdConnection().prepare(view.sql);
        while (ordered.step() == db::Statement::Step::Row)
            expected << QStringList{ordered.text(0), lists::cages::addZero(ordered.text(1)), ordered.text(2),
                                    lists::cages::addZero(ordered.text(3))}
                            .join(QLatin1Char('/'));
        // Guards against comparing two empty lists. The tag view is the shortest: the five animals
        // of SetUp have no tag, the twelve added here all do.
        ASSERT_GE(expected.size(), 12);
        clickOrder(cages, view.order);
        QStringList listed;
        const QStringList shown = rows(cages);
        // Puts the animal's id from the row's tag before the shown texts, so two rows that look
        // alike but are swapped still fail.
        for (int row = 0; row < shown.size(); ++row)
            listed << cages->lstCage->rowTag(row).toString() + QLatin1Char('/') + shown.at(row);
        EXPECT_EQ(listed, expected);
        if (view.order == 1) screenshots::saveScreen(QStringLiteral("cages-window-by-name"));
    }
}

// The view is read aside: the click comes back with the file still held by
// another connection, the list waiting empty, and the window turns (here:
// the timer that lets the file go) until the rows come.
TEST_F(CageWindow, TheWindowTurnsWhileAViewIsRead)
{
    frmCage::showCages(window->openHerd());
    frmCage* cages = frmCage::sharedIfOpen();
    ASSERT_NE(cages, nullptr);
    // The opening view has to be read before the file is locked; otherwise its read would still be
    // waiting when the click comes.
    filled(cages);
    FileHeldForACommit held(herdConnection().path());
    bool turned = false;
    // A timer of zero fires as soon as events are processed, so turned stays false as long as the
    // click does not run the event loop itself.
    QTimer::singleShot(0, cages, [&] {
        turned = true;
        held.letGo();
    });
    clickOrder(cages, 1);
    EXPECT_FALSE(turned);
    EXPECT_TRUE(cages->isReading());
    EXPECT_EQ(cages->lstCage->rowCount(), 0);
    // rows() turns the event loop while it waits: the timer fires, the file is let go, and the
    // waiting read can end. Without the timer the lock would outlast the wait.
    EXPECT_EQ(rows(cages), (QStringList{"12/Ash/", "07/Bramble/", "100/Cole/", "B7/Dill/", "/Elm/"}));
    EXPECT_TRUE(turned);
    EXPECT_EQ(cages->lblTotal->text(), QStringLiteral("Total:  5 Cavies"));
    EXPECT_EQ(cages->lstCage->sortedColumn(), 1);
    EXPECT_TRUE(messages.shown().empty());
}

// Two views asked for while neither could be read yet: once both reads could
// end, the list shows the one asked for last, and stays so.
TEST_F(CageWindow, OnlyTheViewAskedForLastIsShown)
{
    const QStringList cageView{"07/Bramble/", "100/Cole/", "12/Ash/", "B7/Dill/"};
    const struct {
        const char* what;
        // The buttons clicked while the file is held. The last one names the view that must
        // remain, so {1, 0} ends on the cage view and {0, 1, 1} on the name view.
        std::vector<int> clicks;
        QStringList rows;
        const char* total;
    } cases[] = {
        {"name, then cage", {1, 0}, cageView, "Total:  4 Cavies with a cage number"},
        {"cage, name, then name again", {0, 1, 1}, {"12/Ash/", "07/Bramble/", "100/Cole/", "B7/Dill/", "/Elm/"},
         "Total:  5 Cavies"},
    };
    frmCage::showCages(window->openHerd());
    frmCage* cages = frmCage::sharedIfOpen();
    ASSERT_NE(cages, nullptr);
    EXPECT_EQ(rows(cages), cageView);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // Held only within this inner block: its end lets the file go, before filled() waits
            // for the read.
            FileHeldForACommit held(herdConnection().path());
            for (const int order : c.clicks) clickOrder(cages, order);
            EXPECT_EQ(cages->lstCage->rowCount(), 0);
            screenshots::saveScreen(QStringLiteral("cages-window-reading"));
        }
        filled(cages);
        // Every read has ended and anything it might hand back has arrived.
        workerThreads::waitForDone();
        // Delivers whatever the ended reads have posted. A late result of an earlier click would
        // arrive here and show up in the checks below.
        QCoreApplication::sendPostedEvents();
        EXPECT_FALSE(cages->isReading());
        EXPECT_EQ(rows(cages), c.rows);
        EXPECT_EQ(cages->lblTotal->text(), QString::fromUtf8(c.total));
        EXPECT_EQ(cages->lstCage->sortedColumn(), c.clicks.back());
    }
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
