// The table chooser through its real boxes and OK, with small callers that
// stand in for the import and the export window.
#include "windows/import/frmtablechoices.h"

#include "windows/import/tablechoicecaller.h"
#include "windows/mainwindow/mainwindowfixture.h"

#include "support/screenshots.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

using exchange::TableChoices;
using exchange::TableGroup;
using exchange::tableGroupCount;

namespace {

// A caller that records what it was handed and ends its run when told.
class FakeCaller : public QObject, public TableChoiceCaller {
    Q_OBJECT
public:
    // A default-built TableChoices has group 0 set and no other, which is why the tests expect {0}
    // from a caller nobody has written to.
    TableChoices flags;                  // starts as a new caller window's
    // Empty means the caller takes every group, as the exporter does throughout.
    std::set<TableGroup> unread;         // groups its run does not read
    std::vector<TableChoices> runs;      // the flags at each run
    // True ends the run inside runTableChoices(), so it is over before the click on OK returns.
    // False leaves it open until the test calls endRun().
    bool endsAtOnce = true;
    // Runs after the flags are recorded and before the run ends; an empty function is skipped.
    std::function<void()> duringRun;

    TableChoices tableChoices() const override { return flags; }
    void setTableChoices(const TableChoices& chosen) override { flags = chosen; }
    bool takesGroup(TableGroup group) const override { return !unread.count(group); }
    void runTableChoices() override
    {
        // Stores a copy, so later clicks or a second hand-over leave the record of this run as it
        // was.
        runs.push_back(flags);
        if (duringRun) duringRun();
        if (endsAtOnce) endRun();
    }
    QMetaObject::Connection onTableRunEnded(QObject* receiver, std::function<void()> slot) override
    {
        // The receiver is the context object, so the connection goes when it is destroyed, and an
        // end signalled afterwards calls nothing in a chooser that has gone.
        return connect(this, &FakeCaller::ended, receiver, std::move(slot));
    }
    void endRun() { Q_EMIT ended(); }

Q_SIGNALS:
    void ended();
};

// The flags with exactly these groups set.
TableChoices only(std::initializer_list<int> ticked)
{
    // Group 0 is set by default, so the array is cleared first; without that, only({2}) would give
    // {0, 2}. Indices are not range-checked and must lie between 0 and tableGroupCount - 1.
    TableChoices value;
    value.ticked.fill(false);
    for (const int index : ticked) value.ticked[static_cast<size_t>(index)] = true;
    return value;
}

// The indices come out in rising order, so a result can be compared directly with a literal such
// as {0, 1, 10}. This reads the boxes on screen, which may differ from the caller's flags until OK
// is pressed.
QList<int> tickedBoxes(const frmTableChoices* chooser)
{
    QList<int> ticked;
    for (int index = 0; index < tableGroupCount; ++index)
        if (chooser->chkChoice[static_cast<size_t>(index)]->isChecked()) ticked << index;
    return ticked;
}

// Reads the flags and returns the indices that are set, in rising order; it changes nothing. It is
// the counterpart of tickedBoxes() for what a caller holds.
QList<int> setFlags(const TableChoices& flags)
{
    QList<int> set;
    for (int index = 0; index < tableGroupCount; ++index)
        if (flags.ticked[static_cast<size_t>(index)]) set << index;
    return set;
}

// A click on the box's mark (a check box answers on its mark and caption only).
void click(QCheckBox* box)
{
    // The point is in the box's own coordinates: for a box 20 high it is (6, 10), near the left
    // edge and halfway down. A disabled box does not react to it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Puts the two fake callers behind the chooser's lookup by name, so that a test decides which
// window is found and whether it is open at all. Both callers are built anew for each test and
// start with default flags.
class TableChooser : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The lookup captures this fixture, so it must not outlive the test; the one it replaces
        // is kept for TearDown() to put back.
        previous_ = frmTableChoices::setCallerLookup([this](const QString& name) -> TableChoiceCaller* {
            // The match ignores case, so "FRMEXPORT" finds the exporter. Any other name, even ""
            // or "x", leads to the importer. A null result stands for a caller window that has
            // been closed.
            if (name.compare(QLatin1String("frmExport"), Qt::CaseInsensitive) == 0) return exportOpen ? &exporter : nullptr;
            return importOpen ? &importer : nullptr;
        });
    }
    void TearDown() override
    {
        // A test may have closed its chooser already, in which case there is no open window to
        // close.
        if (frmTableChoices* chooser = frmTableChoices::openWindow()) chooser->close();
        // Deferred deletions wait for an event loop, which a test does not run, so they are
        // delivered by hand. This comes before the lookup is restored and the fake callers are
        // destroyed, so no chooser is left over for the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmTableChoices::setCallerLookup(std::move(previous_));
        MainWindowFixture::TearDown();
    }
    // Call this after closing a chooser when the test needs it really gone. Pointers to that
    // chooser must not be used afterwards.
    static void released()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FakeCaller importer;
    FakeCaller exporter;
    // Clearing this or exportOpen makes the lookup return null from then on, even for a chooser
    // that is already showing.
    bool importOpen = true;
    bool exportOpen = true;
    frmTableChoices::CallerLookup previous_;
};

