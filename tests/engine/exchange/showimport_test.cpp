/*
 * Runs the CSV import of shows against a fresh test database and checks what it stored, what it
 * returned and what the user was told. A test first queues its answers, then hands the bytes of a
 * file to run(), which writes them to a temporary directory and calls the import on them.
 * Afterwards the test reads the shows table through value() and the boxes through the recorded
 * messages. The answers must be queued before run(), since the import asks its questions while it
 * runs. One table of cases covers text encodings, and the other tests cover stored forms, lines
 * that are left out, rollback and a missing animal.
 */
#include "engine/exchange/showimport.h"

#include "base/basevar.h"
#include "data/db/errorlog.h"
#include "data/db/user.h"
#include "support/encodedtext.h"
#include "support/basevarguard.h"
#include "engine/exchange/csvgrid.h"
#include "support/answersthroughmessages.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/casenames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using messages::Answer;

// Googletest builds a new fixture for each test, so the database, the directory and the message
// list start afresh and a count of 1 in shows can only come from that test's own import.
class ShowImport : public ::testing::Test {
protected:
    exchange::ShowImportOutcome run(const QByteArray& bytes)
    {
        // The name matters beyond this function: the error report starts with it, and the test of
        // bad rows compares that text.
        const QString path = files.filePath(QStringLiteral("shows.csv"));
        QFile file(path);
        // EXPECT and not ASSERT, because googletest's fatal assertions return without a value and
        // so do not compile in a function that returns an outcome.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        // Closing flushes the buffered bytes, so the import, which opens the path for itself,
        // finds the whole file.
        file.close();
        // The animal is always id 7, Ch Rex Jr. The last function takes the place of a file dialog
        // and simply returns the path just written.
        return exchange::importShowsCsv(herd.connection(), User(), grid,
                                        {QStringLiteral("7"), QStringLiteral("Ch Rex Jr"), desktop(),
                                         confirmThroughMessages, [path] { return path; }});
    }
    QString desktop() const { return files.filePath(QStringLiteral("Desktop")); }
    // Gives the first column of the first row only, so queries that need several columns join them
    // with '|'. In SQL a NULL makes the whole joined text NULL, so a match also shows that no
    // joined column was NULL.
    QString value(const QString& sql)
    {
        db::Statement statement = herd.connection().prepare(sql);
        // The marker keeps a query without a row apart from one that found an empty text.
        return statement.step() == db::Statement::Step::Row ? statement.text(0) : QStringLiteral("<none>");
    }

    TestDatabase herd;
    QTemporaryDir files;
    CsvGrid grid;
    ScriptedMessages messages;
};

TEST_F(ShowImport, AddsARowForTheCurrentAnimal)
{
    messages.answer(Answer::Yes);
    // The byte order mark is a literal of its own because a hex escape takes every hex digit that
    // follows: joined up, \xBF would swallow the E of Event. The headings also differ from the
    // column names in case and wording, as Number Of Entries does, which lands in competitorNum.
    const auto outcome = run("\xEF\xBB\xBF" "Event Date,SHOW,Number Of Entries,judge\r\n2024-03-09,Spring's Best,12,Ann\r\n");
    EXPECT_EQ(outcome.end, exchange::ShowImportOutcome::End::Imported);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM shows")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT nameId || '|' || name || '|' || show || '|' || showDate || '|' || "
                                   "competitorNum || '|' || judge FROM shows")),
              QStringLiteral("7|Ch Rex Jr|Spring`s Best|2024-03-09|12|Ann"));
    // Fatal, because the lines below index the list and would read past its end if a box were
    // missing.
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Import Show Records"));
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("Do you want to add Show records to Ch Rex Jr?\n"
                             "Columns - [Date, Show, Class, Entries, Place, Judge, Awards, Points]"));
    EXPECT_EQ(messages.shown()[1].text, QStringLiteral("1 show records added, 0 lines left out"));
}

// The euro sign, Š and œ have codes in Windows-1252 but not in Latin-1, where 0x80, 0x8A and 0x9C
// are control characters, so reading the file as plain Latin-1 would fail the test.
const QString showFile = QStringLiteral("show,judge\r\nGr\u00FCne Wiese \u20AC,M\u00FCller \u0160ka \u0153\r\n");
const QString showRead = QStringLiteral("Gr\u00FCne Wiese \u20AC|M\u00FCller \u0160ka \u0153");

