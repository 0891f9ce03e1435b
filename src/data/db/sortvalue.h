#pragma once
// Column values put in the order SQLite gives them, without asking the
// database to sort.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace db {

// A column value ordered as SQLite orders it under the BINARY collation:
// nulls first, then numbers by value, then texts by their UTF-8 bytes, then
// blobs by their bytes. Lets the program sort rows the way an ORDER BY would
// without asking the database to sort them.
class SortValue {
public:
    enum class Kind { Null, Number, Text, Blob };

    SortValue() = default;
    static SortValue number(qint64 integer, double real, bool isInteger, QByteArray textForm);
    static SortValue text(QByteArray utf8);
    static SortValue blob(QByteArray bytes);

    Kind kind() const { return kind_; }
    // The value as Statement::text gives it.
    QString toString() const { return QString::fromUtf8(bytes_); }
    const QByteArray& bytes() const { return bytes_; }

    friend int compare(const SortValue& a, const SortValue& b);
    friend bool operator<(const SortValue& a, const SortValue& b) { return compare(a, b) < 0; }

private:
    Kind kind_ = Kind::Null;
    bool isInteger_ = false;
    qint64 integer_ = 0;
    double real_ = 0;
    QByteArray bytes_; // the text form of a number, or the text or blob itself
};

class Statement;

// One column's values of many rows, kept to put the rows in order the way an
// ORDER BY would: each packed into a small key (its kind and first bytes),
// the whole value kept beside only when the key cannot hold it (a number, a
// text of more than 16 bytes). A whole herd's dates then sort in a few
// milliseconds, where comparing the values through their own bytes spends
// most of the time waiting for memory.
class SortColumn {
public:
    void append(const SortValue& value);
    // The value in `column` of the statement's current row.
    void append(const Statement& statement, int column);
    // Appends the other column's values after these.
    void append(SortColumn&& other);
    size_t size() const { return keys_.size(); }

    // The positions in the order "ORDER BY value DESC" gives them, equal
    // values in the order of their positions.
    std::vector<size_t> descendingOrder() const;

private:
    struct Key {
        quint64 head = 0;
        quint64 next = 0;
        quint8 kind = 0;
        quint8 length = 0; // of a text or blob; more than 16 bytes count as 17
    };
    struct Placed {
        Key key;
        quint32 position = 0;
    };
    static quint8 digitOf(const Key& key, int digit);
    void appendPacked(SortValue::Kind kind, const char* bytes, qsizetype size);

    std::vector<Key> keys_;
    QHash<quint32, SortValue> whole_; // by position
};

// The positions of `values` in the order "ORDER BY value DESC" gives them,
// equal values in the order of their positions.
std::vector<size_t> descendingOrder(const std::vector<SortValue>& values);

} // namespace db
