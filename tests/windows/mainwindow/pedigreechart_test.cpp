// Both pedigree charts on the real Tree page: clicks, the way back, the box
// menu, the details pop-up, the text size and the dark look; and what the
// six-generation chart does of its own (dragging, its print-mode menu).
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/searchpane.h"

#include "base/languagedictionary.h"
#include "data/animals/animal.h"
#include "data/animals/lookups.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "engine/charts/chartfill.h"
#include "widgets/ccpedigree.h"
#include "widgets/frmchangetext.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/frmnamepicker.h"
#include "widgets/frmpopup.h"
#include "widgets/pickerlistmodel.h"
#include "widgets/windowplacement.h"
#include "support/screenshots.h"
#include "support/scriptedmessages.h"
#include "windows/mainwindow/mainwindowfixture.h"
#include "support/darkpalette.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QSlider>
#include <QTableView>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using charts::Family;

// Exercises both charts with the same tests, once for five generations and once for six, and then
// the six-generation chart alone. SetUp() stores a family of eight, picks the chart and shows Sub.
// The tests send mouse events to chart() or trigger items of its menu, and read the outcome from
// the chart's model, the stored records and publicVar.A. Boxes are numbered so that the parents of
// box i are 2i + 1 and 2i + 2: Sub is 0, S 1, D 2, SS 3, SD 4, DS 5 and DD 6. Menu items are often
// picked by position, so their order matters.
constexpr int treeTab = 2;
// The page of the record window's TabAddRecord that "Add photos" opens; "Edit" opens page 0.
constexpr int photosPageIndex = 5;

// Blank space on either chart.
constexpr QPoint blank(1000, 600);

// The parameter is the generations chosen on the Tree page: 5 or 6.
class PedigreeChart : public MainWindowFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        window->resize(1024, 768);
        openDatabase();
        // Five generations is what the page starts with, so the button is set for six alone. The
        // buttons are indexed by the number of generations.
        if (GetParam() != 5) section().optTreeGen.at(GetParam())->setChecked(true);
        // Sub by S out of D; S by SS out of SD; D by DS out of DD; SS by SSS.
        ids["SSS"] = add("SSS", "", "");
        // Parents are added before their offspring, because add() looks up their ids by name.
        ids["SS"] = add("SS", "SSS", "");
        for (const char* name : {"SD", "DS", "DD"}) ids[name] = add(name, "", "");
        ids["S"] = add("S", "SS", "SD");
        ids["D"] = add("D", "DS", "DD");
        ids["Sub"] = add("Sub", "S", "D");
        show(ids["Sub"]);
    }
    void TearDown() override
    {
        // Windows a test may have left open are closed before the base class takes down the main
        // window. The picker and the text window are touched only if they exist.
        frmPopUp::closeIfOpen();
        if (frmNamePicker* picker = frmNamePicker::current()) picker->close();
        if (frmChangeText::isOpen()) frmChangeText::instance()->close();
        MainWindowFixture::TearDown();
    }

    // Stores an animal and links it to parents given by name. An empty name finds no id and so
    // means an unknown parent; a name not added yet reads the same way, which is why the order of
    // the calls matters.
    QString add(const char* name, const char* sire, const char* dam)
    {
        const QString id = QString::number(addAnimal(QString::fromLatin1(name)));
        // An EXPECT, because the ASSERT macros cannot be used in a function that returns a value.
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET fatherId = ?, motherId = ? WHERE id = ?"),
                                          {ids.value(sire), ids.value(dam), id}));
        return id;
    }
    // Makes the animal current and turns to the Tree page. refreshTab() is called outright, so the
    // chart is filled again even if that page was already showing.
    void show(const QString& id)
    {
        window->SetCurrentAnimal(id);
        section().tabstripIndividual->setValue(treeTab);
        window->refreshTab();
    }
    AnimalSection& section() { return window->animalSection(); }
    ccPedigree* chart()
    {
        // The cast gives both branches the common type ccPedigree, since the two members are
        // declared with types of their own.
        return GetParam() == 5 ? section().familyTree_Five : static_cast<ccPedigree*>(section().familyTree_Six);
    }
    QPoint boxCentre(int box) { return chart()->boxGeometry(box).center(); }
    QPoint centreOf(Family family, int index = charts::singleIndex)
    {
        return chart()->model().item(family, index)->place.toRect().center();
    }
    // Empty when no animal is current, so a comparison fails instead of reading through a null
    // pointer.
    QString current() const { return publicVar.A ? publicVar.A->id : QString(); }
    // Counts menus and pop-ups too, as they are top-level widgets; a changed count shows that
    // something opened or closed.
    int visibleWindows() const
    {
        int count = 0;
        for (const QWidget* top : QApplication::topLevelWidgets()) count += top->isVisible() ? 1 : 0;
        return count;
    }
    // Sends the event straight to the chart, with the button that changed and the buttons held
    // given separately, so a test can describe a hover and a drag exactly.
    void mouse(QEvent::Type type, const QPoint& point, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, point, chart()->mapToGlobal(point), button, held, Qt::NoModifier);
        QApplication::sendEvent(chart(), &event);
    }
    void hover(const QPoint& point) { mouse(QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton); }
    // A press at one point, a move to the other with the button held, the release there.
    void drag(const QPoint& from, const QPoint& to, Qt::MouseButton button = Qt::LeftButton)
    {
        // The held buttons follow Qt's rule: a press already includes its button, a move names
        // none as changed, and a release no longer includes the one let go.
        mouse(QEvent::MouseButtonPress, from, button, button);
        mouse(QEvent::MouseMove, to, Qt::NoButton, button);
        mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }
    QRect placeOf(Family family, int index = charts::singleIndex)
    {
        return chart()->model().item(family, index)->place.toRect();
    }

    // Record ids as text, keyed by the short names used in SetUp().
    QHash<QString, QString> ids;
};

