#include "data/search/storedstarts.h"

#include "base/validate.h"

#include <QChar>
#include <QList>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace lists {

namespace {

// The characters whose case folding is another character, by that
// folding: the few hundred that letter case aside pairs with it. Made once,
// from Qt's own tables.
const std::unordered_map<char32_t, std::vector<char32_t>>& foldedFrom()
{
    static const std::unordered_map<char32_t, std::vector<char32_t>> table = [] {
        std::unordered_map<char32_t, std::vector<char32_t>> made;
        for (char32_t x = 0; x <= QChar::LastValidCodePoint; ++x) {
            if (QChar::isSurrogate(x)) continue;
            const char32_t folded = QChar::toCaseFolded(x);
            if (folded != x) made[folded].push_back(x);
        }
        return made;
    }();
    return table;
}

} // namespace

std::vector<char32_t> caseVariants(char32_t c)
{
    const char32_t folded = QChar::toCaseFolded(c);
    const char32_t plane = c & ~char32_t(0xFFFF);
    std::vector<char32_t> variants;
    const auto inPlane = [plane](char32_t x) { return (x & ~char32_t(0xFFFF)) == plane; };
    if (inPlane(folded)) variants.push_back(folded);
    const auto& table = foldedFrom();
    if (const auto others = table.find(folded); others != table.end()) {
        for (const char32_t x : others->second)
            if (inPlane(x)) variants.push_back(x);
    }
    std::sort(variants.begin(), variants.end());
    return variants;
}

const std::vector<char32_t>& trimmedSpaces()
{
    static const std::vector<char32_t> all = [] {
        std::vector<char32_t> found;
        for (char32_t c = 1; c <= 0xFFFF; ++c) {
            if (!QChar::isSurrogate(c) && QChar::isSpace(c)) found.push_back(c);
        }
        return found;
    }();
    return all;
}

QStringList storedForms(char32_t shown)
{
    const QString text = QString::fromUcs4(&shown, 1);
    QStringList forms{text};
    const QString stored = validate::rma(text);
    if (stored != text) forms << stored;
    return forms;
}

QStringList storedStarts(const QString& typed, bool* whole, qsizetype most)
{
    QStringList starts{QString()};
    bool all = true;
    for (const char32_t point : typed.toUcs4()) {
        QStringList longer;
        for (const char32_t variant : caseVariants(point)) {
            for (const QString& form : storedForms(variant))
                for (const QString& start : std::as_const(starts)) longer << start + form;
        }
        if (longer.size() > most && !starts.front().isEmpty()) {
            all = false;
            break;
        }
        starts = std::move(longer);
    }
    if (whole) *whole = all;
    return starts;
}

std::optional<QString> pastStart(const QString& start)
{
    QList<uint> points = start.toUcs4();
    uint& last = points.back();
    if (last >= uint(QChar::LastValidCodePoint)) return std::nullopt;
    last = last + 1 == 0xD800 ? 0xE000 : last + 1;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size());
}

} // namespace lists
