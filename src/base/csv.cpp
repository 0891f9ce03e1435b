#include "base/csv.h"

#include <QIODevice>
#include <QRegularExpression>

#include <algorithm>

namespace csv {
namespace {

constexpr QChar quote = QLatin1Char('"');
constexpr QChar carriageReturn = QLatin1Char('\r');
constexpr QChar lineFeed = QLatin1Char('\n');
constexpr QChar byteOrderMark = QChar(0xFEFF);
constexpr qint64 readChunk = 1 << 16;

bool needsQuotes(const QString& text, QChar delimiter)
{
    if (text.isEmpty()) return false;
    // Blanks at either end are lost by readers that trim unquoted fields.
    if (text.front().isSpace() || text.back().isSpace()) return true;
    return std::any_of(text.cbegin(), text.cend(), [delimiter](QChar c) {
        return c == delimiter || c == quote || c == carriageReturn || c == lineFeed;
    });
}

} // namespace

bool needsLiteralMark(QStringView text)
{
    // A spreadsheet passes over blanks, tabs and line ends before a formula
    // as it does over apostrophes.
    const auto passedOver = [](QChar c) {
        return c == QLatin1Char('\'') || c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == carriageReturn ||
               c == lineFeed;
    };
    qsizetype at = 0;
    while (at < text.size() && passedOver(text.at(at))) ++at;
    if (at == text.size()) return false;
    const QChar first = text.at(at);
    return first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-') ||
           first == QLatin1Char('@');
}

QString literalText(const QString& text)
{
    return needsLiteralMark(text) ? QLatin1Char('\'') + text : text;
}

namespace {

// A number as lists show them: a sign, a currency sign, digits with their
// marks and grouping, an exponent, a per cent or a currency sign after it,
// blanks before it. Nothing in it can make a formula.
bool isShownNumber(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?\\s*\\p{Sc}?\\s*\\d[\\d.,'\\s]*([eE][+-]?\\d+)?\\s*(%|\\p{Sc})?$"));
    return number.match(text).hasMatch();
}

} // namespace

QString spreadsheetCell(const QString& text)
{
    return needsLiteralMark(text) && !isShownNumber(text) ? QLatin1Char('\'') + text : text;
}

QString withoutLiteralMark(const QString& field)
{
    return field.startsWith(QLatin1Char('\'')) && needsLiteralMark(field) ? field.mid(1) : field;
}

QString field(const QString& text, QChar delimiter)
{
    return field(text, LineFormat{delimiter, QChar()});
}

QString field(const QString& text, const LineFormat& format)
{
    const QChar around = format.quoteEveryField.isNull() ? quote : format.quoteEveryField;
    if (format.quoteEveryField.isNull() && !needsQuotes(text, format.delimiter)) return text;
    // Built in one piece: a long list writes millions of fields.
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += around;
    for (const QChar character : text) {
        if (character == around) quoted += around;
        quoted += character;
    }
    quoted += around;
    return quoted;
}

QString line(const QStringList& fields, QChar delimiter)
{
    return line(fields, LineFormat{delimiter, QChar()});
}

QString line(const QStringList& fields, const LineFormat& format)
{
    // A lone field in quotes of its own is never blank.
    if (fields.size() == 1 && fields.front().isEmpty() && format.quoteEveryField.isNull())
        return QStringLiteral("\"\"");
    QString text;
    qsizetype length = fields.size();
    for (const QString& field : fields) length += field.size() + 2;
    text.reserve(length);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) text += format.delimiter;
        text += field(fields.at(i), format);
    }
    return text;
}

// ------------------------------------------------------------- reading

void RowScanner::endField()
{
    row_.append(field_);
    field_.clear();
}

void RowScanner::endRow(std::deque<QStringList>& rows)
{
    endField();
    rows.push_back(std::move(row_));
    row_ = QStringList();
}

void RowScanner::feed(QStringView text, std::deque<QStringList>& rows)
{
    for (const QChar c : text) {
        // A LF right after a CR belongs to the same line ending.
        if (state_ == State::AfterCarriageReturn) {
            state_ = State::RowStart;
            if (c == lineFeed) continue;
        }
        switch (state_) {
        case State::Quoted:
            if (c == quote) state_ = State::QuoteInQuoted;
            else field_ += c;
            continue;
        case State::QuoteInQuoted:
            if (c == quote) {  // a doubled quote stands for one
                field_ += c;
                state_ = State::Quoted;
                continue;
            }
            break;  // the quote closed the field; c is read as after any text
        case State::RowStart:
        case State::FieldStart:
            if (c == quote) {
                state_ = State::Quoted;
                continue;
            }
            break;
        default:
            break;
        }
        if (c == delimiter_) {
            endField();
            state_ = State::FieldStart;
        } else if (c == carriageReturn || c == lineFeed) {
            endRow(rows);
            state_ = c == carriageReturn ? State::AfterCarriageReturn : State::RowStart;
        } else {
            field_ += c;
            state_ = State::Unquoted;
        }
    }
}

void RowScanner::finish(std::deque<QStringList>& rows)
{
    if (state_ != State::RowStart && state_ != State::AfterCarriageReturn) endRow(rows);
    state_ = State::RowStart;
}

std::vector<QStringList> parse(const QString& text, QChar delimiter)
{
    QStringView view(text);
    if (view.startsWith(byteOrderMark)) view = view.mid(1);
    std::deque<QStringList> rows;
    RowScanner scanner(delimiter);
    scanner.feed(view, rows);
    scanner.finish(rows);
    return {std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end())};
}

Reader::Reader(QIODevice& device, QChar delimiter) : device_(device), scanner_(delimiter) {}

bool Reader::next(QStringList& row)
{
    while (ready_.empty()) {
        if (finished_ || !readMore()) return false;
    }
    row = std::move(ready_.front());
    ready_.pop_front();
    return true;
}

// Reads one chunk into the scanner; false when reading failed.
bool Reader::readMore()
{
    buffer_.resize(readChunk);
    const qint64 got = device_.read(buffer_.data(), readChunk);
    if (got < 0) {
        failed_ = true;
        finished_ = true;
        error_ = device_.errorString();
        return false;
    }
    if (got == 0) {
        scanner_.feed(decoder_.finish(), ready_);
        scanner_.finish(ready_);
        finished_ = true;
        return true;
    }
    scanner_.feed(decoder_.decode(QByteArrayView(buffer_.constData(), got)), ready_);
    return true;
}

// ------------------------------------------------------------- writing

Writer::Writer(WriterOptions options) : options_(options) {}

Writer::Writer(QIODevice& device, WriterOptions options) : device_(&device), options_(options) {}

bool Writer::writeRow(const QStringList& fields)
{
    if (failed_) return false;
    QByteArray data;
    if (!started_ && options_.byteOrderMark) data = QByteArrayLiteral("\xEF\xBB\xBF");
    started_ = true;
    data += line(fields, options_.delimiter).toUtf8();
    data += "\r\n";
    return put(data);
}

bool Writer::put(const QByteArray& data)
{
    if (!device_) {
        bytes_ += data;
        return true;
    }
    if (device_->write(data) == data.size()) return true;
    failed_ = true;
    error_ = device_->errorString();
    return false;
}

} // namespace csv
