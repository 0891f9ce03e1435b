/*
 * Builds and serves a flat list of ancestors that grows around the row being opened. load() resets
 * the model, places the subject and adds its parents; expand() later sends one row through the
 * same addParents(), which reads the parents' facts and has insertParent() place each row. listed_
 * holds the graph nodes that have a row and keeps an animal from being listed twice. paint()
 * derives a row's look from its finished text, so the text has to be set before it runs.
 */
#include "data/lineage/ancestorsmodel.h"

#include "base/language.h"
#include "base/mysystem_numbers.h"
#include "base/mysystem_text.h"
#include "base/namecolours.h"
#include "base/textnumbers.h"
#include "data/lineage/pedigreegraph.h"
#include "data/db/user.h"
#include "data/settings/words.h"

#include <QFont>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lineage {
namespace {

// Generation 2 gives six blanks. The blanks are part of the row's text; a "nil" row has none and
// carries its depth in Row::indent instead.
QString indentOf(int generation) { return QString(3 * generation, QLatin1Char(' ')); }

QString subjectText(const QString& title) { return indentOf(1) + QStringLiteral("[1] ") + title; }

// The species' word for a parent of that sex; none without a settings record.
QString parentWord(const User* user, const QString& sex)
{
    return user ? validate::GetParentTitle(*user, sex, false) : QString();
}

// For generation 2 this is six blanks, "[2 ", the parent word, "] " and the title. paint() takes
// the colour from that bracket, so a change of its form changes the colours too.
QString parentText(const User* user, int generation, const QString& sex, const QString& title)
{
    return indentOf(generation) + QLatin1Char('[') + QString::number(generation) + QLatin1Char(' ') +
           parentWord(user, sex) + QStringLiteral("] ") + title;
}

// A generation's colour is that of its number in English words; every number
// past 99 reads "Out of range" and shares that word's colour.
QString generationWords(const QString& bracket)
{
    // Clamped while still a double, because casting a double outside int's range is undefined. A
    // reading of 250 becomes 100, and 2.7 becomes 2.
    const double number = std::clamp(std::trunc(textnumbers::plainReading(bracket)), -1.0, 100.0);
    return mysystem::NumberToText(static_cast<int>(number));
}

} // namespace

AncestorsModel::AncestorsModel(QObject* parent)
    : QAbstractItemModel(parent), heading_(QStringLiteral("Family Tree"))
{
}

void AncestorsModel::load(std::shared_ptr<db::Connection> connection, const QString& subjectId,
                          const QString& subjectTitle, std::shared_ptr<const PedigreeGraph> graph,
                          std::shared_ptr<const User> user)
{
    beginResetModel();
    connection_ = std::move(connection);
    graph_ = std::move(graph);
    user_ = std::move(user);
    rows_.clear();
    listed_.clear();
    // Reads user_, not the parameter `user`, which was moved from above.
    heading_ = language::gl(QStringLiteral("Family of ")) + subjectTitle + QStringLiteral("  [ Generation#  ") +
               parentWord(user_.get(), QStringLiteral("male")) + QLatin1Char('/') +
               parentWord(user_.get(), QStringLiteral("female")) + QStringLiteral(" ] Name");

    Row subject;
    subject.text = subjectText(subjectTitle);
    subject.id = subjectId;
    subject.generation = 1;
    // Without a graph or a row in it the subject keeps node -1, and addParents() below then
    // returns at once and leaves it alone in the list.
    const int node = graph_ ? graph_->indexOf(subjectId) : -1;
    if (node >= 0 && graph_->hasRow(node)) {
        subject.node = node;
        subject.expandable = hasParents(node);
        listed_.insert(node);
    }
    paint(subject);
    rows_.push_back(std::move(subject));
    lastGeneration_ = 1;
    // Inside the reset: the view hears of the whole list at once.
    addParents(0, false);
    endResetModel();
}

void AncestorsModel::showLineOnly(const QString& line)
{
    // The graph can go because the rows go with it: no node is left for which hasParents() would
    // need it.
    beginResetModel();
    connection_.reset();
    graph_.reset();
    rows_.clear();
    listed_.clear();
    heading_ = line;
    lastGeneration_ = 0;
    endResetModel();
}

bool AncestorsModel::expand(int row)
{
    if (row < 0 || row >= static_cast<int>(rows_.size())) return false;
    return addParents(row, true);
}

// Dereferences graph_ unchecked, so callers pass only a node taken from a loaded graph, never -1.
bool AncestorsModel::hasParents(int node) const { return graph_->sire(node) >= 0 || graph_->dam(node) >= 0; }

