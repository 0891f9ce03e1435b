// The Health, Breeding and Finance sections on their own, over a window that
// records what they ask of it: the record buttons each page and each row
// click offers, the option combos they fill and the hold on the other
// fillers around a load, the search list's chosen animals, the record
// windows, and the current animal and the page refresh the health notes ask
// for.
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/financesection.h"
#include "windows/mainwindow/healthsection.h"

#include "widgets/publicvar.h"
#include "windows/closeallforms.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/editwindows/tablistowner.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/mainwindow/layout/tables.h"
#include "windows/treatments/frmaddhealth.h"
#include "windows/treatments/healthnotesevents.h"
#include "windows/weightchart/weightchart.h"
#include "support/publicvarguard.h"
#include "support/scriptedinput.h"
#include "support/scriptedmessages.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QMenu>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using mainwindow::RecordButton;

// Joins the names with single spaces in the order the set is iterated, so a test can compare a
// whole row of buttons as one string: Add then Edit gives "Add Edit". Both button overrides of
// RecordingWindow go through here.
QString buttonNames(const mainwindow::RecordButtons& buttons)
{
    // A name's position is the numeric value of its enumerator. The thirteen names cover the
    // values 0 to 12, so a RecordButton added or moved in the enum needs the same change here, or
    // the expected strings of the tests no longer fit.
    static const char* const names[] = {"Add",    "AddBulk", "Edit", "Delete",   "Calendar", "Done",    "NotDone",
                                        "Export", "Pdf",     "PdfChart", "Print", "Html",    "HtmlList"};
    QStringList shown;
    for (const RecordButton button : buttons) shown << QString::fromLatin1(names[static_cast<int>(button)]);
    return shown.join(QLatin1Char(' '));
}

