#pragma once
// A test with its own data folder holding an empty Pictures folder, a test
// database, scripted messages and the base state restored afterwards. The
// test hands its database, folder and settings to the code under test.

#include "base/basevar.h"
#include "data/db/database.h"

#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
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
        baseVar().VelmoranFolder = dataFolder.path();
        folder = QDir(dataFolder.path()).filePath(QStringLiteral("Pictures"));
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    QString path(const QString& fileName) const { return QDir(folder).filePath(fileName); }
    QString addAnimal(const QString& prefix, const QString& name)
    {
        db.exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES (?, ?)"), {prefix, name});
        return QString::number(db.connection().lastInsertId());
    }

    BaseVarGuard guard;
    QTemporaryDir dataFolder;
    QString folder;
    Database db;
    ScriptedMessages msgs;
};

class PictureFolderTest : public PictureFolderFixture<TestDatabase> {};
