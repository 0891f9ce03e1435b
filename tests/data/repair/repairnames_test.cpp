#include "data/repair/repair.h"
#include "data/records/animalsave.h"
#include "data/db/user.h"

#include "data/pictures/displaygraphics.h"
#include "data/pictures/picturefiles.h"
#include "data/animals/documentfolders.h"
#include "support/picturefolder.h"
#include "support/scriptedmessages.h"
#include "support/scriptedprogress.h"
#include "support/testfiles.h"
#include "support/testdatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QString one(db::Connection& connection, const QString& sql, const QVariantList& values = {})
{
    db::Statement statement = connection.prepare(sql);
    if (!statement.isValid() || !statement.bindAll(values) || statement.step() != db::Statement::Step::Row)
        return QStringLiteral("<no row>");
    return statement.text(0);
}

// No picture files and no documents folder: the names alone change.
struct NoFiles {
    displayGraphics::DictionaryHolder pictures;
    animalRecord::AnimalFiles files{pictures, QString()};
};

// A clock that moves a second at each look: every report a pass offers goes through.
progress::Pace::Clock steppingClock()
{
    auto now = std::make_shared<qint64>(0);
    return [now] { return *now += 1000; };
}

TEST(RepairNames, CaseConversionFollowsTheStoredForm)
{
    struct Case {
        QString stored;
        QString upper;
        QString proper;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("sir TOBY of the MOOR iii"), QStringLiteral("SIR TOBY OF THE MOOR III"),
         QStringLiteral("Sir Toby Of The Moor Iii")},
        {QStringLiteral("Black-chr47-White"), QStringLiteral("BLACK-chr47-WHITE"), QStringLiteral("Black-chr47-White")},
        {QStringLiteral("o`hara"), QStringLiteral("O`HARA"), QStringLiteral("O`hara")},
        {QStringLiteral("mary-jane"), QStringLiteral("MARY-JANE"), QStringLiteral("Mary-Jane")},
        {QStringLiteral("-chr42-star"), QStringLiteral("-chr42-STAR"), QStringLiteral("-chr42-Star")},
        {QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(repair::caseConverted(c.stored, true), c.upper) << c.stored.toStdString();
        EXPECT_EQ(repair::caseConverted(c.stored, false), c.proper) << c.stored.toStdString();
    }
}

TEST(RepairNames, ChangeCaseWritesNamesAndParentsAndCountsRowsReallyChanged)
{
    TestDatabase database;
    database.exec(QStringLiteral("INSERT INTO tree (id, name, ps, pd) VALUES (1, 'rex', NULL, 'bella'), "
                                 "(2, 'MAX', 'MAX', 'MAX'), (3, 'Black-chr47-White', '', '')"));
    ScriptedMessages msgs;
    ScriptedProgress progress;
    int copies = 0;
    const repair::Outcome outcome =
        repair::changeCase(database.connection(), User(), NoFiles().files, QStringLiteral("UPPER"), {[&] { ++copies; return true; }, {}, {}, {}});
    EXPECT_EQ(outcome.end, repair::Outcome::End::Done);
    EXPECT_EQ(outcome.changed, 2);
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("2 records have been changed")});
    EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT group_concat(name || '/' || ps || '/' || pd, '|') FROM "
                                                        "(SELECT * FROM tree ORDER BY id)")),
              QStringLiteral("REX//BELLA|MAX/MAX/MAX|BLACK-chr47-WHITE//"));
    EXPECT_FALSE(progress.window().shown) << "closed at the end";

    const repair::Outcome proper = repair::changeCase(database.connection(), User(), NoFiles().files, QStringLiteral("proper"));
    EXPECT_EQ(proper.changed, 3);
    EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT name FROM tree WHERE id = 2")), QStringLiteral("Max"));
}

