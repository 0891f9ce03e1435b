// The stand-in tables of the record windows of the sub-tabs, by name.
#include "windows/editwindows/windowspec.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "widgets/publicvar.h"
#include "data/user.h"
#include "windows/editwindows/standins_sections.h"

#include <QDateTime>

#include <array>

namespace editwindows {

namespace standins {

QString animalWord()
{
    return publicVar.U ? publicVar.U->animalType : QStringLiteral("Animal");
}

QString enterYour(const char* topic)
{
    return language::gl(QStringLiteral("Enter your")) + QLatin1Char(' ') + animalWord() + QLatin1Char(' ')
           + language::gl(QString::fromUtf8(topic));
}

QString today()
{
    return mysystem::cShortDate(QDateTime::currentDateTime());
}

QString dateHint()
{
    // The same hint as the animal record window's birth date: today's date
    // as the example of the form a date field expects.
    return language::gl(QStringLiteral("Enter the date in the same format as your system Short Date")) + QLatin1Char('\n')
           + today();
}

} // namespace standins

const WindowSpec* standInSpec(const QString& name)
{
    const std::array sections{animalStandIns()};
    for (const auto& section : sections)
        for (const WindowSpec* table : section)
            if (name.compare(QLatin1String(table->name), Qt::CaseInsensitive) == 0) return table;
    return nullptr;
}

} // namespace editwindows
