// The treatment window's animal list: My Stock, the group and cage filters,
// the choice boxes and the two selection buttons, driven as a user does.
#include "treatmentwindowfixture.h"

#include "data/lists/choicelists.h"
#include "data/db/database.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

// Opens a box's list, as a press on its arrow does.
void openList(ComboBox* box)
{
    // The tests read a box's entries after this call, so it stands for the moment at which a list
    // is refreshed. Hiding the popup again chooses nothing and leaves the typed text in place.
    box->showPopup();
    box->hidePopup();
}
// Picks an entry from the box's open list with the keyboard.
void pickEntry(ComboBox* box, const QString& text)
{
    box->showPopup();
    const int row = box->findText(text);
    // A failed ASSERT leaves only this helper, not the test that called it; the test runs on with
    // the failure recorded.
    ASSERT_GE(row, 0) << text.toStdString();
    // Highlighting the row and pressing Return in the view makes the box report a choice by the
    // user. Setting the index on the box itself would not emit its activated signals.
    box->view()->setCurrentIndex(box->model()->index(row, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
}
// Return is what turns typed text into a choice; clearing and typing alone are not meant to
// filter. With an empty text this is Return in an empty box.
void typeAndReturn(ComboBox* box, const QString& text)
{
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), text);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
}
QStringList entries(const ComboBox* box)
{
    QStringList rows;
    for (int i = 0; i < box->count(); ++i) rows << box->itemText(i);
    return rows;
}

// Seven animals, added in the order of their names so that expected lists can be written in that
// order, differ in the flags, groups and cages the filters look at. The tests work the boxes of
// one treatment window and compare the rows shown and the rows chosen.
class SelectionList : public TreatmentWindowFixture {
protected:
    void SetUp() override
    {
        TreatmentWindowFixture::SetUp();
        // Groups are stored as items in parentheses, each followed by a comma, so an animal can be
        // in several; Fern's value below holds two.
        mine = addBeast({.name = "Bella", .prefix = "Oak", .grouped = "(Show team),", .cage = "A1"});
        deadUnknown = addBeast({.name = "Cleo", .deceased = nullptr});
        soldUnknown = addBeast({.name = "Dora", .sold = nullptr});
        // Echo carries an owner value of "true" in small letters, and the tests expect it outside
        // My Stock but in the list of all records.
        notOwned = addBeast({.name = "Echo", .owner = "true", .grouped = "(Show team 2),", .cage = "A12"});
        // Fern is in the same group as Bella and in a like-named cage, but both in small letters.
        // The group tests expect the two to match, the cage tests expect "a1" and "A1" to stay
        // apart.
        dead = addBeast({.name = "Fern", .deceased = "True", .grouped = "(show team),(Sale),", .cage = "a1"});
        teamTwo = addBeast({.name = "Gus", .grouped = "(Show team 2),", .cage = "A1"});
        quoted = addBeast({.name = "Hope", .grouped = "(Owner's pick),", .cage = "Rex's run"});
        // Opened last, so that the list it fills on opening already covers the whole herd.
        treatments = frmAddVaccination::openForAdd(window->editWindows());
    }

    QString mine, deadUnknown, soldUnknown, notOwned, dead, teamTwo, quoted;
    frmAddVaccination* treatments = nullptr;
};

TEST_F(SelectionList, MyStockListsTheBreedersLivingUnsoldAnimalsAndAllRecordsEveryAnimalByName)
{
    AnimalSelectionList* list = treatments->SearchList;
    // A flag without a value is not set: Cleo and Dora are stock.
    EXPECT_EQ(shownIds(list), (QStringList{mine, deadUnknown, soldUnknown, teamTwo, quoted}));
    // A prefix follows the name in parentheses; an animal without one, like Hope, is shown by the
    // bare name.
    EXPECT_EQ(list->cell(0, 1), QStringLiteral("Bella (Oak)"));
    EXPECT_EQ(list->cell(4, 1), QStringLiteral("Hope"));
    EXPECT_EQ(treatments->lblFilter->text(), QStringLiteral("My Dogs"));
    EXPECT_TRUE(treatments->optCStock->isChecked());
    EXPECT_EQ(list->columnWidth(0), 0) << "the id is not shown";
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);

    // The box starts checked, so the first tick turns My Stock off and the second turns it on
    // again; the list and the label above it have to follow both times.
    tick(treatments->optCStock);
    EXPECT_EQ(shownIds(list), (QStringList{mine, deadUnknown, soldUnknown, notOwned, dead, teamTwo, quoted}));
    EXPECT_EQ(treatments->lblFilter->text(), QStringLiteral("All Records"));

    tick(treatments->optCStock);
    EXPECT_EQ(shownIds(list), (QStringList{mine, deadUnknown, soldUnknown, teamTwo, quoted}));
    EXPECT_EQ(treatments->lblFilter->text(), QStringLiteral("My Dogs"));
}

