#include "engine/archive/secretstore.h"

#include <qt6keychain/keychain.h>

namespace archive {

namespace {

const QString service = QStringLiteral("Ostrevane");

} // namespace

QString secretKey(const QString& user, const QString& server)
{
    return user + QLatin1Char('@') + server;
}

KeyringStore::KeyringStore(QObject* parent) : QObject(parent) {}

void KeyringStore::read(const QString& key, std::function<void(const QString&)> done)
{
    if (const auto known = memory_.constFind(key); known != memory_.constEnd()) {
        done(*known);
        return;
    }
    auto* job = new QKeychain::ReadPasswordJob(service, this); // deletes itself when finished
    job->setInsecureFallback(false);
    job->setKey(key);
    connect(job, &QKeychain::Job::finished, this, [this, key, done = std::move(done)](QKeychain::Job* finished) {
        const auto* reader = static_cast<QKeychain::ReadPasswordJob*>(finished);
        const QString secret = reader->error() == QKeychain::NoError ? reader->textData() : QString();
        if (!secret.isEmpty()) memory_.insert(key, secret);
        done(secret);
    });
    job->start();
}

void KeyringStore::write(const QString& key, const QString& secret)
{
    memory_.insert(key, secret);
    auto* job = new QKeychain::WritePasswordJob(service, this);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(secret);
    // Without a keyring the password stays in memory only: nothing to report.
    job->start();
}

} // namespace archive
