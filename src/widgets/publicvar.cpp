#include "widgets/publicvar.h"

void installProgramState(PublicVar& state)
{
    installBaseVar(state);
}

HerdFolders PublicVar::herdFolders() const
{
    // A herd's pictures and documents lie in the data folder it is opened in,
    // whatever folder was held before.
    const HerdFolders own = VelmoranFolder.isEmpty() ? HerdFolders{} : HerdFolders::under(VelmoranFolder);
    return HerdFolders{VelmoranFolder, VelmoranFolder.isEmpty() ? imageFolder : own.pictures,
                       htmlFolder,     importFolder,
                       exportFolder,   backupFolder,
                       backgroundFolder, own.documents};
}

