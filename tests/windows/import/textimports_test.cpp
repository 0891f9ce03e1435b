/*
 * Drives the CSV and web-page imports from the main window's menu and checks three things: the
 * rows stored, the messages and label shown, and what is left behind in the grid, the log and the
 * Desktop report. Each test writes its bytes to a file, lets a scripted chooser hand over the
 * path, and reads the herd through the same connection the program uses. The import has ended when
 * the click or menu action returns, so replies to its questions must be queued beforehand and
 * results can be read straight after. The last test hands the window a herd directly, with no main
 * window.
 */
#include "windows/import/textimports.h"

#include "base/validate.h"
#include "data/db/errorlog.h"
#include "windows/import/frmimport.h"
#include "support/encodedtext.h"
#include "support/screenshots.h"
#include "support/scriptedchooser.h"
#include "support/scriptedmessages.h"
#include "support/scriptedprogress.h"
#include "support/testdatabase.h"
#include "windows/mainwindow/mainwindowfixture.h"
#include "support/casenames.h"
#include "support/heldstep.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using messages::Answer;

// The animal CSV import driven through the import window's own controls.
class CsvThroughWindow : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
    }
    void TearDown() override
    {
        if (frmImport* w = frmImport::openWindow()) w->close();
        MainWindowFixture::TearDown();
    }
    QString file(const QByteArray& bytes)
    {
        // The name is the same each time and WriteOnly truncates, so a second import in one test
        // replaces the first file. The Desktop report quotes this name. The file is closed, and
        // its bytes flushed, when the function returns, before the window reads it.
        const QString path = folder.filePath(QStringLiteral("herd.csv"));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        EXPECT_EQ(out.write(bytes), bytes.size());
        return path;
    }
    // Opens the window from the menu, picks the delimiter and clicks the CSV button.
    frmImport* importThroughWindow(const QByteArray& bytes, const QString& delimiter = QStringLiteral("Comma"))
    {
        // May be called more than once in a test; the menu action is then triggered again and the
        // herd keeps what the earlier run added. The chooser stays scripted until the function
        // returns, which covers the whole run because the click comes back only at its end.
        window->menuBar()->findChild<QAction*>(QStringLiteral("mnuImport"))->trigger();
        frmImport* w = frmImport::openWindow();
        EXPECT_NE(w, nullptr);
        w->cboDelimiter->setCurrentText(delimiter);
        const QString path = file(bytes);
        ScriptedChooser chooser([path](const QString&, const QString&, const QString&) { return path; });
        QTest::mouseClick(w->cmdOpenCSV, Qt::LeftButton);
        return w;
    }
    // The open file, through the herd the main window holds and hands the import window.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    QString value(const QString& sql, const QVariantList& values = {})
    {
        db::Statement statement = herdConnection().prepare(sql);
        EXPECT_TRUE(statement.bindAll(values));
        return statement.step() == db::Statement::Step::Row ? statement.text(0) : QStringLiteral("<none>");
    }
    int animals() { return value(QStringLiteral("SELECT count(*) FROM tree")).toInt(); }

    ScriptedMessages messages;
    ScriptedProgress progress;
};

// One file and what its import must lead to. The answers are queued before the run, in the order
// the questions will come.
struct WindowCase {
    const char* what;
    QByteArray bytes;
    const char* delimiter;
    std::vector<Answer> answers;
    // The growth in the number of animals, not the total.
    int added;
    // The title of a message when it has one, otherwise its text; an empty list means that nothing
    // at all may be shown.
    std::vector<const char*> titlesOrTexts; // what the user was shown, in order
};

class CsvWindowCases : public CsvThroughWindow, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(CsvWindowCases, EndAsTheUserIsTold)
{
    const WindowCase& c = GetParam();
    for (const Answer answer : c.answers) messages.answer(answer);
    // The count is taken before the import so that the check is on the difference the run makes.
    const int before = animals();
    frmImport* w = importThroughWindow(c.bytes, QString::fromUtf8(c.delimiter));
    EXPECT_EQ(animals() - before, c.added) << c.what;
    QStringList seen;
    // A refusal without a title is known by its whole text, a titled box by its title alone.
    // Comparing the full lists also catches an extra message and a wrong order.
    for (const auto& shown : messages.shown()) seen << (shown.title.isEmpty() ? shown.text : shown.title);
    QStringList expected;
    for (const char* text : c.titlesOrTexts) expected << QString::fromUtf8(text);
    EXPECT_EQ(seen, expected) << c.what;
    // The label must report completion exactly when something was added; after a refusal or a No
    // it must not.
    EXPECT_EQ(w->lblMessage->text().startsWith(QStringLiteral("Operation completed")), c.added > 0) << c.what;
    // The button has to be usable again after every ending, refusals included.
    EXPECT_TRUE(w->cmdOpenCSV->isEnabled());
}

