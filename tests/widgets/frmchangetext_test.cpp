/*
 * Drives the label editor against a fake print designer: editLabel opens the editor on a label, OK
 * writes the plain text back, marks the designer as changed and refreshes it, and closing drops
 * the edit. The mark has to be set before the refresh, because an unmarked refresh fills the
 * labels again from fixed texts. The tests also cover moving the open editor to another label and
 * a label destroyed while it is being edited.
 */
#include "widgets/frmchangetext.h"

#include "support/publicvarguard.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Stands in for the print designer: a refresh without changed texts fills the
// layout again from the records, wiping edits.
class FakePrintDesigner : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool changedText MEMBER changedText)
public:
    FakePrintDesigner()
    {
        // The designer is recognised by this object name; the last test renames it and the
        // refreshes stop.
        setObjectName(QStringLiteral("frmPrint"));
        cavy = new QLabel(QStringLiteral("Ch. Bella\nRed doe"), this);
        heading = new QLabel(QStringLiteral("Sire"), this);
    }
    Q_INVOKABLE void RefreshPreview()
    {
        // Counted before the flag is looked at, so a refresh that leaves the labels alone still
        // shows.
        ++refreshes;
        // If OK refreshed before setting the flag, its new text would be overwritten right here.
        if (!changedText) {
            cavy->setText(QStringLiteral("Ch. Bella\nRed doe"));
            heading->setText(QStringLiteral("Sire"));
        }
    }

    bool changedText = false;
    int refreshes = 0;
    // Both labels are children of this widget, which deletes them.
    QLabel* cavy = nullptr;
    QLabel* heading = nullptr;
};

class LabelEditorTest : public ::testing::Test {
protected:
    void SetUp() override { designer.show(); }
    void TearDown() override
    {
        if (frmChangeText::isOpen()) frmChangeText::instance()->close();
        // Delivers the posted deletion of the editor now, so that the next test does not meet the
        // old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Needs an editor opened by editLabel first.
    static void clickOK() { QTest::mouseClick(frmChangeText::instance()->btnOK, Qt::LeftButton); }

    PublicVarGuard guard;
    // Built anew for each test, so the flag starts false and the refresh count at 0.
    FakePrintDesigner designer;
};

TEST_F(LabelEditorTest, OpensWithTheLabelsTextAndTheDesignLayout)
{
    frmChangeText* editor = frmChangeText::editLabel(designer.cavy);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowModality(), Qt::NonModal);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Change Text"));
    EXPECT_EQ(editor->size(), QSize(318, 198));
    EXPECT_NE(editor->minimumSize(), editor->maximumSize());  // resizable
    EXPECT_EQ(editor->txtAnimal->geometry(), QRect(8, 8, 299, 150));
    EXPECT_EQ(editor->btnOK->geometry(), QRect(224, 170, 83, 20));
    EXPECT_TRUE(editor->btnOK->isDefault());
    // Tab moves on to the next control instead of putting a tab into the text.
    EXPECT_TRUE(editor->txtAnimal->tabChangesFocus());
    EXPECT_EQ(editor->txtAnimal->toolTip(),
              QStringLiteral("Make temporary changes to the details of this animal here. \nYou cannot edit the name. \n"
                             "Edits won't be saved so make a pdf file before closing the Print Preview."));
    EXPECT_EQ(editor->txtAnimal->toPlainText(), QStringLiteral("Ch. Bella\nRed doe"));
    // The editor remembers the label itself, not just its text, as OK has to write back to it.
    EXPECT_EQ(editor->labelName.holder(), designer.cavy);

    // Anchored to the top-left corner: resizing moves nothing.
    editor->resize(500, 400);
    EXPECT_EQ(editor->txtAnimal->geometry(), QRect(8, 8, 299, 150));
    EXPECT_EQ(editor->btnOK->geometry(), QRect(224, 170, 83, 20));
}

TEST_F(LabelEditorTest, OkChangesTheLabelAndKeepsItThroughLaterRefreshes)
{
    frmChangeText::editLabel(designer.cavy);
    QTextEdit* area = frmChangeText::instance()->txtAnimal;
    // Typing starts at the cursor, so without this the new line would land ahead of "Ch. Bella".
    area->moveCursor(QTextCursor::End);
    QTest::keyClick(area, Qt::Key_Return);
    QTest::keyClicks(area, QStringLiteral("Best in show"));
    clickOK();
    EXPECT_EQ(designer.cavy->text(), QStringLiteral("Ch. Bella\nRed doe\nBest in show"));
    EXPECT_TRUE(designer.changedText);
    EXPECT_EQ(designer.refreshes, 1);
    EXPECT_FALSE(frmChangeText::isOpen());

    // A second refresh, as the designer might do later: the text survives only because the flag
    // stays set.
    designer.RefreshPreview();
    EXPECT_EQ(designer.cavy->text(), QStringLiteral("Ch. Bella\nRed doe\nBest in show"));
}

