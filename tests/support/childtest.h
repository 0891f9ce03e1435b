#pragma once
// Runs one test of this executable as a child process, for tests that kill a
// program in the middle of its work. The child prints "home <folder>" (from
// the test entry point's temporary home) and then "go" when its work begins.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <utility>
#include <vector>

class ChildTest {
public:
    using Variables = std::vector<std::pair<QString, QString>>;

    ~ChildTest()
    {
        if (child_.state() != QProcess::NotRunning) {
            child_.kill();
            child_.waitForFinished(10000);
        }
        // A killed child leaves its temporary home behind.
        if (home_.startsWith(QDir::tempPath() + QStringLiteral("/ostrevane-test-"))) QDir(home_).removeRecursively();
    }

    // Starts the child running the named test with these extra environment
    // variables; true once it has said "go".
    bool start(const QString& testName, const Variables& variables)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : variables) environment.insert(name, value);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child_.setProcessEnvironment(environment);
        child_.setProcessChannelMode(QProcess::SeparateChannels);
        child_.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + testName});
        if (!child_.waitForStarted(10000)) return false;
        for (;;) {
            if (!child_.canReadLine() && !child_.waitForReadyRead(30000)) return false;
            while (child_.canReadLine()) {
                const QByteArray line = child_.readLine().trimmed();
                output_ += line + '\n';
                if (line.startsWith("home ")) home_ = QFile::decodeName(line.mid(5));
                if (line == "go") return true;
            }
        }
    }

    void killAfter(qint64 microseconds)
    {
        QThread::usleep(static_cast<unsigned long>(microseconds));
        child_.kill();
        child_.waitForFinished(10000);
        output_ += child_.readAllStandardOutput();
    }

    bool waitForFinished(int milliseconds)
    {
        const bool finished = child_.state() == QProcess::NotRunning || child_.waitForFinished(milliseconds);
        output_ += child_.readAllStandardOutput();
        return finished;
    }

    // What the child printed, with its error output when it failed to start.
    QByteArray output() const { return output_; }
    QByteArray errors() { return child_.readAllStandardError(); }

private:
    QProcess child_;
    QString home_;
    QByteArray output_;
};
