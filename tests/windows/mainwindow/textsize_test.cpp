// The main window's text size, changed through its slider to the largest
// size and back, with the record window beside it.
#include "windows/mainwindow/animalsection.h"
#include "support/openfile.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/recordbar.h"
#include "windows/mainwindow/searchpane.h"
#include "windows/mainwindow/mainwindowfixture.h"

#include "widgets/publicvar.h"
#include "support/screenshots.h"
#include "widgets/picturechooser.h"
#include "widgets/textfit.h"
#include "widgets/contactchooser.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/records/frmaddrecord.h"
#include "windows/weightchart/weightchart.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

constexpr int individualTab = 0;
constexpr int largestSize = 16;
constexpr int usualSize = 11;

class TextSizeRoundTrip : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (prefix, name, sex) VALUES (?, ?, ?)"),
                                          {QStringLiteral("Ostrevane"), QStringLiteral("Acorn Blaze"), QStringLiteral("female")}));
        const QString id = QString::number(herdConnection().lastInsertId());
        window->resize(1280, 800);
        window->SetCurrentAnimal(id);
        window->animalSection().tabstripIndividual->setValue(individualTab);
        window->refreshTab();
    }
    void setSize(int size)
    {
        window->sldFontSize->setValue(size);
        ASSERT_EQ(publicVar.gIntFontSize, size);
    }
    frmAddRecord* openRecord()
    {
        QTest::mouseClick(window->recordBar().btnGenericEdit, Qt::LeftButton);
        return frmAddRecord::sharedIfOpen();
    }
    static void closeRecord()
    {
        if (frmAddRecord* record = frmAddRecord::sharedIfOpen()) record->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The animal record window, or the record window of that name on the
    // record-window base, as the main window opens it.
    QWidget* openRecordWindow(const char* name)
    {
        if (QLatin1String(name) == QLatin1String("frmAddRecord")) return openRecord();
        return window->editWindows().reused(QString::fromLatin1(name));
    }
    static void closeWindow(QWidget* record)
    {
        if (record) record->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The chart's captions and labels, and the family and size each shows.
    std::vector<QWidget*> chartCaptions() const
    {
        const weightChart* chart = window->healthSection().picChart;
        std::vector<QWidget*> captions{chart->lblCompare, chart->Label1, chart->chkShowPregnant};
        for (int i = 0; i < 5; ++i) captions.push_back(chart->optCompare(i));
        return captions;
    }
    static QStringList fontsOf(const std::vector<QWidget*>& controls)
    {
        QStringList fonts;
        for (const QWidget* control : controls)
            fonts << QStringLiteral("%1 '%2': %3 %4")
                         .arg(control->objectName(), control->property("text").toString(), control->font().family())
                         .arg(control->font().pointSize());
        return fonts;
    }
    // The controls of the window with the text sizes they show, in the order made.
    // The weight chart fits its captions itself, from its own family, and is left out.
    static bool inChart(const QWidget* control)
    {
        for (const QWidget* part = control; part; part = part->parentWidget())
            if (qobject_cast<const weightChart*>(part)) return true;
        return false;
    }
    static std::vector<std::pair<QWidget*, int>> fontSizes(QWidget* top)
    {
        std::vector<std::pair<QWidget*, int>> sizes;
        for (QWidget* control : top->findChildren<QWidget*>())
            if (!inChart(control)) sizes.emplace_back(control, control->font().pointSize());
        return sizes;
    }
    // The controls whose size is not what it was, each as "class name text: before -> after".
    // A control made since (a menu, say) has no size before and counts as unchanged;
    // with `byPlace` the controls are those of a window made anew, by their place in it.
    static QStringList changed(const std::vector<std::pair<QWidget*, int>>& before,
                               const std::vector<std::pair<QWidget*, int>>& after, bool byPlace = false)
    {
        std::map<const QWidget*, int> earlier;
        for (const auto& [control, size] : before) earlier[control] = size;
        QStringList differences;
        if (byPlace) {
            EXPECT_EQ(before.size(), after.size());
        }
        for (size_t i = 0; i < after.size(); ++i) {
            const QWidget* control = after[i].first;
            int was = 0;
            if (byPlace) {
                if (i >= before.size()) break;
                was = before[i].second;
            } else {
                const auto found = earlier.find(control);
                if (found == earlier.end()) continue;
                was = found->second;
            }
            if (was == after[i].second) continue;
            differences << QStringLiteral("%1 %2 '%3': %4 -> %5")
                               .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName(),
                                    control->property("text").toString())
                               .arg(was)
                               .arg(after[i].second);
        }
        return differences;
    }
    static QString describe(const QWidget* control)
    {
        return control->objectName() + QStringLiteral(" '") + control->property("text").toString() + QLatin1Char('\'');
    }
    QPushButton* button(const QString& text) const
    {
        for (QPushButton* found : window->animalSection().pictureChooser1->findChildren<QPushButton*>())
            if (found->text() == text) return found;
        return nullptr;
    }
    // The picture panel's captions ("Pedigree", "1" .. "8").
    std::vector<QLabel*> pictureNumbers() const
    {
        std::vector<QLabel*> labels;
        const QStringList captions{QStringLiteral("Pedigree"), QStringLiteral("1"), QStringLiteral("2"),
                                   QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                   QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")};
        for (QLabel* label : window->animalSection().pictureChooser1->findChildren<QLabel*>())
            if (captions.contains(label->text())) labels.push_back(label);
        return labels;
    }
};

TEST_F(TextSizeRoundTrip, NamedControlsReadWholeAtTheLargestSize)
{
    setSize(largestSize);
    screenshots::saveScreen(QStringLiteral("textsize-main-16"));
    std::vector<QWidget*> controls{button(QStringLiteral("Change Location")), window->lblSubjectAnimal};
    for (QLabel* label : pictureNumbers()) controls.push_back(label);
    ASSERT_EQ(controls.size(), 11u);
    for (QWidget* control : controls) {
        ASSERT_NE(control, nullptr);
        SCOPED_TRACE(describe(control).toStdString());
        EXPECT_TRUE(textFit::textFits(control));
    }
    // The heading stands larger than the rest, in a low box: its capitals show.
    EXPECT_EQ(window->lblSubjectAnimal->text(), QStringLiteral("Ostrevane Acorn Blaze - Record #1"));
    EXPECT_TRUE(textFit::capitalsShow(window->lblSubjectAnimal));
    EXPECT_GE(window->lblSubjectAnimal->font().pointSize(), 14);
}

// The picture panel's hint reads whole in its two lines at either size,
// clear of the main picture below it.
TEST_F(TextSizeRoundTrip, ThePicturePanelsHintReadsWholeAboveTheMainPicture)
{
    QLabel* hint = nullptr;
    for (QLabel* label : window->animalSection().pictureChooser1->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Click a blank thumbnail to Add / right-click for other options")) hint = label;
    ASSERT_NE(hint, nullptr);
    for (const int size : {usualSize, largestSize}) {
        SCOPED_TRACE(size);
        setSize(size);
        EXPECT_TRUE(textFit::textFits(hint)) << hint->height() << " " << hint->font().pointSize();
        // No control stacked above it covers any of it.
        const QObjectList siblings = hint->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(hint) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings.at(i));
            if (!above || !above->isVisibleTo(hint->parentWidget())) continue;
            EXPECT_FALSE(above->geometry().intersects(hint->geometry()))
                << above->metaObject()->className() << " " << above->y();
        }
    }
}

