#include "data/herd/connectdata.h"

#include "data/db/lockwait.h"

#include "base/backgroundrun.h"
#include "base/childpath.h"
#include "base/guiwait.h"
#include "base/programsettings.h"
#include "base/language.h"
#include "base/progress.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_files.h"
#include "data/herd/conversions.h"
#include "data/db/database.h"
#include "data/db/afterreaders.h"
#include "data/db/databaseevents.h"
#include "data/db/dataconnect.h"
#include "data/herd/backup.h"
#include "data/herd/encryption.h"
#include "data/db/errorlog.h"
#include "data/db/hotjournal.h"
#include "data/herd/herd.h"
#include "data/herd/pendingsplit.h"
#include "data/herd/recent.h"
#include "data/db/schema.h"
#include "data/db/undodata.h"
#include "data/db/user.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <tuple>

#include <unistd.h>

namespace dataConnect {
namespace {

qint64 wholeNumber(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) return 0;
    return static_cast<qint64>(std::trunc(value));
}

// A file cut short keeps a readable first page, so the probe alone lets it
// through; the size must be whole pages as well.
bool isWholeFile(db::Connection& connection, const QString& path)
{
    db::Statement statement = connection.prepare(QStringLiteral("PRAGMA page_size"));
    if (!statement.isValid() || statement.step() != db::Statement::Step::Row) return false;
    const qint64 pageSize = statement.text(0).toLongLong();
    const qint64 size = QFileInfo(path).size();
    return pageSize > 0 && size > 0 && size % pageSize == 0;
}

// Every file of ours has the animals' table from its first connect on.
bool holdsAnimals(db::Connection& connection)
{
    db::Statement statement = connection.prepare(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND lower(name) = 'tree'"));
    return statement.isValid() && statement.step() == db::Statement::Step::Row;
}

// Whether every table of ours that the file holds has the columns the
// schema step cannot add (a bare "tree" of another program lacks dob, breed
// and the rest): a file that lacks one would fail wherever it is read. Says
// what is missing in the error log. Reads only.
bool holdsWholeTables(db::Connection& connection)
{
    const std::optional<QStringList> missing = schema::missingOriginalColumns(connection);
    if (missing && missing->isEmpty()) return true;
    Error::writeErrorLog(QStringLiteral("dataConnect.connectData"),
                         missing ? QStringLiteral("Not a herd file, it lacks ") + missing->join(QStringLiteral(", "))
                                 : QStringLiteral("Not a herd file: ") + connection.lastError());
    return false;
}

// A new file of ours has no tables until its first connect gives them.
bool holdsTables(db::Connection& connection)
{
    db::Statement statement =
        connection.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' LIMIT 1"));
    return statement.isValid() && statement.step() == db::Statement::Step::Row;
}

// The page size of the files this program encrypts.
qint64 encryptedPageSize()
{
    static const qint64 size = [] {
        db::Connection memory;
        if (!memory.open(QStringLiteral(":memory:"), QByteArray(), true)) return qint64(1024);
        db::Statement statement = memory.prepare(QStringLiteral("PRAGMA cipher_default_page_size"));
        const qint64 pageSize =
            statement.isValid() && statement.step() == db::Statement::Step::Row ? statement.text(0).toLongLong() : 0;
        return pageSize > 0 ? pageSize : qint64(1024);
    }();
    return size;
}

// The first bytes of every plain SQLite database; an encrypted one starts
// with random bytes instead.
bool startsAsPlainDatabase(const QString& path, bool& readable)
{
    static const QByteArray header("SQLite format 3\0", 16);
    QFile file(path);
    readable = file.open(QIODevice::ReadOnly);
    return readable && file.read(header.size()) == header;
}

// Why a file failed to open: SQLite says "not a database" both for a file
// under another key and for any other bytes. Another key leaves whole pages;
// anything else rarely does.
ConnectFailure openingFailure(const db::Connection& connection, const QString& path)
{
    switch (connection.journalRefusal()) {
    case db::hotJournal::Outcome::NeedsWrite: return ConnectFailure::UnfinishedChange;
    case db::hotJournal::Outcome::Unreadable: return ConnectFailure::JournalUnreadable;
    case db::hotJournal::Outcome::NotItsOwn: return ConnectFailure::JournalNotItsOwn;
    case db::hotJournal::Outcome::Damaged: return ConnectFailure::DamagedAfterRollBack;
    default: break;
    }
    switch (connection.lastErrorCode()) {
    case SQLITE_NOTADB:
        return QFileInfo(path).size() % encryptedPageSize() == 0 ? ConnectFailure::OtherKey : ConnectFailure::Damaged;
    case SQLITE_CORRUPT: return ConnectFailure::Damaged;
    case SQLITE_BUSY: return ConnectFailure::InUse;
    default: return ConnectFailure::Unreadable;
    }
}

// What the user is told of a file that failed its check after its roll-back:
// that, its newest backups in the Backups folder beside it, and Repair.
QString damagedAfterRollBackWords(const QString& path)
{
    const QFileInfo file(path);
    const QString backups = QDir::toNativeSeparators(file.dir().filePath(QStringLiteral("Backups")));
    constexpr int backupsNamed = 3;
    const QStringList newest = backupOptions::newestBackupsOf(file.fileName(), backups, backupsNamed);
    QString words = db::hotJournal::damagedWords(path, {}) + QLatin1Char('\n');
    if (newest.isEmpty()) {
        words += language::gl(QStringLiteral("No backup of it was found in")) + QLatin1Char(' ') + backups
                 + QLatin1Char('.');
    } else {
        words += language::gl(QStringLiteral("Its newest backups:"));
        for (const QString& backup : newest) words += QLatin1Char('\n') + QDir::toNativeSeparators(backup);
    }
    return words + QLatin1Char('\n')
           + language::gl(QStringLiteral("Restore it from a backup, or open it as it is and use Database > Repair "
                                         "(Error Check) to see what it still holds."));
}

// What keeps an opened encrypted file from being a herd file of ours; None
// when nothing does. Reads only.
ConnectFailure refusalOfEncrypted(db::Connection& connection, const QString& path)
{
    if (!isWholeFile(connection, path)) return ConnectFailure::Damaged;
    if (holdsTables(connection) && !holdsAnimals(connection)) return ConnectFailure::NotOurs;
    if (!holdsWholeTables(connection)) return ConnectFailure::NotOurs;
    return ConnectFailure::None;
}

// The same for an opened plain file, which must hold our tables already.
ConnectFailure refusalOfPlain(db::Connection& connection, const QString& path)
{
    if (!isWholeFile(connection, path)) return ConnectFailure::Damaged;
    // Another program's database: encrypting it and adding our tables would
    // make it useless to that program.
    if (!holdsAnimals(connection) || !holdsWholeTables(connection)) return ConnectFailure::NotOurs;
    return ConnectFailure::None;
}

// What the file's size and first bytes already say against it; None when
// it is to be opened, `plain` telling whether without a key.
ConnectFailure refusalBeforeOpening(const QString& path, bool& plain)
{
    const QFileInfo info(path);
    if (!info.exists()) return ConnectFailure::Missing;
    if (!info.isFile()) return ConnectFailure::Unreadable;
    if (info.size() == 0) return ConnectFailure::Empty;
    bool readable = false;
    plain = startsAsPlainDatabase(path, readable);
    return readable ? ConnectFailure::None : ConnectFailure::Unreadable;
}

// Opens a plain file of ours and encrypts it with the database key first.
ConnectFailure openPlainUnderKey(db::Connection& connection, const QString& path, const QByteArray& key)
{
    if (!connection.open(path, QByteArray())) {
        const ConnectFailure failure = openingFailure(connection, path);
        return failure == ConnectFailure::OtherKey ? ConnectFailure::Damaged : failure;
    }
    const ConnectFailure refusal = refusalOfPlain(connection, path);
    connection.close();
    if (refusal != ConnectFailure::None) return refusal;

    QString error;
    if (!encryption::encryptFile(path, key, &error)) {
        Error::writeErrorLog(QStringLiteral("dataConnect.connectData"), error);
        return ConnectFailure::Unwritable;
    }
    return connection.open(path, key) ? ConnectFailure::None : openingFailure(connection, path);
}

// Opens the file under the database key, encrypting a plain file of ours first.
// A failure leaves the file as it was: a missing or empty file (SQLite would
// take an empty file for a new database), one under another key, one that is
// no database, a database of another program, one cut short and one whose
// tables lack columns the schema step would not add.
ConnectFailure openUnderKey(db::Connection& connection, const QString& path)
{
    bool plain = false;
    const ConnectFailure refusal = refusalBeforeOpening(path, plain);
    if (refusal != ConnectFailure::None) return refusal;
    const QByteArray key = programSettings::databaseKey();
    if (plain) return openPlainUnderKey(connection, path, key);

    if (!connection.open(path, key)) return openingFailure(connection, path);
    ConnectFailure failure = refusalOfEncrypted(connection, path);
    // A look the user stopped, another program holding the file, is no refusal of it.
    if (failure != ConnectFailure::None && connection.lastErrorCode() == SQLITE_BUSY) failure = ConnectFailure::InUse;
    if (failure != ConnectFailure::None) connection.close();
    return failure;
}

// The machine's memory, 0 when it cannot be told.
qint64 physicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageBytes = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageBytes > 0 ? qint64(pages) * pageBytes : 0;
}

// Gives the connection the page cache its file's size calls for. A
// connection that has it already keeps its cached pages: setting another
// size on the way would drop some.
bool setCacheSize(db::Connection& connection)
{
    const auto pragma = [&connection](const QString& name, qint64& value) {
        db::Statement statement = connection.prepare(QStringLiteral("PRAGMA ") + name);
        if (!statement.isValid() || statement.step() != db::Statement::Step::Row) return false;
        value = statement.integer(0);
        return true;
    };
    qint64 pageSize = 0;
    qint64 filePages = 0;
    qint64 current = 0;
    if (!pragma(QStringLiteral("page_size"), pageSize) || !pragma(QStringLiteral("page_count"), filePages)
        || !pragma(QStringLiteral("cache_size"), current))
        return false;
    const qint64 wanted = cacheSizeFor(filePages, pageSize, physicalMemory());
    return current == wanted || connection.exec(QStringLiteral("PRAGMA cache_size = %1").arg(wanted));
}

std::shared_ptr<Herd> connectSteps(const QString& path, const HerdFolders& folders, ConnectFailure& failure,
                                   QString* reason)
{
    if (path.isEmpty()) {
        // The main window asks for a file and connects it itself.
        Q_EMIT DatabaseEvents::instance().openFile(QString(), false);
        failure = ConnectFailure::Failed;
        return nullptr;
    }
    const auto connection = std::make_shared<db::Connection>();
    const auto refuse = [&connection, reason](ConnectFailure why, ConnectFailure& failure) -> std::shared_ptr<Herd> {
        failure = why;
        if (reason) *reason = connection->lastError();
        return nullptr;
    };
    failure = openUnderKey(*connection, path);
    if (failure != ConnectFailure::None) return refuse(failure, failure);

    if (!setCacheSize(*connection)) {
        messages::msgBox(connection->lastError());
        return refuse(ConnectFailure::Failed, failure);
    }
    QString error;
    if (!makeFields(*connection, &error)) {
        messages::msgBox(error);
        return refuse(ConnectFailure::Failed, failure);
    }
    // A split cut off at its last steps is finished or dropped before anything reads the herd.
    pendingSplit::settle(*connection, connection->path(), programSettings::databaseKey());
    const auto user = std::make_shared<User>();
    // The herd's country decides how dates are typed while it is open.
    user->getSettings(*connection, User::ProgramDates::FollowCountry);
    // The file must still read under the key now that the schema is in.
    if (!connection->exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) return refuse(ConnectFailure::Failed, failure);
    failure = ConnectFailure::None;
    return std::make_shared<Herd>(connection, user, folders);
}


void showConversionProgress(int maximum, int value, const QString& message)
{
    progress::showMessage(message);
    progress::setProgress(maximum, value);
}

} // namespace

