#include "widgets/runinbackground.h"
#include "data/db/lockwait.h"
#include <sqlite3.h>

#include "data/db/databaseevents.h"
#include "data/db/sidereaders.h"
#include "data/lineage/herdcaches.h"
#include "data/db/sameopening.h"
#include "base/laterroads.h"
#include "base/language.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace background {
namespace {

// The work of the open file under way, and the roads that wait for its end.
struct FileWork {
    int underWay = 0;
    LaterRoads waiting;
    int fileChanges = 0; // of the roads waiting, those that change the open file
};

FileWork& fileWork()
{
    static FileWork instance;
    return instance;
}

// Runs the roads that waited, once the event loop is back: the last work
// ends inside a hand-back, which must be over first.
void runWaitingRoads()
{
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        FileWork& work = fileWork();
        if (work.underWay > 0) return;  // more work began meanwhile: its end runs them
        work.fileChanges = 0;
        work.waiting.runAll();
    });
}

} // namespace

bool fileWorkUnderWay() { return fileWork().underWay > 0; }

void afterFileWork(QObject* context, std::function<void()> road)
{
    fileWork().waiting.runOrAdd(fileWorkUnderWay(), context, std::move(road));
}

std::shared_ptr<void> holdFileWork() { return detail::markFileWork(); }

void changeFileAfterWork(std::function<void()> road)
{
    if (fileWorkUnderWay()) ++fileWork().fileChanges;
    afterFileWork(nullptr, std::move(road));
}

bool fileChangeWaiting() { return fileWork().fileChanges > 0; }

} // namespace background

namespace background::detail {

std::shared_ptr<void> markFileWork()
{
    ++fileWork().underWay;
    // Let go of on the GUI thread, where the hand-back and the drop run.
    return std::shared_ptr<void>(nullptr, [](void*) {
        if (--fileWork().underWay == 0 && !fileWork().waiting.empty()) runWaitingRoads();
    });
}

namespace {

// The lists that waited while a long write held the file read their rows
// when they are painted next: paint them now.
void repaintLists()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) view->viewport()->update();
    }
}

} // namespace

WaitRun::WaitRun(QObject* owner, WaitWindow window, std::shared_ptr<db::Connection> herd)
    : QObject(owner), window_(std::move(window)), onHerd_(herd != nullptr)
{
    if (herd) herdOpening_ = std::make_shared<db::SameOpening>(herd);
}

WaitRun::~WaitRun() { closeWindow(); }

void WaitRun::begin(const StopToken& stop, std::function<void()> cancel, bool quiet)
{
    stop_ = stop;
    if (onHerd_) {
        // The herd's file closing ends the run: nothing of a closed herd is reached.
        connect(&DatabaseEvents::instance(), &DatabaseEvents::databaseClosed, this, [cancel] { cancel(); });
    }
    if (quiet || !window_.shown) return;
    open_ = true;
    if (window_.modal) progress::setModal(true);
    if (!window_.icon.isNull()) progress::setIcon(window_.icon);
    if (!window_.longest.isEmpty()) progress::reserveRoom(window_.longest);
    progress::showMessage(window_.message);
    if (window_.maximum > 0) progress::setProgress(window_.maximum, 0);
    if (window_.stoppable)
        progress::attachStop(stop_);
    else
        progress::cannotStop(language::gl(QStringLiteral("This cannot be stopped once begun.")));
}

void WaitRun::show(const Progress& progress)
{
    // After Stop a read ends quietly; a write keeps its window until it has.
    if (!open_ || !stop_ || (stop_->load() && !window_.modal)) return;
    if (window_.modal) progress::setModal(true);
    if (!progress.message.isEmpty()) progress::showMessage(progress.message);
    if (progress.maximum > 0) progress::setProgress(progress.maximum, progress.value);
}

bool WaitRun::finish()
{
    closeWindow();
    deleteLater();
    if (!onHerd_) return true;
    return std::static_pointer_cast<db::SameOpening>(herdOpening_)->get() != nullptr;
}

