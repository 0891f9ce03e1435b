// The Animal section's Individual, Tree and Descendants tabs, driven through
// the real window.
#include "windows/mainwindow/animalsection.h"
#include "data/lineage/herdcaches.h"
#include "windows/mainwindow/frmtree.h"

#include "data/animals/animal.h"
#include "data/lineage/animalsdictionary.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/ccpedigree.h"
#include "widgets/frmlargemessage.h"
#include "widgets/lineageviews.h"
#include "widgets/longtext.h"
#include "support/eventturns.h"
#include "support/waitfor.h"
#include "windows/mainwindow/mainwindowfixture.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The values go straight to the tab strip's setValue, so they must match its own numbering. Value
// 1 has no name because no test here opens that tab.
enum AnimalTab { IndividualTab = 0, TreeTab = 2, DescendantsTab = 3 };
// These index section().optDescendantView, so a change in the order of those buttons must be made
// here too.
enum DescendantView { TableView = 0, TreeView = 1, AncestorsView = 2 };

class PedigreeTabs : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
    }
    // The results window is reached through a static instance, not through the fixture's window.
    // Closing it here, before the base class tears down, also covers a test that stopped early at
    // a failed ASSERT.
    void TearDown() override
    {
        if (frmLargeMessage::isOpen()) frmLargeMessage::instance()->close();
        MainWindowFixture::TearDown();
    }

    AnimalSection& section() { return window->animalSection(); }

    // Returns the new id as text even if the update fails, since EXPECT records the failure and
    // goes on. The column name is pasted into the SQL because a name can't be a bound value, so
    // pass a literal column of tree; value and id are bound.
    QString addWith(const QString& name, const QString& column, const QString& value)
    {
        const QString id = QString::number(addAnimal(name));
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET %1 = ? WHERE id = ?").arg(column), {value, id}));
        return id;
    }
    QString addChild(const QString& name, const QString& fatherId, const QString& motherId)
    {
        const QString id = QString::number(addAnimal(name));
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET fatherId = ?, motherId = ? WHERE id = ?"),
                                          {fatherId, motherId, id}));
        return id;
    }
    // The explicit refresh matters when the strip already stands on the wanted tab, as when a test
    // shows two animals in a row on the same one. The animal is set first so that the refresh
    // draws the new one.
    void show(const QString& id, int tab)
    {
        window->SetCurrentAnimal(id);
        section().tabstripIndividual->setValue(tab);
        window->refreshTab();
    }
    void chooseView(DescendantView view) { QTest::mouseClick(section().optDescendantView.at(view), Qt::LeftButton); }
    QString firstLine(const QTreeWidget* list) const
    {
        return list->topLevelItemCount() ? list->topLevelItem(0)->text(0) : QString();
    }
    RecordList* ancestorsList() { return section().familyTreeview1->lstFamilyTree(); }
};

// ---- Individual ----

TEST_F(PedigreeTabs, TheSummaryEndsWithTheAnimalsGroupsAsTags)
{
    // The tags read as if a # came first and each comma became " #". Nothing is trimmed, so "Show,
    // Breeding" keeps its space and gives "# Breeding". An animal without groups gets neither tags
    // nor the blank line before them.
    const struct {
        const char* grouped;
        const char* ending;
    } cases[] = {{"Show,Breeding", "\n\n#Show #Breeding"}, {"Show, Breeding", "\n\n#Show # Breeding"}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grouped);
        const QString id = addWith(QStringLiteral("Rex"), QStringLiteral("colour"), QStringLiteral("Red"));
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET grouped = ? WHERE id = ?"),
                                          {QString::fromLatin1(c.grouped), id}));
        show(id, IndividualTab);
        const QString text = section().lblIndividual->toPlainText();
        EXPECT_TRUE(text.contains(QStringLiteral("Colour: Red"))) << text.toStdString();
        // With no groups the expected ending is empty and this check passes for any text; the next
        // two then carry that case.
        EXPECT_TRUE(text.endsWith(QString::fromLatin1(c.ending))) << text.toStdString();
        EXPECT_FALSE(text.endsWith(QLatin1Char('\n'))) << "no empty lines after the summary";
        // One comma means two tags, hence the extra one. Empty groups add nothing, so there the
        // summary may hold no # at all.
        EXPECT_EQ(text.count(QLatin1Char('#')), QString::fromLatin1(c.grouped).count(QLatin1Char(',')) + (*c.grouped ? 1 : 0));
    }
}

