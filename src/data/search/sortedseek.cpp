#include "data/search/sortedseek.h"

#include "data/db/database.h"
#include "data/search/storedstarts.h"
#include "data/search/typeahead.h"

#include <QChar>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace lists {

namespace {

using Bytes = QByteArray;

// Stored texts in stretches, each from its start up to (not with) its end;
// no end: every text after the start.
class Stretches {
public:
    // Every text beginning with `start`.
    void addStartingWith(const QString& start)
    {
        const std::optional<QString> past = pastStart(start);
        stretches_.push_back({start.toUtf8(), past ? std::optional(past->toUtf8()) : std::nullopt});
    }
    // `text` alone (and the texts that go on from it with a zero byte).
    void addExactly(const QString& text)
    {
        const Bytes bytes = text.toUtf8();
        stretches_.push_back({bytes, bytes + '\1'});
    }
    // Sorted and joined where they meet, for the look-ups below.
    void settle()
    {
        std::sort(stretches_.begin(), stretches_.end(),
                  [](const Stretch& a, const Stretch& b) { return a.from < b.from; });
        std::vector<Stretch> joined;
        for (Stretch& s : stretches_) {
            if (!joined.empty() && (!joined.back().to || s.from <= *joined.back().to)) {
                Stretch& last = joined.back();
                if (last.to && (!s.to || *last.to < *s.to)) last.to = s.to;
                continue;
            }
            joined.push_back(std::move(s));
        }
        stretches_ = std::move(joined);
    }
    bool holds(const Bytes& text) const
    {
        const auto after = firstAfter(text);
        if (after == stretches_.begin()) return false;
        const Stretch& s = *std::prev(after);
        return !s.to || text < *s.to;
    }
    // The first start past `text`; none for `text` past every stretch.
    std::optional<Bytes> nextStart(const Bytes& text) const
    {
        const auto after = firstAfter(text);
        if (after == stretches_.end()) return std::nullopt;
        return after->from;
    }
    std::optional<Bytes> firstStart() const
    {
        if (stretches_.empty()) return std::nullopt;
        return stretches_.front().from;
    }

private:
    struct Stretch {
        Bytes from;
        std::optional<Bytes> to;
    };
    std::vector<Stretch>::const_iterator firstAfter(const Bytes& text) const
    {
        return std::upper_bound(stretches_.begin(), stretches_.end(), text,
                                [](const Bytes& t, const Stretch& s) { return t < s.from; });
    }
    std::vector<Stretch> stretches_;
};

// Every stored text beginning with a character trimmed off a title's ends.
void addSpaceLed(Stretches& stretches)
{
    for (const char32_t c : trimmedSpaces()) {
        for (const QString& form : storedForms(c)) stretches.addStartingWith(form);
    }
}

// Stored starts enough for ten letters: each stretch of them is reached in
// one halving of the list, and the rows of a stretch are walked one by one.
constexpr qsizetype seekStarts = 1024;

// The stored texts that a part of a title can stand as when the title
// goes on from it with `typed`: those beginning as `typed` begins, and
// those ending where a space of `typed` stands (the title going on after
// that space with the next part).
void addTitleStarts(Stretches& stretches, const QString& typed)
{
    for (const QString& start : storedStarts(typed, nullptr, seekStarts)) stretches.addStartingWith(start);
    for (qsizetype space = typed.indexOf(QLatin1Char(' ')); space > 0;
         space = typed.indexOf(QLatin1Char(' '), space + 1)) {
        bool whole = false;
        const QStringList starts = storedStarts(typed.left(space), &whole, seekStarts);
        for (const QString& start : starts) {
            if (whole)
                stretches.addExactly(start);
            else
                stretches.addStartingWith(start);
        }
    }
}

QString leftTrimmed(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text.at(first).isSpace()) ++first;
    return text.mid(first);
}

// What the rows of one prefix can hold of a match.
struct Rule {
    enum class Kind { None, Every, Names } kind = Kind::None;
    Stretches names;         // for Names: the stored names that may follow
    bool nullNames = false;  // and whether a NULL name may
};