TEST(RepairNames, ChangeCaseMovesTheBarEveryTwentyRows)
{
    TestDatabase database;
    for (int i = 0; i < 45; ++i)
        database.exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"), {QStringLiteral("dog %1").arg(i)});
    ScriptedMessages msgs;
    ScriptedProgress progress;
    std::vector<int> values;
    const auto reportStep = progress.onReport([&] {
        if (!progress.window().barShown) return;
        EXPECT_EQ(progress.window().maximum, 45);
        if (values.empty() || values.back() != progress.window().value) values.push_back(progress.window().value);
    });
    const repair::Outcome outcome = repair::changeCase(database.connection(), User(), NoFiles().files, QStringLiteral("upper"), {{}, steppingClock(), {}, {}});
    EXPECT_EQ(values, (std::vector<int>{0, 20, 40}));
    EXPECT_EQ(progress.messages().value(0), QStringLiteral("Changing case of all names"));
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("45 records have been changed")});
    EXPECT_EQ(outcome.changed, 45);
}

TEST(RepairNames, ChangeCaseOnAnEmptyHerdSaysNothing)
{
    TestDatabase database;
    ScriptedMessages msgs;
    const repair::Outcome outcome = repair::changeCase(database.connection(), User(), NoFiles().files, QStringLiteral("upper"));
    EXPECT_FALSE(outcome.writes);
    EXPECT_TRUE(msgs.texts().isEmpty());
}

// A herd longer than the stretches the change reads at a time, with ids
// out of step (negative, zero, gaps), NULL texts, escape forms and names
// already in the case asked: every row ends as caseConverted says, each
// row is counted once, and the bar moves every twenty rows across the
// stretches.
TEST(RepairNames, ChangeCaseOverALongHerdGivesEachRowItsConvertedTexts)
{
    TestDatabase database;
    struct Row {
        qint64 id;
        QVariant name, ps, pd;
    };
    std::vector<Row> rows;
    const QString forms[] = {QStringLiteral("rex of-chr47-MOOR"), QStringLiteral("Bella"), QStringLiteral("MAX"),
                             QStringLiteral("o`hara jones"), QString()};
    for (int i = 0; i < 700; ++i) {
        const qint64 id = i == 0 ? -5 : i == 1 ? 0 : static_cast<qint64>(i) * 3 + (i % 7);
        const auto text = [&](int shift) -> QVariant {
            if ((i + shift) % 11 == 0) return QVariant();
            return forms[(i + shift) % 5] + (i % 2 ? QString() : QStringLiteral(" %1").arg(i));
        };
        rows.push_back({id, text(0), text(1), text(2)});
    }
    for (const Row& row : rows)
        ASSERT_TRUE(database.exec(QStringLiteral("INSERT INTO tree (id, name, ps, pd) VALUES (?, ?, ?, ?)"),
                                  {row.id, row.name, row.ps, row.pd}));
    for (const bool upper : {true, false}) {
        SCOPED_TRACE(upper ? "upper" : "proper");
        int expectedChanged = 0;
        for (const Row& row : rows) {
            bool changes = false;
            for (const QVariant& text : {row.name, row.ps, row.pd})
                changes = changes || text.isNull() || repair::caseConverted(text.toString(), upper) != text.toString();
            if (changes) ++expectedChanged;
        }
        ScriptedMessages msgs;
        ScriptedProgress progress;
        std::vector<int> values;
        const auto reportStep = progress.onReport([&] {
            if (progress.window().barShown && (values.empty() || values.back() != progress.window().value))
                values.push_back(progress.window().value);
        });
        const repair::Outcome outcome = repair::changeCase(database.connection(), User(), NoFiles().files,
                                                           upper ? QStringLiteral("upper") : QStringLiteral("proper"),
                                                           {{}, steppingClock(), {}, {}});
        ASSERT_FALSE(outcome.failed()) << outcome.error.toStdString();
        EXPECT_EQ(outcome.changed, expectedChanged);
        ASSERT_EQ(values.size(), 35u);
        EXPECT_EQ(values.back(), 680);
        for (Row& row : rows) {
            for (QVariant* text : {&row.name, &row.ps, &row.pd}) *text = repair::caseConverted(text->toString(), upper);
            db::Statement stored =
                database.connection().prepare(QStringLiteral("SELECT quote(name), quote(ps), quote(pd) FROM tree WHERE id = ?"));
            ASSERT_TRUE(stored.bindAll({row.id}));
            ASSERT_EQ(stored.step(), db::Statement::Step::Row);
            const auto quoted = [](const QVariant& text) {
                return QLatin1Char('\'') + text.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
            };
            EXPECT_EQ(stored.text(0), quoted(row.name)) << row.id;
            EXPECT_EQ(stored.text(1), quoted(row.ps)) << row.id;
            EXPECT_EQ(stored.text(2), quoted(row.pd)) << row.id;
        }
    }
}