// Files as spreadsheets and older programs save them: every letter kept,
// and the closing box says how a file that is not plain UTF-8 was read.
struct ShowFileCase {
    const char* what;
    QByteArray bytes;
    QString read; // show and judge as the user reads them
    const char* note; // the closing box's words after the counts; empty: none
};

// Takes only the parameter interface, since ShowImport already brings in testing::Test and
// TestWithParam would add it a second time.
class ShowEncodings : public ShowImport, public ::testing::WithParamInterface<ShowFileCase> {};

TEST_P(ShowEncodings, KeepEveryLetterAndSaySo)
{
    const ShowFileCase& c = GetParam();
    messages.answer(Answer::Yes);
    ASSERT_EQ(run(c.bytes).end, exchange::ShowImportOutcome::End::Imported);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM shows")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT show || '|' || judge FROM shows")), c.read);
    ASSERT_EQ(messages.shown().size(), 2u) << messages.texts().join('|').toStdString();
    const QString note = QString::fromUtf8(c.note);
    EXPECT_EQ(messages.shown()[1].text,
              QStringLiteral("1 show records added, 0 lines left out") + (note.isEmpty() ? QString() : "\n\n" + note));
}

// In the last case 0xFF can occur nowhere in UTF-8. That single byte becomes ÿ, its Windows-1252
// letter, while the ü before it and the œ after it are still read as UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Files, ShowEncodings,
    ::testing::Values(
        ShowFileCase{"latin1 and windows1252", "show,judge\r\nGr\xFCne Wiese \x80,M\xFCller \x8A" "ka \x9C\r\n", showRead,
                     "The file is not UTF-8 text: it was read as Windows-1252 (Western European). If the file was "
                     "saved in another encoding, check the imported texts."},
        ShowFileCase{"utf8 with its mark", "\xEF\xBB\xBF" + showFile.toUtf8(), showRead, ""},
        ShowFileCase{"utf16 le with its mark", encodedText::utf16(showFile, true), showRead,
                     "The file is not UTF-8 text: it was read as UTF-16 LE, the encoding its byte order mark names."},
        ShowFileCase{"utf16 be with its mark", encodedText::utf16(showFile, false), showRead,
                     "The file is not UTF-8 text: it was read as UTF-16 BE, the encoding its byte order mark names."},
        ShowFileCase{"utf8 with a stray byte", QStringLiteral("show,judge\r\nGr\u00FCne Wiese \u20AC,M\u00FCller ").toUtf8()
                                                   + "\xFF" + QStringLiteral(" \u0153\r\n").toUtf8(),
                     QStringLiteral("Gr\u00FCne Wiese \u20AC|M\u00FCller \u00FF \u0153"),
                     "The file is UTF-8 text but for 1 byte that is not UTF-8, on line 2: that byte was read as "
                     "Windows-1252 (Western European), every other letter as UTF-8. If the file was saved in another "
                     "encoding, check the imported texts."}),
    caseNames::ByField<&ShowFileCase::what>{});

// A line whose fields hold nothing once cleaned (",,", a tab and a NUL) is
// no line at all, neither counted nor left out; a control character never
// reaches a stored value, and the box names what became of it.
TEST_F(ShowImport, LinesOfNothingAreLeftOutAndControlCharactersTakenOut)
{
    const BaseVarGuard guard;
    // The error log lies in this folder, so the folder is set before the log is cleared; the other
    // way round, clearLog would act on the folder set earlier.
    baseVar().VelmoranFolder = files.path();
    Error::clearLog();
    messages.answer(Answer::Yes);
    const QByteArray file("show,judge,points\n"
                          "Spring,Ann,3\n"
                          ",,\n"
                          "\"\t\",\0,\n"
                          "Aut\0umn,Bob,\n",
                          54);
    const auto outcome = run(file);
    ASSERT_EQ(outcome.end, exchange::ShowImportOutcome::End::Imported);
    EXPECT_EQ(outcome.added, 2);
    EXPECT_EQ(outcome.leftOut, 0);
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(show || '|' || judge, ';') FROM shows")),
              QStringLiteral("Spring|Ann;Autumn|Bob"));
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[1].text,
              QStringLiteral("2 show records added, 0 lines left out\n\n"
                             "Control characters were taken out of these values (a tab or a line break became a blank):\n"
                             "Line 3, column \"show\": \"Aut<NUL>umn\" stored as \"Autumn\""));
    QFile log(Error::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("Show import: Line 3, column \"show\"")));
}

