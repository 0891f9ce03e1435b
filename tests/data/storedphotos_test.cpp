#include "data/storedphotos.h"

#include "data/publicvar.h"
#include "data/animal.h"
#include "data/database.h"
#include "data/displaygraphics.h"
#include "data/picturefiles.h"
#include "data/user.h"

#include "support/picturefolder.h"
#include "support/scriptedinput.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

class StoredPhotosTest : public PictureFolderTest {
protected:
    void SetUp() override
    {
        PictureFolderTest::SetUp();
        publicVar.U->storePhotos = QStringLiteral("False");
        db.exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES ('Oakfield', 'Bella')"));
        bella = QString::number(db.connection().lastInsertId());
        choose(bella);
    }

    static void choose(const QString& id)
    {
        publicVar.A = std::make_shared<Animal>();
        publicVar.A->setAnimal(id, true);
    }
    static QImage picture(int width, int height, Qt::GlobalColor colour = Qt::darkGreen)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
    QString text(const QString& sql, const QVariantList& values = {})
    {
        db::Statement s = db.connection().prepare(sql);
        s.bindAll(values);
        return s.step() == db::Statement::Step::Row ? (s.isNull(0) ? QStringLiteral("NULL") : s.text(0)) : QStringLiteral("none");
    }
    QString rows() { return text(QStringLiteral("SELECT count(*) FROM pictures WHERE nameId = ?"), {bella}); }
    QImage stored(int slot)
    {
        db::Statement s = db.connection().prepare(QStringLiteral("SELECT pic%1 FROM pictures WHERE nameId = ?").arg(slot));
        s.bind(1, bella);
        return s.step() == db::Statement::Step::Row ? QImage::fromData(s.blob(0)) : QImage();
    }
    QString caption(int slot) { return text(QStringLiteral("SELECT pic%1caption FROM pictures WHERE nameId = ?").arg(slot), {bella}); }
    void storeAll()
    {
        for (int slot = 0; slot < Animal::slotCount; ++slot)
            ASSERT_TRUE(displayGraphics::storePhoto(picture(40, 30), slot, true, QStringLiteral("Slot %1").arg(slot)));
    }

    QString bella;
};

TEST(StoredPictureColumns, OnlySlotsZeroToEightNameAColumn)
{
    const std::vector<std::pair<int, QString>> cases{{0, "pic0"}, {8, "pic8"}, {-1, ""}, {9, ""}, {10, ""}};
    for (const auto& [slot, column] : cases) EXPECT_EQ(displayGraphics::storedPictureColumn(slot), column) << slot;
}

