/*
 * Drives the picture panel with Qt mouse, menu, drop and hover events, then checks the widgets,
 * the picture folder and the database. A typical test prepares pictures and user->storePhotos,
 * builds a pictureChooser and hands it a freshly loaded animal through showAnimal. Scripted
 * helpers answer file, caption and yes/no questions, so they have to be in place before the event
 * that asks. Pictures live in two parallel sets of slots, files and stored photos;
 * currentThumbIndex gives a file slot as its number and a stored slot as its number plus 10.
 * Smaller groups at the end check layout and the thumbnail cache.
 */
#include "widgets/picturechooser.h"

#include "widgets/publicvar.h"
#include "support/waitfor.h"
#include "support/scriptedchooser.h"
#include "data/animals/animal.h"
#include "data/db/databaseevents.h"
#include "data/pictures/displaygraphics.h"
#include "data/pictures/storedphotos.h"
#include "data/db/user.h"
#include "widgets/controls/imagewell.h"
#include "widgets/controls/picturethumb.h"
#include "widgets/thumbnailcache.h"

#include "support/herdpicturefolder.h"
#include "support/scriptedinput.h"
#include "support/testfiles.h"
#include "support/urlcatcher.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

namespace {

// Answers the open-file dialog with one path, counting the times it was asked.
class ScriptedFileChoice {
public:
    // The callback keeps its own copy of path but counts through `this`, so the object has to stay
    // where it was built for as long as the chooser can be asked.
    explicit ScriptedFileChoice(const QString& path)
        : chooser_([this, path](const QString&, const QString&, const QString&) {
              ++asked;
              return path;
          })
    {
    }
    // Declared before chooser_, so it is initialised before the callback is installed and outlives
    // it on destruction.
    int asked = 0;

private:
    ScriptedChooser chooser_;
};

QImage picture(int width, int height, Qt::GlobalColor colour = Qt::darkGreen)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; without the fill its content would be arbitrary.
    image.fill(colour);
    return image;
}

// Opens the thumbnail's context menu as a right-click does and chooses the item.
void chooseFromMenu(PictureThumb* thumb, const QString& item)
{
    bool chosen = false;
    // Queued before the right-click because the menu runs its own event loop inside sendEvent. The
    // timer fires in that loop; were sendEvent to return first, chosen would still be false at the
    // check below.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no menu open, chosen stays false and the expectation at the end fails, naming the
        // item.
        if (!menu) return;
        for (QAction* action : menu->actions()) {
            if (action->text() != item) continue;
            // Closed first, so the popup is gone by the time the action's handlers run and ask
            // their own questions.
            menu->close();
            action->trigger();
            chosen = true;
        }
    });
    const QPoint centre = thumb->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, thumb->mapToGlobal(centre));
    QApplication::sendEvent(thumb, &event);
    EXPECT_TRUE(chosen) << item.toStdString();
}

// Sends the enter and the drop as a pair. The data stays the caller's and has to outlive both
// events. sendEvent works synchronously, so the events can live on the stack.
void drop(QWidget* target, QMimeData* data)
{
    const QPoint centre = target->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // Qt gives a real drop only to a widget that accepted the drag, but sendEvent would deliver it
    // regardless, hence this check. A failed ASSERT leaves this helper alone; the calling test is
    // marked failed and runs on.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent dropped(QPointF(centre), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
}

void dropFile(QWidget* target, const QString& path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    drop(target, &data);
}

// Starts each test in file mode with two animals of one herd name. A picture file is named
// herd_animal(slot)[caption].jpg, so Oakfield_Bella(3)[Winter].jpg is Bella's slot 3 with the
// caption "Winter".
class PicturePanelTest : public HerdPictureFolderTest {
protected:
    void SetUp() override
    {
        // The base class goes first, as the lines below already use its user and add animals.
        HerdPictureFolderTest::SetUp();
        user->storePhotos = QStringLiteral("False");
        bella = addAnimal(QStringLiteral("Oakfield"), QStringLiteral("Bella"));
        daisy = addAnimal(QStringLiteral("Oakfield"), QStringLiteral("Daisy"));
    }

