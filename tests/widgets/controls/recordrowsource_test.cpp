// Rows handed to a record list as a source must behave exactly as the same
// rows written in full, while the source is asked for a row's cells only once
// and only when the row is first needed.

#include "widgets/controls/recordlist.h"
#include "widgets/controls/recordlistmodel.h"
#include "widgets/controls/recordrowsource.h"

#include <QApplication>
#include <QFont>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

// Hands out fixed rows and counts how often each was asked for.
class CountingSource : public RecordRowSource {
public:
    // asked_ takes its size from rows_, because the parameter is already moved from at that point.
    // This relies on rows_ being declared before asked_: members are initialised in declaration
    // order, not in the order written here.
    explicit CountingSource(std::vector<QStringList> rows) : rows_(std::move(rows)), asked_(rows_.size(), 0) {}

    int rowCount() const override { return static_cast<int>(rows_.size()); }
    QStringList cells(int row) const override
    {
        ++asked_.at(static_cast<size_t>(row));
        return rows_.at(static_cast<size_t>(row));
    }

    // While waiting, the source's rows cannot be written yet (a long write
    // holds the file they read from).
    void setWaiting(bool waiting) { waiting_ = waiting; }
    bool waiting() const override { return waiting_; }

    // Gives the cells of `column` alone, as a source of costly rows does.
    void answerCellsOf(int column) { answered_ = column; }
    // Asks through here are not counted in asked_, which lets a test tell a sort by single cells
    // from one that writes whole rows. A row too short for the answered column gives an empty
    // string, not nullopt.
    std::optional<QString> cellText(int row, int column) const override
    {
        if (column != answered_) return std::nullopt;
        return rows_.at(static_cast<size_t>(row)).value(column);
    }

    std::set<int> askedRows() const
    {
        std::set<int> rows;
        for (size_t row = 0; row < asked_.size(); ++row)
            if (asked_[row] > 0) rows.insert(static_cast<int>(row));
        return rows;
    }
    // Highest count over the rows: 1 means no row was asked for twice, though some may not have
    // been asked for at all. The empty check is needed because max_element then returns end(),
    // which must not be dereferenced.
    int mostAsks() const { return asked_.empty() ? 0 : *std::max_element(asked_.begin(), asked_.end()); }

private:
    std::vector<QStringList> rows_;
    mutable std::vector<int> asked_;
    // -1 matches no column, so until answerCellsOf() is called cellText() gives nullopt throughout
    // and a sort has to fall back on cells().
    int answered_ = -1;
    bool waiting_ = false;
};

// id, stored date (a sort key), shown date, name, and a cell beyond the
// four columns the tests use; some rows are short.
std::vector<QStringList> sampleRows()
{
    // Stored and shown dates sort differently: newest first, the key puts "2024-02-01" on top,
    // while the shown texts would put "30/06/2022" there. Rows 2 and 4 share a date, so the order
    // of ties is compared too.
    return {
        {"1", "2024-02-01", "01/02/2024", "beta", "cut"},
        {"2", "2023-12-25", "25/12/2023", "Alpha"},
        {"3", "2024-01-15", "15/01/2024", "alpha2", "cut"},
        {"4", "", "", "Beta"},
        {"5", "2024-01-15", "15/01/2024", "ALPHA", "cut"},
        {"6"},
        {"7", "2022-06-30", "30/06/2022", "émile"},
    };
}

constexpr int sampleColumns = 4;

// Everything a row shows: its cells, its tag and which of its cells are bold.
QStringList snapshot(const RecordListModel& model)
{
    // Reading each cell's text makes the model write the rows it has not written yet, so a
    // snapshot also forces that. A row with a bold date and a tag gives
    // "5|2024-01-15*|15/01/2024|ALPHA tag=five"; without a tag the line ends in "tag=".
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList line;
        for (int column = 0; column < model.columnCount(); ++column) {
            const bool bold = qvariant_cast<QFont>(model.index(row, column).data(Qt::FontRole)).bold();
            line << model.text(row, column) + (bold ? QStringLiteral("*") : QString());
        }
        rows << line.join(QLatin1Char('|')) + QStringLiteral(" tag=") + model.tag(row).toString();
    }
    return rows;
}

