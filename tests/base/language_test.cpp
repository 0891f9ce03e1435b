/*
 * Tests the translation of program texts through a file of comma-separated pairs. Most tests write
 * Language.csv into a temporary folder, load it into the dictionary kept in baseVar(), and then
 * ask gl() for the substitute of a program text or ge() for the way back. Others follow the
 * opposite path, where texts missing from the dictionary are collected and appended to the file,
 * or check that editor lines survive writing and reading. As baseVar() is shared by the whole
 * process, the fixture sets it up afresh before each test.
 */
#include "base/language.h"

#include "support/basevarguard.h"
#include "support/scriptedprogress.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

namespace {

class LanguageTest : public ::testing::Test {
protected:
    // Both folders point to new temporary directories, so no test reads or deletes a user's files.
    // The dictionary is reset to null because the first test needs the state before any load. A
    // failed ASSERT here keeps the test body from running.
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

    // Opening for writing empties an existing file, so a second call replaces the content. The
    // file is closed when the function returns, which makes the content complete before anyone
    // loads it. ASSERT leaves only this function, not the calling test.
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

    // A file that cannot be opened reads as empty, so comparing with a non-empty content also
    // proves that the file exists.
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
    // Loading without a file still creates a dictionary, only an empty one, and every look-up then
    // falls back to the text asked for.
    ASSERT_TRUE(baseVar().dictLanguage);
    EXPECT_EQ(baseVar().languageEncoding, QStringConverter::Utf8);
    EXPECT_EQ(language::gl(QStringLiteral("Name")), QStringLiteral("Name"));
    EXPECT_EQ(language::ge(QStringLiteral("Nom")), QStringLiteral("Nom"));
}

TEST_F(LanguageTest, LooksUpEntriesByTheFileRules)
{
    // The first line ends in \r\n and the others in \n; the \r must not stick to "Nom". The bytes
    // written as \x escapes are accented letters in UTF-8.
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
    // The last row asks for an empty text and gets an empty one, although the file has a line with
    // an empty key: that line is not used.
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
    // The way back ignores letter case as well, but returns the program text in the spelling of
    // the file.
    EXPECT_EQ(language::ge(QStringLiteral("nom")), QStringLiteral("Name"));
    EXPECT_EQ(language::ge(QStringLiteral("FEMELLE")), QStringLiteral("Female"));
    EXPECT_EQ(language::ge(QStringLiteral("Male")), QStringLiteral("Male"));
    EXPECT_EQ(language::ge(QString()), QString());
}

TEST_F(LanguageTest, ReverseLookUpOfASharedSubstituteGivesTheFirstEntrysText)
{
    // The substitutes differ only in case and so share one reverse entry. Here the earliest line
    // wins, the opposite of gl(), where the later line of a repeated key does. The second load
    // puts "Tint" first to show that the order in the file decides, not the alphabet.
    load("Colour,Farbe\nShade,Farbe\nTint,FARBE\n");
    EXPECT_EQ(language::ge(QStringLiteral("farbe")), QStringLiteral("Colour"));
    load("Tint,Farbe\nShade,Farbe\nColour,Farbe\n");
    EXPECT_EQ(language::ge(QStringLiteral("Farbe")), QStringLiteral("Tint"));
}

TEST_F(LanguageTest, ReverseLookUpFollowsReplacedEntries)
{
    // Both keys are equal apart from case, so the second line replaces the first. "Nom" has to
    // lose its way back with it, otherwise it would lead to an entry whose substitute is now
    // "Titre".
    load("Name,Nom\nNAME,Titre\n");
    EXPECT_EQ(language::ge(QStringLiteral("Nom")), QStringLiteral("Nom"));
    EXPECT_EQ(language::ge(QStringLiteral("Titre")), QStringLiteral("NAME"));
}

TEST_F(LanguageTest, PrefersTheCapitalisedFileName)
{
    writeFile(appData.path(), QStringLiteral("language.csv"), "Name,Lower\n");
    language::loadLanguageFile();
    EXPECT_EQ(language::gl(QStringLiteral("Name")), QStringLiteral("Lower"));

    // Where file names are case-sensitive, both files now exist and the capitalised one has to
    // win. Elsewhere this write replaces the first file, and the result is the same.
    writeFile(appData.path(), QStringLiteral("Language.csv"), "Name,Upper\n");
    language::loadLanguageFile();
    EXPECT_EQ(language::gl(QStringLiteral("Name")), QStringLiteral("Upper"));
}

TEST_F(LanguageTest, EveryLoadStartsAFreshDictionary)
{
    load("Name,Nom\n");
    QFile::remove(QDir(appData.path()).filePath(QStringLiteral("Language.csv")));
    // With the file gone, the load has to leave an empty dictionary and not keep the entries of
    // the previous one.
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
    // Each miss is appended as it happens, so "Breed" is there twice; "Name" was found and is not
    // collected.
    EXPECT_EQ(baseVar().arrayLanguage, QStringList({QStringLiteral("Breed"), QStringLiteral("Breed")}));
}

TEST_F(LanguageTest, AppendLanguageWritesOneLinePerAcceptedText)
{
    // True does not mean that a line was written: a single letter and a text starting with a digit
    // are passed over, and the file is not even created.
    EXPECT_TRUE(language::appendLanguage(QStringLiteral("A")));
    EXPECT_TRUE(language::appendLanguage(QStringLiteral("2 cats")));
    EXPECT_FALSE(QFile::exists(QDir(appData.path()).filePath(QStringLiteral("Language.csv"))));

    EXPECT_TRUE(language::appendLanguage(QStringLiteral("Add")));
    EXPECT_TRUE(language::appendLanguage(QStringLiteral("Litter, born")));
    // The text is written as it stands, followed by a comma. "Litter, born" therefore becomes a
    // line of three fields, which the loader skips, and "Litter" finds no entry below. "add" finds
    // "Add," and its empty substitute, which gives the spelling of the file.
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
    // New lines go after the existing one. Both "Breed" entries are written, as duplicates are not
    // removed, while "x" is passed over for being a single letter. The collected list itself keeps
    // its three texts.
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
    // Only the language file is taken from the data folder; any other file in it has to stay.
    EXPECT_EQ(QDir(dataFolder.path()).entryList(QDir::Files), QStringList({QStringLiteral("other.csv")}));
    language::deleteLanguage();  // nothing left: nothing happens
}

// What the editor writes comes back as typed, whatever the text holds;
// every line keeps one comma and no double quote, so the plain reading of
// the file (cut at commas, quotes dropped) still finds its two fields.
struct RoundTrip {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    QString programText;
    QString substitute;
};

// Deriving from the fixture gives each pair its own folders and a dictionary not yet loaded.
class LanguageLineRoundTrip : public LanguageTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(LanguageLineRoundTrip, IsReadBackAsTyped)
{
    const RoundTrip& c = GetParam();
    const QString line = language::languageLine(c.programText, c.substitute);
    // The one comma is the separator, so a comma inside either text, as in "Family, tree", has to
    // be written in another form.
    EXPECT_EQ(line.count(QLatin1Char(',')), 1) << line.toStdString();
    EXPECT_FALSE(line.contains(QLatin1Char('"'))) << line.toStdString();
    // The first line break found must be the last character, so breaks inside a text may not
    // appear as such either.
    EXPECT_EQ(line.indexOf(QLatin1Char('\n')), line.size() - 1) << "one line";
    EXPECT_FALSE(line.contains(QLatin1Char('\r')));
    load(line.toUtf8());
    // Reads the entries from the file that load() has just written, separately from the dictionary
    // that gl() uses below.
    const std::vector<language::FileEntry> entries = language::readLanguageEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].programText, c.programText);
    EXPECT_EQ(entries[0].substitute, c.substitute);
    EXPECT_EQ(language::gl(c.programText), c.substitute.isEmpty() ? c.programText : c.substitute);
}

