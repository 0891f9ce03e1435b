// The run's coefficients written a stretch of ids at a time: only rows with
// a value other than the stored text change, stored as the same text a
// write of one row stores, with the table's triggers firing per row.

#include "data/lineage/coiwriter.h"

#include "data/db/database.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Stored {
    QString type;
    QString text;
};

Stored storedAt(db::Connection& connection, qint64 id)
{
    db::Statement query = connection.prepare(QStringLiteral("SELECT typeof(coi), coi FROM tree WHERE id = ?"));
    EXPECT_TRUE(query.bind(1, id));
    EXPECT_EQ(query.step(), db::Statement::Step::Row) << id;
    return {query.text(0), query.text(1)};
}

// Rows 1, 2 ... with the given stored coefficients.
void addRows(TestDatabase& t, const QVariantList& stored)
{
    for (qsizetype at = 0; at < stored.size(); ++at)
        t.exec(QStringLiteral("INSERT INTO tree (id, name, coi) VALUES (?, ?, ?)"),
               {qint64(at + 1), QStringLiteral("R%1").arg(at + 1), stored.at(at)});
}

} // namespace

TEST(CoiWriter, WritesOnlyTheValuesThatDifferFromTheStoredText)
{
    struct Case {
        qint64 id;
        QVariant stored;
        const char* value;  // nullptr: the run has none for the row
        const char* afterType;
        const char* afterText;
        bool written;
    };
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
        ASSERT_TRUE(writer.write(3, values.size()));
        for (const Case& c : cases) expectedWrites += c.written ? 1 : 0;
        EXPECT_EQ(writer.rowsWritten(), expectedWrites);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Stored after = storedAt(t.connection(), c.id);
        EXPECT_EQ(after.type, QString::fromLatin1(c.afterType));
        EXPECT_EQ(after.text, QString::fromLatin1(c.afterText));
    }
}

// A stretch is walked whole when its ids lie close, or written row by row
// when they lie far apart; either way only its own rows change.
TEST(CoiWriter, AStretchWritesNoRowOutsideItsValues)
{
    struct Case {
        const char* what;
        std::vector<qint64> ids;  // of the values
        std::size_t from;
        std::size_t to;
        std::vector<qint64> written;
    };
    const std::vector<Case> cases{
        {"close ids", {1, 2, 4, 5}, 1, 3, {2, 4}},
        {"ids far apart", {1, 3, 20, 39, 40}, 1, 4, {3, 20, 39}},
        {"one value", {7}, 0, 1, {7}},
        {"an end past the values", {5, 6}, 1, 9, {6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDatabase t;
        addRows(t, QVariantList(40));
        t.exec(QStringLiteral("CREATE TABLE audit (id integer)"));
        t.exec(QStringLiteral(
            "CREATE TRIGGER note AFTER UPDATE OF coi ON tree BEGIN INSERT INTO audit VALUES (NEW.id); END"));
        const QByteArray text("0.125");
        std::vector<CoiWriter::Value> values;
        for (const qint64 id : c.ids) values.push_back({id, text});
        CoiWriter writer(t.connection(), values);
        ASSERT_TRUE(writer.write(c.from, c.to));
        EXPECT_EQ(writer.rowsWritten(), qint64(c.written.size()));
        db::Statement audit = t.connection().prepare(QStringLiteral("SELECT id FROM audit ORDER BY id"));
        std::vector<qint64> written;
        while (audit.step() == db::Statement::Step::Row) written.push_back(audit.integer(0));
        EXPECT_EQ(written, c.written);
        db::Statement count = t.connection().prepare(QStringLiteral("SELECT count(*) FROM tree WHERE coi = '0.125'"));
        ASSERT_EQ(count.step(), db::Statement::Step::Row);
        EXPECT_EQ(count.integer(0), qint64(c.written.size()));
    }
}

TEST(CoiWriter, TriggersFirePerRowAndARefusalFailsTheStretch)
{
    // The refused row is the last value. A stretch walked whole is one
    // statement, undone whole; one written row by row keeps the rows before.
    struct Case {
        const char* what;
        std::vector<qint64> ids;
        std::vector<qint64> audited;
    };
    const std::vector<Case> cases{{"close ids", {1, 2, 3, 4}, {1}}, {"ids far apart", {1, 2, 3, 30}, {1, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDatabase t;
        QVariantList stored(30);
        stored[1] = QStringLiteral("0.5");
        addRows(t, stored);
        t.exec(QStringLiteral("CREATE TABLE audit (id integer, coi text)"));
        t.exec(QStringLiteral("CREATE TRIGGER note AFTER UPDATE OF coi ON tree BEGIN "
                              "INSERT INTO audit VALUES (NEW.id, NEW.coi); END"));
        t.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF coi ON tree WHEN NEW.id = ? "
                              "BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END")
                   .replace(QLatin1Char('?'), QString::number(c.ids.back())));
        const QByteArray text("0.5");
        std::vector<CoiWriter::Value> values;
        for (const qint64 id : c.ids) values.push_back({id, text});
        CoiWriter writer(t.connection(), values);
        ASSERT_TRUE(writer.write(0, 2));
        EXPECT_FALSE(writer.write(2, 4));
        EXPECT_TRUE(t.connection().lastError().contains(QLatin1String("refused by trigger")))
            << t.connection().lastError().toStdString();

        db::Statement audit = t.connection().prepare(QStringLiteral("SELECT id, coi FROM audit ORDER BY rowid"));
        std::vector<qint64> audited;
        while (audit.step() == db::Statement::Step::Row) {
            audited.push_back(audit.integer(0));
            EXPECT_EQ(audit.text(1), QStringLiteral("0.5"));
        }
        EXPECT_EQ(audited, c.audited);
        EXPECT_EQ(storedAt(t.connection(), c.ids.back()).type, QStringLiteral("null"));
    }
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
        db::Statement during = t.connection().prepare(QStringLiteral("SELECT ostrevane_run_coi(1)"));
        ASSERT_EQ(during.step(), db::Statement::Step::Row);
        EXPECT_EQ(during.text(0), QStringLiteral("0.5"));
    }
    for (const char* sql : {"SELECT ostrevane_run_coi(1)", "SELECT ostrevane_run_coi_differs(1, NULL)"}) {
        db::Statement after = t.connection().prepare(QString::fromLatin1(sql));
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
    t.connection().close();
    EXPECT_FALSE(writer.write(0, 1));
    EXPECT_EQ(writer.rowsWritten(), 0);
}