// Captions whose boxes have room grow with the text size, whole, as the
// other captions do: none stays at the usual size or is cut at its left.
TEST_F(TextSizeRoundTrip, TheGroupAndGenerationsCaptionsGrowWholeToTheLargestSize)
{
    window->animalSection().tabstripIndividual->setValue(2); // the Tree tab
    setSize(largestSize);
    screenshots::saveScreen(QStringLiteral("textsize-tree-16"));
    for (QLabel* caption : {static_cast<QLabel*>(window->searchPane().Label4),
                            static_cast<QLabel*>(window->animalSection().lblGenerations)}) {
        SCOPED_TRACE(describe(caption).toStdString());
        EXPECT_TRUE(textFit::textFits(caption));
        EXPECT_EQ(caption->font().pointSize(), largestSize);
    }
}

// "My " and the species word read whole inside the search page, at either size.
TEST_F(TextSizeRoundTrip, TheMyStockChoiceReadsWholeInsideItsPage)
{
    herdSettings().animalType = QStringLiteral("Cavies");
    window->showSpeciesWords();
    QCheckBox* myStock = window->searchPane().chkMyStock;
    ASSERT_EQ(myStock->text(), QStringLiteral("My Cavies"));
    for (const int size : {usualSize, largestSize}) {
        SCOPED_TRACE(size);
        setSize(size);
        screenshots::saveScreen(QStringLiteral("textsize-main-mystock-%1").arg(size));
        EXPECT_TRUE(textFit::textFits(myStock));
        EXPECT_LE(myStock->geometry().right(), myStock->parentWidget()->width() - 1) << "inside the page";
        EXPECT_FALSE(myStock->geometry().intersects(window->searchPane().chkRecent->geometry()));
    }
}

