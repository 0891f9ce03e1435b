#include "widgets/ccpedigree.h"

#include "base/languagedictionary.h"
#include "widgets/publicvar.h"
#include "engine/charts/chartfill.h"
#include "engine/pedigree/pedigreefixture.h"
#include "support/publicvarguard.h"
#include "widgets/frmpopup.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

using charts::Family;

class FiveGenerationChartWidget : public ::testing::Test {
protected:
    // A chart that reads the fixture's herd, as the window holding it hands it.
    void handHerd(ccPedigree& chart)
    {
        chart.setHerdSource([this] { return pedigree.database.openHerd(); });
    }
    void TearDown() override
    {
        QToolTip::hideText();
        frmPopUp::closeIfOpen();
    }

    QString tipAt(ccPedigree& chart, const QPoint& point)
    {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, point, chart.mapToGlobal(point));
        QApplication::sendEvent(&chart, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    PublicVarGuard guard;
    PedigreeFixture pedigree{{"Oak Rex"}, {"Bella"}, {"Kid", "Oak Rex", "Bella"}};
};

TEST_F(FiveGenerationChartWidget, DesignTextsPassTheLanguageLookupOnceWhenTheChartOpens)
{
    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("Parents"), QStringLiteral("Eltern"));
    dictionary->insert(QStringLiteral("Name"), QStringLiteral("Nom"));
    dictionary->insert(QStringLiteral("Kid"), QStringLiteral("not a name to translate"));
    publicVar.dictLanguage = dictionary;
    publicVar.gIntFontSize = 13;
    ccPedigree chart;
    handHerd(chart);
    EXPECT_EQ(chart.model().item(Family::Heading, 0)->text, QStringLiteral("Eltern"));
    EXPECT_EQ(chart.model().item(Family::Name)->text, QStringLiteral("Nom"));
    EXPECT_EQ(chart.model().item(Family::BoldTitle)->text, QStringLiteral("Title"));
    EXPECT_EQ(chart.model().item(Family::Heading, 0)->fontSize, 13);
    EXPECT_EQ(chart.model().item(Family::Box, 40)->fontSize, 12);
    chart.processTree(pedigree.id("Kid"));
    EXPECT_EQ(chart.model().item(Family::Box, 0)->text, QStringLiteral("Kid"));
    EXPECT_EQ(chart.model().item(Family::Heading, 0)->text, QStringLiteral("Eltern"));
}

TEST_F(FiveGenerationChartWidget, RestingOnABoxShowsItsNameUnlessTheDetailsViewShowsThePopUp)
{
    int view = charts::CommonAncestors;
    ccPedigree chart;
    handHerd(chart);
    chart.resize(1221, 1116);
    chart.setViewSource([&view] { return view; });
    chart.show();
    chart.processTree(pedigree.id("Kid"));
    const QPoint sire = chart.boxGeometry(1).center();
    const QPoint bracket = chart.model().item(Family::Bracket, 0)->place.toRect().topLeft() + QPoint(2, 0);
    const struct {
        const char* name;
        int view;
        QPoint point;
        const char* tip;
    } cases[] = {
        {"a box", charts::CommonAncestors, sire, "Oak Rex"},
        {"a box in the details view", charts::DetailsOnMouseOver, sire, ""},
        {"bracket 0", charts::CommonAncestors, bracket, "Select Background to change bracket style and colour"},
        {"a box holding no animal", charts::CommonAncestors, chart.boxGeometry(4).center(), ""},
    };
    for (const auto& c : cases) {
        view = c.view;
        EXPECT_EQ(chart.toolTipAt(c.point), QString::fromLatin1(c.tip)) << c.name;
    }
    // The help event shows it.
    view = charts::CommonAncestors;
    EXPECT_EQ(tipAt(chart, sire), QStringLiteral("Oak Rex"));
}

TEST_F(FiveGenerationChartWidget, WhileThePrintDesignerIsOpenNeitherClickNorPopUpActs)
{
    publicVar.frmPrintIsOpen = true;
    ccPedigree chart;
    handHerd(chart);
    chart.resize(1221, 1116);
    chart.setViewSource([] { return int(charts::DetailsOnMouseOver); });
    chart.show();
    chart.processTree(pedigree.id("Kid"));
    int clicks = 0;
    QObject::connect(&chart, &ccPedigree::animalClicked, [&clicks] { ++clicks; });
    const QPoint box = chart.boxGeometry(2).center();
    QMouseEvent move(QEvent::MouseMove, box, chart.mapToGlobal(box), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&chart, &move);
    QMouseEvent press(QEvent::MouseButtonPress, box, chart.mapToGlobal(box), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&chart, &press);
    EXPECT_FALSE(frmPopUp::isOpen());
    EXPECT_EQ(clicks, 0);
}

} // namespace
