#pragma once
// How the program reads a text file it did not write. A byte order mark
// names the encoding: UTF-8, UTF-16 little-endian or big-endian (the
// "Unicode text" spreadsheets save), UTF-32 of either order. Without one,
// the first 4 KB tell UTF-16 and UTF-32 by where their NUL bytes fall, not
// by how many there are: text whose NULs stand on one side of its two-byte
// units is UTF-16 of that order, however few (Greek or Cyrillic text holds
// NULs only in its delimiters and line ends; a letter such as U+4E00 puts
// one on the other side now and then), where it reads so as a text (no NUL
// character, no half of a pair alone, line ends where it holds line feeds)
// and is not plain UTF-8 with a stray NUL; every fourth byte of a UTF-32
// character stands at zero, and the one before it at most 0x10. A text of
// no NUL is UTF-8, and
// every byte that is not part of a UTF-8 character is read as Windows-1252,
// the 8-bit code page Western spreadsheets and older programs save in: so a
// UTF-8 file with a stray byte keeps all its other letters, and a file of
// Latin-1 or Windows-1252 (none of whose letters reads as UTF-8) keeps every
// letter too. Windows-1252 holds every printable letter of Latin-1 and gives
// the bytes 0x80 to 0x9F their letters ("€", curly quotes, "œ"). Every
// import reads its text through the one decoder here. A DOS end-of-file
// mark (0x1A) after the last letter ends the text and is no letter of it.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace textEncoding {

enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Utf32LittleEndian, Utf32BigEndian };

// How a text's bytes were read.
struct Reading {
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false;
    qint64 utf8Characters = 0; // characters of two bytes or more read as UTF-8
    qint64 strayBytes = 0;     // bytes of no UTF-8 character, read as Windows-1252
    qint64 firstStrayLine = 0; // the line (from 1) of the first of them; 0: none
    qint64 unpaired = 0;       // UTF-16 or UTF-32 units of no character (a half of a pair alone, an odd last byte)
    // Read as UTF-8, yet its first bytes are no text: NUL and other control
    // bytes among bytes of no UTF-8 character (a picture, a database), or the
    // start of a known binary format. An import refuses such a file.
    bool binary = false;

    // A text without a mark whose only bytes above ASCII are stray ones: a
    // file of an 8-bit code page, read as Windows-1252 all through.
    bool windows1252() const { return encoding == Encoding::Utf8 && strayBytes > 0 && utf8Characters == 0; }
    // Nothing to tell: UTF-8 all through, with or without its mark.
    bool plainUtf8() const { return encoding == Encoding::Utf8 && strayBytes == 0; }
    // Another piece of the same text (a run of bytes of a page's data block).
    void add(const Reading& piece);
};

// How the reading is named after an import's counts ("read as ..."); empty
// for plain UTF-8.
QString readAsWords(const Reading& reading);
// The words an import adds to its closing message, saying how the file was
// read; empty for plain UTF-8.
QString readAsNote(const Reading& reading);

// Decodes bytes handed over piece by piece, in any splits (a mark, a UTF-8
// character or a UTF-16 pair may straddle two pieces).
class Decoder {
public:
    // The text of the bytes so far that make whole characters.
    QString decode(QByteArrayView bytes);
    // The end of the bytes: what is left of a cut character.
    QString finish();
    const Reading& reading() const { return reading_; }

private:
    enum class Start { Unknown, Known };
    QString decodeBytes(QByteArrayView bytes);
    QString decodeKnown(QByteArrayView bytes);
    QString finishBytes();
    QString withEndMarkHeld(QString text, bool atEnd);
    void decodeUtf8(QByteArrayView bytes, QString& text);
    void decodeUtf16(QByteArrayView bytes, QString& text);
    void decodeUtf32(QByteArrayView bytes, QString& text);
    void putCode(char32_t code, QString& text);
    QString begin(QByteArray first);
    void putUtf16Unit(char16_t unit, QString& text);
    void putStray(unsigned char byte, QString& text);
    void flushPendingAsStray(QString& text);
    void countLineEnd(char16_t unit);

    Reading reading_;
    Start start_ = Start::Unknown;
    QByteArray held_;     // bytes of a cut mark, UTF-8 character or UTF-16 unit
    int needed_ = 0;      // UTF-8: continuation bytes still to come
    char32_t code_ = 0;   // UTF-8: the character so far
    unsigned char lowest_ = 0x80; // UTF-8: the range of the next continuation byte
    unsigned char highest_ = 0xBF;
    char16_t highHalf_ = 0; // UTF-16: a first half waiting for its second
    qint64 line_ = 1;
    bool atTextStart_ = true; // no character read yet: a UTF-8 mark may come
    qsizetype heldEndMarks_ = 0; // 0x1A letters at the end of the text so far
};

// How many first bytes of a text without a mark tell its encoding.
inline constexpr qsizetype sniffedBytes = 4096;
// The encoding the NUL bytes of the first bytes of a text without a mark
// show: UTF-16 or UTF-32 of an order, else UTF-8.
Encoding sniffed(QByteArrayView first);
// Whether the bytes begin as a known format of no text (a picture, an
// archive, a database).
bool startsAsBinaryFormat(QByteArrayView first);
// Whether the first bytes of a text without a mark read as UTF-8 are no text.
bool looksBinary(QByteArrayView first);

// The whole of `bytes` decoded; `reading`, if given, tells how.
QString decode(QByteArrayView bytes, Reading* reading = nullptr);

// The bytes read as Windows-1252. The five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their own codes, as web
// browsers read them, so every byte gives one character.
QString fromWindows1252(QByteArrayView bytes);

} // namespace textEncoding
