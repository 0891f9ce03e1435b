// Pictures of the inbreeding calculator for a person to look at: a test
// mating, the stored list, the averages by year and a stopped Update All, at
// the standard and at the largest text size. They check nothing.
#include "calculatorfixture.h"

#include "support/screenshots.h"
#include "support/casenames.h"

namespace {

class CalculatorPictures : public CalculatorFixture, public ::testing::WithParamInterface<int> {};

TEST_P(CalculatorPictures, TestMatingStoredListAndAverages)
{
    publicVar.gIntFontSize = GetParam();
    const QString size = QString::number(GetParam());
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
    screenshots::saveScreen(QStringLiteral("calculator-test-mating-") + size);

    update(window, "Update All");
    press(window, "btnAll");
    window->lstCoefficient->setListIndex(1);
    screenshots::saveScreen(QStringLiteral("calculator-stored-list-") + size);

    press(window, "Average");
    screenshots::saveScreen(QStringLiteral("calculator-averages-") + size);

    // Update All stopped at its first report: what it stored is said.
    QObject::connect(&window->inbreeding1, &inbreedingold::progress, window,
                     [window] { window->inbreeding1.requestStop(); }, Qt::DirectConnection);
    update(window, "Update All");
    screenshots::saveScreen(QStringLiteral("calculator-stopped-") + size);
}

INSTANTIATE_TEST_SUITE_P(TextSizes, CalculatorPictures, ::testing::Values(11, 16),
                         caseNames::TextSize{});

} // namespace
