#include "engine/pedigree/coiresultslist.h"
#include "data/db/errorlog.h"

#include "base/language.h"
#include "base/validate.h"
#include "base/workerthreads.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "data/db/database.h"
#include "data/animals/lookups.h"
#include "data/db/user.h"
#include "engine/pedigree/herdkinship.h"

#include <QHash>
#include <QThreadPool>


#include <algorithm>
#include <exception>
#include <utility>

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

} // namespace

struct CoiResultsModel::Listed {
    std::vector<lists::storedCoefficients::Record> records;
    std::vector<qint64> depths;  // each record's generations in the pedigree
    QString male, female, undefined;  // the settings' words for the stored sexes
    // Each record's stored coefficient as a number, made for the first sort by it.
    mutable std::vector<std::optional<double>> coefficients;

    const QString& sexOf(const QString& stored) const
    {
        if (stored.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0) return male;
        if (stored.compare(QLatin1String("female"), Qt::CaseInsensitive) == 0) return female;
        return undefined;
    }
};

CoiResultsModel::CoiResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

int CoiResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(shown_.size());
}

int CoiResultsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString CoiResultsModel::listedCell(quint32 at, int column) const
{
    const lists::storedCoefficients::Record& record = listed_->records[at];
    switch (column) {
    case Id: return record.id;
    case Name: return record.titleName;
    case Breed: return record.breed;
    case Sex: return listed_->sexOf(record.sex);
    case SqlDob: return record.dob;
    case Dob: {
        auto known = shortDates_.constFind(record.dob);
        if (known == shortDates_.constEnd()) known = shortDates_.insert(record.dob, shortDate(record.dob));
        return *known;
    }
    case Coefficient: {
        auto known = coefficientTexts_.constFind(record.coi);
        if (known == coefficientTexts_.constEnd()) {
            const std::optional<double> value = storedCoefficient(record.coi);
            // A value of 0 or less shows as an empty cell.
            known = coefficientTexts_.insert(
                record.coi, value && *value > 0 ? mysystem::formatCoiAsPercentage(*value, QString()) : QString());
        }
        return *known;
    }
    case GenerationsFound: return QString::number(listed_->depths[at]);
    default: return {};
    }
}

QString CoiResultsModel::cellOf(const Shown& shown, int column) const
{
    if (shown.plain) return plain_[shown.at].cells.value(column);
    return listedCell(shown.at, column);
}

std::optional<double> CoiResultsModel::coefficientOf(const Shown& shown) const
{
    if (shown.plain) return plain_[shown.at].coefficient;
    return listed_->coefficients.empty() ? storedCoefficient(listed_->records[shown.at].coi)
                                         : listed_->coefficients[shown.at];
}

QVariant CoiResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Shown& shown = shown_[std::size_t(index.row())];
    if (role == Qt::DisplayRole) return cellOf(shown, index.column());
    const QString& tag = shown.plain ? plain_[shown.at].tag : listed_->records[shown.at].id;
    if (role == TagRole && index.column() == 0 && !tag.isEmpty()) return tag;
    if (tag.isEmpty() || index.column() != Name) return {};
    if (role == SexRole) return shown.plain ? plain_[shown.at].sex : listed_->records[shown.at].sex;
    if (role == MyStockRole) return shown.plain ? plain_[shown.at].myStock : listed_->records[shown.at].myStock;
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
    shown_.erase(shown_.begin() + row, shown_.begin() + row + count);
    endRemoveRows();
    return true;
}

void CoiResultsModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount) return;
    sortColumn_ = column;
    sortOrder_ = order;
    const bool descending = order == Qt::DescendingOrder;
    // The key of every row made once, then the rows put in the keys' order.
    std::vector<quint32> places(shown_.size());
    for (std::size_t at = 0; at < places.size(); ++at) places[at] = quint32(at);
    if (column == Coefficient) {
        if (listed_ && listed_->coefficients.empty()) {
            listed_->coefficients.reserve(listed_->records.size());
            for (const lists::storedCoefficients::Record& record : listed_->records)
                listed_->coefficients.push_back(storedCoefficient(record.coi));
        }
        std::vector<std::optional<double>> keys;
        keys.reserve(shown_.size());
        for (const Shown& shown : shown_) keys.push_back(coefficientOf(shown));
        // Rows without a value come after all values either way.
        std::stable_sort(places.begin(), places.end(), [&keys, descending](quint32 a, quint32 b) {
            const std::optional<double>& x = keys[a];
            const std::optional<double>& y = keys[b];
            if (x.has_value() != y.has_value()) return x.has_value();
            if (!x) return false;
            return descending ? *x > *y : *x < *y;
        });
    } else {
        const int key = column == Dob ? SqlDob : column;
        std::vector<QString> keys;
        keys.reserve(shown_.size());
        for (const Shown& shown : shown_) keys.push_back(cellOf(shown, key));
        std::stable_sort(places.begin(), places.end(), [&keys, descending](quint32 a, quint32 b) {
            const int c = keys[a].compare(keys[b], Qt::CaseInsensitive);
            return descending ? c > 0 : c < 0;
        });
    }
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<Shown> sorted;
    sorted.reserve(shown_.size());
    for (const quint32 place : places) sorted.push_back(shown_[place]);
    shown_.swap(sorted);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void CoiResultsModel::release(std::shared_ptr<const Listed> listed)
{
    // Freeing a studbook's records takes longer than the window may wait:
    // the last owner of a large listing lets it go on a pool thread.
    constexpr std::size_t large = 10000;
    if (listed && listed.use_count() == 1 && listed->records.size() >= large)
        workerThreads::pool().start([listed = std::move(listed)]() mutable { listed.reset(); });
}

void CoiResultsModel::clear()
{
    if (shown_.empty()) {
        release(std::exchange(listed_, nullptr));
        plain_.clear();
        return;
    }
    beginResetModel();
    shown_.clear();
    std::shared_ptr<const Listed> shown = std::exchange(listed_, nullptr);
    plain_.clear();
    endResetModel();
    release(std::move(shown));
}

void CoiResultsModel::appendRow(Row row)
{
    while (row.cells.size() < ColumnCount) row.cells.append(QString());
    const int at = rowCount();
    beginInsertRows({}, at, at);
    plain_.push_back(std::move(row));
    shown_.push_back({quint32(plain_.size() - 1), true});
    endInsertRows();
}

CoiResultsModel::Row CoiResultsModel::row(int index) const
{
    const Shown& shown = shown_.at(std::size_t(index));
    if (shown.plain) return plain_[shown.at];
    const lists::storedCoefficients::Record& record = listed_->records[shown.at];
    Row made;
    for (int column = 0; column < ColumnCount; ++column) made.cells.append(listedCell(shown.at, column));
    made.tag = record.id;
    made.coefficient = coefficientOf(shown);
    made.sex = record.sex;
    made.myStock = record.myStock;
    return made;
}

QString CoiResultsModel::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount()) return {};
    return cellOf(shown_[std::size_t(row)], column);
}

