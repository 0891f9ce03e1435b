// The integrity check as a run: the steps before the records (the read, the
// duplicate listings, the backup folder's size), the records in slices on
// the GUI thread with progress and Stop, and the report into the log. The
// checks themselves are in the files integritycheck_shared.h lists.
#include "data/herd/integritycheck.h"

#include "data/herd/integritycheck_shared.h"

#include "data/repair/repair.h"

#include "base/pictures.h"
#include "base/language.h"
#include "base/progress.h"
#include "base/messages.h"
#include "base/mysystem_files.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/user.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

#include <algorithm>

namespace integrity {

using detail::lineEnd;

// --- the backup folder and the report -----------------------------------------

QString backupSizeWarning(quint64 bytes, const QString& folder)
{
    const double gigabytes = static_cast<double>(bytes) / 1000000000.0;
    if (!(gigabytes > 1.0)) return {};
    return QStringLiteral("You have ") + QString::number(gigabytes, 'f', 6).left(4)
           + QStringLiteral("GB of stored backups in ") + lineEnd
           + QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath()) + lineEnd
           + QStringLiteral("Go to Settings > Options to automatically clean up old backups files.");
}

QString buildReport(const QString& abortLine, const Findings& findings)
{
    QString report = abortLine + QString::number(findings.errorCount) + QStringLiteral(" errors found") + lineEnd
                     + lineEnd + findings.errors;
    if (!findings.warnings.isEmpty()) {
        report += QStringLiteral("\n\nWarnings\n") + findings.warnings;
    }
    report += QStringLiteral("\n\n")
              + language::gl(QStringLiteral("Hint: Use Search Filters to find the record easily by the record number after #"))
              + lineEnd
              + language::gl(QStringLiteral("SEARCH > STATUS is All Records AND Record Number CONTAINS [enter record number]"));
    return report;
}

Hooks defaultHooks(LogOpener openLog, DuplicateShower showDuplicates)
{
    Hooks hooks;
    hooks.openLog = std::move(openLog);
    hooks.listDuplicates = [show = std::move(showDuplicates)](db::Connection& connection) {
        if (!show) return;
        // The same listing as the repair window's, on the duplicates as they stand.
        (void)repair::listDuplicates(connection, show);
    };
    return hooks;
}

// --- the run ------------------------------------------------------------------

CheckRun::CheckRun(Herd herd, Hooks hooks, QObject* parent)
    : QObject(parent), herd_(std::move(herd)), hooks_(std::move(hooks))
{
}

CheckRun::~CheckRun()
{
    // A run dropped half-way leaves no wait window behind.
    if (running_ && progressShown_) progress::close();
}

void CheckRun::start()
{
    if (running_) return;
    running_ = true;
    stop_->store(false);
    findings_ = {};
    report_.clear();
    next_ = 0;
    duplicatesFound_ = false;

    // The log keeps what the run so far wrote into it: the report goes after it.
    if (!prepare()) {
        end();
        return;
    }
    showProgress();
    QTimer::singleShot(0, this, &CheckRun::runSlice);
}

// The steps before the record loop; false when the run ends without a report.
bool CheckRun::prepare()
{
    const std::shared_ptr<db::Connection>& connection = herd_.sharedConnection();
    if (!connection || !connection->isOpen()) return false;
    words_ = herd_.sharedUser() ? parentWords(*herd_.sharedUser()) : ParentWords{};
    now_ = QDateTime::currentDateTime();
    // One pass over the table and one over the index by name serve the
    // duplicate listing and the records.
    if (!index_.load(*connection, words_, now_)) return false;
    if (!listDuplicatesAndNames()) return false;

    const QString& backups = herd_.folders().backups;
    findings_.warnings += backupSizeWarning(mysystem::getFolderSize(backups), backups);

    return index_.size() != 0;
}

void CheckRun::runSlice()
{
    if (stop_->load()) {
        finish(QStringLiteral("Operation aborted after checking ") + QString::number(next_) + QStringLiteral(" records")
               + lineEnd);
        return;
    }
    const int total = static_cast<int>(index_.size());
    QElapsedTimer clock;
    clock.start();
    const int sliceEnd = std::min(total, next_ + sliceSize_);
    // A slice also ends once it has run for a while (the clock is read every
    // 256 records), so that the window stays live on slow machines.
    while (next_ < sliceEnd && (next_ % 256 != 255 || clock.elapsed() < 50)) {
        checkRecord(static_cast<std::size_t>(next_), index_, words_, now_, findings_);
        ++next_;
    }
    if (next_ >= total) {
        Q_EMIT progress(next_, total);
        finish(QString());
        return;
    }
    showProgress();
    Q_EMIT progress(next_, total);
    QTimer::singleShot(0, this, &CheckRun::runSlice);
}

void CheckRun::showProgress()
{
    if (!progressShown_) {
        // A new wait sequence: its Stop raises this run's token.
        progressShown_ = true;
        progress::setIcon(pictures::bug());
        progress::attachStop(stop_);
    }
    const int total = static_cast<int>(index_.size());
    progress::showMessage(QStringLiteral("Processed ") + QString::number(next_) + QStringLiteral(" records") + lineEnd
                          + QString::number(findings_.errorCount) + QStringLiteral(" errors found"));
    progress::setProgress(total, next_);
}

void CheckRun::finish(const QString& abortLine)
{
    progress::close();
    report_ = buildReport(abortLine, findings_);
    findings_.errors = report_;
    if (duplicatesFound_) {
        if (hooks_.listDuplicates) hooks_.listDuplicates(herd_.connection());
        messages::msgBox(language::gl(QStringLiteral("Your duplicate records are listed in the Search list")));
    }
    const QString log = Error::logFilePath();
    if (!Error::writeErrorLog(QString(), report_)) {
        // Opening the log would show an older state as this check's outcome.
        report_.clear();
        messages::msgBox(language::gl(QStringLiteral("The error report could not be written to the log."))
                         + lineEnd + QDir::toNativeSeparators(log));
        end();
        return;
    }
    if (hooks_.openLog && !log.isEmpty()) hooks_.openLog(log);
    end();
}

void CheckRun::end()
{
    running_ = false;
    Q_EMIT finished();
}

} // namespace integrity

namespace Error {

void checkErrors(const Herd& herd, const integrity::LogOpener& openLog,
                 const integrity::DuplicateShower& showDuplicates)
{
    // One run at a time; the run deletes itself when done.
    static QPointer<integrity::CheckRun> current;
    if (current && current->isRunning()) return;
    auto* run = new integrity::CheckRun(herd, integrity::defaultHooks(openLog, showDuplicates));
    current = run;
    QObject::connect(run, &integrity::CheckRun::finished, run, &QObject::deleteLater);
    run->start();
}

} // namespace Error
