// The option frames as the user works them: page, fonts, colours, pictures,
// background and overlay, fields and custom texts.
#include "designerfixture.h"
#include "widgets/publicvar.h"

#include "data/pictures/displaygraphics.h"
#include "engine/certificate/mastertemplates.h"
#include "engine/charts/positionlist.h"
#include "support/eventturns.h"
#include "support/scriptedchooser.h"
#include "support/scriptedcolour.h"
#include "support/scriptedinput.h"
#include "support/testfiles.h"
#include "windows/printdesigner/frmprint_frames.h"

#include <QApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QMimeData>
#include <QDrag>
#include <QTest>

namespace {

// Works the designer's option frames with simulated clicks, keys, drags and scripted dialogs, then
// compares the controls, the settings in publicVar.P and the number of previews drawn. SetUp()
// hands each test a designer whose first preview is drawn. Redraws are counted in pairs: one
// rendersSince() call takes in whatever is still pending, the action follows, and the next call
// returns what the action alone caused. Checks that depend on leaving a control go through
// leave(), because defaults and some redraws come only when the focus moves away.
class DesignerFrames : public DesignerFixture {
protected:
    void SetUp() override
    {
        // As a database's opening builds it.
        openHerd->buildPictures();
        designer = open();
    }

    // Runs the pending preview; the renders drawn since the last call.
    int rendersSince()
    {
        // The preview is run here rather than awaited, so the count does not depend on timing.
        // Several changes made since the last run may end in a single render, which is why tests
        // expect 1 and not one render per change.
        designer->flushPreview();
        const int drawn = designer->renderCount() - renders_;
        renders_ = designer->renderCount();
        return drawn;
    }
    // On the button's left end, where a check box's box is.
    void click(QAbstractButton* button)
    {
        // A button 80 wide is hit at x 6 and one 8 wide at x 4, so the point stays inside a narrow
        // button too.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(qMin(6, button->width() / 2), button->height() / 2));
    }
    // The lefts and tops of the saved layout.
    std::vector<std::pair<qint64, qint64>> positions() const
    {
        // The layout is one comma-separated text of alternating lefts and tops. The bound i + 2 <
        // size leaves out what follows the last comma: "1,2,3,4," splits into five parts and gives
        // the pairs (1,2) and (3,4). The closing comma is therefore needed for the last pair to be
        // read. The values are 64-bit because master layouts hold numbers such as -21474836480.
        const QStringList numbers = designer->lblObjectPositions->text().split(QLatin1Char(','));
        std::vector<std::pair<qint64, qint64>> pairs;
        for (qsizetype i = 0; i + 2 < numbers.size(); i += 2)
            pairs.emplace_back(charts::positionValue(numbers[i]), charts::positionValue(numbers[i + 1]));
        return pairs;
    }
    // Moves the keyboard focus into the widget and out again.
    void leave(QWidget* widget)
    {
        // A widget has the focus only while its window is the active one, so the designer is
        // activated first. Without that no focus change would reach the widget and its leaving
        // code would not run; the two hasFocus() checks make such a case fail here instead of in
        // the caller.
        designer->activateWindow();
        QApplication::setActiveWindow(designer);
        widget->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(widget->hasFocus());
        designer->lstPresets->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(widget->hasFocus());
    }

