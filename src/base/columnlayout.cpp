/*
 * Turns measured texts into column widths in two stages. The caller passes each heading and entry
 * to hold, which only ever raises a column's three figures; widths then reads the finished figures
 * and picks a layout. Nothing is kept here between calls: the figures live in the caller's Need
 * objects.
 */
#include "base/columnlayout.h"

#include "base/graphics.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace columnLayout {

namespace {

double padded(double width, double padding)
{
    // Rounding comes before the padding: a text 41.2 wide with padding 3 needs 42 + 6 = 48.
    return std::ceil(width) + 2 * padding;
}

bool allFit(const std::vector<Need>& needs, const std::vector<double>& preferred)
{
    // A list of another length cannot be matched to the columns, so it counts as not fitting.
    if (preferred.size() != needs.size()) return false;
    for (size_t i = 0; i < needs.size(); ++i)
        if (preferred[i] < needs[i].full) return false;
    return true;
}

// Every column its `base` width, the rest of `available` shared in
// proportion to `weights` (equally when they are all 0).
std::vector<double> shareOut(const std::vector<double>& base, const std::vector<double>& weights, double available)
{
    const double used = std::accumulate(base.begin(), base.end(), 0.0);
    const double weight = std::accumulate(weights.begin(), weights.end(), 0.0);
    // With bases 40 and 60, weights 10 and 30 and 120 available, the spare 20 splits into 5 and
    // 15, giving 45 and 75.
    const double spare = std::max(0.0, available - used);
    std::vector<double> result(base);
    for (size_t i = 0; i < result.size(); ++i)
        result[i] += weight > 0 ? spare * weights[i] / weight : spare / static_cast<double>(result.size());
    return result;
}

// The least widths are more than the page: the narrow columns (dates and
// numbers, as a rule) keep theirs, the wide ones are cut in proportion.
std::vector<double> squeeze(const std::vector<Need>& needs, double available)
{
    std::vector<double> result(needs.size(), 0);
    std::vector<size_t> open(needs.size());
    std::iota(open.begin(), open.end(), size_t{0});
    double room = std::max(0.0, available);
    // Passes repeat because a settled narrow column leaves a larger share for the others. With 100
    // points and least widths 20, 45 and 90, the first share of 33.3 settles the 20; the next, 40,
    // settles none and ends the loop. The last two then split 80 as 26.7 and 53.3.
    for (bool kept = true; kept && !open.empty();) {
        kept = false;
        // Fixed for the whole pass although room shrinks within it, so the order of the columns
        // does not change the result.
        const double share = room / static_cast<double>(open.size());
        std::vector<size_t> still;
        for (const size_t i : open) {
            if (needs[i].least <= share) {
                result[i] = needs[i].least;
                room -= needs[i].least;
                kept = true;
            } else {
                still.push_back(i);
            }
        }
        open = std::move(still);
    }
    double wanted = 0;
    for (const size_t i : open) wanted += needs[i].least;
    for (const size_t i : open) result[i] = wanted > 0 ? room * needs[i].least / wanted : 0;
    return result;
}

} // namespace

void hold(Need& need, const Graphics& g, const QString& text, double padding, Text kind)
{
    for (const QString& line : textLines(text)) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty()) continue;
        const double whole = padded(g.stringWidth(line.trimmed()), padding);
        need.full = std::max(need.full, whole);
        if (kind == Text::Entry) need.most = std::max(need.most, whole);
        // A short entry sets the least width with its whole line; longer entries and headings ask
        // only for their widest word.
        if (kind == Text::Entry && words.size() <= 2) {
            need.least = std::max(need.least, whole);
            continue;
        }
        for (const QString& word : words) need.least = std::max(need.least, padded(g.stringWidth(word), padding));
    }
    // Runs for an empty text too, so a column is never narrower than its padding. The order least,
    // most, full must hold, or the differences widths uses as weights could turn negative.
    need.least = std::max(need.least, 2 * padding);
    need.most = std::max(need.most, need.least);
    need.full = std::max(need.full, need.most);
}

std::vector<double> widths(const std::vector<Need>& needs, const std::vector<double>& preferred, double available)
{
    if (needs.empty()) return {};
    if (allFit(needs, preferred)) return preferred;
    std::vector<double> least;
    std::vector<double> most;
    std::vector<double> full;
    std::vector<double> entriesLack;
    std::vector<double> headingsLack;
    for (const Need& need : needs) {
        least.push_back(need.least);
        most.push_back(need.most);
        full.push_back(need.full);
        entriesLack.push_back(need.most - need.least);
        headingsLack.push_back(need.full - need.most);
    }
    const auto total = [](const std::vector<double>& values) {
        return std::accumulate(values.begin(), values.end(), 0.0);
    };
    if (total(full) <= available) return shareOut(full, full, available);
    if (total(most) <= available) return shareOut(most, headingsLack, available);
    if (total(least) <= available) return shareOut(least, entriesLack, available);
    return squeeze(needs, available);
}

} // namespace columnLayout