// Every interface the three sections reach, writing down each request as
// "name argument"; the option combos behave as the main window's do.
class RecordingWindow final : public mainwindow::HealthSectionHost,
                              public mainwindow::BreedingSectionHost,
                              public mainwindow::FinanceSectionHost,
                              public mainwindow::CurrentAnimal,
                              public mainwindow::PageRefresh,
                              public mainwindow::OptionCombos,
                              public mainwindow::ListFillHolder,
                              public mainwindow::RecordWindows,
                              public editwindows::TabListOwner {
public:
    explicit RecordingWindow(QWidget* parent) : registry(parent, *this) {}

    // Requests in the order they came, repeats included. The tests mostly compare the whole list,
    // so an extra, missing or reordered request fails them.
    QStringList calls;
    QStringList chosenAnimals;
    // Not owned. It stays null until a test points it at a selection model of its own, which has
    // to live as long as a section may ask for it.
    QItemSelectionModel* selection = nullptr;
    editwindows::EditWindowRegistry registry;
    // No file is open for these sections, unless a test hands one.
    std::shared_ptr<Herd> openHerd() const override { return herd; }
    // Null by default, which the sections see as no open file. The bulk matings cases put a herd
    // here to get past that check.
    std::shared_ptr<Herd> herd;

    void showRecordButtons(const mainwindow::RecordButtons& buttons) override
    {
        calls << QStringLiteral("buttons ") + buttonNames(buttons);
    }
    // The flag is written as 1 or 0, so enabling Edit and Delete reads "enableRecordButtons Edit
    // Delete 1".
    void enableRecordButtons(const mainwindow::RecordButtons& buttons, bool enabled) override
    {
        calls << QStringLiteral("enableRecordButtons %1 %2").arg(buttonNames(buttons)).arg(enabled);
    }
    // Questions about the search list go to `asked` and not to `calls`, so a test can check them
    // apart from the requests that change something.
    QItemSelectionModel* searchListSelection() const override
    {
        asked << QStringLiteral("searchListSelection");
        return selection;
    }
    QStringList chosenSearchAnimals() const override
    {
        asked << QStringLiteral("chosenSearchAnimals");
        return chosenAnimals;
    }
    void SetCurrentAnimal(const QString& id) override { calls << QStringLiteral("SetCurrentAnimal ") + id; }
    void forgetCurrentAnimal() override { calls << QStringLiteral("forgetCurrentAnimal"); }
    bool currentAnimalArriving() const override { return false; }
    void refreshTab() override { calls << QStringLiteral("refreshTab"); }
    void RunTabProcess(const QString& caption) override { calls << QStringLiteral("RunTabProcess ") + caption; }

    bool dontFillList() const override { return held_; }
    // Leaves the hold as it finds it: a section that wants the other fillers quiet during the load
    // has to call holdListFills itself, and the expected calls show where it does.
    void cboLoadOptions(QComboBox* combo) override
    {
        calls << QStringLiteral("cboLoadOptions ") + combo->objectName();
        loadRows(combo);
    }
    // Holds the fillers itself while the rows and the chosen index change, without writing a
    // holdListFills entry. The flag ends false whatever it was before the call.
    void loadOptionRows(QComboBox* combo, int row) override
    {
        calls << QStringLiteral("loadOptionRows %1 %2").arg(combo->objectName()).arg(row);
        held_ = true;
        loadRows(combo);
        combo->setCurrentIndex(row);
        held_ = false;
    }
    // The year requests are written down only; the combo is left as it was.
    void cboLoadYears(QComboBox* combo, qint64 extra) override
    {
        calls << QStringLiteral("cboLoadYears %1 %2").arg(combo->objectName()).arg(extra);
    }
    void refreshYearCombo(QComboBox* combo, qint64 extra) override
    {
        calls << QStringLiteral("refreshYearCombo %1 %2").arg(combo->objectName()).arg(extra);
    }
    // The hold is a flag and not a count. For the calls 1, 1, 0, 0 of the Diet page the flag is
    // already false after the first 0, and the last one changes nothing but the list of calls.
    void holdListFills(bool held) override
    {
        held_ = held;
        calls << QStringLiteral("holdListFills %1").arg(held);
    }
    // Written down although it returns a reference, because the health notes test checks that the
    // registry is asked for before the page is refreshed.
    editwindows::EditWindowRegistry& recordWindows() override
    {
        calls << QStringLiteral("recordWindows");
        return registry;
    }

    int optionIndex(const QString&) const override { return 0; }
    void refillTabList(editwindows::TabList, int) override {}
    void clearTabRowId(editwindows::TabList) override {}

    // Mutable because the const overrides above write to it. The fixture does not clear it, so a
    // test that compares it twice has to clear it in between.
    mutable QStringList asked;

private:
    // Seven rows, so the indexes 0 to 6 can be chosen. Adding to an empty combo can make its first
    // row current, so the index is put back to -1 and the choice is left to the caller. These
    // changes emit the combo's signals, which is why the hold matters.
    static void loadRows(QComboBox* combo)
    {
        combo->clear();
        for (int row = 0; row < 7; ++row) combo->addItem(QStringLiteral("Option %1").arg(row));
        combo->setCurrentIndex(-1);
    }

    // Answered by dontFillList, and set by both holdListFills and loadOptionRows.
    bool held_ = false;
};

