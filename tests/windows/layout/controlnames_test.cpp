// Control names checked against a window's list while compiling, and the
// list checked against the layout table.
#include "windows/layout/controlnames.h"

#include <gtest/gtest.h>

namespace {

#define SAMPLE_CONTROLS(X) \
    X(QLineEdit, txtName) \
    X(QPushButton, cmdSave)

inline constexpr layout::ControlNames sampleControls{SAMPLE_CONTROLS(OSTREVANE_CONTROL_NAME)};

static_assert(sampleControls.size() == 2);
static_assert(sampleControls.holds("cmdSave"));
static_assert(!sampleControls.holds("cmdSav"));
// A misspelt name such as sampleControls("cmdSav") does not compile.
constexpr const char* save = sampleControls("cmdSave");

TEST(ControlNames, ANameOfTheListIsItselfAndTheTableMustHoldEveryListedName)
{
    EXPECT_STREQ(save, "cmdSave");
    const std::vector<layout::ControlSpec> table{
        {.order = 1, .name = "txtName", .kind = layout::Kind::TextField},
        {.order = 2, .name = "lblName", .kind = layout::Kind::Label},
    };
    const std::vector<std::string_view> missing = layout::missingFrom(sampleControls, table);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing.front(), "cmdSave");
}

} // namespace
