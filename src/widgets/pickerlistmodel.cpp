#include "widgets/pickerlistmodel.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/database.h"
#include "data/publicvar.h"
#include "data/words.h"

namespace {

using pickerQuery::Column;

QString ageText(const QString& dob)
{
    if (dob.isEmpty() || !mysystem::IsDate(dob)) return {};
    return mysystem::getAge(mysystem::convSqlToDate(dob), std::nullopt, false);
}

const std::array<const char*, pickerQuery::listColumns> headings{"id",  "Prefix", "Name",  "Suffix", "Sex",
                                                                 "Age", "Breed",  "Cage",  "Added"};

} // namespace

PickerListModel::PickerListModel(QObject* parent) : QAbstractTableModel(parent) {}

bool PickerListModel::fill(const pickerQuery::Statement& statement, const QSet<QString>& leftOut)
{
    beginResetModel();
    rows_.clear();
    bool ran = false;
    if (publicVar.db && publicVar.db->isOpen()) {
        db::Statement query = publicVar.db->prepare(statement.sql);
        ran = query.isValid() && query.bindAll(statement.values);
        db::Statement::Step step = db::Statement::Step::Done;
        while (ran && (step = query.step()) == db::Statement::Step::Row) {
            Row row;
            for (int column = 0; column < pickerQuery::listColumns; ++column)
                row.values[static_cast<std::size_t>(column)] = query.text(column);
            if (leftOut.contains(row.values[Column::Id])) continue;
            row.myStock = query.text(Column::MyStock) == QLatin1String("1");
            rows_.push_back(std::move(row));
        }
        if (step == db::Statement::Step::Error) {
            rows_.clear();
            ran = false;
        }
    }
    endResetModel();
    return ran;
}

void PickerListModel::clear()
{
    beginResetModel();
    rows_.clear();
    endResetModel();
}

QString PickerListModel::idAt(int row) const
{
    if (row < 0 || row >= rowCount()) return {};
    return rows_[static_cast<std::size_t>(row)].values[Column::Id];
}

int PickerListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PickerListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : pickerQuery::listColumns;
}

QString PickerListModel::cellText(const Row& row, int column)
{
    const auto value = [&row](Column c) { return row.values[static_cast<std::size_t>(c)]; };
    switch (column) {
    case Column::Id: return value(Column::Id);
    case Column::Prefix: return validate::rpa(value(Column::Prefix));
    case Column::Name: return validate::rpa(value(Column::Name));
    case Column::Suffix: return validate::rpa(value(Column::Suffix));
    case Column::Sex: return validate::getSexName(value(Column::Sex));
    case Column::Dob: return ageText(value(Column::Dob));
    case Column::Breed: return value(Column::Breed);
    case Column::Cage: return value(Column::Cage);
    case Column::DateAdded: return mysystem::cShortDate(mysystem::convSqlToDate(value(Column::DateAdded)));
    default: return {};
    }
}

QVariant PickerListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole: return cellText(row, index.column());
    case IdRole: return row.values[Column::Id];
    case SexRole: return row.values[Column::Sex];
    case MyStockRole: return row.myStock;
    default: return {};
    }
}

QVariant PickerListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || section >= pickerQuery::listColumns) return {};
    const QString heading = QLatin1String(headings[static_cast<std::size_t>(section)]);
    // The hidden id column keeps its heading as it is.
    return section == Column::Id ? heading : language::gl(heading);
}
