#pragma once
// Texts as other programs save them, for the tests of the text imports.

#include <QByteArray>
#include <QString>

namespace encodedText {

// The text in UTF-16 with its byte order mark, as spreadsheets save
// "Unicode text": little-endian or big-endian.
inline QByteArray utf16(const QString& text, bool little)
{
    QByteArray bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes.append(little ? low : high);
        bytes.append(little ? high : low);
    }
    return bytes;
}

// The text in UTF-32 with its byte order mark, little-endian or big-endian.
inline QByteArray utf32(const QString& text, bool little)
{
    QByteArray bytes = little ? QByteArray("\xFF\xFE\0\0", 4) : QByteArray("\0\0\xFE\xFF", 4);
    for (const char32_t code : text.toUcs4()) {
        for (int at = 0; at < 4; ++at) {
            const int shift = little ? at * 8 : (3 - at) * 8;
            bytes.append(static_cast<char>((code >> shift) & 0xFF));
        }
    }
    return bytes;
}

} // namespace encodedText