// At least 20000 pages and 32 MiB, which hold the whole of a herd's file and
// the index by name of a 500,000-animal studbook (files of this SQLCipher
// have pages of 1 KiB). A larger file gets an eighth of its pages, which
// holds the indexes the big lists walk (by name, by sire, by dam): a pass
// over an index larger than the cache pushes its own first pages out and
// reads and decrypts every page again at the next pass. The cache fills
// only as pages are read, so a small file never costs more than its own
// size; a sixteenth of the machine's memory bounds it.
qint64 cacheSizeFor(qint64 filePages, qint64 pageSize, qint64 memoryBytes)
{
    constexpr qint64 leastPages = 20000;
    constexpr qint64 leastBytes = 32 * 1024 * 1024;
    if (pageSize <= 0) return -leastBytes / 1024;
    const qint64 floorPages = std::max(leastPages, (leastBytes + pageSize - 1) / pageSize);
    const qint64 capPages = memoryBytes / 16 / pageSize;
    const qint64 wanted = std::min((std::max<qint64>(filePages, 0) + 7) / 8, capPages);
    if (wanted > floorPages) return wanted;
    // A negative size counts KiB instead of pages.
    return leastPages * pageSize >= leastBytes ? leastPages : -leastBytes / 1024;
}

bool useHerdCache(db::Connection& connection) { return setCacheSize(connection); }