TEST_F(TableChooser, AFreshChooserShowsItsLayoutAndWritesNothing)
{
    frmTableChoices* chooser = frmTableChoices::showFor(QStringLiteral("frmExport"));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(frmTableChoices::openWindow(), chooser);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_FALSE(chooser->isModal());
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Select tables"));
    EXPECT_EQ(chooser->size(), QSize(484, 442));
    EXPECT_EQ(chooser->minimumSize(), chooser->maximumSize()) << "fixed size";
    // The window type is a combination of bits that includes the plain window bit, so it has to be
    // masked out and compared whole; testing for a single bit would also accept other window
    // types.
    const Qt::WindowFlags flags = chooser->windowFlags();
    // Not modal, but of the type the desktop keeps in front of the window it was opened from.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(chooser->frmCaller, QStringLiteral("frmExport"));

    const struct {
        const char* caption;
        QGroupBox* group;
        QPoint place; // in window coordinates
        bool ticked;
        bool enabled;
    } boxes[] = { // as the export names them
        {"Animal records", chooser->GroupBox1, {23, 49}, true, false},
        {"Notes", chooser->GroupBox1, {23, 84}, true, true},
        {"Weights", chooser->GroupBox1, {23, 118}, false, true},
        {"Treatments, diet", chooser->GroupBox1, {23, 152}, false, true},
        {"Matings, heats", chooser->GroupBox1, {23, 186}, false, true},
        {"Shows", chooser->GroupBox1, {23, 220}, false, true},
        {"Produce", chooser->GroupBox1, {23, 254}, false, true},
        {"Journal", chooser->GroupBox1, {23, 288}, false, true},
        {"Finance and trade", chooser->GroupBox1, {23, 322}, false, true},
        {"Pictures (stored)", chooser->GroupBox1, {23, 356}, false, true},
        {"Settings", chooser->GroupBox2, {246, 47}, true, true},
        {"Pedigree Templates", chooser->GroupBox2, {246, 79}, false, true},
        {"Contacts, waitlist", chooser->GroupBox2, {246, 111}, false, true},
    };
    // The loop uses one index for both arrays, so a differing count has to stop the test here.
    ASSERT_EQ(chooser->chkChoice.size(), std::size(boxes));
    for (size_t index = 0; index < std::size(boxes); ++index) {
        SCOPED_TRACE(boxes[index].caption);
        const QCheckBox* box = chooser->chkChoice[index];
        EXPECT_EQ(box->text(), QString::fromLatin1(boxes[index].caption));
        EXPECT_EQ(box->parentWidget(), boxes[index].group);
        // Mapped to the window because a box's own position is relative to its group box. The
        // first box at (23, 49) thus sits at (10, 29) inside GroupBox1, whose corner is at (13,
        // 20).
        EXPECT_EQ(box->mapTo(chooser, QPoint(0, 0)), boxes[index].place);
        EXPECT_EQ(box->size(), QSize(165, 20));
        EXPECT_EQ(box->isChecked(), boxes[index].ticked);
        EXPECT_EQ(box->isEnabled(), boxes[index].enabled);
        EXPECT_EQ(box->font().family(), QStringLiteral("Consolas"));
    }
    EXPECT_EQ(chooser->GroupBox1->title(), QStringLiteral("Individual Records"));
    EXPECT_EQ(chooser->GroupBox1->geometry(), QRect(13, 20, 211, 376));
    EXPECT_EQ(chooser->GroupBox2->title(), QStringLiteral("Other tables"));
    EXPECT_EQ(chooser->GroupBox2->geometry(), QRect(236, 20, 240, 376));
    EXPECT_EQ(chooser->cmdOK->text(), QStringLiteral("OK"));
    EXPECT_EQ(chooser->cmdOK->geometry(), QRect(396, 408, 80, 22));
    EXPECT_TRUE(chooser->cmdOK->isEnabled());

    // The boxes show {0, 1, 10} at this point while the callers still hold {0}: the layout's ticks
    // reach a caller through OK, not through opening.
    EXPECT_EQ(setFlags(exporter.flags), QList<int>{0}) << "opening writes nothing";
    EXPECT_EQ(setFlags(importer.flags), QList<int>{0});
    EXPECT_TRUE(exporter.runs.empty());
}

