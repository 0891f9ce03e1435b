#include "engine/web/boxgrid.h"

namespace web {

namespace {

constexpr qint64 fewestGenerations = 3;
constexpr qint64 mostGenerations = 12;

// By the ancestor's place in its pair, not by its sex.
QLatin1String colourOf(qint64 index)
{
    return index % 2 ? QLatin1String(" style='background-color: rgb(237,255,250);'")
                     : QLatin1String(" style='background-color: rgb(255,242,247);'");
}

} // namespace

BoxGrid::BoxGrid(const QStringList& htmlTree, BoxTexts texts) : tree_(htmlTree), texts_(std::move(texts)) {}

QString BoxGrid::idAt(qint64 index) const
{
    if (index < 0 || index >= tree_.size()) return {};
    return tree_.at(index);
}

void BoxGrid::makePedigreeColumn(CellPlan& plan, qint64 column, qint64 span, qint64 lastRow, qint64 firstIndex)
{
    const qint64 step = span == 0 ? 1 : span;
    qint64 next = firstIndex;
    for (qint64 row = 0; row <= lastRow && row < static_cast<qint64>(plan.size()); ++row) {
        if (row % step != 0) continue;
        std::vector<std::optional<GridCell>>& cells = plan[static_cast<size_t>(row)];
        if (column < 0 || column >= static_cast<qint64>(cells.size())) return;
        cells[static_cast<size_t>(column)] = GridCell{span, next};
        ++next;
    }
}

QString BoxGrid::makeBoxPedigree(qint64 generations) const
{
    if (generations < fewestGenerations || generations > mostGenerations) return {};
    const qint64 rows = qint64{1} << generations;
    CellPlan plan(static_cast<size_t>(rows), std::vector<std::optional<GridCell>>(static_cast<size_t>(generations + 1)));
    for (qint64 column = generations; column >= 1; --column) {
        const qint64 span = column == generations ? 0 : qint64{1} << (generations - column);
        makePedigreeColumn(plan, column, span, rows - 1, (qint64{1} << column) - 1);
    }
    QString grid;
    for (const std::vector<std::optional<GridCell>>& row : plan) {
        grid += QLatin1String("<TR>");
        for (const std::optional<GridCell>& cell : row) {
            if (cell) grid += fillHTML(cell->span, cell->index);
        }
    }
    return grid;
}

QString BoxGrid::fillHTML(qint64 span, qint64 index) const
{
    const QString spanAttribute = span != 0 ? QLatin1String("rowSpan=") + QString::number(span) : QString();
    const QString box = br(index);
    QString cell = QLatin1String("<TD ") + spanAttribute + colourOf(index) + QLatin1Char('>');
    if (!box.isEmpty() && box != QLatin1String("<br>"))
        cell += QLatin1String("<p ") + box + QLatin1String("</p></TD>");
    else
        cell += QLatin1String("<p>&nbsp</p>");
    return cell + QLatin1Char('\n');
}

QString BoxGrid::br(qint64 index) const
{
    if (idAt(index).isEmpty()) return QStringLiteral("<br>");
    const QString name = texts_.name ? texts_.name(index) : QString();
    const QString details = texts_.details ? texts_.details(index) : QString();
    return name + details;
}

qint64 BoxGrid::getHTMLGenNum() const
{
    qint64 deepest = 0;
    for (qint64 index = tree_.size() - 1; index > 0; --index) {
        if (!tree_.at(index).isEmpty()) {
            deepest = index;
            break;
        }
    }
    if (deepest < 15) return 3;
    if (deepest < 31) return 4;
    if (deepest < 63) return 5;
    return 6;
}

} // namespace web