    // Each call builds a separate Animal, so panels showing the same id share no object, and
    // loading after a change reads what was saved.
    std::shared_ptr<Animal> load(const QString& id)
    {
        auto animal = std::make_shared<Animal>();
        animal->setAnimal(db.connection(), *user, id, true, herd->pictures().get());
        return animal;
    }
    // A picture file in the Pictures folder, entered in the dictionary.
    QString pictureFile(const QString& fileName, Qt::GlobalColor colour = Qt::darkGreen)
    {
        const QString file = path(fileName);
        EXPECT_TRUE(picture(64, 48, colour).save(file, "JPG"));
        // load() passes this dictionary to setAnimal, so the file has to be entered before the
        // animal is loaded.
        displayGraphics::dictionaryAdd(herd->pictures(), file);
        return file;
    }
    QString outsideFile(const QString& fileName, int width, int height)
    {
        const QString file = QDir(outside.path()).filePath(fileName);
        // No format is given, so QImage takes it from the file name's suffix: "big.png" becomes a
        // PNG.
        EXPECT_TRUE(picture(width, height).save(file));
        return file;
    }
    void storeFor(const QString& id, int slot, const QString& caption)
    {
        // Writes to the database whatever user->storePhotos says, so a test in file mode can
        // prepare stored photos too.
        ASSERT_TRUE(displayGraphics::storePhoto(db.connection(), *user, id, picture(40, 30), slot, caption));
    }
    // Reads the saved row rather than user->storePhotos, which shows that a change reached the
    // database. Without such a row the result is an empty string.
    QString setting()
    {
        db::Statement s = db.connection().prepare(QStringLiteral("SELECT storePhotos FROM settings WHERE id = 1"));
        return s.step() == db::Statement::Step::Row ? s.text(0) : QString();
    }
    // Slots come out in ascending order, so callers can compare with a plain list. Both sets of
    // thumbnails exist at once; stored picks which one is looked at, not which one is visible.
    static std::vector<int> filledSlots(const pictureChooser& panel, bool stored)
    {
        std::vector<int> slots;
        for (int slot = 0; slot < pictureChooser::slotCount; ++slot) {
            const PictureThumb* well = stored ? panel.thumbDb(slot) : panel.thumb(slot);
            if (!well->isEmptySlot()) slots.push_back(slot);
        }
        return slots;
    }

    QTemporaryDir outside;
    QString bella;
    QString daisy;
};

TEST_F(PicturePanelTest, FileModeShowsTheFilesAndPlaceholdersAndSlotZeroInTheMainPicture)
{
    const QString pedigree = pictureFile(QStringLiteral("Oakfield_Bella(0)[Summer show].jpg"));
    pictureFile(QStringLiteral("Oakfield_Bella(3).jpg"));
    // The base of an animal named "_Oakfield_Bella", not Bella's.
    pictureFile(QStringLiteral("_Oakfield_Bella(4).jpg"));
    pictureFile(QStringLiteral("Oakfield_Daisy(5).jpg"));
    pictureChooser panel(heldHerd(herd));
    panel.showAnimal(load(bella));
    EXPECT_EQ(panel.currentThumbIndex, 0);
    EXPECT_FALSE(panel.storeDatabase);
    // Slot 4 belongs to the longer name and slot 5 to Daisy, so 0 and 3 remain.
    EXPECT_EQ(filledSlots(panel, false), (std::vector<int>{0, 3}));
    // isHidden rather than isVisible: the panel itself is not shown here, which makes isVisible
    // false for all its children.
    for (int slot = 0; slot < pictureChooser::slotCount; ++slot) {
        EXPECT_FALSE(panel.thumb(slot)->isHidden()) << slot;
        EXPECT_TRUE(panel.thumbDb(slot)->isHidden()) << slot;
    }
    EXPECT_EQ(panel.lblPicLabel()->text(), QStringLiteral("Summer show"));
    EXPECT_EQ(panel.txtPicture()->text(), pedigree);
}

TEST_F(PicturePanelTest, TheSettingChoosesTheStoreWhateverItsLetterCase)
{
    // The two stores fill different slots, 0 in the database and 2 in the folder, so the filled
    // slot tells which store was read.
    storeFor(bella, 0, QStringLiteral("Best in show"));
    pictureFile(QStringLiteral("Oakfield_Bella(2).jpg"));
    const std::vector<std::pair<QString, bool>> cases{
        {"True", true}, {"true", true}, {"False", false}, {"", false}, {"yes", false}};
    for (const auto& [value, stored] : cases) {
        SCOPED_TRACE(value.toStdString());
        user->storePhotos = value;
        pictureChooser panel(heldHerd(herd));
        panel.showAnimal(load(bella));
        // File mode begins at slot 0 even though slot 2 holds the one file, so the caption checked
        // below is empty.
        EXPECT_EQ(panel.currentThumbIndex, stored ? 10 : 0);
        EXPECT_EQ(panel.thumbDb(0)->isHidden(), !stored);
        EXPECT_EQ(panel.thumb(0)->isHidden(), stored);
        EXPECT_EQ(filledSlots(panel, stored), stored ? std::vector<int>{0} : std::vector<int>{2});
        EXPECT_EQ(panel.lblPicLabel()->text(), stored ? QStringLiteral("Best in show") : QString());
        // Showing the animal also writes the setting back in its normal form: "true" turns into
        // "True", "yes" into "False".
        EXPECT_EQ(user->storePhotos, stored ? QStringLiteral("True") : QStringLiteral("False"));
    }
}