// The indexes by name are made again around a change of most names, left
// alone around a change of few: either way they stand afterwards as the
// program makes them, agree with the table and find the new names; a
// refused change keeps them and the names as they were.
TEST(RepairNames, TheIndexesByNameStandAfterAChangeOfCaseAndAfterARefusal)
{
    const QString indexes = QStringLiteral(
        "SELECT group_concat(name || ':' || sql, '|') FROM (SELECT name, sql FROM sqlite_master WHERE type = 'index' "
        "AND tbl_name = 'tree' ORDER BY name)");
    const QString byName = QStringLiteral("SELECT group_concat(name, '|') FROM tree INDEXED BY tree_name WHERE name >= ''");
    struct Case {
        const char* what;
        int shouting; // of 40 names, how many are in upper case
    };
    for (const Case& c : {Case{"most names change", 40}, Case{"few names change", 2}}) {
        SCOPED_TRACE(c.what);
        TestDatabase database;
        for (int i = 0; i < 40; ++i)
            ASSERT_TRUE(database.exec(QStringLiteral("INSERT INTO tree (name, ps, pd, deceased, sold, owner) VALUES (?, '', '', 'False', 'False', 'True')"),
                                      {(i < c.shouting ? QStringLiteral("DOG %1") : QStringLiteral("Dog %1")).arg(i, 2, 10, QLatin1Char('0'))}));
        const QString before = one(database.connection(), indexes);
        ASSERT_TRUE(before.contains(QStringLiteral("tree_name:"))) << before.toStdString();
        ASSERT_TRUE(before.contains(QStringLiteral("tree_stock_name:"))) << before.toStdString();
        ScriptedMessages msgs;
        const repair::Outcome outcome = repair::changeCase(database.connection(), User(), NoFiles().files, QStringLiteral("proper"));
        ASSERT_FALSE(outcome.failed()) << outcome.error.toStdString();
        EXPECT_EQ(outcome.changed, c.shouting);
        EXPECT_EQ(one(database.connection(), indexes), before);
        EXPECT_EQ(one(database.connection(), QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT count(*) FROM tree INDEXED BY tree_name WHERE name = 'Dog 00'")),
                  QStringLiteral("1"));
        EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT count(*) FROM tree INDEXED BY tree_stock_name WHERE "
                                                            "deceased = 'False' AND sold = 'False' AND owner = 'True' AND name = 'Dog 01'")),
                  QStringLiteral("1"));

        database.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON tree WHEN OLD.id = 40 BEGIN SELECT RAISE(ABORT, 'no'); END"));
        const QString names = one(database.connection(), byName);
        EXPECT_TRUE(repair::changeCase(database.connection(), User(), NoFiles().files, QStringLiteral("upper")).failed());
        EXPECT_EQ(one(database.connection(), indexes), before);
        EXPECT_EQ(one(database.connection(), byName), names);
        EXPECT_EQ(one(database.connection(), QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }
}