TEST_P(PedigreeChart, AClickOnABoxMakesItsAnimalCurrentAndBackReturns)
{
    ASSERT_TRUE(chart()->isVisible());
    // Box 3 is the father's father: 2 * 1 + 1, with the father in box 1.
    ASSERT_EQ(chart()->model().boxTitle(3), QStringLiteral("SS"));
    QTest::mouseClick(chart(), Qt::LeftButton, {}, boxCentre(3));
    EXPECT_EQ(current(), ids["SS"]);
    // The way back is kept as text, with a comma after each id.
    EXPECT_EQ(window->backHistory().text(), ids["Sub"] + QLatin1Char(','));
    EXPECT_EQ(chart()->model().boxTitle(0), QStringLiteral("SS")) << "the chart shows the new subject";
    ASSERT_TRUE(section().cvsBack->isVisibleTo(section().tabstripIndividual));

    QTest::mouseClick(section().cvsBack, Qt::LeftButton);
    EXPECT_EQ(current(), ids["Sub"]);
    EXPECT_EQ(chart()->model().boxTitle(3), QStringLiteral("SS"));
    EXPECT_TRUE(window->backHistory().text().isEmpty());
}

// Nothing but a box that shows an animal answers a press or offers a menu;
// on the five-generation chart nothing is dragged.
TEST_P(PedigreeChart, BlankSpaceAndEmptyBoxesTakeNoPressOrDrag)
{
    const bool five = GetParam() == 5;
    const QString positions = chart()->getObjectPositions();
    const int windows = visibleWindows();
    struct Case {
        const char* name;
        QPoint point;
    };
    // Box 20 hangs from box 9 and that from box 4, which is SD. SD has no known parents, so both 9
    // and 20 are empty.
    std::vector<Case> cases{{"blank space", blank}, {"a box past the ancestors", boxCentre(20)}};
    // Brackets and headings can be dragged on the six-generation chart, so these two cases hold
    // for the five-generation one alone.
    if (five) {
        cases.push_back({"a bracket", centreOf(Family::Bracket, 0) + QPoint(-5, -60)});
        cases.push_back({"a heading", centreOf(Family::Heading, 0)});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The release comes (30, 20) away from the press, so an object that could be dragged would
        // show up in the positions compared below.
        QTest::mousePress(chart(), Qt::LeftButton, {}, c.point);
        QTest::mouseMove(chart(), c.point + QPoint(30, 20));
        QTest::mouseRelease(chart(), Qt::LeftButton, {}, c.point + QPoint(30, 20));
        EXPECT_EQ(current(), ids["Sub"]);
        EXPECT_TRUE(window->backHistory().text().isEmpty());
        EXPECT_EQ(chart()->getObjectPositions(), positions);
        EXPECT_EQ(visibleWindows(), windows);
        QMenu menu;
        EXPECT_FALSE(chart()->buildBoxMenu(menu, c.point));
        EXPECT_TRUE(menu.actions().isEmpty());
    }
}

