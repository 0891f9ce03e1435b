#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/openpage.h"

#include "widgets/publicvar.h"
#include "support/publicvarguard.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(UpdateCheckSwitch, TheOpenPageSaysWhenTheCheckIsOff)
{
    PublicVarGuard guard;
    publicVar.checkForUpdates = false;
    delete frmTree::existing();
    frmTree* window = frmTree::instance();
    EXPECT_TRUE(window->openPage().lblUpdate->text().startsWith(QStringLiteral("Check for updates is turned off.")));
    EXPECT_EQ(window->openPage().lblUpdate->textFormat(), Qt::PlainText);
    delete window;
}

} // namespace
