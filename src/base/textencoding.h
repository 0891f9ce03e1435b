#pragma once
// How the program reads a text file it did not write: as UTF-8 when every
// byte reads as UTF-8, else as Windows-1252, the 8-bit code page Western
// spreadsheets and older programs save in. Windows-1252 holds every printable
// letter of Latin-1 and gives the bytes 0x80 to 0x9F their letters ("€",
// curly quotes, "œ"), so a file of either is read with every letter kept and
// no byte is ever replaced. A desktop's locale is UTF-8 and names no 8-bit
// encoding to fall back on, hence this one.
#include <QByteArrayView>
#include <QString>

namespace textEncoding {

enum class Encoding { Utf8, Windows1252 };

// The encoding's name as messages give it.
QString name(Encoding encoding);

// The words an import adds to its closing message for a file that was not
// UTF-8; empty for UTF-8.
QString readAsNote(Encoding encoding);

// Whether bytes handed over piece by piece, in any splits, are UTF-8: no
// byte that starts no character, no overlong form, no surrogate, nothing
// above U+10FFFF, and no character cut off at the end.
class Utf8Check {
public:
    void feed(QByteArrayView bytes);
    // True while everything fed so far reads as UTF-8 and ends a character.
    bool valid() const { return !broken_ && pending_ == 0; }
    // True once a byte broke the rules; more bytes never mend it.
    bool broken() const { return broken_; }

private:
    bool broken_ = false;
    int pending_ = 0;       // continuation bytes still to come
    char16_t lowest_ = 0x80; // the lowest second byte the lead allows
    char16_t highest_ = 0xBF;
};

// The bytes read as Windows-1252. The five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their own codes, as web
// browsers read them, so every byte gives one character.
QString fromWindows1252(QByteArrayView bytes);

} // namespace textEncoding
