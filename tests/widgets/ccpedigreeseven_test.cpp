// The six-generation chart as a widget: its text sizes and look when it
// opens, the brackets it paints, what each press drags, the print-mode
// texts of the sixth generation, the certificate's parts and scaling.
#include "widgets/ccpedigree.h"

#include "data/animals/animal.h"
#include "data/certificate/printsettings.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "engine/charts/chartfill.h"
#include "engine/charts/chartpainter.h"
#include "engine/pedigree/pedigreefixture.h"
#include "support/publicvarguard.h"

#include <QApplication>
#include <QImage>
#include <QContextMenuEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

using charts::Family;

class SixGenerationChartWidget : public ::testing::Test {
protected:
    SixGenerationChartWidget()
    {
        handHerd(chart);
        chart.resize(1221, 1116);
    }

    // A chart that reads the fixture's herd, as the window holding it hands it.
    void handHerd(ccPedigree& shown)
    {
        shown.setHerdSource([this] { return pedigree.database.openHerd(); });
    }
    User& settings() { return pedigree.database.openHerd()->user(); }

    charts::ChartItem& item(Family family, int index = charts::singleIndex)
    {
        return *chart.model().item(family, index);
    }
    QRect placeOf(Family family, int index = charts::singleIndex) { return item(family, index).place.toRect(); }
    void mouse(QEvent::Type type, const QPoint& point, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, point, chart.mapToGlobal(point), button, held, Qt::NoModifier);
        QApplication::sendEvent(&chart, &event);
    }
    void drag(const QPoint& from, const QPoint& to, Qt::MouseButton button)
    {
        mouse(QEvent::MouseButtonPress, from, button, button);
        mouse(QEvent::MouseMove, to, Qt::NoButton, button);
        mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }
    static QPalette darkPalette()
    {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        dark.setColor(QPalette::WindowText, Qt::white);
        return dark;
    }

    PublicVarGuard guard;
    // G6 stands six generations above Sub, on the sire's side throughout.
    PedigreeFixture pedigree{{"G6"}, {"G5", "G6"}, {"G4", "G5"}, {"G3", "G4"}, {"G2", "G3"}, {"G1", "G2"},
                             {"Sub", "G1"}};
    ccPedigreeSeven chart;
};

// The two deepest columns have rows of the same height: the sixth
// generation's names take the fifth's type, never a larger one.
TEST_F(SixGenerationChartWidget, OpensAtTheProgramsTextSizeWithTheTwoDeepestGenerationsAPointSmaller)
{
    publicVar.gIntFontSize = 11;
    ccPedigreeSeven opened;
    const charts::ChartModel& model = opened.model();
    const struct {
        Family family;
        int index;
        int size;
    } cases[] = {{Family::Box, 1, 11},  {Family::Box, 30, 11}, {Family::Box, 31, 10}, {Family::Box, 62, 10},
                 {Family::Box, 63, 10}, {Family::Box, 126, 10}, {Family::Heading, 5, 11}, {Family::BoldTitle, -1, 18}};
    for (const auto& c : cases)
        EXPECT_EQ(model.item(c.family, c.index)->fontSize, c.size) << charts::familyName(c.family) << c.index;
    const QFont title = charts::itemFont(*model.item(Family::BoldTitle), QApplication::font());
    EXPECT_EQ(title.family(), QStringLiteral("Times New Roman"));
    EXPECT_TRUE(title.italic());
}

