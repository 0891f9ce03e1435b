// The designer's template lists: master templates by name, stored templates
// into the controls and back, picking by click, saving, deleting, renaming.
#include "designerfixture.h"

#include "base/validate.h"
#include "engine/certificate/mastertemplates.h"
#include "engine/certificate/storedtemplates.h"
#include "support/eventturns.h"
#include "support/realinputbox.h"
#include "support/scriptedinput.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

using certificate::MasterTemplate;

// The helpers go through real mouse and context menu events rather than calling the designer's
// handlers, so the lists' own selection and signals take part in the tests.
class DesignerTemplates : public DesignerFixture {
protected:
    // A click on a row, as the user clicks it.
    static void clickRow(RecordList* list, int row)
    {
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    // A stored template with Basic's settings but for a few columns.
    static PrintSettings basicSettings()
    {
        return certificate::settingsFrom(certificate::masterTemplateValues(MasterTemplate::Basic));
    }

    // Chooses an entry of the user list's context menu, opened by a right click.
    static void chooseFromMenu(RecordList* list, const QString& entry)
    {
        // Shared with the timer's lambda, so the list still exists if the timer fires only after
        // this function has returned.
        auto shown = std::make_shared<QStringList>();
        // The timer must be set before the menu opens: the open menu holds up sendEvent below, and
        // the timer fires inside the menu's own event loop. With no menu up it does nothing, and
        // the entry check at the end fails.
        QTimer::singleShot(0, list, [shown, entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* action : menu->actions()) {
                *shown << action->text();
                // Only marks the entry; the loop goes on to collect the remaining names, and
                // Return then triggers the marked one.
                if (action->text() == entry) menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        const QPoint at(5, 5);
        // Only the context menu event is sent, with no mouse press, so the row chosen before stays
        // as it was. Without an earlier click no row is chosen, which the refused Delete relies
        // on.
        QContextMenuEvent press(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list->viewport(), &press);
        EXPECT_EQ(*shown, QStringList({"Delete", "Rename"}));
    }
};

TEST_F(DesignerTemplates, TheMasterListFillsOnceInTheUsersWords)
{
    // Has to come before the designer opens, so that its list is filled with these words.
    translate({{"generation", "Generation"}, {"Vertical", "Senkrecht"}});
    frmPrint* designer = open();
    // Filling again must not append to what is there: the count stays at 16.
    designer->FillPresetList();
    const QStringList list = rows(designer->lstPresets);
    ASSERT_EQ(list.size(), 16);
    // "Vertical" has a translation and changes; "Box" has none and stays, as in row 9.
    EXPECT_EQ(list[5], QStringLiteral("3G (Senkrecht)"));
    EXPECT_EQ(list[9], QStringLiteral("4G (Box)"));
    EXPECT_EQ(designer->lstPresets->listIndex(), 0);
    EXPECT_FALSE(designer->byPass);
}

TEST_F(DesignerTemplates, ANameAppliesResetAMasterOrLeavesTheDesignerAsItWas)
{
    frmPrint* designer = open();
    const QString basicPositions = certificate::masterTemplateValues(MasterTemplate::Basic).objectPositions;
    // 250 is a marker. Basic sets this slider to 33, so its value tells whether a template's
    // controls were applied.
    designer->sldLogoSize->setValue(250);

    // The name is built from the words in use: "4g" here, "4G" in the test above where
    // "generation" is translated with a capital.
    designer->makePreset(QStringLiteral("4g (Box)"));
    EXPECT_EQ(designer->cboOverlayType->currentText(), QStringLiteral("4g box"));
    EXPECT_EQ(designer->lblObjectPositions->text(), basicPositions);
    EXPECT_EQ(publicVar.P->objectPositions, basicPositions);
    EXPECT_EQ(designer->sldLogoSize->value(), 33);

    designer->sldLogoSize->setValue(250);
    // RESET is a command, not a template name: it clears the object positions and touches nothing
    // else checked here.
    designer->makePreset(QStringLiteral("RESET"));
    EXPECT_EQ(designer->sldLogoSize->value(), 250) << "reset keeps the controls";
    EXPECT_TRUE(designer->lblObjectPositions->text().isEmpty());
    EXPECT_TRUE(publicVar.P->objectPositions.isEmpty());

    // A name no template bears, and nothing chosen in either list.
    designer->makePreset(QStringLiteral("4g (Box)"));
    designer->sldLogoSize->setValue(250);
    for (const QString& name : {QStringLiteral("Nobody's"), QString()}) {
        // With a row still chosen, the outcome could come from the list instead of the name, so
        // the choice is taken away before each try.
        designer->lstPresets->setListIndex(-1);
        designer->makePreset(name);
        EXPECT_EQ(designer->sldLogoSize->value(), 250) << name.toStdString();
        // The positions must still be Basic's; empty ones would mean that an unknown name was
        // handled like RESET.
        EXPECT_EQ(designer->lblObjectPositions->text(), basicPositions) << name.toStdString();
        EXPECT_TRUE(designer->AllowUpdate) << name.toStdString();
        // Both flags have to be back at rest even when no template was found. With alreadyRun left
        // true, the form reset would do nothing from then on.
        EXPECT_FALSE(designer->alreadyRun) << name.toStdString();
    }
}

TEST_F(DesignerTemplates, AMasterTemplateInTheControlsGivesTheSettingsItGivesWithoutADesigner)
{
    frmPrint* designer = open();
    // The second template goes into the same designer, so a control that keeps a value from Basic
    // shows up as a difference.
    for (const MasterTemplate master : {MasterTemplate::Basic, MasterTemplate::FiveGenerationsBox}) {
        designer->makePreset(certificate::MasterTemplateNames().name(master));
        const PrintSettings headless = certificate::settingsFrom(certificate::masterTemplateValues(master));
        for (const printSettings::Property& property : printSettings::properties()) {
            // The table also lists properties without a text member; their pointer is null and
            // must not be followed.
            if (!property.text) continue;
            // Compares through member pointers, so a text property added to the table is covered
            // without a change here. ->* needs the plain pointer, hence get().
            EXPECT_EQ(publicVar.P.get()->*property.text, headless.*property.text) << property.name;
        }
    }
}

TEST_F(DesignerTemplates, AStoredTemplateLoadsIntoTheControlsAndCopiesBack)
{
    PrintSettings stored = basicSettings();
    // Two sizes in one column: 120 goes to the picture slider and 80 to the generation picture
    // slider. The second part wins over the 40 stored in genPicSize.
    stored.picsize = QStringLiteral("120-80");
    stored.genPicSize = QStringLiteral("40");
    // Half sizes lose their fraction: the box shows 8, and 8 is copied back.
    stored.fontSize = QStringLiteral("8.5");
    // TRUE counts in capitals too, but "yes" below does not count as true. Both come back in one
    // spelling, "True" and "False".
    stored.FontBold = QStringLiteral("TRUE");
    stored.FontItalic = QStringLiteral("yes");
    // An empty bracket type turns into "Lines" in the box and in the copy. The empty suffix colour
    // shows as 0,0,255, while the empty prefixPartColour comes back empty.
    stored.bracketType.clear();
    stored.suffixColour.clear();
    stored.prefixPartColour.clear();
    // The name colour wins: the label shows 20,20,20, and FontColour is copied back with that
    // value too, so 10,10,10 is lost.
    stored.FontColour = QStringLiteral("10,10,10");
    stored.nameColour = QStringLiteral("20,20,20");
    // The backtick stands for an apostrophe in stored text, and the text box shows it as "Bob's
    // line".
    stored.gen1 = QStringLiteral("Bob`s line");
    store(stored, QStringLiteral("Bob's"));
    frmPrint* designer = open();
    designer->tabTemplates->setValue(1);
    ASSERT_EQ(rows(designer->lstCustom), QStringList{QStringLiteral("Bob's")});
    clickRow(designer->lstCustom, 0);
    // The list shows the name with an apostrophe, but the designer holds it with a backtick. Code
    // that compares the two has to convert one of them.
    EXPECT_EQ(designer->currentCustomLayout, QStringLiteral("Bob`s"));

    // The values are read once, right after the click, so a failure names its control and the rest
    // are still checked.
    const struct {
        const char* control;
        QString shown;
    } controls[] = {
        {"sldPicSize", QString::number(designer->sldPicSize->value())},
        {"sldGenPicSize", QString::number(designer->sldGenPicSize->value())},
        {"cboFontSize", designer->cboFontSize->currentText()},
        {"chkBodyBold", designer->chkBodyBold->isChecked() ? "ticked" : "clear"},
        {"chkBodyItalic", designer->chkBodyItalic->isChecked() ? "ticked" : "clear"},
        {"cboBracket", designer->cboBracket->currentText()},
        {"lblSuffixColour", designer->lblSuffixColour->text()},
        {"lblColor", designer->lblColor->text()},
        {"txtGen1", designer->txtGen[1]->toPlainText()},
    };
    // Matched to the controls above by position alone; a new control needs its expected value at
    // the same place here.
    const char* expected[] = {"120", "80", "8", "ticked", "clear", "Lines", "0,0,255", "20,20,20", "Bob's line"};
    for (size_t i = 0; i < std::size(controls); ++i)
        EXPECT_EQ(controls[i].shown, QString::fromUtf8(expected[i])) << controls[i].control;

    // What the controls give back, not what was stored: "120-80" has become 120 in picsize and 80
    // in genPicSize.
    const PrintSettings& copy = *publicVar.P;
    const struct {
        const char* property;
        QString value;
        const char* expected;
    } copied[] = {{"picsize", copy.picsize, "120"},         {"genPicSize", copy.genPicSize, "80"},
                  {"fontSize", copy.fontSize, "8"},         {"FontBold", copy.FontBold, "True"},
                  {"FontItalic", copy.FontItalic, "False"}, {"prefixPartColour", copy.prefixPartColour, ""},
                  {"FontColour", copy.FontColour, "20,20,20"}, {"nameColour", copy.nameColour, "20,20,20"},
                  {"bracketType", copy.bracketType, "Lines"}, {"certLeft", copy.certLeft, "0"}};
    for (const auto& c : copied) EXPECT_EQ(c.value, QString::fromUtf8(c.expected)) << c.property;
}

TEST_F(DesignerTemplates, PickingAnotherTemplateAsksToSaveTheChangedOne)
{
    store(basicSettings(), QStringLiteral("Bob's"));
    store(basicSettings(), QStringLiteral("Ann"));
    frmPrint* designer = open();
    designer->tabTemplates->setValue(1);
    clickRow(designer->lstCustom, 0);
    designer->runToolbarItem(QStringLiteral("btnFont")); // a change of the template
    // The mark is cleared here without a question, so the font tool is run once more to have a
    // changed template for the pick below.
    designer->runToolbarItem(QStringLiteral("btnTemplates"));
    EXPECT_FALSE(designer->changedTemplate) << "Templates clears the mark";
    designer->runToolbarItem(QStringLiteral("btnFont"));
    // The font tool leaves its own column showing, so the lists are brought back for the click to
    // reach them.
    designer->tabTemplates->show();

    ScriptedMessages messages; // answered No
    clickRow(designer->lstCustom, 1);
    ASSERT_EQ(messages.shown().size(), 1u);
    // The question uses the name as the designer holds it, with the backtick.
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Do you want to save changes to Bob`s ?"));
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Save Changes"));
    EXPECT_TRUE(messages.shown()[0].question);
    EXPECT_FALSE(designer->changedTemplate);
    EXPECT_EQ(designer->currentCustomLayout, QStringLiteral("Ann"));

    // Answered No, the next pick asks nothing.
    clickRow(designer->lstCustom, 0);
    // The count is still one: answering No also cleared the mark, so the unsaved change is not
    // asked about twice.
    EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(DesignerTemplates, SaveAsChoosesTheNewLastRowAndKeepsTheControls)
{
    store(basicSettings(), QStringLiteral("Ann"));
    frmPrint* designer = open();
    designer->sldLogoSize->setValue(222);
    ScriptedMessages messages;
    // Answers the name prompt from a queue, one entry for each prompt.
    ScriptedInput names{std::deque<QString>{QStringLiteral("Bella's layout")}};
    designer->runToolbarItem(QStringLiteral("btnSaveAs"));
    EXPECT_EQ(rows(designer->lstCustom), QStringList({"Ann", "Bella's layout"}));
    // Saving moves the user from the master page to the stored templates, where the new row is.
    EXPECT_EQ(designer->tabTemplates->value(), 1);
    EXPECT_EQ(designer->lstCustom->listIndex(), 1);
    EXPECT_EQ(designer->currentCustomLayout, QStringLiteral("Bella`s layout"));
    EXPECT_EQ(designer->sldLogoSize->value(), 222) << "not reloaded";
    EXPECT_FALSE(designer->byPass);
    EXPECT_FALSE(designer->changedTemplate);
    EXPECT_EQ(designer->shownInColumn(), -1);
    // Read with the apostrophe, as typed, although the designer now holds the name with a
    // backtick.
    const auto saved = printTemplates::readTemplate(database.connection(), QStringLiteral("Bella's layout"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->settings.logoSize, QStringLiteral("222"));
    EXPECT_TRUE(messages.shown().empty());
}

// While the name of a new template is asked, events go on: the size box's
// repair as the question takes the focus, a redraw asked meanwhile. Each
// gives the designer fresh settings; the template stores those of the press.
TEST_F(DesignerTemplates, SaveAsStoresTheSettingsOfItsPressWhateverIsRedrawnWhileTheNameIsAsked)
{
    const struct {
        const char* item;
        const char* whileAsked;
    } cases[] = {
        {"btnSaveAs", "a size box set"}, {"btnSaveAs", "a redraw"},
        {"btnSave", "a size box set"},   {"btnSave", "a redraw"},  // Save on the master page is Save As
    };
    frmPrint* designer = open();
    int stored = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " / " + c.whileAsked);
        // Each save leaves the designer on page 1, and only on the master page does Save ask for a
        // name, so each case starts from page 0.
        designer->tabTemplates->setValue(0);
        designer->cboSubjectFontSize->setCurrentText(QStringLiteral("24"));
        // Finishes the redraw that the new size asked for, so that 24 is settled before the press
        // and only the prompt's own changes come after it.
        designer->flushPreview();
        // A fresh name for each case, since a taken one would bring a message; the counter also
        // gives the number of rows expected at the end.
        const QString name = QStringLiteral("Layout %1").arg(++stored);
        QStringList prompts;
        // Runs in the middle of the save, after the press and before the template is stored, which
        // is the moment under test.
        const messages::TextAsker before = messages::setTextAsker([&](const QString& prompt, const QString&) {
            prompts << prompt;
            if (qstrcmp(c.whileAsked, "a redraw") == 0) {
                // The slider is moved so that the redraw has something new to draw.
                designer->sldLogoSize->setValue(designer->sldLogoSize->value() + 7);
                designer->RefreshPreview();
            } else {
                designer->cboSubjectFontSize->setCurrentText(QStringLiteral("10"));
            }
            // Draws now instead of leaving it for later, so the settings are replaced while the
            // save is still waiting for its name.
            designer->flushPreview();
            return name;
        });
        ScriptedMessages messages;
        // A real click on the button, so focus moves as it does for the user.
        QTest::mouseClick(designer->ToolbarPreview->widgetForAction(toolItem(designer, c.item)), Qt::LeftButton);
        // Put back before the first ASSERT: the asker refers to locals of this turn of the loop
        // and must not stay installed if the test stops early.
        messages::setTextAsker(before);
        EXPECT_EQ(prompts, QStringList{QStringLiteral("Please enter a name for your print settings")});
        const auto saved = printTemplates::readTemplate(database.connection(), name);
        ASSERT_TRUE(saved.has_value());
        // 24 was in the box at the press. In the "size box set" cases the box already says 10 by
        // now, so settings read after the prompt would fail here.
        EXPECT_EQ(saved->settings.subjectfontSize, QStringLiteral("24"));
        EXPECT_EQ(saved->settings.TitleFontName, designer->cboTitleFont->currentText());
        EXPECT_TRUE(messages.shown().empty());
    }
    EXPECT_EQ(rows(designer->lstCustom).size(), stored);
}

// As the user does it: "Main Animal Name" 999 typed, Enter, Save As, the
// name typed into the real input box. The size the designer cannot lay out
// is refused with the range said, and the program goes on to store the
// template with the size the box shows.
TEST_F(DesignerTemplates, ATooLargeSizeIsRefusedAndSaveAsAfterItStoresWhatTheBoxShows)
{
    frmPrint* designer = open();
    designer->activateWindow();
    // A widget gets keyboard focus only in the active window; without this the focus check below
    // fails.
    QApplication::setActiveWindow(designer);
    QTest::mouseClick(designer->ToolbarPreview->widgetForAction(toolItem(designer, "btnFont")), Qt::LeftButton);
    ComboBox* size = designer->cboSubjectFontSize;
    ASSERT_TRUE(size->isVisible());
    // The click goes to the inner line edit, but Qt hands its focus to the combo box, so it is the
    // box that is asked for focus.
    QTest::mouseClick(size->lineEdit(), Qt::LeftButton);
    ASSERT_TRUE(size->hasFocus());
    // The typed digits have to replace the old size, not be added to it.
    size->lineEdit()->selectAll();
    ScriptedMessages messages;
    QTest::keyClicks(size, QStringLiteral("999"));
    QTest::keyClick(size, Qt::Key_Return);
    // Lets the event loop turn once, so that work posted by the key press is done before the
    // message is checked.
    ASSERT_TRUE(testwait::turns(1));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("A font size runs from 6 to 128 points.")});
    // 999 is over the limit of 128 and is refused; the box is left with 99, which lies within 6 to
    // 128.
    EXPECT_EQ(size->currentText(), QStringLiteral("99"));
    RealInputbox box;
    // Shows that the real input box came up; the callback's own steps prove nothing if it never
    // runs.
    bool asked = false;
    // Set before the click on Save As, because that click does not return until the box is closed.
    box.whenShown([&](Inputbox* shown) {
        asked = true;
        QTest::keyClicks(shown->txtInput, QStringLiteral("Big name"));
        QTest::mouseClick(shown->btnOK, Qt::LeftButton);
    });
    QTest::mouseClick(designer->ToolbarPreview->widgetForAction(toolItem(designer, "btnSaveAs")), Qt::LeftButton);
    EXPECT_TRUE(asked);
    EXPECT_EQ(rows(designer->lstCustom), QStringList{QStringLiteral("Big name")});
    const auto saved = printTemplates::readTemplate(database.connection(), QStringLiteral("Big name"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->settings.subjectfontSize, QStringLiteral("99"));
    // Still only the refusal of 999: storing 99 brings no second message.
    EXPECT_EQ(messages.texts().size(), 1);
}

TEST_F(DesignerTemplates, SaveOnMyTemplatesWithNoneCurrentAsksForAName)
{
    frmPrint* designer = open();
    // The page is switched but no row is clicked, so there is no current template to save over and
    // Save has to ask for a name.
    designer->tabTemplates->setValue(1);
    ScriptedMessages messages;
    ScriptedInput names{std::deque<QString>{QStringLiteral("Mine")}};
    designer->runToolbarItem(QStringLiteral("btnSave"));
    EXPECT_EQ(names.prompts(), QStringList{QStringLiteral("Please enter a name for your print settings")});
    EXPECT_EQ(rows(designer->lstCustom), QStringList{QStringLiteral("Mine")});
    EXPECT_FALSE(designer->changedTemplate);
}

TEST_F(DesignerTemplates, DeleteFromTheMenuRefusesWithoutARowAndPicksTheFirstAfterADelete)
{
    store(basicSettings(), QStringLiteral("Ann"));
    store(basicSettings(), QStringLiteral("Bob"));
    frmPrint* designer = open();
    designer->tabTemplates->setValue(1);
    ScriptedMessages messages;
    chooseFromMenu(designer->lstCustom, QStringLiteral("Delete"));
    // The text covers both reasons for having no row: nothing chosen, or a master template in
    // mind.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Please select a layout from the list to delete.\n"
                                                           "You cannot delete master templates.")});
    EXPECT_EQ(rows(designer->lstCustom), QStringList({"Ann", "Bob"}));

    clickRow(designer->lstCustom, 0);
    chooseFromMenu(designer->lstCustom, QStringLiteral("Delete"));
    EXPECT_EQ(rows(designer->lstCustom), QStringList{QStringLiteral("Bob")});
    // Row 0 again, but now it is Bob: the rows moved up and the first one was picked and loaded.
    EXPECT_EQ(designer->lstCustom->listIndex(), 0);
    EXPECT_EQ(designer->currentCustomLayout, QStringLiteral("Bob"));
    // The one message is the earlier refusal; the delete itself asks for no confirmation.
    EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(DesignerTemplates, RenameFollowsTheNewNameRefusesATakenOneAndReportsAFailure)
{
    store(basicSettings(), QStringLiteral("Ann"));
    store(basicSettings(), QStringLiteral("Bob"));
    frmPrint* designer = open();
    designer->tabTemplates->setValue(1);
    clickRow(designer->lstCustom, 0);
    ScriptedMessages messages;
    {
        // Each rename has its own scope, so one queue of answers is gone before the next is set
        // up.
        ScriptedInput names{std::deque<QString>{QStringLiteral("Ann's")}};
        chooseFromMenu(designer->lstCustom, QStringLiteral("Rename"));
        EXPECT_EQ(names.prompts(), QStringList{QStringLiteral("Please enter the new template name")});
    }
    EXPECT_EQ(rows(designer->lstCustom), QStringList({"Ann's", "Bob"}));
    // The current name follows the rename, in its backtick form, so a later save goes to the
    // renamed template.
    EXPECT_EQ(designer->currentCustomLayout, QStringLiteral("Ann`s"));
    EXPECT_EQ(designer->lstCustom->listIndex(), 0);
    {
        ScriptedInput names{std::deque<QString>{QStringLiteral("Bob")}};
        designer->renameTemplate();
    }
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("A template already exists with that name. Please choose another name")});
    EXPECT_EQ(rows(designer->lstCustom), QStringList({"Ann's", "Bob"}));

    // Makes SQLite refuse every UPDATE of the table. It comes only now because the first rename
    // had to succeed.
    database.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON print BEGIN SELECT RAISE(ABORT, 'locked'); "
                                 "END"));
    {
        ScriptedInput names{std::deque<QString>{QStringLiteral("Cleo")}};
        designer->renameTemplate();
    }
    ASSERT_EQ(messages.texts().size(), 2);
    // Only the start is compared; the rest is the database's own error text.
    EXPECT_TRUE(messages.texts()[1].startsWith(QStringLiteral("Error saving record - "))) << messages.texts()[1].toStdString();
    // The name changes only once the database has taken it, so after the failure the designer
    // still points at the row that exists.
    EXPECT_EQ(designer->currentCustomLayout, QStringLiteral("Ann`s"));
    EXPECT_TRUE(logText().contains(QStringLiteral("frmPrint.renameTemplate")));
}

