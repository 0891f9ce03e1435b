#include "app/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

// The message is the file's path in UTF-8, ended by a line end.
constexpr char terminator = '\n';

} // namespace

SingleInstance::SingleInstance(const QString& serverName, QObject* parent)
    : QObject(parent), serverName_(serverName)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultServerName()
{
    // Per user: the home folder names the user without asking the system.
    const QByteArray home = QDir::homePath().toUtf8();
    return QStringLiteral("ostrevane-")
           + QString::fromLatin1(QCryptographicHash::hash(home, QCryptographicHash::Sha1).toHex().left(16));
}

bool SingleInstance::sendToRunning(const QString& file, int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(file.toUtf8() + terminator);
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    // Written bytes wait in the socket for the running program to read them.
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen()
{
    if (server_) return server_->isListening();
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(serverName_)) {
        // A program that ended without cleaning up leaves its socket behind;
        // nothing answered before we got here, so the name is stale.
        QLocalServer::removeServer(serverName_);
        if (!server_->listen(serverName_)) return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::readConnection);
    return true;
}

void SingleInstance::readConnection()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) return;
            QByteArray line = socket->readLine();
            line.chop(1);
            socket->disconnectFromServer();
            Q_EMIT fileReceived(QString::fromUtf8(line));
        });
    }
}
