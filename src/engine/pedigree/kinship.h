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
// The herd's engine and the questions asked of it are in
// engine/pedigree/herdkinship.h.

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

    // A node's parents and its coefficient side by side: a walk over a
    // large pedigree reads both of an ancestor in one cache line.
    struct alignas(16) Animal {
        std::array<int, 2> parents;
        double coefficient;  // NaN until computed
    };

private:
    // The pedigree of one question, on local indices, with the scratch of
    // its passes: as large as the ancestors met; made on the first question
    // (a run over all records needs none).
    struct Workspace;
    Workspace& workspace();

    std::array<int, 2> parents(int node) const { return animals_[static_cast<std::size_t>(node)].parents; }
    double& coefficient(int node) { return animals_[static_cast<std::size_t>(node)].coefficient; }
    double coefficient(int node) const { return animals_[static_cast<std::size_t>(node)].coefficient; }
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
    std::vector<Animal> animals_;
    std::vector<int> depth_;           // empty until first asked
    std::unordered_map<quint64, double> kinships_;
    std::unique_ptr<Workspace> work_;  // for the calls of one thread
};

} // namespace pedigree
