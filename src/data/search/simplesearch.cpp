#include "data/search/simplesearch.h"

#include "base/language.h"
#include "base/validate.h"
#include "data/lists/choicelists.h"
#include "data/search/searchlist.h"
#include "data/db/schema.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace lists {

namespace {

// Whether the stored text is the search box's hint, in any letter case.
bool isHint(const QString& stored)
{
    return stored.compare(language::gl(QStringLiteral("Enter Search Text")), Qt::CaseInsensitive) == 0;
}

// The stored form of the search box's text; the hint counts as no text.
QString storedSearchText(const QString& typed)
{
    const QString stored = validate::rma(typed);
    return isHint(stored) ? QString() : stored;
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// "Contains" as a LIKE on a column or expression. LIKE folds the case of
// ASCII letters itself; other letters need lower() on both sides, which on a
// whole herd costs more than the scan, so it is used only for such text.
struct LikeContains {
    QString pattern;
    bool folded = false;

    explicit LikeContains(const QString& storedText)
        : pattern(containsPattern(storedText))
        , folded(!isAscii(storedText))
    {
        if (folded) pattern = pattern.toLower();
    }
    QString on(const QString& expression) const
    {
        return (folded ? QStringLiteral("lower(%1)").arg(expression) : expression)
               + QStringLiteral(" LIKE ? ESCAPE '\\'");
    }
};

const QString titleExpression =
    QStringLiteral("trim(ifnull(prefix, '') || ' ' || ifnull(name, '') || ' ' || ifnull(suffix, ''))");

// The condition of a request on `tree`, with its values.
dataConnect::Condition conditionOf(const SimpleSearchRequest& request, const QString& text)
{
    QStringList conditions;
    QVariantList values;
    if (request.titles) {
        // The title is never NULL: with no text every animal is listed.
        if (!text.isEmpty()) {
            const LikeContains contains(text);
            conditions << contains.on(titleExpression);
            values << contains.pattern;
        }
    } else if (text.isEmpty()) {
        // What every text contains: an animal with a name, call name or tag.
        conditions << QStringLiteral("(name IS NOT NULL OR callname IS NOT NULL OR tag IS NOT NULL)");
    } else {
        const LikeContains contains(text);
        conditions << QStringLiteral("(%1 OR %2 OR %3)")
                          .arg(contains.on(QStringLiteral("name")), contains.on(QStringLiteral("callname")),
                               contains.on(QStringLiteral("tag")));
        values << contains.pattern << contains.pattern << contains.pattern;
    }
    if (request.myStockOnly) conditions << QLatin1String(myStockCondition);
    if (!request.group.isEmpty()) {
        // The box lists whole entries, parentheses included: "(Show team)"
        // is no part of "(Show team 2)".
        const LikeContains contains(validate::rma(request.group));
        conditions << contains.on(QStringLiteral("grouped"));
        values << contains.pattern;
    }
    const QString where =
        conditions.isEmpty() ? QString() : QStringLiteral("WHERE ") + conditions.join(QStringLiteral(" AND "));
    return {where, values};
}

// The statement of a query: the id, then the texts the condition tests.
// Searching names alone, the index by name holds every column asked for, in
// the list's order; the whole-herd condition (always true) lets the database
// use it.
// Own stock and groups are columns of the table, which is then read once and
// its matches sorted.
QString statementOf(const SimpleSearchRequest& request, const dataConnect::Condition& condition)
{
    if (request.titles) {
        return QStringLiteral("SELECT id, %1 FROM tree %2 ORDER BY prefix, name, id")
            .arg(titleExpression, condition.text);
    }
    const bool byIndex = !request.myStockOnly && request.group.isEmpty();
    QString where = condition.text;
    if (byIndex) where.replace(0, 5, QStringLiteral("WHERE %1 AND ").arg(QLatin1String(schema::wholeHerd)));
    return QStringLiteral("SELECT id, name, callname, tag FROM tree %1 ORDER BY %2, id")
        .arg(where, byIndex ? QStringLiteral("name") : QLatin1String(schema::nameFromTable));
}

} // namespace

// ------------------------------------------------------------ the matching

ContainsMatch::ContainsMatch(const QString& storedText) : folded_(!isAscii(storedText))
{
    if (folded_) {
        foldedNeedle_ = storedText.toLower();
        return;
    }
    asciiNeedle_ = storedText.toLatin1().toStdString();
    std::transform(asciiNeedle_.begin(), asciiNeedle_.end(), asciiNeedle_.begin(), asciiLower);
}

bool ContainsMatch::matches(std::string_view utf8) const
{
    if (folded_) {
        return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toLower().contains(foldedNeedle_);
    }
    // The bytes of ASCII letters stand for those letters only in UTF-8.
    const std::size_t size = asciiNeedle_.size();
    if (size == 0) return true;
    if (utf8.size() < size) return false;
    const char first = asciiNeedle_.front();
    for (std::size_t at = 0; at + size <= utf8.size(); ++at) {
        if (asciiLower(utf8[at]) != first) continue;
        std::size_t i = 1;
        while (i < size && asciiLower(utf8[at + i]) == asciiNeedle_[i]) ++i;
        if (i == size) return true;
    }
    return false;
}

// ------------------------------------------------------------- the search

void SimpleSearch::Ids::pushWide(qint64 id)
{
    if (!isWide_) {
        wide_.assign(narrow_.begin(), narrow_.end());
        std::vector<quint32>().swap(narrow_);
        isWide_ = true;
    }
    wide_.push_back(id);
}

std::vector<qint64> SimpleSearch::Ids::all() const
{
    if (isWide_) return wide_;
    return std::vector<qint64>(narrow_.begin(), narrow_.end());
}

void SimpleSearch::Ids::copyTo(std::vector<qint64>& into) const
{
    if (isWide_)
        into.assign(wide_.begin(), wide_.end());
    else
        into.assign(narrow_.begin(), narrow_.end());
}

void SimpleSearch::Ids::clear()
{
    narrow_.clear();
    wide_.clear();
    isWide_ = false;
}

void SimpleSearch::Result::clear()
{
    ids.clear();
    texts.clear();
    lengths.clear();
    longLengths.clear();
}

void SimpleSearch::forget()
{
    kept_.clear();
    spare_ = {};
}

void SimpleSearch::letGoOfLast()
{
    Result& last = kept_.back().result;
    if (last.capacity() > spare_.capacity()) std::swap(spare_, last);
    kept_.pop_back();
}

SimpleSearch::Result SimpleSearch::takeSpare()
{
    Result spare = std::exchange(spare_, {});
    spare.clear();
    return spare;
}

bool SimpleSearch::holdsWholeHerd() const
{
    return !kept_.empty() && kept_.front().storedText.isEmpty() && !request_.titles && !request_.myStockOnly
           && request_.group.isEmpty();
}

std::optional<std::vector<qint64>> SimpleSearch::wholeHerd(db::Connection& connection, bool titles) const
{
    if (kept_.empty() || !kept_.front().storedText.isEmpty() || request_.titles != titles || request_.myStockOnly
        || !request_.group.isEmpty() || !connection.isOpen() || stampOf(connection) != stamp_)
        return std::nullopt;
    const Result& all = kept_.front().result;
    // With titles the empty text has no condition: every animal, in this order.
    if (titles) return all.ids.all();
    // The unnamed animals sort first, by id; the index by name holds them
    // together, so they are found without a pass over the herd.
    std::vector<qint64> ids;
    db::Statement unnamed = connection.prepare(QStringLiteral("SELECT id FROM tree WHERE %1 AND name IS NULL ORDER BY name, id")
                                                   .arg(QLatin1String(schema::wholeHerd)));
    if (!unnamed.isValid()) return std::nullopt;
    db::Statement::Step step;
    while ((step = unnamed.step()) == db::Statement::Step::Row) ids.push_back(unnamed.integer(0));
    if (step == db::Statement::Step::Error) return std::nullopt;
    const std::size_t perRow = std::size_t(all.textsPerRow);
    ids.reserve(ids.size() + all.ids.size());
    for (std::size_t row = 0; row < all.ids.size(); ++row) {
        if (all.lengths[row * perRow] != nullLength) ids.push_back(all.ids[row]);  // the name is the row's first text
    }
    return ids;
}

std::vector<qint64> SimpleSearch::run(db::Connection& connection, const SimpleSearchRequest& request)
{
    std::vector<qint64> ids;
    (void)run(connection, request, ids);  // a failed read gives no rows, as documented
    return ids;
}

bool SimpleSearch::run(db::Connection& connection, const SimpleSearchRequest& request, std::vector<qint64>& ids)
{
    const QString text = storedSearchText(request.typed);
    const bool folded = !isAscii(text);
    condition_ = conditionOf(request, text);
    // What was kept answers only for the same controls and the file as it was.
    if (request.titles != request_.titles || request.myStockOnly != request_.myStockOnly
        || request.group != request_.group || !connection.isOpen() || stampOf(connection) != stamp_) {
        kept_.clear();
        spare_ = {};
    }
    request_ = request;
    // Every row that holds the longer text holds the shorter one, when both
    // are compared alike; every row holds the empty text. Results for texts
    // the new one does not extend are of no more use.
    while (!kept_.empty()) {
        const Kept& last = kept_.back();
        if (text.startsWith(last.storedText) && (last.storedText.isEmpty() || last.folded == folded)) break;
        letGoOfLast();
    }
    narrowed_ = !kept_.empty();
    if (!narrowed_) {
        std::optional<Result> read = query(connection, request);
        if (!read) {
            ids.clear();
            return false;
        }
        kept_.push_back({text, folded, std::move(*read)});
    } else if (kept_.back().storedText != text) {
        Result narrower = takeSpare();
        narrow(kept_.back().result, text, narrower);
        kept_.push_back({text, folded, std::move(narrower)});
    }
    kept_.back().result.ids.copyTo(ids);
    return true;
}

std::optional<SimpleSearch::AsideRead> SimpleSearch::readAside(db::Connection& connection,
                                                               const SimpleSearchRequest& request)
{
    AsideRead read;
    read.request = request;
    read.text = storedSearchText(request.typed);
    read.folded = !isAscii(read.text);
    read.condition = conditionOf(request, read.text);
    std::optional<Result> rows = readRows(connection, request, read.condition);
    if (!rows) return std::nullopt;
    read.result = std::move(*rows);
    return read;
}

db::Connection::ChangeStamp SimpleSearch::stampOf(db::Connection& connection)
{
    db::Connection::ChangeStamp stamp;
    if (!connection.isOpen()) return stamp;
    stamp.opening = connection.opening();
    stamp.changes = static_cast<qint64>(connection.writeCount(QStringLiteral("tree")));
    stamp.dataVersion = connection.dataVersion();
    return stamp;
}

bool SimpleSearch::readsAgain(db::Connection& connection, const SimpleSearchRequest& request) const
{
    if (request.titles != request_.titles || request.myStockOnly != request_.myStockOnly
        || request.group != request_.group || !connection.isOpen() || stampOf(connection) != stamp_)
        return true;
    // As run() walks back from the last result kept.
    const QString text = storedSearchText(request.typed);
    const bool folded = !isAscii(text);
    return std::none_of(kept_.begin(), kept_.end(), [&](const Kept& kept) {
        return text.startsWith(kept.storedText) && (kept.storedText.isEmpty() || kept.folded == folded);
    });
}

std::size_t SimpleSearch::largestRead(const db::Connection& connection) const
{
    return connection.opening() != 0 && connection.opening() == largestOpening_ ? largestRows_ : 0;
}

void SimpleSearch::noteRead(const db::Connection& connection, std::size_t rows)
{
    if (connection.opening() != largestOpening_) {
        largestOpening_ = connection.opening();
        largestRows_ = 0;
    }
    largestRows_ = std::max(largestRows_, rows);
}

std::optional<std::vector<qint64>> SimpleSearch::adopt(AsideRead read, db::Connection& connection,
                                                       const db::Connection::ChangeStamp& readFrom)
{
    if (!connection.isOpen() || stampOf(connection) != readFrom) return std::nullopt;
    noteRead(connection, read.result.ids.size());
    request_ = read.request;
    condition_ = std::move(read.condition);
    stamp_ = readFrom;
    narrowed_ = false;
    kept_.clear();
    kept_.push_back({read.text, read.folded, std::move(read.result)});
    return kept_.back().result.ids.all();
}

std::optional<SimpleSearch::Result> SimpleSearch::query(db::Connection& connection, const SimpleSearchRequest& request)
{
    std::optional<Result> result = readRows(connection, request, condition_);
    if (!result) return result;
    stamp_ = stampOf(connection);
    noteRead(connection, result->ids.size());
    return result;
}

std::optional<SimpleSearch::Result> SimpleSearch::readRows(db::Connection& connection, const SimpleSearchRequest& request,
                                                           const dataConnect::Condition& condition)
{
    if (!connection.isOpen()) return std::nullopt;
    Result result;
    result.textsPerRow = request.titles ? 1 : 3;
    db::Statement statement = connection.prepare(statementOf(request, condition));
    if (!statement.isValid() || !statement.bindAll(condition.values)) return std::nullopt;
    db::Statement::Step step;
    while ((step = statement.step()) == db::Statement::Step::Row) {
        result.ids.push_back(statement.integer(0));
        for (int column = 1; column <= result.textsPerRow; ++column) {
            if (statement.isNull(column)) {
                result.lengths.push_back(nullLength);
                continue;
            }
            const QByteArray text = statement.textInPlace(column);
            result.texts.append(text.constData(), std::size_t(text.size()));
            if (text.size() < longLength) {
                result.lengths.push_back(std::uint8_t(text.size()));
            } else {
                result.lengths.push_back(longLength);
                result.longLengths.push_back(quint32(text.size()));
            }
        }
    }
    if (step == db::Statement::Step::Error) return std::nullopt;
    return result;
}

void SimpleSearch::narrow(const Result& from, const QString& storedText, Result& narrowed)
{
    const ContainsMatch match(storedText);
    const std::size_t perRow = std::size_t(from.textsPerRow);
    const char* const texts = from.texts.data();
    narrowed.textsPerRow = from.textsPerRow;
    // Room for every row at once: of a large block only the pages written
    // are ever taken, whereas growing by doubling takes fresh pages for
    // each copy.
    narrowed.ids.reserve(from.ids.size());
    narrowed.texts.reserve(from.texts.size());
    narrowed.lengths.reserve(from.lengths.size());
    // Where the row's texts begin, and the next long length, as the rows go
    // by. Each text's length is read once: the row's end is found while its
    // texts are tested, and the tests stop at the first that holds.
    std::size_t rowBegin = 0;
    std::size_t nextLong = 0;
    for (std::size_t row = 0; row < from.ids.size(); ++row) {
        const std::size_t first = row * perRow;
        const std::size_t firstLong = nextLong;
        std::size_t begin = rowBegin;
        bool found = false;
        for (std::size_t i = 0; i < perRow; ++i) {
            const std::uint8_t length = from.lengths[first + i];
            if (length == nullLength) continue;
            const std::size_t size = length < longLength ? length : from.longLengths[nextLong++];
            if (!found) found = match.matches(std::string_view(texts + begin, size));
            begin += size;
        }
        if (found) {
            narrowed.ids.push_back(from.ids[row]);
            narrowed.texts.append(texts + rowBegin, begin - rowBegin);
            // A row's few lengths one by one: a range insert per row costs more.
            for (std::size_t i = 0; i < perRow; ++i) narrowed.lengths.push_back(from.lengths[first + i]);
            for (std::size_t i = firstLong; i < nextLong; ++i) narrowed.longLengths.push_back(from.longLengths[i]);
        }
        rowBegin = begin;
    }
}

} // namespace lists
