#include "data/repair/namerelink.h"

#include "base/progress.h"
#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/progresspace.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/identifiers.h"
#include "data/lineage/idindex.h"
#include "data/lineage/parentloops.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace convert {
namespace {

struct Candidate {
    qint64 id;
    QString prefixedName; // lower case
    std::optional<parentLink::Parent> sex;
    mysystem::Date dob;
};

// What the animal looked up is to be: any animal, or a parent of a child.
struct Wanted {
    std::optional<parentLink::Parent> as;
    mysystem::Date childDob;
};

// Nothing found; an animal; namesakes of which none may be the parent; or
// an animal whose link would make the child its own ancestor.
struct Found {
    enum class Kind { None, Animal, Refused, Loop } kind = Kind::None;
    qint64 id = 0;
};

// Stored birth dates, most of them SQL dates read without the locale parser.
// A herd has far fewer days than animals, and a day's local midnight costs a
// time zone look-up each time it is made: each is made once.
class StoredDates {
public:
    mysystem::Date of(const QString& text)
    {
        if (text.trimmed().isEmpty()) return std::nullopt;
        const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
        if (!date.isValid()) return mysystem::convSqlToDate(text);
        auto known = midnights_.constFind(date.toJulianDay());
        if (known == midnights_.constEnd()) known = midnights_.insert(date.toJulianDay(), QDateTime(date, QTime(0, 0)));
        return *known;
    }

private:
    QHash<qint64, QDateTime> midnights_;
};

using Namesakes = std::vector<size_t>; // indices into the candidates, lowest id first

// How the names are to be matched, and whether the row pass asks which ids
// name an animal: what the map holds.
struct MapUse {
    bool exact = false;
    bool ids = false;
    bool parents = false; // the stored parent links, to refuse a loop
};

// A stored parent id as a row id; none for an empty or other text.
std::optional<qint64> storedId(const QString& text)
{
    return ids::plainNumber(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
}

// The target's animals, read once: the look-ups of the match asked for (the
// exact one, or the three of the inexact one).
class AnimalMap {
public:
    bool load(db::Connection& connection, const User& settings, const MapUse& use, StoredDates& dates)
    {
        // Older files may lack the sex or birth date: every animal may then be.
        const auto column = [&connection](const char* name) {
            return identifiers::quotedColumn(connection, QStringLiteral("tree"), QLatin1String(name))
                .value_or(QStringLiteral("''"));
        };
        // In no particular order, so that SQLite can read the names from an
        // index instead of the wide table: the ids are sorted by hand.
        db::Statement rows = connection.prepare(QStringLiteral("SELECT id, prefix, name, %1, %2, %3, %4 FROM tree")
                                                    .arg(column("sex"), column("dob"), column("fatherId"),
                                                         column("motherId")));
        if (!rows.isValid()) return false;
        db::Statement::Step step;
        while ((step = rows.step()) == db::Statement::Step::Row) {
            const qint64 id = rows.integer(0);
            const QString name = rows.text(2);
            const size_t index = all_.size();
            if (use.exact) {
                all_.push_back({id, {}, parentLink::fitsAs(settings, rows.text(3)), dates.of(rows.text(4))});
                exactNames_[name].push_back(index);
            } else {
                const QString full = (rows.text(1) + QLatin1Char(' ') + name).trimmed().toLower();
                all_.push_back({id, full, parentLink::fitsAs(settings, rows.text(3)), dates.of(rows.text(4))});
                byFull_[full].push_back(index);
                byName_[name.toLower()].push_back(index);
            }
            if (use.ids) ids_.insert(id);
            if (use.parents) parents_.addRow(id, storedId(rows.text(5)), storedId(rows.text(6)));
        }
        if (step == db::Statement::Step::Error) return false;
        parents_.finish();
        const auto byId = [this](size_t a, size_t b) { return all_[a].id < all_[b].id; };
        for (auto* map : {&exactNames_, &byFull_, &byName_})
            for (Namesakes& namesakes : *map) std::sort(namesakes.begin(), namesakes.end(), byId);
        return true;
    }

    Found exact(const QString& text, const Wanted& wanted) const
    {
        auto found = exactNames_.constFind(text);
        // Blanks typed around a name are no part of it.
        if (found == exactNames_.constEnd()) found = exactNames_.constFind(text.trimmed());
        if (found == exactNames_.constEnd()) return {};
        return chosen(*found, wanted);
    }

    bool has(qint64 id) const { return ids_.contains(id); }

    // The parent links as stored and as the relinks so far set them.
    lineage::ParentLoops& parents() { return parents_; }

    Found inexact(const QString& text, const Wanted& wanted) const
    {
        const QString key = text.trimmed().toLower();
        if (const auto found = byFull_.constFind(key); found != byFull_.constEnd()) return chosen(*found, wanted);
        if (const auto found = byName_.constFind(key); found != byName_.constEnd()) return chosen(*found, wanted);
        // Containment is a guess: only a single candidate is taken.
        std::optional<size_t> only;
        for (size_t index = 0; index < all_.size(); ++index) {
            if (!all_[index].prefixedName.contains(key)) continue;
            if (only) return {};
            only = index;
        }
        if (!only) return {};
        return chosen(Namesakes{*only}, wanted);
    }

private:
    // The lowest id of the right sex, else of no known sex, among those that
    // may be the parent.
    Found chosen(const Namesakes& namesakes, const Wanted& wanted) const
    {
        if (!wanted.as) return {Found::Kind::Animal, all_[namesakes.front()].id};
        std::optional<qint64> unknownSex;
        for (const size_t index : namesakes) {
            const Candidate& candidate = all_[index];
            if (candidate.sex && *candidate.sex != *wanted.as) continue;
            if (candidate.dob && wanted.childDob && *candidate.dob >= *wanted.childDob) continue;
            if (candidate.sex) return {Found::Kind::Animal, candidate.id};
            if (!unknownSex) unknownSex = candidate.id;
        }
        if (unknownSex) return {Found::Kind::Animal, *unknownSex};
        return {Found::Kind::Refused, 0};
    }

    QHash<QString, Namesakes> exactNames_;
    QHash<QString, Namesakes> byFull_;
    QHash<QString, Namesakes> byName_;
    std::vector<Candidate> all_;
    QSet<qint64> ids_;
    lineage::ParentLoops parents_;
};

// The parent an id column of the table links, if it links one.
std::optional<parentLink::Parent> parentColumn(const QString& table, const QString& idColumn)
{
    if (table.compare(QLatin1String("tree"), Qt::CaseInsensitive) != 0) return std::nullopt;
    if (idColumn.compare(QLatin1String("fatherId"), Qt::CaseInsensitive) == 0) return parentLink::Parent::Father;
    if (idColumn.compare(QLatin1String("motherId"), Qt::CaseInsensitive) == 0) return parentLink::Parent::Mother;
    return std::nullopt;
}

// Whether the id text names one of the animals.
bool namesAnimal(const AnimalMap& animals, const QString& idText)
{
    bool number = false;
    const qint64 id = idText.trimmed().toLongLong(&number);
    return number && animals.has(id);
}

RelinkResult failure(db::Connection& connection)
{
    RelinkResult result;
    result.ok = false;
    result.error = connection.lastError();
    return result;
}

} // namespace

RelinkResult convertNameRecordToNewId(db::Connection& connection, const User& settings, const QString& table,
                                      const QString& nameColumn, const QString& idColumn, bool exact, qint64 aboveId,
                                      Fill fill)
{
    const NameToId columns[] = {{nameColumn, idColumn}};
    return convertNameRecordsToNewIds(connection, settings, table, columns, exact, aboveId, fill);
}

namespace {

// A row of the table with the names it holds and the ids it may gain.
struct NamedRow {
    qint64 id;
    std::vector<QString> names; // empty where the row's id stays
    QString childName;          // of a `tree` row whose parents are looked up
    mysystem::Date childDob;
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

namespace {

// The columns of one relink as the file spells them, quoted, and the parent
// each id column links.
struct RelinkColumns {
    QString table; // quoted
    QStringList names;
    QStringList ids;
    QStringList idNames; // as the caller named them
    std::vector<std::optional<parentLink::Parent>> wanted;
};

// Nothing when the table or one of the columns is not in the file: nothing
// of that kind to relink.
std::optional<RelinkColumns> relinkColumns(db::Connection& connection, const QString& table,
                                           std::span<const NameToId> columns)
{
    constexpr size_t mostColumns = 8; // the update sets are bits of an unsigned
    const auto quotedTable = identifiers::quotedTable(connection, table);
    if (!quotedTable || columns.empty() || columns.size() > mostColumns) return std::nullopt;
    RelinkColumns relink{*quotedTable, {}, {}, {}, {}};
    for (const NameToId& pair : columns) {
        const auto quotedName = identifiers::quotedColumn(connection, table, pair.nameColumn);
        const auto quotedId = identifiers::quotedColumn(connection, table, pair.idColumn);
        if (!quotedName || !quotedId) return std::nullopt;
        relink.names << *quotedName;
        relink.ids << *quotedId;
        relink.idNames << pair.idColumn;
        relink.wanted.push_back(parentColumn(table, pair.idColumn));
    }
    return relink;
}

// What each column of each row finds (row by row, the columns in turn).
std::vector<Found> lookUp(const std::vector<NamedRow>& named, const AnimalMap& animals,
                          const std::vector<std::optional<parentLink::Parent>>& wanted, bool exact)
{
    std::vector<Found> found;
    found.reserve(named.size() * wanted.size());
    for (const NamedRow& row : named) {
        for (size_t column = 0; column < wanted.size(); ++column) {
            // Stored form on both sides: the text as the row holds it.
            const QString text = validate::rma(row.names[column]);
            if (text.trimmed().isEmpty() || text.compare(QLatin1String("unknown"), Qt::CaseInsensitive) == 0) {
                found.push_back({});
                continue;
            }
            const Wanted want{wanted[column], row.childDob};
            found.push_back(exact ? animals.exact(text, want) : animals.inexact(text, want));
        }
    }
    return found;
}

// Turns each parent found that would make its child its own ancestor, given
// the stored links and the links found before it, into a refusal; the links
// kept stay set in `links` for the passes after this one.
void refuseLoops(const std::vector<NamedRow>& named, const std::vector<std::optional<parentLink::Parent>>& wanted,
                 lineage::ParentLoops& links, std::vector<Found>& found)
{
    std::vector<lineage::ParentLoops::Link> taken;
    std::vector<size_t> takenAt;
    for (size_t row = 0; row < named.size(); ++row) {
        for (size_t column = 0; column < wanted.size(); ++column) {
            const Found& one = found[row * wanted.size() + column];
            if (!wanted[column] || one.kind == Found::Kind::None) continue;
            const auto side = *wanted[column] == parentLink::Parent::Father ? lineage::ParentLoops::Side::Sire
                                                                             : lineage::ParentLoops::Side::Dam;
            const bool animal = one.kind == Found::Kind::Animal;
            links.set(named[row].id, side, animal ? std::optional<qint64>(one.id) : std::nullopt);
            if (!animal) continue;
            taken.push_back({named[row].id, side});
            takenAt.push_back(row * wanted.size() + column);
        }
    }
    for (const size_t position : links.refuseLoops(taken)) found[takenAt[position]] = {Found::Kind::Loop, 0};
}

// The relink of the rows above the mark through the animals read before.
RelinkResult relinkRows(db::Connection& connection, const QString& table, const RelinkColumns& columns,
                        AnimalMap& animals, StoredDates& dates, bool exact, qint64 aboveId, Fill fill)
{
    const std::vector<std::optional<parentLink::Parent>>& wanted = columns.wanted;
    const bool parents = std::any_of(wanted.begin(), wanted.end(), [](const auto& as) { return as.has_value(); });
    const size_t count = wanted.size();
    QStringList selected;
    QStringList anyName;
    for (qsizetype column = 0; column < columns.names.size(); ++column) {
        selected << columns.names.at(column) << columns.ids.at(column);
        anyName << columns.names.at(column) + QStringLiteral(" <> ''");
    }
    const int childAt = 1 + 2 * static_cast<int>(count);
    if (parents) {
        const auto dob = identifiers::quotedColumn(connection, table, QStringLiteral("dob"));
        selected << QStringLiteral("name") << dob.value_or(QStringLiteral("''"));
    }
    db::Statement rows = connection.prepare(
        QStringLiteral("SELECT id, %1 FROM %2 WHERE (%3) AND id > ? ORDER BY id")
            .arg(selected.join(QStringLiteral(", ")), columns.table, anyName.join(QStringLiteral(" OR "))));
    if (!rows.isValid() || !rows.bind(1, aboveId)) return failure(connection);
    std::vector<NamedRow> named;
    db::Statement::Step step;
    while ((step = rows.step()) == db::Statement::Step::Row) {
        NamedRow row{rows.integer(0), std::vector<QString>(count), {}, {}};
        bool any = false;
        for (int column = 0; column < static_cast<int>(count); ++column) {
            const int nameAt = 1 + 2 * column;
            if (rows.isNull(nameAt)) continue;
            const QString name = rows.text(nameAt);
            if (name.isEmpty() || (fill == Fill::Unlinked && namesAnimal(animals, rows.text(nameAt + 1)))) continue;
            row.names[static_cast<size_t>(column)] = name;
            any = true;
        }
        if (!any) continue;
        if (parents) {
            row.childName = rows.text(childAt);
            row.childDob = dates.of(rows.text(childAt + 1));
        }
        named.push_back(std::move(row));
    }
    if (step == db::Statement::Step::Error) return failure(connection);
    if (named.empty()) return {};

    std::vector<Found> found = lookUp(named, animals, wanted, exact);
    if (parents) refuseLoops(named, wanted, animals.parents(), found);

    db::Transaction transaction(connection);
    IdUpdates updates(connection, columns.table, columns.ids);
    RelinkResult result;
    const QString message = QStringLiteral("Relinking %1 records for Table %2")
                                .arg(columns.idNames.join(QStringLiteral(", ")), table.toUpper());
    const int total = static_cast<int>(named.size());
    progress::Pace pace;
    for (int row = 0; row < total; ++row) {
        if ((row + 1) % 20 == 0 && pace.due()) progress::showProgressMessage(message, total, row + 1, {});
        unsigned set = 0;
        int linked = 0;
        QVariantList values;
        for (size_t column = 0; column < count; ++column) {
            const Found& one = found[static_cast<size_t>(row) * count + column];
            if (one.kind == Found::Kind::None) continue;
            set |= 1u << column;
            if (one.kind != Found::Kind::Animal) {
                // An id carried in with the row would name some other animal.
                const auto why = one.kind == Found::Kind::Loop ? Refusal::OwnAncestor : Refusal::Namesakes;
                result.refused.push_back({named[row].childName, named[row].names[column], *wanted[column], why});
                values << QString();
                continue;
            }
            values << QString::number(one.id);
            ++linked;
        }
        if (set == 0) continue;
        values << named[row].id;
        db::Statement& update = updates.forColumns(set);
        if (!update.isValid()) return failure(connection);
        update.reset();
        if (!update.bindAll(values) || update.step() == db::Statement::Step::Error) return failure(connection);
        result.linked += linked;
    }
    if (!transaction.commit()) return failure(connection);
    return result;
}

MapUse mapUse(bool exact, Fill fill, bool parents) { return {exact, fill == Fill::Unlinked, parents}; }

bool linksParents(const QString& table, std::span<const NameToId> columns)
{
    return std::any_of(columns.begin(), columns.end(),
                       [&table](const NameToId& pair) { return parentColumn(table, pair.idColumn).has_value(); });
}

} // namespace

RelinkResult convertNameRecordsToNewIds(db::Connection& connection, const User& settings, const QString& table,
                                        std::span<const NameToId> columns, bool exact, qint64 aboveId, Fill fill)
{
    const std::optional<RelinkColumns> relink = relinkColumns(connection, table, columns);
    if (!relink) return {};
    StoredDates dates;
    AnimalMap animals;
    if (!animals.load(connection, settings, mapUse(exact, fill, linksParents(table, columns)), dates))
        return failure(connection);
    return relinkRows(connection, table, *relink, animals, dates, exact, aboveId, fill);
}

RelinkResult convertNameRecordsInTurn(db::Connection& connection, const User& settings, const QString& table,
                                      std::span<const NameToId> columns, bool exact, qint64 aboveId, Fill fill)
{
    StoredDates dates;
    std::optional<AnimalMap> animals;
    RelinkResult result;
    for (const NameToId& pair : columns) {
        const std::optional<RelinkColumns> relink = relinkColumns(connection, table, std::span(&pair, 1));
        if (!relink) continue;
        if (!animals) {
            animals.emplace();
            if (!animals->load(connection, settings, mapUse(exact, fill, linksParents(table, columns)), dates)) {
                result.ok = false;
                result.error = connection.lastError();
                return result;
            }
        }
        const RelinkResult one = relinkRows(connection, table, *relink, *animals, dates, exact, aboveId, fill);
        if (!one.ok) {
            result.ok = false;
            result.error = one.error;
            return result;
        }
        result.linked += one.linked;
        result.refused.insert(result.refused.end(), one.refused.begin(), one.refused.end());
    }
    return result;
}

RefusedWords RefusedWords::translated()
{
    return {language::gl(QStringLiteral("sire")), language::gl(QStringLiteral("dam")),
            language::gl(QStringLiteral("not linked (no male of that name born before)")),
            language::gl(QStringLiteral("not linked (no female of that name born before)")),
            language::gl(QStringLiteral("not linked (an animal cannot be its own ancestor)"))};
}

QString refusedParentLine(const RefusedParent& refused, const RefusedWords& words)
{
    const bool sire = refused.as == parentLink::Parent::Father;
    const QString& why =
        refused.why == Refusal::OwnAncestor ? words.ownAncestor : (sire ? words.noMale : words.noFemale);
    return validate::rpa(refused.child) + QStringLiteral(": ") + (sire ? words.sire : words.dam) + QLatin1Char(' ')
        + validate::rpa(refused.parent) + QLatin1Char(' ') + why;
}

QString refusedParentLine(const RefusedParent& refused) { return refusedParentLine(refused, RefusedWords::translated()); }

QString refusedParentsSummary(const std::vector<RefusedParent>& refused, size_t shownPerReason)
{
    if (refused.empty()) return {};
    const auto isLoop = [](const RefusedParent& one) { return one.why == Refusal::OwnAncestor; };
    const bool loops = std::any_of(refused.begin(), refused.end(), isLoop);
    const bool namesakes = !std::all_of(refused.begin(), refused.end(), isLoop);
    using language::gl;
    const QString why = !loops ? gl(QStringLiteral("parents not linked: their namesakes are of the other sex or not "
                                                   "born before the child"))
        : !namesakes ? gl(QStringLiteral("parents not linked: an animal cannot be its own ancestor"))
                     : gl(QStringLiteral("parents not linked: their namesakes are of the other sex or not born "
                                         "before the child, or an animal cannot be its own ancestor"));
    QStringList lines{QString::number(refused.size()) + QLatin1Char(' ') + why};
    // Each reason gets its own lines, so that a long list of one never hides
    // the other; what is left over is counted and left to the log.
    const RefusedWords words = RefusedWords::translated();
    for (const bool loop : {false, true}) {
        size_t shown = 0;
        size_t left = 0;
        for (const RefusedParent& one : refused) {
            if (isLoop(one) != loop) continue;
            if (shown < shownPerReason) {
                lines << refusedParentLine(one, words);
                ++shown;
            } else {
                ++left;
            }
        }
        if (left > 0)
            lines << gl(QStringLiteral("%1 more are named in the error log.")).arg(left);
    }
    return lines.join(QLatin1Char('\n'));
}

QString refusedParentsLog(const QString& source, const std::vector<RefusedParent>& refused, const RefusedWords& words)
{
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(refused.size()));
    for (const RefusedParent& one : refused) lines << refusedParentLine(one, words);
    const QString between = source.isEmpty() ? QStringLiteral("\n") : QLatin1Char('\n') + source + QStringLiteral(": ");
    return lines.join(between);
}

bool logRefusedParents(const QString& source, const std::vector<RefusedParent>& refused)
{
    const RefusedWords words = RefusedWords::translated();
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(refused.size()));
    for (const RefusedParent& one : refused) lines << refusedParentLine(one, words);
    // One entry per parent, the log opened once for them all.
    return Error::writeErrorLogLines(source, lines);
}

} // namespace convert
