#include "data/lists/journal.h"

#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/animals/animalnames.h"
#include "data/lists/rowreader.h"
#include "data/db/sqlcondition.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace lists::journal {

namespace {

const QString logSource = QStringLiteral("frmTree.FillJournalList");

// True when journalDate starts with a real "yyyy-mm-dd" day: such dates are
// filtered in the query; any other text (a date in display form, a broken
// one) is judged by the program's own date reading. "+0 days" makes SQLite
// carry an impossible day ("2024-02-30") into the next month, so it no longer
// reads back unchanged.
constexpr sql::ProgramSql plainDate(
    "coalesce(date(substr(j.journalDate, 1, 10), '+0 days') = substr(j.journalDate, 1, 10)"
    " AND substr(j.journalDate, 1, 4) <> '0000', 0)");

// The year text of the year view as a number; none for a text no year is
// written as (an empty or partial entry lists nothing).
std::optional<int> yearNumber(const QString& text)
{
    bool ok = false;
    const int year = text.toInt(&ok);
    if (!ok || QString::number(year) != text) return std::nullopt;
    return year;
}

// Dated entries pass the test in the query; the others are judged later.
sql::Condition datedOrOdd(const sql::Condition& test)
{
    const sql::Condition plain = sql::Condition::expression(plainDate);
    return plain.and_(test).or_(plain.not_());
}

std::optional<sql::Condition> condition(const Request& request)
{
    std::optional<sql::Condition> where;
    const auto add = [&where](const sql::Condition& part) { where = where ? where->and_(part) : part; };
    if (request.filter == Filter::Animal) add(sql::Condition::equals("j.nameId", request.animalId));
    if (!request.searchText.isEmpty()) {
        // The stored form turns "%" into a code, so only "_" stays a wildcard.
        add(sql::Condition::expression(
            "j.note LIKE ?", {QStringLiteral("%") + validate::rma(request.searchText) + QStringLiteral("%")}));
    }
    if (request.filter == Filter::LastTwelveMonths) {
        add(datedOrOdd(sql::Condition::expression(
            "substr(j.journalDate, 1, 10) >= ?",
            {firstDayOfLastYear(request.now).toString(QStringLiteral("yyyy-MM-dd"))})));
    } else if (request.filter == Filter::Year) {
        if (const std::optional<int> year = yearNumber(request.yearText))
            add(datedOrOdd(sql::Condition::expression("CAST(substr(j.journalDate, 1, 4) AS INTEGER) = ?", {*year})));
        else
            add(sql::Condition::expression(plainDate).not_());
    }
    return where;
}

bool judgesDates(Filter filter)
{
    return filter == Filter::LastTwelveMonths || filter == Filter::Year;
}

// The program's own test of a date the query could not judge.
bool keepsOddDate(const Request& request, const QString& journalDate)
{
    const mysystem::Date day = mysystem::convSqlToDate(journalDate);
    if (request.filter == Filter::LastTwelveMonths) {
        QDateTime movedBack = request.now;
        mysystem::DateAdd(QStringLiteral("yyyy"), -1, movedBack);
        return day && movedBack.secsTo(*day) >= 0;
    }
    if (request.filter == Filter::Year) return QString::number(mysystem::Year(day)) == request.yearText;
    return true;
}

// The query's columns, in its order.
enum Column { IdColumn, DateColumn, TimeColumn, NoteColumn, NameIdColumn, JudgedColumn, AnimalColumn };

// The distinct stored values of one column (entries share their dates and
// times): each is given its place in the order SQL would sort the stored
// values in, and decoded once.
class DistinctValues {
public:
    // The number of the row's value in this fill. Most rows repeat a text
    // already seen, found without copying the row's bytes.
    int numberOf(const Row& row, int column)
    {
        const db::SortValue::Kind kind = row.kind(column);
        Numbers& numbers = numbers_[static_cast<size_t>(kind)];
        if (kind == db::SortValue::Kind::Text) {
            const QByteArray bytes = row.storedInPlace(column);
            const auto known = numbers.find(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
            if (known != numbers.end()) return known->second;
        }
        db::SortValue value = row.sortValue(column);
        std::string key(value.bytes().constData(), static_cast<size_t>(value.bytes().size()));
        const auto known = numbers.find(key);
        if (known != numbers.end()) return known->second;
        const int number = static_cast<int>(values_.size());
        texts_.push_back(validate::rpa(value.toString()));
        values_.push_back(std::move(value));
        numbers.emplace(std::move(key), number);
        return number;
    }

    // Ranks in sort order, by value number; worked out once all are known.
    std::vector<int> ranks() const
    {
        std::vector<int> order(values_.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [this](int a, int b) { return values_[a] < values_[b]; });
        std::vector<int> rank(values_.size());
        for (size_t place = 0; place < order.size(); ++place) rank[static_cast<size_t>(order[place])] = static_cast<int>(place);
        return rank;
    }

    // The value as the user wrote it.
    const QString& text(int number) const { return texts_[static_cast<size_t>(number)]; }
    // Every value's text, by number.
    std::vector<QString> takeTexts() { return std::move(texts_); }

private:
    struct BytesHash {
        using is_transparent = void;
        size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>{}(bytes); }
    };
    using Numbers = std::unordered_map<std::string, int, BytesHash, std::equal_to<>>;

