#include "data/db/sidereaders.h"
#include "data/lineage/herdcaches.h"

#include "data/herd/connectdata.h"
#include "support/filedescriptors.h"
#include "support/casenames.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sqlite3.h>

#include <cstdio>

#include <optional>
#include <vector>

namespace {

std::optional<qint64> animalsOn(db::Connection& connection)
{
    db::Statement count = connection.prepare(QStringLiteral("SELECT count(*) FROM tree"));
    if (count.step() != db::Statement::Step::Row) return std::nullopt;
    return count.integer(0);
}

class SideReadersTest : public ::testing::Test {
protected:
    void SetUp() override { herd.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Oak'), ('Ash')")); }
    std::shared_ptr<db::SideReaders> readers() { return HerdCaches::of(herd.connection()).sideReaders(); }

    TestDatabase herd;
};

// The key is derived once for the opening, whether the reads come one after
// another or side by side; a connection given back is the next one taken.
// The next opening of the file derives it once again, for itself.
TEST_F(SideReadersTest, TheKeyIsDerivedOncePerOpeningWhateverTheReads)
{
    const std::shared_ptr<db::SideReaders> first = readers();
    ASSERT_NE(first, nullptr);
    quint64 kept = 0;
    for (int read = 0; read < 4; ++read) {
        const db::SideReaders::Lease reader = first->take();
        ASSERT_TRUE(reader);
        EXPECT_EQ(animalsOn(*reader), 2);
        if (read == 0) kept = reader->opening();
        EXPECT_EQ(reader->opening(), kept) << "the reader kept is taken again";
    }
    {
        std::vector<db::SideReaders::Lease> together;
        for (int read = 0; read < 4; ++read) together.push_back(first->take());
        for (const db::SideReaders::Lease& reader : together) {
            ASSERT_TRUE(reader);
            EXPECT_EQ(animalsOn(*reader), 2);
        }
        EXPECT_EQ(first->open(), 4u);
    }
    EXPECT_EQ(first->kept(), 4u);
    EXPECT_EQ(first->keyDerivations(), 1);

    herd.connection().close();
    ASSERT_TRUE(herd.connection().open(herd.path(), TestDatabase::key));
    const std::shared_ptr<db::SideReaders> second = readers();
    ASSERT_NE(second, first);
    EXPECT_TRUE(second->take());
    EXPECT_EQ(second->keyDerivations(), 1);
}

// The key derived is the one SQLCipher derives for the file: it opens it
// as it stands.
TEST_F(SideReadersTest, TheDerivedKeyOpensTheFile)
{
    const QByteArray derived = db::derivedFileKey(herd.path(), TestDatabase::key, 64000);
    ASSERT_EQ(derived.size(), 2 + 64 + 32 + 1);
    db::Connection reader;
    ASSERT_TRUE(reader.openReadOnly(herd.path(), derived)) << reader.lastError().toStdString();
    EXPECT_EQ(animalsOn(reader), 2);
    EXPECT_FALSE(reader.openReadOnly(herd.path(), db::derivedFileKey(herd.path(), TestDatabase::key, 4000)));
}

// Readers told rounds the file was not made with still read it, under its key.
TEST_F(SideReadersTest, ADerivationTheFileRefusesGivesWayToItsKey)
{
    const auto readers = std::make_shared<db::SideReaders>(db::SideReaders::Setup{herd.connection().file(), 4000, 0});
    for (int read = 0; read < 2; ++read) {
        const db::SideReaders::Lease reader = readers->take();
        ASSERT_TRUE(reader);
        EXPECT_EQ(animalsOn(*reader), 2);
    }
}

// A reader kept between reads holds no read of the file: the herd's write
// goes through at once, and the same reader's next read sees it.
TEST_F(SideReadersTest, AKeptReaderSeesEveryWriteSinceItsLastRead)
{
    quint64 opening = 0;
    {
        const db::SideReaders::Lease reader = readers()->take();
        ASSERT_TRUE(reader);
        opening = reader->opening();
        EXPECT_EQ(animalsOn(*reader), 2);
    }
    ASSERT_TRUE(herd.connection().exec(QStringLiteral("PRAGMA busy_timeout = 0")));
    herd.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Elm')"));
    herd.exec(QStringLiteral("UPDATE tree SET name = 'Yew' WHERE name = 'Oak'"));
    const db::SideReaders::Lease reader = readers()->take();
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->opening(), opening);
    EXPECT_EQ(animalsOn(*reader), 3);
    db::Statement name = reader->prepare(QStringLiteral("SELECT name FROM tree ORDER BY id LIMIT 1"));
    ASSERT_EQ(name.step(), db::Statement::Step::Row);
    EXPECT_EQ(name.text(0), QStringLiteral("Yew"));
}

// A reader given back inside a read is closed, not kept: none kept holds a
// lock of the file.
TEST_F(SideReadersTest, AReaderGivenBackInsideAReadIsClosed)
{
    {
        const db::SideReaders::Lease reader = readers()->take();
        ASSERT_TRUE(reader);
        ASSERT_TRUE(reader->exec(QStringLiteral("BEGIN")));
        EXPECT_EQ(animalsOn(*reader), 2);
    }
    EXPECT_EQ(readers()->kept(), 0u);
    EXPECT_EQ(readers()->open(), 0u);
    ASSERT_TRUE(herd.connection().exec(QStringLiteral("PRAGMA busy_timeout = 0")));
    herd.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Elm')"));
}

// Whichever way the herd's file is let go of, its readers go with it: none
// is left open on the file, one still taken closes as it comes back, and
// none is opened any more; the file can then be removed and made anew.
TEST_F(SideReadersTest, NothingOfTheReadersOutlivesTheirOpening)
{
    const struct {
        const char* name;
        std::function<void(TestDatabase&)> letGo;
    } cases[] = {
        {"closed", [](TestDatabase& herd) { herd.connection().close(); }},
        {"closed with its steps", [](TestDatabase& herd) { dataConnect::CloseData(&herd.connection()); }},
        {"another file opened", [](TestDatabase& herd) {
             ASSERT_TRUE(herd.connection().open(herd.folder() + QStringLiteral("/Other.qbx"), TestDatabase::key, true));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!herd.connection().isOpen() || herd.connection().path() != herd.path()) {
            ASSERT_TRUE(herd.connection().open(herd.path(), TestDatabase::key));
        }
        const std::shared_ptr<db::SideReaders> opening = readers();
        std::optional<db::SideReaders::Lease> stillTaken(opening->take());
        ASSERT_TRUE(*stillTaken);
        EXPECT_TRUE(opening->take());
        EXPECT_EQ(opening->kept(), 1u);
        EXPECT_EQ(descriptorsOf(herd.path()), 3);

        c.letGo(herd);
        EXPECT_EQ(opening->kept(), 0u);
        EXPECT_EQ(descriptorsOf(herd.path()), 1) << "only the reader still taken";
        stillTaken.reset();
        EXPECT_EQ(opening->open(), 0u);
        EXPECT_EQ(descriptorsOf(herd.path()), 0);
        EXPECT_FALSE(opening->take());

        // Made anew at the same name, the file is read as it is now.
        ASSERT_TRUE(QFile::remove(herd.path()));
        db::Connection remade;
        ASSERT_TRUE(remade.open(herd.path(), TestDatabase::key, true));
        ASSERT_TRUE(remade.exec(QStringLiteral("CREATE TABLE tree (id integer PRIMARY KEY, name Varchar)")));
        ASSERT_TRUE(remade.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('New')")));
        remade.close();
        ASSERT_TRUE(herd.connection().open(herd.path(), TestDatabase::key));
        const db::SideReaders::Lease reader = readers()->take();
        ASSERT_TRUE(reader);
        EXPECT_EQ(animalsOn(*reader), 1);
        herd.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Ash')"));
    }
}

} // namespace

namespace {

enum class PutInPlace { RenamedOver, Removed, CopiedOver };

struct PlaceCase {
    const char* what;
    PutInPlace how;
    bool takenBefore;  // a reader kept from before the change
};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ReadersOfAFileReplaced : public ::testing::TestWithParam<PlaceCase> {};

} // namespace

// Another herd's file (its own salt, the same passphrase) renamed over the
// herd's, copied into it, or the herd's removed: no reader opens or hands
// out a connection any more (none derives a key from the other file's salt
// or falls back to the passphrase on it), the herd's own connection writes
// nothing into the file at the path, and both say what became of the file.
TEST_P(ReadersOfAFileReplaced, NoReaderIsHadAndNothingIsWritten)
{
    const PlaceCase& c = GetParam();
    TestDatabase herd;
    ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Oak')")));
    // Opened again as the program opens a herd: the file as it stands.
    herd.connection().close();
    ASSERT_TRUE(herd.connection().open(herd.path(), TestDatabase::key));
    TestDatabase other;
    ASSERT_TRUE(other.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Zed'), ('Zola')")));
    other.connection().close();
    const QByteArray otherBytes = bytesOf(other.path());

    const std::shared_ptr<db::SideReaders> readers = HerdCaches::of(herd.connection()).sideReaders();
    ASSERT_NE(readers, nullptr);
    if (c.takenBefore) {
        ASSERT_EQ(animalsOn(*readers->take()), 1);
    }
    switch (c.how) {
    case PutInPlace::RenamedOver:
        ASSERT_EQ(std::rename(QFile::encodeName(other.path()).constData(), QFile::encodeName(herd.path()).constData()),
                  0);
        break;
    case PutInPlace::Removed:
        ASSERT_TRUE(QFile::remove(herd.path()));
        break;
    case PutInPlace::CopiedOver: {
        QFile file(herd.path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(otherBytes), otherBytes.size());
        break;
    }
    }
    const db::fileIdentity::Change change =
        c.how == PutInPlace::Removed ? db::fileIdentity::Change::Removed : db::fileIdentity::Change::Replaced;

    for (int take = 0; take < 2; ++take) {
        QString why;
        int code = 0;
        EXPECT_FALSE(readers->take(&why, &code));
        EXPECT_EQ(why, db::fileIdentity::refusedWords(change));
        EXPECT_EQ(code, SQLITE_CANTOPEN);
    }
    EXPECT_EQ(readers->kept(), 0u) << "the kept readers are let go of";
    EXPECT_FALSE(herd.connection().exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Elm')")));
    EXPECT_EQ(herd.connection().lastError(), db::fileIdentity::refusedWords(change));
    EXPECT_TRUE(herd.connection().fileReplaced());
    if (c.how == PutInPlace::Removed)
        EXPECT_FALSE(QFile::exists(herd.path()));
    else
        EXPECT_EQ(bytesOf(herd.path()), otherBytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadersOfAFileReplaced,
                         ::testing::Values(PlaceCase{"renamed over", PutInPlace::RenamedOver, false},
                                           PlaceCase{"renamed over a kept reader", PutInPlace::RenamedOver, true},
                                           PlaceCase{"removed", PutInPlace::Removed, false},
                                           PlaceCase{"removed under a kept reader", PutInPlace::Removed, true},
                                           PlaceCase{"copied over", PutInPlace::CopiedOver, false},
                                           PlaceCase{"copied over a kept reader", PutInPlace::CopiedOver, true}),
                         caseNames::ByField<&PlaceCase::what>{});