// In "a field too many", Rex's row has two commas against one in the headings: No adds nothing,
// Yes adds Bella alone, hence 0 and 1. The jpeg is given with its length because the plain
// constructor would stop at the first NUL. The latin1 case expects a "CSV import" box though no
// row is lost, since a file not read as UTF-8 is reported. The case names come from the what
// field, so each text must differ from the others.
INSTANTIATE_TEST_SUITE_P(
    Files, CsvWindowCases,
    ::testing::Values(
        WindowCase{"two animals", "name,SEX,Birth Date,Sire Name,dam\nRex,male,2020-03-01,,\nBella,female,,Rex,\n",
                   "Comma", {}, 2, {}},
        WindowCase{"a field too many, No", "name,sex\nRex,male,x\nBella,female\n", "Comma", {Answer::No}, 0,
                   {"Error Report"}},
        WindowCase{"a field too many, Yes", "name,sex\nRex,male,x\nBella,female\n", "Comma", {Answer::Yes}, 1,
                   {"Error Report"}},
        WindowCase{"the Ahnentafel entry", "name,sex\nRex,male\n", "Ahnentafel file", {}, 0,
                   {"The specified delimiter was not found between field names."}},
        WindowCase{"semicolons read as Comma", "name;sex\nRex;male\n", "Comma", {}, 0,
                   {"The specified delimiter was not found between field names."}},
        WindowCase{"semicolons read as SemiColon", "name;sex\nRex;male\n", "SemiColon", {}, 1, {}},
        WindowCase{"tabs", "name\tsex\nRex\tmale\n", "Tab", {}, 1, {}},
        WindowCase{"sixteen unknown headings",
                   "name,sex,a1,a2,a3,a4,a5,a6,a7,a8,a9,a10,a11,a12,a13,a14,a15,a16\n"
                   "Rex,male,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16\n",
                   "Comma", {}, 0, {"Before you begin!"}},
        // A blank line is no row: no question, no report.
        WindowCase{"a blank last line", "name,sex\r\nRex,male\r\n\r\n", "Comma", {}, 1, {}},
        WindowCase{"blank lines between", "name,sex\n\nRex,male\n\n\nBella,female\n", "Comma", {}, 2, {}},
        // An empty file and one of no text are refused at once.
        WindowCase{"an empty file", "", "Comma", {}, 0, {"This file is empty and cannot be imported."}},
        WindowCase{"blank lines alone", "\r\n\r\n", "Comma", {}, 0, {"This file is empty and cannot be imported."}},
        WindowCase{"a jpeg", QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0H\0H\0\0\xFF\xDB\0C\0\x08,\x06\x06\n", 31),
                   "Comma", {}, 0, {"This file is not a text file and cannot be imported."}},
        // A line of delimiters alone, as spreadsheets write an empty row, is
        // no row, nor is a DOS end-of-file mark; neither asks anything.
        WindowCase{"lines of delimiters alone", "name,sex,breed\r\nRex,male,Lab\r\n,,\r\n , , \r\n,\r\n", "Comma", {}, 1, {}},
        WindowCase{"a dos end of file mark", "name,sex\r\nRex,male\r\nBella,female\r\n\x1A", "Comma", {}, 2, {}},
        WindowCase{"a latin1 file ending in an end of file mark", "name,sex\r\nM\xFCller,male\r\n\x1A", "Comma", {}, 1,
                   {"CSV import"}}),
                         caseNames::ByField<&WindowCase::what>{});

