#include "data/pictures/animalpictures.h"

#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "data/pictures/displaygraphics.h"
#include "data/pictures/picturefiles.h"
#include "data/db/errorlog.h"

#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class AnimalPicturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dataFolder.isValid());
        baseVar().VelmoranFolder = dataFolder.path();  // the error log's folder
        pictures = QDir(dataFolder.path()).filePath(QStringLiteral("Pictures"));
        ASSERT_TRUE(QDir().mkpath(pictures));
    }

    QString addAnimal(const QString& prefix, const QString& name)
    {
        db.exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES (?, ?)"), {prefix, name});
        return QString::number(db.connection().lastInsertId());
    }
    QString picture(const QString& fileName) const { return QDir(pictures).filePath(fileName); }
    void addFiles(const QStringList& names)
    {
        for (const QString& name : names) testfiles::writeFile(picture(name), "jpeg");
        dictionary = displayGraphics::buildPictureDictionary(pictures);
    }
    QStringList filesLeft() const { return QDir(pictures).entryList(QDir::Files, QDir::Name); }
    int pictureRows(const QString& id)
    {
        db::Statement s = db.connection().prepare(QStringLiteral("SELECT count(*) FROM pictures WHERE nameId = ?"));
        s.bind(1, id);
        return s.step() == db::Statement::Step::Row ? s.text(0).toInt() : -1;
    }
    Animal loaded(const QString& id)
    {
        Animal a;
        a.setAnimal(db.connection(), settings, id, true, dictionary.get());
        return a;
    }
    static QStringList paths(Animal& a)
    {
        QStringList list;
        for (int slot = 0; slot < Animal::slotCount; ++slot) list << QFileInfo(a.picturePath(slot)).fileName();
        return list;
    }
    static QStringList labels(Animal& a)
    {
        QStringList list;
        for (int slot = 0; slot < Animal::slotCount; ++slot) list << a.pictureLabel(slot);
        return list;
    }

    BaseVarGuard guard;
    User settings;
    displayGraphics::DictionaryHolder dictionary;
    QTemporaryDir dataFolder;
    QString pictures;
    TestDatabase db;
    ScriptedMessages msgs;
};

TEST(PictureNames, FileBaseOfAPictureFile)
{
    const std::vector<std::pair<QString, std::optional<QString>>> cases{
        {"Bella(0).jpg", QString("Bella")},
        {"Bella(3)[At the show].jpg", QString("Bella")},
        {"Bella (2)(0).jpg", QString("Bella (2)")},
        {"Bella(3)[cap (1)].jpg", QString("Bella")},
        {"_Bella(1).jpg", QString("_Bella")},
        {"Ch_O`Hara(8).JPG", QString("Ch_O`Hara")},
        {"(0).jpg", QString("_")},
        {"Bella(9).jpg", std::nullopt},
        {"Bella.jpg", std::nullopt},
        // A name of the older form the panel still shows (see DictionaryKey...).
        {"Bella(0)", QString("Bella")},
        {"Max [II](1)[Best [in] show].jpg", QString("Max [II]")},
        {"Bo(2) [Cert].jpg", QString("Bo")},
        {"Star(6)[x]y].jpg", QString("Star")},
        {"__Rex(1)[x]y].jpg", QString("__Rex")},
        {"Bella(0) copy.jpg", std::nullopt},
    };
    for (const auto& [fileName, base] : cases) {
        SCOPED_TRACE(fileName.toStdString());
        EXPECT_EQ(animalPictures::fileBaseOf(fileName), base);
    }
}

