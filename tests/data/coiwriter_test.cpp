// The run's coefficients written a stretch of ids at a time: only rows with
// a value other than the stored text change, stored as the same text a
// write of one row stores, with the table's triggers firing per row.

#include "data/coiwriter.h"

#include "data/database.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Stored {
    QString type;
    QString text;
};

// The row must exist. A missing one is reported with its id as a non-fatal failure, and the caller
// still goes on to compare whatever the columns return.
Stored storedAt(db::Connection& connection, qint64 id)
{
    db::Statement query = connection.prepare(QStringLiteral("SELECT typeof(coi), coi FROM tree WHERE id = ?"));
    EXPECT_TRUE(query.bind(1, id));
    EXPECT_EQ(query.step(), db::Statement::Step::Row) << id;
    return {query.text(0), query.text(1)};
}

// Rows 1 to 8 with the given stored coefficients.
void addRows(TestDatabase& t, const QVariantList& stored)
{
    // Ids come from the position in the list, so stored.at(3) becomes row 4. The tests name rows
    // by these ids.
    for (qsizetype at = 0; at < stored.size(); ++at)
        t.exec(QStringLiteral("INSERT INTO tree (id, name, coi) VALUES (?, ?, ?)"),
               {qint64(at + 1), QStringLiteral("R%1").arg(at + 1), stored.at(at)});
}

} // namespace

TEST(CoiWriter, WritesOnlyTheValuesThatDifferFromTheStoredText)
{
    // The id must be the case's position plus one, since addRows numbers the rows by list order
    // and never sees this field.
    struct Case {
        qint64 id;
        QVariant stored;
        const char* value;  // nullptr: the run has none for the row
        const char* afterType;
        const char* afterText;
        bool written;
    };
    // The comparison is by text, not by number: 0.250 equals 0.25 as a number but is still
    // rewritten, while row 3 is left alone. Rows 5 and 8 have no value, so what they hold stays,
    // even when it is not a number.
    const std::vector<Case> cases{
        {1, QVariant(), "0.25", "text", "0.25", true},
        {2, QStringLiteral(""), "0", "text", "0", true},
        {3, QStringLiteral("0.25"), "0.25", "text", "0.25", false},
        {4, QStringLiteral("0.250"), "0.25", "text", "0.25", true},
        {5, QStringLiteral("old"), nullptr, "text", "old", false},
        {6, QByteArray("0.5"), "0.5", "blob", "0.5", false},  // the same bytes, as the run's read compares them
        {7, QStringLiteral("0.1"), "0.375", "text", "0.375", true},
        {8, QVariant(), nullptr, "null", "", false},
    };
    TestDatabase t;
    QVariantList stored;
    for (const Case& c : cases) stored << c.stored;
    addRows(t, stored);
    // Filled completely before a view is taken into it. The empty placeholder for a case without a
    // value keeps both vectors on the same index.
    std::vector<QByteArray> texts;
    for (const Case& c : cases) texts.emplace_back(c.value ? c.value : "");
    std::vector<CoiWriter::Value> values;
    for (std::size_t at = 0; at < cases.size(); ++at)
        if (cases[at].value) values.push_back({cases[at].id, QByteArrayView(texts[at])});

    qint64 expectedWrites = 0;
    {
        CoiWriter writer(t.connection(), values);
        ASSERT_TRUE(writer.isValid());
        // Two stretches, the second beginning past a row without a value.
        ASSERT_TRUE(writer.write(0, 3));
        // The bounds are positions in values, end excluded, not row ids. Values holds six entries
        // for ids 1, 2, 3, 4, 6 and 7, so this stretch covers ids 4, 6 and 7 and passes over row
        // 5.
        ASSERT_TRUE(writer.write(3, values.size()));
        for (const Case& c : cases) expectedWrites += c.written ? 1 : 0;
        // The count runs on across stretches: rows 1 and 2 from the first, 4 and 7 from the
        // second, 4 in all. Rows 3 and 6 were covered but already held the same bytes.
        EXPECT_EQ(writer.rowsWritten(), expectedWrites);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Stored after = storedAt(t.connection(), c.id);
        EXPECT_EQ(after.type, QString::fromLatin1(c.afterType));
        EXPECT_EQ(after.text, QString::fromLatin1(c.afterText));
    }
}

