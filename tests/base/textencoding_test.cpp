#include "base/textencoding.h"
#include "support/casenames.h"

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
        DecodeCase{"a nul in utf8 text", QByteArray("Rex\0,male\n", 10), QString::fromUtf8("Rex\0,male\n", 10), Encoding::Utf8, 0}),
    caseNames::ByField<&DecodeCase::what>{});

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
