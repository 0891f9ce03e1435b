// Changing the key of a database file through a copy renamed into place.

#include "data/db/database.h"
#include "data/herd/encryption.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QByteArray key = "rekey-test-key";

QString countRows(const QString& path, const QByteArray& withKey)
{
    db::Connection c;
    if (!c.open(path, withKey, false)) return QStringLiteral("not readable");
    db::Statement s = c.prepare(QStringLiteral("SELECT count(*) || '/' || sum(length(name)) FROM animals"));
    return s.step() == db::Statement::Step::Row ? s.text(0) : c.lastError();
}

QStringList entries(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class EncryptionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("Herd.qbx"));
    }

    void makeFile(const QByteArray& withKey, int rows = 200)
    {
        db::Connection c;
        ASSERT_TRUE(c.open(path_, withKey, true));
        ASSERT_TRUE(c.exec(QStringLiteral("CREATE TABLE animals (id integer PRIMARY KEY, name Varchar, picture Blob)")));
        ASSERT_TRUE(c.exec(QStringLiteral("CREATE INDEX animalsName ON animals (name)")));
        db::Transaction t(c);
        for (int i = 0; i < rows; ++i) {
            ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO animals (name, picture) VALUES (?, ?)"),
                               {QStringLiteral("Animal %1").arg(i), QByteArray(300, char(i))}));
        }
        ASSERT_TRUE(t.commit());
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(EncryptionTest, APlainFileIsEncryptedWithEveryRowAndBackAgain)
{
    makeFile(QByteArray());
    const QString plainCount = countRows(path_, QByteArray());
    ASSERT_EQ(plainCount, QStringLiteral("200/1890"));
    ASSERT_TRUE(QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QFile::Permissions permissions = QFile::permissions(path_);

    QString error;
    ASSERT_TRUE(encryption::encryptFile(path_, key, &error)) << error.toStdString();
    EXPECT_EQ(countRows(path_, key), plainCount);
    EXPECT_EQ(countRows(path_, QByteArray()), QStringLiteral("not readable"));
    EXPECT_EQ(countRows(path_, "another key"), QStringLiteral("not readable"));
    EXPECT_EQ(QFile::permissions(path_), permissions);
    EXPECT_FALSE(testfiles::readFile(path_).contains("Animal 1"));
    // The index and the pictures came along.
    {
        db::Connection c;
        ASSERT_TRUE(c.open(path_, key));
        db::Statement s = c.prepare(QStringLiteral(
            "SELECT (SELECT count(*) FROM sqlite_master WHERE name = 'animalsName'), hex(picture) FROM animals "
            "WHERE id = 3"));
        ASSERT_EQ(s.step(), db::Statement::Step::Row);
        EXPECT_EQ(s.text(0), QStringLiteral("1"));
        EXPECT_EQ(s.text(1), QString::fromLatin1(QByteArray(300, char(2)).toHex().toUpper()));
    }

    ASSERT_TRUE(encryption::decryptFile(path_, key, &error)) << error.toStdString();
    EXPECT_EQ(countRows(path_, QByteArray()), plainCount);
    EXPECT_EQ(entries(dir_), QStringList{QStringLiteral("Herd.qbx")});
}

TEST_F(EncryptionTest, AFileThatDoesNotOpenUnderTheOldKeyStaysAsItWas)
{
    makeFile(key);
    const QByteArray before = testfiles::readFile(path_);
    struct Case {
        const char* name;
        QByteArray fromKey;
        QByteArray toKey;
    };
    const std::vector<Case> cases{
        {"taken for plain", QByteArray(), "new key"},
        {"wrong key", "wrong key", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(encryption::rekeyFile(path_, c.fromKey, c.toKey, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(error.contains(QString::fromLatin1(key)));
        EXPECT_EQ(testfiles::readFile(path_), before);
        EXPECT_EQ(entries(dir_), QStringList{QStringLiteral("Herd.qbx")});
    }

    QString error;
    EXPECT_FALSE(encryption::encryptFile(dir_.filePath(QStringLiteral("Missing.qbx")), key, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(entries(dir_), QStringList{QStringLiteral("Herd.qbx")});
}

TEST_F(EncryptionTest, ALinkKeepsPointingAtTheRekeyedFile)
{
    makeFile(QByteArray(), 20);
    const QString link = dir_.filePath(QStringLiteral("Link.qbx"));
    ASSERT_TRUE(QFile::link(path_, link));
    ASSERT_TRUE(encryption::encryptFile(link, key));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(countRows(path_, key), QStringLiteral("20/170"));
    EXPECT_EQ(countRows(link, key), QStringLiteral("20/170"));
}

TEST_F(EncryptionTest, ANewFileIsEncryptedFromItsFirstPageAndNeverReplacesOne)
{
    int code = 0;
    QString error;
    ASSERT_TRUE(encryption::createFile(path_, key, &code, &error)) << error.toStdString();
    EXPECT_GT(QFileInfo(path_).size(), 0);
    EXPECT_EQ(countRows(path_, QByteArray()), QStringLiteral("not readable"));
    db::Connection c;
    ASSERT_TRUE(c.open(path_, key));
    ASSERT_TRUE(c.exec(QStringLiteral("CREATE TABLE animals (id integer PRIMARY KEY, name Varchar)")));
    c.close();
    EXPECT_EQ(entries(dir_), QStringList{QStringLiteral("Herd.qbx")});

    const QByteArray before = testfiles::readFile(path_);
    EXPECT_FALSE(encryption::createFile(path_, key, &code, &error));
    EXPECT_EQ(code, 14);
    EXPECT_EQ(testfiles::readFile(path_), before);
    EXPECT_EQ(entries(dir_), QStringList{QStringLiteral("Herd.qbx")});

    EXPECT_FALSE(encryption::createFile(dir_.filePath(QStringLiteral("no/such/folder.qbx")), key, &code, &error));
    EXPECT_EQ(code, 14);
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
