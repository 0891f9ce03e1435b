/*
 * Drives the CSV import of animals end to end: each case writes a small file, imports it into a
 * test database and then checks the outcome struct, the message boxes and the stored rows. The
 * CsvAnimalImport fixture carries that path, with run() building the file and the request, and
 * value(), column() and fatherOf() reading the result back through SQL. Questions asked by the
 * import are answered from ScriptedMessages, so answers have to be queued before run(). The
 * parameterised suites derive from the fixture and send tables of cases through the same path.
 * Stored text can differ from what the user reads, so tests use validate::rma to build lookup keys
 * and validate::rpa to compare texts. Tests that read the error log first point
 * baseVar().VelmoranFolder at the temporary directory.
 */
#include "engine/exchange/csvimport.h"
#include "engine/exchange/csvgrid.h"

#include "base/basevar.h"
#include "base/validate.h"
#include "data/db/errorlog.h"
#include "data/db/user.h"
#include "engine/exchange/csvheadings.h"
#include "support/encodedtext.h"
#include "support/answersthroughmessages.h"
#include "support/namesakecases.h"
#include "support/parentloopcases.h"
#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/casenames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using messages::Answer;

// gtest builds a new fixture for each test, so the herd, folder, grid and messages start afresh
// there. Inside one test they persist: a second run() meets the animals and the messages left by
// the first.
class CsvAnimalImport : public ::testing::Test {
protected:
    // Uses EXPECT rather than ASSERT because the function returns a value, and ASSERT would need a
    // void return. Opening with WriteOnly truncates, so a second write under the same name
    // replaces the earlier file.
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("herd.csv"))
    {
        const QString path = files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }
    // The file is named herd.csv on every call, which is the name the error report quotes in its
    // first line. byName picks between the two ways of finding a parent: true for the exact name,
    // false for the name as typed.
    exchange::CsvImportOutcome run(const QByteArray& bytes, QChar delimiter = QLatin1Char(','), bool byName = true)
    {
        exchange::CsvImportRequest request;
        request.path = write(bytes);
        request.delimiter = delimiter;
        request.parentsByName = byName;
        // Only a path inside the temporary directory: the fixture does not create the folder. The
        // test that reads "Convert errors.txt" from there therefore also needs the import to have
        // made it.
        request.desktopFolder = desktop();
        // An arbitrary marker: the first test expects to find it again in settings.Version after a
        // successful import.
        request.version = QStringLiteral("90000");
        request.confirm = confirmThroughMessages;
        return exchange::importAnimalsCsv(herd.connection(), User(), grid, request, {});
    }
    QString desktop() const { return files.filePath(QStringLiteral("Desktop")); }
    QString value(const QString& sql, const QVariantList& values = {})
    {
        db::Statement statement = herd.connection().prepare(sql);
        EXPECT_TRUE(statement.bindAll(values));
        return statement.step() == db::Statement::Step::Row ? statement.text(0) : QStringLiteral("<none>");
    }
    // A column name cannot be bound as a parameter, so it is pasted into the SQL text, while the
    // animal's name is bound. This also lets callers pass an expression such as coalesce(Sold,
    // 'NULL'). The name must be given in its stored form.
    QString column(const QString& name, const QString& column)
    {
        return value(QStringLiteral("SELECT %1 FROM tree WHERE name = ?").arg(column), {name});
    }
    int animals() { return value(QStringLiteral("SELECT count(*) FROM tree")).toInt(); }
    QString fatherOf(const QString& name)
    {
        return value(QStringLiteral("SELECT coalesce(p.name, '') FROM tree c LEFT JOIN tree p ON p.id = c.fatherId "
                                    "WHERE c.name = ?"),
                     {name});
    }
    // The father is given as the id of an animal in the herd, not as a name. A failed ASSERT here
    // ends only this helper, and the calling test goes on with the failure recorded.
    void addToHerd(const QString& name, const QString& sex = QStringLiteral("undefined"), const QString& father = {})
    {
        ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (name, sex, fatherId) VALUES (?, ?, ?)"), {name, sex, father}));
    }

    TestDatabase herd;
    QTemporaryDir files;
    // Owned by the fixture rather than by run(), so a test can still look at what the grid holds
    // once the import has returned.
    CsvGrid grid;
    ScriptedMessages messages;
};

TEST_F(CsvAnimalImport, AddsTheRowsAndLinksTheirParents)
{
    // The headings mix case and wording on purpose: "SEX", "Birth Date" and "Sire Name" must land
    // in sex, dob and ps. Bella's row leaves the birth date and the dam empty and names Rex, a row
    // of the same file, as her sire.
    const auto outcome = run("name,SEX,Birth Date,Sire Name,dam\nRex,male,2020-03-01,,\nBella,female,,Rex,\n");
    EXPECT_EQ(outcome.end, exchange::CsvImportOutcome::End::Imported);
    EXPECT_EQ(outcome.added, 2);
    EXPECT_EQ(outcome.leftOut, 0);
    EXPECT_EQ(column(QStringLiteral("Rex"), QStringLiteral("sex")), QStringLiteral("male"));
    EXPECT_EQ(column(QStringLiteral("Rex"), QStringLiteral("dob")), QStringLiteral("2020-03-01"));
    EXPECT_EQ(column(QStringLiteral("Bella"), QStringLiteral("sex")), QStringLiteral("female"));
    // The sire is kept twice: ps holds the name as text, fatherId the link to his row. The next
    // check covers the link, which can be missing while the text is there.
    EXPECT_EQ(column(QStringLiteral("Bella"), QStringLiteral("ps")), QStringLiteral("Rex"));
    EXPECT_EQ(fatherOf(QStringLiteral("Bella")), QStringLiteral("Rex"));
    EXPECT_EQ(value(QStringLiteral("SELECT Version FROM settings WHERE id = 1")), QStringLiteral("90000"));
    EXPECT_TRUE(messages.shown().empty());
}

// Files as spreadsheets and other programs write them.
struct FileCase {
    const char* what;
    QByteArray bytes;
    char delimiter;
    const char* name;   // as the user reads it
    const char* breed;  // as the user reads it
};

class CsvFiles : public CsvAnimalImport, public ::testing::WithParamInterface<FileCase> {};

TEST_P(CsvFiles, ReadEachFieldWhole)
{
    const FileCase& c = GetParam();
    const auto outcome = run(c.bytes, QLatin1Char(c.delimiter));
    ASSERT_EQ(outcome.end, exchange::CsvImportOutcome::End::Imported) << c.what;
    EXPECT_EQ(outcome.added, 1) << c.what;
    // The lookup compares stored text, so the expected name is converted to that form first. The
    // breed goes the other way and is converted back to what the user reads.
    const QString stored = validate::rma(QString::fromUtf8(c.name));
    EXPECT_EQ(validate::rpa(column(stored, QStringLiteral("breed"))), QString::fromUtf8(c.breed)) << c.what;
    EXPECT_TRUE(messages.shown().empty()) << c.what;
}

