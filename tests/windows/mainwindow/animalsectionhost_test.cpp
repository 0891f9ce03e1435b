// The Animal section on its own, over a host that records what it asks of
// the window: its pages and rows call for their record buttons, the chart's
// clicks and the way back change the current animal, and the box menu's
// delete and the panel's Move Picture reach the window, all through the
// interfaces it was handed.
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/backhistory.h"

#include "data/animals/animal.h"
#include "widgets/publicvar.h"
#include "widgets/picturechooser.h"
#include "windows/closeallforms.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/mainwindow/layout/tables.h"
#include "support/publicvarguard.h"
#include "support/testdatabase.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using mainwindow::AnimalRecordButtons;

// Gives the word that follows "buttons " in a recorded call, so a failed comparison prints names
// instead of numbers. The switch has no default: a value outside the cases falls through to the
// "?" at the end, which matches no expected list.
QString buttonsName(AnimalRecordButtons buttons)
{
    switch (buttons) {
    case AnimalRecordButtons::Individual: return QStringLiteral("Individual");
    case AnimalRecordButtons::Journal: return QStringLiteral("Journal");
    case AnimalRecordButtons::JournalEntry: return QStringLiteral("JournalEntry");
    case AnimalRecordButtons::Tree: return QStringLiteral("Tree");
    case AnimalRecordButtons::DescendantsTable: return QStringLiteral("DescendantsTable");
    case AnimalRecordButtons::DescendantsTree: return QStringLiteral("DescendantsTree");
    case AnimalRecordButtons::Shows: return QStringLiteral("Shows");
    case AnimalRecordButtons::ShowEntry: return QStringLiteral("ShowEntry");
    case AnimalRecordButtons::Documents: return QStringLiteral("Documents");
    case AnimalRecordButtons::DocumentEntry: return QStringLiteral("DocumentEntry");
    }
    return QStringLiteral("?");
}

// Every interface the section is handed, writing down each request as
// "name argument". Making an animal current gives it the id as a window would.
class RecordingHost final : public mainwindow::AnimalSectionHost,
                            public mainwindow::CurrentAnimal,
                            public mainwindow::PageRefresh,
                            public mainwindow::OptionCombos {
public:
    // Requests in the order they arrive. A test clears this just before the step it examines and
    // compares the whole list afterwards, so an extra, missing or reordered request fails as
    // surely as a wrong one.
    QStringList calls;

    void showAnimalRecordButtons(AnimalRecordButtons buttons) override
    {
        calls << QStringLiteral("buttons ") + buttonsName(buttons);
    }
    void showPictureSwap() override { calls << QStringLiteral("showPictureSwap"); }
    void deleteAnimalAfterAsking(const QString& id) override { calls << QStringLiteral("deleteAnimalAfterAsking ") + id; }
    // This query and the other const ones give fixed answers and record nothing, so the section
    // may ask them any number of times without disturbing an expected list.
    QRect searchPaneArea() const override { return {0, 0, 280, 500}; }
    QItemSelectionModel* pickedSearchAnimals() const override { return nullptr; }
    bool animalSectionOnShow() const override { return true; }
    std::shared_ptr<Herd> openHerd() const override { return herd; }
    // The test's herd, handed to the section as the window hands the open one.
    std::shared_ptr<Herd> herd;

    void SetCurrentAnimal(const QString& id) override
    {
        calls << QStringLiteral("SetCurrentAnimal ") + id;
        // The global must really change, not just the record: the next chart click has to find the
        // animal it is leaving. After "12" is set here, a click on 34 can put 12 on the way back.
        publicVar.A = std::make_shared<Animal>();
        publicVar.A->id = id;
    }
    void forgetCurrentAnimal() override { calls << QStringLiteral("forgetCurrentAnimal"); }
    bool currentAnimalArriving() const override { return false; }

    void refreshTab() override { calls << QStringLiteral("refreshTab"); }
    void RunTabProcess(const QString& caption) override { calls << QStringLiteral("RunTabProcess ") + caption; }

    bool dontFillList() const override { return false; }
    void cboLoadOptions(QComboBox* combo) override { calls << QStringLiteral("cboLoadOptions ") + combo->objectName(); }
    void loadOptionRows(QComboBox* combo, int row) override
    {
        calls << QStringLiteral("loadOptionRows %1 %2").arg(combo->objectName()).arg(row);
    }
    // The number passed along is not recorded, here or in refreshYearCombo, so a test can only
    // tell which combo was meant.
    void cboLoadYears(QComboBox* combo, qint64) override { calls << QStringLiteral("cboLoadYears ") + combo->objectName(); }
    void refreshYearCombo(QComboBox* combo, qint64) override
    {
        calls << QStringLiteral("refreshYearCombo ") + combo->objectName();
    }
};