std::shared_ptr<Herd> connectData(const QString& path, const HerdFolders& folders, ConnectFailure& failure,
                                  QString* reason)
{
    failure = ConnectFailure::Failed;
    try {
        return connectSteps(path, folders, failure, reason);
    } catch (const std::exception& error) {
        failure = ConnectFailure::Failed;
        messages::msgBox(QString::fromLocal8Bit(error.what()));
        return nullptr;
    }
}

std::shared_ptr<Herd> connectData(const QString& path, const HerdFolders& folders)
{
    ConnectFailure failure = ConnectFailure::None;
    if (std::shared_ptr<Herd> herd = connectData(path, folders, failure)) return herd;
    if (failure == ConnectFailure::NotOurs) {
        messages::msgBox(language::gl(QStringLiteral("This file is not a Velmoran database.")) + QLatin1Char('\n')
                         + QDir::toNativeSeparators(path));
    }
    return nullptr;
}

ConnectFailure checkFile(const QString& path)
{
    bool plain = false;
    const ConnectFailure refusal = refusalBeforeOpening(path, plain);
    if (refusal != ConnectFailure::None) return refusal;
    db::Connection connection;
    if (!connection.openReadOnly(path, plain ? QByteArray() : programSettings::databaseKey())) {
        const ConnectFailure failure = openingFailure(connection, path);
        return plain && failure == ConnectFailure::OtherKey ? ConnectFailure::Damaged : failure;
    }
    return plain ? refusalOfPlain(connection, path) : refusalOfEncrypted(connection, path);
}

