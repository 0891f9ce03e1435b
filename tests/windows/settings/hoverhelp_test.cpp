// The settings window's hover help: every control with a help writes its
// title and text when the pointer moves over it or over one of its parts,
// and the language file replaces single pieces only.

#include "settingswindowfixture.h"

#include "base/language.h"
#include "widgets/controls/imagewell.h"
#include "windows/settings/settingshelp.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSet>
#include <QTextEdit>

#include <functional>

namespace {

// Shared ending of the four heat stage texts. The line break at the start and the space at the end
// belong to it, because the test compares the whole text exactly.
const QString heatResearch =
    QStringLiteral("\nResearch your animal breed for symptoms and behaviour and the length of this cycle. ");
// Both txtGestation and txtRemoveMale show this text, under the same title.
const QString gestation = QStringLiteral(
    "How long is the animal pregnant for before birth?\nFor egglayers - How long until the eggs hatch?\nEnter the number "
    "of days.");
const QString certificate = QStringLiteral(
    "Enter information that you would like to appear in the top right hand corner of your pedigree or use the DEFAULT "
    "button to add the details from your settings.");
// One text for all the custom field boxes. The table lists boxes 1, 8 and 15 as samples.
const QString customFields = QStringLiteral(
    "After using the program you may find there are other aspects that you would like to store. Just put the titles "
    "in the boxes eg. Tatoo etc.\nYou don't need to put a field name in every box but make sure you use them in order "
    "- ie. Field 1 Field 2 etc.");

// One row of the table: which control to hover over, and the exact title and text the help panel
// must then show.
struct Expected {
    // Must be the control's exact object name, since partOf() looks it up by that name. It also
    // labels a failure through SCOPED_TRACE.
    const char* control;
    QString title;
    QString text;
};

// Every help of the window, as the panel shows it without a language file.
const std::vector<Expected>& expectedHelps()
{
    // The order of the rows matters at the end: the test hovers over them in turn and afterwards
    // expects the title of the last one, "View backup files", to be still showing. A row added
    // after cmdBackupViewFolder changes that expectation too.
    static const std::vector<Expected> helps = {
        {"cboCountry", "Country",
         "It is very important to set the country correctly. This setting adjusts spelling and date formats. If your "
         "country is not listed choose one which has the same date format as yours. \n\nExamples of date format- \n"
         "Day/Month/Year (UK / Australia)\nMonth/Day/Year (USA)"},
        {"txtStud", "Organisation / Stud Name",
         "Enter your Organisation Stud or Breeding establishment name here. \nIf you don't want to display an "
         "organisation name on your pedigree just leave this box blank. \nThe program will use the Animal name as the "
         "main title on pedigrees."},
        {"txtBreeder", "Breeder's Name",
         "Enter your breeder name as you would like it to appear on your pedigrees and printouts.\nThe breeder name is "
         "normally a first name and surname."},
        {"txtStudNum", "Stud Number",
         "If you have a Stud number enter it here. The Stud number can be a combination of letters and numbers."},
        {"txtEmail", "Email Address",
         "If you want your email address to appear on your pedigrees and printouts enter it here."},
        {"txtPhone", "Phone Number",
         "Enter your full phone number here or leave it blank if you don't want it to appear on your printouts."},
        {"txtOrganisation", "Registration Association",
         "If your animals are registered with an association you may enter the name of the association here."},
        {"cboWeightMeasure", "Weight Measure",
         "The program can store your animal's weight on the Health page. Choose your measure of weight from the list "
         "or type one in."},
        {"cboAnimal", "Animal",
         "Choose your animal from the list. Listed animals will display species specific information throughout the "
         "program.\nIf your animal isn't there just type it in. You can manually enter details about your species in "
         "the boxes below and on the other tabs."},
        {"btnSuggest", "Autofill Details",
         "The program has basic settings for this species.\nClick to fill all boxes. (You can edit them later)"},
        {"btnClear", "Clear Details", "Clear details and start again."},
        {"txtMale", "Male", "What is the name of the male of the species eg. Boar?"},
        {"txtFemale", "Female", "What is the name of the female of the species eg. Sow?"},
        {"txtFather", "Father", "Is there a special name for the father in the species eg. Sire?"},
        {"txtMother", "Mother", "Is there a special name for the mother in the species eg. Dam?"},
        {"txtlifeYears", "Maximum Life Expectancy",
         "What is the absolute maximum number of years your species can live for?\nAfter this age the program will "
         "stop calculating age for animals that you no longer know about."},
        {"chkEggLayer", "This animal lays eggs", "Display functions to monitor hatching of eggs"},
        {"txtProestrus", "Proestrus",
         "The first stage of the heat cycle. You will notice changes in your animal but it is not ready to mate."
             + heatResearch},
        {"txtEstrus", "Estrus", "The second stage of the heat cycle. Your animal is fertile and ready to mate." + heatResearch},
        {"txtDiestrus", "Diestrus",
         "The third stage of the heat cycle. Your animal is returning to normal and no longer receptive to mate."
             + heatResearch},
        {"txtAnestrus", "Anestrus", "The time between the end of Diestrus and the start of Proestrus." + heatResearch},
        {"txtGestation", "Gestation / Incubation", gestation},
        {"txtRemoveMale", "Gestation / Incubation", gestation},
        {"txtCheckPregnant", "Check for Pregnancy",
         "How long after a mating would you check to see if the animal is pregnant?\nEnter the number of days."},
        {"txtNestBox", "Prepare bed / nest",
         "How long after a successful mating would you prepare a place for the animal to give birth?\nEnter the number "
         "of days."},
        {"txtRebreed", "Rebreed",
         "How long after giving birth can the animal be safely mated again?\nEnter the number of days."},
        {"txtWean", "Wean Offspring",
         "How long after birth would you start to wean the offspring onto other foods?\nEnter the number of days."},
        {"txtCustomEventName", "Custom Reminder",
         "Enter a custom milestone reminder for after your offspring are born.\nEnter the number of days."},
        {"txtCustomEventInterval", "Custom Reminder",
         "Enter a custom milestone for a reminder in your mating information.\nEnter the number of days."},
        {"txtCustomName1", "Custom Fields", customFields},
        {"txtCustomName8", "Custom Fields", customFields},
        {"txtCustomName15", "Custom Fields", customFields},
        {"cmdUseDefault", "Pedigree Certificate", certificate},
        {"txtCustomDetails", "Pedigree Certificate", certificate},
        {"logoChooser1", "Pedigree Certificate",
         "Change the logo on your pedigree to any jpg or png image of your choice. Images with transparent backgrounds "
         "look best."},
        {"chkSwapParents", "Pedigree Certificate",
         "Most pedigrees have the male above the female. Check this to change it to female above male. "},
        {"chkStorePicture", "Store Pictures",
         "Check this box to store pictures inside your database instead of separately in your Pictures folder.\n"
         "Important: This option may increase the size of your database file considerably and may prevent you from "
         "backing up online."},
        {"sldQuality", "Stored picture quality",
         "Choose a size setting for pictures saved in the database. High Quality adds 50kb per picture to the "
         "database file size.\nIf you have a lot of pictures do not store them in the database."},
        {"chkAutoSave", "Enable Undo",
         "Check this box to allow you to undo any operation (save,edit,delete) on this database immediately after "
         "making the change.\nTurn this off if it slows performance.\nThe program will still be able to revert to the "
         "beginning of the current session."},
        {"chkShowMonths", "Show Months In Age Calculations",
         "Check this box to include months when displaying age.\nImportant: Because the length of months is not "
         "constant and is subject to interpretation this option will produce inaccurate results for some users.\nNote: "
         "Months will not show until after 90 days regardless of settings."},
        {"chkUseFileLists", "Get Breed and Color names from file",
         "If checked the Breed and Color list will come from a list you have created in a file.\nThis option is handy "
         "if there are strict rules on what breed names and colors you must use.\nDo not check this if you want the "
         "program to display breed and color choices as you add them.\nIf you don't know what you are doing leave it "
         "unchecked."},
        {"btnBreedList", "Create or edit an existing Breeds list file.",
         "This file will contain your list of breeds. Enter one breed on each line. Save and close the file when "
         "finished."},
        {"btnColors", "Create or edit an existing Colors list file.",
         "This file will contain your list of colors. Enter one color on each line. Save and close the file when "
         "finished."},
        {"chkBackup", "Automatic Backup",
         "Check this box to automatically create a backup file each time you close the program.\nMake sure there is a "
         "valid file location in the box below"},
        {"chkshowCalendar", "Show Calendar on startup ", "Check this box to display the calendar when you open a database"},
        {"cmdFindBackup", "Select Backup Path",
         "Choose a location where the program can automatically create backup files"},
        {"cmdBackupDefault", "Reset", "Return the backup location to the default path"},
        {"cmdBackupViewFolder", "View backup files", "Open a Window so you can see the backup files you have made"},
    };
    return helps;
}

// A test may first load a language file, then opens the window, sends a mouse move to the part of
// a control that partOf() picks, and reads the answer from lblHelpTitle and lblHelp. The language
// file and the folder it lies in are reached through global state, which is why this fixture has a
// TearDown of its own.
class HoverHelp : public SettingsWindowFixture {
protected:
    // Replacements loaded by one test would otherwise still be there for the next one, which may
    // expect the English texts. This runs before the base class takes down its own part.
    void TearDown() override
    {
        // With an empty folder name QDir means the current directory, and the remove would then
        // aim at a Language.csv in the working directory of the test run.
        if (!publicVar.appDataFolder.isEmpty()) {
            QFile::remove(QDir(publicVar.appDataFolder).filePath(QStringLiteral("Language.csv")));
            // Comes after the remove: with the file still in place, loading would read the same
            // replacements again.
            language::loadLanguageFile();
        }
        SettingsWindowFixture::TearDown();
    }
    // Each line holds an English piece, a comma and its replacement. The test calls this before
    // open(), so the replacements are loaded by the time the window is built.
    void useLanguageFile(const QByteArray& lines)
    {
        // The folder lies inside the test's own data folder, so no Language.csv elsewhere is
        // overwritten. TearDown finds the file again through this same variable.
        publicVar.appDataFolder = QDir(dataFolder.path()).filePath(QStringLiteral("appdata"));
        testfiles::writeFile(QDir(publicVar.appDataFolder).filePath(QStringLiteral("Language.csv")), lines);
        language::loadLanguageFile();
    }
    // Delivers the move directly to the widget without touching the real pointer. sendEvent
    // returns only after the event is handled, so the labels can be read on the next line without
    // running the event loop.
    static void moveOver(QWidget* part)
    {
        // The event carries the same point twice, in the widget's own coordinates and in those of
        // the screen. No button is held, which makes it a hover and not a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), part->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // The event may live on the stack because sendEvent doesn't take ownership. postEvent
        // would, and needs an event made with new.
        QApplication::sendEvent(part, &move);
    }
    // Where the pointer meets the control: the text field of a combo box, the
    // page of a text area, the button of the logo chooser.
    static QWidget* partOf(frmSettings* window, const QString& name)
    {
        // An unknown name that yields null passes through all the casts below and comes back as
        // null, which moveOver() can't take. The names in the tables therefore have to exist in
        // the window.
        QWidget* control = qobject_cast<QWidget*>(window->controls().find(name));
        // Only an editable combo box has a line edit. Any other one falls through to the last line
        // and is hovered over itself.
        if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) return combo->lineEdit();
        // A QTextEdit is a scroll area, and the mouse events over its text arrive at the viewport,
        // not at the outer widget.
        if (auto* area = qobject_cast<QTextEdit*>(control)) return area->viewport();
        if (auto* chooser = qobject_cast<logoChooser*>(control)) return chooser->cmdLogo;
        return control;
    }
};

