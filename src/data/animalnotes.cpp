// An animal's details as the Individual tab and the reports show them.

#include "data/animal.h"

#include "base/language.h"
#include "data/words.h"

#include <utility>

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

QString Animal::getNotes(bool) const
{
    QString sexText = validate::getSexName(sex);
    if (!sexText.isEmpty() && isTrue(neutered)) sexText += QStringLiteral(" (") + language::gl(QStringLiteral("Neutered")) + QLatin1Char(')');
    const std::pair<const char*, QString> lines[] = {
        {"Registration", tag},
        {"Microchip", microchip},
        {"Cage", cage},
        {"Colour", colour},
        {"Breed", breed},
        {"Sex", sexText},
        {"Date of Birth", strDOB},
        {"Age", age},
        {"Weight", weight},
        {"Breeder", breederName.isEmpty() ? breeder : breederName},
        {"Owner", ownerName},
        {"COI", coi},
    };
    QStringList shown;
    for (const auto& [label, value] : lines) {
        const QString line = detailsLine(label, value);
        if (!line.isEmpty()) shown << line;
    }
    // The awards text stands apart, after an empty line.
    if (!notes.trimmed().isEmpty()) shown << QString() << notes.trimmed();
    return shown.join(QLatin1Char('\n'));
}