QString connectFailureText(ConnectFailure failure, const QString& path)
{
    if (failure == ConnectFailure::UnfinishedChange) return db::hotJournal::unfinishedChangeWords(path);
    if (failure == ConnectFailure::JournalUnreadable) return db::hotJournal::unreadableJournalWords(path);
    if (failure == ConnectFailure::JournalNotItsOwn) return db::hotJournal::notItsOwnWords(path);
    if (failure == ConnectFailure::DamagedAfterRollBack) return damagedAfterRollBackWords(path);
    const auto gl = [](const char* text) { return language::gl(QString::fromLatin1(text)); };
    switch (failure) {
    case ConnectFailure::Missing: return gl("The file does not exist.");
    case ConnectFailure::Unreadable: return gl("The file cannot be read.");
    case ConnectFailure::Unwritable: return gl("The file cannot be written.");
    case ConnectFailure::Empty: return gl("The file is empty.");
    case ConnectFailure::Damaged: return gl("The file is damaged or not a database.");
    case ConnectFailure::OtherKey: return gl("The file is encrypted and the key does not open it.");
    case ConnectFailure::NotOurs: return gl("The file is not a herd file of this program.");
    case ConnectFailure::InUse: return db::lockWait::stoppedWords();
    case ConnectFailure::UnfinishedChange:
    case ConnectFailure::JournalUnreadable:
    case ConnectFailure::JournalNotItsOwn:
    case ConnectFailure::DamagedAfterRollBack:
    case ConnectFailure::None:
    case ConnectFailure::Failed: break;
    }
    return QString();
}