    std::vector<db::SortValue> values_;
    std::vector<QString> texts_;
    // By kind, as a number and a text can read alike.
    std::array<Numbers, 4> numbers_;
};

} // namespace

QString Entries::note(int row) const
{
    return validate::rpa(at(row).storedNote);
}

QDate firstDayOfLastYear(const QDateTime& now)
{
    QDateTime movedBack = now;
    mysystem::DateAdd(QStringLiteral("yyyy"), -1, movedBack);
    const QTime time = movedBack.time();
    const bool atMidnight = time.hour() == 0 && time.minute() == 0 && time.second() == 0;
    return atMidnight ? movedBack.date() : movedBack.date().addDays(1);
}

Entries entries(db::Connection& connection, const Request& request)
{
    const std::optional<sql::Condition> where = condition(request);
    // Only the date views need to know which dates the query judged.
    const bool dated = judgesDates(request.filter);
    // Unordered and without the animals' names: both come after the read,
    // far faster than a join and SQLite's sorter over these rows.
    QString sql = QStringLiteral("SELECT j.id, j.journalDate, j.journalTime, j.note, j.nameId, %1, %2 FROM journal j")
                      .arg(dated ? plainDate.text() : QStringLiteral("1"),
                           animalNames::keyColumn(QStringLiteral("j.nameId")));
    if (where) sql += where->where();

    Entries listed;
    std::vector<Entries::Read>& read = listed.read_;
    DistinctValues dates;
    DistinctValues times;
    const bool complete =
        forEachRow(connection, sql, where ? where->values() : QVariantList(), logSource, [&](const Row& row) {
            const int date = dates.numberOf(row, DateColumn);
            if (row.integer(JudgedColumn) != 1 && !keepsOddDate(request, dates.text(date))) return;
            read.push_back({row.integer(IdColumn), row.stored(NoteColumn), date, times.numberOf(row, TimeColumn),
                            row.storedInPlace(NameIdColumn).isEmpty(),
                            row.isNull(AnimalColumn) ? std::nullopt : std::optional(row.integer(AnimalColumn))});
        });
    static_cast<void>(complete); // logged; the entries read so far are listed

    // Date ascending, time descending, both as SQL compares the stored values.
    const std::vector<int> dateRank = dates.ranks();
    const std::vector<int> timeRank = times.ranks();
    std::vector<std::pair<quint64, int>> keyed;
    keyed.reserve(read.size());
    for (size_t index = 0; index < read.size(); ++index) {
        const quint64 byDate = static_cast<quint64>(dateRank[static_cast<size_t>(read[index].date)]) << 32;
        const quint64 byTimeDescending = 0xFFFFFFFFu - static_cast<quint32>(timeRank[static_cast<size_t>(read[index].time)]);
        keyed.emplace_back(byDate | byTimeDescending, static_cast<int>(index));
    }
    std::sort(keyed.begin(), keyed.end());
    listed.order_.reserve(keyed.size());
    for (const auto& [key, index] : keyed) listed.order_.push_back(index);
    listed.dates_ = dates.takeTexts();
    listed.times_ = times.takeTexts();
    return listed;
}

QString note(db::Connection& connection, const QString& id)
{
    const sql::Condition entry = sql::Condition::equals("id", id);
    QString found;
    const bool complete =
        forEachRow(connection, QStringLiteral("SELECT note FROM journal") + entry.where(), entry.values(),
                   QStringLiteral("frmTree.lstJournal_CellClick"), [&found](const Row& row) { found = row.text(0); });
    static_cast<void>(complete); // logged; no note is shown
    return found;
}

} // namespace lists::journal
