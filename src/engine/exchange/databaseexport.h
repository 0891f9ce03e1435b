#pragma once
// Writing listed animals, with the record groups the user chose, into a new
// database file of the program, and for a split removing them from the open
// herd. Every row that names a moved animal goes with it, under the group it
// belongs to (the recent list with every export), linked to its new id. Every question and check comes before anything is written. The new
// file is built under a temporary name in the data folder, on a connection
// of its own, in one transaction, and renamed over the target only when it
// is complete; a split's deletes form one transaction on the herd that
// commits only once the new file is in place, and empty every link that
// named a moved animal. A failure or a stop before that leaves the herd and
// any former target as they were. A split cut off between placing the file
// and committing is finished or dropped at the herd's next opening, from the
// note it leaves beside the herd (see data/herd/pendingsplit.h).
#include "base/messages.h"
#include "base/worklock.h"
#include "base/workrecord.h"
#include "data/herd/pendingsplit.h"
#include "data/db/user.h"
#include "data/db/useranswers.h"
#include "engine/exchange/tablechoices.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class Connection;
class Statement;
class Transaction;
}

namespace exchange {

// The records a split would leave in the herd tied to no animal: the rows of
// the groups not ticked whose every animal moves (as the animals leave, the
// link of each is emptied, so that no later animal inherits it). A mating or
// a waiting-list entry that also names a parent who stays is kept with that
// parent: it is counted apart.
struct LeftBehind {
    struct Kind {
        TableGroup group; // the chooser's box that takes them along
        QString table;
        qint64 rows = 0;
    };
    std::vector<Kind> kinds; // tied to no animal: only kinds with rows, in the chooser's order
    std::vector<Kind> kept;  // kept with an animal that stays, likewise
    bool stopped = false;    // Stop ended the count: nothing is known
    bool empty() const { return kinds.empty(); }
};

// How far a count got: `done` of `total` reads.
using CountProgress = std::function<void(int done, int total)>;

// Counts them on `herd` for the animals of the herd's ids given, with the
// groups `choices` ticks; none, with the database's reason, when a read
// failed. A raised `stop` ends it between reads (stopped).
std::optional<LeftBehind> countLeftBehind(db::Connection& herd, const QStringList& animalIds,
                                          const TableChoices& choices, QString* error = nullptr,
                                          const std::atomic<bool>* stop = nullptr,
                                          const CountProgress& progress = {});
// The closing message's words on them; empty when nothing stayed behind.
QString leftBehindNote(const LeftBehind& left);

// What the window supplies for the questions before an export.
struct ExportAsks {
    userAnswers::Confirm confirm;        // Yes/No questions; none: every answer No
    userAnswers::AskText askName;        // the input box; none: no name
    std::function<void()> backup;        // the local backup, after Yes to the split's question
    std::function<void()> afterBackupQuestion; // the chooser closes here
    // A split's count of what it would leave behind (countLeftBehind on the
    // herd, with the groups ticked); none: nothing is counted or asked.
    std::function<std::optional<LeftBehind>(const QStringList& animalIds, QString* error)> leftBehind;
    // Yes, No or Cancel (also a box closed without either); none: Cancel.
    std::function<messages::Answer(const userAnswers::YesNoQuestion& question)> yesNoCancel;
};

// The window's list as it stands: every row's animal, and the selected ones.
struct ExportList {
    QStringList ids;
    QStringList selected;
};

struct ExportPlan {
    QString target;        // the file to be written, inside the data folder
    QStringList animalIds; // the animals that go, in list order
    std::vector<TableGroup> takenAlong{}; // the groups a split's question added to those ticked
    LeftBehind leftBehind{};             // what a split leaves tied to no animal, as the user was told
};

// The animals an export takes: the empty-list check, then the whole-list
// question (a No says that nothing was exported). None when the export ends
// here (its message shown, the chooser closed).
std::optional<QStringList> chooseAnimals(const ExportList& list, const ExportAsks& asks);

// The end of a split whose count could not be read: says so, the chooser closed.
void tellCountFailed(const QString& reason, const ExportAsks& asks);

// The questions and checks after the animals are chosen, in order: for a
// split what its count (`counted`) says it would leave behind tied to no
// animal (Yes takes those groups along, No goes on as chosen, Cancel stops
// and leaves the chooser open), the split's backup question, the name, the
// overwrite question, and for a split its undo copy (undoData::startOrAsk)
// by the auto-save choice of `user`, the open herd's settings record.
// Nothing is written; nothing is returned when the export ends here (its
// message shown).
std::optional<ExportPlan> planChosen(const QString& dataFolder, const QString& openDatabase, const User& user,
                                     bool split, const QStringList& animalIds, const LeftBehind* counted,
                                     const ExportAsks& asks);

// All of the above in one: chooseAnimals, a split's count through
// `asks.leftBehind` (none: nothing counted or asked), then planChosen.
std::optional<ExportPlan> planExport(const QString& dataFolder, const QString& openDatabase, const User& user,
                                     bool split, const ExportList& list, const ExportAsks& asks);

class DatabaseExport {
public:
    // `user` is the herd's settings record, kept for the split's undo copy.
    DatabaseExport(db::Connection& herd, User user, ExportPlan plan, TableChoices choices, bool split, QByteArray key);
    ~DatabaseExport();
    DatabaseExport(const DatabaseExport&) = delete;
    DatabaseExport& operator=(const DatabaseExport&) = delete;

