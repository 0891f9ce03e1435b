// Every record window of the sub-tabs is made from its table with the
// controls its fills and saves address by name, each of its own kind.
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/windowspec.h"

#include "support/publicvarguard.h"
#include "widgets/contactchooser.h"
#include "widgets/namechooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using editwindows::EditWindow;
using editwindows::TabList;

// Lists that only count what the windows ask of them.
class CountingLists : public editwindows::TabListOwner {
public:
    int optionIndex(const QString&) const override { return 0; }
    void refillTabList(TabList, int) override {}
    void clearTabRowId(TabList) override {}
};

struct Expected {
    const char* window;
    QStringList fields, areas, combos, checks, labels, choosers, contacts, buttons, groups, lists;
    QStringList hidden; // hidden id fields
};

bool is(const EditWindow& window, const QString& name, const char* kind)
{
    const QString k = QString::fromLatin1(kind);
    if (k == "field") return window.field(name);
    if (k == "area") return window.area(name);
    if (k == "combo") return window.combo(name);
    if (k == "check") return window.check(name);
    if (k == "label") return window.label(name);
    if (k == "chooser") return window.chooser(name);
    if (k == "contact") return window.contact(name);
    if (k == "button") return window.button(name);
    if (k == "group") return window.group(name);
    if (k == "list") return window.list(name);
    return false;
}

const Expected expectedWindows[] = {
    {"frmJournal", {"txtJournalDate", "txtJournalTime", "txtJournalID"}, {"txtNote"}, {}, {}, {"lblInfo"},
     {"picName"}, {}, {"btnSave", "btnDelete"}, {}, {}, {"txtJournalID"}},
    {"frmAddProduce", {"txtID", "txtDate", "txtAmount"}, {"txtNotes"}, {"cboProduce"}, {}, {"lblProductMeasure"},
     {"picName"}, {}, {"btnSave", "btnDelete"}, {}, {}, {"txtID"}},
    {"frmAddExpenditure", {"txtID", "txtExpendDate", "txtExpenditure", "txtAmount"}, {}, {"cboCategory"},
     {"chkGeneralExpense"}, {"lblInfo", "lblName"}, {"picName"}, {}, {"cmdSave", "cmdDelete"}, {}, {}, {"txtID"}},
    {"frmAddWaiting",
     {"txtID", "txtDateApplied", "txtPrice", "txtOffpringName", "txtDeposit", "txtOwing", "txtDateDue",
      "txtDateReceived"},
     {"txtNotes"}, {"cboStatus"}, {}, {"lblmnyPrice", "lblmnyDeposit"}, {"picFather", "picMother"}, {"picBuyer"},
     {"cmdSave", "cmdDelete"}, {}, {}, {"txtID"}},
};

class WindowSpecs : public ::testing::Test {
protected:
    PublicVarGuard guard;
    CountingLists lists;
};

TEST_F(WindowSpecs, EveryWindowHasItsNamedControlsOfTheirKindsAndHidesItsIdFields)
{
    for (const Expected& expected : expectedWindows) {
        SCOPED_TRACE(expected.window);
        const editwindows::WindowSpec* table = editwindows::standInSpec(QString::fromLatin1(expected.window));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(QString::fromLatin1(table->name), QString::fromLatin1(expected.window));
        const auto window = std::make_unique<EditWindow>(*table, lists, nullptr);
        EXPECT_EQ(window->objectName(), QString::fromLatin1(expected.window));
        const std::pair<const QStringList*, const char*> kinds[] = {
            {&expected.fields, "field"},     {&expected.areas, "area"},     {&expected.combos, "combo"},
            {&expected.checks, "check"},     {&expected.labels, "label"},   {&expected.choosers, "chooser"},
            {&expected.contacts, "contact"}, {&expected.buttons, "button"}, {&expected.groups, "group"},
            {&expected.lists, "list"}};
        for (const auto& [names, kind] : kinds)
            for (const QString& name : *names) EXPECT_TRUE(is(*window, name, kind)) << name.toStdString() << " " << kind;
        window->show();
        for (const QString& name : expected.hidden)
            EXPECT_FALSE(window->field(name)->isVisible()) << name.toStdString();
    }
}

TEST_F(WindowSpecs, NamesAreFoundWithoutRegardToCaseAndAnUnknownNameHasNoTable)
{
    EXPECT_EQ(editwindows::standInSpec(QStringLiteral("FRMADDWAITING")), editwindows::standInSpec(QStringLiteral("frmAddWaiting")));
    EXPECT_EQ(editwindows::standInSpec(QStringLiteral("frmNothing")), nullptr);
}

TEST_F(WindowSpecs, SetsOfMembersAreReachedByIndex)
{
    struct Case {
        const char* window;
        const char* name;
        int members;
        bool radio;
    };
    const Case cases[] = {{"frmAddExpenditure", "optFinance", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditWindow window(*editwindows::standInSpec(QString::fromLatin1(c.window)), lists, nullptr);
        const QString name = QString::fromLatin1(c.name);
        for (int index = 0; index < c.members; ++index) {
            QWidget* member = c.radio ? static_cast<QWidget*>(window.radio(name, index)) : window.field(name, index);
            ASSERT_NE(member, nullptr) << index;
            EXPECT_EQ(member->objectName(), name);
        }
        EXPECT_EQ(c.radio ? static_cast<QWidget*>(window.radio(name, c.members)) : window.field(name, c.members), nullptr);
        EXPECT_EQ(c.radio ? static_cast<QWidget*>(window.radio(name, -1)) : window.field(name, -1), nullptr);
    }
}

} // namespace