// Neither a blank line nor a refused file writes the Desktop report, and
// the label counts no blank line as left out.
TEST_F(CsvThroughWindow, NoReportForABlankLineOrAFileOfNoText)
{
    // The same path is looked at after each of three runs: one good file with a blank line, one
    // with NUL bytes, one empty. A report written by any of them would still be there at the next
    // check.
    const QString report = QDir(importwindow::desktopFolder()).filePath(QStringLiteral("Convert errors.txt"));
    frmImport* w = importThroughWindow("name,sex\r\nRex,male\r\n\r\n");
    EXPECT_EQ(w->lblMessage->text(), QStringLiteral("Operation completed: 1 added, 0 left out"));
    EXPECT_FALSE(QFile::exists(report));
    // The length is passed because the bytes contain NULs, at which a plain string would end.
    importThroughWindow(QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0,\n\0\0\n", 16));
    EXPECT_FALSE(QFile::exists(report));
    importThroughWindow(QByteArray());
    EXPECT_FALSE(QFile::exists(report));
    // The one animal is Rex from the first run, so the two refused files added nothing.
    EXPECT_EQ(animals(), 1);
}

// Nothing reads the grid after a run: what the run read is let go of.
TEST_F(CsvThroughWindow, TheGridIsLetGoOfWhenTheRunEnds)
{
    importThroughWindow("name,sex\nRex,male\nBella,female\n");
    EXPECT_EQ(animals(), 2);
    // The grid lives in publicVar, outside the window, so closing the window would not free it.
    // Both counts must be zero: rows in use and cells still held.
    EXPECT_EQ(publicVar.CSVb.usedRows(), 0);
    EXPECT_EQ(publicVar.CSVb.heldCells(), 0);
}

// Characters that only hide or turn text are taken out of a name and named;
// a name of them alone is no animal, and "Bella" with one is asked about
// as the "Bella" the herd holds.
TEST_F(CsvThroughWindow, InvisibleCharactersAreTakenOutOfNamesAndNamed)
{
    importThroughWindow(QStringLiteral("name,sex\nBella,female\n").toUtf8());
    ASSERT_EQ(animals(), 1);
    // Queued for the question about the second Bella, so her row is left out.
    messages.answer(Answer::No);
    frmImport* w = importThroughWindow(
        QStringLiteral("name,sex,breed\n\u200B\u2066,male,Lab\nBella\u200B,female,Lab\n\u202ERex,male,Lab\u200D\u200C\n").toUtf8());
    EXPECT_EQ(animals(), 2);
    // Joiners at the end of a value join nothing: they go too.
    EXPECT_EQ(value(QStringLiteral("SELECT name || '|' || breed FROM tree WHERE id = (SELECT max(id) FROM tree)")),
              QStringLiteral("Rex|Lab"));
    QStringList seen;
    for (const auto& shown : messages.shown()) seen << shown.text;
    // Stops the test before seen[0] and seen.last() are read from a list too short to hold both
    // the question and the closing box.
    ASSERT_GE(seen.size(), 2);
    EXPECT_TRUE(seen[0].contains(QStringLiteral("Bella"))) << seen[0].toStdString();
    EXPECT_FALSE(seen[0].contains(QChar(0x200B))) << "the question names the name as it would be stored";
    EXPECT_TRUE(seen.last().contains(QStringLiteral("Line 4, column \"name\": \"<RLO>Rex\" stored as \"Rex\"")))
        << seen.last().toStdString();
    EXPECT_TRUE(seen.last().contains(
        QStringLiteral("Line 2, column \"name\": \"<ZWSP><LRI>\" has no visible character: the row was left out")))
        << seen.last().toStdString();
    EXPECT_TRUE(w->lblMessage->text().startsWith(QStringLiteral("Operation completed: 1 added, 2 left out")))
        << w->lblMessage->text().toStdString();
}

// Format characters of every kind and the fillers go from names, named in
// the closing box; a name of them alone leaves its row out, named; what a
// script or an emoji needs stays; "Nova" with a mark is asked about as the
// "Nova" the herd holds.
TEST_F(CsvThroughWindow, FormatCharactersAndFillersGoFromNames)
{
    importThroughWindow(QStringLiteral("name,sex\nNova,female\n").toUtf8());
    ASSERT_EQ(animals(), 1);
    messages.answer(Answer::No);
    // A flag built from tag characters, a heart with a variation selector, a Devanagari cluster
    // held by a joiner, and an e with a combining accent. Tag, selector and accent also appear
    // below as whole names, where they leave the row out: what decides is whether they have
    // something to attach to.
    const QString kept = QStringLiteral("\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F "
                                        "\u2764\uFE0F \u0915\u094D\u200D\u0937 Re\u0301");
    frmImport* w = importThroughWindow(QStringLiteral("name,sex\n"
                                                      "Nova\u200F,female\n"
                                                      "Ma\u2060x,male\n"
                                                      "\u2060\u200F,male\n"
                                                      "\u00AD,male\n"
                                                      "\U000E0041,male\n"
                                                      "\uFE0F,male\n"
                                                      "\u0301,male\n"
                                                      "Bel\u00ADla\u180E\u061C\u200E\u034F\u3164,female\n")
                                           .toUtf8()
                                       + kept.toUtf8() + ",male\n");
    // The inner query sorts by id, so the names are joined in the order they were added, after the
    // Nova of the first import.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(name, '|') FROM (SELECT name FROM tree ORDER BY id)")),
              QStringLiteral("Nova|Max|Bella|") + kept);
    ASSERT_GE(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("New Record - Nova"));
    const QString closing = messages.shown().back().text;
    for (const QString& line : {QStringLiteral("Line 3, column \"name\": \"Ma<WJ>x\" stored as \"Max\""),
                                QStringLiteral("Line 4, column \"name\": \"<WJ><RLM>\" has no visible character"),
                                QStringLiteral("Line 5, column \"name\": \"<SHY>\" has no visible character"),
                                QStringLiteral("Line 6, column \"name\": \"<U+E0041>\" has no visible character"),
                                QStringLiteral("Line 7, column \"name\": \"<VS16>\" has no visible character"),
                                QStringLiteral("Line 8, column \"name\": \"<U+0301>\" has no visible character"),
                                QStringLiteral("Line 9, column \"name\": \"Bel<SHY>la<MVS><ALM><LRM><CGJ><U+3164>\" "
                                               "stored as \"Bella\"")})
        EXPECT_TRUE(closing.contains(line)) << line.toStdString() << "\n" << closing.toStdString();
    // The kept name was stored unchanged, so its line must not be mentioned.
    EXPECT_FALSE(closing.contains(QStringLiteral("Line 10"))) << closing.toStdString();
    EXPECT_TRUE(w->lblMessage->text().startsWith(QStringLiteral("Operation completed: 3 added, 6 left out")))
        << w->lblMessage->text().toStdString();
}