    // Creates the temporary file with its schema and prepares the copies;
    // false ends the run (see error()).
    bool start();
    // Copies up to `count` more rows, or once all are in makes one of the new
    // file's indexes; false once nothing remains or the run failed.
    bool step(int count);
    // After the last step: the new file closed and put in place, and in a
    // split the herd's rows removed. False with error() when it failed, and
    // then nothing has changed.
    bool finish();
    // Gives up the run: nothing stays behind.
    void abandon();
    // Hears how far a split's last step, its removal from the herd, got.
    void setRemovalProgress(pendingSplit::RemovalProgress progress) { removalProgress_ = std::move(progress); }

    qint64 done() const { return done_; }
    qint64 total() const { return total_; }
    bool failed() const { return !error_.isEmpty(); }
    // The reason, fit to show; with a creation failure also its code.
    const QString& error() const { return error_; }
    bool creationFailed() const { return creationFailed_; }
    int errorCode() const { return errorCode_; }
    const QString& temporaryPath() const { return temporary_; }
    // The file the run writes (in place once finish() succeeded).
    const QString& targetPath() const { return plan_.target; }

    struct Phase;

private:
    bool fail(const QString& error);
    bool failOn(db::Connection& connection);
    bool preparePhases();
    bool setIndexesAside();
    bool buildNextIndex();
    bool copyAnimals(int count);
    bool runPhase(Phase& phase, int count);
    QString newIdOf(const QString& herdId) const;
    bool relinkParents();
    bool removeFromHerd();
    void closeTarget();
    void removeTemporary();

    struct AnimalCopy {
        qint64 newId = 0;
        QString name; // as stored, for the animals it is a parent of
        QString prefixedName;
        QString fatherId; // the open herd's ids
        QString motherId;
        bool relink = false; // a parent went in after it
    };
    void relinkRow(const Phase& phase, QVariantList& values, const AnimalCopy* animal, const AnimalCopy* father,
                const AnimalCopy* mother) const;

    db::Connection& herd_;
    User user_;
    ExportPlan plan_;
    TableChoices choices_;
    bool split_;
    QByteArray key_;
    bool keepNotes_;
    pendingSplit::RemovalProgress removalProgress_;

    QString temporary_;
    // The part's note and hold, until it took the target's name or was removed.
    workRecord::Note partNote_;
    workLock::Hold partHold_;
    std::unique_ptr<db::Connection> target_;
    std::unique_ptr<db::Transaction> transaction_;
    std::unique_ptr<db::Statement> readAnimal_;
    std::unique_ptr<db::Statement> insertAnimal_;
    std::unique_ptr<db::Statement> parentName_;
    QStringList animalColumns_;
    std::vector<std::unique_ptr<Phase>> phases_; // after the animals
    std::vector<std::unique_ptr<Phase>> before_; // the contacts, before the animals
    size_t nextPhase_ = 0;
    int nextAnimal_ = 0;
    QHash<QString, AnimalCopy> animals_; // by the herd's id
    QStringList copied_;                 // the herd's ids in the order they went in
    struct LaterIndex {
        QString name;
        QString sql; // its own statement, as the schema made it
    };
    std::vector<LaterIndex> laterIndexes_; // made again once the rows are in
    size_t nextIndex_ = 0;
    QHash<QString, qint64> contacts_;    // herd's contact id -> new id
    pendingSplit::Rows removals_; // table -> herd row ids
    std::vector<pendingSplit::MovedAnimal> moved_;
    qint64 done_ = 0;
    qint64 total_ = 0;
    bool finished_ = false;
    bool creationFailed_ = false;
    int errorCode_ = 0;
    QString error_;
};

} // namespace exchange
