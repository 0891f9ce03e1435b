// The Finance section's six lists on a copy of the herd with 20,000 income
// and expense rows, 100,000 produce entries and 2,000 waiting-list entries
// added: each page's "All Records" fill, and the section loaded for one
// animal on each page. On the studbook (OSTREVANE_BENCH_ANIMALS=500000) the
// Sold list holds the herd's sale records.

#include "benchherd.h"

#include "base/programsettings.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/lists/finance.h"
#include "widgets/publicvar.h"
#include "windows/mainwindow/financesection.h"
#include "windows/mainwindow/frmtree.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace {

constexpr int expenditureRows = 20000;
constexpr int produceRows = 100000;
constexpr int waitingRows = 2000;

// Prepares the statement once and runs it count times, with values called once per row in rising
// order. Its list must follow the order of the placeholders. The generator starts from the same
// seed on each call, so changing the row count of one table leaves the draws of the others as they
// were. The first row that fails ends the fill with false.
bool insertMany(db::Connection& connection, const QString& sql, int count,
                const std::function<QVariantList(int, QRandomGenerator&)>& values)
{
    db::Statement insert = connection.prepare(sql);
    QRandomGenerator random(56);
    for (int row = 0; row < count; ++row) {
        insert.reset();
        if (!insert.bindAll(values(row, random)) || insert.step() != db::Statement::Step::Done) return false;
    }
    return true;
}

bool addFinanceRows(const QString& path)
{
    db::Connection connection;
    if (!connection.open(path, programSettings::databaseKey())) return false;
    db::Transaction transaction(connection);
    QStringList animals;
    db::Statement some = connection.prepare(QStringLiteral("SELECT id FROM tree LIMIT 2000"));
    while (some.step() == db::Statement::Step::Row) animals << some.text(0);
    // The row builders below take a remainder by animals.size(), so the list must not be empty.
    if (animals.isEmpty()) return false;
    const QDate today = QDate::currentDate();
    // Gives a day from today back to 1,094 days ago, as text. The generator is passed in so that
    // the draws stay part of the calling insertMany sequence.
    const auto day = [&today](QRandomGenerator& random) {
        return today.addDays(-random.bounded(3 * 365)).toString(QStringLiteral("yyyy-MM-dd"));
    };
    const QStringList categories = {"Feed", "Vet", "Sales", "Bedding", "Shows"};
    // The produce rows below and BM_ProduceEntriesRead use this same product name.
    if (!connection.exec(QStringLiteral("INSERT INTO productInfo (productName, productMeasure) VALUES ('Wool', 'kg')"))
        || !connection.exec(QStringLiteral("INSERT INTO contacts (name) VALUES ('Ann Lee')")))
        return false;
    // The three fills are joined with &&, so a failure skips those after it, and the commit at the
    // end is reached only when all of them succeeded.
    const bool added =
        insertMany(connection,
                   QStringLiteral("INSERT INTO expenditure (nameId, expense_date, expense, income, category, details) "
                                  "VALUES (?, ?, ?, ?, ?, 'bench row')"),
                   expenditureRows,
                   [&](int row, QRandomGenerator& random) {
                       // Every third row is income and the others are expenses, with the unused
                       // column left empty. Row 12 is income in category 2, Sales, and has no
                       // animal because 12 % 4 is 0; row 5 is an expense for Feed with an animal.
                       const bool income = row % 3 == 0;
                       // Drawn in cents and divided, so amounts lie between 0.00 and 199.99 with
                       // two decimals.
                       const QString amount = QString::number(random.bounded(20000) / 100.0, 'f', 2);
                       return QVariantList{row % 4 ? animals.at(row % animals.size()) : QString(), day(random),
                                           income ? QString() : amount, income ? amount : QString(),
                                           categories.at(row % categories.size())};
                   })
        && insertMany(connection,
                      QStringLiteral("INSERT INTO produce (nameId, product, produceDate, amount) VALUES (?, 'Wool', ?, ?)"),
                      produceRows,
                      [&](int row, QRandomGenerator& random) {
                          // The entries go round the first 300 animals of the list. A braced list
                          // is evaluated left to right, so the date is always drawn before the
                          // amount.
                          return QVariantList{animals.at(row % 300), day(random), QString::number(random.bounded(40) / 4.0)};
                      })
        && insertMany(connection,
                      QStringLiteral("INSERT INTO waiting (contactId, appliedDate, father, mother, agreedPrice, received) "
                                     "VALUES ('1', ?, ?, ?, '250', ?)"),
                      waitingRows, [&](int row, QRandomGenerator& random) {
                          // The mother is taken seven places after the father, wrapping at the end
                          // of the list: with 2,000 animals, row 1995 pairs places 1995 and 2. Odd
                          // rows are marked as received.
                          return QVariantList{day(random), animals.at(row % animals.size()),
                                              animals.at((row + 7) % animals.size()), row % 2 ? QStringLiteral("yes") : QString()};
                      });
    return added && transaction.commit();
}

