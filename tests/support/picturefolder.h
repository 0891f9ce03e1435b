#pragma once
// A test with its own data folder holding an empty Pictures folder, a test
// database, scripted messages and the program-wide state restored afterwards.
// `PictureFolderTest` hands its database to the code under test;
// `ProgramPictureFolderTest`, for widgets and windows that still read the
// program's open database, also installs it there.

#include "widgets/publicvar.h"
#include "data/database.h"
#include "data/displaygraphics.h"
#include "data/user.h"

#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/programtestdatabase.h"
#include "support/testdatabase.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

template <class Database>
class PictureFolderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dataFolder.isValid());
        publicVar.VelmoranFolder = dataFolder.path();
        publicVar.U = std::make_shared<User>();
        publicVar.U->pictureQuality = QStringLiteral("320");
        folder = QDir(dataFolder.path()).filePath(QStringLiteral("Pictures"));
        ASSERT_TRUE(QDir().mkpath(folder));
        publicVar.dictPictures = displayGraphics::buildPictureDictionary(folder);
    }
    void TearDown() override { publicVar.dictPictures = savedPictures_; }

    QString path(const QString& fileName) const { return QDir(folder).filePath(fileName); }
    QString addAnimal(const QString& prefix, const QString& name)
    {
        db.exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES (?, ?)"), {prefix, name});
        return QString::number(db.connection().lastInsertId());
    }

    PublicVarGuard guard;
    std::shared_ptr<const displayGraphics::PictureDictionary> savedPictures_ = publicVar.dictPictures;
    QTemporaryDir dataFolder;
    QString folder;
    Database db;
    ScriptedMessages msgs;
};

class PictureFolderTest : public PictureFolderFixture<TestDatabase> {};
class ProgramPictureFolderTest : public PictureFolderFixture<ProgramTestDatabase> {};
