// The multi-record edit's save on the herd file: 1,000 selected animals
// given a colour and two custom fields, and given a new prefix that moves
// nine picture files and the documents folder of each. The saves write, so
// they run on a copy of the herd.

#include "benchherd.h"

#include "base/mysystem_files.h"
#include "base/validate.h"
#include "data/records/animalsave.h"
#include "data/db/database.h"
#include "data/pictures/displaygraphics.h"
#include "data/records/multieditsave.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QSet>

namespace {

constexpr int selectedAnimals = 1000;

struct Selected {
    QStringList ids;
    QStringList bases;  // each animal's file name base
    QStringList names;  // each animal's name as a file name
};

// A thousand named animals from the middle of the file.
Selected middleAnimals(db::Connection& connection)
{
    Selected selected;
    db::Statement s = connection.prepare(QStringLiteral(
        "SELECT id, prefix, name FROM tree WHERE name <> '' ORDER BY id LIMIT ? OFFSET ?"));
    if (!s.isValid() || !s.bind(1, selectedAnimals) || !s.bind(2, benchherd::herdSize() / 2)) return selected;
    while (s.step() == db::Statement::Step::Row) {
        selected.ids << s.text(0);
        selected.bases << mysystem::formatFileName(validate::rpa(s.text(1), true) + QLatin1Char('_') + s.text(2));
        selected.names << mysystem::formatFileName(s.text(2));
    }
    return selected;
}

void BM_MultiEditColourAndCustomFields(benchmark::State& state)
{
    benchherd::ProgramHerd herd(true, QStringLiteral("multiedit.qbx"));
    const Selected selected = herd.isOpen() ? middleAnimals(herd.herd()->connection()) : Selected{};
    if (selected.ids.size() != selectedAnimals) {
        state.SkipWithError("the herd did not open");
        return;
    }
    multiEdit::Entries entries;
    entries.customFields[2] = QStringLiteral("Agouti");
    entries.customFields[6] = QStringLiteral("Line 7");
    int run = 0;
    for (auto _ : state) {
        entries.colour = QStringLiteral("Colour %1").arg(++run);
        if (!multiEdit::saveSelected(herd.herd()->connection(), herd.herd()->user(), {herd.herd()->pictures(), herd.herd()->folders().documents}, entries, selected.ids)) state.SkipWithError("the save failed");
    }
    state.counters["animals"] = selectedAnimals;
}
BENCHMARK(BM_MultiEditColourAndCustomFields)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MultiEditPrefixMovesPictures(benchmark::State& state)
{
    benchherd::ProgramHerd herd(true, QStringLiteral("multiedit-prefix.qbx"));
    const Selected selected = herd.isOpen() ? middleAnimals(herd.herd()->connection()) : Selected{};
    if (selected.ids.size() != selectedAnimals) {
        state.SkipWithError("the herd did not open");
        return;
    }
    herd.herd()->user().storePhotos = QStringLiteral("False");
    const QDir pictures(QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Pictures")));
    const QString documents = herd.herd()->folders().documents;
    QDir().mkpath(pictures.path());
    QDir().mkpath(documents);
    for (const QString& base : selected.bases) {
        for (int slot = 0; slot <= 8; ++slot) {
            QFile file(pictures.filePath(QStringLiteral("%1(%2)[].jpg").arg(base).arg(slot)));
            if (!file.open(QIODevice::WriteOnly) || file.write("jpg") != 3) state.SkipWithError("no picture file");
        }
        QDir(documents).mkpath(base);
    }
    herd.herd()->buildPictures();
    multiEdit::Entries entries;
    int run = 0;
    for (auto _ : state) {
        // Each run gives every animal another prefix, so every file moves.
        entries.prefix = QStringLiteral("Bench%1").arg(++run);
        if (!multiEdit::saveSelected(herd.herd()->connection(), herd.herd()->user(), {herd.herd()->pictures(), herd.herd()->folders().documents}, entries, selected.ids)) state.SkipWithError("the save failed");
    }
    // Animals of the same prefix and name share their files: nine per base.
    const QStringList moved = pictures.entryList({QStringLiteral("Bench%1_*").arg(run)}, QDir::Files);
    state.counters["moved"] = static_cast<double>(moved.size());
    state.counters["files"] = 9.0 * static_cast<double>(QSet<QString>(selected.bases.begin(), selected.bases.end()).size());
    // Animals of one name under other prefixes meet under the new prefix: the
    // first takes the name, the others' files keep theirs (nobody is asked).
    state.counters["newNames"] = 9.0 * static_cast<double>(QSet<QString>(selected.names.begin(), selected.names.end()).size());
}
BENCHMARK(BM_MultiEditPrefixMovesPictures)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
