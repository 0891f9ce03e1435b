// The checked control names of the diet, treatment and health notes windows
// against their layout tables: every listed name is a control of the table,
// and every control of the table is listed (the typed members bind them all).
#include "windows/treatments/dietlayout.h"
#include "windows/treatments/healthnoteslayout.h"
#include "windows/treatments/treatmentlayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace {

template <std::size_t N>
std::vector<std::string_view> unlisted(const layout::ControlNames<N>& names, const std::vector<layout::ControlSpec>& table)
{
    std::vector<std::string_view> missing;
    for (const layout::ControlSpec& row : table)
        if (row.name && !names.holds(row.name)) missing.push_back(row.name);
    return missing;
}

TEST(TreatmentControlNames, EachWindowsListAndItsLayoutTableNameTheSameControls)
{
    using Names = std::vector<std::string_view>;
    const struct {
        const char* window;
        std::function<Names()> missingFromTable;
        std::function<Names()> missingFromList;
    } cases[] = {
        {"frmAddDiet", [] { return layout::missingFrom(dietwindow::dietControls, dietwindow::controls()); },
         [] { return unlisted(dietwindow::dietControls, dietwindow::controls()); }},
        {"frmAddVaccination",
         [] { return layout::missingFrom(treatmentwindow::treatmentControls, treatmentwindow::controls()); },
         [] { return unlisted(treatmentwindow::treatmentControls, treatmentwindow::controls()); }},
        {"frmAddHealth",
         [] { return layout::missingFrom(healthnoteswindow::healthNotesControls, healthnoteswindow::controls()); },
         [] { return unlisted(healthnoteswindow::healthNotesControls, healthnoteswindow::controls()); }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.missingFromTable(), Names{}) << c.window;
        EXPECT_EQ(c.missingFromList(), Names{}) << c.window;
    }
}

} // namespace
