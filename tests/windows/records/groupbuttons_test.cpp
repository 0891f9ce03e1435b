// The Status page's group commands with one animal in the record window:
// what "Join", "Leave" and "New" do to the window's list of the animal's
// groups, before anything is saved.

#include "recordwindowfixture.h"

#include "widgets/controls/recordlist.h"

#include "support/scriptedinput.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class GroupButtonsTest : public RecordWindowFixture {
protected:
    QString addAnimal(const QString& grouped)
    {
        db.exec(QStringLiteral("INSERT INTO tree (name, grouped) VALUES ('Bella', ?)"), {grouped});
        return QString::number(db.connection().lastInsertId());
    }
    static void press(frmAddRecord* window, const char* name)
    {
        QTest::mouseClick(window->control<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    static QComboBox* allGroups(frmAddRecord* window) { return window->control<QComboBox>(QStringLiteral("cboAllGroups")); }
    // A name typed into the group box and entered, as the user picks one
    // (the box passes its keys to its line edit).
    static void choose(frmAddRecord* window, const QString& name)
    {
        QComboBox* box = allGroups(window);
        box->lineEdit()->clear();
        QTest::keyClicks(box, name);
        QTest::keyClick(box, Qt::Key_Return);
    }
    static QStringList listed(frmAddRecord* window)
    {
        const RecordList* list = window->control<RecordList>(QStringLiteral("lstGroups"));
        QStringList rows;
        for (int row = 0; row < list->rowCount(); ++row) rows << list->cell(row, 0);
        return rows;
    }
};

TEST_F(GroupButtonsTest, JoiningAGroupTwiceListsItOnce)
{
    addAnimal(QStringLiteral("(Show),(Sale),"));
    frmAddRecord* window = open();
    showPage(window, Status);

    press(window, "btnJoinGroup");
    EXPECT_TRUE(allGroups(window)->isVisible());
    EXPECT_EQ(rowsOf(allGroups(window)), QStringList({"(Sale)", "(Show)", ""}));
    choose(window, QStringLiteral("(Show)"));
    press(window, "btnJoinGroup");
    choose(window, QStringLiteral("(Show)"));

    EXPECT_EQ(window->localGroupList, QStringList({"(Show)"}));
    EXPECT_EQ(listed(window), QStringList({"(Show)"}));
    EXPECT_TRUE(allGroups(window)->isVisible());
    EXPECT_TRUE(msgs.shown().empty());
}

// The animal has the group twice, once in other letters: both go, and the
// box offers only the animal's own groups.
TEST_F(GroupButtonsTest, LeavingTakesOutEveryEqualName)
{
    addAnimal(QStringLiteral("(Other),"));
    const QString id = addAnimal(QStringLiteral("(show),(Sale),(Show),"));
    frmAddRecord* window = frmAddRecord::openForEdit(herd(), id);
    ASSERT_EQ(window->localGroupList, QStringList({"(Sale)", "(Show)", "(show)"}));

    press(window, "btnLeaveGroup");
    EXPECT_EQ(rowsOf(allGroups(window)), QStringList({"(Sale)", "(Show)", ""}));
    choose(window, QStringLiteral("(Show)"));

    EXPECT_EQ(window->localGroupList, QStringList({"(Sale)"}));
    EXPECT_EQ(listed(window), QStringList({"(Sale)"}));
    EXPECT_EQ(window->groupAction, QStringLiteral("leave"));
}

TEST_F(GroupButtonsTest, NewTakesANameAsTypedUnlessTheAnimalHasIt)
{
    struct Case {
        const char* what;
        std::deque<QString> answers;
        QStringList groups;
        QStringList messages;
    };
    const QString comma = QStringLiteral("A group name cannot contain a comma");
    const Case cases[] = {
        {"cancelled", {}, {"(Show)"}, {}},
        {"a name of the animal's in other letters", {"(SHOW)"}, {"(Show)"}, {}},
        {"a new name, blanks and all", {" Keepers "}, {" Keepers ", "(Show)"}, {}},
        {"a comma would split it", {"Keep,Sell"}, {"(Show)"}, {comma}},
    };
    const QString id = addAnimal(QStringLiteral("(Show),"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmAddRecord* window = frmAddRecord::openForEdit(herd(), id);
        press(window, "btnJoinGroup");
        ScriptedInput input(c.answers);
        const qsizetype shownBefore = msgs.texts().size();

        press(window, "btnNewGroup");

        EXPECT_EQ(input.prompts(), QStringList({"Enter a new group name"}));
        EXPECT_EQ(window->localGroupList, c.groups);
        EXPECT_EQ(listed(window), c.groups);
        EXPECT_EQ(msgs.texts().mid(shownBefore), c.messages);
        EXPECT_FALSE(allGroups(window)->isVisible());
        EXPECT_EQ(window->groupAction, QStringLiteral("new"));
        closeWindow();
    }
}

// After "New" a name in the box means nothing until "Join" or "Leave".
TEST_F(GroupButtonsTest, AfterNewTheBoxChangesNothing)
{
    addAnimal(QStringLiteral("(Show),"));
    frmAddRecord* window = open();
    press(window, "btnJoinGroup");
    {
        ScriptedInput cancel(std::deque<QString>{});
        press(window, "btnNewGroup");
    }
    allGroups(window)->show();
    choose(window, QStringLiteral("(Show)"));
    EXPECT_TRUE(window->localGroupList.isEmpty());
    EXPECT_TRUE(listed(window).isEmpty());
}

} // namespace
