// The control lists of the show, awards and contact windows against their
// layout tables: every name the windows' code and specs may write as a
// checked text is a control of the table, and every control of the table is
// a typed member of its window.
#include "windows/contacts/contactlayout.h"
#include "windows/shows/awardslayout.h"
#include "windows/shows/showlayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

struct NamesCase {
    const char* window;
    std::function<Names()> missing;  // listed, not in the table
    std::function<Names()> unlisted; // in the table, not listed
};

template <std::size_t N>
NamesCase namesCase(const char* window, const layout::ControlNames<N>& names,
                    const std::vector<layout::ControlSpec>& (*table)())
{
    return {window,
            [&names, table] {
                Names missing;
                for (const std::string_view name : layout::missingFrom(names, table())) missing.emplace_back(name);
                return missing;
            },
            [&names, table] {
                Names unlisted;
                for (const layout::ControlSpec& row : table())
                    if (row.name && !names.holds(row.name)) unlisted.emplace_back(row.name);
                return unlisted;
            }};
}

const NamesCase cases[] = {
    namesCase("frmAddShow", showwindow::showControls, showwindow::controls),
    namesCase("frmaddAwards", awardswindow::awardsControls, awardswindow::controls),
    namesCase("frmAddContact", contactwindow::contactControls, contactwindow::controls),
};

TEST(ShowControlNames, EachWindowsListAndTableHoldTheSameControls)
{
    for (const NamesCase& c : cases) {
        SCOPED_TRACE(c.window);
        EXPECT_EQ(c.missing(), Names{});
        EXPECT_EQ(c.unlisted(), Names{});
    }
}

} // namespace
