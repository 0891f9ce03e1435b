// A filter picked or a name typed while another program holds the file: the
// wait window says the file is in use by another program while the window
// keeps turning, and once the file is let go of, the list is the file's;
// Stop gives up the read with words that say why, never "No result found.",
// and the next pick reads the file again.
#include "windows/mainwindow/filterpanefixture.h"

#include "data/db/lockwait.h"
#include "widgets/frmwait.h"

#include "base/programsettings.h"
#include "support/casenames.h"
#include "windows/mainwindow/searchlistdelegate.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <sqlite3.h>

#include <functional>

namespace {

using namespace filterpane;

class SearchUnderLock : public FilterPane {
public:
    using FilterPane::choose;
    using FilterPane::showPage;
    using FilterPane::window;
    using FilterPane::model;
    using FilterPane::ash;

protected:
    void SetUp() override
    {
        FilterPane::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(other.open(herdConnection().path(), programSettings::databaseKey()));
        // Each turn of the event loop looks whether the wait stands; the
        // timer fires only while the event loop turns.
        QObject::connect(&look, &QTimer::timeout, [this] {
            if (!frmWait::isOpen() || !frmWait::instance()->isVisible()) return;
            linesShown << frmWait::instance()->lblMessage->text();
            if (stopEveryWait) return QTest::mouseClick(frmWait::instance()->btnStop, Qt::LeftButton);
            if (std::function<void()> step = std::exchange(atWait, nullptr)) step();
        });
        look.start(1);
    }
    void TearDown() override
    {
        look.stop();
        letGo();
        other.close();
        FilterPane::TearDown();
    }

