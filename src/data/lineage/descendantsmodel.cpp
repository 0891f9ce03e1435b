#include "data/lineage/descendantsmodel.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "base/mysystem_text.h"
#include "base/contrast.h"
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

QString coiPart(double coi)
{
    if (coi == 0) return {};
    return QLatin1Char('(') + mysystem::formatCoiAsPercentage(coi, QString()) + QLatin1Char(')');
}

QString bracketed(const QString& text)
{
    return text.isEmpty() ? QString() : QStringLiteral(" [") + text + QLatin1Char(']');
}

const AnimalFacts noFacts;

struct Shown {
    QString name;
    const AnimalFacts& facts;
    QString sire; // title names, for the parents option
    QString dam;
    QString date; // "(date)" as the date options show it; empty without one
};

const AnimalFacts& factsOf(const QHash<QString, AnimalFacts>& facts, const QString& id)
{
    const auto found = facts.constFind(id);
    return found != facts.cend() ? *found : noFacts;
}

QString bodyOf(int option, const Shown& animal)
{
    const AnimalFacts& facts = animal.facts;
    const QString blank = QStringLiteral(" ");
    switch (static_cast<Option>(option)) {
    case Option::DateOfBirth:
        return animal.date + blank + animal.name;
    case Option::Name:
        return animal.name;
    case Option::Coi:
        return animal.name + blank + coiPart(facts.coi);
    case Option::DateOfBirthAndCoi:
        return animal.date + blank + animal.name + QStringLiteral(" [") + coiPart(facts.coi)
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

// A child with its facts and what it is sorted by.
struct Child {
    int node = -1;
    QString id;
    qint64 number = 0; // the id as a number, when it is one
    bool numeric = false;
    const AnimalFacts* facts = &noFacts;
};

// The order the animals dictionary lists animals in: by date of birth (none
// first), then by id.
bool olderFirst(const Child& a, const Child& b)
{
    if (a.facts->dob != b.facts->dob) return a.facts->dob < b.facts->dob;
    if (a.numeric && b.numeric) return a.number < b.number;
    return a.id < b.id;
}

} // namespace

DescendantsModel::DescendantsModel(QObject* parent) : QAbstractItemModel(parent) {}

DescendantsModel::~DescendantsModel() = default;

void DescendantsModel::load(std::shared_ptr<db::Connection> connection, std::shared_ptr<const PedigreeGraph> graph,
                            const QString& rootId, const QString& rootTitleName, const DescendantsLook& look)
{
    beginResetModel();
    connection_ = std::move(connection);
    graph_ = std::move(graph);
    look_ = look;
    heading_ = language::gl(QStringLiteral("Descendants of ")) + rootTitleName;
    rows_.clear();
    dateParts_.clear();
    dates_.clear();
    nameColours_.clear();
    const int node = graph_ && !rootId.isEmpty() ? graph_->indexOf(rootId) : -1;
    if (node >= 0) {
        QStringList ids{rootId};
        const bool parents = is(look_.option, Option::Parent);
        const int sire = graph_->sire(node);
        const int dam = graph_->dam(node);
        if (parents && sire >= 0) ids << graph_->id(sire);
        if (parents && dam >= 0) ids << graph_->id(dam);
        const QHash<QString, AnimalFacts> facts = connection_ ? readFacts(*connection_, ids, look_.flagField) : QHash<QString, AnimalFacts>{};
        const AnimalFacts& own = factsOf(facts, rootId);
        Shown root{rootTitleName, own, {}, {}, datePart(own.dob)};
        if (sire >= 0) root.sire = factsOf(facts, graph_->id(sire)).titleName;
        if (dam >= 0) root.dam = factsOf(facts, graph_->id(dam)).titleName;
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
    const std::span<const int> nodes = graph_->children(rows_[static_cast<size_t>(parentRow)].node);
    if (nodes.empty()) return;

    // Everything the new rows show, in one read.
    const bool parents = is(look_.option, Option::Parent);
    std::vector<Child> children;
    children.reserve(nodes.size());
    QStringList ids;
    ids.reserve(static_cast<qsizetype>(nodes.size() * (parents ? 3 : 1)));
    for (const int node : nodes) {
        Child child{node, graph_->id(node)};
        child.number = child.id.toLongLong(&child.numeric);
        ids << child.id;
        children.push_back(std::move(child));
        if (!parents) continue;
        if (graph_->sire(node) >= 0) ids << graph_->id(graph_->sire(node));
        if (graph_->dam(node) >= 0) ids << graph_->id(graph_->dam(node));
    }
    const QHash<QString, AnimalFacts> facts = connection_ ? readFacts(*connection_, ids, look_.flagField) : QHash<QString, AnimalFacts>{};
    for (Child& child : children) child.facts = &factsOf(facts, child.id);
    std::sort(children.begin(), children.end(), olderFirst);
    const auto nameOf = [&](int node) { return node >= 0 ? factsOf(facts, graph_->id(node)).titleName : QString(); };

    const int first = static_cast<int>(rows_.size());
    const int count = static_cast<int>(children.size());
    beginInsertRows(createIndex(rows_[static_cast<size_t>(parentRow)].position, 0, quintptr(parentRow)), 0, count - 1);
    rows_.reserve(rows_.size() + children.size());
    for (int i = 0; i < count; ++i) {
        const Child& child = children[static_cast<size_t>(i)];
        Shown shown{child.facts->titleName, *child.facts, {}, {}, datePart(child.facts->dob)};
        if (parents) {
            shown.sire = nameOf(graph_->sire(child.node));
            shown.dam = nameOf(graph_->dam(child.node));
        }
        Row row;
        row.node = child.node;
        row.parent = parentRow;
        row.position = i;
        row.id = child.id;
        row.text = rowText(look_, shown);
        row.heart = child.facts->myStock;
        row.style = styleOf(row.text, false);
        rows_.push_back(std::move(row));
    }
    // Reached after rows_ grew, which may have moved it.
    std::vector<int>& added = rows_[static_cast<size_t>(parentRow)].children;
    added.reserve(children.size());
    for (int i = 0; i < count; ++i) added.push_back(first + i);
    endInsertRows();
}

// The colouring is read from the text itself, as it shows: a flagged row
// (ending in "*") in the flag's colour, then the option's own colour over it.
DescendantsModel::Style DescendantsModel::styleOf(const QString& text, bool isRoot)
{
    Style style;
    style.bold = isRoot;
    const QString shown = text.trimmed();
    if (shown.endsWith(QLatin1Char('*'))) {
        style.colour = nameColour(look_.flagName);
        style.bold = true;
    }
    if (is(look_.option, Option::DateOfBirth) || is(look_.option, Option::DateOfBirthAndCoi)) {
        const QString date = shown.mid(1, 10);
        if (isDate(date)) style.colour = nameColour(date);
    } else if (is(look_.option, Option::Colour)) {
        const QString colour = mysystem::getBracketContents(shown);
        if (!colour.isEmpty()) style.colour = nameColour(colour);
    } else if (is(look_.option, Option::Sex)) {
        const QString sex = mysystem::getBracketContents(shown);
        if (sex.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0) style.colour = look_.maleColour;
        else if (sex.compare(QLatin1String("female"), Qt::CaseInsensitive) == 0) style.colour = look_.femaleColour;
    }
    style.colour = contrast::readableOn(style.colour, look_.background);
    return style;
}

// "(date)" in the short display form, or as an SQL date beside the
// coefficient; empty without a date or for the other options.
QString DescendantsModel::datePart(const QString& storedDob)
{
    const bool sqlForm = is(look_.option, Option::DateOfBirthAndCoi);
    if (!sqlForm && !is(look_.option, Option::DateOfBirth)) return {};
    if (const auto known = dateParts_.constFind(storedDob); known != dateParts_.cend()) return *known;
    const mysystem::Date date = mysystem::convSqlToDate(storedDob);
    QString part;
    if (date) {
        const QString shown = sqlForm ? date->date().toString(Qt::ISODate) : mysystem::cShortDate(date);
        part = QLatin1Char('(') + shown + QLatin1Char(')');
        // A date written from a real date reads back as one.
        if (shown.size() == 10) dates_.insert(shown, true);
    }
    dateParts_.insert(storedDob, part);
    return part;
}

bool DescendantsModel::isDate(const QString& text)
{
    // A short date of fewer than ten characters lets the name in after its
    // ")": no date form holds one, and trying every form is slow.
    if (text.contains(QLatin1Char(')'))) return false;
    if (const auto known = dates_.constFind(text); known != dates_.cend()) return *known;
    const bool date = mysystem::IsDate(text);
    dates_.insert(text, date);
    return date;
}

QColor DescendantsModel::nameColour(const QString& text)
{
    if (const auto known = nameColours_.constFind(text); known != nameColours_.cend()) return *known;
    const QColor colour = displayGraphics::getNameColor(text, false, look_.darkDesktop);
    nameColours_.insert(text, colour);
    return colour;
}

void DescendantsModel::setHeading(const QString& heading)
{
    heading_ = heading;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, 0);
}

void DescendantsModel::setColours(const QColor& male, const QColor& female, bool darkDesktop, const QColor& background)
{
    look_.maleColour = male;
    look_.femaleColour = female;
    look_.darkDesktop = darkDesktop;
    look_.background = background;
    nameColours_.clear();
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
