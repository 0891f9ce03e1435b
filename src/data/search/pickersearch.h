#pragma once
// The animal picker's search over the whole herd held in memory: the id,
// title and sex of every animal in the list's order (by name, then id), read
// once (the order from the index by name, the texts from the table) and
// filtered on every keystroke instead of asking the database again. It selects the rows pickerQuery::search's
// statement selects, in the order pickerQuery::select gives them. A test the
// index cannot answer (the groups, My Stock) is asked of the table once and
// kept as marks on the rows. Everything read is dropped when the file
// changes.
//
// The herd can be read ahead on a connection of its own, off the GUI thread,
// while the picker shows its first list; the first search takes that read
// when the file has not changed since it began.

#include "base/backgroundrun.h"
#include "data/db/database.h"
#include "data/lineage/idindex.h"
#include "data/search/pickerquery.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class PickerSearch {
public:
    PickerSearch() = default;
    // Stops a read under way, without waiting for it.
    ~PickerSearch();
    PickerSearch(const PickerSearch&) = delete;
    PickerSearch& operator=(const PickerSearch&) = delete;

    // Starts reading the herd of the file of `connection` (the open herd's),
    // under the key, on a connection of its own, unless it is held or being
    // read for the file as it stands. GUI thread only.
    void readAhead(db::Connection& connection, const QByteArray& key);

    // Makes sure the herd of `connection` is held as the file stands now:
    // takes the read ahead when it still holds it, else reads now on
    // `connection`. False when it cannot be read (also when it is closed).
    bool prepare(db::Connection& connection);

    // The ids the search selects on `connection`, in the list's order;
    // nothing when the herd cannot be read.
    std::optional<std::vector<qint64>> run(db::Connection& connection, const pickerQuery::Search& filter);

    // How many rows are held, and whether a read ahead is under way, for
    // tests and benchmarks.
    std::size_t heldRows() const { return herd_ ? herd_->ids.size() : 0; }
    bool isReadingAhead() const { return ahead_.isRunning() && !ahead_.isFinished(); }

private:
    // What the GUI thread and a read ahead tell each other.
    struct AheadFlags {
        std::atomic<bool> fileOpen{false};  // the file is open: only the reading is left
    };
    // A stored sex: the bytes of a text, or a value no text equals.
    struct StoredSex {
        bool isText = false;
        QByteArray bytes;
    };
    struct Herd {
        std::vector<qint64> ids;
        // The titles as LIKE reads them (up to a NUL byte), with the letters
        // A to Z in lower case, which LIKE does not tell apart; each ends in
        // a NUL, so that no search finds a text across two of them.
        std::string titles;
        std::vector<std::size_t> titleEnds;  // where each title ends, before its NUL
        std::vector<int> sexes;              // per row, its place in sexValues
        std::vector<StoredSex> sexValues;    // each stored sex once
        ids::NumberIndex rowOfId;
    };
    using Marks = std::vector<bool>;
    // What one read gives, and the state of the file it holds.
    struct Read {
        std::optional<Herd> herd;
        db::Connection::ChangeStamp stamp;
    };

    static std::optional<Herd> read(db::Connection& connection, const std::atomic<bool>& stop);
    static std::optional<Herd> readFile(const QString& path, const QByteArray& key, const std::atomic<bool>& stop,
                                        AheadFlags& flags);
    void dropReadAhead();
    // The rows that meet a condition on `tree`, asked of the table once.
    const Marks* marks(db::Connection& connection, const QString& condition, const QVariantList& values);
    std::string_view title(std::size_t row) const;
    std::vector<qint64> filter(const pickerQuery::SearchTests& tests, const Marks* inGroup, const Marks* mine,
                               int sexPlace) const;

    std::optional<Herd> herd_;
    db::Connection::ChangeStamp stamp_;
    std::map<std::pair<QString, QString>, Marks> marks_;
    // The read ahead under way, the state of the file when it began, and its flags.
    background::Run<std::optional<Herd>> ahead_;  // taken by prepare(), never handed back
    db::Connection::ChangeStamp aheadStamp_;
    std::shared_ptr<AheadFlags> aheadFlags_;
};
