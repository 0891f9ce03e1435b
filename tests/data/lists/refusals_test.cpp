// Every tab list of the Health and Animal sections on a file whose table the
// database refuses: an empty list, and the refusal in the error log under the
// list's name.
#include "data/lists/diet.h"
#include "data/lists/journal.h"
#include "data/lists/shows.h"
#include "data/lists/treatments.h"
#include "data/lists/weights.h"

#include "listfixture.h"

#include <functional>

namespace {

class ListsRefused : public ListFixture {};

TEST_F(ListsRefused, ARefusedQueryListsNothingAndIsLoggedUnderTheListsName)
{
    const QDateTime now(QDate(2024, 6, 15), QTime(10, 0));
    const struct {
        const char* table;
        const char* logged;
        std::function<size_t(db::Connection&)> fill;
    } cases[] = {
        {"diet", "frmTree.fillDietList",
         [](db::Connection& c) { return lists::diet::feedings(c, lists::diet::Filter::All, {}, QDate(2024, 6, 15)).size(); }},
        {"weights", "frmTree.fillWeightList",
         [](db::Connection& c) {
             return static_cast<size_t>(lists::weights::weighings(c, lists::weights::Filter::All, {}, {}).size());
         }},
        {"vaccinations", "frmTree.FillVaccinationList",
         [now](db::Connection& c) {
             return lists::treatments::treatments(c, {lists::treatments::Filter::All, {}, {}, now}).size();
         }},
        {"shows", "frmTree.FillShowList",
         [now](db::Connection& c) { return lists::shows::showResults(c, {lists::shows::Filter::All, {}, {}, now}).size(); }},
        {"journal", "frmTree.FillJournalList",
         [now](db::Connection& c) {
             return static_cast<size_t>(lists::journal::entries(c, {lists::journal::Filter::All, {}, {}, {}, now}).size());
         }},
        {"journal", "frmTree.lstJournal_CellClick",
         [](db::Connection& c) { return static_cast<size_t>(lists::journal::note(c, QStringLiteral("1")).size()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        // The table without the columns the list reads.
        ASSERT_TRUE(connection().exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(c.table))));
        ASSERT_TRUE(connection().exec(QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY)").arg(QLatin1String(c.table))));
        Error::clearLog();
        EXPECT_EQ(c.fill(connection()), 0u);
        EXPECT_TRUE(errorLog().contains(QLatin1String(c.logged))) << errorLog().toStdString();
    }
}

} // namespace
