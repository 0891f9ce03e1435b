// Opening the diet window from the main window's Diet page, its two faces,
// the feeding-time lists, loading, Update and Delete, and what closing hands
// back to the main window.
#include "dietwindowfixture.h"

#include "base/languagedictionary.h"
#include "data/animals/animal.h"
#include "data/health/diet.h"
#include "data/db/errorlog.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/menuaddedit.h"
#include "support/testfiles.h"

#include <QDir>

namespace {

// Opens the diet window through the main window's record bar, works its controls, then compares
// the diet table, the Diet list and the messages with what each step should leave. Every test
// starts from two animals and one stored feeding, and most reach the window through pressAdd or
// editRow, which click the same buttons a user would. The window and the main window share the
// edit mode in publicVar and the chosen row in the health page, so tests set these before a click
// and read them after a close. Closing only posts the window's deletion, so a test that needs the
// object gone must flush that event itself.
class DietEdit : public DietWindowFixture {
protected:
    // The options have to be in the combo box before an index can be chosen, and the feeding needs
    // Bella's id, so the order of these steps matters.
    void SetUp() override
    {
        DietWindowFixture::SetUp();
        bella = addBeast({.name = "Bella", .prefix = "Oak"});
        // Owner "False" keeps Rex out of the breeder's own stock, so the Add window's list is
        // expected to show Bella alone.
        rex = addBeast({.name = "Rex", .owner = "False"});
        // Days count from Sunday as 1, so "3" is Tuesday. The apostrophe is there on purpose: the
        // window shows it as typed, while a saved feed holds a backtick in its place.
        row = addFeeding(bella, QStringLiteral("3"), QStringLiteral("07:30"), QStringLiteral("Bella's oats"));
        giveDietOptions();
        health().cboDietOptions->setCurrentIndex(3); // all week
    }
    // The active tab decides which page the shared Add button serves, so it is set before the
    // click. The window is then looked up in the registry, which gives null when none is open;
    // callers assert on that before using it.
    frmAddDiet* pressAdd()
    {
        publicVar.activeTab = QStringLiteral("Diet");
        window->recordBar().btnGenericAdd->click();
        return window->editWindows().find<frmAddDiet>();
    }
    // The chosen row must be in place before the click, because Edit takes the feeding from it. If
    // a diet window is already open, that same window comes back with the new row loaded.
    frmAddDiet* editRow(const QString& id)
    {
        health().currentDietId = id;
        publicVar.activeTab = QStringLiteral("Diet");
        window->recordBar().btnGenericEdit->click();
        return window->editWindows().find<frmAddDiet>();
    }
    static QStringList entries(const ComboBox* box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        return texts;
    }
    // Gives the whole log, which may already hold lines, so a test takes it before and after a
    // step and compares the two.
    static QString logText()
    {
        return QString::fromUtf8(testfiles::readFile(QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("log.txt"))));
    }

    // Ids are kept as text, the form in which the queries and the lists give them back.
    QString bella, rex, row;
};

