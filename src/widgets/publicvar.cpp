#include "widgets/publicvar.h"

void installProgramState(PublicVar& state)
{
    installBaseVar(state);
}

HerdFolders PublicVar::herdFolders() const
{
    return HerdFolders{VelmoranFolder, imageFolder,  htmlFolder,       importFolder,
                       exportFolder,   backupFolder, backgroundFolder, documentFolder};
}