// Bracket 0, 496 high at (15, 280): arms on its top and bottom rows, its
// stem down the upper and the lower quarter; near-black on a light desktop,
// white on the black chart of a dark one.
TEST_F(SixGenerationChartWidget, BracketsAreDrawnAsOpeningBracketsInTheConnectorColour)
{
    chart.processTree(pedigree.id("Sub"));
    const struct {
        const char* name;
        bool dark;
        QColor stroke;
        QColor ground;
    } looks[] = {{"light", false, QColor(15, 15, 15), QColor()},
                 {"dark", true, QColor(255, 255, 255), QColor(0, 0, 0)}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.name);
        if (look.dark) chart.setPalette(darkPalette());
        QImage picture(chart.size(), QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        chart.render(&picture);
        const auto at = [&picture](int x, int y) { return picture.pixelColor(15 + x, 280 + y); };
        // Light: whatever lies beneath shows through; dark: the chart's own black.
        const auto isGround = [&look](const QColor& colour) {
            return look.ground.isValid() ? colour == look.ground : colour != look.stroke;
        };
        for (const int row : {0, 495})
            for (int x = 0; x <= 7; ++x) EXPECT_EQ(at(x, row), look.stroke) << x << "," << row;
        EXPECT_TRUE(isGround(at(8, 0))) << "the arm is 8 long";
        for (const int row : {0, 60, 123, 372, 430, 495}) EXPECT_EQ(at(0, row), look.stroke) << row;
        for (const int row : {124, 250, 371}) EXPECT_TRUE(isGround(at(0, row))) << "the open middle, row " << row;
        EXPECT_EQ(item(Family::Bracket, 0).colour, look.stroke);
    }
}

// Outside print mode a press with any button drags a bracket, heading or
// certificate label (not the plain text); a box only in print mode, where
// no click walks the pedigree.
TEST_F(SixGenerationChartWidget, EachPressDragsWhatTheChartLetsFollowTheMouse)
{
    const struct {
        const char* name;
        bool printMode;
        Family family;
        int index;
        Qt::MouseButton button;
        bool moves;
        int clicks;
    } cases[] = {
        {"a bracket", false, Family::Bracket, 3, Qt::LeftButton, true, 0},
        {"a bracket, right button", false, Family::Bracket, 3, Qt::RightButton, true, 0},
        {"a heading, middle button", false, Family::Heading, 5, Qt::MiddleButton, true, 0},
        {"the name", false, Family::Name, charts::singleIndex, Qt::LeftButton, true, 0},
        {"the plain text", false, Family::PlainText, charts::singleIndex, Qt::LeftButton, false, 0},
        {"a box", false, Family::Box, 3, Qt::LeftButton, false, 1},
        {"a box, right button", false, Family::Box, 3, Qt::RightButton, false, 0},
        {"a box in print mode", true, Family::Box, 3, Qt::LeftButton, true, 0},
        {"a box in print mode, right button", true, Family::Box, 3, Qt::RightButton, true, 0},
    };
    const QString title = chart.windowTitle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        publicVar.frmPrintIsOpen = c.printMode;
        ccPedigreeSeven fresh;
        handHerd(fresh);
        fresh.resize(1221, 1116);
        fresh.processTree(pedigree.id("Sub"));
        charts::ChartItem& target = *fresh.model().item(c.family, c.index);
        target.visible = true; // the certificate labels are shown for the press
        int clicks = 0;
        QObject::connect(&fresh, &ccPedigree::animalClicked, [&clicks] { ++clicks; });
        const QPoint start = target.place.toRect().topLeft() + QPoint(3, 4);
        const QRect before = target.place.toRect();
        const auto send = [&fresh](QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, point, fresh.mapToGlobal(point), button, held, Qt::NoModifier);
            QApplication::sendEvent(&fresh, &event);
        };
        send(QEvent::MouseButtonPress, start, c.button, c.button);
        if (c.button == Qt::RightButton && c.family != Family::Box) {
            // The context click that follows the press offers no menu here.
            QContextMenuEvent context(QContextMenuEvent::Mouse, start, fresh.mapToGlobal(start));
            QApplication::sendEvent(&fresh, &context);
        }
        send(QEvent::MouseMove, start + QPoint(10, -2), Qt::NoButton, c.button);
        send(QEvent::MouseButtonRelease, start + QPoint(10, -2), c.button, Qt::NoButton);
        send(QEvent::MouseMove, start + QPoint(40, 40), Qt::NoButton, c.button);
        EXPECT_EQ(target.place.toRect(), c.moves ? before.translated(10, -2) : before);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(fresh.windowTitle(), title) << "no position read-out";
    }
}

