#include "base/controlcharacters.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <vector>

namespace controlCharacters {
namespace {

constexpr char32_t zeroWidthNonJoiner = 0x200C;
constexpr char32_t zeroWidthJoiner = 0x200D;

bool isControlCode(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// Characters of no width that stand in for a letter without showing one.
bool isFiller(char32_t code)
{
    return code == 0x034F || code == 0x115F || code == 0x1160 || code == 0x3164 || code == 0xFFA0;
}

// The format characters that are signs of their own: the Arabic, Syriac and
// Kaithi marks written in front of a number show.
bool isPrependedSign(char32_t code)
{
    return (code >= 0x0600 && code <= 0x0605) || code == 0x06DD || code == 0x070F || code == 0x0890 || code == 0x0891
           || code == 0x08E2 || code == 0x110BD || code == 0x110CD;
}

bool isTag(char32_t code)
{
    return code >= 0xE0020 && code <= 0xE007F;
}

bool isVariationSelector(char32_t code)
{
    return (code >= 0xFE00 && code <= 0xFE0F) || (code >= 0xE0100 && code <= 0xE01EF);
}

// A mark drawn on the character before it: alone it shows nothing.
bool needsBase(char32_t code)
{
    const QChar::Category category = QChar::category(code);
    return isVariationSelector(code) || isTag(code) || category == QChar::Mark_NonSpacing
           || category == QChar::Mark_Enclosing;
}

bool isFormat(char32_t code)
{
    return QChar::category(code) == QChar::Other_Format && !isPrependedSign(code);
}

// A character that shows nothing in a one-line value wherever it stands.
bool invisible(char32_t code)
{
    if (isFiller(code)) return true;
    return isFormat(code) && !isTag(code) && code != zeroWidthJoiner && code != zeroWidthNonJoiner;
}

// A character a joiner may join: one that shows, or a mark on one.
bool joinable(char32_t code)
{
    return !isControlCode(code) && !QChar::isSpace(code) && !invisible(code) && !isFormat(code);
}

struct CodePoint {
    char32_t code;
    qsizetype at;   // in the text
    qsizetype size; // 1 or 2 units
};

std::vector<CodePoint> codePoints(QStringView text)
{
    std::vector<CodePoint> points;
    points.reserve(static_cast<size_t>(text.size()));
    for (qsizetype at = 0; at < text.size();) {
        const QChar c = text[at];
        if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            points.push_back({QChar::surrogateToUcs4(c, text[at + 1]), at, 2});
            at += 2;
        } else {
            points.push_back({c.unicode(), at, 1});
            ++at;
        }
    }
    return points;
}

// Whether each character goes from a one-line value: the control
// characters, the characters that show nothing wherever they stand, and
// those that show only on a character before them (a joiner also needs one
// after it) where none stands there.
std::vector<bool> goingFromOneLine(const std::vector<CodePoint>& points)
{
    std::vector<bool> goes(points.size(), false);
    bool base = false; // the text kept so far ends in a character that shows, or a mark on one
    for (size_t index = 0; index < points.size(); ++index) {
        const char32_t code = points[index].code;
        if (isControlCode(code)) {
            goes[index] = true;
            // A tab or a line break becomes a blank, which nothing joins.
            if (code == u'\t' || code == u'\n' || code == u'\v' || code == u'\f' || code == u'\r') base = false;
        } else if (invisible(code)) {
            goes[index] = true;
        } else if (code == zeroWidthJoiner || code == zeroWidthNonJoiner) {
            goes[index] = !(base && index + 1 < points.size() && joinable(points[index + 1].code));
        } else if (needsBase(code)) {
            goes[index] = !base;
        } else {
            base = !QChar::isSpace(code);
        }
    }
    return goes;
}

std::vector<bool> going(const std::vector<CodePoint>& points, Lines lines)
{
    if (lines == Lines::One) return goingFromOneLine(points);
    std::vector<bool> goes(points.size(), false);
    for (size_t index = 0; index < points.size(); ++index)
        goes[index] = isControlCode(points[index].code) && points[index].code != u'\n';
    return goes;
}

// Plain printable ASCII: nothing to take out, told without a look-up.
bool plainAscii(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F) return false;
    return true;
}

// The short names of the characters that hide or turn text.
const char* hidingName(char32_t code)
{
    switch (code) {
    case 0x200B: return "ZWSP";
    case 0xFEFF: return "BOM";
    case 0x202A: return "LRE";
    case 0x202B: return "RLE";
    case 0x202C: return "PDF";
    case 0x202D: return "LRO";
    case 0x202E: return "RLO";
    case 0x2066: return "LRI";
    case 0x2067: return "RLI";
    case 0x2068: return "FSI";
    case 0x2069: return "PDI";
    case 0x200C: return "ZWNJ";
    case 0x200D: return "ZWJ";
    case 0x200E: return "LRM";
    case 0x200F: return "RLM";
    case 0x061C: return "ALM";
    case 0x2060: return "WJ";
    case 0x00AD: return "SHY";
    case 0x180E: return "MVS";
    case 0x034F: return "CGJ";
    default: return nullptr;
    }
}

bool blankFor(char32_t code)
{
    return code == u'\t' || code == u'\n' || code == u'\v' || code == u'\f';
}

QString codeName(char32_t code)
{
    static constexpr std::array<const char*, 32> names{
        "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "TAB", "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
        "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
    if (code < 0x20) return QLatin1String(names[code]);
    if (code == 0x7F) return QStringLiteral("DEL");
    if (const char* name = hidingName(code)) return QLatin1String(name);
    if (code >= 0xFE00 && code <= 0xFE0F) return QStringLiteral("VS%1").arg(code - 0xFE00 + 1);
    if (code >= 0xE0100 && code <= 0xE01EF) return QStringLiteral("VS%1").arg(code - 0xE0100 + 17);
    return QStringLiteral("U+%1").arg(QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

} // namespace

bool isControl(QChar c)
{
    return isControlCode(c.unicode());
}

bool holdsAny(const QString& text, Lines lines)
{
    if (plainAscii(text)) return false;
    for (const bool goes : going(codePoints(text), lines))
        if (goes) return true;
    return false;
}

QString removed(const QString& text, Lines lines)
{
    if (plainAscii(text)) return text;
    const std::vector<CodePoint> points = codePoints(text);
    const std::vector<bool> goes = going(points, lines);
    if (std::find(goes.begin(), goes.end(), true) == goes.end()) return text;
    QString result;
    result.reserve(text.size());
    for (size_t index = 0; index < points.size(); ++index) {
        const CodePoint& point = points[index];
        if (!goes[index]) {
            result += QStringView(text).sliced(point.at, point.size);
        } else if (point.code == u'\r') {
            // A line end of CR alone is a line end too.
            const bool lineEnd = index + 1 >= points.size() || points[index + 1].code != u'\n';
            if (lineEnd) result += lines == Lines::Several ? QLatin1Char('\n') : QLatin1Char(' ');
        } else if (blankFor(point.code)) {
            result += QLatin1Char(' ');
        }
    }
    return result;
}

QString shown(const QString& text)
{
    if (plainAscii(text)) return text;
    const std::vector<CodePoint> points = codePoints(text);
    const std::vector<bool> goes = going(points, Lines::One);
    QString result;
    result.reserve(text.size());
    for (size_t index = 0; index < points.size(); ++index) {
        const CodePoint& point = points[index];
        if (goes[index]) result += QLatin1Char('<') + codeName(point.code) + QLatin1Char('>');
        else result += QStringView(text).sliced(point.at, point.size);
    }
    return result;
}

} // namespace controlCharacters
