#pragma once
// What an open herd keeps of its file between questions: its pedigree graph
// (with the watch on the connection and the preload), its animals dictionary,
// the dictionary of its picture folder, its readers beside the connection
// and a slot for the COI engine, which the engine layer fills. They belong to
// the opening of the herd's connection, the state every copy of the herd
// shares: made on the first use, ended when the connection closes, so that
// nothing of a closed herd can be reached and a herd opened again at the
// same path starts from nothing. Two herds of one file (the program's and a
// worker's) each keep their own.
//
// Like its connection, a herd's caches serve the thread that owns the
// connection: the program's on the GUI thread, a worker's herd on that
// worker.

#include "data/pictures/displaygraphics.h"
#include "data/lineage/animalsdictionary.h"
#include "data/lineage/pedigreeservice.h"

#include <any>
#include <memory>

namespace db {
class Connection;
class SideReaders;
}

// The animals dictionary of one herd and its loader: a load replaces it whole
// in the background (see loadAnimalsDictionary).
class HerdAnimals {
public:
    explicit HerdAnimals(db::Connection& connection) : connection_(connection) {}

    // Starts a load of the herd's file, under the database key: the empty
    // dictionary at once, the full one once the worker has read it. A load
    // under way is overtaken. GUI thread only.
    void load();
    // Stops the load under way; the dictionary installed stays.
    void cancel() { loader_.cancel(); }
    bool isRunning() const { return loader_.isRunning(); }
    // Absent until the first load.
    const std::shared_ptr<const AnimalsDictionary>& dictionary() const { return dictionary_; }
    // For its signals (finished, replaced).
    loadAnimalsDictionary& loader() { return loader_; }

private:
    db::Connection& connection_;
    std::shared_ptr<const AnimalsDictionary> dictionary_;
    // After the holder: it ends first, and stops its run.
    loadAnimalsDictionary loader_;
};

class HerdCaches {
public:
    explicit HerdCaches(db::Connection& connection);
    ~HerdCaches();
    HerdCaches(const HerdCaches&) = delete;
    HerdCaches& operator=(const HerdCaches&) = delete;

    // The caches of the herd whose connection this is, made on first use.
    // For code handed only the connection; whoever holds the herd asks it
    // (Herd::caches()). The connection's thread only.
    static HerdCaches& of(db::Connection& connection);

    PedigreeService& pedigree() { return pedigree_; }
    HerdAnimals& animals();
    // The picture files of the herd's picture folder: built by the opening,
    // kept up by the picture writes; absent until built.
    displayGraphics::DictionaryHolder& pictures() { return pictures_; }
    // Read-only connections to the herd's file kept between reads aside
    // (data/db/sidereaders.h), under the key derived once: made on the first
    // call, ended with the herd, their connections closed with it. None for
    // a connection without a file.
    std::shared_ptr<db::SideReaders> sideReaders();
    // Derives the readers' key on a worker, so that the first read aside
    // after the opening (a value list the window waits for) does not pay
    // for it. GUI thread.
    void deriveReadersKeyAside();

    // The cache a layer above keeps for this herd (the COI engine), of that
    // layer's own type: made on its first use, ended with the herd.
    template <typename Cache>
    Cache& engineSlot()
    {
        if (!engineSlot_.has_value()) engineSlot_ = std::make_shared<Cache>();
        return *std::any_cast<const std::shared_ptr<Cache>&>(engineSlot_);
    }

private:
    db::Connection& connection_;
    PedigreeService pedigree_;
    // A QObject: made where the dictionary is first asked for.
    std::unique_ptr<HerdAnimals> animals_;
    displayGraphics::DictionaryHolder pictures_;
    std::any engineSlot_;
    std::shared_ptr<db::SideReaders> sideReaders_;
};

// The current pedigree of the herd of `connection`; the empty graph without
// one (before the first file is opened) or while it is closed.
std::shared_ptr<const PedigreeGraph> currentPedigree(db::Connection* connection);