    // Another program takes the file and retires Gale, not committed yet.
    void holdFile()
    {
        ASSERT_EQ(sqlite3_exec(other.handle(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other.handle(), "UPDATE tree SET retired = 'True' WHERE name = 'Gale'", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        held = true;
    }
    void letGo()
    {
        if (!std::exchange(held, false)) return;
        EXPECT_EQ(sqlite3_exec(other.handle(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    QString resultLine() const { return window->searchPane().lblResultsFound->text(); }
    // A list read aside has come (or its read was given up).
    void settle() const
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return resultLine() != QStringLiteral("Searching ..."); }, 10000))
            << "the list stands under \"Searching ...\"";
    }

    db::Connection other;
    bool held = false;
    QTimer look;
    QStringList linesShown;
    std::function<void()> atWait;
    bool stopEveryWait = false;
};

struct Road {
    const char* name;
    std::function<void(SearchUnderLock& test)> ask;
    Names expected;  // once the file is let go of
    std::function<void(SearchUnderLock& test)> again;  // the same road once more
};

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

class SearchLockRoads : public SearchUnderLock, public ::testing::WithParamInterface<Road> {};

TEST_P(SearchLockRoads, TheWaitSaysTheFileIsInUseAndTheListIsTheFilesOnceItIsLetGo)
{
    holdFile();
    ASSERT_FALSE(HasFatalFailure());
    bool heldAtWait = false;
    atWait = [this, &heldAtWait] {
        heldAtWait = held;
        letGo();
    };
    GetParam().ask(*this);
    settle();

    EXPECT_TRUE(heldAtWait) << "no wait stood while the file was held";
    EXPECT_TRUE(linesShown.contains(db::lockWait::waitingWords())) << linesShown.join('|').toStdString();
    EXPECT_EQ(listed(), GetParam().expected);
    EXPECT_FALSE(resultLine().startsWith(QStringLiteral("No result found"))) << resultLine().toStdString();
    EXPECT_FALSE(frmWait::isOpen() && frmWait::instance()->isVisible()) << "the wait window stayed";
}

// A large herd's lists are read aside, on a worker; what the GUI thread
// reads first (the file's change stamp) meets the hold there.
void readAside(SearchUnderLock& t) { t.window->searchPane().setReadAsideFrom(0); }

const Road roads[] = {
    {"a status picked over a herd read aside",
     [](SearchUnderLock& t) {
         readAside(t);
         t.choose(t.window->searchPane().cboBreed, "Sold Stock");
     },
     {"Ash", "Cole", "Hope"},
     [](SearchUnderLock& t) {
         readAside(t);
         t.choose(t.window->searchPane().cboBreed, "Sold Stock");
     }},
    {"a name typed over a herd read aside",
     [](SearchUnderLock& t) {
         readAside(t);
         t.showPage(0);
         t.window->searchPane().txtFind->setFocus();
         QTest::keyClicks(t.window->searchPane().txtFind, QStringLiteral("G"));
     },
     {"Gale"},
     [](SearchUnderLock& t) {
         readAside(t);
         t.showPage(0);
         t.window->searchPane().txtFind->clear();
         t.window->searchPane().txtFind->setFocus();
         QTest::keyClicks(t.window->searchPane().txtFind, QStringLiteral("G"));
     }},
    {"a status picked", [](SearchUnderLock& t) { t.choose(t.window->searchPane().cboBreed, "Retired"); }, {"Bree", "Gale"},
     [](SearchUnderLock& t) { t.choose(t.window->searchPane().cboBreed, "Retired"); }},
    {"a name typed on the Simple page",
     [](SearchUnderLock& t) {
         t.showPage(0);
         t.window->searchPane().txtFind->setFocus();
         QTest::keyClicks(t.window->searchPane().txtFind, QStringLiteral("G"));
     },
     {"Gale"},
     [](SearchUnderLock& t) {
         t.showPage(0);
         t.window->searchPane().txtFind->clear();
         t.window->searchPane().txtFind->setFocus();
         QTest::keyClicks(t.window->searchPane().txtFind, QStringLiteral("G"));
     }},
};

INSTANTIATE_TEST_SUITE_P(Roads, SearchLockRoads, ::testing::ValuesIn(roads), caseNames::Printed{});

// One Stop ends the whole read, however many statements it still had to
// make: the list stays as it was, the result line says why, nothing of the
// read runs once the file is let go of, and then the same road reads the
// file.
TEST_P(SearchLockRoads, OneStopGivesUpTheReadWithWordsThatSayWhyTheListAsItWasAndTheNextReadsTheFile)
{
    // The list as the user had it before the other program took the file.
    GetParam().again(*this);
    settle();
    const Names before = listed();
    ASSERT_FALSE(before.isEmpty());
    holdFile();
    ASSERT_FALSE(HasFatalFailure());
    ScriptedMessages messages;
    stopEveryWait = true;
    GetParam().ask(*this);
    stopEveryWait = false;

    EXPECT_EQ(linesShown.count(db::lockWait::waitingWords()), 1) << "a Stop for each statement of the read";
    EXPECT_EQ(resultLine(), db::lockWait::stoppedWords());
    EXPECT_EQ(messages.texts(), QStringList{db::lockWait::stoppedWords()}) << "the words, whole, once";
    EXPECT_EQ(listed(), before) << "the list did not stay as it was";

    letGo();
    ASSERT_TRUE(workerThreads::waitForDone(10000));
    QCoreApplication::processEvents();  // the stopped action is over; a hand-back would come here
    EXPECT_EQ(resultLine(), db::lockWait::stoppedWords()) << "the read ran on by itself";
    EXPECT_EQ(listed(), before) << "the read ran on by itself";
    GetParam().again(*this);
    settle();
    EXPECT_EQ(listed(), GetParam().expected);
    EXPECT_FALSE(resultLine().startsWith(QStringLiteral("No result found"))) << resultLine().toStdString();
}

} // namespace

namespace {

// What the user types while the wait stands is neither handled inside it
// nor lost: it reaches the box once the wait is over, and the list answers
// the whole text.
TEST_F(SearchUnderLock, KeysTypedWhileTheWaitStandsReachTheBoxOnceItIsOver)
{
    showPage(0);
    holdFile();
    ASSERT_FALSE(HasFatalFailure());
    QString textInside;
    atWait = [this, &textInside] {
        QTest::keyClick(window->windowHandle(), 'a');
        QTest::keyClick(window->windowHandle(), 'l');
        textInside = window->searchPane().txtFind->text();
        letGo();
    };
    window->activateWindow();
    window->searchPane().txtFind->setFocus();
    QTest::keyClicks(window->searchPane().txtFind, QStringLiteral("G"));
    EXPECT_EQ(textInside, QStringLiteral("G")) << "typed into the box inside the wait";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(window->searchPane().txtFind->text(), QStringLiteral("Gal"));
    EXPECT_EQ(listed(), (Names{"Gale"}));
}

// Rows painted while another program holds the file wait for nothing: a
// wait turns the event loop, and a repaint inside it paints the list again
// over the painter in use (a crash). The rows show what they hold, and once
// the file is let go of they are painted with what they read.
bool paintsMaleBlue(const QImage& shown)
{
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            if (pixel.blue() > 200 && pixel.red() < 60 && pixel.green() < 60) return true;
        }
    return false;
}

struct PaintRoad {
    const char* name;
    std::function<void(SearchUnderLock& test, const QString& cole)> list;
};

void PrintTo(const PaintRoad& road, std::ostream* os) { *os << road.name; }

class PaintUnderLock : public SearchUnderLock, public ::testing::WithParamInterface<PaintRoad> {};

TEST_P(PaintUnderLock, RowsPaintedWhileTheFileIsHeldWaitForNothingAndShowTheirAnimalsOnceItIsLetGo)
{
    exec("UPDATE tree SET sex = 'male' WHERE name = 'Cole'");
    GetParam().list(*this, id("Cole"));
    QWidget* viewport = window->searchPane().lstSearch->viewport();
    holdFile();
    ASSERT_FALSE(HasFatalFailure());
    atWait = [this] { letGo(); };  // a wait, had one stood, lets the file go

    const QImage whileHeld = viewport->grab().toImage();
    EXPECT_TRUE(held) << "the paint waited for the file";
    EXPECT_TRUE(linesShown.isEmpty()) << linesShown.join('|').toStdString();
    EXPECT_FALSE(paintsMaleBlue(whileHeld)) << "nothing of the file is read while it is held";

    letGo();
    EXPECT_TRUE(paintsMaleBlue(viewport->grab().toImage())) << "what was not read is read at the next paint";
}

const PaintRoad paintRoads[] = {
    {"the recent list, rows given whole",
     [](SearchUnderLock& t, const QString& cole) { t.window->searchPane().showListedAnimals({cole}, {"Cole"}); }},
    {"a fill, rows read by id",
     [](SearchUnderLock& t, const QString& cole) {
         t.model->setIds(t.window->openHerd()->sharedConnection(), {cole.toLongLong()});
     }},
};

INSTANTIATE_TEST_SUITE_P(Lists, PaintUnderLock, ::testing::ValuesIn(paintRoads), caseNames::Printed{});

} // namespace



namespace {

// A pick of the search list stopped behind another program's hold ends the
// action: the animal shown stays the current one and its row the chosen
// one, the user told once that the file is in use, no record window opens
// and nothing is deleted; once the file is let go of a click on any row
// makes its animal current.
struct PickRoad {
    const char* name;
    std::function<void(SearchUnderLock& test, RecordList* list)> pick;
};

void PrintTo(const PickRoad& road, std::ostream* os) { *os << road.name; }

QPoint middleOfRow(RecordList* list, int row) { return list->visualRect(list->model()->index(row, 0)).center(); }

class StoppedPick : public SearchUnderLock, public ::testing::WithParamInterface<PickRoad> {};

TEST_P(StoppedPick, TheAnimalShownStaysCurrentWithItsRowChosenAndAClickOnAnyRowWorksOnceTheFileIsLetGo)
{
    showPage(0);
    RecordList* list = window->searchPane().lstSearch;
    ASSERT_EQ(listed().mid(0, 2), (Names{"Ash", "Bree"}));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, middleOfRow(list, 0));
    ASSERT_EQ(publicVar.A->name, QStringLiteral("Ash"));
    const QString subjectLine = window->lblSubjectAnimal->text();
    ASSERT_TRUE(subjectLine.startsWith(QStringLiteral("Ash"))) << subjectLine.toStdString();