using Step = std::function<void(RecordListModel&)>;

struct Script {
    const char* name;
    std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Script's namespace;
// without it a failing parameter would be printed as raw bytes.
void PrintTo(const Script& script, std::ostream* os) { *os << script.name; }

const std::vector<Script>& scripts()
{
    // Row numbers in a step mean positions at that moment, so the order within a script matters:
    // an edit of row 0 after a sort hits whichever record the sort put first.
    static const std::vector<Script> list{
        {"as given", {}},
        {"sorted by name", {[](RecordListModel& m) { m.sort(3, Qt::AscendingOrder); }}},
        {"sorted by the key column, newest first",
         {[](RecordListModel& m) { m.setSortKeyColumn(2, 1); }, [](RecordListModel& m) { m.sort(2, Qt::DescendingOrder); }}},
        {"edited before a sort",
         {[](RecordListModel& m) { m.setText(3, 3, "aardvark"); }, [](RecordListModel& m) { m.sort(3, Qt::AscendingOrder); }}},
        {"edited after a sort",
         {[](RecordListModel& m) { m.sort(3, Qt::DescendingOrder); }, [](RecordListModel& m) { m.setText(0, 2, "changed"); }}},
        {"bold and tags follow their rows through a sort",
         {[](RecordListModel& m) { m.setBold(4, 1, true); }, [](RecordListModel& m) { m.setTag(4, "five"); },
          [](RecordListModel& m) { m.setTag(0, "one"); }, [](RecordListModel& m) { m.sort(3, Qt::AscendingOrder); }}},
        {"rows removed",
         {[](RecordListModel& m) { m.removeRow(0); }, [](RecordListModel& m) { m.removeRows(2, 2); }}},
        {"an edit in a cell the row did not have", {[](RecordListModel& m) { m.setText(5, 3, "late"); }}},
        {"narrowed", {[](RecordListModel& m) { m.setColumnCount(2); }}},
        {"narrowed and widened again",
         {[](RecordListModel& m) { m.setColumnCount(2); }, [](RecordListModel& m) { m.setColumnCount(sampleColumns); }}},
        {"widened",
         {[](RecordListModel& m) { m.setColumnCount(sampleColumns + 1); }}},
        {"narrowed, sorted and widened",
         {[](RecordListModel& m) { m.setColumnCount(3); }, [](RecordListModel& m) { m.sort(2, Qt::AscendingOrder); },
          [](RecordListModel& m) { m.setColumnCount(sampleColumns); }}},
    };
    return list;
}

class SourceRowsAsWrittenRows : public ::testing::TestWithParam<Script> {};

} // namespace

TEST_P(SourceRowsAsWrittenRows, ShowTheSameAfterEveryStep)
{
    RecordListModel written;
    written.setColumnCount(sampleColumns);
    written.setRows(sampleRows());

    RecordListModel fromSource;
    fromSource.setColumnCount(sampleColumns);
    auto source = std::make_shared<CountingSource>(sampleRows());
    fromSource.setRows(source);

    for (const Step& step : GetParam().steps) {
        step(written);
        step(fromSource);
    }
    EXPECT_EQ(snapshot(fromSource), snapshot(written));
    // The snapshot above has fetched whatever rows the steps left unwritten, so a row fetched both
    // by a step and by a later read would count 2 here.
    EXPECT_LE(source->mostAsks(), 1);
}

