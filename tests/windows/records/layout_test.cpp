/*
 * Checks the record window's layout twice: first as a plain table of control rows, then as the
 * widgets built from it. The table tests need no window and look at names, parents, creation order
 * and the custom field places. The window tests open the shared record window through one fixture,
 * which sets the text size beforehand and closes the window afterwards, and compare geometry,
 * index sets and the Tab order with fixed expectations. The last tests repeat the caption checks
 * at two text sizes, which they must set before the window is opened.
 */
#include "windows/records/frmaddrecord.h"
#include "windows/records/layout/tables.h"

#include "widgets/publicvar.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "support/publicvarguard.h"
#include "support/casenames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSet>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace {

using ::layout::ControlSpec;
using ::layout::Kind;

QString str(const char* text)
{
    return QString::fromUtf8(text);
}

// Index -1 asks for a control that belongs to no set. The result points into the caller's vector,
// so it is valid only while that vector lives unchanged; null means that no row matches.
const ControlSpec* findRow(const std::vector<ControlSpec>& rows, const char* name, int index = -1)
{
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const ControlSpec& row) {
        // Both names go through QString so that their text is compared; == on the char pointers
        // would compare addresses.
        return str(row.name) == str(name) && row.index == index;
    });
    return found == rows.end() ? nullptr : &*found;
}

TEST(RecordLayoutTables, NamesParentsAndOrderHoldTogether)
{
    const std::vector<ControlSpec> rows = records::layout::allControls();
    // Filled as the rows go by, so at each row it holds just the names made earlier. This lets one
    // pass check both uniqueness and that parents come first.
    QSet<QString> made;
    QSet<QString> setNames;
    QSet<QString> setMembers;
    int lastOrder = 0;
    for (const ControlSpec& row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = str(row.name);
        EXPECT_EQ(row.order, lastOrder + 1) << "creation orders run 1, 2, 3, ...";
        lastOrder = row.order;
        // A negative index marks a single control. Members of a set share one name, so they are
        // told apart by name and index, for example "txtAge#0".
        if (row.index < 0) {
            EXPECT_FALSE(made.contains(name)) << "a name is used once";
        } else {
            const QString member = name + QLatin1Char('#') + QString::number(row.index);
            EXPECT_FALSE(setMembers.contains(member)) << "a set index is used once";
            setMembers.insert(member);
            setNames.insert(name);
        }
        // An empty parent name passes unchecked: such a row names no other control that would have
        // to be made first.
        if (*row.parent) {
            EXPECT_TRUE(made.contains(str(row.parent))) << "the parent comes first";
        }
        // A row with a page number must name the tab panel itself as its parent; controls nested
        // deeper, as in a group box, carry no page of their own.
        if (row.page > 0) {
            EXPECT_STREQ(row.parent, "TabAddRecord");
        }
        made.insert(name);
    }
    // The totals belong together: the sets have 15 + 15 + 3 = 33 members, which leaves 137 - 33 =
    // 104 single controls, and with the three set names that makes 107 names. Adding a control
    // means changing them together.
    EXPECT_EQ(rows.size(), 137u);
    EXPECT_EQ(made.size(), 107);
    EXPECT_EQ(setNames, (QSet<QString>{"cboCustomField", "lblcustomName", "txtAge"}));
    EXPECT_EQ(setMembers.size(), 33);
}