    frmPrint* designer = nullptr;
    // Starts at 0, so the first rendersSince() of a test also counts the previews drawn by open().
    // Call it once and drop the result before counting an action.
    int renders_ = 0;
};

// ------------------------------------------------------------ page

TEST_F(DesignerFrames, TheMarginPreviewShrinksAboutTheBackdropsCentre)
{
    // Each margin step takes one percent off the full 70 by 48 demo, fractions dropped: at 20 it
    // is 56 by 38, and the left goes from 20 to 27, half of the 14 lost. The order 20, 0, 10
    // matters, since a size worked out from the previous one instead of the full one would not
    // come back to 70 by 48.
    const struct {
        int margin;
        QRect demo; // in the Page frame
    } cases[] = {{20, {27, 183, 56, 38}}, {0, {20, 179, 70, 48}}, {10, {23, 181, 63, 43}}};
    for (const auto& c : cases) {
        designer->sldMargin->setValue(c.margin);
        // Mapped into the Page frame, so the expected rectangles hold whatever widget the demo
        // lies in.
        const QRect demo(designer->picCertDemo->mapTo(designer->fmePrintOption[2], QPoint(0, 0)),
                         designer->picCertDemo->size());
        EXPECT_EQ(demo, c.demo) << c.margin;
        EXPECT_EQ(designer->GetOrientation(), QStringLiteral("1"));
    }
}

TEST_F(DesignerFrames, TheMoveButtonsShiftEveryObjectOfTheLayout)
{
    const auto before = positions();
    // Pins the number of objects, because the loop below would pass without checking anything if
    // the layout text were empty.
    ASSERT_EQ(before.size(), 109u);
    // Three presses right and one left must add up to 2, which checks the step of one unit and
    // both directions in one go.
    for (QPushButton* button : {designer->cmdNudgeRight, designer->cmdNudgeRight, designer->cmdNudgeRight,
                                designer->cmdNudgeLeft})
        click(button);
    const auto after = positions();
    ASSERT_EQ(after.size(), before.size());
    for (size_t k = 0; k < before.size(); ++k) {
        EXPECT_EQ(after[k].first, before[k].first + 2) << k + 1;
        EXPECT_EQ(after[k].second, before[k].second) << k + 1;
    }
    // The test does not flush the preview before this, so the buttons have to bring the settings
    // up to date along with the label.
    EXPECT_EQ(publicVar.P->objectPositions, designer->lblObjectPositions->text());
}

TEST_F(DesignerFrames, CompressThenExpandMovesOnlyTheObjectsAtTheMiddleLine)
{
    ccPedigree* surface = designer->repositionTree();
    const qint64 middle = surface->width() / 2;
    // Two objects at and just right of the middle line.
    surface->model().items()[0].place.left = middle;
    // Places set in the model are not yet in the saved text that positions() reads; Update(true)
    // carries them there. Without it the list taken as "before" would still hold the old places.
    surface->model().items()[1].place.left = middle + 1;
    designer->Update(true);
    const auto before = positions();
    click(designer->cmdCompress);
    click(designer->cmdExpand);
    const auto after = positions();
    for (size_t k = 0; k < before.size(); ++k) {
        const qint64 left = before[k].first;
        // The values are those of one-unit steps with the middle line counted to the left half. An
        // object at the middle goes to middle + 1, is then on the right and ends at middle + 2.
        // One at middle + 1 is pulled to the middle, is then on the left and ends at middle - 1.
        // Objects further out come back to where they were.
        const qint64 expected = left == middle ? left + 2 : left == middle + 1 ? left - 2 : left;
        EXPECT_EQ(after[k].first, expected) << k + 1;
    }
    // The loop would also pass if the places set above had never reached the layout, since every
    // object would then count as unchanged. This line proves that object 0 did start at the
    // middle.
    EXPECT_EQ(after[0].first, middle + 2);
}

TEST_F(DesignerFrames, HalfPageFromATemplateStaysThroughPortraitAndLandscape)
{
    certificate::TemplateValues values = certificate::masterTemplateValues(certificate::MasterTemplate::Basic);
    values.Orientation = 2;
    designer->setfrmPrintControls(values);
    EXPECT_EQ(designer->GetOrientation(), QStringLiteral("2"));
    // Button 1 must give "2" again after button 0 has given "0": the half page that came with the
    // template is remembered while the other orientation is chosen, and does not fall back to "1".
    const std::pair<int, const char*> clicks[] = {{1, "2"}, {0, "0"}, {1, "2"}};
    for (const auto& [button, orientation] : clicks) {
        click(designer->optPortrait[size_t(button)]);
        EXPECT_EQ(designer->GetOrientation(), QLatin1String(orientation)) << button;
        EXPECT_EQ(publicVar.P->Orientation, QLatin1String(orientation)) << button;
    }
}

// ------------------------------------------------------------ fonts

TEST_F(DesignerFrames, TheSizeListsHoldTheirDesignEntryThenNineteenSizes)
{
    // The 12 stands twice, in row 0 as the design entry and in row 7 among the ascending sizes. A
    // search by text therefore finds the design entry first.
    QStringList titleSizes;
    for (int row = 0; row < designer->cboTitleFontSize->count(); ++row)
        titleSizes << designer->cboTitleFontSize->itemText(row);
    EXPECT_EQ(titleSizes, QString("12|6|7|8|9|10|11|12|14|16|18|22|24|28|32|36|48|72|96|128").split('|'));
}

TEST_F(DesignerFrames, AnEmptiedBoxGetsItsDefaultWhenLeft)
{
    const struct {
        QComboBox* box;
        const char* typed;
        const char* left;
    } cases[] = {
        {designer->cboSubjectFontSize, "", "10"},
        {designer->cboTitleFontSize, "", "12"},
        {designer->cboFontSize, "", "8"},
        {designer->cboTitleFont, "", "Arial"},
        {designer->cboSubjectFont, "", "Arial"},
        {designer->cboFont, "", "Arial"},
        {designer->cboCustomFont[1], "", "Arial"},
        {designer->cboCustomFontSize[1], "", "12"},
        {designer->cboCustomFontSize[0], "", "12"},
        // A size box holding no size (as a stored template may put in) is
        // set right as well; a size outside the lists but within their range stays.
        {designer->cboFontSize, "abc", "8"},
        {designer->cboSubjectFontSize, "0", "10"},
        {designer->cboTitleFontSize, "13", "13"},
        {designer->cboFont, "  ", "  "},
        {designer->cboFont, "abc", "abc"},
    };
    for (const auto& c : cases) {
        // Text set by program is not held back by the box's validator as typed keys are, so "abc"
        // and "0" can stand in a size box until it is left. The redraw this causes is taken in by
        // the next line, and only what leave() causes is counted further down.
        c.box->setCurrentText(QString::fromUtf8(c.typed));
        rendersSince();
        leave(c.box);
        EXPECT_EQ(c.box->currentText(), QString::fromUtf8(c.left)) << c.box->objectName().toStdString();
        // Only a default put in is a change, and it is drawn.
        EXPECT_EQ(rendersSince(), qstrcmp(c.typed, c.left) != 0 ? 1 : 0) << c.box->objectName().toStdString();
    }
    // This box was left several cases earlier; the boxes handled after it must not have changed
    // it.
    EXPECT_EQ(designer->cboCustomFontSize[0]->currentText(), QStringLiteral("12"));
}

// Keys typed into a size box: those that cannot make a size are refused
// (the text stays as it was; a number above the range is refused with the
// range said), Enter brings a number below the range up to the smallest size
// with the same word, and a box left without a size gets its default.
TEST_F(DesignerFrames, ASizeBoxRefusesKeysThatMakeNoSizeAndIsLeftHoldingASize)
{
    const QString range = QStringLiteral("A font size runs from 6 to 128 points.");
    const struct {
        QComboBox* box;
        const char* fallback;
    } boxes[] = {
        {designer->cboTitleFontSize, "12"},     {designer->cboSubjectFontSize, "10"},
        {designer->cboFontSize, "8"},           {designer->cboCustomFontSize[0], "12"},
        {designer->cboCustomFontSize[1], "12"},
    };
    // Keys are judged one at a time against the text they would make. "1.2.3" loses its second
    // point and becomes 1.23, which is below 6, so leaving gives the default. "1500" stops at 15
    // with both zeros refused, yet the range is said once, not twice. "128." passes as 128 and
    // stays as typed. Without Enter, a number below the range is replaced silently when the box is
    // left.
    const struct {
        const char* keys;
        const char* shown;  // after the keys, "14" standing before them
        bool enter;         // Enter pressed after the keys
        const char* left;   // null: the box's default
        int words;          // how often the range is said
    } cases[] = {
        {"abc", "14", false, "14", 0},    {"1e9", "19", false, "19", 0},   {"-3", "3", false, nullptr, 0},
        {"0", "0", false, nullptr, 0},    {"12.5", "12.5", false, "12.5", 0}, {"1.2.3", "1.23", false, nullptr, 0},
        {"200", "20", false, "20", 1},    {"999", "99", false, "99", 1},   {"1500", "15", false, "15", 1},
        {"128.5", "128.", false, "128.", 1}, {" 9", "9", false, "9", 0},  {"128", "128", false, "128", 0},
        {"6", "6", false, "6", 0},        {"3", "6", true, "6", 1},        {"0.5", "6", true, "6", 1},
        {"20", "20", true, "20", 0},
    };
    for (const auto& b : boxes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(b.box->objectName().toStdString() + " / " + c.keys);
            QLineEdit* field = b.box->lineEdit();
            ASSERT_NE(field, nullptr);
            // Every case starts from 14 in a box that has been left once, so nothing of the case
            // before remains. The messages are scripted only after this, which keeps anything said
            // during the preparation out of the count.
            b.box->setCurrentText(QStringLiteral("14"));
            leave(b.box);
            b.box->setFocus(Qt::OtherFocusReason);
            field->selectAll();
            ScriptedMessages messages;
            // For "abc" the selected 14 is kept, so refused keys must leave it standing. With
            // Backspace first the box would be empty and there would be nothing to keep.
            if (qstrcmp(c.keys, "abc") != 0) QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, QString::fromLatin1(c.keys));
            if (c.enter) QTest::keyClick(b.box, Qt::Key_Return);
            ASSERT_TRUE(testwait::turns(1));  // the word comes once the keys are done with
            EXPECT_EQ(b.box->currentText(), QString::fromLatin1(c.shown));
            designer->lstPresets->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(b.box->currentText(), QString::fromLatin1(c.left ? c.left : b.fallback));
            // A list built with 0 words is empty, so those cases pass only if no message at all
            // was shown.
            EXPECT_EQ(messages.texts(), QStringList(c.words, range));
        }
        // Emptied with the keys: its default, as before.
        b.box->setFocus(Qt::OtherFocusReason);
        b.box->lineEdit()->selectAll();
        QTest::keyClick(b.box->lineEdit(), Qt::Key_Backspace);
        EXPECT_EQ(b.box->currentText(), QString());
        designer->lstPresets->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(b.box->currentText(), QString::fromLatin1(b.fallback));
    }
    EXPECT_TRUE(designer->cboFont->lineEdit()->validator() == nullptr) << "font boxes take any name";
}

