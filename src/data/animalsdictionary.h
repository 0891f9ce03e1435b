#pragma once
// The animals dictionary of the pedigree views (publicVar.animals): for every
// `tree` row of the open database its id, title name and parent ids, so that
// walks over ancestors and descendants need no query per step.
//
// The loader reads the rows in one query on a connection of its own, off the
// GUI thread, and installs the finished dictionary in one swap on the GUI
// thread. A dictionary once installed never changes: readers see either the
// empty dictionary installed when a load starts or a complete one, never a
// half-filled one. A newer load cancels the one under way, whose rows are
// then dropped even when it has already read them all.

#include <QFutureWatcher>
#include <QHash>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

namespace db {
class Connection;
}

class AnimalsDictionary {
public:
    // A light animal: the four properties the pedigree views read. Kept apart
    // from the full Animal record so that 50,000 entries stay small.
    struct Entry {
        QString id;        // tree.id as stored
        QString name;      // the title name: prefix, name and suffix in display form, trimmed
        QString fatherId;  // tree.fatherId as stored; empty when no sire is recorded
        QString motherId;  // tree.motherId as stored; empty when no dam is recorded

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // Adds the entry at the end, or puts it in the place of the entry stored
    // under the same id.
    void insert(Entry entry);

    // The entry stored under the id; nullptr when there is none.
    const Entry* find(const QString& id) const;
    bool contains(const QString& id) const { return index_.contains(id); }
    qsizetype size() const { return static_cast<qsizetype>(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }

    // Walks the entries in the order they were added: ascending date of birth.
    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    // The same entries in the same order.
    friend bool operator==(const AnimalsDictionary& a, const AnimalsDictionary& b) { return a.entries_ == b.entries_; }

private:
    std::vector<Entry> entries_;
    QHash<QString, std::size_t> index_;
};

namespace animalsDictionary {

// What one read of the rows gives.
struct ReadResult {
    std::shared_ptr<const AnimalsDictionary> dictionary;  // never null
    bool cancelled = false;  // the stop token was raised: the rows are incomplete
    QString queryError;      // the query was refused: the dictionary is empty
    QString readError;       // reading the rows failed: the rows read before stay
};

// The title name as the pedigree views show it, from the stored prefix, name
// and suffix: their display forms joined by single blanks, trimmed.
QString titleName(const QString& storedPrefix, const QString& storedName, const QString& storedSuffix);

// Reads every `tree` row of the connection in one query, in ascending order
// of date of birth. Checks the stop token before every row. Runs on any
// thread that owns the connection; touches no program-wide state.
ReadResult read(db::Connection& connection, const std::atomic<bool>& stop);

// The same on a connection of its own to the file, opened under the key. A
// missing file or one that does not open under the key gives an empty
// dictionary and no error, as a database without animals does.
ReadResult readFile(const QString& path, const QByteArray& key, const std::atomic<bool>& stop);

} // namespace animalsDictionary

// Loads the animals dictionary in the background. The program's starters (a
// database open, the Descendants tab after a save, its refresh button) call
// instance().LoadAnimalsFromDb() and wait for nothing.
class loadAnimalsDictionary : public QObject {
    Q_OBJECT
public:
    explicit loadAnimalsDictionary(QObject* parent = nullptr);
    // Stops the run under way and waits for its worker; nothing is installed.
    ~loadAnimalsDictionary() override;
    loadAnimalsDictionary(const loadAnimalsDictionary&) = delete;
    loadAnimalsDictionary& operator=(const loadAnimalsDictionary&) = delete;

    // The loader the program's starters share, so that a newer load always
    // cancels an older one. Lives as long as the application object and
    // stops its run when the application is about to quit.
    static loadAnimalsDictionary& instance();

    // Starts a load of the open database file (publicVar.DataPath) under the
    // database key. GUI thread only.
    void LoadAnimalsFromDb();
    // Starts a load of the given file: installs an empty dictionary at once,
    // cancels the run under way and reads the file in a worker. With no path
    // the empty dictionary stays and no worker starts.
    void LoadAnimalsFromDb(const QString& path, const QByteArray& key);

    // Stops every run under way; none of them installs anything or emits
    // finished. The dictionary installed stays.
    void cancel();

    // Whether the load last started has not yet handed its dictionary over.
    bool isRunning() const { return current_ != nullptr; }

Q_SIGNALS:
    // publicVar.animals has just been replaced by this dictionary.
    void replaced(std::shared_ptr<const AnimalsDictionary> dictionary);
    // The load last started has ended (its dictionary installed, or none to read).
    void finished();

private:
    struct Run {
        std::shared_ptr<std::atomic<bool>> stop;
        QFutureWatcher<animalsDictionary::ReadResult>* watcher = nullptr;  // owned by the loader
    };

    void install(std::shared_ptr<const AnimalsDictionary> dictionary);
    void runEnded(QFutureWatcher<animalsDictionary::ReadResult>* watcher);

    // Every run whose worker has not yet ended, the current one included.
    std::vector<Run> runs_;
    // The watcher of the load last started; null when none is under way.
    QFutureWatcher<animalsDictionary::ReadResult>* current_ = nullptr;
};
