#include "data/certificate/certificatepictures.h"

#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/pictures/displaygraphics.h"

#include "support/basevarguard.h"
#include "support/picturefolder.h"
#include "support/testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

class CertificatePictures : public PictureFolderTest {
protected:
    void SetUp() override
    {
        PictureFolderTest::SetUp();
        baseVar().VelmoranFolder = dataFolder.path();  // the error log's folder
        ASSERT_TRUE(sources.isValid());
        settings.storePhotos = QStringLiteral("False");
        herdSettings.pictureQuality = QStringLiteral("320");
        pictures = displayGraphics::buildPictureDictionary(folder);
    }

    void choose(const QString& prefix, const QString& name)
    {
        const QString id = addAnimal(prefix, name);
        animal = std::make_shared<Animal>();
        animal->setAnimal(db.connection(), herdSettings, id, true, pictures.get());
    }
    // A picture file outside the data folder.
    QString source(const QString& fileName, int width = 40, int height = 30, const char* format = nullptr)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString file = sources.filePath(fileName);
        EXPECT_TRUE(image.save(file, format));
        return file;
    }
    // Every file below the data folder, by its path relative to it.
    QStringList filesBelowDataFolder() const
    {
        QStringList found;
        QDirIterator it(dataFolder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) found << QDir(dataFolder.path()).relativeFilePath(it.next());
        found.sort();
        return found;
    }
    static QByteArray formatOf(const QString& path) { return QImageReader(path).format(); }

    BaseVarGuard baseGuard;
    QTemporaryDir sources;
    User settings;
    User herdSettings;  // the settings the animal is loaded with
    displayGraphics::DictionaryHolder pictures;
    std::shared_ptr<Animal> animal;  // the animal that gets the main picture
};

TEST_F(CertificatePictures, AMainPictureIsNamedByTheLookupKeyAndFoundAfterTheReload)
{
    choose(QStringLiteral("Ch"), QStringLiteral("Bella"));
    testfiles::writeFile(path(QStringLiteral("Ch_Bella(0).jpg")), "older picture");
    const QString chosen = source(QStringLiteral("bella.png"), 1600, 1200);

    ASSERT_EQ(certificatePictures::writeMainPictureFile(folder, pictures, *animal, chosen, QStringLiteral("Show winner")),
              certificatePictures::Outcome::Changed);

    EXPECT_EQ(certificatePictures::descriptionPrompt(),
              QStringLiteral("If you want to you can enter a description below for your picture.\n"
                             "No name needed - don't use characters [ ] ( ) \\ / : * ? < > |"));
    const QString written = path(QStringLiteral("Ch_Bella(0) [Show winner].jpg"));
    EXPECT_EQ(formatOf(written), QByteArray("jpeg"));
    EXPECT_EQ(QImage(written).size(), QSize(800, 600));
    EXPECT_EQ(testfiles::readFile(path(QStringLiteral("Ch_Bella(0).jpg"))), QByteArray("older picture"));
    animal->setAnimal(db.connection(), herdSettings, animal->id, true, pictures.get());
    EXPECT_EQ(QFileInfo(animal->picture).fileName(), QStringLiteral("Ch_Bella(0) [Show winner].jpg"));
}

TEST_F(CertificatePictures, NamesFromTheRecordsStayInsideThePictureFolder)
{
    struct Case {
        QString prefix;
        QString name;
        QString description;
        bool written;  // else refused with a message
    };
    const std::vector<Case> cases{
        {"a/b", "..", "../../up", true},
        {"", "Bella", "/etc/passwd", true},
        {"x", "../../escape", "..", true},
        // A name that would make a hidden file has its leading dots coded.
        {"", "../../escape", "x", true},
    };
    const QString chosen = source(QStringLiteral("any.jpg"));
    for (const Case& c : cases) {
        SCOPED_TRACE((c.prefix + QLatin1Char('|') + c.name + QLatin1Char('|') + c.description).toStdString());
        choose(c.prefix, c.name);
        const QStringList before = filesBelowDataFolder();
        const qsizetype messagesBefore = msgs.texts().size();
        ASSERT_EQ(certificatePictures::writeMainPictureFile(folder, pictures, *animal, chosen, c.description),
                  c.written ? certificatePictures::Outcome::Changed : certificatePictures::Outcome::Failed);
        const QStringList after = filesBelowDataFolder();
        ASSERT_EQ(after.size(), before.size() + (c.written ? 1 : 0));
        EXPECT_EQ(msgs.texts().size(), messagesBefore + (c.written ? 0 : 1));
        for (const QString& file : after)
            EXPECT_TRUE(file.startsWith(QLatin1String("Pictures/")) && file.count(QLatin1Char('/')) == 1) << file.toStdString();
        if (!c.written) continue;
        animal->setAnimal(db.connection(), herdSettings, animal->id, true, pictures.get());
        EXPECT_TRUE(QFileInfo::exists(animal->picture)) << "the reload finds the new picture";
    }
}