bool AncestorsModel::addParents(int row, bool announce)
{
    // A reference into rows_, which the insertions below may invalidate; node and generation are
    // therefore copied out before the first row goes in.
    const Row& child = rows_[static_cast<std::size_t>(row)];
    const int node = child.node;
    if (node < 0 || !hasParents(node)) return false;
    const int generation = child.generation + 1;
    lastGeneration_ = generation;

    const int sire = graph_->sire(node);
    const int dam = graph_->dam(node);
    QStringList wanted;
    // Asks only for parents that will get a named row. One already listed is skipped by
    // insertParent() anyway, and one without a row becomes "nil" with no look-up.
    for (const int parent : {sire, dam})
        if (parent >= 0 && graph_->hasRow(parent) && !listed_.contains(parent)) wanted << graph_->id(parent);
    const QHash<QString, AnimalFacts> facts = connection_ ? readFacts(*connection_, wanted) : QHash<QString, AnimalFacts>{};

    // With the child at row 5, the father goes in at 5, the child moves to 6 and the mother goes
    // in at 7. If the father was listed already, the child stays at 5 and the mother goes in at 6.
    const bool fatherAdded = insertParent(row, sire, generation, facts, announce);
    // The child moved down one when its father went in above it.
    insertParent(row + (fatherAdded ? 2 : 1), dam, generation, facts, announce);
    // True even when both parents were listed already and no row was added.
    return true;
}

bool AncestorsModel::insertParent(int position, int parent, int generation, const QHash<QString, AnimalFacts>& facts,
                                  bool announce)
{
    // Only a known node can be a duplicate; a parent of -1 passes on and gets its "nil" row.
    if (parent >= 0 && listed_.contains(parent)) return false;
    Row row;
    row.generation = generation;
    const auto fact = parent >= 0 && graph_->hasRow(parent) ? facts.constFind(graph_->id(parent)) : facts.cend();
    if (fact != facts.cend()) {
        // Node and id are set in this branch alone, so a "nil" row keeps node -1 and cannot be
        // opened.
        row.id = fact.key();
        row.node = parent;
        row.text = parentText(user_.get(), generation, fact->sex, fact->titleName);
        row.expandable = hasParents(parent);
        listed_.insert(parent);
    } else {
        // Not recorded, not in this file, or its row went since the graph was read.
        row.text = QStringLiteral("nil");
        row.indent = generation;
    }
    paint(row);
    insertRow(position, std::move(row), announce);
    return true;
}

void AncestorsModel::insertRow(int position, Row row, bool announce)
{
    // Qt wants the announcement before the rows change. During load() the enclosing reset already
    // covers the insertion, so none is made.
    if (announce) beginInsertRows({}, position, position);
    rows_.insert(rows_.begin() + position, std::move(row));
    if (announce) endInsertRows();
}

// The look follows the text alone, as the list paints it: the subject's
// bracket "[1]" in bold red, every other bracket in its generation's colour,
// a row without a bracket in the list's own colour.
void AncestorsModel::paint(Row& row) const
{
    const QString bracket = mysystem::getBracketContents(row.text);
    // Only the subject's bracket is exactly "1"; a parent's holds a blank after its number, and
    // starts at generation 2.
    row.bold = bracket == QLatin1String("1");
    if (bracket.isEmpty()) row.colour = QColor();
    else if (row.bold) row.colour = QColor(255, 0, 0);
    else row.colour = displayGraphics::getNameColor(generationWords(bracket), false, dark_);
}

void AncestorsModel::setDarkDesktop(bool dark)
{
    if (dark == dark_) return;
    dark_ = dark;
    for (Row& row : rows_) paint(row);
    // Only the foreground is reported, since bold depends on the text and not on the desktop. An
    // empty list has no first and last index to report.
    if (!rows_.empty()) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::ForegroundRole});
}

QModelIndex AncestorsModel::index(int row, int column, const QModelIndex& parent) const
{
    // A valid parent gets no child index, which agrees with rowCount() giving 0 below any row.
    if (parent.isValid() || column != 0 || row < 0 || row >= rowCount()) return {};
    return createIndex(row, column);
}

QModelIndex AncestorsModel::parent(const QModelIndex&) const { return {}; }

int AncestorsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int AncestorsModel::columnCount(const QModelIndex&) const { return 1; }

bool AncestorsModel::hasChildren(const QModelIndex& parent) const
{
    // The invalid index stands for the root, which has the whole list as its children.
    if (!parent.isValid()) return !rows_.empty();
    return parent.model() == this && parent.row() < rowCount() &&
           rows_[static_cast<std::size_t>(parent.row())].expandable;
}

Qt::ItemFlags AncestorsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= rowCount()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Tells the view that this row will never open, in step with hasChildren().
    if (!rows_[static_cast<std::size_t>(index.row())].expandable) flags |= Qt::ItemNeverHasChildren;
    return flags;
}

QVariant AncestorsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= rowCount()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return row.text;
    case TagRole:
        return row.id;
    case IndentRole:
        return row.indent;
    case Qt::ForegroundRole:
        // An empty QVariant leaves the text colour to the view.
        return row.colour.isValid() ? QVariant(row.colour) : QVariant();
    case Qt::FontRole: {
        if (!row.bold) return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    default:
        return {};
    }
}

QVariant AncestorsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section != 0 || orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return heading_;
}

} // namespace lineage
