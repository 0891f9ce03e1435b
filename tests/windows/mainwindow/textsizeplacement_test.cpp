// The windows a breeder meets daily, at the usual and at the largest text
// size: each lies on the screen, and every caption in it lies inside it and
// reads whole. ctest runs these on a 1024 x 640 and on a 1280 x 800 screen
// (the suite's name puts it among the placement tests); under Xvfb with
// OSTREVANE_SHOTS set they leave a picture of each for a person to look at.

#include "mainwindowfixture.h"

#include "support/screenshots.h"
#include "widgets/contactchooser.h"
#include "widgets/textfit.h"
#include "widgets/windowplacement.h"
#include "windows/contacts/frmcontacts.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/finance/frmaddwaiting.h"
#include "windows/frmlanguage.h"
#include "windows/frmmulticoi.h"
#include "widgets/descendantstreeview.h"
#include "engine/pedigree/coiresultslist.h"
#include "engine/pedigree/inbreedingengine.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/printdesigner/frmprint.h"
#include "windows/printdesigner/frmreposition.h"
#include "support/casenames.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

#include <functional>

namespace {

// The test parameter is the value SetUp gives the font slider, so each test body runs once per
// size listed at the end. Every test starts from the same state: an open database, "Cavies" as the
// animal word and "Acorn Blaze" as the current animal.
class ScreenPlacementAtTextSizes : public MainWindowFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        // The word goes straight into the settings table, so the window learns of it only through
        // reloadSettings(). showSpeciesWords() must come after that, or the captions would still
        // be measured with the old word.
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("UPDATE settings SET Animal = 'Cavies'")));
        window->reloadSettings();
        window->showSpeciesWords();
        window->SetCurrentAnimal(QString::number(addAnimal(QStringLiteral("Acorn Blaze"))));
        // The size changes last and the tab is refreshed after it, so that the page under test is
        // laid out with its final words and its final font.
        window->sldFontSize->setValue(GetParam());
        window->refreshTab();
    }
    void TearDown() override
    {
        if (frmContacts* contacts = frmContacts::sharedIfOpen()) contacts->close();
        if (frmLanguage::isOpen()) {
            frmLanguage* editor = frmLanguage::showEditor();
            // Cleared before close(), so that an editor opened only to be measured does not stop
            // to ask about saving.
            editor->promptSave = false;
            editor->close();
        }
        if (frmPrint* designer = designer::frmPrintIfOpen()) {
            designer->arranging = false;
            designer->close();
        }
        for (QWidget* open : window->editWindows().openWindows()) open->close();
        frmMultiCOI::closeWindow();
        // Closed windows may be waiting for a deferred deletion, which normally needs the event
        // loop. It is forced here while the main window still exists, before the base fixture
        // takes that down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowFixture::TearDown();
    }
    // The picture's name: the screen, the text size and the window.
    static QString pictureName(const char* shown)
    {
        // On a 1024 x 640 screen at size 16, "weight" gives textsize-1024x640-16-weight, so runs
        // on different screens or at different sizes do not overwrite each other's pictures.
        const QSize screen = QGuiApplication::primaryScreen()->size();
        return QStringLiteral("textsize-%1x%2-%3-%4")
            .arg(screen.width())
            .arg(screen.height())
            .arg(GetParam())
            .arg(QString::fromLatin1(shown));
    }
    // A click on a toolbar item's button, as the user presses it.
    void press(const QString& name) { mainwindowtest::press(window, name); }
};

// Climbs from the control's parent and stops at the window itself. A window that is its own scroll
// area therefore does not count; only one between the control and the window does.
bool insideScrolledArea(const QWidget* control, const QWidget* top)
{
    for (const QWidget* part = control->parentWidget(); part && part != top; part = part->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(part)) return true;
    return false;
}

