#pragma once
// The picture folder test for widgets that are handed the herd: the test
// database, a settings record of pictures at quality 320 (`user`) and the
// folders under the data folder make `herd`, which holds the folder's picture
// dictionary.

#include "data/db/user.h"
#include "data/herd/herd.h"
#include "data/pictures/displaygraphics.h"
#include "widgets/herdsource.h"
#include "widgets/publicvar.h"

#include "support/picturefolder.h"
#include "support/publicvarguard.h"

#include <memory>

class HerdPictureFolderTest : public PictureFolderFixture<TestDatabase> {
protected:
    void SetUp() override
    {
        PictureFolderFixture<TestDatabase>::SetUp();
        publicVar.VelmoranFolder = dataFolder.path();
        user->pictureQuality = QStringLiteral("320");
        herd->buildPictures();
    }

    PublicVarGuard programState;
    std::shared_ptr<User> user = std::make_shared<User>();
    std::shared_ptr<Herd> herd = std::make_shared<Herd>(db.shared(), user, HerdFolders::under(dataFolder.path()));
};