// A statement of the caller's still reading the table keeps the indexes
// where they are: the names change entry by entry, as ever.
TEST(RepairNames, AChangeOfCaseUnderAnOpenReadOfTheTableKeepsTheIndexes)
{
    TestDatabase database;
    for (int i = 0; i < 10; ++i)
        database.exec(QStringLiteral("INSERT INTO tree (name, ps, pd) VALUES (?, '', '')"), {QStringLiteral("dog %1").arg(i)});
    const QString indexes = QStringLiteral("SELECT group_concat(name, '|') FROM (SELECT name FROM sqlite_master WHERE "
                                           "type = 'index' AND tbl_name = 'tree' ORDER BY name)");
    const QString before = one(database.connection(), indexes);
    db::Statement reading = database.connection().prepare(QStringLiteral("SELECT id FROM tree"));
    ASSERT_EQ(reading.step(), db::Statement::Step::Row);
    ScriptedMessages msgs;
    const repair::Outcome outcome = repair::changeCase(database.connection(), User(), NoFiles().files, QStringLiteral("upper"));
    ASSERT_FALSE(outcome.failed()) << outcome.error.toStdString();
    EXPECT_EQ(outcome.changed, 10);
    reading.reset();
    EXPECT_EQ(one(database.connection(), indexes), before);
    EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT count(*) FROM tree INDEXED BY tree_name WHERE name = 'DOG 3'")),
              QStringLiteral("1"));
    EXPECT_EQ(one(database.connection(), QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

// A file without an index by name gets none from a change of case.
TEST(RepairNames, AChangeOfCaseMakesNoIndexAFileDidNotHave)
{
    TestDatabase database;
    database.exec(QStringLiteral("DROP INDEX tree_stock_name"));
    database.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('rex'), ('bella')"));
    ScriptedMessages msgs;
    ASSERT_EQ(repair::changeCase(database.connection(), User(), NoFiles().files, QStringLiteral("upper")).changed, 2);
    EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'tree_stock_name'")),
              QStringLiteral("0"));
    EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'tree_name'")),
              QStringLiteral("1"));
}

TEST(RepairNames, ApostrophesInNamesBecomeBackticks)
{
    TestDatabase database;
    database.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('O''Hara'), ('O''Hara'), ('A-chr47-B'), ('Plain')"));
    ScriptedMessages msgs;
    const repair::Outcome outcome = repair::removeBadCharacters(database.connection(), User(), true);
    EXPECT_EQ(outcome.changed, 2);
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("2 names with illegal characters changed")});
    EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT group_concat(name, '|') FROM (SELECT name FROM tree ORDER BY id)")),
              QStringLiteral("O`Hara|O`Hara|A-chr47-B|Plain"));

    const repair::Outcome again = repair::removeBadCharacters(database.connection(), User(), true);
    EXPECT_EQ(again.changed, 0);
    EXPECT_EQ(msgs.texts().last(), QStringLiteral("No names with illegal characters found"));
}

TEST(RepairNames, SeparateTitleMovesATitleAtTheStartIntoThePrefix)
{
    struct Case {
        QString prefix;
        QString name;
        QString prefixAfter;
        QString nameAfter;
    };
    const std::vector<Case> cases = {
        {QString(), QStringLiteral("CH Fernhill Amber"), QStringLiteral("ch"), QStringLiteral("Fernhill Amber")},
        {QString(), QStringLiteral("CH  Fernhill Amber"), QStringLiteral("ch"), QStringLiteral("Fernhill Amber")},
        {QString(), QStringLiteral("Chester"), QString(), QStringLiteral("Chester")},
        {QString(), QStringLiteral("CHFernhill"), QString(), QStringLiteral("CHFernhill")},
        {QString(), QStringLiteral("Lady CH Amber"), QString(), QStringLiteral("Lady CH Amber")},
        {QStringLiteral("GCH"), QStringLiteral("ch Rover"), QStringLiteral("ch"), QStringLiteral("Rover")},
    };
    TestDatabase database;
    for (const Case& c : cases) database.exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES (?, ?)"), {c.prefix, c.name});
    ScriptedMessages msgs;
    const repair::Outcome outcome = repair::separateTitle(database.connection(), User(), NoFiles().files, QStringLiteral("ch"));
    EXPECT_EQ(outcome.changed, 3);
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("3 records have been changed")});
    for (size_t i = 0; i < cases.size(); ++i) {
        const QVariantList id{static_cast<qint64>(i + 1)};
        EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT prefix FROM tree WHERE id = ?"), id), cases[i].prefixAfter)
            << cases[i].name.toStdString();
        EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT name FROM tree WHERE id = ?"), id), cases[i].nameAfter)
            << cases[i].name.toStdString();
    }
}

class RepairFilesTest : public PictureFolderTest {};

