#pragma once
// An animal's ancestors as one flat list, laid out like a pedigree on its
// side: each animal's father directly above it, its mother directly below,
// each generation indented three blanks further. The list starts with the
// subject and its parents; every further generation is added on request,
// one row at a time.
//
// The parents come from the pedigree graph taken at load (a link that closed
// a cycle counts as not recorded); the names and sexes of the parents being
// added are read in one query per expansion. A row that can be opened
// answers hasChildren without having child rows, so that a tree view draws
// its own mark and reports the opening, which the view hands to expand().

#include "data/lineage/lineagefacts.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QHash>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

class User;

class PedigreeGraph;

namespace lineage {

class AncestorsModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Role {
        // The animal's id as stored; the empty text for a missing parent.
        TagRole = Qt::UserRole,
        // The indent of the list's own in generations: a missing parent's
        // row stands at its generation's depth; 0 for every animal's row.
        IndentRole,
    };

    explicit AncestorsModel(QObject* parent = nullptr);

    // Lists the subject (shown under `subjectTitle`) and its parents from
    // `graph`, each parent under the species' word of the settings record
    // `user` (none without one). A subject the graph does not know stands
    // alone and cannot be opened. The parents' names and sexes, now and at
    // each expansion, are read on `connection` (none without one).
    void load(std::shared_ptr<db::Connection> connection, const QString& subjectId, const QString& subjectTitle,
              std::shared_ptr<const PedigreeGraph> graph, std::shared_ptr<const User> user);
    // Adds the parents of the row's animal: the father directly above the
    // row, the mother directly below it. An animal listed already is not
    // listed again; a parent that is not recorded, or has no row, stands as
    // "nil". False when the row is no animal with a recorded parent.
    bool expand(int row);
    // No rows, `line` in the heading (why none are listed).
    void showLineOnly(const QString& line);

    // The rows' colours suit a dark desktop or a light one; rows listed
    // already take the new colours.
    void setDarkDesktop(bool dark);
    bool darkDesktop() const { return dark_; }

    // The generation number of the rows made last: 1 after loading a subject
    // without recorded parents, else the number the last expansion wrote.
    int lastGeneration() const { return lastGeneration_; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row {
        QString text;
        QString id;         // empty for a missing parent
        int node = -1;      // the graph's node; -1 for a row that cannot be opened further
        int generation = 0; // 1 for the subject
        int indent = 0;     // generations the list itself indents the row by
        bool expandable = false;
        QColor colour;      // none: the list's own text colour
        bool bold = false;
    };

    bool hasParents(int node) const;
    bool addParents(int row, bool announce);
    bool insertParent(int position, int parent, int generation, const QHash<QString, AnimalFacts>& facts, bool announce);
    void insertRow(int position, Row row, bool announce);
    void paint(Row& row) const;

    std::shared_ptr<db::Connection> connection_;
    std::shared_ptr<const PedigreeGraph> graph_;
    std::shared_ptr<const User> user_;
    std::vector<Row> rows_;
    QSet<int> listed_; // graph nodes that have a row
    QString heading_;
    bool dark_ = false;
    int lastGeneration_ = 0;
};

} // namespace lineage
