#include "data/lineage/generationlistmodel.h"

#include "base/contrast.h"

#include <utility>

namespace lineage {

GenerationListModel::GenerationListModel(int list, QObject* parent) : QAbstractListModel(parent), list_(list) {}

void GenerationListModel::setTable(std::shared_ptr<const DescendantTable> table)
{
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

void GenerationListModel::setLook(const GenerationLook& look)
{
    look_ = look;
    if (rowCount() > 0) Q_EMIT dataChanged(index(0), index(rowCount() - 1), {Qt::ForegroundRole});
}

int GenerationListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !table_) return 0;
    return table_->rowCount(list_);
}

QColor GenerationListModel::colourOf(int row) const
{
    const QColor family = table_->familyColour(list_, row);
    if (family.isValid()) return family;
    // Families, when shown, take the place of the sexes' colours.
    if (table_->row(list_, row).family >= 0) return {};
    switch (table_->sex(list_, row)) {
    case RowSex::Male:
        return look_.maleColour;
    case RowSex::Female:
        return look_.femaleColour;
    case RowSex::Other:
        break;
    }
    return {};
}

QVariant GenerationListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !table_ || index.row() >= rowCount()) return {};
    switch (role) {
    case Qt::DisplayRole:
        return table_->text(list_, index.row());
    case Qt::ForegroundRole: {
        const QColor colour = contrast::readableOn(colourOf(index.row()), look_.background);
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    case TagRole:
        return table_->tag(list_, index.row());
    default:
        return {};
    }
}

QVariant GenerationListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section != 0 || orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return heading_;
}

bool GenerationListModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (section != 0 || orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole))
        return false;
    heading_ = value.toString();
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}

} // namespace lineage
