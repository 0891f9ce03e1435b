#include "widgets/publicvar.h"

#include "base/datesettings.h"
#include "data/db/user.h"


void installProgramState(PublicVar& state)
{
    installBaseVar(state);
    dateSettings::setSource([&state]() -> std::optional<dateSettings::Values> {
        const std::shared_ptr<User> user = state.U;
        if (!user) return std::nullopt;
        return dateSettings::Values{
            user->country,
            user->showMonths.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0,
            user->lifeYears,
        };
    });
}

Herd PublicVar::herd() const
{
    return Herd(db, U, herdFolders());
}

HerdFolders PublicVar::herdFolders() const
{
    return HerdFolders{VelmoranFolder, imageFolder,  htmlFolder,       importFolder,
                       exportFolder,   backupFolder, backgroundFolder, documentFolder};
}

const User& PublicVar::settings() const
{
    static const User defaults;
    return U ? *U : defaults;
}
