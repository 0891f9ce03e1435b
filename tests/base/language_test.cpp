#include "base/language.h"

#include "support/basevarguard.h"
#include "support/scriptedprogress.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(appData.isValid());
        ASSERT_TRUE(dataFolder.isValid());
        baseVar().appDataFolder = appData.path();
        baseVar().VelmoranFolder = dataFolder.path();
        baseVar().dictLanguage.reset();
        baseVar().addLanguage = false;
        baseVar().arrayLanguage.clear();
    }

    void writeFile(const QString& folder, const QString& name, const QByteArray& content)
    {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    void load(const QByteArray& content)
    {
        writeFile(appData.path(), QStringLiteral("Language.csv"), content);
        language::loadLanguageFile();
    }

    QByteArray readFile(const QString& name)
    {
        QFile file(QDir(appData.path()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    BaseVarGuard guard;
    QTemporaryDir appData;
    QTemporaryDir dataFolder;
};

TEST_F(LanguageTest, TextsPassUnchangedBeforeAnyLoadAndWithoutAFile)
{
    EXPECT_EQ(language::gl(QStringLiteral("Name")), QStringLiteral("Name"));
    language::loadLanguageFile();
    ASSERT_TRUE(baseVar().dictLanguage);
    EXPECT_EQ(baseVar().languageEncoding, QStringConverter::Utf8);
    EXPECT_EQ(language::gl(QStringLiteral("Name")), QStringLiteral("Name"));
    EXPECT_EQ(language::ge(QStringLiteral("Nom")), QStringLiteral("Nom"));
}

TEST_F(LanguageTest, LooksUpEntriesByTheFileRules)
{
    load("Name,Nom\r\n"
         "name2,\n"
         "\"Quoted\",\"Cit\"\"\xC3\xA9\"\n"
         "Sex, Geschlecht\n"
         "a,b,c\n"
         "abc\n"
         "\n"
         ",Empty key\n"
         "Colour,A\n"
         "COLOUR,B\n"
         "\xC3\x89lodie,Elodie\n");

    struct Case {
        const char* asked;
        QString expected;
    };
    const Case cases[] = {
        {"Name", QStringLiteral("Nom")},
        {"name", QStringLiteral("Nom")},
        {"NAME", QStringLiteral("Nom")},
        {"Name:", QStringLiteral("Name:")},             // matched whole
        {"Name ", QStringLiteral("Name ")},
        {"NAME2", QStringLiteral("name2")},             // empty substitute: the text as in the file
        {"Quoted", QStringLiteral("Cit\u00e9")},        // every double quote removed
        {"Sex", QStringLiteral(" Geschlecht")},         // blanks belong to the texts
        {"a", QStringLiteral("a")},                     // three fields: skipped
        {"abc", QStringLiteral("abc")},
        {"colour", QStringLiteral("B")},                // the later line wins
        {"\u00e9LODIE", QStringLiteral("Elodie")},      // letter case folded beyond ASCII
        {"", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(language::gl(QString::fromUtf8(c.asked)), c.expected);
    }
}

TEST_F(LanguageTest, ReverseLookUpGivesTheProgramText)
{
    load("Name,Nom\nFemale,Femelle\n");
    EXPECT_EQ(language::ge(QStringLiteral("nom")), QStringLiteral("Name"));
    EXPECT_EQ(language::ge(QStringLiteral("FEMELLE")), QStringLiteral("Female"));
    EXPECT_EQ(language::ge(QStringLiteral("Male")), QStringLiteral("Male"));
    EXPECT_EQ(language::ge(QString()), QString());
}

TEST_F(LanguageTest, ReverseLookUpOfASharedSubstituteGivesTheFirstEntrysText)
{
    load("Colour,Farbe\nShade,Farbe\nTint,FARBE\n");
    EXPECT_EQ(language::ge(QStringLiteral("farbe")), QStringLiteral("Colour"));
    load("Tint,Farbe\nShade,Farbe\nColour,Farbe\n");
    EXPECT_EQ(language::ge(QStringLiteral("Farbe")), QStringLiteral("Tint"));
}

TEST_F(LanguageTest, ReverseLookUpFollowsReplacedEntries)
{
    load("Name,Nom\nNAME,Titre\n");
    EXPECT_EQ(language::ge(QStringLiteral("Nom")), QStringLiteral("Nom"));
    EXPECT_EQ(language::ge(QStringLiteral("Titre")), QStringLiteral("NAME"));
}

TEST_F(LanguageTest, PrefersTheCapitalisedFileName)
{
    writeFile(appData.path(), QStringLiteral("language.csv"), "Name,Lower\n");
    language::loadLanguageFile();
    EXPECT_EQ(language::gl(QStringLiteral("Name")), QStringLiteral("Lower"));

    writeFile(appData.path(), QStringLiteral("Language.csv"), "Name,Upper\n");
    language::loadLanguageFile();
    EXPECT_EQ(language::gl(QStringLiteral("Name")), QStringLiteral("Upper"));
}

TEST_F(LanguageTest, EveryLoadStartsAFreshDictionary)
{
    load("Name,Nom\n");
    QFile::remove(QDir(appData.path()).filePath(QStringLiteral("Language.csv")));
    language::loadLanguageFile();
    EXPECT_EQ(language::gl(QStringLiteral("Name")), QStringLiteral("Name"));
}

TEST_F(LanguageTest, CollectsMissingTextsOnlyWhenSwitchedOn)
{
    load("Name,Nom\n");
    language::gl(QStringLiteral("Breed"));
    EXPECT_TRUE(baseVar().arrayLanguage.isEmpty());

    baseVar().addLanguage = true;
    language::gl(QStringLiteral("Breed"));
    language::gl(QStringLiteral("Name"));
    language::gl(QStringLiteral("Breed"));
    EXPECT_EQ(baseVar().arrayLanguage, QStringList({QStringLiteral("Breed"), QStringLiteral("Breed")}));
}

TEST_F(LanguageTest, AppendLanguageWritesOneLinePerAcceptedText)
{
    EXPECT_TRUE(language::appendLanguage(QStringLiteral("A")));
    EXPECT_TRUE(language::appendLanguage(QStringLiteral("2 cats")));
    EXPECT_FALSE(QFile::exists(QDir(appData.path()).filePath(QStringLiteral("Language.csv"))));

    EXPECT_TRUE(language::appendLanguage(QStringLiteral("Add")));
    EXPECT_TRUE(language::appendLanguage(QStringLiteral("Litter, born")));
    EXPECT_EQ(readFile(QStringLiteral("Language.csv")), QByteArray("Add,\nLitter, born,\n"));

    language::loadLanguageFile();
    EXPECT_EQ(language::gl(QStringLiteral("add")), QStringLiteral("Add"));
    EXPECT_EQ(language::gl(QStringLiteral("Litter")), QStringLiteral("Litter"));
}

TEST_F(LanguageTest, MakeLanguageFileWritesEveryCollectedTextAndClosesTheWaitWindow)
{
    writeFile(appData.path(), QStringLiteral("Language.csv"), "Name,Nom\n");
    baseVar().arrayLanguage = {QStringLiteral("Breed"), QStringLiteral("Breed"), QStringLiteral("x")};
    ScriptedProgress progress;
    EXPECT_TRUE(language::makeLanguageFile());
    EXPECT_EQ(readFile(QStringLiteral("Language.csv")), QByteArray("Name,Nom\nBreed,\nBreed,\n"));
    EXPECT_EQ(baseVar().arrayLanguage.size(), 3);
    EXPECT_EQ(progress.messages().value(0), QStringLiteral("Adding to language file - Breed"));
    EXPECT_FALSE(progress.window().shown);
    EXPECT_EQ(progress.closes(), 1);
}

TEST_F(LanguageTest, DeleteLanguageRemovesTheFilesOfBothFolders)
{
    writeFile(appData.path(), QStringLiteral("Language.csv"), "a,b\n");
    writeFile(appData.path(), QStringLiteral("language.csv"), "a,b\n");
    writeFile(dataFolder.path(), QStringLiteral("language.csv"), "a,b\n");
    writeFile(dataFolder.path(), QStringLiteral("other.csv"), "a,b\n");
    language::deleteLanguage();
    EXPECT_EQ(QDir(appData.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(dataFolder.path()).entryList(QDir::Files), QStringList({QStringLiteral("other.csv")}));
    language::deleteLanguage();  // nothing left: nothing happens
}

} // namespace