TEST_F(PicturePanelTest, WithoutAnAnimalOnlyPlaceholdersShow)
{
    pictureFile(QStringLiteral("Oakfield_Bella(0).jpg"));
    pictureChooser panel(heldHerd(herd));
    panel.showAnimal(nullptr);
    EXPECT_TRUE(filledSlots(panel, false).empty());
    EXPECT_TRUE(panel.txtPicture()->text().isEmpty());
}

TEST_F(PicturePanelTest, ALeftClickOnAFilledThumbnailShowsThatSlot)
{
    pictureFile(QStringLiteral("Oakfield_Bella(0).jpg"));
    const QString third = pictureFile(QStringLiteral("Oakfield_Bella(3)[Yearling].jpg"), Qt::red);
    storeFor(bella, 4, QStringLiteral("Stored four"));
    pictureChooser panel(heldHerd(herd));
    panel.showAnimal(load(bella));
    QTest::mouseClick(panel.thumb(3), Qt::LeftButton);
    EXPECT_EQ(panel.currentThumbIndex, 3);
    EXPECT_EQ(panel.txtPicture()->text(), third);
    EXPECT_EQ(panel.lblPicLabel()->text(), QStringLiteral("Yearling"));

    user->storePhotos = QStringLiteral("True");
    // Makes the panel already showing Bella take up the changed setting.
    panel.loadPhotoThumbs();
    QTest::mouseClick(panel.thumbDb(4), Qt::LeftButton);
    // Stored slot 4 counts as 10 + 4.
    EXPECT_EQ(panel.currentThumbIndex, 14);
    EXPECT_EQ(panel.lblPicLabel()->text(), QStringLiteral("Stored four"));
    // A stored photo has no file, so the path field has to lose the path of the file shown before.
    EXPECT_TRUE(panel.txtPicture()->text().isEmpty());
    panel.resize(600, 600);
    EXPECT_EQ(panel.lblPicLabel()->text(), QStringLiteral("Stored four"));
}

TEST_F(PicturePanelTest, ARightClickNeitherAddsNorChooses)
{
    pictureChooser panel(heldHerd(herd));
    panel.showAnimal(load(bella));
    QTest::mouseClick(panel.thumb(6), Qt::RightButton);
    EXPECT_EQ(panel.currentThumbIndex, 0);
}

TEST_F(PicturePanelTest, ClickingAnEmptyFileThumbnailWritesTheChosenPictureUnderItsCaption)
{
    // The 1600 x 1200 source has to come out halved, at 800 x 600.
    ScriptedFileChoice choice(outsideFile(QStringLiteral("big.png"), 1600, 1200));
    ScriptedInput input(QStringLiteral("Summer show"));
    pictureChooser panel(heldHerd(herd));
    panel.showAnimal(load(bella));
    QTest::mouseClick(panel.thumb(3), Qt::LeftButton);
    EXPECT_EQ(choice.asked, 1);
    const QString written = path(QStringLiteral("Oakfield_Bella(3)[Summer show].jpg"));
    ASSERT_TRUE(QFileInfo::exists(written));
    // Reads format and size from the written file itself: the source was a PNG, so "jpeg" shows it
    // was encoded anew and not merely copied under another suffix.
    QImageReader reader(written);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(800, 600));
    EXPECT_EQ(filledSlots(panel, false), std::vector<int>{3});
}

