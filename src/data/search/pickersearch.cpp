#include "data/search/pickersearch.h"

#include "data/db/sqllike.h"

#include <QHash>

#include <algorithm>
#include <iterator>
#include <cstring>

namespace {

char foldedAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The places of the stored sexes met so far, so that a row costs a look-up
// and no copy of its sex. Few are stored (male, female, a blank): a scan
// finds them sooner than a hash; many (a damaged file) go by hash.
class SexPlaces {
public:
    template <typename Values>
    int placeOf(bool isText, const QByteArray& bytes, Values& values)
    {
        if (values.size() <= scanned) {
            for (std::size_t place = 0; place < values.size(); ++place)
                if (values[place].isText == isText && values[place].bytes == bytes) return static_cast<int>(place);
        } else if (const auto found = placesOf(isText).constFind(bytes); found != placesOf(isText).constEnd()) {
            return found.value();
        }
        const int place = static_cast<int>(values.size());
        const QByteArray owned(bytes.constData(), bytes.size());
        placesOf(isText).insert(owned, place);
        values.push_back({isText, owned});
        return place;
    }

private:
    static constexpr std::size_t scanned = 8;
    QHash<QByteArray, int>& placesOf(bool isText) { return isText ? texts_ : others_; }

    QHash<QByteArray, int> texts_;
    QHash<QByteArray, int> others_;  // NULL and blobs: no text equals them
};

// The text inside "%text%" when it holds no wildcard and only ASCII: LIKE
// then finds the bytes themselves, letter case ignored, so a search of the
// bytes answers it. Lower case; nothing for any other pattern.
std::optional<std::string> plainText(const QByteArray& pattern)
{
    if (pattern.size() < 3 || !pattern.startsWith('%') || !pattern.endsWith('%')) return std::nullopt;
    std::string text;
    for (const char c : pattern.mid(1, pattern.size() - 2)) {
        if (c == '%' || c == '_' || c == '\0' || static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
        text += foldedAscii(c);
    }
    return text;
}

} // namespace

PickerSearch::~PickerSearch() { dropReadAhead(); }

// The worker holds nothing of ours: told to stop, it ends at its next row
// on its own, and nobody waits for it.
void PickerSearch::dropReadAhead()
{
    ahead_.cancel();
    ahead_ = {};
    aheadFlags_.reset();
}

void PickerSearch::readAhead(db::Connection& connection, const QByteArray& key)
{
    // A write not yet committed would be missing from another connection's read.
    if (!connection.isOpen() || connection.inTransaction()) return;
    const db::Connection::ChangeStamp now = connection.changeStamp();
    if ((herd_ && now == stamp_) || (aheadFlags_ && now == aheadStamp_)) return;
    dropReadAhead();
    aheadStamp_ = now;
    aheadFlags_ = std::make_shared<AheadFlags>();
    background::Options options;
    options.reads = connection.path();
    ahead_ = background::run<std::optional<Herd>>(
        nullptr,
        [path = connection.path(), key, flags = aheadFlags_](const std::atomic<bool>& stop, const background::Report&) {
            return readFile(path, key, stop, *flags);
        },
        {}, {}, std::move(options));
}

bool PickerSearch::prepare(db::Connection& connection)
{
    if (!connection.isOpen()) {
        dropReadAhead();
        herd_.reset();
        return false;
    }
    const db::Connection::ChangeStamp now = connection.changeStamp();
    if (herd_ && now == stamp_) return true;
    marks_.clear();
    // A read ahead still opening the file (deriving the key takes a while)
    // is overtaken by a read here: the reading itself is left either way.
    if (aheadFlags_ && now == aheadStamp_ && (ahead_.isFinished() || aheadFlags_->fileOpen.load())) {
        std::optional<background::Outcome<std::optional<Herd>>> taken = ahead_.take();  // waits for the read to end
        herd_.reset();
        if (taken && taken->result()) herd_ = std::move(*taken->result());
        stamp_ = aheadStamp_;
        dropReadAhead();
        if (herd_) return true;
    }
    dropReadAhead();
    const std::atomic<bool> never{false};
    herd_ = read(connection, never);
    stamp_ = now;
    return herd_.has_value();
}

std::optional<PickerSearch::Herd> PickerSearch::readFile(const QString& path, const QByteArray& key,
                                                         const std::atomic<bool>& stop, AheadFlags& flags)
{
    if (stop.load()) return std::nullopt;  // the file is being let go of
    db::Connection connection;
    QByteArray usedKey;
    if (!db::openUnderKeyOrPlain(connection, path, key, usedKey) || stop.load()) return std::nullopt;
    // Reading only: the GUI thread's connection does every write. Its two
    // passes read one state of the file. query_only is a safeguard only:
    // the reader writes nothing either way.
    (void)connection.exec(QStringLiteral("PRAGMA query_only = 1"));
    db::Transaction snapshot(connection);
    if (!snapshot.isActive()) return std::nullopt;
    flags.fileOpen.store(true);
    return read(connection, stop);
}

namespace {

// The titles of the rows in the order they are read, to be put in the
// list's order once all are read.
struct ReadTitles {
    std::string bytes;
    std::vector<std::size_t> begins;  // per row read
    std::vector<int> ranks;           // per row read, its place in the list
};

} // namespace

// Two passes: the ids in the list's order from the index by name, which
// orders them as SQLite does; then the texts from the table, each row put
// in its place. The titles are joined as the search's SQL joins them: a
// missing part counts as empty, any other value as its text.
std::optional<PickerSearch::Herd> PickerSearch::read(db::Connection& connection, const std::atomic<bool>& stop)
{
    Herd herd;
    {
        db::Statement byName = connection.prepare(pickerQuery::herdByName().sql);
        if (!byName.isValid()) return std::nullopt;
        db::Statement::Step step;
        while ((step = byName.step()) == db::Statement::Step::Row) herd.ids.push_back(byName.integer(0));
        if (step == db::Statement::Step::Error) return std::nullopt;
    }
    if (!herd.ids.empty()) {
        const auto [lowest, highest] = std::minmax_element(herd.ids.begin(), herd.ids.end());
        herd.rowOfId.prepare(*lowest, *highest, herd.ids.size());
    }
    for (std::size_t row = 0; row < herd.ids.size(); ++row) herd.rowOfId.insert(herd.ids[row], static_cast<int>(row));

    db::Statement texts = connection.prepare(pickerQuery::herdTexts().sql);
    if (!texts.isValid()) return std::nullopt;
    ReadTitles read;
    herd.sexes.assign(herd.ids.size(), -1);
    SexPlaces sexPlaces;
    db::Statement::Step step;
    while ((step = texts.step()) == db::Statement::Step::Row) {
        if (stop.load(std::memory_order_relaxed)) return std::nullopt;
        const int rank = herd.rowOfId.find(texts.integer(0));
        if (rank < 0) return std::nullopt;  // not the state the ids came from
        read.ranks.push_back(rank);
        read.begins.push_back(read.bytes.size());
        for (int part = 1; part <= 3; ++part) {
            if (part > 1) read.bytes += ' ';
            const QByteArray text = texts.textInPlace(part);
            read.bytes.append(text.constData(), static_cast<std::size_t>(text.size()));
        }
        // The kind is read before the text: asking for the text of a number
        // turns it into one.
        const bool isText = texts.kind(4) == db::SortValue::Kind::Text;
        herd.sexes[static_cast<std::size_t>(rank)] = sexPlaces.placeOf(isText, texts.textInPlace(4), herd.sexValues);
    }
    if (step == db::Statement::Step::Error || read.ranks.size() != herd.ids.size()) return std::nullopt;
    read.begins.push_back(read.bytes.size());

    // The titles in the list's order, as LIKE reads them.
    std::vector<std::size_t> readOfRow(herd.ids.size());
    for (std::size_t at = 0; at < read.ranks.size(); ++at) readOfRow[static_cast<std::size_t>(read.ranks[at])] = at;
    herd.titles.reserve(read.bytes.size() + herd.ids.size());
    herd.titleEnds.reserve(herd.ids.size());
    for (const std::size_t at : readOfRow) {
        std::string_view title =
            std::string_view(read.bytes).substr(read.begins[at], read.begins[at + 1] - read.begins[at]);
        title = title.substr(0, title.find('\0'));
        std::transform(title.begin(), title.end(), std::back_inserter(herd.titles), foldedAscii);
        herd.titleEnds.push_back(herd.titles.size());
        herd.titles += '\0';
    }
    return herd;
}

std::string_view PickerSearch::title(std::size_t row) const
{
    const std::size_t begin = row == 0 ? 0 : herd_->titleEnds[row - 1] + 1;
    return std::string_view(herd_->titles).substr(begin, herd_->titleEnds[row] - begin);
}

const PickerSearch::Marks* PickerSearch::marks(db::Connection& connection, const QString& condition,
                                               const QVariantList& values)
{
    QStringList valueTexts;
    for (const QVariant& value : values) valueTexts << value.toString();
    const std::pair<QString, QString> key{condition, valueTexts.join(QChar(0))};
    if (const auto kept = marks_.find(key); kept != marks_.end()) return &kept->second;

    const Herd& herd = *herd_;
    db::Statement query = connection.prepare(QStringLiteral("SELECT id FROM tree WHERE ") + condition);
    if (!query.isValid() || !query.bindAll(values)) return nullptr;
    Marks marked(herd.ids.size(), false);
    db::Statement::Step step;
    while ((step = query.step()) == db::Statement::Step::Row) {
        const int row = herd.rowOfId.find(query.integer(0));
        if (row >= 0) marked[static_cast<std::size_t>(row)] = true;
    }
    if (step == db::Statement::Step::Error) return nullptr;
    return &marks_.emplace(key, std::move(marked)).first->second;
}

std::optional<std::vector<qint64>> PickerSearch::run(db::Connection& connection, const pickerQuery::Search& search)
{
    if (!prepare(connection)) return std::nullopt;
    const pickerQuery::SearchTests tests = pickerQuery::searchTests(search);

    const Marks* inGroup = nullptr;
    if (!tests.groupPattern.isEmpty()) {
        inGroup = marks(connection, QLatin1String(pickerQuery::groupTest), {tests.groupPattern});
        if (!inGroup) return std::nullopt;
    }
    const Marks* mine = nullptr;
    if (tests.myStock) {
        mine = marks(connection, QLatin1String(pickerQuery::myStockTest), {});
        if (!mine) return std::nullopt;
    }
    // `sex = ?` holds for a stored text of the same bytes only.
    int sexPlace = -1;
    if (!tests.sex.isEmpty()) {
        const QByteArray wanted = tests.sex.toUtf8();
        const std::vector<StoredSex>& values = herd_->sexValues;
        const auto found = std::find_if(values.begin(), values.end(),
                                        [&wanted](const StoredSex& s) { return s.isText && s.bytes == wanted; });
        if (found == values.end()) return std::vector<qint64>{};
        sexPlace = static_cast<int>(found - values.begin());
    }
    return filter(tests, inGroup, mine, sexPlace);
}

std::vector<qint64> PickerSearch::filter(const pickerQuery::SearchTests& tests, const Marks* inGroup, const Marks* mine,
                                         int sexPlace) const
{
    const Herd& herd = *herd_;
    const auto passes = [&](std::size_t row) {
        return (sexPlace < 0 || herd.sexes[row] == sexPlace) && (!inGroup || (*inGroup)[row])
               && (!mine || (*mine)[row]);
    };
    std::vector<qint64> ids;
    const QByteArray pattern = tests.titlePattern.toUtf8();
    const std::optional<std::string> plain = pattern.isEmpty() ? std::nullopt : plainText(pattern);
    if (plain) {
        // One search through every title at once; a title found is passed.
        const std::string_view titles(herd.titles);
        std::size_t row = 0;
        for (std::size_t at = titles.find(*plain); at != std::string_view::npos; at = titles.find(*plain, at)) {
            row = static_cast<std::size_t>(
                std::lower_bound(herd.titleEnds.begin() + static_cast<std::ptrdiff_t>(row), herd.titleEnds.end(), at)
                - herd.titleEnds.begin());
            if (passes(row)) ids.push_back(herd.ids[row]);
            at = herd.titleEnds[row] + 1;
            ++row;
            if (row == herd.ids.size()) break;
        }
        return ids;
    }
    const std::optional<sqlLike::Pattern> like =
        pattern.isEmpty() ? std::nullopt : std::optional(sqlLike::Pattern(pattern));
    for (std::size_t row = 0; row < herd.ids.size(); ++row) {
        if (!passes(row)) continue;
        if (like && !like->matches(title(row))) continue;
        ids.push_back(herd.ids[row]);
    }
    return ids;
}
