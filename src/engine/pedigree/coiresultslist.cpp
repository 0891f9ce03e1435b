#include "engine/pedigree/coiresultslist.h"
#include "data/errorlog.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "data/database.h"
#include "data/dataconnect.h"
#include "data/lookups.h"
#include "data/user.h"
#include "engine/pedigree/kinship.h"

#include <QHash>

#include <algorithm>
#include <exception>
#include <unordered_map>

namespace {

const char* const headingTexts[CoiResultsModel::ColumnCount] = {
    "Id", "Name", "Breed", "Sex", "SQL DOB", "DOB", "Inbreeding Coefficient", "Generations Found"};

// The user's word for a stored sex, compared without regard to case.
QString sexWord(const User& settings, const QString& stored)
{
    if (stored.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0) return settings.male;
    if (stored.compare(QLatin1String("female"), Qt::CaseInsensitive) == 0) return settings.female;
    return language::gl(QStringLiteral("Undefined"));
}

QString shortDate(const QString& sqlDate)
{
    return sqlDate.isEmpty() ? QString() : mysystem::convSqlToShortDate(sqlDate);
}

// A stored `coi` text as a number; none when empty or not a number.
std::optional<double> storedCoefficient(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return value;
}

// What a row shows for a stored text, made once per distinct text. The
// listing shares one string per distinct text, and every record lives until
// the rows are built, so while they are built the address of a string's
// characters names its text: found without hashing the text (equal texts at
// other addresses only make an entry more).
template <typename Value>
class PerText {
public:
    template <typename Make>
    const Value& of(const QString& text, Make&& make)
    {
        const void* key = text.constData();
        if (last_ && key == lastKey_) return *last_;
        auto found = values_.find(key);
        if (found == values_.end()) found = values_.emplace(key, make(text)).first;
        lastKey_ = key;
        last_ = &found->second;
        return *last_;
    }

private:
    std::unordered_map<const void*, Value> values_;
    const void* lastKey_ = nullptr;
    const Value* last_ = nullptr;
};

} // namespace

CoiResultsModel::CoiResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

int CoiResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int CoiResultsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant CoiResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& r = rows_.at(std::size_t(index.row()));
    if (role == Qt::DisplayRole) return r.cells.value(index.column());
    if (role == TagRole && index.column() == 0 && !r.tag.isEmpty()) return r.tag;
    if (r.tag.isEmpty() || index.column() != Name) return {};
    if (role == SexRole) return r.sex;
    if (role == MyStockRole) return r.myStock;
    return {};
}

QVariant CoiResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount) return {};
    return language::gl(QString::fromLatin1(headingTexts[section]));
}

bool CoiResultsModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount()) return false;
    beginRemoveRows(parent, row, row + count - 1);
    rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
    endRemoveRows();
    return true;
}

void CoiResultsModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount) return;
    sortColumn_ = column;
    sortOrder_ = order;
    const bool descending = order == Qt::DescendingOrder;
    // Returns whether a goes before b.
    auto before = [column, descending](const Row& a, const Row& b) {
        if (column == Coefficient) {
            // Rows without a value come after all values either way.
            if (a.coefficient.has_value() != b.coefficient.has_value()) return a.coefficient.has_value();
            if (!a.coefficient) return false;
            return descending ? *a.coefficient > *b.coefficient : *a.coefficient < *b.coefficient;
        }
        const int key = column == Dob ? SqlDob : column;
        const int c = a.cells.value(key).compare(b.cells.value(key), Qt::CaseInsensitive);
        return descending ? c > 0 : c < 0;
    };
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::stable_sort(rows_.begin(), rows_.end(), before);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void CoiResultsModel::clear()
{
    if (rows_.empty()) return;
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void CoiResultsModel::appendRow(Row row)
{
    while (row.cells.size() < ColumnCount) row.cells.append(QString());
    const int at = rowCount();
    beginInsertRows({}, at, at);
    rows_.push_back(std::move(row));
    endInsertRows();
}

QString CoiResultsModel::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount()) return {};
    return rows_.at(std::size_t(row)).cells.value(column);
}