TEST_F(PicturePanelTest, ClickingAnEmptyStoredThumbnailStoresTheScaledPicture)
{
    user->storePhotos = QStringLiteral("True");
    // Stored photos are scaled further down than files: 1200 / 3.75 = 320 and 900 / 3.75 = 240,
    // with the proportions kept.
    ScriptedFileChoice choice(outsideFile(QStringLiteral("big.png"), 1200, 900));
    ScriptedInput input(QStringLiteral("Stored"));
    pictureChooser panel(heldHerd(herd));
    panel.showAnimal(load(bella));
    QTest::mouseClick(panel.thumbDb(2), Qt::LeftButton);
    EXPECT_EQ(filledSlots(panel, true), std::vector<int>{2});
    // Stops the test before the next line dereferences a missing picture.
    ASSERT_TRUE(panel.animal()->storedPicture(2));
    EXPECT_EQ(panel.animal()->storedPicture(2)->size(), QSize(320, 240));
    EXPECT_EQ(panel.animal()->storedCaption(2), QStringLiteral("Stored"));
    // Comparing the whole list also proves that the caption was asked for just once.
    EXPECT_EQ(input.prompts(), QStringList{QStringLiteral("Enter a caption for your photo or leave it blank")});
}

TEST_F(PicturePanelTest, AddingWithoutARecordOnlyAsksForOne)
{
    pictureChooser panel(heldHerd(herd));
    // An Animal without a record, as opposed to the null pointer of the test without an animal.
    panel.showAnimal(std::make_shared<Animal>());
    QTest::mouseClick(panel.thumb(1), Qt::LeftButton);
    dropFile(panel.thumb(2), outsideFile(QStringLiteral("a.png"), 20, 20));
    // One message for the click and one for the drop. No file choice or caption is scripted, since
    // neither question may be reached.
    EXPECT_EQ(msgs.texts(), QStringList(2, QStringLiteral("Please choose a record to add a picture to.")));
}

TEST_F(PicturePanelTest, ADroppedFileReplacesTheSlotsFormerFile)
{
    const QString former = pictureFile(QStringLiteral("Oakfield_Bella(3)[Old].jpg"));
    // A slash cannot stand in a file name, so the caption is written as "1-2 year", and the label
    // read back carries the dash too.
    ScriptedInput input(QStringLiteral("1/2 year"));
    pictureChooser panel(heldHerd(herd));
    panel.showAnimal(load(bella));
    dropFile(panel.thumb(3), outsideFile(QStringLiteral("new.png"), 1600, 1200));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Oakfield_Bella(3)[1-2 year].jpg"))));
    // The new caption gives a different file name, so writing the new file does not overwrite the
    // former one. It has to be removed, or two files would claim slot 3.
    EXPECT_FALSE(QFileInfo::exists(former));
    EXPECT_EQ(panel.animal()->pictureLabel(3), QStringLiteral("1-2 year"));
}

TEST_F(PicturePanelTest, DroppedPictureDataFillsAStoredSlot)
{
    user->storePhotos = QStringLiteral("True");
    // Braces are needed: with parentheses around QString() this line would declare a function
    // instead of an object.
    ScriptedInput input{QString()};
    pictureChooser panel(heldHerd(herd));
    panel.showAnimal(load(bella));
    QMimeData data;
    // Bare image data without a URL, so there is no file name or path to go by.
    data.setImageData(picture(30, 20));
    drop(panel.thumbDb(7), &data);
    EXPECT_EQ(filledSlots(panel, true), std::vector<int>{7});
}

TEST_F(PicturePanelTest, AFileThatIsNoPictureIsReportedAndAddsNothing)
{
    const QString text = QDir(outside.path()).filePath(QStringLiteral("notes.jpg"));
    // The name ends in .jpg but the content is text, so the suffix alone cannot settle whether a
    // file is a picture.
    testfiles::writeFile(text, "not a picture");
    pictureChooser panel(heldHerd(herd));
    panel.showAnimal(load(bella));
    dropFile(panel.thumb(1), text);
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("This file is not a picture: ") + text});
    // Nothing may be left in the folder, not even a partly written file.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

TEST_F(PicturePanelTest, AFileOfThePicturesFolderDroppedOnAThumbnailChangesNothing)
{
    const QString daisys = pictureFile(QStringLiteral("Oakfield_Daisy(1).jpg"));
    pictureChooser panel(heldHerd(herd));
    panel.showAnimal(load(bella));
    dropFile(panel.thumb(1), daisys);
    EXPECT_TRUE(filledSlots(panel, false).empty());
    // The file stays Daisy's under its old name, neither copied to Bella nor moved.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Oakfield_Daisy(1).jpg")});
}

