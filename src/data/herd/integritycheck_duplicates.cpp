// What the report says of duplicate records: the rows that share name and
// registration, found by one pass in name order as the herd is read, and the
// records that share a name under another prefix or registration.
#include "data/herd/integritycheck_duplicates.h"

#include "data/herd/integritycheck_shared.h"

#include "data/db/dataconnect.h"
#include "data/animals/lookups.h"

#include <algorithm>
#include <string_view>

namespace integrity {

using detail::lineEnd;

namespace detail {

// --- rows sharing name and registration --------------------------------------

void PairFinder::add(const db::Statement& query, int nameColumn, int tagColumn, std::optional<qint64> id)
{
    // An unnamed row is never a duplicate, but it still ends the run before it.
    if (query.isNull(nameColumn)) {
        flush();
        return;
    }
    const db::SortValue::Kind nameType = query.kind(nameColumn);
    const char nameKind = nameType == db::SortValue::Kind::Blob ? 'b' : 't';
    const QByteArray name = query.textInPlace(nameColumn);
    // Number names are gathered by their text, so the number 12 and the text '12' count as one
    // name: flush() adds the text run's rows to those gathered here, and shared() compares them
    // together.
    if (nameType == db::SortValue::Kind::Number) {
        // The rows of the text it equals come later in name order.
        flush();
        Gathered& gathered = numberNames_[QByteArray(name.constData(), name.size())];
        addEntry(query, tagColumn, id, gathered.entries, gathered.tags);
        return;
    }
    // Equal names must arrive one after another, since a name that comes back after a different
    // one starts a new run. Text and blob names with the same bytes stay apart. The name is copied
    // because the run outlives the row it came from.
    if (!inRun_ || nameKind != runKind_ || name != runName_) {
        flush();
        inRun_ = true;
        runKind_ = nameKind;
        runName_ = QByteArray(name.constData(), name.size());
    }
    addEntry(query, tagColumn, id, entries_, tags_);
}

// Call this once the last row is added. The flush comes first because no later row has closed the
// last run, and that run may still belong to a number name. The ids were collected in name order,
// so they are sorted to come out ascending.
std::vector<qint64> PairFinder::shared()
{
    flush();
    for (Gathered& gathered : numberNames_) pick(gathered.entries, gathered.tags);
    numberNames_.clear();
    std::sort(shared_.begin(), shared_.end());
    return std::move(shared_);
}

void PairFinder::addEntry(const db::Statement& query, int tagColumn, std::optional<qint64> id,
                          std::vector<Entry>& entries, std::string& tags)
{
    // A row without a registration is left out, while an empty one that is not NULL takes part
    // like any other value.
    if (query.isNull(tagColumn)) return;
    Entry entry;
    entry.kind = query.isBlob(tagColumn) ? 'b' : 't';
    const QByteArray tag = query.textInPlace(tagColumn);
    // An offset is kept, not a pointer, because the pool may move in memory as it grows.
    entry.at = tags.size();
    entry.size = std::size_t(tag.size());
    entry.id = id;
    tags.append(tag.constData(), entry.size);
    entries.push_back(entry);
}

void PairFinder::flush()
{
    // Blob runs are never merged with number names.
    if (inRun_ && runKind_ == 't' && !numberNames_.isEmpty()) {
        const auto found = numberNames_.find(runName_);
        if (found != numberNames_.end()) {
            for (Entry entry : entries_) {
                // The tag moves to the other pool, so its offset is made anew after the copy: with
                // 5 bytes there already and a tag of 3, the size becomes 8 and the entry starts at
                // 5.
                found->tags.append(tags_, entry.at, entry.size);
                entry.at = found->tags.size() - entry.size;
                found->entries.push_back(entry);
            }
            // Emptied so that these rows are not picked here and again in shared().
            entries_.clear();
        }
    }
    if (entries_.size() > 1) pick(entries_, tags_);
    entries_.clear();
    tags_.clear();
    inRun_ = false;
}

// Sorting puts equal registrations side by side, and each group of two or more gives its ids. Tags
// A, B, A become A, A, B: the first two are noted, and B, alone, is passed over.
void PairFinder::pick(std::vector<Entry>& entries, const std::string& tags)
{
    const auto bytes = [&tags](const Entry& e) { return std::string_view(tags).substr(e.at, e.size); };
    std::sort(entries.begin(), entries.end(), [&bytes](const Entry& a, const Entry& b) {
        return a.kind != b.kind ? a.kind < b.kind : bytes(a) < bytes(b);
    });
    for (std::size_t first = 0; first < entries.size();) {
        std::size_t end = first + 1;
        while (end < entries.size() && entries[end].kind == entries[first].kind
               && bytes(entries[end]) == bytes(entries[first]))
            ++end;
        if (end - first > 1) {
            for (std::size_t i = first; i < end; ++i) {
                // An entry without an id still makes its group count as shared, but has nothing to
                // report itself.
                if (entries[i].id) shared_.push_back(*entries[i].id);
            }
        }
        first = end;
    }
}

} // namespace detail

// --- the listings -----------------------------------------------------------

QStringList FindDuplicateNames(db::Connection& connection, bool warnings)
{
    // COUNT(DISTINCT prefix) ignores NULL, so a name needs two different prefixes that are set to
    // be listed as a warning.
    const QString sql =
        warnings ? QStringLiteral("SELECT id, name, prefix FROM duplicate_records WHERE name IN (SELECT name FROM "
                                  "duplicate_records GROUP BY name HAVING COUNT(DISTINCT prefix) > 1) ORDER by name;")
                 : QStringLiteral("SELECT id,name,tag,fatherId,motherId FROM duplicate_records WHERE (prefix,name,tag) "
                                  "IN (SELECT prefix,name,tag FROM duplicate_records GROUP BY prefix,name,tag HAVING "
                                  "COUNT(*) > 1) ORDER by name;");
    QStringList texts;
    const auto rs = dataConnect::GetRecordset(connection, sql);
    if (!rs) return texts;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        const QString id = dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true);
        QString text = QLatin1Char('#') + id + QLatin1Char(' ')
                       + dataConnect::readAnimal(connection, id).titleName();
        if (warnings) {
            text += QStringLiteral(" has the same name as another record but a different prefix or registration");
            text += QStringLiteral("\n\n");
        } else {
            text += QStringLiteral(" is a duplicate record");
            // Offspring are looked up only for a record with neither parent, as one parent already
            // connects it.
            if (dataConnect::GetFieldString(rs.get(), QStringLiteral("fatherId"), true).isEmpty()
                && dataConnect::GetFieldString(rs.get(), QStringLiteral("motherId"), true).isEmpty()) {
                const auto children = dataConnect::GetRecordset(
                    connection, QStringLiteral("SELECT id FROM tree WHERE fatherId = ? OR motherId = ?"), {id, id});
                if (!children) text += QStringLiteral(" and is not connected to any other record");
            }
            text += lineEnd;
        }
        texts << text;
    }
    return texts;
}

