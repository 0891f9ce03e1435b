#pragma once
// A thin RAII layer over SQLCipher's sqlite3 API: a connection and a prepared
// statement whose values always travel as bound parameters.

#include "data/db/commitaside.h"
#include "data/db/fileidentity.h"
#include "data/db/readonlyfile.h"
#include "data/db/hotjournal.h"
#include "data/db/sortvalue.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>

class QTimer;

#include <atomic>
#include <functional>
#include <memory>
#include <future>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class HerdCaches;

namespace db {

class Statement;

class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the file (creating it when `create`) under the key in force and
    // checks that it can be read: a wrong key or a file that is no database
    // leaves the connection closed and returns false.
    bool open(const QString& path, const QByteArray& key, bool create = false);
    // The same for reading only: every write on the connection fails, so
    // another herd's file or a copy being read is never changed.
    bool openReadOnly(const QString& path, const QByteArray& key);
    // The file `other` has open, for reading only and under the key it was
    // opened with (none for a plain file): a worker's own connection beside
    // it. False while `other` is closed.
    bool openReadOnlyBeside(const Connection& other);
    // Inside a wait of the GUI thread (base/guiwait.h) a connection shared
    // through a std::shared_ptr (a herd's) stays open until the wait has
    // unwound, then closes if it is still that opening: the code waiting
    // below still reads it and its caches.
    void close();
    bool isOpen() const { return handle_ != nullptr; }
    // A file opened for writing that cannot be written here (its folder,
    // the user's rights, a read-only disk): it was opened for reading, and
    // its every write fails with SQLITE_READONLY in readOnlyWords(). False
    // for a connection opened for reading on purpose, and while closed.
    bool readOnly() const;
    QString readOnlyWords() const;
    // While a commit is made aside (see below) the caller waits for it first.
    sqlite3* handle() const
    {
        commitAside_->finish();
        return handle_;
    }
    QString path() const { return path_; }

    // The file and its key, for a worker's own connection to it, which it
    // opens for writing with open(File).
    struct File {
        QString path;
        QByteArray key;
    };
    File file() const { return {path_, key_}; }
    bool open(const File& file);

    // Runs one statement with its bound values; false on an error, which
    // lastError() then describes.
    [[nodiscard]] bool exec(const QString& sql, const QVariantList& values = {});
    Statement prepare(const QString& sql);

    // Transactions nest: only the outermost begin and commit reach the
    // database, so a caller's transaction can wrap helpers that commit their
    // own writes. A rollback at any depth abandons the whole transaction.
    [[nodiscard]] bool begin();
    [[nodiscard]] bool commit();
    void rollback();
    // The outermost transaction lasts until its COMMIT's outcome is in (and a
    // failed one is rolled back): while that COMMIT steps, here or aside
    // (commitUnderWay), the connection is still in it, and begin() and every
    // write asked meanwhile (inside the wait) are refused. So are they inside
    // any wait of the GUI thread (base/guiwait.h) that the code holding the
    // transaction open is waiting in (a write waiting for the program's
    // readers, a copy under way): what a timer or a hand-back writes there
    // would join a transaction that is not its own, and fall with it unsaid.
    int transactionDepth() const { return depth_; }
    bool inTransaction() const { return depth_ > 0; }
    bool commitUnderWay() const { return committing_; }
    // Runs `action` once, right after the open transaction's outermost commit
    // has put it into the file; a rollback or close drops it. A later call
    // within the same transaction replaces the earlier action.
    void runAfterCommit(std::function<void()> action);

    bool errorFlag() const { return errorCode_ != 0; }
    int lastErrorCode() const { return errorCode_; }
    QString lastError() const { return errorMessage_; }
    // What stopped the last opening at the journal beside the file (a
    // journal not its own, one that cannot be read, one that needs write
    // access to roll back, a file that failed its check after the roll-back);
    // None when the journal stopped nothing. lastError() says it in words.
    hotJournal::Outcome journalRefusal() const { return journalRefusal_; }
    qint64 lastInsertId() const;

    // Records the outcome of the last statement run on this connection, in
    // SQLite's words unless `message` gives the error's own.
    void noteResult(int code, const QString& message = {});

    // A state of the file as this connection sees it: which opening, how many
    // rows it has changed since, and the commits of other connections. Two
    // equal stamps mean that nothing was written in between.
    struct ChangeStamp {
        quint64 opening = 0;
        qint64 changes = -1;
        qint64 dataVersion = -1;
        friend bool operator==(const ChangeStamp&, const ChangeStamp&) = default;
    };
    ChangeStamp changeStamp() const;
    // The file's data version as the caches of this connection count it
    // (PRAGMA data_version): it moves when another connection commits,
    // except for the program's own short writes beside it taken as this
    // connection's (tookSideWrite). -1 while closed or unreadable.
    qint64 dataVersion() const;