TEST_F(PicturePanelTest, AddCaptionRenamesTheFileOfTheRightClickedThumbnail)
{
    pictureFile(QStringLiteral("Oakfield_Bella(3)[Summer show].jpg"));
    ScriptedInput input(QStringLiteral("Winter"));
    pictureChooser panel(heldHerd(herd));
    // The panel has to be on screen before chooseFromMenu opens a popup on one of its thumbnails.
    panel.show();
    panel.showAnimal(load(bella));
    chooseFromMenu(panel.thumb(3), QStringLiteral("Add caption"));
    // The question opens with the present caption, taken from the brackets of the file name.
    EXPECT_EQ(input.defaults(), QStringList{QStringLiteral("Summer show")});
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Oakfield_Bella(3)[Winter].jpg")});
    EXPECT_EQ(panel.animal()->pictureLabel(3), QStringLiteral("Winter"));
}

TEST_F(PicturePanelTest, AStoredCaptionIsKeptAsTyped)
{
    storeFor(bella, 4, QStringLiteral("Old"));
    user->storePhotos = QStringLiteral("True");
    // An apostrophe ends a string literal in SQL, so this caption shows that the text reaches the
    // row whole.
    ScriptedInput input(QStringLiteral("Bella's best"));
    pictureChooser panel(heldHerd(herd));
    panel.show();
    panel.showAnimal(load(bella));
    chooseFromMenu(panel.thumbDb(4), QStringLiteral("Add caption"));
    EXPECT_EQ(panel.animal()->storedCaption(4), QStringLiteral("Bella's best"));
}

// Four cases cross the two stores with Cancel and an emptied answer. Cancel leaves caption and
// file name alone. An emptied answer is a real answer: it clears the caption, and a picture file
// then keeps a pair of empty brackets in its name.
TEST_F(PicturePanelTest, CancelInTheCaptionQuestionKeepsTheCaptionAndAnEmptiedAnswerClearsIt)
{
    struct Case {
        const char* what;
        bool stored;
        std::deque<QString> answers; // none: Cancel
        QString caption;             // the slot's caption afterwards
        QStringList files;           // the Pictures folder afterwards
    };
    const QStringList summer{QStringLiteral("Oakfield_Bella(3)[Summer show].jpg")};
    const Case cases[] = {
        {"a picture file, Cancel", false, {}, QStringLiteral("Summer show"), summer},
        {"a picture file, OK on an emptied field", false, {QStringLiteral("")}, QString(),
         {QStringLiteral("Oakfield_Bella(3)[].jpg")}},
        {"a stored picture, Cancel", true, {}, QStringLiteral("Summer show"), {}},
        {"a stored picture, OK on an emptied field", true, {QStringLiteral("")}, QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is emptied first and the dictionary rebuilt afterwards, so it forgets the
        // file of the case before; only then is the new picture entered.
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        herd->buildPictures();
        user->storePhotos = c.stored ? QStringLiteral("True") : QStringLiteral("False");
        if (c.stored)
            storeFor(bella, 3, QStringLiteral("Summer show"));
        else
            pictureFile(summer.front());
        ScriptedInput input(c.answers);
        pictureChooser panel(heldHerd(herd));
        panel.show();
        panel.showAnimal(load(bella));
        chooseFromMenu(c.stored ? panel.thumbDb(3) : panel.thumb(3), QStringLiteral("Add caption"));
        EXPECT_EQ(input.defaults(), QStringList{QStringLiteral("Summer show")});
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), c.files);
        // A fresh load on either branch checks what was saved, not the copy the panel holds.
        EXPECT_EQ(c.stored ? load(bella)->storedCaption(3) : load(bella)->pictureLabel(3), c.caption);
    }
}