// The search box takes the largest size whole, its text inside its frame,
// and the rows of the Simple page below it stay clear of it and of each
// other, inside the page; at the usual size it is as designed.
TEST_F(TextSizeRoundTrip, TheSearchBoxTakesTheLargestSizeWholeAndTheRowsBelowKeepClear)
{
    SearchPane& pane = window->searchPane();
    const QRect usualBox = pane.txtFind->geometry();
    setSize(largestSize);
    screenshots::saveScreen(QStringLiteral("textsize-searchbox-16"));
    EXPECT_EQ(pane.txtFind->font().pointSize(), largestSize);
    EXPECT_TRUE(textFit::textFits(pane.txtFind)) << pane.txtFind->height();
    const std::vector<std::vector<QWidget*>> rows{{pane.txtFind, pane.cvsSearch1},
                                                  {pane.Label4, pane.cboGroup, pane.btnClearGroups},
                                                  {pane.chkRecent, pane.picHeart1, pane.chkMyStock}};
    const QWidget* page = pane.txtFind->parentWidget();
    int aboveBottom = -1;
    for (const auto& row : rows) {
        int bottom = 0;
        for (const QWidget* control : row) {
            SCOPED_TRACE(describe(control).toStdString());
            EXPECT_GT(control->y(), aboveBottom) << "below the row above";
            EXPECT_LE(control->geometry().bottom(), page->height() - 1) << "inside the page";
            bottom = std::max(bottom, control->geometry().bottom());
        }
        aboveBottom = bottom;
    }
    setSize(usualSize);
    EXPECT_EQ(pane.txtFind->geometry(), usualBox);
    EXPECT_EQ(pane.txtFind->font().pointSize(), usualSize);
}

// Whether a push button's caption line stands inside its frame, top to bottom.
bool lineFits(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return button->fontMetrics().height() <= contents.height();
}

