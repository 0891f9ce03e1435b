// The bulk mating window, driven through the real window over the main window.

#include "windows/mainwindow/breedingfixture.h"

#include "base/mysystem_dates.h"
#include "data/db/dataconnect.h"
#include "data/db/recordset.h"
#include "data/search/searchlist.h"
#include "support/discardingclose.h"
#include "support/scriptedmessages.h"
#include "widgets/frmnamepicker.h"
#include "windows/bulkmating/femalesmodel.h"
#include "windows/bulkmating/frmaddbulkmating.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/mainwindow/searchlistdelegate.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>

#include <optional>

namespace {

// Drives the window through the main window's own button, registry and Matings section, then reads
// the results back from the open file. The helpers cover the steps the tests share: opening,
// adding females, reading the list and the stored rows.
class BulkMating : public BreedingFixture {
protected:
    void SetUp() override
    {
        BreedingFixture::SetUp();
        // The gestation decides the due dates expected below, and the two parent words appear in
        // the captions, the column heading and the message about a missing sire.
        settings({{"Gestation", "63"}, {"Father", "Sire"}, {"Mother", "Dam"}});
        showPage(1);
    }

    // The file the main window holds open, which the window is handed.
    db::Connection& file() const { return window->openHerd()->connection(); }

    // Returns the window from the registry, or null if the press opened none. Pressing again while
    // it is open gives the same window with its entries, so tests that loop need it closed between
    // rounds.
    frmAddBulkMating* open()
    {
        window->recordBar().btnGenericAddBulk->click();
        return qobject_cast<frmAddBulkMating*>(window->editWindows().find(QLatin1String(frmAddBulkMating::windowName)));
    }

    // Returns the new animal's id. The group text goes in exactly as given, in the stored form of
    // bracketed names separated by commas, such as "(Alpha),(Beta)".
    QString female(const char* name, const QString& grouped = QString())
    {
        return animal({{"name", QString::fromLatin1(name)}, {"sex", "female"}, {"grouped", grouped}});
    }

    // Names in the order shown, prefix included, so a comparison checks sorting and insertion
    // order as well as content.
    static QStringList listed(const frmAddBulkMating& bulk)
    {
        QStringList names;
        for (int row = 0; row < bulk.lstFemales->rowCount(); ++row) names << bulk.lstFemales->cell(row, 0);
        return names;
    }

