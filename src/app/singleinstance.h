#pragma once
// One running program per user: a second launch hands the file it was given
// to the running program over a local socket and ends.

#include <QObject>
#include <QString>

class QLocalServer;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& serverName, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The socket name of this user's running program.
    static QString defaultServerName();

    // Hands the file (empty: only wake the running program) to a running
    // program; false when none answers.
    bool sendToRunning(const QString& file, int timeoutMs = 1000) const;

    // Starts answering later launches; false when the name cannot be taken.
    bool listen();

Q_SIGNALS:
    // A later launch handed over a file (empty when it named none).
    void fileReceived(const QString& file);

private:
    void readConnection();

    QString serverName_;
    QLocalServer* server_ = nullptr;
};
