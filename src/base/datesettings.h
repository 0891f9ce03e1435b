#pragma once
// The breeder's settings that date texts and ages depend on. They live in the
// settings record of the open database (data layer), which provides them
// here; without an open database there are none.

#include <QString>

#include <functional>
#include <optional>

namespace dateSettings {

struct Values {
    QString country;          // decides the short date style of a few countries
    bool showMonths = false;  // ages in years and months rather than days
    qint64 lifeYears = 0;     // the species' life span, for the age bounds
};

using Source = std::function<std::optional<Values>()>;

// The values of the open database; none while no settings are loaded.
std::optional<Values> current();
// Installed once by the program's state; returns the source it replaces, so
// that whoever installs one for a while can put the earlier one back.
Source setSource(Source source);

} // namespace dateSettings