TEST_F(StoredPhotosTest, TheFirstStoredPhotoInsertsTheRowTheSecondUpdatesIt)
{
    ScriptedInput input(std::deque<QString>{QStringLiteral("O'Hara 1/2 year"), QString()});
    ASSERT_TRUE(publicVar.U->pictureQuality.toInt() == 320);
    ASSERT_TRUE(picture(1200, 900).save(QDir(folder).filePath(QStringLiteral("source.png"))));
    const std::optional<QImage> scaled =
        displayGraphics::createPicture(QDir(folder).filePath(QStringLiteral("source.png")), publicVar.U->pictureQuality.toInt());
    ASSERT_TRUE(scaled);
    ASSERT_TRUE(displayGraphics::storePhoto(*scaled, 3, false, QString()));
    EXPECT_EQ(rows(), "1");
    EXPECT_EQ(stored(3).size(), QSize(320, 240));
    EXPECT_EQ(caption(3), "O'Hara 1/2 year");
    const QString rowId = text(QStringLiteral("SELECT id FROM pictures WHERE nameId = ?"), {bella});

    ASSERT_TRUE(displayGraphics::storePhoto(picture(20, 10), 5, false, QString()));
    EXPECT_EQ(rows(), "1");
    EXPECT_EQ(text(QStringLiteral("SELECT id FROM pictures WHERE nameId = ?"), {bella}), rowId);
    EXPECT_EQ(stored(5).size(), QSize(20, 10));
    EXPECT_EQ(caption(5), "");
    EXPECT_EQ(stored(3).size(), QSize(320, 240));
    EXPECT_EQ(input.prompts(), QStringList(2, "Enter a caption for your photo or leave it blank"));
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(StoredPhotosTest, StoringWithoutAChosenAnimalIsRefused)
{
    publicVar.A = std::make_shared<Animal>();
    EXPECT_FALSE(displayGraphics::storePhoto(picture(20, 10), 0, true, QString()));
    EXPECT_EQ(msgs.texts(), QStringList({"Please choose a record to add a picture to."}));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM pictures")), "0");
}

TEST_F(StoredPhotosTest, DeletingAStoredPhotoAsksAndClearsOnlyItsSlot)
{
    storeAll();
    struct Case {
        int number;
        messages::Answer answer;
        QString question;
        bool cleared;
    };
    const std::vector<Case> cases{
        {14, messages::Answer::No, "Delete picture 4?", false},
        {14, messages::Answer::Yes, "Delete picture 4?", true},
        {10, messages::Answer::Yes, "Delete pedigree picture?", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        ScriptedMessages local;
        local.answer(c.answer);
        EXPECT_EQ(displayGraphics::deleteStoredPhoto(c.number, true), c.cleared);
        ASSERT_EQ(local.shown().size(), 1u);
        EXPECT_EQ(local.shown().front().text, c.question);
        EXPECT_EQ(local.shown().front().title, "Delete");
        EXPECT_EQ(stored(c.number - 10).isNull(), c.cleared);
    }
    EXPECT_EQ(text(QStringLiteral("SELECT pic4 FROM pictures")), "NULL");
    EXPECT_EQ(caption(4), "");
    for (int slot : {1, 2, 3, 5, 6, 7, 8}) {
        EXPECT_FALSE(stored(slot).isNull()) << slot;
        EXPECT_EQ(caption(slot), QStringLiteral("Slot %1").arg(slot));
    }
    EXPECT_EQ(rows(), "1");
}

TEST_F(StoredPhotosTest, NumbersOutsideTheStoredSlotsAndNamelessAnimalsChangeNothing)
{
    storeAll();
    for (int number : {9, 19, 0, -1}) EXPECT_FALSE(displayGraphics::deleteStoredPhoto(number, false)) << number;
    publicVar.A->name.clear();
    EXPECT_FALSE(displayGraphics::deleteStoredPhoto(12, true));
    EXPECT_TRUE(msgs.shown().empty());
    for (int slot = 0; slot < Animal::slotCount; ++slot) EXPECT_FALSE(stored(slot).isNull()) << slot;
}

TEST_F(StoredPhotosTest, RemovingAPictureFileAsksAndForgetsTheFile)
{
    for (int slot : {0, 5}) testfiles::writeFile(QDir(folder).filePath(QStringLiteral("Oakfield_Bella(%1)[].jpg").arg(slot)), "x");
    displayGraphics::buildPictureDictionary();
    choose(bella);
    struct Case {
        int slot;
        messages::Answer answer;
        QString question;
        bool removed;
    };
    const std::vector<Case> cases{
        {5, messages::Answer::No, "Delete file picture 5?", false},
        {0, messages::Answer::Yes, "Delete file pedigree picture?", true},
        {3, messages::Answer::Yes, "Delete file picture 3?", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        ScriptedMessages local;
        local.answer(c.answer);
        EXPECT_EQ(displayGraphics::removePicture(c.slot, true), c.removed);
        ASSERT_EQ(local.shown().size(), 1u);
        EXPECT_EQ(local.shown().front().text, c.question);
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"Oakfield_Bella(5)[].jpg"}));
    EXPECT_TRUE(publicVar.A->picture.isEmpty());
    EXPECT_FALSE(publicVar.A->picture5.isEmpty());
    EXPECT_TRUE(publicVar.dictPictures->find("Oakfield_Bella(0)").isEmpty());
}

TEST_F(StoredPhotosTest, TheStoreSettingChangesFileAndMemoryTogether)
{
    ASSERT_TRUE(displayGraphics::updateStorePicSetting("True"));
    EXPECT_EQ(text(QStringLiteral("SELECT storePhotos FROM settings WHERE id = 1")), "True");
    EXPECT_EQ(publicVar.U->storePhotos, "True");

    db.exec(QStringLiteral("ALTER TABLE settings RENAME TO settings_gone"));
    EXPECT_FALSE(displayGraphics::updateStorePicSetting("False"));
    EXPECT_EQ(publicVar.U->storePhotos, "True");
    ASSERT_EQ(msgs.texts().size(), 1);
    EXPECT_TRUE(msgs.texts().front().startsWith("Error Updating record - "));
}

TEST_F(StoredPhotosTest, ThePedigreePictureComesFromSlotZero)
{
    EXPECT_FALSE(displayGraphics::getdbPicture(bella));
    ASSERT_TRUE(displayGraphics::storePhoto(picture(30, 20), 1, true, QString()));
    EXPECT_FALSE(displayGraphics::getdbPicture(bella));
    ASSERT_TRUE(displayGraphics::storePhoto(picture(30, 20), 0, true, QString()));
    const std::optional<QImage> pedigree = displayGraphics::getdbPicture(bella);
    ASSERT_TRUE(pedigree);
    EXPECT_EQ(pedigree->size(), QSize(30, 20));
    EXPECT_FALSE(displayGraphics::getdbPicture(QString()));
}

} // namespace
