#pragma once
// A real FTP server for one test: Debian's pyftpdlib on 127.0.0.1 at a free
// port, serving a folder of the test's own with a throwaway account. Started
// and awaited until it greets; stopped by its process id. Its debug log (each
// command received and each reply) tells what the program sent.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <signal.h>
#include <sys/types.h>

class FtpServer {
public:
    static constexpr const char* user = "breeder";
    static constexpr const char* password = "tHr0waway-Pw";

    // `root` is served; it holds "archive/" when the test has seeded it.
    explicit FtpServer(const QString& root) : root_(root) {}
    ~FtpServer() { stop(); }
    FtpServer(const FtpServer&) = delete;
    FtpServer& operator=(const FtpServer&) = delete;

    // Starts the server and waits until it accepts logins.
    [[nodiscard]] bool start()
    {
        port_ = freePort();
        if (port_ == 0) return false;
        process_.setProcessChannelMode(QProcess::MergedChannels);
        // A file, read whenever asked, with no event loop needed.
        process_.setStandardOutputFile(logPath());
        process_.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"),
                        QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(port_),
                        QStringLiteral("-u"), QLatin1String(user), QStringLiteral("-P"), QLatin1String(password),
                        QStringLiteral("-d"), root_, QStringLiteral("-w"), QStringLiteral("-D")});
        if (!process_.waitForStarted(10000)) return false;
        for (int attempt = 0; attempt < 200; ++attempt) {
            if (greets()) return true;
            if (process_.state() != QProcess::Running) return false;
            QTest::qWait(50);
        }
        return false;
    }

    // Ends the server by its process id and waits for it.
    void stop()
    {
        if (process_.state() == QProcess::NotRunning) return;
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished(5000);
    }

    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    quint16 port() const { return port_; }
    QString root() const { return root_; }

    // What the server has logged so far.
    QString log() const
    {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The logged lines holding `text`, in order.
    QStringList logLines(const QString& text) const
    {
        QStringList lines;
        for (const QString& line : log().split(QLatin1Char('\n')))
            if (line.contains(text)) lines << line;
        return lines;
    }

private:
    // Beside the served folder, not in it.
    QString logPath() const { return root_ + QStringLiteral(".log"); }

    static quint16 freePort()
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
        const quint16 port = probe.serverPort();
        probe.close();
        return port;
    }

    bool greets() const
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port_);
        if (!socket.waitForConnected(200)) return false;
        return socket.waitForReadyRead(1000) && socket.readAll().startsWith("220");
    }

    QString root_;
    quint16 port_ = 0;
    QProcess process_;
};
