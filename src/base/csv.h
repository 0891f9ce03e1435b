#pragma once
// Comma-separated values as spreadsheets write and read them (RFC 4180):
// a field holding the delimiter, a quote, a line break or blanks at either end
// is put in quotes, with each quote inside doubled. Files are UTF-8 with
// "\r\n" after every row.
//
// The delimiter is any character but a quote, CR or LF (a comma, a semicolon
// for locales whose decimal mark is a comma, a tab).

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include "base/textencoding.h"

#include <deque>
#include <vector>

class QIODevice;

namespace csv {

// How the fields of a line are written. Without `quoteEveryField` a field
// goes in double quotes only when it needs them; with it every field goes in
// that character (a double quote or an apostrophe, as some programs want),
// each of it inside doubled. Neither character may be CR or LF.
struct LineFormat {
    QChar delimiter = QLatin1Char(',');
    QChar quoteEveryField;
};

// The field as it is written: in quotes when it needs them, else unchanged.
QString field(const QString& text, QChar delimiter = QLatin1Char(','));
QString field(const QString& text, const LineFormat& format);

// A text cell as a spreadsheet takes it literally: a text beginning with
// "=", "+", "-" or "@" (after any apostrophes, blanks, tabs and line ends)
// gets one apostrophe in front,
// which spreadsheets read as "text, not a formula" and do not show. Only for
// texts: the caller leaves numbers ("-12.50") as they are.
QString literalText(const QString& text);
// True for a text literalText marks.
bool needsLiteralMark(QStringView text);
// A cell of a file for spreadsheets as it goes out: a text literalText
// marks gets its apostrophe, a number as lists show it ("-12.50", "-$3",
// "+12%", "-1e-5") stays as it is. Every CSV file the program writes passes
// its cells through here, so no cell runs as a formula.
QString spreadsheetCell(const QString& text);
// The field as it was before literalText: one leading apostrophe dropped
// where one of those characters follows the apostrophes; any other field
// ("'Twas") unchanged.
QString withoutLiteralMark(const QString& field);

// The fields of one row joined by the delimiter, without a line ending. A row
// of one empty field is written as "" so that the line is not blank (some
// readers skip blank lines); a row without fields is a blank line.
QString line(const QStringList& fields, QChar delimiter = QLatin1Char(','));
QString line(const QStringList& fields, const LineFormat& format);

// Reads the whole text into rows. Quoted fields may hold delimiters, doubled
// quotes and line breaks; rows end at CRLF, LF or CR; a line ending at the
// very end adds no empty row; empty fields are kept ("a,,b" has three). A
// quote that is never closed takes the rest of the text into its field. A
// leading byte order mark is not part of the first field. Text that breaks the
// rules is read as a spreadsheet would: a quote inside an unquoted field is
// an ordinary character, and text after a closing quote joins the field.
std::vector<QStringList> parse(const QString& text, QChar delimiter = QLatin1Char(','));

// The reading machine behind parse and Reader: fed text piece by piece, in
// any splits (a CRLF or a doubled quote may straddle two pieces).
class RowScanner {
public:
    explicit RowScanner(QChar delimiter = QLatin1Char(',')) : delimiter_(delimiter) {}

    // Rows completed by this piece are appended to `rows`.
    void feed(QStringView text, std::deque<QStringList>& rows);
    // The end of the text: a row still open is completed.
    void finish(std::deque<QStringList>& rows);

private:
    enum class State { RowStart, FieldStart, Unquoted, Quoted, QuoteInQuoted, AfterCarriageReturn };

    void endField();
    void endRow(std::deque<QStringList>& rows);

    QChar delimiter_;
    State state_ = State::RowStart;
    QString field_;
    QStringList row_;
};

// Reads rows from a device one at a time, holding only a chunk of the file in
// memory, for files of any size: the device is read only as far as the rows
// asked for need. The bytes are decoded as textencoding.h says (the encoding
// a byte order mark names, or UTF-16 or UTF-32 by the NUL bytes of the first
// 4 KB; else UTF-8, with any byte of no UTF-8 character read as
// Windows-1252); the mark is not part of the first field. The device
// is read until it gives no more bytes, so it suits files and buffers rather
// than sockets.
class Reader {
public:
    explicit Reader(QIODevice& device, QChar delimiter = QLatin1Char(','));

    // The next row; false at the end of the data or when reading failed
    // (then failed() is true and errorString() says why).
    bool next(QStringList& row);

    bool failed() const { return failed_; }
    QString errorString() const { return error_; }
    // How the bytes read so far were decoded.
    const textEncoding::Reading& reading() const { return decoder_.reading(); }

private:
    bool readMore();

    QIODevice& device_;
    textEncoding::Decoder decoder_;
    RowScanner scanner_;
    std::deque<QStringList> ready_;
    QByteArray buffer_;
    bool finished_ = false;
    bool failed_ = false;
    QString error_;
};

struct WriterOptions {
    QChar delimiter = QLatin1Char(',');
    // A byte order mark first, which some spreadsheets need to take the file
    // as UTF-8 rather than the system's code page.
    bool byteOrderMark = false;
};

// Writes rows, each followed by "\r\n", to a device or into memory.
class Writer {
public:
    // Collects the rows in bytes().
    explicit Writer(WriterOptions options = {});
    // Writes the rows to an open device, which must outlive the writer.
    explicit Writer(QIODevice& device, WriterOptions options = {});

    // False when the device refused the bytes; after a failure nothing more
    // is written, so a file never holds rows past a gap.
    [[nodiscard]] bool writeRow(const QStringList& fields);

    const QByteArray& bytes() const { return bytes_; }
    bool failed() const { return failed_; }
    QString errorString() const { return error_; }

private:
    bool put(const QByteArray& data);

    QIODevice* device_ = nullptr;  // not owned; none when writing into memory
    WriterOptions options_;
    QByteArray bytes_;
    bool started_ = false;
    bool failed_ = false;
    QString error_;
};

} // namespace csv