// "TypedReference" holds texts that already look like references. "&#44;" has to come back as
// those five characters and not as a comma, so its ampersand must be encoded too. "&#38;#44;"
// shows that decoding may run only once: a second pass over the "&#44;" it yields would give a
// comma.
INSTANTIATE_TEST_SUITE_P(
    Texts, LanguageLineRoundTrip,
    ::testing::Values(RoundTrip{"Plain", "Open", "Ouvrir"},
                      RoundTrip{"QuotesAndMarkup", "Diary", "Diary \"x\" <b>bold</b>"},
                      RoundTrip{"CommaInBoth", "Family, tree", "Famille, arbre"},
                      RoundTrip{"EmptySubstitute", "Name", ""},
                      RoundTrip{"LineBreaks", "Notes", "Line one\nLine two\r\nthree"},
                      RoundTrip{"AmpersandAlone", "Salt & pepper", "Sel & poivre"},
                      RoundTrip{"TypedReference", "Code &#44;", "&#34; &#38;#44; &#"},
                      RoundTrip{"QuotedWhole", "\"Open\"", "\"\""}),
    [](const ::testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

TEST_F(LanguageTest, AFileOfThePlainFormReadsAsBeforeWithItsQuotesDropped)
{
    // Written by hand or by an older editor: quotes are the file's own quoting.
    load("\"Family\",\"Famille\"\nSay \"\"hi\"\",Dis bonjour\nSalt & pepper,Sel &#x2C; poivre\n");
    EXPECT_EQ(language::gl(QStringLiteral("Family")), QStringLiteral("Famille"));
    // Doubled quotes are dropped, not reduced to one, so the key is "Say hi" without any quote.
    EXPECT_EQ(language::gl(QStringLiteral("Say hi")), QStringLiteral("Dis bonjour"));
    EXPECT_EQ(language::gl(QStringLiteral("Salt & pepper")), QStringLiteral("Sel &#x2C; poivre"))
        << "only the references the editor writes are turned back";
}

// A worker translating its texts while the GUI thread loads the file anew:
// every text it gets is a whole entry of one dictionary or the other.
TEST_F(LanguageTest, ADictionaryReplacedWhileAnotherThreadTranslatesIsReadWhole)
{
    // The first load comes before the thread starts; with no dictionary the worker would get
    // "Name" back, which the final check rejects.
    load("Name,Nom\n");
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    // Has no lock: only the worker touches it until join(), and only this thread after that.
    std::set<QString> seen;
    std::thread worker([&] {
        while (!stop.load()) {
            seen.insert(language::gl(QStringLiteral("Name")));
            reads.fetch_add(1);
        }
    });
    while (reads.load() == 0) std::this_thread::yield();
    // Even rounds load "Titre" and odd ones "Nom", so the dictionary is replaced by a different
    // one each time except in passing from the first load to round 0's own change of text.
    for (int round = 0; round < 200; ++round) load(round % 2 ? "Name,Nom\n" : "Name,Titre\n");
    // Taken before the worker is told to stop, so that reads made after the last load do not
    // count.
    const int readsDuringLoads = reads.load();
    stop = true;
    worker.join();
    EXPECT_GT(readsDuringLoads, 1);
    for (const QString& text : seen)
        EXPECT_TRUE(text == QStringLiteral("Nom") || text == QStringLiteral("Titre")) << text.toStdString();
}

} // namespace