TEST_F(TableChooser, ItsTextsStayAsLaidOutUnderALanguageFile)
{
    // Holds an entry for each of the six texts checked below, so a text that went through
    // translation would show up as changed.
    useLanguageFile("Select tables,Tabellen waehlen\nNotes,Notizen\nOK,Gut\nIndividual Records,Einzeln\n"
                    "Other tables,Andere\nContacts,Kontakte\n");
    // Without this check the test would also pass if the language file had never been loaded.
    ASSERT_EQ(language::gl(QStringLiteral("Notes")), QStringLiteral("Notizen")) << "the file is loaded";
    frmTableChoices* chooser = frmTableChoices::showFor(QStringLiteral("frmImport"));
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Select tables"));
    EXPECT_EQ(chooser->chkChoice[1]->text(), QStringLiteral("Notes"));
    EXPECT_EQ(chooser->chkChoice[12]->text(), QStringLiteral("Contacts"));
    EXPECT_EQ(chooser->cmdOK->text(), QStringLiteral("OK"));
    EXPECT_EQ(chooser->GroupBox1->title(), QStringLiteral("Individual Records"));
    EXPECT_EQ(chooser->GroupBox2->title(), QStringLiteral("Other tables"));
}

TEST_F(TableChooser, TabRunsThroughTheBoxesInTheirOrderThenToOkAndReturnPressesIt)
{
    frmTableChoices* chooser = frmTableChoices::showFor(QStringLiteral("frmImport"));
    // Focus is only given within the active window; without this, focusWidget() could be null.
    QApplication::setActiveWindow(chooser);
    chooser->chkChoice[2]->setFocus(Qt::TabFocusReason);
    QStringList reached;
    // Twelve enabled boxes and OK make 13 stops. The bound also ends the loop if Tab never reaches
    // OK, and the comparison below then fails.
    for (int presses = 0; presses < 13; ++presses) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const auto* box = qobject_cast<QCheckBox*>(focus);
        // A box is noted by its caption, anything else by its object name, so a stray stop on
        // another widget would be visible in the list.
        reached << (box ? box->text() : focus->objectName());
        if (focus == chooser->cmdOK) break;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // The run is not in index order: Notes, box 1, comes after Pictures, box 9. Box 0 is missing
    // because it is disabled and takes no focus.
    EXPECT_EQ(reached, (QStringList{"Weights", "Treatments", "Matings", "Shows", "Produce", "Journal", "Finance",
                                    "Pictures (stored)", "Notes", "Settings", "Pedigree Templates", "Contacts",
                                    "cmdOK"}));

    // Return on a box, as anywhere in the window, acts as OK.
    chooser->chkChoice[3]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(chooser->chkChoice[3], Qt::Key_Return);
    ASSERT_EQ(importer.runs.size(), 1u);
    EXPECT_FALSE(chooser->chkChoice[3]->isChecked()) << "Return is no tick";
    EXPECT_TRUE(exporter.runs.empty());
}