// The info label covers the rows; it must be made after them to lie above.
TEST(RecordLayoutTables, CustomFieldRowsStandAtTheirOwnTopsBeneathTheInfoLabel)
{
    struct Case {
        int n;
        int comboTop;
        int labelTop;
    };
    // The tops follow no even step, so each is listed: row 2 to 3 moves the box by 30, row 6 to 7
    // by 33. The label lies 1 or 3 below its box's top.
    const Case cases[] = {
        {1, 73, 76},    {2, 105, 106},  {3, 135, 136},  {4, 165, 166},  {5, 195, 196},
        {6, 225, 226},  {7, 258, 261},  {8, 290, 291},  {9, 320, 321},  {10, 350, 351},
        {11, 380, 381}, {12, 410, 411}, {13, 442, 443}, {14, 474, 475}, {15, 506, 507},
    };
    const std::vector<ControlSpec> rows = records::layout::allControls();
    const ControlSpec* info = findRow(rows, "lblCustomFieldInfo");
    ASSERT_NE(info, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const ControlSpec* combo = findRow(rows, "cboCustomField", c.n);
        const ControlSpec* label = findRow(rows, "lblcustomName", c.n);
        ASSERT_NE(combo, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(QRect(combo->left, combo->top, combo->width, combo->height), QRect(255, c.comboTop, 237, 20));
        EXPECT_EQ(QRect(label->left, label->top, label->width, label->height), QRect(61, c.labelTop, 182, 20));
        // Pages count from 1 in the table but from 0 in the panel, so page 3 here is
        // panel->page(2), "Custom Fields".
        EXPECT_EQ(combo->page, 3);
        EXPECT_EQ(label->page, 3);
        EXPECT_LT(combo->order, info->order);
        EXPECT_LT(label->order, info->order);
        // contains() holds only if the whole box lies inside the label. That overlap is what makes
        // the creation order above matter.
        EXPECT_TRUE(QRect(info->left, info->top, info->width, info->height)
                        .contains(QRect(combo->left, combo->top, combo->width, combo->height)));
    }
    // The set runs from 1 to 15, so the indexes just outside it must find nothing.
    EXPECT_EQ(findRow(rows, "cboCustomField", 0), nullptr);
    EXPECT_EQ(findRow(rows, "lblcustomName", 16), nullptr);
}

class RecordWindowLayout : public ::testing::Test {
protected:
    // Set before any window exists; a test that wants another size overwrites it before calling
    // openWindow().
    void SetUp() override { publicVar.gIntFontSize = 11; }
    void TearDown() override
    {
        // The window is shared, so one left open would be handed to the next test with its state.
        // Closing comes first, then any deletion it has queued is carried out.
        if (frmAddRecord* open = frmAddRecord::sharedIfOpen()) open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    frmAddRecord* openWindow()
    {
        frmAddRecord* window = frmAddRecord::shared(nullptr);
        window->show();
        return window;
    }
    // The design coordinates start at the corner of the central widget, so the window frame and
    // title bar play no part in them.
    static QWidget* contentOf(frmAddRecord* window) { return window->centralWidget(); }
    static TabPanel* panelOf(frmAddRecord* window) { return window->control<TabPanel>(QStringLiteral("TabAddRecord")); }

    // Lives around the whole test: made before SetUp() changes the font size and destroyed after
    // TearDown() has closed the window.
    PublicVarGuard guard;
};

TEST_F(RecordWindowLayout, TheFrameHasItsFixedSizeTitleAndFirstPage)
{
    frmAddRecord* window = openWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Add Record")) << "opened to add an animal";
    EXPECT_EQ(contentOf(window)->size(), QSize(540, 634));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the user cannot resize the window";
    // The mask is nonzero if either button is present, so this one line rules out both.
    EXPECT_FALSE(window->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);

    TabPanel* panel = panelOf(window);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->captions(), (QStringList{"Details", "Status", "Custom Fields", "Notes/Awards", "Heat Cycle",
                                              "Photos"}));
    EXPECT_EQ(panel->value(), 0);

    // Only the required fields' labels and the directions below are red;
    // the panel's own font does not pass on to the labels on its pages.
    struct Label {
        const char* name;
        bool red;
    };
    for (const Label& c : {Label{"lblName", true}, Label{"lblSex", true}, Label{"lblDirections", true},
                           Label{"lblBreed", false}, Label{"lblColor", false}}) {
        SCOPED_TRACE(c.name);
        auto* label = window->control<QLabel>(str(c.name));
        ASSERT_NE(label, nullptr);
        // The comparison must equal c.red, so a label that is wrongly red fails just like one that
        // has lost its red.
        EXPECT_EQ(label->palette().color(QPalette::WindowText) == QColor(0xFF, 0x00, 0x00), c.red);
        EXPECT_TRUE(language::usesStandardFont(label));
    }

    auto* id = window->control<QLineEdit>(QStringLiteral("txtID"));
    ASSERT_NE(id, nullptr);
    // The id box exists but stays out of the user's reach: not visible, not editable and not a
    // stop for Tab or the mouse.
    EXPECT_FALSE(id->isVisible());
    EXPECT_TRUE(id->isReadOnly());
    EXPECT_EQ(id->focusPolicy(), Qt::NoFocus);
}

// Every row's design place is in window content coordinates, whatever its
// parent: a page, a group box, or the window itself.
TEST_F(RecordWindowLayout, EveryControlStandsAtItsDesignPlaceInTheWindow)
{
    frmAddRecord* window = openWindow();
    QWidget* content = contentOf(window);
    int checked = 0;
    for (const ControlSpec& row : records::layout::allControls()) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(str(row.name)).arg(row.index).toStdString());
        // find() has two forms, by name for a single control and by name and index for a set
        // member. Choosing by the sign of the index keeps each row to its own form.
        auto* control = qobject_cast<QWidget*>(row.index < 0 ? window->controls().find(str(row.name))
                                                             : window->controls().find(str(row.name), row.index));
        ASSERT_NE(control, nullptr);
        // mapTo() adds up the offsets of the parents, so controls on pages that are not in front
        // are measured as well. The content widget must be an ancestor of the control.
        EXPECT_EQ(QRect(control->mapTo(content, QPoint(0, 0)), control->size()),
                  QRect(row.left, row.top, row.width, row.height));
        ++checked;
    }
    // An empty table would pass the loop without a single check; the count rules that out.
    EXPECT_EQ(checked, 137);
    auto* name = window->control<QWidget>(QStringLiteral("txtName"));
    ASSERT_NE(name, nullptr);
    // One place in plain numbers, independent of the table that the loop compares against.
    EXPECT_EQ(QRect(name->mapTo(content, QPoint(0, 0)), name->size()), QRect(122, 86, 336, 22));
}

