#include "data/db/wholecopy.h"

#include "data/db/database.h"
#include "data/db/filecopies.h"
#include "base/backgroundwaited.h"
#include "base/language.h"

#include <sqlite3.h>

#include <QDir>

#include <optional>

namespace db {

struct HeldState::Snapshot {
    Connection connection;
    Statement pin; // a read left stepped: it holds the file's shared lock until it goes
};

namespace {

enum class Opened { Database, NoDatabase, Failed };

// Under the key first, then plain; only a file that is no database under
// either counts as none: a file another program holds is a failure, never
// bytes to copy as they stand.
Opened openSnapshot(Connection& connection, Statement& pin, const QString& path, const QByteArray& key, QString& why)
{
    for (const QByteArray& tried : {key, QByteArray()}) {
        if (connection.open(path, tried)) {
            pin = connection.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"));
            if (pin.isValid() && pin.step() == Statement::Step::Row) return Opened::Database;
            why = connection.lastError();
            return Opened::Failed;
        }
        const int code = connection.lastErrorCode();
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
            why = QStringLiteral("The database file is busy");
            return Opened::Failed;
        }
        if (code != SQLITE_NOTADB) {
            why = connection.lastError();
            return Opened::Failed;
        }
        if (tried.isEmpty()) break;
    }
    return Opened::NoDatabase;
}

} // namespace

HeldState::HeldState(const QString& path, const QByteArray& key, const QString& waitText)
    : path_(path), copying_(std::make_unique<fileCopies::CopyUnderWay>(path, waitText)),
      snapshot_(std::make_unique<Snapshot>())
{
    QString why;
    const Opened opened = openSnapshot(snapshot_->connection, snapshot_->pin, path, key, why);
    if (opened == Opened::Failed) error_ = path + QStringLiteral(": ") + why;
    if (opened != Opened::Database) {
        snapshot_.reset();
        copying_.reset();
    }
}

HeldState::~HeldState() = default;

std::unique_ptr<OpenedFile> HeldState::open() const
{
    if (snapshot_) return std::make_unique<OpenedFile>(snapshot_->connection);
    return std::make_unique<OpenedFile>(path_);
}

atomicFile::WriteResult HeldState::copyTo(const QString& target, bool overwrite, bool keepModificationTime,
                                          atomicFile::Access access, const std::atomic<bool>* stop) const
{
    if (!error_.isEmpty()) return atomicFile::WriteResult::failure(error_);
    const std::unique_ptr<OpenedFile> from = open();
    if (!from->isOpen()) return atomicFile::WriteResult::failure(QStringLiteral("Cannot read ") + path_);
    return atomicFile::copyFileReadThrough(path_, from->reader(), target, overwrite, keepModificationTime, access,
                                           stop, from->descriptor());
}

WholeStateCopy copyWholeStateWaited(const QString& path, const QByteArray& key, const QString& target,
                                    bool keepModificationTime, atomicFile::Access access, const QString& step,
                                    const QString& waitText)
{
    background::Outcome<WholeStateCopy> outcome = background::runWaited<WholeStateCopy>(
        step, [=](const std::atomic<bool>& stop, const background::Report& report) {
            report({step, 0, 0, true});
            WholeStateCopy copy;
            const HeldState held(path, key, waitText);
            copy.written = held.copyTo(target, true, keepModificationTime, access, &stop);
            copy.stopped = stop.load() && !copy.written;
            return copy;
        });
    if (outcome.failed()) return {atomicFile::WriteResult::failure(outcome.failure()), false};
    WholeStateCopy copy = std::move(*outcome.evenIfStopped());
    return copy;
}

QString copyStoppedText()
{
    return language::gl(QStringLiteral("The copy was stopped: no copy was made."));
}

WholeCopy::WholeCopy(const QString& path, const QByteArray& key, const QString& waitText, Error::LogTarget log)
    : log_(std::move(log))
{
    error_ = take(path, key, waitText);
}

QString WholeCopy::take(const QString& path, const QByteArray& key, const QString& waitText)
{
    const HeldState held(path, key, waitText);
    if (!held.error().isEmpty()) return held.error();
    const std::unique_ptr<OpenedFile> from = held.open();
    if (!from->isOpen()) return QStringLiteral("Cannot read ") + path;
    auto copy = std::make_unique<workRecord::WorkFile>(path, workRecord::Kind::File);
    if (!copy->isValid()) return copy->error();
    // Kept from here, also half-filled: it goes, logged, with the object.
    copy_ = std::move(copy);
    QString error;
    if (!fillFromOpenedFile(*from, copy_->path(), &error)) return error;
    return {};
}

QString WholeCopy::path() const
{
    return copy_ ? copy_->path() : QString();
}

WholeCopy::~WholeCopy()
{
    if (!copy_) return;
    const QString shown = QDir::toNativeSeparators(copy_->path());
    const QString reason = copy_->discard();
    // A copy that stays is noted: the next start removes it and logs that.
    (void)Error::writeErrorLog(log_, QStringLiteral("WholeCopy"),
                               reason.isEmpty() ? QStringLiteral("Removed the copy made for sending: ") + shown
                                                : QStringLiteral("The copy made for sending could not be removed: ")
                                                      + shown + QStringLiteral(" (") + reason + QLatin1Char(')'));
}

} // namespace db
