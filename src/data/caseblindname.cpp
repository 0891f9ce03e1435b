#include "data/caseblindname.h"

#include "data/database.h"
#include "data/schema.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace caseBlindName {

namespace {

// The case variants tried per name: each is one search of the index, and a
// name of ordinary letters doubles them with every letter varied.
constexpr int maxBeginnings = 64;

constexpr char32_t lastCodePoint = 0x10FFFF;
constexpr char32_t replacementCharacter = 0xFFFD;

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

QString textOf(const std::u32string& codePoints)
{
    return QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size()));
}

// Every character whose lowered form is another text, by that text. Built
// once from Qt's own lowering, a block of characters at a time: a block that
// lowers to itself holds no such character (each character lowers to at
// least one, so the lengths leave no room for a change that cancels out).
class Uppers {
public:
    Uppers()
    {
        static constexpr char32_t blockSize = 256;
        std::u32string block(blockSize, U'\0');
        for (char32_t first = 0; first <= lastCodePoint; first += blockSize) {
            if (isSurrogate(first)) continue;
            for (char32_t n = 0; n < blockSize; ++n) block[n] = first + n;
            const QString text = textOf(block);
            if (text.toLower() == text) continue;
            for (const char32_t c : block) addIfChanged(c);
        }
    }

    // The characters that lower to `lowered`; null when none does.
    const std::vector<char32_t>* from(const QString& lowered) const
    {
        const auto found = byLowered_.constFind(lowered);
        return found == byLowered_.constEnd() ? nullptr : &found.value();
    }
    // The longest lowered form, in characters.
    int longest() const { return longest_; }

private:
    void addIfChanged(char32_t c)
    {
        const QString own = textOf(std::u32string(1, c));
        const QString lowered = own.toLower();
        if (lowered == own) return;
        byLowered_[lowered].push_back(c);
        longest_ = std::max(longest_, static_cast<int>(lowered.toUcs4().size()));
    }

    QHash<QString, std::vector<char32_t>> byLowered_;
    int longest_ = 1;
};

const Uppers& uppers()
{
    static const Uppers table;
    return table;
}

bool lowersToItself(char32_t c)
{
    const QString own = textOf(std::u32string(1, c));
    return own.toLower() == own;
}

// A character of a name and how many characters of the lowered text it
// becomes.
struct Step {
    char32_t character;
    std::size_t length;
};

// The characters a name can hold where its lowered form reaches `at`.
std::vector<Step> stepsAt(const std::u32string& lowered, std::size_t at)
{
    std::vector<Step> steps;
    if (lowersToItself(lowered[at])) steps.push_back({lowered[at], 1});
    const Uppers& table = uppers();
    for (std::size_t length = 1; length <= static_cast<std::size_t>(table.longest()) && at + length <= lowered.size();
         ++length) {
        if (const std::vector<char32_t>* from = table.from(textOf(lowered.substr(at, length)))) {
            for (const char32_t c : *from) steps.push_back({c, length});
        }
    }
    return steps;
}

// A beginning of a name under construction: its characters so far and how
// much of the lowered text they account for.
struct Partial {
    std::u32string text;
    std::size_t reached = 0;
};

// The least text that sorts after every text beginning with `beginning`
// (SQLite compares UTF-8 bytes, which sort as the code points do); nothing
// when no text does.
std::optional<QString> following(const QString& beginning)
{
    std::u32string codePoints = beginning.toStdU32String();
    while (!codePoints.empty()) {
        char32_t next = codePoints.back() + 1;
        if (isSurrogate(next)) next = 0xE000;
        if (next <= lastCodePoint) {
            codePoints.back() = next;
            return textOf(codePoints);
        }
        codePoints.pop_back();
    }
    return std::nullopt;
}

// The index by name serves only a file kept in UTF-8 (its texts then sort by
// code point) that holds it.
bool indexServes(db::Connection& connection)
{
    db::Statement encoding = connection.prepare(QStringLiteral("PRAGMA encoding"));
    if (!encoding.isValid() || encoding.step() != db::Statement::Step::Row
        || encoding.text(0) != QLatin1String("UTF-8"))
        return false;
    db::Statement index = connection.prepare(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = 'tree_name'"));
    return index.isValid() && index.step() == db::Statement::Step::Row;
}

} // namespace

std::optional<std::vector<Beginning>> beginnings(const QString& lowered, int limit)
{
    const std::u32string target = lowered.toStdU32String();
    if (target.find(replacementCharacter) != std::u32string::npos) return std::nullopt;
    std::vector<Partial> partials{Partial{}};
    for (;;) {
        std::vector<Partial> next;
        bool grown = false;
        bool tooMany = false;
        for (const Partial& partial : partials) {
            if (partial.reached == target.size()) {
                next.push_back(partial);
                continue;
            }
            grown = true;
            for (const Step& step : stepsAt(target, partial.reached))
                next.push_back({partial.text + step.character, partial.reached + step.length});
            if (static_cast<int>(next.size()) > limit) {
                tooMany = true;
                break;
            }
        }
        if (!grown || tooMany) break;
        partials = std::move(next);
    }
    std::vector<Beginning> found;
    for (const Partial& partial : partials) found.push_back({textOf(partial.text), partial.reached == target.size()});
    return found;
}

dataConnect::Condition sameName(db::Connection& connection, const QString& storedName)
{
    const QString test = QStringLiteral("lower(name) = lower(?)");
    const dataConnect::Condition byTest{test, {storedName}};
    if (!indexServes(connection)) return byTest;
    // SQLite lowers the bound name's UTF-8 form.
    const QString lowered = QString::fromUtf8(storedName.toUtf8()).toLower();
    const std::optional<std::vector<Beginning>> found = beginnings(lowered, maxBeginnings);
    if (!found) return byTest;

    // Each search states the whole-herd condition so that it may read the
    // index by name.
    const auto search = [&test](const QString& range) {
        return QStringLiteral("SELECT id FROM tree WHERE ") + QLatin1String(schema::wholeHerd) + QStringLiteral(" AND ")
               + range + QStringLiteral(" AND ") + test;
    };
    QStringList searches;
    QVariantList values;
    for (const Beginning& beginning : *found) {
        if (beginning.whole) {
            searches << search(QStringLiteral("name = ?"));
            values << beginning.text << storedName;
            continue;
        }
        const std::optional<QString> end = following(beginning.text);
        searches << search(end ? QStringLiteral("name >= ? AND name < ?") : QStringLiteral("name >= ?"));
        values << beginning.text;
        if (end) values << *end;
        values << storedName;
    }
    // Names stored as numbers sort before every text, and as blobs after.
    searches << search(QStringLiteral("name < ''")) << search(QStringLiteral("name >= x''"));
    values << storedName << storedName;
    return {QStringLiteral("id IN (%1)").arg(searches.join(QStringLiteral(" UNION ALL "))), values};
}

} // namespace caseBlindName
