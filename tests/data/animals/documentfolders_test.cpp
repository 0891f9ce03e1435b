#include "data/animals/documentfolders.h"

#include "data/db/errorlog.h"

#include "support/basevarguard.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A data folder holding "Docfiles" and, beside it, a folder no animal's
// documents may reach.
class DocumentFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        data = QFileInfo(dir.path()).canonicalFilePath();
        docfiles = data + QStringLiteral("/Docfiles");
        ASSERT_TRUE(QDir().mkpath(docfiles));
        ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("/Elsewhere")));
    }

    QTemporaryDir dir;
    QString data;
    QString docfiles;
};

TEST_F(DocumentFoldersTest, NamesTheFolderByPrefixAndStoredNameAndNeverByDotsAlone)
{
    struct Case {
        const char* prefix;
        const char* name;
        const char* folder;  // empty: the animal has no folder
    };
    const std::vector<Case> cases{
        {"Oak", "O`Hara", "Oak_O`Hara"},      // the stored name, as the tab passes it
        {"Oak", "O'Hara", "Oak_O`Hara"},      // the typed name, as a rename passes it
        {"", "Bella", "Bella"},               // no prefix: no leading "_"
        {" Oak ", "Bella ", "Oak _Bella"},
        {"", "A/B\\C", "A-chr47-B-chr92-C"},  // separators never make a path
        {"", "..", "-chr46--chr46-"},
        {"", ".", "-chr46-"},
        {"", "...", "-chr46--chr46--chr46-"},
        {"Oak", "..", "Oak_.."},              // harmless once prefixed
        {"", ".Rex", "-chr46-Rex"},           // never a hidden folder
        {"", "..Rex.", "-chr46--chr46-Rex."},
        {".Oak", "Rex", "-chr46-Oak_Rex"},
        {"", "", ""},
        {"", "   ", ""},
        {"", "Bel\nla\t", "Bella"},          // no control character or line break
        {"Oak\x01", "\r\nRex\x7f", "Oak_Rex"},
        {"", "\n.Rex", "-chr46-Rex"},
        {"", "\n\t", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + "|" + c.name);
        const QString expected = QString::fromUtf8(c.folder);
        EXPECT_EQ(documentFolders::folderName(QString::fromUtf8(c.prefix), QString::fromUtf8(c.name), QStringLiteral("7")),
                  expected);
        const QString folder =
            documentFolders::animalFolder(docfiles, QString::fromUtf8(c.prefix), QString::fromUtf8(c.name), QStringLiteral("7"));
        EXPECT_EQ(folder, expected.isEmpty() ? QString() : docfiles + QLatin1Char('/') + expected);
        // Never Docfiles itself, the data folder or anything outside.
        if (!folder.isEmpty()) { EXPECT_EQ(QFileInfo(QFileInfo(folder).absolutePath()).canonicalFilePath(), docfiles); }
    }
}

// Folders made while leading dots were not coded, or while control
// characters stayed in names, keep their documents: the former folder is the
// animal's until one of the new name exists.
TEST_F(DocumentFoldersTest, AFolderMadeUnderTheHiddenNameIsStillFound)
{
    struct Case {
        const char* what;
        QStringList folders;  // made in Docfiles first
        QStringList files;
        const char* found;
        const char* name = ".Rex";
    };
    const std::vector<Case> cases{
        {"none yet", {}, {}, "-chr46-Rex"},
        {"the former folder", {".Rex"}, {}, ".Rex"},
        {"both", {".Rex", "-chr46-Rex"}, {}, "-chr46-Rex"},
        {"a file of the former name", {}, {".Rex"}, "-chr46-Rex"},
        {"none yet, a line break in the name", {}, {}, "Bella", "Bel\nla"},
        {"the folder with the line break", {"Bel\nla"}, {}, "Bel\nla", "Bel\nla"},
        {"both, a line break in the name", {"Bel\nla", "Bella"}, {}, "Bella", "Bel\nla"},
        {"hidden, with a line break", {".Bel\nla"}, {}, ".Bel\nla", ".Bel\nla"},
        {"coded, with a line break", {"-chr46-Bel\nla", ".Bel\nla"}, {}, "-chr46-Bel\nla", ".Bel\nla"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(docfiles).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(docfiles));
        for (const QString& folder : c.folders) ASSERT_TRUE(QDir(docfiles).mkdir(folder));
        for (const QString& file : c.files) {
            QFile made(docfiles + QLatin1Char('/') + file);
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(documentFolders::animalFolder(docfiles, QString(), QString::fromLatin1(c.name), QStringLiteral("7")),
                  docfiles + QLatin1Char('/') + QString::fromLatin1(c.found));
    }
}

// Two animals whose long names agree as far as a folder name may go: each
// gets a folder of its own, the name cut to fit and ending in its record
// number. A folder made when such names were cut without the number is
// found by the first of them asked for, under its new name, and then by
// none of the others.
TEST_F(DocumentFoldersTest, LongNamesThatAgreeAsFarAsTheCutGetAFolderEach)
{
    const QString common(300, QLatin1Char('x'));
    const QString first = common + QStringLiteral(" Bella");
    const QString second = common + QStringLiteral(" Rose");
    const QString firstFolder = documentFolders::folderName(QStringLiteral("Oak"), first, QStringLiteral("5"));
    const QString secondFolder = documentFolders::folderName(QStringLiteral("Oak"), second, QStringLiteral("12"));
    EXPECT_NE(firstFolder, secondFolder);
    for (const QString& name : {firstFolder, secondFolder}) {
        EXPECT_EQ(name.toUtf8().size(), 255) << name.toStdString();
        EXPECT_TRUE(name.startsWith(QStringLiteral("Oak_xxxx")));
        EXPECT_TRUE(QDir(docfiles).mkdir(name));
    }
    EXPECT_TRUE(firstFolder.endsWith(QStringLiteral("x_5")));
    EXPECT_TRUE(secondFolder.endsWith(QStringLiteral("x_12")));
    // A name that fits has no number.
    EXPECT_EQ(documentFolders::folderName(QStringLiteral("Oak"), QStringLiteral("Bella"), QStringLiteral("5")),
              QStringLiteral("Oak_Bella"));

    struct Case {
        const char* what;
        bool newFolderFirst;  // the first animal's folder of the new name is there already
        const char* firstFinds;
        const char* secondFinds;
    };
    const std::vector<Case> cases{
        {"the folder cut without the number", false, "holds the file", "new"},
        {"beside the first's new folder", true, "new", "holds the file"},
    };
    const QString cut = QStringLiteral("Oak_") + common.left(251);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(docfiles).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(docfiles + QLatin1Char('/') + cut));
        QFile document(docfiles + QLatin1Char('/') + cut + QStringLiteral("/Bella - pedigree.pdf"));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        document.close();
        if (c.newFolderFirst) {
            ASSERT_TRUE(QDir(docfiles).mkdir(firstFolder));
        }

        const QString firstFound = documentFolders::animalFolder(docfiles, QStringLiteral("Oak"), first, QStringLiteral("5"));
        const QString secondFound =
            documentFolders::animalFolder(docfiles, QStringLiteral("Oak"), second, QStringLiteral("12"));
        EXPECT_EQ(firstFound, docfiles + QLatin1Char('/') + firstFolder);
        EXPECT_EQ(secondFound, docfiles + QLatin1Char('/') + secondFolder);
        const auto holds = [](const QString& folder) {
            return QFileInfo::exists(folder + QStringLiteral("/Bella - pedigree.pdf")) ? "holds the file" : "new";
        };
        EXPECT_STREQ(holds(firstFound), c.firstFinds);
        EXPECT_STREQ(holds(secondFound), c.secondFinds);
        EXPECT_FALSE(QFileInfo::exists(docfiles + QLatin1Char('/') + cut)) << "found by one animal only";
        // Asked again, each keeps its own.
        EXPECT_EQ(documentFolders::animalFolder(docfiles, QStringLiteral("Oak"), second, QStringLiteral("12")), secondFound);
        EXPECT_STREQ(holds(documentFolders::animalFolder(docfiles, QStringLiteral("Oak"), first, QStringLiteral("5"))),
                     c.firstFinds);
    }
}

