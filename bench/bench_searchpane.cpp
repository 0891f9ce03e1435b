// The main window's search pane on the generated herd.

#include "benchherd.h"
#include "guigap.h"
#include "data/lineage/herdcaches.h"

#include "widgets/publicvar.h"
#include "data/lineage/animalsdictionary.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/recordset.h"
#include "data/db/undodata.h"
#include "data/herd/recent.h"
#include "base/guiwait.h"
#include "base/programsettings.h"
#include "base/progress.h"
#include "widgets/frmwait.h"
#include "widgets/controls/recordlist.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/searchpane.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <iterator>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The main window with the herd open, as the user has it after opening the
// file; closed again when the benchmark ends.
class HerdWindow {
public:
    HerdWindow()
        : previous_(messages::setHandler(std::make_unique<benchherd::PrintedMessages>()))
    {
        window_ = frmTree::instance();
        window_->show();
        window_->OpenFile(benchherd::herdFile(), true);
        QCoreApplication::processEvents();
        // The animals dictionary is read in the background after the open;
        // measured alongside it, the figures would be the machine's load.
        QElapsedTimer waited;
        waited.start();
        while (herd() && herd()->animals().isRunning() && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // So is the copy for undo that the opening's writes start.
        undoData::waitForFinished();
    }
    ~HerdWindow()
    {
        if (const std::shared_ptr<Herd> open = herd()) open->animals().cancel();
        window_->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        messages::setHandler(std::move(previous_));
    }
    HerdWindow(const HerdWindow&) = delete;
    HerdWindow& operator=(const HerdWindow&) = delete;

    bool isOpen() const { return herd() != nullptr; }
    frmTree* operator->() const { return window_; }
    std::shared_ptr<Herd> herd() const { return window_->openHerd(); }

private:
    std::unique_ptr<messages::Handler> previous_;
    benchherd::ProgramFolders folders_;
    frmTree* window_ = nullptr;
};

// ---- simple search ----

// A keystroke in the search box: the list refilled for the new text and
// repainted. The texts typed and taken back in turn run from the whole herd
// (the empty box) to a handful of animals.
void BM_SearchSimpleKeystroke(benchmark::State& state)
{
    HerdWindow window;
    if (!window.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    const std::vector<QString> typed = {QString(), QStringLiteral("d"), QStringLiteral("da"), QStringLiteral("daw"),
                                        QStringLiteral("dawn"), QStringLiteral("daw"), QStringLiteral("da"),
                                        QStringLiteral("d")};
    std::size_t next = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        window->searchPane().txtFind->setText(typed[next]);
        QCoreApplication::processEvents();  // the list repaints
        rows += window->searchPane().lstSearch->rowCount();
        next = (next + 1) % typed.size();
    }
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}
// Whole rounds of the texts, so that every run averages the same mix.
BENCHMARK(BM_SearchSimpleKeystroke)->Iterations(48)->Unit(benchmark::kMillisecond);

// A keystroke on the whole list right after the file was written to, as a
// user types after viewing an animal (arg 0: its view recorded in the list
// of animals viewed) or after saving one (arg 1: its row of the animals'
// table written): the longest time the window stood still
// ("longest_gap_ms") from the keystroke to the list of the new text shown.
void BM_SearchKeystrokeAfterAWrite(benchmark::State& state)
{
    HerdWindow window;
    if (!window.isOpen()) return state.SkipWithError("the herd did not open");
    SearchPane& pane = window->searchPane();
    const auto listShown = [&pane] { return pane.lstSearch->rowCount() > 0; };
    guigap::Measured longest;
    for (auto _ : state) {
        state.PauseTiming();
        pane.txtFind->setText(QString());
        if (!guigap::whileRunning([] {}, listShown, 60000).ended) return state.SkipWithError("the list stayed empty");
        db::Connection& connection = window.herd()->connection();
        if (state.range(0) == 0)
            recent::AddRecent(connection, QStringLiteral("1"));
        else if (!connection.exec(QStringLiteral("UPDATE tree SET notes = notes WHERE id = 1")))
            return state.SkipWithError("the save failed");
        state.ResumeTiming();
        const guigap::Measured run =
            guigap::whileRunning([&pane] { pane.txtFind->setText(QStringLiteral("d")); }, listShown, 60000);
        if (!run.ended) return state.SkipWithError("the list of the new text did not come");
        if (run.longestGapMs > longest.longestGapMs) longest = run;
    }
    guigap::report(state, longest);
    state.counters["rows"] = double(pane.lstSearch->rowCount());
}
BENCHMARK(BM_SearchKeystrokeAfterAWrite)->ArgName("saved")->DenseRange(0, 1)->Iterations(5)->Unit(benchmark::kMillisecond);

// The whole herd listed on every change: the slowest case, the box emptied
// or holding the hint.
void BM_SearchSimpleWholeHerd(benchmark::State& state)
{
    HerdWindow window;
    if (!window.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    bool empty = false;
    for (auto _ : state) {
        window->searchPane().txtFind->setText(empty ? QString() : QStringLiteral("Enter search text"));
        QCoreApplication::processEvents();
        empty = !empty;
    }
    state.counters["rows"] = double(window->searchPane().lstSearch->rowCount());
}
BENCHMARK(BM_SearchSimpleWholeHerd)->Unit(benchmark::kMillisecond);

// ---- type-ahead ----

// A letter typed into the whole herd's list, with the list in focus: the row
// whose shown name starts with the word typed so far found, made current (the
// animal's pages shown, as a click on it does) and the list repainted; each
// word typed anew from no current row. Arg 0: "x", which starts no name; 1:
// "Cin" letter by letter; 2: the same with titles shown; 3: "Wes" with
// titles, whose first title lies far down a studbook's list.
void BM_SearchListTypeAhead(benchmark::State& state)
{
    HerdWindow window;
    if (!window.isOpen()) return state.SkipWithError("the herd did not open");
    SearchPane& pane = window->searchPane();
    if (state.range(0) >= 2) pane.chkShowPrefix->click();
    const auto listShown = [&pane] { return pane.lstSearch->rowCount() > 0; };
    if (!guigap::whileRunning([] {}, listShown, 60000).ended) return state.SkipWithError("the list stayed empty");
    RecordList* list = pane.lstSearch;
    const QString word = state.range(0) == 0   ? QStringLiteral("x")
                         : state.range(0) == 3 ? QStringLiteral("Wes")
                                               : QStringLiteral("Cin");
    // The letters make one word however long each takes.
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(3600000);
    qsizetype next = 0;
    for (auto _ : state) {
        if (next == 0) {
            state.PauseTiming();
            list->keyboardSearch(QString());
            list->selectionModel()->clearCurrentIndex();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        QTest::keyClick(list, word.at(next).toLatin1());
        QCoreApplication::processEvents();  // the list repaints
        next = (next + 1) % word.size();
    }
    QApplication::setKeyboardInputInterval(interval);
    state.counters["row"] = double(list->currentIndex().row());
}
BENCHMARK(BM_SearchListTypeAhead)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The look-up alone that type-ahead makes in the whole herd's list at each
// letter (no row made current): the first row from the top whose shown name
// starts with the word. Arg 0: "x"; 1: "C", "Ci", "Cin" in turn; 2: the same
// with titles shown; 3: "x" with titles, which starts no title; 4: "W", "We",
// "Wes" with titles, whose first title lies a few hundred thousand rows
// down a registry's list.
void BM_SearchListTypeAheadLookup(benchmark::State& state)
{
    HerdWindow window;
    if (!window.isOpen()) return state.SkipWithError("the herd did not open");
    SearchPane& pane = window->searchPane();
    if (state.range(0) >= 2) pane.chkShowPrefix->click();
    const auto listShown = [&pane] { return pane.lstSearch->rowCount() > 0; };
    if (!guigap::whileRunning([] {}, listShown, 60000).ended) return state.SkipWithError("the list stayed empty");
    QAbstractItemModel* model = pane.lstSearch->model();
    std::vector<QString> words{QStringLiteral("C"), QStringLiteral("Ci"), QStringLiteral("Cin")};
    if (state.range(0) == 0 || state.range(0) == 3) words = {QStringLiteral("x")};
    if (state.range(0) == 4) words = {QStringLiteral("W"), QStringLiteral("We"), QStringLiteral("Wes")};
    std::size_t next = 0;
    int row = -1;
    for (auto _ : state) {
        const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, words[next]);
        row = found.isEmpty() ? -1 : found.front().row();
        next = (next + 1) % words.size();
    }
    state.counters["row"] = double(row);
}
BENCHMARK(BM_SearchListTypeAheadLookup)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// ---- filters ----

// Whether the pane's list shows what it was filled with: the searching line
// has given way to the count. True only at the second look after that, so
// that the event loop has turned once in between and the list has repainted
// within the time measured.
class ListShown {
public:
    explicit ListShown(const SearchPane& pane) : pane_(pane) {}
    bool operator()()
    {
        if (pane_.lblResultsFound->text() == QLatin1String("Searching ...")) return false;
        return std::exchange(seen_, true);
    }

private:
    const SearchPane& pane_;
    bool seen_ = false;
};

// A filter of the Filters page: a value of a field picked in the first value list.
struct Choice {
    const char* field;
    const char* value;
};
const Choice filterChoices[] = {
    {"Status", "All Records"},     {"Status", "My Cavies"},      {"Status", "Age > 12 Months"},
    {"Breed", "Rex"},              {"Status", "Age < 12 Months"}, {"Status", "Leased"},
    {"Status", "Retired"},         {"Status", "For Sale"},       {"Status", "Sold Stock"},
    {"Status", "Not My Stock"},    {"Status", "Deceased Stock"}, {"Status", "Purchased Stock"},
    {"Status", "Has a photo (stored)"}, {"Status", "Orphan Record"},
};

// The Filters page with `choice`'s field chosen and its value list filled;
// the row of its value, or -1 when it is not offered.
int prepareChoice(SearchPane& pane, const Choice& choice)
{
    pane.tabSearch->setValue(1);  // the Filters page, reset to the user's stock
    ComboBox* field = pane.cboSearch;
    field->setCurrentIndex(field->findText(QLatin1String(choice.field)));
    ComboBox* value = pane.cboBreed;
    value->showPopup();  // the value list is filled as it opens
    value->hidePopup();
    return value->findText(QLatin1String(choice.value));
}

// Picks the value's row afresh (nothing chosen before, so that the pick is
// a change) and measures the window until the list of the filter is shown.
guigap::Measured pickAndMeasure(SearchPane& pane, int row)
{
    ComboBox* value = pane.cboBreed;
    const bool blocked = value->blockSignals(true);
    value->setCurrentIndex(-1);
    value->blockSignals(blocked);
    ListShown shown(pane);
    return guigap::whileRunning([value, row] { value->setCurrentIndex(row); }, std::ref(shown), 60000);
}

// A value picked in the Filters page's first value list: the list refilled by
// the filter query and repainted. The longest time the window stood still
// from the pick to the list shown ("longest_gap_ms"), and the time to the
// list ("run_ms"). Arguments: the filters above, 0 "All Records" (the whole
// herd), 1 the user's own stock, 2 "Age > 12 Months", 3 the breed "Rex",
// then every other status.
void BM_FilterSearch(benchmark::State& state)
{
    HerdWindow window;
    if (!window.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    const Choice& choice = filterChoices[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(choice.field) + ": " + choice.value);
    SearchPane& pane = window->searchPane();
    const int row = prepareChoice(pane, choice);
    if (row < 0) {
        state.SkipWithError("the value is not offered");
        return;
    }
    guigap::Measured longest;
    for (auto _ : state) {
        const guigap::Measured run = pickAndMeasure(pane, row);
        if (!run.ended) return state.SkipWithError("the list of the filter did not come");
        if (run.longestGapMs > longest.longestGapMs) longest = run;
    }
    guigap::report(state, longest);
    state.counters["rows"] = double(pane.lstSearch->model()->rowCount());
    if (state.range(0) != 0) return;
    // The floor of the whole herd: the ids by name from the index, stepped
    // through and nothing kept.
    QElapsedTimer timer;
    timer.start();
    db::Statement pass = window.herd()->connection().prepare(
        QStringLiteral("SELECT id FROM tree WHERE typeof(id) = 'integer' ORDER BY name, id"));
    qint64 sum = 0;
    while (pass.step() == db::Statement::Step::Row) sum += pass.integer(0);
    benchmark::DoNotOptimize(sum);
    state.counters["bare_pass_ms"] = double(timer.nsecsElapsed()) / 1e6;
}
BENCHMARK(BM_FilterSearch)->DenseRange(0, int(std::size(filterChoices)) - 1)->Unit(benchmark::kMillisecond);

// The program's wait window, as at start, while the result lives: what the
// GUI thread waits for is waited for inside it.
std::shared_ptr<void> waitWindowInstalled()
{
    frmWaitReporter::install();
    return std::shared_ptr<void>(nullptr, [](void*) {
        (void)progress::setReporter(nullptr);
        (void)guiWait::setWaiter(nullptr);
    });
}

// A value list of the Filters page opened (arg 0 the breeds, 1 the colours):
// its rows read from the file as it opens. The longest gap from the press to
// the list shown and hidden again.
void BM_FilterValueList(benchmark::State& state)
{
    const std::shared_ptr<void> waits = waitWindowInstalled();
    HerdWindow window;
    if (!window.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    static const char* const fields[] = {"Breed", "Colour"};
    SearchPane& pane = window->searchPane();
    pane.tabSearch->setValue(1);
    ComboBox* field = pane.cboSearch;
    field->setCurrentIndex(field->findText(QLatin1String(fields[state.range(0)])));
    guigap::Measured longest;
    for (auto _ : state) {
        ComboBox* value = pane.cboBreed;
        bool opened = false;
        const guigap::Measured run = guigap::whileRunning(
            [value, &opened] {
                value->showPopup();
                value->hidePopup();
                opened = true;
            },
            [&opened] { return opened; }, 60000);
        if (run.longestGapMs > longest.longestGapMs) longest = run;
    }
    guigap::report(state, longest);
    state.counters["rows"] = double(pane.cboBreed->count());
}
BENCHMARK(BM_FilterValueList)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// One animal's record saved as it was (its notes written back), as a user's
// save changes the file.
bool saveOneAnimal(const Herd& herd, int saved)
{
    const QString id = QString::number(1 + (saved * 7919) % benchherd::herdSize());
    const auto rs = dataConnect::GetRecordset(herd.connection(), QStringLiteral("SELECT * FROM tree WHERE id = ?"), {id});
    if (!rs || !rs->edit()) return false;
    const QString notes = dataConnect::GetFieldString(rs.get(), QStringLiteral("notes"), true);
    if (!rs->setValue(QStringLiteral("notes"), notes)) return false;
    return dataConnect::UpdateEdits(herd.connection(), herd.user(), rs.get(), true);
}

// "All Records" picked in the Filters page right after a save, so the
// simple search's whole herd of before the save serves no more. Arg 0: the
// simple search as after opening; 1: with "My stock" ticked, so it holds
// only the own stock. The save is not counted.
void BM_FilterSearchAfterSave(benchmark::State& state)
{
    HerdWindow window;
    if (!window.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    SearchPane& pane = window->searchPane();
    if (state.range(0) == 1) pane.chkMyStock->click();
    const int row = prepareChoice(pane, {"Status", "All Records"});
    if (row < 0) {
        state.SkipWithError("the value is not offered");
        return;
    }
    int saved = 0;
    guigap::Measured longest;
    for (auto _ : state) {
        state.PauseTiming();
        if (!saveOneAnimal(*window.herd(), saved++)) {
            state.SkipWithError("the save failed");
            return;
        }
        state.ResumeTiming();
        const guigap::Measured run = pickAndMeasure(pane, row);
        if (!run.ended) return state.SkipWithError("the list of the filter did not come");
        if (run.longestGapMs > longest.longestGapMs) longest = run;
    }
    guigap::report(state, longest);
    state.counters["rows"] = double(pane.lstSearch->model()->rowCount());
}
BENCHMARK(BM_FilterSearchAfterSave)->ArgName("my_stock")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// ---- another program holding the file ----

// Another program holding the file at `path` for `holdMs`: its own connection
// takes the file (BEGIN EXCLUSIVE), writes a row and keeps its transaction
// open, then commits, on a thread of its own. Constructed once the hold
// stands; the destructor waits for the commit.
class OtherProgramHolds {
public:
    OtherProgramHolds(const QString& path, int holdMs)
    {
        std::atomic<bool> holding{false};
        thread_ = std::thread([this, path, holdMs, &holding] {
            db::Connection other;
            took_ = other.open(path, programSettings::databaseKey())
                    && other.exec(QStringLiteral("BEGIN EXCLUSIVE"))
                    && other.exec(QStringLiteral("UPDATE tree SET notes = notes WHERE id = 1"));
            holding = true;
            if (!took_) return;
            QThread::msleep(static_cast<unsigned long>(holdMs));
            (void)other.exec(QStringLiteral("COMMIT"));
        });
        while (!holding.load()) QThread::msleep(1);
    }
    ~OtherProgramHolds() { thread_.join(); }
    OtherProgramHolds(const OtherProgramHolds&) = delete;
    OtherProgramHolds& operator=(const OtherProgramHolds&) = delete;

    bool took() const { return took_; }

private:
    std::thread thread_;
    bool took_ = false;
};

// The rows the kept condition of the pane selects, counted in the file.
qint64 rowsOfKeptCondition(const Herd& herd, const SearchPane& pane)
{
    db::Statement count = herd.connection().prepare(QStringLiteral("SELECT count(*) FROM tree ")
                                                    + pane.searchSQLWhere.text);
    if (!count.bindAll(pane.searchSQLWhere.values) || count.step() != db::Statement::Step::Row) return -1;
    return count.integer(0);
}

// What the user asks while another program holds the file (road 0: "Retired"
// picked on the Filters page, 1: a letter typed on the Simple page, 2: the
// breeds' value list opened), for 3 s or 8 s (hold_ms): the longest time the
// window stood still from the asking to the list shown ("longest_gap_ms"),
// the rows shown ("rows") and those the pane's condition selects in the file
// once it is let go of ("rows_in_file"; the breeds' list: none).
void BM_WindowGapWhileAnotherProgramHoldsTheFile(benchmark::State& state)
{
    const std::shared_ptr<void> waits = waitWindowInstalled();
    HerdWindow window;
    if (!window.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    static const char* const roads[] = {"Retired picked", "a letter typed", "the breeds' list opened"};
    const int road = int(state.range(0));
    const int holdMs = int(state.range(1));
    state.SetLabel(roads[road]);
    SearchPane& pane = window->searchPane();
    int row = -1;
    if (road == 0 && (row = prepareChoice(pane, {"Status", "Retired"})) < 0) return state.SkipWithError("not offered");
    if (road == 1) pane.tabSearch->setValue(0);
    if (road == 2) {
        pane.tabSearch->setValue(1);
        pane.cboSearch->setCurrentIndex(pane.cboSearch->findText(QStringLiteral("Breed")));
    }
    guigap::Measured longest;
    for (auto _ : state) {
        state.PauseTiming();
        if (road == 0) {
            const bool blocked = pane.cboBreed->blockSignals(true);
            pane.cboBreed->setCurrentIndex(-1);
            pane.cboBreed->blockSignals(blocked);
        }
        if (road == 1) pane.txtFind->setText(QString());
        QCoreApplication::processEvents();
        OtherProgramHolds holds(window.herd()->path(), holdMs);
        if (!holds.took()) return state.SkipWithError("the other program did not take the file");
        state.ResumeTiming();
        ListShown shown(pane);
        bool opened = false;
        const guigap::Measured run = guigap::whileRunning(
            [&] {
                if (road == 0) pane.cboBreed->setCurrentIndex(row);
                if (road == 1) pane.txtFind->setText(QStringLiteral("d"));
                if (road == 2) {
                    pane.cboBreed->showPopup();
                    pane.cboBreed->hidePopup();
                    opened = true;
                }
            },
            [&] { return road == 2 ? opened : shown(); }, holdMs + 60000);
        if (!run.ended) return state.SkipWithError("the list did not come");
        if (run.longestGapMs > longest.longestGapMs) longest = run;
    }
    guigap::report(state, longest);
    state.counters["rows"] = double(road == 2 ? pane.cboBreed->count() : pane.lstSearch->model()->rowCount());
    if (road != 2) state.counters["rows_in_file"] = double(rowsOfKeptCondition(*window.herd(), pane));
}
BENCHMARK(BM_WindowGapWhileAnotherProgramHoldsTheFile)
    ->ArgNames({"road", "hold_ms"})
    ->ArgsProduct({{0, 1, 2}, {3000, 8000}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
