#include "data/pictures/storedphotos.h"

#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/pictures/displaygraphics.h"
#include "data/pictures/picturefiles.h"
#include "data/db/user.h"

#include "support/basevarguard.h"
#include "support/picturefolder.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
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
        baseVar().VelmoranFolder = dataFolder.path();  // the error log's folder
        settings.pictureQuality = QStringLiteral("320");
        settings.storePhotos = QStringLiteral("False");
        pictures = displayGraphics::buildPictureDictionary(folder);
        db.exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES ('Oakfield', 'Bella')"));
        bella = QString::number(db.connection().lastInsertId());
        choose(bella);
    }

    void choose(const QString& id)
    {
        animal = std::make_shared<Animal>();
        animal->setAnimal(db.connection(), settings, id, true, pictures.get());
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
            ASSERT_TRUE(displayGraphics::storePhoto(db.connection(), db.herd().user(), bella, picture(40, 30), slot, QStringLiteral("Slot %1").arg(slot)));
    }

    BaseVarGuard baseGuard;
    User settings;  // the herd's settings record in memory
    displayGraphics::DictionaryHolder pictures;
    QString bella;
    std::shared_ptr<Animal> animal;  // Bella, whose pictures change
};

TEST(StoredPictureColumns, OnlySlotsZeroToEightNameAColumn)
{
    const std::vector<std::pair<int, QString>> cases{{0, "pic0"}, {8, "pic8"}, {-1, ""}, {9, ""}, {10, ""}};
    for (const auto& [slot, column] : cases) EXPECT_EQ(displayGraphics::storedPictureColumn(slot), column) << slot;
}

TEST_F(StoredPhotosTest, TheFirstStoredPhotoInsertsTheRowTheSecondUpdatesIt)
{
    ASSERT_TRUE(settings.pictureQuality.toInt() == 320);
    ASSERT_TRUE(picture(1200, 900).save(QDir(folder).filePath(QStringLiteral("source.png"))));
    const std::optional<QImage> scaled =
        displayGraphics::createPicture(QDir(folder).filePath(QStringLiteral("source.png")), settings.pictureQuality.toInt());
    ASSERT_TRUE(scaled);
    ASSERT_TRUE(displayGraphics::storePhoto(db.connection(), db.herd().user(), bella, *scaled, 3, QStringLiteral("O'Hara 1/2 year")));
    EXPECT_EQ(rows(), "1");
    EXPECT_EQ(stored(3).size(), QSize(320, 240));
    EXPECT_EQ(caption(3), "O'Hara 1/2 year");
    const QString rowId = text(QStringLiteral("SELECT id FROM pictures WHERE nameId = ?"), {bella});

    ASSERT_TRUE(displayGraphics::storePhoto(db.connection(), db.herd().user(), bella, picture(20, 10), 5, QString()));
    EXPECT_EQ(rows(), "1");
    EXPECT_EQ(text(QStringLiteral("SELECT id FROM pictures WHERE nameId = ?"), {bella}), rowId);
    EXPECT_EQ(stored(5).size(), QSize(20, 10));
    EXPECT_EQ(caption(5), "");
    EXPECT_EQ(stored(3).size(), QSize(320, 240));
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(StoredPhotosTest, StoringWithoutAChosenAnimalIsRefused)
{
    EXPECT_FALSE(displayGraphics::storePhoto(db.connection(), db.herd().user(), QString(), picture(20, 10), 0, QString()));
    EXPECT_EQ(msgs.texts(), QStringList({"Please choose a record to add a picture to."}));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM pictures")), "0");
}

TEST_F(StoredPhotosTest, DeletingAStoredPhotoClearsOnlyItsSlot)
{
    storeAll();
    for (const int number : {14, 10}) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(displayGraphics::storedPhotoDeletable(db.connection(), *animal, number));
        EXPECT_TRUE(displayGraphics::deleteStoredPhoto(db.connection(), db.herd().user(), *animal, number));
        EXPECT_TRUE(stored(number - 10).isNull());
    }
    EXPECT_TRUE(msgs.shown().empty());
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
    for (int number : {9, 19, 0, -1}) {
        EXPECT_FALSE(displayGraphics::storedPhotoDeletable(db.connection(), *animal, number)) << number;
        EXPECT_FALSE(displayGraphics::deleteStoredPhoto(db.connection(), db.herd().user(), *animal, number)) << number;
    }
    animal->name.clear();
    EXPECT_FALSE(displayGraphics::storedPhotoDeletable(db.connection(), *animal, 12));
    EXPECT_FALSE(displayGraphics::deleteStoredPhoto(db.connection(), db.herd().user(), *animal, 12));
    EXPECT_TRUE(msgs.shown().empty());
    for (int slot = 0; slot < Animal::slotCount; ++slot) EXPECT_FALSE(stored(slot).isNull()) << slot;
}

TEST_F(StoredPhotosTest, RemovingAPictureFileForgetsTheFile)
{
    for (int slot : {0, 5}) testfiles::writeFile(QDir(folder).filePath(QStringLiteral("Oakfield_Bella(%1)[].jpg").arg(slot)), "x");
    pictures = displayGraphics::buildPictureDictionary(folder);
    choose(bella);
    const std::vector<std::pair<int, bool>> cases{{0, true}, {3, false}, {9, false}};  // slot, removed
    for (const auto& [slot, removed] : cases) EXPECT_EQ(displayGraphics::removePicture(db.connection(), pictures, *animal, slot), removed) << slot;
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"Oakfield_Bella(5)[].jpg"}));
    EXPECT_TRUE(animal->picture.isEmpty());
    EXPECT_FALSE(animal->picture5.isEmpty());
    EXPECT_TRUE(pictures->find("Oakfield_Bella(0)").isEmpty());
}

