#pragma once
// The contrast of two colours by the web accessibility guidelines' own
// formula, written out here so that tests measure the program's colours
// against it rather than against the program's own arithmetic.

#include <QColor>

#include <algorithm>
#include <cmath>

namespace wcag {

inline double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double luminance(const QColor& colour)
{
    const QColor c = colour.toRgb();
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

inline double contrast(const QColor& a, const QColor& b)
{
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// `over` with `top` laid on it at the top colour's alpha.
inline QColor composite(const QColor& top, const QColor& over)
{
    const double a = top.alphaF();
    const auto mix = [a](int t, int o) { return static_cast<int>(std::lround(t * a + o * (1 - a))); };
    return QColor(mix(top.red(), over.red()), mix(top.green(), over.green()), mix(top.blue(), over.blue()));
}

inline constexpr double textMinimum = 4.5;

} // namespace wcag
