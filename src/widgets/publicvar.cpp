#include "widgets/publicvar.h"

#include "data/db/user.h"


void installProgramState(PublicVar& state)
{
    installBaseVar(state);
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