// The record bar's buttons read whole at the largest size, apart and inside
// their strip, in a window of either screen's size: a caption cut at its top
// or bottom counts as cut.
TEST_F(TextSizeRoundTrip, RecordBarButtonsReadWholeAndKeepApartAtTheLargestSize)
{
    for (const QSize size : {QSize(1024, 640), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        setSize(largestSize);
        screenshots::saveScreen(QStringLiteral("textsize-recordbar-16-%1").arg(size.width()));
        const QStringList shown = placedButtons();
        for (const char* name : {"btnGenericAdd", "btnGenericEdit", "btnGenericDelete", "btnGenericExport",
                                 "btnGenericSwapPics", "btnGenericPdf", "btnGenericPrint"})
            EXPECT_TRUE(shown.contains(QString::fromLatin1(name))) << name;
        const QWidget* bar = window->recordBar().buttonContainer;
        const QPushButton* previous = nullptr;
        for (const QString& name : shown) {
            const auto* button = bar->findChild<QPushButton*>(name);
            ASSERT_NE(button, nullptr);
            SCOPED_TRACE(describe(button).toStdString());
            EXPECT_EQ(button->font().pointSize(), largestSize);
            EXPECT_TRUE(textFit::textFits(button));
            EXPECT_TRUE(lineFits(button)) << button->height();
            EXPECT_TRUE(bar->rect().contains(button->geometry())) << bar->height();
            if (previous) {
                EXPECT_GT(button->x(), previous->geometry().right() + 1);
            }
            previous = button;
        }
        setSize(usualSize);
    }
}

TEST_F(TextSizeRoundTrip, EveryControlComesBackToItsSizeAfterTheLargestSize)
{
    frmAddRecord* record = openRecord();
    ASSERT_NE(record, nullptr);
    const auto mainBefore = fontSizes(window);
    const auto recordBefore = fontSizes(record);
    setSize(largestSize);
    setSize(usualSize);
    screenshots::saveScreen(QStringLiteral("textsize-main-record-back-11"));
    EXPECT_EQ(changed(mainBefore, fontSizes(window)), QStringList());
    EXPECT_EQ(changed(recordBefore, fontSizes(record)), QStringList());
    // A record window opened anew at the usual size reads as the first one did.
    closeRecord();
    record = openRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(changed(recordBefore, fontSizes(record), true), QStringList());
}

// The place of every control the window shows, in the order made.
std::vector<std::pair<QWidget*, QRect>> placesOf(QWidget* top)
{
    std::vector<std::pair<QWidget*, QRect>> places;
    for (QWidget* control : top->findChildren<QWidget*>())
        if (control->isVisibleTo(top)) places.emplace_back(control, control->geometry());
    return places;
}

// The controls whose place is not what it was, each as "class name 'text': before -> after";
// a control made since has no place before and is left out.
QStringList moved(const std::vector<std::pair<QWidget*, QRect>>& before,
                  const std::vector<std::pair<QWidget*, QRect>>& after)
{
    std::map<const QWidget*, QRect> earlier(before.begin(), before.end());
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList differences;
    for (const auto& [control, place] : after) {
        const auto found = earlier.find(control);
        if (found == earlier.end() || found->second == place) continue;
        differences << QStringLiteral("%1 %2 '%3': %4 -> %5")
                           .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName(),
                                control->property("text").toString(), text(found->second), text(place));
    }
    return differences;
}

// Back at the usual size from the largest, every control of the main window
// stands where it stood and has the size it had, on each section's page, in
// a window of either screen's size.
TEST_F(TextSizeRoundTrip, EveryControlComesBackToItsPlaceAfterTheLargestSize)
{
    for (const QSize size : {QSize(1024, 640), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        QCoreApplication::sendPostedEvents();
        const auto before = placesOf(window);
        for (int step = usualSize + 1; step <= largestSize; ++step) setSize(step);
        for (int step = largestSize - 1; step >= usualSize; --step) setSize(step);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(moved(before, placesOf(window)), QStringList());
    }
}

TEST_F(TextSizeRoundTrip, RecordWindowLabelsKeepToItsBoxesAtTheLargestSize)
{
    setSize(largestSize);
    frmAddRecord* record = openRecord();
    ASSERT_NE(record, nullptr);
    screenshots::saveScreen(QStringLiteral("textsize-record-16"));
    std::vector<int> boxSizes;
    std::vector<QWidget*> boxes;
    std::vector<QLabel*> labels;
    for (QWidget* control : record->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(record)) continue;
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)) {
            boxes.push_back(control);
            boxSizes.push_back(control->font().pointSize());
        }
        if (auto* label = qobject_cast<QLabel*>(control)) labels.push_back(label);
    }
    ASSERT_FALSE(boxes.empty());
    // The size most boxes keep.
    std::sort(boxSizes.begin(), boxSizes.end());
    const int boxSize = boxSizes[boxSizes.size() / 2];
    ASSERT_FALSE(labels.empty());
    for (QWidget* box : boxes) {
        SCOPED_TRACE(describe(box).toStdString());
        EXPECT_TRUE(textFit::textFits(box) || qobject_cast<QComboBox*>(box->parentWidget()));
    }
    for (QLabel* label : labels) {
        SCOPED_TRACE(describe(label).toStdString());
        EXPECT_TRUE(textFit::textFits(label));
        EXPECT_LE(label->font().pointSize(), std::max(textFit::standardTextSize, boxSize));
    }
}