// Where in the list's order the walk goes on: the first row at or past
// (prefix, name), where the name may stand before or past every name.
struct Bound {
    std::optional<Bytes> prefix;
    enum class Name { First, Text, PastAll } name = Name::First;
    Bytes text;
};

// -1, 0, 1 as a stored value sorts before, with or after another, NULL first.
int compareStored(const std::optional<Bytes>& a, const std::optional<Bytes>& b)
{
    if (!a || !b) return int(bool(a)) - int(bool(b));
    return *a < *b ? -1 : (*b < *a ? 1 : 0);
}

// The order a list is sorted in.
enum class Order { ByTitle, ByName };

bool before(const SortedRow& row, const Bound& bound, Order order)
{
    const int prefix = order == Order::ByTitle ? compareStored(row.prefix, bound.prefix) : 0;
    if (prefix != 0) return prefix < 0;
    switch (bound.name) {
    case Bound::Name::First:
        return false;
    case Bound::Name::PastAll:
        return true;
    case Bound::Name::Text:
        break;
    }
    return compareStored(row.name, bound.text) < 0;
}

class SortedSeek {
public:
    SortedSeek(const SortedRowReader& read, const QString& typed, Order order)
        : read_(read), typed_(typed), order_(order)
    {
        blank_.kind = Rule::Kind::Names;
        if (order == Order::ByName) {
            // A list of names is one blank prefix: the name shown as it is.
            for (const QString& start : storedStarts(typed, nullptr, seekStarts)) blank_.names.addStartingWith(start);
            blank_.names.settle();
            return;
        }
        // A prefix that can begin the title, or a blank one, and under a
        // blank prefix a name the same way: the title is then the name's,
        // or, when the name is blank or begins with a space, what follows.
        addTitleStarts(prefixes_, typed);
        prefixes_.addExactly(QString());
        addSpaceLed(prefixes_);
        prefixes_.settle();
        blank_.names = prefixes_;
        blank_.nullNames = true;
    }

    std::optional<int> firstIn(int from, int end)
    {
        int row = from;
        while (row < end) {
            const SortedRow* read = rowAt(row);
            if (!read) return std::nullopt;
            if (read->shown.startsWith(typed_, Qt::CaseInsensitive)) return row;
            const Next next = nextAfter(*read);
            if (next.kind == Next::Kind::NoMore) return -1;
            if (next.kind == Next::Kind::NextRow) {
                ++row;
                continue;
            }
            const std::optional<int> at = firstAtOrPast(row + 1, end, next.bound);
            if (!at) return std::nullopt;
            row = *at;
        }
        return -1;
    }

private:
    struct Next {
        enum class Kind { NextRow, Jump, NoMore } kind;
        Bound bound;
    };

    const SortedRow* rowAt(int row)
    {
        auto kept = rows_.find(row);
        if (kept == rows_.end()) {
            std::optional<SortedRow> read = read_(row);
            if (!read) return nullptr;
            kept = rows_.emplace(row, std::move(*read)).first;
        }
        return &kept->second;
    }

