#include "data/db/sidereaders.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sqlite3.h>

#include <QFile>

#include <array>
#include <utility>

namespace db {
namespace {

constexpr int saltBytes = 16;
constexpr int keyBytes = 32;

// Whether the connection is between reads: no statement stepping, no
// transaction open, so that it holds no lock of the file.
bool betweenReads(const Connection& connection)
{
    if (!connection.isOpen() || connection.inTransaction()) return false;
    sqlite3* handle = connection.handle();
    if (sqlite3_get_autocommit(handle) == 0) return false;
    for (sqlite3_stmt* statement = sqlite3_next_stmt(handle, nullptr); statement;
         statement = sqlite3_next_stmt(handle, statement)) {
        if (sqlite3_stmt_busy(statement)) return false;
    }
    return true;
}

} // namespace

QByteArray derivedFileKey(const QString& path, const QByteArray& passphrase, int rounds)
{
    if (passphrase.isEmpty() || rounds <= 0) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray salt = file.read(saltBytes);
    if (salt.size() != saltBytes) return {};
    std::array<unsigned char, keyBytes> key{};
    const int derived = PKCS5_PBKDF2_HMAC_SHA1(passphrase.constData(), static_cast<int>(passphrase.size()),
                                               reinterpret_cast<const unsigned char*>(salt.constData()), saltBytes,
                                               rounds, keyBytes, key.data());
    QByteArray raw;
    if (derived == 1) {
        const QByteArray keyBytesRead(reinterpret_cast<const char*>(key.data()), keyBytes);
        raw = "x'" + keyBytesRead.toHex() + salt.toHex() + "'";
    }
    OPENSSL_cleanse(key.data(), key.size());
    return raw;
}

SideReaders::Lease::Lease(std::shared_ptr<SideReaders> readers, std::unique_ptr<Connection> connection)
    : readers_(std::move(readers)), connection_(std::move(connection))
{
}

SideReaders::Lease::~Lease()
{
    if (readers_ && connection_) readers_->giveBack(std::move(connection_));
}

SideReaders::SideReaders(Setup setup) : setup_(std::move(setup)) {}

SideReaders::~SideReaders() { end(); }

SideReaders::Lease SideReaders::take(QString* why, int* code)
{
    QString failure;
    int failureCode = 0;
    const auto fail = [&]() -> Lease {
        if (why) *why = failure;
        if (code) *code = failureCode;
        return {};
    };
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (ended_) {
            failure = QStringLiteral("The database is closed.");
            failureCode = SQLITE_MISUSE;
            return fail();
        }
    }
    if (!stillTheHerdsFile(failure, failureCode)) return fail();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ++taken_;
        if (!kept_.empty()) {
            std::unique_ptr<Connection> connection = std::move(kept_.back());
            kept_.pop_back();
            return Lease(shared_from_this(), std::move(connection));
        }
    }
    std::unique_ptr<Connection> connection = openOne(failure, failureCode);
    if (!connection) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            --taken_;
        }
        return fail();
    }
    return Lease(shared_from_this(), std::move(connection));
}

bool SideReaders::stillTheHerdsFile(QString& why, int& code)
{
    fileIdentity::Change change = fileIdentity::Change::None;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        change = change_;
        // A kept reader, idle while kept, reads the file's first bytes
        // through its own handle: another herd copied into the same file.
        if (change == fileIdentity::Change::None && !kept_.empty())
            change = fileIdentity::changeSince(setup_.identity, setup_.file.path, kept_.front()->handle());
    }
    if (change == fileIdentity::Change::None) change = fileIdentity::changeSince(setup_.identity, setup_.file.path);
    if (change == fileIdentity::Change::None) return true;
    (void)refuseChange(change, why, code);
    return false;
}

std::unique_ptr<Connection> SideReaders::refuseChange(fileIdentity::Change change, QString& why, int& code)
{
    std::vector<std::unique_ptr<Connection>> closing;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        change_ = change;
        // What they read is the herd's file still, but nothing more is read.
        closing = std::move(kept_);
        kept_.clear();
    }
    fileIdentity::tellOnce(setup_.opening, setup_.file.path, change);
    why = fileIdentity::refusedWords(change);
    code = SQLITE_CANTOPEN;
    return nullptr;
}

