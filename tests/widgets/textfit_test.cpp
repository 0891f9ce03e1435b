#include "widgets/textfit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QFont sized(int points)
{
    QFont font;
    font.setPointSize(points);
    return font;
}

// A caption wider than its box at the standard size: the standard rule keeps
// the standard size, a lower floor lets it shrink until it fits.
TEST(TextFit, ALowerFloorShrinksACaptionTheStandardSizeCannotFit)
{
    QLabel label(QStringLiteral("Microchip number of the animal"));
    label.setFont(sized(textFit::standardTextSize));
    label.resize(QFontMetrics(label.font()).horizontalAdvance(label.text()) * 4 / 5, 30);
    EXPECT_EQ(textFit::fitText(&label), textFit::standardTextSize);
    EXPECT_FALSE(textFit::textFits(&label));
    EXPECT_LT(textFit::fitText(&label, textFit::smallestTextSize), textFit::standardTextSize);
    EXPECT_TRUE(textFit::textFits(&label));
}

// A wrapping label draws from the top: in a one-line box its line must fit
// the height too; a label that does not wrap is centred and needs the width only.
TEST(TextFit, AWrappingLabelsOneLineMustFitTheBoxHeight)
{
    struct Case {
        bool wraps;
        bool fits;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.wraps);
        QLabel label(QStringLiteral("Red"));
        label.setWordWrap(c.wraps);
        label.setFont(sized(16));
        label.resize(300, QFontMetrics(label.font()).height() - 4);
        EXPECT_EQ(textFit::textFits(&label), c.fits);
    }
}

// A check box or label designed to run past its parent's right edge is cut
// there: its text is fitted to the part that shows.
TEST(TextFit, ABoxRunningPastItsParentsEdgeFitsWhatShows)
{
    const QString text = QStringLiteral("My Stock");
    struct Case {
        const char* kind;
        int shownWidth; // of the box's 200
        bool fits;
    };
    for (const Case c : {Case{"check box", 200, true}, Case{"check box", 40, false}, Case{"label", 200, true},
                         Case{"label", 30, false}, Case{"check box", 0, true}}) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.shownWidth));
        QWidget parent;
        parent.resize(100 + c.shownWidth, 60);
        QWidget* box = QLatin1String(c.kind) == QLatin1String("label") ? static_cast<QWidget*>(new QLabel(text, &parent))
                                                                       : new QCheckBox(text, &parent);
        box->setFont(sized(textFit::standardTextSize));
        box->setGeometry(100, 10, 200, 30);
        EXPECT_EQ(textFit::textFits(box), c.fits);
    }
}

