#include "base/textencoding.h"
#include "support/casenames.h"
#include "support/encodedtext.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using textEncoding::Encoding;

struct DecodeCase {
    const char* what;
    QByteArray bytes;
    QString text;
    Encoding encoding;
    qint64 strayBytes;
    qint64 unpaired = 0;
};

class Decoding : public ::testing::TestWithParam<DecodeCase> {};

QString decodedInPieces(const QByteArray& bytes, qsizetype piece, textEncoding::Reading& reading)
{
    textEncoding::Decoder decoder;
    QString text;
    for (qsizetype at = 0; at < bytes.size(); at += piece) text += decoder.decode(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
    text += decoder.finish();
    reading = decoder.reading();
    return text;
}

// Whole, a byte at a time and in threes: a mark, a character or a UTF-16
// pair cut between pieces reads as when whole.
TEST_P(Decoding, KeepsEveryLetter)
{
    const DecodeCase& c = GetParam();
    for (const qsizetype piece : {c.bytes.size() + 1, qsizetype(1), qsizetype(3)}) {
        textEncoding::Reading reading;
        EXPECT_EQ(decodedInPieces(c.bytes, piece, reading), c.text) << c.what << ", pieces of " << piece;
        EXPECT_EQ(reading.encoding, c.encoding) << c.what;
        EXPECT_EQ(reading.strayBytes, c.strayBytes) << c.what << ", pieces of " << piece;
        EXPECT_EQ(reading.unpaired, c.unpaired) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, Decoding,
    ::testing::Values(
        DecodeCase{"ascii", "Rex,male", "Rex,male", Encoding::Utf8, 0},
        DecodeCase{"nothing", "", "", Encoding::Utf8, 0},
        DecodeCase{"one byte", "R", "R", Encoding::Utf8, 0},
        DecodeCase{"letters of two three and four bytes", "M\xC3\xBCller \xE2\x82\xAC \xF0\x9F\x90\x95",
                   QStringLiteral("M\u00FCller \u20AC \U0001F415"), Encoding::Utf8, 0},
        DecodeCase{"utf8 mark", "\xEF\xBB\xBF" "\xC3\x89mile", QStringLiteral("\u00C9mile"), Encoding::Utf8, 0},
        DecodeCase{"a second mark is a letter", "\xEF\xBB\xBF\xEF\xBB\xBF" "a", QStringLiteral("\uFEFFa"), Encoding::Utf8, 0},
        DecodeCase{"utf16 little-endian mark", QByteArray("\xFF\xFE" "\xC9\x00m\x00\x3D\xD8\x15\xDC\n\x00", 12),
                   QStringLiteral("\u00C9m\U0001F415\n"), Encoding::Utf16LittleEndian, 0},
        DecodeCase{"utf16 big-endian mark", QByteArray("\xFE\xFF" "\x00\xC9\x00m\xD8\x3D\xDC\x15\x00\n", 12),
                   QStringLiteral("\u00C9m\U0001F415\n"), Encoding::Utf16BigEndian, 0},
        DecodeCase{"utf16 half of a pair alone and an odd last byte", QByteArray("\xFF\xFE" "\x3D\xD8" "a\x00" "b", 7),
                   QStringLiteral("\uFFFDa\uFFFD"), Encoding::Utf16LittleEndian, 0, 2},
        DecodeCase{"latin1 letter", "M\xFCller", QStringLiteral("M\u00FCller"), Encoding::Utf8, 1},
        DecodeCase{"windows1252 euro", "\x80", QStringLiteral("\u20AC"), Encoding::Utf8, 1},
        DecodeCase{"a continuation byte alone", "a\xA9", QStringLiteral("a\u00A9"), Encoding::Utf8, 1},
        DecodeCase{"overlong two bytes", QByteArray("\xC0\x80", 2), QStringLiteral("\u00C0\u20AC"), Encoding::Utf8, 2},
        DecodeCase{"overlong three bytes", "\xE0\x80\x80", QStringLiteral("\u00E0\u20AC\u20AC"), Encoding::Utf8, 3},
        DecodeCase{"surrogate half", "\xED\xA0\x80", QStringLiteral("\u00ED\u00A0\u20AC"), Encoding::Utf8, 3},
        DecodeCase{"above U+10FFFF", "\xF4\x90\x80\x80", QStringLiteral("\u00F4\u0090\u20AC\u20AC"), Encoding::Utf8, 4},
        DecodeCase{"letter cut at the end", "ok\xE2\x82", QStringLiteral("ok\u00E2\u201A"), Encoding::Utf8, 2},
        DecodeCase{"lead before ascii", "\xC3" "a", QStringLiteral("\u00C3a"), Encoding::Utf8, 1},
        // Only the byte of no character is read as Windows-1252.
        DecodeCase{"utf8 with a stray byte", "\xC3\x89mile \xFF Br\xC3\xBBl\xC3\xA9",
                   QStringLiteral("\u00C9mile \u00FF Br\u00FBl\u00E9"), Encoding::Utf8, 1},
        DecodeCase{"a mark after a stray byte is a letter", "\xFF\xEF\xBB\xBF", QStringLiteral("\u00FF\uFEFF"), Encoding::Utf8, 1},
        // Without a mark the NUL bytes tell UTF-16 and UTF-32.
        DecodeCase{"utf16 le without a mark", QByteArray("a\0,\0\x41\x01\n\0", 8), QStringLiteral("a,\u0141\n"),
                   Encoding::Utf16LittleEndian, 0},
        DecodeCase{"utf16 be without a mark", QByteArray("\0a\0,\x03\x95\0\n", 8), QStringLiteral("a,\u0395\n"),
                   Encoding::Utf16BigEndian, 0},
        DecodeCase{"utf32 le mark", QByteArray("\xFF\xFE\0\0" "\x15\xF4\x01\0" "\n\0\0\0", 12),
                   QStringLiteral("\U0001F415\n"), Encoding::Utf32LittleEndian, 0},
        DecodeCase{"utf32 be mark", QByteArray("\0\0\xFE\xFF" "\0\x01\xF4\x15" "\0\0\0\n", 12),
                   QStringLiteral("\U0001F415\n"), Encoding::Utf32BigEndian, 0},
        DecodeCase{"utf32 le without a mark", QByteArray("a\0\0\0" "\x15\xF4\x01\0" "\xAC\x20\0\0", 12),
                   QStringLiteral("a\U0001F415\u20AC"), Encoding::Utf32LittleEndian, 0},
        DecodeCase{"utf32 be without a mark", QByteArray("\0\0\0a" "\0\x01\xF4\x15", 8), QStringLiteral("a\U0001F415"),
                   Encoding::Utf32BigEndian, 0},
        DecodeCase{"utf32 cut at the end", QByteArray("\xFF\xFE\0\0" "a\0\0\0" "b\0", 10), QStringLiteral("a\uFFFD"),
                   Encoding::Utf32LittleEndian, 0, 1},
        // NULs on both sides of the units: no UTF-16.
        DecodeCase{"nuls on both sides in utf8 text", QByteArray("R\0ex\0,male\n", 12),
                   QString::fromUtf8("R\0ex\0,male\n", 12), Encoding::Utf8, 0},
        // A DOS end-of-file mark after the last letter ends the text.
        DecodeCase{"an end of file mark", "Rex,male\r\n\x1A", "Rex,male\r\n", Encoding::Utf8, 0},
        DecodeCase{"end of file marks after a code page letter", "M\xFCller\x1A\x1A", QStringLiteral("M\u00FCller"),
                   Encoding::Utf8, 1},
        DecodeCase{"an end of file mark in utf16", QByteArray("\xFF\xFE" "a\0\x1A\0", 6), "a", Encoding::Utf16LittleEndian, 0},
        DecodeCase{"an end of file mark in utf16 without a mark",
                   QByteArray("\x1F\x04,\0\x30\x04\r\0\n\0\x1A\0", 12), QStringLiteral("\u041F,\u0430\r\n"),
                   Encoding::Utf16LittleEndian, 0},
        DecodeCase{"an end of file mark inside the text stays", "a\x1A" "b\x1A", QStringLiteral("a\u001Ab"), Encoding::Utf8, 0}),
    caseNames::ByField<&DecodeCase::what>{});

namespace {

// A file as a spreadsheet saves its animals: a heading row, then a row per
// animal of its name, sex and a long note, the names and notes in one
// script and the rest ASCII (in UTF-16 under a fifth of the units hold a
// NUL), long enough to fill the first 4 KB.
QString animalsFile(const QStringList& names, const QString& note)
{
    QString text = QStringLiteral("Name,Sex,Notes\r\n");
    for (int row = 0; text.size() < 3000; ++row)
        text += names[row % names.size()] + QStringLiteral(",female,") + QString(note).remove(QLatin1Char(' ')).repeated(6)
                + QStringLiteral("\r\n");
    return text;
}

struct Script {
    const char* name;
    QStringList names;
    QString note;
};

const Script scripts[] = {
    {"Greek", {QStringLiteral("\u0395\u03BB\u03AD\u03BD\u03B7"), QStringLiteral("\u0391\u03B8\u03B7\u03BD\u03AC")},
     QStringLiteral("\u039A\u03B1\u03BB\u03AE \u03BC\u03B7\u03C4\u03AD\u03C1\u03B1 \u03AE\u03C1\u03B5\u03BC\u03B7 \u03BA\u03B1\u03B9 \u03C5\u03B3\u03B9\u03AE\u03C2")},
    {"Cyrillic", {QStringLiteral("\u0421\u0432\u0435\u0442\u043B\u0430\u043D\u0430"), QStringLiteral("\u0411\u043E\u0440\u0438\u0441")},
     QStringLiteral("\u0421\u043F\u043E\u043A\u043E\u0439\u043D\u0430\u044F \u043C\u0430\u0442\u044C \u0445\u043E\u0440\u043E\u0448\u0435\u0433\u043E \u0437\u0434\u043E\u0440\u043E\u0432\u044C\u044F")},
    {"Arabic", {QStringLiteral("\u0641\u0627\u0637\u0645\u0629"), QStringLiteral("\u0644\u064A\u0644\u0649")},
     QStringLiteral("\u0623\u0645 \u0647\u0627\u062F\u0626\u0629 \u0628\u0635\u062D\u0629 \u062C\u064A\u062F\u0629")},
    {"Hebrew", {QStringLiteral("\u05E9\u05E8\u05D4"), QStringLiteral("\u05D3\u05D5\u05D3")},
     QStringLiteral("\u05D0\u05DD \u05E8\u05D2\u05D5\u05E2\u05D4 \u05D1\u05E8\u05D9\u05D0\u05D4 \u05DE\u05D0\u05D5\u05D3")},
    {"Armenian", {QStringLiteral("\u0531\u0576\u056B"), QStringLiteral("\u0531\u0580\u0561\u0574")},
     QStringLiteral("\u0540\u0561\u0576\u0563\u056B\u057D\u057F \u0574\u0561\u0575\u0580 \u056C\u0561\u057E")},
    {"Georgian", {QStringLiteral("\u10DC\u10D8\u10DC\u10DD"), QStringLiteral("\u10D2\u10D8\u10DD\u10E0\u10D2\u10D8")},
     QStringLiteral("\u10DB\u10E8\u10D5\u10D8\u10D3\u10D8 \u10D3\u10D4\u10D3\u10D0 \u10D9\u10D0\u10E0\u10D2\u10D8")},
    {"Thai", {QStringLiteral("\u0E2A\u0E21\u0E28\u0E23\u0E35"), QStringLiteral("\u0E21\u0E30\u0E25\u0E34")},
     QStringLiteral("\u0E41\u0E21\u0E48\u0E17\u0E35\u0E48\u0E2A\u0E07\u0E1A \u0E2A\u0E38\u0E02\u0E20\u0E32\u0E1E\u0E14\u0E35")},
    // U+4E00 and U+5B50 hold a NUL byte of their own, on the other side.
    {"CJK", {QStringLiteral("\u4E00\u90CE"), QStringLiteral("\u82B1\u5B50")},
     QStringLiteral("\u5065\u5EB7\u306A\u6BCD\u89AA\u3000\u6E29\u548C\u306A\u6027\u683C")},
    // U+1F600's second half, U+DE00, holds a NUL too.
    {"emoji", {QStringLiteral("Rex\U0001F600"), QStringLiteral("\U0001F415\U0001F415")},
     QStringLiteral("\U0001F436\U0001F431\U0001F42D \U0001F439")},
};

QByteArray withoutMark(const QString& text, Encoding encoding)
{
    const bool little = encoding == Encoding::Utf16LittleEndian || encoding == Encoding::Utf32LittleEndian;
    const bool wide = encoding == Encoding::Utf32LittleEndian || encoding == Encoding::Utf32BigEndian;
    return wide ? encodedText::utf32(text, little).mid(4) : encodedText::utf16(text, little).mid(2);
}

struct UnmarkedCase {
    std::string what;
    QByteArray bytes;
    QString text;
    Encoding encoding;
};

std::vector<UnmarkedCase> unmarkedCases()
{
    std::vector<UnmarkedCase> cases;
    const std::pair<const char*, Encoding> encodings[] = {{"utf16 le", Encoding::Utf16LittleEndian},
                                                           {"utf16 be", Encoding::Utf16BigEndian},
                                                           {"utf32 le", Encoding::Utf32LittleEndian},
                                                           {"utf32 be", Encoding::Utf32BigEndian}};
    for (const Script& script : scripts) {
        const QString text = animalsFile(script.names, script.note);
        for (const auto& [name, encoding] : encodings)
            cases.push_back({std::string(script.name) + " " + name, withoutMark(text, encoding), text, encoding});
        // The same letters in UTF-8 are UTF-8.
        cases.push_back({std::string(script.name) + " utf8", text.toUtf8(), text, Encoding::Utf8});
    }
    return cases;
}

class UnmarkedUnicode : public ::testing::TestWithParam<UnmarkedCase> {};

// Text mostly in another script than Latin holds NULs only in its delimiters
// and line ends: few, but all on one side of the units.
TEST_P(UnmarkedUnicode, IsToldByWhereItsNulsFall)
{
    const UnmarkedCase& c = GetParam();
    for (const qsizetype piece : {c.bytes.size() + 1, qsizetype(1)}) {
        textEncoding::Reading reading;
        EXPECT_EQ(decodedInPieces(c.bytes, piece, reading), c.text) << c.what;
        EXPECT_EQ(reading.encoding, c.encoding) << c.what;
        EXPECT_FALSE(reading.binary) << c.what;
        EXPECT_EQ(reading.strayBytes, 0) << c.what;
        EXPECT_EQ(reading.unpaired, 0) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, UnmarkedUnicode, ::testing::ValuesIn(unmarkedCases()),
                         caseNames::ByField<&UnmarkedCase::what>{});

struct CodePageCase {
    const char* what;
    QByteArray bytes;
    QString text; // as Windows-1252 reads it
};

class CodePageFiles : public ::testing::TestWithParam<CodePageCase> {};

// Files of an 8-bit code page hold no NUL: none is taken for UTF-16 or
// UTF-32, and each byte keeps a letter.
TEST_P(CodePageFiles, AreNoUnicodeOfTwoOrFourBytes)
{
    const CodePageCase& c = GetParam();
    textEncoding::Reading reading;
    EXPECT_EQ(textEncoding::decode(c.bytes, &reading), c.text) << c.what;
    EXPECT_EQ(reading.encoding, Encoding::Utf8) << c.what;
    EXPECT_TRUE(reading.windows1252()) << c.what;
    EXPECT_FALSE(reading.binary) << c.what;
}

QByteArray repeated(const QByteArray& row)
{
    QByteArray bytes = "Name,Sex,Notes\r\n";
    while (bytes.size() < 5000) bytes += row;
    return bytes;
}

QString repeatedText(const QString& row)
{
    QString text = QStringLiteral("Name,Sex,Notes\r\n");
    while (text.size() < 5000) text += row;
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, CodePageFiles,
    ::testing::Values(
        CodePageCase{"latin1", repeated("M\xFCller,female,K\xE4tzchen \xE9l\xE8ve \xF1\r\n"),
                     repeatedText(QStringLiteral("M\u00FCller,female,K\u00E4tzchen \u00E9l\u00E8ve \u00F1\r\n"))},
        CodePageCase{"windows1252", repeated("\x93" "Bo\x94,male,\x80 12 \x9Cuvre \x8A\r\n"),
                     repeatedText(QStringLiteral("\u201CBo\u201D,male,\u20AC 12 \u0153uvre \u0160\r\n"))},
        // Mac Roman's letters are read as Windows-1252's, every byte kept.
        CodePageCase{"mac roman", repeated("Caf\x8E,female,\x8A" "a \x9F" "ber \x87t\x8E\r\n"),
                     repeatedText(QStringLiteral("Caf\u017D,female,\u0160a \u0178ber \u2021t\u017D\r\n"))}),
    caseNames::ByField<&CodePageCase::what>{});

} // namespace

TEST(Decoding, NamesTheLineOfTheFirstStrayByte)
{
    textEncoding::Reading reading;
    textEncoding::decode("one\n\xC3\xA9\ntwo \xFF\nthree \xFE\n", &reading);
    EXPECT_EQ(reading.strayBytes, 2);
    EXPECT_EQ(reading.firstStrayLine, 3);
    EXPECT_EQ(reading.utf8Characters, 1);
    EXPECT_FALSE(reading.windows1252());
}

// Bytes that are no text are told from text with a stray NUL or letters
// of a code page.
TEST(Decoding, TellsBytesThatAreNoText)
{
    QByteArray noise;
    quint32 state = 99;
    for (int i = 0; i < 6000; ++i) {
        state = state * 1103515245u + 12345u;
        noise.append(static_cast<char>(state >> 24));
    }
    const struct {
        const char* what;
        QByteArray bytes;
        bool binary;
    } cases[] = {
        {"text", "name,sex\nRex,male\n", false},
        {"a nul and a bell in fields", QByteArray("name,sex\nR\0ex,ma\x07le\n", 21), false},
        {"a code page's letters", "name\nM\xFCller K\xE4tzchen \x80\n", false},
        {"a jpeg", QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF", 10), true},
        {"a png", "\x89PNG\r\n\x1A\n", true},
        {"noise", noise, true},
        {"nuls", QByteArray(64, '\0'), true},
        {"utf16 without a mark", QByteArray("n\0a\0m\0e\0", 8), false},
    };
    for (const auto& c : cases) {
        textEncoding::Reading reading;
        textEncoding::decode(c.bytes, &reading);
        EXPECT_EQ(reading.binary, c.binary) << c.what;
    }
}

TEST(Windows1252, EveryByteKeepsALetter)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte) all.append(static_cast<char>(byte));
    const QString text = textEncoding::fromWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    // Latin-1's letters stand at their own codes.
    for (int byte = 0xA0; byte < 256; ++byte) EXPECT_EQ(text[byte].unicode(), byte);
    EXPECT_EQ(textEncoding::fromWindows1252("\x80\x93\x94\x9C\x8A\x9F"), QStringLiteral("\u20AC\u201C\u201D\u0153\u0160\u0178"));
    EXPECT_EQ(textEncoding::fromWindows1252("M\xFCller K\xE4tzchen"), QStringLiteral("M\u00FCller K\u00E4tzchen"));
    // Bytes the code page leaves unassigned keep their codes.
    EXPECT_EQ(textEncoding::fromWindows1252("\x81\x8D\x8F\x90\x9D"), QStringLiteral("\u0081\u008D\u008F\u0090\u009D"));
}

struct NoteCase {
    const char* what;
    QByteArray bytes;
    const char* words;
    const char* note;
};

class ReadAsNotes : public ::testing::TestWithParam<NoteCase> {};

TEST_P(ReadAsNotes, NameHowTheFileWasRead)
{
    const NoteCase& c = GetParam();
    textEncoding::Reading reading;
    textEncoding::decode(c.bytes, &reading);
    EXPECT_EQ(textEncoding::readAsWords(reading), QString::fromUtf8(c.words));
    EXPECT_EQ(textEncoding::readAsNote(reading), QString::fromUtf8(c.note));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadAsNotes,
    ::testing::Values(
        NoteCase{"utf8", "caf\xC3\xA9", "", ""},
        NoteCase{"utf8 with its mark", "\xEF\xBB\xBF" "caf\xC3\xA9", "", ""},
        NoteCase{"latin1", "caf\xE9", "Windows-1252 (Western European)",
                 "The file is not UTF-8 text: it was read as Windows-1252 (Western European). If the file was saved in "
                 "another encoding, check the imported texts."},
        NoteCase{"utf8 with a stray byte", "caf\xC3\xA9\nx\xFF", "UTF-8, 1 byte as Windows-1252 (Western European)",
                 "The file is UTF-8 text but for 1 byte that is not UTF-8, on line 2: that byte was read as "
                 "Windows-1252 (Western European), every other letter as UTF-8. If the file was saved in another "
                 "encoding, check the imported texts."},
        NoteCase{"utf8 with two stray bytes", "caf\xC3\xA9\xFF\n\xFE", "UTF-8, 2 bytes as Windows-1252 (Western European)",
                 "The file is UTF-8 text but for 2 bytes that are not UTF-8, the first on line 1: those bytes were read "
                 "as Windows-1252 (Western European), every other letter as UTF-8. If the file was saved in another "
                 "encoding, check the imported texts."},
        NoteCase{"utf16 le", QByteArray("\xFF\xFE" "a\x00", 4), "UTF-16 LE",
                 "The file is not UTF-8 text: it was read as UTF-16 LE, the encoding its byte order mark names."},
        NoteCase{"utf16 le without a mark", QByteArray("a\0b\0", 4), "UTF-16 LE",
                 "The file is not UTF-8 text: it has no byte order mark, and it was read as UTF-16 LE, the encoding its "
                 "NUL bytes show."},
        NoteCase{"utf32 le", QByteArray("\xFF\xFE\0\0" "a\0\0\0", 8), "UTF-32 LE",
                 "The file is not UTF-8 text: it was read as UTF-32 LE, the encoding its byte order mark names."},
        NoteCase{"utf16 be with a half alone", QByteArray("\xFE\xFF" "\xD8\x3D", 4), "UTF-16 BE",
                 "The file is not UTF-8 text: it was read as UTF-16 BE, the encoding its byte order mark names. "
                 "1 piece of its text made no character and was read as \u201C\uFFFD\u201D."}),
    caseNames::ByField<&NoteCase::what>{});

} // namespace