// The section's two tables in creation order.
std::vector<layout::ControlSpec> sectionControls()
{
    std::vector<layout::ControlSpec> controls = layout::animalTabControls();
    for (const layout::ControlSpec& spec : layout::pedigreePageControls()) controls.push_back(spec);
    // Both tables number their controls on one scale, so they are merged by that number. A stable
    // sort keeps equal numbers in the order they were appended, the animal tab's before the
    // pedigree page's.
    std::stable_sort(controls.begin(), controls.end(),
                     [](const layout::ControlSpec& a, const layout::ControlSpec& b) { return a.order < b.order; });
    return controls;
}

// Members are built from the top down and destroyed from the bottom up, so their order matters:
// content needs window as its parent, builder needs both, and saved goes last, after everything
// that may touch publicVar.
class AnimalSectionOnItsOwn : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setCentralWidget(content);
        content->resize(1024, 624);
        // The controls must exist before the section is made, because the section is given the
        // builder's registry of them.
        builder.build(sectionControls(), layout::animalTabLists());
        // One object fills the first four links, since it implements all four interfaces. Their
        // requests therefore land in a single list, and their order across interfaces can be
        // checked.
        section = std::make_unique<AnimalSection>(AnimalSectionLinks{host, host, host, host, history, content},
                                                  builder.registry(), &window);
        window.show();
        // Each test starts with no current animal; one that needs an animal sets it through the
        // host.
        publicVar.A.reset();
        host.herd = std::make_shared<Herd>(database.herd());
    }
    void TearDown() override
    {
        // The section goes first, while the window, the controls and the host it was linked to are
        // still alive.
        section.reset();
        startup::closeAllForms();
        // No event loop runs here, so objects given to deleteLater would linger. This deletes them
        // now, before the fixture's members go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    PublicVarGuard saved;
    TestDatabase database;
    RecordingHost host;
    BackHistory history;
    QMainWindow window;
    // Owned by the window through its parent, so it is never deleted here.
    QWidget* content = new QWidget(&window);
    layout::Builder builder{&window, content};
    std::unique_ptr<AnimalSection> section;
};