TEST_F(CertificatePictures, TheChosenFileThatIsAlreadyTheMainPictureStaysAsItIs)
{
    choose(QString(), QStringLiteral("Bella"));
    const QString own = path(QStringLiteral("Bella(0).jpg"));
    ASSERT_TRUE(QImage(source(QStringLiteral("b.png"))).save(own, "PNG"));
    const QByteArray bytes = testfiles::readFile(own);
    EXPECT_EQ(certificatePictures::writeMainPictureFile(folder, pictures, *animal, own, QString()), certificatePictures::Outcome::Changed);
    EXPECT_EQ(testfiles::readFile(own), bytes);
}

TEST_F(CertificatePictures, InTheDatabaseALargeBackgroundIsShrunkKeepingItsProportions)
{
    settings.storePhotos = QStringLiteral("True");
    const std::vector<std::pair<QSize, QSize>> cases{{{4000, 3000}, {3200, 2400}}, {{1000, 800}, {1000, 800}}};
    for (const auto& [size, kept] : cases) {
        const QString chosen = source(QStringLiteral("back.png"), size.width(), size.height());
        const std::optional<certificatePictures::Background> background = certificatePictures::customBackground(settings, folder, chosen);
        ASSERT_TRUE(background);
        EXPECT_EQ(background->picture.size(), kept);
        EXPECT_TRUE(background->name.isEmpty());
    }
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_F(CertificatePictures, AFileBackgroundIsCopiedUnderItsOwnNameReplacingAnOlderOne)
{
    testfiles::writeFile(path(QStringLiteral("Roses.jpg")), "older roses");
    const QString chosen = source(QStringLiteral("Roses.jpg"));
    const QByteArray bytes = testfiles::readFile(chosen);
    const std::optional<certificatePictures::Background> background = certificatePictures::customBackground(settings, folder, chosen);
    ASSERT_TRUE(background);
    EXPECT_EQ(background->name, QStringLiteral("Roses.jpg"));
    EXPECT_TRUE(background->picture.isNull());
    EXPECT_EQ(testfiles::readFile(path(QStringLiteral("Roses.jpg"))), bytes);
}

TEST_F(CertificatePictures, AFailedBackgroundCopyIsReportedAndLeavesTheOldFile)
{
    testfiles::writeFile(path(QStringLiteral("Roses.jpg")), "older roses");
    // A folder cannot be copied as a file.
    const QString chosen = sources.filePath(QStringLiteral("Roses.jpg"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    EXPECT_FALSE(certificatePictures::customBackground(settings, folder, chosen));
    ASSERT_EQ(msgs.texts().size(), 1);
    EXPECT_TRUE(msgs.texts().constFirst().contains(QLatin1String("Roses.jpg")));
    EXPECT_EQ(testfiles::readFile(path(QStringLiteral("Roses.jpg"))), QByteArray("older roses"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Roses.jpg")});
}

TEST_F(CertificatePictures, ABackgroundAlreadyInThePictureFolderIsUsedInPlace)
{
    const QString own = path(QStringLiteral("Roses.jpg"));
    testfiles::writeFile(own, "roses");
    const std::optional<certificatePictures::Background> background = certificatePictures::customBackground(settings, folder, own);
    ASSERT_TRUE(background);
    EXPECT_EQ(background->name, QStringLiteral("Roses.jpg"));
    EXPECT_EQ(testfiles::readFile(own), QByteArray("roses"));
}


// The stored main pictures of the asked animals: every row of theirs, the
// highest row id first, with the bytes or only whether a picture is there.
TEST_F(CertificatePictures, StoredMainPicturesOfTheAskedAnimalsHighestRowFirst)
{
    const QByteArray jpeg = QByteArrayLiteral("\xff\xd8 picture");
    const QVariant null;
    struct Row {
        int id;
        QVariant nameId;
        QVariant pic0;
    };
    const std::vector<Row> rows{
        {1, "5", jpeg}, {2, "5", null}, {3, "07", QByteArray()}, {4, "8", jpeg}, {5, "9", jpeg}, {6, null, jpeg},
    };
    for (const Row& row : rows)
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO pictures (id, nameId, pic0) VALUES (?, ?, ?)"),
                            {row.id, row.nameId, row.pic0}));
    const QVariantList asked{QStringLiteral("5"), QStringLiteral("07"), QStringLiteral("8"), QStringLiteral("404")};

    struct Expected {
        QString animalId;
        QByteArray bytes;
        bool present;
    };
    struct Case {
        bool withBytes;
        std::vector<Expected> expected;
    };
    const std::vector<Case> cases{
        {true, {{"8", jpeg, true}, {"07", {}, false}, {"5", {}, false}, {"5", jpeg, true}}},
        // An empty picture is still a stored value.
        {false, {{"8", {}, true}, {"07", {}, true}, {"5", {}, false}, {"5", {}, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withBytes);
        const std::vector<certificatePictures::StoredMainPicture> read =
            certificatePictures::storedMainPictures(db.connection(), asked, c.withBytes);
        ASSERT_EQ(read.size(), c.expected.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(read[i].animalId, c.expected[i].animalId);
            EXPECT_EQ(read[i].bytes, c.expected[i].bytes);
            EXPECT_EQ(read[i].present, c.expected[i].present);
        }
        EXPECT_TRUE(certificatePictures::storedMainPictures(db.connection(), {}, c.withBytes).empty());
        db::Connection closed;
        EXPECT_TRUE(certificatePictures::storedMainPictures(closed, asked, c.withBytes).empty());
    }
}

} // namespace
