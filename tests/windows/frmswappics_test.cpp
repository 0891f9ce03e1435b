/*
 * Tests the window that exchanges two pictures of an animal, each of them either a file in the
 * Pictures folder or a picture stored in the database. start lays out the files and stored
 * pictures and makes Bella the current animal in publicVar.A; the tests then choose rows in the
 * two boxes, press Move and read both places back through files and stored. All test pictures have
 * the same colour, so a picture is recognised by its size, and the caption has to travel with it.
 * The second fixture opens the same window from the record window, for an animal that is not the
 * current one.
 */
#include "windows/frmswappics.h"

#include "base/pictures.h"
#include "data/animals/animal.h"
#include "data/db/databaseevents.h"
#include "data/pictures/displaygraphics.h"
#include "data/pictures/picturefiles.h"
#include "widgets/publicvar.h"
#include "data/pictures/storedphotos.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "widgets/controls/imagewell.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/picturechooser.h"
#include "windows/records/frmaddrecord.h"

#include "support/datesettingsguard.h"
#include "support/picturefolder.h"
#include "support/publicvarguard.h"
#include "support/testfiles.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using FileSizes = QMap<QString, QSize>;  // file name -> picture size

// What one database slot holds. The size identifies the picture, so the pictures within one case
// need different sizes.
struct StoredSlot {
    QSize size;
    QString caption;
};
using StoredSlots = QMap<int, StoredSlot>;  // slot -> picture

// The well shows the placeholder, fitted into it.
bool isPlaceholder(const ImageWell* well)
{
    // Scaled exactly as the well is expected to do it, with the same size, aspect mode and
    // smoothing. The pixels are compared as images, since QPixmap has no comparison of its own.
    const QPixmap fitted = pictures::photos().scaled(well->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return !well->image().isNull() && well->image().toImage() == fitted.toImage();
}

// The database, the temporary folders and the path helper come from the base fixture; this class
// adds the settings record, the animal and the means to work the window.
class SwapWindowTest : public PictureFolderFixture<TestDatabase> {
protected:
    void SetUp() override
    {
        // Has to run first, as the lines below use the folder and database the base fixture
        // provides.
        PictureFolderFixture<TestDatabase>::SetUp();
        publicVar.VelmoranFolder = dataFolder.path();
        // Limits pictures moved into the database: a file of 1200 x 900 is expected there as 320 x
        // 240, while 100 x 50 keeps its size.
        settings->pictureQuality = QStringLiteral("320");
        herd()->buildPictures();
        bella = addAnimal(QStringLiteral("Oakfield"), QStringLiteral("Bella"));
    }
    // The herd the main window would hand the window: this file with the test's settings.
    std::shared_ptr<Herd> herd() const
    {
        // Makes a new Herd on each call, over the same database, settings record and folder. Two
        // calls give two objects, so tests cannot compare herds by pointer.
        return std::make_shared<Herd>(db.shared(), settings, HerdFolders::under(dataFolder.path()));
    }
    void TearDown() override
    {
        // The window is closed and its deferred deletion carried out before the base fixture is
        // taken down, so that it does not outlive what it was working on.
        if (frmSwapPics* open = frmSwapPics::openWindow()) open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PictureFolderFixture<TestDatabase>::TearDown();
    }

    // A plain area of one colour is enough, because the tests compare sizes and not pixels.
    static QImage picture(const QSize& size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image;
    }
    // Sets up one animal's pictures in a fixed order. Files come first, then buildPictures takes
    // them in, then the animal is loaded, and the stored pictures follow. An assertion that fails
    // in here ends this helper but not the test that called it.
    void start(const FileSizes& files, const StoredSlots& stored)
    {
        for (auto it = files.begin(); it != files.end(); ++it)
            testfiles::writeFile(path(it.key()), displayGraphics::jpegBytes(picture(it.value()), 90));
        // Runs after the files are written and before setAnimal, which is handed the resulting
        // pictures.
        herd()->buildPictures();
        publicVar.A = std::make_shared<Animal>();
        publicVar.A->setAnimal(db.connection(), *settings, bella, true, herd()->pictures().get());
        for (auto it = stored.begin(); it != stored.end(); ++it)
            ASSERT_TRUE(displayGraphics::storePhoto(db.connection(), *settings, bella, picture(it->size), it.key(), it->caption));
        // The pictures went into the database after the animal was loaded, so it has to read them
        // again to know them.
        publicVar.A->refreshdbPictures(db.connection());
    }
    // Every file of the Pictures folder, hidden ones included, but the
    // splash picture the previews may write.
    FileSizes files() const
    {
        FileSizes found;
        // QImageReader gives the size without the whole picture being loaded. Renamed files show
        // up by name, so comparing the complete map also proves that no old or temporary file was
        // left behind.
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name))
            if (name != QLatin1String("splash.jpg")) found.insert(name, QImageReader(path(name)).size());
        return found;
    }
    // Reads what publicVar.A has loaded, not the database itself. After a move, refreshdbPictures
    // must run first, or this returns the state from before it.
    StoredSlots stored() const
    {
        StoredSlots found;
        // Empty slots are left out, so the keys of the map tell which slots are filled.
        for (int slot = 0; slot < Animal::slotCount; ++slot)
            if (const Animal::Picture& stored = publicVar.A->storedPicture(slot))
                found.insert(slot, {stored->size(), publicVar.A->storedCaption(slot)});
        return found;
    }

    // Chooses a row from the box's list with the mouse.
    static void choose(QComboBox* combo, const QString& text)
    {
        const int row = combo->findText(text);
        // findText gives -1 for a text that is not in the list. The text is printed, since choose
        // is called with many different ones.
        ASSERT_GE(row, 0) << text.toStdString();
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        const QModelIndex index = list->model()->index(row, 0);
        // The list may show fewer rows than it holds, and the rectangle of a row out of sight lies
        // outside the viewport, where a click would miss it.
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        ASSERT_EQ(combo->currentText(), text);
    }
    static void type(QComboBox* combo, const QString& text)
    {
        // Cleared first, so that the keys do not extend an earlier text. The window sees each
        // state on the way, such as "F" and "Fi" before "File 3"; an empty text just leaves the
        // box cleared.
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), text);
    }

    // The order of the members below matters: dates is built from settings, so settings has to be
    // declared before it.
    PublicVarGuard programState;
    // The settings record of the herd the windows are handed.
    std::shared_ptr<User> settings = std::make_shared<User>();
    // Dates are shown by that record, as the program shows them by the open herd's.
    DateSettingsGuard dates{settings};
    // What addAnimal returned for the animal that start makes the current one; also the value
    // expected in picturesChanged.
    QString bella;
};

