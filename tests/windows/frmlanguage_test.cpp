/*
 * Drives the language file editor as a user would, with clicks and typed keys, and checks the
 * grid, the questions asked, the saved CSV file and the dictionary behind language::gl. A test
 * calls openWith, which writes Language.csv into a temporary folder, loads it into the dictionary
 * and then opens the editor. Edits go through typeIntoCell, and the result is read back with cell
 * for the grid and savedLines for the disk. Grid, file and dictionary are checked separately,
 * because an edit stays in the grid until Save writes the file and reloads the dictionary.
 * Scripted answers have to be in place before the click that asks for them.
 */
#include "windows/frmlanguage.h"

#include "widgets/menuaddedit.h"
#include "widgets/publicvar.h"
#include "widgets/inputbox.h"
#include "widgets/textfit.h"
#include "base/language.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/screenshots.h"
#include "support/testfiles.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "support/scriptedinput.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {


class FrmLanguageTest : public ::testing::Test {
protected:
    // Points the program's global folders at fresh temporary ones, so that loading, saving and
    // clearing work on files of this test. Both folders must be valid first, since an invalid one
    // would give an empty path.
    void SetUp() override
    {
        ASSERT_TRUE(appData.isValid());
        ASSERT_TRUE(dataFolder.isValid());
        publicVar.appDataFolder = appData.path();
        publicVar.VelmoranFolder = dataFolder.path();
        publicVar.A.reset();
    }
    void TearDown() override
    {
        // The pointer is already null if the test closed the window and its deletion has run.
        // Otherwise promptSave is cleared first, because closing with unsaved edits would ask a
        // question that no script answers here.
        if (editor) {
            editor->promptSave = false;
            editor->close();
        }
        // No event loop runs between tests, so a deleteLater has to be carried out by hand.
        // Without this the closed editor could live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString filePath() const { return QDir(appData.path()).filePath(QStringLiteral("Language.csv")); }

    // A null array writes no file, which is how a test starts without one; an empty but non-null
    // array would still write an empty file. The dictionary is loaded before the editor opens, so
    // that both start from the given content.
    void openWith(const QByteArray& content)
    {
        if (!content.isNull()) testfiles::writeFile(filePath(), content);
        language::loadLanguageFile();
        editor = frmLanguage::showEditor();
        QCoreApplication::processEvents();
    }

    // The row must exist: item() returns null for a row outside the model, and this dereferences
    // it. That is why tests assert the row count before they read fixed rows.
    QString cell(int row, int column) const { return editor->model->item(row, column)->text(); }

    // Finds the first row whose English text matches exactly, letter case included, or gives -1.
    // Rows are sorted by substitute on opening, so their order in the file does not tell where
    // they stand in the grid.
    int rowOf(const QString& english) const
    {
        for (int row = 0; row < editor->model->rowCount(); ++row) {
            if (cell(row, 0) == english) return row;
        }
        return -1;
    }

    void clickCell(int row, int column)
    {
        // visualRect is in viewport coordinates, and an item view takes its mouse events on the
        // viewport, so the click goes there and not to the view itself. The cell has to be
        // scrolled into view.
        const QRect rect = editor->lstLanguage->visualRect(editor->model->index(row, column));
        QTest::mouseClick(editor->lstLanguage->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Clicks a cell, replaces its text by typing and ends the edit with Return.
    void typeIntoCell(int row, int column, const QString& text)
    {
        clickCell(row, column);
        // A single click opens the cell for editing, and the line edit made for it then holds the
        // focus. If none opened, the assertion leaves this helper alone and the calling test goes
        // on.
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(field, nullptr);
        // The old text is deleted with a key of its own, so that an empty new text really empties
        // the cell; keyClicks sends nothing for an empty string.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        QCoreApplication::processEvents();  // the delegate commits the edit queued
    }

    QStringList savedLines() const
    {
        QString text = QString::fromUtf8(testfiles::readFile(filePath()));
        QStringList lines = text.split(QLatin1Char('\n'));
        // A final newline leaves an empty last piece: "Name,\n" splits into "Name," and "".
        // Dropping it gives one entry per line, and an empty file gives an empty list.
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }

    // Members are destroyed in reverse order, so this first one goes last, after the editor
    // pointer and both folders.
    PublicVarGuard guard;
    QTemporaryDir appData;
    QTemporaryDir dataFolder;
    // Becomes null by itself when the window is deleted, so TearDown can test it even after a test
    // has closed the editor.
    QPointer<frmLanguage> editor;
};

TEST_F(FrmLanguageTest, OpensWithTheDictionarySortedBySubstitute)
{
    openWith("Open,Ouvrir\nClose,close\nName,\nAge,Alter\n");
    // Watches the model from here on and aborts the test as soon as the model breaks the rules of
    // Qt's item models, the sorting below included.
    QAbstractItemModelTester tester(editor->model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Edit Language File"));
    EXPECT_EQ(editor->model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("English"));
    EXPECT_EQ(editor->model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Substitute"));
    EXPECT_TRUE(editor->lblLanguageDirections->text().endsWith(QStringLiteral("\nClick column headers to sort.")));
    EXPECT_FALSE(editor->promptSave);
    EXPECT_NE(editor->findChild<MenuAddEdit*>(), nullptr);
    EXPECT_EQ(editor->minimumSize(), editor->maximumSize());  // not resizable
    EXPECT_EQ(editor->lstLanguage->geometry(), QRect(10, 112, 811, 385));

    // Asserted, because reading a cell of a missing row would dereference null.
    ASSERT_EQ(editor->model->rowCount(), 4);
    // Substitutes equal to the text apart from letter case show empty, and sort first.
    EXPECT_TRUE(cell(0, 1).isEmpty());
    EXPECT_TRUE(cell(1, 1).isEmpty());
    // Alter sorts before Ouvrir, so Age comes ahead of Open although the file lists Open first.
    EXPECT_EQ(QStringList({cell(2, 0), cell(2, 1)}), QStringList({"Age", "Alter"}));
    EXPECT_EQ(QStringList({cell(3, 0), cell(3, 1)}), QStringList({"Open", "Ouvrir"}));

    // One editor at a time.
    EXPECT_EQ(frmLanguage::showEditor(), editor.data());

    // Clicking the English heading sorts by it.
    QHeaderView* header = editor->lstLanguage->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    QStringList english;
    for (int row = 0; row < 4; ++row) english << cell(row, 0);
    // Either direction passes: the test fixes which column is sorted, not whether the first click
    // sorts up or down.
    EXPECT_TRUE(english == QStringList({"Age", "Close", "Name", "Open"})
                || english == QStringList({"Open", "Name", "Close", "Age"}));
}

TEST_F(FrmLanguageTest, TheDirectionsReadWholeAtTheUsualAndTheLargestTextSize)
{
    for (const int size : {11, 16}) {
        SCOPED_TRACE(size);
        // Set before the editor is built, since the label's font is checked right after opening.
        publicVar.gIntFontSize = size;
        openWith("Open,Ouvrir\n");
        const QLabel* directions = editor->lblLanguageDirections;
        EXPECT_EQ(directions->font().pointSize(), size);
        EXPECT_TRUE(textFit::textFits(directions));
        // Word wrapping makes the needed height depend on the width, so the height is asked for at
        // the width the label really has.
        EXPECT_LE(directions->heightForWidth(directions->contentsRect().width()), directions->contentsRect().height());
        EXPECT_LE(directions->geometry().bottom(), editor->lstLanguage->geometry().top());
        screenshots::saveScreen(QStringLiteral("language-editor-%1").arg(size));
        editor->close();
        // The old window must be gone before the next size: showEditor hands back an editor that
        // is still open, and that one was built with the former font size.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(FrmLanguageTest, EditAddAndSaveWriteTheFileAndReloadTheDictionary)
{
    openWith("Open,Ouvrir\nName,\n");
    // The answers are handed out in order, one for each input box: first the English text, then
    // its substitute. The comma in the second one tests the escaping on Save.
    ScriptedInput input({QStringLiteral("Quit"), QStringLiteral("Quitter,vite")});

    typeIntoCell(rowOf(QStringLiteral("Open")), 1, QStringLiteral("Ouvre, vite"));
    EXPECT_TRUE(editor->promptSave);
    EXPECT_EQ(cell(rowOf(QStringLiteral("Open")), 1), QStringLiteral("Ouvre, vite"));
    EXPECT_EQ(language::gl(QStringLiteral("Open")), QStringLiteral("Ouvrir"));  // not before Save

    QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
    ASSERT_EQ(input.prompts().size(), 2);
    EXPECT_EQ(input.prompts().at(0), QStringLiteral("Enter the text exactly as it appears in the program"));
    EXPECT_EQ(input.prompts().at(1), QStringLiteral("Enter the text you would like to appear instead of \"Quit\""));
    ASSERT_EQ(editor->model->rowCount(), 3);
    EXPECT_EQ(cell(2, 0), QStringLiteral("Quit"));  // appended last, not sorted in

    // Save writes the rows, clears promptSave and reloads the dictionary. The comma is stored as
    // &#44; and turned back on loading, which is why gl returns "Ouvre, vite" with a real comma.
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    // A comma inside a text is written so that the line keeps one comma.
    EXPECT_EQ(savedLines(), QStringList({"Name,", "Open,Ouvre&#44; vite", "Quit,Quitter&#44;vite"}));
    EXPECT_FALSE(editor->promptSave);
    EXPECT_EQ(language::gl(QStringLiteral("Open")), QStringLiteral("Ouvre, vite"));
    EXPECT_EQ(language::gl(QStringLiteral("Quit")), QStringLiteral("Quitter,vite"));
}

TEST_F(FrmLanguageTest, EnglishCellsEditedOrEmptiedAndDuplicatesAreWrittenAsShown)
{
    openWith("Open,Ouvrir\nSex,Sexe\n");
    ScriptedInput input({QStringLiteral("Open"), QStringLiteral("Ouvrez")});
    // Emptying the English cell takes the row out of the saved file, although its substitute Sexe
    // still stands in the grid.
    typeIntoCell(rowOf(QStringLiteral("Sex")), 0, QString());
    typeIntoCell(rowOf(QStringLiteral("Open")), 0, QStringLiteral("Opened"));
    QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    // Two lines remain of three rows. Opened keeps the substitute of the row that was renamed, and
    // the new Open gets its own.
    EXPECT_EQ(savedLines(), QStringList({"Opened,Ouvrir", "Open,Ouvrez"}));
    // A text without an entry comes back unchanged, which shows that the reload dropped the old
    // Sexe.
    EXPECT_EQ(language::gl(QStringLiteral("Sex")), QStringLiteral("Sex"));
}

TEST_F(FrmLanguageTest, AddWithEmptyAnswersAddsNothing)
{
    openWith("Open,Ouvrir\n");
    struct Case {
        const char* name;
        std::deque<QString> answers;
        QStringList messages;
    };
    // An empty first answer ends the command silently, before the second box. An empty second
    // answer is reported with a message.
    const std::vector<Case> cases{
        {"first empty", {QString()}, {}},
        {"second empty", {QStringLiteral("Quit"), QString()}, {QStringLiteral("You must enter text to save")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessages msgs;
        ScriptedInput input(c.answers);
        QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
        EXPECT_EQ(editor->model->rowCount(), 1);
        EXPECT_EQ(msgs.texts(), c.messages);
        // As many boxes as answers: in the first case a second prompt would mean that the command
        // went on after the empty text.
        EXPECT_EQ(input.prompts().size(), static_cast<qsizetype>(c.answers.size()));
    }
}

TEST_F(FrmLanguageTest, ClearAnsweredYesDeletesTheFileAndNoDropsEdits)
{
    openWith("Open,Ouvrir\n");
    // A second language file in the data folder, written after loading, so the dictionary does not
    // come from it. Clear has to remove this one as well.
    testfiles::writeFile(QDir(dataFolder.path()).filePath(QStringLiteral("language.csv")), "Old,Alt\n");
    typeIntoCell(0, 1, QStringLiteral("Changed"));
    {
        // The braces end this script before the next one starts, so each answer belongs to its own
        // click on Clear.
        ScriptedMessages msgs;
        msgs.answer(messages::Answer::No);
        QTest::mouseClick(editor->cmdClear, Qt::LeftButton);
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.shown()[0].text, QStringLiteral("This will clear your language file\nDo you want to continue?"));
        EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("Delete Language File"));
        EXPECT_EQ(cell(0, 1), QStringLiteral("Ouvrir"));  // the edit is gone
        EXPECT_TRUE(QFile::exists(filePath()));
        // Answering No reloads the grid from the kept file but leaves the flag set, so closing
        // would still ask.
        EXPECT_TRUE(editor->promptSave);
    }
    {
        ScriptedMessages msgs;
        msgs.answer(messages::Answer::Yes);
        QTest::mouseClick(editor->cmdClear, Qt::LeftButton);
        EXPECT_EQ(editor->model->rowCount(), 0);
        EXPECT_FALSE(QFile::exists(filePath()));
        EXPECT_FALSE(QFile::exists(QDir(dataFolder.path()).filePath(QStringLiteral("language.csv"))));
        // Clear empties the dictionary in memory too, without waiting for a Save.
        EXPECT_TRUE(publicVar.dictLanguage->isEmpty());
    }
    // Saving an empty grid creates the file again with no content, instead of leaving it deleted.
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(filePath()));
    EXPECT_TRUE(testfiles::readFile(filePath()).isEmpty());
}

TEST_F(FrmLanguageTest, ClosingAfterAnEditAsksAndRetranslatesTheMainWindow)
{
    // Stands in for the main window, with frmTree as its object name. Its title and label hold the
    // English text, so both show whether closing the editor translated them anew.
    QWidget main;
    main.setObjectName(QStringLiteral("frmTree"));
    main.setWindowTitle(QStringLiteral("Open"));
    auto* label = new QLabel(QStringLiteral("Open"), &main);
    main.show();
    openWith("Open,Ouvrir\n");

    clickCell(0, 1);  // a click alone is an edit
    // Escape ends the edit that the click opened, so that typeIntoCell starts from a closed cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    typeIntoCell(0, 1, QStringLiteral("Ouvre"));
    ScriptedMessages msgs;
    msgs.answer(messages::Answer::Yes);
    editor->close();

    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.shown()[0].text, QStringLiteral("Do you want to save changes to the language file?"));
    EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("Save"));
    EXPECT_EQ(savedLines(), QStringList({"Open,Ouvre"}));
    EXPECT_EQ(label->text(), QStringLiteral("Ouvre"));
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Ouvre"));
    // Closing only schedules the deletion; isOpen turns false once it has been carried out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmLanguage::isOpen());
}

TEST_F(FrmLanguageTest, ClosingAnsweredNoOrWithoutClicksKeepsTheFile)
{
    struct Case {
        const char* name;
        bool click;
        int questions;
    };
    // Added rows are edits too: closing asks for them.
    const std::vector<Case> cases{{"click then No", true, 1}, {"add without clicks then No", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes the file anew for each case, so both start from the same single row.
        openWith("Open,Ouvrir\n");
        ScriptedInput input({QStringLiteral("Quit"), QStringLiteral("Quitter")});
        QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
        // The added row is appended as row 1, so row 0 is still Open.
        if (c.click) typeIntoCell(0, 1, QStringLiteral("Ouvre"));
        ScriptedMessages msgs;
        msgs.answer(messages::Answer::No);
        editor->close();
        EXPECT_EQ(static_cast<int>(msgs.shown().size()), c.questions);
        // Neither the added Quit nor the changed Ouvre reaches the file after No.
        EXPECT_EQ(savedLines(), QStringList({"Open,Ouvrir"}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(frmLanguage::isOpen());
    }
}

TEST_F(FrmLanguageTest, NoFileOpensEmptyAndSaveWritesAnEmptyFile)
{
    // A null array, so no file exists when the dictionary is loaded.
    openWith(QByteArray());
    EXPECT_EQ(editor->model->rowCount(), 0);
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(filePath()));
    EXPECT_TRUE(testfiles::readFile(filePath()).isEmpty());
    EXPECT_TRUE(publicVar.dictLanguage->isEmpty());
}

TEST_F(FrmLanguageTest, FailedWriteIsReportedAndChangesNothing)
{
    openWith("Open,Ouvrir\n");
    typeIntoCell(0, 1, QStringLiteral("Ouvre"));
    // A folder that cannot exist: its parent is a file.
    const QString blocker = QDir(appData.path()).filePath(QStringLiteral("blocker"));
    testfiles::writeFile(blocker, "x");
    // Redirected after loading, so that just the save fails. savedLines reads from appData and not
    // from this variable, and so still finds the original file below.
    publicVar.appDataFolder = blocker + QStringLiteral("/sub");
    ScriptedMessages msgs;
    EXPECT_FALSE(editor->saveLanguage());
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.shown()[0].text.startsWith(QStringLiteral("The language file could not be saved.")));
    // A failed save keeps the edits marked as unsaved and does not reload the dictionary, so gl
    // still gives the old text.
    EXPECT_TRUE(editor->promptSave);
    EXPECT_EQ(language::gl(QStringLiteral("Open")), QStringLiteral("Ouvrir"));
    EXPECT_EQ(savedLines(), QStringList({"Open,Ouvrir"}));
}

} // namespace