TEST(CoiWriter, AStretchWritesNoRowOutsideItsValues)
{
    TestDatabase t;
    addRows(t, {QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    const QByteArray text("0.125");
    // Rows 1 and 5 have values but lie just outside the stretch, and row 3 lies inside the id
    // range without a value, so both bounds and the gap are checked.
    const std::vector<CoiWriter::Value> values{{1, text}, {2, text}, {4, text}, {5, text}};
    CoiWriter writer(t.connection(), values);
    ASSERT_TRUE(writer.write(1, 3));  // ids 2 and 4; 3 lies between them without a value
    EXPECT_EQ(writer.rowsWritten(), 2);
    const std::vector<std::pair<qint64, QString>> expected{
        {1, QString()}, {2, QStringLiteral("0.125")}, {3, QString()}, {4, QStringLiteral("0.125")}, {5, QString()}};
    for (const auto& [id, coi] : expected) EXPECT_EQ(storedAt(t.connection(), id).text, coi) << id;
}

// Row 2 already holds 0.5 and row 4 is refused, so a trigger that fires shows an actual update and
// not merely a row the stretch covered.
TEST(CoiWriter, TriggersFirePerRowAndARefusalFailsTheStretch)
{
    TestDatabase t;
    addRows(t, {QVariant(), QStringLiteral("0.5"), QVariant(), QVariant()});
    t.exec(QStringLiteral("CREATE TABLE audit (id integer, coi text)"));
    t.exec(QStringLiteral("CREATE TRIGGER note AFTER UPDATE OF coi ON tree BEGIN "
                          "INSERT INTO audit VALUES (NEW.id, NEW.coi); END"));
    // RAISE(ABORT) fails the running UPDATE and undoes its changes. Being limited to id 4, it
    // leaves the first stretch, ids 1 to 3, free to succeed.
    t.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF coi ON tree WHEN NEW.id = 4 "
                          "BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END"));
    const QByteArray text("0.5");
    const std::vector<CoiWriter::Value> values{{1, text}, {2, text}, {3, text}, {4, text}};
    CoiWriter writer(t.connection(), values);
    ASSERT_TRUE(writer.write(0, 3));
    EXPECT_FALSE(writer.write(3, 4));
    EXPECT_TRUE(t.connection().lastError().contains(QLatin1String("refused by trigger")))
        << t.connection().lastError().toStdString();

    db::Statement audit = t.connection().prepare(QStringLiteral("SELECT id, coi FROM audit ORDER BY rowid"));
    std::vector<std::pair<qint64, QString>> rows;
    while (audit.step() == db::Statement::Step::Row) rows.emplace_back(audit.integer(0), audit.text(1));
    // Row 2 is missing because its text was unchanged, and row 4 because the update was aborted.
    // The rowid order shows that the rows were updated by ascending id.
    const std::vector<std::pair<qint64, QString>> expected{{1, QStringLiteral("0.5")}, {3, QStringLiteral("0.5")}};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(storedAt(t.connection(), 4).type, QStringLiteral("null"));
}

TEST(CoiWriter, TheFunctionsLeaveWithTheWriter)
{
    TestDatabase t;
    addRows(t, {QVariant()});
    const QByteArray text("0.5");
    const std::vector<CoiWriter::Value> values{{1, text}};
    {
        CoiWriter writer(t.connection(), values);
        ASSERT_TRUE(writer.isValid());
        // Declared after the writer, this statement is destroyed before it, so it no longer uses
        // the function when the writer goes.
        db::Statement during = t.connection().prepare(QStringLiteral("SELECT ostrevane_run_coi(1)"));
        ASSERT_EQ(during.step(), db::Statement::Step::Row);
        EXPECT_EQ(during.text(0), QStringLiteral("0.5"));
    }
    for (const char* sql : {"SELECT ostrevane_run_coi(1)", "SELECT ostrevane_run_coi_differs(1, NULL)"}) {
        db::Statement after = t.connection().prepare(QString::fromLatin1(sql));
        // SQLite resolves function names while preparing, so a function that is gone shows up as
        // an invalid statement before any step.
        EXPECT_FALSE(after.isValid()) << sql;
    }
}

TEST(CoiWriter, AConnectionClosedMeanwhileEndsTheWrites)
{
    TestDatabase t;
    addRows(t, {QVariant()});
    const QByteArray text("0.5");
    const std::vector<CoiWriter::Value> values{{1, text}};
    CoiWriter writer(t.connection(), values);
    ASSERT_TRUE(writer.write(0, 1));
    // The writer is still alive here, so the next write, the count and the destructor all run
    // after the close.
    t.connection().close();
    EXPECT_FALSE(writer.write(0, 1));
    // The count reads 0 once the connection is closed, although the first stretch had replaced a
    // null.
    EXPECT_EQ(writer.rowsWritten(), 0);
}
