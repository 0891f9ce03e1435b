// Pictures of the inbreeding calculator for a person to look at: a test
// mating, the stored list and the averages by year. They check nothing.
#include "calculatorfixture.h"

#include "support/screenshots.h"

namespace {

class CalculatorPictures : public CalculatorFixture {};

TEST_F(CalculatorPictures, TestMatingStoredListAndAverages)
{
    setColumn("C", "owner", QStringLiteral("True"));
    setColumn("C", "deceased", QStringLiteral("False"));
    setColumn("C", "sold", QStringLiteral("False"));
    setColumn("A", "breed", QStringLiteral("Rex"));
    // C x D is a recorded mating: E and F are of the breeder's own breeding.
    herd.database.exec(QStringLiteral("INSERT INTO breeding (fatherId, motherId) VALUES (?, ?)"), {id("C"), id("D")});
    frmCalculator* window = open();
    window->move(0, 0);
    choose(window, "E", "F");
    QTest::mouseClick(window->cmdCalculateCOI, Qt::LeftButton);
    screenshots::saveScreen(QStringLiteral("calculator-test-mating"));

    press(window, "Update All");
    press(window, "btnAll");
    window->lstCoefficient->setListIndex(1);
    screenshots::saveScreen(QStringLiteral("calculator-stored-list"));

    press(window, "Average");
    screenshots::saveScreen(QStringLiteral("calculator-averages"));
}

} // namespace
