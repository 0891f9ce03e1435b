#include "base/controlcharacters.h"

#include <array>

namespace controlCharacters {
namespace {

bool kept(QChar c, Lines lines)
{
    return lines == Lines::Several && c == QLatin1Char('\n');
}

// Whether the character goes from a value of `lines`.
bool goes(QChar c, Lines lines)
{
    if (isControl(c)) return !kept(c, lines);
    return lines == Lines::One && isHiding(c);
}

// The short names of the characters that only hide or turn text.
const char* hidingName(char16_t code)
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
    default: return nullptr;
    }
}

bool blankFor(QChar c)
{
    return c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\v') || c == QLatin1Char('\f');
}

} // namespace

bool isControl(QChar c)
{
    const char16_t code = c.unicode();
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

bool isHiding(QChar c)
{
    return hidingName(c.unicode()) != nullptr;
}

bool holdsAny(const QString& text, Lines lines)
{
    for (const QChar c : text)
        if (goes(c, lines)) return true;
    return false;
}

QString removed(const QString& text, Lines lines)
{
    if (!holdsAny(text, lines)) return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (!goes(c, lines)) {
            result += c;
        } else if (c == QLatin1Char('\r')) {
            // A line end of CR alone is a line end too.
            const bool lineEnd = at + 1 >= text.size() || text.at(at + 1) != QLatin1Char('\n');
            if (lineEnd) result += lines == Lines::Several ? QLatin1Char('\n') : QLatin1Char(' ');
        } else if (blankFor(c)) {
            result += QLatin1Char(' ');
        }
    }
    return result;
}

QString shown(const QString& text)
{
    static constexpr std::array<const char*, 32> names{
        "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "TAB", "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
        "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (const char* name = hidingName(code)) result += QLatin1Char('<') + QLatin1String(name) + QLatin1Char('>');
        else if (!isControl(c)) result += c;
        else if (code < 0x20) result += QLatin1Char('<') + QLatin1String(names[code]) + QLatin1Char('>');
        else if (code == 0x7F) result += QStringLiteral("<DEL>");
        else result += QStringLiteral("<U+%1>").arg(QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0')));
    }
    return result;
}

} // namespace controlCharacters
