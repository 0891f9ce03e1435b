#include "data/herd/recent.h"

#include "base/messages.h"
#include "data/db/afterreaders.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/errorlog.h"
#include "data/db/rowrecord.h"

#include <memory>
#include <optional>
#include <vector>

namespace recent {

namespace {

db::Connection* openDatabase(db::Connection& connection) { return connection.isOpen() ? &connection : nullptr; }

// The moment as SQL date-time text, so that ordering the text orders the times.
QString sqlDateTime(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A herd that cannot be written keeps the animals viewed for this opening
// only: a temporary table of the connection (gone as it closes) stands in
// front of the file's (SQLite looks in its temporary tables first), holding
// what the file held. False, logged, when it cannot be made; the file is
// never written.
bool keepInMemory(db::Connection& connection)
{
    const auto made = dataConnect::GetRecordset(
        connection, QStringLiteral("SELECT 1 FROM sqlite_temp_master WHERE type = 'table' AND name = 'recent'"));
    if (made) return true;
    db::Transaction transaction(connection);
    const bool kept = transaction.isActive()
                      && connection.exec(QStringLiteral(
                          "CREATE TEMP TABLE recent (id integer NOT NULL PRIMARY KEY, nameId varChar, dateAdded varChar)"))
                      && connection.exec(QStringLiteral("INSERT INTO temp.recent (id, nameId, dateAdded) "
                                                        "SELECT id, nameId, dateAdded FROM main.recent"))
                      && transaction.commit();
    if (!kept) Error::writeErrorLog(QStringLiteral("recent.keepInMemory"), connection.lastError());
    return kept;
}

} // namespace

namespace {

// The row of the view written; what is to be told of a failure, told by the
// caller on the GUI thread (none when written).
db::afterReaders::Told recordRecent(db::Connection& connection, const QString& id, const QDateTime& now)
{
    // A file no longer at its path takes nothing: the user is told of it once.
    if (id.isEmpty() || connection.fileReplaced()) return {};
    db::Connection* database = openDatabase(connection);
    if (!database) {
        return [] { messages::msgBox(QStringLiteral("Save Recent Id ") + QStringLiteral("No database is open")); };
    }
    // Removal and insert land in the file together, or neither does.
    db::Transaction transaction(*database);
    if (!transaction.isActive()) {
        return [error = database->lastError()] { messages::msgBox(QStringLiteral("Save Recent Id ") + error); };
    }
    checkForRecentAndDelete(*database, id);
    RowRecord row;
    row.setValue(QStringLiteral("nameId"), id);
    row.setValue(QStringLiteral("dateAdded"), sqlDateTime(now));
    // The recent list never takes an auto-save copy. A refusal the insert's
    // own message tells is told once; any other failure gets the list's own
    // message.
    QString refusal;
    const bool inserted = dataConnect::insertQuietly(*database, row, QStringLiteral("recent"), refusal);
    if (inserted && transaction.commit()) return {};
    const QString error = database->lastError();
    return [inserted, refusal, error] {
        if (!inserted) dataConnect::reportSaveError(QStringLiteral("recent"), refusal);
        if (!inserted && dataConnect::showsSaveError(error)) return;
        messages::msgBox(QStringLiteral("Save Recent Id ") + error);
    };
}

} // namespace

void AddRecent(db::Connection& connection, const QString& id, const QDateTime& now)
{
    if (const db::afterReaders::Told told = recordRecent(connection, id, now)) told();
}

void AddRecentOnceRead(const std::shared_ptr<db::Connection>& connection, const QString& id, const QDateTime& now)
{
    if (id.isEmpty()) return;
    if (connection && connection->readOnly()) {
        // Nothing to put off: no write reaches the file.
        if (keepInMemory(*connection)) AddRecent(*connection, id, now);
        return;
    }
    db::afterReaders::write(connection, QStringLiteral("recent"),
                            [id, now](db::Connection& own) { return recordRecent(own, id, now); });
}

void checkForRecentAndDelete(db::Connection& connection, const QString& id)
{
    db::Connection* database = openDatabase(connection);
    if (!database) return;
    const auto rs = dataConnect::GetRecordset(*database, QStringLiteral("SELECT * FROM recent WHERE nameId = ?"), {id});
    if (!rs) return;
    // Passed over quietly: an earlier row that stays only lists the animal
    // twice, and a database that refuses it refuses the insert after it too.
    (void)database->exec(QStringLiteral("DELETE FROM recent WHERE id = ?"),
                         {dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true)});
}

bool ClearRecent(db::Connection& connection)
{
    db::Connection* database = openDatabase(connection);
    if (!database) return true;  // nothing to clear: the pane still empties its list
    // A read-only herd's list is its opening's alone.
    if (database->readOnly()) return keepInMemory(*database) && database->exec(QStringLiteral("DELETE FROM temp.recent"));
    // The views put off go too. While they cannot be made (a long write
    // holds the file, the connection's commit is under way) the table
    // cannot be emptied either: left as it is, the views still waiting.
    if (!db::afterReaders::writeHeld(connection)) return false;
    return database->exec(QStringLiteral("DELETE FROM recent"));
}

std::optional<std::vector<RecentAnimal>> loadRecent(db::Connection& connection)
{
    // The list asked for holds every view, those put off among them. While
    // a long write holds the file the herd's connection reads nothing: the
    // views wait for its end, and so does the list.
    if (!db::afterReaders::writeHeld(connection) && connection.writerElsewhere()) return std::nullopt;
    // One query instead of an existence look-up per row; rows of animals that
    // are gone fall out of the join and stay in the table.
    const auto rs = dataConnect::GetRecordset(connection,
        QStringLiteral("SELECT recent.nameId AS nameId, tree.name AS name FROM recent "
                       "JOIN tree ON tree.id = recent.nameId ORDER BY recent.dateAdded DESC, recent.id DESC"));
    std::vector<RecentAnimal> rows;
    if (!rs) return rows;  // no database, or a failed read: an empty list
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        rows.push_back({dataConnect::GetFieldString(rs.get(), QStringLiteral("nameId"), true),
                        dataConnect::GetFieldString(rs.get(), QStringLiteral("name"))});
    }
    return rows;
}

bool checkIdExists(db::Connection& connection, const QString& id)
{
    return dataConnect::GetRecordset(connection, QStringLiteral("SELECT id FROM tree WHERE id = ?"), {id}) != nullptr;
}

void limitRecent(db::Connection& connection)
{
    // The views put off are the file's too; while they cannot be made the
    // table cannot be cut either, and stays as it is.
    db::Connection* database = openDatabase(connection);
    // A read-only herd's list goes with its opening.
    if (!database || database->readOnly() || !db::afterReaders::writeHeld(connection)) return;
    db::Transaction transaction(*database);
    if (!transaction.isActive()) return;
    db::Statement count = database->prepare(QStringLiteral("SELECT COUNT(*) AS total FROM recent"));
    if (count.step() != db::Statement::Step::Row) return;
    const qint64 total = count.text(0).toLongLong();
    count = db::Statement();  // finished before the delete runs
    if (total > keptOnClose
        && !database->exec(QStringLiteral("DELETE FROM recent WHERE id NOT IN "
                                          "(SELECT id FROM recent ORDER BY dateAdded DESC, id DESC LIMIT ?)"),
                           {keptOnClose})) {
        return;
    }
    // Passed over quietly: a trim that does not land leaves the table as it
    // was, and the next close trims it again.
    (void)transaction.commit();
}

} // namespace recent