TEST_F(SixGenerationChartWidget, InPrintModeTheSixthGenerationShowsTheFifthsTemplate)
{
    publicVar.frmPrintIsOpen = true;
    publicVar.P = std::make_shared<PrintSettings>();
    publicVar.P->setDefaultProperties();
    publicVar.P->gen4 = QStringLiteral("[name] of four");
    publicVar.P->gen5 = QStringLiteral("[name] of five");
    chart.processTree(pedigree.id("Sub"));
    EXPECT_EQ(item(Family::Box, 15).text.trimmed(), QStringLiteral("G4 of four"));
    EXPECT_EQ(item(Family::Box, 31).text.trimmed(), QStringLiteral("G5 of five"));
    EXPECT_EQ(item(Family::Box, 63).text.trimmed(), QStringLiteral("G6 of five"));
    EXPECT_EQ(chart.model().boxTitle(63), QStringLiteral("G6"));
}

// The certificate's labels are hidden on the Tree page; filled, they keep
// their visibility, the association stays empty and the designer's texts
// are read only from an open designer.
TEST_F(SixGenerationChartWidget, TheCertificatesPartsHideFillAndShow)
{
    settings().stud = QStringLiteral("Oakwood Stud");
    settings().customDetails = QStringLiteral("Tel 0123");
    settings().organisation = QStringLiteral("Breed Club");
    publicVar.A = std::make_shared<Animal>();
    publicVar.A->setAnimal(pedigree.connection(), settings(), pedigree.id("Sub"), true, nullptr);
    const Family labels[] = {Family::BoldTitle, Family::Name,      Family::Details,   Family::Association,
                             Family::Signed,    Family::PlainText, Family::CustomDetails};
    chart.hidedetails();
    for (const Family label : labels) EXPECT_FALSE(item(label, label == Family::CustomDetails ? 0 : -1).visible);
    EXPECT_FALSE(item(Family::CustomDetails, 1).visible);
    chart.Filldetails();
    EXPECT_EQ(item(Family::BoldTitle).text, QStringLiteral("Oakwood Stud"));
    EXPECT_EQ(item(Family::Name).text, QStringLiteral("Sub"));
    EXPECT_EQ(item(Family::Details).text, QStringLiteral("Tel 0123"));
    EXPECT_TRUE(item(Family::Association).text.isEmpty());
    EXPECT_EQ(item(Family::CustomDetails, 1).text, QStringLiteral("other details")) << "no designer open";
    EXPECT_TRUE(item(Family::Signed).text.startsWith(QStringLiteral("I certify")));
    EXPECT_FALSE(item(Family::BoldTitle).visible) << "still hidden";
    EXPECT_TRUE(chart.backdrop().isNull()) << "no certificate background under this chart";

    // The logo frame shows its built-in picture once shown.
    const auto rendered = [this] {
        QImage picture(chart.size(), QImage::Format_ARGB32);
        chart.render(&picture);
        return picture;
    };
    const QImage hidden = rendered();
    chart.showPictures();
    EXPECT_TRUE(item(Family::Picture).visible);
    const QImage shown = rendered();
    const QRect logo = placeOf(Family::Logo);
    int drawn = 0;
    for (int y = logo.top(); y <= logo.bottom(); ++y)
        for (int x = logo.left(); x <= logo.right(); ++x) drawn += shown.pixel(x, y) != hidden.pixel(x, y) ? 1 : 0;
    EXPECT_GT(drawn, 100);
}

TEST_F(SixGenerationChartWidget, ScalingStartsFromTheLastPaintAndAnEmptyPositionListMovesNothing)
{
    chart.resizePedigree();
    EXPECT_EQ(placeOf(Family::Bracket, 0), QRect(15, 280, 11, 496)) << "nothing before the first paint";
    QImage picture(chart.size(), QImage::Format_ARGB32);
    chart.render(&picture);
    EXPECT_EQ(chart.originalWidth, 1221);
    EXPECT_EQ(chart.originalHeight, 1116);
    chart.resize(610, 1116);
    chart.resizePedigree();
    EXPECT_EQ(placeOf(Family::Bracket, 0), QRect(7, 280, 5, 496));

    const QString before = chart.getObjectPositions();
    chart.strPosition.clear();
    chart.AssignObjectPosition();
    EXPECT_EQ(chart.getObjectPositions(), before);
}

} // namespace
