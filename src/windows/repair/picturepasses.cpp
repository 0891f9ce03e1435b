#include "windows/repair/picturepasses.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/pictures.h"
#include "base/progress.h"
#include "data/database.h"
#include "data/displaygraphics.h"
#include "base/programsettings.h"
#include "widgets/backgroundcompaction.h"
#include "widgets/publicvar.h"
#include "data/repairpictures.h"
#include "data/storedphotos.h"
#include "data/user.h"

#include "widgets/runinbackground.h"

#include <QDir>

#include <memory>
#include <utility>

namespace repairWindow::picturePasses {
namespace {

namespace rp = repair::pictures;

QString gl(const char* text) { return language::gl(QString::fromUtf8(text)); }

QString counted(int count, const char* text) { return QString::number(count) + QLatin1Char(' ') + gl(text); }

using Message = std::function<QString(int done, int total, int slot)>;

// Runs the reading half through the runner and hands its result to
// `finished` on the GUI thread; a reading half that failed ends the command
// through `failed`. The wait window shows its progress with Stop.
template <typename Result>
void runInWorker(QObject* owner, background::WaitWindow window,
                 std::function<Result(const std::atomic<bool>& stop, const rp::Progress& progress)> work,
                 Message message, std::function<void(Result)> finished, Done failed)
{
    background::runInBackground<Result>(
        owner, publicVar.db,
        [work = std::move(work), message = std::move(message)](const std::atomic<bool>& stop,
                                                               const background::Report& report) {
            return work(stop, [&report, &message](int done, int total, int slot) {
                report({message(done, total, slot), total, done});
            });
        },
        std::move(window),
        [finished = std::move(finished), failed = std::move(failed)](background::Outcome<Result> outcome) {
            if (outcome.failed()) return failed(repair::failedWith(outcome.failure));
            finished(std::move(*outcome.result));
        });
}

// A pass's writing half with the compaction it asks for: the program's own
// is only noted there and runs afterwards on a worker (compactThen); one
// given runs where the pass calls it.
struct PassFinish {
    rp::Finish finish;
    std::shared_ptr<bool> due = std::make_shared<bool>(false);
};

PassFinish finishOf(const Options& options)
{
    PassFinish pass;
    pass.finish.startCopy = options.startCopy;
    pass.finish.compact = options.compact;
    if (!pass.finish.compact) pass.finish.compact = [due = pass.due](db::Connection&) { *due = true; };
    return pass;
}

// Runs `then` once the compaction the pass asked for has ended, at once when
// it asked for none.
void compactThen(QObject* owner, const PassFinish& pass, std::function<void()> then)
{
    if (!*pass.due || !publicVar.db) {
        then();
        return;
    }
    backgroundCompaction::compact(publicVar.db, programSettings::databaseKey(), owner, displayGraphics::compactFailure,
                                  [then = std::move(then)](bool) { then(); });
}

bool overwriteAllowed(int slot, const QString& base)
{
    const QString question = gl("A better quality picture") + QLatin1Char(' ') + QString::number(slot) + QLatin1Char(' ')
                             + gl("for") + QLatin1Char(' ') + base + QLatin1Char(' ') + gl("already exists.")
                             + QLatin1Char('\n') + gl("Overwrite") + QLatin1Char('?');
    return messages::askYesNo(question, QStringLiteral("Overwrite Picture"), messages::Icon::Question)
           == messages::Answer::Yes;
}

QString exportReport(const rp::ExportDone& done, bool stopped)
{
    QStringList lines{counted(done.written, "picture files written"),
                      counted(done.written, "stored pictures moved to files")};
    if (done.replaced > 0) lines << counted(done.replaced, "picture files replaced");
    if (done.kept > 0) lines << counted(done.kept, "picture files kept as they were");
    if (done.failures > 0) lines << counted(done.failures, "pictures could not be written");
    if (stopped) lines << gl("Stopped before the last animal");
    return lines.join(QLatin1Char('\n'));
}

// The export, told whether it went through every row.
void runExport(QObject* owner, const Options& options,
               std::function<void(repair::Outcome outcome, bool complete)> ended)
{
    const QString path = publicVar.db ? publicVar.db->path() : QString();
    const QString folder = displayGraphics::imageFolder(publicVar.VelmoranFolder);
    const QByteArray key = programSettings::databaseKey();
    runInWorker<rp::ExportRead>(
        owner, {gl("Exporting record")},
        [path, key, folder](const std::atomic<bool>& stop, const rp::Progress& progress) {
            return rp::readStoredPictures(path, key, folder, stop, progress);
        },
        [](int done, int, int slot) { return exportMessage(done, slot); },
        [owner, options, ended](rp::ExportRead read) {
            if (!publicVar.db || !publicVar.db->isOpen()) {
                ended(repair::failedWith(gl("Please open a database first")), false);
                return;
            }
            const PassFinish pass = finishOf(options);
            const rp::ExportDone done = rp::finishExport(*publicVar.db, publicVar.settings(), publicVar.dictPictures, read, overwriteAllowed, pass.finish);
            repair::Outcome outcome = done.outcome;
            if (outcome.failed()) {
                ended(outcome, false);
                return;
            }
            compactThen(owner, pass, [done, outcome, stopped = read.stopped, ended]() mutable {
                messages::msgBox(gl("Pictures exported"));
                outcome.report = exportReport(done, stopped);
                ended(outcome, !stopped);
            });
        },
        [ended](repair::Outcome failed) { ended(std::move(failed), false); });
}

} // namespace

QString exportMessage(int record, int slot)
{
    return gl("Exporting record") + QLatin1Char(' ') + QString::number(record) + QLatin1Char(' ') + gl("picture")
           + QStringLiteral(" (") + QString::number(slot) + QLatin1Char(')');
}

void copyStoredToFiles(QObject* owner, const Options& options, Done done)
{
    runExport(owner, options, [done = std::move(done)](repair::Outcome outcome, bool) { done(std::move(outcome)); });
}

void copyFilesToStored(QObject* owner, const Options& options, Done done)
{
    const QString path = publicVar.db ? publicVar.db->path() : QString();
    const QByteArray key = programSettings::databaseKey();
    const int quality = publicVar.U ? publicVar.U->pictureQuality.toInt() : 0;
    const int limit = quality > 0 ? quality : 320;
    std::shared_ptr<const displayGraphics::PictureDictionary> dictionary = publicVar.dictPictures;
    runInWorker<rp::ImportRead>(
        owner, {gl("Copying picture files to the database")},
        [path, key, dictionary, limit](const std::atomic<bool>& stop, const rp::Progress& progress) {
            return rp::readPictureFiles(path, key, dictionary, limit, stop, progress);
        },
        [](int done, int total, int) {
            return gl("Copying picture files to the database") + QLatin1Char(' ') + QString::number(done)
                   + QStringLiteral(" / ") + QString::number(total);
        },
        [owner, options, done](rp::ImportRead read) {
            if (!publicVar.db || !publicVar.db->isOpen()) {
                done(repair::failedWith(gl("Please open a database first")));
                return;
            }
            const PassFinish pass = finishOf(options);
            repair::Outcome outcome = rp::finishImport(*publicVar.db, publicVar.settings(), read, pass.finish);
            if (!outcome.failed()) {
                QStringList lines{counted(outcome.changed, "pictures stored in the database")};
                if (read.unreadable > 0) lines << counted(read.unreadable, "picture files could not be read");
                if (read.stopped) lines << gl("Stopped before the last animal");
                outcome.report = lines.join(QLatin1Char('\n'));
            }
            compactThen(owner, pass, [outcome, done]() mutable { done(std::move(outcome)); });
        },
        done);
}

void deleteStored(QObject* owner, const Options& options, Done done)
{
    const messages::Answer answer = messages::askYesNoCancel(
        gl("Do you want to export your photos before deleting them permanently") + QLatin1Char('?'),
        QStringLiteral("Delete Photos"), messages::Icon::Question);
    // Hands the deletion's outcome on once its compaction has ended.
    const auto deleteNow = [owner](const Options& deleting, std::function<void(repair::Outcome)> deleted) {
        if (!publicVar.db || !publicVar.db->isOpen()) {
            deleted(repair::failedWith(gl("Please open a database first")));
            return;
        }
        const PassFinish pass = finishOf(deleting);
        repair::Outcome outcome = repair::pictures::deleteStoredPictures(*publicVar.db, publicVar.settings(), pass.finish);
        if (!outcome.failed()) outcome.report = counted(outcome.changed, "rows of stored pictures deleted");
        compactThen(owner, pass, [outcome, deleted = std::move(deleted)]() mutable { deleted(std::move(outcome)); });
    };
    if (answer == messages::Answer::Cancel) {
        done(repair::declined());
        return;
    }
    if (answer == messages::Answer::No) {
        deleteNow(options, std::move(done));
        return;
    }
    // Yes: one command still, so the export leaves the copy and the
    // compaction to the deletion; an export that did not finish deletes nothing.
    Options exporting = options;
    exporting.compact = [](db::Connection&) {};
    runExport(owner, exporting, [options, deleteNow, done = std::move(done)](repair::Outcome exported, bool complete) {
        if (!complete || exported.failed()) {
            if (!exported.failed()) exported.report += QLatin1Char('\n') + gl("No stored picture was deleted");
            done(std::move(exported));
            return;
        }
        Options deleting = options;
        deleting.startCopy = [] { return false; };  // taken by the export
        deleteNow(deleting, [report = exported.report, done](repair::Outcome deleted) {
            if (!deleted.failed()) deleted.report = report + QLatin1Char('\n') + deleted.report;
            done(std::move(deleted));
        });
    });
}

void addPrefixes(QObject* owner, const Options&, Done done)
{
    const QString folder = displayGraphics::imageFolder(publicVar.VelmoranFolder);
    // An empty folder has nothing to rename: no wait window.
    if (folder.isEmpty() || QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        repair::Outcome nothing = repair::notWriting();
        nothing.report = counted(0, "picture files renamed");
        done(std::move(nothing));
        return;
    }
    const QString path = publicVar.db ? publicVar.db->path() : QString();
    const QByteArray key = programSettings::databaseKey();
    const QString waitText = gl("Adding prefixes to picture file names.\nThis process will only need to be run once "
                                "for this database -  please wait.");
    runInWorker<rp::PrefixRead>(
        owner, {waitText, pictures::photos()},
        [path, key, folder](const std::atomic<bool>& stop, const rp::Progress& progress) {
            return rp::prefixPictureFiles(path, key, folder, stop, progress);
        },
        [waitText](int, int, int) { return waitText; },
        [done](rp::PrefixRead read) {
            rp::finishPrefixes(publicVar.dictPictures, read);
            if (read.readFailed) {
                done(repair::failedWith(gl("The animals could not be read")));
                return;
            }
            repair::Outcome outcome = repair::notWriting();
            QStringList lines{counted(static_cast<int>(read.renamed.size()), "picture files renamed")};
            if (read.clashes > 0)
                lines << counted(read.clashes, "picture files kept their names: a file of the new name exists");
            if (read.failures > 0) lines << counted(read.failures, "picture files could not be renamed");
            if (read.stopped) lines << gl("Stopped before the last animal");
            outcome.report = lines.join(QLatin1Char('\n'));
            done(std::move(outcome));
        },
        done);
}

} // namespace repairWindow::picturePasses
