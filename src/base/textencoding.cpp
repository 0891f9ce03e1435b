#include "base/textencoding.h"

#include <algorithm>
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
    switch (encoding) {
    case Encoding::Utf16LittleEndian: return QStringLiteral("UTF-16 LE");
    case Encoding::Utf16BigEndian: return QStringLiteral("UTF-16 BE");
    case Encoding::Utf32LittleEndian: return QStringLiteral("UTF-32 LE");
    case Encoding::Utf32BigEndian: return QStringLiteral("UTF-32 BE");
    case Encoding::Utf8: break;
    }
    return QStringLiteral("UTF-8");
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
        note = (reading.byteOrderMark
                    ? QStringLiteral("The file is not UTF-8 text: it was read as %1, the encoding its byte order mark names.")
                    : QStringLiteral("The file is not UTF-8 text: it has no byte order mark, and it was read as %1, "
                                     "the encoding its NUL bytes show."))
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

namespace {

struct Mark {
    QByteArrayView bytes;
    Encoding encoding;
};

// The UTF-32 marks first: the little-endian one begins as UTF-16's does.
const std::array<Mark, 4> marks = {{
    {QByteArrayView("\xFF\xFE\0\0", 4), Encoding::Utf32LittleEndian},
    {QByteArrayView("\0\0\xFE\xFF", 4), Encoding::Utf32BigEndian},
    {QByteArrayView("\xFF\xFE", 2), Encoding::Utf16LittleEndian},
    {QByteArrayView("\xFE\xFF", 2), Encoding::Utf16BigEndian},
}};

bool isUtf32(Encoding encoding)
{
    return encoding == Encoding::Utf32LittleEndian || encoding == Encoding::Utf32BigEndian;
}

// Bytes of no UTF-8 character in `bytes`.
qsizetype strayUtf8Bytes(QByteArrayView bytes)
{
    qsizetype stray = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        int follow = -1;
        unsigned char lowest = 0x80;
        unsigned char highest = 0xBF;
        if (lead < 0x80) follow = 0;
        else if (lead >= 0xC2 && lead <= 0xDF) follow = 1;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            follow = 2;
            if (lead == 0xE0) lowest = 0xA0;
            if (lead == 0xED) highest = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            follow = 3;
            if (lead == 0xF0) lowest = 0x90;
            if (lead == 0xF4) highest = 0x8F;
        }
        int good = 0;
        while (good < follow && at + 1 + good < bytes.size()) {
            const auto next = static_cast<unsigned char>(bytes[at + 1 + good]);
            if (next < (good == 0 ? lowest : 0x80) || next > (good == 0 ? highest : 0xBF)) break;
            ++good;
        }
        // A character cut by the end of the sample counts as whole.
        const bool cut = at + 1 + good == bytes.size() && good < follow;
        if (follow >= 0 && (good == follow || cut)) {
            at += 1 + good;
        } else {
            ++stray;
            ++at;
        }
    }
    return stray;
}

// Control bytes other than NUL and the blanks and line ends of a text.
bool holdsControlBytes(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte != 0 && byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f') || byte == 0x7F;
    });
}

// Whether the bytes read as UTF-16 of that order make a text: no NUL, each
// half of a pair with its other half (the last unit may be cut), and where
// the bytes hold a line feed, a line end among the units. (A control
// character is cleaned and named like any other; a DOS end-of-file mark
// ends the text.)
bool soundUtf16(QByteArrayView first, bool little, bool lineFeedByte)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(first.data());
    const qsizetype units = first.size() / 2;
    bool lineEnd = false;
    bool highHalf = false;
    for (qsizetype at = 0; at < units; ++at) {
        const unsigned char a = bytes[at * 2];
        const unsigned char b = bytes[at * 2 + 1];
        const char16_t unit = static_cast<char16_t>(little ? a | (b << 8) : (a << 8) | b);
        if (unit == 0) return false;
        lineEnd = lineEnd || unit == u'\n';
        const bool low = isLowHalf(unit);
        if (low != highHalf) return false;
        highHalf = isHighHalf(unit);
    }
    return lineEnd || !lineFeedByte;
}

} // namespace

