// The mating and clutch windows as built: each control of a window's checked
// list is made of the kind that list gives it. (That each list is its
// layout table, and that the specs name only their window's controls, is
// checked with every other window's names in windowcontrolnames_test.)
#include "breedingwindowfixture.h"

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "windows/breeding/clutchlayout.h"
#include "windows/breeding/matinglayout.h"
#include "windows/layout/controlbinding.h"

#include <QPlainTextEdit>

#include <functional>

namespace {

// Every control of the window, bound by the kind its list gives it.
struct MatingControls {
    OSTREVANE_MATING_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    void bind(const layout::ControlRegistry& controls) { OSTREVANE_MATING_CONTROLS(OSTREVANE_BIND_CONTROL) }
};

struct ClutchControls {
    OSTREVANE_CLUTCH_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    void bind(const layout::ControlRegistry& controls) { OSTREVANE_CLUTCH_CONTROLS(OSTREVANE_BIND_CONTROL) }
};

class BreedingControlKinds : public BreedingWindowFixture {};

TEST_F(BreedingControlKinds, EachControlOfBothWindowsIsOfTheKindItsListGives)
{
    struct Window {
        const char* name;
        std::function<void(const layout::ControlRegistry&)> bindAll;
    };
    const Window windows[] = {
        {"frmAddBreed", [](const layout::ControlRegistry& made) { MatingControls().bind(made); }},
        {"frmAddClutch", [](const layout::ControlRegistry& made) { ClutchControls().bind(made); }},
    };
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        breeding::BreedingWindow& made = open(window.name);
        EXPECT_NO_THROW(window.bindAll(made.registry()));
        made.close();
    }
}

} // namespace