// The tab case expects "Lab, Wire" from "Lab; Wire", because the import turns semicolons in a
// value into commas. The semicolon case shows the reverse need: a comma inside a field must not
// split it when another delimiter was chosen. The last case has no line end, so its final row must
// be closed by the end of the file.
INSTANTIATE_TEST_SUITE_P(
    Files, CsvFiles,
    ::testing::Values(FileCase{"BOM and CRLF", "\xEF\xBB\xBFname,sex,breed\r\nRex,male,Lab\r\n", ',', "Rex", "Lab"},
                      FileCase{"a quoted comma", "name,sex,breed\r\nRex,male,\"Smith, Jones\"\r\n", ',', "Rex",
                               "Smith, Jones"},
                      FileCase{"doubled quotes", "name,sex,breed\n\"Rex \"\"The Best\"\"\",male,Lab\n", ',',
                               "Rex \"The Best\"", "Lab"},
                      FileCase{"semicolons", "name;sex;breed\nRex;male;Lab, Wire\n", ';', "Rex", "Lab, Wire"},
                      FileCase{"tabs", "name\tsex\tbreed\nRex\tmale\tLab; Wire\n", '\t', "Rex", "Lab, Wire"},
                      FileCase{"blanks around fields", "name , sex ,breed\n  Rex ,male,  Lab  \n", ',', "Rex", "Lab"},
                      FileCase{"no line end at the end", "name,sex,breed\nRex,male,Lab", ',', "Rex", "Lab"}),
                         caseNames::ByField<&FileCase::what>{});

// Files as spreadsheets and older programs save them: every letter kept,
// and the closing box says how a file that is not plain UTF-8 was read.
struct EncodedFileCase {
    const char* what;
    QByteArray bytes;
    const char* name;  // as the user reads it
    const char* breed; // as the user reads it
    const char* box;   // the closing box; empty: none
};

// Mixes letters of several sizes: the accented ones take two bytes in UTF-8, the euro sign three,
// and U+1F415 four. In UTF-16 that last character needs a surrogate pair, so a reader that treats
// each 16-bit unit as a letter would break it.
const QString accentedFile = QStringLiteral("name,sex,breed\r\n\u00C9mile Br\u00FBl\u00E9,female,C\u0153ur \u20AC \U0001F415\r\n");
constexpr const char* codePageBox =
    "Operation completed: 1 added, 0 left out, read as Windows-1252 (Western European)\n\n"
    "The file is not UTF-8 text: it was read as Windows-1252 (Western European). If the file was saved in another "
    "encoding, check the imported texts.";

class CsvEncodings : public CsvAnimalImport, public ::testing::WithParamInterface<EncodedFileCase> {};

TEST_P(CsvEncodings, KeepEveryLetterAndSaySo)
{
    const EncodedFileCase& c = GetParam();
    const auto outcome = run(c.bytes);
    ASSERT_EQ(outcome.end, exchange::CsvImportOutcome::End::Imported) << messages.texts().join('|').toStdString();
    EXPECT_EQ(outcome.added, 1);
    const QString stored = validate::rma(QString::fromUtf8(c.name));
    EXPECT_EQ(column(stored, QStringLiteral("name")), stored);
    EXPECT_EQ(column(stored, QStringLiteral("sex")), QStringLiteral("female"));
    EXPECT_EQ(validate::rpa(column(stored, QStringLiteral("breed"))), QString::fromUtf8(c.breed));
    if (QString::fromUtf8(c.box).isEmpty()) {
        EXPECT_TRUE(messages.shown().empty());
        return;
    }
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("CSV import"));
    EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8(c.box));
}

// In the windows1252 case the bytes 80, 8A, 93, 94, 96 and 9C are printable only in Windows-1252;
// in Latin-1 they are control codes. The literal is split before "ar" because a hex escape takes
// every hex digit that follows, so \x8Aar would read the a as part of the number. In the stray
// byte case FF, which cannot occur in UTF-8, becomes U+00FF, while the two-byte letter directly
// after it must still be read as one letter.
INSTANTIATE_TEST_SUITE_P(
    Files, CsvEncodings,
    ::testing::Values(
        EncodedFileCase{"latin1", "name,sex,breed\r\nM\xFCller K\xE4tzchen,female,Gr\xFCn\r\n", "M\u00FCller K\u00E4tzchen",
                        "Gr\u00FCn", codePageBox},
        EncodedFileCase{"windows1252", "name,sex,breed\nC\x9Cur \x80 Na\xEFve,female,\x93Gold\x94 \x96 \x8A" "ar\n",
                        "C\u0153ur \u20AC Na\u00EFve", "\u201CGold\u201D \u2013 \u0160ar", codePageBox},
        EncodedFileCase{"utf8 with its mark", "\xEF\xBB\xBF" + accentedFile.toUtf8(), "\u00C9mile Br\u00FBl\u00E9",
                        "C\u0153ur \u20AC \U0001F415", ""},
        EncodedFileCase{"utf16 le with its mark", encodedText::utf16(accentedFile, true), "\u00C9mile Br\u00FBl\u00E9",
                        "C\u0153ur \u20AC \U0001F415",
                        "Operation completed: 1 added, 0 left out, read as UTF-16 LE\n\n"
                        "The file is not UTF-8 text: it was read as UTF-16 LE, the encoding its byte order mark names."},
        EncodedFileCase{"utf16 be with its mark", encodedText::utf16(accentedFile, false), "\u00C9mile Br\u00FBl\u00E9",
                        "C\u0153ur \u20AC \U0001F415",
                        "Operation completed: 1 added, 0 left out, read as UTF-16 BE\n\n"
                        "The file is not UTF-8 text: it was read as UTF-16 BE, the encoding its byte order mark names."},
        EncodedFileCase{"utf8 with a stray byte", "name,sex,breed\n\xC3\x89mile Br\xC3\xBBl\xC3\xA9,female,Gr\xFF\xC3\xBCn\n",
                        "\u00C9mile Br\u00FBl\u00E9", "Gr\u00FF\u00FCn",
                        "Operation completed: 1 added, 0 left out, read as UTF-8, 1 byte as Windows-1252 (Western "
                        "European)\n\nThe file is UTF-8 text but for 1 byte that is not UTF-8, on line 2: that byte was "
                        "read as Windows-1252 (Western European), every other letter as UTF-8. If the file was saved "
                        "in another encoding, check the imported texts."}),
    caseNames::ByField<&EncodedFileCase::what>{});

