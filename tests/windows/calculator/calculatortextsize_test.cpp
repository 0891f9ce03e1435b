// The calculator at the standard and the largest text size: the description
// shows whole whatever it says, the order choice shows its items whole, the
// frame's caption leaves its first row clear and the captions beside the
// name fields show their capitals.
#include "calculatorfixture.h"

#include "widgets/textfit.h"
#include "support/casenames.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <functional>

namespace {

class CalculatorTextSize : public CalculatorFixture, public ::testing::WithParamInterface<int> {};
class CalculatorTextSizeLargest : public CalculatorFixture {};

TEST_P(CalculatorTextSize, EveryTextKeepsToItsBox)
{
    publicVar.gIntFontSize = GetParam();
    frmCalculator* window = open();
    struct Step {
        const char* shows;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"the stored list", [] {}},
        {"a test mating", [&] {
             choose(window, "E", "F");
             QTest::mouseClick(window->cmdCalculateCOI, Qt::LeftButton);
         }},
        {"a relationship", [&] { QTest::mouseClick(window->cmdCalculateRC, Qt::LeftButton); }},
        {"one animal", [&] {
             choose(window, "G", "");
             QTest::mouseClick(window->cmdCalculateCOI, Qt::LeftButton);
         }},
        {"the averages", [&] { press(window, "Average"); }},
        {"the stored list again", [&] { press(window, "btnAll"); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.shows);
        step.act();
        EXPECT_FALSE(window->lblDescription->text().isEmpty());
        EXPECT_TRUE(textFit::textFits(window->lblDescription));
        EXPECT_TRUE(textFit::choicesFit(window->cboOrder));
        EXPECT_TRUE(textFit::captionFits(window->Frame1));
        for (QLabel* caption : {window->lblMaleTitle, window->lblFemaleTitle}) {
            EXPECT_TRUE(textFit::textFits(caption)) << caption->objectName().toStdString();
            EXPECT_TRUE(textFit::capitalsShow(caption)) << caption->objectName().toStdString();
        }
    }
}

// At the largest size the three lines of a test mating shrink to fit; a
// short description after them is written at the user's size again.
TEST_F(CalculatorTextSizeLargest, AShortDescriptionAfterALongOneTakesTheUsersSizeAgain)
{
    constexpr int userSize = 16;
    publicVar.gIntFontSize = userSize;
    frmCalculator* window = open();
    choose(window, "E", "F");
    QTest::mouseClick(window->cmdCalculateCOI, Qt::LeftButton);
    EXPECT_LT(window->lblDescription->font().pointSize(), userSize);
    press(window, "Average");
    EXPECT_TRUE(window->lblDescription->text().startsWith(QStringLiteral("Average COI of all records: ")));
    EXPECT_EQ(window->lblDescription->font().pointSize(), userSize);
}

INSTANTIATE_TEST_SUITE_P(TextSizes, CalculatorTextSize, ::testing::Values(11, 16),
                         caseNames::TextSize{});

} // namespace
