#include "data/undodata.h"

#include "app/publicvar.h"
#include "data/user.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <filesystem>
#include <optional>
#include <system_error>

namespace undoData {

namespace {

// The one copy job of the program: its paths and whether it must run again.
struct Job {
    QMutex mutex;
    bool running = false;
    bool again = false;
    QString source;
    QString folder;
    QFuture<void> future;
};

Job& job()
{
    static Job instance;
    return instance;
}

struct Stamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;
    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> stampOf(const QString& path)
{
    std::error_code error;
    const std::filesystem::path native = QFile::encodeName(path).toStdString();
    Stamp stamp;
    stamp.size = std::filesystem::file_size(native, error);
    if (error) return std::nullopt;
    stamp.modified = std::filesystem::last_write_time(native, error);
    if (error) return std::nullopt;
    return stamp;
}

void runJob()
{
    Job& j = job();
    for (;;) {
        QString source;
        QString folder;
        {
            QMutexLocker lock(&j.mutex);
            j.again = false;
            source = j.source;
            folder = j.folder;
        }
        copyWhenNewer(source, folder);  // failures are passed over
        QMutexLocker lock(&j.mutex);
        if (!j.again) {
            j.running = false;
            return;
        }
    }
}

}  // namespace

bool start()
{
    const bool autoSave =
        publicVar.U && publicVar.U->autoSave.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    if (!autoSave && !publicVar.overwriteAutosave) return false;
    if (publicVar.DataPath.isEmpty() || publicVar.appDataFolder.isEmpty()) return false;

    Job& j = job();
    QMutexLocker lock(&j.mutex);
    j.source = publicVar.DataPath;
    j.folder = publicVar.appDataFolder;
    if (j.running) {
        j.again = true;
        return true;
    }
    j.running = true;
    j.future = QtConcurrent::run(runJob);
    return true;
}

void waitForFinished()
{
    QFuture<void> future;
    {
        QMutexLocker lock(&job().mutex);
        future = job().future;
    }
    future.waitForFinished();
}

CopyResult copyWhenNewer(const QString& source, const QString& folder, int attempts)
{
    const QFileInfo in(source);
    if (source.isEmpty() || folder.isEmpty() || !in.isFile()) return CopyResult::Failed;
    if (!QDir().mkpath(folder)) return CopyResult::Failed;
    const QString target = QDir(folder).filePath(in.fileName());
    const QFileInfo out(target);
    if (out.exists() && !(in.lastModified() > out.lastModified())) return CopyResult::NotNewer;

    // A journal beside the file means a write is under way and the file may
    // be half written; a changed size or time means one ran during the read.
    const QString journal = source + QStringLiteral("-journal");
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0) QThread::msleep(50);
        if (QFile::exists(journal)) continue;
        const std::optional<Stamp> before = stampOf(source);
        if (!before) return CopyResult::Failed;

        QFile reader(source);
        if (!reader.open(QIODevice::ReadOnly)) return CopyResult::Failed;
        QSaveFile writer(target);
        if (!writer.open(QIODevice::WriteOnly)) return CopyResult::Failed;
        constexpr qint64 chunk = 1 << 20;
        bool readOk = true;
        while (readOk && !reader.atEnd()) {
            const QByteArray bytes = reader.read(chunk);
            readOk =
                !(bytes.isEmpty() && reader.error() != QFileDevice::NoError) && writer.write(bytes) == bytes.size();
        }
        if (!readOk) return CopyResult::Failed;  // the temporary file goes with the writer

        if (stampOf(source) != before || QFile::exists(journal)) {
            writer.cancelWriting();
            continue;
        }
        return writer.commit() ? CopyResult::Copied : CopyResult::Failed;
    }
    return CopyResult::Busy;
}

}  // namespace undoData