TEST(PictureNames, DictionaryKeyOfAPictureFile)
{
    const std::vector<std::pair<QString, QString>> cases{
        {"Bella(0).jpg", "Bella(0)"},
        {"_Bella(0).jpg", "_Bella(0)"},
        {"Oak_Star [1](1).jpg", "Oak_Star [1](1)"},
        {"Oak_Star [1](1)[at home].jpg", "Oak_Star [1](1)"},
        {"Rex(1)(2)[].jpg", "Rex(1)(2)"},
        {"Bella(3)[At the show].jpg", "Bella(3)"},
        {"Bella(0).JPG", "Bella(0)"},
        {" Bella(0) .jpg", "Bella(0)"},
    };
    for (const auto& [fileName, key] : cases) {
        SCOPED_TRACE(fileName.toStdString());
        EXPECT_EQ(displayGraphics::pictureKey(fileName), key);
    }
    EXPECT_EQ(displayGraphics::pictureFileBase(QString(), QStringLiteral("Bella")), QStringLiteral("Bella"));
    EXPECT_EQ(displayGraphics::pictureFileBase(QStringLiteral("Ch"), QStringLiteral("O'Hara & Co")),
              QStringLiteral("Ch_O`Hara -chr38- Co"));
}

TEST_F(AnimalPicturesTest, FullLoadFindsTheSlotFilesByPrefixAndName)
{
    addFiles({"Bella(0).jpg", "Bella(3)[At the show].jpg", "bella(5).jpg", "Bella (2)(0).jpg", "Bella.jpg",
              "Ch_O`Hara(1)[Best -chr38- Co].jpg", "notes.txt"});
    const QString bella = addAnimal(QString(), QStringLiteral("Bella"));
    const QString upper = addAnimal(QString(), QStringLiteral("BELLA"));
    const QString second = addAnimal(QString(), QStringLiteral("Bella (2)"));
    const QString prefixed = addAnimal(QStringLiteral("Ch"), QStringLiteral("O`Hara"));

    Animal a = loaded(bella);
    EXPECT_EQ(paths(a), QStringList({"Bella(0).jpg", "", "", "Bella(3)[At the show].jpg", "", "bella(5).jpg", "", "", ""}));
    EXPECT_EQ(labels(a), QStringList({"", "", "", "At the show", "", "", "", "", ""}));
    EXPECT_EQ(a.picture, picture(QStringLiteral("Bella(0).jpg")));
    EXPECT_EQ(a.picLabel3, QStringLiteral("At the show"));

    // Letter case does not tell two animals' files apart.
    Animal b = loaded(upper);
    EXPECT_EQ(paths(b), paths(a));

    Animal c = loaded(second);
    EXPECT_EQ(paths(c), QStringList({"Bella (2)(0).jpg", "", "", "", "", "", "", "", ""}));

    Animal d = loaded(prefixed);
    EXPECT_EQ(d.picture1, picture(QStringLiteral("Ch_O`Hara(1)[Best -chr38- Co].jpg")));
    EXPECT_EQ(d.picLabel1, QStringLiteral("Best & Co"));
}

TEST_F(AnimalPicturesTest, RefreshAfterAPartialLoadAndWithoutFiles)
{
    addFiles({"Bella(2).jpg"});
    const QString bella = addAnimal(QString(), QStringLiteral("Bella"));

    Animal a;
    a.setAnimal(db.connection(), settings, bella, false, dictionary.get());
    a.picture = QStringLiteral("stale");
    a.refreshPictures(db.connection(), dictionary.get());
    EXPECT_EQ(paths(a), QStringList({"", "", "Bella(2).jpg", "", "", "", "", "", ""}));

    // A file that has gone since the dictionary was made is no picture.
    ASSERT_TRUE(QFile::remove(picture(QStringLiteral("Bella(2).jpg"))));
    a.refreshPictures(db.connection(), dictionary.get());
    EXPECT_TRUE(a.picture2.isEmpty());

    // No dictionary: no slot has a file.
    addFiles({"Bella(2).jpg"});
    dictionary.reset();
    a.refreshPictures(db.connection(), dictionary.get());
    EXPECT_TRUE(a.picture2.isEmpty());
}

