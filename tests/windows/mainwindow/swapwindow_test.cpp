/*
 * Opens the window for moving pictures from the real main window by three roads: the menu command,
 * the record bar's button and the picture panel's signal. Each test acts on the shared `window`
 * and then asks the static openWindow() what stands, so a window left over from one test would be
 * found by the next.
 */
#include "windows/frmswappics.h"

#include "mainwindowfixture.h"
#include "support/scriptedmessages.h"
#include "widgets/picturechooser.h"
#include "windows/mainwindow/animalsection.h"

#include <QPushButton>

#include <QPointer>

#include <gtest/gtest.h>

namespace {

class SwapOpeningTest : public MainWindowFixture {
protected:
    void TearDown() override
    {
        // Closed before the fixture takes the main window down, and skipped when the test opened
        // none.
        if (frmSwapPics* open = frmSwapPics::openWindow()) open->close();
        MainWindowFixture::TearDown();
    }
};

TEST_F(SwapOpeningTest, SwapPicsAndTheMenuCommandOpenOneMovePictureWindow)
{
    ScriptedMessages msgs;
    window->mnuSwapPictures->trigger();
    EXPECT_EQ(msgs.texts(), QStringList({"Please open a database first"}));
    EXPECT_EQ(frmSwapPics::openWindow(), nullptr);

    window->recordBar().btnGenericSwapPics->click();
    frmSwapPics* opened = frmSwapPics::openWindow();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_FALSE(opened->isModal());

    // Opened without a file, it is no window of the file opened since: the
    // menu command gives one that works on it.
    const QPointer<frmSwapPics> withoutFile = opened;
    openDatabase();
    window->mnuSwapPictures->trigger();
    ASSERT_NE(frmSwapPics::openWindow(), nullptr);
    EXPECT_EQ(frmSwapPics::openWindow()->herd(), window->openHerd());
    EXPECT_TRUE(frmSwapPics::openWindow()->isVisible());
    // The earlier window may be deleted or merely hidden; the QPointer turns null in the first
    // case, so both pass.
    EXPECT_TRUE(!withoutFile || !withoutFile->isVisible());
    EXPECT_EQ(msgs.texts().size(), 1);
}

TEST_F(SwapOpeningTest, ThePicturePanelsMovePictureOpensTheWindow)
{
    openDatabase();
    Q_EMIT window->animalSection().pictureChooser1->swapWanted();
    ASSERT_NE(frmSwapPics::openWindow(), nullptr);
    EXPECT_TRUE(frmSwapPics::openWindow()->isVisible());
}

} // namespace