TEST_F(SwapWindowTest, OpensWithTheEighteenRowsAndNothingChosen)
{
    start({}, {});
    frmSwapPics* window = frmSwapPics::showWindow(herd());
    EXPECT_EQ(window->windowTitle(), "Move Picture");
    EXPECT_EQ(window->lblSwapDirections->text(), "Choose pictures to move");
    EXPECT_EQ(window->cmdSwap->text(), "Move");
    EXPECT_EQ(window->centralWidget()->size(), QSize(325, 182));
    // Nine rows for files and nine for the database: the pedigree and slots 1 to 8 in each group.
    QStringList expected{"File Pedigree"};
    for (int slot = 1; slot <= 8; ++slot) expected << QStringLiteral("File %1").arg(slot);
    expected << "Database Pedigree";
    for (int slot = 1; slot <= 8; ++slot) expected << QStringLiteral("Database %1").arg(slot);
    // Boxes and previews are numbered from 1. Nothing is chosen at first, and the previews are
    // then empty rather than showing the placeholder.
    for (int k : {1, 2}) {
        QStringList rows;
        for (int row = 0; row < window->cboPicChoice(k)->count(); ++row) rows << window->cboPicChoice(k)->itemText(row);
        EXPECT_EQ(rows, expected);
        EXPECT_EQ(window->cboPicChoice(k)->currentText(), "");
        EXPECT_TRUE(window->thumb(k)->image().isNull());
    }
    // The 64 x 48 well is what the preview sizes in the other tests are worked out from.
    EXPECT_EQ(window->thumb(2)->geometry(), QRect(179, 77, 64, 48));
}