// The details page's heading (the animal's name and call name over its
// details) reads whole at the largest size with a long name, in a window of
// a small screen's size too, and at the usual size again.
TEST_F(TextSizeRoundTrip, TheDetailsHeadingReadsWholeWithALongNameAtTheLargestSize)
{
    EXPECT_TRUE(herdConnection().exec(
        QStringLiteral("INSERT INTO tree (prefix, name, callname, sex) VALUES (?, ?, ?, ?)"),
        {QStringLiteral("Ostrevane"), QStringLiteral("Acorn Blaze of Ashcombe"),
         QStringLiteral("Blaze"), QStringLiteral("female")}));
    window->SetCurrentAnimal(QString::number(herdConnection().lastInsertId()));
    window->refreshTab();
    QGroupBox* heading = window->animalSection().grpIndividual;
    ASSERT_TRUE(heading->title().contains(QStringLiteral("Ashcombe")));
    for (const QSize size : {QSize(1024, 640), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        setSize(largestSize);
        screenshots::saveScreen(QStringLiteral("textsize-heading-16-%1").arg(size.width()));
        EXPECT_TRUE(textFit::titleFits(heading)) << heading->width() << " " << heading->font().pointSize();
        setSize(usualSize);
        EXPECT_TRUE(textFit::titleFits(heading)) << heading->width() << " " << heading->font().pointSize();
    }
}

// The chart's captions are designed in the standard font, whatever family
// the tab around the chart is designed with: a text size change leaves their
// family alone, they read whole at the largest size and come back as they
// were at the usual one.
TEST_F(TextSizeRoundTrip, WeightChartCaptionsKeepTheirFontAtTheLargestSizeAndBack)
{
    const std::vector<QWidget*> captions = chartCaptions();
    const QStringList usual = fontsOf(captions);
    const QString family = window->healthSection().picChart->lblCompare->font().family();
    EXPECT_EQ(family, window->font().family());
    setSize(largestSize);
    for (QWidget* caption : captions) {
        SCOPED_TRACE(describe(caption).toStdString());
        EXPECT_EQ(caption->font().family(), family);
        EXPECT_TRUE(textFit::textFits(caption));
    }
    // Where a caption has room it takes the size.
    EXPECT_EQ(window->healthSection().picChart->optCompare(0)->font().pointSize(), largestSize);
    setSize(usualSize);
    EXPECT_EQ(fontsOf(captions), usual);
}

// The record windows whose boxes keep a small size at the largest text size.
const char* const recordWindows[] = {
    "frmAddRecord", "frmAddWeight", "frmAddHealth", "frmAddVaccination", "frmAddDiet",
    "frmAddShow", "frmaddAwards", "frmAddPurchase", "frmAddSold", "frmAddExpenditure",
    "frmAddProduce", "frmAddWaiting", "frmAddHeat", "frmAddReminder", "frmJournal", "frmAddBreed"};

bool insideChooser(const QWidget* control, const QWidget* top)
{
    for (const QWidget* part = control->parentWidget(); part && part != top; part = part->parentWidget())
        if (qobject_cast<const nameChooser*>(part) || qobject_cast<const contactChooser*>(part)
            || qobject_cast<const QComboBox*>(part))
            return true;
    return false;
}

// Every caption of a record window (labels, buttons, check and radio boxes,
// group titles) keeps to the size its boxes keep at the largest text size,
// and reads whole.
TEST_F(TextSizeRoundTrip, RecordWindowCaptionsKeepToTheirBoxesAtTheLargestSize)
{
    setSize(largestSize);
    for (const char* name : recordWindows) {
        SCOPED_TRACE(name);
        QWidget* record = openRecordWindow(name);
        ASSERT_NE(record, nullptr);
        int largestBox = textFit::standardTextSize;
        std::vector<QWidget*> captions;
        for (QWidget* control : record->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(record) || insideChooser(control, record)) continue;
            if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control))
                largestBox = std::max(largestBox, control->font().pointSize());
            if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control)
                || qobject_cast<QGroupBox*>(control))
                captions.push_back(control);
        }
        ASSERT_FALSE(captions.empty());
        for (QWidget* caption : captions) {
            SCOPED_TRACE(describe(caption).toStdString());
            EXPECT_LE(caption->font().pointSize(), largestBox);
            if (!qobject_cast<QGroupBox*>(caption)) {
                EXPECT_TRUE(textFit::textFits(caption));
            }
        }
        closeWindow(record);
    }
}

