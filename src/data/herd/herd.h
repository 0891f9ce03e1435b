#pragma once
// An open herd file and what opening it brings: its connection, its settings
// record, the folders beside it and its caches (pedigree graph, animals
// dictionary, picture dictionary, COI engine). Code below the windows takes the herd, or
// the narrower part it works on (a db::Connection&, a const User&, a folder),
// as an argument; nothing there reads the open herd from a global.

#include "data/db/database.h"
#include "data/herd/herdbyname.h"
#include "data/pictures/displaygraphics.h"

#include <QString>

#include <memory>

class HerdAnimals;
class HerdCaches;
class PedigreeService;
class User;

// The child folders of the data folder that holds the herd file.
struct HerdFolders {
    QString data;         // the data folder itself
    QString pictures;     // Pictures
    QString html;         // HTML
    QString imports;      // Import
    QString exports;      // Export
    QString backups;      // Backups
    QString backgrounds;  // Backgrounds
    QString documents;    // Docfiles

    // The folders under `dataFolder`, by their fixed names (native separators);
    // nothing is created.
    static HerdFolders under(const QString& dataFolder);
};

class Herd {
public:
    Herd(std::shared_ptr<db::Connection> connection, std::shared_ptr<User> user, HerdFolders folders);

    db::Connection& connection() const { return *connection_; }
    // For those that must notice when the herd has closed (lazily read lists,
    // background readers): keep a weak pointer to it.
    const std::shared_ptr<db::Connection>& sharedConnection() const { return connection_; }
    // The settings record: read through a const herd, changed (a save of the
    // settings, an upgrade step) only through a herd held as changeable.
    const User& user() const { return *user_; }
    User& user() { return *user_; }
    const std::shared_ptr<User>& sharedUser() const { return user_; }
    const HerdFolders& folders() const { return folders_; }
    // Native path of the herd file; empty when the connection is closed.
    QString path() const;
    db::Connection::ChangeStamp changeStamp() const { return connection_->changeStamp(); }

    // What the herd keeps of its file between questions: shared by every
    // copy of this herd (they are its connection's opening's), ended when
    // the file closes. The herd's own thread only.
    HerdCaches& caches() const;
    PedigreeService& pedigree() const;
    HerdAnimals& animals() const;
    // The dictionary of the herd's own picture folder (folders().pictures):
    // absent until buildPictures(), gone when the file closes. Picture
    // writes keep it up through this holder.
    displayGraphics::DictionaryHolder& pictures() const;
    // Reads the picture folder afresh (the opening, a repair).
    void buildPictures() const;

    // One writer at a time: a long write runs on a worker's own connection
    // to the file while the run holds this (see base/backgroundrun.h); the
    // herd's connection then holds no transaction and reads nothing. None
    // when the herd is closed, in a transaction or held already.
    std::shared_ptr<db::WriterHold> holdWriter() const { return db::WriterHold::take(connection_); }
    bool writerRunning() const { return connection_->writerElsewhere(); }
    // The whole herd by name, kept current across the connection's own writes.
    HerdByName& byName() const { return *byName_; }

private:
    std::shared_ptr<db::Connection> connection_;
    std::shared_ptr<User> user_;
    HerdFolders folders_;
    std::shared_ptr<HerdByName> byName_ = std::make_shared<HerdByName>();
};