// A Cyrillic file saved as UTF-16 without a mark: few NULs (a sixth of its
// units), all on one side, so every name arrives as written, none asked
// about and no row left out.
TEST_F(CsvThroughWindow, ACyrillicFileInUtf16WithoutAMarkKeepsEveryName)
{
    const QString note = QStringLiteral("\u0421\u043F\u043E\u043A\u043E\u0439\u043D\u0430\u044F \u043C\u0430\u0442\u044C "
                                        "\u0445\u043E\u0440\u043E\u0448\u0435\u0433\u043E \u0437\u0434\u043E\u0440\u043E\u0432\u044C\u044F");
    QString text = QStringLiteral("Name,Sex,Notes\r\n");
    QStringList names;
    // The two last letters count in base 32, so all 240 names differ and none is asked about as a
    // duplicate. Row 239, for example, gets letters 15 and 7, as 7 * 32 + 15 = 239.
    for (int row = 0; row < 240; ++row) {
        names << QStringLiteral("\u0421\u0432\u0435\u0442\u043B\u0430\u043D\u0430 ") + QChar(0x0430 + row % 32)
                     + QChar(0x0430 + row / 32);
        text += names.back() + QStringLiteral(",female,") + note + note + QStringLiteral("\r\n");
    }
    // The helper's output starts with the two-byte order mark; mid(2) cuts it off, so the encoding
    // has to be found from the bytes alone.
    frmImport* w = importThroughWindow(encodedText::utf16(text, true).mid(2));
    EXPECT_EQ(animals(), 240);
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(name, '|') FROM (SELECT name FROM tree ORDER BY id)")),
              names.join(QLatin1Char('|')));
    // Checks the long text field as well: every one of the 240 rows must hold the note unaltered.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM tree WHERE notes = ?"), {note + note}), QStringLiteral("240"));
    EXPECT_EQ(w->lblMessage->text(), QStringLiteral("Operation completed: 240 added, 0 left out, read as UTF-16 LE"));
    // Nothing was left out, yet one box appears, because the file was not read as UTF-8 and the
    // user is told so.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("CSV import"));
}