TEST_F(RepairFilesTest, PicturesAndDocumentsFollowTheNewNames)
{
    User settings;
    settings.storePhotos = QStringLiteral("False");
    const QString docfiles = QDir(dataFolder.path()).filePath(QStringLiteral("Docfiles"));
    ASSERT_TRUE(QDir().mkpath(docfiles));
    addAnimal(QString(), QStringLiteral("CH Amber"));
    const QString before = path(displayGraphics::clickFileName(QString(), QStringLiteral("CH Amber"), 1, QString()));
    QFile file(before);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("jpeg");
    file.close();
    displayGraphics::DictionaryHolder pictures = displayGraphics::buildPictureDictionary(folder);
    const animalRecord::AnimalFiles files{pictures, docfiles};
    const QString oldFolder = documentFolders::animalFolder(docfiles, QString(), QStringLiteral("CH Amber"), QStringLiteral("1"));
    ASSERT_TRUE(QDir().mkpath(oldFolder));

    const repair::Outcome outcome = repair::separateTitle(db.connection(), settings, files, QStringLiteral("ch"));
    ASSERT_EQ(outcome.changed, 1);
    EXPECT_FALSE(QFileInfo::exists(before));
    EXPECT_TRUE(QFileInfo::exists(path(displayGraphics::clickFileName(QStringLiteral("ch"), QStringLiteral("Amber"), 1, QString()))));
    EXPECT_FALSE(QFileInfo::exists(oldFolder));
    EXPECT_TRUE(QFileInfo(documentFolders::animalFolder(docfiles, QStringLiteral("ch"), QStringLiteral("Amber"), QStringLiteral("1"))).isDir());

    // On a file system that tells letter case apart a case change moves them too.
    ASSERT_EQ(repair::changeCase(db.connection(), settings, files, QStringLiteral("upper")).changed, 1);
    EXPECT_TRUE(QFileInfo::exists(path(displayGraphics::clickFileName(QStringLiteral("ch"), QStringLiteral("AMBER"), 1, QString()))));
    EXPECT_TRUE(QFileInfo(documentFolders::animalFolder(docfiles, QStringLiteral("ch"), QStringLiteral("AMBER"), QStringLiteral("1"))).isDir());
}

// The pictures follow the names unless the herd keeps them stored ("True"):
// a flag never set (NULL, read as empty) means files, as the panel reads it.
TEST_F(RepairFilesTest, PicturesFollowTheNewNamesUnlessTheFlagSaysTheyAreStored)
{
    const QString docfiles = QDir(dataFolder.path()).filePath(QStringLiteral("Docfiles"));
    ASSERT_TRUE(QDir().mkpath(docfiles));
    struct Case {
        QString flag;
        bool follow;
    };
    for (const Case& c : {Case{QStringLiteral("False"), true}, Case{QString(), true}, Case{QStringLiteral(""), true},
                          Case{QStringLiteral("yes"), true}, Case{QStringLiteral("True"), false}}) {
        SCOPED_TRACE(c.flag.isNull() ? std::string("<null>") : c.flag.toStdString());
        db.exec(QStringLiteral("DELETE FROM tree"));
        for (const QString& name : QDir(folder).entryList(QDir::Files)) ASSERT_TRUE(QFile::remove(path(name)));
        User settings;
        settings.storePhotos = c.flag;
        addAnimal(QString(), QStringLiteral("CH Amber"));
        const QString before = path(displayGraphics::clickFileName(QString(), QStringLiteral("CH Amber"), 1, QString()));
        testfiles::writeFile(before, "jpeg");
        displayGraphics::DictionaryHolder pictures = displayGraphics::buildPictureDictionary(folder);
        const animalRecord::AnimalFiles files{pictures, docfiles};
        ASSERT_EQ(repair::separateTitle(db.connection(), settings, files, QStringLiteral("ch")).changed, 1);
        const QString after = path(displayGraphics::clickFileName(QStringLiteral("ch"), QStringLiteral("Amber"), 1, QString()));
        EXPECT_EQ(QFileInfo::exists(before), !c.follow);
        EXPECT_EQ(QFileInfo::exists(after), c.follow);
    }
}

} // namespace