// The panel works in the picture folder of the herd it is handed, not in the
// program's data folder, even where that holds pictures of the same names.
TEST_F(PicturePanelTest, AHerdInAnotherFolderThanTheProgramsWorksOnItsOwnPicturesOnEveryRoad)
{
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    // Points the program's own folders elsewhere than the herd's, so code that went by publicVar
    // would meet the decoys.
    publicVar.VelmoranFolder = program.path();
    publicVar.imageFolder = QDir(program.path()).filePath(QStringLiteral("Pictures"));
    // Same names as the slots used below, 3 and 4, and already in name order for the sorted
    // comparison at the end.
    const QStringList decoys{QStringLiteral("Oakfield_Bella(3).jpg"), QStringLiteral("Oakfield_Bella(4).jpg")};
    for (const QString& name : decoys) testfiles::writeFile(QDir(publicVar.imageFolder).filePath(name), "program's");
    // One way of working with the panel. take runs once the panel is on show with Bella loaded,
    // and typed stays empty where no caption is asked for.
    struct Road {
        const char* name;
        std::deque<QString> typed;  // what the user types when asked
        std::function<void(pictureChooser&)> take;
        QStringList herdFiles;  // the herd's picture folder afterwards
    };
    const std::vector<Road> roads{
        {"shown", {}, [](pictureChooser& panel) { EXPECT_FALSE(panel.thumb(3)->isEmptySlot()); },
         {QStringLiteral("Oakfield_Bella(3).jpg")}},
        {"added by a drop", {QString()},
         [this](pictureChooser& panel) { dropFile(panel.thumb(4), outsideFile(QStringLiteral("new.png"), 100, 80)); },
         {QStringLiteral("Oakfield_Bella(3).jpg"), QStringLiteral("Oakfield_Bella(4).jpg")}},
        {"captioned", {QStringLiteral("Winter")},
         [](pictureChooser& panel) { chooseFromMenu(panel.thumb(3), QStringLiteral("Add caption")); },
         {QStringLiteral("Oakfield_Bella(3)[Winter].jpg")}},
        {"deleted", {},
         [](pictureChooser& panel) {
             ScriptedMessages answers;
             // The Yes is queued beforehand because the question comes up while chooseFromMenu is
             // still running.
             answers.answer(messages::Answer::Yes);
             chooseFromMenu(panel.thumb(3), QStringLiteral("Delete photo"));
             EXPECT_EQ(answers.texts(), QStringList{QStringLiteral("Delete file picture 3?")});
         },
         {}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        herd->buildPictures();
        pictureFile(QStringLiteral("Oakfield_Bella(3).jpg"));
        ScriptedInput input(road.typed);
        pictureChooser panel(heldHerd(herd));
        panel.show();
        panel.showAnimal(load(bella));
        road.take(panel);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), road.herdFiles);
        EXPECT_EQ(QDir(publicVar.imageFolder).entryList(QDir::Files, QDir::Name), decoys) << "the program's folder as it was";
        // The names alone would not reveal an overwritten decoy, so the content is compared as
        // well.
        for (const QString& name : decoys) EXPECT_EQ(testfiles::readFile(QDir(publicVar.imageFolder).filePath(name)), "program's");
    }
}

