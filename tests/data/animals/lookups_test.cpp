#include "data/animals/lookups.h"

#include "base/textnumbers.h"
#include "base/validate.h"

#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

namespace {

class LookupsTest : public ::testing::Test {
protected:
    struct Row {
        QString prefix{};
        QString name{};
        QString suffix{};
        QString sex{};
        QString dob{};
        QString dateDeceased{};
        QString sold{};
        QString deceased{};
        QString cage{};
        QString coi{};
        QString breed{};
        QString fatherId{};
        QString motherId{};
    };

    QString add(const Row& a)
    {
        db.exec(
            QStringLiteral("INSERT INTO tree (prefix, name, suffix, sex, dob, dateDeceased, sold, deceased, cage, coi, "
                           "breed, fatherId, motherId) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {a.prefix, a.name, a.suffix, a.sex, a.dob, a.dateDeceased, a.sold, a.deceased, a.cage, a.coi, a.breed,
             a.fatherId, a.motherId});
        return QString::number(db.connection().lastInsertId());
    }

    BaseVarGuard guard;
    TestDatabase db;
    ScriptedMessages msgs;
};

TEST_F(LookupsTest, GetNameInItsFiveForms)
{
    const QString chBella = add({.prefix = QStringLiteral("Ch"), .name = QStringLiteral("Bella")});
    const QString bella = add({.name = QStringLiteral("Bella")});
    const QString full =
        add({.prefix = QStringLiteral("Ch"), .name = QStringLiteral("Bella"), .suffix = QStringLiteral("JW")});
    const QString noName = add({.prefix = QStringLiteral("Ch"), .suffix = QStringLiteral("JW")});
    const QString quoted = add({.prefix = QStringLiteral("O`Neill"),
                                .name = QStringLiteral("Rosie`s -chr38- Co"),
                                .suffix = QStringLiteral("-chr47-2")});
    const QString nulls = QStringLiteral("99");
    db.exec(QStringLiteral("INSERT INTO tree (id) VALUES (99)"));  // prefix, name and suffix NULL

    struct Case {
        QString id;
        QString format;
        QString expected;
    };
    const std::vector<Case> cases{
        {chBella, QStringLiteral("titleName"), QStringLiteral("Ch Bella")},
        {chBella, QStringLiteral("prefixName"), QStringLiteral("Ch Bella")},
        {chBella, QStringLiteral("bracketTitleName"), QStringLiteral("Bella (Ch)")},
        {chBella, QStringLiteral("name"), QStringLiteral("Bella")},
        {chBella, QStringLiteral("dbName"), QStringLiteral("Bella")},
        {bella, QStringLiteral("titleName"), QStringLiteral("Bella")},
        {bella, QStringLiteral("prefixName"), QStringLiteral("Bella")},
        {bella, QStringLiteral("bracketTitleName"), QStringLiteral("Bella")},
        {full, QStringLiteral("titleName"), QStringLiteral("Ch Bella JW")},
        {full, QStringLiteral("prefixName"), QStringLiteral("Ch Bella")},
        {full, QStringLiteral("bracketTitleName"), QStringLiteral("Bella (Ch)")},  // no suffix
        {noName, QStringLiteral("titleName"), QStringLiteral("Ch  JW")},           // inner blanks stay
        {noName, QStringLiteral("bracketTitleName"), QStringLiteral(" (Ch)")},     // not trimmed
        {quoted, QStringLiteral("name"), QStringLiteral("Rosie's & Co")},
        {quoted, QStringLiteral("titleName"), QStringLiteral("O'Neill Rosie's & Co /2")},
        {quoted, QStringLiteral("prefixName"), QStringLiteral("O'Neill Rosie's & Co")},
        {quoted, QStringLiteral("bracketTitleName"), QStringLiteral("Rosie's & Co (O'Neill)")},
        {quoted, QStringLiteral("dbName"), QStringLiteral("Rosie`s -chr38- Co")},
        {nulls, QStringLiteral("titleName"), QString()},
        {nulls, QStringLiteral("bracketTitleName"), QString()},
        // Format words in any letter case; unknown words give nothing.
        {full, QStringLiteral("titlename"), QStringLiteral("Ch Bella JW")},
        {full, QStringLiteral("TITLENAME"), QStringLiteral("Ch Bella JW")},
        {full, QStringLiteral("Titlename"), QStringLiteral("Ch Bella JW")},
        {full, QStringLiteral("DBNAME"), QStringLiteral("Bella")},
        {full, QStringLiteral("fullName"), QString()},
        {full, QString(), QString()},
        // Ids that match no row, or none at all.
        {QStringLiteral("12345"), QStringLiteral("titleName"), QString()},
        {QStringLiteral("12345"), QStringLiteral("dbName"), QString()},
        {QStringLiteral("abc"), QStringLiteral("name"), QString()},
        {QString(), QStringLiteral("titleName"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.id + QLatin1Char(' ') + c.format).toStdString());
        EXPECT_EQ(dataConnect::getName(db.connection(), c.id, c.format), c.expected);
        EXPECT_EQ(dataConnect::getName(db.connection(), c.id, c.format, true), c.expected);  // the flag changes nothing
    }
    EXPECT_TRUE(msgs.texts().isEmpty());
}

// Many title names in one read give each name as the one-animal look-up
// does, across more ids than one statement binds; ids without a row are
// left out.
TEST_F(LookupsTest, TitleNamesOfManyAnimalsAsEachAlone)
{
    QStringList ids{
        add({.prefix = QStringLiteral("Ch"), .name = QStringLiteral("Bella")}),
        add({.name = QStringLiteral("Bella"), .suffix = QStringLiteral("JW")}),
        add({.prefix = QStringLiteral("Ch"), .suffix = QStringLiteral("JW")}),
        add({.prefix = QStringLiteral("O`Neill"), .name = QStringLiteral("Rosie`s -chr38- Co"),
             .suffix = QStringLiteral("-chr47-2")}),
        add({.name = QStringLiteral("  Max  ")}),
    };
    db.exec(QStringLiteral("INSERT INTO tree (id) VALUES (99)"));  // prefix, name and suffix NULL
    ids << QStringLiteral("99");
    // More animals than one statement binds, made in one statement.
    constexpr int kits = 1200;
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO tree (name) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL "
                                       "SELECT i + 1 FROM n WHERE i < ?) SELECT 'Kit ' || i FROM n"),
                        {kits - 1}));
    const qint64 lastKit = db.connection().lastInsertId();
    for (qint64 kit = lastKit - kits + 1; kit <= lastKit; ++kit) ids << QString::number(kit);
    const QStringList missing{QStringLiteral("12345"), QStringLiteral("abc")};

    const QHash<QString, QString> names = dataConnect::getTitleNames(db.connection(), ids + missing);
    EXPECT_EQ(names.size(), ids.size());
    for (const QString& id : ids) {
        SCOPED_TRACE(id.toStdString());
        ASSERT_TRUE(names.contains(id));
        EXPECT_EQ(names.value(id), dataConnect::getName(db.connection(), id, QStringLiteral("titleName")));
    }
    EXPECT_EQ(names.value(ids.at(3)), QStringLiteral("O'Neill Rosie's & Co /2"));
    EXPECT_EQ(names.value(ids.last()), QStringLiteral("Kit 1199"));
    for (const QString& id : missing) EXPECT_FALSE(names.contains(id)) << id.toStdString();
    EXPECT_TRUE(dataConnect::getTitleNames(db.connection(), {}).isEmpty());
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(LookupsTest, GetIdFromName)
{
    const QString chBella = add({.prefix = QStringLiteral("Ch"), .name = QStringLiteral("Bella")});
    const QString bellaJw = add({.name = QStringLiteral("Bella"), .suffix = QStringLiteral("JW")});
    const QString rosie = add({.prefix = QStringLiteral("O`Neill"), .name = QStringLiteral("Rosie`s")});
    struct Case {
        QString name, prefix, suffix, expected;
    };
    const std::vector<Case> cases{
        {QStringLiteral("Bella"), QString(), QString(), chBella},  // the first the database yields
        {QStringLiteral("Bella"), QStringLiteral("Ch"), QString(), chBella},
        {QStringLiteral("Bella"), QString(), QStringLiteral("JW"), bellaJw},
        {QStringLiteral("Bella"), QStringLiteral("Ch"), QStringLiteral("JW"), QString()},
        {QStringLiteral("Bella"), QStringLiteral("ch"), QString(), QString()},  // case counts
        {QStringLiteral("bella"), QString(), QString(), QString()},
        {QStringLiteral("Rosie's"), QString(), QString(), rosie},  // typed apostrophe, stored backtick
        {QStringLiteral("Rosie's"), QStringLiteral("O'Neill"), QString(), rosie},
        {QStringLiteral("Max"), QString(), QString(), QString()},
        {QStringLiteral("Bella' OR '1'='1"), QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.name + QLatin1Char('|') + c.prefix + QLatin1Char('|') + c.suffix).toStdString());
        EXPECT_EQ(dataConnect::getIdFromName(db.connection(), c.name, c.prefix, c.suffix), c.expected);
    }
}