// A bare main window holding only the three sections' controls, and the
// sections over the recording window.
class SectionsOnTheirOwn : public ::testing::Test {
protected:
    // The initialisers follow the order of the members: the frame comes first, then the content
    // inside it, then the builder that takes both. Clearing publicVar.A before the sections exist
    // means they start with no named animal, on which the Diet page's expected option depends.
    SectionsOnTheirOwn() : content(new QWidget(&frame)), builder(&frame, content), window(&frame)
    {
        publicVar.A.reset();
        frame.setCentralWidget(content);
        content->resize(1024, 624);
        // Registered before the build, so that the class name is known when the tables' controls
        // are created.
        builder.addCustomClass(QStringLiteral("weightChart"),
                               [](QWidget* parent) -> QWidget* { return new weightChart(parent); });
        // The tables of the three sections are joined and built in one go, so one registry serves
        // all the sections.
        std::vector<layout::ControlSpec> controls;
        std::vector<layout::ListSpec> lists;
        for (const auto& table : {layout::healthControls(), layout::breedingControls(), layout::financeControls()})
            controls.insert(controls.end(), table.begin(), table.end());
        for (const auto& table : {layout::healthLists(), layout::breedingLists(), layout::financeLists()})
            lists.insert(lists.end(), table.begin(), table.end());
        builder.build(controls, lists);
        const layout::ControlRegistry& registry = builder.registry();
        // The same object fills every slot, since RecordingWindow implements all the interfaces a
        // section takes. Requests from different sections therefore end up in one list, in their
        // true order.
        health = std::make_unique<HealthSection>(
            HealthSection::Window{window, window, window, window, window, window}, registry, &frame);
        breeding = std::make_unique<BreedingSection>(BreedingSection::Window{window, window, window, window},
                                                     registry, &frame);
        finance = std::make_unique<FinanceSection>(FinanceSection::Window{window, window, window, window}, registry, &frame);
        // The lambda runs when the registry creates the window, not here, so it takes the herd
        // held at that moment.
        window.registry.setFactory(QLatin1String(frmAddHealth::windowName),
                                   [this] { return new frmAddHealth(window, window.openHerd(), &frame); });
        // Requests made while the sections were built and the frame was shown are dropped, so a
        // test starts from an empty list.
        frame.show();
        window.calls.clear();
    }
    // The sections go first, while the window and the controls they were given still exist. Then
    // the forms a test opened are closed, and the posted deferred deletions are carried out at
    // once, because no event loop will run to do it before the frame goes.
    ~SectionsOnTheirOwn() override
    {
        health.reset();
        breeding.reset();
        finance.reset();
        startup::closeAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The page of a section's tab row shown and loaded once.
    template <typename Load>
    void showPage(TabPanel* tabs, int page, Load load)
    {
        {
            // With the signals blocked, moving to the page does not start a load through the tab
            // row, so the calls come from the one explicit load below. The block ends before that
            // load, which runs with signals working.
            const QSignalBlocker quiet(tabs);
            tabs->setValue(page);
        }
        window.calls.clear();
        load();
    }

    // Declared first, so it is constructed before the constructor body resets publicVar.A and
    // destroyed after the sections, the window and the frame.
    PublicVarGuard saved;
    QMainWindow frame;
    // Owned by the frame, its parent, and so never deleted here.
    QWidget* content;
    layout::Builder builder;
    // Declared before the sections, which keep using it, so it outlives them even without the
    // resets in the destructor.
    RecordingWindow window;
    std::unique_ptr<HealthSection> health;
    std::unique_ptr<BreedingSection> breeding;
    std::unique_ptr<FinanceSection> finance;
};

TEST_F(SectionsOnTheirOwn, EachHealthPageOffersItsButtonsAndFillsItsOptionsWhileTheOtherFillersWait)
{
    struct Case {
        int page;
        const char* key;
        QStringList calls;
    };
    // Diet and Weights load their combo under a second hold inside the section's own, hence the
    // doubled entries. Treatments has its combo filled by loadOptionRows, which adds no hold
    // entry, and Health Notes loads no options at all.
    const Case cases[] = {
        {0, "Treatments",
         {"holdListFills 1", "buttons Add Calendar Pdf Export HtmlList", "loadOptionRows cboVaccinationOptions 0",
          "holdListFills 0"}},
        {1, "Diet",
         {"holdListFills 1", "buttons Add Pdf Export Print HtmlList", "holdListFills 1", "cboLoadOptions cboDietOptions",
          "holdListFills 0", "holdListFills 0"}},
        {2, "Weights",
         {"holdListFills 1", "holdListFills 1", "cboLoadOptions cboWeightOptions", "holdListFills 0",
          "buttons Add Pdf Export Print PdfChart HtmlList", "holdListFills 0"}},
        {3, "Health Notes", {"holdListFills 1", "buttons Add Edit Pdf Print", "holdListFills 0"}},
    };
    // The pages are loaded one after another in the same section, so the Diet combo still has the
    // index from its own load when it is checked after the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        showPage(health->TabStripHealth, c.page, [this] { health->LoadHealth(); });
        EXPECT_EQ(window.calls, c.calls);
        EXPECT_EQ(publicVar.activeTab, QString::fromLatin1(c.key));
    }
    // Without a named animal the Diet page starts on all animals' feedings today.
    EXPECT_EQ(health->cboDietOptions->currentIndex(), 2);
}