INSTANTIATE_TEST_SUITE_P(Scripts, SourceRowsAsWrittenRows, ::testing::ValuesIn(scripts()),
                         [](const ::testing::TestParamInfo<Script>& info) {
                             // Test names may hold only letters, digits and underscores: "sorted
                             // by the key column, newest first" becomes
                             // "sorted_by_the_key_column__newest_first". Names that differ only in
                             // punctuation would collide.
                             std::string name = info.param.name;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

TEST(RecordRowSource, ARowIsAskedForOnceWhenFirstNeeded)
{
    struct Case {
        const char* what;
        std::function<void(RecordListModel&)> action;
        std::set<int> asked;
    };
    const auto read = [](int row, int column, int role) {
        return [=](RecordListModel& m) { (void)m.index(row, column).data(role); };
    };
    // An edit of one cell asks for its row because the other cells have to be kept, while styles,
    // tags and removals can be handled without knowing any text. The sort asks for all seven rows,
    // as this source leaves cellText() unanswered.
    const std::vector<Case> cases{
        {"shown text", read(2, 1, Qt::DisplayRole), {2}},
        {"tool tip", read(3, 0, Qt::ToolTipRole), {3}},
        {"styling and tag roles",
         [&](RecordListModel& m) {
             for (const int role : {int(Qt::FontRole), int(Qt::ForegroundRole), int(Qt::BackgroundRole),
                                    int(Qt::DecorationRole), RecordListModel::TagRole})
                 read(1, 1, role)(m);
         },
         {}},
        {"text of a cell", [](RecordListModel& m) { (void)m.text(4, 3); }, {4}},
        {"text of a cell beyond the columns", [](RecordListModel& m) { (void)m.text(4, sampleColumns); }, {}},
        {"an edit", [](RecordListModel& m) { m.setText(1, 0, "x"); }, {1}},
        {"styles, tags and backgrounds",
         [](RecordListModel& m) {
             m.setBold(0, 1, true);
             m.setTextColor(1, 1, Qt::red);
             m.setIcon(2, 1, QIcon());
             m.setRowBackground(3, Qt::yellow);
             m.setTag(4, 4);
             (void)m.tag(4);
         },
         {}},
        {"removing rows", [](RecordListModel& m) { m.removeRows(0, 2); }, {}},
        {"column count and headings",
         [](RecordListModel& m) {
             m.setColumnCount(2);
             m.setHeadings({"id", "SQLDate"});
         },
         {}},
        {"a sort", [](RecordListModel& m) { m.sort(3, Qt::AscendingOrder); }, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordListModel model;
        model.setColumnCount(sampleColumns);
        auto source = std::make_shared<CountingSource>(sampleRows());
        model.setRows(source);
        EXPECT_EQ(model.rowCount(), source->rowCount());
        EXPECT_TRUE(source->askedRows().empty());

        c.action(model);
        EXPECT_EQ(source->askedRows(), c.asked);

        // Reading everything afterwards asks each remaining row once.
        (void)snapshot(model);
        (void)snapshot(model);
        // The first snapshot fetches the rest and the second has to be served from the model.
        // Exactly 1 holds even where rows were removed before being fetched, as the maximum is
        // taken over the remaining ones.
        EXPECT_EQ(source->mostAsks(), 1);
    }
}

// A row read during a wait shows blank, but that blank must not be stored as its cells, or the
// reads after the wait would stay empty.
TEST(RecordRowSource, RowsOfAWaitingSourceShowBlankAndAreWrittenOnceItNoLongerWaits)
{
    RecordListModel model;
    model.setColumnCount(sampleColumns);
    auto source = std::make_shared<CountingSource>(sampleRows());
    model.setRows(source);
    (void)model.text(0, 3);  // written before the wait
    source->setWaiting(true);
    EXPECT_EQ(model.text(0, 3), QStringLiteral("beta")) << "a written row keeps its cells";
    EXPECT_EQ(model.index(1, 3).data(Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(model.text(2, 0), QString());
    EXPECT_EQ(source->askedRows(), std::set<int>{0}) << "no row is written while the source waits";
    // Nothing announces the end of the wait; the model has to look at the flag again on its next
    // read of an unwritten row.
    source->setWaiting(false);
    EXPECT_EQ(model.index(1, 3).data(Qt::DisplayRole).toString(), QStringLiteral("Alpha"));
    EXPECT_EQ(model.text(2, 0), QStringLiteral("3"));
    EXPECT_EQ(source->mostAsks(), 1);
}

// A source that gives the sort key's cells alone is sorted without a row
// written, in the order the written rows take, and its rows show the same.
TEST(RecordRowSource, ASortByACellTheSourceGivesAloneWritesNoRow)
{
    // Key 1 reaches the stored date through the sort key set for column 2, and key 3 is the name
    // column sorted by itself.
    for (const int keyColumn : {1, 3}) {
        SCOPED_TRACE(keyColumn);
        RecordListModel written;
        written.setColumnCount(sampleColumns);
        written.setRows(sampleRows());
        RecordListModel fromSource;
        fromSource.setColumnCount(sampleColumns);
        auto source = std::make_shared<CountingSource>(sampleRows());
        source->answerCellsOf(keyColumn);
        fromSource.setRows(source);

        // The edit comes before the sort so that row 1 is already written and its key must be
        // taken from the model; the source would still answer with the old cell.
        for (RecordListModel* model : {&written, &fromSource}) {
            model->setSortKeyColumn(2, 1);
            model->setText(1, keyColumn, QStringLiteral("changed first")); // a written row keeps its edit
            model->sort(keyColumn == 1 ? 2 : 3, Qt::DescendingOrder);
        }
        // Row 1 was fetched by the edit alone; the sort got the other six keys from cellText().
        // The snapshot below then fetches those six.
        EXPECT_EQ(source->askedRows(), std::set<int>{1});
        EXPECT_EQ(snapshot(fromSource), snapshot(written));
        EXPECT_EQ(source->mostAsks(), 1);
    }
}

TEST(RecordRowSource, AShownListAsksOnlyForTheRowsItShows)
{
    std::vector<QStringList> rows;
    constexpr int count = 20000;
    // Names count down while row numbers count up: row 0 is "Animal 20000" and row 19999 is
    // "Animal 00001". The zero padding to five digits makes text order match number order, so an
    // ascending sort turns the list round.
    for (int row = 0; row < count; ++row)
        rows.push_back({QString::number(row), QStringLiteral("Animal %1").arg(count - row, 5, 10, QLatin1Char('0'))});
    auto source = std::make_shared<CountingSource>(std::move(rows));

    RecordList list;
    list.setColumnCount(2);
    list.setColumnWidthsText("0,*");
    list.setRows(source);
    list.resize(300, 200);
    list.show();
    QApplication::processEvents();

    EXPECT_EQ(list.rowCount(), count);
    const std::set<int> shown = source->askedRows();
    EXPECT_FALSE(shown.empty());
    EXPECT_TRUE(shown.count(0));
    EXPECT_LT(shown.size(), 200u); // the rows in view, not the list
    EXPECT_FALSE(shown.count(count - 1));

    EXPECT_EQ(list.cell(count - 1, 1), "Animal 00001");
    list.setListIndex(count - 2);
    QApplication::processEvents();
    EXPECT_TRUE(source->askedRows().count(count - 2));
    // Room for two views of under 200 rows each, one at the top and one around row 19998.
    EXPECT_LT(source->askedRows().size(), 400u);
    EXPECT_EQ(source->mostAsks(), 1);

    // A sort needs every row's key; the selected record keeps its place in view.
    list.sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(source->askedRows().size(), static_cast<size_t>(count));
    EXPECT_EQ(source->mostAsks(), 1);
    // Record 19999, "Animal 00001", now leads, and the selected record 19998, "Animal 00002", has
    // moved to row 1; listIndex() has to follow the record, not keep its old number.
    EXPECT_EQ(list.cell(0, 0), QString::number(count - 1));
    EXPECT_EQ(list.cell(list.listIndex(), 0), QString::number(count - 2));
}

TEST(RecordRowSource, TheListLetsGoOfTheSourceWhenItsRowsAreReplaced)
{
    struct Case {
        const char* what;
        std::function<void(RecordList&)> replace;
        int rowsAfter;
    };
    const std::vector<Case> cases{
        {"cleared", [](RecordList& list) { list.clearRows(); }, 0},
        {"written rows", [](RecordList& list) { list.setRows(std::vector<QStringList>{{"8", "x"}}); }, 1},
        {"another source", [](RecordList& list) { list.setRows(std::make_shared<CountingSource>(sampleRows())); },
         static_cast<int>(sampleRows().size())},
        {"no source", [](RecordList& list) { list.setRows(std::shared_ptr<const RecordRowSource>()); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordList list;
        list.setColumnCount(sampleColumns);
        std::weak_ptr<CountingSource> watched;
        {
            // The inner scope drops the test's own reference, so from its end on the list alone
            // keeps the source alive.
            auto source = std::make_shared<CountingSource>(sampleRows());
            watched = source;
            list.setRows(source);
        }
        ASSERT_FALSE(watched.expired()); // the list needs it for the rows not written yet
        EXPECT_EQ(list.cell(1, 3), "Alpha");

        c.replace(list);
        // The list is still alive here, so it has to let go during the replacement itself and not
        // at its destruction.
        EXPECT_TRUE(watched.expired());
        EXPECT_EQ(list.rowCount(), c.rowsAfter);
    }
}

// A plain QStandardItemModel knows nothing of row sources and cannot come back for cells later, so
// setRows() has to fetch all seven rows at once and keep no reference to the source.
TEST(RecordRowSource, AListShowingAnotherModelGetsTheRowsWritten)
{
    QStandardItemModel external(0, 3);
    RecordList list;
    list.setExternalModel(&external);
    std::weak_ptr<CountingSource> watched;
    {
        auto source = std::make_shared<CountingSource>(sampleRows());
        watched = source;
        list.setRows(source);
        EXPECT_EQ(source->askedRows().size(), sampleRows().size());
        EXPECT_EQ(source->mostAsks(), 1);
    }
    EXPECT_TRUE(watched.expired());

    const std::vector<QStringList> expected = sampleRows();
    ASSERT_EQ(external.rowCount(), static_cast<int>(expected.size()));
    for (int row = 0; row < external.rowCount(); ++row)
        for (int column = 0; column < external.columnCount(); ++column)
            EXPECT_EQ(list.cell(row, column), expected[static_cast<size_t>(row)].value(column)) << row << "," << column;
}

namespace {

// Rows whose tags come from the source: the record's id beside its name.
class TaggedSource final : public RecordRowSource {
public:
    int rowCount() const override { return 4; }
    // Names run against row numbers, "name 3" for row 0 down to "name 0" for row 3, so an
    // ascending sort reverses the rows.
    QStringList cells(int row) const override { return {QStringLiteral("name %1").arg(3 - row)}; }
    QVariant tag(int row) const override { return QStringLiteral("id%1").arg(row); }
};

TEST(RecordRowSource, ARowsTagComesFromTheSourceBeforeAndAfterItsCellsAndASortKeepsIt)
{
    RecordList list;
    list.setColumnCount(1);
    list.setRows(std::make_shared<const TaggedSource>());
    EXPECT_EQ(list.rowTag(2).toString(), QStringLiteral("id2")) << "before the row is written";
    EXPECT_EQ(list.cell(2, 0), QStringLiteral("name 1"));
    EXPECT_EQ(list.rowTag(2).toString(), QStringLiteral("id2")) << "after";
    // Row 1 is "name 2", so the sort takes it to position 2 with its own tag, between "id2" and
    // "id0" from the source.
    list.setRowTag(1, QStringLiteral("own"));
    EXPECT_EQ(list.rowTag(1).toString(), QStringLiteral("own")) << "a tag set on the row wins";
    list.sortByColumn(0, Qt::AscendingOrder);
    QStringList tags;
    for (int row = 0; row < list.rowCount(); ++row) tags << list.rowTag(row).toString();
    EXPECT_EQ(tags, (QStringList{"id3", "id2", "own", "id0"}));
    EXPECT_EQ(list.model()->index(0, 0).data(RecordListModel::TagRole).toString(), QStringLiteral("id3"));
}

} // namespace
