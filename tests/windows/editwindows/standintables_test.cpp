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

// expectedWindows fills these lists by position, and all of them have the same type, so a kind
// that a window lacks still needs its {}: leave one out and the later names move to the wrong kind
// without a compile error. In the frmJournal row two {} stand for combos and checks before
// lblInfo, the label.
struct Expected {
    const char* window;
    QStringList fields, areas, combos, checks, labels, choosers, contacts, buttons, groups, lists;
    // Names here are looked up with field(), so they belong in fields as well, as txtJournalID
    // does.
    QStringList hidden; // hidden id fields
};

// Turns the lookup for the given kind into found or not found. A kind word that matches no branch
// gives false, so a misspelt one in the test's pairs fails the check for its names instead of
// passing unseen.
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
        // Held by unique_ptr, so each window is destroyed before the next one is made and before
        // the fixture's lists, which it was given.
        const auto window = std::make_unique<EditWindow>(*table, lists, nullptr);
        EXPECT_EQ(window->objectName(), QString::fromLatin1(expected.window));
        const std::pair<const QStringList*, const char*> kinds[] = {
            {&expected.fields, "field"},     {&expected.areas, "area"},     {&expected.combos, "combo"},
            {&expected.checks, "check"},     {&expected.labels, "label"},   {&expected.choosers, "chooser"},
            {&expected.contacts, "contact"}, {&expected.buttons, "button"}, {&expected.groups, "group"},
            {&expected.lists, "list"}};
        for (const auto& [names, kind] : kinds)
            for (const QString& name : *names) EXPECT_TRUE(is(*window, name, kind)) << name.toStdString() << " " << kind;
        // A child of a window that is not shown is never visible, so without show() the check
        // below would pass for every field, hidden or not.
        window->show();
        for (const QString& name : expected.hidden)
            EXPECT_FALSE(window->field(name)->isVisible()) << name.toStdString();
    }
}

TEST_F(WindowSpecs, NamesAreFoundWithoutRegardToCaseAndAnUnknownNameHasNoTable)
{
    // Pointers are compared: both spellings must reach the same table. That frmJournal has one is
    // settled by the test above.
    EXPECT_EQ(editwindows::standInSpec(QStringLiteral("FRMJOURNAL")), editwindows::standInSpec(QStringLiteral("frmJournal")));
    EXPECT_EQ(editwindows::standInSpec(QStringLiteral("frmNothing")), nullptr);
}

} // namespace
