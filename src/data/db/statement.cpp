#include "data/db/database.h"
#include "data/db/filecopies.h"
#include "data/db/lockwait.h"

#include "base/backgroundrun.h"
#include "base/guiwait.h"
#include "base/language.h"

#include <sqlite3.h>

#include <QScopedValueRollback>

#include <utility>

namespace db {
namespace {

// A column's bytes as text, without a copy; a null pointer for NULL. A blob
// is read as a blob: asking SQLite for its text would make the column report
// itself as a text from then on, and sort among the texts.
QByteArray textBytes(sqlite3_stmt* stmt, int column)
{
    const int type = sqlite3_column_type(stmt, column);
    if (type == SQLITE_NULL) return {};
    const void* bytes = type == SQLITE_BLOB ? sqlite3_column_blob(stmt, column) : sqlite3_column_text(stmt, column);
    const int size = sqlite3_column_bytes(stmt, column);
    return QByteArray::fromRawData(bytes ? static_cast<const char*>(bytes) : "", size);
}

} // namespace

Statement::Statement(Connection& connection, sqlite3_stmt* stmt)
    : connection_(&connection), stmt_(stmt), commitAside_(connection.commitAside_)
{
}

Statement::~Statement()
{
    waitForCommitAside();
    sqlite3_finalize(stmt_);
}

Statement::Statement(Statement&& other) noexcept
    : connection_(std::exchange(other.connection_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr)),
      commitAside_(std::move(other.commitAside_))
{
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        waitForCommitAside();
        sqlite3_finalize(stmt_);
        connection_ = std::exchange(other.connection_, nullptr);
        stmt_ = std::exchange(other.stmt_, nullptr);
        commitAside_ = std::move(other.commitAside_);
    }
    return *this;
}

void Statement::waitForCommitAside() const
{
    if (commitAside_) commitAside_->finish();
}