TEST_F(LookupsTest, SingleValuesOfTheAnimalsRow)
{
    const QString full = add({.prefix = QStringLiteral("Ch"),
                              .name = QStringLiteral("Bella"),
                              .suffix = QStringLiteral("O`Hara"),
                              .sex = QStringLiteral("female"),
                              .dob = QStringLiteral("2020-05-17"),
                              .dateDeceased = QStringLiteral("2024-01-02"),
                              .sold = QStringLiteral("true"),
                              .deceased = QStringLiteral("TRUE"),
                              .cage = QStringLiteral("Pen -chr47- 2"),
                              .coi = QStringLiteral("12.5")});
    const QString bare = add({.name = QStringLiteral("Max"),
                              .sold = QStringLiteral("False"),
                              .deceased = QStringLiteral("yes"),
                              .coi = QStringLiteral("n/a")});
    const QString missing = QStringLiteral("12345");
    const QDateTime dob(QDate(2020, 5, 17), QTime(0, 0));
    const QDateTime died(QDate(2024, 1, 2), QTime(0, 0));

    struct Case {
        QString id;
        QString prefix, bracketed, suffix, sex, cage;
        mysystem::Date dob, dateDeceased;
        bool sold, deceased;
        double coi;
    };
    const std::vector<Case> cases{
        {full, QStringLiteral("Ch"), QStringLiteral(" [Ch]"), QStringLiteral("O'Hara"), QStringLiteral("female"),
         QStringLiteral("Pen / 2"), dob, died, true, true, 12.5},
        {bare, QString(), QString(), QString(), QString(), QString(), std::nullopt, std::nullopt, false, false, 0},
        {missing, QString(), QString(), QString(), QString(), QString(), std::nullopt, std::nullopt, false, false, 0},
        {QString(), QString(), QString(), QString(), QString(), QString(), std::nullopt, std::nullopt, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        EXPECT_EQ(dataConnect::GetPrefix(db.connection(), c.id, false), c.prefix);
        EXPECT_EQ(dataConnect::GetPrefix(db.connection(), c.id, true), c.bracketed);
        EXPECT_EQ(dataConnect::GetSuffix(db.connection(), c.id), c.suffix);
        EXPECT_EQ(dataConnect::getSex(db.connection(), c.id), c.sex);
        EXPECT_EQ(dataConnect::getCage(db.connection(), c.id), c.cage);
        EXPECT_EQ(dataConnect::GetDob(db.connection(), c.id), c.dob);
        EXPECT_EQ(dataConnect::GetDateDeceased(db.connection(), c.id), c.dateDeceased);
        EXPECT_EQ(dataConnect::getSoldStatus(db.connection(), c.id), c.sold);
        EXPECT_EQ(dataConnect::getDeceasedStatus(db.connection(), c.id), c.deceased);
        EXPECT_DOUBLE_EQ(dataConnect::getSavedCOI(db.connection(), c.id), c.coi);
    }
}

// One read of the animal's row gives each value as its own look-up did:
// names in display form, sex and parents as stored, the date of birth read
// from its stored text.
TEST_F(LookupsTest, ReadAnimalGivesWhatEachLookUpGave)
{
    const QString full = add({.prefix = QStringLiteral("O`Neill"),
                              .name = QStringLiteral("Rosie`s -chr38- Co"),
                              .suffix = QStringLiteral("-chr47-2"),
                              .sex = QStringLiteral("Fe`male"),
                              .dob = QStringLiteral("2020-05-17"),
                              .coi = QStringLiteral("12.5 -chr47-"),
                              .breed = QStringLiteral("Rex -chr47- Satin"),
                              .fatherId = QStringLiteral("12"),
                              .motherId = QStringLiteral(" 13")});
    const QString noPrefix = add({.name = QStringLiteral("Max"), .suffix = QStringLiteral("JW"),
                                  .dob = QStringLiteral("17/05/2020")});
    const QString noName = add({.prefix = QStringLiteral("Ch"), .suffix = QStringLiteral("JW")});
    // A date column reads a number in: it comes back as the number's text.
    const QString numberDob = add({.name = QStringLiteral("Kit"), .dob = QStringLiteral("20200517")});
    db.exec(QStringLiteral("INSERT INTO tree (id) VALUES (99)"));  // every column NULL
    const QString nulls = QStringLiteral("99");

    struct Case {
        QString id;
        bool found;
        QString prefix, name, suffix, storedPrefix, storedName, title, prefixName, bracketed, sex, dobText, breed, father, mother;
    };
    const std::vector<Case> cases{
        {full, true, QStringLiteral("O'Neill"), QStringLiteral("Rosie's & Co"), QStringLiteral("/2"),
         QStringLiteral("O`Neill"), QStringLiteral("Rosie`s -chr38- Co"), QStringLiteral("O'Neill Rosie's & Co /2"),
         QStringLiteral("O'Neill Rosie's & Co"), QStringLiteral("Rosie's & Co (O'Neill)"), QStringLiteral("Fe`male"),
         QStringLiteral("2020-05-17"), QStringLiteral("Rex / Satin"), QStringLiteral("12"), QStringLiteral(" 13")},
        {noPrefix, true, QString(), QStringLiteral("Max"), QStringLiteral("JW"), QString(), QStringLiteral("Max"),
         QStringLiteral("Max JW"), QStringLiteral("Max"), QStringLiteral("Max"), QString(),
         QStringLiteral("17/05/2020"), QString(), QString(), QString()},
        {noName, true, QStringLiteral("Ch"), QString(), QStringLiteral("JW"), QStringLiteral("Ch"), QString(),
         QStringLiteral("Ch  JW"),
         QStringLiteral("Ch"), QStringLiteral(" (Ch)"), QString(), QString(), QString(), QString(), QString()},
        {numberDob, true, QString(), QStringLiteral("Kit"), QString(), QString(), QStringLiteral("Kit"),
         QStringLiteral("Kit"),
         QStringLiteral("Kit"), QStringLiteral("Kit"), QString(), QStringLiteral("20200517"), QString(), QString(),
         QString()},
        {nulls, true, QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
         QString(), QString(), QString(), QString(), QString()},
        {QStringLiteral("12345"), false, QString(), QString(), QString(), QString(), QString(), QString(), QString(),
         QString(), QString(), QString(), QString(), QString(), QString()},
        {QStringLiteral("abc"), false, QString(), QString(), QString(), QString(), QString(), QString(), QString(),
         QString(), QString(), QString(), QString(), QString(), QString()},
        {QString(), false, QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
         QString(), QString(), QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        const dataConnect::AnimalSummary animal = dataConnect::readAnimal(db.connection(), c.id);
        EXPECT_EQ(animal.found, c.found);
        EXPECT_EQ(animal.prefix, c.prefix);
        EXPECT_EQ(animal.name, c.name);
        EXPECT_EQ(animal.suffix, c.suffix);
        EXPECT_EQ(animal.storedPrefix, c.storedPrefix);
        EXPECT_EQ(animal.storedName, c.storedName);
        EXPECT_EQ(animal.titleName(), c.title);
        EXPECT_EQ(animal.prefixName(), c.prefixName);
        EXPECT_EQ(animal.bracketTitleName(), c.bracketed);
        EXPECT_EQ(animal.sex, c.sex);
        EXPECT_EQ(animal.dobText, c.dobText);
        EXPECT_EQ(animal.breed, c.breed);
        EXPECT_EQ(animal.fatherId, c.father);
        EXPECT_EQ(animal.motherId, c.mother);

        // The same as the look-ups of one value each.
        EXPECT_EQ(animal.titleName(), dataConnect::getName(db.connection(), c.id, QStringLiteral("titleName")));
        EXPECT_EQ(animal.bracketTitleName(),
                  dataConnect::getName(db.connection(), c.id, QStringLiteral("bracketTitleName")));
        EXPECT_EQ(animal.name, dataConnect::getName(db.connection(), c.id, QStringLiteral("name")));
        EXPECT_EQ(animal.storedName, dataConnect::getName(db.connection(), c.id, QStringLiteral("dbName")));
        EXPECT_EQ(animal.sex, dataConnect::getSex(db.connection(), c.id));
        EXPECT_DOUBLE_EQ(textnumbers::plainReading(animal.coi), dataConnect::getSavedCOI(db.connection(), c.id));
        EXPECT_EQ(animal.dob(), dataConnect::GetDob(db.connection(), c.id));
    }
    EXPECT_EQ(dataConnect::readAnimal(db.connection(), full).dob(), QDateTime(QDate(2020, 5, 17), QTime(0, 0)));
    EXPECT_EQ(dataConnect::readAnimal(db.connection(), full).coi, QStringLiteral("12.5 /"));
    EXPECT_EQ(dataConnect::readAnimal(db.connection(), nulls).dob(), std::nullopt);
    EXPECT_TRUE(msgs.texts().isEmpty());
}

// Many animals in one read give each as the read of one does, across more
// ids than one statement binds; ids without a row are left out.
TEST_F(LookupsTest, ReadAnimalsGivesEachAsReadAnimal)
{
    QVariantList ids{
        add({.prefix = QStringLiteral("O`Neill"), .name = QStringLiteral("Rosie`s -chr38- Co"),
             .suffix = QStringLiteral("-chr47-2"), .sex = QStringLiteral("female"), .dob = QStringLiteral("2020-05-17"),
             .breed = QStringLiteral("Rex"), .fatherId = QStringLiteral("12"), .motherId = QStringLiteral("13")}),
        add({.name = QStringLiteral("Max"), .dob = QStringLiteral("20200517")}),
    };
    db.exec(QStringLiteral("INSERT INTO tree (id) VALUES (99)"));  // every column NULL
    ids << QStringLiteral("99");
    constexpr int kits = 1200;
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO tree (name) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL "
                                       "SELECT i + 1 FROM n WHERE i < ?) SELECT 'Kit ' || i FROM n"),
                        {kits - 1}));
    const qint64 lastKit = db.connection().lastInsertId();
    for (qint64 kit = lastKit - kits + 1; kit <= lastKit; ++kit) ids << QString::number(kit);
    const QVariantList missing{QStringLiteral("12345"), QStringLiteral("abc")};

    const std::optional<QHash<QString, dataConnect::AnimalSummary>> animals =
        dataConnect::readAnimals(db.connection(), ids + missing);
    ASSERT_TRUE(animals);
    EXPECT_EQ(animals->size(), ids.size());
    for (const QVariant& id : ids) {
        SCOPED_TRACE(id.toString().toStdString());
        ASSERT_TRUE(animals->contains(id.toString()));
        EXPECT_EQ(animals->value(id.toString()), dataConnect::readAnimal(db.connection(), id.toString()));
    }
    EXPECT_EQ(animals->value(ids.at(0).toString()).titleName(), QStringLiteral("O'Neill Rosie's & Co /2"));
    EXPECT_EQ(animals->value(ids.last().toString()).name, QStringLiteral("Kit 1199"));
    for (const QVariant& id : missing) EXPECT_FALSE(animals->contains(id.toString())) << id.toString().toStdString();
    EXPECT_EQ(dataConnect::readEveryAnimal(db.connection()), animals);

    const std::optional<QHash<QString, dataConnect::AnimalSummary>> none = dataConnect::readAnimals(db.connection(), {});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());
    db::Connection closed;
    EXPECT_FALSE(dataConnect::readAnimals(closed, ids));
    EXPECT_FALSE(dataConnect::readEveryAnimal(closed));
    EXPECT_TRUE(msgs.texts().isEmpty());
}

