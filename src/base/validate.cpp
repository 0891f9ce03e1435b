#include "base/validate.h"

#include <array>

namespace validate {
namespace {

struct Escape {
    QChar character;
    const char* token;
};

// The order of the rows is part of the stored format: both directions apply them in turn.
const std::array<Escape, 14> escapeTable{{
    {QChar(0x005C), "-chr92-"},
    {QChar(0x002F), "-chr47-"},
    {QChar(0x003A), "-chr58-"},
    {QChar(0x003F), "-chr63-"},
    {QChar(0x003C), "-chr60-"},
    {QChar(0x003E), "-chr62-"},
    {QChar(0x002A), "-chr42-"},
    {QChar(0x201C), "-chr34-"},
    {QChar(0x0026), "-chr38-"},
    {QChar(0x0040), "-chr64-"},
    {QChar(0x0024), "-chr36-"},
    {QChar(0x007C), "-chr124-"},
    {QChar(0x0025), "-chr37-"},
    {QChar(0x007E), "-chr126-"},
}};

// Whether the text holds "-chr" anywhere: a search for its dashes, which
// most stored texts have none of, is several times faster than a search for
// the four characters.
bool holdsCode(const QString& text)
{
    static const QLatin1String code("-chr");
    for (qsizetype dash = text.indexOf(QLatin1Char('-')); dash >= 0; dash = text.indexOf(QLatin1Char('-'), dash + 1))
        if (QStringView(text).sliced(dash).startsWith(code)) return true;
    return false;
}

// Whether the text holds a character of the table: most texts hold none and
// then skip the fourteen replacement passes (no token holds a character of
// the table, so the passes change nothing then).
bool holdsEscapable(const QString& text)
{
    for (const QChar c : text)
        for (const Escape& row : escapeTable)
            if (c == row.character) return true;
    return false;
}

} // namespace

QString removeIllegalCharacter(const QString& text)
{
    if (!holdsEscapable(text)) return text;
    QString result = text;
    for (const Escape& row : escapeTable) {
        result.replace(row.character, QLatin1String(row.token));
    }
    return result;
}

QString replaceIllegalCharacter(const QString& text)
{
    QString result = text;
    for (const Escape& row : escapeTable) {
        result.replace(QLatin1String(row.token), QString(row.character));
    }
    return result;
}

QString rma(const QString& text)
{
    if (text.isEmpty()) return {};
    QString result = text;
    result.replace(QLatin1Char('\''), QLatin1Char('`'));
    return removeIllegalCharacter(result);
}

QString rpa(const QString& text, bool keepCodes)
{
    if (text.isEmpty()) return {};
    QString result = text;
    result.replace(QLatin1Char('`'), QLatin1Char('\''));
    // Most stored texts hold no code: they skip the replacement passes, which
    // dominate the reading of a large list.
    if (keepCodes || !holdsCode(result)) return result;
    return replaceIllegalCharacter(result);
}

double GetAgeInDays(const std::optional<QDateTime>& first, const std::optional<QDateTime>& second)
{
    if (!first || !first->isValid()) return 0;
    const QDateTime end = second && second->isValid() ? *second : QDateTime::currentDateTime();
    // Whole calendar days: a day that loses or gains an hour to daylight saving
    // still counts as one day.
    return static_cast<double>(first->date().daysTo(end.date()));
}

} // namespace validate
