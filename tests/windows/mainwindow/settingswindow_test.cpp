// The settings window over the main window: a save refreshes the species
// word and the list headings before the window closes.

#include "mainwindowfixture.h"

#include "windows/mainwindow/healthsection.h"
#include "windows/settings/frmsettings.h"
#include "widgets/controls/recordlist.h"
#include "support/scriptedmessages.h"

#include <QTest>

namespace {

class SettingsOverMainWindow : public MainWindowFixture {
protected:
    void TearDown() override
    {
        if (frmSettings* settings = frmSettings::existing()) settings->close();
        MainWindowFixture::TearDown();
    }
};

TEST_F(SettingsOverMainWindow, ASaveShowsTheNewSpeciesWordAndWeightUnitOnTheMainWindow)
{
    openDatabase();
    ScriptedMessages msgs;
    window->reloadSettings();
    frmSettings* settings = frmSettings::existing();
    ASSERT_NE(settings, nullptr);
    settings->cboAnimal->setEditText(QStringLiteral("Ferret"));
    settings->cboWeightMeasure->setEditText(QStringLiteral("grams"));
    QTest::mouseClick(settings->cmdSave, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(msgs.texts().isEmpty());
    EXPECT_EQ(frmSettings::existing(), nullptr);
    EXPECT_EQ(window->animalSection().tabstripIndividual->caption(0), QStringLiteral("Ferret"));
    EXPECT_EQ(window->healthSection().lstWeight->headings().value(5), QStringLiteral("Weight (grams)"));
}

} // namespace
