#pragma once
// The search pane's simple search: the animals whose name, call name or tag
// contains the typed text (or, with titles shown, whose title of prefix, name
// and suffix does), optionally only the breeder's own stock or one group.
// Rows come by name (by prefix, then name, with titles), ties by id, exactly
// as the database orders them.
//
// Typing usually adds a letter at a time, so a text that extends the text of
// the last search narrows that search's rows in memory instead of reading the
// table again; taking letters back finds the rows of the shorter text kept
// from before. Every other change queries the database. The matching in
// memory is the database's own: its stored escaped forms, LIKE's letter case
// rules for ASCII text, lower() on both sides for any other.

#include "data/db/dataconnect.h"
#include "data/db/database.h"
#include "data/search/listorder.h"

#include <QString>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lists {

// What the simple search is asked for, as the pane's controls hold it.
struct SimpleSearchRequest {
    QString typed;             // the search box's text; its hint counts as no text
    bool titles = false;       // search and order by title (prefix, name, suffix)
    bool myStockOnly = false;  // only the breeder's own living, unsold stock
    QString group;             // the group box's text; empty for any group
};

// "Contains" as the database tests it, in memory: the stored text found in
// a column's UTF-8 text. ASCII text is found without regard to the case of
// ASCII letters (as LIKE does); other text after both sides went through the
// program's lower() (as the query then does).
class ContainsMatch {
public:
    explicit ContainsMatch(const QString& storedText);
    bool folded() const { return folded_; }
    bool matches(std::string_view utf8) const;

private:
    bool folded_ = false;
    std::string asciiNeedle_;  // lower-case ASCII letters
    QString foldedNeedle_;
};

class SimpleSearch {
public:
    // The ids of the animals of the herd of `connection` for the request, in
    // the list's order. Narrows the last result when the request's text
    // extends the last text, the other controls are as they were and nothing
    // was written to the file in between; otherwise queries `connection` (a
    // closed one gives no rows).
    std::vector<qint64> run(db::Connection& connection, const SimpleSearchRequest& request);
    // The same, written into `ids` in place: a list refilled at each
    // keystroke keeps the room it had. False when the read failed (the
    // connection says why): no rows, and none kept.
    [[nodiscard]] bool run(db::Connection& connection, const SimpleSearchRequest& request, std::vector<qint64>& ids);

    // The condition of the last run on `tree` with its values, as the
    // program keeps it for the web pages and the list's export.
    const dataConnect::Condition& condition() const { return condition_; }
    // Whether the last run answered from the results kept (narrowing one,
    // or taking one back) instead of querying the database.
    bool narrowed() const { return narrowed_; }
    // The order of the last run's ids: of titles (by prefix, then name) or
    // of names, ties by id.
    ListOrder order() const { return request_.titles ? ListOrder::ByTitle : ListOrder::ByName; }
    // The next run queries the database whatever it asks for.
    void forget();
    // Whether run() for `request` would query `connection` again (nothing
    // kept answers for it, or the file was written to since), and how many
    // rows the largest list read of this opening of the file held: on a
    // large herd such a query takes a while, the narrowing does not.
    bool readsAgain(db::Connection& connection, const SimpleSearchRequest& request) const;
    std::size_t largestRead(const db::Connection& connection) const;
    // The whole herd in the order of a filter fill with no condition (by
    // name, or by prefix and then name with `titles`), ties by id, taken
    // from the result kept for the empty text while it stands for the file
    // as `connection` reads it now; none when no such result is kept. The
    // few animals without a name come from `connection`: the empty text
    // passes over those with no call name or tag either.
    std::optional<std::vector<qint64>> wholeHerd(db::Connection& connection, bool titles) const;
    // Whether the last run kept the result of the empty text by name (with
    // no own stock or group): wholeHerd's first check, with no look at the
    // file.
    bool holdsWholeHerd() const;

