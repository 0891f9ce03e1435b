// Opening and closing the print designer, its toolbar and its left column.
#include "designerfixture.h"

#include "base/language.h"
#include "engine/certificate/mastertemplates.h"
#include "support/scriptedchooser.h"
#include "support/scriptedinput.h"

#include <QLineEdit>
#include <QTest>

namespace {

class DesignerOpening : public DesignerFixture {};

TEST_F(DesignerOpening, TheOpenersRefuseWithoutADatabaseOrAnAnimalName)
{
    const struct {
        const char* name;
        bool database;
        const char* animal;
        bool checkDatabase;
        const char* message;
    } cases[] = {
        {"toolbar, no database", false, "Bella", true, "Please open a database first"},
        {"toolbar, no name", true, "", true, "Please choose a name from the Search list first"},
        {"record bar, no name", true, "", false, "Please choose a name from the Search list first"},
    };
    for (const auto& c : cases) {
        ScriptedMessages messages;
        publicVar.A->name = QString::fromUtf8(c.animal);
        publicVar.frmPrintIsOpen = false;
        EXPECT_EQ(designer::openPrintDesigner(c.database ? openHerd : nullptr, c.checkDatabase), nullptr) << c.name;
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.name;
        EXPECT_EQ(designer::frmPrintIfOpen(), nullptr) << c.name;
        EXPECT_FALSE(publicVar.frmPrintIsOpen) << c.name;
    }
}

TEST_F(DesignerOpening, OpensOnBasicWithTheMainWindowHiddenAndClosesWithoutAQuestion)
{
    ScriptedMessages messages;
    frmPrint* designer = designer::openPrintDesigner(openHerd, true);
    ASSERT_NE(designer, nullptr);
    EXPECT_TRUE(publicVar.frmPrintIsOpen);
    EXPECT_EQ(designer::frmPrint(openHerd), designer) << "reached again: the same designer";
    EXPECT_EQ(designer->windowTitle(), QStringLiteral("Print Preview"));
    EXPECT_TRUE(designer->isVisible());
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_EQ(designer->lstPresets->listIndex(), 0);
    EXPECT_EQ(designer->lstPresets->rowCount(), 16);
    EXPECT_EQ(designer->shownInColumn(), -1) << "the template tabs";
    EXPECT_EQ(designer->tabTemplates->value(), 0);
    const certificate::TemplateValues basic = certificate::masterTemplateValues(certificate::MasterTemplate::Basic);
    EXPECT_EQ(designer->lblObjectPositions->text(), basic.objectPositions);
    EXPECT_EQ(designer->cboOverlayType->currentText(), QStringLiteral("4g box"));
    EXPECT_EQ(publicVar.P->objectPositions, basic.objectPositions);
    EXPECT_TRUE(designer->AllowUpdate);
    EXPECT_FALSE(designer->alreadyRun);
    EXPECT_FALSE(designer->byPass);

    QPointer<frmPrint> closing = designer;
    EXPECT_TRUE(designer->close());
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_FALSE(publicVar.frmPrintIsOpen);
    EXPECT_EQ(designer::frmPrintIfOpen(), nullptr);
    EXPECT_TRUE(messages.shown().empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
}

TEST_F(DesignerOpening, TheToolbarKeepsItsCaptionsWhileTheFramesSpeakTheUsersLanguage)
{
    translate({{"Templates", "Vorlagen"}, {"Print", "Drucken"}, {"Background", "Hintergrund"}});
    frmPrint* designer = open();
    QStringList entries;
    for (QAction* item : designer->ToolbarPreview->actions())
        entries << (item->isSeparator() ? QStringLiteral("|") : item->objectName() + QLatin1Char('=') + item->text());
    EXPECT_EQ(entries, QStringList({"btnTemplates=Templates", "btnSave=Save", "btnSaveAs=Save As", "|",
                                    "btnPage=Page", "btnBackground=Background", "btnPicture=Picture",
                                    "btnFont=Font", "btnDetails=My Text", "btnFields=Fields",
                                    "btnReposition=Arrange", "|", "btnImport=Import", "btnHtml=HTML",
                                    "btnPdf=Pdf", "btnPrint=Print"}));
    EXPECT_EQ(designer->lblPrintOption[4]->text(), QStringLiteral("Hintergrund"));
    // Rebuilding over the arrange toolbar leaves the sixteen entries alone.
    designer->showRepositionToolbar();
    EXPECT_EQ(designer->ToolbarPreview->actions().size(), 2);
    designer->showPreviewToolbar();
    EXPECT_EQ(designer->ToolbarPreview->actions().size(), 16);
}

TEST_F(DesignerOpening, FrameTitlesStandFourPointsLargerButTheLogoTitle)
{
    publicVar.gIntFontSize = 11;
    frmPrint* designer = open();
    for (int member = 0; member <= 8; ++member)
        EXPECT_EQ(designer->lblPrintOption[size_t(member)]->font().pointSize(), member == 8 ? 11 : 15) << member;
}

TEST_F(DesignerOpening, EachFrameItemShowsItsFrameAloneInTheLeftColumn)
{
    frmPrint* designer = open();
    const struct {
        const char* item;
        int shown;
    } cases[] = {{"btnPage", 2},   {"btnFont", 3},      {"btnPicture", 4},  {"btnBackground", 5},
                 {"btnFields", 6}, {"btnDetails", 7},   {"btnTemplates", -1}, {"btnImport", -2},
                 {"btnPicture", 4}, {"btnSave", -1}};
    ScriptedMessages messages;
    ScriptedInput names{QString()}; // Save on the master page asks for a name: cancelled
    QStringList fileChoices;        // Import asks for a file: cancelled
    ScriptedChooser chooser([&fileChoices](const QString& title, const QString&, const QString&) {
        fileChoices << title;
        return QString();
    });
    for (const auto& c : cases) {
        QAction* item = toolItem(designer, c.item);
        ASSERT_NE(item, nullptr) << c.item;
        // Pressed as the user presses it.
        QTest::mouseClick(designer->ToolbarPreview->widgetForAction(item), Qt::LeftButton);
        EXPECT_EQ(designer->shownInColumn(), c.shown) << c.item;
        if (c.shown >= 0) {
            EXPECT_EQ(designer->fmePrintOption[size_t(c.shown)]->pos(), QPoint(7, 9)) << c.item;
            EXPECT_TRUE(designer->changedTemplate) << c.item;
        }
    }
    // Import asked for its file and, cancelled, said nothing; Save on the
    // master page asked for a name.
    EXPECT_EQ(names.prompts(), QStringList{QStringLiteral("Please enter a name for your print settings")});
    EXPECT_EQ(fileChoices, QStringList{QStringLiteral("Select a database file containing templates")});
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(DesignerOpening, TheScrollBarMovesThePreview)
{
    frmPrint* designer = open();
    for (const auto& [value, top] : {std::pair{100, -91}, {500, -491}, {0, 9}}) {
        designer->ScrollBar1->setValue(value);
        EXPECT_EQ(designer->picPreview->y(), top) << value;
    }
}

} // namespace

namespace {

class DesignerLayout : public DesignerFixture {};

TEST_F(DesignerLayout, FramesHiddenFieldsAndSetMembersStandAsDesigned)
{
    frmPrint* designer = open();
    const int heights[] = {524, 524, 524, 524, 621, 524, 621, 621};
    for (int frame = 0; frame < 8; ++frame) {
        const QWidget* box = designer->fmePrintOption[size_t(frame)];
        EXPECT_EQ(box->size(), QSize(210, heights[frame])) << frame;
        EXPECT_FALSE(box->isVisibleTo(designer)) << frame;
    }
    for (const char* field : {"txtPicTop", "txtpicLeft", "txtLogoTop", "txtLogoLeft"}) {
        const auto* hidden = qobject_cast<QLineEdit*>(designer->control(QString::fromLatin1(field), -1));
        ASSERT_NE(hidden, nullptr) << field;
        EXPECT_FALSE(hidden->isVisibleTo(designer)) << field;
        EXPECT_EQ(hidden->text(), QStringLiteral("0")) << field;
    }
    // Set members placed outside the frames: found by name and index, never shown.
    for (const auto& [name, index] : {std::pair{"lblCustomColor", 0}, {"lblCustomColor", 1}, {"optPortrait", 2}}) {
        const QWidget* member = designer->control(QString::fromLatin1(name), index);
        ASSERT_NE(member, nullptr) << name << index;
        EXPECT_FALSE(member->isVisibleTo(designer)) << name << index;
    }
    EXPECT_EQ(designer->control(QStringLiteral("lblCustomColor"), 2), nullptr);
    EXPECT_FALSE(designer->lstFieldChoices->isVisibleTo(designer));
    EXPECT_EQ(designer->logoChooser1->size(), QSize(196, 86));
    EXPECT_EQ(designer->cmdUpdateCustomTxt.size(), 2u) << "the one member is number 1";
    EXPECT_EQ(designer->cmdUpdateCustomTxt[0], nullptr);
}

TEST_F(DesignerLayout, HalfPageStandsInARadioGroupOfItsOwn)
{
    frmPrint* designer = open();
    designer->optPortrait[2]->setChecked(true);
    EXPECT_TRUE(designer->optPortrait[1]->isChecked()) << "Landscape stays selected";
    EXPECT_EQ(designer->GetOrientation(), QStringLiteral("2"));
    designer->optPortrait[0]->setChecked(true);
    EXPECT_FALSE(designer->optPortrait[1]->isChecked());
    EXPECT_TRUE(designer->optPortrait[2]->isChecked());
    EXPECT_EQ(designer->GetOrientation(), QStringLiteral("0"));
    designer->optPortrait[1]->setChecked(true);
    EXPECT_EQ(designer->GetOrientation(), QStringLiteral("2"));
}

} // namespace
