// The two windows as built: fixed size, close button only, their menu bar,
// red captions where a field must be filled, the keyboard's way through them,
// and every caption inside its box at the standard and the largest text size.
#include "breedingwindowfixture.h"

#include "support/recordcontrols.h"
#include "widgets/menuaddedit.h"
#include "widgets/textfit.h"
#include "support/casenames.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

using recordcontrols::named;

namespace {

using breeding::BreedingWindow;

struct Built {
    const char* window;
    QSize content;
    // Compared after sorting, so the order here is free, while the order of focus counts.
    QStringList red;
    QStringList focus; // controls in Tab order, a chooser counted once
};

const Built builtWindows[] = {
    {"frmAddBreed",
     {471, 544},
     {"Label3", "lblMaleTitle", "lblFemaleTitle", "lblMated", "Label2"},
     {"cmdSave", "cboBreed", "picFather", "picMother", "txtMated", "txtBoarNum", "txtSowNum", "txtUndefined",
      "txtStillBorn", "cmdMakeLitter", "TxtBorn", "chkMatingUnsuccessful", "btnDatePicker1", "txtNotes"}},
    {"frmAddClutch",
     {610, 437},
     {"Label3", "lblMaleTitle", "lblFemaleTitle", "lblMated", "StaticText15"},
     {"cmdSave", "cboBreed", "picFather", "picMother", "txtLayed", "txtEggNum", "txtInfertile", "txtDead",
      "TxtHatched", "btnDatePicker", "btnDatePicker1", "txtNotes", "txtMales", "txtFemales", "txtUndefined",
      "cmdMakeRecords"}},
};

// The named control a focus stop belongs to (a chooser's parts count as the chooser).
QString ownerName(const BreedingWindow& window, QWidget* stop)
{
    // Climbs from the stop towards the window and takes the first widget that a lookup by its own
    // object name finds again. An inner part that fails this test is passed over for its parent.
    for (QWidget* at = stop; at && at != &window; at = at->parentWidget())
        if (named<QWidget>(window, at->objectName()) == at) return at->objectName();
    return {};
}

// Walks Qt's focus chain, which is a ring, once round from the Save button. That button therefore
// heads the result, and the walk ends on meeting it again.
QStringList focusOrder(BreedingWindow& window)
{
    QWidget* first = named<QPushButton>(window, QStringLiteral("cmdSave"));
    QStringList order;
    QWidget* stop = first;
    do {
        // Hidden and disabled widgets stay in Qt's chain although Tab skips them, so they are
        // filtered out here. The hidden delete button and ID field are dropped this way.
        const bool takesTab = (stop->focusPolicy() & Qt::TabFocus) && stop->isVisibleTo(&window) && stop->isEnabled();
        const QString name = takesTab ? ownerName(window, stop) : QString();
        // Only neighbouring repeats are merged. A chooser whose parts were split up by another
        // control would appear twice and fail the comparison.
        if (!name.isEmpty() && (order.isEmpty() || order.last() != name)) order << name;
        stop = stop->nextInFocusChain();
    } while (stop && stop != first);
    return order;
}

class BreedingLayoutTest : public BreedingWindowFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BreedingLayoutTest, EachWindowIsBuiltFixedWithItsCaptionsMenusAndTabOrder)
{
    // Set before either window is opened, so that both are built with the text size under test.
    publicVar.gIntFontSize = GetParam();
    for (const Built& built : builtWindows) {
        SCOPED_TRACE(built.window);
        BreedingWindow& window = open(built.window);
        window.show();
        EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("content"))->size(), built.content);
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed size";
        const Qt::WindowFlags flags = window.windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(window.registry().size(), 34);

        QStringList red;
        for (QObject* made : window.registry().inCreationOrder()) {
            auto* control = qobject_cast<QWidget*>(made);
            // Only pure red counts as the mark of a required field; a caption in another shade
            // would be missing from the list.
            if (auto* caption = qobject_cast<QLabel*>(control);
                caption && caption->palette().color(QPalette::WindowText) == QColor(255, 0, 0))
                red << caption->objectName();
            // A registered object that is no widget leaves control null. The casts then give null
            // as well, so it is passed over without being measured.
            if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control)) {
                EXPECT_TRUE(textFit::textFits(control)) << control->objectName().toStdString();
            }
        }
        red.sort();
        QStringList expectedRed = built.red;
        expectedRed.sort();
        EXPECT_EQ(red, expectedRed);
        // isHidden asks whether the widget itself was hidden, so it tells a hidden field from one
        // whose window is merely not shown.
        EXPECT_TRUE(named<QLineEdit>(window, QStringLiteral("txtID"))->isHidden());
        EXPECT_TRUE(named<QPushButton>(window, QStringLiteral("cmdDelete"))->isHidden());
        EXPECT_EQ(focusOrder(window), built.focus);

        QStringList items;
        // Each entry of the menu bar must carry a menu, as its actions are read without a check.
        // The items of the menus are run together into one list, in order.
        for (const QAction* menu : window.menus()->actions())
            for (const QAction* item : menu->menu()->actions()) items << item->objectName();
        EXPECT_EQ(items, (QStringList{"FileQuit", "EditCut", "EditCopy", "EditPaste", "UntitledMenu0",
                                      "EditSelectAll"}));
        window.close();
    }
}

INSTANTIATE_TEST_SUITE_P(TextSizes, BreedingLayoutTest, ::testing::Values(11, 16),
                         caseNames::TextSize{});

} // namespace