TEST_F(SwapWindowTest, PreviewsFollowTheChoices)
{
    start({{"Oakfield_Bella(3)[Show].jpg", {640, 480}}, {"Oakfield_Bella(5).jpg", {800, 200}}},
          {{2, {{300, 600}, "Tall"}}});
    // Carries a proper picture name but no picture data. It is written after start, so the
    // pictures are built and the animal's list is refreshed once more.
    testfiles::writeFile(path("Oakfield_Bella(6).jpg"), "not a picture");
    herd()->buildPictures();
    publicVar.A->refreshPictures(db.connection(), herd()->pictures().get());
    frmSwapPics* window = frmSwapPics::showWindow(herd());
    struct Case {
        QString text;
        bool typed;
        int box;
        QSize drawn;  // empty: the placeholder
    };
    // Previews are fitted into 64 x 48 with their proportions kept. For Database 2, 300 x 600 is
    // limited by its height: 48 / 600 = 0.08, giving 24 x 48. For File 5, 800 x 200 is limited by
    // its width: 64 / 800 = 0.08, giving 64 x 16. A typed "file 3" counts like the row itself,
    // whatever its letter case.
    const std::vector<Case> cases{
        {"File 3", false, 1, {64, 48}},
        {"Database 2", false, 2, {24, 48}},
        {"File 5", false, 1, {64, 16}},
        {"file 3", true, 2, {64, 48}},
        {"File 4", false, 1, {}},        // no picture file
        {"File 6", false, 2, {}},        // a file that is no picture
        {"Database 5", false, 1, {}},    // no stored picture
        {"File 9", true, 2, {}},         // names no row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // 3 - box is the number of the other box: 2 for 1, and 1 for 2. An unchanged cache key
        // means that its preview was not replaced, not even by an equal picture.
        const qint64 other = window->thumb(3 - c.box)->image().cacheKey();
        if (c.typed) type(window->cboPicChoice(c.box), c.text);
        else choose(window->cboPicChoice(c.box), c.text);
        const ImageWell* well = window->thumb(c.box);
        if (c.drawn.isEmpty()) EXPECT_TRUE(isPlaceholder(well));
        else EXPECT_EQ(well->image().size(), c.drawn);
        EXPECT_EQ(window->thumb(3 - c.box)->image().cacheKey(), other);
    }
    // Without a current animal every choice keeps the placeholder.
    publicVar.A.reset();
    // Box 1 last stood at Database 5, so this is a real change of choice, and File 3 did show a
    // picture while there was an animal.
    choose(window->cboPicChoice(1), "File 3");
    EXPECT_TRUE(isPlaceholder(window->thumb(1)));
}

TEST_F(SwapWindowTest, ReopeningKeepsTheChoicesUntilClosed)
{
    start({{"Oakfield_Bella(3).jpg", {640, 480}}}, {});
    frmSwapPics* window = frmSwapPics::showWindow(herd());
    choose(window->cboPicChoice(1), "File 3");
    // Asking again while the window is open gives the same window, with choices and previews
    // untouched.
    EXPECT_EQ(frmSwapPics::showWindow(herd()), window);
    EXPECT_EQ(window->cboPicChoice(1)->currentText(), "File 3");
    EXPECT_EQ(window->thumb(1)->image().size(), QSize(64, 48));
    window->close();
    // Without carrying out the deletion here, the next call could still meet the closed window
    // instead of building a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmSwapPics* again = frmSwapPics::showWindow(herd());
    EXPECT_EQ(again->cboPicChoice(1)->currentText(), "");
    EXPECT_TRUE(again->thumb(1)->image().isNull());
}