// The texts a web page's data block carries come as stored, escapes and all.
TEST_F(LookupsTest, StoredTextsOfManyAnimalsAsStored)
{
    ASSERT_TRUE(db.exec(QStringLiteral(
        "INSERT INTO tree (id, name, callname, sex, dob, breed, ps, pd, colour, tag, prefix, suffix) VALUES "
        "(5, 'Rosie`s -chr38- Co', 'Ro', 'female', '2020-05-17', 'Rex', 'p`s', 'pd', 'Blue -chr47- Tan', 'T1', "
        "'O`Neill', 'JW'), (6, 'Max', NULL, NULL, 20200517, NULL, NULL, NULL, NULL, NULL, NULL, NULL), (7, NULL, "
        "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)")));
    struct Case {
        QString id;
        bool found;
        dataConnect::StoredAnimalTexts texts;
    };
    const std::vector<Case> cases{
        {QStringLiteral("5"), true,
         {QStringLiteral("Rosie`s -chr38- Co"), QStringLiteral("Ro"), QStringLiteral("female"),
          QStringLiteral("2020-05-17"), QStringLiteral("Rex"), QStringLiteral("p`s"), QStringLiteral("pd"),
          QStringLiteral("Blue -chr47- Tan"), QStringLiteral("T1"), QStringLiteral("O`Neill"), QStringLiteral("JW")}},
        {QStringLiteral("6"), true, {QStringLiteral("Max"), {}, {}, QStringLiteral("20200517"), {}, {}, {}, {}, {}, {}, {}}},
        {QStringLiteral("7"), true, {}},
        {QStringLiteral("8"), false, {}},
    };
    QVariantList ids;
    for (const Case& c : cases) ids << c.id;
    const QHash<QString, dataConnect::StoredAnimalTexts> read = dataConnect::readStoredTexts(db.connection(), ids);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        EXPECT_EQ(read.contains(c.id), c.found);
        EXPECT_EQ(read.value(c.id), c.texts);
    }
    EXPECT_TRUE(dataConnect::readStoredTexts(db.connection(), {}).isEmpty());
    db::Connection closed;
    EXPECT_TRUE(dataConnect::readStoredTexts(closed, ids).isEmpty());
}

