#pragma once
// Exact kinship and inbreeding over the whole recorded pedigree.
//
// The coefficient of inbreeding of an animal is the kinship of its sire and
// dam: the probability that the two genes at a locus are identical by
// descent, with the ancestors' own inbreeding included. Unknown parents, and
// parent ids that name no animal of the file, are unrelated founders; two
// animals that name the same missing parent share that one founder.
//
// `pedigree::ExactInbreeding` computes on one pedigree graph by the indirect
// method of Colleau (2002), as Sargolzaei et al. (2005) use it for the
// coefficients of a whole herd: the relationship of animal a with b is
// found by spreading a's genes back to its ancestors (halving at each
// generation), weighting each ancestor by its Mendelian sampling variance,
// and carrying the weights forward again down to b. Every term is positive,
// so unrelated animals give exactly 0 and nothing cancels. For all records,
// one such pass serves all the matings of one sire and touches only the
// ancestors of the sire and his mates, so the run costs with the sires and
// the depth of their pedigrees, not with the herd, and its passes spread
// over the cores. Memory is linear in the herd; each animal's own
// coefficient is computed once per graph and kept.
//
// The `kinship` functions answer for the connection they are given: they use
// its current pedigree graph (see data/lineage/pedigreegraph.h), so a value never
// comes from parent links that have changed since.

#include "data/lineage/pedigreegraph.h"

#include <QString>

#include <array>
#include <atomic>
#include <memory>
#include <unordered_map>
#include <vector>

namespace pedigree {

class ExactInbreeding {
public:
    explicit ExactInbreeding(std::shared_ptr<const PedigreeGraph> graph);
    ~ExactInbreeding();

    const PedigreeGraph& graph() const { return *graph_; }
    const std::shared_ptr<const PedigreeGraph>& sharedGraph() const { return graph_; }

    // The coefficient of inbreeding of a node; 0 for -1.
    double inbreeding(int node);
    // The kinship of two nodes, which is the coefficient of inbreeding of
    // their offspring; 0 when either is -1. A node with itself gives
    // (1 + its own coefficient) / 2.
    double kinship(int a, int b);
    // Generations of known ancestors: 0 for a founder, -1 for -1.
    int depth(int node);

    // The coefficient of every node, for the run over all records. False
    // when `stop` was raised before the end (the values computed stay).
    // A large pedigree is shared out over `threads` workers (0: as many as
    // the machine runs at once); the values do not depend on how many.
    bool computeAll(const std::atomic<bool>* stop = nullptr, int threads = 0);

private:
    // The pedigree of one question, on local indices, with the scratch of
    // its passes: as large as the ancestors met; made on the first question
    // (a run over all records needs none).
    struct Workspace;
    Workspace& workspace();

    // The sire and dam of every node side by side: a walk reads both at once.
    std::array<int, 2> parents(int node) const { return parents_[static_cast<std::size_t>(node)]; }
    double mendelianVariance(int node) const;
    // From here on nodes are the local indices of the question's pedigree.
    // The node and all its ancestors, in pedigree order: each after its
    // parents.
    void ancestors(Workspace& work, int local, std::vector<int>& out) const;
    // Appends the node and those of its ancestors not yet marked in this
    // pass to `out`, in pedigree order, and marks them.
    void appendAncestors(Workspace& work, int local, std::vector<int>& out) const;
    // Computes the coefficient of every listed node still missing, in the
    // list's order (so each node's ancestors come first).
    void ensureCoefficients(Workspace& work, const std::vector<int>& ordered);
    // Twice the kinship of `from` with each target (their additive
    // relationship), into `out`. The coefficients of `from`'s ancestors
    // (`fromAncestors`, in pedigree order) must be known. Reads the
    // coefficients only, so passes of several threads may run at once.
    void relationships(Workspace& work, int from, const std::vector<int>& fromAncestors,
                       const std::vector<int>& targets, std::vector<double>& out) const;
    double kinshipOfKnown(Workspace& work, int a, int b);
    // The same with `a`'s ancestors listed.
    double kinshipOfListed(Workspace& work, int a, const std::vector<int>& above, int b);
    // The coefficient of an offspring of the two nodes, NaN when none has
    // one computed.
    double offspringCoefficient(int a, int b) const;

    std::shared_ptr<const PedigreeGraph> graph_;
    std::vector<std::array<int, 2>> parents_;
    std::vector<double> coefficient_;  // NaN until computed
    std::vector<int> depth_;           // empty until first asked
    std::unordered_map<quint64, double> kinships_;
    std::unique_ptr<Workspace> work_;  // for the calls of one thread
};

} // namespace pedigree

namespace kinship {

// The engine of the connection's current pedigree (see
// pedigreeGraph::current); a new one whenever the pedigree was loaded again.
// A long run keeps its own reference, so that an edit while it lets events
// in does not pull its engine away.
std::shared_ptr<pedigree::ExactInbreeding> engine(db::Connection& connection);

// The engine of the connection's current pedigree, taken out of use for a
// run on a worker: until it is handed back (adopt), a caller on the GUI
// thread gets an engine of its own, so no two threads compute on one.
std::shared_ptr<pedigree::ExactInbreeding> takeEngine(db::Connection& connection);
// Hands a taken engine back with the values it computed; it serves while its
// pedigree is the current one. Nothing for a null engine, nor when an engine
// of a newer pedigree is in use.
void adopt(std::shared_ptr<pedigree::ExactInbreeding> engine);

// Kinship coefficient of the two animals in the connection's pedigree, a
// fraction from 0 to 1; 0 when either id is empty. Ids are compared exactly
// as stored.
double Kinship(db::Connection& connection, const QString& a, const QString& b);
// The same on a given engine, for code that holds one for a whole run.
double Kinship(pedigree::ExactInbreeding& engine, const QString& a, const QString& b);
// The animal's coefficient of inbreeding in the connection's pedigree: the
// kinship of its recorded sire and dam, 0 when either is unknown.
double Inbreeding(db::Connection& connection, const QString& id);
// The same, with the pedigree depth in `gens`.
double InbreedingWithGens(db::Connection& connection, const QString& id, qint64& gens);
// Generations of known ancestors in the connection's pedigree: -1 for the
// empty id, 0 for a founder.
qint64 PedDepth(db::Connection& connection, const QString& id);
qint64 PedDepth(pedigree::ExactInbreeding& engine, const QString& id);
// The recorded parents in the pedigree `graph` as the pedigree counts them
// (empty when unknown).
QString Father(const PedigreeGraph& graph, const QString& id);
QString Mother(const PedigreeGraph& graph, const QString& id);
// Forgets the loaded pedigree and every computed value, and loads the
// connection's again.
void fillKinshipRecordset(db::Connection& connection);

} // namespace kinship
