#include "data/namerelink.h"

#include "base/progress.h"
#include "base/progresspace.h"
#include "base/validate.h"
#include "data/database.h"
#include "data/identifiers.h"

#include <QHash>
#include <QSet>

#include <QStringList>
#include <QVariantList>

#include <map>
#include <optional>
#include <vector>

namespace convert {
namespace {

struct Candidate {
    qint64 id;
    QString prefixedName; // lower case
};

// The target's animals, read once: the three look-ups of the inexact match.
class AnimalMap {
public:
    bool load(db::Connection& connection)
    {
        // In no particular order, so that SQLite can read the names from an
        // index instead of the wide table: the lowest id is kept by hand.
        db::Statement rows = connection.prepare(QStringLiteral("SELECT id, prefix, name FROM tree"));
        if (!rows.isValid()) return false;
        const auto keepLowest = [](QHash<QString, qint64>& map, const QString& key, qint64 id) {
            auto found = map.find(key);
            if (found == map.end()) map.insert(key, id);
            else if (id < *found) *found = id;
        };
        db::Statement::Step step;
        while ((step = rows.step()) == db::Statement::Step::Row) {
            const qint64 id = rows.integer(0);
            const QString name = rows.text(2);
            const QString full = (rows.text(1) + QLatin1Char(' ') + name).trimmed().toLower();
            keepLowest(exactNames_, name, id);
            keepLowest(byFull_, full, id);
            keepLowest(byName_, name.toLower(), id);
            all_.push_back({id, full});
            ids_.insert(id);
        }
        return step != db::Statement::Step::Error;
    }

    std::optional<qint64> exact(const QString& text) const
    {
        auto found = exactNames_.constFind(text);
        // Blanks typed around a name are no part of it.
        if (found == exactNames_.constEnd()) found = exactNames_.constFind(text.trimmed());
        if (found == exactNames_.constEnd()) return std::nullopt;
        return *found;
    }

    bool has(qint64 id) const { return ids_.contains(id); }

    std::optional<qint64> inexact(const QString& text) const
    {
        const QString key = text.trimmed().toLower();
        if (const auto found = byFull_.constFind(key); found != byFull_.constEnd()) return *found;
        if (const auto found = byName_.constFind(key); found != byName_.constEnd()) return *found;
        // Containment is a guess: only a single candidate is taken.
        std::optional<qint64> only;
        for (const Candidate& candidate : all_) {
            if (!candidate.prefixedName.contains(key)) continue;
            if (only) return std::nullopt;
            only = candidate.id;
        }
        return only;
    }

private:
    QHash<QString, qint64> exactNames_;
    QHash<QString, qint64> byFull_;
    QHash<QString, qint64> byName_;
    std::vector<Candidate> all_;
    QSet<qint64> ids_;
};

// Whether the id text names one of the animals.
bool namesAnimal(const AnimalMap& animals, const QString& idText)
{
    bool number = false;
    const qint64 id = idText.trimmed().toLongLong(&number);
    return number && animals.has(id);
}

RelinkResult failure(db::Connection& connection)
{
    return {false, connection.lastError(), 0};
}

} // namespace

RelinkResult convertNameRecordToNewId(db::Connection& connection, const QString& table, const QString& nameColumn,
                                      const QString& idColumn, bool exact, qint64 aboveId, Fill fill)
{
    const NameToId columns[] = {{nameColumn, idColumn}};
    return convertNameRecordsToNewIds(connection, table, columns, exact, aboveId, fill);
}

namespace {

// A row of the table with the names it holds and the ids it may gain.
struct NamedRow {
    qint64 id;
    std::vector<QString> names; // empty where the row's id stays
};

// One statement per set of id columns a row gains, made when first needed.
class IdUpdates {
public:
    IdUpdates(db::Connection& connection, QString table, QStringList idColumns)
        : connection_(connection), table_(std::move(table)), idColumns_(std::move(idColumns))
    {
    }

