#pragma once
// The picture folder test for widgets and windows that still read the open
// herd from the program-wide state: its database, a settings record (pictures
// at quality 320) and the folder's picture dictionary are installed there, and
// the state before comes back afterwards.

#include "data/pictures/displaygraphics.h"
#include "data/db/user.h"
#include "widgets/publicvar.h"

#include "support/picturefolder.h"
#include "support/programtestdatabase.h"
#include "support/publicvarguard.h"

#include <memory>

class ProgramPictureFolderTest : public PictureFolderFixture<ProgramTestDatabase> {
protected:
    void SetUp() override
    {
        PictureFolderFixture<ProgramTestDatabase>::SetUp();
        publicVar.VelmoranFolder = dataFolder.path();
        publicVar.U = std::make_shared<User>();
        publicVar.U->pictureQuality = QStringLiteral("320");
        publicVar.dictPictures = displayGraphics::buildPictureDictionary(folder);
    }

    PublicVarGuard programState;
};
