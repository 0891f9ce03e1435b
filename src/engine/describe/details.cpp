// The animal's details block.

#include "engine/describe/details.h"

#include "base/language.h"
#include "data/words.h"

#include <utility>

namespace describe {

namespace {

QString detailsLine(const char* label, const QString& value)
{
    const QString shown = value.trimmed();
    if (shown.isEmpty()) return {};
    return language::gl(QString::fromLatin1(label)) + QStringLiteral(": ") + shown;
}

bool isTrue(const QString& flag)
{
    return flag.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString notes(Render&, const Animal& animal, bool)
{
    QString sexText = validate::getSexName(animal.sex);
    if (!sexText.isEmpty() && isTrue(animal.neutered))
        sexText += QStringLiteral(" (") + language::gl(QStringLiteral("Neutered")) + QLatin1Char(')');
    const std::pair<const char*, QString> lines[] = {
        {"Registration", animal.tag},
        {"Microchip", animal.microchip},
        {"Cage", animal.cage},
        {"Colour", animal.colour},
        {"Breed", animal.breed},
        {"Sex", sexText},
        {"Date of Birth", animal.strDOB},
        {"Age", animal.age},
        {"Weight", animal.weight},
        {"Breeder", animal.breederName.isEmpty() ? animal.breeder : animal.breederName},
        {"Owner", animal.ownerName},
        {"COI", animal.coi},
    };
    QStringList shown;
    for (const auto& [label, value] : lines) {
        const QString line = detailsLine(label, value);
        if (!line.isEmpty()) shown << line;
    }
    // The awards text stands apart, after an empty line.
    if (!animal.notes.trimmed().isEmpty()) shown << QString() << animal.notes.trimmed();
    return shown.join(QLatin1Char('\n'));
}

QString customDetails(Render&, const Animal&) { return {}; }
QString soldNotes(Render&, const Animal&) { return {}; }
QString purchaseNotes(Render&, const Animal&) { return {}; }

} // namespace describe