TEST_F(CsvThroughWindow, RexAndBellaArriveLinked)
{
    // The headings differ from the column names in case and wording: SEX fills sex, Birth Date
    // fills dob and Sire Name fills ps. Bella's father is then stored twice, as the name Rex in ps
    // and as the id of his new row in fatherId.
    frmImport* w = importThroughWindow("name,SEX,Birth Date,Sire Name,dam\nRex,male,2020-03-01,,\nBella,female,,Rex,\n");
    const QString rex = value(QStringLiteral("SELECT id FROM tree WHERE name = 'Rex'"));
    EXPECT_EQ(value(QStringLiteral("SELECT sex || '|' || dob FROM tree WHERE name = 'Rex'")),
              QStringLiteral("male|2020-03-01"));
    EXPECT_EQ(value(QStringLiteral("SELECT sex || '|' || ps || '|' || fatherId FROM tree WHERE name = 'Bella'")),
              QStringLiteral("female|Rex|") + rex);
    EXPECT_EQ(w->lblMessage->text(), QStringLiteral("Operation completed: 2 added, 0 left out"));
    // The bar must stand at its end once the run is over.
    EXPECT_EQ(w->ProgressBar1->value(), w->ProgressBar1->maximum());
    EXPECT_FALSE(value(QStringLiteral("SELECT Version FROM settings WHERE id = 1")).isEmpty());
}

TEST_F(CsvThroughWindow, AFieldTooManyWritesTheDesktopReport)
{
    // No answer is queued for the question. The count of 0 at the end shows that without a Yes not
    // even Rex, whose row is right, is added.
    importThroughWindow("name,sex\nRex,male\nBella,female,extra\n");
    QFile report(QDir(importwindow::desktopFolder()).filePath(QStringLiteral("Convert errors.txt")));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    // The report starts with the name of the file and counts the headings as row 1, so Bella is in
    // row 3: two delimiters there against one in the headings.
    EXPECT_EQ(report.readAll(),
              QByteArray("herd.csv\n\nThere are 2 delimiters [,] in row 3 which is more than the 1 in the headings row.\n"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("Some rows have the wrong column count and can't be imported. Open the csv file in Excel "
                             "and check columns and find and remove any commas in your data. An error list has been "
                             "created on your Desktop.\nDo you want to import the other records?"));
    EXPECT_EQ(animals(), 0);
}

TEST_F(CsvThroughWindow, CustomHeadingsFillTheirFieldsAndSettings)
{
    // "Reg No." fills tag and "vetinary" fills health. "Coat Length" matches no field of its own,
    // so its values go to customField1 and the heading becomes the herd's customName1.
    importThroughWindow("name,Coat Length,vetinary,Reg No.,sex\nRex,short,wormed,T-1,male\n");
    EXPECT_EQ(value(QStringLiteral("SELECT tag || '|' || health || '|' || customField1 FROM tree WHERE name = 'Rex'")),
              QStringLiteral("T-1|wormed|short"));
    EXPECT_EQ(window->openHerd()->user().customName1, QStringLiteral("Coat Length"));
}

TEST_F(CsvThroughWindow, AnImpossibleDateIsNamedInTheSummaryAndTheLogAndItsAnimalAdded)
{
    // The log is emptied first, so the line found at the end can only come from this run.
    Error::clearLog();
    // February has no 31st day, so Bella's date is dropped and named while she is still added.
    // Dot's empty date is not an unread value, which keeps the count at 1.
    frmImport* w = importThroughWindow("name,sex,dob\nRex,male,2020-03-01\nBella,female,31/02/2024\nDot,female,\n");
    EXPECT_EQ(animals(), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT coalesce(dob, '') FROM tree WHERE name = 'Bella'")), QString());
    const QString line = QStringLiteral("Line 3, column \"dob\": 31/02/2024");
    EXPECT_EQ(w->lblMessage->text(), QStringLiteral("Operation completed: 3 added, 0 left out, 1 value not read"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("CSV import"));
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("Operation completed: 3 added, 0 left out, 1 value not read\n\n"
                             "The animals were added without the values the import could not read:\n")
                  + line);
    QFile log(Error::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("CSV import: ") + line + QLatin1Char('\n')));
}

// The ligature and the euro sign exist in Windows-1252 but not in Latin-1, so a reading as Latin-1
// could not produce this breed.
const QString accentedCsv = QStringLiteral("name,sex,breed\r\n\u00C9mile Br\u00FBl\u00E9,female,C\u0153ur \u20AC\r\n");

// One encoding of the same small table, with the breed expected in the herd and the encoding the
// label must name.
struct EncodedWindowCase {
    const char* what;
    QByteArray bytes;
    const char* breed;     // as the user reads it
    const char* labelEnd;  // how the label ends
};

class CsvEncodingsThroughWindow : public CsvThroughWindow, public ::testing::WithParamInterface<EncodedWindowCase> {};

// "Unicode text" as a spreadsheet saves it, and UTF-8 with a stray byte,
// through the window's own CSV button: every letter stored, and the label
// and the closing box say how the file was read.
TEST_P(CsvEncodingsThroughWindow, KeepEveryLetter)
{
    const EncodedWindowCase& c = GetParam();
    frmImport* w = importThroughWindow(c.bytes);
    EXPECT_EQ(value(QStringLiteral("SELECT breed || '|' || sex FROM tree WHERE name = ?"),
                    {QStringLiteral("\u00C9mile Br\u00FBl\u00E9")}),
              QString::fromUtf8(c.breed) + QStringLiteral("|female"));
    EXPECT_EQ(w->lblMessage->text(), QStringLiteral("Operation completed: 1 added, 0 left out, read as ") + QString::fromUtf8(c.labelEnd));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("CSV import"));
    // The box repeats the label's sentence and adds its details after a blank line.
    EXPECT_TRUE(messages.shown()[0].text.startsWith(w->lblMessage->text() + QStringLiteral("\n\n")));
}