TEST_F(AnimalSectionOnItsOwn, EachPageAsksForItsRecordButtonsAndItsOptionRows)
{
    struct Case {
        int tab;
        int descendantView;  // the member of the view choice checked first, -1 none
        QStringList calls;
    };
    // The rows run in turn on one section, with no animal current. Tab 3 is set three times
    // running, so the tab row has to ask for a run even when its value does not change.
    const Case cases[] = {
        {1, -1, {QStringLiteral("buttons Journal"), QStringLiteral("cboLoadOptions cboJournalOptions")}},
        {2, -1, {QStringLiteral("buttons Tree")}},
        {3, 0, {QStringLiteral("buttons DescendantsTable")}},
        {3, 1, {QStringLiteral("buttons DescendantsTree")}},
        {3, 2, {QStringLiteral("buttons DescendantsTree")}},
        {4, -1, {QStringLiteral("buttons Shows"), QStringLiteral("loadOptionRows cboShowOptions 0")}},
        {5, -1, {QStringLiteral("buttons Documents")}},
        {0, -1, {QStringLiteral("buttons Individual")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        SCOPED_TRACE(c.descendantView);
        if (c.descendantView >= 0) {
            // Silences the group until the end of this block, so checking a view does not set off
            // the group's own handlers before the page is loaded.
            const QSignalBlocker quiet(section->optDescendantViewGroup());
            section->optDescendantViewGroup()->button(c.descendantView)->setChecked(true);
        }
        host.calls.clear();
        // The tab row asks the window to run the page; the window's run
        // loads it.
        section->tabstripIndividual->setValue(c.tab);
        // Exactly one request: the host only writes it down, so nothing of the page may load until
        // LoadAnimal is called below.
        EXPECT_EQ(host.calls, QStringList{QStringLiteral("RunTabProcess ") +
                                          section->tabstripIndividual->caption(c.tab)});
        host.calls.clear();
        section->LoadAnimal();
        EXPECT_EQ(host.calls, c.calls);
    }
}

TEST_F(AnimalSectionOnItsOwn, ChartClicksAndTheWayBackMakeTheAnimalCurrentThroughTheHost)
{
    host.SetCurrentAnimal(QStringLiteral("12"));
    host.calls.clear();
    section->chartBoxClicked(QStringLiteral("34"));
    section->chartBoxClicked(QStringLiteral("56"));
    // Newest first, with a comma after each id. Clicking 34 while 12 is current leaves "12,";
    // clicking 56 while 34 is current then gives "34,12,". The animal now shown, 56, is not in it.
    EXPECT_EQ(history.text(), QStringLiteral("34,12,"));
    EXPECT_FALSE(section->cvsBack->isHidden());
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("SetCurrentAnimal 34"), QStringLiteral("refreshTab"),
                                       QStringLiteral("SetCurrentAnimal 56"), QStringLiteral("refreshTab")}));

    host.calls.clear();
    // The first step takes 34 and leaves 12, so the button stays; the second takes 12 and hides
    // it. Going back adds nothing to the trail, or it would not end empty.
    section->cvsBack_MouseDown(0, 0);
    EXPECT_FALSE(section->cvsBack->isHidden());
    section->cvsBack_MouseDown(0, 0);
    EXPECT_TRUE(section->cvsBack->isHidden());
    EXPECT_TRUE(history.isEmpty());
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("SetCurrentAnimal 34"), QStringLiteral("refreshTab"),
                                       QStringLiteral("SetCurrentAnimal 12"), QStringLiteral("refreshTab")}));
}

TEST_F(AnimalSectionOnItsOwn, RowsBoxMenuAndPicturePanelAskTheHost)
{
    struct Case {
        const char* what;
        std::function<void(AnimalSection&)> act;
        QStringList calls;
    };
    // The delete row fixes an order: the host is asked first and the tab refreshed after it
    // returns. The picture row emits the panel's own signal, so it passes only if the section has
    // connected it.
    const Case cases[] = {
        {"journal row", [](AnimalSection& s) { s.lstJournal_CellClick(0); }, {QStringLiteral("buttons JournalEntry")}},
        {"show row", [](AnimalSection& s) { s.lstShows_CellClick(0); }, {QStringLiteral("buttons ShowEntry")}},
        {"document row", [](AnimalSection& s) { s.lstDocuments_CellClick(0, 0); },
         {QStringLiteral("buttons DocumentEntry")}},
        {"box menu delete", [](AnimalSection& s) { s.chartDeleteAnimal(QStringLiteral("7")); },
         {QStringLiteral("deleteAnimalAfterAsking 7"), QStringLiteral("refreshTab")}},
        {"move picture", [](AnimalSection& s) { Q_EMIT s.pictureChooser1->swapWanted(); },
         {QStringLiteral("showPictureSwap")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.calls.clear();
        c.act(*section);
        EXPECT_EQ(host.calls, c.calls);
    }
}

} // namespace