TEST_F(SectionsOnTheirOwn, EachBreedingAndFinancePageOffersItsButtons)
{
    struct Case {
        int section;  // 2 Breeding, 3 Finance
        int page;
        const char* key;
        QStringList calls;
    };
    // The order within a row is part of the check: Mating fills its options before it shows its
    // buttons, the Finance pages do the reverse. Heat loads its options without a hold, and
    // Produce alone also enables Edit and Delete afterwards.
    const Case cases[] = {
        {2, 0, "Heat", {"buttons Add Calendar Export Pdf Print HtmlList", "cboLoadOptions cboHeatOptions"}},
        {2, 1, "Mating",
         {"holdListFills 1", "cboLoadOptions cboBreedOptions", "holdListFills 0",
          "buttons Add AddBulk Calendar Export Pdf Print HtmlList"}},
        {2, 2, "Pairs",
         {"buttons Pdf Print HtmlList", "holdListFills 1", "cboLoadYears cboLitterYear 0", "holdListFills 0"}},
        {3, 0, "Purchases",
         {"buttons Add Edit Delete Export Pdf Print", "holdListFills 1", "cboLoadOptions cboPurchaseOptions", "holdListFills 0"}},
        {3, 1, "For Sale",
         {"buttons Add Edit Delete Export Pdf Print", "holdListFills 1", "cboLoadOptions cboForSaleOptions", "holdListFills 0"}},
        {3, 2, "Sold",
         {"buttons Add Edit Delete Export Pdf Print", "holdListFills 1", "cboLoadOptions cboSaleOptions", "holdListFills 0"}},
        {3, 3, "Produce",
         {"buttons Add Edit Delete Pdf Export PdfChart Print", "holdListFills 1", "cboLoadOptions cboProduceOptions", "holdListFills 0",
          "enableRecordButtons Edit Delete 1"}},
        {3, 4, "Expenditure",
         {"buttons Add Edit Delete Export Pdf Print", "holdListFills 1", "cboLoadOptions cboFinanceOptions", "holdListFills 0"}},
        {3, 5, "Waiting",
         {"buttons Add Edit Delete Done NotDone Pdf Print", "holdListFills 1", "cboLoadOptions cboWaitingOptions", "holdListFills 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        if (c.section == 2) showPage(breeding->TabStripBreeding, c.page, [this] { breeding->LoadBreeds(); });
        else showPage(finance->TabStripFinance, c.page, [this] { finance->LoadFinance(); });
        EXPECT_EQ(window.calls, c.calls);
        EXPECT_EQ(publicVar.activeTab, QString::fromLatin1(c.key));
    }
    // Opening the Pairs page's year list refills its years, keeping the one chosen.
    window.calls.clear();
    // Emitting the signal stands in for a press on the combo. The list is refreshed with
    // refreshYearCombo, not loaded again with cboLoadYears as on showing the page.
    Q_EMIT breeding->cboLitterYear->mouseDown(0, 0);
    EXPECT_EQ(window.calls, QStringList{QStringLiteral("refreshYearCombo cboLitterYear 0")});
}

// The click handlers are called directly with row 0. The button request has to be the single call,
// so a click that also reloaded a list or changed the current animal would fail here.
TEST_F(SectionsOnTheirOwn, ARowClickOffersTheButtonsForTheChosenRecord)
{
    struct Case {
        const char* list;
        std::function<void()> click;
        QString buttons;
    };
    const std::vector<Case> cases = {
        {"treatments", [this] { health->lstReminders_CellClick(0); },
         QStringLiteral("buttons Add Edit Delete Calendar Done NotDone Pdf Html")},
        {"weights", [this] { health->lstWeight_CellClick(0); }, QStringLiteral("buttons Add Edit Delete Pdf Print")},
        {"diet", [this] { health->lstDiet_CellClick(0); }, QStringLiteral("buttons Add Edit Delete Pdf Print")},
        {"heat", [this] { breeding->lstHeat_CellClick(0); },
         QStringLiteral("buttons Add Edit Delete Calendar Export Pdf Print")},
        {"matings", [this] { breeding->lstMating_CellClick(0); },
         QStringLiteral("buttons Add Edit Delete Calendar Export Pdf Print")},
        {"pairs", [this] { breeding->lstLitters_CellClick(0); }, QStringLiteral("buttons Edit")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        window.calls.clear();
        c.click();
        EXPECT_EQ(window.calls, QStringList{c.buttons});
    }
}

TEST_F(SectionsOnTheirOwn, TheHealthNotesReachTheCurrentAnimalThePageRefreshAndTheRecordWindows)
{
    // The section is reached through the shared events object alone; the test calls nothing on it
    // for these two signals.
    HealthNotesEvents& events = HealthNotesEvents::instance();
    Q_EMIT events.sectionReloadRequested();
    EXPECT_EQ(window.calls, QStringList{QStringLiteral("refreshTab")});

    window.calls.clear();
    Q_EMIT events.notesSaved(QStringLiteral("12"));
    // Stops the test before the first two entries are read if fewer came. Later entries belong to
    // the reload and are left unchecked, as the page tests cover them.
    ASSERT_GE(window.calls.size(), 2);
    EXPECT_EQ(window.calls.first(), QStringLiteral("SetCurrentAnimal 12"));
    // The section loads again, on the page it shows.
    EXPECT_EQ(window.calls.at(1), QStringLiteral("holdListFills 1"));

    // The notes window opens from the window's record windows; with none
    // open, its close step reloads the page first.
    window.calls.clear();
    health->editHealth();
    // The order matters: the registry is asked for first, then the page is refreshed. The window
    // found below was made by the factory set in the fixture, whose destructor closes it again.
    EXPECT_EQ(window.calls, (QStringList{QStringLiteral("recordWindows"), QStringLiteral("refreshTab")}));
    EXPECT_NE(window.registry.find<frmAddHealth>(), nullptr);
}

TEST_F(SectionsOnTheirOwn, TheBreedingSectionWorksOnTheAnimalsChosenInTheSearchList)
{
    // A group from the heat list's menu takes the search list's chosen rows:
    // with a row chosen it goes as far as the missing database.
    QStandardItemModel searchRows(2, 1);
    // One of the two rows is selected, enough for the menu action to go on to the name prompt.
    // Both models are locals of this test, and the window merely points to them.
    QItemSelectionModel chosen(&searchRows);
    chosen.select(searchRows.index(1, 0), QItemSelectionModel::Select);
    window.selection = &chosen;
    {
        // The message and the prompt are answered by script, so both helpers have to exist before
        // the action runs. Their scope ends before the cases below set up messages of their own.
        ScriptedMessages messages;
        const ScriptedInput groupName(QStringLiteral("Mares"));
        QMenu menu;
        breeding->lstHeat_ConstructContextualMenu(&menu);
        ASSERT_EQ(menu.actions().size(), 1);
        breeding->lstHeat_ContextualMenuAction(menu.actions().first());
        EXPECT_EQ(window.asked, QStringList{QStringLiteral("searchListSelection")});
        EXPECT_EQ(groupName.prompts(), QStringList{QStringLiteral("Enter a new group name")});
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Error updating record - No database is open")});
    }

    // The bulk matings want a database, then two or more chosen animals.
    struct Case {
        const char* name;
        QString dataPath;
        QStringList chosenAnimals;
        QStringList asked;
        QString message;
    };
    // In the first case two animals are chosen, which would be enough, yet `asked` stays empty:
    // the database check comes first and ends the work. In the second a herd is held, so the
    // animals are asked for, and one is too few.
    const Case cases[] = {
        {"no database", QString(), {QStringLiteral("4"), QStringLiteral("5")}, {},
         QStringLiteral("Please open a database first")},
        {"one animal", QStringLiteral("Herd.qbx"), {QStringLiteral("4")}, {QStringLiteral("chosenSearchAnimals")},
         QStringLiteral("No record selected in SEARCH list.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessages messages;
        // Its connection is never opened: only whether a file is held counts.
        window.herd = c.dataPath.isEmpty() ? nullptr
                                           : std::make_shared<Herd>(std::make_shared<db::Connection>(),
                                                                    std::make_shared<User>(), HerdFolders{});
        window.chosenAnimals = c.chosenAnimals;
        // Drops the question left by the group menu above and by the case before, so the
        // comparison covers this case alone.
        window.asked.clear();
        breeding->addBulkMatings();
        EXPECT_EQ(window.asked, c.asked);
        EXPECT_EQ(messages.texts(), QStringList{c.message});
    }
}

} // namespace
