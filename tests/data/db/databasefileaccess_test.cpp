// Who may read the database files the program writes: a herd holds the
// breeder's records and contacts, so every new file of one is its owner's
// alone, whatever the herd it came from allowed.

#include "base/atomicfile.h"
#include "data/db/database.h"
#include "data/herd/encryption.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QByteArray key = "access-test-key";
constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions sharedWithGroup = ownerOnly | QFile::ReadGroup;

class DatabaseFileAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        herd = dir.filePath(QStringLiteral("Herd.qbx"));
        {
            db::Connection c;
            ASSERT_TRUE(c.open(herd, key, true));
            ASSERT_TRUE(c.exec(QStringLiteral("CREATE TABLE tree (id integer PRIMARY KEY, name Varchar)")));
            ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Bella')")));
        }
        // A herd its owner chose to share with a group: copies must not follow.
        ASSERT_TRUE(QFile::setPermissions(herd, sharedWithGroup));
    }

    static QFile::Permissions ownerGroupOther(const QString& path)
    {
        return QFile::permissions(path)
               & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup
                  | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    }

    QTemporaryDir dir;
    QString herd;
};

TEST_F(DatabaseFileAccess, EveryNewDatabaseFileIsReadableByItsOwnerOnly)
{
    struct Case {
        const char* writer;
        std::function<bool(const QString& herd, const QString& target, QString* error)> write;
    };
    const Case cases[] = {
        {"a new database", [](const QString&, const QString& target, QString* error) {
             return encryption::createFile(target, key, nullptr, error);
         }},
        {"a copy under another key", [](const QString& from, const QString& target, QString* error) {
             return encryption::writeCopy(from, key, target, QByteArray(), error);
         }},
        {"a copy of the file as it stands", [](const QString& from, const QString& target, QString* error) {
             const atomicFile::WriteResult copied =
                 atomicFile::copyFile(from, target, false, true, atomicFile::Access::OwnerOnly);
             if (error) *error = copied.error;
             return static_cast<bool>(copied);
         }},
        {"a backup", [](const QString& from, const QString& target, QString* error) {
             db::Connection open;
             return open.open(from, key, false) && db::backupTo(open, target, key, error);
         }},
        {"an undo copy", [](const QString& from, const QString& target, QString* error) {
             db::Connection open;
             return open.open(from, key, false) && db::copyFileOf(open, target, error);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writer);
        const QString target = dir.filePath(QString::fromLatin1(c.writer) + QStringLiteral(".qbx"));
        QString error;
        ASSERT_TRUE(c.write(herd, target, &error)) << error.toStdString();
        EXPECT_EQ(ownerGroupOther(target), ownerOnly);
    }
}

// Rewritten in place, the herd keeps what its owner allowed.
TEST_F(DatabaseFileAccess, AHerdRekeyedInPlaceKeepsItsOwnPermissions)
{
    QString error;
    ASSERT_TRUE(encryption::decryptFile(herd, key, &error)) << error.toStdString();
    EXPECT_EQ(ownerGroupOther(herd), sharedWithGroup);
    ASSERT_TRUE(encryption::encryptFile(herd, key, &error)) << error.toStdString();
    EXPECT_EQ(ownerGroupOther(herd), sharedWithGroup);
}

} // namespace