    // Whether the file at the path is no longer the one this opening reads
    // (another file put in its place, another copied into it, or none left
    // there): looked at now, and once found it stays so for the opening,
    // which refuses every write from then on; the user is told once
    // (data/db/fileidentity.h). False while closed.
    bool fileReplaced() const;
    // What stood at the path as it opened.
    const FileIdentity& identity() const { return identity_; }

    // The rows a connection wrote since it opened, for the connection whose
    // writes they are made for.
    struct Written {
        QHash<QByteArray, quint64> tables;  // lower-case table name -> rows
        std::vector<qint64> animalRows;     // ids of `tree`, in order
    };
    Written written() const;
    // For the program's own short writes made on a worker's connection to
    // this file (the list of animals viewed, a stored coefficient put
    // right): `versionBefore` is rawDataVersion() read here before the
    // worker began; once the worker's commit is in the file, its rows count
    // as written through this connection and the data version it moved as
    // unmoved, so that the caches take the rows in instead of reading the
    // whole file again. A commit of another program landing in between
    // would count as the worker's: the program runs none of its own writers
    // beside such a write. GUI thread.
    qint64 rawDataVersion() const;
    // The same read without waiting, neither inside the wait window nor in
    // SQLite's busy wait: none while another connection's lock keeps it out.
    std::optional<qint64> rawDataVersionUnlessHeld() const;
    // The side write begins: returns its `versionBefore`, read without
    // waiting (the program's own writes never hold the window): none while
    // another connection's lock keeps that read out, and then the side
    // write does not begin. Until its end is heard (tookSideWrite, or
    // sideWriteUntold for one that failed), the data version stays as it
    // was: the worker's commit reaches the file before the GUI thread hears
    // of it, and a cache that looked meanwhile would read the whole file
    // again, and again once the rows were taken. tookSideWrite reads the
    // version without waiting too: behind another connection's lock the
    // worker's commits count as another connection's.
    std::optional<qint64> beginSideWrite();
    void tookSideWrite(qint64 versionBefore, const Written& written);
    // A side write whose rows are not known: its commits, if any, count as
    // another connection's.
    void sideWriteUntold();
    // The opening of the stamp alone, read without a statement (0 while
    // closed).
    quint64 opening() const { return handle_ ? opening_ : 0; }

    // For caches of what was read: how often this connection was opened,
    // and per table a number that grows with every row written to it
    // through this connection. A write SQLite does not report row by row
    // (emptying a whole table) counts as a write to every table.
    quint64 openCount() const { return openCount_; }
    quint64 writeCount(const QString& table) const;
    // Rows of `table` written through a worker's own connection to the same
    // file count as written through this one, for the caches above.
    void noteWrittenElsewhere(const QString& table);

    // For a cache of the whole herd kept current across this connection's
    // own writes: the ids of the rows of `tree` it wrote (inserted, changed
    // or deleted), the latest few thousand kept. `animalRowsNoted` counts
    // every one noted since the opening; `animalRowsSince` gives those noted
    // after such a count, in order (an id may come more than once), none
    // when some of them are no longer kept. `rowsReported` counts the rows
    // of every table SQLite reported one by one: less than the changes
    // counted means a write not reported row by row (emptying a table).
    quint64 animalRowsNoted() const { return animalRowsBase_ + animalRows_.size(); }
    std::optional<std::vector<qint64>> animalRowsSince(quint64 noted) const;
    quint64 rowsReported() const { return rowsReported_; }

    // One writer at a time: while a long write runs on a worker's own
    // connection to this file (held through a WriterHold), this connection
    // holds no transaction (begin() refuses), refuses every statement that
    // would write (its step fails with SQLITE_BUSY, as a failed write the
    // caller reports) and reads nothing; what reads
    // lazily from it asks here and waits.
    bool writerElsewhere() const { return writersElsewhere_ > 0; }
    // A write on this connection waits, inside the wait window, for the
    // program's readers of the file before its first step: what is handed
    // back meanwhile is older than that write.
    bool writeWaiting() const { return writeWaiting_; }

private:
    friend class WriterHold;
    friend class Statement;
    friend class ::HerdCaches;