bool Statement::bind(int index, const QVariant& value)
{
    if (!stmt_) return false;
    waitForCommitAside();
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt_, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob64(stmt_, index, bytes.constData(), static_cast<sqlite3_uint64>(bytes.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray utf8 = value.toString().toUtf8();
            rc = sqlite3_bind_text64(stmt_, index, utf8.constData(), static_cast<sqlite3_uint64>(utf8.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
    }
    connection_->noteResult(rc);
    return rc == SQLITE_OK;
}

bool Statement::bindAll(const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i) {
        if (!bind(i + 1, values.at(i))) return false;
    }
    return true;
}

namespace {

// Whether the statement begins a transaction by taking the write lock.
bool takesWriteLock(sqlite3_stmt* statement)
{
    const QByteArray sql = QByteArray(sqlite3_sql(statement)).simplified().toUpper();
    return sql.startsWith("BEGIN IMMEDIATE") || sql.startsWith("BEGIN EXCLUSIVE");
}

} // namespace

Statement::Step Statement::step()
{
    if (!stmt_) return Step::Error;
    // Its own flags only: the statement is not the one stepping aside.
    const bool firstStep = !sqlite3_stmt_busy(stmt_);
    // A BEGIN that takes the write lock writes nothing yet: the program's own
    // waits before a write come at the transaction's first write.
    const bool beginsWriting = firstStep && takesWriteLock(stmt_);
    const bool startsWrite = firstStep && !sqlite3_stmt_readonly(stmt_) && !beginsWriting;
    if (startsWrite && connection_->commitUnderWay()) {
        // Asked inside the wait of the connection's commit: it would run in
        // that transaction, or after its failure in none.
        connection_->refuseWhileCommitting();
        return Step::Error;
    }
    if (startsWrite && connection_->transactionBelowWait()) {
        // Asked inside a wait of the code whose transaction is open: it
        // would run in that transaction, and fall with it unsaid.
        connection_->refuseInsideWait();
        return Step::Error;
    }
    waitForCommitAside();
    // Nothing is written into a file put in the place of the one opened (nor
    // into one removed): its first write looks, the rest of its transaction
    // goes where that one went.
    if (startsWrite && !connection_->transactionWrote() && connection_->fileReplaced()) {
        connection_->refuseReplaced();
        return Step::Error;
    }
    if (startsWrite && connection_->writerElsewhere()) {
        // One writer at a time: this write would wait on the worker's lock.
        connection_->refuseWhileWriterElsewhere();
        return Step::Error;
    }
    if (startsWrite && connection_->commitsOnItsOwn(stmt_)) return stepInTransactionOfItsOwn();
    // A file that cannot be written here is never written: a write on it
    // reaches the connection's own temporary tables or is refused, and
    // waits for no copy or reader of the file.
    const bool writesFile = startsWrite && !connection_->readOnly();
    // A statement that would change the file waits for a copy of it under
    // way; on the GUI thread inside the wait window, its events turning.
    // (A BEGIN that takes the write lock waits here too: the copy holds it.)
    if ((writesFile || beginsWriting) && fileCopies::anyUnderWay()) {
        const QString path = connection_->path();
        if (const QString text = fileCopies::waitText(path); !text.isEmpty())
            guiWait::wait(language::gl(text),
                          [path](int milliseconds) { return fileCopies::waitUntilCopied(path, milliseconds); });
    }
    // The write's commit waits until the program's own readers of the file
    // (a list filled aside, the reads beside an opening) have let go of it:
    // on the GUI thread that wait comes first, inside the wait window, not
    // in SQLite's busy wait. Once the transaction has written it holds the
    // file, and readers that start later wait for it instead.
    if (writesFile && !connection_->transactionWrote() && guiWait::onGuiThread()) {
        const QString path = connection_->path();
        if (background::readersAtWork(path)) {
            const QScopedValueRollback waiting(connection_->writeWaiting_, true);
            guiWait::wait(language::gl(QStringLiteral("Reading the database")),
                          [path](int milliseconds) { return background::waitForReadersOf(path, milliseconds); });
        }
    }
    CommitAside::Outcome outcome = connection_->stepMaybeAside(stmt_);
    // Another program's hold of the file met by the statement's first step
    // on the GUI thread is waited out inside the wait window, and the step
    // made again; not by a COMMIT (rolled back as it failed) nor by a write
    // of a transaction that has written already (part of it may be in).
    if (outcome.code == SQLITE_BUSY && firstStep && !connection_->commitUnderWay() && !connection_->transactionWrote()
        && lockWait::waitsHere()) {
        const QString path = connection_->path();
        const lockWait::Need need = startsWrite || beginsWriting ? lockWait::Need::Write : lockWait::Need::Read;
        while (outcome.code == SQLITE_BUSY && connection_->isOpen()) {
            if (!lockWait::waitedOut(outcome.code, path, need)) {
                outcome.message = lockWait::stoppedWords();
                break;
            }
            sqlite3_reset(stmt_);
            outcome = connection_->stepMaybeAside(stmt_);
        }
    }
    const int rc = outcome.code;
    connection_->noteResult(rc, outcome.message);
    if (startsWrite) connection_->noteWriteStep();
    if (rc == SQLITE_ROW) return Step::Row;
    if (rc == SQLITE_DONE) return Step::Done;
    return Step::Error;
}

Statement::Step Statement::stepInTransactionOfItsOwn()
{
    Connection& connection = *connection_;
    if (!connection.begin()) return Step::Error;
    const Step step = this->step();
    if (step == Step::Done) return connection.commit() ? Step::Done : Step::Error;
    connection.rollback();  // keeps the error that led here
    return step;
}

void Statement::reset()
{
    if (!stmt_) return;
    waitForCommitAside();
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

sqlite3_stmt* Statement::row() const
{
    // The row read last lives in the connection's memory, which a commit made
    // aside may be using: a read waits for that commit first.
    waitForCommitAside();
    return stmt_;
}

int Statement::columnCount() const { return stmt_ ? sqlite3_column_count(row()) : 0; }

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(row(), column));
}

bool Statement::isNull(int column) const { return sqlite3_column_type(row(), column) == SQLITE_NULL; }

bool Statement::isBlob(int column) const { return sqlite3_column_type(row(), column) == SQLITE_BLOB; }

bool Statement::isInteger(int column) const { return sqlite3_column_type(row(), column) == SQLITE_INTEGER; }

QString Statement::text(int column) const
{
    const QByteArray bytes = textBytes(row(), column);
    return bytes.isNull() ? QString() : QString::fromUtf8(bytes);
}

qint64 Statement::integer(int column) const { return sqlite3_column_int64(row(), column); }

double Statement::real(int column) const { return sqlite3_column_double(row(), column); }

SortValue::Kind Statement::kind(int column) const
{
    switch (sqlite3_column_type(row(), column)) {
    case SQLITE_NULL: return SortValue::Kind::Null;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return SortValue::Kind::Number;
    case SQLITE_BLOB: return SortValue::Kind::Blob;
    default: return SortValue::Kind::Text;
    }
}

QByteArray Statement::textInPlace(int column) const
{
    const QByteArray bytes = textBytes(row(), column);
    return bytes.isNull() ? QByteArray::fromRawData("", 0) : bytes;
}

SortValue Statement::sortValue(int column) const
{
    sqlite3_stmt* const statement = row();
    // The type is read first: asking for the text converts a number in place.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
        const bool isInteger = sqlite3_column_type(statement, column) == SQLITE_INTEGER;
        const qint64 integer = sqlite3_column_int64(statement, column);
        const double real = sqlite3_column_double(statement, column);
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return SortValue::number(integer, real, isInteger, QByteArray(bytes, sqlite3_column_bytes(statement, column)));
    }
    case SQLITE_BLOB:
        return SortValue::blob(blob(column));
    default: {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return SortValue::text(QByteArray(bytes, sqlite3_column_bytes(statement, column)));
    }
    }
}

QByteArray Statement::blob(int column) const
{
    const void* bytes = sqlite3_column_blob(row(), column);
    return bytes ? QByteArray(static_cast<const char*>(bytes), sqlite3_column_bytes(stmt_, column)) : QByteArray();
}

QVariant Statement::value(int column) const
{
    if (isNull(column)) return {};
    if (isBlob(column)) return blob(column);
    return text(column);
}

} // namespace db
