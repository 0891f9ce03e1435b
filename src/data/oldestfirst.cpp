#include "data/oldestfirst.h"

#include "data/database.h"
#include "data/schema.h"

#include <algorithm>
#include <cstring>

namespace oldestFirst {

namespace {

// A date of birth as SQLite compares it, small enough for a whole studbook:
// texts and blobs lie in a pool.
struct BirthKey {
    db::SortValue::Kind kind = db::SortValue::Kind::Null;
    bool isInteger = false;
    qint64 integer = 0;
    double real = 0;
    qint64 bytes = -1;
};

int compareNumbers(const BirthKey& a, const BirthKey& b)
{
    if (a.isInteger && b.isInteger) return a.integer < b.integer ? -1 : (a.integer > b.integer ? 1 : 0);
    return a.real < b.real ? -1 : (a.real > b.real ? 1 : 0);
}

int compareBytes(QByteArrayView a, QByteArrayView b)
{
    const int common = std::memcmp(a.data(), b.data(), static_cast<std::size_t>(std::min(a.size(), b.size())));
    if (common != 0) return common < 0 ? -1 : 1;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

BirthKey birthKey(const db::Statement& row, int column, ids::TextPool& pool)
{
    // The type is read first: asking for the text converts a number in place.
    BirthKey key;
    key.kind = row.kind(column);
    switch (key.kind) {
    case db::SortValue::Kind::Null:
        break;
    case db::SortValue::Kind::Number:
        key.isInteger = row.isInteger(column);
        key.integer = row.integer(column);
        key.real = row.real(column);
        break;
    case db::SortValue::Kind::Text: {
        const QByteArray text = row.textInPlace(column);
        key.bytes = pool.add(QByteArrayView(text.constData(), text.size()));
        break;
    }
    case db::SortValue::Kind::Blob: {
        const QByteArray blob = row.blob(column);
        key.bytes = pool.add(QByteArrayView(blob.constData(), blob.size()));
        break;
    }
    }
    return key;
}

QString statementFor(Contents contents)
{
    // The index of the coefficients holds the id, the date of birth and the
    // coefficient: a small part of the table's pages. The index by name
    // holds the id and the date of birth.
    if (contents == Contents::Coefficients) return QStringLiteral("SELECT id, dob, coi FROM tree");
    return QStringLiteral("SELECT id, dob, NULL FROM tree WHERE %1 ORDER BY name, id")
        .arg(QLatin1String(schema::wholeHerd));
}

} // namespace

std::optional<StoredCoefficients> read(db::Connection& connection, Contents contents)
{
    db::Statement statement = connection.prepare(statementFor(contents));
    if (!statement.isValid()) return std::nullopt;
    StoredCoefficients found;
    std::vector<StoredCoefficient> readOrder;
    std::vector<BirthKey> births;
    ids::TextPool birthTexts;
    db::Statement::Step step;
    while ((step = statement.step()) == db::Statement::Step::Row) {
        births.push_back(birthKey(statement, 1, birthTexts));
        const QByteArray coi = statement.textInPlace(2);
        readOrder.push_back({statement.integer(0),
                              coi.isEmpty() ? -1 : found.texts.add(QByteArrayView(coi.constData(), coi.size())),
                              contents == Contents::IdsOnly ? qint64(readOrder.size()) : -1});
    }
    if (step == db::Statement::Step::Error) return std::nullopt;

    std::vector<quint32> order(readOrder.size());
    for (std::size_t at = 0; at < order.size(); ++at) order[at] = static_cast<quint32>(at);
    std::sort(order.begin(), order.end(), [&](quint32 a, quint32 b) {
        const BirthKey& left = births[a];
        const BirthKey& right = births[b];
        int result = left.kind == right.kind ? 0 : (left.kind < right.kind ? -1 : 1);
        if (result == 0 && left.kind == db::SortValue::Kind::Number) result = compareNumbers(left, right);
        if (result == 0 && left.bytes >= 0) result = compareBytes(birthTexts.at(left.bytes), birthTexts.at(right.bytes));
        return result != 0 ? result < 0 : readOrder[a].id < readOrder[b].id;
    });
    found.records.reserve(order.size());
    for (const quint32 at : order) found.records.push_back(readOrder[at]);
    return found;
}

} // namespace oldestFirst
