#include "data/namerelink.h"

#include "base/progress.h"
#include "base/progresspace.h"
#include "base/validate.h"
#include "data/database.h"
#include "data/identifiers.h"

#include <QHash>
#include <QSet>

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
        db::Statement rows = connection.prepare(QStringLiteral("SELECT id, prefix, name FROM tree ORDER BY id"));
        if (!rows.isValid()) return false;
        db::Statement::Step step;
        while ((step = rows.step()) == db::Statement::Step::Row) {
            const qint64 id = rows.integer(0);
            const QString name = rows.text(2);
            const QString full = (rows.text(1) + QLatin1Char(' ') + name).trimmed().toLower();
            exactNames_.insert(name, exactNames_.value(name, id)); // ids ascend: the first stays
            byFull_.insert(full, byFull_.value(full, id));
            byName_.insert(name.toLower(), byName_.value(name.toLower(), id));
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
    const auto quotedTable = identifiers::quotedTable(connection, table);
    const auto quotedName = identifiers::quotedColumn(connection, table, nameColumn);
    const auto quotedId = identifiers::quotedColumn(connection, table, idColumn);
    if (!quotedTable || !quotedName || !quotedId) return {}; // nothing of that kind to relink

    AnimalMap animals;
    if (!animals.load(connection)) return failure(connection);

    db::Statement rows = connection.prepare(
        QStringLiteral("SELECT id, %1, %3 FROM %2 WHERE %1 <> '' AND id > ? ORDER BY id")
            .arg(*quotedName, *quotedTable, *quotedId));
    if (!rows.isValid() || !rows.bind(1, aboveId)) return failure(connection);
    std::vector<std::pair<qint64, QString>> named;
    db::Statement::Step step;
    while ((step = rows.step()) == db::Statement::Step::Row) {
        if (fill == Fill::Unlinked && namesAnimal(animals, rows.text(2))) continue;
        named.emplace_back(rows.integer(0), rows.text(1));
    }
    if (step == db::Statement::Step::Error) return failure(connection);
    if (named.empty()) return {};

    db::Transaction transaction(connection);
    db::Statement update =
        connection.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ?").arg(*quotedTable, *quotedId));
    if (!update.isValid()) return failure(connection);
    RelinkResult result;
    const QString message = QStringLiteral("Relinking %1 records for Table %2").arg(idColumn, table.toUpper());
    const int total = static_cast<int>(named.size());
    progress::Pace pace;
    for (int row = 0; row < total; ++row) {
        if ((row + 1) % 20 == 0 && pace.due()) progress::showProgressMessage(message, total, row + 1, {});
        // Stored form on both sides: the text as the row holds it.
        const QString text = validate::rma(named[row].second);
        if (text.trimmed().isEmpty() || text.compare(QLatin1String("unknown"), Qt::CaseInsensitive) == 0) continue;
        const std::optional<qint64> animal = exact ? animals.exact(text) : animals.inexact(text);
        if (!animal) continue;
        update.reset();
        if (!update.bind(1, QString::number(*animal)) || !update.bind(2, named[row].first)
            || update.step() == db::Statement::Step::Error)
            return failure(connection);
        ++result.linked;
    }
    if (!transaction.commit()) return failure(connection);
    return result;
}

} // namespace convert