Encoding sniffed(QByteArrayView first)
{
    first = first.first(std::min(first.size(), sniffedBytes));
    // UTF-32: no character lies above U+10FFFF, so the highest byte of each is
    // zero and the next at most 0x10; text of another kind shows the pattern
    // in one order at most.
    const qsizetype groups = first.size() / 4;
    if (groups > 0) {
        bool little = true;
        bool big = true;
        for (qsizetype group = 0; group < groups && (little || big); ++group) {
            const auto* b = reinterpret_cast<const unsigned char*>(first.data()) + group * 4;
            little = little && b[3] == 0 && b[2] <= 0x10;
            big = big && b[0] == 0 && b[1] <= 0x10;
        }
        if (little != big) return little ? Encoding::Utf32LittleEndian : Encoding::Utf32BigEndian;
    }
    // UTF-16: the delimiters and the line ends are letters below U+0100,
    // whose high byte is NUL, however few of them a text in Greek, Cyrillic
    // or Arabic holds; NULs of another kind of file fall on either side
    // alike. A letter whose low byte is NUL (U+3000, U+4E00, half of an
    // emoji's pair) puts some on the other side, so the high side need only
    // hold more, where the text read so is sound (soundUtf16). A file of no
    // NUL is UTF-8.
    const qsizetype pairs = first.size() / 2;
    const auto* bytes = reinterpret_cast<const unsigned char*>(first.data());
    qsizetype zeroEven = 0;
    qsizetype zeroOdd = 0;
    bool lineFeedByte = false;
    for (qsizetype pair = 0; pair < pairs; ++pair) {
        zeroEven += bytes[pair * 2] == 0 ? 1 : 0;
        zeroOdd += bytes[pair * 2 + 1] == 0 ? 1 : 0;
        lineFeedByte = lineFeedByte || bytes[pair * 2] == '\n' || bytes[pair * 2 + 1] == '\n';
    }
    // A UTF-8 text with a stray NUL or two is no UTF-16: but for its NULs it
    // is plain text, where UTF-16 of letters beyond ASCII is not (their high
    // bytes are control bytes, their low bytes no UTF-8), and UTF-16 of
    // ASCII alone has a NUL in every unit.
    const bool plainButForNuls = strayUtf8Bytes(first) == 0 && !holdsControlBytes(first);
    const auto utf16 = [&](qsizetype high, qsizetype low, bool little) {
        if (high == 0 || low >= high) return false;
        if (plainButForNuls && high * 2 < pairs) return false;
        return soundUtf16(first, little, lineFeedByte);
    };
    if (utf16(zeroOdd, zeroEven, true)) return Encoding::Utf16LittleEndian;
    if (utf16(zeroEven, zeroOdd, false)) return Encoding::Utf16BigEndian;
    return Encoding::Utf8;
}

bool startsAsBinaryFormat(QByteArrayView first)
{
    // Formats a file chooser is often given by mistake.
    static const std::array<QByteArrayView, 13> signatures = {
        QByteArrayView("\xFF\xD8\xFF"),           QByteArrayView("\x89PNG\r\n\x1A\n"),
        QByteArrayView("GIF87a"),                 QByteArrayView("GIF89a"),
        QByteArrayView("%PDF-"),                  QByteArrayView("PK\x03\x04"),
        QByteArrayView("SQLite format 3\0", 16), QByteArrayView("\x1F\x8B"),
        QByteArrayView("\xD0\xCF\x11\xE0"),      QByteArrayView("Rar!"),
        QByteArrayView("7z\xBC\xAF"),             QByteArrayView("II*\0", 4),
        QByteArrayView("MM\0*", 4)};
    return std::any_of(signatures.begin(), signatures.end(),
                       [first](QByteArrayView signature) { return first.startsWith(signature); });
}

bool looksBinary(QByteArrayView first)
{
    first = first.first(std::min(first.size(), sniffedBytes));
    if (startsAsBinaryFormat(first)) return true;
    if (first.isEmpty()) return false;
    qsizetype nuls = 0;
    qsizetype controls = 0;
    for (const char c : first) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0) ++nuls;
        if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f') || byte == 0x7F) ++controls;
    }
    // A NUL or a bell in a field of a text file is cleaned and named; a
    // quarter of NULs, or control bytes among many bytes of no character,
    // are no text.
    if (nuls * 4 >= first.size()) return true;
    if (controls == 0) return false;
    const qsizetype size = first.size();
    const qsizetype stray = strayUtf8Bytes(first);
    return stray * 10 >= size && (nuls > 0 || controls * 20 >= size);
}