TEST_F(DesignerTemplates, RenameOnTheMasterPageRefusesAfterAsking)
{
    frmPrint* designer = open();
    ScriptedMessages messages;
    // An answer is needed although the rename is refused, because the name is asked before the
    // page is checked.
    ScriptedInput names{std::deque<QString>{QStringLiteral("Any")}};
    designer->renameTemplate();
    EXPECT_EQ(names.prompts().size(), 1);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Please select a layout from the list to rename.\n"
                                                           "You cannot rename master templates. Use Save-As.")});
}

TEST_F(DesignerTemplates, AFailingTemplateLeavesThePreviewAndTheListsAliveAndIsLogged)
{
    PrintSettings broken = basicSettings();
    // There is no orientation button 5, so loading fails partway, after the designer has set its
    // flags.
    broken.Orientation = QStringLiteral("5");
    store(broken, QStringLiteral("Broken"));
    frmPrint* designer = open();
    designer->makeCustomPreset(QStringLiteral("Broken"));
    // The flags must be put back on the failing path too, or the preview and the lists would stop
    // reacting to the user.
    EXPECT_TRUE(designer->AllowUpdate);
    EXPECT_FALSE(designer->alreadyRun);
    EXPECT_FALSE(designer->byPass);
    EXPECT_TRUE(logText().contains(QStringLiteral("frmPrint.makeCustomPreset: no orientation button 5")))
        << logText().toStdString();
}

} // namespace