    // The error of a write this connection refuses while a worker writes,
    // and while its own commit is under way.
    void refuseWhileWriterElsewhere();
    void refuseWhileCommitting();
    void refuseInsideWait();
    void refuseReplaced();
    // Whether the open transaction was begun further out than a wait of the
    // GUI thread the caller runs inside.
    bool transactionBelowWait() const;
    // Whether the open transaction has written (and so holds the file's
    // write lock until it ends); told by each write's step.
    bool transactionWrote() const;
    void noteWriteStep();

    bool openWith(const QString& path, const QByteArray& key, int accessFlags);
    // PRAGMA data_version (-1 while closed or unreadable); `code` is the
    // read's outcome. Another connection's lock is waited out only when
    // `waitOutLocks` (inside the wait window on the GUI thread).
    qint64 readDataVersion(bool waitOutLocks, int& code) const;
    // The rows of a side write, counted as this connection's own.
    void noteSideRows(const Written& written);
    // The journal beside the file settled before an opening: false, the
    // refusal noted, where the opening stops at it.
    bool settleJournal(const QString& path, const QByteArray& key, hotJournal::Outcome& outcome);
    // Makes `handle`, opened and read under `key`, this connection's opening.
    void tookOpening(const QString& path, const QByteArray& key, sqlite3* handle, FileIdentity identity,
                     int accessFlags);
    // A commit (or a write outside a transaction, which commits itself)
    // from the GUI thread waits on the disk for its syncs: where the wait
    // window can stand, its COMMIT steps aside (data/db/commitaside.h).
    CommitAside::Outcome stepMaybeAside(sqlite3_stmt* statement);
    // Whether a write step outside a transaction is made as a transaction
    // of its own (to commit as above).
    bool commitsOnItsOwn(sqlite3_stmt* statement) const;
    static void noteRowWritten(void* connection, int operation, const char* database, const char* table,
                               long long rowId);
    void noteAnimalRow(qint64 rowId);

    sqlite3* handle_ = nullptr;
    quint64 opening_ = 0;
    quint64 openCount_ = 0;
    QHash<QByteArray, quint64> tableWrites_; // lower-case table name -> rows written
    quint64 rowsReported_ = 0;
    std::vector<qint64> animalRows_;  // the latest ids of `tree` written
    quint64 animalRowsBase_ = 0;      // ids noted before the first kept
    // What writeCount() saw last, to find writes that were not reported.
    mutable qint64 changesSeen_ = 0;
    mutable quint64 rowsSeen_ = 0;
    mutable quint64 unreported_ = 0;
    QString path_;
    FileIdentity identity_;
    mutable fileIdentity::Change change_ = fileIdentity::Change::None;
    QByteArray key_;  // what the file was opened under, for connections beside it
    int depth_ = 0;
    int writersElsewhere_ = 0;
    int transactionWaits_ = 0;  // the GUI thread's waits under way as the outermost begin came
    bool rollbackOnly_ = false;
    bool wroteInTransaction_ = false;
    bool writeWaiting_ = false;
    std::function<void()> afterCommit_;
    int errorCode_ = 0;
    QString errorMessage_;
    readOnlyFile::Reason readOnlyReason_ = readOnlyFile::Reason::None;
    hotJournal::Outcome journalRefusal_ = hotJournal::Outcome::None;
    // What the herd of this opening keeps of the file (data/lineage/herdcaches.h):
    // made on its first use, ended by close(), so that a reopened connection
    // starts with none.
    std::shared_ptr<HerdCaches> herdCaches_;
    // Data versions moved by the program's own writes beside this opening.
    qint64 sideVersions_ = 0;
    quint64 sideRows_ = 0;  // and the rows they wrote
    qint64 sideWriteFrom_ = -1;  // raw data version as the side write under way began
    bool committing_ = false;  // the outermost COMMIT is stepping, here or aside
    // Shared with the statements, which may outlive the connection.
    std::shared_ptr<CommitAside> commitAside_ = std::make_shared<CommitAside>();
};

// The writer state of the herd's connection for one long write on another
// connection to the same file: taken on the GUI thread before the write
// starts and let go of there once the write has ended (also when its
// result was dropped). While it lives the connection reads nothing, and its
// page cache, which the write makes stale, is let go of in small slices on
// the GUI thread's turns: the first read after the write would otherwise
// free it all at once (on a studbook, a hundred thousand pages: tens of
// milliseconds in one turn). Its cache size is restored as the hold ends.
class WriterHold {
public:
    // The hold, or none when the connection is closed, has a transaction
    // open or another writer holds it already.
    static std::shared_ptr<WriterHold> take(const std::shared_ptr<Connection>& connection);
    ~WriterHold();
    WriterHold(const WriterHold&) = delete;
    WriterHold& operator=(const WriterHold&) = delete;

