// Reports and printing on the 50,000-animal herd: an animal report with every
// section, a list of 5,000 rows as a PDF file, and the whole herd's search
// list printed as names (to a PDF-format printer standing in for paper).

#include "benchherd.h"

#include "data/animals/animal.h"
#include "data/db/dataconnect.h"
#include "widgets/publicvar.h"
#include "engine/reports/listpdf.h"
#include "engine/reports/listsource.h"
#include "widgets/paperprint.h"
#include "widgets/printdialogs.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/reportsource.h"

#include <benchmark/benchmark.h>

#include <QDesktopServices>
#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Files the benchmarks write are not handed to a viewer.
class NoViewer : public QObject {
    Q_OBJECT
public:
    NoViewer() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~NoViewer() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
public Q_SLOTS:
    void open(const QUrl&) {}
};

// Every printout goes to a PDF file in a temporary folder.
class ToPdf final : public printDialogs::Dialogs {
public:
    explicit ToPdf(QString file) : file_(std::move(file)) {}
    bool pageSetup(QPrinter&, QWidget*) override { return true; }
    bool print(QPrinter& printer, QWidget*) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file_);
        return true;
    }

private:
    QString file_;
};

// The animal with the most weighings, which has the fullest report.
QString fullAnimal(db::Connection& connection)
{
    const auto rs = dataConnect::GetRecordset(connection, QStringLiteral(
        "SELECT nameId, COUNT(*) AS n FROM weights WHERE nameId <> '' GROUP BY nameId ORDER BY n DESC LIMIT 1"));
    return rs && !rs->eof() ? dataConnect::GetFieldString(rs.get(), QStringLiteral("nameId"), true) : QString();
}

void BM_ReportWithEverySection(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    if (!herd.open(benchherd::herdFile())) {
        state.SkipWithError("the herd did not open");
        return;
    }
    // The report goes into the Docfiles of the herd's own (temporary) data
    // folder, made as start-up makes it.
    if (!QDir().mkpath(herd.herd()->folders().documents)) {
        state.SkipWithError("no documents folder");
        return;
    }
    const QString id = fullAnimal(herd.herd()->connection());
    herd.window().SetCurrentAnimal(id);
    NoViewer viewer;
    for (auto _ : state)
        animalReport::createPdf(herd.window(), {0, 1, 2, 3, 4, 5, 6, 7, 8}, false, QString());
}
BENCHMARK(BM_ReportWithEverySection)->Unit(benchmark::kMillisecond)->Iterations(3);

ListTable rowsOf(int count)
{
    ListTable list;
    for (const char* heading : {"Id", "Date", "Animal", "Event", "Amount", "Notes"})
        list.columns.push_back({QString::fromLatin1(heading), heading[0] == 'I' ? 0 : 120});
    for (int row = 0; row < count; ++row) {
        ListTable::Row r;
        r.cells = {QString::number(row), QStringLiteral("2024-03-%1").arg(row % 28 + 1, 2, 10, QLatin1Char('0')),
                   QStringLiteral("Animal %1").arg(row), QStringLiteral("Weighed"), QString::number(row % 97),
                   QStringLiteral("Calm, ate well and was moved to the east paddock")};
        list.rows.push_back(r);
    }
    return list;
}

void BM_PdfListOf5000Rows(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd did not open");
        return;
    }
    auto animal = std::make_shared<Animal>();
    animal->setAnimal(herd->connection(), herd->user(), fullAnimal(herd->connection()), true, herd->pictures().get());
    publicVar.A = animal;
    const ListTable list = rowsOf(5000);
    NoViewer viewer;
    // Into the herd's own documents folder, as the windows write it.
    const QString documents = herd->folders().documents;
    if (!QDir().mkpath(documents)) {
        state.SkipWithError("no documents folder");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(Print::printPdfList({animal, documents, {}}, list, QStringLiteral("Weights")));
}
BENCHMARK(BM_PdfListOf5000Rows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SearchListOf50000Printed(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    if (!herd) {
        state.SkipWithError("the herd did not open");
        return;
    }
    ListTable list;
    list.columns = {{QStringLiteral("Name"), 250}};
    const auto rs = dataConnect::GetRecordset(herd->connection(), QStringLiteral("SELECT id FROM tree"));
    for (; rs && !rs->eof(); rs->moveNext()) {
        const QString id = dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true);
        list.rows.push_back({{QString()}, id});
    }
    QTemporaryDir paper;
    auto previous = printDialogs::setDialogs(std::make_unique<ToPdf>(paper.filePath(QStringLiteral("names.pdf"))));
    for (auto _ : state) Print::printPaintedNames(herd->connection(), list, 0, QStringLiteral("List of names"), 0);
    printDialogs::setDialogs(std::move(previous));
    state.counters["rows"] = static_cast<double>(list.rowCount());
}
BENCHMARK(BM_SearchListOf50000Printed)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

#include "bench_reports.moc"
