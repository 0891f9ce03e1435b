// The mating and clutch windows' checked names against their layout tables:
// each list holds every control of its table and nothing else, every control
// a spec names is one of its window's, and each control is made of the kind
// its list gives it.
#include "breedingwindowfixture.h"

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "windows/breeding/clutchlayout.h"
#include "windows/breeding/matinglayout.h"
#include "windows/layout/controlbinding.h"
#include "windows/mainwindow/layout/mainwindownames.h"

#include <QPlainTextEdit>

#include <functional>
#include <string>
#include <string_view>

namespace {

// Every control of the window, bound by the kind its list gives it.
struct MatingControls {
    // The list macro is expanded twice, once with the declaring macro to make the members and once
    // inside bind with the binding macro, so members and bindings stay in step when the list
    // changes.
    OSTREVANE_MATING_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    void bind(const layout::ControlRegistry& controls) { OSTREVANE_MATING_CONTROLS(OSTREVANE_BIND_CONTROL) }
};

struct ClutchControls {
    OSTREVANE_CLUTCH_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    void bind(const layout::ControlRegistry& controls) { OSTREVANE_CLUTCH_CONTROLS(OSTREVANE_BIND_CONTROL) }
};

// Every control name the spec holds, the empty ones (a part the window lacks) left out.
std::vector<std::string_view> namesIn(const breeding::BreedingSpec& spec)
{
    // The names stay plain pointers until they have been filtered, because an absent part may be
    // null and a string_view must not be built from a null pointer.
    std::vector<const char*> names{spec.window.saveButton, spec.window.deleteButton, spec.firstDate, spec.bornDate,
                                   spec.makeRecords,       spec.dueLabel,            spec.notPregnant, spec.birthsBox};
    for (const breeding::CheckLine& line : spec.checks) names.push_back(line.control);
    for (const breeding::Column& column : spec.columns) names.push_back(column.control);
    for (const breeding::DatePicker& picker : spec.datePickers) names.insert(names.end(), {picker.button, picker.field});
    for (const breeding::SexCount& count : spec.counts) names.push_back(count.field);
    for (const char* name : spec.cleared) names.push_back(name);
    for (const breeding::ShownText& shown : spec.shownCounts) names.push_back(shown.field);
    std::vector<std::string_view> given;
    for (const char* name : names)
        if (name && *name) given.emplace_back(name);
    return given;
}

struct Window {
    const char* name;
    // This and table are functions, not results: the test calls them when it needs the data, and
    // also compares the table function itself with the one the spec holds.
    const breeding::BreedingSpec& (*spec)();
    const std::vector<layout::ControlSpec>& (*table)();
    std::vector<std::string_view> missing;  // listed names the table lacks
    std::function<bool(std::string_view)> listed;
    // Binds into a temporary that is dropped at once; only whether the binding succeeds matters
    // here.
    std::function<void(const layout::ControlRegistry&)> bindAll;
};

std::vector<Window> windows()
{
    return {
        {"frmAddBreed", breeding::matingSpec, matingwindow::controls,
         layout::missingFrom(matingwindow::matingControls, matingwindow::controls()),
         [](std::string_view name) { return matingwindow::matingControls.holds(name); },
         [](const layout::ControlRegistry& made) { MatingControls().bind(made); }},
        {"frmAddClutch", breeding::clutchSpec, clutchwindow::controls,
         layout::missingFrom(clutchwindow::clutchControls, clutchwindow::controls()),
         [](std::string_view name) { return clutchwindow::clutchControls.holds(name); },
         [](const layout::ControlRegistry& made) { ClutchControls().bind(made); }},
    };
}

// No names give an empty string, so a comparison with "" passes only for an empty list and
// otherwise prints the offending names.
std::string joined(const std::vector<std::string_view>& names)
{
    std::string text;
    for (const std::string_view name : names) text += std::string(name) + ' ';
    return text;
}

TEST(BreedingControlNames, EachListIsItsLayoutTableAndEverySpecNameIsInIt)
{
    for (const Window& window : windows()) {
        SCOPED_TRACE(window.name);
        EXPECT_EQ(joined(window.missing), "") << "listed, not in the table";
        std::vector<std::string_view> unlisted;
        // The missing names cover one direction, listed but not laid out. This loop goes the other
        // way, and only both together show that list and table hold the same names.
        for (const layout::ControlSpec& row : window.table())
            if (!window.listed(row.name)) unlisted.emplace_back(row.name);
        EXPECT_EQ(joined(unlisted), "") << "in the table, not listed";

        const breeding::BreedingSpec& spec = window.spec();
        EXPECT_STREQ(spec.window.name, window.name);
        EXPECT_EQ(spec.window.layout, window.table);
        std::vector<std::string_view> strangers;
        for (const std::string_view name : namesIn(spec)) {
            bool inTable = false;
            // The comparison is by characters, since name is a string_view, so spec and table need
            // not share one literal.
            for (const layout::ControlSpec& row : window.table()) inTable = inTable || name == row.name;
            if (!inTable) strangers.push_back(name);
        }
        EXPECT_EQ(joined(strangers), "") << "named by the spec, not in the table";
        // The option combo is looked up among the main window's controls, not this window's, which
        // is why namesIn leaves it out.
        EXPECT_TRUE(mainwindow::mainWindowControls.holds(spec.window.optionCombo));
    }
}

// Adds nothing to the fixture but a suite name. Real windows are needed here, while the test above
// reads only lists, tables and specs.
class BreedingControlKinds : public BreedingWindowFixture {};

TEST_F(BreedingControlKinds, EachControlOfBothWindowsIsOfTheKindItsListGives)
{
    for (const Window& window : windows()) {
        SCOPED_TRACE(window.name);
        breeding::BreedingWindow& made = open(window.name);
        // A binding that throws fails the test for this window, but the expectation is not fatal,
        // so the window is still closed and the other one still checked.
        EXPECT_NO_THROW(window.bindAll(made.registry()));
        made.close();
    }
}

} // namespace
