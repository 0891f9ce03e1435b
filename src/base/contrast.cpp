/*
 * Measures how far two colours stand apart in luminance and shifts one until a wanted ratio is
 * reached. readableOn searches by calling ratio on each mixed candidate, and readableSelection
 * runs that search per colour group. Alpha plays no part in the measure.
 */
#include "base/contrast.h"

#include <algorithm>
#include <cmath>

namespace contrast {
namespace {

double linear(int component)
{
    const double c = component / 255.0;
    // Undoes the sRGB curve, which is straight near black: component 10 (0.0392) takes the
    // division, 11 (0.0431) the power.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QColor mixed(const QColor& from, const QColor& to, double share)
{
    const auto part = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(part(from.red(), to.red()), part(from.green(), to.green()), part(from.blue(), to.blue()));
}

} // namespace

double relativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double ratio(const QColor& first, const QColor& second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // Lighter over darker, so the argument order does not matter; white and black give 1.05 / 0.05
    // = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableOn(const QColor& text, const QColor& background, double minimum)
{
    if (!text.isValid() || !background.isValid() || ratio(text, background) >= minimum) return text;
    const QColor towards = ratio(Qt::black, background) >= ratio(Qt::white, background) ? QColor(Qt::black)
                                                                                          : QColor(Qt::white);
    // Small steps keep as much of the colour as the ratio allows.
    constexpr int steps = 40;
    // Stops at 39/40 of the way, because step 40 would be the pure end colour returned below.
    for (int step = 1; step < steps; ++step) {
        const QColor candidate = mixed(text.toRgb(), towards, static_cast<double>(step) / steps);
        if (ratio(candidate, background) >= minimum) return candidate;
    }
    return towards;
}

QPalette readableSelection(const QPalette& palette)
{
    QPalette selection;
    // The highlight is passed as the colour to move and the selected text as its background; this
    // works because the ratio is symmetric.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        selection.setColor(group, QPalette::Highlight,
                           readableOn(palette.color(group, QPalette::Highlight),
                                      palette.color(group, QPalette::HighlightedText)));
    return selection;
}

} // namespace contrast