// A control stacked above a box's right end (made after it) hides the text
// there: the text is fitted to the part before it. One stacked beneath, or
// one that leaves the box's end free, takes nothing.
TEST(TextFit, ATextUnderASiblingStackedAboveFitsWhatShows)
{
    const QString text = QStringLiteral("Horizontal");
    struct Case {
        const char* name;
        bool checkBox;
        Qt::Alignment alignment;
        bool siblingAbove;
        int siblingLeft; // the box runs from 0 to 99 of its 100
        int siblingWidth;
        bool fits;
        int siblingTop = 5; // the box stands from 10 to 39
    };
    const Case cases[] = {
        {"nothing over it", false, Qt::AlignLeft, true, 200, 40, true},
        {"covered end", false, Qt::AlignLeft, true, 30, 100, false},
        {"covered end, beneath", false, Qt::AlignLeft, false, 30, 100, true},
        {"covered middle only", false, Qt::AlignLeft, true, 30, 20, true},
        {"touching its foot only", false, Qt::AlignLeft, true, 30, 100, true, 39},
        {"centred, covered end", false, Qt::AlignHCenter, true, 60, 100, false},
        {"right-aligned, covered end", false, Qt::AlignRight, true, 60, 100, true},
        {"check box, covered end", true, Qt::AlignLeft, true, 30, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        parent.resize(400, 60);
        QFont font = sized(textFit::standardTextSize);
        const int textWidth = QFontMetrics(font).horizontalAdvance(text);
        QWidget* below = c.siblingAbove ? nullptr : new QWidget(&parent);
        QWidget* box = nullptr;
        if (c.checkBox) {
            box = new QCheckBox(text, &parent);
        } else {
            auto* label = new QLabel(text, &parent);
            label->setAlignment(c.alignment | Qt::AlignVCenter);
            box = label;
        }
        box->setFont(font);
        // Room for the text and a check box's indicator, and no more.
        box->setGeometry(0, 10, 100, 30);
        ASSERT_LT(textWidth, 80);
        QWidget* sibling = below ? below : new QWidget(&parent);
        sibling->setGeometry(c.siblingLeft, c.siblingTop, c.siblingWidth, 40);
        EXPECT_EQ(textFit::textFits(box), c.fits);
    }
}

// A field sized for a date shrinks its text until the date fits its width,
// never below the floor; a field with room keeps its size.
TEST(TextFit, AFieldShrinksUntilItsSampleTextFits)
{
    const QString sample = QStringLiteral("28/12/2024");
    struct Case {
        int width;
        int floor;
        bool shrinks;
    };
    for (const Case c : {Case{400, 7, false}, Case{100, 7, true}, Case{20, 9, true}}) {
        SCOPED_TRACE(c.width);
        QLineEdit field;
        field.setFont(sized(16));
        field.resize(c.width, 26);
        const int size = textFit::fitSample(&field, sample, c.floor);
        EXPECT_EQ(size, field.font().pointSize());
        EXPECT_EQ(size < 16, c.shrinks);
        EXPECT_GE(size, c.floor);
        if (size > c.floor) { EXPECT_LE(QFontMetrics(field.font()).horizontalAdvance(sample) + 8, c.width); }
    }
}

// A large caption pushes a group box's frame down into its first row: the
// caption shrinks until the frame clears the highest control inside, which
// keeps its own size; a caption that leaves room keeps its size.
TEST(TextFit, AGroupCaptionShrinksUntilItsFrameClearsTheFirstRow)
{
    struct Case {
        int captionSize;
        int firstRowTop;
        bool fits;
    };
    for (const Case c : {Case{11, 40, true}, Case{28, 20, false}, Case{11, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.captionSize) + " " + std::to_string(c.firstRowTop));
        QGroupBox group(QStringLiteral("Test Mating"));
        group.resize(300, 120);
        group.setFont(sized(c.captionSize));
        // A control that takes its font from the group box.
        auto* field = new QLineEdit(&group);
        field->setGeometry(10, c.firstRowTop, 200, 24);
        const int fieldSize = field->font().pointSize();
        EXPECT_EQ(textFit::captionFits(&group), c.fits);
        const int size = textFit::fitCaption(&group, textFit::smallestTextSize);
        EXPECT_EQ(size < c.captionSize, !c.fits);
        // A caption that cannot clear a row at the very top stops at the floor.
        EXPECT_EQ(textFit::captionFits(&group), c.firstRowTop > 0);
        EXPECT_EQ(field->font().pointSize(), fieldSize);
    }
}

// A group's title shows whole across its frame: a long one shrinks from the
// size asked for, a short one takes that size again, and the control inside
// keeps its own size either way.
TEST(TextFit, AGroupTitleShrinksUntilItShowsAcrossItsFrame)
{
    QGroupBox group(QStringLiteral("Ostrevane Acorn Blaze of Ashcombe (Blaze)"));
    group.resize(250, 200);
    auto* notes = new QLineEdit(&group);
    notes->setFont(sized(12));
    EXPECT_LT(textFit::fitTitle(&group, 16, textFit::smallestTextSize), 16);
    EXPECT_TRUE(textFit::titleFits(&group));
    EXPECT_EQ(notes->font().pointSize(), 12);
    group.setTitle(QStringLiteral("Acorn"));
    EXPECT_EQ(textFit::fitTitle(&group, 16, textFit::smallestTextSize), 16);
    EXPECT_TRUE(textFit::titleFits(&group));
    group.resize(30, 200);
    EXPECT_FALSE(textFit::titleFits(&group));
}

// Captions beside boxes that keep a small size keep to the size most boxes
// keep, never below the standard size; a new text size reaches them again.
TEST(TextFit, CaptionsKeepToTheSizeMostBoxesKeepUntilRestored)
{
    QWidget window;
    std::vector<QObject*> boxes;
    for (const int size : {10, 13, 13}) {
        auto* box = new QLineEdit(&window);
        box->setFont(sized(size));
        boxes.push_back(box);
    }
    EXPECT_EQ(textFit::boxTextSize(boxes), 13);
    EXPECT_EQ(textFit::boxTextSize({boxes.front()}), textFit::standardTextSize);
    auto* label = new QLabel(QStringLiteral("Date"), &window);
    auto* button = new QPushButton(QStringLiteral("Save"), &window);
    auto* check = new QCheckBox(QStringLiteral("Done"), &window);
    auto* small = new QLabel(QStringLiteral("kg"), &window);
    for (QWidget* caption : std::vector<QWidget*>{label, button, check}) caption->setFont(sized(16));
    small->setFont(sized(9));
    textFit::keepCaptionsTo(&window, 13);
    for (QWidget* caption : std::vector<QWidget*>{label, button, check}) EXPECT_EQ(caption->font().pointSize(), 13);
    EXPECT_EQ(small->font().pointSize(), 9);
    EXPECT_EQ(static_cast<QWidget*>(boxes.front())->font().pointSize(), 10) << "a box is no caption";
    textFit::restoreFittedTexts(&window);
    for (QWidget* caption : std::vector<QWidget*>{label, button, check}) EXPECT_EQ(caption->font().pointSize(), 16);
}

// A choice box shows every item whole: a box too narrow for its widest item,
// or too low for the text, shrinks its font; one with room keeps it.
TEST(TextFit, AChoiceBoxShrinksUntilEveryItemShows)
{
    struct Case {
        const char* longest;
        int height;
        bool fits;
    };
    for (const Case c : {Case{"COI", 30, true}, Case{"COI (highest) and more", 30, false}, Case{"COI", 14, false}}) {
        SCOPED_TRACE(std::string(c.longest) + " " + std::to_string(c.height));
        QComboBox box;
        box.setFont(sized(16));
        box.addItems({QStringLiteral("Name"), QString::fromLatin1(c.longest)});
        box.resize(160, c.height);
        EXPECT_EQ(textFit::choicesFit(&box), c.fits);
        const int size = textFit::fitChoices(&box, textFit::smallestTextSize);
        EXPECT_EQ(size < 16, !c.fits);
        EXPECT_TRUE(textFit::choicesFit(&box));
    }
}

// A one-line caption in a box lower than its line: the line stands centred
// and is cut at the box's edges, so the caption shrinks until its capitals
// show whole; in a box as high as the line it keeps its size.
TEST(TextFit, ACaptionInALowBoxShrinksUntilItsCapitalsShow)
{
    for (const int height : {14, 40}) {
        SCOPED_TRACE(height);
        QLabel label(QStringLiteral("Doe:"));
        label.setFont(sized(16));
        label.resize(200, height);
        const bool roomy = QFontMetrics(label.font()).height() <= height;
        EXPECT_EQ(textFit::capitalsShow(&label), roomy);
        const int size = textFit::fitCapitals(&label, textFit::smallestTextSize);
        EXPECT_EQ(size < 16, !roomy);
        EXPECT_TRUE(textFit::capitalsShow(&label));
    }
}

} // namespace
