/*
 * Checks the window's design tables as data, then the controls built from them as real widgets.
 * The LayoutTables tests read allControls() and allLists() without opening a window and tie names,
 * parents, creation order, column counts and widths together. The LayoutWindow tests take the
 * fixture's window and compare sizes, positions, timers, sets and splitters with the design, some
 * after resizing the content area. Numbers such as 185, 19 and 158 are totals over the tables, so
 * adding a control or a column can change them.
 */
#include "windows/layout/controlspec.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/mainwindow/layout/tables.h"
#include "widgets/controls/uxsplitter.h"
#include "mainwindowfixture.h"

#include <QButtonGroup>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

namespace {

QString str(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(LayoutTables, NamesParentsAndOrderHoldTogether)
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
        // A negative index marks a single control. Members of a set share one name and differ by
        // index, so they are tracked as name and index, in the form link#0; the bare name still
        // goes into made, where a child can find its parent.
        if (spec.index < 0) {
            EXPECT_FALSE(made.contains(name)) << "a name is used once";
        } else {
            const QString member = name + QLatin1Char('#') + QString::number(spec.index);
            EXPECT_FALSE(setMembers.contains(member)) << "a set index is used once";
            setMembers.insert(member);
        }
        // An empty parent name means there is no parent to look up. Since made holds just the rows
        // read so far, the check also fails for a parent that comes later.
        if (*spec.parent) {
            EXPECT_TRUE(made.contains(str(spec.parent))) << "the parent comes first";
        }
        made.insert(name);
    }
    // With 184 rows in strictly ascending orders that start at 1 or later and end at 185, exactly
    // one order number is unused.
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
        // remove() answers false for a list that is no list box and for one met twice; a list box
        // without a column entry is left in the set and found at the end.
        EXPECT_TRUE(listBoxes.remove(str(list.name)));
        columns += list.columns;
        // Splitting an empty text still gives one entry, so a list without stated widths is passed
        // over. A width text may name fewer columns than the list has, but not more.
        if (*list.widths) {
            EXPECT_LE(str(list.widths).split(QLatin1Char(',')).size(), list.columns);
        }
        EXPECT_LE(static_cast<int>(list.headings.size()), list.columns);
    }
    EXPECT_TRUE(listBoxes.isEmpty());
    EXPECT_EQ(columns, 158);
}

// The stored column widths are kept per list in the order the lists are made,
// each in the form of its design widths: neither may change.
TEST(LayoutTables, ListsKeepTheirCreationOrderAndWidthForms)
{
    // The stored value is one flat row of widths with no list names in it, so the position gives
    // the list: Documents takes entries 0 to 3, Journal 4 to 8, and Shows starts at 9. A column
    // more or less in an early list would shift the widths of those behind it.
    struct Case {
        const char* name;
        int columns;
        const char* widths;
    };
    const Case expected[] = {
        {"lstDocuments", 4, "0,250,80,1000"},
        {"lstJournal", 5, "0,0,150,200,1000"},
        {"lstShows", 12, "0,0,150,150,80,40,70,100,70,50,1000,0"},
        {"lstSearch", 1, ""},
        {"lstRecentFiles", 1, ""},
        {"lstDiet", 6, "0,100,50,50,200,1000"},
        {"lstReminders", 9, "0,0,80,180,150,100,100,65,*"},
        {"lstWeight", 8, "0,0,0,150,150,150,80,*"},
        {"lstSold", 13, "0,140,140,140,60,0,80,80,80,0,80,140,1000"},
        {"lstProduce", 7, "0,200,100,0,80,80,*"},
        {"lstExpenditure", 10, "0,0,80,200,100,*,80,80,0,0"},
        {"lstForSale", 12, "0,0,200,80,0,80,200,80,80,80,0,*"},
        {"lstPurchases", 13, "0,140,140,140,80,0,80,80,80,0,80,140,1000"},
        {"lstWaiting", 16, "0,20,0,60,120,120,120,0,60,120,60,100,60,0,60,200"},
        {"lstLitters", 7, "0,100,200,200,200,80,1000"},
        {"lstLitterMate", 1, ""},
        {"lstMate", 1, ""},
        {"lstHeat", 11, "0,0,0,0,0,200,100,100,100,100,100"},
        {"lstMating", 21, "0,0,0,0,0,0,0,0,0,175,175,100,110,120,100,140,100,100,100,175,1000"},
    };
    QHash<QString, layout::ListSpec> lists;
    for (const layout::ListSpec& list : layout::allLists()) lists.insert(str(list.name), list);
    size_t made = 0;
    for (const layout::ControlSpec& spec : layout::allControls()) {
        if (spec.kind != layout::Kind::ListBox) continue;
        // Stops before expected is read past its end when a further list box turns up; the count
        // after the loop finds a missing one.
        ASSERT_LT(made, std::size(expected));
        const Case& c = expected[made++];
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(spec.name, c.name);
        ASSERT_TRUE(lists.contains(str(c.name)));
        EXPECT_EQ(lists.value(str(c.name)).columns, c.columns);
        EXPECT_STREQ(lists.value(str(c.name)).widths, c.widths);
    }
    EXPECT_EQ(made, std::size(expected));
}

