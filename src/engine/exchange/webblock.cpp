#include "engine/exchange/webblock.h"

#include "base/textencoding.h"

#include <vector>

namespace webblock {
namespace {

constexpr int groupLength = 4;

// The number a group of digits stands for; nothing when it holds anything else.
std::optional<int> groupCode(QStringView group)
{
    if (group.isEmpty()) return std::nullopt;
    int code = 0;
    for (const QChar c : group) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        code = code * 10 + (c.unicode() - '0');
    }
    return code;
}

bool isSurrogate(int code)
{
    return code >= 0xD800 && code <= 0xDFFF;
}

// A run of byte codes (128 to 255) as the UTF-8 text they spell, a byte of
// no UTF-8 character read as Windows-1252, as the whole program reads text.
QString decodedBytes(const QByteArray& bytes, textEncoding::Reading& reading)
{
    textEncoding::Reading run;
    QString text = textEncoding::decode(bytes, &run);
    // A page's lines are not the block's.
    run.firstStrayLine = 0;
    reading.add(run);
    return text;
}

} // namespace

QString scramble(QStringView text)
{
    const QByteArray bytes = text.toUtf8();
    QString packed;
    packed.reserve(bytes.size() * groupLength);
    // Built from the back: the same groups as putting each one in front.
    for (qsizetype at = bytes.size() - 1; at >= 0; --at)
        packed += QStringLiteral("%1").arg(static_cast<unsigned char>(bytes.at(at)), groupLength, 10, QLatin1Char('0'));
    return packed;
}

std::optional<QString> unscramble(QStringView page)
{
    std::optional<Block> block = unscrambleBlock(page);
    if (!block) return std::nullopt;
    return std::move(block->text);
}

std::optional<Block> unscrambleBlock(QStringView page)
{
    const qsizetype marker = page.indexOf(QLatin1String("t:::"), 0, Qt::CaseInsensitive);
    if (marker < 0) return std::nullopt;
    QStringView block = page.mid(marker + 4);
    // Only the block: digits that follow the comment are the page's own.
    if (const qsizetype end = block.indexOf(QLatin1String("-->")); end >= 0) block = block.left(end);

    std::vector<int> codes;
    codes.reserve(static_cast<size_t>(block.size() / groupLength + 1));
    for (qsizetype at = 0; at < block.size(); at += groupLength)
        if (const std::optional<int> code = groupCode(block.mid(at, groupLength))) codes.push_back(*code);

    Block read;
    QString& text = read.text;
    text.reserve(static_cast<qsizetype>(codes.size()));
    QByteArray bytes;
    const auto flushBytes = [&] {
        if (bytes.isEmpty()) return;
        text += decodedBytes(bytes, read.reading);
        bytes.clear();
    };
    // The first group holds the last character.
    for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
        // A NUL stays, for the import to take out and name.
        if (isSurrogate(*code)) continue;
        if (*code >= 0x80 && *code <= 0xFF) {
            bytes.append(static_cast<char>(*code));
            continue;
        }
        flushBytes();
        text += QChar(static_cast<char16_t>(*code));
    }
    flushBytes();
    return read;
}

} // namespace webblock
