// Opening the treatment window from the main window and the calendar, its
// edit face, Update and Delete, and what closing it hands back.
#include "treatmentwindowfixture.h"

#include "base/languagedictionary.h"
#include "data/animals/animal.h"
#include "data/db/user.h"
#include "widgets/menuaddedit.h"
#include "windows/frmcalendar.h"
#include "windows/mainwindow/tabrecordfills.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

// These tests drive the treatment window through the real main window and compare what reaches the
// vaccinations table, the message log and the main list. SetUp stores two animals and one
// treatment; editRow then picks a row and presses the record bar's Edit button, so the same path
// runs as for a user. State shared between windows, publicVar.editmode and the health section's
// currentVaccinationId, is often left stale on purpose to show that opening or closing the window
// resets it. Some cases run in a loop on one fixture, so each starts by clearing the rows or
// noting how many messages were already shown.
class TreatmentEdit : public TreatmentWindowFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because addBeast, addTreatment and health() all work on
        // what it sets up.
        TreatmentWindowFixture::SetUp();
        bella = addBeast({.name = "Bella", .prefix = "Oak"});
        // Rex is stored with owner "False", which makes him the animal that is not the breeder's
        // own; the calendar test relies on this for its notice.
        rex = addBeast({.name = "Rex", .owner = "False"});
        row = addTreatment(bella, QStringLiteral("2024-05-01"));
        // Every treatment in the main list, so a refill shows the stored rows.
        health().cboVaccinationOptions->clear();
        // The tests choose an option by its position, so this order matters: index 4 is "not done"
        // and index 5 is "all".
        health().cboVaccinationOptions->addItems({"last year", "year", "animal", "animal not done", "not done", "all"});
    }
    void TearDown() override
    {
        // existing() is asked instead of instance(), so a test that never used the calendar does
        // not get one built here.
        if (frmCalendar* calendar = frmCalendar::existing()) calendar->close();
        TreatmentWindowFixture::TearDown();
    }
    HealthSection& health() const { return window->healthSection(); }
    QStringList mainListIds() const
    {
        // The ids are collected from column 0 in row order, so a comparison with this list checks
        // the sorting as well as the contents.
        QStringList ids;
        for (int r = 0; r < health().lstReminders->rowCount(); ++r) ids << health().lstReminders->cell(r, 0);
        return ids;
    }
    frmAddVaccination* editRow(const QString& id)
    {
        // The Edit button takes its record from the current id and its kind from the active tab,
        // so both are set before the click. The result is null when no window opened, which is why
        // callers assert it first.
        health().currentVaccinationId = id;
        publicVar.activeTab = QStringLiteral("Treatments");
        window->recordBar().btnGenericEdit->click();
        return window->editWindows().find<frmAddVaccination>();
    }

    QString bella, rex, row;
};