TEST_F(DesignerFrames, OneWholeNameHighlightUnticksTheOtherAlsoWhileATemplateIsPutIn)
{
    designer->chkHighlightSuffix->setChecked(true);
    click(designer->chkHighlightPrefix);
    EXPECT_TRUE(designer->chkHighlightPrefix->isChecked());
    EXPECT_FALSE(designer->chkHighlightSuffix->isChecked());
    click(designer->chkHighlightPrefix);
    EXPECT_FALSE(designer->chkHighlightSuffix->isChecked()) << "unticking never ticks the other";

    // A template may ask for both highlights, which the boxes cannot show together. The suffix is
    // the one that stays, and unticking the prefix on the way must not add a redraw of its own.
    certificate::TemplateValues both = certificate::masterTemplateValues(certificate::MasterTemplate::Basic);
    both.prefixPartColour = 1;
    both.suffixPartColour = 1;
    rendersSince();
    designer->setfrmPrintControls(both);
    EXPECT_FALSE(designer->chkHighlightPrefix->isChecked());
    EXPECT_TRUE(designer->chkHighlightSuffix->isChecked());
    EXPECT_EQ(rendersSince(), 1) << "the template's own redraw only";
}

// ------------------------------------------------------------ colours

TEST_F(DesignerFrames, EverySwatchChoosesItsOwnColourFromTheSameStart)
{
    const struct {
        PictureButton* swatch;
        QLabel* label;
    } swatches[] = {
        {designer->cmdTitleFontColour, designer->lblTitleColour},
        {designer->cmdSubjectFontColour, designer->lblSubjectColour},
        {designer->cmdBodyFontColour, designer->lblColor},
        {designer->cmdPrefixFontColour, designer->lblPrefixColor},
        {designer->cmdSuffixFontColour, designer->lblSuffixColour},
        {designer->cmdBracketColour, designer->lblBracketColour},
        {designer->cmdCustomColor[0], designer->lblCustomColor[0]},
        {designer->cmdCustomColor[1], designer->lblCustomColor[1]},
    };
    for (const auto& s : swatches) {
        SCOPED_TRACE(s.swatch->objectName().toStdString());
        std::vector<QString> others;
        // Taken before the cancelled and the accepted choice, so the comparison at the end covers
        // the effect of both on the other labels.
        for (const auto& other : swatches) others.push_back(other.label->text());
        {
            // An invalid colour plays the part of Cancel. The inner block ends this script before
            // the next one is set up for the real choice.
            ScriptedColour cancel{QColor()};
            QTest::mousePress(s.swatch, Qt::LeftButton);
            rendersSince();
            EXPECT_EQ(rendersSince(), 0);
        }
        ScriptedColour colour(QColor(10, 120, 230));
        QTest::mousePress(s.swatch, Qt::LeftButton);
        ASSERT_EQ(colour.starts().size(), 1u);
        // The chooser starts on this colour whatever the label holds: the first custom text has
        // 0,66,66 from the Basic template and still starts here.
        EXPECT_EQ(colour.starts().front(), QColor(165, 25, 102));
        EXPECT_EQ(colour.prompts(), QStringList{QStringLiteral("Select a Color")});
        EXPECT_EQ(s.label->text(), QStringLiteral("10,120,230"));
        EXPECT_EQ(rendersSince(), 1);
        for (size_t k = 0; k < std::size(swatches); ++k)
            if (swatches[k].label != s.label) {
                EXPECT_EQ(swatches[k].label->text(), others[k]);
            }
        // The swatch itself must show the choice, not only its label. rgb() leaves the alpha out
        // of the comparison.
        EXPECT_EQ(s.swatch->grab().toImage().pixelColor(s.swatch->width() / 2, s.swatch->height() / 2).rgb(),
                  QColor(10, 120, 230).rgb());
    }
    // The colour reaches the settings of the redraw.
    EXPECT_EQ(publicVar.P->customFontColour_1, QStringLiteral("10,120,230"));
}

