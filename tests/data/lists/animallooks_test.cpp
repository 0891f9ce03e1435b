// The looks the search list paints beside its names, read for the rows it
// shows: the stored sex, the breeder's own stock, the first stored photo.
#include "data/lists/animallooks.h"

#include "data/db/errorlog.h"
#include "support/animalrow.h"
#include "support/insertrow.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

class AnimalLooks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        baseVar().VelmoranFolder = folder.path(); // the error log lies here
        Error::clearLog();
    }

    db::Connection& connection() { return database.connection(); }

    QString addPicture(const QString& animalId, const QVariant& bytes)
    {
        return insertRow(connection(), QStringLiteral("pictures"),
                         std::vector<std::pair<const char*, QVariant>>{{"nameId", animalId}, {"pic0", bytes}});
    }

    static QByteArray png(const QSize& size, Qt::GlobalColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        EXPECT_TRUE(buffer.open(QIODevice::WriteOnly));
        EXPECT_TRUE(image.save(&buffer, "PNG"));
        return bytes;
    }

    BaseVarGuard guard;
    QTemporaryDir folder;
    TestDatabase database;
};

TEST_F(AnimalLooks, EachAnimalBringsItsSexAsStoredAndWhetherItIsTheBreedersOwnStock)
{
    struct Case {
        const char* name;
        const char* sex;
        const char* owner;
        const char* deceased;
        const char* sold;
        bool myStock;
    };
    const Case cases[] = {
        {"Own buck", "male", "True", "False", "False", true},
        {"Own doe", "Female", "True", "False", "False", true},
        {"Own wether", "neutered", "True", "False", "False", true},
        {"Visitor", "male", "False", "False", "False", false},
        {"Gone", "female", "True", "True", "False", false},
        {"Sold on", "female", "True", "False", "True", false},
        {"No sex", "", "True", "False", "False", true},
    };
    QStringList ids;
    std::map<QString, const Case*> byId;
    for (const Case& c : cases) {
        AnimalRow row;
        row.name = QString::fromLatin1(c.name);
        row.sex = QString::fromLatin1(c.sex);
        row.owner = QString::fromLatin1(c.owner);
        row.deceased = QString::fromLatin1(c.deceased);
        row.sold = QString::fromLatin1(c.sold);
        const QString id = insertAnimalRow(connection(), row);
        ASSERT_FALSE(id.isEmpty());
        ids << id;
        byId[id] = &c;
    }
    ids << QStringLiteral("9999"); // no such animal

    const std::vector<lists::AnimalLook> looks = lists::animalLooks(connection(), ids);
    ASSERT_EQ(looks.size(), std::size(cases));
    for (const lists::AnimalLook& look : looks) {
        ASSERT_TRUE(byId.count(look.id)) << look.id.toStdString();
        const Case& c = *byId[look.id];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(look.storedSex, QString::fromLatin1(c.sex));
        EXPECT_EQ(look.myStock, c.myStock);
    }
}

// More ids than one statement takes: the looks come in groups, none lost.
TEST_F(AnimalLooks, ALongListOfIdsIsReadInGroupsWithNoneLost)
{
    QStringList ids;
    QStringList present;
    for (int n = 0; n < 1300; ++n) {
        if (n % 400 == 7) {
            AnimalRow row;
            row.name = QStringLiteral("Animal %1").arg(n);
            const QString id = insertAnimalRow(connection(), row);
            ASSERT_FALSE(id.isEmpty());
            ids << id;
            present << id;
        } else {
            ids << QString::number(100000 + n);
        }
    }
    QStringList read;
    for (const lists::AnimalLook& look : lists::animalLooks(connection(), ids)) read << look.id;
    read.sort();
    present.sort();
    EXPECT_EQ(read, present);
    EXPECT_TRUE(lists::animalLooks(connection(), {}).empty());
}

TEST_F(AnimalLooks, TheFirstStoredPhotoIsTheFirstRowThatHoldsOne)
{
    AnimalRow row;
    row.name = QStringLiteral("Pictured");
    const QString pictured = insertAnimalRow(connection(), row);
    row.name = QStringLiteral("Bad bytes");
    const QString badBytes = insertAnimalRow(connection(), row);
    row.name = QStringLiteral("Plain");
    const QString plain = insertAnimalRow(connection(), row);
    ASSERT_FALSE(addPicture(pictured, QVariant()).isEmpty()); // a row whose slot is empty comes first
    ASSERT_FALSE(addPicture(pictured, png(QSize(30, 20), Qt::red)).isEmpty());
    ASSERT_FALSE(addPicture(pictured, png(QSize(5, 5), Qt::blue)).isEmpty());
    ASSERT_FALSE(addPicture(badBytes, QByteArrayLiteral("not a picture")).isEmpty());

    const struct {
        QString id;
        QSize size;  // empty: no picture
    } cases[] = {
        {pictured, QSize(30, 20)},
        {badBytes, QSize()},
        {plain, QSize()},
        {QString(), QSize()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        const QImage photo = lists::firstStoredPhoto(connection(), c.id);
        EXPECT_EQ(photo.isNull(), c.size.isEmpty());
        if (!photo.isNull()) {
            EXPECT_EQ(photo.size(), c.size);
            EXPECT_EQ(photo.pixelColor(0, 0), QColor(Qt::red));
        }
    }
}

TEST_F(AnimalLooks, ARefusedReadIsLoggedAndGivesNothing)
{
    AnimalRow row;
    row.name = QStringLiteral("Any");
    const QString id = insertAnimalRow(connection(), row);
    ASSERT_TRUE(database.exec(QStringLiteral("DROP TABLE pictures")));
    EXPECT_TRUE(lists::firstStoredPhoto(connection(), id).isNull());
    ASSERT_TRUE(database.exec(QStringLiteral("ALTER TABLE tree RENAME TO tree_gone")));
    EXPECT_TRUE(lists::animalLooks(connection(), {id}).empty());
    const QString log = QString::fromUtf8(testfiles::readFile(Error::logFilePath()));
    EXPECT_TRUE(log.contains(QLatin1String("lists.firstStoredPhoto"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("lists.animalLooks"))) << log.toStdString();
}

} // namespace
