#include "data/lineage/descendantsmodel.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "base/mysystem_text.h"
#include "base/namecolours.h"
#include "data/lineage/lineagefacts.h"

#include <QFont>
#include <QHash>

#include <algorithm>
#include <utility>

namespace lineage {

struct DescendantsModel::Row {
    int node = -1;
    int parent = -1;  // in rows_; -1 for the root
    int position = 0; // among the parent's children
    bool listed = false;
    std::vector<int> children;
    QString id;
    QString text;
    bool heart = false;
    Style style;
};

namespace {

using Option = DescendantsOption;

const QString indentation = QStringLiteral("   ");

bool is(int option, Option wanted) { return option == static_cast<int>(wanted); }

// "(date)" in the short display form or as an SQL date; empty without a date.
QString datePart(const QString& storedDob, bool sqlForm)
{
    const mysystem::Date date = mysystem::convSqlToDate(storedDob);
    if (!date) return {};
    const QString shown = sqlForm ? date->date().toString(Qt::ISODate) : mysystem::cShortDate(date);
    return QLatin1Char('(') + shown + QLatin1Char(')');
}

QString coiPart(double coi)
{
    if (coi == 0) return {};
    return QLatin1Char('(') + mysystem::formatCoiAsPercentage(coi, QString()) + QLatin1Char(')');
}

QString bracketed(const QString& text)
{
    return text.isEmpty() ? QString() : QStringLiteral(" [") + text + QLatin1Char(']');
}

struct Shown {
    QString name;
    AnimalFacts facts;
    QString sire; // title names, for the parents option
    QString dam;
};

QString bodyOf(int option, const Shown& animal)
{
    const AnimalFacts& facts = animal.facts;
    const QString blank = QStringLiteral(" ");
    switch (static_cast<Option>(option)) {
    case Option::DateOfBirth:
        return datePart(facts.dob, false) + blank + animal.name;
    case Option::Name:
        return animal.name;
    case Option::Coi:
        return animal.name + blank + coiPart(facts.coi);
    case Option::DateOfBirthAndCoi:
        return datePart(facts.dob, true) + blank + animal.name + QStringLiteral(" [") + coiPart(facts.coi)
               + QLatin1Char(']');
    case Option::Parent:
        return animal.name + QStringLiteral(" [") + animal.sire + QStringLiteral("  x  ") + animal.dam
               + QLatin1Char(']');
    case Option::Colour:
        return animal.name + bracketed(facts.colour);
    case Option::Sex:
        return animal.name + bracketed(facts.sex);
    }
    return {};
}

QString rowText(const DescendantsLook& look, const Shown& animal)
{
    const bool known = look.option >= static_cast<int>(Option::DateOfBirth) && look.option <= static_cast<int>(Option::Sex);
    QString text = known ? indentation + bodyOf(look.option, animal) : QString();
    // The closing "*" marks the row as flagged for its colouring.
    const bool flagged = look.flagField >= 1 && look.flagField <= customFieldCount;
    if (flagged && !animal.facts.flag.isEmpty())
        text += QStringLiteral(" [") + look.flagName + QStringLiteral(": ") + animal.facts.flag + QStringLiteral("]*");
    return text;
}

// A child with what it is sorted by.
struct Child {
    int node = -1;
    QString dob;
    qint64 number = 0; // the id as a number, when it is one
    bool numeric = false;
    QString id;

