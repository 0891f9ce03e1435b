#include "windows/mainwindow/layout/controlspec.h"
#include "windows/mainwindow/layout/layoutbuilder.h"
#include "windows/mainwindow/layout/propertylist.h"
#include "mainwindowfixture.h"

#include <QButtonGroup>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QString str(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(LayoutTables, NamesParentsOrderAndPropertiesHoldTogether)
{
    const std::vector<layout::ControlSpec> controls = layout::allControls();
    QSet<QString> made;
    QSet<QString> setMembers;
    int lastOrder = 0;
    for (const layout::ControlSpec& spec : controls) {
        SCOPED_TRACE(spec.name);
        const QString name = str(spec.name);
        EXPECT_GT(spec.order, lastOrder) << "creation orders are unique and ascending";
        lastOrder = spec.order;
        if (spec.index < 0) {
            EXPECT_FALSE(made.contains(name)) << "a name is used once";
        } else {
            const QString member = name + QLatin1Char('#') + QString::number(spec.index);
            EXPECT_FALSE(setMembers.contains(member)) << "a set index is used once";
            setMembers.insert(member);
        }
        if (*spec.parent) {
            EXPECT_TRUE(made.contains(str(spec.parent))) << "the parent comes first";
        }
        const layout::PropertyList props(spec.props);
        for (const QString& key : props.keys()) EXPECT_TRUE(layout::isKnownPropertyKey(key)) << key.toStdString();
        made.insert(name);
    }
    EXPECT_EQ(lastOrder, 185);
    // The open page's table names one control fewer than its places.
    EXPECT_EQ(controls.size(), 184u);
}

TEST(LayoutTables, EveryListHasItsColumnsAndTheStoredWidthsHave158Values)
{
    const std::vector<layout::ListSpec> lists = layout::allLists();
    QSet<QString> listBoxes;
    for (const layout::ControlSpec& spec : layout::allControls()) {
        if (spec.kind == layout::Kind::ListBox) listBoxes.insert(str(spec.name));
    }
    EXPECT_EQ(listBoxes.size(), 19);
    int columns = 0;
    for (const layout::ListSpec& list : lists) {
        SCOPED_TRACE(list.name);
        EXPECT_TRUE(listBoxes.remove(str(list.name)));
        columns += list.columns;
        if (*list.widths) {
            EXPECT_LE(str(list.widths).split(QLatin1Char(',')).size(), list.columns);
        }
        if (*list.headings) {
            EXPECT_LE(str(list.headings).split(QLatin1Char('\t')).size(), list.columns);
        }
    }
    EXPECT_TRUE(listBoxes.isEmpty());
    EXPECT_EQ(columns, 158);
}

using LayoutWindow = MainWindowFixture;

TEST_F(LayoutWindow, ControlsStandAtTheirDesignPlacesRelativeToTheirParents)
{
    struct Case {
        QWidget* control;
        QRect windowRect; // design, in window coordinates
        QRect parentRect; // design rectangle of the parent (empty: the window)
    };
    const Case cases[] = {
        {window->lblSubjectAnimal, {289, 601, 735, 19}, {}},
        {window->sldFontSize, {142, 5, 113, 22}, {0, 0, 277, 33}},
        {window->lblDatabases, {1045, 130, 102, 17}, {1036, 58, 478, 570}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(c.control->size(), c.windowRect.size());
        if (c.parentRect.isNull()) continue;
        EXPECT_EQ(c.control->pos(), c.windowRect.topLeft() - c.parentRect.topLeft());
    }
    EXPECT_EQ(window->lblFontSize->text(), QStringLiteral("Display Font"));
    EXPECT_EQ(window->contentArea()->size(), QSize(1024, 624));
}

TEST_F(LayoutWindow, SliderTimersAndSetsAreAsDesigned)
{
    EXPECT_EQ(window->sldFontSize->minimum(), 7);
    EXPECT_EQ(window->sldFontSize->maximum(), 16);
    EXPECT_EQ(window->sldFontSize->pageStep(), 20);
    EXPECT_FALSE(window->sldFontSize->hasTracking());
    EXPECT_EQ(window->tmrUpdate->interval(), 250);
    EXPECT_FALSE(window->tmrDownloadProgress->isActive());
    EXPECT_EQ(window->tmrDownloadProgress->interval(), 300);
    ASSERT_EQ(window->optTreeGen.size(), 7u);
    EXPECT_EQ(window->optTreeGen[0], nullptr);
    EXPECT_NE(window->optTreeGen[5], nullptr);
    EXPECT_EQ(window->optTreeGenGroup()->id(window->optTreeGen[6]), 6);
    EXPECT_EQ(window->optContains.size(), 3u);
}

TEST_F(LayoutWindow, LockedEdgesFollowTheWindowsSize)
{
    window->showNormal();
    window->DisplayOpenPageInfo(false);
    QWidget* content = window->contentArea();
    const QRect subject = window->lblSubjectAnimal->geometry();
    const QRect splitter = window->imSplitSearch->geometry();
    const QRect strip = window->grpOptions->geometry();
    const QRect stripe = window->rectColor->geometry();
    content->resize(content->width() + 200, content->height() + 100);
    EXPECT_EQ(window->lblSubjectAnimal->geometry(), subject.adjusted(0, 100, 200, 100));
    EXPECT_EQ(window->imSplitSearch->geometry(), splitter.adjusted(0, 0, 0, 100));
    EXPECT_EQ(window->rectColor->geometry(), stripe.adjusted(0, 0, 0, 100));
    EXPECT_EQ(window->grpOptions->geometry(), strip);
}

TEST_F(LayoutWindow, ARowMadeWhileRunningTakesTheFirstMembersDesignAndTheNextIndex)
{
    const size_t before = window->link.size();
    QWidget* row = window->addSetMember(QStringLiteral("link"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(window->link.size(), before + 1);
    EXPECT_EQ(window->link.back(), row);
    EXPECT_EQ(row->size(), window->link[0]->size());
    EXPECT_EQ(row->parentWidget(), window->link[0]->parentWidget());
    window->removeSetMembers(QStringLiteral("link"), static_cast<int>(before));
    EXPECT_EQ(window->link.size(), before);
}

TEST_F(LayoutWindow, TheJournalFilterAndHelpIconLieOnTheJournalPage)
{
    window->DisplayOpenPageInfo(false);
    window->tabstripIndividual->setValue(1);
    QWidget* journal = window->tabstripIndividual->page(1);
    for (QWidget* control : {static_cast<QWidget*>(window->Canvas2), static_cast<QWidget*>(window->cboYearJournal)}) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(journal->isAncestorOf(control));
        EXPECT_FALSE(window->popupHelp->isAncestorOf(control));
    }
    EXPECT_TRUE(window->Canvas2->isVisible());
}

TEST_F(LayoutWindow, TheWeightSplitterCanBeReachedAboveTheList)
{
    QWidget* bar = window->imSplitWeights;
    EXPECT_FALSE(bar->geometry().intersects(window->lstWeight->geometry()));
    QWidget* page = bar->parentWidget();
    EXPECT_EQ(page->childAt(bar->geometry().center()), bar);
}

} // namespace