// Needs index_ loaded, as the ids come from there. False makes prepare() end the run without a
// report.
bool CheckRun::listDuplicatesAndNames()
{
    db::Connection& connection = herd_.connection();
    // A table left behind by an earlier run that failed half-way would block
    // this one. The rows whose name and registration occur more than once,
    // found as the records were read, in the order of their ids as a pass
    // over the table meets them.
    if (!connection.exec(QStringLiteral("DROP TABLE IF EXISTS temp.duplicate_records;"))
        || !connection.exec(QStringLiteral("DROP TABLE IF EXISTS temp.duplicate_ids;"))
        || !connection.exec(QStringLiteral("CREATE TEMP TABLE duplicate_ids (id INTEGER PRIMARY KEY);")))
        return false;
    {
        // The ids must be distinct, or the primary key refuses the insert and the run ends. The
        // block releases the statement before its table is dropped.
        db::Statement insert = connection.prepare(QStringLiteral("INSERT INTO temp.duplicate_ids VALUES (?)"));
        if (!insert.isValid()) return false;
        for (const qint64 id : index_.sharedNameAndTag()) {
            const bool done = insert.bind(1, id) && insert.step() == db::Statement::Step::Done;
            // Reset before the result is looked at, since a statement that has been stepped takes
            // no new binding until then.
            insert.reset();
            if (!done) return false;
        }
    }
    if (!connection.exec(QStringLiteral(
            "CREATE TEMP TABLE duplicate_records AS SELECT id, name, tag, fatherId, motherId, prefix FROM tree "
            "WHERE id IN (SELECT id FROM temp.duplicate_ids) ORDER BY id;"))
        || !connection.exec(QStringLiteral("DROP TABLE temp.duplicate_ids;")))
        return false;
    const QStringList duplicates = FindDuplicateNames(connection, false);
    if (!duplicates.isEmpty()) {
        duplicatesFound_ = true;
        // Rows are counted in pairs, rounded down: 4 rows give 2 errors, 3 give 1. Setting the
        // count loses nothing, as no check has added to it yet in this run.
        findings_.errorCount = duplicates.size() / 2;
        findings_.errors += duplicates.join(QString());
    }
    findings_.warnings += FindDuplicateNames(connection, true).join(QString());
    return connection.exec(QStringLiteral("DROP TABLE duplicate_records;"));
}

} // namespace integrity