    // A search read on a worker's own connection to the herd's file, for
    // `adopt` on the herd's side.
    class AsideRead;
    // The rows of `request` read on `connection` (read-only, beside the
    // herd's); none when the read fails.
    static std::optional<AsideRead> readAside(db::Connection& connection, const SimpleSearchRequest& request);
    // Takes what was read aside as the last run, as if run() had read it on
    // the herd's `connection`, and gives its ids; none (and nothing changed)
    // when the file changed since `readFrom`, the herd's stamp as the read
    // began.
    std::optional<std::vector<qint64>> adopt(AsideRead read, db::Connection& connection,
                                             const db::Connection::ChangeStamp& readFrom);
    // The state of the file as the search reads it: the animals' table
    // alone. A write elsewhere (the list of animals viewed, the settings)
    // leaves what it kept standing.
    static db::Connection::ChangeStamp stampOf(db::Connection& connection);

private:
    // The texts the condition tests, for every row of a result, back to
    // back: what a narrowing tests again, walking them in order. A text's
    // length takes a byte (a registry's whole herd holds three texts per
    // animal); a longer text's length stands aside.
    // The ids of a result: four bytes each while every id fits in them (a
    // registry's do), eight once one does not.
    class Ids {
    public:
        // Inline: a narrowing pushes every row it keeps.
        void push_back(qint64 id)
        {
            if (!isWide_ && id >= 0 && id <= qint64(std::numeric_limits<quint32>::max()))
                narrow_.push_back(quint32(id));
            else
                pushWide(id);
        }
        void reserve(std::size_t size) { isWide_ ? wide_.reserve(size) : narrow_.reserve(size); }
        // Empties the ids and keeps their room.
        void clear();
        std::size_t size() const { return isWide_ ? wide_.size() : narrow_.size(); }
        qint64 operator[](std::size_t at) const { return isWide_ ? wide_[at] : qint64(narrow_[at]); }
        std::vector<qint64> all() const;
        void copyTo(std::vector<qint64>& into) const;

    private:
        void pushWide(qint64 id);

        std::vector<quint32> narrow_;
        std::vector<qint64> wide_;
        bool isWide_ = false;
    };
    struct Result {
        Ids ids;
        int textsPerRow = 0;
        std::string texts;                  // UTF-8
        std::vector<std::uint8_t> lengths;  // per text, row after row: its bytes, or a mark below
        std::vector<quint32> longLengths;   // of the texts marked long, in order

        // Empties the result and keeps its room.
        void clear();
        std::size_t capacity() const { return texts.capacity() + lengths.capacity(); }
    };
    static constexpr std::uint8_t nullLength = 255;  // NULL in the database
    static constexpr std::uint8_t longLength = 254;  // the length is the next of `longLengths`
    // The results of the texts typed one after the other, each extending the
    // one before: taking a letter back finds its result here.
    struct Kept {
        QString storedText;
        bool folded = false;
        Result result;
    };
    std::optional<Result> query(db::Connection& connection, const SimpleSearchRequest& request);
    static std::optional<Result> readRows(db::Connection& connection, const SimpleSearchRequest& request,
                                          const dataConnect::Condition& condition);
    // The rows of `from` that hold `storedText`, written into `into`.
    static void narrow(const Result& from, const QString& storedText, Result& into);
    // The last result no longer needed, kept for the next narrowing to
    // write into: the large blocks of a whole herd's result come straight
    // from the system, and writing into fresh ones at each keystroke takes
    // each of their pages anew.
    void letGoOfLast();
    Result takeSpare();

    std::vector<Kept> kept_;
    Result spare_;
    SimpleSearchRequest request_;
    // Notes the size of a list read of the file.
    void noteRead(const db::Connection& connection, std::size_t rows);

    db::Connection::ChangeStamp stamp_;
    dataConnect::Condition condition_;
    bool narrowed_ = false;
    quint64 largestOpening_ = 0;  // the opening largestRows_ counts for
    std::size_t largestRows_ = 0;
};

class SimpleSearch::AsideRead {
private:
    friend class SimpleSearch;
    SimpleSearchRequest request;
    QString text;
    bool folded = false;
    dataConnect::Condition condition;
    Result result;
};

} // namespace lists