TEST_F(DietEdit, AddOpensAFreshWindowWithTheListAtTheLeftAndTheFilledTimeLists)
{
    // A chosen row and edit mode are left over on purpose: the checks below can then show that Add
    // clears both, which they could not if the two began empty and false.
    health().currentDietId = row;
    publicVar.editmode = true;
    frmAddDiet* added = pressAdd();

    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->windowTitle(), QStringLiteral("Add Schedule"));
    EXPECT_EQ(added->mode(), editwindows::Mode::Add);
    EXPECT_FALSE(publicVar.editmode);
    EXPECT_TRUE(health().currentDietId.isEmpty()) << "the closing steps ran with no window open";
    // The week option chosen in SetUp is still in force, so the refilled list holds the Tuesday
    // feeding whatever day the test runs.
    EXPECT_EQ(dietListIds(), QStringList{row}) << "and refilled the Diet list";
    // The widths add up: the list takes 0 to 248, a gap of 20 follows, and the group box runs from
    // 268 for 274, ending at 542.
    EXPECT_EQ(added->contentArea()->size(), QSize(542, 431));
    EXPECT_EQ(added->SearchList->geometry(), QRect(0, 46, 248, 342));
    EXPECT_EQ(added->fmeEdit->geometry(), QRect(268, 46, 274, 316));
    EXPECT_EQ(added->cmdSave->text(), QStringLiteral("Save"));
    EXPECT_TRUE(added->cmdDelete->isHidden());
    for (QWidget* shown : std::initializer_list<QWidget*>{added->optCStock, added->lblFilter, added->imgHeart,
                                                          added->cmdSelectAll, added->cmdClear})
        EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
    EXPECT_EQ(added->lblInfo->text(), QStringLiteral("Check one or more names on the list.\nEnter the day and feed details."));
    EXPECT_EQ(added->lblFilter->text(), QStringLiteral("My Dogs"));
    EXPECT_EQ(shownIds(added->SearchList), QStringList{bella}) << "the breeder's own stock";
    // "Everyday" takes entry 0, which lets the entries 1 to 7 match the stored day numbers, Sunday
    // to Saturday.
    EXPECT_EQ(entries(added->cboDay), (QStringList{"Everyday", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday",
                                                   "Friday", "Saturday"}));
    QStringList hours;
    // Pads to two digits, so 7 becomes "07", the form in which a time is stored.
    for (int hour = 0; hour < 24; ++hour) hours << QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(entries(added->cboHour), hours);
    EXPECT_EQ(entries(added->cboMinutes), (QStringList{"00", "15", "30", "45"}));
    EXPECT_NE(added->menus(), nullptr);
    EXPECT_TRUE(added->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_FALSE(added->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(added->windowFlags() & Qt::WindowMinimizeButtonHint);

    // A second Add closes the open window first.
    QPointer<frmAddDiet> first = added;
    pressAdd();
    // Delivers the pending deletion without an event loop; until then the QPointer would still
    // point to the closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(window->editWindows().find<frmAddDiet>(), nullptr);
}

// Titled as an edit with the feeding's own animal, whichever is current; a
// feeding whose animal is gone names none.
TEST_F(DietEdit, EditShowsTheGroupBoxAloneTitledWithTheRowsAnimal)
{
    struct Case {
        const char* current;
        bool animalGone;
        const char* title;
    };
    // The case with the missing animal must stay last, since it changes the row that all cases
    // share and nothing puts it back.
    const std::vector<Case> cases = {
        {"Bella", false, "Edit Diet - Bella"}, {"Rex", false, "Edit Diet - Bella"}, {"Rex", true, "Edit Diet"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Adds a new animal each time, so even the current "Bella" of the first case is a
        // different record from the feeding's own animal.
        window->SetCurrentAnimal(addBeast({.name = c.current}));
        if (c.animalGone) {
            // No animal has the id 999, so the feeding stays but its name can't be found, and the
            // title ends after "Edit Diet".
            ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE diet SET nameId = '999' WHERE id = ?"), {row}));
        }
        frmAddDiet* edited = editRow(row);

        ASSERT_NE(edited, nullptr);
        EXPECT_EQ(edited->windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(edited->mode(), editwindows::Mode::Edit);
        EXPECT_EQ(edited->rowId(), row);
        EXPECT_EQ(edited->retainCboIndex, 3);
        EXPECT_TRUE(publicVar.editmode);
        EXPECT_EQ(edited->contentArea()->size(), QSize(274, 396));
        // With the list hidden, the group box moves from x 268 to 0 and the content shrinks to its
        // width of 274.
        EXPECT_EQ(edited->fmeEdit->geometry(), QRect(0, 46, 274, 316));
        EXPECT_EQ(edited->cmdSave->text(), QStringLiteral("Update"));
        EXPECT_FALSE(edited->cmdDelete->isHidden());
        EXPECT_EQ(edited->lblInfo->text(), QStringLiteral("Edit the feed details"));
        for (QWidget* hidden : std::initializer_list<QWidget*>{edited->SearchList, edited->optCStock, edited->lblFilter,
                                                               edited->imgHeart, edited->cmdSelectAll, edited->cmdClear})
            EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
        // An open window would be reused by the next Edit, so each case closes its own to get a
        // newly opened one.
        edited->close();
    }
}

TEST_F(DietEdit, AStoredFeedingLoadsWithItsDayAndTimeChosenInTheLists)
{
    struct Case {
        const char* day;
        const char* time;
        const char* shownDay;
        int dayEntry;
        const char* hour;
        const char* minutes;
    };
    // Days outside 1 to 7 choose no entry. The 0 matters most: taken as a list position it would
    // show "Everyday". The time "7:30" checks that a single-digit hour still finds the entry "07".
    const std::vector<Case> cases = {
        {"3", "07:30", "Tuesday", 3, "07", "30"},
        {"7", "7:30", "Saturday", 7, "07", "30"},
        {"1", "18:45", "Sunday", 1, "18", "45"},
        {"0", "07:30", "", -1, "07", "30"},
        {"-1", "07:30", "", -1, "07", "30"},
        {"9", "", "", -1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.day) + " " + c.time);
        // The ampersand must come through as plain text, neither dropped nor taken as a shortcut
        // mark.
        const QString id = addFeeding(rex, QString::fromLatin1(c.day), QString::fromLatin1(c.time), "Hay & Bella's oats");
        frmAddDiet* edited = editRow(id);
        ASSERT_NE(edited, nullptr);
        EXPECT_EQ(edited->txtId->text(), id);
        EXPECT_EQ(edited->cboDay->currentText(), QString::fromLatin1(c.shownDay));
        EXPECT_EQ(edited->cboDay->currentIndex(), c.dayEntry);
        EXPECT_EQ(edited->chosenDay(), c.dayEntry);
        EXPECT_EQ(edited->cboHour->currentText(), QString::fromLatin1(c.hour));
        EXPECT_EQ(edited->cboMinutes->currentText(), QString::fromLatin1(c.minutes));
        EXPECT_EQ(edited->txtDiet->toPlainText(), QStringLiteral("Hay & Bella's oats"));

        // Opening a list rebuilds it and keeps the entry shown.
        edited->cboDay->showPopup();
        edited->cboDay->hidePopup();
        // "Everyday" and seven days make 8; a rebuild that added to the old entries would give 16.
        EXPECT_EQ(edited->cboDay->count(), 8);
        EXPECT_EQ(edited->cboDay->currentText(), QString::fromLatin1(c.shownDay));
        // For the days that match no entry this must still be -1, so merely opening the list may
        // not pick one.
        EXPECT_EQ(edited->chosenDay(), c.dayEntry);
        edited->close();
    }
}

// Each case adds its own feeding for Rex, edits and saves it, then compares the stored row with a
// copy taken before. A refused save must leave that row as it was, keep the window open and say
// why.
TEST_F(DietEdit, UpdateRewritesTheDayTimeAndFeedAndStoresOnlyDaysTheListsShow)
{
    struct Case {
        const char* name;
        const char* storedDay;
        const char* storedTime;
        const char* day; // "" leaves the day as loaded
        // True types the day into the box, false picks it from the list. The typed "friday" in
        // small letters must still be stored as 6.
        bool typedDay;
        QString stored; // nameId|day|time|feed, or "" for unchanged
        QStringList said;
    };
    const QString unchanged;
    // A stored text starts after the animal's id, which the check puts in front: "|6|18:45|Hay" is
    // compared as id, Rex's id, 6, 18:45 and Hay.
    const std::vector<Case> cases = {
        {"Friday at 18:45", "3", "07:30", "Friday", false, "|6|18:45|Hay", {}},
        {"nothing changed", "3", "7:30", "", false, "|3|07:30|Hay", {}},
        {"a typed day", "3", "07:30", "friday", true, "|6|18:45|Hay", {}},
        {"every day", "3", "07:30", "Everyday", false, unchanged, {"Please choose a day\n"}},
        {"a stored day 0 left as it is", "0", "07:30", "", false, unchanged, {"Please choose a day\n"}},
        {"a stored day -1 left as it is", "-1", "07:30", "", false, unchanged, {"Please choose a day\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = addFeeding(rex, QString::fromLatin1(c.storedDay), QString::fromLatin1(c.storedTime), "Oats");
        // Relies on the newest feeding coming last, so that the row read here is the one just
        // added.
        const QString before = feedings(QStringLiteral("id, nameId, day, time, feed")).last();
        // Messages pile up over the cases, so the count so far marks where this case's own begin.
        const size_t said = messages.shown().size();
        frmAddDiet* edited = editRow(id);
        ASSERT_NE(edited, nullptr);
        if (c.typedDay) type(edited->cboDay, QString::fromLatin1(c.day));
        else if (*c.day) choose(edited->cboDay, QString::fromLatin1(c.day));
        // This case leaves day and time as loaded, which shows that "7:30" is written back as
        // "07:30". Its feed is still retyped below.
        if (QString(c.name) != QLatin1String("nothing changed")) {
            choose(edited->cboHour, QStringLiteral("18"));
            choose(edited->cboMinutes, QStringLiteral("45"));
        }
        typeFeed(edited->txtDiet, QStringLiteral("Hay"));

        save(edited);

        const QString after = feedings(QStringLiteral("id, nameId, day, time, feed")).last();
        if (c.stored.isEmpty()) {
            EXPECT_EQ(after, before);
            EXPECT_TRUE(dietOpen());
        } else {
            EXPECT_EQ(after, id + QLatin1Char('|') + rex + c.stored) << "the id and the animal stay";
            EXPECT_FALSE(dietOpen());
        }
        QStringList shown;
        for (size_t i = said; i < messages.shown().size(); ++i) shown << messages.shown()[i].text;
        // Successful saves are checked here too: their expected list is empty, so they must show
        // no message.
        EXPECT_EQ(shown, c.said);
        // A refused save's typing goes with its window: the next row opens anew.
        if (frmAddDiet* open = window->editWindows().find<frmAddDiet>()) discardingClose::close(open);
    }
    // The row from SetUp plus one for each of the six cases makes 7; a save that inserted instead
    // of updating would give more.
    EXPECT_EQ(feedings().size(), 1 + static_cast<qsizetype>(cases.size())) << "no row was added";
}

TEST_F(DietEdit, AFeedingDeletedMeanwhileIsLoggedOnceAndTheWindowStays)
{
    frmAddDiet* edited = editRow(row);
    // The row goes after the window has loaded it, so the save has an id that no longer matches
    // anything.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM diet")));
    const QString logBefore = logText();
    save(edited);
    EXPECT_TRUE(messages.shown().empty());
    // Comparing the full text, not just searching it, proves that exactly one line was added.
    EXPECT_EQ(logText(), logBefore + QStringLiteral("frmAddDiet: the record no longer exists\n"));
    EXPECT_TRUE(dietOpen());
    EXPECT_TRUE(feedings().isEmpty());
}

// Goes through the question twice in the same window. No must leave the rows, the window and edit
// mode alone; Yes must delete only the chosen feeding and run the closing steps.
TEST_F(DietEdit, DeleteAsksAndOnYesDeletesClosesAndRefillsTheDietList)
{
    const QString other = addFeeding(rex, QStringLiteral("5"), QStringLiteral("12:00"), QStringLiteral("Water"));
    const QString question = QStringLiteral("Are you sure you want to permanently delete this record?");

    frmAddDiet* edited = editRow(row);
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    messages.answer(messages::Answer::No);
    QTest::mouseClick(edited->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{question});
    EXPECT_TRUE(messages.shown().back().question);
    EXPECT_EQ(feedings().size(), 2);
    ASSERT_TRUE(dietOpen());
    EXPECT_TRUE(publicVar.editmode);

    health().cboDietOptions->setCurrentIndex(3);
    // Emptying the list first means the remaining feeding can only appear there through a refill.
    health().lstDiet->clearRows();
    messages.answer(messages::Answer::Yes);
    QTest::mouseClick(edited->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(feedings(QStringLiteral("id")), QStringList{other});
    EXPECT_FALSE(dietOpen());
    EXPECT_FALSE(publicVar.editmode);
    EXPECT_TRUE(health().currentDietId.isEmpty());
    EXPECT_EQ(dietListIds(), QStringList{other});
}

TEST_F(DietEdit, EveryCloseRefillsTheDietListWithTheOptionShownNowAndForgetsTheChosenRow)
{
    // Rex is current while the edited feeding is Bella's, so the two options give different lists:
    // today's for Rex holds one row, the whole week's would hold Bella's as well.
    window->SetCurrentAnimal(rex);
    const QString rexToday = addFeeding(rex, QString::number(diet::weekdayNumber(QDate::currentDate())),
                                        QStringLiteral("06:00"), QStringLiteral("Water"));
    struct Case {
        const char* name;
        std::function<void(frmAddDiet*)> close;
    };
    // The last way closes the window by replacing it, so a new Add window is left open and is
    // closed at the end of the loop.
    const std::vector<Case> cases = {
        {"the close box", [](frmAddDiet* diet) { diet->close(); }},
        {"an update", [this](frmAddDiet* diet) { save(diet); }},
        {"the main window's Add", [this](frmAddDiet*) { pressAdd(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        health().cboDietOptions->setCurrentIndex(3);
        frmAddDiet* edited = editRow(row);
        ASSERT_NE(edited, nullptr);
        health().cboDietOptions->setCurrentIndex(0); // the animal's feedings today, chosen meanwhile
        // The list and the chosen row are set to values the closing steps must change, so neither
        // check can pass on leftovers.
        health().lstDiet->clearRows();
        health().currentDietId = row;

        c.close(edited);

        EXPECT_EQ(dietListIds(), QStringList{rexToday});
        EXPECT_TRUE(health().currentDietId.isEmpty());
        if (frmAddDiet* open = window->editWindows().find<frmAddDiet>()) open->close();
    }
}

// The window opened for Add turns into an edit of the row without being replaced. The single row
// afterwards, with Wednesday stored as 4, shows that the save updated it and added none.
TEST_F(DietEdit, EditWhileTheWindowIsOpenLoadsTheFeedingIntoItAndItsSaveUpdates)
{
    frmAddDiet* added = pressAdd();
    ASSERT_NE(added, nullptr);
    frmAddDiet* edited = editRow(row);
    EXPECT_EQ(edited, added);
    EXPECT_EQ(edited->contentArea()->size(), QSize(542, 431)) << "the layout it opened with";
    EXPECT_EQ(edited->cboDay->currentText(), QStringLiteral("Tuesday"));
    choose(edited->cboDay, QStringLiteral("Wednesday"));
    save(edited);
    EXPECT_EQ(feedings(), QStringList{bella + QStringLiteral("|4|07:30|Bella`s oats")});
}

TEST_F(DietEdit, WithoutAChosenRowEditOpensNothing)
{
    health().currentDietId.clear();
    publicVar.activeTab = QStringLiteral("Diet");
    window->recordBar().btnGenericEdit->click();
    EXPECT_FALSE(dietOpen());
}

TEST_F(DietEdit, TheFeedsContextMenuHoldsTheWindowsOwnEditItems)
{
    frmAddDiet* added = pressAdd();
    // Keyboard focus goes to widgets of the active window, so the window is made active before its
    // feed box is used.
    QApplication::setActiveWindow(added);
    EXPECT_EQ(contextMenuOf(added->txtDiet), editItems(added->menus()));
    EXPECT_EQ(added->menus()->EditCut->text(), QStringLiteral("Cu&t"));

    typeFeed(added->txtDiet, QStringLiteral("Hay"));
    // Cut takes only selected text, so without this the trigger would leave the feed in place.
    added->txtDiet->selectAll();
    added->menus()->EditCut->trigger(); // the first item of the menu above
    EXPECT_TRUE(added->txtDiet->toPlainText().isEmpty());
}

// The window's control that holds the focused widget (a combo box for its text field).
QString focusedControl(const frmAddDiet* diet)
{
    // Climbs from the focused widget to the nearest named ancestor that has a parent inside the
    // window. Names starting with "qt_" belong to Qt's own inner parts, such as a scroll area's
    // viewport, and are passed over so that the control around them is reported.
    for (QWidget* w = QApplication::focusWidget(); w && w != diet; w = w->parentWidget())
        if (!w->objectName().isEmpty() && w->parentWidget() && w->parentWidget()->window() == diet
            && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return QStringLiteral("<none>");
}

// The controls Tab reaches from the first, one name each, until one comes round again.
QStringList tabbing(frmAddDiet* diet, QWidget* first)
{
    QApplication::setActiveWindow(diet);
    first->setFocus(Qt::TabFocusReason);
    QStringList reached{focusedControl(diet)};
    // The limit ends the loop even if the names never repeat. When Tab doesn't move the focus, the
    // same name comes back at once and the loop stops there.
    for (int presses = 0; presses < 20; ++presses) {
        // The key goes to whichever widget has the focus now, so each control gets the chance to
        // handle Tab itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString name = focusedControl(diet);
        if (reached.contains(name)) break;
        reached << name;
    }
    return reached;
}

TEST_F(DietEdit, TabRunsThroughTheFeedingsFieldsThenTheAnimalList)
{
    frmAddDiet* added = pressAdd();
    EXPECT_EQ(tabbing(added, added->cmdSave), (QStringList{"cmdSave", "cboMinutes", "cboHour", "cboDay", "txtDiet",
                                                           "cmdClear", "cmdSelectAll", "SearchList"}));
    // Without this, Edit would reuse the Add window and keep its layout, and the animal list would
    // still be among the stops.
    added->close();
    frmAddDiet* edited = editRow(row);
    // Hidden controls take no focus, so the list and its two buttons drop out here, just as
    // cmdDelete does when adding.
    EXPECT_EQ(tabbing(edited, edited->cmdDelete),
              (QStringList{"cmdDelete", "cmdSave", "cboMinutes", "cboHour", "cboDay", "txtDiet"}));
}

TEST_F(DietEdit, TheUsersLanguageReachesTheWordsButNotTheInstructionsOrTheFeedCaption)
{
    auto dictionary = std::make_shared<LanguageDictionary>();
    // Words that must stay in English, such as "Feed" and the instructions, have entries too;
    // otherwise their staying unchanged would prove nothing. "Dogs" has none, which is why the
    // filter reads "Meine Dogs".
    for (const auto& [program, user] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Add Schedule", "Futterplan"}, {"My", "Meine"}, {"Update", "Speichern"}, {"Day", "Tag"},
             {"Feed", "Futter"}, {"Tuesday", "Dienstag"}, {"Everyday", "T\u00e4glich"},
             {"Edit Diet", "Futter \u00e4ndern"}, {"Check one or more names on the list.", "Namen ankreuzen."},
             {"Edit the feed details", "Bearbeiten"}, {"Failed to delete record", "Nicht gel\u00f6scht"},
             {"Are you sure you want to permanently delete this record", "Wirklich l\u00f6schen"}})
        dictionary->insert(QString::fromUtf8(program), QString::fromUtf8(user));
    // Dictionary and font size are set before the window opens, so that it is built with both.
    publicVar.dictLanguage = dictionary;
    publicVar.gIntFontSize = 16;

    frmAddDiet* added = pressAdd();
    EXPECT_EQ(added->windowTitle(), QStringLiteral("Futterplan"));
    EXPECT_EQ(added->lblFilter->text(), QStringLiteral("Meine Dogs"));
    EXPECT_EQ(added->Label1->text(), QStringLiteral("Tag"));
    EXPECT_EQ(added->Label4->text(), QStringLiteral("Feed"));
    EXPECT_EQ(added->Label4->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(added->Label4->font().pointSize(), 11) << "the designed size, not the user's";
    // The user's size, as far as the window's boxes keep it: captions and values read alike.
    EXPECT_GT(added->Label1->font().pointSize(), 11);
    EXPECT_EQ(added->Label1->font().pointSize(), added->cboDay->font().pointSize());
    EXPECT_EQ(added->cboDay->itemText(0), QStringLiteral("T\u00e4glich"));
    EXPECT_TRUE(added->lblInfo->text().startsWith(QStringLiteral("Check one or more names on the list.")));

    added->close();
    window->SetCurrentAnimal(bella);
    frmAddDiet* edited = editRow(row);
    ASSERT_NE(edited, nullptr);
    // Only "Edit Diet" is looked up; the animal's name is joined on afterwards and stays as
    // stored.
    EXPECT_EQ(edited->windowTitle(), QStringLiteral("Futter \u00e4ndern - Bella"));
    EXPECT_EQ(edited->cmdSave->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(edited->lblInfo->text(), QStringLiteral("Edit the feed details"));
    EXPECT_EQ(edited->cboDay->currentText(), QStringLiteral("Dienstag"));
    // The day is known by its place in the list, so "Dienstag" still counts as 3.
    EXPECT_EQ(edited->chosenDay(), 3);

    // The trigger makes SQLite abort every delete on the table, which forces the failure path
    // while the row stays readable.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral(
        "CREATE TRIGGER keep BEFORE DELETE ON diet BEGIN SELECT RAISE(ABORT, 'kept'); END")));
    messages.answer(messages::Answer::Yes);
    QTest::mouseClick(edited->cmdDelete, Qt::LeftButton);
    // The question's entry has no question mark, yet the text shown ends in one, so the mark is
    // added after the translation.
    EXPECT_EQ(messages.texts(), (QStringList{"Wirklich l\u00f6schen?", "Nicht gel\u00f6scht"}));
    EXPECT_FALSE(dietOpen()) << "the window closes after Yes all the same";
    EXPECT_EQ(feedings().size(), 1);
}

} // namespace
