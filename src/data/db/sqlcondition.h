#pragma once
// WHERE conditions built from parts, with every value bound as a parameter.
//
// SQL text comes only from the program itself. Column names and subqueries
// are taken as string literals, checked while compiling (a consteval
// constructor accepts nothing known only at run time, so a QString, a
// `const char*` or a text read from a file cannot be passed by accident). A
// column the user chose at run time comes in through Column::checked, which
// lets it pass only when the table really has it, quoted.
//
// The SQLite under SQLCipher here allows at most 999 bound values in one
// statement; a longer list of ids belongs in a temporary table, selected with
// inSubquery.

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace db {
class Connection;
class Statement;
}

namespace sql {

namespace detail {

constexpr bool isIdentifierStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
constexpr bool isIdentifierPart(char c) { return isIdentifierStart(c) || (c >= '0' && c <= '9'); }

// "name" or "alias.name", each a plain identifier.
constexpr bool isColumnName(std::string_view name)
{
    bool partStart = true;
    int dots = 0;
    for (const char c : name) {
        if (c == '.') {
            if (partStart || ++dots > 1) return false;
            partStart = true;
        } else if (partStart ? isIdentifierStart(c) : isIdentifierPart(c)) {
            partStart = false;
        } else {
            return false;
        }
    }
    return !partStart;
}

// The number of "?" parameters of an SQL text, outside its quoted literals
// and names; -1 when it uses numbered or named parameters, whose order could
// not follow the order of the values.
constexpr int placeholderCount(std::string_view text)
{
    int count = 0;
    char inQuote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuote) {
            if (c == inQuote) inQuote = 0;
            continue;
        }
        if (c == '\'' || c == '"') {
            inQuote = c;
        } else if (c == '?') {
            if (i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') return -1;
            ++count;
        } else if (c == ':' || c == '@' || c == '$') {
            return -1;
        }
    }
    return count;
}

} // namespace detail

// A fixed piece of the program's SQL, such as a subquery.
class ProgramSql {
public:
    template <std::size_t N>
    consteval ProgramSql(const char (&text)[N]) : text_(text, N - 1), placeholders_(detail::placeholderCount(text_))
    {
        if (placeholders_ < 0) throw "program SQL takes its values through plain ? parameters";
    }
    QString text() const { return QString::fromUtf8(text_.data(), static_cast<qsizetype>(text_.size())); }
    int placeholders() const { return placeholders_; }

private:
    std::string_view text_;
    int placeholders_;
};

// A column of a condition.
class Column {
public:
    // A column the program names: "DOB", or "t.DOB" with a table alias.
    template <std::size_t N>
    consteval Column(const char (&name)[N]) : name_(name, N - 1)
    {
        if (!detail::isColumnName(name_)) throw "a column is written as name or alias.name";
    }

    // A column named at run time (a field the user picked): only when the
    // connection's table has it, under the spelling of the file.
    static std::optional<Column> checked(db::Connection& connection, const QString& table, const QString& column);

    // A program name goes in as written, so SQLite refuses a misspelt one
    // (a quoted unknown name would silently be read as a text); a checked
    // name goes in quoted.
    QString sql() const;

private:
    explicit Column(std::string_view quoted) : name_(quoted), quoted_(true) {}

    std::string_view name_;  // a literal, or a checked name kept for the program's life
    bool quoted_ = false;
};

// How "is not" treats rows whose column is NULL.
enum class Nulls { Included, Excluded };

class Condition {
public:
    // column = value; a null value gives "column IS NULL", as "= NULL"
    // matches no row.
    static Condition equals(Column column, const QVariant& value);
    // column differs from value. Included: rows with NULL pass too (what "is
    // not" means to the user); Excluded: they do not (SQL's "<>").
    static Condition notEquals(Column column, const QVariant& value, Nulls nulls);
    // The column holds the text anywhere, letters compared without regard to
    // case in every alphabet; "%", "_" and "\" in the text match only
    // themselves. The text is compared as given: for columns in the stored
    // form, pass validate::rma(text).
    static Condition contains(Column column, const QString& text);
    // The column, a comma-separated list such as "(Show),(Sale),", holds the
    // item as one whole item: letters compared without regard to case in
    // every alphabet, "%", "_" and "\" matching only themselves. An empty
    // item, or one holding a comma, selects no row.
    static Condition holdsItem(Column column, const QString& item);
    static Condition isNull(Column column);
    static Condition isNotNull(Column column);
    // The column equals one of the values; a null among them matches NULL
    // rows. No values select no row.
    static Condition in(Column column, const QVariantList& values);
    // "column IN (subquery)" with the subquery's values for its "?"s, in
    // order. Throws std::invalid_argument when their number differs.
    static Condition inSubquery(Column column, ProgramSql subquery, const QVariantList& values = {});
    // A test the program writes itself over its columns, where no column
    // comparison says it (a stored date checked with date(), a part of a
    // text), with the values for its "?"s in order. Throws
    // std::invalid_argument when their number differs.
    static Condition expression(ProgramSql test, const QVariantList& values = {});

    // Both or either; each side keeps its own grouping, so a.or_(b).and_(c)
    // is "(a OR b) AND c".
    Condition and_(const Condition& other) const;
    Condition or_(const Condition& other) const;
    // The opposite; a row for which the condition is unknown (NULL) passes
    // neither.
    Condition not_() const;

    // The condition with "?" for each value, and the values in that order.
    const QString& sqlText() const { return text_; }
    const QVariantList& values() const { return values_; }
    // " WHERE " and the condition, to append to a statement.
    QString where() const { return QStringLiteral(" WHERE ") + text_; }

    // Binds the values to the statement's parameters from firstIndex (1 for
    // the first) on, after any values the statement takes before them.
    [[nodiscard]] bool bindTo(db::Statement& statement, int firstIndex = 1) const;

private:
    Condition(QString text, QVariantList values) : text_(std::move(text)), values_(std::move(values)) {}
    Condition joined(const char* joiner, const Condition& other) const;

    QString text_;
    QVariantList values_;
};

} // namespace sql