TEST_F(DesignerFrames, AnEmptyColourPaintsTheSwatchesRing)
{
    const struct {
        PictureButton* swatch;
        QLabel* label;
        QColor edge;
        bool filled;
    } cases[] = {
        {designer->cmdTitleFontColour, designer->lblTitleColour, QColor(0, 0, 0), false},
        {designer->cmdSuffixFontColour, designer->lblSuffixColour, QColor(0, 0, 255), false},
        {designer->cmdPrefixFontColour, designer->lblPrefixColor, QColor(255, 0, 0), true},
    };
    for (const auto& c : cases) {
        c.label->setText(QString());
        QImage image(c.swatch->size(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels. Filled with white first, a pixel that the swatch
        // does not paint reads as white, which is how a hollow ring is told from a filled one.
        image.fill(Qt::white);
        c.swatch->render(&image);
        const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
        EXPECT_EQ(centre, c.filled ? c.edge : QColor(Qt::white)) << c.swatch->objectName().toStdString();
        // The leftmost pixel at half height lies on the rim. Only that it was painted is checked,
        // not its exact colour.
        const QColor edge = image.pixelColor(0, image.height() / 2);
        EXPECT_NE(edge, QColor(Qt::white)) << c.swatch->objectName().toStdString();
    }
}

// ------------------------------------------------------------ pictures

TEST_F(DesignerFrames, ChangePictureWritesAJpegTheReloadedAnimalFinds)
{
    QImage png(900, 600, QImage::Format_RGB32);
    png.fill(QColor(200, 40, 40));
    const QString chosen = folder.filePath(QStringLiteral("bella.png"));
    ASSERT_TRUE(png.save(chosen, "PNG"));
    ScriptedChooser chooser([&](const QString&, const QString&, const QString&) { return chosen; });
    ScriptedInput input(QStringLiteral("Show winner"));
    rendersSince();
    click(designer->cmdPicture);
    // The name is built from prefix, name and, in brackets, the title typed into the scripted
    // input.
    const QString written = QDir(publicVar.imageFolder).filePath(QStringLiteral("Ch_Bella(0) [Show winner].jpg"));
    // The format is told from the file's content, so a PNG merely copied under the new name would
    // be found out here.
    EXPECT_EQ(QImageReader(written).format(), QByteArray("jpeg"));
    // Canonical paths make two spellings of one file equal. They are empty for a file that does
    // not exist, but the line above has already shown that the written one can be read.
    EXPECT_EQ(QFileInfo(publicVar.A->picture).canonicalFilePath(), QFileInfo(written).canonicalFilePath());
    EXPECT_EQ(rendersSince(), 1);
}

// ------------------------------------------------------------ background and overlay

TEST_F(DesignerFrames, TheBackgroundListIsRebuiltAsItOpensAndKeepsTheText)
{
    // The content is no picture on purpose: the list goes by file names alone. "Roses.JPG" shows
    // that the ending is matched in either case, and "notes.png" that other endings are left out.
    testfiles::writeFile(QDir(publicVar.backgroundFolder).filePath(QStringLiteral("Roses.JPG")), "x");
    testfiles::writeFile(QDir(publicVar.backgroundFolder).filePath(QStringLiteral("notes.png")), "x");
    designer->cboBackground->setCurrentText(QStringLiteral("Parchment"));
    rendersSince();
    // Opened twice, because a list that is added to instead of rebuilt would show its rows double
    // the second time.
    for (int press = 0; press < 2; ++press) {
        designer->cboBackground->showPopup();
        designer->cboBackground->hidePopup();
    }
    QStringList rows;
    for (int row = 0; row < designer->cboBackground->count(); ++row) rows << designer->cboBackground->itemText(row);
    EXPECT_EQ(rows, QString("Birth Certificate|Blank|Blue|Butterflies|Brown|Fancy|Formal|Leaves|Lines|Parchment|"
                            "Purple|Rodent|Tree|Roses.JPG")
                        .split('|'));
    EXPECT_EQ(designer->cboBackground->currentText(), QStringLiteral("Parchment"));
    // Clearing and refilling a combo box changes its current text for a moment; that must not
    // count as a new background and redraw the preview.
    EXPECT_EQ(rendersSince(), 0);
}

TEST_F(DesignerFrames, CustomAndRemoveSetTheBackgroundsName)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString chosen = folder.filePath(QStringLiteral("Roses.jpg"));
    ASSERT_TRUE(picture.save(chosen));
    {
        ScriptedChooser chooser([&](const QString& title, const QString&, const QString&) {
            EXPECT_EQ(title, QStringLiteral("Select a background file"));
            return chosen;
        });
        click(designer->btnAddBackground);
    }
    EXPECT_EQ(designer->cboBackground->currentText(), QStringLiteral("Roses.jpg"));
    // The chosen file is copied into the pictures folder, not the backgrounds folder, and the box
    // keeps just its name.
    EXPECT_TRUE(QFileInfo::exists(QDir(publicVar.imageFolder).filePath(QStringLiteral("Roses.jpg"))));
    designer->flushPreview();
    EXPECT_EQ(publicVar.P->background, QStringLiteral("Roses.jpg"));

    // Set by hand so that the removal has a loaded picture to clear.
    designer->picBackground = picture;
    click(designer->btnDeletePhoto);
    EXPECT_EQ(designer->cboBackground->currentText(), QStringLiteral("None"));
    EXPECT_TRUE(designer->picBackground.isNull());
    EXPECT_TRUE(QFileInfo::exists(chosen)) << "no file is touched";
}

TEST_F(DesignerFrames, TheOverlayShowsItsChoicesAndSetsTheBracketWidth)
{
    // isVisible() is true only if the enclosing frame is shown as well, so the visibility checks
    // below need this frame in front.
    designer->showFrame(5);
    const struct {
        bool ticked;
        int width;
    } cases[] = {{false, 2}, {true, 0}, {false, 2}};
    for (const auto& c : cases) {
        designer->sldBracketWidth->setValue(4);
        designer->chkOverlay->setChecked(!c.ticked);
        // Set again because ticking by program may itself have moved the width. As 4 is neither of
        // the two results, the 0 or 2 read afterwards comes from the click.
        designer->sldBracketWidth->setValue(4);
        click(designer->chkOverlay);
        EXPECT_EQ(designer->chkOverlay->isChecked(), c.ticked);
        EXPECT_EQ(designer->sldBracketWidth->value(), c.width);
        EXPECT_EQ(designer->cboOverlayType->isVisible(), c.ticked);
        EXPECT_EQ(designer->btnClearOverlay->isVisible(), c.ticked);
    }
    designer->cboOverlayType->showPopup();
    designer->cboOverlayType->hidePopup();
    QStringList rows;
    for (int row = 0; row < designer->cboOverlayType->count(); ++row) rows << designer->cboOverlayType->itemText(row);
    EXPECT_EQ(rows, QString("4g box|5g box|3g vert|4g vert").split('|'));
}

// ------------------------------------------------------------ fields

TEST_F(DesignerFrames, TheFieldListOpensWithFortyOneRowsEveryTime)
{
    herdSettings().country = QStringLiteral("USA");
    // The second round shows that reopening fills the list anew: rows added to the old ones would
    // make 82.
    for (int round = 0; round < 2; ++round) {
        click(designer->cmdCheckFieldNames);
        EXPECT_TRUE(designer->lstFieldChoices->isVisible());
        EXPECT_EQ(designer->cmdCheckFieldNames->text(), QStringLiteral("Hide Fields"));
        const QStringList shown = rows(designer->lstFieldChoices);
        ASSERT_EQ(shown.size(), 41);
        EXPECT_EQ(shown[11], QStringLiteral("Color: [Color]"));
        // Nothing stands before the colon, as this test gives the third custom field no label; the
        // row is listed all the same and can still be dragged.
        EXPECT_EQ(shown[28], QStringLiteral(": [customfield3]"));
        EXPECT_TRUE(designer->lstFieldChoices->toolTip().startsWith(
            QLatin1String("Drag fields into the generation box on the left.\n")));
        click(designer->cmdCheckFieldNames);
        EXPECT_FALSE(designer->lstFieldChoices->isVisible());
        EXPECT_EQ(designer->cmdCheckFieldNames->text(), QStringLiteral("Add Fields"));
    }
    click(designer->cmdCheckFieldNames);
    rendersSince();
    click(designer->cmdRefreshFields);
    EXPECT_FALSE(designer->lstFieldChoices->isVisible());
    EXPECT_EQ(rendersSince(), 1);
}

TEST_F(DesignerFrames, AFieldDraggedOntoATemplateBecomesItsLastLine)
{
    designer->showFrame(6);
    click(designer->cmdCheckFieldNames);
    QTextEdit* area = designer->txtGen[0];
    area->setPlainText(QStringLiteral("[prefix] [name] [suffix]"));
    rendersSince();

    // The drag starts from a press on the row "DOB: [dob]" and a move.
    RecordList* list = designer->lstFieldChoices;
    const QPoint row = list->visualRect(list->model()->index(5, 0)).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, row);
    // A view starts a drag only once the pointer has gone further than the start distance, so the
    // move goes 5 pixels beyond it.
    const QPoint away = row + QPoint(QApplication::startDragDistance() + 5, 0);
    // Built by hand because the event has to say that the left button is still held during the
    // move; without it the view would not take the move for a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(away), list->viewport()->mapToGlobal(QPointF(away)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    // The headless platform ends a drag at once: its data is dropped here as
    // the desktop would drop it.
    const QDrag* drag = list->findChild<QDrag*>();
    ASSERT_NE(drag, nullptr);
    const QMimeData* data = drag->mimeData();
    ASSERT_TRUE(data->hasText());
    EXPECT_EQ(data->text(), QStringLiteral("DOB: [dob]"));
    // The drop lands at the top left, on the template's first line, and the field is still
    // expected on a new last line: where it is dropped plays no part.
    const QPoint at(3, 3);
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area->viewport(), &drop);

    EXPECT_EQ(area->toPlainText(), QStringLiteral("[prefix] [name] [suffix]\nDOB: [dob]"));
    EXPECT_EQ(rendersSince(), 0) << "a drop does not redraw";
    leave(area);
    EXPECT_EQ(rendersSince(), 1) << "leaving the template does";
    EXPECT_EQ(publicVar.P->gen0, QStringLiteral("[prefix] [name] [suffix]\nDOB: [dob]"));
}