void WaitRun::closeWindow()
{
    if (!open_) return;
    open_ = false;
    if (window_.modal) progress::setModal(false);
    progress::close();
}

namespace {

std::runtime_error notOpened(const QString& why)
{
    return std::runtime_error(
        (QStringLiteral("The database could not be opened") + (why.isEmpty() ? QString() : QStringLiteral(": ") + why))
            .toStdString());
}

bool busy(int code) { return (code & 0xff) == SQLITE_BUSY; }

// Waits out another program's lock of `path` with the wait window's words;
// throws with the words of a file in use when Stop comes first.
void waitForTheFile(const QString& path, const std::atomic<bool>& stop, const Report& report)
{
    const bool free = db::lockWait::waitOnWorker(path, db::lockWait::Need::Read, stop, [&report] {
        if (report) report({db::lockWait::waitingWords(), 0, 0, true});
    });
    if (!free) throw std::runtime_error(db::lockWait::stoppedWords().toStdString());
}

} // namespace

std::unique_ptr<db::Connection> openOnWorker(const QString& path, const QByteArray& key, bool writing,
                                             const std::atomic<bool>& stop, const Report& report,
                                             const db::FileIdentity& herdFile, quint64 opening)
{
    const auto refuse = [&](db::fileIdentity::Change change) {
        db::fileIdentity::tellOnce(opening, path, change);
        return notOpened(db::fileIdentity::refusedWords(change));
    };
    if (const auto change = db::fileIdentity::changeSince(herdFile, path); change != db::fileIdentity::Change::None)
        throw refuse(change);
    auto connection = std::make_unique<db::Connection>();
    QByteArray usedKey;
    for (;;) {
        waitForTheFile(path, stop, report);
        if (db::openUnderKeyOrPlain(*connection, path, key, usedKey, !writing)) break;
        // Taken again between the look and the opening: waited for again.
        if (!busy(connection->lastErrorCode())) throw notOpened(connection->lastError());
    }
    if (!db::fileIdentity::sameFile(herdFile, connection->identity())) throw refuse(db::fileIdentity::Change::Replaced);
    // A safeguard only: a reading run writes nothing either way.
    if (!writing) (void)connection->exec(QStringLiteral("PRAGMA query_only = 1"));
    return connection;
}

std::shared_ptr<db::SideReaders> readersFor(const OnFile& file)
{
    if (file.writing || !file.herd || !file.herd->isOpen()) return nullptr;
    // A plain file opens without a key whatever key is given, as above.
    const QByteArray herdKey = file.herd->file().key;
    if (!herdKey.isEmpty() && herdKey != file.key) return nullptr;
    return HerdCaches::of(*file.herd).sideReaders();
}

void readOnReader(db::SideReaders& readers, const std::function<void(db::Connection&)>& read,
                  const std::atomic<bool>& stop, const Report& report)
{
    for (;;) {
        QString why;
        int code = 0;
        waitForTheFile(readers.path(), stop, report);
        const db::SideReaders::Lease reader = readers.take(&why, &code);
        if (reader) {
            read(*reader);
            return;
        }
        if (!busy(code)) throw notOpened(why);
    }
}

std::shared_ptr<db::WriterHold> holdWriter(const std::shared_ptr<db::Connection>& herd, QString& why)
{
    std::shared_ptr<db::WriterHold> hold = db::WriterHold::take(herd);
    if (!hold) {
        why = !herd || !herd->isOpen() ? QStringLiteral("No database is open.")
              : herd->writerElsewhere() ? QStringLiteral("Another long write to this file is running.")
                                        : QStringLiteral("The database is busy with a change.");
        return nullptr;
    }
    hold->whenReleased(repaintLists);
    return hold;
}

QString pathOf(const std::shared_ptr<db::Connection>& herd) { return herd && herd->isOpen() ? herd->path() : QString(); }

} // namespace background::detail
