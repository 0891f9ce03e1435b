/*
 * Turns a repair's typed name into work and its result into the closing text. The window looks the
 * name up with find, then calls the row's start when it has one and its run otherwise, and passes
 * the resulting Outcome to closingMessage. Quick commands work in place on the herd's own
 * connection. Long repairs are first planned on the GUI thread, where the questions are asked,
 * then written by a worker and finished back on the GUI thread; picture commands go to
 * picturePasses. The Services value carries the herd, the hooks and the backup question through
 * all of these steps.
 */
#include "windows/repair/repairoperations.h"

#include "data/lineage/herdcaches.h"
#include "base/desktop.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/db/recordtables.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "data/records/animalsave.h"
#include "data/herd/connectdata.h"
#include "data/db/database.h"
#include "data/herd/integritycheck.h"
#include "data/lineage/pedigreegraph.h"
#include "data/pictures/picturefiles.h"
#include "widgets/publicvar.h"
#include "data/animals/salepurchase.h"
#include "data/db/schema.h"
#include "widgets/runinbackground.h"
#include "windows/repair/picturepasses.h"
#include "base/programsettings.h"
#include "base/progress.h"
#include "windows/toolwindow/toolwindow.h"

namespace repairWindow {
namespace {

using repair::Outcome;

using language::gl;

// The file and settings of the herd the window was handed.
db::Connection& open(const Services& services) { return services.herd->connection(); }
// Like open, this dereferences the herd unchecked, so it may be called only with a herd set. The
// window keeps to that by refusing a row that needs the database before it calls run or start.
const User& settingsOf(const Services& services) { return services.herd->user(); }

// The files a rename of the open herd's animals takes along.
animalRecord::AnimalFiles animalFiles(const Services& services)
{
    return {services.herd->pictures(), services.herd->folders().documents};
}

// A question the window asks before a service command; No runs nothing.
bool confirmed(const QString& text, const QString& title)
{
    // Any answer other than Yes counts as a refusal.
    return messages::askYesNo(text, title) == messages::Answer::Yes;
}

// For functions that hand back only a bool: there is no count of changed records to pass on, and
// the failure text is a literal that gl translates here.
Outcome fromBool(bool done, const char* failure)
{
    if (done) return repair::notWriting();
    return repair::failedWith(gl(failure));
}

// The commands that run on in the background; `run` is never called for them.
Outcome startedOnly(const Services&) { return repair::notWriting(); }

// The fields are filled by position, so their order must follow picturePasses::Options. An empty
// compact makes the worker compact the file itself after its write; a given one runs on the GUI
// thread instead. The window makes askBackup ask once per run, so a pass may call it directly and
// again through startCopy.
picturePasses::Options passOptions(const Services& services)
{
    return {services.hooks.startCopy, services.compact, services.herd, services.askBackup};
}

// The pass is a template argument, not a captured value, so each instance is a plain function with
// the signature the table's start column takes.
template <void (*pass)(QObject*, const picturePasses::Options&, picturePasses::Done)>
void startPass(const Services& services, QObject* owner, std::function<void(repair::Outcome)> done)
{
    pass(owner, passOptions(services), std::move(done));
}

// A repair whose writes can take long on a large herd: its questions and
// the auto-save copy come here, on the GUI thread, before anything is
// written; the writes then run on the worker's own writing connection, which
// asks nothing, while the herd's connection waits under the modal wait
// window; its messages and file renames follow here once it has handed back.
// A repair pass does not stop once begun: the wait offers no Stop.
using Planner = std::function<repair::Plan(const Services& services)>;

// Carries a finished plan through its write: hold the pedigree if links stay as they are, write on
// the worker, then settle caches and finish on the GUI thread. The lambdas capture the herd's
// shared pointers, which keep the herd and its connection alive until the worker has handed back.
void runPlanned(const std::shared_ptr<Herd>& openHerd, const char* name, repair::Plan plan, QObject* owner,
                std::function<void(Outcome)> done)
{
    const std::shared_ptr<db::Connection> herd = openHerd ? openHerd->sharedConnection() : nullptr;
    // A plan that ended early, such as by a declined question, brings its own outcome, and that
    // one is told even when no herd is there. In both cases done runs before this function
    // returns, with no wait window.
    if (plan.ended || !herd) {
        done(plan.ended ? *plan.ended : repair::failedWith(QStringLiteral("No database is open")));
        return;
    }
    // Writes that leave ids and parent links alone keep the pedigree read before.
    const PedigreeService::Hold pedigree = plan.changesLinks ? PedigreeService::Hold{} : HerdCaches::of(*herd).pedigree().holdAcrossWorkerWrite();
    background::WaitWindow wait;
    wait.message = gl(name);
    wait.stoppable = false;
    background::runInBackground<Outcome>(
        owner, background::OnFile{herd, programSettings::databaseKey(), true},
        [plan](db::Connection& connection, const std::atomic<bool>&, const background::Report& report) {
            // The herd's page cache, so that a pass over a large file reads it no more often.
            (void)dataConnect::useHerdCache(connection);
            // Stays in scope for the whole of writePlan, so that the progress lines reach the wait
            // window. It refers to report by reference and must not outlive this lambda.
            const progress::Forward forward(
                [&report](const QString& message, int maximum, int value) { report({message, maximum, value}); });
            return repair::writePlan(connection, plan);
        },
        wait,
        [plan, herd, openHerd, pedigree, done](background::Outcome<Outcome> outcome) {
            // A write that cannot stop: what it did is told, whatever the token says.
            const Outcome written = outcome.failed() ? repair::failedWith(outcome.failure()) : *outcome.evenIfStopped();
            // The counterpart of the hold taken above, made after a failed write too. A plan that
            // changes links took no real hold, so nothing is kept for it.
            if (!plan.changesLinks) HerdCaches::of(*herd).pedigree().keepAfterWorkerWrite(pedigree);
            // What the herd's connection read of these tables is older than the file.
            if (!written.failed())
                for (const QString& table : plan.tables) herd->noteWrittenElsewhere(table);
            // Runs after a failed write as well, which it receives as the written outcome; what it
            // returns is what the window tells the user.
            done(repair::finishPlan(*herd, openHerd->user(), plan, written));
        });
}

// Wraps a planner as a start function for the table. Only the pointer to the name is captured, so
// it must be a string literal or live as long as the table.
Started planned(const char* name, Planner planner)
{
    return [name, planner = std::move(planner)](const Services& services, QObject* owner,
                                                 std::function<void(Outcome)> done) {
        // Nothing is asked while another long write holds the file.
        if (services.herd && services.herd->writerRunning()) {
            done(repair::failedWith(QStringLiteral("Another long write to this file is running.")));
            return;
        }
        // The planner runs here, on the GUI thread and to its end, so each question has been
        // answered before the worker begins.
        runPlanned(services.herd, name, planner(services), owner, std::move(done));
    };
}

void startDecrypt(const Services& services, QObject* owner, std::function<void(Outcome)> done)
{
    if (!confirmed(gl("A readable copy of the database will be written to a private temporary folder while the next "
                      "message is open. Do you want to continue?"),
                   QStringLiteral("Decrypt database"))) {
        done(repair::declined());
        return;
    }
    // It tells the outcome itself; the working file is only read.
    decryptInBackground(services.herd, owner, [done] { done(repair::notWriting()); });
}

Outcome makeLanguage(const Services&)
{
    const atomicFile::WriteResult written = language::makeLanguageFile();
    if (!written.ok) return repair::failedWith(written.error);
    return repair::notWriting();
}

// A refusal or a missing herd is returned as an already ended plan, which runPlanned passes on
// without starting a worker.
repair::Plan storeParentNames(const Services& services)
{
    if (!confirmed(gl("The names of every animal's parents and of the animals of show results will be written from "
                      "their links. Do you want to continue?"),
                   QStringLiteral("Store parent names")))
        return repair::endedWith(repair::declined());
    // Checked after the answer and before the plan is made, because open and settingsOf
    // dereference the herd.
    if (!toolwindow::herdOpen(services.herd))
        return repair::endedWith(repair::failedWith(QStringLiteral("No database is open")));
    return dataConnect::planDatabaseIds(open(services), settingsOf(services), services.hooks.startCopy);
}

// What the check finds does not shape the outcome: findings go out through the two callbacks, one
// for the written file and one for the search list.
Outcome errorCheck(const Services& services)
{
    Error::checkErrors(*services.herd, desktop::showWrittenFile, services.listInSearch);
    return repair::notWriting();
}

// makeFields takes no hooks and so cannot raise the backup question itself. The table row
// therefore sets the last flag, and the window asks before it calls run.
Outcome makeMissingFields(const Services& services)
{
    QString error;
    if (!dataConnect::makeFields(open(services), &error)) return repair::failedWith(error);
    return repair::notWriting();
}

repair::Plan separateTitles(const Services& services)
{
    const QString title = messages::askText(gl("Enter the title you want to seperate"), QString());
    // Only an empty text counts as declined. The title is not trimmed, so a single space goes on
    // to the plan as a title.
    if (title.isEmpty()) return repair::endedWith(repair::declined());
    return repair::planSeparateTitle(open(services), settingsOf(services), animalFiles(services), title, services.hooks);
}

// Works in place on the GUI thread, without a worker or wait window; the hooks carry the copy and
// any further question.
Outcome removeWeightsField(const Services& services)
{
    if (!confirmed(gl("The custom field Weight will lose its name; its values stay stored. Do you want to continue?"),
                   QStringLiteral("Remove old Weights field")))
        return repair::declined();
    return repair::removeWeights(open(services), services.herd->user(), services.hooks);
}

// A folder left by its id is named: its documents stay out of the animal's
// Documents page until the user merges the two.
Outcome renameFolders(const Services& services)
{
    repair::FoldersLeft left;
    if (!repair::renameDocumentFolders(open(services), services.herd->folders().documents, {}, &left))
        return repair::failedWith(open(services).lastError());
    Outcome outcome = repair::notWriting();
    // Appends one block to the report: the translated heading, then one line per folder. Two
    // folders under the first heading and none under the second give three lines and no second
    // heading. With both filled, one line break parts the blocks.
    const auto listed = [&outcome](const char* heading, const QStringList& moves) {
        if (moves.isEmpty()) return;
        if (!outcome.report.isEmpty()) outcome.report += QLatin1Char('\n');
        outcome.report += gl(heading) + QLatin1Char('\n') + moves.join(QLatin1Char('\n'));
    };
    listed("Not renamed, a folder of the new name exists:", left.nameTaken);
    listed("Not renamed, the folder could not be renamed:", left.renameFailed);
    return outcome;
}

Outcome removePrefixes(const Services& services)
{
    // It tells what it could not rename.
    (void)displayGraphics::revertPictureFileNames(services.herd->folders().pictures, services.herd->pictures());
    return repair::notWriting();
}

} // namespace

// For callers that bring their own plan, with its questions already asked. The test for another
// running write is made in planned, not here.
void runPlannedInBackground(const std::shared_ptr<Herd>& herd, const char* name, repair::Plan plan, QObject* owner,
                            std::function<void(Outcome)> done)
{
    runPlanned(herd, name, std::move(plan), owner, std::move(done));
}

// Calls done on the early return too, so a caller that waits for the end, as the repair window
// does with its Start button, is released either way.
void decryptInBackground(const std::shared_ptr<Herd>& openHerd, QObject* owner, std::function<void()> done)
{
    const std::shared_ptr<db::Connection> herd = openHerd ? openHerd->sharedConnection() : nullptr;
    if (!herd || !herd->isOpen() || herd->inTransaction()) {
        done();
        return;
    }
    background::WaitWindow wait;
    wait.message = gl("Decrypt database");
    wait.stoppable = false;
    wait.modal = true;
    // Path and key are read here on the GUI thread and captured by value, so the worker's function
    // needs neither the herd nor the settings.
    const QString path = herd->path();
    const QByteArray key = programSettings::databaseKey();
    background::runInBackground<dataConnect::DecryptedCopy>(
        owner, herd,
        [path, key](const std::atomic<bool>&, const background::Report&) { return dataConnect::writeDecryptedCopy(path, key); },
        wait,
        [done](background::Outcome<dataConnect::DecryptedCopy> outcome) {
            // A failure of the run itself is put into the copy's error field, so that
            // showDecryptedCopy is the one place that tells success and failure.
            dataConnect::DecryptedCopy copy;
            if (outcome.failed()) copy.error = outcome.failure();
            else copy = std::move(*outcome.evenIfStopped());  // written whole or refused: it cannot stop
            (void)dataConnect::showDecryptedCopy(std::move(copy));  // it tells the outcome
            done();
        });
}

// startCopy is left empty on purpose of use: the window wraps it with the backup question, and the
// wrapper falls back to dataConnect::startAutoSave when it finds none.
repair::Hooks askingUser()
{
    repair::Hooks hooks;
    hooks.confirm = [](const QString& text, const QString& title) {
        return messages::askYesNo(text, title, messages::Icon::Question) == messages::Answer::Yes;
    };
    hooks.askText = [](const QString& prompt) { return messages::askText(prompt, QString()); };
    return hooks;
}

const std::vector<Operation>& operations()
{
    using S = const Services&;
    // Built once, on the first call, and never changed, so the pointers find returns stay valid. A
    // row gives the name, whether it is matched in translation, whether it needs an open database,
    // run, start, and whether the backup question comes before run. Rows with a start put
    // startedOnly in the run column; an empty pair of braces means no start. The rows with the
    // last flag set call functions that receive no hooks and so could not ask in time.
    static const std::vector<Operation> table = {
        {"Decrypt database", false, true, startedOnly, startDecrypt},
        {"Make language file", false, false, makeLanguage},
        {"Store parent names", false, true, startedOnly, planned("Store parent names", storeParentNames)},
        {"Enter SQL Statement", false, true, startedOnly,
         planned("Enter SQL Statement", [](S s) { return repair::planSQL(open(s), settingsOf(s), s.hooks); })},
        {"Error Check", true, true, errorCheck},
        {"Fix - Field not found", true, true, makeMissingFields, {}, true},
        {"Relink Parents", true, true, startedOnly,
         planned("Relink Parents", [](S s) { return repair::planParentIds(open(s), settingsOf(s), false, s.hooks); })},
        {"List Duplicates", true, true, [](S s) { return repair::listDuplicates(open(s), s.listInSearch); }},
        {"Copy all database pictures to file", true, true, startedOnly, startPass<picturePasses::copyStoredToFiles>},
        {"Copy all picture files to database", true, true, startedOnly, startPass<picturePasses::copyFilesToStored>},
        {"Delete stored pictures", true, true, startedOnly, startPass<picturePasses::deleteStored>},
        {"Separate Titles", true, true, startedOnly, planned("Separate Titles", separateTitles)},
        {"Clear A Custom Field", true, true, startedOnly,
         planned("Clear A Custom Field", [](S s) { return repair::planClearCustomField(open(s), settingsOf(s), s.hooks); })},
        {"Convert All Names To Upper Case", true, true, startedOnly,
         planned("Convert All Names To Upper Case", [](S s) {
             // The mode word is all that parts this plan from the proper case one below; both take
             // the animals' files along with the renames.
             return repair::planChangeCase(open(s), settingsOf(s), animalFiles(s), QStringLiteral("upper"), s.hooks);
         })},
        {"Convert All Names To Proper Case", true, true, startedOnly,
         planned("Convert All Names To Proper Case", [](S s) {
             return repair::planChangeCase(open(s), settingsOf(s), animalFiles(s), QStringLiteral("proper"), s.hooks);
         })},
        {"Fix - DOB wrong format", true, true, startedOnly,
         planned("Fix - DOB wrong format", [](S s) { return repair::planDOBformat(open(s), settingsOf(s), s.hooks); })},
        {"Fix DOB wrong century", true, true, startedOnly,
         planned("Fix DOB wrong century",
                 [](S s) { return repair::planFutureDOB(open(s), settingsOf(s), QString(), s.hooks); })},
        {"Remove old Weights field", true, true, removeWeightsField},
        {"Update Weight information", true, true, startedOnly,
         planned("Update Weight information", [](S s) { return repair::planUpdateWeightInfo(open(s), settingsOf(s), s.hooks); })},
        {"Rename Document Folder", true, true, renameFolders},
        {"Remove Illegal Characters", true, true, startedOnly,
         planned("Remove Illegal Characters",
                 [](S s) { return repair::planRemoveBadCharacters(open(s), settingsOf(s), true, s.hooks); })},
        {"Remove Orphan Treatments", true, true, startedOnly,
         planned("Remove Orphan Treatments", [](S s) {
             // The orphan plan works on the table it is given, and this row offers it for
             // treatments alone.
             return repair::planRemoveOrphan(open(s), settingsOf(s), records::tableName(records::Table::Treatments), s.hooks);
         })},
        {"Check Status", true, true, startedOnly,
         planned("Check Status", [](S s) { return repair::planCheckStatus(open(s), settingsOf(s), true, s.hooks); })},
        {"Add prefixes to picture names", true, true, startedOnly, startPass<picturePasses::addPrefixes>},
        {"Remove prefixes from picture names", true, true, removePrefixes},
        {"Create missing finance records for sales", true, true,
         [](S s) { return fromBool(dataConnect::copySalestoFinance(open(s), settingsOf(s)), "The finance records could not be created."); }, {},
         true},
        {"Create missing finance records for purchases", true, true,
         [](S s) { return fromBool(dataConnect::copyPurchasesToFinance(open(s), settingsOf(s)), "The finance records could not be created."); },
         {}, true},
        {"Rename Document folders", true, true, renameFolders},
        {"Clear registrations that are 0", true, true, startedOnly,
         planned("Clear registrations that are 0",
                 [](S s) { return repair::planClearZeroRegistrations(open(s), settingsOf(s), s.hooks); })},
    };
    return table;
}

// The choices shown in the list, fewer than the table holds: "Enter SQL Statement", for one, runs
// only when typed. Each name here must match a table row letter for letter, and that row must be
// marked as translated, or find misses the picked text in another language.
QStringList listedNames()
{
    static const char* const listed[] = {
        "Check Status", "Clear A Custom Field", "Clear registrations that are 0", "Convert All Names To Upper Case",
        "Convert All Names To Proper Case", "Copy all database pictures to file", "Copy all picture files to database",
        "Delete stored pictures", "Error Check", "Fix DOB wrong century", "Fix - DOB wrong format",
        "Fix - Field not found", "List Duplicates", "Relink Parents", "Remove Illegal Characters",
        "Remove Orphan Treatments", "Separate Titles"};
    QStringList names;
    for (const char* name : listed) names << gl(name);
    return names;
}

// Compares the whole text without regard to case and takes the first match. "enter sql statement"
// is found in every interface language because its row is not translated, while "Check Status" is
// matched by its translation. Nothing is trimmed, so a trailing space gives null.
const Operation* find(const QString& typed)
{
    for (const Operation& operation : operations()) {
        const QString name = operation.translated ? gl(operation.name) : QString::fromUtf8(operation.name);
        if (name.compare(typed, Qt::CaseInsensitive) == 0) return &operation;
    }
    return nullptr;
}

// The order of the tests decides what is told: failure first, then declined, stopped, a report,
// and last the plain count. With English texts, 12 changed records and no report, "Check Status"
// gives "Operation - Check Status completed." and below it "12 records changed".
QString closingMessage(const QString& typed, const repair::Outcome& outcome)
{
    const QString head = gl("Operation") + QStringLiteral(" - ") + typed + QLatin1Char(' ');
    // Only the error is shown here; a report set on a failed outcome is not.
    if (outcome.failed()) return head + gl("failed") + QLatin1Char('\n') + outcome.error;
    // A declined question or an empty answer did nothing to complete.
    if (outcome.end == repair::Outcome::End::Declined) return gl("Nothing was changed");
    // A stopped pass says so first, then what it did until then.
    if (outcome.stopped()) {
        // stoppedAt continues the sentence, so it has to read on from "stopped", as "before the
        // last animal" does; the full stop is added here.
        const QString stopped = head + gl("stopped") + QLatin1Char(' ') + outcome.stoppedAt + QLatin1Char('.');
        return outcome.report.isEmpty() ? stopped : stopped + QLatin1Char('\n') + outcome.report;
    }
    const QString completed = head + gl("completed.");
    if (!outcome.report.isEmpty()) return completed + QLatin1Char('\n') + outcome.report;
    // The count is left out when nothing was to be written or when the outcome marks it as already
    // told.
    if (!outcome.writes || outcome.countTold) return completed;
    return completed + QLatin1Char('\n') + QString::number(outcome.changed) + QLatin1Char(' ') + gl("records changed");
}

} // namespace repairWindow
