// Every name a record window's spec, its checked list or an Add row holds is
// a control of the window's own table: the stand-ins' labelled rows as they
// are laid out, and the layout tables of the heat, weight and bulk mating
// windows (and of the mating and clutch windows the Add rows preset).
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/standincontrols.h"
#include "windows/editwindows/standinlayout.h"
#include "windows/editwindows/windowspec.h"

#include "../recordinglists.h"
#include "support/publicvarguard.h"
#include "windows/breeding/breedingspec.h"
#include "windows/bulkmating/frmaddbulkmating.h"
#include "windows/heat/frmaddheat.h"
#include "windows/mainwindow/layout/mainwindownames.h"
#include "windows/mainwindow/tabrecordtables.h"
#include "windows/weights/frmaddweight.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using editwindows::EditWindow;
using editwindows::WindowSpec;
using layout::ControlSpec;

// Walks the whole table and compares the text of the names, not their pointers, case included. The
// null test comes first, so a row without a name is passed over, and an empty table gives false.
bool holds(const std::vector<ControlSpec>& table, const char* name)
{
    for (const ControlSpec& row : table)
        if (row.name && qstrcmp(row.name, name) == 0) return true;
    return false;
}

// The names a spec gives its base: its buttons, and the main window's
// combo whose option it keeps.
void expectSpecNamesIn(const WindowSpec& spec, const std::vector<ControlSpec>& table, const EditWindow& window)
{
    // An empty string stands for a button the window does not have and is skipped. The pointers
    // themselves must not be null, since the first character is read.
    for (const char* button : {spec.saveButton, spec.deleteButton}) {
        if (!*button) continue;
        EXPECT_TRUE(holds(table, button)) << button;
        // Being in the table does not show that the window built the button, so the window itself
        // is asked for it under the same name.
        EXPECT_NE(window.button(QString::fromLatin1(button)), nullptr) << button << ": made and reached";
    }
    // This combo belongs to the main window, so it is looked up among that window's names and not
    // in the table passed in.
    if (*spec.optionCombo) EXPECT_TRUE(mainwindow::mainWindowControls.holds(spec.optionCombo)) << spec.optionCombo;
}

// N is deduced from the list, so lists of different lengths share this check. Each missing name
// adds a failure of its own without ending the test, so one run reports them all.
template <std::size_t N>
void expectListedIn(const layout::ControlNames<N>& names, const std::vector<ControlSpec>& table)
{
    for (const std::string_view missing : layout::missingFrom(names, table))
        ADD_FAILURE() << "the list names " << missing << ", which the table lacks";
}

class SpecControlNames : public ::testing::Test {
protected:
    // Declared first, so it is made before the lists and destroyed after them. The windows are
    // locals of the test bodies and are gone before either.
    PublicVarGuard guard;
    // Windows are handed this by reference, so it has to outlive them.
    RecordingLists lists;
};