TEST_F(PedigreeTabs, TheSummaryWrapsAtItsOwnWidthAndAResizeKeepsItsText)
{
    show(addWith(QStringLiteral("Rex"), QStringLiteral("colour"), QStringLiteral("Red")), IndividualTab);
    EXPECT_EQ(section().lblIndividual->lineWrapMode(), QTextEdit::WidgetWidth);
    // This text differs from what the animal's record would give, so a resize that filled the
    // summary again would show up as a lost edit.
    section().lblIndividual->setPlainText(QStringLiteral("typed by the user"));
    window->resize(window->width() + 120, window->height());
    EXPECT_EQ(section().lblIndividual->toPlainText(), QStringLiteral("typed by the user"));
}

// A note of any length shows at once: the summary goes into blocks short
// enough to lay out (a note pasted as one paragraph of millions of letters
// held the window for minutes), and reads back whole, also while the rest
// of it still goes in.
TEST_F(PedigreeTabs, AVeryLongNoteShowsInShortBlocksAndWhole)
{
    // The running number makes the pieces differ from each other, so a piece that is dropped or
    // moved breaks the contains checks below.
    QString note;
    while (note.size() < 100'000) note += QStringLiteral("rosette %1 ").arg(note.size());
    // A run without spaces offers no word boundary, so the summary has to be split inside a word
    // to keep its blocks short.
    note += QString(20'000, QLatin1Char('x'));
    show(addWith(QStringLiteral("Rex"), QStringLiteral("notes"), note), IndividualTab);
    const QTextEdit* summary = section().lblIndividual;
    // QTextBlock::length() counts the paragraph separator as well, so one is taken off to get the
    // letters.
    const auto longestBlock = [summary] {
        int longest = 0;
        for (QTextBlock block = summary->document()->begin(); block.isValid(); block = block.next())
            longest = std::max(longest, block.length() - 1);
        return longest;
    };
    // Checked before any wait, because the first blocks must already be short, and again once the
    // filling has ended.
    EXPECT_LE(longestBlock(), longText::longParagraph);
    EXPECT_TRUE(longText::text(*summary).contains(note));
    ASSERT_TRUE(testwait::until([summary] { return !longText::isFilling(*summary); }, "the whole summary"));
    EXPECT_LE(longestBlock(), longText::longParagraph);
    // This reads the document itself, which holds the whole note only after the filling ends. The
    // check before the wait passes the widget instead, which must give the whole text even while
    // part of it is still to come.
    EXPECT_TRUE(longText::text(*summary->document()).contains(note));
}

// An animal clicked while the summary of a long note still goes in shows its
// own summary alone: nothing of the first note follows it.
TEST_F(PedigreeTabs, AnAnimalClickedWhileALongNoteGoesInShowsOnlyItsOwnSummary)
{
    // Ten slices long, so that the filling is still under way when the second animal is shown.
    const QString longNote = QString(10 * longText::sliceLength, QLatin1Char('x'));
    // The second note is tried both short and long. "rosette " has 8 letters, so sliceLength / 8
    // repeats make one slice and the long case about three, which means that one filling takes
    // over from another.
    const struct {
        const char* what;
        QString note;
    } cases[] = {{"a short note", QStringLiteral("Quiet doe")},
                 {"a long note", QStringLiteral("rosette ").repeated(3 * longText::sliceLength / 8)}};
    const QTextEdit* summary = section().lblIndividual;
    // Taken before any note goes in, so the last check in the loop can tell whether an interrupted
    // filling left the state changed.
    const bool readOnly = summary->isReadOnly();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString longId = addWith(QStringLiteral("Rex"), QStringLiteral("notes"), longNote);
        const QString otherId = addWith(QStringLiteral("Bella"), QStringLiteral("notes"), c.note);
        show(longId, IndividualTab);
        ASSERT_TRUE(longText::isFilling(*summary)) << "the test clicks while the note goes in";
        show(otherId, IndividualTab);
        EXPECT_TRUE(longText::text(*summary).contains(c.note));
        ASSERT_TRUE(testwait::until([summary] { return !longText::isFilling(*summary); }, "the whole summary"));
        // A few more turns of the event loop give a leftover slice of the first note the chance to
        // arrive before the text is read.
        ASSERT_TRUE(testwait::turns(3));
        const QString shown = longText::text(*summary->document());
        EXPECT_TRUE(shown.contains(c.note));
        // A hundred letters are enough to reveal even a part of the first note, and neither second
        // note contains such a run.
        EXPECT_FALSE(shown.contains(QString(100, QLatin1Char('x'))));
        EXPECT_EQ(longText::text(*summary), shown);
        EXPECT_EQ(summary->isReadOnly(), readOnly);
    }
}

// ---- Tree ----

TEST_F(PedigreeTabs, ScrollingReachesEveryCornerAndSixGenerationsStartAtTheTopLeft)
{
    show(QString::number(addAnimal(QStringLiteral("Rex"))), TreeTab);
    QScrollBar* vertical = section().ScrollBar1;
    QScrollBar* horizontal = section().ScrollBar2;
    const QWidget* background = section().canvasTreeBackground;
    vertical->setValue(vertical->maximum());
    horizontal->setValue(horizontal->maximum());
    EXPECT_EQ(section().familyTree_Five->geometry().bottomRight(), background->rect().bottomRight())
        << "the far corner of the chart meets the background's";

    // The list is indexed by the number of generations. Both bars still stand at their maximum
    // here, so the zeros below prove that the switch resets them.
    QTest::mouseClick(section().optTreeGen.at(6), Qt::LeftButton);
    EXPECT_EQ(vertical->value(), 0);
    EXPECT_EQ(horizontal->value(), 0);
    // isVisibleTo asks whether the chart would show if the background did, so the answer doesn't
    // depend on the window being on screen.
    EXPECT_TRUE(section().familyTree_Six->isVisibleTo(background));
    EXPECT_FALSE(section().familyTree_Five->isVisibleTo(background));
    EXPECT_EQ(section().familyTree_Six->geometry(), QRect(0, 0, 1221, 1116));
}

TEST_F(PedigreeTabs, TheBackButtonWalksTheClickedChartBoxesBackwards)
{
    const QString first = QString::number(addAnimal(QStringLiteral("Abe")));
    const QString second = QString::number(addAnimal(QStringLiteral("Bess")));
    const QString third = QString::number(addAnimal(QStringLiteral("Cleo")));
    show(first, TreeTab);
    // The signal is emitted directly because these three animals are unrelated, so Abe's chart has
    // no box for Bess or Cleo to click.
    Q_EMIT section().familyTree_Five->animalClicked(second);
    Q_EMIT section().familyTree_Five->animalClicked(third);
    EXPECT_EQ(publicVar.A->id, third);
    // Each click puts the animal being left at the front, followed by a comma. With ids 1, 2 and 3
    // the history goes from "1," to "2,1,"; the current animal is not in it.
    EXPECT_EQ(window->backHistory().text(), second + QLatin1Char(',') + first + QLatin1Char(','));

    // Each step back takes the front entry as the current animal. The button goes away when the
    // history runs empty.
    const struct {
        QString current;
        QString history;
        bool buttonShown;
    } steps[] = {{second, first + QLatin1Char(','), true}, {first, QString(), false}};
    for (const auto& step : steps) {
        ASSERT_TRUE(section().cvsBack->isVisibleTo(section().tabstripIndividual));
        QTest::mouseClick(section().cvsBack, Qt::LeftButton);
        EXPECT_EQ(publicVar.A->id, step.current);
        EXPECT_EQ(window->backHistory().text(), step.history);
        EXPECT_EQ(section().cvsBack->isVisibleTo(section().tabstripIndividual), step.buttonShown);
    }
}

TEST_F(PedigreeTabs, SamePedigreeListsTheFullSiblingsOrTheParentlessAnimalAlone)
{
    const QString sire = QString::number(addAnimal(QStringLiteral("Sire")));
    const QString dam = QString::number(addAnimal(QStringLiteral("Dam")));
    const QString other = QString::number(addAnimal(QStringLiteral("Other Dam")));
    const QString bella = addChild(QStringLiteral("Bella"), sire, dam);
    addChild(QStringLiteral("Anna"), sire, dam);
    addChild(QStringLiteral("Half"), sire, other);
    // Half shares just the sire and is left out, and Anna comes before Bella although she was
    // added later. Sire has no parents, and neither do the two dams, yet they must not be listed
    // as his siblings.
    const struct {
        QString id;
        QStringList names;
    } cases[] = {{bella, {"Anna", "Bella"}}, {sire, {"Sire"}}};
    for (const auto& c : cases) {
        show(c.id, TreeTab);
        QTest::mouseClick(section().cmdFillFamily, Qt::LeftButton);
        ASSERT_TRUE(frmLargeMessage::isOpen());
        frmLargeMessage* results = frmLargeMessage::instance();
        EXPECT_EQ(results->windowTitle(), QStringLiteral("Same Family Tree"));
        QStringList listed;
        // Takes the second word of each line as the name, so the animals expected here need names
        // of one word.
        for (const QString& line : results->txtDisplay->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            listed << line.section(QLatin1Char(' '), 1, 1);
        EXPECT_EQ(listed, c.names);
    }
}

TEST_F(PedigreeTabs, TheChartBackgroundIsBlackInDarkModeAndWhiteOtherwise)
{
    PictureButton* background = section().canvasTreeBackground;
    const struct {
        QColor window;
        QColor fill;
    } cases[] = {{QColor(30, 30, 30), Qt::black}, {QColor(240, 240, 240), Qt::white}};
    for (const auto& c : cases) {
        // Just the Window colour of a copy is changed. Setting the palette must be enough to
        // update the fill, as no tab is refreshed in between.
        QPalette palette = background->palette();
        palette.setColor(QPalette::Window, c.window);
        background->setPalette(palette);
        EXPECT_EQ(background->fill(), c.fill);
    }
}

// ---- Descendants ----

TEST_F(PedigreeTabs, RefreshRebuildsTheDictionaryAndAsksForADog)
{
    // Set before the tab is shown because the heading checked below names this type.
    herdSettings().animalType = QStringLiteral("Dog");
    show(QString::number(addAnimal(QStringLiteral("Rex"))), DescendantsTab);
    chooseView(AncestorsView);
    section().treeChanged = true;
    // The spy has to exist before the click. No wait follows the click, so the replacement must
    // happen within it.
    QSignalSpy replaced(&HerdCaches::of(herdConnection()).animals().loader(), &loadAnimalsDictionary::replaced);
    QTest::mouseClick(section().btnRefreshDictionary, Qt::LeftButton);
    EXPECT_GE(replaced.count(), 1);
    EXPECT_EQ(section().DescendantsTreeview1->lstDescendantsTree->headings().value(0),
              QStringLiteral("Choose a Dog from the Search list"));
    EXPECT_TRUE(section().treeChanged) << "the refresh leaves the saved-records flag alone";
}

TEST_F(PedigreeTabs, TheViewShownDuringARebuildLoadsAgainFromTheNewDictionary)
{
    const QString bella = QString::number(addAnimal(QStringLiteral("Bella")));
    // The load started by opening the database must be over first, or its end could pass for one
    // of the two loads counted below.
    ASSERT_TRUE(testwait::until([] { return !HerdCaches::of(herdConnection()).animals().isRunning(); }, "the open's load"));
    show(bella, DescendantsTab);
    chooseView(AncestorsView);
    // With the flag set, coming back to the tab starts a rebuild of the dictionary.
    section().treeChanged = true;
    // Created after the view's first load, so it counts just the resets caused by leaving the tab
    // and returning.
    QSignalSpy loads(ancestorsList()->model(), &QAbstractItemModel::modelReset);
    section().tabstripIndividual->setValue(IndividualTab);
    section().tabstripIndividual->setValue(DescendantsTab);
    EXPECT_TRUE(testwait::until([&loads] { return loads.count() >= 2; },
                                "a load at once and another once the dictionary is rebuilt"));
    EXPECT_EQ(ancestorsList()->headings(),
              QStringList{QStringLiteral("Family of Bella  [ Generation#  Father/Mother ] Name")});
    ASSERT_EQ(ancestorsList()->rowCount(), 1);
    // The animal itself counts as generation 1. Bella has no parents, so hers is the single row.
    EXPECT_EQ(ancestorsList()->cell(0, 0), QStringLiteral("   [1] Bella"));
}

TEST_F(PedigreeTabs, EveryViewFitsA1024By768Window)
{
    window->resize(1024, 768);
    show(QString::number(addAnimal(QStringLiteral("Rex"))), DescendantsTab);
    const QRect area = window->contentArea()->rect();
    for (const DescendantView view : {TreeView, AncestorsView, TableView}) {
        chooseView(view);
        // The casts give the three branches one common type, which the conditional operator needs.
        const QWidget* shown = view == TableView  ? static_cast<QWidget*>(section().DescendantsTable1)
                               : view == TreeView ? static_cast<QWidget*>(section().DescendantsTreeview1)
                                                  : static_cast<QWidget*>(section().familyTreeview1);
        // A widget's own position is relative to its direct parent, so it is mapped to the content
        // area before the comparison.
        const QRect placed(shown->mapTo(window->contentArea(), QPoint(0, 0)), shown->size());
        // The same corner is expected for all three views, so switching between them must not
        // shift the content.
        EXPECT_EQ(placed.topLeft(), QPoint(300, 107)) << view;
        EXPECT_TRUE(area.contains(placed)) << view;
    }
}

} // namespace