// An old herd's cut folder may hold the documents of two animals: the one
// asked for first takes it whole, and the log (not only the terminal) says
// which folder went to which animal under which name.
TEST_F(DocumentFoldersTest, ASharedCutFolderTakenByOneAnimalIsLoggedWithBothFolderNamesAndTheAnimal)
{
    BaseVarGuard guard;
    baseVar().VelmoranFolder = data;
    Error::clearLog();
    const QString common(300, QLatin1Char('x'));
    const QString cut = QStringLiteral("Oak_") + common.left(251);
    ASSERT_TRUE(QDir().mkpath(docfiles + QLatin1Char('/') + cut));
    testfiles::writeFile(docfiles + QLatin1Char('/') + cut + QStringLiteral("/Rose - pedigree.pdf"), "rose");

    const QString taken = documentFolders::animalFolder(docfiles, QStringLiteral("Oak"), common + QStringLiteral(" Bella"),
                                                        QStringLiteral("5"));
    ASSERT_TRUE(QFileInfo::exists(taken + QStringLiteral("/Rose - pedigree.pdf")));
    const QString log = QString::fromUtf8(testfiles::readFile(Error::logFilePath()));
    const QString line = log.split(QLatin1Char('\n')).filter(QStringLiteral("documentFolders.animalFolder")).value(0);
    EXPECT_TRUE(line.contains(QDir::toNativeSeparators(docfiles + QLatin1Char('/') + cut) + QLatin1Char(','))) << log.toStdString();
    EXPECT_TRUE(line.contains(QDir::toNativeSeparators(taken))) << log.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("Oak ") + common + QStringLiteral(" Bella (record 5)"))) << log.toStdString();
}

TEST_F(DocumentFoldersTest, RefusesAFolderThatLeadsOutOfDocfiles)
{
    ASSERT_TRUE(QFile::link(data + QStringLiteral("/Elsewhere"), docfiles + QStringLiteral("/Oak_Bella")));
    ASSERT_TRUE(QDir(docfiles).mkdir(QStringLiteral("Kept")));
    ASSERT_TRUE(QFile::link(docfiles + QStringLiteral("/Kept"), docfiles + QStringLiteral("/Oak_Rose")));

    EXPECT_EQ(documentFolders::animalFolder(docfiles, QStringLiteral("Oak"), QStringLiteral("Bella"), QStringLiteral("7")),
              QString());
    EXPECT_EQ(documentFolders::animalFolder(docfiles, QStringLiteral("Oak"), QStringLiteral("Rose"), QStringLiteral("7")),
              docfiles + QStringLiteral("/Oak_Rose"));
}

TEST_F(DocumentFoldersTest, GivesNoFolderWithoutDocfiles)
{
    EXPECT_EQ(documentFolders::animalFolder(data + QStringLiteral("/Missing"), QStringLiteral("Oak"),
                                            QStringLiteral("Bella"), QStringLiteral("7")),
              QString());
    EXPECT_EQ(documentFolders::animalFolder(QString(), QStringLiteral("Oak"), QStringLiteral("Bella"), QStringLiteral("7")),
              QString());
}

} // namespace