// A stray byte far into a large UTF-8 file, past every chunk read before it:
// every accented letter of every row stays one letter.
TEST_F(CsvAnimalImport, AStrayByteFarInKeepsEveryOtherLetterOfTheFile)
{
    QByteArray file = "name,sex,breed\n";
    int strayLine = 0;
    for (int row = 1; row <= 3018; ++row) {
        file += QStringLiteral("\u00C9mile Br\u00FBl\u00E9 %1,female,Gr\u00FCn Ch\u00E2teau de la F\u00EAte").arg(row).toUtf8();
        // The size is tested before the row's line end is added, and strayLine stops a second
        // stray byte. A row takes 50 bytes plus the digits of its number, so the limit of 122880
        // bytes is first passed in row 2296.
        if (strayLine == 0 && file.size() > 120 * 1024) {
            file += '\xFF';
            strayLine = row + 1;
        }
        file += '\n';
    }
    const auto outcome = run(file);
    ASSERT_EQ(outcome.end, exchange::CsvImportOutcome::End::Imported) << messages.texts().join('|').toStdString();
    EXPECT_EQ(outcome.added, 3018) << outcome.reading.strayBytes << " " << outcome.leftOut;
    // The trailing % in the breed pattern lets the one row with the extra letter count as well, so
    // all 3018 rows must match.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM tree WHERE name LIKE ? AND breed LIKE ?"),
                    {QStringLiteral("\u00C9mile Br\u00FBl\u00E9 %"), QStringLiteral("Gr\u00FCn Ch\u00E2teau de la F\u00EAte%")}),
              QStringLiteral("3018"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM tree WHERE name LIKE '%\u00C3%'")), QStringLiteral("0"));
    EXPECT_EQ(column(QStringLiteral("\u00C9mile Br\u00FBl\u00E9 %1").arg(strayLine - 1), QStringLiteral("breed")),
              QStringLiteral("Gr\u00FCn Ch\u00E2teau de la F\u00EAte\u00FF"));
    ASSERT_GT(strayLine, 0);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.startsWith(
        QStringLiteral("Operation completed: 3018 added, 0 left out, read as UTF-8, 1 byte as Windows-1252")));
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("on line %1:").arg(strayLine)))
        << messages.shown()[0].text.toStdString();
}

// A lone FC byte makes the file Windows-1252 and "not a date" gives an unread value, so two things
// have to be told. Both must share one box: the count and encoding in its summary, with the longer
// note about the encoding in the same text.
TEST_F(CsvAnimalImport, UnreadValuesOfAFileNotUtf8SayTheEncodingInTheirOneBox)
{
    const auto outcome = run("name,sex,dob\nGr\xFCn,female,not a date\n");
    ASSERT_EQ(outcome.end, exchange::CsvImportOutcome::End::Imported);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("1 value not read, read as Windows-1252")));
    EXPECT_TRUE(messages.shown()[0].text.contains(textEncoding::readAsNote(outcome.reading)))
        << messages.shown()[0].text.toStdString();
    EXPECT_TRUE(outcome.reading.windows1252());
}

// A control character in a cell never reaches the stored value: a NUL is
// taken out, a tab or line break in a one-line value becomes a blank, a
// note keeps its lines; the box and the error log name each value changed.
TEST_F(CsvAnimalImport, ControlCharactersNeverReachAStoredValue)
{
    const BaseVarGuard guard;
    // The log is kept under this folder, so it has to be set before the log is cleared and before
    // the import writes to it.
    baseVar().VelmoranFolder = files.path();
    Error::clearLog();
    // The length is given because the bytes contain NUL: without it the array would end after
    // "Bad". It is the sum of the four rows, 21 + 43 + 13 + 16 = 93, and must be counted again
    // whenever the text changes.
    const QByteArray file("name,sex,breed,notes\n"
                          "Bad\0Name,female,\"Lab\tWire\",\"first\nsecond\x07\"\n"
                          "\0\x01,male,Lab,\n"
                          "Clean,male,Lab,\n",
                          93);
    const auto outcome = run(file);
    ASSERT_EQ(outcome.end, exchange::CsvImportOutcome::End::Imported);
    EXPECT_EQ(outcome.added, 2);
    EXPECT_EQ(outcome.leftOut, 1); // the name of nothing but control characters
    // SQLite's length() of a text stops at the first NUL, while the length of the same value as a
    // blob counts every byte. For this plain ASCII name the two agree only if no NUL was stored.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM tree WHERE length(name) = length(CAST(name AS BLOB)) "
                                   "AND name = 'BadName'")),
              QStringLiteral("1"));
    EXPECT_EQ(column(QStringLiteral("BadName"), QStringLiteral("breed")), QStringLiteral("Lab Wire"));
    EXPECT_EQ(column(QStringLiteral("BadName"), QStringLiteral("notes")), QStringLiteral("first\nsecond"));
    // Notes may keep their line breaks, so char(10) is looked for only in the name and the breed,
    // while NUL and tab are looked for in all three.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM tree WHERE instr(name || breed || notes, char(0)) > 0 "
                                   "OR instr(name || breed || notes, char(9)) > 0 OR instr(name || breed, char(10)) > 0")),
              QStringLiteral("0"));
    const QStringList lines{QStringLiteral("Line 2, column \"name\": \"Bad<NUL>Name\" stored as \"BadName\""),
                            QStringLiteral("Line 2, column \"breed\": \"Lab<TAB>Wire\" stored as \"Lab Wire\""),
                            QStringLiteral("Line 2, column \"notes\": \"first<LF>second<BEL>\" stored as \"first\nsecond\""),
                            // The row left out for it is named too.
                            QStringLiteral("Line 3, column \"name\": \"<NUL><SOH>\" has no visible character: the row was left out")};
    EXPECT_EQ(outcome.cleaned, lines);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("Operation completed: 2 added, 1 left out, 4 values cleaned\n\n"
                             "Control characters were taken out of these values (a tab or a line break became a blank):\n")
                  + lines.join(QLatin1Char('\n')));
    QFile log(Error::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("CSV import: ") + lines[0]));
}

// The breaks must be added to the note and not put in place of its blanks, since taking them out
// again has to give the very same text. That is why a line may measure 71: seventy characters and
// the blank at the break. About 200 characters at 71 to a line need at least three lines.
TEST_F(CsvAnimalImport, WrapsALongNoteAtSeventy)
{
    QString note;
    while (note.size() < 200) note += QStringLiteral("word%1 ").arg(note.size());
    note = note.left(200).trimmed();
    ASSERT_EQ(run("name,sex,notes\nRex,male," + note.toUtf8() + "\n").added, 1);
    const QString stored = column(QStringLiteral("Rex"), QStringLiteral("notes"));
    const QStringList lines = stored.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_GE(lines.size(), 3);
    for (const QString& line : lines) EXPECT_LE(line.size(), 71) << line.toStdString();
    EXPECT_EQ(QString(stored).remove(QLatin1Char('\n')), note);
}

// The names try SQL, markup, a path and a LIKE wildcard. They must come back readable through
// validate::rpa, apart from semicolons that became commas, and tree and settings must both still
// be there.
TEST_F(CsvAnimalImport, HostileNamesArriveAsText)
{
    const auto outcome = run("name,sex,sire\n\"'; DROP TABLE tree;--\",male,\n<script>,female,\n../../x,male,\nMa_,male,\n");
    ASSERT_EQ(outcome.added, 4);
    QStringList names;
    db::Statement rows = herd.connection().prepare(QStringLiteral("SELECT name FROM tree ORDER BY id"));
    while (rows.step() == db::Statement::Step::Row) names << validate::rpa(rows.text(0));
    // The import's text form turns semicolons into commas.
    EXPECT_EQ(names, (QStringList{QStringLiteral("', DROP TABLE tree,--"), QStringLiteral("<script>"),
                                  QStringLiteral("../../x"), QStringLiteral("Ma_")}));
    // The angle bracket and the slash were in the names and are shown again by validate::rpa, so
    // the stored text must hold them in an escaped form. The semicolon is gone for good.
    for (const char* character : {"<", "/", ";"})
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM tree WHERE instr(name, ?) > 0"), {QLatin1String(character)}),
                  QStringLiteral("0"))
            << character;
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM settings")), QStringLiteral("1"));
}