TEST_F(TreatmentEdit, AddOnTheTreatmentsPageOpensAFreshWindowForManyAnimals)
{
    // A chosen row and a raised edit flag are left over on purpose: Add must ignore both and leave
    // them cleared.
    health().currentVaccinationId = row;
    publicVar.activeTab = QStringLiteral("Treatments");
    publicVar.editmode = true;
    window->recordBar().btnGenericAdd->click();

    frmAddVaccination* added = window->editWindows().find<frmAddVaccination>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->windowTitle(), QStringLiteral("Add Treatment"));
    EXPECT_EQ(added->mode(), editwindows::Mode::Add);
    EXPECT_FALSE(publicVar.editmode);
    EXPECT_TRUE(health().currentVaccinationId.isEmpty()) << "the closing steps ran with no window open";
    EXPECT_EQ(added->contentArea()->size(), QSize(674, 441));
    EXPECT_EQ(added->cmdSave->text(), QStringLiteral("Save"));
    EXPECT_TRUE(added->cmdDelete->isHidden());
    EXPECT_TRUE(added->lblInfo->text().startsWith(QStringLiteral("Check one or more names on the list.\n")));
    EXPECT_NE(added->menus(), nullptr);
    EXPECT_EQ(added->menus()->FileQuit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_TRUE(added->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_FALSE(added->windowFlags() & Qt::WindowMaximizeButtonHint);

    // A second Add closes the open window first.
    QPointer<frmAddVaccination> first = added;
    // The window is deleted on close, but that deletion is only posted. The next line delivers it
    // by hand, since no event loop runs here, and the QPointer then turns null.
    window->recordBar().btnGenericAdd->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(window->editWindows().find<frmAddVaccination>(), nullptr);
}

TEST_F(TreatmentEdit, EditShowsTheRowAloneInTheNarrowFaceTitledWithItsAnimal)
{
    // The row is changed in the database to hold a backtick, a capitalised "Yes" and notes, so the
    // checks below show the conversion on reading: the backtick comes back as an apostrophe and
    // "Yes" ticks the box.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE vaccinations SET vaccination = 'Myxo`s jab', "
                                                     "done = 'Yes', notes = 'Left leg' WHERE id = ?"),
                                      {row}));
    frmAddVaccination* edit = editRow(row);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->windowTitle(), QStringLiteral("Edit treatment for Bella (Oak)"));
    EXPECT_EQ(edit->mode(), editwindows::Mode::Edit);
    EXPECT_EQ(edit->rowId(), row);
    EXPECT_EQ(edit->contentArea()->size(), QSize(394, 325));
    // With the animal list hidden, the edit frame has to sit at the left edge of the narrowed
    // window.
    EXPECT_EQ(edit->fmeEdit->x(), 0);
    // The element type is spelled out because these controls are of different widget classes and
    // would not deduce to one. isHidden() is true for a widget that was itself hidden, whatever
    // its parent shows.
    for (QWidget* hidden : std::initializer_list<QWidget*>{edit->SearchList, edit->optCStock, edit->lblFilter,
                                                          edit->imgHeart, edit->cboGroup, edit->cboCage,
                                                          edit->fmeSchedule, edit->lblGroup, edit->lblCage,
                                                          edit->cmdSelectAll, edit->cmdClear})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_EQ(edit->cmdSave->text(), QStringLiteral("Update"));
    EXPECT_FALSE(edit->cmdDelete->isHidden());
    EXPECT_EQ(edit->txtID->text(), row);
    // The stored 2024-05-01 is displayed day first.
    EXPECT_EQ(edit->txtVacsDate->text(), QStringLiteral("01/05/2024"));
    EXPECT_EQ(edit->cboVaccination->currentText(), QStringLiteral("Myxo's jab"));
    EXPECT_EQ(edit->cboCategory->currentText(), QStringLiteral("Routine"));
    EXPECT_TRUE(edit->chkDone->isChecked());
    EXPECT_EQ(edit->txtNotes->toPlainText(), QStringLiteral("Left leg"));
    EXPECT_EQ(edit->lblInfo->text(),
              QStringLiteral("Edit the date and treatment.\nClick 'Done' if the treatment has been administered."));
}

