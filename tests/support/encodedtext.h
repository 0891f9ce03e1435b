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

} // namespace encodedText