// Each case runs one move on fresh files and slots and compares both places completely afterwards.
// The first choice is made with the mouse and the second is typed, so both ways of choosing are
// covered, "database 2" in small letters included.
TEST_F(SwapWindowTest, MoveExchangesTheChosenPicturesAndAnnouncesIt)
{
    struct Case {
        QString name;
        FileSizes files;
        StoredSlots stored;
        QString first, second;
        std::vector<messages::Answer> answers;
        FileSizes filesAfter;
        StoredSlots storedAfter;
        bool announced;
    };
    // Captions move with their pictures. In the third case the 1200 x 900 file shrinks to 320 x
    // 240 on its way into the database, and the file is renamed from [Field] to [Summer]. The last
    // two cases have the caption Field on both sides, so the incoming picture needs the file name
    // already in use and the window asks first. No leaves everything as it was and announces
    // nothing.
    const std::vector<Case> cases{
        {"slots 2 and 5",
         {{"Oakfield_Bella(2)[Show].jpg", {40, 30}}, {"Oakfield_Bella(5)[].jpg", {50, 30}}}, {}, "File 2", "File 5", {},
         {{"Oakfield_Bella(2)[].jpg", {50, 30}}, {"Oakfield_Bella(5)[Show].jpg", {40, 30}}}, {}, true},
        {"stored slots with captions", {}, {{1, {{10, 10}, "One"}}, {2, {{20, 20}, ""}}}, "Database 1", "database 2", {},
         {}, {{1, {{20, 20}, ""}}, {2, {{10, 10}, "One"}}}, true},
        {"File 4 with Database 7",
         {{"Oakfield_Bella(4)[Field].jpg", {1200, 900}}}, {{7, {{30, 20}, "Summer"}}}, "File 4", "Database 7", {},
         {{"Oakfield_Bella(4)[Summer].jpg", {30, 20}}}, {{7, {{320, 240}, "Field"}}}, true},
        {"No at the overwrite question",
         {{"Oakfield_Bella(4)[Field].jpg", {100, 50}}}, {{7, {{30, 20}, "Field"}}}, "Database 7", "File 4",
         {messages::Answer::No},
         {{"Oakfield_Bella(4)[Field].jpg", {100, 50}}}, {{7, {{30, 20}, "Field"}}}, false},
        {"Yes at the overwrite question",
         {{"Oakfield_Bella(4)[Field].jpg", {100, 50}}}, {{7, {{30, 20}, "Field"}}}, "Database 7", "File 4",
         {messages::Answer::Yes},
         {{"Oakfield_Bella(4)[Field].jpg", {30, 20}}}, {{7, {{100, 50}, "Field"}}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Leftovers of the previous case would show up in files() and stored(), so both places are
        // emptied before start fills them.
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) QFile::remove(path(name));
        db.exec(QStringLiteral("DELETE FROM pictures"));
        start(c.files, c.stored);
        ScriptedMessages local;
        for (messages::Answer answer : c.answers) local.answer(answer);
        // Created after start, so that it counts what the move sends and nothing from the setup.
        QSignalSpy announced(&DatabaseEvents::instance(), &DatabaseEvents::picturesChanged);
        frmSwapPics* window = frmSwapPics::showWindow(herd());
        choose(window->cboPicChoice(1), c.first);
        type(window->cboPicChoice(2), c.second);
        // Taken after both choices, to be compared after the move.
        const qint64 firstPreview = window->thumb(1)->image().cacheKey();
        const qint64 secondPreview = window->thumb(2)->image().cacheKey();

        QTest::mouseClick(window->cmdSwap, Qt::LeftButton);
        EXPECT_EQ(files(), c.filesAfter);
        // The test reads through publicVar.A, so the animal is reloaded before stored() is asked.
        publicVar.A->refreshdbPictures(db.connection());
        // The keys are compared first, as the loop below visits the expected slots and would not
        // notice an extra one.
        EXPECT_EQ(stored().keys(), c.storedAfter.keys());
        for (auto it = c.storedAfter.begin(); it != c.storedAfter.end(); ++it) {
            EXPECT_EQ(stored().value(it.key()).size, it->size) << it.key();
            EXPECT_EQ(stored().value(it.key()).caption, it->caption) << it.key();
        }
        // Asserted, because front() below needs a signal to be there.
        ASSERT_EQ(announced.size(), c.announced ? 1 : 0);
        if (c.announced) {
            EXPECT_EQ(announced.front().front().toString(), bella);
        }
        // As many questions as scripted answers: the cases without an answer must not ask
        // anything.
        EXPECT_EQ(local.shown().size(), c.answers.size());
        for (const ScriptedMessages::Shown& question : local.shown()) EXPECT_EQ(question.title, "Overwrite Picture");
        EXPECT_EQ(window->lblProgress->text(), "");
        // The move leaves both previews as they were, although the chosen places now hold each
        // other's picture.
        EXPECT_EQ(window->thumb(1)->image().cacheKey(), firstPreview);
        EXPECT_EQ(window->thumb(2)->image().cacheKey(), secondPreview);
        // The next case needs a window with empty boxes, and reopening one that is still open
        // would keep the choices.
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The window swaps in the picture folder of the herd it is handed, also when
// the program's data folder lies elsewhere.
TEST_F(SwapWindowTest, AHerdInAnotherFolderThanTheProgramsSwapsInItsOwnPictureFolder)
{
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    // Replaces the folder set in SetUp. The herd is still built from dataFolder, so from here on
    // the two differ.
    publicVar.VelmoranFolder = program.path();
    publicVar.imageFolder = QDir(program.path()).filePath(QStringLiteral("Pictures"));
    // Bears the same name as the herd's own file, so a move in the wrong folder would rename or
    // overwrite it.
    const QString decoy = QDir(publicVar.imageFolder).filePath(QStringLiteral("Oakfield_Bella(4)[Field].jpg"));
    testfiles::writeFile(decoy, "program's");
    start({{"Oakfield_Bella(4)[Field].jpg", {1200, 900}}}, {{7, {{30, 20}, "Summer"}}});
    frmSwapPics* window = frmSwapPics::showWindow(herd());
    choose(window->cboPicChoice(1), QStringLiteral("File 4"));
    choose(window->cboPicChoice(2), QStringLiteral("Database 7"));
    QTest::mouseClick(window->cmdSwap, Qt::LeftButton);
    EXPECT_EQ(files(), (FileSizes{{"Oakfield_Bella(4)[Summer].jpg", {30, 20}}}));
    publicVar.A->refreshdbPictures(db.connection());
    EXPECT_EQ(stored().value(7).size, QSize(320, 240));
    // The program's folder may hold the decoy and nothing else, and the decoy must keep its bytes;
    // a picture written there by mistake would appear in this list.
    QStringList programs = QDir(publicVar.imageFolder).entryList(QDir::Files);
    programs.removeAll(QStringLiteral("splash.jpg"));  // the previews' own picture of the program
    EXPECT_EQ(programs, QStringList{QFileInfo(decoy).fileName()});
    EXPECT_EQ(testfiles::readFile(decoy), "program's");
    window->close();
}

TEST_F(SwapWindowTest, AChoiceThatNamesNoRowAsksForTwoPictures)
{
    const FileSizes before{{"Oakfield_Bella(2)[Show].jpg", {40, 30}}, {"Oakfield_Bella(5).jpg", {50, 30}}};
    start(before, {});
    frmSwapPics* window = frmSwapPics::showWindow(herd());
    // An empty box, a number beyond the eight slots, and a text that merely begins like several
    // rows: none of them counts as a choice.
    const QStringList noRows{QString(), QStringLiteral("File 9"), QStringLiteral("File")};
    for (const QString& first : noRows) {
        SCOPED_TRACE(first.toStdString());
        ScriptedMessages local;
        type(window->cboPicChoice(1), first);
        // The second box always has a valid choice, so the message comes from the first one alone.
        choose(window->cboPicChoice(2), "File 5");
        QTest::mouseClick(window->cmdSwap, Qt::LeftButton);
        EXPECT_EQ(local.texts(), QStringList({"Please choose two pictures to swap."}));
        EXPECT_EQ(files(), before);
        EXPECT_EQ(window->lblProgress->text(), "");
    }
}

// "Move picture" on the record window's Photos page moves the pictures of
// the animal that window shows, not those of the main window's current one.
class RecordWindowMovePicture : public SwapWindowTest {
protected:
    void SetUp() override
    {
        SwapWindowTest::SetUp();
        // Read from the database before the two values below are set, so that reading cannot
        // replace them.
        settings->getSettings(db.connection(), User::ProgramDates::FollowCountry);
        settings->pictureQuality = QStringLiteral("320");
        settings->storePhotos = QStringLiteral("False");
        max = addAnimal(QStringLiteral("Oakfield"), QStringLiteral("Max"));
    }
    // The herd the main window hands the record window: the test's file with
    // the settings read above.
    std::shared_ptr<Herd> herd() const
    {
        // Hides the base class's function without overriding it: start and the base SetUp still
        // call their own. Both build the herd from the same members, so the results agree.
        return std::make_shared<Herd>(db.shared(), settings, HerdFolders::under(dataFolder.path()));
    }
    void TearDown() override
    {
        // Closed before the base TearDown, which closes the swap window and then carries out the
        // pending deletions of both.
        if (frmAddRecord* record = frmAddRecord::sharedIfOpen()) record->close();
        SwapWindowTest::TearDown();
    }
    static pictureChooser* photosOf(frmAddRecord* record)
    {
        // Turns to the Photos page before looking up the chooser. For a new animal this brings up
        // the question about saving, so its answer has to be scripted before the call. The result
        // can be null, and callers check it.
        record->control<TabPanel>(QStringLiteral("TabAddRecord"))->setValue(photosPage);
        return record->control<pictureChooser>(QStringLiteral("pictureChooser1"));
    }

    // The value that selects the Photos page on the record window's tab control.
    static constexpr int photosPage = 5;
    QString max;
};

TEST_F(RecordWindowMovePicture, OpensTheSwapWindowForTheRecordWindowsAnimal)
{
    // Both animals have a picture in slot 2, with different proportions, so the preview shows
    // whose picture was taken.
    start({{"Oakfield_Bella(2).jpg", {40, 30}}, {"Oakfield_Max(2)[Show].jpg", {60, 30}}, {"Oakfield_Max(5).jpg", {70, 30}}},
          {});
    // Keeping the shared pointer also keeps the object alive, so the comparison at the end cannot
    // be met by a new animal at the same address.
    const std::shared_ptr<Animal> current = publicVar.A;
    frmAddRecord* record = frmAddRecord::openForEdit(herd(), max);
    pictureChooser* photos = photosOf(record);
    ASSERT_NE(photos, nullptr);
    ASSERT_TRUE(photos->btnSwapPictures()->isEnabled());

    QTest::mouseClick(photos->btnSwapPictures(), Qt::LeftButton);
    frmSwapPics* window = frmSwapPics::openWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    ASSERT_NE(window->animal(), nullptr);
    EXPECT_EQ(window->animal()->id, max);
    choose(window->cboPicChoice(1), "File 2");
    // 60 x 30 is enlarged by 64 / 60 to 64 x 32. Bella's 40 x 30 would have filled the well with
    // 64 x 48.
    EXPECT_EQ(window->thumb(1)->image().size(), QSize(64, 32)) << "Max's picture of slot 2";

    QSignalSpy announced(&DatabaseEvents::instance(), &DatabaseEvents::picturesChanged);
    choose(window->cboPicChoice(2), "File 5");
    QTest::mouseClick(window->cmdSwap, Qt::LeftButton);
    // Max's two pictures change places and [Show] goes along to slot 5, while Bella's file of slot
    // 2 stays as it was.
    EXPECT_EQ(files(), (FileSizes{{"Oakfield_Bella(2).jpg", {40, 30}},
                                  {"Oakfield_Max(2).jpg", {70, 30}},
                                  {"Oakfield_Max(5)[Show].jpg", {60, 30}}}));
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.front().front().toString(), max);
    EXPECT_EQ(publicVar.A, current) << "the main window's current animal stays";
    EXPECT_EQ(publicVar.A->id, bella);

    // The main window's own command serves its current animal again, afresh.
    EXPECT_EQ(frmSwapPics::showWindow(herd()), window);
    // The open window is reused but now serves another animal, so its choices are emptied.
    // Reopened for the same animal it keeps them, as an earlier test shows.
    EXPECT_EQ(window->animal()->id, bella);
    EXPECT_EQ(window->cboPicChoice(1)->currentText(), "");
}

TEST_F(RecordWindowMovePicture, ANewAnimalNotYetSavedHasNoPicturesToMove)
{
    start({{"Oakfield_Bella(2).jpg", {40, 30}}}, {});
    frmAddRecord* record = frmAddRecord::openForNewAnimal(herd());
    // Has to be scripted before photosOf, which turns to the page that asks.
    msgs.answer(messages::Answer::No);  // not saved for the Photos page
    pictureChooser* photos = photosOf(record);
    ASSERT_NE(photos, nullptr);
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.shown().front().text.startsWith(QStringLiteral("You need to save this new record before adding photos.")));
    EXPECT_FALSE(photos->btnSwapPictures()->isEnabled());

    // The click on the disabled button must have no effect, so no swap window may be open
    // afterwards.
    QTest::mouseClick(photos->btnSwapPictures(), Qt::LeftButton);
    EXPECT_EQ(frmSwapPics::openWindow(), nullptr);
}

} // namespace