// A herd opened at the largest size, as at a start after a session that
// ended at it: the texts the herd brings read whole, as after a size change.
class HerdOpenedAtTheLargestSize : public MainWindowFixture {};

TEST_F(HerdOpenedAtTheLargestSize, ItsSpeciesChoiceAndResultLineReadWhole)
{
    const QString path = makeDatabase();
    {
        db::Connection connection;
        ASSERT_TRUE(connection.open(path, programSettings::databaseKey(), false));
        ASSERT_TRUE(connection.exec(QStringLiteral("UPDATE settings SET Animal = 'Cavies'")));
        ASSERT_TRUE(connection.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Acorn Blaze')")));
    }
    window->resize(1024, 640);
    window->sldFontSize->setValue(largestSize);
    window->OpenFile(path, true);
    ASSERT_EQ(openFilePath(), path);
    screenshots::saveScreen(QStringLiteral("textsize-opened-at-16"));
    SearchPane& pane = window->searchPane();
    ASSERT_EQ(pane.chkMyStock->text(), QStringLiteral("My Cavies"));
    ASSERT_TRUE(pane.lblResultsFound->text().startsWith(QStringLiteral("1 result.")));
    for (QWidget* text : std::initializer_list<QWidget*>{pane.chkMyStock, pane.lblResultsFound}) {
        SCOPED_TRACE(text->objectName().toStdString());
        EXPECT_TRUE(textFit::textFits(text));
    }
}

// The sizes a window's controls show, in the order they were made.
QStringList sizesInOrder(const QWidget* top)
{
    QStringList sizes;
    for (const QWidget* control : top->findChildren<QWidget*>())
        sizes << QStringLiteral("%1 %2 '%3': %4")
                     .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName(),
                          control->property("text").toString())
                     .arg(control->font().pointSize());
    return sizes;
}

// Where two such lists differ, place by place.
QStringList differences(const QStringList& expected, const QStringList& shown)
{
    QStringList found;
    if (expected.size() != shown.size())
        found << QStringLiteral("%1 controls, not %2").arg(shown.size()).arg(expected.size());
    for (qsizetype i = 0; i < std::min(expected.size(), shown.size()); ++i)
        if (expected[i] != shown[i]) found << expected[i] + QStringLiteral(" -> ") + shown[i];
    return found;
}

// A record window open while the text size changes takes the new size as a
// window opened at that size does, and comes back whole to the usual size.
TEST_F(TextSizeRoundTrip, AnOpenRecordWindowFollowsTheTextSizeAndComesBack)
{
    for (const char* name : recordWindows) {
        SCOPED_TRACE(name);
        QWidget* record = openRecordWindow(name);
        ASSERT_NE(record, nullptr);
        const QStringList usual = sizesInOrder(record);
        setSize(largestSize);
        const QStringList followed = sizesInOrder(record);
        closeWindow(record);
        record = openRecordWindow(name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(differences(sizesInOrder(record), followed), QStringList());
        setSize(usualSize);
        EXPECT_EQ(differences(usual, sizesInOrder(record)), QStringList());
        closeWindow(record);
    }
}

} // namespace