TEST_F(StoredPhotosTest, TheStoreSettingChangesFileAndMemoryTogether)
{
    ASSERT_TRUE(displayGraphics::updateStorePicSetting(db.connection(), settings, "True"));
    EXPECT_EQ(text(QStringLiteral("SELECT storePhotos FROM settings WHERE id = 1")), "True");
    EXPECT_EQ(settings.storePhotos, "True");

    db.exec(QStringLiteral("ALTER TABLE settings RENAME TO settings_gone"));
    EXPECT_FALSE(displayGraphics::updateStorePicSetting(db.connection(), settings, "False"));
    EXPECT_EQ(settings.storePhotos, "True");
    ASSERT_EQ(msgs.texts().size(), 1);
    EXPECT_TRUE(msgs.texts().front().startsWith("Error Updating record - "));
}

TEST_F(StoredPhotosTest, ThePedigreePictureComesFromSlotZero)
{
    EXPECT_FALSE(displayGraphics::getdbPicture(db.connection(), bella));
    ASSERT_TRUE(displayGraphics::storePhoto(db.connection(), db.herd().user(), bella, picture(30, 20), 1, QString()));
    EXPECT_FALSE(displayGraphics::getdbPicture(db.connection(), bella));
    ASSERT_TRUE(displayGraphics::storePhoto(db.connection(), db.herd().user(), bella, picture(30, 20), 0, QString()));
    const std::optional<QImage> pedigree = displayGraphics::getdbPicture(db.connection(), bella);
    ASSERT_TRUE(pedigree);
    EXPECT_EQ(pedigree->size(), QSize(30, 20));
    EXPECT_FALSE(displayGraphics::getdbPicture(db.connection(), QString()));
}

TEST_F(StoredPhotosTest, TheHerdGivenIsTheOneWrittenWhileAnotherIsTheProgramsOwn)
{
    TestDatabase other;  // another herd's file
    other.exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (?, 'Other')"), {bella});
    ASSERT_TRUE(displayGraphics::storePhoto(db.connection(), db.herd().user(), bella, picture(30, 20), 0, QString()));
    EXPECT_TRUE(displayGraphics::getdbPicture(db.connection(), bella));
    EXPECT_FALSE(displayGraphics::getdbPicture(other.connection(), bella));

    User given;
    given.storePhotos = QStringLiteral("False");
    ASSERT_TRUE(displayGraphics::updateStorePicSetting(db.connection(), given, "True"));
    EXPECT_EQ(given.storePhotos, "True");
    EXPECT_EQ(settings.storePhotos, "False") << "the record given is the one changed";
    EXPECT_EQ(text(QStringLiteral("SELECT storePhotos FROM settings WHERE id = 1")), "True");
}

} // namespace

namespace {

// The compaction on a worker's own connection while the herd's connection
// waits: done, the file is smaller, whole and read by the herd's connection
// as before; refused (the herd's connection still reading, a connection that
// may only read), the file is byte for byte as it was and the database's
// message comes back.
TEST(CompactionOnAWorker, LeavesTheFileWholeOrAsItWas)
{
    struct Case {
        const char* what;
        bool herdReading;
        bool readOnly;
        bool done;
    };
    const std::vector<Case> cases{
        {"the herd's connection idle", false, false, true},
        {"the herd's connection in the middle of a read", true, false, false},
        {"a connection that may only read", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDatabase herd;
        {
            db::Transaction transaction(herd.connection());
            for (int id = 1; id <= 200; ++id)
                herd.exec(QStringLiteral("INSERT INTO pictures (nameId, pic0) VALUES (?, zeroblob(4000))"), {id});
            ASSERT_TRUE(transaction.commit());
        }
        herd.exec(QStringLiteral("DELETE FROM pictures WHERE CAST(nameId AS INTEGER) > 10"));
        const auto bytes = [&] {
            QFile file(herd.path());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray before = bytes();
        db::Statement reading;
        if (c.herdReading) {
            reading = herd.connection().prepare(QStringLiteral("SELECT nameId FROM pictures"));
            ASSERT_EQ(reading.step(), db::Statement::Step::Row);
        }
        db::Connection worker;
        ASSERT_TRUE(c.readOnly ? worker.openReadOnly(herd.path(), TestDatabase::key)
                               : worker.open(herd.path(), TestDatabase::key));
        ASSERT_TRUE(worker.exec(QStringLiteral("PRAGMA busy_timeout = 0")));  // refused at once, not after a wait
        QString error;
        EXPECT_EQ(displayGraphics::compactOn(worker, error), c.done);
        EXPECT_EQ(error.isEmpty(), c.done) << error.toStdString();
        worker.close();
        reading = db::Statement();

        if (c.done) {
            EXPECT_LT(bytes().size(), before.size());
        } else {
            EXPECT_EQ(bytes(), before);
        }
        db::Statement check = herd.connection().prepare(QStringLiteral("PRAGMA integrity_check"));
        ASSERT_EQ(check.step(), db::Statement::Step::Row);
        EXPECT_EQ(check.text(0), QStringLiteral("ok"));
        db::Statement count = herd.connection().prepare(QStringLiteral("SELECT count(*), sum(length(pic0)) FROM pictures"));
        ASSERT_EQ(count.step(), db::Statement::Step::Row);
        EXPECT_EQ(count.text(0), QStringLiteral("10"));
        EXPECT_EQ(count.text(1), QStringLiteral("40000"));
    }
}

} // namespace
