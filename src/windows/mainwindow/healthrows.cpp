/*
 * Turns a row's animal into display text for the Health lists; the functions keep no state and
 * accept a null animal.
 */
#include "windows/mainwindow/healthrows.h"

#include "base/language.h"

namespace healthrows {

QString bracketTitleName(const lists::JoinedAnimal* animal)
{
    if (!animal) return {};
    const QString name = animal->name();
    const QString prefix = animal->prefix();
    return prefix.isEmpty() ? name : name + QStringLiteral(" (") + prefix + QLatin1Char(')');
}

QString titleName(const lists::JoinedAnimal* animal)
{
    if (!animal) return {};
    // Trimming covers only the ends: an empty prefix and suffix around "Rex" give "Rex", but an
    // empty name leaves two blanks between the others.
    return (animal->prefix() + QLatin1Char(' ') + animal->name() + QLatin1Char(' ') + animal->suffix()).trimmed();
}

QString cage(const lists::JoinedAnimal* animal)
{
    return animal ? animal->cage() : QString();
}

QString ageOrNoDob(const lists::JoinedAnimal* animal, const mysystem::Date& at)
{
    // A null animal gives an empty age, so the one check below covers it too.
    const QString age = animal ? mysystem::getAge(mysystem::convSqlToDate(animal->dob()), at, false) : QString();
    return age.isEmpty() ? language::gl(QStringLiteral("No DOB")) : age;
}

QString longAgeSample()
{
    return QStringLiteral("10 ") + language::gl(QStringLiteral("years")) + QStringLiteral(" 52 ")
           + language::gl(QStringLiteral("weeks"));
}

} // namespace healthrows