TEST_F(SpecControlNames, EveryStandInsNamesAreControlsOfItsLaidOutRows)
{
    namespace standins = editwindows::standins;
    struct Case {
        const char* window;
        std::span<const editwindows::ControlRow> rows;
        // The control lists differ in type by their length and cannot share a plain field.
        // Wrapping the check in a function hides that length and lets one array hold every case.
        std::function<void(const std::vector<ControlSpec>&)> listed;
    };
    const Case cases[] = {
        {"frmJournal", standins::journalRows, [](const auto& t) { expectListedIn(standins::journalControls, t); }},
        {"frmAddPurchase", standins::purchaseRows, [](const auto& t) { expectListedIn(standins::purchaseControls, t); }},
        {"frmAddSold", standins::soldRows, [](const auto& t) { expectListedIn(standins::soldControls, t); }},
        {"frmAddProduce", standins::produceRows, [](const auto& t) { expectListedIn(standins::produceControls, t); }},
        {"frmAddExpenditure", standins::expenditureRows,
         [](const auto& t) { expectListedIn(standins::expenditureControls, t); }},
        {"frmAddWaiting", standins::waitingRows, [](const auto& t) { expectListedIn(standins::waitingControls, t); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const WindowSpec* spec = editwindows::standInSpec(QString::fromLatin1(c.window));
        // A fatal check, because the spec is dereferenced next. It ends the whole test, so later
        // cases do not run after it fails.
        ASSERT_NE(spec, nullptr);
        // The window is made from the very table its checked names come from.
        EXPECT_EQ(spec->controls.data(), c.rows.data());
        // The same start address would also fit a shorter view of the same array, so the length is
        // compared as well.
        EXPECT_EQ(spec->controls.size(), c.rows.size());
        // Laid out here without a window, so the listed names are checked against the rows alone
        // before a window is made.
        const editwindows::StandInLayout laidOut(spec->controls);
        c.listed(laidOut.controls());
        const EditWindow window(*spec, lists, nullptr);
        expectSpecNamesIn(*spec, laidOut.controls(), window);
        // A set of radios is reached by name and index, other controls by name alone. Index 0 asks
        // for the first radio, and a row fails when both lookups give null.
        for (const editwindows::ControlRow& row : spec->controls)
            EXPECT_TRUE(window.control(QString::fromLatin1(row.name)) || window.radio(QString::fromLatin1(row.name), 0))
                << row.name << ": made and reached";
    }
}

TEST_F(SpecControlNames, TheHeatWeightAndBulkMatingWindowsNamesAreControlsOfTheirLayouts)
{
    struct Case {
        const char* window;
        const std::vector<ControlSpec>& table;
        // The constructors differ: the bulk mating window also takes a callable, which here
        // answers false. Each lambda hides its own arguments and returns the base type, so the
        // loop treats the windows alike.
        std::function<std::unique_ptr<EditWindow>(RecordingLists&)> make;
        std::function<void(const std::vector<ControlSpec>&)> listed;
    };
    const Case cases[] = {
        {"frmAddHeat", heatwindow::controls(), [](RecordingLists& l) { return std::make_unique<frmAddHeat>(l, nullptr); },
         [](const auto& t) { expectListedIn(heatwindow::heatControls, t); }},
        {"frmAddWeight", weightwindow::controls(),
         [](RecordingLists& l) { return std::make_unique<frmAddWeight>(l, nullptr); },
         [](const auto& t) { expectListedIn(weightwindow::weightControls, t); }},
        {"frmAddBulkMating", bulkmatingwindow::controls(),
         [](RecordingLists& l) { return std::make_unique<frmAddBulkMating>(l, [] { return false; }, nullptr); },
         [](const auto& t) { expectListedIn(bulkmatingwindow::bulkMatingControls, t); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        c.listed(c.table);
        const std::unique_ptr<EditWindow> window = c.make(lists);
        // Ties the case's name to the window its lambda makes; a lambda paired with the wrong name
        // fails here.
        EXPECT_EQ(window->objectName(), QString::fromLatin1(c.window));
        // The spec comes from the made window, while the table comes from the layout's own
        // function, so the two sources are held against each other.
        expectSpecNamesIn(window->table(), c.table, *window);
        window->close();
    }
}

// The choosers Add presets with the current animal, by the Add row's names.
TEST_F(SpecControlNames, EveryAddRowsChoosersAreControlsOfItsWindowsTable)
{
    std::map<std::string, std::unique_ptr<editwindows::StandInLayout>> standIns;
    const auto tableOf = [&standIns](const char* window) -> const std::vector<ControlSpec>* {
        const std::string name(window);
        if (name == "frmAddHeat") return &heatwindow::controls();
        if (name == "frmAddWeight") return &weightwindow::controls();
        if (name == "frmAddBreed") return &breeding::matingSpec().layout();
        if (name == "frmAddClutch") return &breeding::clutchSpec().layout();
        const WindowSpec* spec = editwindows::standInSpec(QString::fromLatin1(window));
        if (!spec) return nullptr;
        // The first request for a name inserts an empty pointer, which is then filled through this
        // reference. A later row naming the same window reuses that layout.
        auto& laidOut = standIns[name];
        if (!laidOut) laidOut = std::make_unique<editwindows::StandInLayout>(spec->controls);
        return &laidOut->controls();
    };
    // Counts the choosers looked up, so that a registry with no fitting rows cannot pass by
    // checking nothing.
    int checked = 0;
    for (const tabrecord::AddRow& row : tabrecord::addRows()) {
        if (row.action != tabrecord::AddAction::OpenWindow) continue;
        // A row may name a second window for egg layers. Both are held to the same chooser names,
        // so a row with two windows and two choosers adds four to the count.
        for (const char* window : {row.window, row.eggLayerWindow}) {
            if (!*window) continue;
            SCOPED_TRACE(window);
            const std::vector<ControlSpec>* table = tableOf(window);
            ASSERT_NE(table, nullptr) << "a record window of the registry";
            // Compares two truths, so it fails both ways: a preset without a chooser, and a
            // chooser without a preset.
            EXPECT_EQ(row.preset == tabrecord::Preset::None, !*row.chooser);
            // A mother chooser goes with the BySex preset and no other. With the check above, a
            // BySex row must name both choosers.
            EXPECT_EQ(row.preset == tabrecord::Preset::BySex, *row.motherChooser != '\0');
            for (const char* chooser : {row.chooser, row.motherChooser}) {
                if (!*chooser) continue;
                EXPECT_TRUE(holds(*table, chooser)) << chooser;
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 10);
}

} // namespace