std::optional<AsItIs> asItIsOffer(ConnectFailure failure, const QString& path)
{
    if (failure == ConnectFailure::JournalNotItsOwn) {
        const QString aside = db::hotJournal::asideName(path);
        return AsItIs{db::hotJournal::setAsideQuestion(path, aside), aside};
    }
    if (failure == ConnectFailure::DamagedAfterRollBack) {
        return AsItIs{{damagedAfterRollBackWords(path) + QStringLiteral("\n\n")
                           + language::gl(QStringLiteral("Open the file as it is? No opens nothing.")),
                       language::gl(QStringLiteral("The file is not whole"))},
                      {}};
    }
    return std::nullopt;
}

QString takeAsItIs(const QString& path, const AsItIs& offer)
{
    return offer.aside.isEmpty() ? QString() : db::hotJournal::setAside(path, offer.aside);
}

void letGoOfFile(const db::Connection& connection)
{
    background::endReadersOf(connection.path());
    undoData::stopPreparing();
}

void CloseData(db::Connection* connection)
{
    if (!connection || !connection->isOpen()) return;
    // Asked inside a wait of the GUI thread (from a timer, say), whose code
    // still reads the file and what the opening keeps of it.
    if (guiWait::underWay()) {
        // The opening asked for, and no later one: a herd's connection is
        // reached through its owner, so that a connection gone by then is
        // not reached at all.
        const std::weak_ptr<db::Connection> shared = connection->weak_from_this();
        const bool owned = !shared.expired();
        guiWait::afterWaits(nullptr, [connection, shared, owned, opening = connection->opening()] {
            if (owned && shared.expired()) return;
            if (connection->opening() == opening) CloseData(connection);
        });
        return;
    }
    Q_EMIT DatabaseEvents::instance().saveColumnWidths();
    // The program's own writes put off go into the file before it closes.
    db::afterReaders::writeBeforeClose(*connection);
    recent::limitRecent(*connection);
    letGoOfFile(*connection);
    connection->close();
    // After the close, so the widths stored above stay in the file.
    Q_EMIT DatabaseEvents::instance().resetColumnWidths();
    // The windows let go of their animal of the closed file.
    Q_EMIT DatabaseEvents::instance().databaseClosed();
}

namespace {

void notAFileName()
{
    messages::msgBox(language::gl(QStringLiteral("Sorry, this name cannot be used as a file name.")) + QLatin1Char('\n')
                     + language::gl(QStringLiteral("Please choose a name without slashes, without a dot at the "
                                                   "start and without control characters.")));
}

} // namespace

bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) return false;
    }
    return true;
}