// Uses the lookup by the name as typed, where a LIKE match would go wrong in two ways: "Ma_" would
// fit Max, because _ stands for one character, and a prefix match on "Max" could pick Maxine, who
// was added first.
TEST_F(CsvAnimalImport, AWildcardInAParentNameFindsNoOne)
{
    addToHerd(QStringLiteral("Maxine"));
    addToHerd(QStringLiteral("Max"));
    ASSERT_EQ(run("name,sex,sire\nPip,male,Max\nPop,male,Ma_\n", QLatin1Char(','), false).added, 2);
    EXPECT_EQ(fatherOf(QStringLiteral("Pip")), QStringLiteral("Max"));
    EXPECT_EQ(fatherOf(QStringLiteral("Pop")), QString());
}

// Old Pup names Rex in ps but has no link. Importing an animal called Rex must not fill it in:
// linking is confined to the rows of this run.
TEST_F(CsvAnimalImport, OlderAnimalsKeepTheirLinks)
{
    addToHerd(QStringLiteral("Old Sire"));
    ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (name, ps, fatherId) VALUES ('Old Pup', 'Rex', '')")));
    ASSERT_EQ(run("name,sex\nRex,male\n").added, 1);
    EXPECT_EQ(fatherOf(QStringLiteral("Old Pup")), QString());
}

// The trigger counts before each insert. Dot makes one, Pup1 to Pup9 bring the herd to ten, and
// Pup10 is refused. Nine rows have gone in by then, so the single animal left at the end proves
// that they were taken back.
TEST_F(CsvAnimalImport, ARefusedRowRollsEverythingBack)
{
    addToHerd(QStringLiteral("Dot"));
    ASSERT_TRUE(herd.exec(QStringLiteral("CREATE TRIGGER refuseTenth BEFORE INSERT ON tree "
                                         "WHEN (SELECT count(*) FROM tree) >= 10 "
                                         "BEGIN SELECT RAISE(ABORT, 'the tenth row is refused'); END")));
    // An import also writes the version and the names of custom fields to settings, so those must
    // be undone together with the animals. Both are compared as one joined text.
    const QString settingsBefore = value(QStringLiteral("SELECT CustomName1 || '|' || Version FROM settings"));
    QByteArray file = "name,sex,coat\n";
    for (int i = 1; i <= 12; ++i) file += "Pup" + QByteArray::number(i) + ",male,short\n";
    const auto outcome = run(file);
    EXPECT_EQ(outcome.end, exchange::CsvImportOutcome::End::Failed);
    EXPECT_EQ(animals(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT CustomName1 || '|' || Version FROM settings")), settingsBefore);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.startsWith(QStringLiteral("DB Error: ")));
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("the tenth row is refused")));
}

TEST_F(CsvAnimalImport, WrongShapedLinesAreReportedAndAskedAbout)
{
    // The order matters because both passes share one herd: No comes first and must leave it
    // empty, and only then does Yes add animals.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        // A script for this pass alone, so that the count of boxes starts at zero each time.
        ScriptedMessages asked;
        asked.answer(answer);
        // The blank line is no row: the short line after it is row 4.
        const auto outcome = run("name,sex\nRex,male,extra\nBella,female\n\nDot\nEve,female\n");
        ASSERT_EQ(asked.shown().size(), 1u);
        EXPECT_EQ(asked.shown()[0].title, QStringLiteral("Error Report"));
        EXPECT_TRUE(asked.shown()[0].text.contains(QStringLiteral(" and find and remove any commas in your data. ")));
        QFile report(QDir(desktop()).filePath(QStringLiteral("Convert errors.txt")));
        ASSERT_TRUE(report.open(QIODevice::ReadOnly));
        // Compared byte for byte, which also shows that the second pass replaces the report
        // instead of adding to it. Rex's row has two commas and Dot's has none, against the one in
        // the headings.
        EXPECT_EQ(report.readAll(), QByteArray("herd.csv\n\n"
                                               "There are 2 delimiters [,] in row 2 which is more than the 1 in the "
                                               "headings row.\n"
                                               "There are 0 delimiters [,] in row 4 which is less than the 1 in the "
                                               "headings row.\n"));
        if (answer == Answer::No) {
            EXPECT_EQ(outcome.end, exchange::CsvImportOutcome::End::Declined);
            EXPECT_EQ(animals(), 0);
        } else {
            // Yes imports the rows that fit, Bella and Eve, and leaves out the two reported ones.
            EXPECT_EQ(outcome.added, 2);
            EXPECT_EQ(outcome.leftOut, 2);
        }
    }
}

// "vetinary" and "Reg No." are known spellings that go to health and tag. Only "Coat Length" is
// unknown: its values go to customField1 and the heading itself to CustomName1 in settings, and
// the two must keep the same number.
TEST_F(CsvAnimalImport, UnknownHeadingsBecomeCustomFields)
{
    ASSERT_EQ(run("name,Coat Length,vetinary,Reg No.,sex\nRex,short,wormed,T-1,male\n").added, 1);
    EXPECT_EQ(column(QStringLiteral("Rex"), QStringLiteral("tag")), QStringLiteral("T-1"));
    EXPECT_EQ(column(QStringLiteral("Rex"), QStringLiteral("health")), QStringLiteral("wormed"));
    EXPECT_EQ(column(QStringLiteral("Rex"), QStringLiteral("customField1")), QStringLiteral("short"));
    EXPECT_EQ(value(QStringLiteral("SELECT CustomName1 FROM settings WHERE id = 1")), QStringLiteral("Coat Length"));
}