TEST_F(SelectionList, AGroupListsAndSelectsItsMembersOnlyWhoeverOwnsThem)
{
    struct Case {
        const char* name;
        std::function<void(ComboBox*)> choose;
        QStringList listed;
    };
    // "(Show team)" is expected to find Fern, who is dead and whose group is spelled in small
    // letters, but not Gus, whose "(Show team 2)" merely begins the same way.
    const std::vector<Case> cases = {
        {"picked from the list", [](ComboBox* box) { pickEntry(box, QStringLiteral("(Show team)")); }, {mine, dead}},
        {"typed, then Return", [](ComboBox* box) { typeAndReturn(box, QStringLiteral("(Show team 2)")); },
         {notOwned, teamTwo}},
        {"with an apostrophe", [](ComboBox* box) { pickEntry(box, QStringLiteral("(Owner's pick)")); }, {quoted}},
    };
    int refills = 0;
    // Counts how often the list's model is reset, to catch one choice that filters twice, for
    // example once for the group and once more for My Stock being switched off.
    QObject::connect(treatments->SearchList->model(), &QAbstractItemModel::modelReset, [&refills] { ++refills; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each choice of a group switches My Stock off, so it is set again here. That may refill
        // the list by itself, which is why the counter goes back to zero after it and not before.
        treatments->optCStock->setChecked(true);
        refills = 0;
        c.choose(treatments->cboGroup);
        EXPECT_EQ(refills, 1) << "one choice, one refill";
        EXPECT_EQ(shownIds(treatments->SearchList), c.listed);
        EXPECT_EQ(chosenIds(treatments->SearchList), c.listed) << "all chosen";
        EXPECT_FALSE(treatments->optCStock->isChecked());
        EXPECT_EQ(treatments->lblFilter->text(), QStringLiteral("All Records"));
    }
    // My Stock applies the group again.
    tick(treatments->optCStock);
    // The box still holds "(Owner's pick)" from the last case, so turning My Stock on narrows that
    // group to the stock instead of listing all the stock.
    EXPECT_EQ(shownIds(treatments->SearchList), QStringList{quoted});
}

TEST_F(SelectionList, TheGroupListHoldsEachGroupOnceThenAnEmptyEntry)
{
    // A cage and half a group name are entered first to see what opening the group list does to
    // each: the cage goes, the half-typed name stays.
    type(treatments->cboCage, QStringLiteral("A1"));
    type(treatments->cboGroup, QStringLiteral("(Sh"));
    openList(treatments->cboGroup);
    // "(Show team)" and "(show team)" merge into one entry, as do the two animals in "(Show team
    // 2)". That one sorts before "(Show team)" because a blank comes before a closing parenthesis.
    EXPECT_EQ(entries(treatments->cboGroup),
              (QStringList{"(Owner's pick)", "(Sale)", "(Show team 2)", "(Show team)", ""}));
    EXPECT_EQ(treatments->cboGroup->currentText(), QStringLiteral("(Sh")) << "the typed text stays";
    EXPECT_EQ(treatments->cboCage->currentText(), QString()) << "the cage filter gives way";
}

TEST_F(SelectionList, ACageListsItsAnimalsByTheExactNameUnderMyStockAsItStands)
{
    openList(treatments->cboCage);
    // Bella and Gus share A1, which is offered once. Echo's A12 and Fern's a1 are missing until My
    // Stock is off, since neither animal is in the stock.
    EXPECT_EQ(entries(treatments->cboCage), (QStringList{"A1", "Rex's run"})) << "the stock's cages";
    tick(treatments->optCStock);
    openList(treatments->cboCage);
    EXPECT_EQ(entries(treatments->cboCage), (QStringList{"A1", "a1", "A12", "Rex's run"}));

    pickEntry(treatments->cboCage, QStringLiteral("A1"));
    // The cage name has to match exactly, letter case included: neither a1 nor A12 counts as A1.
    EXPECT_EQ(shownIds(treatments->SearchList), (QStringList{mine, teamTwo}));
    // Unlike a group, a cage only lists its animals and chooses none of them.
    EXPECT_TRUE(chosenIds(treatments->SearchList).isEmpty());

    tick(treatments->optCStock);
    typeAndReturn(treatments->cboCage, QStringLiteral("Rex's run"));
    EXPECT_EQ(shownIds(treatments->SearchList), QStringList{quoted});
    EXPECT_EQ(treatments->lblFilter->text(), QStringLiteral("My Dogs"));

    // My Stock leaves the cage behind.
    tick(treatments->optCStock);
    // Had the cage still applied, one row would be left; all seven show that changing My Stock
    // drops it.
    EXPECT_EQ(shownIds(treatments->SearchList).size(), 7);
}

TEST_F(SelectionList, OpeningAListOrEmptyingABoxNeverFiltersAgain)
{
    typeAndReturn(treatments->cboGroup, QStringLiteral("(Show team)"));
    const QStringList listed = shownIds(treatments->SearchList);
    pick(treatments->SearchList, {dead}); // the user takes Fern out again
    // This choice made by hand is the witness for the rest of the test: applying the group again
    // would choose both Bella and Fern, so a needless refill could not go unnoticed.
    ASSERT_EQ(chosenIds(treatments->SearchList), QStringList{mine});

    openList(treatments->cboCage);                                  // empties the group box
    openList(treatments->cboGroup);                                 // empties the cage box
    type(treatments->cboGroup, QStringLiteral("(Sale"));            // typing is no choice
    treatments->cboGroup->lineEdit()->clear();                      // nor is emptying
    QTest::mouseMove(treatments->cboVaccination);                   // nor passing over a box
    openList(treatments->cboVaccination);
    openList(treatments->cboCategory);

    EXPECT_EQ(shownIds(treatments->SearchList), listed);
    EXPECT_EQ(chosenIds(treatments->SearchList), QStringList{mine});
}

TEST_F(SelectionList, SelectAllAndClearSelectionsTakeEveryRow)
{
    QTest::mouseClick(treatments->cmdSelectAll, Qt::LeftButton);
    // Only the rows listed are taken: five of the seven animals, as My Stock is on.
    EXPECT_EQ(chosenIds(treatments->SearchList), (QStringList{mine, deadUnknown, soldUnknown, teamTwo, quoted}));
    QTest::mouseClick(treatments->cmdClear, Qt::LeftButton);
    EXPECT_TRUE(chosenIds(treatments->SearchList).isEmpty());
    // Clearing takes away the choice, not the rows.
    EXPECT_EQ(treatments->SearchList->rowCount(), 5);
}

// A list longer than the names read for a screenful: the rows scrolled to
// and then every row chosen carry the names of the whole list as it reads.
TEST_F(SelectionList, ALongListShowsAndChoosesEveryAnimalByItsName)
{
    {
        // One transaction around the 5000 inserts spares the database a commit for each of them.
        db::Transaction transaction(herdConnection());
        // The names count down from "Pup 5000" to "Pup 1", so the order of insertion cannot pass
        // for the order by name, and every seventh animal, starting with the first, gets a prefix
        // with an apostrophe. The bytes behind constData() live until the end of the full
        // expression, so they last for the call.
        for (int n = 0; n < 5000; ++n)
            addBeast({.name = QStringLiteral("Pup %1").arg(5000 - n).toUtf8().constData(),
                      .prefix = n % 7 ? "" : "Oak's"});
        ASSERT_TRUE(transaction.commit());
    }
    AnimalSelectionList* list = treatments->SearchList;
    // The window was opened before the 5000 were added; turning My Stock off makes it read the
    // herd again, now with the seven from SetUp among them.
    tick(treatments->optCStock);
    ASSERT_FALSE(treatments->optCStock->isChecked());
    std::vector<AnimalSelectionList::Chosen> expected;
    // The expected ids and names come from the list query itself, in its order, so the window is
    // compared row by row with what a complete read gives.
    for (const QStringList& row : lists::vacDietRows(herdConnection(), false)) expected.push_back({row.at(0), row.at(1)});
    ASSERT_EQ(list->rowCount(), 5007);

    ASSERT_TRUE(list->isVisible());
    QCoreApplication::processEvents(); // laid out for its rows
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() / 2);
    QCoreApplication::processEvents();
    // Finds the row at the top of the visible part. It is -1 when nothing is there and 0 when the
    // list did not scroll, so the check below rules out both.
    const int shown = list->indexAt(QPoint(4, 4)).row();
    ASSERT_GT(shown, 0);
    EXPECT_EQ(list->model()->index(shown, 1).data().toString(), expected[static_cast<size_t>(shown)].shownName);

    QTest::mouseClick(treatments->cmdSelectAll, Qt::LeftButton);
    // Most of these rows were never scrolled into view, so their names have to be there without
    // having been shown.
    const std::vector<AnimalSelectionList::Chosen> chosen = list->chosen();
    ASSERT_EQ(chosen.size(), expected.size());
    for (size_t row = 0; row < chosen.size(); ++row) {
        // Ends the test at the first difference and prints its row, instead of reporting thousands
        // of rows after one shift in the order.
        ASSERT_EQ(chosen[row].id, expected[row].id) << row;
        ASSERT_EQ(chosen[row].shownName, expected[row].shownName) << row;
    }
}

