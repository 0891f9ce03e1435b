#pragma once
// Where the archive password is kept: behind a small interface, so tests put
// a store of their own in. The program's store uses the system keyring and,
// without one, keeps the password in memory until the program ends. Never
// in a database, the settings file or the log.

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

namespace archive {

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // Calls `done` (on this thread, possibly later) with the secret, or an
    // empty text when none is kept.
    virtual void read(const QString& key, std::function<void(const QString&)> done) = 0;
    virtual void write(const QString& key, const QString& secret) = 0;
};

// The key of an account's password: user@server.
QString secretKey(const QString& user, const QString& server);

class KeyringStore final : public QObject, public SecretStore {
    Q_OBJECT
public:
    explicit KeyringStore(QObject* parent = nullptr);
    void read(const QString& key, std::function<void(const QString&)> done) override;
    void write(const QString& key, const QString& secret) override;

private:
    QHash<QString, QString> memory_; // what this run was told; also where there is no keyring
};

} // namespace archive
