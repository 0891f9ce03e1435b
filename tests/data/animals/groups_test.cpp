#include "data/animals/groups.h"


#include "support/answersthroughmessages.h"
#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>

#include "support/scriptedinput.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class GroupsTest : public ::testing::Test {
protected:
    QString add(const QString& grouped)
    {
        db.exec(QStringLiteral("INSERT INTO tree (name, grouped) VALUES ('x', ?)"), {grouped});
        return QString::number(db.connection().lastInsertId());
    }
    QString groupedOf(const QString& id)
    {
        db::Statement st = db.connection().prepare(QStringLiteral("SELECT grouped FROM tree WHERE id = ?"));
        st.bind(1, id);
        return st.step() == db::Statement::Step::Row ? st.text(0) : QStringLiteral("<no row>");
    }

    BaseVarGuard guard;
    TestDatabase db;
    ScriptedMessages msgs;
};

TEST_F(GroupsTest, AllGroupsListsEveryItemOnce)
{
    add(QStringLiteral("(A),(B),"));
    add(QStringLiteral("(B),(C)"));
    add(QStringLiteral("(Sale)"));
    add(QStringLiteral("(sale),(A), (D)"));
    add(QStringLiteral("(Élan)"));
    add(QStringLiteral("(ÉLAN),(Show -chr38- Go)"));
    add(QString());
    db.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('no groups')"));

    EXPECT_EQ(lists::getAllGroups(db.connection()),
              (QStringList{QStringLiteral("(A)"), QStringLiteral("(B)"), QString(), QStringLiteral("(C)"),
                           QStringLiteral("(Sale)"), QStringLiteral(" (D)"), QStringLiteral("(Élan)"),
                           QStringLiteral("(Show & Go)")}));
}

TEST_F(GroupsTest, AllGroupsWithoutDatabaseOrGroupsIsEmpty)
{
    EXPECT_TRUE(lists::getAllGroups(db.connection()).isEmpty());
    add(QStringLiteral("(A)"));
    db::Connection closed;
    EXPECT_TRUE(lists::getAllGroups(closed).isEmpty());
}

