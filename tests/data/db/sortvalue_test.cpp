#include "data/db/database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using Kind = db::SortValue::Kind;

struct Stored {
    QVariant value; // bound as it is: text, whole number, real, bytes or null
    Kind kind;      // what the column holds after its affinity
};

// A column of values as a table keeps them: its declared type decides the
// affinity, and so whether a text that looks like a number stays a text.
struct ColumnCase {
    const char* name;
    const char* declaredType;
    std::vector<Stored> values;
};

void PrintTo(const ColumnCase& column, std::ostream* os) { *os << column.name; }

QVariant text(const char* utf8) { return QString::fromUtf8(utf8); }
QVariant bytes(const QByteArray& value) { return value; }
QVariant whole(qint64 value) { return value; }

const std::vector<ColumnCase>& columnCases()
{
    static const std::vector<ColumnCase> cases{
        {"untyped column keeps every kind",
         "",
         {
             {whole(3), Kind::Number},
             {text("10"), Kind::Text},
             {QVariant(), Kind::Null},
             {2.5, Kind::Number},
             {text("a"), Kind::Text},
             {whole(-1), Kind::Number},
             {bytes(QByteArray("\x00", 1)), Kind::Blob},
             {text("B"), Kind::Text},
             {whole(10), Kind::Number},
             {text("\xC3\xA9"), Kind::Text}, // é
             {text("9"), Kind::Text},
             {text(""), Kind::Text},
             {text("ab"), Kind::Text},
             {bytes(QByteArray("", 0)), Kind::Blob},
             {whole(9007199254740992), Kind::Number},
             {whole(9007199254740993), Kind::Number}, // beyond a double's whole numbers: the same double as the one before
             {whole(9007199254740994), Kind::Number},
             {9007199254741000.0, Kind::Number},
             {whole(2), Kind::Number},
             {2.0, Kind::Number}, // equal to the whole number 2
             {QVariant(), Kind::Null},
             {text("\xC3\xA4"), Kind::Text},         // ä sorts before é by its bytes
             {text("\xEF\xBD\xA1"), Kind::Text},     // U+FF61: before the emoji in UTF-8, after it in UTF-16
             {text("\xF0\x9F\x98\x80"), Kind::Text}, // 😀
             {text("\xE2\x82\xAC"), Kind::Text},     // €
             {QString::fromUtf8("a\0b", 3), Kind::Text},
             {bytes(QByteArray("\x00\x01", 2)), Kind::Blob},
             {bytes(QByteArray("\xFF")), Kind::Blob},
             {bytes(QByteArray("a")), Kind::Blob}, // the same bytes as a text, yet after every text
             {whole(std::numeric_limits<qint64>::min()), Kind::Number},
             {whole(std::numeric_limits<qint64>::max()), Kind::Number},
             {1e300, Kind::Number},
             {-0.5, Kind::Number},
             {whole(0), Kind::Number},
             {text("Z"), Kind::Text},
             {text("-1"), Kind::Text},
             // Texts alike in their first 16 bytes, and equal values.
             {text("2024-01-05 10:00:02"), Kind::Text},
             {text("2024-01-05 10:00"), Kind::Text},
             {text("2024-01-05 10:00:01"), Kind::Text},
             {QString::fromUtf8("2024-01-05 10:00\0", 17), Kind::Text},
             {text("a"), Kind::Text},
             {whole(3), Kind::Number},
             {bytes(QByteArray("\x00", 1)), Kind::Blob},
         }},
        {"date column turns number texts into numbers",
         "DATE",
         {
             {text("2024"), Kind::Number},
             {text("2024-01-05"), Kind::Text},
             {text("007"), Kind::Number},
             {text("12.0"), Kind::Number},
             {text("1e3"), Kind::Number},
             {text("abc"), Kind::Text},
             {text(""), Kind::Text},
             {QVariant(), Kind::Null},
             {2.5, Kind::Number},
             {text("10"), Kind::Number},
             {text("9"), Kind::Number},
             {text("-3"), Kind::Number},
             {text("12.5"), Kind::Number},
             {text("2024-1-5"), Kind::Text},
             {text("12abc"), Kind::Text},
             {bytes(QByteArray("1")), Kind::Blob},
             {text("9999999999999999999"), Kind::Number}, // too large for a whole number: a real
         }},
    };
    return cases;
}

// A temporary database with one table `t` holding a case's values in `v`.
class SortValueTest : public ::testing::TestWithParam<ColumnCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(connection_.open(dir_.filePath(QStringLiteral("Sort.qbx")), "secret", true));
        ASSERT_TRUE(connection_.exec(QStringLiteral("CREATE TABLE t (v %1)").arg(QString::fromLatin1(GetParam().declaredType))));
        ASSERT_TRUE(connection_.begin());
        for (const Stored& stored : GetParam().values)
            ASSERT_TRUE(connection_.exec(QStringLiteral("INSERT INTO t (v) VALUES (?)"), {stored.value}))
                << connection_.lastError().toStdString();
        ASSERT_TRUE(connection_.commit());
    }

    struct Read {
        QString label; // rowid and text, to tell the rows apart in a failure
        db::SortValue value;
    };

    // Every row, read against the order of their values.
    std::vector<Read> readUnordered()
    {
        std::vector<Read> rows;
        db::Statement statement = connection_.prepare(QStringLiteral("SELECT rowid, v FROM t ORDER BY rowid DESC"));
        while (statement.step() == db::Statement::Step::Row)
            rows.push_back({labelOf(statement), statement.sortValue(1)});
        return rows;
    }

    QStringList labelsInSqlOrder(const QString& orderBy)
    {
        QStringList labels;
        db::Statement statement = connection_.prepare(QStringLiteral("SELECT rowid, v FROM t ORDER BY %1").arg(orderBy));
        while (statement.step() == db::Statement::Step::Row) labels << labelOf(statement);
        return labels;
    }

    static QString labelOf(const db::Statement& statement)
    {
        return statement.text(0) + QLatin1Char('=') + statement.text(1);
    }

    QTemporaryDir dir_;
    db::Connection connection_;
};

} // namespace

