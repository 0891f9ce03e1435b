#include "data/herd/conversions.h"
#include "data/db/user.h"

#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

namespace {

QString one(db::Connection& connection, const QString& sql)
{
    db::Statement statement = connection.prepare(sql);
    if (!statement.isValid() || statement.step() != db::Statement::Step::Row) return QStringLiteral("<no row>");
    return statement.text(0);
}

QString fathers(db::Connection& connection)
{
    return one(connection, QStringLiteral("SELECT group_concat(coalesce(fatherId, '<null>'), '|') FROM "
                                          "(SELECT fatherId FROM tree WHERE id >= 10 ORDER BY id)"));
}

const QString lineEnd = QStringLiteral(" appears in table - TREE but there is no individual record created.");

TEST(Conversions, NamesFillOnlyEmptyOrDanglingIds)
{
    struct Case {
        const char* what;
        QString ps;
        QString fatherId;
        QString fatherAfter;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"blanks around", QStringLiteral(" Rex "), QString(), QStringLiteral("1"), {}},
        {"other case", QStringLiteral("rex"), QString(), QString(), {QStringLiteral("rex") + lineEnd}},
        {"a valid id kept", QStringLiteral("Rex"), QStringLiteral("2"), QStringLiteral("2"), {}},
        {"a dangling id filled", QStringLiteral("Rex"), QStringLiteral("99"), QStringLiteral("1"), {}},
        {"a name of no one keeps the id", QStringLiteral("Ghost"), QStringLiteral("2"), QStringLiteral("2"), {}},
        {"unknown", QStringLiteral("UNKNOWN"), QStringLiteral("5"), QStringLiteral("5"), {}},
        {"all animals", QStringLiteral("* All Animals"), QString(), QString(), {}},
        {"stored apostrophe", QStringLiteral("O`Neil"), QString(), QStringLiteral("3"), {}},
    };
    for (const Case& c : cases) {
        TestDatabase database;
        database.exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (1, 'Rex'), (2, 'Other'), (3, 'O`Neil')"));
        database.exec(QStringLiteral("INSERT INTO tree (id, name, ps, fatherId) VALUES (10, 'pup', ?, ?)"), {c.ps, c.fatherId});
        const conversions::NameLinking linked = conversions::convertNameRecord(
            database.connection(), User(), QStringLiteral("tree"), QStringLiteral("ps"), QStringLiteral("fatherId"));
        EXPECT_TRUE(linked.ok) << c.what;
        EXPECT_EQ(fathers(database.connection()), c.fatherAfter) << c.what;
        EXPECT_EQ(linked.lines, c.lines) << c.what;
    }
}

TEST(Conversions, ARepeatedUnmatchedNameIsToldOnceWhileItRepeats)
{
    TestDatabase database;
    database.exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (1, 'Rex')"));
    database.exec(QStringLiteral("INSERT INTO tree (id, name, ps) VALUES (10, 'a', 'Max'), (11, 'b', 'Max'), "
                                 "(12, 'c', 'Rex'), (13, 'd', 'max'), (14, 'e', 'Bob'), (15, 'f', 'Max')"));
    const conversions::NameLinking linked = conversions::convertNameRecord(
        database.connection(), User(), QStringLiteral("tree"), QStringLiteral("ps"), QStringLiteral("fatherId"));
    EXPECT_EQ(linked.lines, (QStringList{QStringLiteral("Max") + lineEnd, QStringLiteral("Bob") + lineEnd,
                                         QStringLiteral("Max") + lineEnd}));
    EXPECT_EQ(linked.linked, 1);
}

TEST(Conversions, IdsWriteNamesInStoredFormAndCountOnlyChanges)
{
    TestDatabase database;
    database.exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (1, 'O`Dam'), (2, '')"));
    database.exec(QStringLiteral("INSERT INTO tree (id, name, motherId, pd) VALUES (10, 'a', '1', ''), "
                                 "(11, 'b', '1', 'O`Dam'), (12, 'c', '2', 'kept'), (13, 'd', '99', 'kept too'), "
                                 "(14, 'e', '', 'alone')"));
    const std::optional<int> changed = conversions::convertIdRecord(database.connection(), QStringLiteral("tree"),
                                                                    QStringLiteral("motherId"), QStringLiteral("pd"));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT group_concat(pd, '|') FROM (SELECT pd FROM tree WHERE id >= 10 ORDER BY id)")),
              QStringLiteral("O`Dam|O`Dam|kept|kept too|alone"));
}

} // namespace
