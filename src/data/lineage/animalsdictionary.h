#pragma once
// The animals dictionary of the pedigree views: for every `tree` row of the
// open database its id, title name and parent ids, so that walks over
// ancestors and descendants need no query per step.
//
// The loader reads the rows in one query on a connection of its own, off the
// GUI thread, and installs the finished dictionary in the holder it was given
// in one swap on the GUI thread. A dictionary once installed never changes: readers see either the
// empty dictionary installed when a load starts or a complete one, never a
// half-filled one. A newer load cancels the one under way, whose rows are
// then dropped even when it has already read them all.

#include "base/backgroundrun.h"
#include "data/lineage/idindex.h"

#include <QByteArrayView>
#include <QHash>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace db {
class Connection;
}

class AnimalsDictionary {
public:
    // A light animal: the four properties the pedigree views read. Made on
    // demand from the compact store below, so that a studbook of half a
    // million animals holds a few dozen bytes per animal, not four strings.
    struct Entry {
        QString id;        // tree.id as stored
        QString name;      // the title name: prefix, name and suffix in display form, trimmed
        QString fatherId;  // tree.fatherId as stored; empty when no sire is recorded
        QString motherId;  // tree.motherId as stored; empty when no dam is recorded

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // A column value as read from a row: NULL, a whole number, or text
    // (UTF-8, borrowed for the call).
    struct Stored {
        enum class Kind : quint8 { Null, Integer, Text };
        Kind kind = Kind::Null;
        qint64 integer = 0;
        QByteArrayView text;
    };

    // Adds the entry at the end, or puts it in the place of the entry stored
    // under the same id.
    void insert(const Entry& entry);
    // The same for a row as read: its id, the stored prefix, name and suffix
    // (the title name is made from them when an entry is asked for), and
    // the parent ids.
    void insertStored(const Stored& id, const Stored& prefix, const Stored& name, const Stored& suffix,
                      const Stored& fatherId, const Stored& motherId);

    // Makes room for `entries` entries whose ids lie from `lowestId` to
    // `highestId`, before they are added one by one.
    void reserve(std::size_t entries, qint64 lowestId, qint64 highestId);

    // Puts the entries in another order: the entry at position k is the one
    // that was at `order[k]`. `order` holds every position once.
    void arrange(std::vector<quint32> order);

    // The entry stored under the id; nothing when there is none.
    std::optional<Entry> find(const QString& id) const;
    bool contains(const QString& id) const { return rowOf(id) >= 0; }
    qsizetype size() const { return static_cast<qsizetype>(names_.size()); }
    bool isEmpty() const { return names_.empty(); }
    // The entry at a position, in the order added: ascending date of birth.
    Entry at(qsizetype position) const;

    // Walks the entries in the order they were added.
    class const_iterator {
    public:
        using value_type = Entry;
        using difference_type = qsizetype;
        const_iterator(const AnimalsDictionary* dictionary, qsizetype position)
            : dictionary_(dictionary), position_(position)
        {
        }
        Entry operator*() const { return dictionary_->at(position_); }
        const_iterator& operator++()
        {
            ++position_;
            return *this;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        const AnimalsDictionary* dictionary_;
        qsizetype position_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // The same entries in the same order.
    friend bool operator==(const AnimalsDictionary& a, const AnimalsDictionary& b);

    // Bytes held, for benchmarks.
    std::size_t memoryUse() const;

private:
    // An id or parent id: a plain number kept as the number, no text (NULL
    // or empty), or any other text kept in the pool.
    enum class Kind : quint8 { Empty, Number, Text };
    struct Field {
        Kind kind = Kind::Empty;
        qint64 value = 0;  // the number, or the text's place in the pool
    };
    enum FieldSlot { IdSlot, FatherSlot, MotherSlot, slotCount };

    Field fieldOf(const Stored& value);
    Field fieldOf(const QString& text);
    QString textOf(const Field& field) const;
    int rowOf(const QString& id) const;
    int rowOfField(const Field& id) const;
    void store(const Field& id, const Field& father, const Field& mother, qint64 name);

    Field fieldAt(std::size_t at) const;
    void setField(std::size_t at, const Field& field);
    void swapEntries(std::size_t a, std::size_t b);
    // Finds every entry by its id again, after the entries moved.
    void reindex();
    // Files the entry at `row` under its id.
    void indexEntry(int row);

    // A value in 32 bits: itself when it lies below `wideMark`, else the
    // mark with its place in `wide_`. Row ids and places in the pool of a
    // registry fit; anything else costs 8 bytes more.
    static constexpr quint32 wideMark = quint32(1) << 31;
    quint32 packed(qint64 value);
    qint64 unpacked(quint32 value) const { return value & wideMark ? wide_[value & ~wideMark] : qint64(value); }

    // Per entry: the three ids side by side (their kinds apart, so that no
    // padding comes between), and where its name lies in the pool (a title
    // name, or the stored prefix, name and suffix).
    std::vector<Kind> kinds_;
    std::vector<quint32> values_;
    std::vector<quint32> names_;
    std::vector<qint64> wide_;
    ids::TextPool pool_;
    // Entries by id.
    ids::GrowingNumberIndex numbers_;
    QHash<QString, int> texts_;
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

// Loads the animals dictionary in the background. Each herd keeps one loader
// (HerdAnimals in data/lineage/herdcaches.h), so that a newer load of the
// herd's dictionary always cancels an older one and a closed herd's load
// installs nothing; its starters (a database open, the Descendants tab after
// a save, its refresh button) wait for nothing.
class loadAnimalsDictionary : public QObject {
    Q_OBJECT
public:
    explicit loadAnimalsDictionary(QObject* parent = nullptr);
    // Stops the run under way and waits for its worker; nothing is installed.
    ~loadAnimalsDictionary() override;
    loadAnimalsDictionary(const loadAnimalsDictionary&) = delete;
    loadAnimalsDictionary& operator=(const loadAnimalsDictionary&) = delete;

    // Starts a load of the file at `path`, opened under `key`: installs an
    // empty dictionary in `holder` at once, cancels the run under way and
    // reads the file in a worker, whose dictionary then replaces the empty
    // one in `holder`. With no path the empty dictionary stays and no worker
    // starts. The holder must outlive the load (or a cancel()). GUI thread only.
    void LoadAnimalsFromDb(const QString& path, const QByteArray& key,
                           std::shared_ptr<const AnimalsDictionary>& holder);

    // Stops every run under way; none of them installs anything or emits
    // finished. The dictionary installed stays.
    void cancel();

    // Whether the load last started has not yet handed its dictionary over.
    bool isRunning() const { return current_.isRunning(); }

Q_SIGNALS:
    // The holder of the load last started has just been given this dictionary.
    void replaced(std::shared_ptr<const AnimalsDictionary> dictionary);
    // The load last started has ended (its dictionary installed, or none to read).
    void finished();

private:
    void install(std::shared_ptr<const AnimalsDictionary> dictionary);
    void runEnded(background::Outcome<animalsDictionary::ReadResult> outcome);

    // Every run started whose worker may not have ended yet, the current one included.
    std::vector<background::Run<animalsDictionary::ReadResult>> runs_;
    // The load last started; none running when none is under way.
    background::Run<animalsDictionary::ReadResult> current_;
    // Where the load last started installs its dictionary.
    std::shared_ptr<const AnimalsDictionary>* holder_ = nullptr;
};
