// Animal descriptions on the 50,000-animal herd: the texts of one
// certificate (a six-generation chart of 63 boxes, two templates a box, and
// a custom details label for the subject), and the full details block of the
// sire with the most offspring.
//
// Describing an animal stores its COI, so the benchmarks run on a copy of
// the herd file. One pass over the subjects before the timing stores those
// values, so the timed renders meet what a repeated print meets.

#include "benchherd.h"
#include "data/lineage/herdcaches.h"

#include "data/herd/connectdata.h"
#include "data/db/dataconnect.h"
#include "data/lineage/pedigreegraph.h"
#include "widgets/publicvar.h"
#include "engine/describe/details.h"
#include "engine/describe/templatevariables.h"
#include "engine/pedigree/familytree.h"
#include "engine/pedigree/herdkinship.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr qint64 lastBox = 62;  // six generations: positions 0 to 62
constexpr int subjectCount = 20;

// A chart box template split at the animal's name, as the certificate asks
// for the parts before and after it.
const QString beforeName = QStringLiteral("[parenttitle] [prefix] ");
const QString afterName = QStringLiteral(" [suffix]\n[colour]\n[dob]\n[registration]\n[coi]");
const QString customLabel = QStringLiteral("[coi]\n[all details]");

// The herd copied and opened, with the print
// designer open and the pedigree's coefficients computed.
class DescribeHerd {
public:
    bool open()
    {
        const QString copy = folder_.filePath(QStringLiteral("herd-copy.qbx"));
        if (!folder_.isValid() || !QFile::copy(benchherd::herdFile(), copy)) return false;
        herd_ = benchherd::openHerd(copy);
        if (!herd_) return false;
        publicVar.frmPrintIsOpen = true;
        kinship::engine(herd_->connection())->computeAll();
        return true;
    }
    ~DescribeHerd()
    {
        publicVar.frmPrintIsOpen = false;
        if (herd_) benchherd::closeHerd(*herd_);
    }
    const std::shared_ptr<Herd>& herd() const { return herd_; }

private:
    QTemporaryDir folder_;
    std::shared_ptr<Herd> herd_;
};

// Animals of the last generations with both parents recorded, spread over
// the herd, so the charts reach deep.
QStringList chartSubjects(const Herd& herd)
{
    const auto graph = herd.pedigree().current();
    QStringList subjects;
    for (int node = graph->size() - 1; node >= 0 && subjects.size() < subjectCount; node -= 97) {
        if (graph->hasRow(node) && graph->sire(node) >= 0 && graph->dam(node) >= 0) subjects << graph->id(node);
    }
    return subjects;
}

// Every text of one certificate, from one describer; the number of boxes filled.
int certificateTexts(const Herd& herd, const QString& subject, qint64& characters)
{
    QStringList boxes;
    Family_Tree::FillFamilyArray(*herd.pedigree().current(), subject, boxes, lastBox, QString(), QString(), false, false);
    describe::Render render = describe::Render::onGuiThread(herd, publicVar.frmPrintIsOpen);
    int filled = 0;
    for (const QString& id : boxes) {
        if (id.isEmpty()) continue;
        ++filled;
        characters += render.finish(describe::replaceVariables(render, beforeName, id)).size();
        characters += render.finish(describe::replaceVariables(render, afterName, id)).size();
    }
    characters += render.finish(describe::replaceVariables(render, customLabel, subject)).size();
    return filled;
}

void BM_CertificateTexts(benchmark::State& state)
{
    DescribeHerd herd;
    if (!herd.open()) {
        state.SkipWithError("the herd copy did not open");
        return;
    }
    const QStringList subjects = chartSubjects(*herd.herd());
    if (subjects.isEmpty()) {
        state.SkipWithError("the herd has no animal with both parents");
        return;
    }
    qint64 characters = 0;
    for (const QString& subject : subjects) certificateTexts(*herd.herd(), subject, characters);
    characters = 0;
    int next = 0;
    double boxes = 0;
    for (auto _ : state) boxes += certificateTexts(*herd.herd(), subjects.at(next++ % subjects.size()), characters);
    state.counters["boxes"] = boxes / double(state.iterations());
    state.counters["chars"] = double(characters) / double(state.iterations());
}
BENCHMARK(BM_CertificateTexts)->Unit(benchmark::kMillisecond);

QString mostProlificSire(db::Connection& connection)
{
    const auto rs = dataConnect::GetRecordset(connection,
        QStringLiteral("SELECT fatherId, COUNT(*) AS offspring FROM tree WHERE fatherId <> '' "
                       "GROUP BY fatherId ORDER BY offspring DESC LIMIT 1"));
    return rs ? dataConnect::GetFieldString(rs.get(), QStringLiteral("fatherId"), true) : QString();
}

// One describer per block, as the Individual tab or a report asks for it.
void BM_FullBlockProlificSire(benchmark::State& state)
{
    DescribeHerd herd;
    if (!herd.open()) {
        state.SkipWithError("the herd copy did not open");
        return;
    }
    const QString sire = mostProlificSire(herd.herd()->connection());
    if (sire.isEmpty()) {
        state.SkipWithError("the herd has no sire");
        return;
    }
    auto block = [&] {
        describe::Render render = describe::Render::onGuiThread(*herd.herd(), publicVar.frmPrintIsOpen);
        return render.finish(describe::notes(render, render.animal(sire), true));
    };
    qint64 characters = block().size();
    for (auto _ : state) characters = block().size();
    const auto rs = dataConnect::GetRecordset(herd.herd()->connection(), QStringLiteral("SELECT COUNT(*) AS n FROM tree WHERE fatherId = ?"),
                                              {sire});
    state.counters["offspring"] = rs ? dataConnect::GetFieldString(rs.get(), QStringLiteral("n"), true).toDouble() : 0;
    state.counters["chars"] = double(characters);
}
BENCHMARK(BM_FullBlockProlificSire)->Unit(benchmark::kMillisecond);

} // namespace