TEST_P(PedigreeChart, TheBoxMenuRunsEachItemForTheBoxesAnimal)
{
    // The herd's own words for the parents and sexes go into the menu texts, the window titles and
    // the sex box.
    herdSettings().father = QStringLiteral("Sire");
    herdSettings().mother = QStringLiteral("Dam");
    herdSettings().male = QStringLiteral("Buck");
    herdSettings().female = QStringLiteral("Doe");
    QMenu menu;
    ASSERT_TRUE(chart()->buildBoxMenu(menu, boxCentre(1)));
    QStringList texts;
    for (const QAction* action : menu.actions()) texts << action->text();
    // The order counts beyond this test: others trigger items 2 (Delete), 4 (new mother) and 6
    // (mother from the records) by position.
    EXPECT_EQ(texts, QStringList({"Edit", "Add photos", "Delete", "Create new Sire", "Create new Dam",
                                  "Choose Sire  from my records", "Choose Dam  from my records"}));

    const QString s = ids["S"];
    // Returns null after a failed check, and its callers stop there instead of using the window.
    const auto recordWindow = [] {
        frmAddRecord* record = frmAddRecord::sharedIfOpen();
        EXPECT_NE(record, nullptr);
        return record;
    };
    // The deferred deletions are carried out at once, so the next case does not find the window of
    // the one before.
    const auto closeAll = [] {
        if (frmAddRecord* record = frmAddRecord::sharedIfOpen()) record->close();
        if (frmNamePicker* picker = frmNamePicker::current()) picker->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const auto editsS = [&](int page) {
        frmAddRecord* record = recordWindow();
        if (!record) return;
        EXPECT_EQ(record->windowTitle(), QStringLiteral("Edit: S"));
        EXPECT_EQ(record->mode(), records::RecordMode::Edit);
        EXPECT_EQ(record->id(), s);
        EXPECT_EQ(record->pageToRefresh, QStringLiteral("Tree"));
        EXPECT_EQ(record->control<TabPanel>(QStringLiteral("TabAddRecord"))->value(), page);
        EXPECT_EQ(current(), s);
        EXPECT_TRUE(window->backHistory().text().isEmpty()) << "no step in the way back";
    };
    // The new parent's sex follows from the menu item, so the box is filled in and locked. It
    // shows the herd's word, such as "Buck".
    const auto createsParentOfS = [&](const char* title, const char* kind, const char* sex) {
        frmAddRecord* record = recordWindow();
        if (!record) return;
        EXPECT_EQ(record->windowTitle(), QString::fromLatin1(title));
        EXPECT_EQ(record->linkRecordafterSave, QString::fromLatin1(kind));
        EXPECT_EQ(record->childId, s);
        const auto* sexBox = record->control<QComboBox>(QStringLiteral("cboSex"));
        EXPECT_EQ(sexBox->currentText(), QString::fromLatin1(sex));
        EXPECT_FALSE(sexBox->isEnabled());
    };
    const auto picksParentOfS = [&](const char* sex) {
        frmNamePicker* picker = frmNamePicker::current();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->child_id, s);
        EXPECT_TRUE(picker->linkchildwithParent);
        // The picker holds the plain "male" or "female", not the herd's word that the record
        // window shows.
        EXPECT_EQ(picker->strSex, QString::fromLatin1(sex));
    };
    const struct {
        const char* item;
        std::function<void()> check;
    } cases[] = {
        {"Edit", [&] { editsS(0); }},
        {"Add photos", [&] { editsS(5); }},
        {"Create new Sire", [&] { createsParentOfS("Create new Sire for S", "father", "Buck"); }},
        {"Create new Dam", [&] { createsParentOfS("Create new Dam for S", "mother", "Doe"); }},
        {"Choose Sire  from my records", [&] { picksParentOfS("male"); }},
        {"Choose Dam  from my records", [&] { picksParentOfS("female"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Each pass starts from Sub again, because Edit and Add photos make S the current animal
        // and S would then be in box 0.
        show(ids["Sub"]);
        QMenu boxMenu;
        ASSERT_TRUE(chart()->buildBoxMenu(boxMenu, boxCentre(1)));
        for (QAction* action : boxMenu.actions())
            if (action->text() == QString::fromLatin1(c.item)) action->trigger();
        c.check();
        closeAll();
    }
}

// Edit and Add photos put the box's animal into the animal window: one that
// holds typing asks first. No keeps it as typed and changes nothing else
// (the current animal, the way back, the page); Yes edits the box's animal.
TEST_P(PedigreeChart, EditAndAddPhotosOverTypingAskFirstAndNoChangesNothing)
{
    const QString discardQuestion =
        QStringLiteral("The changes to this record have not been saved.\nDo you want to discard them?");
    const struct {
        const char* item;
        int page;
    } items[] = {{"Edit", 0}, {"Add photos", photosPageIndex}};
    for (const auto& item : items) {
        for (const messages::Answer answer : {messages::Answer::No, messages::Answer::Yes}) {
            SCOPED_TRACE(std::string(item.item) + (answer == messages::Answer::Yes ? ", Yes" : ", No"));
            show(ids["Sub"]);
            // The record is opened for D while the menu below belongs to S, so the two outcomes
            // can be told apart by id. The QPointer turns null if the window is destroyed, which
            // the later check would catch.
            QPointer<frmAddRecord> record = frmAddRecord::openForEdit(window->openHerd(), ids["D"]);
            ASSERT_TRUE(record);
            auto* cage = record->control<QLineEdit>(QStringLiteral("txtCage"));
            cage->clear();
            // Typed key by key, because setText() does not count as editing by the user in Qt.
            QTest::keyClicks(cage, QStringLiteral("12"));
            QMenu boxMenu;
            ASSERT_TRUE(chart()->buildBoxMenu(boxMenu, boxCentre(1)));
            {
                // The block limits the scripted answer to the menu command, so closing the record
                // below is not part of it.
                ScriptedMessages messages;
                messages.answer(answer);
                for (QAction* action : boxMenu.actions())
                    if (action->text() == QString::fromLatin1(item.item)) action->trigger();
                EXPECT_EQ(messages.texts(), QStringList{discardQuestion});
            }
            ASSERT_TRUE(record) << "the window stands";
            EXPECT_TRUE(record->isVisible());
            EXPECT_EQ(frmAddRecord::sharedIfOpen(), record.data());
            if (answer == messages::Answer::No) {
                EXPECT_EQ(record->id(), ids["D"]);
                EXPECT_EQ(record->windowTitle(), QStringLiteral("Edit: D"));
                EXPECT_EQ(cage->text(), QStringLiteral("12")) << "with what was typed";
                EXPECT_EQ(record->control<TabPanel>(QStringLiteral("TabAddRecord"))->value(), 0);
                // The page to refresh is set for the box's animal; after No it is still empty, as
                // openForEdit() left it.
                EXPECT_TRUE(record->pageToRefresh.isEmpty());
                EXPECT_EQ(current(), ids["Sub"]) << "the current animal stays";
            } else {
                EXPECT_EQ(record->id(), ids["S"]);
                EXPECT_EQ(record->windowTitle(), QStringLiteral("Edit: S"));
                EXPECT_EQ(record->control<TabPanel>(QStringLiteral("TabAddRecord"))->value(), item.page);
                EXPECT_EQ(record->pageToRefresh, QStringLiteral("Tree"));
                EXPECT_EQ(current(), ids["S"]);
            }
            EXPECT_TRUE(window->backHistory().text().isEmpty());
            // After No the window still holds the typed text. It is closed and deleted before the
            // next pass, which opens the shared window anew.
            discardingClose::close(record);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_P(PedigreeChart, DeleteAsksAboutTheBoxesAnimalAndReloadsWhateverTheAnswer)
{
    // No has to come first: Yes deletes D, and the second pass could not start without it.
    for (const messages::Answer answer : {messages::Answer::No, messages::Answer::Yes}) {
        ScriptedMessages messages;
        messages.answer(answer);
        show(ids["Sub"]);
        QMenu menu;
        ASSERT_TRUE(chart()->buildBoxMenu(menu, boxCentre(2)));
        menu.actions().at(2)->trigger();
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Are you sure you want to delete  D"));
        EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Delete Record?"));
        const bool kept = answer == messages::Answer::No;
        // The name reads as empty once the record is gone, so this tells whether D is still
        // stored.
        EXPECT_EQ(dataConnect::getName(herdConnection(), ids["D"], QStringLiteral("name")).isEmpty(), !kept);
        EXPECT_EQ(chart()->model().item(Family::Box, 2)->visible, kept) << "the chart was filled again";
    }
}

// Equal words for father and mother: each item still runs its own action.
TEST_P(PedigreeChart, WithEqualParentWordsTheMothersItemsRunTheirOwnActions)
{
    herdSettings().father = QStringLiteral("Parent");
    herdSettings().mother = QStringLiteral("Parent");
    QMenu menu;
    ASSERT_TRUE(chart()->buildBoxMenu(menu, boxCentre(0)));
    // Both parents' items now have the same text, so they can be told apart by position alone: 3
    // and 5 belong to the father, 4 and 6 to the mother.
    menu.actions().at(4)->trigger();
    ASSERT_NE(frmAddRecord::sharedIfOpen(), nullptr);
    EXPECT_EQ(frmAddRecord::sharedIfOpen()->linkRecordafterSave, QStringLiteral("mother"));
    frmAddRecord::sharedIfOpen()->close();
    menu.actions().at(6)->trigger();
    ASSERT_NE(frmNamePicker::current(), nullptr);
    EXPECT_EQ(frmNamePicker::current()->strSex, QStringLiteral("female"));
}

// The row chosen at OK becomes the box's animal's parent and the Tree page
// shows it.
TEST_P(PedigreeChart, AParentChosenFromABoxShowsOnTheReloadedChart)
{
    const QString other = add("Other Dam", "", "");
    QMenu menu;
    ASSERT_TRUE(chart()->buildBoxMenu(menu, boxCentre(0)));
    menu.actions().at(6)->trigger();
    frmNamePicker* picker = frmNamePicker::current();
    ASSERT_NE(picker, nullptr);
    picker->showAll();
    // Stays at -1 if the new animal is not in the list, which the assertion below turns into a
    // clear failure.
    int row = -1;
    for (int i = 0; i < picker->model()->rowCount(); ++i)
        if (picker->model()->idAt(i) == other) row = i;
    ASSERT_GE(row, 0);
    picker->lstPickName->selectRow(row);
    QTest::mouseClick(picker->btnOk, Qt::LeftButton);
    // The animal held in memory has the new mother as well, not just the chart.
    EXPECT_EQ(publicVar.A->motherId, other);
    EXPECT_EQ(chart()->model().boxTitle(2), QStringLiteral("Other Dam"));
    // Box 5 is the father of box 2. It held DS; Other Dam has no parents, so it is empty now.
    EXPECT_TRUE(chart()->model().boxId(5).isEmpty()) << "the old dam's parents are gone";
}

TEST_P(PedigreeChart, TheDetailsViewOpensThePopUpOverTheSearchPaneAndLeavingClosesIt)
{
    section().cboTreeView->setCurrentIndex(charts::DetailsOnMouseOver);
    hover(boxCentre(2));
    ASSERT_TRUE(frmPopUp::isOpen());
    frmPopUp* popup = frmPopUp::instance();
    const QWidget* pane = window->searchPane().fmeSearch;
    // The pane's rectangle in the coordinates of the main window, as placement() is given it
    // together with the window's own geometry.
    const QRect paneArea(pane->mapTo(window, QPoint(0, 0)), pane->size());
    const QRect placed = frmPopUp::placement(window->geometry(), paneArea);
    EXPECT_EQ(popup->size(), placed.size());
    // At the search pane, moved up where its title bar would take it below the screen.
    const QSize frame = mysystem::frameRect(popup).size();
    const QRect available = mysystem::availableArea(window);
    // The expected corner is worked out with the whole frame, title bar included, since that is
    // what has to fit into the available area.
    EXPECT_EQ(mysystem::frameRect(popup).topLeft(),
              mysystem::keptWithin(QRect(placed.topLeft(), frame), frame, available).topLeft());
    EXPECT_TRUE(available.contains(mysystem::frameRect(popup)));
    EXPECT_TRUE(popup->lblPopup->text().startsWith(QStringLiteral("D\n\n"))) << popup->lblPopup->text().toStdString();

    // Sent by hand, as no real pointer leaves the chart.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(chart(), &leave);
    EXPECT_FALSE(frmPopUp::isOpen());

    // Another view: resting on a box opens nothing.
    section().cboTreeView->setCurrentIndex(charts::CommonAncestors);
    hover(boxCentre(2));
    EXPECT_FALSE(frmPopUp::isOpen());
    // The chart did register the box under the mouse, so the missing pop-up is due to the view and
    // not to a move that never arrived.
    EXPECT_EQ(chart()->hoveredBox(), 2);
}

TEST_P(PedigreeChart, TheTextSizeSliderSizesTheChartAndNeverTranslatesNames)
{
    auto dictionary = std::make_shared<LanguageDictionary>();
    // If names went through the dictionary, box 0 would read "Translated".
    dictionary->insert(QStringLiteral("Sub"), QStringLiteral("Translated"));
    publicVar.dictLanguage = dictionary;
    // The chart is not shown again after this: the slider alone has to change the type sizes.
    window->sldFontSize->setValue(12);
    const charts::ChartModel& model = chart()->model();
    struct Case {
        Family family;
        int index;
        int size;
    };
    // The indexes sit at the edges of the generations. The subject and four generations take 1 + 2
    // + 4 + 8 + 16 = 31 boxes, 0 to 30, at size 12; the fifth takes 31 to 62 at size 11.
    std::vector<Case> cases{{Family::Box, 0, 12},  {Family::Box, 1, 12},     {Family::Box, 30, 12},
                            {Family::Box, 31, 11}, {Family::Box, 62, 11},    {Family::Heading, 2, 12},
                            {Family::BoldTitle, -1, 18}};
    // The sixth generation takes the fifth's type, never a larger one.
    if (GetParam() == 6) cases.insert(cases.end(), {{Family::Box, 63, 11}, {Family::Box, 126, 11}, {Family::Heading, 5, 12}});
    for (const auto& c : cases)
        EXPECT_EQ(model.item(c.family, c.index)->fontSize, c.size) << charts::familyName(c.family) << c.index;
    EXPECT_EQ(model.item(Family::Box, 0)->text, QStringLiteral("Sub"));
}

TEST_P(PedigreeChart, InDarkModeTheChartIsBlackWithWhiteBoxesAndBrackets)
{
    QPalette dark = window->palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    window->setPalette(dark);
    // The chart is filled again after the palette change, and the colours checked below are those
    // of that filling.
    show(ids["Sub"]);
    const charts::ChartModel& model = chart()->model();
    const QColor white(255, 255, 255);
    EXPECT_EQ(model.item(Family::Box, 0)->colour, white);
    EXPECT_EQ(model.item(Family::Box, 5)->colour, white);
    EXPECT_EQ(model.item(Family::Bracket, 0)->colour, white);
    EXPECT_EQ(model.item(Family::Heading, 0)->colour, white);

    // The model holds the colours asked for; the grabbed picture shows whether they were painted.
    const QImage picture = chart()->grab().toImage();
    const QRect bracket = model.item(Family::Bracket, 0)->place.toRect();
    EXPECT_EQ(QColor(picture.pixel(blank)), QColor(Qt::black));
    // Four pixels in from the left edge, on the top row of the bracket's rectangle, lies on its
    // horizontal arm.
    EXPECT_EQ(QColor(picture.pixel(bracket.left() + 4, bracket.top())), white) << "the bracket's top arm";
}

// Runs each PedigreeChart test for both charts. The returned word becomes the end of the test's
// name, and GoogleTest wants those unique.
INSTANTIATE_TEST_SUITE_P(Generations, PedigreeChart, ::testing::Values(5, 6),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 5 ? std::string("Five") : std::string("Six");
                         });

// ---- what the six-generation chart does of its own ----

class SixGenerationTreePage : public PedigreeChart {};

TEST_P(SixGenerationTreePage, BracketsAndHeadingsFollowTheMouseAndBoxesStay)
{
    // The next two results rest on this starting place, so the test stops here if the layout
    // differs.
    ASSERT_EQ(placeOf(Family::Bracket, 3), QRect(409, 110, 10, 125));
    drag(QPoint(412, 114), QPoint(422, 112)); // (3, 4) to (13, 2) within the bracket
    // The bracket moves by as much as the mouse, (+10, -2): from (409, 110) to (419, 108).
    EXPECT_EQ(placeOf(Family::Bracket, 3).topLeft(), QPoint(419, 108));
    hover(QPoint(500, 300));
    EXPECT_EQ(placeOf(Family::Bracket, 3).topLeft(), QPoint(419, 108)) << "the release ended the drag";

    const QPoint heading = placeOf(Family::Heading, 0).topLeft();
    drag(heading + QPoint(5, 5), heading + QPoint(-15, 25), Qt::RightButton);
    // From (+5, +5) to (-15, +25) is a move of (-20, +20), wherever on the heading it was gripped.
    EXPECT_EQ(placeOf(Family::Heading, 0).topLeft(), heading + QPoint(-20, 20)) << "any button drags";

    const QString title = window->windowTitle();
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        // Shown again for each button, since the left one makes SD current and box 4 would then
        // hold another animal.
        show(ids["Sub"]);
        const QRect box = placeOf(Family::Box, 4);
        drag(box.center(), box.center() + QPoint(40, 30), button);
        EXPECT_EQ(placeOf(Family::Box, 4), box) << "outside print mode a box does not move";
        EXPECT_EQ(current(), button == Qt::LeftButton ? ids["SD"] : ids["Sub"]) << "a left click walks to the animal";
    }
    EXPECT_EQ(window->windowTitle(), title) << "no position read-out";
}

// In print mode a box offers "Change text" alone, which changes what the
// chart shows and nothing stored; the open arrange window is retitled.
TEST_P(SixGenerationTreePage, InPrintModeABoxOffersChangeTextAlone)
{
    // The chart's code is given no pointer to this window; the object name is what marks it.
    // Together with the flag below it sets up print mode, and both are in place before the chart
    // is filled.
    QWidget arrange;
    arrange.setObjectName(QStringLiteral("frmReposition"));
    arrange.show();
    publicVar.frmPrintIsOpen = true;
    show(ids["Sub"]);
    const QString mainTitle = window->windowTitle();
    const struct {
        const char* name;
        QPoint point;
        QStringList items;
    } cases[] = {
        {"a box", boxCentre(1), {"Change text"}},
        {"a box past the ancestors", boxCentre(20), {}},
        {"a bracket", placeOf(Family::Bracket, 0).topLeft() + QPoint(0, 3), {}},
        {"a heading", centreOf(Family::Heading, 0), {}},
        {"blank space", blank, {}},
    };
    for (const auto& c : cases) {
        QMenu menu;
        // The result says whether the menu got any items: true for the box with an animal, false
        // for the other four points.
        EXPECT_EQ(chart()->buildContextMenu(menu, c.point), !c.items.isEmpty()) << c.name;
        QStringList items;
        for (const QAction* action : menu.actions()) items << action->text();
        EXPECT_EQ(items, c.items) << c.name;
    }

    QMenu menu;
    ASSERT_TRUE(chart()->buildContextMenu(menu, boxCentre(1)));
    menu.actions().at(0)->trigger();
    ASSERT_TRUE(frmChangeText::isOpen());
    frmChangeText* editor = frmChangeText::instance();
    // Copied, not referenced, so it still holds the old text after the change. It may have space
    // around the name, and the editor must show it unaltered.
    const QString printed = chart()->model().item(Family::Box, 1)->text;
    EXPECT_EQ(printed.trimmed(), QStringLiteral("S")) << "the parents' template";
    EXPECT_EQ(editor->txtAnimal->toPlainText(), printed);
    editor->txtAnimal->setPlainText(QStringLiteral("Sire of the year"));
    editor->btnOK->click();
    EXPECT_EQ(chart()->model().item(Family::Box, 1)->text, QStringLiteral("Sire of the year"));
    // The record still has its old name, so the new text lives in the chart alone.
    EXPECT_EQ(dataConnect::getName(herdConnection(), ids["S"], QStringLiteral("name")), QStringLiteral("S")) << "nothing stored";
    EXPECT_EQ(arrange.windowTitle(),
              QStringLiteral("Drag objects to reposition. Right-click to change text (temporary)"));
    EXPECT_EQ(window->windowTitle(), mainTitle);

    // Boxes follow the mouse now, and a click walks nowhere.
    const QRect box = placeOf(Family::Box, 4);
    // Gripped two pixels inside the corner and moved by (10, 5), so the box moves by the same
    // amount.
    drag(box.topLeft() + QPoint(2, 2), box.topLeft() + QPoint(12, 7));
    EXPECT_EQ(placeOf(Family::Box, 4).topLeft(), box.topLeft() + QPoint(10, 5));
    EXPECT_EQ(current(), ids["Sub"]);
}

// A full six generations, light and dark, at two text sizes, for a person
// to look at (OSTREVANE_SHOTS under Xvfb): the top left and the far corner.
TEST_P(SixGenerationTreePage, PicturesOfAFullPedigree)
{
    // Position i's animal is named after it; its parents are 2i + 1 and 2i + 2.
    std::vector<QString> heap(127);
    // Runs from the last box down, so both parents already have ids when their offspring is
    // stored. The 127 places are the subject and six generations, 1 + 2 + 4 + ... + 64.
    for (int i = 126; i >= 0; --i) {
        // Places beyond 126 do not exist: animal 62 has parents 125 and 126, while 63 would need
        // 127 and is stored without any.
        const QString sire = 2 * i + 1 < 127 ? heap[std::size_t(2 * i + 1)] : QString();
        const QString dam = 2 * i + 2 < 127 ? heap[std::size_t(2 * i + 2)] : QString();
        const QString name = QStringLiteral("Oakwood Aurelia of Brambledown %1").arg(i);
        heap[std::size_t(i)] = QString::number(addAnimal(name));
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET fatherId = ?, motherId = ? WHERE id = ?"),
                                          {sire, dam, heap[std::size_t(i)]}));
    }
    // Gives the father's father a prefix, so the pictures include a longer name.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET prefix = 'Ch' WHERE id = ?"), {heap[3]}));
    const QPalette light = window->palette();
    const QPalette dark = darkPalette(light);
    for (const bool isDark : {false, true}) {
        window->setPalette(isDark ? dark : light);
        for (const int size : {11, 16}) {
            window->sldFontSize->setValue(size);
            show(heap[0]);
            // The last box of the sixth generation is filled, so the pictures show the whole
            // pedigree.
            ASSERT_EQ(chart()->model().boxTitle(126), QStringLiteral("Oakwood Aurelia of Brambledown 126"));
            // Light or dark and the text size go into the name, as in "six-dark-16-top", so the
            // eight pictures do not overwrite one another.
            const QString look = QStringLiteral("six-%1-%2").arg(isDark ? "dark" : "light").arg(size);
            screenshots::saveScreen(look + QStringLiteral("-top"));
            section().ScrollBar1->setValue(section().ScrollBar1->maximum());
            section().ScrollBar2->setValue(section().ScrollBar2->maximum());
            screenshots::saveScreen(look + QStringLiteral("-corner"));
            // Scrolled back, so that the next "-top" picture starts from the top left again.
            section().ScrollBar1->setValue(0);
            section().ScrollBar2->setValue(0);
        }
    }
}

// The class takes over the fixture of PedigreeChart but not its tests, as GoogleTest ties those to
// their own suite name. Only the tests written for this class run here, with 6 as the one value.
INSTANTIATE_TEST_SUITE_P(Generations, SixGenerationTreePage, ::testing::Values(6),
                         [](const ::testing::TestParamInfo<int>&) { return std::string("Six"); });

} // namespace
