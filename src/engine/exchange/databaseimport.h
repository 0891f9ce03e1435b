#pragma once
// One database import: the selected source animals, their ancestors and the
// clean-up that relinks parents and removes repeated rows, all in one
// transaction on the open database. The run works in slices (step()) so the
// caller can keep the window alive and offer Stop; nothing is committed until
// finish(), and a failure or a stop rolls everything back.
#include "data/animals/importrecord.h"
#include "data/repair/namerelink.h"
#include "data/db/user.h"
#include "data/db/useranswers.h"
#include "engine/exchange/relatedrecords.h"
#include "engine/exchange/sourcetree.h"
#include "engine/exchange/tablechoices.h"
#include "engine/exchange/wholetables.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace db {
class Connection;
class Statement;
class Transaction;
}

namespace exchange {

// The import window's options as they stand when the run starts.
struct ImportOptions {
    bool duplicatesPrefName = true; // "Don't import if same name and prefix"
    bool duplicatesName = false;    // "Don't import if same name only"
    bool importTree = true;         // "Import Ancestors (Pedigree)"
    bool keepSold = false;          // "Include Sale details"
    bool myRecords = false;         // "Don't change Status"
    bool breeder = false;           // "Make all - I am the breeder"
    bool owner = false;             // "Make all - I am the owner"
    bool selectedAll = false;       // every listed row is selected
    bool matchingCustomfields = false;
    TableChoices choices;
    userAnswers::Confirm confirm; // the window asks; none: every answer No
};

struct ImportOutcome {
    enum class End { Imported, Stopped, Failed };
    End end = End::Failed;
    QString error;      // the database's words on failure
    int total = 0;
    int duplicates = 0;
    std::map<QString, int> added; // rows left per table after the clean-up
    // Parent names left unlinked: no namesake of the parent's sex born before
    // the child. Each is also in the error log.
    std::vector<convert::RefusedParent> refusedParents;
    // "All selected records were imported" and its kin, untranslated.
    QString summary() const;
    // The count and names of the parents left unlinked, translated, at most
    // `shownPerReason` names of each reason; empty for none.
    QString refusedSummary(size_t shownPerReason = convert::refusedShown) const;
};

class DatabaseImport {
public:
    // `user` is the settings record of `target`, kept for its undo copy.
    DatabaseImport(db::Connection& target, User user, QString sourcePath, QByteArray key,
                   std::vector<ImportRecord> records, ImportOptions options);
    ~DatabaseImport();
    DatabaseImport(const DatabaseImport&) = delete;
    DatabaseImport& operator=(const DatabaseImport&) = delete;

    // Opens the source, takes the auto-save copy, begins the transaction and
    // loads the caches; false ends the run (see outcome()), also when the
    // copy failed and the user would not go on without undo (nothing failed).
    bool start();
    // The auto-save copy was taken before the run (on the GUI thread, where
    // its question can be asked, by a caller that runs the import on a
    // worker): start() takes none.
    void skipUndoCopy() { undoTaken_ = true; }
    // Copies up to `count` more records; false once none remain or the run
    // failed.
    bool step(int count);
    int done() const { return next_; }
    int total() const { return static_cast<int>(records_.size()); }
    // The record the next step begins with, for the progress text.
    const ImportRecord* current() const;
    // After the last step: the clean-up and the commit.
    const ImportOutcome& finish();
    // Abandons the run: everything written is rolled back.
    const ImportOutcome& stop();
    const ImportOutcome& outcome() const { return outcome_; }
    bool failed() const { return failed_; }
    // Where the run's progress texts go ("Importing 2 Show records - Ch
    // Bella"); set before start().
    void setProgress(ProgressText progress) { progress_ = std::move(progress); }
    // Where each step of the run is told as it begins, with its place among
    // the steps of its stage (reading the source, the clean-up's tables);
    // set before start().
    using StepReport = std::function<void(const QString& step, int maximum, int value)>;
    void setSteps(StepReport steps) { steps_ = std::move(steps); }
    // A raised token ends the run at its next step, in the clean-up too:
    // finish() then rolls everything back and ends as stopped.
    void setStop(const std::atomic<bool>* stop) { stop_ = stop; }

private:
    struct Key {
        QString first;
        QString second;
        friend bool operator==(const Key&, const Key&) = default;
    };
    friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.first, key.second); }
    static Key keyOf(const QString& prefix, const QString& name) { return {prefix.toLower(), name.toLower()}; }

    bool preloadCaches();
    bool prepareStatements();
    void noteHighestIds();
    void importOne(const ImportRecord& record);
    bool copyAnimal(const QString& sourceId);
    void importAncestors(const QString& sourceId);
    bool prepareCopiers();
    bool copyRelated(const QString& sourceId);
    bool copyWholeTable(WholeTableKind kind, int steps, int step);
    bool cleanUp();
    bool stopRequested() const { return stop_ && stop_->load(); }
    void tellStep(const QString& step, int maximum, int value) const;
    void fail(const QString& error);
    const ImportOutcome& stopWith(ImportOutcome::End end);
    int countAdded(const QString& table);

    db::Connection& target_;
    User user_;
    QString sourcePath_;
    QByteArray key_;
    std::vector<ImportRecord> records_;
    ImportOptions options_;

    std::unique_ptr<db::Connection> source_;
    std::unique_ptr<db::Transaction> transaction_;
    std::unique_ptr<db::Statement> readAnimal_;
    std::unique_ptr<db::Statement> insertAnimal_;
    std::vector<std::unique_ptr<RecordCopier>> copiers_; // in the order they run
    ProgressText progress_;
    StepReport steps_;
    const std::atomic<bool>* stop_ = nullptr;
    QStringList sourceColumns_;
    QStringList insertColumns_;
    SourceTree tree_;
    QSet<Key> prefixNames_;
    QSet<QString> names_;
    QHash<QString, qint64> highestIds_; // per table, when the run began
    int next_ = 0;
    bool failed_ = false;
    bool ended_ = false;
    bool undoTaken_ = false;
    ImportOutcome outcome_;
};

} // namespace exchange
