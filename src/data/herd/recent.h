#pragma once
// The recently viewed animals of the open database (table `recent`): one row
// per animal viewed, kept while the database is open and cut to the newest
// 40 when it closes. Ids are stored and compared as they are, never escaped.
// Each function works on the herd's connection it is given; a connection
// that is not open counts as no database.

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace db { class Connection; }

namespace recent {

// How many rows the table keeps when the database closes.
inline constexpr int keptOnClose = 40;

// One row of the search pane's recent list.
struct RecentAnimal {
    QString id;    // tree.id as text: the row's tag
    QString name;  // the animal's stored name, unescaped
    friend bool operator==(const RecentAnimal&, const RecentAnimal&) = default;
};

// Records that the animal was viewed at `now`: removes its earlier row and
// adds a new one. An empty id changes nothing.
void AddRecent(db::Connection& connection, const QString& id, const QDateTime& now = QDateTime::currentDateTime());
// The same for a view the user does not wait for: the row is written on a
// worker's own connection to the file, once the program's own readers of it
// are done (the reads beside an opening), with the time of `now` (sooner
// when the list itself is asked for or cleared), so that neither they nor
// the disk hold the window; nothing is written should the connection close
// or open again meanwhile. GUI thread.
void AddRecentOnceRead(const std::shared_ptr<db::Connection>& connection, const QString& id,
                       const QDateTime& now = QDateTime::currentDateTime());
// Removes one row of the id, if any; failures pass silently.
void checkForRecentAndDelete(db::Connection& connection, const QString& id);
// Empties the table, the views put off first. True when it did (or it was
// empty), so the pane empties its list and result line; false leaves them
// as they were: a failure, or the views put off could not be made now (a
// long write holds the file, the connection's commit is under way) and
// still wait, the table left as it is.
[[nodiscard]] bool ClearRecent(db::Connection& connection);
// The rows of the pane's recent list, newest first, the views put off made
// first; animals no longer in the database are skipped (their rows stay in
// the table). Empty without a database or on a failure. None while a long
// write holds the file: nothing is read (the list shown stays as it is, to
// be read once the write has ended), and the views put off wait for its end.
// Inside the wait of the connection's commit it reads the stored rows,
// without the views that wait for that commit.
[[nodiscard]] std::optional<std::vector<RecentAnimal>> loadRecent(db::Connection& connection);
// Whether an animal with this id exists; false without a database.
bool checkIdExists(db::Connection& connection, const QString& id);
// Cuts the table to its newest rows on close, the views put off made first;
// a failure, or views that cannot be made now, leave it as it was.
void limitRecent(db::Connection& connection);

} // namespace recent
