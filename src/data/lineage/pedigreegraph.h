#pragma once
// The pedigree of the open database as one graph: every animal of table
// `tree` on a dense index with its sire and dam, loaded in one query. The
// charts, the calculator, the COI runs, the exports and the web pages read it
// instead of asking the database parent by parent.
//
// Indices are in pedigree order: a parent always has a smaller index than its
// offspring, so one forward sweep meets every animal after its ancestors.
// Parent ids that name no row (an animal not in this file) get a node of
// their own without parents, so that two offspring of the same missing
// animal share one founder. A parent link that would make an animal its own
// ancestor is dropped at load (and logged): every walk over the graph ends.
//
// The herd's graph as it is now comes from its caches: `PedigreeService`
// (data/lineage/pedigreeservice.h), which loads it again after every change
// of a parent link; a worker that needs no herd loads its own graph with
// PedigreeGraph::load on its own connection.

#include "data/lineage/idindex.h"

#include <QHash>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace db {
class Connection;
}

class PedigreeGraph {
public:
    // A parent link dropped at load because it closed a cycle.
    struct CutLink {
        QString childId;
        QString parentId;
        bool sire = true;  // the sire link, else the dam link
    };

    PedigreeGraph() = default;

    // Reads the id, fatherId and motherId of every row of `tree` from the
    // connection, as the file stands at one moment: from the index that holds
    // all three (a large table in stretches of ids, side by side on read-only
    // connections of their own beside it), or from the parent columns' own
    // indexes. Ids as whole numbers, parent ids from their text without a
    // string made for them. An empty or unreadable table gives an empty
    // graph; `ok` tells a failed query apart.
    // Logs the links dropped at load.
    static std::shared_ptr<const PedigreeGraph> load(db::Connection& connection, bool* ok = nullptr);
    // The same without the log, for a worker: whoever takes its graph on
    // the GUI thread logs them (logCutLinks). A raised `stop` ends the read
    // early, not `ok`.
    static std::shared_ptr<const PedigreeGraph> read(db::Connection& connection, bool* ok = nullptr,
                                                     const std::atomic<bool>* stop = nullptr);
    // The same, a large table read in `stretches` stretches of ids side by
    // side where it can be (the read above picks them from the machine's
    // cores); in one pass for 1.
    static std::shared_ptr<const PedigreeGraph> read(db::Connection& connection, int stretches, bool* ok,
                                                     const std::atomic<bool>* stop = nullptr);
    // The graph of given rows (id, fatherId, motherId), as the load builds it.
    struct Row {
        QString id;
        QString fatherId;
        QString motherId;
    };
    static std::shared_ptr<const PedigreeGraph> fromRows(const std::vector<Row>& rows);

    // Nodes: the animals with a row, and the parent ids without one.
    int size() const { return static_cast<int>(sire_.size()); }
    bool isEmpty() const { return sire_.empty(); }
    // The node of an id (the text exactly as stored); -1 when the pedigree
    // does not know it.
    int indexOf(const QString& id) const;
    // The node of an id stored as a whole number; -1 when the pedigree does
    // not know it.
    int indexOfNumber(qint64 id) const;
    // The node's id as stored.
    QString id(int node) const;
    // The whole number the node's id stands for; none for an id that is not
    // a plain decimal number (only parent ids naming no row can be).
    std::optional<qint64> idNumber(int node) const;
    // The parents' nodes; -1 for an unknown parent.
    int sire(int node) const { return sire_[static_cast<std::size_t>(node)]; }
    int dam(int node) const { return dam_[static_cast<std::size_t>(node)]; }
    // Whether the node is a row of `tree` (not only a parent id).
    bool hasRow(int node) const { return hasRow_[static_cast<std::size_t>(node)] != 0; }
    // The offspring of a node, oldest index first.
    std::span<const int> children(int node) const;

    // The parent's id as the pedigree counts it: the stored id, or the empty
    // text when it is not recorded or its link closed a cycle. "Father"
    // (in any letter case) asks for the sire, anything else for the dam.
    QString parentId(const QString& id, const QString& which) const;
    QString fatherId(const QString& id) const;
    QString motherId(const QString& id) const;

    // Whether `node` is `ancestor` or descends from it; the pickers use it to
    // refuse a parent that would close a cycle.
    bool isSelfOrDescendant(int node, int ancestor) const;

    const std::vector<CutLink>& cutLinks() const { return cuts_; }
    // Distinguishes graphs over the run of the program: a rebuilt graph has a
    // new serial even when it holds the same data.
    quint64 serial() const { return serial_; }

    // An id as the graph keys it: the whole number an id in its plain
    // decimal form stands for, or the index of any other text.
    struct Key {
        qint64 value = 0;
        bool isText = false;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Build;

private:
    // Every id in plain decimal form (as `tree.id` is stored) is kept as its
    // number; the few other texts by themselves.
    std::vector<qint64> numbers_;       // per node; its text's index for a text id
    std::vector<char> textual_;         // per node: the id is a text of `texts_`
    std::vector<QString> texts_;
    ids::NumberIndex byNumber_;
    QHash<QString, int> textIndex_;

    std::vector<int> sire_;
    std::vector<int> dam_;
    std::vector<char> hasRow_;
    std::vector<int> childStart_;
    std::vector<int> childList_;
    std::vector<CutLink> cuts_;
    quint64 serial_ = 0;
};

// Writes the links the graph dropped to the error log, each once per run.
void logCutLinks(const PedigreeGraph& graph);
