#include "data/animals/animalnames.h"

#include "base/validate.h"
#include "data/db/database.h"

#include <algorithm>
#include <vector>

namespace animalNames {

namespace {

// Up to this many animals a look-up each is cheaper than reading every name.
constexpr qsizetype lookUpLimit = 1000;

// The name written by SQL from the stored parts. The parts' codes never span
// the separators, so the display form of the whole is that of its parts.
QString storedForm(Form form)
{
    switch (form) {
    case Form::NameThenPrefix:
        return QStringLiteral("CASE WHEN ifnull(prefix, '') = '' THEN ifnull(name, '')"
                              " ELSE ifnull(name, '') || ' (' || prefix || ')' END");
    case Form::NameFirst:
        return QStringLiteral("trim(ifnull(name, '') || ' ' || ifnull(suffix, ''))"
                              " || CASE WHEN ifnull(prefix, '') = '' THEN '' ELSE ' (' || prefix || ')' END");
    case Form::Title:
        break;
    }
    return QStringLiteral("ifnull(prefix, '') || ' ' || ifnull(name, '') || ' ' || ifnull(suffix, '')");
}

// The name as shown: codes turned back, a title trimmed.
QString displayForm(const QString& stored, Form form)
{
    const QString shown = validate::rpa(stored);
    return form == Form::NameThenPrefix ? shown : shown.trimmed();
}


} // namespace

QString nameFirst(const QString& prefix, const QString& name, const QString& suffix)
{
    const QString named = (name + QLatin1Char(' ') + suffix).trimmed();
    return prefix.isEmpty() ? named : (named + QStringLiteral(" (") + prefix + QLatin1Char(')')).trimmed();
}

namespace {

// The columns read beside the id: the name, then the sex when asked for.
QString readColumns(Form form, bool withSex)
{
    return withSex ? storedForm(form) + QStringLiteral(", sex") : storedForm(form);
}

// Hands each row read to `take`: the id, the name in display form and the
// sex as stored (empty when not asked for). The error, empty when all were read.
// The ids go in lists of a few hundred: a statement run per id would be a
// read transaction each, with its file locks, costing more than the read.
QString lookUpEach(db::Connection& connection, const QSet<qint64>& ids, Form form, bool withSex, const NameTaker& take)
{
    constexpr qsizetype idsPerStatement = 900; // below SQLite's 999 bound values
    const std::vector<qint64> all(ids.cbegin(), ids.cend());
    for (qsizetype first = 0; first < static_cast<qsizetype>(all.size()); first += idsPerStatement) {
        const qsizetype count = std::min(idsPerStatement, static_cast<qsizetype>(all.size()) - first);
        QVariantList values;
        values.reserve(count);
        for (qsizetype index = first; index < first + count; ++index) values << all[static_cast<size_t>(index)];
        QStringList marks(count, QStringLiteral("?"));
        db::Statement statement = connection.prepare(QStringLiteral("SELECT id, %1 FROM tree WHERE id IN (%2)")
                                                         .arg(readColumns(form, withSex), marks.join(QLatin1Char(','))));
        if (!statement.isValid() || !statement.bindAll(values)) return connection.lastError();
        db::Statement::Step step;
        while ((step = statement.step()) == db::Statement::Step::Row)
            take(statement.integer(0), displayForm(statement.text(1), form), withSex ? statement.text(2) : QString());
        if (step == db::Statement::Step::Error) return connection.lastError();
    }
    return {};
}

QString readAll(db::Connection& connection, const QSet<qint64>& ids, Form form, bool withSex, const NameTaker& take)
{
    db::Statement statement =
        connection.prepare(QStringLiteral("SELECT id, %1 FROM tree").arg(readColumns(form, withSex)));
    if (!statement.isValid()) return connection.lastError();
    db::Statement::Step step;
    while ((step = statement.step()) == db::Statement::Step::Row) {
        const qint64 id = statement.integer(0);
        if (ids.contains(id)) take(id, displayForm(statement.text(1), form), withSex ? statement.text(2) : QString());
    }
    return step == db::Statement::Step::Error ? connection.lastError() : QString();
}

// Whether looking each animal up reads fewer of the tree's pages than one
// pass over them all: a look-up reads about one page, a pass every page of
// the herd's wide rows, several rows to a page. The largest id stands for
// the herd's size (found at once, unlike the count).
bool fewEnoughToLookUp(db::Connection& connection, qsizetype ids)
{
    if (ids <= lookUpLimit) return true;
    db::Statement largest = connection.prepare(QStringLiteral("SELECT max(id) FROM tree"));
    if (!largest.isValid() || largest.step() != db::Statement::Step::Row) return false;
    return ids * 4 <= largest.integer(0);
}

QString readEach(db::Connection& connection, const QSet<qint64>& ids, Form form, bool withSex, const NameTaker& take)
{
    if (ids.isEmpty()) return {};
    return fewEnoughToLookUp(connection, ids.size()) ? lookUpEach(connection, ids, form, withSex, take)
                                                     : readAll(connection, ids, form, withSex, take);
}

Names readNames(db::Connection& connection, const QSet<qint64>& ids, Form form, bool withSex)
{
    Names names;
    if (ids.size() > lookUpLimit) {
        names.byId.reserve(ids.size());
        if (withSex) names.sexById.reserve(ids.size());
    }
    names.error = readEach(connection, ids, form, withSex, [&names, withSex](qint64 id, QString name, QString sex) {
        names.byId.insert(id, std::move(name));
        if (withSex) names.sexById.insert(id, std::move(sex));
    });
    return names;
}

} // namespace

QString keyColumn(const QString& column)
{
    // The cast has INTEGER affinity, so the comparison turns the text into a
    // number first, as the comparison with tree.id does. The text is read as
    // a number before it is cut to a whole one: a cast straight to INTEGER
    // reads "1e2" as 1 where the comparison reads 100.
    return QStringLiteral("CASE WHEN CAST(CAST(%1 AS NUMERIC) AS INTEGER) = %1"
                          " THEN CAST(CAST(%1 AS NUMERIC) AS INTEGER) END")
        .arg(column);
}

namespace {

// A whole number written plainly: an optional minus, no leading zero, and
// few enough digits to fit. Its text is its own canonical form, which the
// comparison with an integer reads as that integer.
std::optional<qint64> plainWholeNumber(QByteArrayView text)
{
    const bool negative = text.startsWith('-');
    const QByteArrayView digits = negative ? text.sliced(1) : text;
    if (digits.isEmpty() || digits.size() > 18 || (digits.front() == '0' && digits.size() > 1)) return std::nullopt;
    qint64 value = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    if (negative && value == 0) return std::nullopt; // "-0" is left to SQLite
    return negative ? -value : value;
}

} // namespace

std::optional<qint64> KeyReader::keyOf(const db::Statement& statement, int column)
{
    if (statement.isNull(column) || statement.isBlob(column)) return std::nullopt;
    if (statement.isInteger(column)) return statement.integer(column);
    const QByteArray text = statement.textInPlace(column);
    if (const std::optional<qint64> plain = plainWholeNumber(text)) return plain;
    const auto known = others_.constFind(text);
    if (known != others_.cend()) return *known;
    const QByteArray kept(text.constData(), text.size()); // the row's bytes go with the next step
    const std::optional<qint64> key = askSqlite(QString::fromUtf8(kept));
    others_.insert(kept, key);
    return key;
}

std::optional<qint64> KeyReader::askSqlite(const QVariant& value)
{
    // A bound value has no affinity, so the comparison applies the cast's
    // numeric affinity to it as it does to a text column.
    db::Statement query = connection_.prepare(QStringLiteral("SELECT %1").arg(keyColumn(QStringLiteral("?1"))));
    if (!query.isValid() || !query.bind(1, value) || query.step() != db::Statement::Step::Row || query.isNull(0))
        return std::nullopt;
    return query.integer(0);
}

sql::Condition idTextCandidates(const IdTextColumn& column, qint64 id)
{
    // A text that writes a positive number starts with a blank, a sign, a
    // zero or a point, which all sort before "1", or with the number's own
    // first digits: followed by anything ("123", "123.0", "1230e-1"), by a
    // point within them ("1.23e2"), or by an exponent where only zeros
    // follow ("1e2" for 100). Each of these is one range of the index.
    const QString text = QString::number(id);
    sql::Condition ranges = sql::Condition::expression(column.belowOne);
    const auto startingWith = [&](const QString& prefix) {
        QString end = prefix;
        end.back() = QChar(end.back().unicode() + 1);
        ranges = ranges.or_(sql::Condition::expression(column.range, {prefix, end}));
    };
    startingWith(text);
    for (qsizetype digits = 1; digits < text.size(); ++digits) {
        const QString first = text.left(digits);
        startingWith(first + QLatin1Char('.'));
        if (text.mid(digits).count(QLatin1Char('0')) != text.size() - digits) continue;
        startingWith(first + QLatin1Char('e'));
        startingWith(first + QLatin1Char('E'));
    }
    return ranges;
}

Names namesOf(db::Connection& connection, const QSet<qint64>& ids, Form form)
{
    return readNames(connection, ids, form, false);
}

Names namesAndSexesOf(db::Connection& connection, const QSet<qint64>& ids, Form form)
{
    return readNames(connection, ids, form, true);
}

QString readNamesAndSexes(db::Connection& connection, const QSet<qint64>& ids, Form form, const NameTaker& take)
{
    return readEach(connection, ids, form, true, take);
}

namespace {

constexpr size_t pageRows = 128;
constexpr size_t pagesBeforeOnePass = 32;

} // namespace

NamesAsShown::NamesAsShown(std::vector<std::optional<qint64>> animalOfRow, Form form, db::SameOpening source)
    : animalOfRow_(std::move(animalOfRow)), form_(form), source_(std::move(source)),
      pageRead_((animalOfRow_.size() + pageRows - 1) / pageRows)
{
}

QString NamesAsShown::nameOfRow(int row)
{
    const size_t index = static_cast<size_t>(row);
    if (index >= animalOfRow_.size() || !animalOfRow_[index]) return {};
    // While a long write holds the file the row waits, its page not marked read.
    if (!allRead_ && !pageRead_[index / pageRows] && !source_.writerRunning()) readPageOf(index);
    return names_.value(*animalOfRow_[index]);
}

void NamesAsShown::readPageOf(size_t row)
{
    QSet<qint64> ids;
    if (pagesRead_ >= pagesBeforeOnePass) {
        for (const std::optional<qint64>& animal : animalOfRow_)
            if (animal && !names_.contains(*animal)) ids.insert(*animal);
        allRead_ = true;
    } else {
        const size_t first = row / pageRows * pageRows;
        for (size_t index = first; index < std::min(first + pageRows, animalOfRow_.size()); ++index)
            if (animalOfRow_[index] && !names_.contains(*animalOfRow_[index])) ids.insert(*animalOfRow_[index]);
        pageRead_[row / pageRows] = true;
        ++pagesRead_;
    }
    read(ids);
}

void NamesAsShown::read(const QSet<qint64>& ids)
{
    // Once its herd closed a row shows no name rather than another herd's.
    const std::shared_ptr<db::Connection> connection = source_.get();
    if (!connection) return;
    Names read = namesOf(*connection, ids, form_);
    error_ = read.error;
    names_.insert(read.byId);
}

} // namespace animalNames
