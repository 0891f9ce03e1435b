#include "base/namecolours.h"

#include "base/darkmode.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace displayGraphics {
namespace {

using Components = std::array<int, 3>;

const QString lightMode = QStringLiteral("Light Mode");
const QString darkMode = QStringLiteral("Dark Mode");
constexpr int adjustmentStep = 5;

QString componentText(const Components& c)
{
    return QStringLiteral("%1,%2,%3").arg(c[0]).arg(c[1]).arg(c[2]);
}

// The first three parts of component text, each truncated toward zero.
std::optional<Components> parseComponents(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() < 3) return std::nullopt;
    Components result{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const double value = parts.at(i).trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value)) return std::nullopt;
        result[static_cast<size_t>(i)] = static_cast<int>(std::trunc(value));
    }
    return result;
}

// BT.601 luma weights, added in this order so that 128,128,128 falls just
// below the threshold, as it always has.
bool readsOnLightBackground(const Components& c)
{
    const double luminance = 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2];
    return luminance < 128.0;
}

// The last decimal digit of a character's code point, times 18.
int digitComponent(uint character)
{
    return static_cast<int>(character % 10) * 18;
}

Components startingComponents(const QString& name, bool random)
{
    if (random) {
        QRandomGenerator* generator = QRandomGenerator::global();
        const int first = static_cast<int>(generator->bounded(256));
        const int second = static_cast<int>(generator->bounded(256));
        const int third = static_cast<int>(generator->bounded(256));
        return {first, second, third};
    }
    const QString text = isNumericName(name) ? getNumberColours(name) : getColourFromHash(name);
    return parseComponents(text).value_or(Components{0, 0, 0});
}

} // namespace

QString getColourFromHash(const QString& text)
{
    constexpr qint64 multiplier = 31;
    constexpr qint64 modulus = 0xFFFFFF;
    qint64 hash = 0;
    for (const uint codePoint : text.toUcs4()) hash = (hash * multiplier + codePoint) % modulus;
    const qint64 high = (hash >> 16) & 0xFF;
    const qint64 middle = (hash >> 8) & 0xFF;
    const qint64 low = hash & 0xFF;
    return QStringLiteral("%1,%2,%3").arg(high).arg(low).arg(middle);
}

QString getNumberColours(const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    const qsizetype length = characters.size();
    if (length == 0) return text;
    // Positions count from 1; a one-character text has its middle at 0, which
    // is read as its only character.
    const qsizetype middle = std::max<qsizetype>(length / 2, 1);
    const qsizetype lastThree = std::max<qsizetype>(length - 3, 0);
    const Components c{digitComponent(characters.at(0)), digitComponent(characters.at(middle - 1)),
                       digitComponent(characters.at(lastThree))};
    return componentText(c);
}

QString getLuminence(const QString& components)
{
    const std::optional<Components> c = parseComponents(components);
    if (!c) return {};
    return readsOnLightBackground(*c) ? lightMode : darkMode;
}

bool isNumericName(const QString& name)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    return number.match(name).hasMatch();
}

QColor nameColourFrom(int first, int second, int third, bool darkDesktop)
{
    Components c{first, second, third};
    if (darkDesktop) {
        // Each step raises the luminance by 5: at most 26 steps.
        while (readsOnLightBackground(c)) {
            for (int& component : c) component += adjustmentStep;
        }
    } else {
        // Components of 5 or more drop by 5, smaller ones stay within 0 to 5.
        while (!readsOnLightBackground(c)) {
            for (int& component : c) component = std::abs(component - adjustmentStep);
        }
    }
    // Raising has no upper limit: a component beyond 255 shows as 255.
    const auto channel = [](int value) { return std::clamp(value, 0, 255); };
    return QColor(channel(c[0]), channel(c[2]), channel(c[1]));
}

QColor getNameColor(const QString& name, bool random, bool darkDesktop)
{
    const Components c = startingComponents(name, random);
    return nameColourFrom(c[0], c[1], c[2], darkDesktop);
}

QColor getNameColor(const QString& name, bool random)
{
    return getNameColor(name, random, darkmode::isDark());
}

} // namespace displayGraphics
