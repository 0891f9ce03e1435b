#include "base/textencoding.h"

#include <array>
#include <utility>

namespace textEncoding {
namespace {

// The characters of the bytes 0x80 to 0x9F; unassigned bytes keep their codes.
constexpr std::array<char16_t, 32> windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char16_t byteOrderMark = 0xFEFF;
constexpr char16_t replacement = 0xFFFD;
const QString codePage = QStringLiteral("Windows-1252 (Western European)");

QChar windows1252Character(unsigned char byte)
{
    return QChar(byte >= 0x80 && byte <= 0x9F ? windows1252High[byte - 0x80] : char16_t(byte));
}

bool isHighHalf(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowHalf(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

QString utf16Name(Encoding encoding)
{
    return encoding == Encoding::Utf16LittleEndian ? QStringLiteral("UTF-16 LE") : QStringLiteral("UTF-16 BE");
}

QString bytesCount(qint64 count)
{
    return count == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(count);
}

} // namespace

void Reading::add(const Reading& piece)
{
    utf8Characters += piece.utf8Characters;
    strayBytes += piece.strayBytes;
    if (firstStrayLine == 0) firstStrayLine = piece.firstStrayLine;
    unpaired += piece.unpaired;
}

QString readAsWords(const Reading& reading)
{
    if (reading.windows1252()) return codePage;
    QString words = reading.encoding == Encoding::Utf8 ? QStringLiteral("UTF-8") : utf16Name(reading.encoding);
    if (reading.strayBytes > 0) words += QStringLiteral(", %1 as %2").arg(bytesCount(reading.strayBytes), codePage);
    return reading.plainUtf8() && reading.unpaired == 0 ? QString() : words;
}

QString readAsNote(const Reading& reading)
{
    const QString check = QStringLiteral(" If the file was saved in another encoding, check the imported texts.");
    if (reading.windows1252())
        return QStringLiteral("The file is not UTF-8 text: it was read as %1.").arg(codePage) + check;
    QString note;
    if (reading.encoding != Encoding::Utf8) {
        note = QStringLiteral("The file is not UTF-8 text: it was read as %1, the encoding its byte order mark names.")
                   .arg(utf16Name(reading.encoding));
        if (reading.strayBytes > 0)
            note += QStringLiteral(" %1 of its data that are not UTF-8 were read as %2.")
                        .arg(bytesCount(reading.strayBytes), codePage);
    } else if (reading.strayBytes > 0) {
        const bool one = reading.strayBytes == 1;
        note = QStringLiteral("The file is UTF-8 text but for %1 that %2 not UTF-8")
                   .arg(bytesCount(reading.strayBytes), one ? QStringLiteral("is") : QStringLiteral("are"));
        if (reading.firstStrayLine > 0)
            note += (one ? QStringLiteral(", on line %1") : QStringLiteral(", the first on line %1")).arg(reading.firstStrayLine);
        note += QStringLiteral(": %1 read as %2, every other letter as UTF-8.")
                    .arg(one ? QStringLiteral("that byte was") : QStringLiteral("those bytes were"), codePage)
                + check;
    }
    if (reading.unpaired > 0)
        note += (note.isEmpty() ? QString() : QStringLiteral(" "))
                + QStringLiteral("%1 of its text made no character and %2 read as \u201C\uFFFD\u201D.")
                      .arg(reading.unpaired == 1 ? QStringLiteral("1 piece") : QStringLiteral("%1 pieces").arg(reading.unpaired),
                           reading.unpaired == 1 ? QStringLiteral("was") : QStringLiteral("were"));
    return note;
}

QString Decoder::decode(QByteArrayView bytes)
{
    QString text;
    if (start_ == Start::Unknown) {
        // The two bytes a UTF-16 mark takes tell it from UTF-8.
        held_.append(bytes.data(), bytes.size());
        if (held_.size() < 2) return text;
        const QByteArray first = std::exchange(held_, QByteArray());
        start_ = Start::Known;
        if (first.startsWith("\xFF\xFE") || first.startsWith("\xFE\xFF")) {
            reading_.encoding = first.startsWith("\xFF\xFE") ? Encoding::Utf16LittleEndian : Encoding::Utf16BigEndian;
            reading_.byteOrderMark = true;
            return decode(QByteArrayView(first).sliced(2));
        }
        return decode(first);
    }
    text.reserve(bytes.size());
    if (reading_.encoding == Encoding::Utf8) decodeUtf8(bytes, text);
    else decodeUtf16(bytes, text);
    return text;
}

QString Decoder::finish()
{
    QString text;
    if (start_ == Start::Unknown) {
        start_ = Start::Known;
        decodeUtf8(std::exchange(held_, QByteArray()), text);
    }
    if (reading_.encoding == Encoding::Utf8) {
        flushPendingAsStray(text);
        return text;
    }
    if (highHalf_ != 0 || !held_.isEmpty()) {
        reading_.unpaired += (highHalf_ != 0 ? 1 : 0) + (held_.isEmpty() ? 0 : 1);
        text += QString(static_cast<qsizetype>((highHalf_ != 0 ? 1 : 0) + (held_.isEmpty() ? 0 : 1)), QChar(replacement));
        highHalf_ = 0;
        held_.clear();
    }
    return text;
}

void Decoder::countLineEnd(char16_t unit)
{
    if (unit == u'\n') ++line_;
}

void Decoder::putStray(unsigned char byte, QString& text)
{
    atTextStart_ = false;
    if (reading_.strayBytes++ == 0) reading_.firstStrayLine = line_;
    text += windows1252Character(byte);
}

// The bytes of a character that broke off are each a stray byte.
void Decoder::flushPendingAsStray(QString& text)
{
    for (const char byte : std::exchange(held_, QByteArray())) putStray(static_cast<unsigned char>(byte), text);
    needed_ = 0;
    lowest_ = 0x80;
    highest_ = 0xBF;
}

void Decoder::decodeUtf8(QByteArrayView bytes, QString& text)
{
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (needed_ > 0) {
            if (byte >= lowest_ && byte <= highest_) {
                held_.append(c);
                code_ = (code_ << 6) | (byte & 0x3F);
                lowest_ = 0x80;
                highest_ = 0xBF;
                if (--needed_ > 0) continue;
                held_.clear();
                if (std::exchange(atTextStart_, false) && code_ == byteOrderMark) {
                    reading_.byteOrderMark = true; // the mark is no letter of the text
                    continue;
                }
                ++reading_.utf8Characters;
                if (code_ > 0xFFFF) {
                    text += QChar(static_cast<char16_t>(0xD800 + ((code_ - 0x10000) >> 10)));
                    text += QChar(static_cast<char16_t>(0xDC00 + ((code_ - 0x10000) & 0x3FF)));
                } else {
                    text += QChar(static_cast<char16_t>(code_));
                }
                continue;
            }
            flushPendingAsStray(text); // and the byte starts afresh
        }
        if (byte < 0x80) {
            atTextStart_ = false;
            countLineEnd(byte);
            text += QChar(static_cast<char16_t>(byte));
            continue;
        }
        // The lead byte: how many follow, and the range of the first of them
        // that keeps the character from being overlong, a surrogate or too high.
        if (byte >= 0xC2 && byte <= 0xDF) {
            needed_ = 1;
            code_ = byte & 0x1F;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            needed_ = 2;
            code_ = byte & 0x0F;
            if (byte == 0xE0) lowest_ = 0xA0;
            if (byte == 0xED) highest_ = 0x9F;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            needed_ = 3;
            code_ = byte & 0x07;
            if (byte == 0xF0) lowest_ = 0x90;
            if (byte == 0xF4) highest_ = 0x8F;
        } else {
            putStray(byte, text);
            continue;
        }
        held_.append(c);
    }
}

void Decoder::putUtf16Unit(char16_t unit, QString& text)
{
    if (highHalf_ != 0) {
        if (isLowHalf(unit)) {
            text += QChar(highHalf_);
            text += QChar(unit);
            highHalf_ = 0;
            return;
        }
        ++reading_.unpaired;
        text += QChar(replacement);
        highHalf_ = 0;
    }
    if (isHighHalf(unit)) {
        highHalf_ = unit;
    } else if (isLowHalf(unit)) {
        ++reading_.unpaired;
        text += QChar(replacement);
    } else {
        countLineEnd(unit);
        text += QChar(unit);
    }
}

void Decoder::decodeUtf16(QByteArrayView bytes, QString& text)
{
    const bool little = reading_.encoding == Encoding::Utf16LittleEndian;
    qsizetype at = 0;
    if (!held_.isEmpty() && !bytes.isEmpty()) {
        const QByteArray pair = std::exchange(held_, QByteArray()) + bytes.first(1).toByteArray();
        bytes = bytes.sliced(1);
        const auto a = static_cast<unsigned char>(pair[0]);
        const auto b = static_cast<unsigned char>(pair[1]);
        putUtf16Unit(static_cast<char16_t>(little ? a | (b << 8) : (a << 8) | b), text);
    }
    for (; at + 1 < bytes.size(); at += 2) {
        const auto a = static_cast<unsigned char>(bytes[at]);
        const auto b = static_cast<unsigned char>(bytes[at + 1]);
        putUtf16Unit(static_cast<char16_t>(little ? a | (b << 8) : (a << 8) | b), text);
    }
    if (at < bytes.size()) held_.append(bytes[at]);
}

QString decode(QByteArrayView bytes, Reading* reading)
{
    Decoder decoder;
    QString text = decoder.decode(bytes);
    text += decoder.finish();
    if (reading) *reading = decoder.reading();
    return text;
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) *out++ = windows1252Character(static_cast<unsigned char>(c));
    return text;
}

} // namespace textEncoding