// What is wrong with the window as shown: off the screen, or a caption
// outside it or cut, each as a line naming it.
QStringList faults(QWidget* shown)
{
    // An empty list means no fault. The tests compare with an empty QStringList, so a failure
    // prints every fault of the window at once.
    QStringList found;
    const QRect frame = mysystem::frameRect(shown);
    if (!mysystem::availableArea(shown).contains(frame))
        found << QStringLiteral("%1 off the screen").arg(shown->objectName());
    for (QWidget* control : shown->findChildren<QWidget*>()) {
        const bool caption = qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control);
        // isVisibleTo() leaves out controls on hidden pages. Those in a scrolled area are left out
        // because they may lie beyond the edge and still be reached by scrolling.
        if (!caption || !control->isVisibleTo(shown) || insideScrolledArea(control, shown)) continue;
        // QLabel and QAbstractButton have no common base with a text() method, so the text is read
        // through the property both of them have.
        const QString text = control->property("text").toString();
        if (text.isEmpty()) continue;
        const QString name = control->objectName() + QStringLiteral(" '") + text + QLatin1Char('\'');
        // mapTo() turns a nested position into window coordinates: a label at x 10 in a group box
        // at x 200 is tested at 210. One caption can add two lines, for lying outside and for
        // being cut.
        const QRect place(control->mapTo(shown, QPoint()), control->size());
        if (!shown->rect().contains(place)) found << name + QStringLiteral(" outside the window");
        if (!textFit::textFits(control))
            found << name + QStringLiteral(" cut: %1 wide for a text of %2 at %3")
                                .arg(control->width())
                                .arg(control->fontMetrics().horizontalAdvance(text))
                                .arg(control->font().pointSize());
    }
    return found;
}

TEST_P(ScreenPlacementAtTextSizes, TheMainWindowWithItsRecordBarAndTheTreeTab)
{
    screenshots::saveScreen(pictureName("main"));
    EXPECT_EQ(faults(window), QStringList());
    // Another tab shows captions that were hidden, and so skipped, during the first check; hence
    // faults() runs a second time.
    window->animalSection().tabstripIndividual->setValue(2);
    screenshots::saveScreen(pictureName("tree"));
    EXPECT_EQ(faults(window), QStringList());
}

TEST_P(ScreenPlacementAtTextSizes, TheWeightRecordWindow)
{
    QWidget* weight = window->editWindows().reused(QStringLiteral("frmAddWeight"));
    ASSERT_NE(weight, nullptr);
    screenshots::saveScreen(pictureName("weight"));
    EXPECT_EQ(faults(weight), QStringList());
}

TEST_P(ScreenPlacementAtTextSizes, TheArrangeWindow)
{
    press(QStringLiteral("btnPedigree"));
    frmPrint* designer = designer::frmPrintIfOpen();
    ASSERT_NE(designer, nullptr);
    // The arrange window is reached through the designer's own toolbar, so the designer has to be
    // open first.
    designer->runToolbarItem(QStringLiteral("btnReposition"));
    frmReposition* arrange = designer::frmRepositionIfOpen();
    ASSERT_NE(arrange, nullptr);
    screenshots::saveScreen(pictureName("arrange"));
    EXPECT_EQ(faults(arrange), QStringList());
    // Closed here because TearDown does not name this window.
    arrange->close();
}

TEST_P(ScreenPlacementAtTextSizes, TheLanguageEditor)
{
    frmLanguage* editor = frmLanguage::showEditor();
    ASSERT_NE(editor, nullptr);
    screenshots::saveScreen(pictureName("language"));
    EXPECT_EQ(faults(editor), QStringList());
}

TEST_P(ScreenPlacementAtTextSizes, TheContactChooserOfTheWaitingList)
{
    auto* waiting = window->editWindows().reused<frmAddWaiting>();
    ASSERT_NE(waiting, nullptr);
    QTest::mouseClick(waiting->picBuyer->cmdChooseContact, Qt::LeftButton);
    frmContacts* contacts = frmContacts::sharedIfOpen();
    ASSERT_NE(contacts, nullptr);
    screenshots::saveScreen(pictureName("contacts"));
    EXPECT_EQ(faults(contacts), QStringList());
}

