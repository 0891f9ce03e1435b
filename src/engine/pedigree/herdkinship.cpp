#include "engine/pedigree/herdkinship.h"

#include "data/lineage/herdcaches.h"

namespace kinship {
namespace {

// The herd's engine, in the slot its caches keep for the engine layer.
struct HerdEngine {
    std::shared_ptr<pedigree::ExactInbreeding> engine;
};

std::shared_ptr<pedigree::ExactInbreeding>& heldEngine(db::Connection& connection)
{
    return HerdCaches::of(connection).engineSlot<HerdEngine>().engine;
}

} // namespace

std::shared_ptr<pedigree::ExactInbreeding> engine(db::Connection& connection)
{
    const std::shared_ptr<const PedigreeGraph> graph = HerdCaches::of(connection).pedigree().current();
    auto& engine = heldEngine(connection);
    if (!engine || engine->graph().serial() != graph->serial())
        engine = std::make_shared<pedigree::ExactInbreeding>(graph);
    return engine;
}

std::shared_ptr<pedigree::ExactInbreeding> takeEngine(db::Connection& connection)
{
    std::shared_ptr<pedigree::ExactInbreeding> taken = engine(connection);
    heldEngine(connection).reset();
    return taken;
}

void adopt(db::Connection& connection, std::shared_ptr<pedigree::ExactInbreeding> engine)
{
    if (!engine) return;
    auto& held = heldEngine(connection);
    if (!held || held->graph().serial() == engine->graph().serial()) held = std::move(engine);
}

double Kinship(db::Connection& connection, const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty()) return 0.0;
    return Kinship(*engine(connection), a, b);
}

double Kinship(pedigree::ExactInbreeding& exact, const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty()) return 0.0;
    const int nodeA = exact.graph().indexOf(a);
    const int nodeB = exact.graph().indexOf(b);
    // An id the pedigree does not know is a founder of its own.
    if (nodeA < 0 || nodeB < 0) return a == b ? 0.5 : 0.0;
    return exact.kinship(nodeA, nodeB);
}

double Inbreeding(db::Connection& connection, const QString& id)
{
    if (id.isEmpty()) return 0.0;
    const auto exact = engine(connection);
    return exact->inbreeding(exact->graph().indexOf(id));
}

double InbreedingWithGens(db::Connection& connection, const QString& id, qint64& gens)
{
    gens = PedDepth(connection, id);
    return Inbreeding(connection, id);
}

qint64 PedDepth(db::Connection& connection, const QString& id)
{
    if (id.isEmpty()) return -1;
    return PedDepth(*engine(connection), id);
}

qint64 PedDepth(pedigree::ExactInbreeding& exact, const QString& id)
{
    if (id.isEmpty()) return -1;
    const int node = exact.graph().indexOf(id);
    return node < 0 ? 0 : exact.depth(node);
}

QString Father(const PedigreeGraph& graph, const QString& id) { return graph.fatherId(id); }

QString Mother(const PedigreeGraph& graph, const QString& id) { return graph.motherId(id); }

void fillKinshipRecordset(db::Connection& connection)
{
    HerdCaches::of(connection).pedigree().invalidate();
    heldEngine(connection).reset();
    engine(connection);
}

} // namespace kinship