QString Decoder::decode(QByteArrayView bytes)
{
    return withEndMarkHeld(decodeBytes(bytes), false);
}

QString Decoder::finish()
{
    return withEndMarkHeld(finishBytes(), true);
}

// A DOS end-of-file mark (0x1A) after the last letter ends the text: marks
// at the end of a piece wait for the next, and go when none comes.
QString Decoder::withEndMarkHeld(QString text, bool atEnd)
{
    constexpr QChar endOfFile(0x1A);
    if (text.isEmpty()) {
        if (atEnd) heldEndMarks_ = 0;
        return text;
    }
    if (heldEndMarks_ > 0) text.prepend(QString(std::exchange(heldEndMarks_, 0), endOfFile));
    while (text.endsWith(endOfFile)) {
        text.chop(1);
        if (!atEnd) ++heldEndMarks_;
    }
    return text;
}

QString Decoder::decodeBytes(QByteArrayView bytes)
{
    QString text;
    if (start_ == Start::Unknown) {
        // A mark is told by its first four bytes; a text without one by its
        // first 4 KB.
        held_.append(bytes.data(), bytes.size());
        const bool marked = held_.size() >= 4
                            && std::any_of(marks.begin(), marks.end(),
                                           [this](const Mark& mark) { return held_.startsWith(mark.bytes); });
        if (!marked && held_.size() < sniffedBytes) return text;
        return begin(std::exchange(held_, QByteArray()));
    }
    return decodeKnown(bytes);
}

QString Decoder::decodeKnown(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    if (reading_.encoding == Encoding::Utf8) decodeUtf8(bytes, text);
    else if (isUtf32(reading_.encoding)) decodeUtf32(bytes, text);
    else decodeUtf16(bytes, text);
    return text;
}

QString Decoder::begin(QByteArray first)
{
    start_ = Start::Known;
    for (const Mark& mark : marks) {
        if (!first.startsWith(mark.bytes)) continue;
        reading_.encoding = mark.encoding;
        reading_.byteOrderMark = true;
        return decodeKnown(QByteArrayView(first).sliced(mark.bytes.size()));
    }
    // A picture or an archive is no text, wherever its NULs fall.
    reading_.encoding = startsAsBinaryFormat(first) ? Encoding::Utf8 : sniffed(first);
    if (reading_.encoding == Encoding::Utf8) reading_.binary = looksBinary(first);
    return decodeKnown(first);
}

QString Decoder::finishBytes()
{
    QString text;
    if (start_ == Start::Unknown) text = begin(std::exchange(held_, QByteArray()));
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

void Decoder::putCode(char32_t code, QString& text)
{
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++reading_.unpaired;
        text += QChar(replacement);
    } else if (code > 0xFFFF) {
        text += QChar(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
        text += QChar(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    } else {
        countLineEnd(static_cast<char16_t>(code));
        text += QChar(static_cast<char16_t>(code));
    }
}

void Decoder::decodeUtf32(QByteArrayView bytes, QString& text)
{
    const bool little = reading_.encoding == Encoding::Utf32LittleEndian;
    const auto put = [&](const unsigned char* b) {
        putCode(little ? char32_t(b[0]) | char32_t(b[1]) << 8 | char32_t(b[2]) << 16 | char32_t(b[3]) << 24
                       : char32_t(b[3]) | char32_t(b[2]) << 8 | char32_t(b[1]) << 16 | char32_t(b[0]) << 24,
                text);
    };
    qsizetype at = 0;
    if (!held_.isEmpty()) {
        const qsizetype taken = std::min<qsizetype>(4 - held_.size(), bytes.size());
        held_.append(bytes.data(), taken);
        at = taken;
        if (held_.size() < 4) return;
        put(reinterpret_cast<const unsigned char*>(held_.constData()));
        held_.clear();
    }
    for (; at + 3 < bytes.size(); at += 4) put(reinterpret_cast<const unsigned char*>(bytes.data()) + at);
    if (at < bytes.size()) held_.append(bytes.data() + at, bytes.size() - at);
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