// There are fifteen custom fields, so extra1 to extra15 fit and extra16 is the first without a
// place. No answer is queued, and the run ends as Declined. By then neither an animal nor a custom
// field name may have been written, which is why settings is compared too.
TEST_F(CsvAnimalImport, ASixteenthUnknownHeadingIsAskedAbout)
{
    QByteArray file = "name,sex";
    for (int i = 1; i <= 16; ++i) file += ",extra" + QByteArray::number(i);
    file += "\nRex,male" + QByteArray(",x").repeated(16) + "\n";
    const QString before = value(QStringLiteral("SELECT CustomName1 FROM settings"));
    const auto outcome = run(file);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Before you begin!"));
    EXPECT_TRUE(messages.shown()[0].text.startsWith(QStringLiteral("The column(s)  extra16 will not be imported")));
    EXPECT_EQ(outcome.end, exchange::CsvImportOutcome::End::Declined);
    EXPECT_EQ(animals(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT CustomName1 FROM settings")), before);
}

struct RefusedCase {
    const char* what;
    QByteArray bytes;
    char16_t delimiter; // 0: the delimiter name stands for no character
    const char* message;
};

class CsvRefused : public CsvAnimalImport, public ::testing::WithParamInterface<RefusedCase> {};

// Comparing the whole list of texts also checks that a refusal shows exactly one box and asks
// nothing before or after it.
TEST_P(CsvRefused, WritesNothing)
{
    const RefusedCase& c = GetParam();
    const auto outcome = run(c.bytes, c.delimiter ? QChar(c.delimiter) : QChar());
    EXPECT_EQ(outcome.end, exchange::CsvImportOutcome::End::Refused) << c.what;
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.what;
    EXPECT_EQ(animals(), 0) << c.what;
}

// The first file is well formed, and only the null delimiter makes it fail. In the third, name and
// seventy more headings make 71 columns, the smallest number over the limit.
INSTANTIATE_TEST_SUITE_P(
    Files, CsvRefused,
    ::testing::Values(
        RefusedCase{"the Ahnentafel entry", "name,sex\nRex,male\n", 0,
                    "The specified delimiter was not found between field names."},
        RefusedCase{"semicolons read as commas", "name;sex\nRex;male\n", u',',
                    "The specified delimiter was not found between field names."},
        RefusedCase{"more than 70 columns", QByteArray("name") + QByteArray(",c").repeated(70) + "\n", u',',
                    "This file has more than 70 columns and cannot be imported."},
        RefusedCase{"no name heading", "breed,sex\nLab,male\n", u',',
                    "The program cannot determine which column contains the animal name. Open your CSV file and make "
                    "sure your first row contains the column headers. Rename the animal name column -   NAME\nSee "
                    "Help for more details."}),
                         caseNames::ByField<&RefusedCase::what>{});

// The file has no sex column, and the answer Yes lets the import take the sex from the part an
// animal plays: Sire1 is named as a sire and Dam1 as a dam. Pup is nobody's parent and stays
// undefined.
TEST_F(CsvAnimalImport, MissingSexComesOnlyToThisRunsAnimals)
{
    addToHerd(QStringLiteral("Old Sire"));
    const QString oldSire = value(QStringLiteral("SELECT id FROM tree WHERE name = 'Old Sire'"));
    // Links Old Sire as a father by his id. He would qualify for "male" by the same reasoning, but
    // he was in the herd before this run and must stay as he was.
    addToHerd(QStringLiteral("Old Pup"), QStringLiteral("undefined"), oldSire);
    messages.answer(Answer::Yes);
    ASSERT_EQ(run("name,sire,dam\nSire1,,\nDam1,,\nPup,Sire1,Dam1\n").added, 3);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Missing field"));
    EXPECT_EQ(column(QStringLiteral("Sire1"), QStringLiteral("sex")), QStringLiteral("male"));
    EXPECT_EQ(column(QStringLiteral("Dam1"), QStringLiteral("sex")), QStringLiteral("female"));
    EXPECT_EQ(column(QStringLiteral("Pup"), QStringLiteral("sex")), QStringLiteral("undefined"));
    EXPECT_EQ(column(QStringLiteral("Old Sire"), QStringLiteral("sex")), QStringLiteral("undefined"));
}

// No answer is queued, and the question still has to end the run as Declined before either row is
// written.
TEST_F(CsvAnimalImport, MissingSexAnsweredNoWritesNothing)
{
    const auto outcome = run("name,sire\nSire1,\nPup,Sire1\n");
    EXPECT_EQ(outcome.end, exchange::CsvImportOutcome::End::Declined);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Missing field"));
    EXPECT_EQ(animals(), 0);
}

// Clashes are found without regard to case. "rex" meets Rex of the herd and is left out by No, the
// first Bella raises no question, and BELLA meets her and is added by Yes. With Rex that makes
// three animals. Answers are used up in the order queued, so the two lines below must follow the
// order of the rows.
TEST_F(CsvAnimalImport, ClashingNamesAreAskedAboutAgainstHerdAndEarlierRows)
{
    addToHerd(QStringLiteral("Rex"));
    messages.answer(Answer::No);  // rex, as the herd has him
    messages.answer(Answer::Yes); // the second Bella of the file
    const auto outcome = run("name,sex\nrex,male\nBella,female\nBELLA,female\n");
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_TRUE(messages.shown()[0].title.endsWith(QStringLiteral(" - rex")));
    // The box quotes the animal that was already there in its own spelling, Bella, and not the
    // BELLA of the row being asked about.
    EXPECT_TRUE(messages.shown()[1].text.contains(QStringLiteral("'Bella\n'")));
    EXPECT_EQ(outcome.added, 2);
    EXPECT_EQ(outcome.leftOut, 1);
    EXPECT_EQ(animals(), 3);
}

} // namespace

namespace {

// The ampersand is stored as -chr38-, so a parent's name has to be brought to the stored form
// before it is compared with the herd. A lookup with the raw text of the cell would find neither
// parent.
TEST_F(CsvAnimalImport, ParentsWithEscapedCharactersLink)
{
    ASSERT_EQ(run("name,sex,sire,dam\nTom & Jerry,male,,\nRose/Thorn,female,,\nPup,male,Tom & Jerry,Rose/Thorn\n").added, 3);
    EXPECT_EQ(fatherOf(QStringLiteral("Pup")), validate::rma(QStringLiteral("Tom & Jerry")));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM tree c JOIN tree m ON m.id = c.motherId WHERE c.name = 'Pup'")),
              QStringLiteral("1"));
    EXPECT_EQ(column(QStringLiteral("Pup"), QStringLiteral("ps")), QStringLiteral("Tom -chr38- Jerry"));
}

} // namespace

namespace {

// The loop writes 250001 rows below the heading, so the file is over the limit whether or not the
// heading is counted. The refusal comes as one message, and the rows read up to that point must be
// let go as well.
TEST_F(CsvAnimalImport, AFileLongerThanTheGridIsRefusedWhole)
{
    QByteArray file = "name,sex\n";
    file.reserve(250002 * 8);
    for (int i = 0; i <= 250000; ++i) file += "a" + QByteArray::number(i) + ",m\n";
    const auto outcome = run(file);
    EXPECT_EQ(outcome.end, exchange::CsvImportOutcome::End::Refused);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("This file has more than 250000 lines and cannot be imported.")});
    EXPECT_EQ(animals(), 0);
    // Nothing of the refused file is held.
    EXPECT_EQ(grid.usedRows(), 0);
    EXPECT_EQ(grid.heldCells(), 0);
}

} // namespace

namespace {

// Each heading the program's own animal list writes, read back into its own
// column; none of them takes a custom field.
struct HeadingCase {
    const char* heading;
    const char* cell;
    const char* column;   // where it lands; nullptr: nowhere (an id of the old herd)
    const char* expected; // as stored
    // Needed where the meaning of a heading depends on its neighbour: "Sold" is a flag when "Date
    // Sold" stands beside it, but holds the date of sale when it stands alone.
    const char* besideHeading = nullptr; // a heading the program writes beside it
    const char* besideCell = nullptr;
};

class ProgramHeadings : public CsvAnimalImport, public ::testing::WithParamInterface<HeadingCase> {
protected:
    // Ann is stored with a backtick where the file writes an apostrophe, so a contact's name must
    // be compared in its stored form. The fixed ids are what the breederId and ownerId cases
    // expect back.
    void SetUp() override
    {
        // Ids 1 and 2 of this herd; the files name them.
        ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO contacts (id, name) VALUES (1, ?), (2, ?)"),
                              {QStringLiteral("Ann`s Farm"), QStringLiteral("Bob")}));
    }
};

