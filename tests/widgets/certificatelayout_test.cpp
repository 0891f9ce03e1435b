// The five-generation chart as the certificate layout surface, driven as the
// print designer and the user drive it: print-mode texts, the certificate's
// parts, dragging with the mouse, menus and the page-wide layout operations.
#include "widgets/ccpedigree.h"

#include "base/languagedictionary.h"
#include "data/animals/animal.h"
#include "data/certificate/printsettings.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "engine/charts/positionlist.h"
#include "engine/pedigree/pedigreefixture.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "widgets/frmchangetext.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using charts::Family;

// Expected title of the arranging window once "Change text" has been chosen; it replaces the
// LEFT/TOP read-out that the press left there.
const QString arrangeHint = QStringLiteral("Drag objects to reposition. Right-click to change text (temporary)");
const QString hiddenHint = QStringLiteral("Drag the bottom corner of this form to the right to see hidden controls.");

// Stands in for the print designer: records what the surface asks of it.
class FakePrintDesigner : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool changedText MEMBER changedText)
public:
    FakePrintDesigner()
    {
        // The surface knows the designer by this object name alone. The fake is never shown, so
        // being hidden does not stop it from being asked, while renaming it is enough to make it
        // count as closed.
        setObjectName(QStringLiteral("frmPrint"));
        for (const char* name : {"txtCustomDetail0", "txtCustomDetail1", "txtSigned", "txtPlainText"}) {
            auto* area = new QTextEdit(this);
            area->setObjectName(QString::fromLatin1(name));
        }
        // Created without a layout or a name, since control() hands it out directly rather than
        // looking it up.
        preview = new QWidget(this);
    }

    // Invokable so that it can be called through the meta-object by name, as the surface needs no
    // knowledge of this class. The flag is recorded on each call; when it is true the designer
    // pulls the list from the surface, so a test can compare what the designer took with what it
    // saw before.
    Q_INVOKABLE void Update(bool takePositions)
    {
        updates << takePositions;
        if (takePositions && surface) positions = surface->getObjectPositions();
    }
    Q_INVOKABLE void RefreshPreview() { ++refreshes; }
    Q_INVOKABLE QImage getbackgroundPic() const { return background; }
    Q_INVOKABLE QImage getOverlayPic() const { return overlay; }
    Q_INVOKABLE void makePreset(const QString& name) { presets << name; }
    // A negative index means the name is complete; otherwise the number is appended, so
    // ("txtCustomDetail", 1) finds "txtCustomDetail1". The preview is answered for its own name
    // first because it is not a text area. An unknown name gives null.
    Q_INVOKABLE QWidget* control(const QString& name, int index) const
    {
        if (name == QLatin1String("picPreview") && index < 0) return preview;
        return findChild<QTextEdit*>(index < 0 ? name : name + QString::number(index));
    }

    void setText(const char* area, const char* text)
    {
        // The area must be one of the four names created in the constructor, because the result of
        // the lookup is used without a check.
        findChild<QTextEdit*>(QString::fromLatin1(area))->setPlainText(QString::fromUtf8(text));
    }

    // Reachable as a property of the same name, so code that holds only a QWidget can set it.
    // Tests that look at it more than once must put it back to false themselves.
    bool changedText = false;
    QList<bool> updates;
    int refreshes = 0;
    QStringList presets;
    QString positions;
    QImage background;
    QImage overlay;
    QWidget* preview = nullptr;
    // Set by the fixture and not owned here; while it is null, Update still records its flag but
    // takes no positions.
    ccPedigree* surface = nullptr;
};

QImage filled(const QSize& size, const QColor& colour)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

// The entries of a position list that differ between two lists.
QList<int> changedEntries(const QString& before, const QString& after)
{
    const QStringList a = before.split(QLatin1Char(','));
    const QStringList b = after.split(QLatin1Char(','));
    QList<int> changed;
    // The list is a flat run of left,top pairs, so the index steps by two and i / 2 is the entry
    // number. With "15,280,30,40" against "15,280,35,41" the pair at i = 2 differs, giving entry 1
    // once although both its numbers changed. A trailing piece without a partner, or pairs beyond
    // the shorter list, are not compared.
    for (int i = 0; i + 1 < a.size() && i + 1 < b.size(); i += 2)
        if (a.mid(i, 2) != b.mid(i, 2)) changed << i / 2;
    return changed;
}

