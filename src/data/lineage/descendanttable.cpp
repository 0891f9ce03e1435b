#include "data/lineage/descendanttable.h"

#include "data/animals/animalnames.h"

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
    table->subjectSex_ = sexOf(subject.sex);
    table->viewSiblings_ = options.viewSiblings;
    const int node = table->graph_->indexOf(subject.id);
    table->subjectNode_ = node >= 0 && table->graph_->hasRow(node) ? node : -1;
    const auto nodes = static_cast<std::size_t>(table->graph_->size());
    table->uniqueIndex_.assign(nodes, -1);
    table->sortedStart_.assign(nodes, -1);

    table->lists_[0].push_back({.node = table->subjectNode_, .kind = DescendantRow::Kind::Subject});
    // The last pass only marks the ninth generation's rows.
    for (int generation = 1; generation <= descendantLists; ++generation)
        table->findDescendants(generation, options);
    table->sortedStart_ = {};
    table->sortedChildren_ = {};
    table->readNamesAndSexes(connection);
    return table;
}

std::span<const int> DescendantTable::childrenInIdOrder(int node)
{
    // A child of two listed parents, or of a parent listed many times, is
    // met again and again: its parent's children are sorted once.
    const std::span<const int> children = graph_->children(node);
    int& start = sortedStart_[static_cast<std::size_t>(node)];
    if (start < 0) {
        start = static_cast<int>(sortedChildren_.size());
        sortedChildren_.insert(sortedChildren_.end(), children.begin(), children.end());
        // Children are rows of the table, so their ids are whole numbers.
        std::sort(sortedChildren_.begin() + start, sortedChildren_.end(), [this](int a, int b) {
            return graph_->idNumber(a).value_or(0) < graph_->idNumber(b).value_or(0);
        });
    }
    return {sortedChildren_.data() + start, children.size()};
}

std::size_t DescendantTable::countChildRows(int generation, bool viewSiblings) const
{
    std::size_t rows = 0;
    for (const KeptRow& parent : lists_[static_cast<std::size_t>(generation - 1)]) {
        if (parent.kind == DescendantRow::Kind::Separator || parent.kind == DescendantRow::Kind::Heading
            || parent.node < 0)
            continue;
        const std::size_t children = graph_->children(parent.node).size();
        if (children > 0) rows += children + (viewSiblings ? 2 : 0);
    }
    return rows;
}

void DescendantTable::findDescendants(int generation, const Options& options)
{
    const auto list = static_cast<std::size_t>(generation);
    std::vector<KeptRow>& parents = lists_[list - 1];
    std::vector<KeptRow>* children = generation < descendantLists ? &lists_[list] : nullptr;
    if (children) {
        // A list of millions of rows is made once, at its size.
        children->reserve(countChildRows(generation, options.viewSiblings));
        firstFamily_[list] = static_cast<int>(families_.size());
    }
    for (KeptRow& parent : parents) {
        if (parent.kind == DescendantRow::Kind::Separator || parent.kind == DescendantRow::Kind::Heading) continue;
        const bool hasChildren = parent.node >= 0 && !graph_->children(parent.node).empty();
        parent.bloodline = hasChildren ? Bloodline::Continues : Bloodline::Ends;
        if (!hasChildren || !children) continue;
        if (options.viewSiblings) {
            children->push_back({.kind = DescendantRow::Kind::Separator});
            headingRows_[list].push_back(static_cast<int>(children->size()));
            children->push_back({.node = parent.node, .kind = DescendantRow::Kind::Heading});
            families_.push_back(options.familyColour ? options.familyColour() : QColor());
        }
        for (const int child : childrenInIdOrder(parent.node)) {
            addToUniqueDescendantList(child);
            children->push_back({.node = child, .kind = DescendantRow::Kind::Animal});
        }
    }
}

void DescendantTable::addToUniqueDescendantList(int node)
{
    // Nodes stand for ids one to one: an animal counts once, at the first
    // generation it is found in.
    int& index = uniqueIndex_[static_cast<std::size_t>(node)];
    if (index >= 0) return;
    index = static_cast<int>(unique_.size());
    unique_.push_back(node);
}

