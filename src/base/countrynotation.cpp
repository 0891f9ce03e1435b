/*
 * Answers how the open herd's country writes numbers and dates, reading the current settings
 * afresh on each call. Both herd questions answer false when no locale is found.
 */
#include "base/countrynotation.h"

#include "base/datesettings.h"

namespace countryNotation {

namespace {

std::optional<QLocale> herdLocale()
{
    const std::optional<dateSettings::Values> settings = dateSettings::current();
    return settings ? localeOf(settings->country) : std::nullopt;
}

} // namespace

std::optional<QLocale> localeOf(const QString& country)
{
    const QString name = country.trimmed();
    if (name.isEmpty()) return std::nullopt;
    // Starts at 1 because 0 is AnyTerritory, which names no country.
    for (int code = 1; code <= int(QLocale::LastTerritory); ++code) {
        const auto territory = static_cast<QLocale::Territory>(code);
        if (QLocale::territoryToString(territory).compare(name, Qt::CaseInsensitive) == 0)
            return QLocale(QLocale::AnyLanguage, territory);
    }
    return std::nullopt;
}

bool herdWritesDecimalComma()
{
    const std::optional<QLocale> locale = herdLocale();
    return locale && locale->decimalPoint() == QLatin1String(",");
}

bool herdWritesDottedDates()
{
    const std::optional<QLocale> locale = herdLocale();
    if (!locale) return false;
    const QString format = locale->dateFormat(QLocale::ShortFormat);
    // "dd.MM.yyyy" passes; "dd/MM/yyyy" fails for lack of a full stop, and "yyyy.MM.dd" because
    // the day does not come first.
    return format.startsWith(QLatin1Char('d')) && format.contains(QLatin1Char('.'));
}

} // namespace countryNotation