void makeNewDataFile(const QString& name, const QString& dataFolder, std::shared_ptr<db::Connection>& herdConnection,
                     const std::function<bool()>& mayReplaceOpenFile)
{
    if (name.isEmpty()) return;

    if (mysystem::HasDiacritics(name)) {
        messages::msgBox(
            language::gl(QStringLiteral("Sorry, our server provider doesn't allow filenames with diacritic characters."))
            + QLatin1Char('\n')
            + language::gl(QStringLiteral("Please choose a name without dots and lines above characters.")));
        return;
    }
    // The name becomes a file name as typed (a breeder's "Dogs & Cats" stays
    // so): it must not lead anywhere but into the data folder.
    if (!isPlainFileName(name)) {
        notAFileName();
        return;
    }
    if (dataFolder.isEmpty()) return;
    const QString fileName = name + QStringLiteral(".qbx");
    const QString path = QDir(dataFolder).filePath(fileName);
    if (!liesDirectlyInside(dataFolder, path)) return;
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) {
        messages::msgBox(language::gl(QStringLiteral("File already exists")));
        return;
    }
    // Asked before the file is made: a No leaves nothing behind.
    if (mayReplaceOpenFile && !mayReplaceOpenFile()) return;

    // The connection held before goes without the closing steps, and
    // without readers of its file left behind.
    if (herdConnection && herdConnection->isOpen()) letGoOfFile(*herdConnection);
    const auto connection = std::make_shared<db::Connection>();
    herdConnection = connection;
    const QByteArray key = programSettings::databaseKey();
    int code = 0;
    QString error;
    bool created = encryption::createFile(path, key, &code, &error);
    if (created && !connection->open(path, key)) {
        created = false;
        code = connection->lastErrorCode();
        error = connection->lastError();
    }
    if (!created) {
        messages::msgBox(QStringLiteral("Database Error: ") + QString::number(code) + QStringLiteral("\n\n") + error,
                         QString(), messages::Icon::Critical);
        return;
    }
    if (!QFileInfo::exists(path)) {
        messages::msgBox(language::gl(QStringLiteral(
            "Database was not created. Please check you have permission to create a file in this location.")));
    }

    DatabaseEvents& events = DatabaseEvents::instance();
    Q_EMIT events.removeDatabaseList();
    Q_EMIT events.listDatabases();
    // The open routine connects the file, whose first connect gives it its tables.
    Q_EMIT events.openFile(fileName, false);
}

QString vacuumFailure(const QString& error)
{
    return QStringLiteral("Could not compress ") + error + QLatin1Char('\n') + QStringLiteral("dataConnect.vacuumDb");
}

std::shared_ptr<Herd> vacuumDb(db::Connection& current, const QString& path, const HerdFolders& folders,
                               bool showMessage)
{
    // The file is compacted on a connection of its own making.
    current.close();
    std::shared_ptr<Herd> herd = connectData(path, folders);
    if (!herd) return herd;
    db::Connection& connection = herd->connection();
    const auto notCompressed = [&connection] { messages::msgBox(vacuumFailure(connection.lastError())); };
    if (!connection.exec(QStringLiteral("VACUUM")) || connection.errorFlag()) {
        notCompressed();
        return herd;
    }
    if (!connection.commit()) {
        notCompressed();
        return herd;
    }
    if (showMessage) messages::msgBox(language::gl(QStringLiteral("Database compressed")));
    return herd;
}

bool decryptDatabase(const db::Connection& connection)
{
    if (!connection.isOpen() || connection.inTransaction()) return false;
    return showDecryptedCopy(writeDecryptedCopy(connection.path(), programSettings::databaseKey()));
}

DecryptedCopy writeDecryptedCopy(const QString& path, const QByteArray& key)
{
    // The working file stays encrypted, whatever happens meanwhile: the plain
    // contents go to a copy in a folder of the user's own, removed once the
    // message closes.
    DecryptedCopy copy;
    copy.folder = std::make_shared<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("Ostrevane-XXXXXX")));
    copy.file = copy.folder->filePath(QFileInfo(path).fileName());
    QString error = copy.folder->errorString();
    if (!copy.folder->isValid() || !encryption::writeCopy(path, key, copy.file, QByteArray(), &error))
        copy.error = error.isEmpty() ? QStringLiteral("The copy could not be written.") : error;
    return copy;
}

