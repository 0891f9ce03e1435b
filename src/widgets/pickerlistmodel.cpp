#include "widgets/pickerlistmodel.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "data/settings/words.h"

namespace {

using pickerQuery::Column;

QString ageText(const QString& dob)
{
    if (dob.isEmpty() || !mysystem::IsDate(dob)) return {};
    return mysystem::getAge(mysystem::convSqlToDate(dob), std::nullopt, false);
}

const std::array<const char*, pickerQuery::listColumns> headings{"id",  "Prefix", "Name",  "Suffix", "Sex",
                                                                 "Age", "Breed",  "Cage",  "Added"};

// A list's ids as the texts the callers give: a tree id is a whole number.
std::vector<qint64> without(std::vector<qint64> ids, const QSet<QString>& leftOut)
{
    if (leftOut.isEmpty()) return ids;
    std::erase_if(ids, [&leftOut](qint64 id) { return leftOut.contains(QString::number(id)); });
    return ids;
}

} // namespace

PickerListModel::PickerListModel(QObject* parent) : QAbstractTableModel(parent) {}

db::Connection* PickerListModel::openConnection() const
{
    return herd_ && herd_->connection().isOpen() ? &herd_->connection() : nullptr;
}

bool PickerListModel::fill(const pickerQuery::Statement& statement, const QSet<QString>& leftOut)
{
    std::vector<qint64> ids;
    bool ran = false;
    if (db::Connection* connection = openConnection()) {
        db::Statement query = connection->prepare(statement.sql);
        ran = query.isValid() && query.bindAll(statement.values);
        db::Statement::Step step = db::Statement::Step::Done;
        while (ran && (step = query.step()) == db::Statement::Step::Row) ids.push_back(query.integer(0));
        if (step == db::Statement::Step::Error) {
            ids.clear();
            ran = false;
        }
    }
    setIds(std::move(ids), leftOut);
    return ran;
}

void PickerListModel::setIds(std::vector<qint64> ids, const QSet<QString>& leftOut)
{
    beginResetModel();
    ids_ = without(std::move(ids), leftOut);
    pages_.clear();
    endResetModel();
}

void PickerListModel::clear() { setIds({}); }

QString PickerListModel::idAt(int row) const
{
    if (row < 0 || row >= rowCount()) return {};
    return QString::number(ids_[static_cast<std::size_t>(row)]);
}

// One query per page, by id, with the columns of the list.
const std::vector<PickerListModel::Row>& PickerListModel::pageOf(int row) const
{
    const int number = row / pageRows;
    if (const auto kept = pages_.find(number); kept != pages_.end()) return kept->second;

    const std::size_t first = static_cast<std::size_t>(number) * pageRows;
    const std::size_t count = std::min<std::size_t>(pageRows, ids_.size() - first);
    std::vector<Row>& page = pages_[number];
    page.resize(count);
    std::unordered_map<qint64, std::size_t> places;
    QVariantList values;
    for (std::size_t i = 0; i < count; ++i) {
        const qint64 id = ids_[first + i];
        places.emplace(id, i);
        values << id;
        page[i].values[Column::Id] = QString::number(id);  // a row deleted meanwhile shows only its id
    }
    db::Connection* connection = openConnection();
    if (!connection) return page;
    const QString marks = QStringList(static_cast<qsizetype>(count), QStringLiteral("?")).join(QLatin1Char(','));
    const pickerQuery::Statement statement = pickerQuery::select({QStringLiteral("id IN (%1)").arg(marks), values});
    db::Statement query = connection->prepare(statement.sql);
    if (!query.isValid() || !query.bindAll(statement.values)) return page;
    while (query.step() == db::Statement::Step::Row) {
        const auto place = places.find(query.integer(Column::Id));
        if (place == places.end()) continue;
        Row& read = page[place->second];
        for (int column = 0; column < pickerQuery::listColumns; ++column)
            read.values[static_cast<std::size_t>(column)] = query.text(column);
        read.myStock = query.text(Column::MyStock) == QLatin1String("1");
    }
    return page;
}

const PickerListModel::Row& PickerListModel::rowAt(int row) const
{
    return pageOf(row)[static_cast<std::size_t>(row % pageRows)];
}

int PickerListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(ids_.size());
}

int PickerListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : pickerQuery::listColumns;
}

QString PickerListModel::cellText(const Row& row, int column, const User* settings)
{
    const auto value = [&row](Column c) { return row.values[static_cast<std::size_t>(c)]; };
    switch (column) {
    case Column::Id: return value(Column::Id);
    case Column::Prefix: return validate::rpa(value(Column::Prefix));
    case Column::Name: return validate::rpa(value(Column::Name));
    case Column::Suffix: return validate::rpa(value(Column::Suffix));
    case Column::Sex: return (settings ? validate::getSexName(*settings, value(Column::Sex)) : QString());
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
    switch (role) {
    case Qt::DisplayRole: return cellText(rowAt(index.row()), index.column(), herd_ ? &herd_->user() : nullptr);
    case IdRole: return idAt(index.row());
    case SexRole: return rowAt(index.row()).values[Column::Sex];
    case MyStockRole: return rowAt(index.row()).myStock;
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