// gtest finds this overload through the namespace of its argument, so it has to stay in the same
// namespace as the struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const HeadingCase& c, std::ostream* os)
{
    *os << c.heading << " = " << c.cell;
}

// Quotes inside a field are not doubled, so the fields must not contain any. Commas are fine,
// which cases such as "Show,Pets" and "12,50" rely on.
QByteArray quoted(const QStringList& fields)
{
    return ("\"" + fields.join(QStringLiteral("\",\"")) + "\"").toUtf8();
}

TEST_P(ProgramHeadings, LandInTheirOwnColumn)
{
    const HeadingCase& c = GetParam();
    QStringList headings{QStringLiteral("Name"), QStringLiteral("Sex"), QString::fromUtf8(c.heading)};
    QStringList cells{QStringLiteral("Bella"), QStringLiteral("female"), QString::fromUtf8(c.cell)};
    if (c.besideHeading) {
        headings << QString::fromUtf8(c.besideHeading);
        cells << QString::fromUtf8(c.besideCell);
    }
    const auto outcome = run(quoted(headings) + "\n" + quoted(cells) + "\n");
    ASSERT_EQ(outcome.end, exchange::CsvImportOutcome::End::Imported);
    EXPECT_TRUE(messages.shown().empty());
    // Headings without a column of their own, such as the ids of the herd the file came from, have
    // no value to look up. For them the checks below are the whole test: no custom field taken and
    // no parent linked.
    if (c.column) {
        EXPECT_EQ(column(QStringLiteral("Bella"), QString::fromLatin1(c.column)), QString::fromUtf8(c.expected));
    }
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(value(QStringLiteral("SELECT coalesce(CustomName%1, '') FROM settings WHERE id = 1").arg(n)), QString());
        EXPECT_EQ(column(QStringLiteral("Bella"), QStringLiteral("coalesce(customField%1, '')").arg(n)), QString());
    }
    // The herd holds only Bella, so "Father" with Rex fills ps and must leave fatherId empty. The
    // numbers under FatherId and MotherId belong to another herd and must not turn into links
    // here.
    for (const char* link : {"fatherId", "motherId"})
        EXPECT_EQ(column(QStringLiteral("Bella"), QStringLiteral("coalesce(%1, '')").arg(QLatin1String(link))), QString());
}

// Contact cells are matched by name without regard to case, so "bob" gives 2. Carl and 999 match
// no contact and leave the column empty, and the animal is still added without a message.
INSTANTIATE_TEST_SUITE_P(
    ListCsv, ProgramHeadings,
    ::testing::Values(
        HeadingCase{"Id", "77", nullptr, nullptr}, HeadingCase{"FatherId", "78", nullptr, nullptr},
        HeadingCase{"MotherId", "79", nullptr, nullptr}, HeadingCase{"Colour", "Black", "colour", "Black"},
        HeadingCase{"Breed", "Lab", "breed", "Lab"}, HeadingCase{"Dob", "2021-05-02", "dob", "2021-05-02"},
        HeadingCase{"Notes", "Calm", "notes", "Calm"}, HeadingCase{"Father", "Rex", "ps", "Rex"},
        HeadingCase{"Mother", "Dot", "pd", "Dot"}, HeadingCase{"Cage", "C4", "cage", "C4"},
        HeadingCase{"Registration", "R-1", "tag", "R-1"}, HeadingCase{"Deceased", "True", "Deceased", "True"},
        HeadingCase{"Date Deceased", "2024-01-02", "dateDeceased", "2024-01-02"},
        HeadingCase{"Health", "Wormed", "health", "Wormed"}, HeadingCase{"Journal", "Shown twice", "journal", "Shown twice"},
        HeadingCase{"Call Name", "Bee", "callname", "Bee"}, HeadingCase{"Microchip", "985", "microchip", "985"},
        HeadingCase{"Sold", "True", "Sold", "True", "Date Sold", ""},
        HeadingCase{"Date Sold", "2023-03-04", "datesold", "2023-03-04", "Sold", "True"},
        HeadingCase{"Sold", "2023-03-04", "datesold", "2023-03-04"}, // alone, as other files have it
        HeadingCase{"Breeder", "True", "Breeder", "True"}, HeadingCase{"Owner", "True", "Owner", "True"},
        HeadingCase{"Prefix", "Ch", "prefix", "Ch"}, HeadingCase{"Suffix", "Jr", "suffix", "Jr"},
        HeadingCase{"Coi", "0.125", "coi", "0.125"},
        HeadingCase{"Purchased From", "Ann", "BoughtFrom", "Ann"},
        HeadingCase{"Purchase Date", "2020-01-01", "DateBought", "2020-01-01"},
        HeadingCase{"Purchase Price", "120", "purchasePrice", "120"},
        HeadingCase{"Leased", "True", "leased", "True"}, HeadingCase{"Retired", "True", "retired", "True"},
        HeadingCase{"Deceased Reason", "Old age", "deceasedReason", "Old age"},
        HeadingCase{"Group", "Show,Pets", "grouped", "Show,Pets"},
        HeadingCase{"Breeder Contact", "Ann's Farm", "breederId", "1"},
        HeadingCase{"Neutered", "True", "Neutered", "True"}, HeadingCase{"For Sale", "True", "forSale", "True"},
        HeadingCase{"Cycle", "1.2", "cycle", "1.2"}, HeadingCase{"Owner Contact", "bob", "ownerId", "2"},
        // The cycle as the record window stores it: four stage lengths joined by ".".
        HeadingCase{"Cycle", "3.2.14.5", "cycle", "3.2.14.5"}, HeadingCase{"Cycle", "...", "cycle", "..."},
        HeadingCase{"Cycle", "3.9.60.", "cycle", "3.9.60."},
        // A contact cell is an id only when it is one of this herd's contacts.
        HeadingCase{"Owner Contact", "Carl", "ownerId", ""}, HeadingCase{"Owner Contact", "2", "ownerId", "2"},
        HeadingCase{"Breeder Contact", "999", "breederId", ""}),
                         caseNames::Printed{});

// The status flags as the record window stores them, also without a column.
TEST_F(CsvAnimalImport, AnimalsWithoutFlagColumnsGetFalseFlags)
{
    ASSERT_EQ(run("name,sex\nRex,male\n").added, 1);
    for (const char* flag : {"Sold", "forSale", "Deceased", "Breeder", "Owner", "leased", "retired", "BirthEstimate",
                             "Neutered"}) {
        SCOPED_TRACE(flag);
        EXPECT_EQ(column(QStringLiteral("Rex"), QStringLiteral("coalesce(%1, 'NULL')").arg(QLatin1String(flag))),
                  QStringLiteral("False"));
    }
}

} // namespace

