// Arranging the certificate: the arrange window shown by the toolbar, a
// drag on its layout surface read out in its title and handed to the
// preview, closing and quitting while arranging; and the preview's renders.
#include "designerfixture.h"

#include "base/language.h"
#include "engine/certificate/mastertemplates.h"
#include "widgets/printdesigner.h"

#include <QTest>

namespace {

using charts::Family;

// The arrange window's title before a drag begins. During a drag the title shows the position
// instead.
const QString arrangeHint = QStringLiteral("Drag objects to reposition. Right-click to change text (temporary)");

class DesignerArrange : public DesignerFixture {
protected:
    // The subject's box placed at a spot of the surface, as a template would
    // place it, with nothing else over its corner.
    static void placeSubject(ccPedigree* surface, qint64 left, qint64 top)
    {
        // The position is written straight into the surface's model, with no mouse involved. The
        // designer's label learns of it later, when a drag is released or the window is closed.
        charts::ChartItem* box = surface->model().item(Family::Box, 0);
        box->place.left = left;
        box->place.top = top;
        const QPoint corner(int(left) + 2, int(top) + 2);
        // Other items covering the point just inside the corner are moved far to the right, so a
        // press there can't grab one of them instead.
        for (charts::ChartItem& item : surface->model().items())
            if (&item != box && item.place.contains(corner)) item.place.left = 4000;
        surface->update();
    }
};

TEST_F(DesignerArrange, ADragIsReadOutInTheTitleAndTheReleaseRedrawsThePreview)
{
    frmPrint* designer = open();
    designer->runToolbarItem(QStringLiteral("btnReposition"));
    frmReposition* arrange = designer::frmRepositionIfOpen();
    ASSERT_NE(arrange, nullptr);
    EXPECT_TRUE(designer->arranging);
    EXPECT_TRUE(arrange->isVisible());
    EXPECT_EQ(arrange->windowTitle(), arrangeHint);
    EXPECT_EQ(designer->shownInColumn(), -2) << "neither the tabs nor a frame";

    ccPedigree* surface = arrange->repositionTree();
    placeSubject(surface, 12, 340);
    // Counted after the box is placed and before the press, so the difference at the end is due to
    // the drag alone.
    const int renders = designer->renderCount();
    const QImage before = designer->picPreview->image();
    // The press lands 2 pixels inside the box at 12,340, and that offset is kept while dragging.
    // Moving to 214,352 therefore puts the box at 212,350, not under the pointer.
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, QPoint(14, 342));
    EXPECT_EQ(arrange->windowTitle(), QStringLiteral(" LEFT:12       |       TOP:340"));
    QTest::mouseMove(surface, QPoint(214, 352));
    EXPECT_EQ(arrange->windowTitle(), QStringLiteral(" LEFT:212       |       TOP:350"));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(214, 352));
    EXPECT_TRUE(designer->lblObjectPositions->text().startsWith(QStringLiteral("212,350,")))
        << designer->lblObjectPositions->text().left(40).toStdString();
    EXPECT_TRUE(publicVar.P->objectPositions.startsWith(QStringLiteral("212,350,")));
    EXPECT_TRUE(arrange->isVisible()) << "arranging goes on";
    // The redraw after a release is put off, and this runs it at once. Exactly one more render is
    // expected for the whole drag.
    designer->flushPreview();
    EXPECT_EQ(designer->renderCount(), renders + 1);
    EXPECT_NE(designer->picPreview->image(), before);
}

TEST_F(DesignerArrange, ClosingHidesTheWindowHandsThePositionsBackAndArrangeShowsTheSameLayout)
{
    frmPrint* designer = open();
    designer->runToolbarItem(QStringLiteral("btnReposition"));
    // A QPointer turns null if the window is deleted, which is how the test tells hidden from
    // destroyed.
    QPointer<frmReposition> arrange = designer::frmRepositionIfOpen();
    placeSubject(arrange->repositionTree(), 40, 60);
    // Set by hand so that the check after closing can show that closing clears it.
    designer->changedTemplate = true;

    EXPECT_FALSE(arrange->close()) << "only hidden";
    ASSERT_FALSE(arrange.isNull());
    EXPECT_FALSE(arrange->isVisible());
    EXPECT_FALSE(designer->arranging);
    EXPECT_FALSE(designer->changedTemplate);
    EXPECT_TRUE(designer->lblObjectPositions->text().startsWith(QStringLiteral("40,60,")));
    designer->flushPreview();

    designer->runToolbarItem(QStringLiteral("btnReposition"));
    EXPECT_EQ(designer::frmRepositionIfOpen(), arrange.data());
    EXPECT_TRUE(arrange->isVisible());
    // The surface must still hold the layout handed over at closing, so hiding and showing again
    // loses nothing.
    EXPECT_EQ(arrange->repositionTree()->getObjectPositions(), designer->lblObjectPositions->text());

    // A refresh while arranging leaves the window shown; the designer's
    // other commands hide it.
    designer->RefreshPreview();
    EXPECT_TRUE(arrange->isVisible());
}

