#include "data/lineage/descendanttable.h"

#include "data/animalnames.h"

#include <QSet>

#include <algorithm>

namespace lineage {

namespace {

const QString subjectIndent = QStringLiteral("  ");
const QString descendantIndent = QStringLiteral("     ");
const QString continues = QStringLiteral("  >>");
const QString ends = QStringLiteral("  >|");

RowSex sexOf(const QString& stored)
{
    if (stored.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0) return RowSex::Male;
    if (stored.compare(QLatin1String("female"), Qt::CaseInsensitive) == 0) return RowSex::Female;
    return RowSex::Other;
}

QString markOf(Bloodline bloodline)
{
    switch (bloodline) {
    case Bloodline::Continues:
        return continues;
    case Bloodline::Ends:
        return ends;
    case Bloodline::Unmarked:
        break;
    }
    return {};
}

} // namespace

std::shared_ptr<const DescendantTable> DescendantTable::build(std::shared_ptr<const PedigreeGraph> graph,
                                                              const TableSubject& subject, const Options& options,
                                                              db::Connection& connection)
{
    std::shared_ptr<DescendantTable> table(new DescendantTable);
    table->graph_ = graph ? std::move(graph) : std::make_shared<const PedigreeGraph>();
    table->subject_ = subject;
    const int node = table->graph_->indexOf(subject.id);
    table->subjectNode_ = node >= 0 && table->graph_->hasRow(node) ? node : -1;
    const auto nodes = static_cast<std::size_t>(table->graph_->size());
    table->listed_.assign(nodes, 0);
    table->sexes_.assign(nodes, RowSex::Other);

    table->lists_[0].push_back({.node = table->subjectNode_, .kind = DescendantRow::Kind::Subject});
    // The last pass only marks the ninth generation's rows.
    for (int generation = 1; generation <= descendantLists; ++generation)
        table->findDescendants(generation, options);
    table->readNamesAndSexes(connection);
    if (table->subjectNode_ >= 0)
        table->sexes_[static_cast<std::size_t>(table->subjectNode_)] = sexOf(subject.sex);
    // Only the walk needs it.
    table->listed_ = {};
    return table;
}

std::vector<int> DescendantTable::childrenInIdOrder(int node) const
{
    const std::span<const int> children = graph_->children(node);
    std::vector<int> sorted(children.begin(), children.end());
    if (sorted.size() < 2) return sorted;
    // Children are rows of the table, so their ids are whole numbers.
    std::sort(sorted.begin(), sorted.end(), [this](int a, int b) {
        return graph_->idNumber(a).value_or(0) < graph_->idNumber(b).value_or(0);
    });
    return sorted;
}

void DescendantTable::findDescendants(int generation, const Options& options)
{
    std::vector<DescendantRow>& parents = lists_[static_cast<std::size_t>(generation - 1)];
    std::vector<DescendantRow>* children =
        generation < descendantLists ? &lists_[static_cast<std::size_t>(generation)] : nullptr;
    for (DescendantRow& parent : parents) {
        if (parent.kind == DescendantRow::Kind::Separator || parent.kind == DescendantRow::Kind::Heading) continue;
        const bool hasChildren = parent.node >= 0 && !graph_->children(parent.node).empty();
        parent.bloodline = hasChildren ? Bloodline::Continues : Bloodline::Ends;
        if (!hasChildren || !children) continue;
        int family = -1;
        if (options.viewSiblings) {
            children->push_back({.kind = DescendantRow::Kind::Separator});
            children->push_back({.node = parent.node, .kind = DescendantRow::Kind::Heading});
            family = static_cast<int>(families_.size());
            families_.push_back(options.familyColour ? options.familyColour() : QColor());
        }
        for (const int child : childrenInIdOrder(parent.node)) {
            addToUniqueDescendantList(child);
            children->push_back({.node = child, .family = family, .kind = DescendantRow::Kind::Animal});
        }
    }
}

void DescendantTable::addToUniqueDescendantList(int node)
{
    // Nodes stand for ids one to one: an animal counts once, at the first
    // generation it is found in.
    char& listed = listed_[static_cast<std::size_t>(node)];
    if (listed) return;
    listed = 1;
    unique_.push_back(node);
}

void DescendantTable::readNamesAndSexes(db::Connection& connection)
{
    QSet<qint64> ids;
    ids.reserve(static_cast<qsizetype>(unique_.size()));
    for (const int node : unique_)
        if (const std::optional<qint64> id = graph_->idNumber(node)) ids.insert(*id);
    animalNames::Names read = animalNames::namesAndSexesOf(connection, ids, animalNames::Form::Title);
    namesError_ = read.error;
    for (const int node : unique_) {
        const std::optional<qint64> id = graph_->idNumber(node);
        if (!id) continue;
        const auto sex = read.sexById.constFind(*id);
        if (sex != read.sexById.cend()) sexes_[static_cast<std::size_t>(node)] = sexOf(*sex);
    }
    names_ = std::move(read.byId);
}

QString DescendantTable::titleNameOf(int node) const
{
    if (node < 0) return {};
    if (node == subjectNode_) return subject_.titleName;
    const std::optional<qint64> id = graph_->idNumber(node);
    return id ? names_.value(*id) : QString();
}

int DescendantTable::rowCount(int list) const
{
    if (list < 0 || list >= descendantLists) return 0;
    return static_cast<int>(lists_[static_cast<std::size_t>(list)].size());
}

const DescendantRow& DescendantTable::row(int list, int row) const
{
    return lists_[static_cast<std::size_t>(list)][static_cast<std::size_t>(row)];
}

QString DescendantTable::text(int list, int index) const
{
    const DescendantRow& shown = row(list, index);
    switch (shown.kind) {
    case DescendantRow::Kind::Subject:
        return subjectIndent + subject_.titleName + markOf(shown.bloodline);
    case DescendantRow::Kind::Animal:
        return descendantIndent + titleNameOf(shown.node) + markOf(shown.bloodline);
    case DescendantRow::Kind::Heading:
        return QLatin1Char('(') + titleNameOf(shown.node).toUpper() + QLatin1Char(')');
    case DescendantRow::Kind::Separator:
        break;
    }
    return {};
}

QString DescendantTable::tag(int list, int index) const
{
    const DescendantRow& shown = row(list, index);
    switch (shown.kind) {
    case DescendantRow::Kind::Subject:
        return subject_.id;
    case DescendantRow::Kind::Animal:
        return graph_->id(shown.node);
    case DescendantRow::Kind::Heading:
    case DescendantRow::Kind::Separator:
        break;
    }
    return {};
}

RowSex DescendantTable::sex(int list, int index) const
{
    const DescendantRow& shown = row(list, index);
    if (shown.kind == DescendantRow::Kind::Subject && shown.node < 0) return sexOf(subject_.sex);
    if (shown.kind != DescendantRow::Kind::Subject && shown.kind != DescendantRow::Kind::Animal) return RowSex::Other;
    return sexes_[static_cast<std::size_t>(shown.node)];
}

QColor DescendantTable::familyColour(int list, int index) const
{
    const DescendantRow& shown = row(list, index);
    if (shown.kind != DescendantRow::Kind::Animal || shown.family < 0) return {};
    return families_[static_cast<std::size_t>(shown.family)];
}

QString DescendantTable::uniqueId(int index) const { return graph_->id(unique_[static_cast<std::size_t>(index)]); }

QString DescendantTable::uniqueName(int index) const
{
    return titleNameOf(unique_[static_cast<std::size_t>(index)]);
}

int DescendantTable::firstRowOf(int list, const QString& fatherId, const QString& motherId) const
{
    if (list < 0 || list >= descendantLists) return -1;
    const auto nodeOf = [this](const QString& id) { return id.isEmpty() ? -1 : graph_->indexOf(id); };
    const int father = nodeOf(fatherId);
    const int mother = nodeOf(motherId);
    const std::vector<DescendantRow>& rows = lists_[static_cast<std::size_t>(list)];
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const DescendantRow& candidate = rows[index];
        if (candidate.kind == DescendantRow::Kind::Subject && candidate.node < 0) {
            // A subject the graph does not know is matched by its id alone.
            const QString id = subject_.id;
            if (!id.isEmpty() && (id == fatherId || id == motherId)) return static_cast<int>(index);
            continue;
        }
        if (candidate.kind != DescendantRow::Kind::Subject && candidate.kind != DescendantRow::Kind::Animal) continue;
        if (candidate.node >= 0 && (candidate.node == father || candidate.node == mother))
            return static_cast<int>(index);
    }
    return -1;
}

} // namespace lineage
