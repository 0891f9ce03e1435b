#include "widgets/publicvar.h"

void installProgramState(PublicVar& state)
{
    installBaseVar(state);
}

HerdFolders PublicVar::herdFolders() const
{
    const QString documents = VelmoranFolder.isEmpty() ? QString() : HerdFolders::under(VelmoranFolder).documents;
    return HerdFolders{VelmoranFolder, imageFolder,  htmlFolder,       importFolder,
                       exportFolder,   backupFolder, backgroundFolder, documents};
}