QStringList texts(const QList<QAction*>& actions)
{
    QStringList list;
    for (const QAction* action : actions) list << action->text();
    return list;
}

class CertificateLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        publicVar.frmPrintIsOpen = true;
        arrange.setObjectName(QStringLiteral("frmReposition"));
        // The host and the surface share one size and the surface sits at (0, 0), so positions in
        // the items, in the mouse events and in the backdrop all use the same coordinates.
        arrange.resize(955, 669);
        // The arranging window is the parent and so deletes the surface; the fixture's pointer and
        // the designer's are plain references to it.
        surface = new ccPedigree(ccPedigree::Surface::CertificateLayout, &arrange);
        handHerd(*surface);
        surface->setGeometry(0, 0, 955, 669);
        designer.surface = surface;
        arrange.show();
    }
    void TearDown() override
    {
        // The dialog is a single shared instance, so one left open would carry into the next test.
        // Deferred deletions wait for an event loop, and none runs between tests, so they are
        // delivered here by hand.
        if (frmChangeText::isOpen()) frmChangeText::instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A chart that reads the fixture's herd, as the window holding it hands it.
    void handHerd(ccPedigree& chart)
    {
        chart.setHerdSource([this] { return pedigree.database.openHerd(); });
    }
    User& settings() { return pedigree.database.openHerd()->user(); }

    charts::ChartItem& item(Family family, int index = charts::singleIndex)
    {
        return *surface->model().item(family, index);
    }
    QPoint at(Family family, int index = charts::singleIndex, QPoint offset = {2, 2})
    {
        // The default offset puts the point just inside the top left corner, where it hits the
        // item itself. The place is read afresh on each call, so after a drag the point follows
        // the item to its new position.
        const charts::ItemPlace& place = item(family, index).place;
        return QPoint(int(place.left), int(place.top)) + offset;
    }
    QString positions() const { return surface->getObjectPositions(); }

    void mouse(QEvent::Type type, const QPoint& point, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // Sent straight to the surface and handled before sendEvent returns, so a test can check
        // the result on its next line. As Qt reports them, a move names no button but lists those
        // held, and a release names its button but no longer lists it as held.
        QMouseEvent event(type, point, surface->mapToGlobal(point), button, held, Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    }
    void press(const QPoint& point, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, point, button, button);
    }
    void moveTo(const QPoint& point, Qt::MouseButton held = Qt::LeftButton)
    {
        mouse(QEvent::MouseMove, point, Qt::NoButton, held);
    }
    void release(const QPoint& point, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonRelease, point, button, Qt::NoButton);
    }
    // The entries of the chart's menu at a point, as a context click builds it.
    QStringList menuAt(const QPoint& point)
    {
        QMenu menu;
        // The menu is filled but not opened, which keeps the helper from blocking. The return
        // value must agree with the contents: true exactly when there is an entry.
        const bool shown = surface->buildContextMenu(menu, point);
        EXPECT_EQ(shown, !menu.actions().isEmpty());
        return texts(menu.actions());
    }
    void chooseFromMenu(const QPoint& point, const QString& entry)
    {
        QMenu menu;
        ASSERT_TRUE(surface->buildContextMenu(menu, point));
        // The entry must be the sole one, so first() cannot pick another. A failed ASSERT leaves
        // this helper alone, not the calling test, which then goes on to its own checks.
        ASSERT_EQ(texts(menu.actions()), QStringList{entry});
        menu.actions().first()->trigger();
    }

    // Members are destroyed in reverse order: the arranging window goes first and takes the
    // surface with it while the designer and the herd still exist, and the guard goes last.
    PublicVarGuard guard;
    ScriptedMessages messages;
    PedigreeFixture pedigree{{"Oak Rex"}, {"Bella"}, {"Kid", "Oak Rex", "Bella"}};
    FakePrintDesigner designer;
    QWidget arrange;
    ccPedigree* surface = nullptr;
};

// ---- print-mode texts ----