TEST_F(SelectionList, TreatmentsAndCategoriesOfferWhatWasStoredKeepingTheTypedText)
{
    // Five rows are stored but two treatments are expected: "Rabies" is offered once, while
    // "unknown" and the single blank are left out.
    for (const char* treatment : {"Rabies", "unknown", " ", "Distemper", "Rabies"}) {
        ASSERT_TRUE(herdConnection().exec(
            QStringLiteral("INSERT INTO vaccinations (nameId, vaccination, category) VALUES ('1', ?, 'Vaccine')"),
            {QString::fromLatin1(treatment)}));
    }
    // Typed before the list opens, to show that filling it with the stored treatments does not
    // replace the text in the box.
    type(treatments->cboVaccination, QStringLiteral("Ra"));
    openList(treatments->cboVaccination);
    EXPECT_EQ(entries(treatments->cboVaccination), (QStringList{"Distemper", "Rabies"}));
    EXPECT_EQ(treatments->cboVaccination->currentText(), QStringLiteral("Ra"));
    openList(treatments->cboCategory);
    EXPECT_EQ(entries(treatments->cboCategory), QStringList{"Vaccine"});
}

// A group is one whole stored item: neither a longer group that holds its
// name, nor a shorter one, nor a wildcard reading of "%" or "_" finds
// animals; the empty entry is no group at all.
class GroupEntries : public TreatmentWindowFixture {
protected:
    // The groups are near misses of each other. "(Big Show)" ends with a shorter name, "(150%)"
    // contains "50%", and "a_b" read as a pattern, with "_" for any one character, would also find
    // "axb".
    void SetUp() override
    {
        TreatmentWindowFixture::SetUp();
        show = addBeast({.name = "Ace", .grouped = "(Show),"});
        showSmall = addBeast({.name = "Bo", .grouped = "(Sale),(show),"});
        showBare = addBeast({.name = "Cy", .grouped = "Show,"}); // stored before groups had parentheses
        showTeam = addBeast({.name = "Di", .grouped = "(Show Team),"});
        showTeamTwo = addBeast({.name = "Ed", .grouped = "(Show Team 2),"});
        bigShow = addBeast({.name = "Fay", .grouped = "(Big Show),"});
        fifty = addBeast({.name = "Gil", .grouped = "(50%),"});
        hundredFifty = addBeast({.name = "Hal", .grouped = "(150%),"});
        underscore = addBeast({.name = "Ida", .grouped = "(a_b),"});
        lookalike = addBeast({.name = "Jo", .grouped = "(axb),"});
        ungrouped = addBeast({.name = "Kit"});
        // Lu is in the group but outside My Stock, which tells a search of the whole herd from one
        // limited to the stock.
        notMine = addBeast({.name = "Lu", .owner = "False", .grouped = "(Show),"});
        treatments = frmAddVaccination::openForAdd(window->editWindows());
    }
    // The full stock in the order of the names, all but Lu; a method and not a constant, because
    // the ids are known only after SetUp.
    QStringList myStock() const
    {
        return {show, showSmall, showBare, showTeam, showTeamTwo, bigShow, fifty, hundredFifty, underscore,
                lookalike, ungrouped};
    }

