// The settings window as built: its frame, its 131 controls by name and
// kind, its pages and the focus order.

#include "settingswindowfixture.h"

#include "windows/settings/layout/tables.h"
#include "widgets/menuaddedit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <QTextEdit>

#include <algorithm>

namespace {

using ::layout::ControlSpec;
using ::layout::Kind;

// The names in the layout table are plain char strings, while Qt's lookups and the sets here work
// with QString.
QString str(const char* text)
{
    return QString::fromUtf8(text);
}

// Whether the made control is of the kind its row asks for.
bool isOfKind(QWidget* control, Kind kind)
{
    // qobject_cast gives null for a widget of another class and for a null control, and the
    // pointer then turns into the bool. A subclass of the wanted class passes as well.
    switch (kind) {
    case Kind::Label: return qobject_cast<QLabel*>(control);
    case Kind::TextField: return qobject_cast<QLineEdit*>(control);
    case Kind::PushButton: return qobject_cast<QPushButton*>(control);
    case Kind::CheckBox: return qobject_cast<QCheckBox*>(control);
    case Kind::ComboBox: return qobject_cast<QComboBox*>(control);
    case Kind::GroupBox: return qobject_cast<QGroupBox*>(control);
    case Kind::TabPanel: return qobject_cast<TabPanel*>(control);
    case Kind::Slider: return qobject_cast<QSlider*>(control);
    case Kind::TextArea: return qobject_cast<QTextEdit*>(control);
    case Kind::Custom: return qobject_cast<logoChooser*>(control);
    case Kind::Canvas: return qobject_cast<PictureButton*>(control);
    // A kind without a case of its own counts as a mismatch, so a table row using it fails until
    // it is added here.
    default: return false;
    }
}

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class SettingsLayout : public SettingsWindowFixture {};

TEST_F(SettingsLayout, EveryControlStandsOnceUnderItsExactNameAndKind)
{
    frmSettings* window = open();
    const std::vector<ControlSpec> rows = settings::layout::allControls();
    // The same total as the counts by kind further down: 62 + 39 + 11 + 8 + 4 + 2 + 5 = 131.
    ASSERT_EQ(rows.size(), 131u);
    QMap<QString, int> kinds;
    QSet<QString> names;
    int order = 0;
    for (const ControlSpec& row : rows) {
        SCOPED_TRACE(row.name);
        // The counter is raised before the comparison, so orders must run from 1 to 131 without a
        // gap or a repeat.
        EXPECT_EQ(row.order, ++order) << "rows stand in creation order";
        const QString name = str(row.name);
        // Looks for a repeated name within the table; the search through the window below looks
        // for one among the widgets made.
        EXPECT_FALSE(names.contains(name));
        names.insert(name);
        const QList<QWidget*> found = window->findChildren<QWidget*>(name);
        // Must stop the test on failure, because front() on an empty list is undefined.
        ASSERT_EQ(found.size(), 1);
        EXPECT_TRUE(isOfKind(found.front(), row.kind));
        EXPECT_EQ(window->controls().find(name), found.front());
        // These six kinds are counted one by one, under their enum number as key. The rest, such
        // as the slider and the tab panel, share the key "other".
        const bool common = row.kind == Kind::Label || row.kind == Kind::TextField || row.kind == Kind::PushButton
                            || row.kind == Kind::CheckBox || row.kind == Kind::ComboBox || row.kind == Kind::GroupBox;
        ++kinds[common ? QString::number(static_cast<int>(row.kind)) : QStringLiteral("other")];
    }
    const QMap<QString, int> expected = {
        {QString::number(static_cast<int>(Kind::Label)), 62},   {QString::number(static_cast<int>(Kind::TextField)), 39},
        {QString::number(static_cast<int>(Kind::PushButton)), 11}, {QString::number(static_cast<int>(Kind::CheckBox)), 8},
        {QString::number(static_cast<int>(Kind::ComboBox)), 4}, {QString::number(static_cast<int>(Kind::GroupBox)), 2},
        {QStringLiteral("other"), 5},
    };
    EXPECT_EQ(kinds, expected);
    // Names that begin other names reach only their own control.
    EXPECT_EQ(window->StaticText241->text(), QStringLiteral("Check for pregnancy"));
    EXPECT_EQ(window->StaticText24->text(), QStringLiteral("Prepare bed / nest"));
    // "tx" also begins names such as txtMale, so a lookup by prefix could return the wrong
    // control.
    EXPECT_EQ(window->tx->text(), QStringLiteral("Estrus"));
    EXPECT_EQ(window->Label001->text(), QStringLiteral("days after mating"));
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Edit"));
}

TEST_F(SettingsLayout, AFixedDialogThatLeavesTheOtherWindowsUsable)
{
    frmSettings* window = open();
    // Measured on the central widget, which leaves out the menu bar and the window frame.
    EXPECT_EQ(window->centralWidget()->size(), QSize(741, 543));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the window cannot be resized";
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Settings"));
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(qobject_cast<MenuAddEdit*>(window->menuBar()), window->menu());
    EXPECT_EQ(window->TabUser->captions(), (QStringList{"Details", "Animal", "Breeding", "Custom Fields", "Pedigree",
                                                        "Options"}));
    EXPECT_EQ(window->TabUser->value(), 0);
    EXPECT_EQ(frmSettings::instance(herd()), window) << "one window at a time";
}

TEST_F(SettingsLayout, TheListButtonsStartDisabledBesideTheirEnabledDeleteButtons)
{
    frmSettings* window = open();
    EXPECT_FALSE(window->btnBreedList->isEnabled());
    EXPECT_FALSE(window->btnColors->isEnabled());
    EXPECT_TRUE(window->btnDeleteBreeds->isEnabled());
    EXPECT_TRUE(window->btnDeleteColors->isEnabled());
    EXPECT_EQ(rowsOf(window->cboDeleteBackups), (QStringList{"never", "2 weeks", "1 month", "3 months"}));
}

// The control holding the focus, by its name in the window.
QString focusedControl(frmSettings* window)
{
    const auto& made = window->controls().inCreationOrder();
    // The focus may sit on an inner widget, such as the line edit of a combo box, so the walk goes
    // up through the parents to the first one that is a control of the window. With no focus, or
    // none within these controls, the result is an empty string.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (std::find(made.begin(), made.end(), w) != made.end()) return w->objectName();
    return QString();
}

TEST_F(SettingsLayout, TabRunsFromTheHeatCycleIntoTheBirthCalendarInItsOrder)
{
    frmSettings* window = open();
    // The page has to be showing first, since a hidden widget can't take the focus.
    window->TabUser->setValue(Breeding);
    // QApplication::focusWidget() reports a widget only while its window is the active one.
    QApplication::setActiveWindow(window);
    window->txtAnestrus->setFocus(Qt::TabFocusReason);
    QStringList reached{focusedControl(window)};
    for (int i = 0; i < 2; ++i) {
        // The receiver is looked up anew in each round, so the second Tab starts from the control
        // the first one reached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << focusedControl(window);
    }
    EXPECT_EQ(reached, (QStringList{"txtAnestrus", "txtGestation", "txtRemoveMale"}));
}

TEST_F(SettingsLayout, AControlShowsOnlyWithItsPage)
{
    frmSettings* window = open();
    // isVisible() is true only if the widget and its parents up to the window are shown, so it
    // follows the page that is in front.
    window->TabUser->setValue(Options);
    EXPECT_TRUE(window->chkBackup->isVisible());
    EXPECT_FALSE(window->txtCustomName1->isVisible());
    EXPECT_TRUE(window->lblHelp->isVisible());
    EXPECT_TRUE(window->cmdSave->isVisible());
    // Switching pages in the same window must hide what was just visible, not only show the new
    // page.
    window->TabUser->setValue(CustomFields);
    EXPECT_FALSE(window->chkBackup->isVisible());
    EXPECT_TRUE(window->txtCustomName15->isVisible());
}

} // namespace
