// The online archive through a local FTP server: the generated herd's file
// and a 100 MB file uploaded and downloaded by the archive's worker, with the
// longest stall of the GUI event loop meanwhile (progress texts shown in a
// text area as the window does).

#include "benchherd.h"

#include "engine/archive/archiveclient.h"
#include "engine/archive/archiveworker.h"
#include "support/ftpserver.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

const archive::CurlGlobal curl;

class ArchiveBench {
public:
    ArchiveBench()
    {
        root_ = folder_.filePath(QStringLiteral("server"));
        QDir().mkpath(root_ + QStringLiteral("/archive/Bench"));
        local_ = folder_.filePath(QStringLiteral("local"));
        QDir().mkpath(local_);
        server_ = std::make_unique<FtpServer>(root_);
        started_ = server_->start();
    }
    bool started() const { return started_; }

    // The file to send: the herd's copy, or `size` bytes of its own.
    QString file(qint64 size)
    {
        const QString path = local_ + (size == 0 ? QStringLiteral("/Herd.qbx") : QStringLiteral("/Big.qbx"));
        if (QFile::exists(path)) return path;
        if (size == 0) {
            if (!QFile::copy(benchherd::herdFile(), path)) return {};
            return path;
        }
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly)) return {};
        const QByteArray block(1 << 20, 'h');
        for (qint64 written = 0; written < size; written += block.size())
            if (out.write(block) != block.size()) return {};
        return path;
    }

    struct Run {
        bool ok = false;
        double seconds = 0;
        double longestStallMs = 0;
    };
    // One job on the worker while the event loop runs a 1 ms timer and shows
    // every progress text.
    Run run(bool upload, const QString& path)
    {
        archive::Worker worker;
        QTextEdit message;
        QObject::connect(&worker, &archive::Worker::progress, &message, &QTextEdit::setPlainText);
        const QString address = archive::folderAddress(server_->address(), QStringLiteral("Bench"));
        const QString name = QFileInfo(path).fileName();
        const QString part = path + QStringLiteral(".part");
        // The tests' local server speaks plain FTP: the login goes in clear to it.
        const archive::Account account{server_->address(), QLatin1String(FtpServer::user),
                                       QLatin1String(FtpServer::password), archive::Protection{true, {}}};
        auto outcome = std::make_shared<archive::Outcome>();
        QEventLoop loop;
        QElapsedTimer clock;
        QElapsedTimer sinceTick;
        double longest = 0;
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest = std::max(longest, static_cast<double>(sinceTick.nsecsElapsed()) / 1e6);
            sinceTick.start();
        });
        clock.start();
        sinceTick.start();
        tick.start();
        worker.start(
            [=](archive::JobContext& context) {
                const archive::Client client(account, {}, context.stop(),
                                             [&context, upload](qint64 dt, qint64 dn, qint64 ut, qint64 un) {
                                                 context.report(upload ? archive::uploadProgressText(ut, un, {})
                                                                       : archive::downloadProgressText(dt, dn));
                                             });
                *outcome = upload ? client.upload(path, address, name) : client.download(address, name, part);
            },
            [&loop] { loop.quit(); });
        loop.exec();
        Run result;
        result.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        result.longestStallMs = longest;
        result.ok = outcome->ok;
        QFile::remove(part);
        return result;
    }

private:
    QTemporaryDir folder_;
    QString root_;
    QString local_;
    std::unique_ptr<FtpServer> server_;
    bool started_ = false;
};

// range(0): 0 = the herd's file, else the size in MB; range(1): 1 = upload.
void BM_ArchiveTransfer(benchmark::State& state)
{
    ArchiveBench bench;
    if (!bench.started()) {
        state.SkipWithError("the FTP server did not start");
        return;
    }
    const QString path = bench.file(state.range(0) * 1024 * 1024);
    if (path.isEmpty()) {
        state.SkipWithError("no file to send");
        return;
    }
    const bool upload = state.range(1) == 1;
    if (!upload && !bench.run(true, path).ok) {
        state.SkipWithError("the file to fetch could not be stored");
        return;
    }
    double longest = 0;
    for (auto _ : state) {
        const ArchiveBench::Run run = bench.run(upload, path);
        if (!run.ok) {
            state.SkipWithError("the transfer failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        longest = std::max(longest, run.longestStallMs);
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
    state.counters["longest_stall_ms"] = longest;
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}
BENCHMARK(BM_ArchiveTransfer)
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({100, 1})
    ->Args({100, 0})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