void CoiResultsModel::showStoredCoefficients(db::Connection& connection, const User& settings, const QStringList& ids)
{
    struct Record {
        QString name, breed, sex, dob, coi;
    };
    QHash<QString, Record> records;
    if (auto rs = dataConnect::GetRecordset(connection,
            QStringLiteral("SELECT id, prefix, name, suffix, breed, sex, DOB, coi FROM tree"))) {
        for (; !rs->eof(); rs->moveNext()) {
            const auto field = [&rs](const char* column) {
                return dataConnect::GetFieldString(rs.get(), QString::fromLatin1(column));
            };
            const QString titleName =
                (field("prefix") + QLatin1Char(' ') + field("name") + QLatin1Char(' ') + field("suffix"))
                    .simplified();
            records.insert(dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true),
                           {titleName, field("breed"), field("sex"), field("DOB"), field("coi")});
        }
    }

    std::vector<Row> rows;
    rows.reserve(std::size_t(ids.size()));
    for (const QString& id : ids) {
        const Record record = records.value(id);
        Row row;
        row.tag = id;
        row.coefficient = storedCoefficient(record.coi);
        qint64 generations = 0;
        kinship::InbreedingWithGens(connection, id, generations);
        row.cells = {id,
                     record.name,
                     record.breed,
                     sexWord(settings, record.sex),
                     record.dob,
                     shortDate(record.dob),
                     row.coefficient ? mysystem::formatCoiAsPercentage(*row.coefficient, QString()) : QString(),
                     QString::number(generations)};
        rows.push_back(std::move(row));
    }
    // Highest first by number, equal values by name, no value last.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.coefficient.has_value() != b.coefficient.has_value()) return a.coefficient.has_value();
        if (a.coefficient && *a.coefficient != *b.coefficient) return *a.coefficient > *b.coefficient;
        return a.cells.at(Name).compare(b.cells.at(Name), Qt::CaseInsensitive) < 0;
    });

    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

struct CoiResultsModel::StoredRows {
    db::Connection::ChangeStamp stamp;
    quint64 pedigree = 0;
    QStringList sexWords;
    bool myStockOnly = false;
    lists::storedCoefficients::Order order = lists::storedCoefficients::Order::CoiHighest;
    std::vector<Row> rows;
    double average = 0;
};

void CoiResultsModel::showRows(std::vector<Row> rows)
{
    beginResetModel();
    rows_.swap(rows);
    endResetModel();
}

void CoiResultsModel::showStoredList(db::Connection& connection, const User& settings,
                                     std::vector<lists::storedCoefficients::Record> records)
{
    showRows(storedRows(connection, settings, std::move(records)));
}

std::optional<double> CoiResultsModel::showStoredList(db::Connection& connection, const User& settings,
                                                      bool myStockOnly, lists::storedCoefficients::Order order)
{
    auto built = std::make_shared<StoredRows>();
    built->stamp = connection.changeStamp();
    built->pedigree = kinship::engine(connection)->graph().serial();
    built->sexWords = {sexWord(settings, QStringLiteral("male")), sexWord(settings, QStringLiteral("female")),
                       sexWord(settings, QString())};
    built->myStockOnly = myStockOnly;
    built->order = order;
    const bool same = stored_ && stored_->stamp == built->stamp && stored_->pedigree == built->pedigree
                      && stored_->sexWords == built->sexWords && stored_->myStockOnly == myStockOnly
                      && stored_->order == order;
    if (!same) {
        stored_.reset();
        lists::storedCoefficients::Listing listing = lists::storedCoefficients::read(connection, myStockOnly, order);
        built->average = listing.average();
        built->rows = storedRows(connection, settings, std::move(listing.records));
        // An empty listing (or a refused read) is read again next time.
        if (built->rows.empty()) {
            showRows({});
            return std::nullopt;
        }
        stored_ = std::move(built);
    }
    // The rows shown may be sorted by their heading: the built ones stay.
    showRows(stored_->rows);
    return stored_->average;
}

