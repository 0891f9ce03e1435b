#pragma once
// The data block that Velmoran pedigree pages carry inside an HTML comment,
// behind the marker "t:::": each character of the text as a group of four
// decimal digits, the groups in reverse order. Characters outside ASCII
// stand as one group per UTF-8 byte. The print designer can pack it (its own
// page carries none, nor does any other page this program writes); the
// web-page import and the designer's page import read it here.
#include "base/textencoding.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace webblock {

// The packed form of a text: one group of four digits per byte of its UTF-8
// form (so an ASCII character gives its own code), the group of the last
// byte first. An empty text packs to an empty text.
QString scramble(QStringView text);

// The text of the block, read from the marker (either letter case) up to the
// first "-->" after it, or to the end of the page when the comment is never
// closed; nothing when the page holds no marker. Groups that are not digits
// add nothing; a short last group of digits still counts. Codes 0 and
// surrogate halves are dropped; a run of bytes is read as UTF-8, a byte of
// no UTF-8 character as Windows-1252 (textencoding.h), as an older writer's
// code page packed it.
std::optional<QString> unscramble(QStringView page);

struct Block {
    QString text;
    // How its runs of bytes were read.
    textEncoding::Reading reading;
};
// The same, telling how the bytes were read.
std::optional<Block> unscrambleBlock(QStringView page);

} // namespace webblock
