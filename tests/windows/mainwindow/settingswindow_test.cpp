// The settings window over the main window: a save refreshes the species
// word and the list headings before the window closes.

#include "mainwindowfixture.h"
#include "support/openfile.h"

#include "windows/mainwindow/financesection.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/settings/frmsettings.h"
#include "widgets/controls/recordlist.h"
#include "support/scriptedmessages.h"

#include <QTest>
#include <QToolButton>

#include <functional>
#include <utility>

namespace {

// Drives the settings window over a real main window and checks that a save reaches texts the main
// window has already built. Both tests open a database, call reloadSettings(), find the settings
// window through frmSettings::existing(), edit its boxes and click cmdSave. They then flush
// deferred deletions, expect existing() to be null and read captions, headings and tool tips back
// from the same main window.
class SettingsOverMainWindow : public MainWindowFixture {
protected:
    void TearDown() override
    {
        // A failed ASSERT returns from the test with the settings window still open, so it is
        // closed here, ahead of the base fixture's own teardown. After a completed save existing()
        // is null and the line does nothing.
        if (frmSettings* settings = frmSettings::existing()) settings->close();
        MainWindowFixture::TearDown();
    }
};

TEST_F(SettingsOverMainWindow, ASaveShowsTheNewSpeciesWordAndWeightUnitOnTheMainWindow)
{
    openDatabase();
    // Collects the texts of message boxes until the end of the scope. The empty list checked after
    // the click shows that the save raised no complaint.
    ScriptedMessages msgs;
    window->reloadSettings();
    frmSettings* settings = frmSettings::existing();
    ASSERT_NE(settings, nullptr);
    settings->cboAnimal->setEditText(QStringLiteral("Ferret"));
    settings->cboWeightMeasure->setEditText(QStringLiteral("grams"));
    QTest::mouseClick(settings->cmdSave, Qt::LeftButton);
    // The test body runs no event loop, so a pending deleteLater() would stay pending. The null
    // receiver delivers the deferred deletions of all objects, and the next existing() check
    // depends on that.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(msgs.texts().isEmpty());
    EXPECT_EQ(frmSettings::existing(), nullptr);
    EXPECT_EQ(window->animalSection().tabstripIndividual->caption(0), QStringLiteral("Ferret"));
    EXPECT_EQ(window->healthSection().lstWeight->headings().value(5), QStringLiteral("Weight (grams)"));
}

// Every text the window builds from the species word as a file opens
// follows a save of the settings window at once, without reopening the file.
TEST_F(SettingsOverMainWindow, ASavedSpeciesIsShownByEveryTextBuiltFromIt)
{
    const QString path = makeDatabase();
    {
        // The species goes into the file through a separate connection, which leaves scope before
        // the window opens the same file. "Cavy" therefore arrives by opening the file and not by
        // a save.
        db::Connection connection;
        ASSERT_TRUE(connection.open(path, programSettings::databaseKey(), false));
        ASSERT_TRUE(connection.exec(QStringLiteral("UPDATE settings SET Animal = 'Cavy'")));
    }
    window->OpenFile(path, true);
    ASSERT_EQ(openFilePath(), path);
    // The filters reset as the user presses Reset, and the value list opened:
    // the search is for the user's own stock.
    SearchPane& pane = window->searchPane();
    pane.tabSearch->setValue(1);
    QTest::mouseClick(pane.btnReset, Qt::LeftButton);
    pane.cboBreed->showPopup();
    pane.cboBreed->hidePopup();
    // Makes a reader for one toolbar item, looked up anew at each read. A missing item reads as
    // "(no item)", so it fails as a text mismatch instead of dereferencing null.
    const auto toolTip = [](const char* name) {
        return [name](frmTree* w) {
            QAction* item = mainwindowtest::item(w, QString::fromLatin1(name));
            return item ? item->toolTip() : QStringLiteral("(no item)");
        };
    };
    // Joins the rows that start with "My ". A stale row left beside the new one would read "My
    // Cavy|My Dog" and fail, which a plain search for the new word would miss.
    const auto myChoices = [](const ComboBox* box) {
        QStringList mine;
        for (int row = 0; row < box->count(); ++row)
            if (box->itemText(row).startsWith(QLatin1String("My "))) mine << box->itemText(row);
        return mine.join(QLatin1Char('|'));
    };
    const struct {
        const char* what;
        // A std::function, because the rows hold lambdas of different types, among them the ones
        // toolTip() returns.
        std::function<QString(frmTree*)> read;
        const char* cavy;
        const char* dog;
    } texts[] = {
        {"Individual tab caption", [](frmTree* w) { return w->animalSection().tabstripIndividual->caption(0); },
         "Cavy", "Dog"},
        {"My stock box", [](frmTree* w) { return w->searchPane().chkMyStock->text(); }, "My Cavy", "My Dog"},
        {"status value box", [](frmTree* w) { return w->searchPane().cboBreed->currentText(); }, "My Cavy", "My Dog"},
        {"status value list", [&](frmTree* w) { return myChoices(w->searchPane().cboBreed); }, "My Cavy", "My Dog"},
        {"toolbar New item", toolTip("btnAdd"), "Add a new Cavy", "Add a new Dog"},
        {"toolbar Pedigree item", toolTip("btnPedigree"), "Create a pedigree certificate for the current Cavy",
         "Create a pedigree certificate for the current Dog"},
        {"the Individual tab as the active tab", [](frmTree*) { return publicVar.activeTab; }, "Cavy", "Dog"},
        {"Purchases heading of the mother",
         [](frmTree* w) { return w->financeSection().lstPurchases->headings().value(2); }, "Mother", "Dam"},
        {"Sold heading of the father", [](frmTree* w) { return w->financeSection().lstSold->headings().value(3); },
         "Father", "Sire"},
    };
    // Baseline before the save: a text that already read "Dog", or was not built from the file's
    // species, fails here.
    for (const auto& t : texts) EXPECT_EQ(t.read(window), QString::fromLatin1(t.cavy)) << "as opened: " << t.what;

    ScriptedMessages msgs;
    window->reloadSettings();
    frmSettings* settings = frmSettings::existing();
    ASSERT_NE(settings, nullptr);
    settings->cboAnimal->setEditText(QStringLiteral("Dog"));
    for (const auto& [field, word] : {std::pair{settings->txtMother, "Dam"}, std::pair{settings->txtFather, "Sire"}}) {
        // Selecting first makes the typing replace the old word; a field holding "Mother" would
        // otherwise end up as a mix of both words.
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(word));
    }
    QTest::mouseClick(settings->cmdSave, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(frmSettings::existing(), nullptr);
    // Separates the two ways to fail: past this line the new species is in the settings, so a
    // wrong text below means that text was not refreshed.
    ASSERT_EQ(herdSettings().animalType, QStringLiteral("Dog"));
    for (const auto& t : texts) EXPECT_EQ(t.read(window), QString::fromLatin1(t.dog)) << "after the save: " << t.what;
}

} // namespace