void DescendantTable::readNamesAndSexes(db::Connection& connection)
{
    QSet<qint64> ids;
    ids.reserve(static_cast<qsizetype>(unique_.size()));
    for (const int node : unique_)
        if (const std::optional<qint64> id = graph_->idNumber(node)) ids.insert(*id);
    sexes_.assign(unique_.size(), RowSex::Other);
    nameSpans_.assign(unique_.size(), {});
    namesError_ = animalNames::readNamesAndSexes(
        connection, ids, animalNames::Form::NameFirst, [this](qint64 id, const QString& name, const QString& sex) {
            const int node = graph_->indexOfNumber(id);
            const int index = node >= 0 ? uniqueIndex_[static_cast<std::size_t>(node)] : -1;
            if (index < 0) return;
            const auto at = static_cast<std::size_t>(index);
            nameSpans_[at] = {static_cast<quint32>(names_.size()), static_cast<quint32>(name.size())};
            names_ += name;
            sexes_[at] = sexOf(sex);
        });
    names_.squeeze();
}

QStringView DescendantTable::titleNameOf(int node) const
{
    if (node < 0) return {};
    if (node == subjectNode_) return subject_.titleName;
    const int index = uniqueIndex_[static_cast<std::size_t>(node)];
    if (index < 0) return {};
    const NameSpan span = nameSpans_[static_cast<std::size_t>(index)];
    return QStringView(names_).sliced(span.start, span.length);
}

int DescendantTable::familyOf(int list, int row) const
{
    if (!viewSiblings_ || stored(list, row).kind != DescendantRow::Kind::Animal) return -1;
    // Every descendant row of a list with families stands below its heading.
    const std::vector<int>& headings = headingRows_[static_cast<std::size_t>(list)];
    const auto above = std::upper_bound(headings.begin(), headings.end(), row);
    return firstFamily_[static_cast<std::size_t>(list)] + static_cast<int>(above - headings.begin()) - 1;
}

int DescendantTable::rowCount(int list) const
{
    if (list < 0 || list >= descendantLists) return 0;
    return static_cast<int>(lists_[static_cast<std::size_t>(list)].size());
}

DescendantRow DescendantTable::row(int list, int row) const
{
    const KeptRow& kept = stored(list, row);
    return {.node = kept.node, .family = familyOf(list, row), .kind = kept.kind, .bloodline = kept.bloodline};
}

QString DescendantTable::text(int list, int index) const
{
    const KeptRow& shown = stored(list, index);
    switch (shown.kind) {
    case DescendantRow::Kind::Subject:
        return subjectIndent + subject_.titleName + markOf(shown.bloodline);
    case DescendantRow::Kind::Animal: {
        const QStringView name = titleNameOf(shown.node);
        const QString mark = markOf(shown.bloodline);
        QString text;
        text.reserve(descendantIndent.size() + name.size() + mark.size());
        text += descendantIndent;
        text += name;
        text += mark;
        return text;
    }
    case DescendantRow::Kind::Heading:
        return QLatin1Char('(') + titleNameOf(shown.node).toString().toUpper() + QLatin1Char(')');
    case DescendantRow::Kind::Separator:
        break;
    }
    return {};
}

QString DescendantTable::tag(int list, int index) const
{
    const KeptRow& shown = stored(list, index);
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
    const KeptRow& shown = stored(list, index);
    switch (shown.kind) {
    case DescendantRow::Kind::Subject:
        return subjectSex_;
    case DescendantRow::Kind::Animal:
        // The subject's own sex is the one the program holds.
        if (shown.node == subjectNode_) return subjectSex_;
        return sexes_[static_cast<std::size_t>(uniqueIndex_[static_cast<std::size_t>(shown.node)])];
    case DescendantRow::Kind::Heading:
    case DescendantRow::Kind::Separator:
        break;
    }
    return RowSex::Other;
}

QColor DescendantTable::familyColour(int list, int index) const
{
    const int family = familyOf(list, index);
    if (family < 0) return {};
    return families_[static_cast<std::size_t>(family)];
}

QString DescendantTable::uniqueId(int index) const { return graph_->id(unique_[static_cast<std::size_t>(index)]); }

QString DescendantTable::uniqueName(int index) const
{
    return titleNameOf(unique_[static_cast<std::size_t>(index)]).toString();
}

int DescendantTable::firstRowOf(int list, const QString& fatherId, const QString& motherId) const
{
    if (list < 0 || list >= descendantLists) return -1;
    const auto nodeOf = [this](const QString& id) { return id.isEmpty() ? -1 : graph_->indexOf(id); };
    const int father = nodeOf(fatherId);
    const int mother = nodeOf(motherId);
    const std::vector<KeptRow>& rows = lists_[static_cast<std::size_t>(list)];
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const KeptRow& candidate = rows[index];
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
