#include "data/records/multiedit.h"

#include "base/mysystem_text.h"

namespace multiEdit {
namespace {

// Whole entries compared without regard to letter case: "(Show)" is not
// "(Show team)". A stored entry with blanks around it or without its
// parentheses still names its group.
bool sameEntry(const QString& held, const QString& entry)
{
    const QString trimmed = held.trimmed();
    return !trimmed.isEmpty() && groupEntry(trimmed).compare(entry, Qt::CaseInsensitive) == 0;
}

bool holdsEntry(const QStringList& entries, const QString& entry)
{
    for (const QString& held : entries)
        if (sameEntry(held, entry)) return true;
    return false;
}

QString joined(const QString& groups, const QStringList& joinList)
{
    QString result = groups;
    for (const QString& name : joinList) {
        if (name.trimmed().isEmpty()) continue;
        const QString entry = groupEntry(name);
        if (holdsEntry(result.split(QLatin1Char(',')), entry)) continue;
        result = entry + QLatin1Char(',') + result;
    }
    return result;
}

// Each removed entry leaves its place empty, so the commas around it stay.
QString left(const QString& groups, const QStringList& leaveList)
{
    QStringList entries = groups.split(QLatin1Char(','));
    for (const QString& name : leaveList) {
        if (name.trimmed().isEmpty()) continue;
        const QString entry = groupEntry(name);
        for (QString& held : entries)
            if (sameEntry(held, entry)) held.clear();
    }
    return entries.join(QLatin1Char(','));
}

} // namespace

std::optional<QString> standardValue(const QString& boxText)
{
    const QString entered = boxText.trimmed();
    if (entered.isEmpty()) return std::nullopt;
    if (entered.compare(QLatin1String("x"), Qt::CaseInsensitive) == 0) return QString(QLatin1String(""));
    return entered;
}

std::optional<QString> statusValue(bool settingTicked, bool clearingTicked)
{
    if (settingTicked) return QStringLiteral("True");
    if (clearingTicked) return QString(QLatin1String(""));
    return std::nullopt;
}

QString groupEntry(const QString& name)
{
    if (name.startsWith(QLatin1Char('(')) && name.endsWith(QLatin1Char(')'))) return name;
    return QLatin1Char('(') + name + QLatin1Char(')');
}

QString cleanedGroups(const QString& groups)
{
    QString single;
    single.reserve(groups.size());
    for (qsizetype i = 0; i < groups.size(); ++i) {
        single += groups.at(i);
        if (groups.at(i) == QLatin1Char(',') && i + 1 < groups.size() && groups.at(i + 1) == QLatin1Char(',')) ++i;
    }
    return mysystem::trimComma(single);
}

std::optional<QString> groupStep(const QString& storedGroups, GroupAction action, const QStringList& joinList,
                                 const QStringList& leaveList)
{
    const QString groups = cleanedGroups(storedGroups);
    if (action == GroupAction::Leave) {
        if (groups.isEmpty()) return std::nullopt;
        return left(groups, leaveList);
    }
    const QString result = joined(groups, joinList);
    if (result.isEmpty()) return std::nullopt;
    return result;
}

} // namespace multiEdit