TEST_F(CertificateLayout, BoxesShowTheirGenerationsTemplateAndAnEmptyOneOnlyTheirBrackets)
{
    // A dark window colour would normally call for light text; setting it here shows that print
    // mode keeps its own near-black (0, 0, 1) regardless.
    QPalette dark = surface->palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    surface->setPalette(dark);
    publicVar.P = std::make_shared<PrintSettings>();
    publicVar.P->gen0 = QStringLiteral("Subject: [name]");
    // One template serves a whole generation, so leaving this one empty blanks both parents, boxes
    // 1 and 2. They stay visible with empty text, and their bracket and heading are untouched.
    publicVar.P->gen1 = QString();
    surface->processTree(pedigree.id("Kid"));
    const QColor plain(0, 0, 1);
    const struct {
        Family family;
        int index;
        bool visible;
        const char* text;
    } cases[] = {
        // Each line of a filled template ends in a line feed.
        {Family::Box, 0, true, "Subject: Kid\n"}, {Family::Box, 1, true, ""}, {Family::Box, 2, true, ""},
        {Family::Bracket, 0, true, ""},         {Family::Heading, 0, true, "Parents"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(charts::familyName(c.family) + std::to_string(c.index));
        EXPECT_EQ(item(c.family, c.index).visible, c.visible);
        EXPECT_EQ(item(c.family, c.index).text, QString::fromUtf8(c.text));
        EXPECT_EQ(item(c.family, c.index).colour, plain) << "the print colour on a dark desktop";
    }

    // Before the designer has settings every generation shows the title name.
    publicVar.P.reset();
    surface->processTree(pedigree.id("Kid"));
    EXPECT_EQ(item(Family::Box, 1).text.trimmed(), QStringLiteral("Oak Rex"));
}

TEST_F(CertificateLayout, FilldetailsTakesTheSettingsTheAnimalAndTheDesignersTextsAsWritten)
{
    settings().stud = QStringLiteral("Oakfield Stud");
    settings().customDetails = QStringLiteral("Breeder: A. Smith");
    settings().organisation = QString();
    publicVar.A = std::make_shared<Animal>();
    publicVar.A->titleName = QStringLiteral("Ch. Kid");
    // The placeholder is there to show that designer texts are copied literally: the label must
    // read "Born [dob]", not a date.
    designer.setText("txtCustomDetail0", "Born [dob]");
    designer.setText("txtCustomDetail1", "Second");
    designer.setText("txtSigned", "Signed ....");
    designer.setText("txtPlainText", "");
    QPalette dark = surface->palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    surface->setPalette(dark);

    surface->Filldetails();
    const struct {
        Family family;
        int index;
        const char* text;
    } cases[] = {
        {Family::BoldTitle, -1, "Oakfield Stud"}, {Family::Name, -1, "Ch. Kid"},
        {Family::Details, -1, "Breeder: A. Smith"}, {Family::Association, -1, ""},
        {Family::CustomDetails, 0, "Born [dob]"},  {Family::CustomDetails, 1, "Second"},
        {Family::Signed, -1, "Signed ...."},       {Family::PlainText, -1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(item(c.family, c.index).text, QString::fromUtf8(c.text)) << charts::familyName(c.family);
        EXPECT_EQ(item(c.family, c.index).colour, QColor(0, 0, 1)) << charts::familyName(c.family);
    }
    // Filling the labels is not an edit: it neither marks the text as changed nor makes the
    // designer take the layout.
    EXPECT_FALSE(designer.changedText);
    EXPECT_TRUE(designer.updates.isEmpty());
}

TEST_F(CertificateLayout, TheBackdropStretchesTheBackgroundUnderTheOverlayAndTheFramesShow)
{
    QImage overlay = filled({10, 10}, Qt::transparent);
    // Only the upper left quarter is opaque. Stretched from 10 x 10 to 955 x 669 the blue reaches
    // to about (477, 334), so (10, 10) shows the overlay and (950, 660) shows whatever lies under
    // it. The temporary painter ends with this statement, before the image is copied to the
    // designer.
    QPainter(&overlay).fillRect(0, 0, 5, 5, Qt::blue);
    designer.overlay = overlay;
    const struct {
        const char* name;
        QImage background;
        QColor topLeft;
        QColor bottomRight;
    } cases[] = {
        {"a wide background stretched over the whole surface", filled({40, 20}, Qt::yellow), Qt::blue, Qt::yellow},
        {"the overlay alone", QImage(), Qt::blue, Qt::transparent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        designer.background = c.background;
        surface->Filldetails();
        const QImage& backdrop = surface->backdrop();
        ASSERT_EQ(backdrop.size(), QSize(955, 669));
        EXPECT_EQ(backdrop.pixelColor(10, 10), c.topLeft);
        EXPECT_EQ(backdrop.pixelColor(950, 660), c.bottomRight);
    }
    // Painted beneath the items.
    designer.background = filled({40, 20}, Qt::yellow);
    surface->Filldetails();
    // The point lies in a corner that no item covers, so the colour seen there comes from the
    // backdrop.
    EXPECT_EQ(surface->grab().toImage().pixelColor(950, 660), QColor(Qt::yellow));

    EXPECT_FALSE(item(Family::Picture).visible);
    EXPECT_FALSE(item(Family::Logo).visible);
    surface->showPictures();
    EXPECT_TRUE(item(Family::Picture).visible);
    EXPECT_TRUE(item(Family::Logo).visible);
}

// ---- hidden controls and the container's menu ----

TEST_F(CertificateLayout, TheContainersMenuParksHiddenControlsAndSaysHowToReachThem)
{
    // Far beyond the right edge of a 955 wide surface. Box 5 is also made invisible to show that
    // parking brings back both position and visibility, while bracket 4 at 500 is within reach and
    // has to stay where it is.
    item(Family::Box, 5).place.left = 4000;
    item(Family::Box, 5).visible = false;
    item(Family::Heading, 2).place.left = 4000;
    item(Family::Bracket, 3).place.left = 4000;
    item(Family::Bracket, 4).place.left = 500;
    const QPoint blank(940, 650);

    chooseFromMenu(blank, QStringLiteral("Show hidden controls"));
    EXPECT_EQ(item(Family::Box, 5).place, (charts::ItemPlace{800, 50, 170, 45}));
    EXPECT_TRUE(item(Family::Box, 5).visible);
    EXPECT_EQ(item(Family::Box, 5).text, QStringLiteral("Animal 5"));
    EXPECT_EQ(item(Family::Box, 5).colour, QColor(255, 0, 0));
    EXPECT_EQ(item(Family::Heading, 2).place.left, 800);
    EXPECT_EQ(item(Family::Heading, 2).place.top, 20);
    EXPECT_EQ(item(Family::Heading, 2).text, QStringLiteral("Title 2"));
    EXPECT_EQ(item(Family::Heading, 2).colour, QColor(0, 255, 0));
    EXPECT_EQ(item(Family::Bracket, 3).place.left, 800);
    EXPECT_EQ(item(Family::Bracket, 3).place.top, 80);
    EXPECT_EQ(item(Family::Bracket, 4).place.left, 500);
    EXPECT_EQ(messages.texts(), QStringList{hiddenHint});

    // A pass that finds nothing says it again.
    const QString parked = positions();
    chooseFromMenu(blank, QStringLiteral("Show hidden controls"));
    EXPECT_EQ(positions(), parked);
    EXPECT_EQ(messages.texts(), QStringList({hiddenHint, hiddenHint}));

    // Outside print mode the container has no menu.
    publicVar.frmPrintIsOpen = false;
    EXPECT_EQ(menuAt(blank), QStringList());
}

TEST_F(CertificateLayout, ALanguageFilesSubstitutesNameTheMenuEntriesAndStillAct)
{
    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("Show hidden controls"), QStringLiteral("Verborgene zeigen"));
    dictionary->insert(QStringLiteral("Change text"), QStringLiteral("Text ändern"));
    publicVar.dictLanguage = dictionary;
    // One past the parking column is already enough to count as hidden: 801 is brought to 800.
    item(Family::Signed).place.left = 801;
    chooseFromMenu(QPoint(940, 650), QStringLiteral("Verborgene zeigen"));
    EXPECT_EQ(item(Family::Signed).place.left, 800);
    // The dictionary holds no entry for the hint, so it still appears in its own wording although
    // the menu entry was substituted.
    EXPECT_EQ(messages.texts(), QStringList{hiddenHint});
    chooseFromMenu(at(Family::Name), QStringLiteral("Text ändern"));
    EXPECT_TRUE(frmChangeText::isOpen());
}

// ---- dragging ----

TEST_F(CertificateLayout, ADraggedLabelKeepsItsGripUnderThePointerAndTheDesignerTakesItOnRelease)
{
    // The press at (110, 45) grips the label 10 right of its left edge and 5 below its top. Each
    // later place is the pointer less that grip: (115, 42) gives (105, 37) and (-20, -30) gives
    // (-30, -35). Negative places are allowed; nothing holds the label on the page.
    item(Family::Name).place = {100, 40, 184, 15};
    const QString before = positions();
    press({110, 45});
    EXPECT_EQ(arrange.windowTitle(), QStringLiteral(" LEFT:100       |       TOP:40"));
    moveTo({110, 45});
    EXPECT_EQ(item(Family::Name).place.left, 100) << "no movement, no step";
    moveTo({115, 42});  // the pointer at (15, 2) within the label
    EXPECT_EQ(item(Family::Name).place, (charts::ItemPlace{105, 37, 184, 15}));
    EXPECT_EQ(arrange.windowTitle(), QStringLiteral(" LEFT:105       |       TOP:37"));
    EXPECT_TRUE(designer.updates.isEmpty()) << "never per move";
    moveTo({80, 10});  // the grip stays under the pointer, off the surface too
    moveTo({-20, -30});
    EXPECT_EQ(item(Family::Name).place, (charts::ItemPlace{-30, -35, 184, 15}));
    EXPECT_EQ(arrange.windowTitle(), QStringLiteral(" LEFT:-30       |       TOP:-35"));
    release({-20, -30});
    EXPECT_EQ(designer.updates, QList<bool>{true});
    EXPECT_EQ(changedEntries(before, designer.positions), QList<int>{105}) << "only the label's pair";
    moveTo({0, 0});
    EXPECT_EQ(item(Family::Name).place.left, -30) << "the release ended the drag";
}

// The right button splits the controls by whether they offer "Change text". Headings, labels and
// boxes do, so a context press leaves them in place for the menu; brackets and frames do not, so
// the same press drags them.
TEST_F(CertificateLayout, ClicksAndContextPressesByKindOfControl)
{
    surface->processTree(pedigree.id("Kid"));
    surface->showPictures();
    const struct {
        const char* name;
        Family family;
        int index;
        Qt::MouseButton button;
        bool moves;
    } cases[] = {
        {"a heading", Family::Heading, 0, Qt::LeftButton, true},
        {"a certificate label", Family::Association, -1, Qt::LeftButton, true},
        {"a box", Family::Box, 1, Qt::LeftButton, true},
        {"a context press on a heading", Family::Heading, 0, Qt::RightButton, false},
        {"a context press on a certificate label", Family::Signed, -1, Qt::RightButton, false},
        {"a context press on a box", Family::Box, 2, Qt::RightButton, false},
        {"a context press on a bracket", Family::Bracket, 0, Qt::RightButton, true},
        {"a context press on the picture frame", Family::Picture, -1, Qt::RightButton, true},
        {"a context press on the logo frame", Family::Logo, -1, Qt::RightButton, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        designer.updates.clear();
        const charts::ItemPlace was = item(c.family, c.index).place;
        const QPoint grip = at(c.family, c.index);
        // The read-out is expected for every case, including the context presses that do not start
        // a drag: the press is noted even when the control is not taken.
        const QString readout =
            QStringLiteral(" LEFT:%1       |       TOP:%2").arg(was.left).arg(was.top);

        // A click that moves nothing still has the designer take the layout.
        press(grip, c.button);
        EXPECT_EQ(arrange.windowTitle(), readout);
        release(grip, c.button);
        // The counts add up within a case: one update from the click without movement, a second
        // from the drag that follows, and none at all where the press is not taken.
        EXPECT_EQ(designer.updates.size(), c.moves ? 1 : 0);

        press(grip, c.button);
        moveTo(grip + QPoint(7, 9), c.button);
        release(grip + QPoint(7, 9), c.button);
        EXPECT_EQ(item(c.family, c.index).place.left, was.left + (c.moves ? 7 : 0));
        EXPECT_EQ(item(c.family, c.index).place.top, was.top + (c.moves ? 9 : 0));
        EXPECT_EQ(designer.updates.size(), c.moves ? 2 : 0);
        // Put back by hand because heading 0 appears twice in the table, and a place left shifted
        // would carry over into the later cases.
        item(c.family, c.index).place = was;
    }
}

TEST_F(CertificateLayout, APressOnASecondControlReplacesTheFirst)
{
    const QString before = positions();
    press(at(Family::Heading, 1), Qt::RightButton);  // recorded, not taken
    moveTo(at(Family::Heading, 1) + QPoint(5, 5), Qt::RightButton);
    press(at(Family::Bracket, 1));
    moveTo(at(Family::Bracket, 1) + QPoint(5, 5));
    // Evaluated after the move, so it is the bracket's new corner plus the offset, which is
    // exactly where the pointer already is; the release adds no further step.
    release(at(Family::Bracket, 1));
    EXPECT_EQ(changedEntries(before, positions()), QList<int>{1}) << "bracket 1 alone";
    EXPECT_EQ(designer.updates, QList<bool>{true});
}

// Two conditions are crossed here. Print mode alone does not make the main window's chart
// draggable, and on the layout surface print mode matters for the boxes but not for the headings.
TEST_F(CertificateLayout, OnlyTheLayoutSurfaceDragsAndItsBoxesOnlyInPrintMode)
{
    const struct {
        const char* name;
        bool layoutSurface;
        bool printMode;
        Family family;
        bool moves;
    } cases[] = {
        {"the main window's heading in print mode", false, true, Family::Heading, false},
        {"the main window's box in print mode", false, true, Family::Box, false},
        {"the surface's heading outside print mode", true, false, Family::Heading, true},
        {"the surface's box outside print mode", true, false, Family::Box, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        publicVar.frmPrintIsOpen = c.printMode;
        QWidget host;
        auto* chart = new ccPedigree(
            c.layoutSurface ? ccPedigree::Surface::CertificateLayout : ccPedigree::Surface::MainWindow, &host);
        handHerd(*chart);
        chart->setGeometry(0, 0, 955, 669);
        host.show();
        chart->processTree(pedigree.id("Kid"));
        const int index = c.family == Family::Box ? 1 : 0;
        // A hidden control would also fail to move, so the cases that expect no movement mean
        // something only when the control is visible.
        ASSERT_TRUE(chart->model().item(c.family, index)->visible);
        const charts::ItemPlace was = chart->model().item(c.family, index)->place;
        const QPoint grip(int(was.left) + 3, int(was.top) + 3);
        // Written out because the fixture's mouse helper sends to its own surface, not to the
        // chart built for this case. All three tuples have the same type, which the braced list
        // needs.
        for (const auto& [type, point, button, held] :
             {std::tuple{QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton},
              std::tuple{QEvent::MouseMove, grip + QPoint(6, 6), Qt::NoButton, Qt::LeftButton},
              std::tuple{QEvent::MouseButtonRelease, grip + QPoint(6, 6), Qt::LeftButton, Qt::NoButton}}) {
            QMouseEvent event(type, point, chart->mapToGlobal(point), button, held, Qt::NoModifier);
            QApplication::sendEvent(chart, &event);
        }
        EXPECT_EQ(chart->model().item(c.family, index)->place.left, was.left + (c.moves ? 6 : 0));
        EXPECT_EQ(designer.updates.size(), c.moves ? 1u : 0u);
        designer.updates.clear();
    }
}

TEST_F(CertificateLayout, WithoutAnOpenDesignerNothingIsAskedOrCreated)
{
    // Renaming stands for closing. The object itself lives on, so any call that still reached it
    // would show up in its records.
    designer.setObjectName(QStringLiteral("closedDesigner"));
    item(Family::CustomDetails, 0).text = QStringLiteral("kept");
    press(at(Family::Heading, 0));
    release(at(Family::Heading, 0));
    surface->Filldetails();
    surface->resetControls();
    EXPECT_TRUE(designer.updates.isEmpty());
    EXPECT_TRUE(designer.presets.isEmpty());
    EXPECT_EQ(item(Family::CustomDetails, 0).text, QStringLiteral("kept"));
    // Looking the designer up must not bring one into being, so no top-level window may bear its
    // name afterwards.
    for (const QWidget* window : QApplication::topLevelWidgets())
        EXPECT_NE(window->objectName(), QStringLiteral("frmPrint"));
}

// ---- the page-wide operations ----

TEST_F(CertificateLayout, NudgesAndCompressionUseTheSurfacesOwnSize)
{
    const QString before = positions();
    const charts::ItemPlace line = item(Family::Line).place;
    // The argument is added to each left, so a positive one shifts the page to the right. The tops
    // stay as they are, and the separate line item is neither shifted nor part of the list.
    surface->moveLeft(1);
    const QStringList a = before.split(QLatin1Char(','));
    const QStringList b = positions().split(QLatin1Char(','));
    for (int i = 0; i + 1 < a.size(); i += 2) {
        EXPECT_EQ(b[i].toLongLong(), a[i].toLongLong() + 1) << "entry " << i / 2;
        EXPECT_EQ(b[i + 1], a[i + 1]);
    }
    EXPECT_EQ(item(Family::Line).place, line);

    // 669 high: the middle line is at 334.
    item(Family::Name).place.top = 335;
    item(Family::Details).place.top = 334;
    surface->compressVertical(1);
    EXPECT_EQ(item(Family::Name).place.top, 334);
    EXPECT_EQ(item(Family::Details).place.top, 335);
    const QString compressed = positions();
    surface->compressVertical(0);
    surface->compressHorizontal(0);
    surface->moveDown(0);
    EXPECT_EQ(positions(), compressed);
    EXPECT_TRUE(designer.updates.isEmpty()) << "the designer's buttons update it";
}

TEST_F(CertificateLayout, ResizingScalesFromTheLastPaint)
{
    ccPedigree unpainted(ccPedigree::Surface::CertificateLayout, nullptr);
    unpainted.resize(955, 669);
    unpainted.model().item(Family::Heading, 0)->place.left = 101;
    unpainted.resizePedigree();
    // No size has been recorded yet, so there is nothing to scale from and the call leaves the
    // heading alone.
    EXPECT_EQ(unpainted.model().item(Family::Heading, 0)->place.left, 101) << "nothing before the first paint";

    item(Family::Heading, 0).place.left = 101;
    surface->grab();
    EXPECT_EQ(surface->originalWidth, 955);
    EXPECT_EQ(surface->originalHeight, 669);
    // Set after the paint, so it must not survive. The size has not changed since grab(), yet the
    // call still rewrites the place, to left 80 and top 137.
    item(Family::Heading, 0).place.left = 300;
    surface->resizePedigree();
    EXPECT_EQ(item(Family::Heading, 0).place.left, 80);
    EXPECT_EQ(item(Family::Heading, 0).place.top, 137);
}

TEST_F(CertificateLayout, PositionsFarOffThePagePassUnchanged)
{
    QString list = positions();
    // Replaces everything before the first comma, which is the left of box 0. The value is only
    // 1003 above the smallest 32-bit integer, so careless arithmetic on it could overflow.
    list.replace(0, list.indexOf(QLatin1Char(',')), QStringLiteral("-2147482645"));
    surface->strPosition = list;
    surface->AssignObjectPosition();
    EXPECT_EQ(item(Family::Box, 0).place.left, -2147482645);
    // Neither call touches the far-off box: an ordinary nudge by -1 would have given -2147482646.
    surface->moveLeft(-1);
    surface->compressHorizontal(1);
    EXPECT_EQ(item(Family::Box, 0).place.left, -2147482645);
    surface->grab();  // painting skips it
    EXPECT_TRUE(positions().startsWith(QStringLiteral("-2147482645,25,")));
}

TEST_F(CertificateLayout, ResettingAppliesTheDesignersResetTemplateAndHidesItsPreview)
{
    // Shown first so that the later check sees a change. isHidden reads the preview's own state,
    // whereas isVisible would be false throughout, its parent never being on screen.
    designer.preview->show();
    surface->resetControls();
    EXPECT_EQ(designer.presets, QStringList{QStringLiteral("reset")});
    EXPECT_TRUE(designer.preview->isHidden());
}

// ---- "Change text" ----

TEST_F(CertificateLayout, ChangeTextEditsAHeadingACertificateLabelOrABox)
{
    surface->processTree(pedigree.id("Kid"));
    surface->Filldetails();
    // The designer's text areas are empty here, so Filldetails leaves this label blank; it gets a
    // text of its own to be found in the editor. The second custom text stays blank and covers
    // editing from nothing.
    item(Family::Signed).text = QStringLiteral("I certify");
    const struct {
        const char* name;
        Family family;
        int index;
    } cases[] = {
        {"a heading", Family::Heading, 0},
        {"a certificate label", Family::Signed, -1},
        {"a custom text", Family::CustomDetails, 1},
        {"a box", Family::Box, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        designer.changedText = false;
        designer.refreshes = 0;
        const QString was = item(c.family, c.index).text;
        ASSERT_TRUE(item(c.family, c.index).visible);
        chooseFromMenu(at(c.family, c.index), QStringLiteral("Change text"));
        ASSERT_TRUE(frmChangeText::isOpen());
        frmChangeText* editor = frmChangeText::instance();
        EXPECT_EQ(editor->txtAnimal->toPlainText(), was);
        EXPECT_EQ(arrange.windowTitle(), arrangeHint);
        editor->txtAnimal->setPlainText(QStringLiteral("Changed\nline two"));
        // OK is what writes the text back, line break included. It also marks the designer's text
        // as changed, asks for one preview refresh and closes the dialog.
        QTest::mouseClick(editor->btnOK, Qt::LeftButton);
        EXPECT_EQ(item(c.family, c.index).text, QStringLiteral("Changed\nline two"));
        EXPECT_TRUE(designer.changedText);
        EXPECT_EQ(designer.refreshes, 1);
        EXPECT_FALSE(frmChangeText::isOpen());
    }
}

TEST_F(CertificateLayout, ChangeTextOnASecondLabelRetargetsTheOpenDialog)
{
    chooseFromMenu(at(Family::Heading, 0), QStringLiteral("Change text"));
    frmChangeText* editor = frmChangeText::instance();
    // Typed but not confirmed. Choosing another label reloads the same dialog with that label's
    // text, so these words are dropped and the heading keeps "Parents".
    editor->txtAnimal->setPlainText(QStringLiteral("unconfirmed"));
    chooseFromMenu(at(Family::Name), QStringLiteral("Change text"));
    EXPECT_EQ(frmChangeText::instance(), editor);
    EXPECT_EQ(editor->txtAnimal->toPlainText(), QStringLiteral("Name"));
    // An empty text is a valid edit: it blanks the label instead of being ignored.
    editor->txtAnimal->setPlainText(QString());
    QTest::mouseClick(editor->btnOK, Qt::LeftButton);
    EXPECT_EQ(item(Family::Name).text, QString());
    EXPECT_EQ(item(Family::Heading, 0).text, QStringLiteral("Parents"));
}

TEST_F(CertificateLayout, BracketsFramesAndEverythingOutsidePrintModeOfferNoChangeText)
{
    // The frames must be showing for the point to fall on one. Over a bracket or frame the menu is
    // empty altogether; the container's own entry is not offered there either.
    surface->showPictures();
    EXPECT_EQ(menuAt(at(Family::Bracket, 0)), QStringList());
    EXPECT_EQ(menuAt(at(Family::Picture)), QStringList());
    publicVar.frmPrintIsOpen = false;
    for (const Family family : {Family::Name, Family::BoldTitle, Family::Signed})
        EXPECT_EQ(menuAt(at(family)), QStringList()) << charts::familyName(family);
    EXPECT_EQ(menuAt(at(Family::Heading, 0)), QStringList());
}

// The context click itself: a contextual press on a label records it and
// its menu opens; on a bracket the press is taken and no menu comes.
TEST_F(CertificateLayout, AContextClickOpensTheLabelsMenu)
{
    const QPoint heading = at(Family::Heading, 1);
    QStringList shown;
    // Opening the menu blocks sendEvent in the menu's own event loop. The timer is therefore armed
    // beforehand and fires inside that loop, where it notes the entries and closes the menu so
    // that the test can go on. If no menu opens, the list stays empty and the check fails.
    QTimer::singleShot(0, [&shown] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shown = texts(menu->actions());
            menu->close();
        }
    });
    press(heading, Qt::RightButton);
    QContextMenuEvent click(QContextMenuEvent::Mouse, heading, surface->mapToGlobal(heading));
    QApplication::sendEvent(surface, &click);
    EXPECT_EQ(shown, QStringList{QStringLiteral("Change text")});
    // The read-out from the press is still there because the menu was closed without a choice; the
    // arranging hint appears only once "Change text" is picked.
    EXPECT_EQ(arrange.windowTitle(), QStringLiteral(" LEFT:219       |       TOP:87"));
}

} // namespace

#include "certificatelayout_test.moc"