    // Replaces the selection, so an empty list of rows leaves nothing selected. The indexes must
    // come from the model the list shows, because a selection model accepts only indexes of its
    // own model.
    static void select(frmAddBulkMating& bulk, std::initializer_list<int> rows)
    {
        QItemSelectionModel* selection = bulk.lstFemales->selectionModel();
        selection->clearSelection();
        for (const int row : rows)
            selection->select(bulk.females().index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // The stored matings, one line each: father, mother, mated, due, notes, breed.
    QStringList stored() const
    {
        // Rows follow the ids and so the order of insertion. A recordset that could not be opened
        // gives an empty list too, the same result as a table without matings.
        QStringList rows;
        const auto rs = dataConnect::GetRecordset(file(),
            QStringLiteral("SELECT fatherId, motherId, mated, due, notes, breed FROM breeding ORDER BY id"));
        for (; rs && !rs->eof(); rs->moveNext()) {
            QStringList cells;
            for (const char* column : {"fatherId", "motherId", "mated", "due", "notes", "breed"})
                cells << dataConnect::GetFieldString(rs.get(), QString::fromLatin1(column), true);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // Supplies the breed, sire and date that Save insists on, so a test using it can fail only for
    // its own reason. The apostrophe in the note is there to show how quotes are stored.
    void fillIn(frmAddBulkMating& bulk, const QString& sire)
    {
        bulk.picFather->setChosen(QStringLiteral("Duke"), sire);
        bulk.cboBreed->setEditText(QStringLiteral("Rex"));
        bulk.txtMated->setText(QStringLiteral("2024-01-10"));
        bulk.txtNotes->setPlainText(QStringLiteral("Owner's pick"));
    }
};

// Checks the state before any entry: the words come from the settings given in SetUp, and the male
// chooser is limited neither to one sex word nor to the user's own animals.
TEST_F(BulkMating, OpensOnTheMatingsPageWithTheSpeciesWordsAndTodayAndNoFemales)
{
    frmAddBulkMating* bulk = open();
    ASSERT_NE(bulk, nullptr);
    EXPECT_EQ(bulk->windowTitle(), QStringLiteral("Add Bulk Mating"));
    EXPECT_EQ(bulk->lblMaleTitle->text(), QStringLiteral("Sire"));
    EXPECT_EQ(bulk->females().headerData(0, Qt::Horizontal).toString(), QStringLiteral("Dam"));
    EXPECT_EQ(bulk->txtMated->text(), mysystem::cShortDate(QDateTime::currentDateTime()));
    EXPECT_EQ(bulk->picFather->findSex, QString()) << "a male of either sex word";
    EXPECT_FALSE(bulk->picFather->listMine);
    EXPECT_TRUE(bulk->txtId->isHidden());
    EXPECT_TRUE(bulk->txtName->isHidden());
    EXPECT_EQ(bulk->lstFemales->rowCount(), 0);
    EXPECT_EQ(open(), bulk) << "one shared window";
    discardingClose::close(bulk);
}

// Follows one save from two batches of ids to the stored rows, the closed window and the refreshed
// Matings list.
TEST_F(BulkMating, ThreeFemalesGiveThreeMatingsInListOrderCountedFromTheDateStored)
{
    const QString duke = animal({{"name", "Duke"}, {"sex", "male"}});
    const QString cleo = female("Cleo");
    // The upper-case sex must still count as female, and the prefix must appear in the listed
    // name.
    const QString alba = animal({{"name", "Alba"}, {"prefix", "Ch."}, {"sex", "FEMALE"}});
    const QString dora = female("Dora");
    frmAddBulkMating* bulk = open();
    // The first batch loses Duke, a male. The second is appended, and Cleo is dropped as already
    // listed, so the order is Cleo, Ch. Alba, Dora and not alphabetical.
    bulk->fillBulkMatingList({cleo, duke, alba});
    bulk->fillBulkMatingList({dora, cleo});
    ASSERT_EQ(listed(*bulk), (QStringList{"Cleo", "Ch. Alba", "Dora"})) << "females only, each once";
    fillIn(*bulk, duke);
    // Any value but an empty one will do: the check after the save shows that storing the matings
    // clears the current one.
    section().currentMatingId = QStringLiteral("9");

    bulk->cmdSave->click();

    // Due is 63 days after the date mated: 21 days reach 31 January, 29 more reach 29 February
    // 2024, and the last 13 give 13 March. The apostrophe of the note is stored as a backtick.
    const QString common = QStringLiteral("|2024-01-10|2024-03-13|Owner`s pick|Rex");
    EXPECT_EQ(stored(), (QStringList{duke + "|" + cleo + common, duke + "|" + alba + common, duke + "|" + dora + common}));
    EXPECT_EQ(window->editWindows().find(QLatin1String(frmAddBulkMating::windowName)), nullptr) << "closed";
    EXPECT_EQ(section().currentMatingId, QString());
    EXPECT_EQ(section().lstMating->rowCount(), 3) << "the Matings list shows them";
}

// Breed, sire and date are all wrong at once. The problems must arrive in that order in a single
// message, with the sire named by the word from the settings.
TEST_F(BulkMating, OneMessageListsEveryProblemAndNothingIsStored)
{
    const QString cleo = female("Cleo");
    frmAddBulkMating* bulk = open();
    bulk->fillBulkMatingList({cleo});
    // No reading of this text gives a valid date, whichever of day and month is taken first.
    bulk->txtMated->setText(QStringLiteral("31/31/2024"));

    ScriptedMessages messages;
    bulk->cmdSave->click();
    EXPECT_EQ(messages.texts(),
              QStringList{"Please choose a breed\nPlease choose a Sire\nPlease enter the date mated in the same date "
                          "format as your Operating System Settings.\nUse yyyy-mm-dd if your local date format causes "
                          "errors.\n"});
    EXPECT_EQ(stored(), QStringList());
    EXPECT_EQ(window->editWindows().find(QLatin1String(frmAddBulkMating::windowName)), bulk) << "kept open";
    discardingClose::close(bulk);
}

// A male the chooser names without an animal of the database behind him is
// stored by his name, as the Matings list names such a father.
TEST_F(BulkMating, AMaleNamedOutsideTheDatabaseIsStoredByHisName)
{
    const QString duke = animal({{"name", "Duke"}, {"sex", "male"}});
    // The first two members go into the chooser and the last three are what must come out: the
    // father's id, the Boar column and the father's cell in the Matings list.
    struct Case {
        QString name;
        QString id;
        QString fatherId;
        QString boar; // as stored; "<null>" for none
        QString listed;
    };
    // Without an id the name goes to Boar, its apostrophe turned into a backtick, and the list
    // turns it back and marks the father as not in the database. With an id, fatherId is filled
    // and Boar stays NULL.
    const Case cases[] = {
        {"O'Malley", "", "", "O`Malley", "(Not in Database) O'Malley"},
        {"Duke", duke, duke, "<null>", "Duke"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Leaves exactly one mating for the checks below, which read the first row alone.
        EXPECT_TRUE(file().exec(QStringLiteral("DELETE FROM breeding")));
        frmAddBulkMating* bulk = open();
        bulk->fillBulkMatingList({female("Cleo")});
        bulk->picFather->setChosen(c.name, c.id);
        bulk->cboBreed->setEditText(QStringLiteral("Rex"));
        bulk->txtMated->setText(QStringLiteral("2024-01-10"));
        bulk->cmdSave->click();
        EXPECT_EQ(window->editWindows().find(QLatin1String(frmAddBulkMating::windowName)), nullptr) << "stored";
        // The ifnull makes a NULL readable as text, so it can be told from a Boar stored as an
        // empty string.
        const auto rs =
            dataConnect::GetRecordset(file(), QStringLiteral("SELECT fatherId, ifnull(Boar, '<null>') AS boar FROM breeding"));
        ASSERT_TRUE(rs);
        EXPECT_EQ(dataConnect::GetFieldString(rs.get(), QStringLiteral("fatherId"), true), c.fatherId);
        EXPECT_EQ(dataConnect::GetFieldString(rs.get(), QStringLiteral("boar"), true), c.boar);
        section().fillMatingList(5);
        ASSERT_EQ(section().lstMating->rowCount(), 1);
        EXPECT_EQ(section().lstMating->cell(0, 9), c.listed);
    }
}

// Covers the ways the list shrinks or changes order: removal by selection, a press without a
// selection, sorting and a group that nobody belongs to.
TEST_F(BulkMating, MinusRemovesTheSelectedRowsAndSaysSoWhenNoneIs)
{
    QStringList ids;
    for (const char* name : {"F1", "F2", "F3", "F4", "F5", "F6"}) ids << female(name);
    frmAddBulkMating* bulk = open();
    bulk->fillBulkMatingList(ids);
    // Checks the model's signals and indexes during each later change and aborts the run on a
    // violation. It is attached after the list is filled, so the filling itself is not covered.
    QAbstractItemModelTester tester(&bulk->females(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    // Two neighbouring rows and a separate one: F2, F3 and F5 go. Removing rows shifts those after
    // them, so a removal that used stale row numbers would take the wrong females.
    select(*bulk, {1, 2, 4});
    bulk->cmdRemove->click();
    EXPECT_EQ(listed(*bulk), (QStringList{"F1", "F4", "F6"}));

    ScriptedMessages messages;
    select(*bulk, {});
    bulk->cmdRemove->click();
    EXPECT_EQ(messages.texts(), QStringList{"Please select one or more names to remove from the list?"});
    EXPECT_EQ(listed(*bulk), (QStringList{"F1", "F4", "F6"}));

    // A heading press sorts by the names; the list empties for a group of none.
    bulk->females().sort(0, Qt::DescendingOrder);
    EXPECT_EQ(listed(*bulk), (QStringList{"F6", "F4", "F1"}));
    // Choosing a group replaces the list, so a name without members leaves it empty instead of
    // keeping the earlier rows.
    bulk->cboGroup->setEditText(QStringLiteral("(Nobody)"));
    EXPECT_EQ(listed(*bulk), QStringList());
    discardingClose::close(bulk);
}

// The typed name must match a whole group name, with or without brackets and in either case. Parts
// of a name and SQL wildcards must find nothing extra.
TEST_F(BulkMating, AGroupListsTheFemalesHoldingThatWholeGroup)
{
    // Each animal guards one mistake. Ann is in two groups, the second without a closing comma;
    // Bea's group merely begins like Alpha; Cat's has an underscore, which as a LIKE wildcard
    // would also match Alpha. Max holds the right group but is male.
    female("Ann", QStringLiteral("(Alpha),(Beta)"));
    female("Bea", QStringLiteral("(Alphabet),"));
    female("Cat", QStringLiteral("(A_pha),"));
    // Stored through rma, while the case below types a plain apostrophe: the search has to bring
    // the typed text to the stored form before comparing.
    female("Dot", validate::rma(QStringLiteral("(Owner's),")));
    female("Eve", QString());
    animal({{"name", "Max"}, {"sex", "male"}, {"grouped", "(Alpha),"}});
    frmAddBulkMating* bulk = open();
    bulk->cboGroup_MouseDown();
    EXPECT_GE(bulk->cboGroup->findText(QStringLiteral("(Alpha)")), 0);

    // "A" is only the start of a group and "%" would match everything if used as a pattern, so
    // both expect an empty list. As each text replaces the last, every case also shows that the
    // earlier females are gone.
    const struct {
        const char* typed;
        QStringList names;
    } cases[] = {
        {"(Alpha)", {"Ann"}},         {"Alpha", {"Ann"}},     {"alpha", {"Ann"}},
        {"(Beta)", {"Ann"}},          {"A", {}},              {"A_pha", {"Cat"}},
        {"%", {}},                    {"Owner's", {"Dot"}},   {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        bulk->cboGroup->setEditText(QString::fromLatin1(c.typed));
        EXPECT_EQ(listed(*bulk), c.names);
    }

    // Opening the list refills it and keeps both the text and the females.
    bulk->cboGroup->setEditText(QStringLiteral("(Alpha)"));
    // Calls the handler that fills the drop-down. Refilling a combo can change its text, and a
    // changed text would list other females, so both are checked.
    bulk->cboGroup_MouseDown();
    EXPECT_EQ(bulk->cboGroup->currentText(), QStringLiteral("(Alpha)"));
    EXPECT_EQ(listed(*bulk), QStringList{"Ann"});
    discardingClose::close(bulk);
}

// A group keeps its dead and sold members; a sire recorded as deceased is
// used only when the user says so.
TEST_F(BulkMating, AGroupListsItsLivingUnsoldFemalesAndADeadSireIsUsedOnlyOnYes)
{
    // Ann is given no deceased value and Dot an explicit "False"; both must count as living. Bea
    // and Cat share the group and are left out for one reason each.
    const QString ann = female("Ann", QStringLiteral("(Pen 3),"));
    animal({{"name", "Bea"}, {"sex", "female"}, {"grouped", "(Pen 3),"}, {"deceased", "True"}});
    animal({{"name", "Cat"}, {"sex", "female"}, {"grouped", "(Pen 3),"}, {"sold", "True"}});
    const QString dot = animal({{"name", "Dot"}, {"sex", "female"}, {"grouped", "(Pen 3),"}, {"deceased", "False"}});
    const QString duke = animal({{"name", "Duke"}, {"sex", "male"}});
    const QString rex = animal({{"name", "Rex"}, {"prefix", "Ch."}, {"sex", "male"}, {"deceased", "True"}});
    const QString question = QStringLiteral("Ch. Rex is recorded as deceased. Use him as the sire?");

    const struct {
        const char* sire;
        QString id;
        std::optional<messages::Answer> answer; // none: no question is asked
        bool stored;
    } cases[] = {
        {"living", duke, std::nullopt, true},
        {"deceased, Yes", rex, messages::Answer::Yes, true},
        {"deceased, No", rex, messages::Answer::No, false},
    };
    // Each round opens a new window on an empty breeding table, so the rows found belong to that
    // round's sire.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sire);
        ASSERT_TRUE(file().exec(QStringLiteral("DELETE FROM breeding")));
        frmAddBulkMating* bulk = open();
        bulk->cboGroup->setEditText(QStringLiteral("(Pen 3)"));
        EXPECT_EQ(listed(*bulk), (QStringList{"Ann", "Dot"})) << "the dead and the sold are left out";
        bulk->picFather->setChosen(c.id == rex ? QStringLiteral("Ch. Rex") : QStringLiteral("Duke"), c.id);
        bulk->cboBreed->setEditText(QStringLiteral("Rex"));
        bulk->txtMated->setText(QStringLiteral("2024-01-10"));

        ScriptedMessages messages;
        // An answer is scripted only where a question is expected, and the count of messages below
        // proves that a living sire raises none.
        if (c.answer) messages.answer(*c.answer);
        bulk->cmdSave->click();

        ASSERT_EQ(messages.shown().size(), c.answer ? 1U : 0U);
        if (c.answer) {
            EXPECT_EQ(messages.shown().front().text, question);
            EXPECT_EQ(messages.shown().front().title, QStringLiteral("Add Bulk Mating"));
            EXPECT_TRUE(messages.shown().front().question);
        }
        // The two bars in a row mark the empty note, since this test enters none.
        const QString common = QStringLiteral("|2024-01-10|2024-03-13||Rex");
        const QStringList expected{c.id + "|" + ann + common, c.id + "|" + dot + common};
        EXPECT_EQ(stored(), c.stored ? expected : QStringList());
        QWidget* shown = window->editWindows().find(QLatin1String(frmAddBulkMating::windowName));
        EXPECT_EQ(shown, c.stored ? nullptr : bulk) << "kept open for another sire";
        // After a successful save the window is closed, so the pointer is used again only if the
        // registry still holds it.
        if (shown) discardingClose::close(bulk);
    }
}

// Saving is one unit: a refusal halfway must undo the rows before it and keep the window with its
// entries, so that a second press can store the whole list.
TEST_F(BulkMating, AFailedRowStoresNoneAndSaveAgainStoresThemOnce)
{
    const QString duke = animal({{"name", "Duke"}, {"sex", "male"}});
    const QStringList mothers{female("F1"), female("F2"), female("F3")};
    // Refuses an insert while the table holds exactly one row: the first female goes in and the
    // second fails. Finding no rows afterwards therefore proves that the first was undone.
    ASSERT_TRUE(file().exec(QStringLiteral("CREATE TRIGGER refuseSecond BEFORE INSERT ON breeding "
                                           "WHEN (SELECT count(*) FROM breeding) = 1 "
                                           "BEGIN SELECT RAISE(ABORT, 'second row refused'); END")));
    frmAddBulkMating* bulk = open();
    bulk->fillBulkMatingList(mothers);
    fillIn(*bulk, duke);
    {
        ScriptedMessages messages;
        bulk->cmdSave->click();
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(messages.texts().first().startsWith(QStringLiteral("Error saving record - ")));
        EXPECT_TRUE(messages.texts().first().contains(QStringLiteral("second row refused")));
    }
    EXPECT_EQ(stored(), QStringList());
    ASSERT_EQ(window->editWindows().find(QLatin1String(frmAddBulkMating::windowName)), bulk) << "kept open";

    ASSERT_TRUE(file().exec(QStringLiteral("DROP TRIGGER refuseSecond")));
    bulk->cmdSave->click();
    // Three rows and not four: nothing of the failed attempt is left, and the retry stores each
    // female once without the form being filled in again.
    EXPECT_EQ(stored().size(), 3);
}

// Plus returns while the picker is still open, so the test can work it from outside; the females
// arrive when it closes with OK.
TEST_F(BulkMating, PlusAddsTheFemalesPickedOnceThePickerClosesAndCancelAddsNone)
{
    const QString ann = female("Ann");
    const QString bea = female("Bea");
    animal({{"name", "Max"}, {"sex", "male"}});
    frmAddBulkMating* bulk = open();
    bulk->txtId->setText(ann); // an earlier pick does not come back

    bulk->cmdAdd->click();
    frmNamePicker* picker = frmNamePicker::current();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->multiSelect);
    picker->btnCancel->click();
    EXPECT_EQ(listed(*bulk), QStringList());

    bulk->cmdAdd->click();
    // Fetched again because Cancel closed the first picker, and its pointer must not be reused.
    picker = frmNamePicker::current();
    ASSERT_NE(picker, nullptr);
    picker->btnShowAll->click();
    // Selects Max along with the two females, so that the filtering by sex is left to the bulk
    // mating window.
    picker->lstPickName->selectAll();
    picker->btnOk->click();
    EXPECT_EQ(listed(*bulk), (QStringList{"Ann", "Bea"})) << "the male picked is passed over";
    // The row's tag carries the animal's id, here checked for the second female.
    EXPECT_EQ(bulk->lstFemales->rowTag(1).toString(), bea);
    discardingClose::close(bulk);
}

// The threshold counts selected animals, not females: one row is refused with a message, while a
// female and a male together open the window with just the female listed.
TEST_F(BulkMating, TheMatingsPageOpensItForTwoOrMoreAnimalsOfTheSearchList)
{
    const QString ann = female("Ann");
    const QString max = animal({{"name", "Max"}, {"sex", "male"}});
    RecordList* search = window->searchPane().lstSearch;
    // Fills the search list's model directly, so the test does not depend on a search or its
    // sorting.
    searchlist::SearchListParts::of(search).model().setRows({{ann, "Ann", {}, {}}, {max, "Max", {}, {}}});

    ScriptedMessages messages;
    search->selectionModel()->select(search->model()->index(0, 0),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    section().addBulkMatings();
    EXPECT_EQ(messages.texts(), QStringList{"No record selected in SEARCH list."});
    EXPECT_EQ(window->editWindows().find(QLatin1String(frmAddBulkMating::windowName)), nullptr);

    // Select without Clear adds this row to the first one, which brings the selection to two.
    search->selectionModel()->select(search->model()->index(1, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    section().addBulkMatings();
    auto* bulk = qobject_cast<frmAddBulkMating*>(window->editWindows().find(QLatin1String(frmAddBulkMating::windowName)));
    ASSERT_NE(bulk, nullptr);
    EXPECT_EQ(listed(*bulk), QStringList{"Ann"});
    discardingClose::close(bulk);
}

// Exercises the model without a window or database. The third value given to append is the shown
// name with its prefix, which decides the order: "Ch. Ann" comes after "Cat" because h follows a,
// although the plain name "Ann" would come first.
TEST(BulkMatingModel, KeepsItsRowsAndSortsThemByTitleName)
{
    bulkmating::FemalesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setHeading(QStringLiteral("Dam"));
    model.append({"2", "Bea", "Bea", "female"});
    model.append({"1", "Ann", "Ch. Ann", "female"});
    model.append({"3", "Cat", "Cat", "Female"});
    model.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(model.ids(), (QStringList{"2", "3", "1"})) << "Bea, Cat, Ch. Ann";
    EXPECT_EQ(model.index(2, 0).data(bulkmating::FemalesModel::NameRole).toString(), QStringLiteral("Ann"));
    EXPECT_EQ(model.index(2, 0).data(bulkmating::FemalesModel::IdRole).toString(), QStringLiteral("1"));
    // Removes Bea and Cat, the first two rows after the sort, so the id left shows that removal
    // works on the sorted order and not on the order of appending.
    EXPECT_TRUE(model.removeRows(0, 2));
    EXPECT_EQ(model.ids(), QStringList{"1"});
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