namespace {

// A value the import cannot read: the animal is added without it, and the
// line, column and value are named in the run's summary and the error log.
struct UnreadCase {
    const char* heading;
    const char* cell;
    const char* column;   // where the value would have gone
    // The text NULL stands for a column that holds no value, since the test reads it through
    // coalesce. The dates differ here: dob and DateBought end up as empty text, datesold and
    // dateDeceased as NULL.
    const char* stored;   // what the animal has there instead
};

void PrintTo(const UnreadCase& c, std::ostream* os)
{
    *os << c.heading << " = " << c.cell;
}

class UnreadValues : public CsvAnimalImport, public ::testing::WithParamInterface<UnreadCase> {
protected:
    void SetUp() override
    {
        baseVar().VelmoranFolder = files.path();
        Error::clearLog();
    }
    QString logText()
    {
        QFile log(Error::logFilePath());
        EXPECT_TRUE(log.open(QIODevice::ReadOnly));
        return QString::fromUtf8(log.readAll());
    }
    // A member rather than a local, so it exists before SetUp() changes baseVar(). As a member of
    // the derived class it is also destroyed before the temporary directory, which belongs to the
    // base.
    BaseVarGuard guard;
};

TEST_P(UnreadValues, AreNamedInTheSummaryAndTheLogAndTheAnimalIsStillAdded)
{
    const UnreadCase& c = GetParam();
    const QString heading = QString::fromUtf8(c.heading);
    QStringList headings{QStringLiteral("Name"), heading};
    QStringList bella{QStringLiteral("Bella"), QString::fromUtf8(c.cell)};
    QStringList rex{QStringLiteral("Rex"), QString()};
    // When the case is about Sex itself the column is already there, and adding it again would
    // give the file two of them.
    if (heading != QLatin1String("Sex")) {
        headings << QStringLiteral("Sex");
        bella << QStringLiteral("female");
        rex << QStringLiteral("male");
    }
    const QByteArray file = quoted(headings) + "\n" + quoted(rex) + "\n" + quoted(bella) + "\n";
    const auto outcome = run(file);
    ASSERT_EQ(outcome.end, exchange::CsvImportOutcome::End::Imported);
    EXPECT_EQ(outcome.added, 2);
    EXPECT_EQ(outcome.leftOut, 0);
    // The same line is expected in three places: in outcome.unread, below the summary in the box,
    // and in the log after the "CSV import: " prefix.
    const QString line = QStringLiteral("Line 3, column \"%1\": %2").arg(heading, QString::fromUtf8(c.cell));
    EXPECT_EQ(outcome.unread, QStringList{line});
    EXPECT_EQ(exchange::completedText(outcome), QStringLiteral("Operation completed: 2 added, 0 left out, 1 value not read"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("Operation completed: 2 added, 0 left out, 1 value not read\n\n"
                             "The animals were added without the values the import could not read:\n")
                  + line);
    EXPECT_TRUE(logText().contains(QStringLiteral("CSV import: ") + line + QLatin1Char('\n'))) << logText().toStdString();
    EXPECT_EQ(column(QStringLiteral("Bella"), QStringLiteral("coalesce(%1, 'NULL')").arg(QLatin1String(c.column))),
              QString::fromUtf8(c.stored));
}

// The dates have the right form but name days that do not exist, such as 31 February, month 13 or
// 31 April, so checking the pattern alone would let them through. "12,50" is not read as a price,
// whereas 12.50 is. The last cycle has five parts where the stored form has four.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, UnreadValues,
    ::testing::Values(UnreadCase{"Birth Date", "31/02/2024", "dob", ""},
                      UnreadCase{"Purchase Date", "2024-13-01", "DateBought", ""},
                      UnreadCase{"Date Sold", "soon", "datesold", "NULL"},
                      UnreadCase{"Date Deceased", "31/04/2020", "dateDeceased", "NULL"},
                      UnreadCase{"Sex", "gelding", "sex", "undefined"},
                      UnreadCase{"For Sale", "maybe", "forSale", "False"},
                      UnreadCase{"Neutered", "y", "Neutered", "False"},
                      UnreadCase{"Deceased", "alive", "Deceased", "False"},
                      UnreadCase{"Purchase Price", "12,50", "purchasePrice", ""},
                      UnreadCase{"Coi", "high", "coi", ""},
                      UnreadCase{"Cycle", "21 days", "cycle", ""},
                      UnreadCase{"Cycle", "3.2.14.5.1", "cycle", ""}),
                         caseNames::Printed{});

// Values the columns read, in the forms other programs write them: no summary.
TEST_F(CsvAnimalImport, ReadableValuesAreNotReported)
{
    const auto outcome = run("name,sex,birth date,deceased,date sold,purchase price,neutered\n"
                             "Rex,unknown,31/01/2024,no,yes,12.50,FALSE\n"
                             "Bella,F,2024-02-29,0,2023-03-04,,neutered\n");
    ASSERT_EQ(outcome.end, exchange::CsvImportOutcome::End::Imported);
    EXPECT_EQ(outcome.added, 2);
    EXPECT_TRUE(outcome.unread.isEmpty()) << outcome.unread.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(CsvAnimalImport, ManyUnreadValuesAreCountedAndTheSummaryNamesTheFirst)
{
    const BaseVarGuard guard;
    baseVar().VelmoranFolder = files.path();
    Error::clearLog();
    QByteArray file = "name,sex,dob\n";
    for (int i = 1; i <= 25; ++i) file += "Pup" + QByteArray::number(i) + ",male,31/02/2024\n";
    const auto outcome = run(file);
    EXPECT_EQ(outcome.added, 25);
    EXPECT_EQ(outcome.unread.size(), 25);
    ASSERT_EQ(messages.shown().size(), 1u);
    const QString text = messages.shown()[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Operation completed: 25 added, 0 left out, 25 values not read\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Line 21, column \"dob\": 31/02/2024\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("Line 22,")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("... and 5 more: see the error log.")));
    QFile log(Error::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()).count(QStringLiteral("CSV import: Line ")), 25);
}

// The missing log must not stop the import: the animal is added, the unread value is still told,
// and the remark about the log closes the same box.
TEST_F(CsvAnimalImport, ALogThatCannotBeWrittenIsSaidInTheSummary)
{
    const BaseVarGuard guard;
    baseVar().VelmoranFolder.clear(); // no data folder: no log
    const auto outcome = run("name,sex,dob\nRex,male,31/02/2024\n");
    EXPECT_EQ(outcome.added, 1);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.endsWith(QStringLiteral("\n(The error log could not be written.)")));
}

// Both parents of several rows, some linked and some refused: each refusal
// is told sires first, then dams, each in the file's order; by the exact name
// and by the name as typed alike.
TEST_F(CsvAnimalImport, TheParentsNotLinkedAreToldSiresFirstInTheFilesOrder)
{
    const BaseVarGuard guard;
    baseVar().VelmoranFolder = files.path();
    for (const bool byName : {true, false}) {
        SCOPED_TRACE(byName ? "exact names" : "names as typed");
        // Both passes use one database. Without emptying it, the second would meet Pip, Pop and
        // Pat from the first as clashing names.
        ASSERT_TRUE(herd.exec(QStringLiteral("DELETE FROM tree")));
        ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (name, sex, dob) VALUES ('Max', 'male', '2024-01-01'), "
                                             "('Bella', 'female', '2024-01-01'), ('Rex', 'male', '2010-01-01'), "
                                             "('Ruby', 'female', '2010-01-01')")));
        Error::clearLog();
        // The fixture's messages add up over the two passes, so a new box is judged by the growth
        // since this point.
        const size_t before = messages.shown().size();
        const auto outcome = run("name,sex,Birth Date,sire,dam\nPip,male,2023-05-01,Max,Bella\n"
                                 "Pop,female,2023-06-01,Max,Ruby\nPat,male,2023-07-01,Rex,Bella\n",
                                 QLatin1Char(','), byName);
        ASSERT_EQ(outcome.end, exchange::CsvImportOutcome::End::Imported) << outcome.error.toStdString();
        // Each entry ends in a blank because the same strings serve below as prefixes of the lines
        // in the box and the log. The blank makes sure the parent's name ends there and is not the
        // start of a longer one.
        QStringList told;
        for (const convert::RefusedParent& refused : outcome.refusedParents)
            told << refused.child + (refused.as == parentLink::Parent::Father ? QStringLiteral(": sire ") : QStringLiteral(": dam "))
                        + refused.parent + QLatin1Char(' ');
        const QStringList expected{QStringLiteral("Pip: sire Max "), QStringLiteral("Pop: sire Max "),
                                   QStringLiteral("Pip: dam Bella "), QStringLiteral("Pat: dam Bella ")};
        EXPECT_EQ(told, expected);
        EXPECT_EQ(fatherOf(QStringLiteral("Pat")), QStringLiteral("Rex"));
        EXPECT_EQ(value(QStringLiteral("SELECT coalesce(p.name, '') FROM tree c LEFT JOIN tree p ON p.id = c.motherId "
                                       "WHERE c.name = 'Pop'")),
                  QStringLiteral("Ruby"));
        // Of the three children only Pip is without any parent. A link refused on one side must
        // not cost the other side its link.
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM tree WHERE name IN ('Pip', 'Pop', 'Pat') "
                                       "AND coalesce(fatherId, '') = '' AND coalesce(motherId, '') = ''")),
                  QStringLiteral("1"));
        ASSERT_EQ(messages.shown().size(), before + 1);
        const QStringList lines = messages.shown().back().text.split(QLatin1Char('\n'));
        // One summary line, then one line for each refusal, and no line end after the last.
        ASSERT_EQ(lines.size(), 1 + expected.size()) << messages.shown().back().text.toStdString();
        for (qsizetype line = 0; line < expected.size(); ++line)
            EXPECT_TRUE(lines[line + 1].startsWith(expected[line])) << lines[line + 1].toStdString();
        QFile log(Error::logFilePath());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        QStringList logged;
        // The prefix "CSV import: " is 12 characters long, so mid(12) leaves the line as it is
        // told in the box.
        for (const QString& entry : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n')))
            if (entry.startsWith(QStringLiteral("CSV import: "))) logged << entry.mid(12);
        ASSERT_EQ(logged.size(), expected.size()) << logged.join(QLatin1Char('\n')).toStdString();
        for (qsizetype line = 0; line < expected.size(); ++line)
            EXPECT_TRUE(logged[line].startsWith(expected[line])) << logged[line].toStdString();
    }
}

