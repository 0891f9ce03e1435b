#include "widgets/coiwaitwindow.h"

#include "engine/pedigree/coifamilies.h"
#include "engine/pedigree/inbreedingengine.h"
#include "widgets/frmwait.h"
#include "support/publicvarguard.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(CoiWaitWindow, ShowsTheRunsProgressAndStopsIt)
{
    PublicVarGuard guard;
    PedigreeFixture pedigree = fullSiblingFamily();
    addSevenFullSiblings(pedigree);
    inbreedingold engine;
    coiWaitWindow::attach(&engine);
    QStringList shown;
    // Observes the window as the report leaves it, then presses Stop.
    const auto pressStop = QObject::connect(&engine, &inbreedingold::progress, &engine, [&] {
        ASSERT_TRUE(frmWait::isOpen());
        frmWait* wait = frmWait::instance();
        shown.append(wait->lblMessage->text());
        wait->btnStop->click();
    });
    const CoiRunResult result = engine.CalculateAllCOI(pedigree.database.connection(), false);
    EXPECT_EQ(result.end, CoiRunResult::End::Interrupted);
    EXPECT_EQ(shown, QStringList{"Calculated COI for 5 of 12 records.\n1 inbreeding percentages found"});
    QApplication::processEvents();
    EXPECT_FALSE(frmWait::isOpen() && frmWait::instance()->isVisible());

    // Without Stop the run goes to its end and the window closes.
    QObject::disconnect(pressStop);
    EXPECT_EQ(engine.CalculateAllCOI(pedigree.database.connection(), false).end, CoiRunResult::End::Completed);
    QApplication::processEvents();
    EXPECT_FALSE(frmWait::isOpen() && frmWait::instance()->isVisible());
}

} // namespace
