// The import window's two roads (a CSV file, another herd's file) when the
// undo copy of the open database cannot be made.
#include "windows/import/frmimport.h"

#include "data/db/undodata.h"
#include "data/db/user.h"
#include "windows/import/frmtablechoices.h"
#include "support/scriptedchooser.h"
#include "support/scriptedmessages.h"
#include "support/scriptedprogress.h"
#include "support/testfiles.h"
#include "support/undocopies.h"
#include "support/waitfor.h"
#include "windows/mainwindow/mainwindowfixture.h"
#include "support/casenames.h"

#include <QComboBox>
#include <QDir>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

using messages::Answer;

// Chooses the branch in importThrough, and with it how many animals a finished import adds: two
// from the CSV file, one from the other herd's file.
enum class Road { Csv, Database };

class UndoCopyQuestion : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        publicVar.importFolder = folder.filePath(QStringLiteral("data/Import"));
    }
    // The table chooser goes first, then the import window, and both before the base class takes
    // the main window down. A test that stopped halfway may have left either one open, so each is
    // looked up again here and skipped when null.
    void TearDown() override
    {
        if (frmTableChoices* chooser = frmTableChoices::openWindow()) chooser->close();
        if (frmImport* w = frmImport::openWindow()) w->close();
        MainWindowFixture::TearDown();
    }

    // Runs one import through the window's controls; the animals it brings.
    int importThrough(Road road)
    {
        window->menuBar()->findChild<QAction*>(QStringLiteral("mnuImport"))->trigger();
        frmImport* w = frmImport::openWindow();
        EXPECT_NE(w, nullptr);
        // EXPECT_NE only records the failure and lets the code run on, and ASSERT_NE can't be used
        // in a function that returns a value. Without this return the null window would be used
        // below.
        if (!w) return 0;
        if (road == Road::Csv) {
            const QString path = folder.filePath(QStringLiteral("herd.csv"));
            testfiles::writeFile(path, "name,sex\nRex,male\nBella,female\n");
            // The delimiter is set before the click, because the click both picks the file and
            // imports it.
            w->cboDelimiter->setCurrentText(QStringLiteral("Comma"));
            ScriptedChooser chooser([path](const QString&, const QString&, const QString&) { return path; });
            QTest::mouseClick(w->cmdOpenCSV, Qt::LeftButton);
            // This is what the file holds, not what arrived: the header line is not counted, Rex
            // and Bella are. The caller expects 0 instead when the answer was No.
            return 2;
        }
        const QString source = makeSource();
        ScriptedChooser chooser([source](const QString&, const QString&, const QString&) { return source; });
        QTest::mouseClick(w->cmdOpen, Qt::LeftButton);
        QTest::mouseClick(w->cmdSelectAll, Qt::LeftButton);
        QTest::mouseClick(w->cmdImport, Qt::LeftButton);
        // On this road the import button only brings up a second window with the tables; its OK
        // button starts the run.
        frmTableChoices* tables = frmTableChoices::openWindow();
        EXPECT_NE(tables, nullptr);
        if (!tables) return 0;
        QTest::mouseClick(tables->cmdOK, Qt::LeftButton);
        // The run may outlast the click, so the count in the test has to wait for it. The CSV road
        // has no such wait and is counted as soon as the click returns.
        EXPECT_TRUE(testwait::until([w] { return !w->running(); }, "the end of the run"));
        return 1;
    }
    // Another herd's file with one animal.
    QString makeSource()
    {
        const QString path = folder.filePath(QStringLiteral("Other herd.qbx"));
        db::Connection source;
        EXPECT_TRUE(source.open(path, programSettings::databaseKey(), true));
        // The new file needs its tables before the settings and the animal can be written.
        EXPECT_TRUE(dataConnect::makeFields(source));
        EXPECT_EQ(testSettings::writeCompleteSettings(source), QString());
        EXPECT_TRUE(source.exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES ('Ch', 'Bella')")));
        return path;
    }
    // The open file, through the herd the main window holds and hands the import window.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    int animals()
    {
        // A count gives one row even for an empty table, so -1 can only mean that the query
        // failed.
        db::Statement count = herdConnection().prepare(QStringLiteral("SELECT count(*) FROM tree"));
        return count.step() == db::Statement::Step::Row ? count.text(0).toInt() : -1;
    }

    ScriptedMessages messages;
    ScriptedProgress progress;
};

// The answer does double duty: it is the scripted reply and also tells whether a question is
// expected. In the table below it is set exactly where undo is on and the copy fails.
struct QuestionCase {
    const char* what;
    Road road;
    bool undo;
    bool copyFails;
    std::optional<Answer> answer; // nothing: no question expected
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of QuestionCase.
void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.what; }

class UndoCopyQuestions : public UndoCopyQuestion, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(UndoCopyQuestions, AskBeforeAnImportGoesOnWithoutUndo)
{
    const QuestionCase& c = GetParam();
    undoCopies::setIncrementalUndo(*window->openHerd(), c.undo);
    if (c.copyFails) undoCopies::blockTheCopyFolder();
    // Scripted ahead of the import, since the question comes up while importThrough is still
    // running.
    if (c.answer) messages.answer(*c.answer);
    const int before = animals();

    const int brought = importThrough(c.road);

    // With no question the import simply runs, so only a No stops it. CSV with No expects a
    // difference of 0, CSV with undo off expects 2.
    const bool goesOn = !c.answer || *c.answer == Answer::Yes;
    EXPECT_EQ(animals() - before, goesOn ? brought : 0) << c.what;
    std::vector<ScriptedMessages::Shown> questions;
    // Other messages may appear during an import; only those that ask something are counted.
    for (const ScriptedMessages::Shown& shown : messages.shown())
        if (shown.question) questions.push_back(shown);
    // Asserted, because questions[0] is read below.
    ASSERT_EQ(questions.size(), c.answer ? 1u : 0u) << c.what;
    if (!c.answer) return;
    EXPECT_EQ(questions[0].title, QStringLiteral("Undo"));
    // Only the start and the end are compared; the reason in between is left open.
    EXPECT_TRUE(questions[0].text.startsWith(QStringLiteral("The undo copy of the database could not be made: ")))
        << questions[0].text.toStdString();
    EXPECT_TRUE(questions[0].text.endsWith(QStringLiteral(".\nGo on without undo?"))) << questions[0].text.toStdString();
    if (c.road == Road::Database && !goesOn) {
        EXPECT_EQ(frmImport::openWindow()->lblSuccessful->text(), QStringLiteral("Import stopped: nothing was imported"));
    }
}

// Both roads go through the same four cases, so a change to one road's handling of the undo copy
// shows up against the other.
INSTANTIATE_TEST_SUITE_P(
    Cases, UndoCopyQuestions,
    ::testing::Values(QuestionCase{"CSV, copy fails, No", Road::Csv, true, true, Answer::No},
                      QuestionCase{"CSV, copy fails, Yes", Road::Csv, true, true, Answer::Yes},
                      QuestionCase{"CSV, undo off, copy fails", Road::Csv, false, true, std::nullopt},
                      QuestionCase{"CSV, copy made", Road::Csv, true, false, std::nullopt},
                      QuestionCase{"database, copy fails, No", Road::Database, true, true, Answer::No},
                      QuestionCase{"database, copy fails, Yes", Road::Database, true, true, Answer::Yes},
                      QuestionCase{"database, undo off, copy fails", Road::Database, false, true, std::nullopt},
                      QuestionCase{"database, copy made", Road::Database, true, false, std::nullopt}),
                         caseNames::Printed{});

} // namespace
