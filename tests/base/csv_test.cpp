#include "base/csv.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "support/furthestread.h"
#include "support/encodedtext.h"
#include "support/casenames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Rows = std::vector<QStringList>;

// Rows written and read back; the fields every spreadsheet export meets.
const Rows awkwardRows{
    {"plain", "with,comma", "with \"quotes\"", "\"", "\"\""},
    {"line\nbreak", "crlf\r\nbreak", "lone\rreturn", "", "trailing "},
    {" leading", "\t", "é ü 日本 🐕", "a;b", "\\back\\"},
    {""},
    {"", ""},
    {"last"},
};

std::vector<QStringList> readAll(QIODevice& device, QChar delimiter = QLatin1Char(','))
{
    csv::Reader reader(device, delimiter);
    std::vector<QStringList> rows;
    QStringList row;
    while (reader.next(row)) rows.push_back(row);
    EXPECT_FALSE(reader.failed()) << reader.errorString().toStdString();
    return rows;
}

// ------------------------------------------------------------ writing

struct FieldCase {
    QString text;
    QChar delimiter;
    QString written;
};

TEST(CsvTest, FieldsAreQuotedExactlyWhenTheyNeedIt)
{
    const QChar comma = QLatin1Char(',');
    const QChar semicolon = QLatin1Char(';');
    const std::vector<FieldCase> cases{
        {"plain", comma, "plain"},
        {"", comma, ""},
        {"inner blank", comma, "inner blank"},
        {"a,b", comma, "\"a,b\""},
        {"a,b", semicolon, "a,b"},
        {"a;b", semicolon, "\"a;b\""},
        {"say \"hi\"", comma, "\"say \"\"hi\"\"\""},
        {"\"", comma, "\"\"\"\""},
        {"two\nlines", comma, "\"two\nlines\""},
        {"two\r\nlines", comma, "\"two\r\nlines\""},
        {"cr\ronly", comma, "\"cr\ronly\""},
        {" lead", comma, "\" lead\""},
        {"trail ", comma, "\"trail \""},
        {"\ttab", comma, "\"\ttab\""},
        {"é", comma, "é"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(csv::field(c.text, c.delimiter), c.written);
    }
}

TEST(CsvTest, LinesJoinFieldsAndNeverLeaveALoneEmptyFieldBlank)
{
    EXPECT_EQ(csv::line({"a", "b,c", ""}), "a,\"b,c\",");
    EXPECT_EQ(csv::line({""}), "\"\"");
    EXPECT_EQ(csv::line({"", ""}), ",");
    EXPECT_EQ(csv::line({"a", "b"}, QLatin1Char(';')), "a;b");
}

// Some programs want every field quoted, some in apostrophes: only the
// chosen character is doubled inside, whatever else the field holds.
TEST(CsvTest, EveryFieldQuotedInTheChosenCharacterDoublesOnlyThatCharacter)
{
    const QChar comma = QLatin1Char(',');
    const QChar tab = QLatin1Char('\t');
    const QChar doubleQuote = QLatin1Char('"');
    const QChar apostrophe = QLatin1Char('\'');
    struct Case {
        QString text;
        csv::LineFormat format;
        QString written;
    };
    const std::vector<Case> cases{
        {"plain", {comma, doubleQuote}, "\"plain\""},
        {"", {comma, doubleQuote}, "\"\""},
        {"", {tab, apostrophe}, "''"},
        {"a,b", {comma, doubleQuote}, "\"a,b\""},
        {"say \"hi\"", {comma, doubleQuote}, "\"say \"\"hi\"\"\""},
        {"say \"hi\"", {tab, apostrophe}, "'say \"hi\"'"},
        {"it's", {tab, apostrophe}, "'it''s'"},
        {"it's", {comma, doubleQuote}, "\"it's\""},
        {"two\nlines", {comma, apostrophe}, "'two\nlines'"},
        {" lead", {comma, apostrophe}, "' lead'"},
        // Without a character of its own a field is quoted only where needed.
        {"plain", {comma, QChar()}, "plain"},
        {"it's", {comma, QChar()}, "it's"},
        {" lead", {comma, QChar()}, "\" lead\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(csv::field(c.text, c.format), c.written);
    }
    EXPECT_EQ(csv::line({"a", "", "b'c"}, csv::LineFormat{QLatin1Char(':'), apostrophe}), "'a':'':'b''c'");
    EXPECT_EQ(csv::line({""}, csv::LineFormat{comma, apostrophe}), "''");
    EXPECT_EQ(csv::line({""}, csv::LineFormat{comma, QChar()}), "\"\"");
    EXPECT_EQ(csv::line({}, csv::LineFormat{comma, doubleQuote}), "");
}

TEST(CsvTest, ALineWithEveryFieldInDoubleQuotesReadsBackWhole)
{
    const QStringList fields{"a,b", "say \"hi\"", "", "two\nlines", " lead"};
    const QString written = csv::line(fields, csv::LineFormat{QLatin1Char(','), QLatin1Char('"')});
    EXPECT_EQ(csv::parse(written), Rows{fields});
}

TEST(CsvTest, WriterEndsRowsWithCrLfInUtf8WithAnOptionalByteOrderMark)
{
    csv::Writer plain;
    ASSERT_TRUE(plain.writeRow({"é", "x"}));
    ASSERT_TRUE(plain.writeRow({"y"}));
    EXPECT_EQ(plain.bytes(), QByteArray("\xC3\xA9,x\r\ny\r\n"));

    csv::Writer marked(csv::WriterOptions{QLatin1Char(';'), true});
    ASSERT_TRUE(marked.writeRow({"a", "b"}));
    ASSERT_TRUE(marked.writeRow({"c"}));
    EXPECT_EQ(marked.bytes(), QByteArray("\xEF\xBB\xBF" "a;b\r\nc\r\n"));
}

TEST(CsvTest, WriterReportsADeviceThatRefusesAndWritesNothingAfter)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.csv");
    {
        QFile seed(path);
        ASSERT_TRUE(seed.open(QIODevice::WriteOnly));
    }
    QFile readOnly(path);
    ASSERT_TRUE(readOnly.open(QIODevice::ReadOnly));
    csv::Writer writer(readOnly);

    EXPECT_FALSE(writer.writeRow({"a"}));
    EXPECT_TRUE(writer.failed());
    EXPECT_FALSE(writer.errorString().isEmpty());
    EXPECT_FALSE(writer.writeRow({"b"}));
}

// ------------------------------------------------------------ reading

struct ParseCase {
    const char* name;
    QString text;
    Rows rows;
};

TEST(CsvTest, ParseReadsWhatSpreadsheetsWrite)
{
    const std::vector<ParseCase> cases{
        {"nothing", "", {}},
        {"one row", "a,b,c", {{"a", "b", "c"}}},
        {"CRLF rows", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"LF rows", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"CR rows", "a,b\rc,d", {{"a", "b"}, {"c", "d"}}},
        {"mixed endings", "a\r\nb\nc\rd", {{"a"}, {"b"}, {"c"}, {"d"}}},
        {"trailing CRLF adds no row", "a\r\nb\r\n", {{"a"}, {"b"}}},
        {"trailing CR adds no row", "a\rb\r", {{"a"}, {"b"}}},
        {"blank line inside", "a\r\n\r\nb", {{"a"}, {""}, {"b"}}},
        {"only a line ending", "\r\n", {{""}}},
        {"empty fields kept", "a,,c\r\n,\r\nd,", {{"a", "", "c"}, {"", ""}, {"d", ""}}},
        {"quoted delimiter", "\"a,b\",c", {{"a,b", "c"}}},
        {"doubled quotes", "\"say \"\"hi\"\"\",x", {{"say \"hi\"", "x"}}},
        {"quoted empty", "\"\",\"\"", {{"", ""}}},
        {"only a quote", "\"\"\"\"", {{"\""}}},
        {"line breaks in quotes", "\"a\r\nb\nc\rd\",e\r\nf", {{"a\r\nb\nc\rd", "e"}, {"f"}}},
        {"blanks kept", " a , b ", {{" a ", " b "}}},
        {"unterminated quote takes the rest", "a,\"b,c\r\nd,e", {{"a", "b,c\r\nd,e"}}},
        {"quote inside an unquoted field", "ab\"c,d", {{"ab\"c", "d"}}},
        {"text after a closing quote", "\"ab\"cd,e", {{"abcd", "e"}}},
        {"byte order mark", QString(QChar(0xFEFF)) + "a,b", {{"a", "b"}}},
        {"non-ASCII", "é,日本,🐕", {{"é", "日本", "🐕"}}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(csv::parse(c.text), c.rows);
        QByteArray bytes = c.text.toUtf8();
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_EQ(readAll(buffer), c.rows);
    }
}

TEST(CsvTest, ParseTakesAnyDelimiter)
{
    EXPECT_EQ(csv::parse("a;\"b;c\";d,e", QLatin1Char(';')), Rows({{"a", "b;c", "d,e"}}));
    EXPECT_EQ(csv::parse("a\tb", QLatin1Char('\t')), Rows({{"a", "b"}}));
}

TEST(CsvTest, RowsSurviveARoundTrip)
{
    const QChar delimiters[] = {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t')};
    for (const QChar delimiter : delimiters) {
        SCOPED_TRACE(QString(delimiter).toStdString());
        csv::Writer writer(csv::WriterOptions{delimiter, true});
        for (const QStringList& row : awkwardRows) ASSERT_TRUE(writer.writeRow(row));

        EXPECT_EQ(csv::parse(QString::fromUtf8(writer.bytes()), delimiter), awkwardRows);
        QByteArray bytes = writer.bytes();
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_EQ(readAll(buffer, delimiter), awkwardRows);
    }
}

// The scanner gets a file in pieces: wherever the cut falls (inside a CRLF,
// between doubled quotes, inside a quoted line break), the rows are the same.
TEST(CsvTest, ScannerReadsTheSameWhereverThePiecesAreCut)
{
    csv::Writer writer;
    for (const QStringList& row : awkwardRows) ASSERT_TRUE(writer.writeRow(row));
    const QString text = QString::fromUtf8(writer.bytes()) + QStringLiteral("\"open,\"\"end");
    const Rows whole = csv::parse(text);
    for (qsizetype cut = 0; cut <= text.size(); ++cut) {
        SCOPED_TRACE(cut);
        csv::RowScanner scanner;
        std::deque<QStringList> rows;
        scanner.feed(QStringView(text).left(cut), rows);
        scanner.feed(QStringView(text).mid(cut), rows);
        scanner.finish(rows);
        ASSERT_EQ(Rows(rows.begin(), rows.end()), whole);
    }
}

// The reader reads a chunk at a time: a UTF-8 letter cut between chunks
// still reads whole.
TEST(CsvTest, ReaderJoinsLettersCutBetweenChunks)
{
    const QString letters = QStringLiteral("é日🐕");
    for (int shift = 0; shift < 4; ++shift) {
        SCOPED_TRACE(shift);
        const QString padding((1 << 16) - 2 + shift, QLatin1Char('p'));
        const Rows rows{{padding + letters, "x"}, {letters}};
        csv::Writer writer;
        for (const QStringList& row : rows) ASSERT_TRUE(writer.writeRow(row));
        QByteArray bytes = writer.bytes();
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));

        EXPECT_EQ(readAll(buffer), rows);
    }
}

TEST(CsvTest, ReaderGoesThroughABigFileRowByRow)
{
    constexpr int rowCount = 250'000;
    QTemporaryDir dir;
    const QString path = dir.filePath("big.csv");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        csv::Writer writer(file);
        for (int i = 0; i < rowCount; ++i) {
            ASSERT_TRUE(writer.writeRow({QString::number(i), QStringLiteral("Rex, the %1").arg(i), "a\r\nb"}));
        }
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    csv::Reader reader(file);
    QStringList row;
    int count = 0;
    while (reader.next(row)) {
        if (row != QStringList({QString::number(count), QStringLiteral("Rex, the %1").arg(count), "a\r\nb"})) {
            FAIL() << "row " << count << " reads " << row.join(QLatin1Char('|')).toStdString();
        }
        ++count;
    }
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(count, rowCount);
}

TEST(CsvTest, ReaderReportsADeviceThatCannotBeRead)
{
    QBuffer closed;
    csv::Reader reader(closed);
    QStringList row;
    EXPECT_FALSE(reader.next(row));
    EXPECT_TRUE(reader.failed());
}

struct EncodingCase {
    const char* what;
    QByteArray bytes;
    Rows rows;
    textEncoding::Encoding encoding;
    qint64 strayBytes;
};

class ReaderEncodings : public ::testing::TestWithParam<EncodingCase> {};

// Every letter kept: the encoding a mark names, else UTF-8 with only the
// bytes of no UTF-8 character read as Windows-1252.
TEST_P(ReaderEncodings, KeepEveryLetter)
{
    const EncodingCase& c = GetParam();
    QByteArray bytes = c.bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    csv::Reader reader(buffer);
    std::vector<QStringList> rows;
    QStringList row;
    while (reader.next(row)) rows.push_back(row);
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(reader.reading().encoding, c.encoding);
    EXPECT_EQ(reader.reading().strayBytes, c.strayBytes);
}

QByteArray asciiLines(int count)
{
    QByteArray lines;
    for (int i = 0; i < count; ++i) lines += "padding line,x\n";
    return lines;
}

Rows asciiRows(int count)
{
    return Rows(static_cast<size_t>(count), QStringList{"padding line", "x"});
}

Rows withRow(Rows rows, const QStringList& row)
{
    rows.push_back(row);
    return rows;
}

const QString accented = QStringLiteral("\u00C9mile Br\u00FBl\u00E9,\u20AC 5 \U0001F415\r\n");
const QStringList accentedRow{QStringLiteral("\u00C9mile Br\u00FBl\u00E9"), QStringLiteral("\u20AC 5 \U0001F415")};

INSTANTIATE_TEST_SUITE_P(
    Files, ReaderEncodings,
    ::testing::Values(
        EncodingCase{"utf8", "M\xC3\xBCller,\xE2\x82\xAC\r\n", {{"M\u00FCller", "\u20AC"}}, textEncoding::Encoding::Utf8, 0},
        EncodingCase{"utf8 with its mark", "\xEF\xBB\xBF" + accented.toUtf8(), {accentedRow}, textEncoding::Encoding::Utf8, 0},
        EncodingCase{"utf16 le with its mark", encodedText::utf16(accented, true), {accentedRow}, textEncoding::Encoding::Utf16LittleEndian, 0},
        EncodingCase{"utf16 be with its mark", encodedText::utf16(accented, false), {accentedRow}, textEncoding::Encoding::Utf16BigEndian, 0},
        EncodingCase{"latin1", "M\xFCller K\xE4tzchen,female,Gr\xFCn\r\n", {{"M\u00FCller K\u00E4tzchen", "female", "Gr\u00FCn"}},
                     textEncoding::Encoding::Utf8, 3},
        EncodingCase{"windows1252", "\x80 5,\x93Rex\x94,C\x9Cur\n", {{"\u20AC 5", "\u201CRex\u201D", "C\u0153ur"}},
                     textEncoding::Encoding::Utf8, 4},
        EncodingCase{"byte order mark before latin1", "\xEF\xBB\xBF" "caf\xE9,x\n", {{"caf\u00E9", "x"}},
                     textEncoding::Encoding::Utf8, 1},
        // The byte that is not UTF-8 lies past the first chunk read.
        EncodingCase{"latin1 after a long start", asciiLines(5000) + "caf\xE9,x\n",
                     withRow(asciiRows(5000), {"caf\u00E9", "x"}), textEncoding::Encoding::Utf8, 1},
        // One stray byte far in leaves every UTF-8 letter before and after it whole.
        EncodingCase{"utf8 with a stray byte far in", accented.toUtf8() + asciiLines(9000) + "a\xFF,x\n" + accented.toUtf8(),
                     [] {
                         Rows rows{accentedRow};
                         for (const QStringList& padding : asciiRows(9000)) rows.push_back(padding);
                         rows.push_back({"a\u00FF", "x"});
                         rows.push_back(accentedRow);
                         return rows;
                     }(),
                     textEncoding::Encoding::Utf8, 1}),
    caseNames::ByField<&EncodingCase::what>{});

// A device that cannot go back to its start.
class SequentialBuffer : public QBuffer {
public:
    using QBuffer::QBuffer;
    bool isSequential() const override { return true; }
};

TEST(CsvTest, ReaderKeepsEveryLetterOfADeviceThatCannotSeek)
{
    QByteArray bytes("caf\xE9,x\r\n");
    SequentialBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    csv::Reader reader(buffer);
    QStringList row;
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(row, QStringList({QStringLiteral("caf\u00E9"), "x"}));
    EXPECT_TRUE(reader.reading().windows1252());
}

// A row is read from the bytes it needs: the reader never goes through the
// file ahead of its rows (to learn its encoding or otherwise).
TEST(CsvTest, ReaderReadsOnlyAsFarAsItsRows)
{
    QByteArray bytes = "name,sex\n" + asciiLines(200000) + "caf\xE9,x\n";
    FurthestRead buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    csv::Reader reader(buffer);
    QStringList row;
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(row, QStringList({"name", "sex"}));
    EXPECT_LE(buffer.furthest, 1 << 16);
    EXPECT_LT(buffer.furthest, bytes.size() / 10);
}

} // namespace