TEST_P(ScreenPlacementAtTextSizes, TheDesignersDirectionsStandOnTheScreenBelowTheMasterList)
{
    press(QStringLiteral("btnPedigree"));
    frmPrint* designer = designer::frmPrintIfOpen();
    ASSERT_NE(designer, nullptr);
    screenshots::saveScreen(pictureName("designer"));
    const QLabel* directions = designer->lblMasterDirections;
    // The label wraps its text, so the height the text needs at this width is used rather than the
    // height the label happens to have. The position is mapped to the screen because
    // availableArea() is in screen coordinates.
    const QRect shown(directions->mapToGlobal(QPoint()), QSize(directions->width(), directions->heightForWidth(directions->width())));
    EXPECT_TRUE(mysystem::availableArea(designer).contains(shown)) << "the directions at " << shown.y() << " to "
                                                                   << shown.bottom();
    // Both values are relative to a parent widget, so this comparison holds only while the list
    // and the label share one parent.
    EXPECT_LT(designer->lstPresets->geometry().bottom(), directions->y()) << "the list ends above them";
    // Worked from left to right, this is the height of eight rows: with rows of 20 pixels the list
    // must be at least 160 high.
    EXPECT_GE(designer->lstPresets->height(), 16 * designer->lstPresets->sizeHintForRow(0) / 2)
        << "the list still shows half its templates";
}

TEST_P(ScreenPlacementAtTextSizes, TheMultiPartnerWindowsFilterLineEndsBeforeGroup)
{
    inbreedingold engine;
    CoiResultsModel results;
    MultiCoiCalculator hooks;
    hooks.engine = &engine;
    hooks.results = &results;
    hooks.generations = [] { return qint64(5); };
    herdSettings().animalType = QStringLiteral("Cavies");
    frmMultiCOI* partners = frmMultiCOI::showWindow(window->openHerd(), hooks, window);
    ASSERT_NE(partners, nullptr);
    screenshots::saveScreen(pictureName("multipartner"));
    const QLabel* filter = partners->lblFilter(1);
    const QLabel* group = partners->Label1();
    // The measurements below rest on this text, so the test stops here if the animal word did not
    // reach the filter line.
    ASSERT_EQ(filter->text(), QStringLiteral("My Cavies"));
    // Where left-aligned text really ends, which can be well before or beyond the end of its
    // label.
    const int filterEnd = filter->x() + filter->contentsRect().left() + filter->fontMetrics().horizontalAdvance(filter->text());
    // Where right-aligned text starts. right() is the last pixel inside, hence the + 1: a label at
    // x 100, 80 wide without margins, with a text of 40, gives 100 + 79 + 1 - 40 = 140.
    const int groupStart = group->x() + group->contentsRect().right() + 1 - group->fontMetrics().horizontalAdvance(group->text());
    EXPECT_LE(filterEnd, filter->x() + filter->width()) << "read whole in its box";
    EXPECT_LT(filterEnd, groupStart) << "clear of \"Group\"";
}

TEST_P(ScreenPlacementAtTextSizes, TheDescendantsTreeShowsItsGenerationNumberWhole)
{
    window->animalSection().tabstripIndividual->setValue(3);
    window->refreshTab();
    QTest::mouseClick(window->animalSection().optDescendantView.at(1), Qt::LeftButton);
    DescendantsTreeview* tree = window->animalSection().DescendantsTreeview1;
    ASSERT_TRUE(tree->isVisible());
    screenshots::saveScreen(pictureName("descendantstree"));
    const QLabel* number = tree->lblDescendantGenNumber;
    // Pins the two-digit number, since a shorter one could pass the width check without proving
    // anything.
    EXPECT_EQ(number->text(), QStringLiteral("20"));
    EXPECT_LE(number->x() + number->fontMetrics().horizontalAdvance(number->text()), tree->width())
        << "the view is " << tree->width() << " wide";
    const QLabel* gen = tree->findChild<QLabel*>(QStringLiteral("Label8"));
    ASSERT_NE(gen, nullptr);
    const int genStart = gen->x() + gen->contentsRect().right() + 1 - gen->fontMetrics().horizontalAdvance(gen->text());
    EXPECT_LT(tree->cboDescendantsFlag->geometry().right(), genStart) << "the flag box ends before \"Gen\"";
    EXPECT_LE(tree->sldDescendantGen->geometry().right(), number->x());
}

INSTANTIATE_TEST_SUITE_P(TextSizes, ScreenPlacementAtTextSizes, ::testing::Values(11, 16),
                         caseNames::TextSize{});

} // namespace