TEST_F(AnimalPicturesTest, StoredPicturesAndCaptions)
{
    const QString bella = addAnimal(QString(), QStringLiteral("Bella"));
    db.exec(QStringLiteral("INSERT INTO pictures (nameId, pic0, pic4, pic0caption, pic4caption) VALUES (?, ?, ?, ?, ?)"),
            {bella, pngBytes(4, 3), pngBytes(2, 5), QStringLiteral("Ch`amp"), QStringLiteral("Side")});
    const QString none = addAnimal(QString(), QStringLiteral("Max"));

    Animal a = loaded(bella);
    ASSERT_TRUE(a.dbPic0.has_value());
    EXPECT_EQ(a.dbPic0->size(), QSize(4, 3));
    ASSERT_TRUE(a.dbPic4.has_value());
    EXPECT_EQ(a.dbPic4->size(), QSize(2, 5));
    EXPECT_FALSE(a.dbPic1.has_value());
    EXPECT_EQ(a.dbPicCaption0, QStringLiteral("Ch`amp"));  // as stored
    EXPECT_EQ(a.dbPicCaption4, QStringLiteral("Side"));
    EXPECT_TRUE(a.dbPicCaption1.isEmpty());

    // Without a pictures row, or without a database, nothing changes.
    Animal b;
    b.dbPic0 = QImage(1, 1, QImage::Format_RGB32);
    b.dbPicCaption0 = QStringLiteral("kept");
    b.setAnimal(db.connection(), settings, none, true, dictionary.get());
    EXPECT_TRUE(b.dbPic0.has_value());
    EXPECT_EQ(b.dbPicCaption0, QStringLiteral("kept"));
    b.id = bella;
    db::Connection closed;
    b.refreshdbPictures(closed);
    EXPECT_EQ(b.dbPic0->size(), QSize(1, 1));
    EXPECT_EQ(b.dbPicCaption0, QStringLiteral("kept"));
}