TEST_F(TableChooser, EachBoxChangeAndOkHandAllThirteenFlagsToTheCallerItNames)
{
    const struct {
        const char* frmCaller;
        std::vector<int> clicks;
        // Each row starts from the layout's {0, 1, 10} and toggles the clicked boxes. Clicking 1,
        // 2 and 12 drops 1 and adds 2 and 12, giving {0, 2, 10, 12}; in the last row the two
        // clicks on 2 cancel out.
        QList<int> handed; // the caller's flags after OK
        bool toExport;
    } cases[] = {
        {"frmExport", {}, {0, 1, 10}, true},
        {"FRMEXPORT", {1, 2, 12}, {0, 2, 10, 12}, true},
        {"frmImport", {}, {0, 1, 10}, false},
        // Boxes 1 to 9 stay as the user left them: nothing re-ticks them.
        {"", {1, 4, 10}, {0, 4}, false},
        {"x", {2, 2, 9, 11}, {0, 1, 9, 10, 11}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frmCaller);
        // Flags 3, 5, 11 and 12 are set here though their boxes start unticked, so the result only
        // matches if OK also clears flags and does not merely add the ticked ones.
        importer.flags = exporter.flags = only({0, 3, 5, 11, 12}); // left over from an earlier hand-over
        importer.runs.clear();
        exporter.runs.clear();
        frmTableChoices* chooser = frmTableChoices::showFor(QString::fromLatin1(c.frmCaller));
        FakeCaller& caller = c.toExport ? exporter : importer;
        const FakeCaller& other = c.toExport ? importer : exporter;
        for (const int index : c.clicks) {
            click(chooser->chkChoice[static_cast<size_t>(index)]);
            // At once, before OK.
            EXPECT_EQ(caller.flags.ticked[static_cast<size_t>(index)], chooser->chkChoice[static_cast<size_t>(index)]->isChecked())
                << "box " << index;
        }
        QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
        ASSERT_EQ(caller.runs.size(), 1u);
        // Looks at the copy taken when the run began, which proves the flags were handed over
        // before the run was started and not after it.
        EXPECT_EQ(setFlags(caller.runs.front()), c.handed);
        EXPECT_EQ(tickedBoxes(chooser), c.handed) << "the boxes as they stood";
        EXPECT_TRUE(other.runs.empty());
        EXPECT_EQ(setFlags(other.flags), (QList<int>{0, 3, 5, 11, 12})) << "the other caller hears nothing";
        // The chooser has to be gone before the next row, since showFor() on an open one would
        // keep the ticks of this row.
        chooser->close();
        released();
    }
}

TEST_F(TableChooser, ASecondOpeningKeepsTheTicksAndTakesTheNewCaller)
{
    frmTableChoices* chooser = frmTableChoices::showFor(QStringLiteral("frmImport"));
    click(chooser->chkChoice[12]);
    click(chooser->chkChoice[1]);
    // The same window is reused. The layout's {0, 1, 10}, with 12 ticked and 1 unticked, carries
    // over as {0, 10, 12}.
    EXPECT_EQ(frmTableChoices::showFor(QStringLiteral("frmExport")), chooser);
    EXPECT_EQ(chooser->frmCaller, QStringLiteral("frmExport"));
    EXPECT_EQ(tickedBoxes(chooser), (QList<int>{0, 10, 12}));
    // After the change of caller a click writes to the exporter alone; what the importer received
    // earlier stays with it.
    click(chooser->chkChoice[4]);
    EXPECT_TRUE(exporter.flags[TableGroup::Matings]);
    EXPECT_FALSE(importer.flags[TableGroup::Matings]);
    EXPECT_TRUE(importer.flags[TableGroup::Contacts]) << "written while the import held it";
}

TEST_F(TableChooser, TheCloseBoxRunsNothingAndKeepsTheFlagsClicksWrote)
{
    frmTableChoices* chooser = frmTableChoices::showFor(QStringLiteral("frmExport"));
    click(chooser->chkChoice[12]);
    click(chooser->chkChoice[1]);
    chooser->close();
    released();
    EXPECT_EQ(frmTableChoices::openWindow(), nullptr);
    EXPECT_TRUE(exporter.runs.empty());
    // The exporter began with {0}; the clicks wrote 12 as set and 1 as clear. Box 10 was ticked
    // too, but it was never clicked and OK was not pressed, so its flag stays clear.
    EXPECT_EQ(setFlags(exporter.flags), (QList<int>{0, 12}));

    // The old pointer is dead once released() has run, so it is replaced by the new chooser.
    chooser = frmTableChoices::showFor(QStringLiteral("frmExport"));
    EXPECT_EQ(tickedBoxes(chooser), (QList<int>{0, 1, 10})) << "a new chooser has the layout's ticks";
}

TEST_F(TableChooser, CancelBesideOkRunsNothingForEitherCaller)
{
    for (const char* name : {"frmExport", "frmImport"}) {
        SCOPED_TRACE(name);
        frmTableChoices* chooser = frmTableChoices::showFor(QString::fromLatin1(name));
        auto* cancel = chooser->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(cancel->geometry(), QRect(308, 408, 80, 22));
        EXPECT_TRUE(cancel->isVisible());
        // Gives Cancel a changed box to leave behind, so the test does not only cover an untouched
        // chooser.
        click(chooser->chkChoice[12]);
        QTest::mouseClick(cancel, Qt::LeftButton);
        released();
        EXPECT_EQ(frmTableChoices::openWindow(), nullptr);
    }
    EXPECT_TRUE(exporter.runs.empty());
    EXPECT_TRUE(importer.runs.empty());
}