    db::Statement& forColumns(unsigned columns)
    {
        db::Statement& update = updates_[columns];
        if (update.isValid()) return update;
        QStringList sets;
        for (qsizetype column = 0; column < idColumns_.size(); ++column)
            if (columns & (1u << column)) sets << idColumns_.at(column) + QStringLiteral(" = ?");
        update = connection_.prepare(
            QStringLiteral("UPDATE %1 SET %2 WHERE id = ?").arg(table_, sets.join(QStringLiteral(", "))));
        return update;
    }

private:
    db::Connection& connection_;
    QString table_;
    QStringList idColumns_; // quoted
    std::map<unsigned, db::Statement> updates_;
};

} // namespace

RelinkResult convertNameRecordsToNewIds(db::Connection& connection, const QString& table,
                                        std::span<const NameToId> columns, bool exact, qint64 aboveId, Fill fill)
{
    constexpr size_t mostColumns = 8; // the update sets are bits of an unsigned
    const auto quotedTable = identifiers::quotedTable(connection, table);
    if (!quotedTable || columns.empty() || columns.size() > mostColumns) return {};
    QStringList names;
    QStringList ids;
    QStringList anyName;
    QStringList idNames;
    for (const NameToId& pair : columns) {
        const auto quotedName = identifiers::quotedColumn(connection, table, pair.nameColumn);
        const auto quotedId = identifiers::quotedColumn(connection, table, pair.idColumn);
        if (!quotedName || !quotedId) return {}; // nothing of that kind to relink
        names << *quotedName;
        ids << *quotedId;
        anyName << *quotedName + QStringLiteral(" <> ''");
        idNames << pair.idColumn;
    }

    AnimalMap animals;
    if (!animals.load(connection)) return failure(connection);

    QStringList selected;
    for (qsizetype column = 0; column < names.size(); ++column) selected << names.at(column) << ids.at(column);
    db::Statement rows = connection.prepare(
        QStringLiteral("SELECT id, %1 FROM %2 WHERE (%3) AND id > ? ORDER BY id")
            .arg(selected.join(QStringLiteral(", ")), *quotedTable, anyName.join(QStringLiteral(" OR "))));
    if (!rows.isValid() || !rows.bind(1, aboveId)) return failure(connection);
    std::vector<NamedRow> named;
    db::Statement::Step step;
    while ((step = rows.step()) == db::Statement::Step::Row) {
        NamedRow row{rows.integer(0), std::vector<QString>(columns.size())};
        bool any = false;
        for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
            const int nameAt = 1 + 2 * column;
            if (rows.isNull(nameAt)) continue;
            const QString name = rows.text(nameAt);
            if (name.isEmpty() || (fill == Fill::Unlinked && namesAnimal(animals, rows.text(nameAt + 1)))) continue;
            row.names[static_cast<size_t>(column)] = name;
            any = true;
        }
        if (any) named.push_back(std::move(row));
    }
    if (step == db::Statement::Step::Error) return failure(connection);
    if (named.empty()) return {};

    db::Transaction transaction(connection);
    IdUpdates updates(connection, *quotedTable, ids);
    RelinkResult result;
    const QString message =
        QStringLiteral("Relinking %1 records for Table %2").arg(idNames.join(QStringLiteral(", ")), table.toUpper());
    const int total = static_cast<int>(named.size());
    progress::Pace pace;
    for (int row = 0; row < total; ++row) {
        if ((row + 1) % 20 == 0 && pace.due()) progress::showProgressMessage(message, total, row + 1, {});
        unsigned set = 0;
        QVariantList values;
        for (size_t column = 0; column < columns.size(); ++column) {
            // Stored form on both sides: the text as the row holds it.
            const QString text = validate::rma(named[row].names[column]);
            if (text.trimmed().isEmpty() || text.compare(QLatin1String("unknown"), Qt::CaseInsensitive) == 0) continue;
            const std::optional<qint64> animal = exact ? animals.exact(text) : animals.inexact(text);
            if (!animal) continue;
            set |= 1u << column;
            values << QString::number(*animal);
        }
        if (set == 0) continue;
        values << named[row].id;
        db::Statement& update = updates.forColumns(set);
        if (!update.isValid()) return failure(connection);
        update.reset();
        if (!update.bindAll(values) || update.step() == db::Statement::Step::Error) return failure(connection);
        result.linked += static_cast<int>(values.size()) - 1;
    }
    if (!transaction.commit()) return failure(connection);
    return result;
}

} // namespace convert