TEST_F(AnimalPicturesTest, ALoadThroughAGivenConnectionCanLeaveThePicturesOut)
{
    addFiles({"Bella(0).jpg"});
    const QString bella = addAnimal(QString(), QStringLiteral("Bella"));
    db.exec(QStringLiteral("INSERT INTO pictures (nameId, pic0, pic0caption) VALUES (?, ?, ?)"),
            {bella, pngBytes(4, 3), QStringLiteral("Champ")});
    db.exec(QStringLiteral("INSERT INTO weights (nameId, weightDate, weight) VALUES (?, '2024-01-05', '12.5')"), {bella});
    settings.weightMeasure = QStringLiteral("kilograms");

    struct Case {
        const char* what;
        bool ownConnection;  // a second connection on the same file
        bool withPictures;
    };
    const Case cases[] = {
        {"the program's connection, with pictures", false, true},
        {"the program's connection, without pictures", false, false},
        {"an own connection, without pictures", true, false},
        {"an own connection, with pictures", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db::Connection own;
        if (c.ownConnection) {
            ASSERT_TRUE(own.open(db.path(), TestDatabase::key));
        }
        Animal a;
        a.setAnimal(c.ownConnection ? own : db.connection(), settings, bella, true, dictionary.get(), c.withPictures);
        EXPECT_EQ(a.id, bella);
        EXPECT_EQ(a.titleName, QStringLiteral("Bella"));
        EXPECT_EQ(a.weight, QStringLiteral("12.5 kilograms ( 05/01/2024 )"));
        EXPECT_EQ(a.dbPic0.has_value(), c.withPictures);
        EXPECT_EQ(a.dbPicCaption0, c.withPictures ? QStringLiteral("Champ") : QString());
        EXPECT_EQ(a.picture, c.withPictures ? picture(QStringLiteral("Bella(0).jpg")) : QString());
    }
}

TEST_F(AnimalPicturesTest, AnUnreadablePictureEndsTheRefresh)
{
    const QString bella = addAnimal(QString(), QStringLiteral("Bella"));
    db.exec(QStringLiteral("INSERT INTO pictures (nameId, pic0, pic1, pic2, pic3, pic0caption) VALUES (?, ?, ?, ?, ?, ?)"),
            {bella, pngBytes(4, 3), QVariant(), QByteArray("not a picture"), pngBytes(2, 2), QStringLiteral("new")});
    Animal a;
    a.id = bella;
    a.dbPic3 = QImage(1, 1, QImage::Format_RGB32);
    a.dbPicCaption0 = QStringLiteral("kept");
    a.refreshdbPictures(db.connection());
    EXPECT_EQ(a.dbPic0->size(), QSize(4, 3));
    EXPECT_FALSE(a.dbPic1.has_value());
    EXPECT_EQ(a.dbPic3->size(), QSize(1, 1));
    EXPECT_EQ(a.dbPicCaption0, QStringLiteral("kept"));
}

TEST_F(AnimalPicturesTest, DeleteRemovesTheAnimalsFilesAndRowOnly)
{
    addFiles({"Bella(0).jpg", "Bella(3)[At the show].jpg", "bella(5).jpg", "Bella (2)(0).jpg", "Bella.jpg",
              "Bella(9).jpg", "notes.txt"});
    const QString bella = addAnimal(QString(), QStringLiteral("Bella"));
    const QString second = addAnimal(QString(), QStringLiteral("Bella (2)"));
    db.exec(QStringLiteral("INSERT INTO pictures (nameId, pic0caption) VALUES (?, 'a'), (?, 'b')"), {bella, second});

    Animal a = loaded(bella);
    a.DeletePictures(db.connection(), pictures, dictionary);
    EXPECT_EQ(filesLeft(), QStringList({"Bella (2)(0).jpg", "Bella(9).jpg", "Bella.jpg", "notes.txt"}));
    EXPECT_EQ(pictureRows(bella), 0);
    EXPECT_EQ(pictureRows(second), 1);

    Animal c = loaded(second);
    c.DeletePictures(db.connection(), pictures, dictionary);
    EXPECT_EQ(filesLeft(), QStringList({"Bella(9).jpg", "Bella.jpg", "notes.txt"}));
    EXPECT_EQ(pictureRows(second), 0);
}

// Whatever the caption of a file the panel shows for the animal holds (a "]",
// brackets of its own, a blank before it, a name the program wrote itself),
// the file goes with the animal; the files of other animals stay.
TEST_F(AnimalPicturesTest, DeleteRemovesEveryFileThePanelShowsForTheAnimal)
{
    struct Case {
        const char* label;
        QString name;
        int slot;
        QString file;
    };
    const std::vector<Case> cases{
        {"brackets in the name and the caption", "Max [II]", 1, "Max [II](1)[Best [in] show].jpg"},
        {"a blank before the caption", "Bo", 2, "Bo(2) [Cert].jpg"},
        {"a closing bracket inside the caption", "Star", 6, "Star(6)[x]y].jpg"},
        {"the name the export writes", "_Rex", 1,
         displayGraphics::storedPictureFileName(QString(), QStringLiteral("_Rex"), 1, QStringLiteral("x]y"))},
    };
    const QStringList others{"Bo (2)(2) [Cert].jpg", "Max(1)[II].jpg", "Starling(6)[x]y].jpg"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        db.exec(QStringLiteral("DELETE FROM tree"));
        for (const QString& name : filesLeft()) ASSERT_TRUE(QFile::remove(picture(name)));
        addFiles(QStringList(others) << c.file);
        const QString id = addAnimal(QString(), c.name);
        for (const QString& other : {QStringLiteral("Bo (2)"), QStringLiteral("Starling")}) addAnimal(QString(), other);

        Animal a = loaded(id);
        ASSERT_EQ(QFileInfo(a.picturePath(c.slot)).fileName(), c.file) << "the panel shows the file for the animal";
        a.DeletePictures(db.connection(), pictures, dictionary);
        EXPECT_EQ(filesLeft(), others);

        // A later animal given the name shows nothing of it.
        db.exec(QStringLiteral("DELETE FROM tree WHERE id = ?"), {id});
        Animal later = loaded(addAnimal(QString(), c.name));
        EXPECT_TRUE(later.picturePath(c.slot).isEmpty());
    }
}

TEST_F(AnimalPicturesTest, DeleteKeepsFilesAnotherAnimalStillNames)
{
    struct Case {
        const char* label;
        QString prefix, name;            // the animal deleted
        QString otherPrefix, otherName;  // another animal with the same file base
        QString file;
    };
    const std::vector<Case> cases{
        {"same name", "", "Bella", "", "Bella", "Bella(0).jpg"},
        {"other letter case", "Ch", "Bella", "CH", "bella", "Ch_Bella(1).jpg"},
        {"split differently", "X", "Y_Z", "X_Y", "Z", "X_Y_Z(2).jpg"},
        {"blanks around", "", "Bella", " ", "Bella\t", "Bella(3).jpg"},
        {"escaped characters", "", "Tom -chr38- Jerry", "", "Tom -chr38- Jerry", "Tom -chr38- Jerry(4).jpg"},
        {"an apostrophe stored plainly", "", "O`Hara", "", "O'Hara", "O`Hara(5).jpg"},
        {"a letter beyond ASCII", "", "Zoë", "", "ZOË", "Zoë(6).jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        addFiles({c.file});
        const QString id = addAnimal(c.prefix, c.name);
        const QString other = addAnimal(c.otherPrefix, c.otherName);
        db.exec(QStringLiteral("INSERT INTO pictures (nameId) VALUES (?)"), {id});

        Animal a = loaded(id);
        a.DeletePictures(db.connection(), pictures, dictionary);
        EXPECT_TRUE(QFile::exists(picture(c.file)));
        EXPECT_EQ(pictureRows(id), 0);

        // Once the other record has gone too, its files go with it.
        db.exec(QStringLiteral("DELETE FROM tree WHERE id = ?"), {id});
        Animal b = loaded(other);
        b.DeletePictures(db.connection(), pictures, dictionary);
        EXPECT_FALSE(QFile::exists(picture(c.file)));
        db.exec(QStringLiteral("DELETE FROM tree"));
    }
}

TEST_F(AnimalPicturesTest, ARefusedDeleteOfTheStoredPicturesIsLoggedWithoutAMessage)
{
    addFiles({"Bella(0).jpg"});
    const QString bella = addAnimal(QString(), QStringLiteral("Bella"));
    db.exec(QStringLiteral("INSERT INTO pictures (nameId) VALUES (?)"), {bella});
    db.exec(QStringLiteral("CREATE TRIGGER keepPictures BEFORE DELETE ON pictures "
                           "BEGIN SELECT RAISE(ABORT, 'pictures are kept'); END"));

    Animal a = loaded(bella);
    a.DeletePictures(db.connection(), pictures, dictionary);
    EXPECT_TRUE(filesLeft().isEmpty());  // the files went all the same
    EXPECT_EQ(pictureRows(bella), 1);
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(QString::fromUtf8(testfiles::readFile(Error::logFilePath())),
              QStringLiteral("Animal.DeletePictures: The stored pictures of the animal %1 were not deleted: "
                             "pictures are kept\n")
                  .arg(bella));
}

TEST_F(AnimalPicturesTest, AnAnimalNeverLoadedDeletesNoFiles)
{
    addFiles({"(0).jpg", "_(1).jpg"});
    Animal a;
    a.DeletePictures(db.connection(), pictures, dictionary);
    EXPECT_EQ(filesLeft(), QStringList({"(0).jpg", "_(1).jpg"}));
}

}  // namespace
