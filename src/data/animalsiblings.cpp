// An animal's full siblings, as the Individual and Tree tabs list them.

#include "data/animal.h"

#include "data/dataconnect.h"
#include "data/words.h"

#include <memory>

QString Animal::getSiblings() const
{
    if (id.isEmpty()) return {};
    // Without both parents every parentless animal would count as a
    // sibling: such an animal lists itself alone.
    const bool parentless = fatherId.trimmed().isEmpty() && motherId.trimmed().isEmpty();
    const std::unique_ptr<RecordSet> rs =
        parentless ? dataConnect::GetRecordset(
                         QStringLiteral("SELECT prefix, name, suffix, sex FROM tree WHERE id = ?"), {id})
                   : dataConnect::GetRecordset(
                         QStringLiteral("SELECT prefix, name, suffix, sex FROM tree "
                                        "WHERE ifnull(fatherId, '') = ? AND ifnull(motherId, '') = ? ORDER BY name"),
                         {fatherId.trimmed(), motherId.trimmed()});
    QString text;
    int number = 0;
    for (; rs && !rs->eof(); rs->moveNext()) {
        const QStringList parts{dataConnect::GetFieldString(rs.get(), QStringLiteral("prefix")),
                                dataConnect::GetFieldString(rs.get(), QStringLiteral("name")),
                                dataConnect::GetFieldString(rs.get(), QStringLiteral("suffix"))};
        const QString sex = validate::getSexName(dataConnect::GetFieldString(rs.get(), QStringLiteral("sex"), true));
        text += QStringLiteral("%1. %2 %3\n").arg(++number).arg(parts.join(QLatin1Char(' ')).simplified(), sex);
    }
    return text.isEmpty() ? text : QLatin1Char('\n') + text;
}