std::vector<CoiResultsModel::Row> CoiResultsModel::storedRows(db::Connection& connection, const User& settings,
                                                              std::vector<lists::storedCoefficients::Record> records)
{
    const std::shared_ptr<pedigree::ExactInbreeding> pedigree = kinship::engine(connection);
    // A date's display text asks the time zone, a coefficient's goes through
    // the number format: each once per distinct text, not per animal.
    PerText<QString> shortDates;
    PerText<std::pair<std::optional<double>, QString>> coefficients;
    const auto coefficientOf = [](const QString& stored) -> std::pair<std::optional<double>, QString> {
        const std::optional<double> value = storedCoefficient(stored);
        // A value of 0 or less shows as an empty cell.
        return {value, value && *value > 0 ? mysystem::formatCoiAsPercentage(*value, QString()) : QString()};
    };
    PerText<QString> sexWords;
    const auto sexOf = [&settings](const QString& stored) { return sexWord(settings, stored); };
    std::vector<QString> depthTexts;
    const auto depthText = [&depthTexts](qint64 depth) {
        if (depth < 0 || depth > 1000) return QString::number(depth);
        while (qint64(depthTexts.size()) <= depth) depthTexts.push_back(QString::number(depthTexts.size()));
        return depthTexts[std::size_t(depth)];
    };
    std::vector<Row> rows;
    rows.reserve(records.size());
    for (lists::storedCoefficients::Record& record : records) {
        Row row;
        const auto& [coefficient, coefficientText] = coefficients.of(record.coi, coefficientOf);
        row.tag = record.id;
        row.sex = record.sex;
        row.myStock = record.myStock;
        row.coefficient = coefficient;
        const QString generations = depthText(kinship::PedDepth(*pedigree, record.id));
        const QString dob = shortDates.of(record.dob, shortDate);
        // Moved in one by one: a braced list would copy each text once more.
        row.cells.reserve(ColumnCount);
        row.cells.append(std::move(record.id));
        row.cells.append(std::move(record.titleName));
        row.cells.append(std::move(record.breed));
        row.cells.append(sexWords.of(record.sex, sexOf));
        row.cells.append(std::move(record.dob));
        row.cells.append(dob);
        row.cells.append(coefficientText);
        row.cells.append(generations);
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace multiPartnerCoi {

QString coefficientText(double coefficient)
{
    return coefficient != 0 ? mysystem::formatCoiAsPercentage(coefficient, QString()) : QStringLiteral("0%");
}

std::optional<QString> CalculateMulti(inbreedingold& engine, CoiResultsModel& list, db::Connection& connection,
                                      const User& settings, const QString& subjectId, const QStringList& partners,
                                      qint64 generations, std::atomic<bool>& stop)
{
    // A Stop left from an earlier run must not end this one.
    stop = false;
    try {
        const QString subjectName = dataConnect::getName(connection, subjectId, QStringLiteral("titleName"));
        const bool subjectIsSire =
            dataConnect::getSex(connection, subjectId).compare(QLatin1String("male"), Qt::CaseInsensitive) == 0;
        double sum = 0;
        for (const QString& partner : partners) {
            if (stop) continue;
            CoiResultsModel::Row row;
            QString breed, sex, dob;
            if (auto rs = dataConnect::GetRecordset(connection,
                    QStringLiteral("SELECT id, name, breed, sex, DOB FROM tree WHERE id = ?"), {partner})) {
                breed = dataConnect::GetFieldString(rs.get(), QStringLiteral("breed"));
                sex = dataConnect::GetFieldString(rs.get(), QStringLiteral("sex"));
                dob = dataConnect::GetFieldString(rs.get(), QStringLiteral("DOB"));
            }
            const QString partnerName = dataConnect::getName(connection, partner, QStringLiteral("titleName"));
            const QString sire = subjectIsSire ? subjectId : partner;
            const QString dam = subjectIsSire ? partner : subjectId;
            // Listing off: the exact kinship of sire and dam, no generation limit.
            const double coefficient = engine.findCoefficient(connection, QString(), sire, dam, generations, false);
            if (coefficient != 0) sum += coefficient;
            row.coefficient = coefficient;
            row.cells = {QString(),
                         subjectName + QStringLiteral("  (x)  ") + partnerName,
                         breed,
                         sexWord(settings, sex),
                         dob,
                         shortDate(dob),
                         coefficientText(coefficient),
                         QString()};
            list.appendRow(std::move(row));
            list.resort();
            engine.totalCoefficient = 0;
        }
        if (stop) return language::gl(QStringLiteral("Operation interrupted"));
        if (partners.size() < 2) return std::nullopt;
        const double average = sum / double(partners.size());
        return language::gl(QStringLiteral("Average inbreeding coefficient")) + QStringLiteral(": ")
               + mysystem::formatCoiAsPercentage(average, QString());
    } catch (const std::exception& error) {
        // A failed run ends quietly: its rows so far stay, the label stays.
        Error::writeErrorLog(QStringLiteral("CalculateMulti"), QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

} // namespace multiPartnerCoi