TEST_F(TreatmentEdit, UpdateWritesTheFiveColumnsOrRefusesWithoutWriting)
{
    // The field said holds just the messages of its own case, and open tells whether the window
    // must still be there after the Save.
    struct Case {
        const char* name;
        const char* date;
        const char* treatment;
        bool done;
        bool rowGone;
        QString stored; // dueDate|vaccination|category|done|notes|nameId
        QStringList said;
        bool open;
    };
    // A typed 02/06/2024 is stored as 2024-06-02, while a date already in SQL form goes in
    // unchanged. Refused cases expect the values addTreatment gave the row,
    // "2024-05-01|Worming|Routine|no|first|1", so a partial write would show. The last case
    // expects no row at all.
    const std::vector<Case> cases = {
        {"done", "02/06/2024", "Rex's booster", true, false, "2024-06-02|Rex`s booster|Owner`s pick|yes|Fine`s|1", {},
         false},
        {"not done", "2024-06-03", "Booster", false, false, "2024-06-03|Booster|Owner`s pick|no|Fine`s|1", {}, false},
        {"no date", "", "Booster", false, false, "2024-05-01|Worming|Routine|no|first|1",
         {"Please enter the treatment date in a valid format"}, true},
        {"no treatment", "02/06/2024", "", false, false, "2024-05-01|Worming|Routine|no|first|1",
         {"Please enter a short description of the treatment\n"}, true},
        {"the row went meanwhile", "02/06/2024", "Booster", false, true, "",
         {"Error updating record - the record no longer exists"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting again from one new row keeps an earlier case's update out of the next
        // comparison.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM vaccinations")));
        const QString id = addTreatment(bella, QStringLiteral("2024-05-01"));
        frmAddVaccination* edit = editRow(id);
        ASSERT_NE(edit, nullptr);
        type(edit->txtVacsDate, QString::fromLatin1(c.date));
        type(edit->cboVaccination, QString::fromLatin1(c.treatment));
        type(edit->cboCategory, QStringLiteral("Owner's pick"));
        edit->chkDone->setChecked(c.done);
        edit->txtNotes->setPlainText(QStringLiteral("Fine's"));
        // The row is removed after the window has loaded it, so the update finds no record to
        // change and has to report that.
        if (c.rowGone) {
            ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM vaccinations")));
        }
        // The message log grows across the cases; this count marks where the present case begins.
        const size_t before = messages.shown().size();

        save(edit);

        const QStringList rows = stored(QStringLiteral("dueDate, vaccination, category, done, notes, nameId"));
        // value(0) gives an empty string when there are no rows, which matches the case whose row
        // went. The next check rules out an update that inserted a second row.
        EXPECT_EQ(rows.value(0), c.stored);
        EXPECT_LE(rows.size(), 1);
        QStringList said;
        for (size_t i = before; i < messages.shown().size(); ++i) said << messages.shown()[i].text;
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(isOpen(), c.open);
        // A refusal leaves its window open, so it is closed before the next case replaces the row.
        // A message shown by this close falls before the next case's count.
        if (isOpen()) window->editWindows().find<frmAddVaccination>()->close();
    }
}

// Sorted by a heading, a row chosen, edited and updated: the list refilled
// as the window closes keeps that order, and the same record stays chosen,
// so a Delete there removes the row the user sees.
TEST_F(TreatmentEdit, ASortedListRefilledAfterAnUpdateKeepsItsOrderAndChosenRow)
{
    const QString second = addTreatment(rex, QStringLiteral("2024-05-02"));
    const QString third = addTreatment(bella, QStringLiteral("2024-05-03"));
    // The list must be on screen for the mouse click further down, so its page is brought to the
    // front.
    window->chooseTabHeading(1);
    health().LoadHealth();
    // The options are put in again after LoadHealth, so that index 5 surely means "all" when it is
    // selected.
    health().cboVaccinationOptions->clear();
    health().cboVaccinationOptions->addItems({"last year", "year", "animal", "animal not done", "not done", "all"});
    health().cboVaccinationOptions->setCurrentIndex(5);
    RecordList* list = health().lstReminders;
    ASSERT_EQ(mainListIds(), (QStringList{row, second, third})) << "by due date";
    constexpr int nameColumn = 3;
    clickHeading(list, nameColumn);
    // The second click on the same heading turns the order round to descending, which the last
    // check of this test still expects after the refill.
    clickHeading(list, nameColumn);
    const QStringList sorted{second, row, third}; // Rex first, then Bella's two as they stood
    ASSERT_EQ(mainListIds(), sorted);
    ASSERT_TRUE(list->isVisible());
    // visualRect gives a usable place for the click only if the cell lies inside the viewport,
    // hence the scroll first.
    list->scrollTo(list->model()->index(2, 4));
    const QRect place = list->visualRect(list->model()->index(2, 4));
    // A real click is used instead of setting the id, so the list's own selection has to make the
    // third treatment the current one.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    ASSERT_EQ(health().currentVaccinationId, third);

    QTest::mouseClick(window->recordBar().btnGenericEdit, Qt::LeftButton);
    frmAddVaccination* edit = window->editWindows().find<frmAddVaccination>();
    ASSERT_NE(edit, nullptr);
    edit->txtNotes->setPlainText(QStringLiteral("Right leg"));
    save(edit);
    ASSERT_FALSE(isOpen());
    ASSERT_EQ(stored(QStringLiteral("notes")).size(), 3);

    EXPECT_EQ(mainListIds(), sorted);
    EXPECT_EQ(list->selectedRows(), QList<int>{2});
    // The new notes in the list prove that it was read again; without this check an untouched list
    // would pass the order and selection checks too.
    EXPECT_EQ(list->cell(2, 8), QStringLiteral("Right leg"));
    EXPECT_EQ(health().currentVaccinationId, third);
    EXPECT_EQ(list->header()->sortIndicatorSection(), nameColumn);
    EXPECT_EQ(list->header()->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(TreatmentEdit, DeleteAsksAndOnlyYesRemovesTheRowAndClosesTheWindow)
{
    // A second treatment, of another animal, shows that Delete removes the chosen row and nothing
    // else.
    const QString other = addTreatment(rex, QStringLiteral("2024-05-02"));
    health().cboVaccinationOptions->setCurrentIndex(5);
    frmAddVaccination* edit = editRow(row);
    ASSERT_NE(edit, nullptr);

    // The answer is set before the click, because the question is asked and answered within it.
    messages.answer(messages::Answer::No);
    QTest::mouseClick(edit->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("Are you sure you want to permanently delete this record?"));
    EXPECT_TRUE(messages.shown().back().question);
    EXPECT_EQ(stored().size(), 2);
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(edit->mode(), editwindows::Mode::Edit);

    messages.answer(messages::Answer::Yes);
    QTest::mouseClick(edit->cmdDelete, Qt::LeftButton);
    // stored() without columns gives nameId|dueDate, so what remains is Rex's treatment.
    EXPECT_EQ(stored(), QStringList{rex + QStringLiteral("|2024-05-02")});
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(publicVar.editmode);
    EXPECT_TRUE(health().currentVaccinationId.isEmpty());
    EXPECT_EQ(mainListIds(), QStringList{other});
}

TEST_F(TreatmentEdit, ClosingRefillsTheMainListWithTheOptionKeptAtOpening)
{
    const QString notDone = addTreatment(rex, QStringLiteral("2024-05-03"));
    // This done treatment tells the two options apart: "all" would list it, "not done" must not.
    addTreatment(rex, QStringLiteral("2024-05-04"), QStringLiteral("yes"));
    health().cboVaccinationOptions->setCurrentIndex(4); // not done
    // The window keeps the option that is selected at this moment; the change to "all" on the next
    // line must not affect the refill.
    frmAddVaccination* added = frmAddVaccination::openForAdd(window->editWindows());
    health().cboVaccinationOptions->setCurrentIndex(5); // all, chosen meanwhile
    // With the list emptied, the rows found after the close can only come from the refill.
    health().lstReminders->clearRows();
    health().currentVaccinationId = row;
    publicVar.editmode = true;

    added->close();
    EXPECT_EQ(mainListIds(), (QStringList{row, notDone}));
    EXPECT_TRUE(health().currentVaccinationId.isEmpty());
    EXPECT_FALSE(publicVar.editmode);
}

TEST_F(TreatmentEdit, TheCalendarsWindowAddsHandsBackToTheCalendarAndNamesAnAnimalThatIsNotStock)
{
    struct Case {
        const char* name;
        QString animal; // "" nothing saved
        QStringList said;
    };
    const std::vector<Case> cases = {
        {"closed without a save", "", {}},
        {"saved for the breeder's own", bella, {}},
        {"saved for another's animal", rex,
         {"Treatments has been saved but may not appear in the calendar if they are not your stock."}},
    };
    // Each round opens the calendar, adds from its menu and ends with the calendar back on screen,
    // either after a plain close or after a Save.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmCalendar* calendar = frmCalendar::instance(window->openHerd());
        calendar->show();
        health().currentVaccinationId = row;
        publicVar.editmode = true; // left by another window: the calendar's window adds all the same
        const size_t before = messages.shown().size();

        const QList<QAction*> items = calendar->Toolbar11->actions();
        // The toolbar action is looked up by object name, so its position may change; Treatment
        // has to stay the second entry of its menu.
        const auto add = std::find_if(items.begin(), items.end(),
                                      [](QAction* item) { return item->objectName() == QLatin1String("btnAdd"); });
        ASSERT_NE(add, items.end());
        // Emptied here so that the rows counted after the window closes show a rebuild, not what
        // was there before.
        calendar->lstCalendar->clearRows();
        QAction* treatment = (*add)->menu()->actions().value(1);
        ASSERT_NE(treatment, nullptr);
        EXPECT_EQ(treatment->text(), QStringLiteral("Treatment"));
        treatment->trigger();
        frmAddVaccination* added = window->editWindows().find<frmAddVaccination>();
        ASSERT_NE(added, nullptr);
        EXPECT_TRUE(added->returnsToCalendar());
        EXPECT_EQ(added->mode(), editwindows::Mode::Add);
        EXPECT_FALSE(calendar->isVisible());

        if (c.animal.isEmpty()) {
            added->close();
        } else {
            // Ticking this lists animals beyond the breeder's own, so that Rex can be picked as
            // well.
            tick(added->optCStock); // every animal
            type(added->txtVacsDate, QStringLiteral("01/03/2024"));
            type(added->cboVaccination, QStringLiteral("Rabies"));
            pick(added->SearchList, {c.animal});
            save(added);
        }
        EXPECT_FALSE(isOpen());
        EXPECT_TRUE(calendar->isVisible()) << "built again and shown";
        EXPECT_GT(calendar->lstCalendar->rowCount(), 0) << "rebuilt, with the row of today";
        EXPECT_TRUE(calendar->windowTitle().endsWith(QStringLiteral(" - ") + calendar->cboFilter->currentText()));
        QStringList said;
        for (size_t i = before; i < messages.shown().size(); ++i) said << messages.shown()[i].text;
        EXPECT_EQ(said, c.said);
        // A window opened from the main window clears this id as it closes; one opened from the
        // calendar must leave it alone.
        EXPECT_EQ(health().currentVaccinationId, row) << "the main list is not the calendar's";
        calendar->close();
        // Posted deletions are carried out now, so no closed window lingers into the next case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TreatmentEdit, TheUsersLanguageReachesTheWordsButNotTheInstructionsOrTheTitledName)
{
    auto dictionary = std::make_shared<LanguageDictionary>();
    // The instructions and the "Edit treatment for " title have entries here although they must
    // stay in English. Without those entries the checks for unchanged text would pass even if the
    // window did look them up.
    for (const auto& [program, user] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Add Treatment", "Neue Behandlung"}, {"My", "Meine"}, {"Update", "Speichern"},
             {"Schedule every", "Alle"}, {"Check one or more names on the list.", "Namen ankreuzen."},
             {"Edit the date and treatment.", "Datum bearbeiten."}, {"Edit treatment for ", "Behandlung von "},
             {"Are you sure you want to permanently delete this record", "Wirklich l\u00f6schen"}})
        dictionary->insert(QString::fromUtf8(program), QString::fromUtf8(user));
    // The dictionary has to be in place before the windows open, as their words are checked
    // straight after opening.
    publicVar.dictLanguage = dictionary;

    frmAddVaccination* added = frmAddVaccination::openForAdd(window->editWindows());
    EXPECT_EQ(added->windowTitle(), QStringLiteral("Neue Behandlung"));
    // Only "My" has an entry, so the label becomes a translated word followed by the untranslated
    // "Dogs".
    EXPECT_EQ(added->lblFilter->text(), QStringLiteral("Meine Dogs"));
    EXPECT_EQ(added->Label3->text(), QStringLiteral("Alle"));
    EXPECT_TRUE(added->lblInfo->text().startsWith(QStringLiteral("Check one or more names on the list.")));

    frmAddVaccination* edit = editRow(row);
    EXPECT_EQ(edit->windowTitle(), QStringLiteral("Edit treatment for Bella (Oak)"));
    EXPECT_EQ(edit->cmdSave->text(), QStringLiteral("Speichern"));
    EXPECT_TRUE(edit->lblInfo->text().startsWith(QStringLiteral("Edit the date and treatment.")));
    QTest::mouseClick(edit->cmdDelete, Qt::LeftButton);
    // The dictionary key has no question mark, so the mark must be added after the lookup.
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Wirklich l\u00f6schen?"));
}

TEST_F(TreatmentEdit, EditWithoutAChosenRowOpensNothing)
{
    health().currentVaccinationId.clear();
    // The edit routine is called directly, without the button, and must itself do nothing when no
    // id is chosen.
    tabrecordfills::editTreatmentRecord(*window);
    EXPECT_FALSE(isOpen());
}

} // namespace