    static Child of(int node, const QString& id, const QHash<QString, AnimalFacts>& facts)
    {
        Child child{node, facts.value(id).dob, 0, false, id};
        child.number = id.toLongLong(&child.numeric);
        return child;
    }
};

// The order the animals dictionary lists animals in: by date of birth (none
// first), then by id.
bool olderFirst(const Child& a, const Child& b)
{
    if (a.dob != b.dob) return a.dob < b.dob;
    if (a.numeric && b.numeric) return a.number < b.number;
    return a.id < b.id;
}

} // namespace

DescendantsModel::DescendantsModel(QObject* parent) : QAbstractItemModel(parent) {}

DescendantsModel::~DescendantsModel() = default;

void DescendantsModel::load(std::shared_ptr<const PedigreeGraph> graph, const QString& rootId,
                            const QString& rootTitleName, const DescendantsLook& look)
{
    beginResetModel();
    graph_ = std::move(graph);
    look_ = look;
    heading_ = language::gl(QStringLiteral("Descendants of ")) + rootTitleName;
    rows_.clear();
    const int node = graph_ && !rootId.isEmpty() ? graph_->indexOf(rootId) : -1;
    if (node >= 0) {
        QStringList ids{rootId};
        const bool parents = is(look_.option, Option::Parent);
        const int sire = graph_->sire(node);
        const int dam = graph_->dam(node);
        if (parents && sire >= 0) ids << graph_->id(sire);
        if (parents && dam >= 0) ids << graph_->id(dam);
        const QHash<QString, AnimalFacts> facts = readFacts(ids, look_.flagField);
        Shown root{rootTitleName, facts.value(rootId), {}, {}};
        if (sire >= 0) root.sire = facts.value(graph_->id(sire)).titleName;
        if (dam >= 0) root.dam = facts.value(graph_->id(dam)).titleName;
        Row row;
        row.node = node;
        row.id = rootId;
        row.text = rowText(look_, root);
        row.heart = root.facts.myStock;
        row.style = styleOf(row.text, true);
        rows_.push_back(std::move(row));
    }
    endResetModel();
}

void DescendantsModel::listChildren(const QModelIndex& index)
{
    const int row = rowOf(index);
    if (row < 0 || rows_[static_cast<size_t>(row)].listed) return;
    rows_[static_cast<size_t>(row)].listed = true;
    addChildRows(row);
}

bool DescendantsModel::isListed(const QModelIndex& index) const
{
    const int row = rowOf(index);
    return row >= 0 && rows_[static_cast<size_t>(row)].listed;
}

void DescendantsModel::addChildRows(int parentRow)
{
    const std::span<const int> children = graph_->children(rows_[static_cast<size_t>(parentRow)].node);
    if (children.empty()) return;

    // Everything the new rows show, in one read.
    const bool parents = is(look_.option, Option::Parent);
    QStringList ids;
    for (const int child : children) {
        ids << graph_->id(child);
        if (!parents) continue;
        if (graph_->sire(child) >= 0) ids << graph_->id(graph_->sire(child));
        if (graph_->dam(child) >= 0) ids << graph_->id(graph_->dam(child));
    }
    const QHash<QString, AnimalFacts> facts = readFacts(ids, look_.flagField);
    const auto nameOf = [&](int node) { return node >= 0 ? facts.value(graph_->id(node)).titleName : QString(); };

    std::vector<Child> order;
    order.reserve(children.size());
    for (const int child : children) order.push_back(Child::of(child, graph_->id(child), facts));
    std::sort(order.begin(), order.end(), olderFirst);

    const int first = static_cast<int>(rows_.size());
    beginInsertRows(createIndex(rows_[static_cast<size_t>(parentRow)].position, 0, quintptr(parentRow)), 0,
                    static_cast<int>(order.size()) - 1);
    rows_.reserve(rows_.size() + order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const int node = order[i].node;
        Row row;
        row.node = node;
        row.parent = parentRow;
        row.position = static_cast<int>(i);
        row.id = graph_->id(node);
        const Shown shown{facts.value(row.id).titleName, facts.value(row.id), nameOf(graph_->sire(node)),
                          nameOf(graph_->dam(node))};
        row.text = rowText(look_, shown);
        row.heart = shown.facts.myStock;
        row.style = styleOf(row.text, false);
        rows_.push_back(std::move(row));
        rows_[static_cast<size_t>(parentRow)].children.push_back(first + static_cast<int>(i));
    }
    endInsertRows();
}

// The colouring is read from the text itself, as it shows: a flagged row
// (ending in "*") in the flag's colour, then the option's own colour over it.
DescendantsModel::Style DescendantsModel::styleOf(const QString& text, bool isRoot) const
{
    Style style;
    style.bold = isRoot;
    const QString shown = text.trimmed();
    const bool dark = look_.darkDesktop;
    if (shown.endsWith(QLatin1Char('*'))) {
        style.colour = displayGraphics::getNameColor(look_.flagName, false, dark);
        style.bold = true;
    }
    if (is(look_.option, Option::DateOfBirth) || is(look_.option, Option::DateOfBirthAndCoi)) {
        const QString date = shown.mid(1, 10);
        if (mysystem::IsDate(date)) style.colour = displayGraphics::getNameColor(date, false, dark);
    } else if (is(look_.option, Option::Colour)) {
        const QString colour = mysystem::getBracketContents(shown);
        if (!colour.isEmpty()) style.colour = displayGraphics::getNameColor(colour, false, dark);
    } else if (is(look_.option, Option::Sex)) {
        const QString sex = mysystem::getBracketContents(shown);
        if (sex.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0) style.colour = look_.maleColour;
        else if (sex.compare(QLatin1String("female"), Qt::CaseInsensitive) == 0) style.colour = look_.femaleColour;
    }
    return style;
}

void DescendantsModel::setHeading(const QString& heading)
{
    heading_ = heading;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, 0);
}

