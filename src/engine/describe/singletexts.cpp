// An animal's full siblings, its COI text and its latest treatments.

#include "engine/describe/singletexts.h"

#include "data/dataconnect.h"
#include "data/words.h"

#include <memory>

namespace describe {

QString siblings(Render&, const Animal& animal)
{
    if (animal.id.isEmpty()) return {};
    // Without both parents every parentless animal would count as a
    // sibling: such an animal lists itself alone.
    const bool parentless = animal.fatherId.trimmed().isEmpty() && animal.motherId.trimmed().isEmpty();
    const std::unique_ptr<RecordSet> rs =
        parentless ? dataConnect::GetRecordset(
                         QStringLiteral("SELECT prefix, name, suffix, sex FROM tree WHERE id = ?"), {animal.id})
                   : dataConnect::GetRecordset(
                         QStringLiteral("SELECT prefix, name, suffix, sex FROM tree "
                                        "WHERE ifnull(fatherId, '') = ? AND ifnull(motherId, '') = ? ORDER BY name"),
                         {animal.fatherId.trimmed(), animal.motherId.trimmed()});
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

QString coiText(Render& render, const Animal& animal) { return render.coi(animal).text; }

QString treatments(Render&, const Animal&, int) { return {}; }

} // namespace describe
