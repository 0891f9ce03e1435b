#include "data/search/filterfill.h"

#include "base/basevar.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "data/search/searchlist.h"
#include "support/basevarguard.h"
#include "support/queryplan.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

namespace {

// The status filters, and a filter of one breed, read their animals in order
// from an index that holds every column they read: no pass over the table,
// nothing sorted, on a studbook a tenth of the pages a pass reads. With a
// second condition, which may read any column, or in another order, a fill
// reads the table in one pass (or seeks an indexed value), never a whole
// index with a look-up of every row. The filters of the sale and purchase
// tables seek each animal in the index of every id, not in the table.
TEST(FilterFill, FiltersReadAnIndexThatHoldsWhatTheyRead)
{
    const BaseVarGuard guard;
    baseVar().dictLanguage.reset();
    TestDatabase database;
    auto user = std::make_shared<User>();
    user->animalType = QStringLiteral("Cavies");
    user->lifeYears = 10;
    const Herd herd(database.shared(), user, HerdFolders{});
    struct Case {
        const char* title;
        lists::SearchRequest request;
        bool byTitle;
        const char* reads;  // the index read in order; empty: none walked in order
    };
    const auto status = [](const char* title, bool myStockOnly = false) {
        return lists::SearchRequest{"Status", title, false, "", "", myStockOnly, 0, false};
    };
    const Case cases[] = {
        {"own stock", status("My Cavies"), false, "COVERING INDEX tree_filters"},
        {"leased", status("Leased"), false, "COVERING INDEX tree_filters"},
        {"retired of my stock", status("Retired", true), false, "COVERING INDEX tree_filters"},
        {"not my stock", status("Not My Stock"), false, "COVERING INDEX tree_filters"},
        {"deceased", status("Deceased Stock"), false, "COVERING INDEX tree_filters"},
        {"older", status("Age > 12 Months"), false, "COVERING INDEX tree_name"},
        {"younger of my stock", status("Age < 12 Months", true), false, "COVERING INDEX tree_filters"},
        {"a breed", {"Breed", "Rex", false, "", "", false, 0, false}, false, "COVERING INDEX tree_breed (breed=?)"},
        {"a colour", {"Colour", "Black", false, "", "", false, 0, false}, false, "COVERING INDEX tree_colour (colour=?)"},
        {"a breed of my stock", {"Breed", "Rex", false, "", "", true, 0, false}, false, "INDEX tree_breed (breed=?)"},
        {"leased, colour is", {"Status", "Leased", false, "Colour", "Black", false, 0, false}, false, ""},
        {"older, sex contains", {"Status", "Age > 12 Months", false, "Sex", "ma", false, 1, false}, false, ""},
        {"a cage", {"Cage", "4", false, "", "", false, 0, false}, false, ""},
        {"leased by title", status("Leased"), true, ""},
        {"leased by date added", {"Status", "Leased", false, "", "", false, 0, true}, false, ""},
        {"sold", status("Sold Stock"), false, "SEARCH TABLE tree USING COVERING INDEX tree_coi (id=?)"},
        {"for sale", status("For Sale"), false, "SEARCH TABLE tree USING COVERING INDEX tree_coi (id=?)"},
        {"purchased", status("Purchased Stock", true), false, "SEARCH TABLE tree USING COVERING INDEX tree_coi (id=?)"},
        {"sold, breed is", {"Status", "Sold Stock", false, "Breed", "Rex", false, 0, false}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const lists::FilterFill fill = lists::planFilterFill(herd, c.request, c.byTitle);
        ASSERT_FALSE(fill.sql.isEmpty());
        const QString plan = planOf(database.connection(), fill.sql);
        if (*c.reads) {
            EXPECT_TRUE(plan.contains(QLatin1String(c.reads))) << plan.toStdString();
            EXPECT_FALSE(plan.contains(QLatin1String("TEMP B-TREE"))) << plan.toStdString();
        } else {
            // A seek of an indexed value may come first; never a walk of
            // a whole index with a look-up of each row.
            EXPECT_FALSE(plan.contains(QLatin1String("SCAN TABLE tree USING INDEX"))) << plan.toStdString();
        }
    }
}

} // namespace