bool openCopy(benchherd::MainWindowHerd& herd, benchmark::State& state)
{
    // The herd size is part of the name, so runs on herds of different sizes keep separate copies.
    const QString copy = QDir(publicVar.VelmoranFolder)
                             .filePath(QStringLiteral("FinanceListsHerd-%1.qbx").arg(benchherd::herdSize()));
    if (!QFile::exists(copy) && (!QFile::copy(benchherd::herdFile(), copy) || !addFinanceRows(copy))) {
        state.SkipWithError("the herd copy with its finance rows could not be made");
        return false;
    }
    if (!herd.open(copy)) {
        state.SkipWithError("the herd did not open");
        return false;
    }
    // The section is brought up and its pending events handled here, so that work does not fall
    // into the first timed pass.
    herd.window().chooseTabHeading(3);
    QCoreApplication::processEvents();
    return true;
}

// Argument: the page; each filled with its "All Records" option.
void BM_FinanceAllRecords(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    if (!openCopy(herd, state)) return;
    FinanceSection& finance = herd.window().financeSection();
    const int page = static_cast<int>(state.range(0));
    finance.TabStripFinance->setValue(page);
    QCoreApplication::processEvents();
    // In page order, like the switch below; the row counter picks its list by the same page
    // number.
    RecordList* lists[] = {finance.lstPurchases, finance.lstForSale, finance.lstSold,
                           finance.lstProduce, finance.lstExpenditure, finance.lstWaiting};
    for (auto _ : state) {
        // The option number differs from page to page because each fill has its own set of
        // options. The default branch is page 5, the last one DenseRange asks for.
        switch (page) {
        case 0: finance.FillPurchaseList(3); break;
        case 1: finance.FillForSaleList(0); break;
        case 2: finance.FillSoldList(4); break;
        case 3: finance.FillProduceList(3); break;
        case 4: finance.FillExpenditureList(4); break;
        default: finance.FillWaitingList(5); break;
        }
        // Inside the timing on purpose: work the fill leaves to the event loop, such as painting,
        // counts as part of it.
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = lists[page]->rowCount();
}
// Long enough for a mean over many fills, not one or two.
BENCHMARK(BM_FinanceAllRecords)->DenseRange(0, 5)->MinTime(2.0)->Unit(benchmark::kMillisecond);

// Argument: the page, loaded for an animal with sales and purchases.
void BM_FinanceOneAnimal(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    if (!openCopy(herd, state)) return;
    // The animal is the first one named in a sale record. Without a recordset the id stays empty
    // and is passed on like that.
    const auto rs = dataConnect::GetRecordset(herd.herd()->connection(), QStringLiteral("SELECT nameId FROM soldstock WHERE nameId <> '' LIMIT 1"));
    const QString animal = rs ? dataConnect::GetFieldString(rs.get(), QStringLiteral("nameId"), true) : QString();
    herd.window().SetCurrentAnimal(animal);
    FinanceSection& finance = herd.window().financeSection();
    {
        // With the strip's signals blocked, the page changes without setting off the slots
        // connected to it, so the loading is left to LoadFinance in the loop. The inner block ends
        // the blocking before the timing begins.
        const QSignalBlocker quiet(finance.TabStripFinance);
        finance.TabStripFinance->setValue(static_cast<int>(state.range(0)));
    }
    for (auto _ : state) {
        finance.LoadFinance();
        QCoreApplication::processEvents();
    }
}
// The produce entries read and made into rows, without the list and chart.
void BM_ProduceEntriesRead(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    if (!openCopy(herd, state)) return;
    for (auto _ : state) {
        // The product must stay the one addFinanceRows stores, or the read would no longer meet
        // the 100,000 entries.
        auto entries = lists::finance::produce(herd.herd()->connection(), QStringLiteral("Wool"), {}, false, {});
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(BM_ProduceEntriesRead)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_FinanceOneAnimal)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

} // namespace