TEST_F(LabelEditorTest, OkWithoutAChangeStillRefreshesThePreview)
{
    frmChangeText::editLabel(designer.heading);
    clickOK();
    EXPECT_EQ(designer.heading->text(), QStringLiteral("Sire"));
    // The flag is set even though the text is the same as before.
    EXPECT_TRUE(designer.changedText);
    EXPECT_EQ(designer.refreshes, 1);
}

TEST_F(LabelEditorTest, StyledTextGoesBackAsPlainText)
{
    frmChangeText::editLabel(designer.heading);
    // Bold is lost on the way back, while the line break tag becomes a real line break.
    frmChangeText::instance()->txtAnimal->setHtml(QStringLiteral("<b>Grand</b> sire<br>line two"));
    clickOK();
    EXPECT_EQ(designer.heading->text(), QStringLiteral("Grand sire\nline two"));
}

TEST_F(LabelEditorTest, CloseButtonKeepsTheLabelAndThePreview)
{
    frmChangeText::editLabel(designer.cavy);
    frmChangeText::instance()->txtAnimal->setPlainText(QStringLiteral("Something else"));
    // Closing the window bypasses OK: no text is written, no flag set and no refresh made.
    frmChangeText::instance()->close();
    EXPECT_EQ(designer.cavy->text(), QStringLiteral("Ch. Bella\nRed doe"));
    EXPECT_FALSE(designer.changedText);
    EXPECT_EQ(designer.refreshes, 0);
    EXPECT_FALSE(frmChangeText::isOpen());
}

TEST_F(LabelEditorTest, ASecondLabelRetargetsTheOpenEditor)
{
    frmChangeText* editor = frmChangeText::editLabel(designer.cavy);
    // Never confirmed, so it is dropped when the editor moves to the next label and must not reach
    // the first one.
    editor->txtAnimal->setPlainText(QStringLiteral("unconfirmed"));
    // The open editor is reused rather than a second one made, and its text is loaded afresh.
    EXPECT_EQ(frmChangeText::editLabel(designer.heading), editor);
    EXPECT_EQ(editor->txtAnimal->toPlainText(), QStringLiteral("Sire"));
    editor->txtAnimal->setPlainText(QStringLiteral("Dam"));
    clickOK();
    EXPECT_EQ(designer.heading->text(), QStringLiteral("Dam"));
    EXPECT_EQ(designer.cavy->text(), QStringLiteral("Ch. Bella\nRed doe"));
}

TEST_F(LabelEditorTest, KeepsWorkingWhenTheChartHasClosed)
{
    // On the heap because the chart deletes itself on closing; its label goes with it.
    auto* chart = new QWidget();
    chart->setAttribute(Qt::WA_DeleteOnClose);
    auto* label = new QLabel(QStringLiteral("Max"), chart);
    chart->show();
    frmChangeText::editLabel(label);
    chart->close();
    // Closing only posts the deletion; the label is really gone once this has run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(frmChangeText::isOpen());
    // The editor's reference empties itself when the label dies, which lets OK skip the write
    // instead of using a dead pointer.
    EXPECT_TRUE(frmChangeText::instance()->labelName.isNull());
    clickOK();  // nothing left to change: the editor just closes
    EXPECT_FALSE(frmChangeText::isOpen());
    // With no label left the designer is not refreshed either, although it is still open.
    EXPECT_EQ(designer.refreshes, 0);

    // Without an open print designer OK still changes the label.
    designer.setObjectName(QStringLiteral("closedDesigner"));
    QLabel standalone(QStringLiteral("Sire"));
    // The editor was closed above, so this opens it again, now on a label outside the designer.
    frmChangeText::editLabel(&standalone);
    frmChangeText::instance()->txtAnimal->setPlainText(QStringLiteral("Dam"));
    clickOK();
    EXPECT_EQ(standalone.text(), QStringLiteral("Dam"));
    EXPECT_EQ(designer.refreshes, 0);
}

} // namespace

#include "frmchangetext_test.moc"
