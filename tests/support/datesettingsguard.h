#pragma once
// Makes a settings record the source of the date settings the base date
// utilities read, for the length of one test, as opening a herd does in the
// program. Afterwards the source installed before it is back.

#include "base/datesettings.h"
#include "data/db/user.h"

#include <memory>
#include <optional>
#include <utility>

class DateSettingsGuard {
public:
    // `user` must outlive the guard; later changes to it are read.
    explicit DateSettingsGuard(const User& user)
    {
        previous_ = dateSettings::setSource(
            [&user]() -> std::optional<dateSettings::Values> { return valuesOf(user); });
    }
    // The record `holder` holds when a date is read; none while it is empty,
    // as with no settings loaded. `holder` must outlive the guard.
    explicit DateSettingsGuard(const std::shared_ptr<User>& holder)
    {
        previous_ = dateSettings::setSource([&holder]() -> std::optional<dateSettings::Values> {
            if (!holder) return std::nullopt;
            return valuesOf(*holder);
        });
    }
    ~DateSettingsGuard() { dateSettings::setSource(std::move(previous_)); }
    DateSettingsGuard(const DateSettingsGuard&) = delete;
    DateSettingsGuard& operator=(const DateSettingsGuard&) = delete;

private:
    dateSettings::Source previous_;

    static dateSettings::Values valuesOf(const User& user)
    {
        return {user.country, user.showMonths.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0,
                user.lifeYears};
    }
};