// mid(2) removes the UTF-16 mark and mid(4) the UTF-32 one. The little-endian UTF-32 mark begins
// with the same two bytes as the UTF-16 one, so that case fails if the shorter mark is accepted
// first. The byte FF cannot occur in UTF-8; it alone is read as Windows-1252 and becomes U+00FF,
// while the euro sign after it is still read as UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Files, CsvEncodingsThroughWindow,
    ::testing::Values(EncodedWindowCase{"utf16 le", encodedText::utf16(accentedCsv, true), "C\u0153ur \u20AC", "UTF-16 LE"},
                      EncodedWindowCase{"utf16 be", encodedText::utf16(accentedCsv, false), "C\u0153ur \u20AC", "UTF-16 BE"},
                      EncodedWindowCase{"utf16 le without a mark", encodedText::utf16(accentedCsv, true).mid(2), "C\u0153ur \u20AC", "UTF-16 LE"},
                      EncodedWindowCase{"utf16 be without a mark", encodedText::utf16(accentedCsv, false).mid(2), "C\u0153ur \u20AC", "UTF-16 BE"},
                      EncodedWindowCase{"utf32 le with its mark", encodedText::utf32(accentedCsv, true), "C\u0153ur \u20AC", "UTF-32 LE"},
                      EncodedWindowCase{"utf32 le without a mark", encodedText::utf32(accentedCsv, true).mid(4), "C\u0153ur \u20AC", "UTF-32 LE"},
                      EncodedWindowCase{"utf8 with a stray byte",
                                        QStringLiteral("name,sex,breed\r\n\u00C9mile Br\u00FBl\u00E9,female,C\u0153ur ").toUtf8()
                                            + "\xFF" + QStringLiteral("\u20AC\r\n").toUtf8(),
                                        "C\u0153ur \u00FF\u20AC", "UTF-8, 1 byte as Windows-1252 (Western European)"}),
    caseNames::ByField<&EncodedWindowCase::what>{});