class CsvNamesakes : public CsvAnimalImport, public ::testing::WithParamInterface<namesakeCases::Case> {};

TEST_P(CsvNamesakes, LinkOnlyAParentOfItsSexBornBeforeTheChild)
{
    const namesakeCases::Case& c = GetParam();
    const BaseVarGuard guard;
    baseVar().VelmoranFolder = files.path();
    Error::clearLog();
    (void)namesakeCases::addNamesakes(herd.connection(), c);
    // Fills the last two columns, sire and dam: ",Max" leaves the sire empty and names Max as the
    // dam, "Max," does the opposite.
    const QByteArray parent = c.dam ? ",Max" : "Max,";
    const auto outcome = run("name,sex,Birth Date,Sire Name,dam\nPup,male," + QByteArray(c.childDob) + "," + parent + "\n");
    ASSERT_EQ(outcome.end, exchange::CsvImportOutcome::End::Imported) << outcome.error.toStdString();
    namesakeCases::expectLinked(herd.connection(), c);
    QFile log(Error::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    // A link that was made has to be silent: no refusal, no box and no mention of the child in the
    // log.
    if (!namesakeCases::refused(c)) {
        EXPECT_TRUE(outcome.refusedParents.empty()) << c.what;
        EXPECT_TRUE(messages.shown().empty()) << c.what;
        EXPECT_FALSE(logged.contains(QStringLiteral("Pup"))) << c.what;
        return;
    }
    ASSERT_EQ(outcome.refusedParents.size(), 1u) << c.what;
    ASSERT_EQ(messages.shown().size(), 1u) << c.what;
    const QString told = messages.shown()[0].text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("1 parents not linked"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("\nPup: "))) << told.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("CSV import: Pup: "))) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral(" Max "))) << logged.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvNamesakes, ::testing::ValuesIn(namesakeCases::cases()),
                         caseNames::Printed{});

class CsvParentLoops : public CsvAnimalImport, public ::testing::WithParamInterface<parentLoopCases::Case> {};

TEST_P(CsvParentLoops, RefuseALinkThatMakesAnAnimalItsOwnAncestor)
{
    const parentLoopCases::Case& c = GetParam();
    const BaseVarGuard guard;
    baseVar().VelmoranFolder = files.path();
    // The fields are joined without quotes, so the names in the shared cases must not contain a
    // comma.
    QByteArray csv = "name,sex,sire,dam\n";
    for (const parentLoopCases::Animal& animal : c.animals)
        csv += QByteArray(animal.name) + ',' + animal.sex + ',' + animal.sire + ',' + animal.dam + '\n';
    // The links depend on how parents are looked up, so each loop is tried with both ways, on an
    // emptied herd and a cleared log.
    for (const bool byName : {true, false}) {
        SCOPED_TRACE(byName ? "exact names" : "names as typed");
        ASSERT_TRUE(herd.exec(QStringLiteral("DELETE FROM tree")));
        Error::clearLog();
        const size_t before = messages.shown().size();
        const auto outcome = run(csv, QLatin1Char(','), byName);
        ASSERT_EQ(outcome.end, exchange::CsvImportOutcome::End::Imported) << outcome.error.toStdString();
        parentLoopCases::expectLinked(herd.connection(), c);
        EXPECT_EQ(parentLoopCases::lines(outcome.refusedParents), parentLoopCases::expectedLines(c));
        // A box is due only when the case has refusals. The count is relative, because the first
        // pass may already have shown one.
        ASSERT_EQ(messages.shown().size(), before + (c.refused.isEmpty() ? 0 : 1));
        if (!c.refused.isEmpty()) parentLoopCases::expectTold(messages.shown().back().text, c);
        QFile log(Error::logFilePath());
        // A case with nothing refused may leave no log file at all. The file then stays unopened,
        // readAll() gives empty text, and expectLogged() still gets something to judge.
        ASSERT_TRUE(!log.exists() || log.open(QIODevice::ReadOnly));
        parentLoopCases::expectLogged(QString::fromUtf8(log.readAll()), QStringLiteral("CSV import"), c);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvParentLoops, ::testing::ValuesIn(parentLoopCases::cases()),
                         caseNames::Printed{});

} // namespace