TEST_F(PicturePanelTest, DeleteAsksAndActsOnTheRightClickedSlotOnly)
{
    struct Case {
        bool stored;
        messages::Answer answer;
        QString question;
        std::vector<int> left;
    };
    const std::vector<Case> cases{
        {false, messages::Answer::Yes, "Delete file picture 5?", {2}},
        {false, messages::Answer::No, "Delete file picture 5?", {2, 5}},
        {true, messages::Answer::Yes, "Delete picture 5?", {2}},
        {true, messages::Answer::No, "Delete picture 5?", {2, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question.toStdString() + (c.answer == messages::Answer::Yes ? " yes" : " no"));
        // Two filled slots, so that deleting 5 can be told apart from deleting the wrong one or
        // both.
        for (const int slot : {2, 5}) {
            if (c.stored) storeFor(bella, slot, {});
            else pictureFile(QStringLiteral("Oakfield_Bella(%1).jpg").arg(slot));
        }
        user->storePhotos = c.stored ? QStringLiteral("True") : QStringLiteral("False");
        ScriptedMessages answers;
        answers.answer(c.answer);
        pictureChooser panel(heldHerd(herd));
        panel.show();
        panel.showAnimal(load(bella));
        chooseFromMenu(c.stored ? panel.thumbDb(5) : panel.thumb(5), QStringLiteral("Delete photo"));
        EXPECT_EQ(answers.texts(), QStringList{c.question});
        EXPECT_EQ(filledSlots(panel, c.stored), c.left);
        // Both refreshes read folder and database again, so the next check does not rest on what
        // the panel had in memory.
        panel.animal()->refreshPictures(db.connection(), herd->pictures().get());
        panel.animal()->refreshdbPictures(db.connection());
        // Either store counts as still having the picture. That works because the other store is
        // empty in each case, thanks to the clean-up below.
        EXPECT_EQ(!panel.animal()->picturePath(5).isEmpty() || panel.animal()->storedPicture(5).has_value(),
                  c.answer == messages::Answer::No);
        // Clean the slate for the next case, once the compaction after a
        // deleted stored photo has let go of the file: until then the herd's
        // connection refuses writes.
        EXPECT_TRUE(testwait::until([this] { return !db.connection().writerElsewhere(); }, "the compaction's end"));
        for (const QString& file : QDir(folder).entryList(QDir::Files)) QFile::remove(path(file));
        // The files were removed without telling the dictionary, so it has to be rebuilt or the
        // next case would start with entries for files that are gone.
        herd->buildPictures();
        db.exec(QStringLiteral("DELETE FROM pictures"));
    }
}

TEST_F(PicturePanelTest, AChangeReloadsEveryPanelOfThatAnimalAndNoOther)
{
    ScriptedInput input{QString()};
    pictureChooser mainPanel(heldHerd(herd));
    pictureChooser recordPanel(heldHerd(herd));
    pictureChooser otherPanel(heldHerd(herd));
    // Each panel gets its own Animal from load(). The first two share the record's id but no
    // object, so a change has to be matched by record.
    mainPanel.showAnimal(load(bella));
    recordPanel.showAnimal(load(bella));
    otherPanel.showAnimal(load(daisy));
    // The drop goes to the second panel, and the first has to follow without an event of its own.
    dropFile(recordPanel.thumb(4), outsideFile(QStringLiteral("new.png"), 100, 80));
    EXPECT_EQ(filledSlots(mainPanel, false), std::vector<int>{4});
    EXPECT_EQ(filledSlots(recordPanel, false), std::vector<int>{4});
    EXPECT_TRUE(filledSlots(otherPanel, false).empty());
}

TEST_F(PicturePanelTest, ChangeLocationTogglesFromTheSetting)
{
    storeFor(bella, 1, {});
    for (const QString& start : {QStringLiteral("True"), QStringLiteral("False")}) {
        SCOPED_TRACE(start.toStdString());
        // Saved through the database, as setting() reads it back from there after each click.
        ASSERT_TRUE(displayGraphics::updateStorePicSetting(db.connection(), *user, start));
        const bool startStored = start == QStringLiteral("True");
        pictureChooser panel(heldHerd(herd));
        panel.showAnimal(load(bella));
        QTest::mouseClick(panel.btnPicLocation(), Qt::LeftButton);
        EXPECT_EQ(setting(), startStored ? QStringLiteral("False") : QStringLiteral("True"));
        EXPECT_EQ(panel.thumbDb(0)->isHidden(), startStored);
        // The toggle lands on slot 0 of the other store: 0 for files, 10 for stored photos.
        EXPECT_EQ(panel.currentThumbIndex, startStored ? 0 : 10);
        EXPECT_TRUE(panel.lblToggle()->text().startsWith(startStored ? QStringLiteral("Pictures saved as files")
                                                                     : QStringLiteral("Pictures saved in database")));
        // A second click has to lead back to the start, so both directions are covered from either
        // setting.
        QTest::mouseClick(panel.btnPicLocation(), Qt::LeftButton);
        EXPECT_EQ(setting(), start);
    }
}

TEST_F(PicturePanelTest, TheMainPictureOpensItsFileOnlyForPictureFiles)
{
    const QString pedigree = pictureFile(QStringLiteral("Oakfield_Bella(0).jpg"));
    // Slot 0 is filled in both stores, so the two clicks differ in the mode alone.
    storeFor(bella, 0, {});
    UrlCatcher urls;
    pictureChooser panel(heldHerd(herd));
    panel.showAnimal(load(bella));
    QTest::mouseClick(panel.picture_main(), Qt::LeftButton);
    user->storePhotos = QStringLiteral("True");
    panel.loadPhotoThumbs();
    QTest::mouseClick(panel.picture_main(), Qt::LeftButton);
    // Two clicks but one URL: the stored photo has no file to open.
    EXPECT_EQ(urls.urls, QList<QUrl>{QUrl::fromLocalFile(pedigree)});
}

TEST_F(PicturePanelTest, HoverHelpFollowsWhetherTheSlotIsFilled)
{
    pictureFile(QStringLiteral("Oakfield_Bella(0).jpg"));
    pictureChooser panel(heldHerd(herd));
    panel.showAnimal(load(bella));
    // Sent straight to the thumbnails, so neither a real pointer nor a visible panel is needed.
    // The help text and cursor are read after the event, as entering is what sets them.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(panel.thumb(0), &enter);
    EXPECT_EQ(panel.thumb(0)->toolTip(), QStringLiteral("Click to view / Right-click for options"));
    EXPECT_EQ(panel.thumb(0)->cursor().shape(), Qt::PointingHandCursor);
    QApplication::sendEvent(panel.thumb(1), &enter);
    EXPECT_EQ(panel.thumb(1)->toolTip(), QStringLiteral("Click the box to add a picture or drag and drop an image file"));
    EXPECT_EQ(panel.thumb(1)->cursor().shape(), Qt::ArrowCursor);
}

TEST(PicturePanelLayout, TheCaptionCanvasStandsCentredUnderTheMainPicture)
{
    const QRect main(16, 137, 441, 334);
    const QRect caption = pictureChooser::captionCanvasRect(80.4, main);
    // The text's own width is centred: 16 + (441 - 80.4) / 2 = 196.3, cut to 196. The canvas is
    // wider than the text, at 95; centring that width instead would give 189.
    EXPECT_EQ(caption.left(), 196);
    EXPECT_EQ(caption.width(), 95);
    // Text without width still gets a canvas one pixel wide, not an empty rectangle.
    EXPECT_EQ(pictureChooser::captionCanvasRect(0, main).width(), 1);
}

TEST(PicturePanelLayout, ThumbnailsStayInPlaceAndTheMainPictureGrowsWithThePanel)
{
    // An empty HerdSource: the panel has to build and lay itself out without a herd.
    pictureChooser panel{HerdSource{}};  // no file open
    panel.show();
    const QRect designed = panel.picture_main()->geometry();
    EXPECT_EQ(designed, QRect(16, 137, 441, 334));
    for (int slot = 0; slot < pictureChooser::slotCount; ++slot) {
        EXPECT_EQ(panel.thumbDb(slot)->x(), panel.thumb(slot)->x() + 4) << slot;
        // Stopping below slot compares each pair of thumbnails once and no thumbnail with itself.
        for (int other = 0; other < slot; ++other)
            EXPECT_FALSE(panel.thumb(slot)->geometry().intersects(panel.thumb(other)->geometry())) << slot << " " << other;
        EXPECT_FALSE(panel.thumb(slot)->geometry().intersects(designed)) << slot;
    }
    const QRect thumb3 = panel.thumb(3)->geometry();
    panel.resize(pictureChooser::designSize + QSize(100, 50));
    // Moves the right and bottom edges alone: the top left corner stays at 16, 137 and the size
    // goes from 441 x 334 to 541 x 384.
    EXPECT_EQ(panel.picture_main()->geometry(), designed.adjusted(0, 0, 100, 50));
    EXPECT_EQ(panel.thumb(3)->geometry(), thumb3);
    // Each size is too small in some direction for the designed main picture, which reaches to x =
    // 457 and y = 471. The drawing is not examined; the point is that rendering gets through.
    for (const QSize area : {QSize(300, 400), QSize(600, 300), QSize(180, 900)}) {
        panel.resize(area);
        QImage canvas(area, QImage::Format_ARGB32);
        panel.render(&canvas);
    }
}

class ThumbnailCacheTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
};