// The file is read on a worker while the wait window shows: the window's
// event loop turns while the read is held, and the grid holds nothing of
// the file meanwhile. A file over the line limit is refused at the line
// that passes it, and nothing of it stays held afterwards.
TEST_F(CsvThroughWindow, AFileOverTheLineLimitIsRefusedWhileTheWindowTurns)
{
    QByteArray bytes = "name,sex\n";
    // The longest row, "a250000,m" with its line feed, has 10 bytes, so the reserved space holds
    // the whole file without growing.
    bytes.reserve(250002 * 10);
    // The loop includes 250000 and so writes 250001 rows; with the headings the file has 250002
    // lines, just over the limit of 250000.
    for (int i = 0; i <= 250000; ++i) bytes += "a" + QByteArray::number(i) + ",m\n";
    // Holds the read when it reaches this step, until letGo() is called. It has to be set up
    // before the import starts.
    HeldAtStep held(QStringLiteral("Extracting Fields"));
    bool turnedWhileHeld = false;
    bool gridEmptyWhileHeld = false;
    QString shownWhileHeld;
    QTimer poll;
    // Runs on the test's own thread, and only if the event loop turns inside the import call
    // below. The grid and the wait window are looked at before letGo(), because afterwards the
    // read goes on and the state is no longer the held one.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!held.reached()) return;
        poll.stop();
        turnedWhileHeld = true;
        gridEmptyWhileHeld = publicVar.CSVb.usedRows() == 0;
        shownWhileHeld = progress.window().shown ? progress.window().message : QString();
        held.letGo();
    });
    // Started before the import, since that call does not return until the run is over.
    poll.start(1);
    importThroughWindow(bytes);
    poll.stop();
    // Repeated for a run that ended without the poll having seen the step.
    held.letGo();
    EXPECT_TRUE(turnedWhileHeld);
    EXPECT_TRUE(gridEmptyWhileHeld);
    EXPECT_EQ(shownWhileHeld, QStringLiteral("Extracting Fields"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("This file has more than 250000 lines and cannot be imported.")});
    EXPECT_EQ(animals(), 0);
    // After the refusal the grid must be as empty as it was during the read.
    EXPECT_EQ(publicVar.CSVb.usedRows(), 0);
    EXPECT_EQ(publicVar.CSVb.heldCells(), 0);
}

// The web-page import reads a page saved as "Unicode text" too.
TEST_F(CsvThroughWindow, AWebPageInUtf16KeepsEveryLetter)
{
    const QString record = QStringLiteral("\u00C9mile Br\u00FBl\u00E9,,female,,C\u0153ur \u20AC,,,,,,");
    QString digits;
    // Each UTF-8 byte becomes four decimal digits, and each group is put in front of the ones
    // before it, so the record stands back to front. The first letter, bytes 195 and 137, gives
    // "01370195" at the very end. The cast keeps bytes above 127 from turning negative where char
    // is signed.
    for (const char byte : record.toUtf8())
        digits.prepend(QStringLiteral("%1").arg(static_cast<unsigned char>(byte), 4, 10, QLatin1Char('0')));
    const QString path = folder.filePath(QStringLiteral("ped.html"));
    {
        // The inner block closes the file, so all its bytes are on disk before the import opens
        // it.
        QFile page(path);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        const QByteArray bytes = encodedText::utf16(QStringLiteral("<html><!--t:::") + digits + QStringLiteral("--></html>"), true);
        ASSERT_EQ(page.write(bytes), bytes.size());
    }
    ScriptedChooser chooser([path](const QString&, const QString&, const QString&) { return path; });
    // Unlike the CSV import, this one is started by the menu action itself and asks for the file
    // at once, so the chooser has to be scripted first.
    window->menuBar()->findChild<QAction*>(QStringLiteral("mnuImportHTML"))->trigger();
    EXPECT_EQ(value(QStringLiteral("SELECT name || '|' || breed FROM tree")),
              QStringLiteral("\u00C9mile Br\u00FBl\u00E9|C\u0153ur \u20AC"));
    // The message names the byte order mark as the ground for the encoding, where the page without
    // one must name the NUL bytes instead.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Operation completed\n1 records added, 0 lines left out\n"
                                                           "0 pictures added, 0 files skipped\n\nThe file is not UTF-8 "
                                                           "text: it was read as UTF-16 LE, the encoding its byte order "
                                                           "mark names.")});
}

