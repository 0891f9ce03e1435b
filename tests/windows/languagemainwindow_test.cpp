// The language editor over the real main window: what it saves and clears
// shows in the main window's tabs at once, and a phrase with quotes, markup
// and a comma comes back from the file as it was typed.
#include "windows/frmlanguage.h"
#include "windows/mainwindow/mainwindowfixture.h"

#include "support/scriptedinput.h"
#include "support/scriptedmessages.h"
#include "widgets/controls/tabpanel.h"

#include <QKeySequence>
#include <QPointer>
#include <QTabBar>
#include <QStandardItemModel>

namespace {

// Drives the language editor through its buttons and scripted prompts while the main window is
// open, then compares three views of the result: the caption of a main window tab, what
// language::gl returns and the file on disk. A test writes a language file first, opens the editor
// through the menu action, adds an English text with its substitute, and then saves, clears or
// closes. Answers to prompts and questions have to be queued before the click or close that raises
// them. The loaded phrases and the file are shared by both windows, so a change made in one can be
// seen in the other.
class LanguageInMainWindow : public MainWindowFixture {
protected:
    void TearDown() override
    {
        if (editor) {
            // Cleared before the close, so phrases a test left unsaved raise no question that
            // nobody answers.
            editor->promptSave = false;
            editor->close();
        }
        // Deletions put off with deleteLater wait for an event loop, so they are run by hand
        // before the base fixture takes its own things down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowFixture::TearDown();
    }

    QString journalTab() const { return window->animalSection().tabstripIndividual->caption(1); }
    QString languageFile() const { return QDir(publicVar.appDataFolder).filePath(QStringLiteral("Language.csv")); }

    QStringList substitutesOf(const QString& english) const
    {
        // Gathers all matching rows, not the first alone, so a phrase held twice gives a longer
        // list and fails the comparison.
        QStringList found;
        for (int row = 0; row < editor->model->rowCount(); ++row)
            if (editor->model->item(row, 0)->text() == english) found << editor->model->item(row, 1)->text();
        return found;
    }

    void openEditor()
    {
        window->findChild<QAction*>(QStringLiteral("mnuLanguage"))->trigger();
        editor = frmLanguage::showEditor();
        ASSERT_NE(editor, nullptr);
    }

    ScriptedMessages messages;
    QPointer<frmLanguage> editor;
};

TEST_F(LanguageInMainWindow, APhraseWithQuotesAndACommaIsSavedReadBackAndShownAtOnce)
{
    const QString phrase = QStringLiteral("Diary \"x\", <b>bold</b>");
    // The file has a substitute for another tab only, so the Journal tab starts with its English
    // text.
    useLanguageFile("Individual,Animal\n");
    ASSERT_EQ(journalTab(), QStringLiteral("Journal"));
    openEditor();
    {
        // The two prompts of Add take these in order: the English text, then its substitute. The
        // block limits the script to this one click.
        ScriptedInput input({QStringLiteral("Journal"), phrase});
        QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
    }
    EXPECT_TRUE(editor->promptSave) << "an added phrase is kept only by a save";
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);

    EXPECT_EQ(journalTab(), phrase) << "the main window follows the saved file at once";
    EXPECT_EQ(language::gl(QStringLiteral("Journal")), phrase);
    const QString written = QString::fromUtf8(testfiles::readFile(languageFile()));
    // The one comma of a line parts the English text from its substitute. Written raw, this phrase
    // would add its own comma and make the count 2.
    for (const QString& line : written.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_EQ(line.count(QLatin1Char(',')), 1) << line.toStdString();

    editor->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    language::loadLanguageFile(); // as at the next start
    openEditor();
    EXPECT_EQ(substitutesOf(QStringLiteral("Journal")), QStringList{phrase});
    EXPECT_EQ(language::gl(QStringLiteral("Journal")), phrase);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(LanguageInMainWindow, PhrasesAddedAndNotSavedAreAskedForAtClose)
{
    useLanguageFile("Individual,Animal\n");
    openEditor();
    {
        ScriptedInput input({QStringLiteral("Journal"), QStringLiteral("Diary")});
        QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
    }
    messages.answer(messages::Answer::Yes);
    editor->close();
    ASSERT_EQ(messages.texts(), QStringList{QStringLiteral("Do you want to save changes to the language file?")});
    EXPECT_EQ(language::gl(QStringLiteral("Journal")), QStringLiteral("Diary"));
    EXPECT_EQ(journalTab(), QStringLiteral("Diary"));
}

// The tabs show what the language file now says after a Clear as after a
// Save, and an "&" of a substitute as a letter, not a keyboard mark.
TEST_F(LanguageInMainWindow, TheTabsFollowAClearAsTheyFollowASave)
{
    useLanguageFile("Individual,Animal\n");
    openEditor();
    {
        ScriptedInput input({QStringLiteral("Journal"), QStringLiteral("Notes & Diary")});
        QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
    }
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    ASSERT_EQ(journalTab(), QStringLiteral("Notes & Diary"));
    const auto* bar = window->animalSection().tabstripIndividual->findChild<QTabBar*>(QStringLiteral("tabBar"));
    ASSERT_NE(bar, nullptr);
    // Qt reads a single "&" in a tab text as a shortcut mark and "&&" as the letter. The caption
    // checked above can't tell them apart, so the bar's own text is examined.
    EXPECT_TRUE(QKeySequence::mnemonic(bar->tabText(1)).isEmpty()) << bar->tabText(1).toStdString();

    messages.answer(messages::Answer::Yes);
    QTest::mouseClick(editor->cmdClear, Qt::LeftButton);
    EXPECT_EQ(journalTab(), QStringLiteral("Journal"));
    // The file had "Animal" for this tab, so the English text here shows that Clear dropped the
    // older entries too, not just the added one.
    EXPECT_EQ(window->animalSection().tabstripIndividual->caption(0), QStringLiteral("Individual"));

    {
        ScriptedInput input({QStringLiteral("Journal"), QStringLiteral("Log")});
        QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
    }
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    EXPECT_EQ(journalTab(), QStringLiteral("Log"));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("This will clear your language file\nDo you want to continue?")});
}

} // namespace