    QString show, showSmall, showBare, showTeam, showTeamTwo, bigShow, fifty, hundredFifty, underscore, lookalike,
        ungrouped, notMine;
    frmAddVaccination* treatments = nullptr;
};

TEST_F(GroupEntries, AGroupFindsTheAnimalsOfThatWholeGroupAndTheEmptyEntryNone)
{
    enum class How { Picked, Typed };
    struct Case {
        const char* entry;
        How how;
        QStringList listed;
        bool groupChosen; // all rows chosen, My Stock off
    };
    // A name typed without parentheses also finds the old bare form, so "Show" lists Cy while the
    // picked "(Show)" does not. A group nobody is in, such as "Show Te", still counts as a choice:
    // the list goes empty and My Stock goes off. The empty entry changes neither the stock list
    // nor the box.
    const std::vector<Case> cases = {
        {"", How::Picked, myStock(), false},
        {"", How::Typed, myStock(), false},
        {"Show", How::Typed, {show, showSmall, showBare, notMine}, true},
        {"(Show)", How::Picked, {show, showSmall, notMine}, true},
        {"Show Team", How::Typed, {showTeam}, true},
        {"(Show Team)", How::Picked, {showTeam}, true},
        {"show team 2", How::Typed, {showTeamTwo}, true},
        {"Show Te", How::Typed, {}, true},
        {"Team", How::Typed, {}, true},
        {"(50%)", How::Picked, {fifty}, true},
        {"50%", How::Typed, {fifty}, true},
        {"a_b", How::Typed, {underscore}, true},
        {"(a_b)", How::Picked, {underscore}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how == How::Picked ? "picked " : "typed ") + '"' + c.entry + '"');
        // The box is emptied before My Stock is ticked, since ticking applies whatever group the
        // box still holds; the other way round, the last case's group would narrow the list.
        treatments->cboGroup->lineEdit()->clear();
        if (!treatments->optCStock->isChecked()) tick(treatments->optCStock);
        ASSERT_EQ(shownIds(treatments->SearchList), myStock());
        // Leaves one row chosen beforehand, so that the empty entry is seen to end with nothing
        // chosen and a group with its own members instead of this leftover.
        pick(treatments->SearchList, {fifty});

        const QString entry = QString::fromUtf8(c.entry);
        if (c.how == How::Picked) {
            openList(treatments->cboGroup);
            pickEntry(treatments->cboGroup, entry);
        } else {
            typeAndReturn(treatments->cboGroup, entry);
        }
        EXPECT_EQ(shownIds(treatments->SearchList), c.listed);
        EXPECT_EQ(chosenIds(treatments->SearchList), c.groupChosen ? c.listed : QStringList());
        EXPECT_EQ(treatments->optCStock->isChecked(), !c.groupChosen);
        EXPECT_EQ(treatments->lblFilter->text(), c.groupChosen ? QStringLiteral("All Records") : QStringLiteral("My Dogs"));
    }
}

TEST_F(GroupEntries, MyStockAppliesTheWholeGroupAgainAndNoGroupForAnEmptyBox)
{
    typeAndReturn(treatments->cboGroup, QStringLiteral("Show"));
    // Choosing the group turned My Stock off, so this tick turns it on: the group stays but Lu
    // drops out of it.
    tick(treatments->optCStock);
    EXPECT_EQ(shownIds(treatments->SearchList), (QStringList{show, showSmall, showBare}));
    // Return in the emptied box drops the group and leaves My Stock on, so the next tick turns it
    // off and all twelve animals are listed, Lu among them.
    typeAndReturn(treatments->cboGroup, QString());
    tick(treatments->optCStock);
    EXPECT_EQ(shownIds(treatments->SearchList), (QStringList{show, showSmall, showBare, showTeam, showTeamTwo, bigShow,
                                                             fifty, hundredFifty, underscore, lookalike, ungrouped,
                                                             notMine}))
        << "All Records";
}

} // namespace