// A page saved as "Unicode text" without its mark is read as UTF-16 too.
TEST_F(CsvThroughWindow, AWebPageInUtf16WithoutAMarkKeepsEveryLetter)
{
    const QString record = QStringLiteral("\u0141ukasz,,male,,\u0395\u03BB\u03AD\u03BD\u03B7,,,,,,");
    QString digits;
    // The same back-to-front digits as in the test before. The Polish and Greek letters are hidden
    // in them, so the page itself is plain ASCII and in UTF-16 every second byte is NUL.
    for (const char byte : record.toUtf8())
        digits.prepend(QStringLiteral("%1").arg(static_cast<unsigned char>(byte), 4, 10, QLatin1Char('0')));
    const QString path = folder.filePath(QStringLiteral("ped.html"));
    {
        QFile page(path);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        // mid(2) drops the byte order mark, which leaves those NUL bytes as the only sign of the
        // encoding.
        const QByteArray bytes =
            encodedText::utf16(QStringLiteral("<html><!--t:::") + digits + QStringLiteral("--></html>"), true).mid(2);
        ASSERT_EQ(page.write(bytes), bytes.size());
    }
    ScriptedChooser chooser([path](const QString&, const QString&, const QString&) { return path; });
    window->menuBar()->findChild<QAction*>(QStringLiteral("mnuImportHTML"))->trigger();
    EXPECT_EQ(value(QStringLiteral("SELECT name || '|' || breed FROM tree")),
              QStringLiteral("\u0141ukasz|\u0395\u03BB\u03AD\u03BD\u03B7"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Operation completed\n1 records added, 0 lines left out\n"
                                                           "0 pictures added, 0 files skipped\n\nThe file is not UTF-8 "
                                                           "text: it has no byte order mark, and it was read as UTF-16 "
                                                           "LE, the encoding its NUL bytes show.")});
}

TEST_F(CsvThroughWindow, Screenshot)
{
    importThroughWindow("name,sex\nRex,male\nBella,female\n");
    // Taken while the import window is still open with its finished label. The picture is not
    // compared with anything; the test checks only the number of animals.
    screenshots::saveScreen(QStringLiteral("import-csv-done"));
    EXPECT_EQ(animals(), 2);
}

TEST_F(CsvThroughWindow, ScreenshotAtTextSize16)
{
    // Set before the window is opened, so that it is built at this size.
    publicVar.gIntFontSize = 16;
    importThroughWindow("name,sex\nRex,male\nBella,female\n");
    screenshots::saveScreen(QStringLiteral("import-csv-done-16"));
    EXPECT_EQ(animals(), 2);
}

TEST_F(CsvThroughWindow, TheMenuHasTheWebPageImport)
{
    QAction* action = window->menuBar()->findChild<QAction*>(QStringLiteral("mnuImportHTML"));
    ASSERT_NE(action, nullptr);
    // An empty path is what a cancelled file dialog returns. The import must then end without a
    // word.
    ScriptedChooser cancel([](const QString&, const QString&, const QString&) { return QString(); });
    action->trigger();
    EXPECT_TRUE(messages.shown().empty());
}

// The window handed a herd imports into it, with no file open in the main window.
TEST(CsvIntoHandedHerd, TheAnimalsAndTheirHeadingsGoToTheHerdTheWindowWasHanded)
{
    // Locals are destroyed in reverse order, so the herd goes first and the guard last, after
    // everything that may have touched publicVar.
    PublicVarGuard guard;
    ScriptedMessages messages;
    ScriptedProgress progress;
    TestDatabase herd;
    frmImport* w = frmImport::showWindow(herd.openHerd());
    ASSERT_NE(w, nullptr);
    // The two pointers must be equal: the window works on the very herd it was handed, not on
    // another one opened on the same file.
    EXPECT_EQ(w->herd().get(), herd.openHerd().get());
    const QString path = QDir(herd.folder()).filePath(QStringLiteral("herd.csv"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("name,Coat Length,sex\nRex,short,male\n");
    // The file object lives until the end of the test, so it is closed by hand; otherwise the
    // buffered bytes might not be on disk when the window reads them.
    out.close();
    ScriptedChooser chooser([path](const QString&, const QString&, const QString&) { return path; });
    QTest::mouseClick(w->cmdOpenCSV, Qt::LeftButton);
    // Read through the handed herd's own connection. The tree holds only the row just imported, so
    // the query needs no condition.
    db::Statement rex = herd.connection().prepare(QStringLiteral("SELECT sex || '|' || customField1 FROM tree"));
    ASSERT_EQ(rex.step(), db::Statement::Step::Row);
    EXPECT_EQ(rex.text(0), QStringLiteral("male|short"));
    EXPECT_EQ(w->lblMessage->text(), QStringLiteral("Operation completed: 1 added, 0 left out"));
    EXPECT_EQ(herd.openHerd()->user().customName1, QStringLiteral("Coat Length")) << "the handed herd's settings reloaded";
    EXPECT_TRUE(messages.shown().empty());
    w->close();
    // No event loop runs in this test, so a deferred delete would stay pending. Sending those
    // events now destroys the window while the herd it uses still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