TEST_F(LookupsTest, TheSavedCoefficientIsReadWithAFullStopInEveryLocale)
{
    struct Case {
        QString stored;
        double coi;
    };
    const std::vector<Case> cases{
        {QStringLiteral("12.5"), 12.5}, {QStringLiteral("6.25%"), 6.25}, {QStringLiteral(""), 0},
        {QStringLiteral("12,5"), 12},   {QStringLiteral("abc"), 0},      {QStringLiteral(" 3"), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        const QString id = add({.name = QStringLiteral("X"), .coi = c.stored});
        EXPECT_DOUBLE_EQ(dataConnect::getSavedCOI(db.connection(), id), c.coi);
    }
}

TEST_F(LookupsTest, ProductMeasureMatchesTheNameExactly)
{
    db.exec(QStringLiteral("INSERT INTO productInfo (productName, productMeasure) VALUES ('Milk', 'litres'), "
                           "('Wool', 'kg -chr47- fleece'), ('Goat`s milk', 'L')"));
    struct Case {
        QString product, measure;
    };
    const std::vector<Case> cases{
        {QStringLiteral("Milk"), QStringLiteral("litres")},
        {QStringLiteral("milk"), QString()},
        {QStringLiteral("Milk "), QString()},
        {QStringLiteral("Wool"), QStringLiteral("kg / fleece")},
        {QStringLiteral("Eggs"), QString()},
        {QString(), QString()},
        {QStringLiteral("Goat's milk"), QStringLiteral("L")},
        {QStringLiteral("Goat`s milk"), QStringLiteral("L")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product.toStdString());
        EXPECT_EQ(dataConnect::getProductMeasure(db.connection(), c.product), c.measure);
    }
}

TEST_F(LookupsTest, WithoutAnOpenDatabaseEveryLookUpGivesItsEmptyValue)
{
    const QString id = add({.prefix = QStringLiteral("Ch"),
                            .name = QStringLiteral("Bella"),
                            .sold = QStringLiteral("True"),
                            .coi = QStringLiteral("5")});
    db::Connection closed;
    EXPECT_EQ(dataConnect::getName(closed, id, QStringLiteral("titleName")), QString());
    EXPECT_EQ(dataConnect::getIdFromName(closed, QStringLiteral("Bella"), QString(), QString()), QString());
    EXPECT_EQ(dataConnect::GetPrefix(closed, id, true), QString());
    EXPECT_FALSE(dataConnect::getSoldStatus(closed, id));
    EXPECT_EQ(dataConnect::getSavedCOI(closed, id), 0);
    EXPECT_EQ(dataConnect::GetDob(closed, id), std::nullopt);
    EXPECT_FALSE(dataConnect::readAnimal(closed, id).found);
    EXPECT_EQ(dataConnect::getProductMeasure(closed, QStringLiteral("Milk")), QString());
    EXPECT_TRUE(msgs.texts().isEmpty());
}

}  // namespace
