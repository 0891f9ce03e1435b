#include "windows/mainwindow/healthrows.h"

#include "base/language.h"
#include "base/validate.h"
#include "data/database.h"

namespace healthrows {

QString animalColumns()
{
    return QStringLiteral("t.id IS NOT NULL, t.name, t.prefix, t.suffix, t.dob, t.cage");
}

// Compared as the look-up by id compares: the stored id text meets the
// integer key under SQLite's affinity rules.
QString animalJoin(const QString& rowAlias)
{
    return QStringLiteral(" LEFT JOIN tree t ON t.id = %1.nameId").arg(rowAlias);
}

JoinedAnimal readAnimal(const db::Statement& row, int firstColumn)
{
    JoinedAnimal animal;
    animal.found = row.integer(firstColumn) != 0;
    if (!animal.found) return animal;
    animal.name = row.text(firstColumn + 1);
    animal.prefix = row.text(firstColumn + 2);
    animal.suffix = row.text(firstColumn + 3);
    animal.dob = row.text(firstColumn + 4);
    animal.cage = row.text(firstColumn + 5);
    return animal;
}

QString bracketTitleName(const JoinedAnimal& animal)
{
    if (!animal.found) return {};
    const QString name = validate::rpa(animal.name);
    const QString prefix = validate::rpa(animal.prefix);
    return prefix.isEmpty() ? name : name + QStringLiteral(" (") + prefix + QLatin1Char(')');
}

QString titleName(const JoinedAnimal& animal)
{
    if (!animal.found) return {};
    return (validate::rpa(animal.prefix) + QLatin1Char(' ') + validate::rpa(animal.name) + QLatin1Char(' ')
            + validate::rpa(animal.suffix))
        .trimmed();
}

QString cage(const JoinedAnimal& animal)
{
    return animal.found ? validate::rpa(animal.cage) : QString();
}

QString ageOrNoDob(const JoinedAnimal& animal, const mysystem::Date& at)
{
    const QString age = mysystem::getAge(mysystem::convSqlToDate(animal.dob), at, false);
    return age.isEmpty() ? language::gl(QStringLiteral("No DOB")) : age;
}

QString longAgeSample()
{
    return QStringLiteral("10 ") + language::gl(QStringLiteral("years")) + QStringLiteral(" 52 ")
           + language::gl(QStringLiteral("weeks"));
}

} // namespace healthrows