bool showDecryptedCopy(DecryptedCopy copy)
{
    if (!copy.error.isEmpty() || !copy.folder) {
        Error::writeErrorLog(QStringLiteral("dataConnect.decryptDatabase"), copy.error);
        messages::msgBox(language::gl(QStringLiteral("The database could not be decrypted.")) + QLatin1Char('\n') + copy.error,
                         QString(), messages::Icon::Warning);
        return false;
    }
    messages::msgBox(QStringLiteral("Database decrypted temporarily. View contents while this message is open.")
                     + QLatin1Char('\n') + QDir::toNativeSeparators(copy.file));
    if (copy.folder->remove()) return true;
    Error::writeErrorLog(QStringLiteral("dataConnect.decryptDatabase"),
                         QStringLiteral("The decrypted copy could not be removed: ") + copy.file);
    messages::msgBox(language::gl(QStringLiteral("The decrypted copy could not be removed. Please delete it:"))
                         + QLatin1Char('\n') + QDir::toNativeSeparators(copy.file),
                     QString(), messages::Icon::Warning);
    return false;
}

repair::Plan planDatabaseIds(db::Connection& herd, const User& user, const repair::CopyStarter& startCopy)
{
    // As one action: a busy file or a refused row leaves every name as it
    // was and says so.
    repair::Plan plan = repair::planned(herd, user, startCopy, [](db::Connection& connection) -> std::optional<int> {
        int changed = 0;
        for (const auto& [table, idColumn, nameColumn] :
             {std::tuple{"tree", "fatherId", "ps"}, std::tuple{"tree", "motherId", "pd"},
              std::tuple{"shows", "nameId", "name"}}) {
            const std::optional<int> written =
                conversions::convertIdRecord(connection, QLatin1String(table), QLatin1String(idColumn),
                                             QLatin1String(nameColumn), showConversionProgress);
            if (!written) return std::nullopt;
            changed += *written;
        }
        return changed;
    }, [](repair::Outcome outcome) {
        progress::close();
        return outcome;
    });
    plan.tables = QStringList{QStringLiteral("tree"), QStringLiteral("shows")};
    return plan;
}

repair::Outcome convertDatabaseIds(db::Connection& connection, const User& user, const repair::CopyStarter& startCopy)
{
    if (!connection.isOpen()) return repair::failedWith(QStringLiteral("No database is open"));
    return repair::runPlan(connection, user, planDatabaseIds(connection, user, startCopy));
}

QString stageText(App::Stage stage)
{
    switch (stage) {
    case App::Stage::Development: return QStringLiteral("(development)");
    case App::Stage::Alpha: return QStringLiteral("(alpha)");
    case App::Stage::Beta: return QStringLiteral("(beta)");
    case App::Stage::Final: break;
    }
    return QString();
}

QString formatVersion(int major, int minor, int patch, App::Stage stage, bool dotted)
{
    const auto twoDigits = [](int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); };
    const QString text = dotted ? QString::number(major) + QLatin1Char('.') + twoDigits(minor) + QLatin1Char('.')
                                      + twoDigits(patch) + QLatin1Char(' ') + stageText(stage)
                                : QString::number(major) + twoDigits(minor) + twoDigits(patch);
    return text.trimmed();
}

QString getStageVersion() { return stageText(App::stage()); }

QString getVersion(bool dotted)
{
    return formatVersion(App::majorVersion, App::minorVersion, App::patchVersion, App::stage(), dotted);
}

qint64 getStoredVersion(db::Connection& connection)
{
    const auto rs = GetRecordset(connection, QStringLiteral("Select Version From Settings WHERE id = 1"));
    if (!rs) return 0;
    return wholeNumber(GetFieldVal(rs.get(), QStringLiteral("Version")));
}

bool SettingsEntered(db::Connection& connection)
{
    const auto rs = GetRecordset(connection, QStringLiteral("Select * FROM Settings"));
    for (const char* column : {"Country", "Male", "Female", "Father", "Mother", "lifeYears"}) {
        if (GetFieldString(rs.get(), QString::fromLatin1(column), false).isEmpty()) return false;
    }
    return GetFieldString(rs.get(), QStringLiteral("lifeYears"), false) != QLatin1String("0");
}

} // namespace dataConnect