TEST(GroupChoices, SortedGroupsOnceAndAnEmptyRow)
{
    struct Case {
        const char* what;
        QStringList groups;
        QStringList expectedRows;
    };
    const std::vector<Case> cases{
        {"from the database's items", {QStringLiteral("(B)"), QStringLiteral("(A)"), QString(), QStringLiteral("(C)")},
         {QStringLiteral("(A)"), QStringLiteral("(B)"), QStringLiteral("(C)"), QString()}},
        {"neighbours differing in case once", {QStringLiteral("(a)"), QStringLiteral("(A)"), QStringLiteral("(b)")},
         {QStringLiteral("(A)"), QStringLiteral("(b)"), QString()}},
        {"codes turned back", {QStringLiteral("(x -chr47- y)")}, {QStringLiteral("(x / y)"), QString()}},
        {"a leading blank is kept", {QStringLiteral(" (D)"), QStringLiteral("(A)")},
         {QStringLiteral(" (D)"), QStringLiteral("(A)"), QString()}},
        {"an empty list", {}, {QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lists::groupChoices(c.groups), c.expectedRows);
    }
}

class CreateGroupTest : public GroupsTest {
protected:
    // A list whose rows name animals by the id in the row tag, or as the text of column 0.
    void fill(const QStringList& ids, bool idInRowTag)
    {
        model.clear();
        for (const QString& id : ids) {
            auto* item = new QStandardItem(idInRowTag ? QStringLiteral("name ") + id : id);
            if (idInRowTag) item->setData(id, Qt::UserRole);
            model.appendRow({item, new QStandardItem(QStringLiteral("second column"))});
        }
    }
    void select(std::initializer_list<int> rows)
    {
        for (const int row : rows) selection.select(model.index(row, 0), QItemSelectionModel::Select);
    }
    // Asks for the name as the window does, through the message handler.
    void createGroupAsTheWindowDoes(bool idInRowTag)
    {
        lists::createGroup(db.connection(), db.herd().user(), &selection, idInRowTag, askTextThroughMessages(lists::newGroupPrompt()));
    }

    QStandardItemModel model;
    QItemSelectionModel selection{&model};
};

TEST_F(CreateGroupTest, AddsTheGroupInFrontOfTheSelectedAnimals)
{
    struct Case {
        const char* what;
        QString grouped;
        QString name;
        QString expected;
    };
    const std::vector<Case> cases{
        {"no groups yet", QString(), QStringLiteral("Sale"), QStringLiteral("(Sale),")},
        {"doubled commas cleaned", QStringLiteral("(A),,(B)"), QStringLiteral("Sale"), QStringLiteral("(Sale),(A),(B)")},
        {"a leading comma removed", QStringLiteral(" ,(A),"), QStringLiteral("Sale"), QStringLiteral("(Sale),(A),")},
        {"a longer group is another group", QStringLiteral("(Show team),"), QStringLiteral("Show"),
         QStringLiteral("(Show),(Show team),")},
        {"already in the group", QStringLiteral("(A),(sale),"), QStringLiteral("Sale"),
         QStringLiteral("(A),(sale),")},
        {"already in the group, beyond ASCII", QStringLiteral("(ÉTÉ)"), QStringLiteral("été"),
         QStringLiteral("(ÉTÉ)")},
        {"stored form", QString(), QStringLiteral("Kid's / 2"), QStringLiteral("(Kid`s -chr47- 2),")},
        {"name used as typed", QString(), QStringLiteral(" Sale "), QStringLiteral("( Sale ),")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString id = add(c.grouped);
        fill({id}, true);
        select({0});
        ScriptedInput input(c.name);
        createGroupAsTheWindowDoes(true);
        EXPECT_EQ(groupedOf(id), c.expected);
        EXPECT_EQ(input.prompts(), QStringList{QStringLiteral("Enter a new group name")});
        EXPECT_EQ(input.defaults(), QStringList{QString()});
    }
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(CreateGroupTest, OnlySelectedRowsByTagOrColumnText)
{
    const QString a = add(QString());
    const QString b = add(QString());
    const QString c = add(QString());
    for (const bool idInRowTag : {true, false}) {
        SCOPED_TRACE(idInRowTag);
        const QString group = idInRowTag ? QStringLiteral("T") : QStringLiteral("C");
        fill({a, b, c}, idInRowTag);
        select({2, 0});
        ScriptedInput input(group);
        createGroupAsTheWindowDoes(idInRowTag);
    }
    EXPECT_EQ(groupedOf(a), QStringLiteral("(C),(T),"));
    EXPECT_EQ(groupedOf(b), QString());
    EXPECT_EQ(groupedOf(c), QStringLiteral("(C),(T),"));
    EXPECT_TRUE(msgs.shown().empty());

    // The new group shows in the group list.
    EXPECT_EQ(lists::groupChoices(lists::getAllGroups(db.connection())), (QStringList{QStringLiteral("(C)"), QStringLiteral("(T)"), QString()}));
}

TEST_F(CreateGroupTest, CancelNoSelectionAndCommasChangeNothing)
{
    const QString id = add(QStringLiteral("(A),"));
    struct Case {
        const char* what;
        QString answer;
        bool selectRow;
        QStringList expectedMessages;
    };
    const std::vector<Case> cases{
        {"cancelled", QString(), true, {}},
        {"cancelled without a selection", QString(), false, {}},
        {"no row selected", QStringLiteral("Sale"), false,
         {QStringLiteral("You must select at least one row to create a new group")}},
        {"a comma in the name", QStringLiteral("Sale,Show"), true, {QStringLiteral("A group name cannot contain a comma")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessages caseMsgs;
        fill({id}, true);
        if (c.selectRow) select({0});
        ScriptedInput input(c.answer);
        createGroupAsTheWindowDoes(true);
        EXPECT_EQ(caseMsgs.texts(), c.expectedMessages);
        EXPECT_EQ(groupedOf(id), QStringLiteral("(A),"));
    }
}

TEST_F(CreateGroupTest, AnUnknownAnimalStopsTheRunKeepingEarlierRows)
{
    const QString a = add(QString());
    const QString b = add(QString());
    fill({a, QStringLiteral("999"), b}, false);
    select({0, 1, 2});
    ScriptedInput input(QStringLiteral("Sale"));
    createGroupAsTheWindowDoes(false);
    EXPECT_EQ(groupedOf(a), QStringLiteral("(Sale),"));
    EXPECT_EQ(groupedOf(b), QString());
    ASSERT_EQ(msgs.texts().size(), 1);
    EXPECT_TRUE(msgs.texts().front().startsWith(QStringLiteral("Error updating record - "))) << msgs.texts().front().toStdString();
    EXPECT_FALSE(db.connection().inTransaction());
}

} // namespace