TEST_F(TableChooser, OkStaysOffWhileTheRunGoesAndARunThatClosesTheChooserEndsIt)
{
    // An import: the chooser stays open; OK, and Return, start no second run
    // until the first has ended.
    importer.endsAtOnce = false;
    frmTableChoices* chooser = frmTableChoices::showFor(QStringLiteral("frmImport"));
    QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
    ASSERT_EQ(importer.runs.size(), 1u);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_FALSE(chooser->cmdOK->isEnabled());
    // Tries both ways to start a second run while the first is open: a click on the disabled
    // button, and Return sent to the window itself.
    QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
    QTest::keyClick(chooser, Qt::Key_Return);
    EXPECT_EQ(importer.runs.size(), 1u);
    // Signals the end that the chooser waits for, which switches OK on again.
    importer.endRun();
    EXPECT_TRUE(chooser->cmdOK->isEnabled());
    QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
    EXPECT_EQ(importer.runs.size(), 2u) << "OK can be pressed again";
    importer.endRun();

    // An export closes the chooser as its run begins.
    exporter.duringRun = [] { frmTableChoices::openWindow()->close(); };
    EXPECT_EQ(frmTableChoices::showFor(QStringLiteral("frmExport")), chooser);
    QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
    ASSERT_EQ(exporter.runs.size(), 1u);
    released();
    EXPECT_EQ(frmTableChoices::openWindow(), nullptr);
}

TEST_F(TableChooser, OkAfterTheCallerWasClosedClosesTheChooserAndRunsNothing)
{
    for (const char* name : {"frmImport", "frmExport"}) {
        SCOPED_TRACE(name);
        frmTableChoices* chooser = frmTableChoices::showFor(QString::fromLatin1(name));
        // The callers vanish after the chooser has opened. The fake objects still exist, so flags
        // left at {0} below show that the chooser asks the lookup again and does not write through
        // a pointer kept from showFor().
        importOpen = exportOpen = false;
        click(chooser->chkChoice[12]); // nowhere to write
        QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
        released();
        EXPECT_EQ(frmTableChoices::openWindow(), nullptr);
        // The next name needs an open caller when its chooser is shown.
        importOpen = exportOpen = true;
    }
    EXPECT_TRUE(importer.runs.empty());
    EXPECT_TRUE(exporter.runs.empty());
    EXPECT_EQ(setFlags(importer.flags), QList<int>{0});
    EXPECT_EQ(setFlags(exporter.flags), QList<int>{0});
}

TEST_F(TableChooser, AGroupTheCallerDoesNotReadIsNotOffered)
{
    // These are boxes 6 and 10. Box 10 is ticked by the layout and box 6 gets ticked below, so
    // both have a tick to lose when the import takes over.
    importer.unread = {TableGroup::Produce, TableGroup::Settings};
    frmTableChoices* chooser = frmTableChoices::showFor(QStringLiteral("frmExport"));
    click(chooser->chkChoice[6]); // Produce ticked for the export
    EXPECT_TRUE(exporter.flags[TableGroup::Produce]);

    EXPECT_EQ(frmTableChoices::showFor(QStringLiteral("frmImport")), chooser);
    QList<int> disabled;
    for (int index = 0; index < tableGroupCount; ++index)
        if (!chooser->chkChoice[static_cast<size_t>(index)]->isEnabled()) disabled << index;
    // Box 0 is disabled for either caller; 6 and 10 are the groups this import does not read.
    EXPECT_EQ(disabled, (QList<int>{0, 6, 10}));
    // Before the change of caller the ticks were {0, 1, 6, 10}; the two groups that are not
    // offered lose theirs.
    EXPECT_EQ(tickedBoxes(chooser), (QList<int>{0, 1}));
    EXPECT_EQ(setFlags(importer.flags), QList<int>{0}) << "taking the chooser writes nothing";
    QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
    ASSERT_EQ(importer.runs.size(), 1u);
    EXPECT_EQ(setFlags(importer.runs.front()), (QList<int>{0, 1}));

    // Back with the export, which reads every group.
    frmTableChoices::showFor(QStringLiteral("frmExport"));
    // Starts at 1 because box 0 stays disabled whoever the caller is.
    for (int index = 1; index < tableGroupCount; ++index)
        EXPECT_TRUE(chooser->chkChoice[static_cast<size_t>(index)]->isEnabled()) << index;
}