// Checks both directions: each row of the table against the window, then each control of the
// window that has a help against the table.
TEST_F(HoverHelp, EveryControlWithHelpShowsItsTitleAndText)
{
    frmSettings* window = open();
    // Names of the rows gone through, for the reverse check after the loop.
    QSet<QString> covered;
    for (const Expected& e : expectedHelps()) {
        SCOPED_TRACE(e.control);
        const QString name = QString::fromLatin1(e.control);
        // The dashes wipe out the help of the row before. txtGestation and txtRemoveMale share
        // title and text, so without the reset the second would pass even if hovering over it
        // wrote nothing.
        window->lblHelpTitle->setText(QStringLiteral("-"));
        window->lblHelp->setText(QStringLiteral("-"));
        moveOver(partOf(window, name));
        EXPECT_EQ(window->lblHelpTitle->text(), e.title);
        EXPECT_EQ(window->lblHelp->text(), e.text);
        // Reached even when a comparison above failed, since EXPECT_EQ carries on. A wrong text is
        // thus not reported a second time as a missing row.
        covered.insert(name);
    }
    // No control has a help the table above leaves out (the fifteen custom
    // field boxes count as one).
    for (QObject* control : window->controls().inCreationOrder()) {
        const QString name = control->objectName();
        // The prefix skips all the custom field boxes, because only three of them stand in the
        // table. For any other control with a help, a missing row fails the test by name.
        if (!settingsHelp::helpOf(name) || name.startsWith(QLatin1String("txtCustomName"))) continue;
        EXPECT_TRUE(covered.contains(name)) << name.toStdString();
    }
    // The help stays when the pointer moves on to a control without one.
    moveOver(window->StaticText7);
    // The last row hovered over was cmdBackupViewFolder. Its title must survive the move over
    // StaticText7, with the labels neither emptied nor set back to dashes.
    EXPECT_EQ(window->lblHelpTitle->text(), QStringLiteral("View backup files"));
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(HoverHelp, TheLanguageFileReplacesSinglePiecesAndTitlesOnly)
{
    // Three lines are there to have no effect. "?" and ": " are listed with replacements, yet both
    // marks must stay as they are, and the last line holds two sentences as one piece, which must
    // not match. The first line leaves out the question mark that ends the text on screen, so the
    // sentence has to be found without it.
    useLanguageFile("What is the name of the male of the species eg. Boar,Wie heisst das Maennchen\n"
                    "?,!\n"
                    "Male,Maennlich\n"
                    "Enter the number of days.,Tage eingeben.\n"
                    "Important,Wichtig\n"
                    ": ,= \n"
                    "The program can store your animal's weight on the Health page. Choose your measure of weight "
                    "from the list or type one in.,Joined\n");
    // Opened after the language file is loaded, as a user would meet it.
    frmSettings* window = open();
    struct Case {
        const char* control;
        QString title;
        QString text;
    };
    // For txtMale the sentence changes and the "?" after it stays, giving "Wie heisst das
    // Maennchen?". For txtWean only the last sentence has an entry, so the question before it and
    // the title stay English. For chkStorePicture "Important" becomes "Wichtig" while the ": "
    // behind it is kept. cboWeightMeasure stays wholly English, because "Joined" belongs to a
    // piece that spans two sentences.
    const Case cases[] = {
        {"txtMale", "Maennlich", "Wie heisst das Maennchen?"},
        {"txtWean", "Wean Offspring",
         "How long after birth would you start to wean the offspring onto other foods?\nTage eingeben."},
        {"txtCustomEventName", "Custom Reminder",
         "Enter a custom milestone reminder for after your offspring are born.\nTage eingeben."},
        {"chkStorePicture", "Store Pictures",
         "Check this box to store pictures inside your database instead of separately in your Pictures folder.\n"
         "Wichtig: This option may increase the size of your database file considerably and may prevent you from "
         "backing up online."},
        {"cboWeightMeasure", "Weight Measure",
         "The program can store your animal's weight on the Health page. Choose your measure of weight from the list "
         "or type one in."},
    };
    // The labels aren't reset here: neighbouring cases differ in both title and text, so help left
    // over from the case before can't pass for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        moveOver(partOf(window, QString::fromLatin1(c.control)));
        EXPECT_EQ(window->lblHelpTitle->text(), c.title);
        EXPECT_EQ(window->lblHelp->text(), c.text);
    }
}

} // namespace
