// The picture dictionary belongs to the opening of a herd: read from the
// herd's own picture folder (wherever the program's data folder is), shared
// by every copy of that herd, kept up by single-entry writes, and gone with
// the file's close.

#include "data/herd/herd.h"

#include "base/basevar.h"
#include "data/pictures/displaygraphics.h"

#include "support/basevarguard.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString rexFile(const Herd& herd)
{
    return displayGraphics::pictureFileName(herd.pictures().get(), QStringLiteral("Oak"), QStringLiteral("Rex"),
                                            QStringLiteral("(0)"));
}

TEST(HerdPictures, TheDictionaryIsOfTheHerdsOwnFolderSharedByItsCopiesAndGoneWithTheClose)
{
    BaseVarGuard guard;
    TestDatabase db;
    // The program's data folder lies elsewhere and holds a picture of the same name.
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    baseVar().VelmoranFolder = program.path();
    testfiles::writeFile(QDir(program.path()).filePath(QStringLiteral("Pictures/Oak_Rex(0).jpg")), "program's");
    const Herd herd = db.herd();
    const QString own = QDir(herd.folders().pictures).filePath(QStringLiteral("Oak_Rex(0).jpg"));
    testfiles::writeFile(own, "herd's");

    EXPECT_EQ(herd.pictures(), nullptr) << "absent until the opening builds it";
    herd.buildPictures();
    EXPECT_EQ(rexFile(herd), own);
    // Another copy of the same opening (as windows are handed) sees the same
    // dictionary, and a write through one reaches the other.
    const Herd copy = db.herd();
    EXPECT_EQ(rexFile(copy), own);
    const QString added = QDir(herd.folders().pictures).filePath(QStringLiteral("Oak_Rex(2).jpg"));
    testfiles::writeFile(added, "added");
    displayGraphics::dictionaryAdd(copy.pictures(), added);
    EXPECT_EQ(displayGraphics::pictureFileName(herd.pictures().get(), QStringLiteral("Oak"), QStringLiteral("Rex"),
                                               QStringLiteral("(2)")),
              added);

    const std::shared_ptr<const displayGraphics::PictureDictionary> keptByAReader = herd.pictures();
    db.connection().close();
    EXPECT_EQ(herd.pictures(), nullptr) << "a closed herd's dictionary is gone";
    EXPECT_EQ(rexFile(copy), QString());
    EXPECT_EQ(keptByAReader->find(QStringLiteral("Oak_Rex(0)")), own) << "a reader's copy stays as it was";
    // The file opened again starts from nothing.
    ASSERT_TRUE(db.connection().open(db.path(), TestDatabase::key));
    EXPECT_EQ(herd.pictures(), nullptr);
}

} // namespace
