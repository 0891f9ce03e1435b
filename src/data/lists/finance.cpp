#include "data/lists/finance.h"

#include "base/validate.h"
#include "data/animals/animalnames.h"
#include "data/lists/breedinglists.h"
#include "data/lists/rowreader.h"
#include "data/db/sqlcondition.h"

#include <QSet>
#include <QVariantList>

#include <algorithm>
#include <optional>

namespace lists::finance {

namespace {

const QString dayFormat = QStringLiteral("yyyy-MM-dd");

// A list's stored date and the tests its windows make of it.
struct DatedColumn {
    sql::ProgramSql realDay; // OSTREVANE_DATED_DAY of the column
    sql::ProgramSql after;   // its day is later than the bound "yyyy-mm-dd"
    sql::ProgramSql ofYear;  // its first four characters are the bound year
    sql::ProgramSql between; // its day is from the first bound day up to the second
};

#define OSTREVANE_FINANCE_DATE(column)                                                                                 \
    DatedColumn                                                                                                        \
    {                                                                                                                  \
        OSTREVANE_DATED_DAY(column), "substr(" column ", 1, 10) > ?", "substr(" column ", 1, 4) = ?",                 \
            "substr(" column ", 1, 10) >= ? AND substr(" column ", 1, 10) < ?"                                         \
    }
constexpr DatedColumn purchaseDate = OSTREVANE_FINANCE_DATE("p.DatePurchased");
constexpr DatedColumn saleDate = OSTREVANE_FINANCE_DATE("s.DateSold");
constexpr DatedColumn produceDate = OSTREVANE_FINANCE_DATE("p.produceDate");
constexpr DatedColumn expenseDate = OSTREVANE_FINANCE_DATE("e.expense_date");
constexpr DatedColumn appliedDate = OSTREVANE_FINANCE_DATE("w.appliedDate");
#undef OSTREVANE_FINANCE_DATE

// The window as a condition on the stored date text of `column`; none for
// no condition. Only a real day passes a window.
std::optional<sql::Condition> windowTest(const DatedColumn& column, const DateWindow& window)
{
    const sql::Condition realDay = sql::Condition::expression(column.realDay);
    switch (window.kind) {
    case DateWindow::Kind::All: return std::nullopt;
    case DateWindow::Kind::Nothing: return sql::Condition::expression("0");
    case DateWindow::Kind::After: return realDay.and_(sql::Condition::expression(column.after, {window.from}));
    case DateWindow::Kind::Year: return realDay.and_(sql::Condition::expression(column.ofYear, {window.year}));
    case DateWindow::Kind::Between:
        return realDay.and_(sql::Condition::expression(column.between, {window.from, window.to}));
    }
    return std::nullopt;
}

// The parts of a list's condition, each in force; none gives no WHERE.
class Tests {
public:
    void add(const std::optional<sql::Condition>& part)
    {
        if (part) all_ = all_ ? all_->and_(*part) : *part;
    }
    QString where() const { return all_ ? all_->where() : QString(); }
    QVariantList values() const { return all_ ? all_->values() : QVariantList(); }

private:
    std::optional<sql::Condition> all_;
};

// The name columns of the tree row joined as `alias`, read back from `first`.
QString nameColumns(const char* alias)
{
    return QStringLiteral("%1.id, %1.prefix, %1.name, %1.suffix").arg(QLatin1String(alias));
}

StoredName nameAt(const Row& row, int first)
{
    if (row.isNull(first)) return {};
    return {row.stored(first + 1), row.stored(first + 2), row.stored(first + 3), true};
}
constexpr int nameColumnCount = 4;

QString joinTree(const char* alias, const QString& on)
{
    return QStringLiteral(" LEFT JOIN tree %1 ON %1.id = %2").arg(QLatin1String(alias), on);
}

template <typename Entry>
std::vector<Entry> readAll(db::Connection& connection, const QString& sql, const QVariantList& values,
                           const char* source, const std::function<Entry(const Row&)>& read)
{
    std::vector<Entry> entries;
    const bool complete = forEachRow(connection, sql, values, QString::fromLatin1(source),
                                     [&](const Row& row) { entries.push_back(read(row)); });
    static_cast<void>(complete); // logged; the rows read so far are listed
    return entries;
}

// A list's entries in the order read, with the stored date of each.
template <typename Entry>
struct DatedRows {
    std::vector<Entry> entries;
    db::SortColumn dates;
};

template <typename Entry>
DatedRows<Entry> readDated(db::Connection& connection, const QString& sql, const QVariantList& values,
                           const char* source, int dateColumn, const std::function<Entry(const Row&)>& read)
{
    DatedRows<Entry> rows;
    const bool complete = forEachRow(connection, sql, values, QString::fromLatin1(source), [&](const Row& row) {
        row.appendSortValue(rows.dates, dateColumn);
        rows.entries.push_back(read(row));
    });
    static_cast<void>(complete); // logged; the rows read so far are listed
    return rows;
}

// Newest first, as "ORDER BY date DESC" puts them, equal dates in the order
// read. This SQLite's sorter takes longer than the read itself for the rows
// of a whole herd; sorting here takes a fraction of it.
template <typename Entry>
std::vector<Entry> newestFirst(DatedRows<Entry> rows)
{
    const std::vector<size_t> order = rows.dates.descendingOrder();
    std::vector<Entry> sorted;
    sorted.reserve(order.size());
    for (const size_t index : order) sorted.push_back(std::move(rows.entries[index]));
    return sorted;
}

// The names of the entries' animals, read once for all entries.
template <typename Entry>
QHash<qint64, QString> namesOfAnimals(db::Connection& connection, const std::vector<Entry>& entries)
{
    QSet<qint64> ids;
    for (const Entry& entry : entries)
        if (entry.animal) ids.insert(*entry.animal);
    if (ids.isEmpty()) return {};
    return animalNames::namesOf(connection, ids, animalNames::Form::NameThenPrefix).byId;
}

// The id the text writes when it is a whole number above zero.
std::optional<qint64> positiveId(const QString& text)
{
    bool ok = false;
    const qint64 id = text.trimmed().toLongLong(&ok);
    return ok && id > 0 ? std::optional(id) : std::nullopt;
}

} // namespace

DateWindow DateWindow::lastTwelveMonths(const QDate& today)
{
    return {Kind::After, today.addYears(-1).toString(dayFormat), {}, {}};
}

DateWindow DateWindow::ofYear(const QString& yearText)
{
    // Only a year written as the year combo writes it selects anything.
    bool ok = false;
    const int year = yearText.toInt(&ok);
    if (!ok || year < 1 || year > 9999 || QString::number(year) != yearText) return nothing();
    return {Kind::Year, {}, {}, QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'))};
}

DateWindow DateWindow::between(const QDate& first, const QDate& endExclusive)
{
    if (!first.isValid() || !endExclusive.isValid()) return nothing();
    return {Kind::Between, first.toString(dayFormat), endExclusive.toString(dayFormat), {}};
}

DateWindow DateWindow::nothing()
{
    return {Kind::Nothing, {}, {}, {}};
}

QString titleName(const StoredName& animal)
{
    if (!animal.found) return {};
    return validate::rpa(animal.prefix + QLatin1Char(' ') + animal.name + QLatin1Char(' ') + animal.suffix).trimmed();
}

QString bracketTitleName(const StoredName& animal)
{
    if (!animal.found) return {};
    const QString name = validate::rpa(animal.name);
    if (animal.prefix.isEmpty()) return name;
    return name + QStringLiteral(" (") + validate::rpa(animal.prefix) + QLatin1Char(')');
}

std::vector<Purchase> purchases(db::Connection& connection, PurchaseFilter filter, const DateWindow& window,
                                const QString& animalId)
{
    Tests tests;
    if (filter == PurchaseFilter::Animal) tests.add(sql::Condition::equals("p.nameId", animalId));
    if (filter == PurchaseFilter::LastTwelveMonths || filter == PurchaseFilter::Year)
        tests.add(windowTest(purchaseDate, window));
    const QString sql =
        QStringLiteral("SELECT p.id, p.nameId, p.Offspring, p.DatePurchased, p.Price, p.purchasedFrom, p.Notes,"
                       " t.dob, t.breed, t.colour, ") +
        nameColumns("t") + QStringLiteral(", ") + nameColumns("m") + QStringLiteral(", ") + nameColumns("f") +
        QStringLiteral(" FROM purchases p") + joinTree("t", QStringLiteral("p.nameId")) +
        joinTree("m", QStringLiteral("t.motherId")) + joinTree("f", QStringLiteral("t.fatherId")) + tests.where();
    constexpr int names = 10;
    return newestFirst(readDated<Purchase>(connection, sql, tests.values(), "frmTree.FillPurchaseList", 3, [](const Row& row) {
        return Purchase{row.stored(0),     row.stored(1),      row.stored(2), row.stored(3),
                        row.stored(4),     row.stored(5),      row.stored(6), nameAt(row, names),
                        nameAt(row, names + nameColumnCount), nameAt(row, names + 2 * nameColumnCount),
                        row.stored(7),     row.stored(8),      row.stored(9)};
    }));
}

std::vector<ForSale> forSale(db::Connection& connection, ForSaleFilter filter, const QDate& today)
{
    const QString saleColumns = QStringLiteral("s.id, s.DateForSale, s.Price, s.SoldTo, s.Deposit, s.DateSold, s.Notes, ");
    QString sql;
    Tests tests;
    switch (filter) {
    case ForSaleFilter::MarkedForSale:
        // The animal's first sale record, found through the index on nameId;
        // the animals through the index on the flag, in the table's order.
        tests.add(sql::Condition::expression("t.forSale = 'True' AND ifnull(t.Sold, '') <> 'True'"));
        sql = QStringLiteral("SELECT ") + saleColumns + nameColumns("t") +
              QStringLiteral(" FROM tree t LEFT JOIN soldstock s ON s.id = (SELECT s2.id FROM soldstock s2"
                             " WHERE s2.nameId = CAST(t.id AS TEXT) ORDER BY s2.id LIMIT 1)") +
              tests.where() + QStringLiteral(" ORDER BY t.id");
        break;
    case ForSaleFilter::FutureAvailable:
        tests.add(sql::Condition::expression("s.DateForSale > ?", {today.toString(dayFormat)}));
        sql = QStringLiteral("SELECT ") + saleColumns + nameColumns("t") +
              QStringLiteral(" FROM soldstock s JOIN tree t ON t.id = s.nameId") + tests.where();
        break;
    case ForSaleFilter::Nothing: return {};
    }
    constexpr int names = 7;
    return readAll<ForSale>(connection, sql, tests.values(), "frmTree.FillForSaleList", [](const Row& row) {
        const StoredName animal = nameAt(row, names);
        return ForSale{row.stored(0), row.stored(names), animal,        row.stored(1), row.stored(2),
                       row.stored(3), row.stored(4),     row.stored(5), row.stored(6)};
    });
}

namespace {

// Up to this many animals each is looked up; for more, one pass over the
// ids of the whole herd (through its smallest index) is quicker.
constexpr qsizetype lookUpAnimalsUpTo = 4000;
// A list of up to this many sales has its animals read with the list.
constexpr size_t saleAnimalsReadAtOnceUpTo = 1000;
constexpr size_t saleAnimalPageRows = 128;
constexpr size_t saleAnimalPagesBeforeAll = 32;
// Bound values per statement stay well below SQLite's limit of 999.
constexpr size_t idsPerStatement = 900;

QString placeholders(size_t count)
{
    return QStringList(static_cast<qsizetype>(count), QStringLiteral("?")).join(QLatin1Char(','));
}

// Runs `sql` (with "%1" for a list of ids) over `ids` in chunks, calling
// `each` for every row. False after a refusal, which is logged.
bool forEachRowOfIds(db::Connection& connection, const QString& sql, const std::vector<qint64>& ids,
                     const char* source, const std::function<void(const Row&)>& each)
{
    for (size_t first = 0; first < ids.size(); first += idsPerStatement) {
        const size_t count = std::min(idsPerStatement, ids.size() - first);
        QVariantList values;
        values.reserve(static_cast<qsizetype>(count));
        for (size_t index = first; index < first + count; ++index) values << ids[index];
        if (!forEachRow(connection, sql.arg(placeholders(count)), values, QString::fromLatin1(source), each))
            return false;
    }
    return true;
}

// Whole numbers marked or not: in one bit each over their range, unless
// a few stray ids far apart would make the range too long for that.
class IdMarks {
public:
    IdMarks(qint64 least, qint64 most) : least_(least)
    {
        constexpr quint64 longestRange = quint64{1} << 26;
        if (static_cast<quint64>(most) - static_cast<quint64>(least) < longestRange)
            bits_.resize(offsetOf(most) + 1);
        else
            spread_ = true;
    }
    void mark(qint64 id)
    {
        if (spread_) ids_.insert(id);
        else if (inRange(id)) bits_[offsetOf(id)] = true;
    }
    bool marked(qint64 id) const
    {
        return spread_ ? ids_.contains(id) : inRange(id) && bits_[offsetOf(id)];
    }

private:
    size_t offsetOf(qint64 id) const { return static_cast<size_t>(static_cast<quint64>(id) - static_cast<quint64>(least_)); }
    bool inRange(qint64 id) const
    {
        return id >= least_ && static_cast<quint64>(id) - static_cast<quint64>(least_) < bits_.size();
    }

    qint64 least_;
    bool spread_ = false;
    std::vector<bool> bits_;
    QSet<qint64> ids_;
};

// Whether each of `ids` (sorted, not empty) is an animal of the herd; all
// of them are when the herd's ids cannot be read (logged), so that no sale
// is hidden. Few are each looked up; for more, one pass over the ids of the
// whole herd (through its smallest index) is quicker, and a mark per id of
// their range cheaper than a set.
IdMarks heldAnimals(db::Connection& connection, const std::vector<qint64>& ids)
{
    IdMarks held(ids.front(), ids.back());
    IdMarks all(ids.front(), ids.back());
    for (const qint64 id : ids) all.mark(id);
    bool complete = true;
    if (ids.size() <= static_cast<size_t>(lookUpAnimalsUpTo)) {
        complete = forEachRowOfIds(connection, QStringLiteral("SELECT id FROM tree WHERE id IN (%1)"), ids,
                                   "frmTree.FillSoldList", [&held](const Row& row) { held.mark(row.integer(0)); });
    } else {
        complete = forEachRow(connection, QStringLiteral("SELECT id FROM tree"), {},
                              QStringLiteral("frmTree.FillSoldList"), [&](const Row& row) {
                                  const qint64 id = row.integer(0);
                                  if (all.marked(id)) held.mark(id);
                              });
    }
    return complete ? held : all;
}

// Whether each row's animal is one of the herd's, as the join with the tree
// would find it.
std::vector<bool> rowsOfHeldAnimals(db::Connection& connection, const std::vector<std::optional<qint64>>& animals)
{
    std::vector<qint64> named;
    named.reserve(animals.size());
    for (const std::optional<qint64>& animal : animals)
        if (animal) named.push_back(*animal);
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    std::vector<bool> held(animals.size(), false);
    if (named.empty()) return held;
    const IdMarks marks = heldAnimals(connection, named);
    for (size_t row = 0; row < animals.size(); ++row) held[row] = animals[row] && marks.marked(*animals[row]);
    return held;
}

} // namespace

SaleAnimals::SaleAnimals(std::vector<qint64> animalOfRow, db::SameOpening source)
    : source_(std::move(source)), animalOfRow_(std::move(animalOfRow)),
      pageRead_((animalOfRow_.size() + saleAnimalPageRows - 1) / saleAnimalPageRows)
{
}

const SaleAnimal& SaleAnimals::ofRow(int row)
{
    const auto index = static_cast<size_t>(row);
    if (row < 0 || index >= animalOfRow_.size()) return none_;
    // While a long write holds the file the row waits, its page not marked read.
    if (!allRead_ && !pageRead_[index / saleAnimalPageRows] && !source_.writerRunning()) readPageOf(index);
    const auto found = animals_.constFind(animalOfRow_[index]);
    return found == animals_.cend() ? none_ : *found;
}

void SaleAnimals::readAll()
{
    if (source_.writerRunning()) return;
    QSet<qint64> ids;
    for (const qint64 id : animalOfRow_)
        if (!animals_.contains(id)) ids.insert(id);
    allRead_ = true;
    read({ids.cbegin(), ids.cend()});
}

void SaleAnimals::readPageOf(size_t row)
{
    if (pagesRead_ >= saleAnimalPagesBeforeAll) return readAll();
    const size_t first = row / saleAnimalPageRows * saleAnimalPageRows;
    QSet<qint64> ids;
    for (size_t index = first; index < std::min(first + saleAnimalPageRows, animalOfRow_.size()); ++index)
        if (!animals_.contains(animalOfRow_[index])) ids.insert(animalOfRow_[index]);
    pageRead_[row / saleAnimalPageRows] = true;
    ++pagesRead_;
    read({ids.cbegin(), ids.cend()});
}

void SaleAnimals::read(const std::vector<qint64>& ids)
{
    // Once its herd closed a row shows no animal rather than another herd's.
    const std::shared_ptr<db::Connection> source = source_.get();
    if (!source) return;
    db::Connection& connection = *source;
    const QString sql = QStringLiteral("SELECT ") + nameColumns("t") +
                        QStringLiteral(", t.dob, t.breed, t.colour, ") + nameColumns("m") + QStringLiteral(", ") +
                        nameColumns("f") + QStringLiteral(" FROM tree t") +
                        joinTree("m", QStringLiteral("t.motherId")) + joinTree("f", QStringLiteral("t.fatherId")) +
                        QStringLiteral(" WHERE t.id IN (%1)");
    constexpr int parents = nameColumnCount + 3;
    const bool complete = forEachRowOfIds(connection, sql, ids, "frmTree.FillSoldList", [this](const Row& row) {
        animals_.insert(row.integer(0), SaleAnimal{nameAt(row, 0), nameAt(row, parents),
                                                   nameAt(row, parents + nameColumnCount), row.stored(4),
                                                   row.stored(5), row.stored(6)});
    });
    static_cast<void>(complete); // logged; the animals not read show no names
}

Sales sales(const std::shared_ptr<db::Connection>& source, SoldFilter filter, const DateWindow& window,
            const QString& animalId)
{
    if (!source) return {};
    db::Connection& connection = *source;
    Tests tests;
    // The sales of an animal or of its offspring are found through the tree;
    // those of the whole herd are read from the sale records alone.
    QString animalColumn = QStringLiteral("t.id");
    QString from = QStringLiteral(" FROM soldstock s CROSS JOIN tree t ON t.id = s.nameId");
    switch (filter) {
    case SoldFilter::Sales:
        tests.add(sql::Condition::expression("s.DateSold <> ''"));
        tests.add(windowTest(saleDate, window));
        animalColumn = QStringLiteral("s.nameId");
        from = QStringLiteral(" FROM soldstock s");
        break;
    case SoldFilter::Animal:
        if (animalId.isEmpty()) return {};
        tests.add(sql::Condition::expression("s.DateSold <> ''").and_(sql::Condition::equals("t.id", animalId)));
        // Through the index of the stored id texts rather than past every sale.
        if (const std::optional<qint64> id = positiveId(animalId))
            tests.add(animalNames::idTextCandidates(OSTREVANE_ID_TEXT_COLUMN("s.nameId"), *id));
        break;
    case SoldFilter::Offspring:
        if (animalId.isEmpty()) return {};
        tests.add(sql::Condition::equals("t.fatherId", animalId).or_(sql::Condition::equals("t.motherId", animalId)));
        break;
    case SoldFilter::Nothing: return {};
    }
    const QString sql =
        QStringLiteral("SELECT s.id, s.DateSold, s.Price, s.SoldTo, s.Notes, ") + animalColumn + from + tests.where();
    animalNames::KeyReader keys(connection);
    std::vector<std::optional<qint64>> animals;
    Sales sales;
    DatedRows<Sale> rows = readDated<Sale>(connection, sql, tests.values(), "frmTree.FillSoldList", 1, [&](const Row& row) {
        animals.push_back(keys.keyOf(row.statement(), 5));
        return Sale{sales.texts.append(row, {0, 1, 2, 3, 4}), animals.back().value_or(0)};
    });

    // Read through the tree, every sale's animal is one of the herd's.
    const std::vector<bool> listed =
        filter == SoldFilter::Sales ? rowsOfHeldAnimals(connection, animals) : std::vector<bool>(animals.size(), true);
    const std::vector<size_t> order = rows.dates.descendingOrder();
    sales.entries.reserve(order.size());
    std::vector<qint64> animalOfRow;
    animalOfRow.reserve(order.size());
    for (const size_t index : order) {
        if (!listed[index]) continue;
        animalOfRow.push_back(rows.entries[index].animal);
        sales.entries.push_back(std::move(rows.entries[index]));
    }
    sales.animals = std::make_shared<SaleAnimals>(std::move(animalOfRow), db::SameOpening(source));
    if (sales.entries.size() <= saleAnimalsReadAtOnceUpTo) sales.animals->readAll();
    return sales;
}

ProduceEntries produce(db::Connection& connection, const QString& product, const DateWindow& window, bool animalOnly,
                       const QString& animalId)
{
    // Every row's product is the one asked for: the column compares as text.
    ProduceEntries produce;
    produce.product = validate::rma(product);
    Tests tests;
    tests.add(sql::Condition::equals("p.product", produce.product));
    if (animalOnly) tests.add(sql::Condition::equals("p.nameId", animalId));
    tests.add(windowTest(produceDate, window));
    // A herd's produce comes from few animals: their names are read once.
    const QString sql =
        QStringLiteral("SELECT p.id, p.produceDate, p.amount, p.notes, p.nameId FROM produce p") + tests.where();
    animalNames::KeyReader keys(connection);
    DatedRows<ProduceEntry> rows =
        readDated<ProduceEntry>(connection, sql, tests.values(), "frmTree.FillProduceList", 1, [&](const Row& row) {
            return ProduceEntry{produce.texts.append(row, {0, 1, 2, 3}), keys.keyOf(row.statement(), 4)};
        });
    produce.names = namesOfAnimals(connection, rows.entries);
    produce.entries = newestFirst(std::move(rows));
    return produce;
}

Expenditures expenditure(db::Connection& connection, ExpenditureFilter filter, const DateWindow& window,
                         const QString& animalId, const QString& category)
{
    Tests tests;
    tests.add(sql::Condition::expression("ifnull(e.expense_date, '') <> ''"));
    if (!category.isEmpty()) tests.add(sql::Condition::equals("e.category", validate::rma(category)));
    if (filter == ExpenditureFilter::Animal) {
        tests.add(sql::Condition::equals("e.nameId", animalId));
    } else if (filter == ExpenditureFilter::General) {
        tests.add(sql::Condition::expression("ifnull(e.nameId, '') = '' OR e.nameId = 'General Expenses'"));
    }
    tests.add(windowTest(expenseDate, window));
    const QString sql =
        QStringLiteral("SELECT e.id, e.expense_date, e.nameId, e.category, e.details, e.expense, e.income"
                       " FROM expenditure e") +
        tests.where();
    Expenditures listed;
    animalNames::KeyReader keys(connection);
    DatedRows<Expenditure> rows =
        readDated<Expenditure>(connection, sql, tests.values(), "frmTree.FillExpenditureList", 1, [&](const Row& row) {
            return Expenditure{listed.texts.append(row, {0, 1, 2, 3, 4, 5, 6}), keys.keyOf(row.statement(), 2)};
        });
    listed.names = namesOfAnimals(connection, rows.entries);
    listed.entries = newestFirst(std::move(rows));
    return listed;
}

bool isReceived(const QString& received)
{
    const QString mark = received.trimmed();
    return !mark.isEmpty() && mark.compare(QLatin1String("no"), Qt::CaseInsensitive) != 0;
}

std::vector<Waiting> waiting(db::Connection& connection, WaitingFilter filter, const DateWindow& window,
                             const QString& animalId)
{
    const sql::Condition received = sql::Condition::expression("lower(trim(ifnull(w.received, ''))) NOT IN ('', 'no')");
    Tests tests;
    switch (filter) {
    case WaitingFilter::All: break;
    case WaitingFilter::Parent:
        if (animalId.isEmpty()) return {};
        tests.add(sql::Condition::equals("w.mother", animalId).or_(sql::Condition::equals("w.father", animalId)));
        break;
    case WaitingFilter::Received: tests.add(received); break;
    case WaitingFilter::NotReceived: tests.add(received.not_()); break;
    case WaitingFilter::Nothing: return {};
    }
    tests.add(windowTest(appliedDate, window));
    const QString sql =
        QStringLiteral("SELECT w.id, w.appliedDate, c.name, w.due, w.offSpringName, w.agreedPrice, w.status,"
                       " w.depositPaid, w.received, w.notes, ") +
        nameColumns("f") + QStringLiteral(", ") + nameColumns("m") +
        QStringLiteral(" FROM waiting w LEFT JOIN contacts c ON c.id = w.contactId") +
        joinTree("f", QStringLiteral("w.father")) + joinTree("m", QStringLiteral("w.mother")) + tests.where();
    constexpr int names = 10;
    return newestFirst(readDated<Waiting>(connection, sql, tests.values(), "frmTree.FillWaitingList", 1, [](const Row& row) {
        return Waiting{row.stored(0), row.stored(1),      row.stored(2), nameAt(row, names),
                       nameAt(row, names + nameColumnCount), row.stored(3), row.stored(4),
                       row.stored(5), row.stored(6),      row.stored(7), row.stored(8),
                       row.stored(9)};
    }));
}

} // namespace lists::finance
