#pragma once
// The whole-database integrity check: duplicate records, records sharing a
// name but not its prefix, an oversized backup folder, and the date and parent
// faults of every animal. The findings go into the error log as one report,
// which is then opened for the user.
//
// The animals are read in one pass over the table and checked in memory in
// the table's order (their parents lie near the ones looked up last); only
// the findings are kept. Their lines then go into the report in record order
// in short slices on the GUI thread, so the window stays responsive and the
// wait window's Stop button is honoured between slices.
//
// The run is in integritycheck.cpp; each family of checks and the animals in
// memory have a file of their own, listed in integritycheck_shared.h.

#include "data/herd/herd.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>


class User;

namespace integrity {

// What the checks found so far: error lines, warning lines and the count of
// counted errors (some errors are listed without being counted).
struct Findings {
    QString errors;
    QString warnings;
    qint64 errorCount = 0;
};

// The columns of one animal that the per-record checks use, as a test or a
// caller gives them. Ids, dob and sex are as stored; titleName is prefix,
// name and suffix unescaped and trimmed.
struct TreeRow {
    QString id;
    QString dob;
    QString fatherId;
    QString motherId;
    QString sex;
    QString titleName;
};

// The species' words for the parents; absent while no settings record is
// loaded, which ends an animal's checks where a vanished parent is reported.
struct ParentWords {
    bool present = false;
    QString father;
    QString mother;
};

// All animals in record order (by name), with a look-up by id. Kept compact,
// a few dozen bytes an animal: ids that are whole numbers as numbers, the
// birth date as a day, the sex as one of the few texts the file holds, the
// titles in one pool (of a loaded herd only those a finding names). Texts
// are made only for the lines a finding writes.
class TreeIndex {
public:
    TreeIndex();
    ~TreeIndex();
    TreeIndex(TreeIndex&&) noexcept;
    TreeIndex& operator=(TreeIndex&&) noexcept;

    // Reads every tree row in one pass over the table and their order by
    // name from the index by name, and checks them with `words` at `now`
    // (checkRecord must be given the same): only the findings of the
    // animals that have any are kept, with the titles their lines name
    // read for them. False when a query fails.
    bool load(db::Connection& connection, const ParentWords& words, const QDateTime& now);
    // Adds an animal after those held, last in record order.
    void add(const TreeRow& row);

    // Animals held.
    std::size_t size() const;
    // The ids (ascending) of the animals read whose name and registration
    // (neither NULL) another animal has too: the duplicate listing's rows.
    const std::vector<qint64>& sharedNameAndTag() const;
    // Bytes held, for benchmarks.
    std::size_t memoryUse() const;

    struct Store;
    const Store& store() const { return *store_; }

private:
    std::unique_ptr<Store> store_;
};

// The words of this settings record.
ParentWords parentWords(const User& settings);

// Appends the findings of the animal at `position` in record order. `now` is
// the moment against which a birth date counts as in the future.
void checkRecord(std::size_t position, const TreeIndex& index, const ParentWords& words, const QDateTime& now,
                 Findings& findings);

// The duplicate listing (warnings false) or the same-name listing (true),
// one text per record; needs the temporary table duplicate_records of
// `connection`.
QStringList FindDuplicateNames(db::Connection& connection, bool warnings);

// The warning for a backup folder above one gigabyte; empty below.
QString backupSizeWarning(quint64 bytes, const QString& folder);

// The report written to the log.
QString buildReport(const QString& abortLine, const Findings& findings);

// What the check does outside the database: how the log is opened for the
// user and how duplicates are listed in the main window. Tests replace them.
using LogOpener = std::function<void(const QString& logPath)>;
// Shows the ids and names of the duplicates in the main window's search list.
using DuplicateShower = std::function<void(const QStringList& ids, const QStringList& names)>;
struct Hooks {
    LogOpener openLog;
    // Lists the duplicates of the herd checked, on its connection.
    std::function<void(db::Connection& connection)> listDuplicates;
};
// The hooks of a check the user started: the window's way of opening the log
// and of showing the duplicates found (none: they stay in the report only).
Hooks defaultHooks(LogOpener openLog, DuplicateShower showDuplicates = {});

// One run of the check of `herd` (its connection, settings record and backup
// folder). Created by Error::checkErrors (or a test) and started with
// start(); it deletes nothing by itself: the owner decides.
class CheckRun : public QObject {
    Q_OBJECT
public:
    CheckRun(Herd herd, Hooks hooks, QObject* parent = nullptr);
    ~CheckRun() override;

    // Records checked per slice at most; each slice also ends after a few
    // milliseconds so that the window keeps answering.
    void setSliceSize(int records) { sliceSize_ = records > 0 ? records : 1; }

    // Runs the steps up to the record loop at once, then checks the records
    // in slices. finished() follows in every case.
    void start();
    // Raises the stop token; the run ends before its next slice.
    void requestStop() { stop_->store(true); }
    bool isRunning() const { return running_; }

    const Findings& findings() const { return findings_; }
    // The report as written to the log; empty when none was written.
    const QString& report() const { return report_; }
    int recordsChecked() const { return next_; }

Q_SIGNALS:
    // After each slice: records checked so far and the record count.
    void progress(int checked, int total);
    void finished();

private:
    bool prepare();
    bool listDuplicatesAndNames();
    void runSlice();
    void finish(const QString& abortLine);
    void showProgress();
    void end();

    Herd herd_;
    Hooks hooks_;
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
    Findings findings_;
    TreeIndex index_;
    ParentWords words_;
    QDateTime now_;
    QString report_;
    bool progressShown_ = false;
    bool duplicatesFound_ = false;
    bool running_ = false;
    int next_ = 0;
    int sliceSize_ = 2000;
};

} // namespace integrity

namespace Error {

// Starts the integrity check of `herd`, unless one is running. The report is
// written when the run ends and the log handed to `openLog` (the window shows
// it to the user).
void checkErrors(const Herd& herd, const integrity::LogOpener& openLog,
                 const integrity::DuplicateShower& showDuplicates = {});

} // namespace Error
