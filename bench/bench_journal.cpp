// The Animal section's Journal page on a copy of the 50,000-animal herd with
// about 50,000 journal entries: one fill of all entries, of the last 12 months
// and of a search word.

#include "benchherd.h"

#include "base/programsettings.h"
#include "data/lineage/animalsdictionary.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/frmtree.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>

namespace {

constexpr int journalEntries = 50000;

// Entries over the last ten years, one in ten a general entry, one in twenty
// mentioning worming.
bool addJournal(const QString& path)
{
    db::Connection connection;
    if (!connection.open(path, programSettings::databaseKey())) return false;
    db::Transaction transaction(connection);
    db::Statement insert = connection.prepare(
        QStringLiteral("INSERT INTO journal (nameId, journalDate, journalTime, note) VALUES (?, ?, ?, ?)"));
    QRandomGenerator random(19);
    const QDate today = QDate::currentDate();
    const QStringList words = {QStringLiteral("Weighed and checked over"), QStringLiteral("Moved to the top paddock"),
                               QStringLiteral("Coat looking good"), QStringLiteral("Off her food this morning")};
    for (int entry = 0; entry < journalEntries; ++entry) {
        const QString animal =
            random.bounded(10) == 0 ? QString() : QString::number(random.bounded(1, benchherd::herdSize() + 1));
        const QString date = today.addDays(-random.bounded(3650)).toString(QStringLiteral("yyyy-MM-dd"));
        const QString time = QStringLiteral("%1:%2").arg(random.bounded(24)).arg(random.bounded(60), 2, 10, QLatin1Char('0'));
        const QString note = entry % 20 == 0 ? QStringLiteral("Wormed with 2 ml") : words.at(entry % words.size());
        insert.reset();
        if (!insert.bindAll({animal, date, time, note}) || insert.step() != db::Statement::Step::Done) return false;
    }
    return transaction.commit();
}

void BM_JournalFill(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    const QString copy = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("JournalHerd.qbx"));
    if (!QFile::copy(benchherd::herdFile(), copy) || !addJournal(copy)) {
        state.SkipWithError("the herd copy with its journal could not be made");
        return;
    }
    if (!herd.open(copy)) {
        state.SkipWithError("the herd did not open");
        return;
    }
    AnimalSection& section = herd.window().animalSection();
    section.txtSearch->setText(state.range(1) ? QStringLiteral("wormed") : QString());
    const int option = static_cast<int>(state.range(0));
    for (auto _ : state) section.fillJournalList(option);
    state.counters["rows"] = section.lstJournal->rowCount();
    section.txtSearch->clear();
}
// Options: 3 all entries, 0 the last 12 months; second argument 1: the search word "wormed".
BENCHMARK(BM_JournalFill)->Args({3, 0})->Args({0, 0})->Args({3, 1})->Unit(benchmark::kMillisecond);

} // namespace