TEST_F(DesignerFrames, TheNameCheckGivesEveryTemplateTheName)
{
    // A template that already has the name in any case of letters is left alone, so "[NAME]"
    // stays. The others get "[prefix] [name]" as a new first line, the empty one included. The
    // second round must change nothing, as every template has the name by then.
    const QStringList entries{"", "[NAME]", "DOB: [dob]", "[prefix] [name] [suffix]", "[name]", "[dob]"};
    for (int column = 0; column < 6; ++column) designer->txtGen[size_t(column)]->setPlainText(entries[column]);
    for (int round = 0; round < 2; ++round) {
        printFrames::validateFieldChoices(*designer);
        QStringList texts;
        for (const QTextEdit* area : designer->txtGen) texts << area->toPlainText();
        EXPECT_EQ(texts, (QStringList{"[prefix] [name]\n", "[NAME]", "[prefix] [name]\nDOB: [dob]",
                                      "[prefix] [name] [suffix]", "[name]", "[prefix] [name]\n[dob]"}));
    }
}

// ------------------------------------------------------------ custom texts

TEST_F(DesignerFrames, BasicsFirstCustomTextAndUpdateAll)
{
    EXPECT_EQ(designer->cboCustomFont[0]->currentText(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(designer->cboCustomFontSize[0]->currentText(), QStringLiteral("18"));
    EXPECT_EQ(designer->lblCustomColor[0]->text(), QStringLiteral("0,66,66"));
    EXPECT_TRUE(designer->chkCustomBold[0]->isChecked());
    EXPECT_TRUE(designer->chkCustomItalic[0]->isChecked());
    EXPECT_EQ(designer->txtCustomDetail[0]->toPlainText(), QStringLiteral("Pedigree of [name]"));

    // Texts edited by hand on the surface stay there until Update All.
    designer->changedText = true;
    designer->txtCustomDetail[0]->setPlainText(QStringLiteral("Bred by [breedername]"));
    designer->RefreshPreview();
    // The pointer is read again after the click below, so Update All has to change this item in
    // place and not replace it.
    const charts::ChartItem* label = designer->repositionTree()->model().item(charts::Family::CustomDetails, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, QStringLiteral("Pedigree of [name]"));
    rendersSince();
    // The button pressed has index 1 while the text changed has index 0, which shows that the
    // update is not limited to the text of the button's own index.
    click(designer->cmdUpdateCustomTxt[1]);
    EXPECT_EQ(label->text, QStringLiteral("Bred by [breedername]"));
    EXPECT_EQ(rendersSince(), 1);
}

} // namespace


namespace {

// ------------------------------------------------------------ master templates

TEST_F(DesignerFrames, EveryMasterRowPutsItsLayoutIntoTheSettingsUnchanged)
{
    const certificate::MasterTemplateNames names;
    for (const QString& row : names.listRows()) {
        const std::optional<certificate::MasterTemplate> master = names.masterFor(row);
        // Rows of the list that stand for no master template are passed over.
        if (!master) continue;
        SCOPED_TRACE(row.toStdString());
        designer->makePreset(row);
        const certificate::TemplateValues values = certificate::masterTemplateValues(*master);
        EXPECT_EQ(designer->lblObjectPositions->text(), values.objectPositions);
        EXPECT_EQ(publicVar.P->objectPositions, values.objectPositions);
        EXPECT_EQ(designer->cboBackground->currentText(), values.background);
        EXPECT_EQ(designer->txtGen[1]->toPlainText(), values.gen1);
    }
    designer->makePreset(QStringLiteral("5g (Box)"));
    // This value does not fit into 32 bits, so the layout has to travel as text or in 64-bit
    // numbers to arrive unchanged.
    EXPECT_TRUE(publicVar.P->objectPositions.contains(QLatin1String(",1023,-21474836480,")));
    EXPECT_EQ(designer->cboFont->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(designer->sldWrap->value(), 29);
    EXPECT_EQ(designer->sldLogoSize->value(), 0);
    EXPECT_EQ(designer->sldTransparencyLogo->value(), 82);
    EXPECT_TRUE(designer->chkOverlay->isChecked());
    // The overlay's frame is not in front in this test, so isVisible() would be false either way;
    // isHidden() asks only about the box itself.
    EXPECT_FALSE(designer->cboOverlayType->isHidden()) << "shown with its frame";
    EXPECT_EQ(designer->sldBracketWidth->value(), 0) << "the template's width, set after the overlay";
}

} // namespace