TEST_F(TableChooser, ForAnImportTheAnimalBoxCarriesTheOtherAnimalRecords)
{
    importer.unread = {TableGroup::Produce, TableGroup::Settings};
    const struct {
        const char* frmCaller;
        bool animalTick;
        // For the import, ticking box 0 ticks boxes 1 to 9 except 6, which it does not read, and
        // unticking it clears them. For the export, box 0 changes alone and box 1 keeps the
        // layout's tick.
        QList<int> ticked;
        // What the clicks and changes wrote without OK. In the export rows, boxes 1 and 10 are
        // ticked but unchanged, so their flags stay clear: {11} against the boxes' {1, 10, 11}.
        QList<int> flags;
    } cases[] = {
        // Only code changes box 0; the boxes of Other tables keep their ticks.
        {"frmImport", false, {11}, {11}},
        {"frmImport", true, {0, 1, 2, 3, 4, 5, 7, 8, 9, 11}, {0, 1, 2, 3, 4, 5, 7, 8, 9, 11}},
        {"frmExport", false, {1, 10, 11}, {11}},
        {"frmExport", true, {0, 1, 10, 11}, {0, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.frmCaller) + (c.animalTick ? " tick" : " untick"));
        importer.flags = exporter.flags = TableChoices{};
        frmTableChoices* chooser = frmTableChoices::showFor(QString::fromLatin1(c.frmCaller));
        click(chooser->chkChoice[11]);
        // Box 0 starts ticked, and setting a box to the state it already has signals nothing.
        // Unticking it first makes the next line a real change. setChecked() is used because a
        // click on this disabled box would do nothing.
        if (c.animalTick) chooser->chkChoice[0]->setChecked(false);
        chooser->chkChoice[0]->setChecked(c.animalTick);
        EXPECT_EQ(tickedBoxes(chooser), c.ticked);
        const FakeCaller& caller = QString::fromLatin1(c.frmCaller) == QLatin1String("frmExport") ? exporter : importer;
        EXPECT_EQ(setFlags(caller.flags), c.flags);
        chooser->close();
        released();
    }
}

// The export carries more tables under four of the boxes than the import
// does, and their captions say so while the export holds the chooser.
TEST_F(TableChooser, TheFourBoxesWhoseTablesAnExportAddsNameThemForTheExportOnly)
{
    const struct {
        int index;
        const char* imported;
        const char* exported;
        // Empty for Weights, the row whose caption is the same for both callers and which shows
        // that the other boxes are left alone.
        const char* tip; // for the export
    } boxes[] = {
        {3, "Treatments", "Treatments, diet", "Treatments and diet"},
        {4, "Matings", "Matings, heats", "Matings and heat cycles"},
        {8, "Finance", "Finance and trade", "Finance, sales and purchases"},
        {12, "Contacts", "Contacts, waitlist", "Contacts and the waiting list"},
        {2, "Weights", "Weights", ""},
    };
    // The chooser stays open through the three rounds, so the second import round proves that the
    // longer captions and the tips are taken back again.
    for (const char* caller : {"frmImport", "frmExport", "frmImport"}) {
        SCOPED_TRACE(caller);
        const bool forExport = QLatin1String(caller) == QLatin1String("frmExport");
        frmTableChoices* chooser = frmTableChoices::showFor(QString::fromLatin1(caller));
        for (const auto& box : boxes) {
            SCOPED_TRACE(box.imported);
            const QCheckBox* shown = chooser->chkChoice[static_cast<size_t>(box.index)];
            EXPECT_EQ(shown->text(), QString::fromLatin1(forExport ? box.exported : box.imported));
            EXPECT_EQ(shown->toolTip(), forExport ? QString::fromLatin1(box.tip) : QString());
            // The whole caption shows in the box's laid-out width.
            EXPECT_LE(shown->sizeHint().width(), shown->width());
        }
    }
}

// Checks nothing by itself; it saves one picture of the chooser for each caller.
TEST_F(TableChooser, Screenshots)
{
    importer.unread = {TableGroup::Produce, TableGroup::Settings};
    frmTableChoices* chooser = frmTableChoices::showFor(QStringLiteral("frmExport"));
    click(chooser->chkChoice[11]);
    screenshots::saveScreen(QStringLiteral("table-chooser-export"));
    // Hands the same window to the import, so the second picture shows Produce and Settings
    // disabled and the shorter captions.
    frmTableChoices::showFor(QStringLiteral("frmImport"));
    screenshots::saveScreen(QStringLiteral("table-chooser-import"));
}

} // namespace

#include "frmtablechoices_test.moc"
