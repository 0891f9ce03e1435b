#pragma once
// How the open herd's country writes numbers and dates, beside the
// platform's own notation: a breeder in France types "62,5" for a weight
// and may type "28.02.2025" for a date whatever language the desktop runs
// in. The country is the herd's setting (dateSettings); without a herd, or
// for a country the locale data does not name, nothing is added.

#include <QLocale>
#include <QString>

#include <optional>

namespace countryNotation {

// The locale data of a country named as the settings hold it ("France");
// none for an empty or unknown name.
std::optional<QLocale> localeOf(const QString& country);

// Whether the open herd's country writes a decimal comma.
bool herdWritesDecimalComma();

// Whether the open herd's country writes its dates day first with full
// stops between the parts ("28.02.2025").
bool herdWritesDottedDates();

} // namespace countryNotation