// Unlike a line of nothing, these two rows do hold text, but under no heading the import knows.
// They therefore count as left out, and the import still ends as Imported with no row added.
TEST_F(ShowImport, AHeadingRowOfNoShowHeadingStoresNoEmptyRecord)
{
    messages.answer(Answer::Yes);
    const auto outcome = run("primaryId,name\n7,Rex\n8,Bella\n");
    ASSERT_EQ(outcome.end, exchange::ShowImportOutcome::End::Imported);
    EXPECT_EQ(outcome.added, 0);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM shows")), QStringLiteral("0"));
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[1].text, QStringLiteral("0 show records added, 2 lines left out (2 holding nothing to import)"));
}

// Special characters are stored as -chrN- with N the character code, so & becomes -chr38- and /
// becomes -chr47-, while an apostrophe becomes a backtick. The comma inside the quotes neither
// splits the field nor is changed.
TEST_F(ShowImport, QuotedCommasAndStoredFormInEveryColumn)
{
    messages.answer(Answer::Yes);
    ASSERT_EQ(run("show,class,place,points,awards\n\"Smith, Jones Open\",A&B,1/2,<b>,Best's\n").end,
              exchange::ShowImportOutcome::End::Imported);
    EXPECT_EQ(value(QStringLiteral("SELECT show || '|' || class || '|' || place || '|' || points || '|' || awards FROM shows")),
              QStringLiteral("Smith, Jones Open|A-chr38-B|1-chr47-2|-chr60-b-chr62-|Best`s"));
}

// A blank line among them is no bad row: neither counted nor reported.
TEST_F(ShowImport, BadRowsGiveOneCountThenTheReportQuestion)
{
    messages.answer(Answer::Yes); // add show records
    messages.answer(Answer::Yes); // import the other records
    // The headings have one comma and the bad rows two. Skipping the blank line makes D,E,F row 4
    // in the report, though it is the fifth line of the file.
    const auto outcome = run("show,date\nSpring,2024-03-09\nA,B,C\n\nD,E,F\nAutumn,2024-10-01\n");
    EXPECT_EQ(outcome.added, 2);
    EXPECT_EQ(outcome.leftOut, 2);
    QStringList seen;
    // The closing box has no title, so its text stands in for it and the order of all boxes can be
    // compared in one list.
    for (const auto& shown : messages.shown()) seen << (shown.title.isEmpty() ? shown.text : shown.title);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Import Show Records"), QStringLiteral("Found 2 errors."),
                                 QStringLiteral("Error Report"), QStringLiteral("2 show records added, 2 lines left out")}));
    QFile report(QDir(desktop()).filePath(QStringLiteral("Convert errors.txt")));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_EQ(report.readAll(), QByteArray("shows.csv\n\n"
                                           "There are 2 delimiters [,] in row 3 which is more than the 1 in the headings row.\n"
                                           "There are 2 delimiters [,] in row 4 which is more than the 1 in the headings row.\n"));
}

TEST_F(ShowImport, ARefusedRowRollsTheImportBack)
{
    // RAISE(ABORT) undoes only the failing INSERT and leaves the transaction open. Good is
    // inserted before Bad, so an empty table afterwards shows that the import itself rolled back.
    ASSERT_TRUE(herd.exec(QStringLiteral("CREATE TRIGGER refuseShow BEFORE INSERT ON shows WHEN NEW.show = 'Bad' "
                                         "BEGIN SELECT RAISE(ABORT, 'no such show'); END")));
    messages.answer(Answer::Yes);
    const auto outcome = run("show,judge\nGood,Ann\nBad,Ann\n");
    EXPECT_EQ(outcome.end, exchange::ShowImportOutcome::End::Failed);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM shows")), QStringLiteral("0"));
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_TRUE(messages.shown()[1].text.startsWith(QStringLiteral("DB Error: ")));
    EXPECT_TRUE(messages.shown()[1].text.contains(QStringLiteral("no such show")));
}

TEST_F(ShowImport, NoCurrentAnimalAsksNothing)
{
    // No answer is queued and the function for the path is left empty, so the import has to stop
    // at the missing id before it asks a question or wants a file.
    const auto outcome = exchange::importShowsCsv(herd.connection(), User(), grid,
                                                  {QString(), QString(), desktop(), confirmThroughMessages, {}});
    EXPECT_EQ(outcome.end, exchange::ShowImportOutcome::End::Stopped);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Please choose a name from the list.")});
}

} // namespace
