// The main window's two ways to the inbreeding calculator: the toolbar's
// item builds a fresh window each time, the Tools menu reaches the open one.
#include "../mainwindow/mainwindowfixture.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "data/herd/herd.h"

#include "support/scriptedmessages.h"
#include "windows/calculator/frmcalculator.h"
#include "windows/closeallforms.h"

#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QToolButton>

namespace {

// Opens the calculator from a real main window, by a click on the toolbar's button or by the
// menu's action, and finds the result through frmCalculator::existing(). A test needing animals
// opens the database first; without one the window still comes up. Closing a window deletes it
// later, so settle() has to run before a test asks whether it is gone. Teardown closes what is
// left and fails the test if any message was shown.
class CalculatorOpening : public MainWindowFixture {
protected:
    // The open file, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }

    void TearDown() override
    {
        // The calculators go first, while the main window and its herd still exist; the base class
        // takes those down last.
        startup::closeAllForms();
        settle();
        EXPECT_EQ(messages.texts(), QStringList());
        MainWindowFixture::TearDown();
    }
    static void settle()
    {
        QCoreApplication::processEvents();
        // processEvents does not carry out deferred deletions, so they are sent explicitly;
        // nullptr means for every object.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Clicks the button the toolbar made for the action, the way a user would. The assertions
    // leave this helper only, so callers check for the window themselves.
    void pressCalculator()
    {
        QAction* action = mainwindowtest::item(window, QStringLiteral("btnCalculator"));
        ASSERT_NE(action, nullptr);
        auto* button = qobject_cast<QToolButton*>(window->mainToolbar().Toolbar11->widgetForAction(action));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    ScriptedMessages messages;
};

TEST_F(CalculatorOpening, TheToolbarBuildsAFreshWindowTheMenuReachesTheOpenOne)
{
    openDatabase();
    pressCalculator();
    const QPointer<frmCalculator> first = frmCalculator::existing();
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());
    // A mark on this one window: a rebuilt window would not carry it, even at the same address.
    first->ListContents = QStringLiteral("kept");

    window->mnuToolsInbreedingCalculator->trigger();
    settle();
    EXPECT_EQ(frmCalculator::existing(), first.data()) << "the menu keeps the open window";
    EXPECT_EQ(first->ListContents, QStringLiteral("kept"));

    pressCalculator();
    settle();
    // The pointer clears itself when the old window is destroyed, which proves more than that it
    // was hidden.
    EXPECT_TRUE(first.isNull()) << "the toolbar closed it";
    ASSERT_NE(frmCalculator::existing(), nullptr);
    EXPECT_TRUE(frmCalculator::existing()->ListContents.isEmpty());
    EXPECT_TRUE(frmCalculator::existing()->isVisible());
}

TEST_F(CalculatorOpening, TheToolsMenuHoldsTheCalculatorWithItsShortcut)
{
    ASSERT_NE(window->mnuToolsInbreedingCalculator, nullptr);
    EXPECT_EQ(window->mnuToolsInbreedingCalculator->objectName(), QStringLiteral("mnuToolsInbreedingCalculator"));
    EXPECT_EQ(window->mnuToolsInbreedingCalculator->text(), QStringLiteral("Inbreeding Calculator"));
    EXPECT_EQ(window->mnuToolsInbreedingCalculator->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    // Without a database the window opens with its help text.
    window->mnuToolsInbreedingCalculator->trigger();
    frmCalculator* calculator = frmCalculator::existing();
    ASSERT_NE(calculator, nullptr);
    EXPECT_TRUE(calculator->lblDescription->text().startsWith(QStringLiteral("Help\n")));
    EXPECT_EQ(calculator->lstCoefficient->rowCount(), 0);
}

TEST_F(CalculatorOpening, OpensOnTheCurrentAnimal)
{
    openDatabase();
    const qint64 id = addAnimal(QStringLiteral("Rex"));
    // The sex decides the field, so it is stored before the animal becomes current; a male goes
    // into the first.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET sex = 'male' WHERE id = ?"), {id}));
    window->SetCurrentAnimal(QString::number(id));
    pressCalculator();
    frmCalculator* calculator = frmCalculator::existing();
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(calculator->picName_1->txtId->text(), QString::number(id));
    // The result is there without a press of Calculate. Rex has no recorded parents, so the
    // coefficient is blank, which leaves two spaces before the bracket.
    EXPECT_EQ(calculator->lblDescription->text().section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Inbreeding Coefficient:  (0 generations)"));
}

} // namespace
