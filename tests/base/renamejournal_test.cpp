#include "base/renamejournal.h"

#include "support/testfiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RenameJournalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        testfiles::writeFile(path("a.jpg"), "a");
        testfiles::writeFile(path("b.jpg"), "b");
        testfiles::writeFile(path("docs/x.txt"), "x");
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Every entry of the folder with its content ("docs/" for the folder), hidden ones included.
    QStringList contents() const
    {
        QStringList list;
        for (const QFileInfo& entry : QDir(dir.path()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                                                      QDir::Name))
            list << (entry.isDir() ? entry.fileName() + "/" : entry.fileName() + "=" + testfiles::readFile(entry.filePath()));
        return list;
    }

    QTemporaryDir dir;
};

TEST_F(RenameJournalTest, RevertPutsEveryNameBackAndRestoresAReplacedFile)
{
    const QStringList before = contents();
    int undone = 0;
    {
        RenameJournal journal;
        ASSERT_TRUE(journal.rename(path("a.jpg"), path("c.jpg"), false, [&] { ++undone; }));
        ASSERT_TRUE(journal.rename(path("b.jpg"), path("c.jpg"), true));  // replaces the renamed a
        ASSERT_TRUE(journal.rename(path("docs"), path("papers"), false));
        EXPECT_EQ(contents().filter(QRegularExpression("^[^.]")), QStringList({"c.jpg=b", "papers/"}));
        EXPECT_TRUE(journal.revert().isEmpty());
        EXPECT_TRUE(journal.isEmpty());
    }
    EXPECT_EQ(contents(), before);
    EXPECT_EQ(undone, 1);
}

TEST_F(RenameJournalTest, KeepRemovesReplacedFilesAndAJournalLeftAloneTakesItsRenamesBack)
{
    {
        RenameJournal journal;
        ASSERT_TRUE(journal.rename(path("a.jpg"), path("b.jpg"), true));
        EXPECT_TRUE(journal.keep().isEmpty());
    }
    EXPECT_EQ(contents(), QStringList({"b.jpg=a", "docs/"}));
    {
        RenameJournal journal;
        ASSERT_TRUE(journal.rename(path("b.jpg"), path("d.jpg"), false));
    }
    EXPECT_EQ(contents(), QStringList({"b.jpg=a", "docs/"}));
}

TEST_F(RenameJournalTest, ATakenNameOrAMissingSourceIsRefusedAndChangesNothing)
{
    const QStringList before = contents();
    RenameJournal journal;
    struct Case {
        const char* what;
        QString from, to;
        bool replace;
    };
    const std::vector<Case> cases{
        {"a file in the way", path("a.jpg"), path("b.jpg"), false},
        {"a folder in the way, even when replacing", path("a.jpg"), path("docs"), true},
        {"no source", path("none.jpg"), path("e.jpg"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const atomicFile::WriteResult result = journal.rename(c.from, c.to, c.replace);
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.error.startsWith("Could not rename " + c.from)) << result.error.toStdString();
    }
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_EQ(contents(), before);
}

} // namespace