namespace {

class DesignerDefaults : public DesignerFixture {};

TEST_F(DesignerDefaults, TheFormResetLoadsTheDefaultsUnlessATemplateIsGoingIn)
{
    frmPrint* designer = open();
    designer->runToolbarItem(QStringLiteral("btnFont"));
    designer->ScrollBar1->setValue(200);
    // Set by hand to the state the designer is in while a template goes in; the reset has to
    // return without touching anything.
    designer->alreadyRun = true;
    designer->resetForm();
    EXPECT_EQ(designer->shownInColumn(), 3) << "nothing changes while a template goes in";
    designer->alreadyRun = false;

    designer->resetForm();
    // The same call now takes effect: column 3 gives way to -1, and the scroll bar goes from 200
    // back to 0.
    EXPECT_EQ(designer->shownInColumn(), -1);
    EXPECT_EQ(designer->ScrollBar1->value(), 0);
    EXPECT_TRUE(designer->optPortrait[1]->isChecked());
    EXPECT_EQ(designer->sldMargin->value(), 0);
    EXPECT_EQ(designer->cboTitleFont->currentText(), QStringLiteral("Times New Roman"));
    // The form's own default is 18, not the 12 that a stored template with an unusable title size
    // falls back to.
    EXPECT_EQ(designer->cboTitleFontSize->currentText(), QStringLiteral("18"));
    EXPECT_TRUE(designer->chkTitleBold->isChecked());
    EXPECT_TRUE(designer->chkTitleItalic->isChecked());
    EXPECT_EQ(designer->sldTransparencyLogo->value(), 60);
    // Compared with the engine's default values, so the form and the engine can't drift apart
    // unnoticed.
    EXPECT_EQ(designer->lblObjectPositions->text(), certificate::defaultFormValues().objectPositions);
    EXPECT_TRUE(designer->AllowUpdate);
    EXPECT_FALSE(designer->alreadyRun);
}

TEST_F(DesignerDefaults, TheFieldSwitchesTakeTheirDefaults)
{
    frmPrint* designer = open();
    // The second run starts from the result of the first, so switches that were toggled instead of
    // set would fail.
    for (int run = 0; run < 2; ++run) {
        designer->setDefaultFields();
        // On are 0, 5 to 14 and 46; every other switch must be written as 0, not just left alone.
        for (size_t i = 0; i < publicVar.ArrayPrintSettings.size(); ++i)
            EXPECT_EQ(publicVar.ArrayPrintSettings[i], (i == 0 || (i >= 5 && i <= 14) || i == 46) ? 1 : 0) << i;
    }
}

} // namespace