void DescendantsModel::setColours(const QColor& male, const QColor& female, bool darkDesktop)
{
    look_.maleColour = male;
    look_.femaleColour = female;
    look_.darkDesktop = darkDesktop;
    if (rows_.empty()) return;
    rows_.front().style = styleOf(rows_.front().text, true);
    const QModelIndex root = index(0, 0);
    Q_EMIT dataChanged(root, root);
    restyleChildren(0);
}

void DescendantsModel::restyleChildren(int row)
{
    const std::vector<int>& children = rows_[static_cast<size_t>(row)].children;
    if (children.empty()) return;
    for (const int child : children) {
        Row& shown = rows_[static_cast<size_t>(child)];
        shown.style = styleOf(shown.text, false);
    }
    Q_EMIT dataChanged(createIndex(0, 0, quintptr(children.front())),
                       createIndex(static_cast<int>(children.size()) - 1, 0, quintptr(children.back())));
    for (const int child : children) restyleChildren(child);
}

int DescendantsModel::rowOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this) return -1;
    const auto row = static_cast<size_t>(index.internalId());
    return row < rows_.size() ? static_cast<int>(row) : -1;
}

QModelIndex DescendantsModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column != 0) return {};
    if (!parent.isValid()) return row == 0 && !rows_.empty() ? createIndex(0, 0, quintptr(0)) : QModelIndex();
    const int above = rowOf(parent);
    if (above < 0) return {};
    const std::vector<int>& children = rows_[static_cast<size_t>(above)].children;
    if (row >= static_cast<int>(children.size())) return {};
    return createIndex(row, 0, quintptr(children[static_cast<size_t>(row)]));
}

QModelIndex DescendantsModel::parent(const QModelIndex& child) const
{
    const int row = rowOf(child);
    if (row <= 0) return {};
    const int above = rows_[static_cast<size_t>(row)].parent;
    return createIndex(rows_[static_cast<size_t>(above)].position, 0, quintptr(above));
}

int DescendantsModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid()) return rows_.empty() ? 0 : 1;
    const int row = rowOf(parent);
    if (row < 0 || parent.column() != 0) return 0;
    return static_cast<int>(rows_[static_cast<size_t>(row)].children.size());
}

int DescendantsModel::columnCount(const QModelIndex&) const { return 1; }

bool DescendantsModel::hasChildren(const QModelIndex& parent) const
{
    if (!parent.isValid()) return !rows_.empty();
    const int row = rowOf(parent);
    if (row < 0 || parent.column() != 0) return false;
    const Row& shown = rows_[static_cast<size_t>(row)];
    if (shown.listed) return !shown.children.empty();
    return !graph_->children(shown.node).empty();
}

QVariant DescendantsModel::data(const QModelIndex& index, int role) const
{
    const int row = rowOf(index);
    if (row < 0) return {};
    const Row& shown = rows_[static_cast<size_t>(row)];
    switch (role) {
    case Qt::DisplayRole:
        return shown.text;
    case TagRole:
        return shown.id;
    case HeartRole:
        return shown.heart;
    case Qt::ForegroundRole:
        return shown.style.colour.isValid() ? QVariant(shown.style.colour) : QVariant();
    case Qt::FontRole: {
        if (!shown.style.bold) return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    default:
        return {};
    }
}

QVariant DescendantsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section != 0 || orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return heading_;
}

bool DescendantsModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (section != 0 || orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole))
        return false;
    setHeading(value.toString());
    return true;
}

} // namespace lineage