void SideReaders::deriveKey()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (ended_) return;
    }
    (void)nextKey();
}

std::unique_ptr<Connection> SideReaders::openOne(QString& why, int& code)
{
    auto connection = std::make_unique<Connection>();
    const QByteArray key = nextKey();
    bool opened = connection->openReadOnly(setup_.file.path, key);
    // Another file in its place (another herd's salt) never has the key
    // tried another way on it.
    if (!opened && connection->lastErrorCode() == SQLITE_NOTADB
        && !fileIdentity::sameFile(setup_.identity, connection->identity()))
        return refuseChange(fileIdentity::Change::Replaced, why, code);
    if (!opened && key != setup_.file.key && connection->lastErrorCode() == SQLITE_NOTADB) {
        // The file's cipher settings are not those the derivation took: the
        // key as it is from now on.
        keyRefused();
        opened = connection->openReadOnly(setup_.file.path, setup_.file.key);
    }
    if (!opened) {
        why = connection->lastError();
        code = connection->lastErrorCode();
        // Another file in its place does not decrypt under the key: told as that.
        (void)stillTheHerdsFile(why, code);
        return nullptr;
    }
    // The file the reader opened is the herd's only when that one stood at
    // the path before it was opened and still does.
    if (!fileIdentity::sameFile(setup_.identity, connection->identity())) {
        connection.reset();
        if (!stillTheHerdsFile(why, code)) return nullptr;
        why = fileIdentity::refusedWords(fileIdentity::Change::Replaced);
        code = SQLITE_CANTOPEN;
        return nullptr;
    }
    if (setup_.cacheSize != 0)
        (void)connection->exec(QStringLiteral("PRAGMA cache_size = %1").arg(setup_.cacheSize));
    // A safeguard only: the connection is opened for reading.
    (void)connection->exec(QStringLiteral("PRAGMA query_only = 1"));
    return connection;
}

QByteArray SideReaders::nextKey()
{
    if (setup_.file.key.isEmpty() || setup_.keyRounds <= 0) return setup_.file.key;
    const std::lock_guard<std::mutex> lock(keyMutex_);
    if (derivedKeyRefused_) {
        // SQLCipher derives it again for this connection.
        ++derivations_;
        return setup_.file.key;
    }
    if (derivedKey_.isEmpty()) {
        ++derivations_;
        derivedKey_ = derivedFileKey(setup_.file.path, setup_.file.key, setup_.keyRounds);
        if (derivedKey_.isEmpty()) {
            derivedKeyRefused_ = true;
            return setup_.file.key;
        }
    }
    return derivedKey_;
}

void SideReaders::keyRefused()
{
    const std::lock_guard<std::mutex> lock(keyMutex_);
    derivedKeyRefused_ = true;
    derivedKey_.fill('\0');
    derivedKey_.clear();
    ++derivations_;
}

void SideReaders::end()
{
    std::vector<std::unique_ptr<Connection>> closing;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ended_ = true;
        closing = std::move(kept_);
        kept_.clear();
    }
    const std::lock_guard<std::mutex> lock(keyMutex_);
    derivedKey_.fill('\0');
    derivedKey_.clear();
}

std::size_t SideReaders::kept() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return kept_.size();
}

std::size_t SideReaders::open() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return kept_.size() + taken_;
}

int SideReaders::keyDerivations() const
{
    const std::lock_guard<std::mutex> lock(keyMutex_);
    return derivations_;
}

void SideReaders::giveBack(std::unique_ptr<Connection> connection)
{
    if (betweenReads(*connection)) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!ended_ && kept_.size() < mostKept) {
            --taken_;
            kept_.push_back(std::move(connection));
            return;
        }
    }
    // Closed before it stops counting as open.
    connection.reset();
    const std::lock_guard<std::mutex> lock(mutex_);
    --taken_;
}

} // namespace db
