#include "windows/repair/picturepasses.h"

#include "data/lineage/herdcaches.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/pictures.h"
#include "base/progress.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/errorlog.h"
#include "data/herd/herd.h"
#include "data/lineage/pedigreegraph.h"
#include "data/db/undodata.h"
#include "data/pictures/displaygraphics.h"
#include "base/programsettings.h"
#include "widgets/publicvar.h"
#include "data/repair/repairpictures.h"
#include "data/pictures/storedphotos.h"
#include "data/db/user.h"

#include "widgets/backgroundcompaction.h"
#include "widgets/runinbackground.h"
#include "windows/toolwindow/toolwindow.h"

#include <QDir>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace repairWindow::picturePasses {
namespace {

namespace rp = repair::pictures;

using language::gl;

QString counted(int count, const char* text) { return QString::number(count) + QLatin1Char(' ') + gl(text); }

using Message = std::function<QString(int done, int total, int slot)>;

// Runs the reading half through the runner and hands its result to
// `finished` on the GUI thread; a reading half that failed ends the command
// through `failed`. The wait window shows its progress with Stop.
// The connection of the herd the window was handed; null without one.
std::shared_ptr<db::Connection> connectionOf(const Options& options)
{
    return options.herd ? options.herd->sharedConnection() : nullptr;
}

QString pathOf(const Options& options)
{
    const std::shared_ptr<db::Connection> connection = connectionOf(options);
    return connection ? connection->path() : QString();
}

// The picture folder of that herd; empty without one.
QString pictureFolderOf(const Options& options)
{
    return options.herd ? options.herd->folders().pictures : QString();
}

template <typename Result>
void runInWorker(QObject* owner, const Options& options, background::WaitWindow window,
                 std::function<Result(const std::atomic<bool>& stop, const rp::Progress& progress)> work,
                 Message message, std::function<void(Result)> finished, Done failed)
{
    background::runInBackground<Result>(
        owner, connectionOf(options),
        [work = std::move(work), message = std::move(message)](const std::atomic<bool>& stop,
                                                               const background::Report& report) {
            return work(stop, [&report, &message](int done, int total, int slot) {
                report({message(done, total, slot), total, done});
            });
        },
        std::move(window),
        [finished = std::move(finished), failed = std::move(failed)](background::Outcome<Result> outcome) {
            if (outcome.failed()) return failed(repair::failedWith(outcome.failure()));
            // A pass tells itself what it did before a Stop.
            finished(std::move(*outcome.evenIfStopped()));
        });
}

// What the worker's write of a pass hands back.
struct Written {
    repair::Outcome outcome;
    bool compacted = true;  // or it was not the worker's to compact
    QString compactError;
};

using Write = std::function<std::optional<int>(db::Connection& worker)>;

// A pass's write: the auto-save copy is taken here, then the write runs in
// one transaction on the worker's own writing connection, followed in the
// same run by the program's own compaction, while the herd's connection
// waits idle under the modal wait window, which names each of the two steps
// (no Stop: each is one statement that leaves the file whole).
// Back on the GUI thread the next action's undo copy is prepared from the
// compacted file, a compaction given instead of the program's own runs, and
// `written` gets the write's outcome. Nothing comes back once the file or
// `owner` closed.
void writeOnWorker(QObject* owner, const Options& options, const QString& writing, Write write,
                   std::function<void(repair::Outcome)> written)
{
    const std::shared_ptr<db::Connection> herd = connectionOf(options);
    if (!herd || !herd->isOpen()) {
        written(repair::failedWith(gl("Please open a database first")));
        return;
    }
    const bool copied =
        options.startCopy ? options.startCopy() : dataConnect::startAutoSave(*herd, options.herd->user(), false);
    const bool compactHere = !options.compact;
    // Pictures feed no pedigree: the graph read before stands.
    const PedigreeService::Hold hold = HerdCaches::of(*herd).pedigree().holdAcrossWorkerWrite();
    background::WaitWindow window;
    window.message = writing;
    window.stoppable = false;
    background::runInBackground<Written>(
        owner, background::OnFile{herd, programSettings::databaseKey(), true},
        [write = std::move(write), compactHere](db::Connection& worker, const std::atomic<bool>&,
                                                 const background::Report& report) {
            Written done;
            done.outcome = rp::inOneWrite(worker, write);
            if (!done.outcome.failed() && compactHere) {
                done.compacted = displayGraphics::compactOn(worker, done.compactError, [&report](qint64 written, qint64 size) {
                    backgroundCompaction::reportCompaction(
                        written, size, [&report, edge = written == 0 || written >= size](const QString& line, int maximum, int value) {
                            report({line, maximum, value, edge});  // the start and the end always show
                        });
                });
            }
            return done;
        },
        window,
        [herd, user = options.herd->sharedUser(), hold, copied, compact = options.compact,
         written = std::move(written)](background::Outcome<Written> outcome) {
            Written done;
            // Written whole or not at all: it cannot stop.
            if (Written* ended = outcome.evenIfStopped()) done = std::move(*ended);
            else done.outcome = repair::failedWith(outcome.failure());
            HerdCaches::of(*herd).pedigree().keepAfterWorkerWrite(hold);
            if (!done.outcome.failed()) {
                if (copied) undoData::written(*herd, *user);
                if (!done.compacted) messages::msgBox(displayGraphics::compactFailure(done.compactError));
                if (compact) compact(*herd);
            }
            written(std::move(done.outcome));
        });
}

bool overwriteAllowed(int slot, const QString& base)
{
    const QString question = gl("A better quality picture") + QLatin1Char(' ') + QString::number(slot) + QLatin1Char(' ')
                             + gl("for") + QLatin1Char(' ') + base + QLatin1Char(' ') + gl("already exists.")
                             + QLatin1Char('\n') + gl("Overwrite") + QLatin1Char('?');
    return messages::askYesNo(question, QStringLiteral("Overwrite Picture"), messages::Icon::Question)
           == messages::Answer::Yes;
}

// The export's one closing account: each stored picture moved is one new
// file, so the count is told once.
// A stopped export's message says it stopped first: the lines are then what
// it did until then.
// The pictures named in the closing message; log.txt names every one.
constexpr std::size_t refusalsNamed = 5;

// The pictures that stay stored, the first few by animal, slot and reason.
QStringList refusedLines(const rp::ExportDone& done)
{
    QStringList lines{counted(done.failures, "pictures could not be written") + QStringLiteral("; ")
                      + gl("they stay stored in the database:")};
    const std::size_t named = std::min(done.refused.size(), refusalsNamed);
    for (std::size_t at = 0; at < named; ++at) {
        const rp::Refused& picture = done.refused[at];
        // Animals of one name are told apart by their ids.
        lines << QStringLiteral("    ") + picture.animal + QStringLiteral(" (") + gl("animal") + QLatin1Char(' ')
                     + picture.nameId + QStringLiteral(", ") + gl("picture") + QLatin1Char(' ')
                     + QString::number(picture.slot) + QStringLiteral("): ") + picture.reason;
    }
    if (done.refused.size() > named)
        lines << QStringLiteral("    ") + gl("and") + QLatin1Char(' ') + QString::number(done.refused.size() - named)
                     + QLatin1Char(' ') + gl("more, each named in log.txt");
    else
        lines << QStringLiteral("    ") + gl("Each is named in log.txt");
    return lines;
}

QString exportReport(const rp::ExportDone& done, bool stopped)
{
    QStringList lines;
    if (!stopped) lines << gl("Pictures exported");
    lines << counted(done.written, "stored pictures moved to files");
    if (done.replaced > 0) lines << counted(done.replaced, "picture files replaced");
    if (done.kept > 0) lines << counted(done.kept, "picture files kept as they were");
    if (done.failures > 0) lines << refusedLines(done);
    return lines.join(QLatin1Char('\n'));
}

// Each picture left stored goes into log.txt with its reason.
void logRefused(const rp::ExportDone& done)
{
    if (done.refused.empty()) return;
    if (!Error::writeErrorLogLines(QStringLiteral("Copy all database pictures to file"), rp::refusedLogLines(done.refused)))
        messages::msgBox(gl("The pictures left stored could not be written to log.txt."));
}

// Where a pass over the animals stopped, for the closing message.
QString stoppedAt(bool stopped) { return stopped ? gl("before the last animal") : QString(); }

// The export, told whether it went through every row.
void runExport(QObject* owner, const Options& options,
               std::function<void(repair::Outcome outcome, bool complete)> ended)
{
    const QString path = pathOf(options);
    const QString folder = pictureFolderOf(options);
    const QByteArray key = programSettings::databaseKey();
    // Asked before the first file is written, not between the files and
    // the clearing of the stored pictures.
    const std::shared_ptr<db::Connection> herd = connectionOf(options);
    if (options.askBackup && herd && rp::anyStored(*herd)) options.askBackup();
    runInWorker<rp::ExportRead>(
        owner, options, {gl("Exporting record")},
        [path, key, folder](const std::atomic<bool>& stop, const rp::Progress& progress) {
            return rp::readStoredPictures(path, key, folder, stop, progress);
        },
        [](int done, int, int slot) { return exportMessage(done, slot); },
        [owner, options, ended](rp::ExportRead read) {
            if (!toolwindow::herdOpen(options.herd)) {
                ended(repair::failedWith(gl("Please open a database first")), false);
                return;
            }
            auto done = std::make_shared<rp::ExportDone>(
                rp::askAboutFilesInTheWay(options.herd->pictures(), read, overwriteAllowed));
            if (read.readFailed) {
                ended(done->outcome, false);
                return;
            }
            // Nothing stored: nothing to clear or compact, and one message says so.
            if (read.pictures.empty() && read.writeFailures == 0 && !read.stopped) {
                repair::Outcome nothing = repair::notWriting();
                nothing.report = gl("No stored pictures were found");
                ended(nothing, true);
                return;
            }
            // The worker reads the entries; the GUI thread again once it has ended.
            auto entries = std::make_shared<const rp::ExportRead>(std::move(read));
            writeOnWorker(
                owner, options, gl("Clearing the stored pictures moved to files"),
                [entries](db::Connection& worker) { return rp::clearExportedSlots(worker, *entries); },
                [herd = options.herd, done, entries, ended](repair::Outcome outcome) {
                    done->outcome = outcome;
                    rp::afterExportWrite(*done, herd->pictures(), *entries);
                    logRefused(*done);
                    if (outcome.failed()) {
                        ended(outcome, false);
                        return;
                    }
                    outcome.report = exportReport(*done, entries->stopped);
                    outcome.stoppedAt = stoppedAt(entries->stopped);
                    ended(outcome, !entries->stopped);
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
    const QString path = pathOf(options);
    const QByteArray key = programSettings::databaseKey();
    const User* settings = toolwindow::herdSettings(options.herd);
    const int quality = settings ? settings->pictureQuality.toInt() : 0;
    const int limit = quality > 0 ? quality : 320;
    std::shared_ptr<const displayGraphics::PictureDictionary> dictionary =
        options.herd ? options.herd->pictures() : nullptr;
    runInWorker<rp::ImportRead>(
        owner, options, {gl("Copying picture files to the database")},
        [path, key, dictionary, limit](const std::atomic<bool>& stop, const rp::Progress& progress) {
            return rp::readPictureFiles(path, key, dictionary, limit, stop, progress);
        },
        [](int done, int total, int) {
            return gl("Copying picture files to the database") + QLatin1Char(' ') + QString::number(done)
                   + QStringLiteral(" / ") + QString::number(total);
        },
        [owner, options, done](rp::ImportRead read) {
            if (!toolwindow::herdOpen(options.herd)) {
                done(repair::failedWith(gl("Please open a database first")));
                return;
            }
            if (read.readFailed) {
                done(repair::failedWith(gl("The picture files could not be read")));
                return;
            }
            auto pictures = std::make_shared<const rp::ImportRead>(std::move(read));
            writeOnWorker(
                owner, options, gl("Copying picture files to the database"),
                [pictures](db::Connection& worker) { return rp::storeImportedPictures(worker, *pictures); },
                [pictures, done](repair::Outcome outcome) {
                    if (!outcome.failed()) {
                        QStringList lines{counted(outcome.changed, "pictures stored in the database")};
                        if (pictures->unreadable > 0)
                            lines << counted(pictures->unreadable, "picture files could not be read");
                        outcome.report = lines.join(QLatin1Char('\n'));
                        outcome.stoppedAt = stoppedAt(pictures->stopped);
                    }
                    done(std::move(outcome));
                });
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
        writeOnWorker(owner, deleting, gl("Deleting stored pictures"), rp::deleteAllStoredPictures,
                      [deleted = std::move(deleted)](repair::Outcome outcome) {
                          if (!outcome.failed()) outcome.report = counted(outcome.changed, "rows of stored pictures deleted");
                          deleted(std::move(outcome));
                      });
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

void addPrefixes(QObject* owner, const Options& options, Done done)
{
    const QString folder = pictureFolderOf(options);
    // An empty folder has nothing to rename: no wait window.
    if (folder.isEmpty() || QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        repair::Outcome nothing = repair::notWriting();
        nothing.report = counted(0, "picture files renamed");
        done(std::move(nothing));
        return;
    }
    const QString path = pathOf(options);
    const QByteArray key = programSettings::databaseKey();
    const QString waitText = gl("Adding prefixes to picture file names.\nThis process will only need to be run once "
                                "for this database -  please wait.");
    runInWorker<rp::PrefixRead>(
        owner, options, {waitText, pictures::photos()},
        [path, key, folder](const std::atomic<bool>& stop, const rp::Progress& progress) {
            return rp::prefixPictureFiles(path, key, folder, stop, progress);
        },
        [waitText](int, int, int) { return waitText; },
        [herd = options.herd, done](rp::PrefixRead read) {
            rp::finishPrefixes(herd->pictures(), read);
            if (read.readFailed) {
                done(repair::failedWith(gl("The animals could not be read")));
                return;
            }
            repair::Outcome outcome = repair::notWriting();
            QStringList lines{counted(static_cast<int>(read.renamed.size()), "picture files renamed")};
            if (read.clashes > 0)
                lines << counted(read.clashes, "picture files kept their names: a file of the new name exists");
            if (read.failures > 0) lines << counted(read.failures, "picture files could not be renamed");
            outcome.report = lines.join(QLatin1Char('\n'));
            outcome.stoppedAt = stoppedAt(read.stopped);
            done(std::move(outcome));
        },
        done);
}

} // namespace repairWindow::picturePasses