TEST_F(ThumbnailCacheTest, AThumbnailIsDecodedOncePerFileVersion)
{
    const QString file = QDir(dir.path()).filePath(QStringLiteral("a.jpg"));
    // Exactly twice 48 x 38, so scaling keeps the proportions and fills the requested size.
    ASSERT_TRUE(picture(96, 76).save(file));
    ThumbnailCache cache;
    const QPixmap first = cache.thumbnail(file, QSize(48, 38));
    EXPECT_EQ(first.size(), QSize(48, 38));
    // Equal cache keys mean the same pixmap came back; a second decoding would produce a new key.
    EXPECT_EQ(cache.thumbnail(file, QSize(48, 38)).cacheKey(), first.cacheKey());
    ASSERT_TRUE(picture(96, 76, Qt::red).save(file));
    QFile touched(file);
    // Qt can set a file's time only while the file is open.
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    // Both saves may fall within one tick of the file system's clock. Five seconds ahead makes the
    // new version's time certain to differ.
    ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    EXPECT_NE(cache.thumbnail(file, QSize(48, 38)).cacheKey(), first.cacheKey());
    // A missing file yields a null pixmap.
    EXPECT_TRUE(cache.thumbnail(QDir(dir.path()).filePath(QStringLiteral("none.jpg")), QSize(48, 38)).isNull());
}

} // namespace
