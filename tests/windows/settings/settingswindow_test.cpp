// The settings window's main road: it opens filled from the settings record,
// checks the form, stores the row and closes, and after an opening that
// found the settings incomplete offers to add the first animal.

#include "settingswindowfixture.h"

#include "base/builtinpictures.h"
#include "data/db/database.h"
#include "windows/settings/settingsevents.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QSlider>
#include <QTest>
#include <QTextEdit>

#include <functional>

namespace {

// Follows the settings window from opening to saving or closing, and compares it with three other
// places: the shared User record, the settings row and publicVar. Loading tests change the record
// in memory before the window opens, because the boxes are filled at that moment. Saving tests
// type into the window, press Save and then look at the record, the row, the messages and the add
// window. A closed window is deleted later, so tests that expect none to exist flush deferred
// deletions first.
class SettingsWindow : public SettingsWindowFixture {
protected:
    // Returns the first column of the first row, read straight from the database so that neither
    // the window nor the record in memory can colour the answer.
    QString value(const QString& sql)
    {
        db::Statement s = db.connection().prepare(sql);
        return s.step() == db::Statement::Step::Row ? s.text(0) : QStringLiteral("(no row)");
    }
    static void save(frmSettings* window) { QTest::mouseClick(window->cmdSave, Qt::LeftButton); }
    static bool isOpen() { return frmSettings::existing() && frmSettings::existing()->isVisible(); }
    // Short words that can be joined, so that one string covers several controls: "offoffonon"
    // means the first two are disabled and the last two enabled.
    static QString enabled(const QWidget* control) { return control->isEnabled() ? "on" : "off"; }
    static QString ticked(const QCheckBox* box) { return box->isChecked() ? "ticked" : "clear"; }
    static void moveOver(QWidget* control)
    {
        // Sent directly to the control with no button held, so neither the real pointer's position
        // nor the mouse tracking setting plays a part.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), control->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &move);
    }
};

TEST_F(SettingsWindow, EachSettingShowsByItsLoadRule)
{
    // A case is a change to make before the opening and a way to read the result as text, which
    // lets sliders, ticks, lists and pictures share one comparison.
    struct Case {
        const char* what;
        std::function<void(User&)> set;
        std::function<QString(frmSettings&)> shown;
        QString expected;
    };
    const QString dataFolderPath = QDir::toNativeSeparators(dataFolder.path());
    const auto slider = [](frmSettings& w) { return QString::number(w.sldQuality->value()); };
    const auto lists = [](frmSettings& w) { return enabled(w.btnBreedList) + enabled(w.btnColors) +
                                                   enabled(w.btnDeleteBreeds) + enabled(w.btnDeleteColors); };
    // The expected values show the load rules: "500.9" is cut to 500 rather than rounded to 501,
    // blanks around a stored path stay, and "True" and "true" both tick a box while "False" and
    // empty leave it clear. The calendar rows set publicVar, because that box is filled from there
    // and not from the record.
    const Case cases[] = {
        {"empty picture size", [](User& u) { u.pictureQuality.clear(); }, slider, "320"},
        {"picture size with a fraction", [](User& u) { u.pictureQuality = "500.9"; }, slider, "500"},
        {"empty backup folder", [](User& u) { u.backupPath.clear(); },
         [](frmSettings& w) { return w.txtBackupPath->text(); }, dataFolderPath},
        {"stored backup folder", [](User& u) { u.backupPath = " /far away "; },
         [](frmSettings& w) { return w.txtBackupPath->text(); }, " /far away "},
        {"list files on", [](User& u) { u.useBreedColorLists = "true"; }, lists, "onononon"},
        {"list files off", [](User& u) { u.useBreedColorLists = "False"; }, lists, "offoffonon"},
        {"empty father word", [](User& u) { u.father.clear(); },
         [](frmSettings& w) { return w.txtFather->text(); }, "Father"},
        {"stored mother word", [](User& u) { u.mother = "Dam"; },
         [](frmSettings& w) { return w.txtMother->text(); }, "Dam"},
        {"switches True, true, False, empty",
         [](User& u) { u.egglayer = "True"; u.showMonths = "true"; u.swapMF = "False"; u.autoSave.clear(); },
         [](frmSettings& w) { return ticked(w.chkEggLayer) + ticked(w.chkShowMonths) + ticked(w.chkSwapParents) +
                                     ticked(w.chkAutoSave); },
         "tickedtickedclearclear"},
        {"calendar flag on", [](User&) { publicVar.showCalendarOnStartup = true; },
         [](frmSettings& w) { return ticked(w.chkshowCalendar); }, "ticked"},
        {"calendar flag off", [](User&) { publicVar.showCalendarOnStartup = false; },
         [](frmSettings& w) { return ticked(w.chkshowCalendar); }, "clear"},
        {"life expectancy", [](User& u) { u.lifeYears = 10; },
         [](frmSettings& w) { return w.txtlifeYears->text(); }, "10"},
        {"weight units", [](User& u) { u.weightMeasure = "grams"; },
         [](frmSettings& w) { return rowsOf(w.cboWeightMeasure).join('|') + '=' + w.cboWeightMeasure->currentText(); },
         "Kilograms|kilograms|grams|pounds and ounces|ounces=grams"},
        {"typed species", [](User& u) { u.animalType = "Alpaca"; },
         [](frmSettings& w) {
             // Copies of a picture that share their data have the same cache key, so equal keys
             // mean that the window shows the very picture getIcon hands out, without comparing
             // pixels.
             const bool general = w.cvsAnimalType->picture().cacheKey() == displayGraphics::getIcon("").cacheKey();
             return w.cboAnimal->currentText() + (general ? "+general" : "+own");
         },
         "Alpaca+general"},
        {"listed species", [](User& u) { u.animalType = "dog"; },
         [](frmSettings& w) {
             // The species is stored as "dog" and the picture asked for as "Dog": the match
             // ignores case, while the box keeps the stored spelling.
             const bool dog = w.cvsAnimalType->picture().cacheKey() == displayGraphics::getIcon("Dog").cacheKey();
             return w.cboAnimal->currentText() + (dog ? "+dog" : "+other");
         },
         "dog+dog"},
        {"certificate text", [](User& u) { u.customDetails = "Line 1\nLine 2"; },
         [](frmSettings& w) { return w.txtCustomDetails->toPlainText(); }, "Line 1\nLine 2"},
        {"country not listed", [](User& u) { u.country = "Atlantis"; },
         [](frmSettings& w) { return w.cboCountry->currentText(); }, "Atlantis"},
        {"backup age", [](User& u) { u.deleteBackups = "1 month"; },
         [](frmSettings& w) { return w.cboDeleteBackups->currentText(); }, "1 month"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's window goes before the record changes, so that open() below fills a
        // new one.
        closeWindows();
        // The record is emptied and read again from the row, so one case's change does not carry
        // over to the next; c.set alters only the copy in memory.
        settings() = User();
        settings().getSettings(db.connection(), User::ProgramDates::FollowCountry);
        c.set(settings());
        EXPECT_EQ(c.shown(*open()), c.expected);
    }
    // Checked once after the loop: none of the loads, odd values included, may put up a message.
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(SettingsWindow, TheHelpPanelStartsWithItsDirectionsAndTurnsWhiteOnADarkDesktop)
{
    struct Case {
        bool dark;
        QColor title;
        QColor text;
    };
    const Case cases[] = {{false, QColor(14, 39, 31), QColor(14, 41, 35)}, {true, Qt::white, Qt::white}};
    // The palette belongs to the whole application, so the old one is kept and put back at the
    // end; otherwise later tests would run with dark colours.
    const QPalette light = QApplication::palette();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dark ? "dark" : "light");
        QPalette palette = light;
        // Only the window background differs between the two rounds, so the label colours must be
        // chosen from it.
        palette.setColor(QPalette::Window, c.dark ? QColor(30, 30, 30) : QColor(240, 240, 240));
        QApplication::setPalette(palette);
        // Opened after the palette is set, so that the labels are coloured under the palette being
        // tested.
        frmSettings* window = reopen();
        EXPECT_EQ(window->lblHelpTitle->palette().color(QPalette::WindowText), c.title);
        EXPECT_EQ(window->lblHelp->palette().color(QPalette::WindowText), c.text);
        EXPECT_EQ(window->lblHelpTitle->text(), QStringLiteral("Need help?"));
        EXPECT_EQ(window->lblHelp->text(), QStringLiteral("Move your mouse over any box to view help here."));
    }
    QApplication::setPalette(light);
}

TEST_F(SettingsWindow, TheSpeciesAndCustomFieldBoxesWriteTheirHelpAndLabelsLeaveItStanding)
{
    frmSettings* window = open();
    struct Case {
        // A function rather than a pointer, so that controls of different types, the combo box's
        // inner line edit among them, can all be given as plain widgets.
        std::function<QWidget*()> control;
        QString title;
        QString textStart;
    };
    // The order matters: the label row expects the help that the species row has just put up,
    // since moving over a label changes nothing.
    const Case cases[] = {
        {[&] { return window->txtCustomName7; }, "Custom Fields",
         "After using the program you may find there are other aspects that you would like to store."},
        {[&] { return window->cboAnimal->lineEdit(); }, "Animal", "Choose your animal from the list."},
        {[&] { return window->StaticText7; }, "Animal", "Choose your animal from the list."},
        {[&] { return window->txtCustomName15; }, "Custom Fields", "After using the program"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        moveOver(c.control());
        EXPECT_EQ(window->lblHelpTitle->text(), c.title);
        EXPECT_TRUE(window->lblHelp->text().startsWith(c.textStart)) << window->lblHelp->text().toStdString();
    }
    // The last row left the custom fields help in the panel, so that is the text whose line ends
    // are counted.
    EXPECT_EQ(window->lblHelp->text().count(QLatin1Char('\n')), 1) << "two paragraphs, one line end";
}

TEST_F(SettingsWindow, TheSpeciesIconFollowsTheSpeciesBox)
{
    frmSettings* window = open();
    window->cboAnimal->setEditText(QStringLiteral("Cat"));
    EXPECT_EQ(window->cvsAnimalType->picture().cacheKey(), displayGraphics::getIcon(QStringLiteral("Cat")).cacheKey());
    // Coming after Cat, this shows that an unlisted species brings back the general picture
    // instead of leaving the cat in place.
    window->cboAnimal->setEditText(QStringLiteral("Alpaca"));
    EXPECT_EQ(window->cvsAnimalType->picture().cacheKey(), displayGraphics::getIcon(QString()).cacheKey());
}

TEST_F(SettingsWindow, AnEmptiedFormShowsOneBoxWithEveryFaultAndStaysOpen)
{
    frmSettings* window = open();
    // The search also finds the line edits inside editable combo boxes, so the country and the
    // species are emptied along with the plain boxes.
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) field->clear();
    save(window);
    // The whole text is compared, so the order and spacing of the lines count too. The emptied day
    // periods add no line, because they may stay blank.
    const QString expected = QStringLiteral(
        "Please correct the following errors in the Settings form - \n"
        "DETAILS - No Country selected\n"
        "ANIMALS - No animal species selected\n"
        "ANIMALS - No name for father of species\n"
        "ANIMALS -  No name for mother of species\n"
        "ANIMALS - No name for male of species\n"
        "ANIMALS - No name for female of species\n"
        "ANIMALS - Maximum life expectancy must be a whole number and cannot be zero");
    EXPECT_EQ(msgs.texts(), QStringList{expected});
    EXPECT_TRUE(isOpen());
    // The row still holds the species it had before: one fault is enough to keep the entire form
    // from being stored.
    EXPECT_EQ(value(QStringLiteral("SELECT Animal FROM settings WHERE id = 1")), QStringLiteral("Dogs"));
}

TEST_F(SettingsWindow, ASaveStoresTheFormReloadsTheRecordAndCloses)
{
    // Held from before the save, to show below that the same object is refreshed. Code that shares
    // the pointer would otherwise go on reading old settings.
    const std::shared_ptr<User> record = herd()->sharedUser();
    // The main window is told once the record holds the new settings.
    QStringList told;
    // The slot reads the species at the moment of the signal, so "Ferret" in the list proves that
    // the record was reloaded before the signal went out.
    const QMetaObject::Connection listening = QObject::connect(
        &SettingsEvents::instance(), &SettingsEvents::settingsSaved, [&] { told << record->animalType; });
    frmSettings* window = open();
    window->cboAnimal->setEditText(QStringLiteral("Ferret"));
    // The quote would end an SQL text early if the value were pasted into the statement; the name
    // has to come back unchanged.
    window->txtStud->setText(QStringLiteral("O'Brien & Co/1"));
    window->chkshowCalendar->setChecked(true);
    save(window);
    // The slot refers to locals of this test while the sender outlives it, so the connection must
    // end before the test does.
    QObject::disconnect(listening);
    EXPECT_EQ(told, QStringList{"Ferret"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(msgs.texts().isEmpty()) << "a window opened by the user asks nothing";
    EXPECT_EQ(frmSettings::existing(), nullptr);
    EXPECT_EQ(herd()->sharedUser(), record);
    EXPECT_EQ(record->animalType, QStringLiteral("Ferret"));
    EXPECT_EQ(record->stud, QStringLiteral("O'Brien & Co/1"));
    EXPECT_TRUE(publicVar.showCalendarOnStartup);
    EXPECT_FALSE(publicVar.editmode);
    // Without promptOnSave, a save does not lead on to the add window.
    EXPECT_EQ(frmAddRecord::sharedIfOpen(), nullptr);
}

TEST_F(SettingsWindow, AFailedSaveKeepsTheWindowAndItsEntriesButTakesTheCalendarChoice)
{
    // The window opens while the table is still complete; the table is replaced only afterwards,
    // so that loading works and storing fails.
    frmSettings* window = open();
    db.exec(QStringLiteral("DROP TABLE settings"));
    // The new table has just three columns, so the store fails with SQLite naming Email as the
    // absent one.
    db.exec(QStringLiteral("CREATE TABLE settings (id INTEGER PRIMARY KEY, Animal TEXT, Country TEXT)"));
    db.exec(QStringLiteral("INSERT INTO settings VALUES (1, 'Dogs', 'United Kingdom')"));
    window->cboAnimal->setEditText(QStringLiteral("Ferret"));
    window->chkshowCalendar->setChecked(true);
    save(window);
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Error saving record - table settings has no column named Email")});
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(window->cboAnimal->currentText(), QStringLiteral("Ferret"));
    // The record in memory is not touched either: it changes only after the row has been stored.
    EXPECT_EQ(settings().animalType, QStringLiteral("Dogs"));
    // The calendar choice is kept in publicVar and not in the row, so it takes effect although the
    // store failed.
    EXPECT_TRUE(publicVar.showCalendarOnStartup);
}

TEST_F(SettingsWindow, AfterAForcedOpeningSaveOffersTheFirstAnimal)
{
    struct Case {
        messages::Answer answer;
        bool recordWindow;
    };
    // The Yes round leaves an add window behind, so the No round's check for none also relies on
    // reopen() having cleared it away.
    for (const Case& c : {Case{messages::Answer::Yes, true}, Case{messages::Answer::No, false}}) {
        SCOPED_TRACE(c.recordWindow ? "Yes" : "No");
        frmSettings* window = reopen();
        // Set by hand to play the part of an opening that found the settings incomplete.
        window->promptOnSave = true;
        window->cboAnimal->setEditText(QStringLiteral("Dog"));
        // Starts as true so that the check for false after the save can fail.
        publicVar.editmode = true;
        // New in each round, so its count starts from nothing and only this round's answer is
        // waiting.
        ScriptedMessages asked;
        asked.answer(c.answer);
        save(window);
        ASSERT_EQ(asked.shown().size(), 1u);
        EXPECT_EQ(asked.shown().front().text,
                  QStringLiteral("Your Settings have been saved. Do you want to add a new Dog?"));
        EXPECT_EQ(asked.shown().front().title, QStringLiteral("Settings Saved"));
        EXPECT_TRUE(asked.shown().front().question);
        EXPECT_FALSE(isOpen());
        EXPECT_FALSE(publicVar.editmode);
        // Null when no add window is open, which is why the details below are checked only behind
        // the test for it.
        frmAddRecord* record = frmAddRecord::sharedIfOpen();
        EXPECT_EQ(record != nullptr, c.recordWindow);
        if (record) {
            EXPECT_TRUE(record->isVisible());
            EXPECT_EQ(record->mode(), records::RecordMode::Add);
            // Compares the pointers: the add window must work on the same herd object, not on an
            // equal copy.
            EXPECT_EQ(record->herd().get(), herd().get()) << "the settings window's own herd";
        }
    }
}

TEST_F(SettingsWindow, ClosingWithoutSavingChangesNothing)
{
    frmSettings* window = open();
    window->cboAnimal->setEditText(QStringLiteral("Ferret"));
    publicVar.editmode = true;
    // The typed species goes once the user lets it go.
    msgs.answer(messages::Answer::Yes);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.shown().front().title, QStringLiteral("Discard changes?"));
    EXPECT_FALSE(publicVar.editmode);
    EXPECT_EQ(frmSettings::existing(), nullptr);
    // The typed "Ferret" reached neither the record in memory nor, as the next line checks, the
    // row.
    EXPECT_EQ(settings().animalType, QStringLiteral("Dogs"));
    EXPECT_EQ(value(QStringLiteral("SELECT Animal FROM settings WHERE id = 1")), QStringLiteral("Dogs"));
    // No window exists at this point, so instance() has to make one, and its flag must start out
    // false.
    EXPECT_FALSE(frmSettings::instance(herd())->promptOnSave) << "a new window asks nothing";
}

} // namespace