    holdFile();
    ASSERT_FALSE(HasFatalFailure());
    ScriptedMessages messages;
    stopEveryWait = true;
    GetParam().pick(*this, list);
    stopEveryWait = false;

    EXPECT_EQ(linesShown.count(db::lockWait::waitingWords()), 1) << "a Stop for each statement of the action";
    EXPECT_EQ(messages.texts(), QStringList{db::lockWait::stoppedWords()});
    EXPECT_EQ(publicVar.A->id, ash);
    EXPECT_EQ(window->lblSubjectAnimal->text(), subjectLine);
    EXPECT_EQ(list->selectedRows(), QList<int>{0}) << "the row chosen is not the animal shown";
    EXPECT_EQ(frmAddRecord::sharedIfOpen(), nullptr) << "a record window opened";

    letGo();
    QCoreApplication::processEvents();  // the stopped action is over
    EXPECT_EQ(listed().mid(0, 2), (Names{"Ash", "Bree"})) << "the animal was deleted";
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, middleOfRow(list, 1));
    EXPECT_EQ(publicVar.A->name, QStringLiteral("Bree"));
    EXPECT_EQ(list->selectedRows(), QList<int>{1});
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, middleOfRow(list, 0));
    EXPECT_EQ(publicVar.A->name, QStringLiteral("Ash"));
    EXPECT_EQ(messages.texts(), QStringList{db::lockWait::stoppedWords()});
}

const PickRoad pickRoads[] = {
    {"a double-click on another row",
     [](SearchUnderLock&, RecordList* list) {
         QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, middleOfRow(list, 1));
         QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, middleOfRow(list, 1));
     }},
    {"Delete of the animal shown",
     [](SearchUnderLock& t, RecordList*) {
         publicVar.activeTab = t.herdSettings().animalType;
         QTest::mouseClick(t.window->recordBar().btnGenericDelete, Qt::LeftButton);
     }},
};

INSTANTIATE_TEST_SUITE_P(Picks, StoppedPick, ::testing::ValuesIn(pickRoads), caseNames::Printed{});

} // namespace