    // Runs once the hold is let go of (for the lists to show what they can
    // read again).
    void whenReleased(std::function<void()> action) { released_ = std::move(action); }

private:
    explicit WriterHold(const std::shared_ptr<Connection>& connection);
    // Lowers the connection's cache by one slice; false once nothing is left.
    bool releaseCacheSlice();

    std::weak_ptr<Connection> connection_;
    std::function<void()> released_;
    std::optional<qint64> cacheSize_; // the connection's PRAGMA cache_size as it was
    std::unique_ptr<QTimer> cacheRelease_;
};

// Begins a (nested) transaction and rolls it back when it goes out of scope
// without commit(), also on an exception.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool isActive() const { return active_; }
    [[nodiscard]] bool commit();

private:
    Connection& connection_;
    bool active_ = false;
};

// Opens the file under the key, or a plain (unencrypted) file without one;
// `usedKey` tells which, so that a copy of it can be written alike.
bool openUnderKeyOrPlain(Connection& connection, const QString& path, const QByteArray& key, QByteArray& usedKey,
                         bool readOnly = false);

// Copies the whole database of `source` into the file `target` through
// SQLite's online backup, so the copy is one consistent state even while
// others use the file. The copy is encrypted with `key` (the same key as the
// source, as SQLCipher's backup needs), written under a temporary name in the
// target's folder and renamed over the target; on failure the target is
// unchanged and `error` says why.
[[nodiscard]] bool backupTo(Connection& source, const QString& target, const QByteArray& key, QString* error = nullptr);
// The same in steps, for a worker: `stop` raised ends it between steps (false,
// the target unchanged, no temporary file left), and `copied` is told the
// pages copied and their count after each. The copy is one whole state: the
// source's read snapshot holds from the first step to the last.
using PagesCopied = std::function<void(int copied, int pages)>;
[[nodiscard]] bool backupTo(Connection& source, const QString& target, const QByteArray& key, QString* error,
                            const std::atomic<bool>* stop, const PagesCopied& copied);

// Copies the file of `source` byte for byte into the file `target` (under a
// temporary name in the target's folder, renamed over it) while `source`
// holds a read snapshot, so that no commit reaches the file during the copy.
// The copy is the same database under the same key; nothing is decrypted or
// encrypted again, which makes it many times faster than backupTo on a
// large encrypted file. The copy is not synced to disk: for copies that
// serve undo, not for files the user keeps. On failure the target is
// unchanged and `error` says why.
// `beforePlacing`, when given, is told the whole copy's temporary path just
// before it takes the target's name.
[[nodiscard]] bool copyFileOf(Connection& source, const QString& target, QString* error = nullptr,
                              const std::function<void(const QString&)>& beforePlacing = {});

class Statement {
public:
    enum class Step { Row, Done, Error };

    Statement() = default;
    Statement(Connection& connection, sqlite3_stmt* stmt);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool isValid() const { return stmt_ != nullptr; }
    bool bind(int index, const QVariant& value);   // index starts at 1
    bool bindAll(const QVariantList& values);
    Step step();
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    bool isNull(int column) const;
    bool isBlob(int column) const;
    // Whether the column holds a whole number (not text, a real or NULL).
    bool isInteger(int column) const;
    QString text(int column) const;
    // The column as a whole number, as SQLite converts it (0 for a null).
    qint64 integer(int column) const;
    // The column as a number, as SQLite converts it (0 for a null).
    double real(int column) const;
    QByteArray blob(int column) const;
    SortValue sortValue(int column) const;
    SortValue::Kind kind(int column) const;
    // A text column's UTF-8 bytes without a copy: valid until the next step
    // or reset, for look-ups only.
    QByteArray textInPlace(int column) const;
    // The column as the record set keeps it: null, a blob, or its text.
    QVariant value(int column) const;

private:
    // A write outside a transaction, made as one (its commit as above).
    Step stepInTransactionOfItsOwn();
    // The statement, for reading its current row once no commit is made aside.
    sqlite3_stmt* row() const;
    // Returns once a commit of its connection made aside is in: until then
    // the statement's memory is the connection's, which that step uses.
    void waitForCommitAside() const;

    Connection* connection_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::shared_ptr<const CommitAside> commitAside_;
};

} // namespace db
