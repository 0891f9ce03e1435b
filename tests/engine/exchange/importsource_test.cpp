#include "engine/exchange/importsource.h"

#include "data/db/database.h"
#include "data/db/schema.h"
#include "support/completesettings.h"
#include "support/testdatabase.h"
#include "support/casenames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

class ImportSource : public ::testing::Test {
protected:
    QString makeFile(const QString& name, const QByteArray& key, const QString& animal)
    {
        const QString path = QDir(folder.path()).filePath(name);
        db::Connection file;
        EXPECT_TRUE(file.open(path, key, true));
        EXPECT_TRUE(dataConnect::makeFields(file));
        EXPECT_TRUE(file.exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES ('Ch', ?)"), {animal}));
        return path;
    }
    QString importFolder() const { return QDir(folder.path()).filePath(QStringLiteral("Import")); }
    QTemporaryDir folder;
};

TEST_F(ImportSource, APlainFileStaysByteForByteAndItsCopyIsEncrypted)
{
    const QString plain = makeFile(QStringLiteral("Plain.qbx"), QByteArray(), QStringLiteral("Bella"));
    const QByteArray before = bytesOf(plain);
    const exchange::SourceCopy copy = exchange::copyIntoImportFolder(plain, importFolder(), TestDatabase::key);
    ASSERT_FALSE(copy.path.isEmpty()) << copy.error.toStdString();
    EXPECT_EQ(bytesOf(plain), before);
    db::Connection opened;
    EXPECT_FALSE(opened.openReadOnly(copy.path, QByteArray()));
    EXPECT_TRUE(opened.openReadOnly(copy.path, TestDatabase::key));
}

// The copy in the import folder is a whole herd: its owner's alone, plain or
// encrypted, whatever the chosen file allowed.
TEST_F(ImportSource, TheCopyIsReadableByItsOwnerOnly)
{
    for (const QByteArray& key : {QByteArray(), QByteArray(TestDatabase::key)}) {
        SCOPED_TRACE(key.isEmpty() ? "plain" : "encrypted");
        const QString chosen = makeFile(key.isEmpty() ? QStringLiteral("Plain.qbx") : QStringLiteral("Secret.qbx"), key,
                                        QStringLiteral("Bella"));
        ASSERT_TRUE(QFile::setPermissions(chosen, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        const exchange::SourceCopy copy = exchange::copyIntoImportFolder(chosen, importFolder(), TestDatabase::key);
        ASSERT_FALSE(copy.path.isEmpty()) << copy.error.toStdString();
        EXPECT_EQ(QFile::permissions(copy.path) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }
}

TEST_F(ImportSource, ChoosingTwiceReplacesTheCopy)
{
    const QString chosen = makeFile(QStringLiteral("Herd.qbx"), TestDatabase::key, QStringLiteral("First"));
    ASSERT_FALSE(exchange::copyIntoImportFolder(chosen, importFolder(), TestDatabase::key).path.isEmpty());
    {
        db::Connection file;
        ASSERT_TRUE(file.open(chosen, TestDatabase::key));
        ASSERT_TRUE(file.exec(QStringLiteral("UPDATE tree SET name = 'Second'")));
    }
    const exchange::SourceCopy copy = exchange::copyIntoImportFolder(chosen, importFolder(), TestDatabase::key);
    db::Connection source;
    ASSERT_TRUE(exchange::openSource(source, copy.path, TestDatabase::key));
    const exchange::SourceListing listing = exchange::listAnimals(source);
    ASSERT_EQ(listing.rows.size(), 1u);
    EXPECT_EQ(listing.rows[0].at(2), QStringLiteral("Second"));
}

TEST_F(ImportSource, AFileInTheImportFolderIsReadInPlace)
{
    ASSERT_TRUE(QDir().mkpath(importFolder()));
    const QString chosen = makeFile(QStringLiteral("Import/Herd.qbx"), TestDatabase::key, QStringLiteral("Bella"));
    const QByteArray before = bytesOf(chosen);
    const exchange::SourceCopy copy = exchange::copyIntoImportFolder(chosen, importFolder(), TestDatabase::key);
    EXPECT_EQ(QFileInfo(copy.path).canonicalFilePath(), QFileInfo(chosen).canonicalFilePath());
    EXPECT_EQ(bytesOf(chosen), before);
}

TEST_F(ImportSource, ListsNamesUnescapedByName)
{
    const QString path = makeFile(QStringLiteral("Herd.qbx"), TestDatabase::key, QStringLiteral("Owner`s -chr38- Pride"));
    db::Connection source;
    ASSERT_TRUE(exchange::openSource(source, path, TestDatabase::key));
    const exchange::SourceListing listing = exchange::listAnimals(source);
    ASSERT_TRUE(listing.ok);
    ASSERT_EQ(listing.rows.size(), 1u);
    EXPECT_EQ(listing.rows[0].at(1), QStringLiteral("Ch"));
    EXPECT_EQ(listing.rows[0].at(2), QStringLiteral("Owner's & Pride"));
}

struct CustomCase {
    const char* ours;
    const char* theirs;
    int field;
    bool same;
};

class CustomFieldComparison : public ImportSource, public ::testing::WithParamInterface<CustomCase> {};

TEST_P(CustomFieldComparison, ComparesPositionByPosition)
{
    const CustomCase& c = GetParam();
    TestDatabase ours;
    const QString theirsPath = makeFile(QStringLiteral("Theirs.qbx"), TestDatabase::key, QStringLiteral("x"));
    db::Connection theirs;
    ASSERT_TRUE(theirs.open(theirsPath, TestDatabase::key));
    ASSERT_EQ(testSettings::writeCompleteSettings(theirs), QString());
    const QString column = QStringLiteral("CustomName%1").arg(c.field);
    ASSERT_TRUE(ours.exec(QStringLiteral("UPDATE settings SET %1 = ?").arg(column), {QString::fromUtf8(c.ours)}));
    ASSERT_TRUE(theirs.exec(QStringLiteral("UPDATE settings SET %1 = ?").arg(column), {QString::fromUtf8(c.theirs)}));
    EXPECT_EQ(exchange::sameCustomfields(theirs, ours.connection()), c.same);
}

INSTANTIATE_TEST_SUITE_P(Cases, CustomFieldComparison,
                         ::testing::Values(CustomCase{"Weight", "weight", 1, true},
                                           CustomCase{"Weight", "Height", 1, false},
                                           CustomCase{"Colour", "Color", 15, false},
                                           CustomCase{"", "", 3, true}),
                         [](const auto& info) {
                             const CustomCase& c = info.param;
                             return caseNames::spelledOut(c.ours, info.index) + "Against" +
                                    caseNames::spelledOut(c.theirs, info.index) + "Field" + std::to_string(c.field);
                         });

} // namespace