TEST_P(SortValueTest, SortsAsOrderByDoes)
{
    const std::vector<Read> unordered = readUnordered();
    ASSERT_EQ(unordered.size(), GetParam().values.size());
    const auto labels = [](const std::vector<Read>& rows) {
        QStringList result;
        for (const Read& row : rows) result << row.label;
        return result;
    };

    // Rows are read from the last to the first, so a stable sort keeps equal
    // values in that order: SQL's ties are broken the same way.
    std::vector<Read> ascending = unordered;
    std::stable_sort(ascending.begin(), ascending.end(),
                     [](const Read& a, const Read& b) { return compare(a.value, b.value) < 0; });
    EXPECT_EQ(labels(ascending), labelsInSqlOrder(QStringLiteral("v, rowid DESC")));

    std::vector<Read> descending = unordered;
    std::stable_sort(descending.begin(), descending.end(),
                     [](const Read& a, const Read& b) { return compare(b.value, a.value) < 0; });
    EXPECT_EQ(labels(descending), labelsInSqlOrder(QStringLiteral("v DESC, rowid DESC")));

    // The order of positions, ties by position: the rows were read last
    // first, so equal values come in the same order as the stable sort's.
    std::vector<db::SortValue> values;
    for (const Read& row : unordered) values.push_back(row.value);
    std::vector<Read> byPositions;
    for (const size_t position : db::descendingOrder(values)) byPositions.push_back(unordered[position]);
    EXPECT_EQ(labels(byPositions), labels(descending));

    // The same read straight from the rows, in two halves put together.
    db::SortColumn firstHalf;
    db::SortColumn secondHalf;
    db::Statement statement = connection_.prepare(QStringLiteral("SELECT rowid, v FROM t ORDER BY rowid DESC"));
    for (size_t row = 0; statement.step() == db::Statement::Step::Row; ++row)
        (row < unordered.size() / 2 ? firstHalf : secondHalf).append(statement, 1);
    firstHalf.append(std::move(secondHalf));
    ASSERT_EQ(firstHalf.size(), unordered.size());
    std::vector<Read> fromRows;
    for (const size_t position : firstHalf.descendingOrder()) fromRows.push_back(unordered[position]);
    EXPECT_EQ(labels(fromRows), labels(descending));

    // operator< is the same order.
    std::vector<Read> byOperator = unordered;
    std::stable_sort(byOperator.begin(), byOperator.end(), [](const Read& a, const Read& b) { return a.value < b.value; });
    EXPECT_EQ(labels(byOperator), labels(ascending));
}

TEST_P(SortValueTest, ReadsEachValueAsSqliteHoldsIt)
{
    db::Statement statement = connection_.prepare(
        QStringLiteral("SELECT v, typeof(v), CAST(v AS INTEGER), CAST(v AS BLOB) FROM t ORDER BY rowid"));
    const std::vector<Stored>& stored = GetParam().values;
    for (const Stored& expected : stored) {
        ASSERT_EQ(statement.step(), db::Statement::Step::Row);
        const QString type = statement.text(1);
        SCOPED_TRACE(type.toStdString() + " " + expected.value.toString().toStdString());

        EXPECT_EQ(statement.kind(0), expected.kind);
        const db::SortValue value = statement.sortValue(0);
        EXPECT_EQ(value.kind(), expected.kind);
        EXPECT_EQ(value.toString(), statement.text(0));
        EXPECT_EQ(value.bytes(), statement.blob(3)); // a number's bytes are its text form
        EXPECT_EQ(statement.textInPlace(0), statement.blob(3));
        EXPECT_EQ(statement.integer(0), statement.integer(2));
        // The type SQLite reports still holds after all these reads.
        EXPECT_EQ(statement.kind(0), expected.kind);
    }
    EXPECT_EQ(statement.step(), db::Statement::Step::Done);
}

INSTANTIATE_TEST_SUITE_P(Columns, SortValueTest, ::testing::ValuesIn(columnCases()),
                         [](const ::testing::TestParamInfo<ColumnCase>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(SortValue, DefaultIsNullAndEqualsEveryOtherNull)
{
    const db::SortValue null;
    EXPECT_EQ(null.kind(), Kind::Null);
    EXPECT_EQ(compare(null, db::SortValue()), 0);
    EXPECT_LT(compare(null, db::SortValue::text(QByteArray())), 0);
    EXPECT_LT(compare(db::SortValue::text("\xFF"), db::SortValue::blob(QByteArray())), 0);
}