// A property of another kind is silently ignored by the builder; a row giving
// one is a slip.
TEST(LayoutTables, KindOwnPropertiesAppearOnlyOnTheirKinds)
{
    using layout::Kind;
    // Ranges and timers are compared with a default Props, so a row that spells out the default
    // value counts as not giving the property.
    const layout::Props none;
    struct Case {
        const char* property;
        std::function<bool(const layout::Props&)> given;
        std::vector<Kind> kinds;
    };
    const Case cases[] = {
        {"picture", [](const layout::Props& p) { return p.picture || p.pressedLook || p.fingerCursor; },
         {Kind::Canvas}},
        {"items", [](const layout::Props& p) { return !p.items.empty() || p.editable || p.autoComplete || p.listIndex; },
         {Kind::ComboBox}},
        {"checked", [](const layout::Props& p) { return p.checked; }, {Kind::CheckBox, Kind::RadioButton}},
        {"selectedPage", [](const layout::Props& p) { return p.selectedPage.has_value(); }, {Kind::TabPanel}},
        {"cornerRadius", [](const layout::Props& p) { return p.cornerRadius.has_value(); },
         {Kind::Rectangle, Kind::RoundRectangle}},
        {"range",
         [&none](const layout::Props& p) {
             const layout::RangeProps& r = p.range;
             const layout::RangeProps& d = none.range;
             return r.minimum != d.minimum || r.maximum != d.maximum || r.value != d.value
                    || r.lineStep != d.lineStep || r.pageStep != d.pageStep || r.vertical || r.live;
         },
         {Kind::Slider, Kind::ScrollBar}},
        {"splitter",
         [](const layout::Props& p) {
             return p.splitter.minBefore || p.splitter.minAfter || p.splitter.dockBefore || p.splitter.dockAfter;
         },
         {Kind::Splitter}},
        {"timer",
         [&none](const layout::Props& p) {
             return p.timer.period != none.timer.period || p.timer.mode != none.timer.mode;
         },
         {Kind::Timer}},
    };
    for (const layout::ControlSpec& spec : layout::allControls()) {
        for (const Case& c : cases) {
            if (!c.given(spec.props)) continue;
            EXPECT_NE(std::find(c.kinds.begin(), c.kinds.end(), spec.kind), c.kinds.end())
                << spec.name << " has " << c.property;
        }
    }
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
        {window->openPage().lblDatabases, {1045, 130, 102, 17}, {1036, 58, 478, 570}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(c.control->size(), c.windowRect.size());
        if (c.parentRect.isNull()) continue;
        // pos() counts from the parent's corner while the design counts from the window's:
        // lblDatabases at (1045, 130) in a parent at (1036, 58) stands at (9, 72).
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
    // Without tracking, Qt reports a new value when the handle is released and not during the
    // drag.
    EXPECT_FALSE(window->sldFontSize->hasTracking());
    EXPECT_EQ(window->tmrUpdate->interval(), 250);
    EXPECT_FALSE(window->tmrDownloadProgress->isActive());
    EXPECT_EQ(window->tmrDownloadProgress->interval(), 300);
    ASSERT_EQ(window->animalSection().optTreeGen.size(), 7u);
    // Slot 0 holds null, and the index of a button is its id in the group, as member 6 shows, so a
    // loop over the set has to expect the null.
    EXPECT_EQ(window->animalSection().optTreeGen[0], nullptr);
    EXPECT_NE(window->animalSection().optTreeGen[5], nullptr);
    EXPECT_EQ(window->animalSection().optTreeGenGroup()->id(window->animalSection().optTreeGen[6]), 6);
    EXPECT_EQ(window->searchPane().optContains.size(), 3u);
}

TEST_F(LayoutWindow, SplittersKeepTheirDesignedPaneLimitsAndDocking)
{
    struct Case {
        uxSplitter* bar;
        int minBefore;
        int minAfter;
        bool docksBefore;
        int dockBeforeSize;
        bool docksAfter;
        int dockAfterSize;
        QColor fill;
    };
    // Both a side that does not dock and a side that docks can have the size 0, so the flag has to
    // be read and not inferred from the size.
    const Case cases[] = {
        {window->imSplitSearch, 40, 20, true, 40, true, 0, QColor(128, 128, 128)},
        {window->healthSection().imSplitWeights, 40, 20, false, 0, true, 0, QColor(238, 238, 238)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar->objectName().toStdString());
        EXPECT_EQ(c.bar->MinBeforeArea, c.minBefore);
        EXPECT_EQ(c.bar->MinAfterArea, c.minAfter);
        EXPECT_EQ(c.bar->DockBefore, c.docksBefore);
        EXPECT_EQ(c.bar->DockBeforeSize, c.dockBeforeSize);
        EXPECT_EQ(c.bar->DockAfter, c.docksAfter);
        EXPECT_EQ(c.bar->DockAfterSize, c.dockAfterSize);
        EXPECT_EQ(c.bar->BackColor, c.fill);
    }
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
    // The arguments of adjusted() move left, top, right and bottom. For 200 more in width and 100
    // in height the label keeps its left edge, grows 200 to the right and moves down 100 without
    // growing taller; the splitter and the stripe grow 100 taller and stay put.
    EXPECT_EQ(window->lblSubjectAnimal->geometry(), subject.adjusted(0, 100, 200, 100));
    EXPECT_EQ(window->imSplitSearch->geometry(), splitter.adjusted(0, 0, 0, 100));
    EXPECT_EQ(window->rectColor->geometry(), stripe.adjusted(0, 0, 0, 100));
    EXPECT_EQ(window->grpOptions->geometry(), strip);
}

TEST_F(LayoutWindow, ARowMadeWhileRunningTakesTheFirstMembersDesignAndTheNextIndex)
{
    const size_t before = window->openPage().link.size();
    QWidget* row = window->openPage().addSetMember(QStringLiteral("link"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(window->openPage().link.size(), before + 1);
    EXPECT_EQ(window->openPage().link.back(), row);
    EXPECT_EQ(row->size(), window->openPage().link[0]->size());
    EXPECT_EQ(row->parentWidget(), window->openPage().link[0]->parentWidget());
    // The number is the first index to go: passing before drops the new row and keeps the members
    // that were there. row is not used after this.
    window->openPage().removeSetMembers(QStringLiteral("link"), static_cast<int>(before));
    EXPECT_EQ(window->openPage().link.size(), before);
}

TEST_F(LayoutWindow, TheJournalFilterAndHelpIconLieOnTheJournalPage)
{
    window->DisplayOpenPageInfo(false);
    // isVisible() is true in Qt only when the parents are shown as well, so the page has to be the
    // chosen one before the check at the end.
    window->animalSection().tabstripIndividual->setValue(1);
    QWidget* journal = window->animalSection().tabstripIndividual->page(1);
    for (QWidget* control : {static_cast<QWidget*>(window->animalSection().Canvas2), static_cast<QWidget*>(window->animalSection().cboYearJournal)}) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(journal->isAncestorOf(control));
        EXPECT_FALSE(window->animalSection().popupHelp->isAncestorOf(control));
    }
    EXPECT_TRUE(window->animalSection().Canvas2->isVisible());
}

// On a 1024 x 640 screen the window is narrower than its design: the
// journal's search box and its caption keep to the page's right edge, clear
// of the help icon, as wide as designed.
TEST_F(LayoutWindow, TheJournalSearchBoxStaysInsideANarrowWindow)
{
    window->showNormal();
    window->DisplayOpenPageInfo(false);
    AnimalSection& animals = window->animalSection();
    animals.tabstripIndividual->setValue(1);
    QWidget* journal = animals.tabstripIndividual->page(1);
    QWidget* content = window->contentArea();
    const QSize designed = content->size();
    for (const int narrower : {0, 12, 40}) {
        SCOPED_TRACE(narrower);
        // Each size is counted from the designed one, so the steps do not add up: a designed width
        // of 1024 gives 1024, 1012 and 984.
        content->resize(designed.width() - narrower, designed.height() - narrower);
        const QRect box = animals.txtSearch->geometry();
        const QRect caption = animals.Label6->geometry();
        // QRect::right() is left + width - 1, so the last column of pixels inside the page is
        // width - 1.
        EXPECT_LE(box.right(), journal->width() - 1) << "inside the page";
        EXPECT_EQ(box.width(), 100);
        EXPECT_LT(caption.right(), box.left());
        EXPECT_LT(animals.Canvas2->geometry().right(), caption.left());
    }
    content->resize(designed);
}

TEST_F(LayoutWindow, TheWeightSplitterCanBeReachedAboveTheList)
{
    QWidget* bar = window->healthSection().imSplitWeights;
    EXPECT_FALSE(bar->geometry().intersects(window->healthSection().lstWeight->geometry()));
    QWidget* page = bar->parentWidget();
    // childAt() gives the topmost visible child at the point. Another control lying over the bar
    // would be returned instead, and the bar could not be grabbed there.
    EXPECT_EQ(page->childAt(bar->geometry().center()), bar);
}

} // namespace
