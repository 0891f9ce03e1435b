#include "data/animalsdictionary.h"

#include "base/programsettings.h"
#include "data/publicvar.h"
#include "base/messages.h"
#include "base/validate.h"
#include "data/database.h"
#include "data/errorlog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

void AnimalsDictionary::insert(Entry entry)
{
    const auto found = index_.constFind(entry.id);
    if (found != index_.constEnd()) {
        entries_[found.value()] = std::move(entry);
        return;
    }
    index_.insert(entry.id, entries_.size());
    entries_.push_back(std::move(entry));
}

const AnimalsDictionary::Entry* AnimalsDictionary::find(const QString& id) const
{
    const auto found = index_.constFind(id);
    return found == index_.constEnd() ? nullptr : &entries_[found.value()];
}

namespace animalsDictionary {

namespace {

// The names come with the rows: no look-up per animal.
const char* const selectRows = "SELECT id, prefix, name, suffix, fatherId, motherId FROM tree ORDER BY DOB";

enum RowColumn { IdColumn, PrefixColumn, NameColumn, SuffixColumn, FatherColumn, MotherColumn };

// A worker waits this long for a writer on the GUI connection to finish.
constexpr int busyTimeoutMs = 5000;

} // namespace

QString titleName(const QString& storedPrefix, const QString& storedName, const QString& storedSuffix)
{
    return (validate::rpa(storedPrefix) + QLatin1Char(' ') + validate::rpa(storedName) + QLatin1Char(' ')
            + validate::rpa(storedSuffix))
        .trimmed();
}

ReadResult read(db::Connection& connection, const std::atomic<bool>& stop)
{
    auto dictionary = std::make_shared<AnimalsDictionary>();
    ReadResult result;
    result.dictionary = dictionary;

    db::Statement rows = connection.prepare(QString::fromLatin1(selectRows));
    if (!rows.isValid()) {
        result.queryError = connection.lastError();
        return result;
    }
    for (;;) {
        if (stop.load(std::memory_order_relaxed)) {
            result.cancelled = true;
            return result;
        }
        const db::Statement::Step step = rows.step();
        if (step == db::Statement::Step::Done) break;
        if (step == db::Statement::Step::Error) {
            // An empty dictionary because the query itself failed is no
            // failure; rows that stop coming half-way are.
            (dictionary->isEmpty() ? result.queryError : result.readError) = connection.lastError();
            break;
        }
        const QString id = rows.text(IdColumn);
        dictionary->insert({id, titleName(rows.text(PrefixColumn), rows.text(NameColumn), rows.text(SuffixColumn)),
                            rows.text(FatherColumn), rows.text(MotherColumn)});
    }
    return result;
}

ReadResult readFile(const QString& path, const QByteArray& key, const std::atomic<bool>& stop)
{
    db::Connection connection;
    if (path.isEmpty() || !connection.open(path, key)) {
        return ReadResult{std::make_shared<const AnimalsDictionary>(), false, {}, {}};
    }
    // Reading only: the GUI thread's connection does every write.
    connection.exec(QStringLiteral("PRAGMA query_only = 1"));
    connection.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMs));
    return read(connection, stop);
}

} // namespace animalsDictionary

loadAnimalsDictionary::loadAnimalsDictionary(QObject* parent) : QObject(parent) {}

loadAnimalsDictionary::~loadAnimalsDictionary()
{
    cancel();
    // The workers hold nothing of ours, but a test or the program's exit must
    // not leave one reading a file that is about to go. A stopped worker ends
    // at its next row.
    for (const Run& run : runs_) run.watcher->waitForFinished();
}

loadAnimalsDictionary& loadAnimalsDictionary::instance()
{
    static QPointer<loadAnimalsDictionary> shared;
    if (!shared) {
        QCoreApplication* app = QCoreApplication::instance();
        shared = new loadAnimalsDictionary(app);
        if (app) connect(app, &QCoreApplication::aboutToQuit, shared, &loadAnimalsDictionary::cancel);
    }
    return *shared;
}

void loadAnimalsDictionary::cancel()
{
    for (const Run& run : runs_) run.stop->store(true);
    current_ = nullptr;
}

void loadAnimalsDictionary::LoadAnimalsFromDb()
{
    LoadAnimalsFromDb(publicVar.DataPath, programSettings::databaseKey());
}

void loadAnimalsDictionary::LoadAnimalsFromDb(const QString& path, const QByteArray& key)
{
    // The run under way is overtaken: whatever it reads is dropped.
    cancel();

    // Readers never see the animals of a file that is no longer the one loaded.
    install(std::make_shared<const AnimalsDictionary>());
    if (path.isEmpty()) {
        Q_EMIT finished();
        return;
    }

    auto stop = std::make_shared<std::atomic<bool>>(false);
    auto* watcher = new QFutureWatcher<animalsDictionary::ReadResult>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] { runEnded(watcher); });
    runs_.push_back({stop, watcher});
    current_ = watcher;
    watcher->setFuture(QtConcurrent::run([path, key, stop] { return animalsDictionary::readFile(path, key, *stop); }));
}

void loadAnimalsDictionary::install(std::shared_ptr<const AnimalsDictionary> dictionary)
{
    publicVar.animals = dictionary;
    Q_EMIT replaced(std::move(dictionary));
}

void loadAnimalsDictionary::runEnded(QFutureWatcher<animalsDictionary::ReadResult>* watcher)
{
    runs_.erase(std::remove_if(runs_.begin(), runs_.end(), [watcher](const Run& r) { return r.watcher == watcher; }),
                runs_.end());
    watcher->deleteLater();
    if (watcher != current_) return;  // overtaken by a newer load, or cancelled
    current_ = nullptr;

    const animalsDictionary::ReadResult result = watcher->result();
    if (result.cancelled) return;  // incomplete: never installed
    install(result.dictionary);
    if (!result.queryError.isEmpty()) {
        // Like any refused query: no message, only the log.
        Error::writeErrorLog(QStringLiteral("loadAnimalsDictionary.LoadAnimalsFromDb"), result.queryError);
    }
    if (!result.readError.isEmpty()) messages::msgBox(QStringLiteral("Database Error: ") + result.readError);
    Q_EMIT finished();
}