void CoiResultsModel::showStoredCoefficients(db::Connection& connection, const User& settings, const QStringList& ids)
{
    const QHash<QString, dataConnect::AnimalSummary> records =
        dataConnect::readEveryAnimal(connection).value_or(QHash<QString, dataConnect::AnimalSummary>());

    std::vector<Row> rows;
    rows.reserve(std::size_t(ids.size()));
    for (const QString& id : ids) {
        const dataConnect::AnimalSummary record = records.value(id);
        const QString name =
            (record.prefix + QLatin1Char(' ') + record.name + QLatin1Char(' ') + record.suffix).simplified();
        Row row;
        row.tag = id;
        row.coefficient = storedCoefficient(record.coi);
        qint64 generations = 0;
        kinship::InbreedingWithGens(connection, id, generations);
        row.cells = {id,
                     name,
                     record.breed,
                     sexWord(settings, validate::rpa(record.sex, false)),
                     record.dobText,
                     shortDate(record.dobText),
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

    showRows(nullptr, std::move(rows));
}

struct CoiResultsModel::StoredList {
    db::Connection::ChangeStamp stamp;
    quint64 pedigree = 0;
    QStringList sexWords;
    bool myStockOnly = false;
    lists::storedCoefficients::Order order = lists::storedCoefficients::Order::CoiHighest;
    std::shared_ptr<const Listed> listed;
    double average = 0;
};

void CoiResultsModel::showRows(std::shared_ptr<const Listed> listed, std::vector<Row> plain)
{
    beginResetModel();
    shortDates_.clear();
    coefficientTexts_.clear();
    std::vector<Shown> shown;
    shown.reserve((listed ? listed->records.size() : 0) + plain.size());
    if (listed)
        for (std::size_t at = 0; at < listed->records.size(); ++at) shown.push_back({quint32(at), false});
    for (std::size_t at = 0; at < plain.size(); ++at) shown.push_back({quint32(at), true});
    shown_.swap(shown);
    listed_.swap(listed);
    plain_.swap(plain);
    endResetModel();
    release(std::move(listed));
}

void CoiResultsModel::showStoredList(db::Connection& connection, const User& settings,
                                     std::vector<lists::storedCoefficients::Record> records,
                                     std::vector<qint64> depths)
{
    showRows(listedOf(connection, settings, std::move(records), std::move(depths)), {});
}

std::optional<double> CoiResultsModel::showStoredList(db::Connection& connection, const User& settings,
                                                      bool myStockOnly, lists::storedCoefficients::Order order)
{
    auto built = std::make_shared<StoredList>();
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
        if (stored_) release(std::move(stored_->listed));
        stored_.reset();
        lists::storedCoefficients::Listing listing = lists::storedCoefficients::read(connection, myStockOnly, order);
        built->average = listing.average();
        // An empty listing (or a refused read) is read again next time.
        if (listing.records.empty()) {
            showRows(nullptr, {});
            return std::nullopt;
        }
        built->listed = listedOf(connection, settings, std::move(listing.records));
        stored_ = std::move(built);
    }
    // The rows shown may be sorted by their heading: the built ones stay.
    showRows(stored_->listed, {});
    return stored_->average;
}

std::shared_ptr<CoiResultsModel::Listed> CoiResultsModel::listedOf(
    db::Connection& connection, const User& settings, std::vector<lists::storedCoefficients::Record> records,
    std::vector<qint64> depths)
{
    auto listed = std::make_shared<Listed>();
    if (depths.size() == records.size()) {
        listed->depths = std::move(depths);
    } else {
        const std::shared_ptr<pedigree::ExactInbreeding> pedigree = kinship::engine(connection);
        listed->depths.reserve(records.size());
        for (const lists::storedCoefficients::Record& record : records)
            listed->depths.push_back(kinship::PedDepth(*pedigree, record.id));
    }
    listed->records = std::move(records);
    listed->male = sexWord(settings, QStringLiteral("male"));
    listed->female = sexWord(settings, QStringLiteral("female"));
    listed->undefined = sexWord(settings, QString());
    return listed;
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
        const dataConnect::AnimalSummary subject = dataConnect::readAnimal(connection, subjectId);
        const QString subjectName = subject.titleName();
        const bool subjectIsSire = subject.sex.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0;
        double sum = 0;
        for (const QString& partner : partners) {
            if (stop) continue;
            CoiResultsModel::Row row;
            const dataConnect::AnimalSummary mate = dataConnect::readAnimal(connection, partner);
            const QString breed = mate.breed;
            const QString sex = validate::rpa(mate.sex, false);
            const QString dob = mate.dobText;
            const QString partnerName = mate.titleName();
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
