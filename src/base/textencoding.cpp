#include "base/textencoding.h"

#include <array>

namespace textEncoding {
namespace {

// The characters of the bytes 0x80 to 0x9F; unassigned bytes keep their codes.
constexpr std::array<char16_t, 32> windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString name(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8: return QStringLiteral("UTF-8");
    case Encoding::Windows1252: return QStringLiteral("Windows-1252 (Western European)");
    }
    return {};
}

QString readAsNote(Encoding encoding)
{
    if (encoding == Encoding::Utf8) return {};
    return QStringLiteral("The file is not UTF-8 text: it was read as %1. If the file was saved in another "
                          "encoding, check the imported texts.")
        .arg(name(encoding));
}

void Utf8Check::feed(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (broken_) return;
        const auto byte = static_cast<unsigned char>(c);
        if (pending_ > 0) {
            if (byte < lowest_ || byte > highest_) {
                broken_ = true;
                return;
            }
            lowest_ = 0x80;
            highest_ = 0xBF;
            --pending_;
            continue;
        }
        if (byte < 0x80) continue;
        // The lead byte: how many follow, and the range of the first of them
        // that keeps the character from being overlong, a surrogate or too high.
        if (byte >= 0xC2 && byte <= 0xDF) {
            pending_ = 1;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            pending_ = 2;
            if (byte == 0xE0) lowest_ = 0xA0;
            if (byte == 0xED) highest_ = 0x9F;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            pending_ = 3;
            if (byte == 0xF0) lowest_ = 0x90;
            if (byte == 0xF4) highest_ = 0x8F;
        } else {
            broken_ = true;
        }
    }
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = QChar(byte >= 0x80 && byte <= 0x9F ? windows1252High[byte - 0x80] : char16_t(byte));
    }
    return text;
}

} // namespace textEncoding