TEST_F(DesignerArrange, QuittingWhileArrangingHandsThePositionsBackAndClosesTheWindow)
{
    frmPrint* designer = open();
    designer->runToolbarItem(QStringLiteral("btnReposition"));
    frmReposition* arrange = designer::frmRepositionIfOpen();
    placeSubject(arrange->repositionTree(), 70, 80);
    // The handler is called directly, as for a quit. False means the close is not cancelled,
    // unlike the ordinary close above, which is refused and just hides the window.
    EXPECT_FALSE(arrange->Event_CancelClose(true)) << "the quit goes on";
    EXPECT_FALSE(designer->arranging);
    EXPECT_TRUE(designer->lblObjectPositions->text().startsWith(QStringLiteral("70,80,")));
}

TEST_F(DesignerArrange, ClosingTheArrangeWindowWithNoDesignerOpenOpensNone)
{
    frmPrint* designer = open();
    // The refresh is enough to make the arrange window exist, without the toolbar item that shows
    // it.
    designer->RefreshPreview();
    QPointer<frmReposition> arrange = designer::frmRepositionIfOpen();
    ASSERT_FALSE(arrange.isNull());
    designer->close();
    // The closed designer has to be really gone before the arrange window is closed, or that close
    // would be the hiding kind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    arrange->show();
    // With no designer to return to, the close is accepted and the window is deleted, and it must
    // not create a new designer on the way.
    EXPECT_TRUE(arrange->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(arrange.isNull());
    EXPECT_EQ(designer::frmPrintIfOpen(), nullptr);
    EXPECT_FALSE(publicVar.frmPrintIsOpen);
}

TEST_F(DesignerArrange, ThePageButtonsMoveTheLayoutWithoutShowingTheArrangeWindow)
{
    frmPrint* designer = open();
    designer->runToolbarItem(QStringLiteral("btnPage"));
    // The first two fields are the left and top of the first object. Two nudges right and one down
    // must add 2 and 1, so 12,340 would become 14,341.
    const QString first = designer->lblObjectPositions->text().section(QLatin1Char(','), 0, 1);
    QTest::mouseClick(designer->cmdNudgeRight, Qt::LeftButton);
    QTest::mouseClick(designer->cmdNudgeRight, Qt::LeftButton);
    QTest::mouseClick(designer->cmdNudgeDown, Qt::LeftButton);
    const QStringList moved = designer->lblObjectPositions->text().split(QLatin1Char(','));
    EXPECT_EQ(moved[0].toLongLong(), first.section(QLatin1Char(','), 0, 0).toLongLong() + 2);
    EXPECT_EQ(moved[1].toLongLong(), first.section(QLatin1Char(','), 1, 1).toLongLong() + 1);
    EXPECT_TRUE(designer->arranging);
    EXPECT_FALSE(designer::frmReposition()->isVisible());
}

TEST_F(DesignerArrange, OneRenderPerTemplateAppliedAndPerBurstOfChanges)
{
    frmPrint* designer = open();
    const int opened = designer->renderCount();
    EXPECT_EQ(opened, 1) << "the opening draws once";
    EXPECT_FALSE(designer->picPreview->image().isNull());

    for (const char* name : {"5g (Box)", "Basic", "3g (Vertical)"}) {
        const int before = designer->renderCount();
        designer->makePreset(QString::fromLatin1(name));
        // A render waits for the event loop, so events are processed before counting.
        QCoreApplication::processEvents();
        EXPECT_EQ(designer->renderCount(), before + 1) << name;
    }
    const int before = designer->renderCount();
    // Forty slider values, the shadow and the orientation change without a return to the event
    // loop, so they must share one render. That render and the stored size reflect the last value,
    // 140.
    for (int size = 101; size <= 140; ++size) designer->sldPicSize->setValue(size);
    designer->chkShadow->setChecked(true);
    designer->optPortrait[0]->setChecked(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(designer->renderCount(), before + 1);
    EXPECT_EQ(designer->picPreview->image().size(), QSize(760, 760)) << "portrait";
    EXPECT_EQ(publicVar.P->picsize, QStringLiteral("140"));
}

} // namespace

namespace {

// Adds nothing to its base; it gives the label test a suite name of its own.
class DesignerTextEdit : public DesignerArrange {};

TEST_F(DesignerTextEdit, AnEditedLabelStaysThroughLaterChanges)
{
    frmPrint* designer = open();
    designer->runToolbarItem(QStringLiteral("btnReposition"));
    ccPedigree* surface = designer::frmReposition()->repositionTree();
    charts::ChartItem* title = surface->model().item(Family::BoldTitle);
    ASSERT_NE(title, nullptr);
    // "Change text" and OK, as the label editor does them.
    title->text = QStringLiteral("Edited by hand");
    // The flag marks the text as edited by hand, and it must still be set after the refresh. The
    // preset and the picture size applied next must not overwrite the label.
    printDesigner::setChangedText(true);
    printDesigner::RefreshPreview();
    EXPECT_TRUE(designer->changedText);

    designer->makePreset(QStringLiteral("5g (Box)"));
    designer->sldPicSize->setValue(150);
    designer->flushPreview();
    // The item is looked up again because applying a preset may have rebuilt the model's items,
    // which would leave the earlier pointer stale.
    EXPECT_EQ(surface->model().item(Family::BoldTitle)->text, QStringLiteral("Edited by hand"));
}

} // namespace