    // The first row of [low, high) not before `bound`, by halving.
    std::optional<int> firstAtOrPast(int low, int high, const Bound& bound)
    {
        while (low < high) {
            const int middle = low + (high - low) / 2;
            const SortedRow* read = rowAt(middle);
            if (!read) return std::nullopt;
            if (before(*read, bound, order_))
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    }

    const Rule& ruleOf(const Bytes& prefix)
    {
        auto kept = rules_.find(prefix);
        if (kept != rules_.end()) return kept->second;
        return rules_.emplace(prefix, ruleFor(leftTrimmed(shownFromStored(QString::fromUtf8(prefix))))).first->second;
    }

    // `shown`: the prefix as the title begins with it.
    Rule ruleFor(const QString& shown) const
    {
        Rule rule;
        if (shown.isEmpty()) return blank_;
        if (shown.startsWith(typed_, Qt::CaseInsensitive)) {
            rule.kind = Rule::Kind::Every;
            return rule;
        }
        // The letters run past the prefix: after its space, the name.
        if (typed_.size() <= shown.size() || !typed_.startsWith(shown, Qt::CaseInsensitive)
            || typed_.at(shown.size()) != QLatin1Char(' '))
            return rule;
        // A blank name leaves a space after the prefix's own.
        const QString rest = typed_.mid(shown.size() + 1);
        if (rest.isEmpty() || rest.front() == QLatin1Char(' ')) {
            rule.kind = Rule::Kind::Every;
            return rule;
        }
        rule.kind = Rule::Kind::Names;
        addTitleStarts(rule.names, rest);
        rule.names.settle();
        return rule;
    }

    static Next pastPrefixOf(const SortedRow& read)
    {
        return {Next::Kind::Jump, Bound{read.prefix, Bound::Name::PastAll, {}}};
    }

    Next nextAfter(const SortedRow& read)
    {
        const Rule* rule = &blank_;
        if (order_ == Order::ByTitle && read.prefix) {
            if (!prefixes_.holds(*read.prefix)) {
                const std::optional<Bytes> start = prefixes_.nextStart(*read.prefix);
                if (!start) return {Next::Kind::NoMore, {}};
                return {Next::Kind::Jump, Bound{*start, Bound::Name::First, {}}};
            }
            rule = &ruleOf(*read.prefix);
        }
        switch (rule->kind) {
        case Rule::Kind::None:
            return pastPrefixOf(read);
        case Rule::Kind::Every:
            return {Next::Kind::NextRow, {}};
        case Rule::Kind::Names:
            break;
        }
        std::optional<Bytes> start;
        if (!read.name) {
            if (rule->nullNames) return {Next::Kind::NextRow, {}};
            start = rule->names.firstStart();
        } else {
            if (rule->names.holds(*read.name)) return {Next::Kind::NextRow, {}};
            start = rule->names.nextStart(*read.name);
        }
        if (!start) return pastPrefixOf(read);
        return {Next::Kind::Jump, Bound{read.prefix, Bound::Name::Text, *start}};
    }

    const SortedRowReader& read_;
    const QString typed_;
    const Order order_;
    Stretches prefixes_;  // the stored prefixes, not NULL, whose rows may match
    Rule blank_;          // under a blank prefix
    std::map<Bytes, Rule> rules_;
    std::unordered_map<int, SortedRow> rows_;
};

} // namespace

std::optional<int> firstTitleRow(const SortedRowReader& read, int from, int end, const QString& typed)
{
    // A title is trimmed: it never begins with a space.
    if (typed.isEmpty() || typed.front().isSpace() || from >= end) return -1;
    return SortedSeek(read, typed, Order::ByTitle).firstIn(from, end);
}

std::optional<int> firstNameRow(const SortedRowReader& read, int from, int end, const QString& typed)
{
    if (typed.isEmpty() || from >= end) return -1;
    return SortedSeek(read, typed, Order::ByName).firstIn(from, end);
}

SortedRowsOfIds::SortedRowsOfIds(db::Connection& connection, const std::vector<qint64>& ids, Shown shown)
    : statement_(std::make_unique<db::Statement>(
          connection.prepare(QStringLiteral("SELECT prefix, name, suffix FROM tree WHERE id = ?")))),
      ids_(ids),
      shown_(shown)
{
}

SortedRowsOfIds::~SortedRowsOfIds() = default;

std::optional<SortedRow> SortedRowsOfIds::operator()(int row)
{
    if (row < 0 || std::size_t(row) >= ids_.size() || !statement_->isValid()) return std::nullopt;
    db::Statement& statement = *statement_;
    statement.reset();
    if (!statement.bind(1, ids_[std::size_t(row)]) || statement.step() != db::Statement::Step::Row)
        return std::nullopt;
    const auto stored = [&statement](int column) {
        return statement.isNull(column) ? std::nullopt : std::optional(statement.textInPlace(column));
    };
    SortedRow read{stored(0), stored(1),
                   shown_ == Shown::Titles ? titleOfStored(statement.text(0), statement.text(1), statement.text(2))
                                           : shownFromStored(statement.text(1))};
    // The bytes above are the statement's own until its next step.
    if (read.prefix) read.prefix->detach();
    if (read.name) read.name->detach();
    return read;
}

} // namespace lists