TEST_F(RecordWindowLayout, SetMembersExistByTheirIndexOnly)
{
    frmAddRecord* window = openWindow();
    TabPanel* panel = panelOf(window);
    struct Case {
        const char* name;
        int first;
        int last;
        QWidget* parent;
    };
    const Case cases[] = {
        {"cboCustomField", 1, 15, panel->page(2)},
        {"lblcustomName", 1, 15, panel->page(2)},
        {"txtAge", 0, 2, window->control<QWidget>(QStringLiteral("fmeEstimate"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = str(c.name);
        // For "txtAge" the index below the first is -1, the mark of a single control, so this also
        // shows that a set's name alone does not lead to a member.
        EXPECT_EQ(window->controls().find(name, c.first - 1), nullptr);
        EXPECT_EQ(window->controls().find(name, c.last + 1), nullptr);
        for (int index = c.first; index <= c.last; ++index) {
            auto* member = window->control<QWidget>(name, index);
            ASSERT_NE(member, nullptr) << index;
            EXPECT_EQ(language::controlIndex(member), index);
            EXPECT_EQ(member->parentWidget(), c.parent);
        }
    }
}

// The made control that holds the widget (a chooser for its parts, the tab
// panel for its tab row); a set member with its index.
QString controlNameOf(frmAddRecord* window, QWidget* widget)
{
    const auto& made = window->controls().inCreationOrder();
    // Climbs from the focused part to the nearest ancestor in the creation list. The inner line
    // edit of a combo box, for example, is reported under the combo box's name.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (std::find(made.begin(), made.end(), w) == made.end()) continue;
        const int index = language::controlIndex(w);
        return index < 0 ? w->objectName() : QStringLiteral("%1(%2)").arg(w->objectName()).arg(index);
    }
    // Reached for a null widget or one outside the made controls; the empty name then stands out
    // in the compared list.
    return QString();
}

// The controls Tab reaches from `start`, one name per control, until `stop`.
QStringList tabbing(frmAddRecord* window, const QString& start, const QString& stop)
{
    // Key presses go to the application's focus widget, which exists only while one of its windows
    // is active.
    QApplication::setActiveWindow(window);
    window->control<QWidget>(start)->setFocus(Qt::TabFocusReason);
    QStringList reached{start};
    // The limit ends the loop when `stop` is never reached, and the list then fails the comparison
    // instead of the test hanging.
    for (int presses = 0; presses < 80 && reached.last() != stop; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString name = controlNameOf(window, QApplication::focusWidget());
        // A control with several focus stops inside gives the same name in a row and is listed
        // once.
        if (name != reached.last()) reached << name;
    }
    return reached;
}

TEST_F(RecordWindowLayout, TabRunsThroughTheTopRowIntoTheDetailsPageInItsOrder)
{
    frmAddRecord* window = openWindow();
    const QStringList expected = {
        "cmdAddSimilar", "cmdSave", "TabAddRecord", "txtName", "cboPrefix", "cboSuffix", "txtCallName", "txtCage",
        "txtTag", "btnInsertRecNum", "btnInsertGeneratedNumber", "txtMicrochip", "cboSex", "chkNeutered", "cboBreed",
        "cboColour", "txtDOB", "btnDatePicker", "chkEstimated", "cmdEstimate", "cmdCreateFather", "picFather",
        "cmdCreateMother", "picMother", "cmdAddBreeder",
    };
    EXPECT_EQ(tabbing(window, "cmdAddSimilar", "cmdAddBreeder"), expected);

    // Once shown, the age boxes come between "Estimated" and "Estimate".
    window->control<QWidget>(QStringLiteral("fmeEstimate"))->show();
    EXPECT_EQ(tabbing(window, "chkEstimated", "cmdEstimate"),
              (QStringList{"chkEstimated", "txtAge(0)", "txtAge(1)", "txtAge(2)", "cmdEstimate"}));
}

TEST_F(RecordWindowLayout, OnTheStatusPageRetiredComesAfterTheGroups)
{
    frmAddRecord* window = openWindow();
    // Value 1 is the second page. Its controls can take the focus only while that page is in
    // front.
    panelOf(window)->setValue(1);
    const QStringList expected = {
        "chkBreeder", "chkOwner", "chkLeased", "chkPurchased", "chkForSale", "chkSold", "chkDeceased",
        "btnJoinGroup", "btnLeaveGroup", "btnNewGroup", "lstGroups", "chkRetired",
    };
    EXPECT_EQ(tabbing(window, "chkBreeder", "chkRetired"), expected);
}

// Every caption (labels, check boxes, buttons) keeps to its box at the
// standard and at the largest text size.
class RecordWindowTextSize : public RecordWindowLayout, public ::testing::WithParamInterface<int> {};

TEST_P(RecordWindowTextSize, EveryCaptionFitsItsBox)
{
    // Replaces the 11 from SetUp() before the window is built with its fonts.
    publicVar.gIntFontSize = GetParam();
    frmAddRecord* window = openWindow();
    for (QObject* made : window->controls().inCreationOrder()) {
        auto* control = qobject_cast<QWidget*>(made);
        // Check boxes and push buttons are both QAbstractButtons. Input boxes are passed over, and
        // so is an object that is no widget, since its cast gives null.
        if (!qobject_cast<QLabel*>(control) && !qobject_cast<QAbstractButton*>(control)) continue;
        EXPECT_TRUE(textFit::textFits(control)) << control->objectName().toStdString();
    }
}

// The details page's captions read at one size: none is shrunk below the others.
TEST_P(RecordWindowTextSize, TheDetailsCaptionsReadAtOneSize)
{
    publicVar.gIntFontSize = GetParam();
    frmAddRecord* window = openWindow();
    // The name label sets the measure, so the test accepts a common size other than the requested
    // one but no label that differs from the rest.
    const int nameSize = window->control<QLabel>(QStringLiteral("lblName"))->font().pointSize();
    for (const char* name : {"lblPrefix", "lblCallName", "lblTag", "lblMicrochip", "lblSex", "lblBreed", "lblColor",
                             "lblBirthDate", "lblFather", "lblMother", "lblBreeder", "lblOwner"}) {
        auto* label = window->control<QLabel>(str(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->font().pointSize(), nameSize) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RecordWindowTextSize, ::testing::Values(11, 16),
                         caseNames::TextSize{});

} // namespace
