#include "base/programsettings.h"
#include "data/db/dataconnect.h"

#include "base/basevar.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/undodata.h"
#include "data/db/user.h"
#include "data/db/databaseevents.h"

#include "support/locale_guard.h"
#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DataConnectTest : public ::testing::Test {
protected:
    QObject receiver;
    QStringList supportSubjects;
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        baseVar().VelmoranFolder = folder.path();  // the error log lies here
        QObject::connect(&DatabaseEvents::instance(), &DatabaseEvents::supportRequested, &receiver,
                         [this](const QString& subject) { supportSubjects << subject; });
    }

    // Adds an animal and returns its id.
    QString addAnimal(const QString& name, const QString& tag = QString())
    {
        db.exec(QStringLiteral("INSERT INTO tree (name, tag) VALUES (?, ?)"), {validate::rma(name), tag});
        return QString::number(db.connection().lastInsertId());
    }

    QString scalar(const QString& sql, const QVariantList& values = {})
    {
        db::Statement s = db.connection().prepare(sql);
        EXPECT_TRUE(s.bindAll(values));
        return s.step() == db::Statement::Step::Row ? s.text(0) : QStringLiteral("<no row>");
    }

    QString errorLog() const { return QString::fromUtf8(testfiles::readFile(Error::logFilePath())); }

    BaseVarGuard guard;
    QTemporaryDir folder;
    TestDatabase db;
    ScriptedMessages msgs;
};

// --- running a query

TEST_F(DataConnectTest, NoRowsNoConnectionAndRejectedQueriesGiveNoRecordSet)
{
    EXPECT_EQ(dataConnect::GetRecordset(db.connection(), QStringLiteral("SELECT * FROM tree")), nullptr);
    addAnimal(QStringLiteral("Bella"));
    EXPECT_NE(dataConnect::GetRecordset(db.connection(), QStringLiteral("SELECT * FROM tree")), nullptr);
    EXPECT_EQ(dataConnect::GetRecordset(db.connection(), QStringLiteral("SELECT * FROM tree WHERE name = ?"), {QStringLiteral("Max")}),
              nullptr);
    EXPECT_EQ(dataConnect::GetRecordset(db.connection(), QStringLiteral("SELECT * FROM nosuchtable")), nullptr);
    EXPECT_EQ(dataConnect::GetRecordset(db.connection(), QStringLiteral("SELEC name FROM tree")), nullptr);

    db::Connection closed;
    EXPECT_EQ(dataConnect::GetRecordset(closed, QStringLiteral("SELECT * FROM tree")), nullptr);
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(DataConnectTest, ARejectedQueryIsLoggedWithTheDatabasesMessageButNotItsValues)
{
    Error::clearLog();
    EXPECT_EQ(dataConnect::GetRecordset(db.connection(), QStringLiteral("SELECT * FROM nosuchtable WHERE name = ?"),
                                        {QStringLiteral("value-of-the-user")}),
              nullptr);
    const QString log = errorLog();
    EXPECT_TRUE(log.contains(QStringLiteral("dataConnect.GetRecordset: no such table: nosuchtable")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("SELECT * FROM nosuchtable WHERE name = ?")));
    EXPECT_FALSE(log.contains(QStringLiteral("value-of-the-user")));

    // An empty answer is no error and leaves no entry.
    const QString before = errorLog();
    EXPECT_EQ(dataConnect::GetRecordset(db.connection(), QStringLiteral("SELECT * FROM tree")), nullptr);
    EXPECT_EQ(errorLog(), before);
    EXPECT_TRUE(msgs.texts().isEmpty());
}

// --- reading columns

TEST_F(DataConnectTest, ColumnReadersGiveTheValueOrTheirEmptyValue)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    ASSERT_TRUE(image.save(&buffer, "JPEG"));
    db.exec(QStringLiteral("INSERT INTO tree (name, dob, coi, sex) VALUES (?, ?, ?, NULL)"),
            {QStringLiteral("Bella`s -chr38- Co"), QStringLiteral("2021-03-04"), QStringLiteral("12.5")});
    db.exec(QStringLiteral("INSERT INTO pictures (nameId, pic0, pic1, pic2) VALUES ('1', ?, ?, NULL)"),
            {jpeg, QByteArray("not a picture")});

    const auto rs = dataConnect::GetRecordset(db.connection(), QStringLiteral("SELECT * FROM tree"));
    ASSERT_NE(rs, nullptr);
    struct Case {
        QString column;
        QString unescaped;
        QString raw;
        mysystem::Date date;
        double number;
    };
    const std::vector<Case> cases{
        {QStringLiteral("name"), QStringLiteral("Bella's & Co"), QStringLiteral("Bella`s -chr38- Co"), std::nullopt, 0},
        {QStringLiteral("DOB"), QStringLiteral("2021-03-04"), QStringLiteral("2021-03-04"),
         QDateTime(QDate(2021, 3, 4), QTime(0, 0)), 2021},
        {QStringLiteral("coi"), QStringLiteral("12.5"), QStringLiteral("12.5"), std::nullopt, 12.5},
        {QStringLiteral("sex"), QString(), QString(), std::nullopt, 0},           // NULL
        {QStringLiteral("nosuchcolumn"), QString(), QString(), std::nullopt, 0},  // not in the result
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column.toStdString());
        EXPECT_EQ(dataConnect::GetFieldString(rs.get(), c.column), c.unescaped);
        EXPECT_EQ(dataConnect::GetFieldString(rs.get(), c.column, true), c.raw);
        EXPECT_EQ(dataConnect::GetFieldDate(rs.get(), c.column), c.date);
        EXPECT_DOUBLE_EQ(dataConnect::GetFieldVal(rs.get(), c.column), c.number);
        EXPECT_FALSE(dataConnect::GetFieldPicture(rs.get(), c.column));
        // No record set at all gives the same empty values.
        EXPECT_EQ(dataConnect::GetFieldString(nullptr, c.column), QString());
        EXPECT_EQ(dataConnect::GetFieldDate(nullptr, c.column), std::nullopt);
        EXPECT_EQ(dataConnect::GetFieldVal(nullptr, c.column), 0);
        EXPECT_FALSE(dataConnect::GetFieldPicture(nullptr, c.column));
    }
    EXPECT_FALSE(rs->eof());  // the readers leave the cursor where it was

    const auto pictures = dataConnect::GetRecordset(db.connection(), QStringLiteral("SELECT * FROM pictures"));
    const std::optional<QImage> picture = dataConnect::GetFieldPicture(pictures.get(), QStringLiteral("pic0"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(4, 3));
    EXPECT_FALSE(dataConnect::GetFieldPicture(pictures.get(), QStringLiteral("pic1")));  // bytes, but no picture
    EXPECT_FALSE(dataConnect::GetFieldPicture(pictures.get(), QStringLiteral("pic2")));  // NULL
}

TEST_F(DataConnectTest, NumbersAreReadAsTheDatabaseReadsText)
{
    // The database itself is the measure: CAST(text AS REAL).
    const QStringList texts{QStringLiteral("12.5"), QStringLiteral("  7e2x"), QStringLiteral("abc"),
                            QStringLiteral(".5"),   QStringLiteral("-3"),     QStringLiteral("+4.25kg"),
                            QStringLiteral("1e"),   QStringLiteral("12,5"),   QStringLiteral("0x10"),
                            QStringLiteral("\t9 "), QStringLiteral("-.75"),   QStringLiteral("5.")};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        db.exec(QStringLiteral("DELETE FROM weights"));
        db.exec(QStringLiteral("INSERT INTO weights (weight) VALUES (?)"), {text});
        const auto rs = dataConnect::GetRecordset(db.connection(), QStringLiteral("SELECT weight FROM weights"));
        EXPECT_DOUBLE_EQ(dataConnect::GetFieldVal(rs.get(), QStringLiteral("weight")),
                         scalar(QStringLiteral("SELECT CAST(? AS REAL)"), {text}).toDouble());
    }
}

TEST_F(DataConnectTest, TheDateOfTheFirstOrLastRowLeavesTheCursorThere)
{
    for (const char* date : {"2024-01-05", "2024-02-10", "2024-03-15"})
        db.exec(QStringLiteral("INSERT INTO weights (nameId, weightDate) VALUES ('1', ?)"),
                {QString::fromLatin1(date)});
    const auto rs = dataConnect::GetRecordset(db.connection(), QStringLiteral("SELECT * FROM weights ORDER BY id"));
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(dataConnect::getRSdate(rs.get(), QStringLiteral("ignored"), true, QStringLiteral("weightDate")),
              QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    EXPECT_EQ(dataConnect::GetFieldString(rs.get(), QStringLiteral("id")), QStringLiteral("3"));
    EXPECT_EQ(dataConnect::getRSdate(rs.get(), QString(), false, QStringLiteral("weightDate")),
              QDateTime(QDate(2024, 1, 5), QTime(0, 0)));
    EXPECT_EQ(dataConnect::GetFieldString(rs.get(), QStringLiteral("id")), QStringLiteral("1"));
    EXPECT_EQ(dataConnect::getRSdate(rs.get(), QString(), false, QStringLiteral("weightTime")), std::nullopt);
    EXPECT_EQ(dataConnect::getRSdate(nullptr, QString(), true, QStringLiteral("weightDate")), std::nullopt);
}

TEST_F(DataConnectTest, TheTopValueOfAChart)
{
    struct Case {
        QStringList values;
        double top;
    };
    const std::vector<Case> cases{
        {{QStringLiteral("10"), QStringLiteral("10.5"), QStringLiteral("12")}, 13.2},
        {{QStringLiteral("10"), QStringLiteral("10.5")}, 11},  // 10.5 does not exceed 11
        {{QStringLiteral("12"), QStringLiteral("10")}, 13.2},
        {{QStringLiteral("0"), QStringLiteral("-5"), QStringLiteral("none")}, 0},
        {{QStringLiteral("1,234.5")}, 1234.5 * 1.1},  // read with the locale's separators
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.join(QLatin1Char(' ')).toStdString());
        db.exec(QStringLiteral("DELETE FROM weights"));
        for (const QString& value : c.values)
            db.exec(QStringLiteral("INSERT INTO weights (weight) VALUES (?)"), {value});
        const auto rs = dataConnect::GetRecordset(db.connection(), QStringLiteral("SELECT weight FROM weights ORDER BY id"));
        ASSERT_NE(rs, nullptr);
        EXPECT_NEAR(dataConnect::getMaximum(rs.get(), QStringLiteral("weight")), c.top, 1e-9);
        EXPECT_TRUE(rs->eof());
    }
    EXPECT_EQ(dataConnect::getMaximum(nullptr, QStringLiteral("weight")), 0);

    LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    db.exec(QStringLiteral("DELETE FROM weights"));
    db.exec(QStringLiteral("INSERT INTO weights (weight) VALUES ('12,5')"));
    const auto rs = dataConnect::GetRecordset(db.connection(), QStringLiteral("SELECT weight FROM weights"));
    EXPECT_NEAR(dataConnect::getMaximum(rs.get(), QStringLiteral("weight")), 13.75, 1e-9);
}

// --- inserting a row

TEST_F(DataConnectTest, SaveToFileInsertsTheRowAndGivesItsNewId)
{
    addAnimal(QStringLiteral("Bella"));
    RowRecord record;
    record.setValue(QStringLiteral("NAME"), QStringLiteral("Max"));  // the file's spelling is found
    record.setValue(QStringLiteral("sex"), QStringLiteral("male"));
    record.setValue(QStringLiteral("name"), QStringLiteral("Maximilian"));  // set again: the last value counts
    qint64 newId = 0;
    ASSERT_TRUE(dataConnect::saveToFile(db.connection(), record, QStringLiteral("TREE"), &newId));
    EXPECT_EQ(newId, 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT name || '/' || sex FROM tree WHERE id = ?"), {newId}),
              QStringLiteral("Maximilian/male"));

    ASSERT_TRUE(dataConnect::saveToFile(db.connection(), RowRecord(), QStringLiteral("recent"), &newId));
    EXPECT_EQ(newId, 1);
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(DataConnectTest, SaveToFileRefusesNamesTheFileDoesNotHold)
{
    struct Case {
        QString table;
        QString column;
    };
    const std::vector<Case> cases{
        {QStringLiteral("nosuchtable"), QStringLiteral("name")},
        {QStringLiteral("tree"), QStringLiteral("nosuchcolumn")},
        {QStringLiteral("tree"), QStringLiteral("name\") VALUES ('x'); DROP TABLE tree; --")},
        {QStringLiteral("tree; DROP TABLE tree"), QStringLiteral("name")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.table + QLatin1Char('.') + c.column).toStdString());
        RowRecord record;
        record.setValue(c.column, QStringLiteral("x"));
        EXPECT_FALSE(dataConnect::saveToFile(db.connection(), record, c.table));
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM tree")), QStringLiteral("0"));
    EXPECT_TRUE(msgs.texts().isEmpty());  // an error of no named kind shows nothing

    db::Connection closed;
    RowRecord record;
    record.setValue(QStringLiteral("name"), QStringLiteral("x"));
    EXPECT_FALSE(dataConnect::saveToFile(closed, record, QStringLiteral("tree")));
}

TEST_F(DataConnectTest, AReadOnlyDatabaseShowsTheSaveErrorWithTheAdvice)
{
    db.exec(QStringLiteral("PRAGMA query_only = 1"));
    RowRecord record;
    record.setValue(QStringLiteral("name"), QStringLiteral("Max"));
    EXPECT_FALSE(dataConnect::saveToFile(db.connection(), record, QStringLiteral("tree")));
    ASSERT_EQ(msgs.texts().size(), 1);
    EXPECT_EQ(msgs.texts().at(0),
              QStringLiteral("Database Save Error: table: tree - attempt to write a readonly database\n"
                             "Before sending a support request make sure your computer has finished syncing with any "
                             "cloud location and your database is not in a protected folder eg. Program Files or a "
                             "location where you don't have permission to write data to.\n"
                             " Make sure your antivirus / defender program isn't preventing the program from writing "
                             "to your Documents folder."));
    EXPECT_TRUE(supportSubjects.isEmpty());
}

TEST_F(DataConnectTest, AnErrorThatMentionsRecentOpensTheSupportRequest)
{
    db.exec(QStringLiteral("CREATE TRIGGER block BEFORE INSERT ON recent BEGIN "
                           "SELECT RAISE(ABORT, 'the Recent list is locked'); END"));
    RowRecord record;
    record.setValue(QStringLiteral("nameId"), QStringLiteral("1"));
    EXPECT_FALSE(dataConnect::saveToFile(db.connection(), record, QStringLiteral("recent")));
    ASSERT_EQ(msgs.texts().size(), 1);
    EXPECT_EQ(msgs.texts().at(0), QStringLiteral("Database Save Error: table: recent - the Recent list is locked\n"
                                                 "Please contact support for assistance."));
    EXPECT_EQ(supportSubjects, QStringList{QStringLiteral("the Recent list is locked - Table:recent")});
}

// --- the auto-save copy

TEST_F(DataConnectTest, WritesStartTheAutoSaveCopyOnlyWhenAutoSaveIsOn)
{
    QTemporaryDir appData;
    ASSERT_TRUE(appData.isValid());
    baseVar().appDataFolder = appData.path();  // where the copies lie
    User user;
    programSettings::setDatabaseKey(TestDatabase::key);
    const QString copy = undoData::copyPathFor(db.path(), appData.path());
    const QString id = addAnimal(QStringLiteral("Bella"));

    struct Case {
        QString autoSave;
        bool noAutoSave;
        bool update;  // write back an edited row instead of inserting one
        bool copied;
    };
    const std::vector<Case> cases{
        {QStringLiteral("true"), false, false, true},
        {QStringLiteral("TRUE"), false, false, true},
        {QStringLiteral("True"), true, false, false},
        {QStringLiteral("False"), false, false, false},
        {QString(), false, false, false},
        {QStringLiteral("true"), false, true, true},
        {QStringLiteral("true"), true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.autoSave.toStdString() + (c.noAutoSave ? " no auto-save" : "") + (c.update ? " update" : ""));
        QFile::remove(copy);
        user.autoSave = c.autoSave;
        if (c.update) {
            auto rs = dataConnect::GetRecordset(db.connection(), QStringLiteral("SELECT * FROM tree WHERE id = ?"), {id});
            ASSERT_NE(rs, nullptr);
            rs->edit();
            rs->setValue(QStringLiteral("notes"), c.autoSave);
            EXPECT_TRUE(dataConnect::UpdateEdits(db.connection(), user, rs.get(), c.noAutoSave));
        } else {
            RowRecord record;
            record.setValue(QStringLiteral("nameId"), id);
            EXPECT_TRUE(dataConnect::saveToFile(db.connection(), user, record, QStringLiteral("weights"), c.noAutoSave));
        }
        undoData::waitForFinished();
        ASSERT_EQ(QFile::exists(copy), c.copied);
        if (c.copied) {
            // The copy is started before the write and may hold the file from just
            // before or just after it; either way it is a whole database that opens
            // under the key and holds the animal.
            db::Connection opened;
            ASSERT_TRUE(opened.open(copy, TestDatabase::key));
            db::Statement s = opened.prepare(QStringLiteral("SELECT name FROM tree"));
            ASSERT_EQ(s.step(), db::Statement::Step::Row);
            EXPECT_EQ(s.text(0), QStringLiteral("Bella"));
        }
    }
}

// --- writing back an edited row

TEST_F(DataConnectTest, UpdateEditsWritesOnlyTheChangedColumnsOfTheRow)
{
    const QString bella = addAnimal(QStringLiteral("Bella"));
    const QString max = addAnimal(QStringLiteral("Max"));
    auto rs =
        dataConnect::GetRecordset(db.connection(), QStringLiteral("SELECT id, name AS title, sex FROM tree WHERE id = ?"), {bella});
    ASSERT_NE(rs, nullptr);
    // Another window changes a column this record set also read.
    db.exec(QStringLiteral("UPDATE tree SET sex = 'female' WHERE id = ?"), {bella});

    ASSERT_TRUE(rs->edit());
    EXPECT_TRUE(rs->setValue(QStringLiteral("TITLE"), QStringLiteral("Bella`s")));
    EXPECT_FALSE(rs->setValue(QStringLiteral("nosuchcolumn"), QStringLiteral("x")));
    ASSERT_TRUE(dataConnect::UpdateEdits(db.connection(), rs.get()));
    EXPECT_FALSE(rs->setValue(QStringLiteral("title"), QStringLiteral("x")));  // the edit ended
    EXPECT_EQ(dataConnect::GetFieldString(rs.get(), QStringLiteral("title")), QStringLiteral("Bella's"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT name || '/' || sex FROM tree WHERE id = ?"), {bella}),
              QStringLiteral("Bella`s/female"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT name FROM tree WHERE id = ?"), {max}), QStringLiteral("Max"));
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(DataConnectTest, UpdateEditsRefusesRowsItCannotPlaceAndSaysWhy)
{
    const QString bella = addAnimal(QStringLiteral("Bella"));
    db.exec(QStringLiteral("INSERT INTO soldstock (nameId, Price) VALUES (?, '10.00')"), {bella});
    struct Case {
        const char* what;
        QString sql;
        QString column;
        QString reason;
    };
    const std::vector<Case> cases{
        {"two tables",
         QStringLiteral("SELECT tree.id, tree.name, soldstock.Price FROM tree JOIN soldstock ON nameId = tree.id"),
         QStringLiteral("name"), QStringLiteral("The record set does not come from one table")},
        {"no id", QStringLiteral("SELECT name FROM tree"), QStringLiteral("name"),
         QStringLiteral("The record set holds no id of its table")},
        {"an expression", QStringLiteral("SELECT id, upper(name) AS big FROM tree"), QStringLiteral("big"),
         QStringLiteral("The column big is not a column of table tree")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto rs = dataConnect::GetRecordset(db.connection(), c.sql);
        ASSERT_NE(rs, nullptr);
        ASSERT_TRUE(rs->edit());
        ASSERT_TRUE(rs->setValue(c.column, QStringLiteral("changed")));
        EXPECT_FALSE(dataConnect::UpdateEdits(db.connection(), rs.get()));
        ASSERT_FALSE(msgs.texts().isEmpty());
        EXPECT_EQ(msgs.texts().last(), QStringLiteral("Error Updating record - ") + c.reason);
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT name FROM tree")), QStringLiteral("Bella"));

    EXPECT_FALSE(dataConnect::UpdateEdits(db.connection(), nullptr));
    EXPECT_TRUE(msgs.texts().last().startsWith(QStringLiteral("Error Updating record - ")));

    // A row another window deleted in the meantime.
    auto rs = dataConnect::GetRecordset(db.connection(), QStringLiteral("SELECT * FROM tree"));
    db.exec(QStringLiteral("DELETE FROM tree"));
    rs->edit();
    rs->setValue(QStringLiteral("name"), QStringLiteral("Ghost"));
    EXPECT_FALSE(dataConnect::UpdateEdits(db.connection(), *rs));
    EXPECT_EQ(msgs.texts().last(), QStringLiteral("Error Updating record - The record no longer exists in table tree"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM tree")), QStringLiteral("0"));
}

TEST_F(DataConnectTest, UpdateEditsShowsTheDatabasesMessageWhenTheWriteFails)
{
    addAnimal(QStringLiteral("Bella"));
    auto rs = dataConnect::GetRecordset(db.connection(), QStringLiteral("SELECT * FROM tree"));
    db.exec(QStringLiteral("PRAGMA query_only = 1"));
    rs->edit();
    rs->setValue(QStringLiteral("name"), QStringLiteral("Max"));
    EXPECT_FALSE(dataConnect::UpdateEdits(db.connection(), rs.get()));
    EXPECT_EQ(msgs.texts(),
              QStringList{QStringLiteral("Error Updating record - attempt to write a readonly database")});
}

TEST_F(DataConnectTest, MovingTheCursorAbandonsAnEditAndNothingIsWrittenWithoutOne)
{
    addAnimal(QStringLiteral("Bella"));
    addAnimal(QStringLiteral("Max"));
    auto rs = dataConnect::GetRecordset(db.connection(), QStringLiteral("SELECT * FROM tree ORDER BY id"));
    EXPECT_FALSE(rs->setValue(QStringLiteral("name"), QStringLiteral("x")));  // not editing
    rs->edit();
    rs->setValue(QStringLiteral("name"), QStringLiteral("Changed"));
    rs->moveNext();
    rs->moveFirst();
    EXPECT_EQ(dataConnect::GetFieldString(rs.get(), QStringLiteral("name")), QStringLiteral("Bella"));
    EXPECT_FALSE(rs->setValue(QStringLiteral("name"), QStringLiteral("x")));  // the move ended the edit
    EXPECT_FALSE(dataConnect::UpdateEdits(db.connection(), rs.get()));
    EXPECT_EQ(msgs.texts().last(), QStringLiteral("Error Updating record - No record is being edited"));
}

TEST_F(DataConnectTest, WritesInsideACallersTransactionAreItsToKeepOrUndo)
{
    const QString id = addAnimal(QStringLiteral("Bella"));
    {
        db::Transaction action(db.connection());
        auto rs = dataConnect::GetRecordset(db.connection(), QStringLiteral("SELECT * FROM tree"));
        rs->edit();
        rs->setValue(QStringLiteral("name"), QStringLiteral("Max"));
        ASSERT_TRUE(dataConnect::UpdateEdits(db.connection(), rs.get()));
        RowRecord record;
        record.setValue(QStringLiteral("nameId"), id);
        ASSERT_TRUE(dataConnect::saveToFile(db.connection(), record, QStringLiteral("weights")));
        ASSERT_TRUE(dataConnect::DeleteRecord(db.connection(), QStringLiteral("recent"), sql::Condition::isNotNull("rowid")));
        EXPECT_TRUE(db.connection().inTransaction());
        // Left without commit: the whole action is undone.
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT name FROM tree")), QStringLiteral("Bella"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM weights")), QStringLiteral("0"));
}

// --- deleting rows and emptying a column

TEST_F(DataConnectTest, DeleteRecordAndDeleteField)
{
    const QString bella = addAnimal(QStringLiteral("Bella"), QStringLiteral("B1"));
    const QString max = addAnimal(QStringLiteral("Max"), QStringLiteral("M1"));
    for (const QString& id : {bella, bella, max})
        db.exec(QStringLiteral("INSERT INTO weights (nameId, weight) VALUES (?, '5')"), {id});

    struct Case {
        const char* what;
        bool field;  // empty a column rather than delete rows
        QString table;
        sql::Condition condition;
        QString column;
        bool result;
        QString weights;  // nameId:weight of the rows left
    };
    const std::vector<Case> cases{
        {"no row meets it",
         false,
         QStringLiteral("weights"),
         sql::Condition::equals("nameId", QStringLiteral("99")),
         {},
         true,
         QStringLiteral("1:5,1:5,2:5")},
        {"empty a column",
         true,
         QStringLiteral("WEIGHTS"),
         sql::Condition::equals("nameId", max),
         QStringLiteral("Weight"),
         true,
         QStringLiteral("1:5,1:5,2:")},
        {"unknown column",
         true,
         QStringLiteral("weights"),
         sql::Condition::equals("nameId", bella),
         QStringLiteral("nosuchcolumn"),
         false,
         QStringLiteral("1:5,1:5,2:")},
        {"unknown table",
         false,
         QStringLiteral("nosuchtable"),
         sql::Condition::equals("nameId", bella),
         {},
         false,
         QStringLiteral("1:5,1:5,2:")},
        {"hostile table",
         false,
         QStringLiteral("weights WHERE 1 = 1; --"),
         sql::Condition::equals("nameId", bella),
         {},
         false,
         QStringLiteral("1:5,1:5,2:")},
        {"rejected condition",
         false,
         QStringLiteral("weights"),
         sql::Condition::equals("nosuchcolumn", bella),
         {},
         false,
         QStringLiteral("1:5,1:5,2:")},
        {"delete the animal's rows",
         false,
         QStringLiteral("weights"),
         sql::Condition::equals("nameId", bella),
         {},
         true,
         QStringLiteral("2:")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool result = c.field ? dataConnect::DeleteField(db.connection(), c.table, c.condition, c.column)
                                    : dataConnect::DeleteRecord(db.connection(), c.table, c.condition);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(nameId || ':' || ifnull(weight, 'NULL')) FROM "
                                        "(SELECT * FROM weights ORDER BY id)")),
                  c.weights);
    }
    EXPECT_TRUE(msgs.texts().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM tree")), QStringLiteral("2"));
}

// --- tests for existing rows

TEST_F(DataConnectTest, CheckForIdRecord)
{
    const QString bella = addAnimal(QStringLiteral("Bella"));
    const QString max = addAnimal(QStringLiteral("Max"));
    db.exec(QStringLiteral("INSERT INTO soldstock (nameId) VALUES (?)"), {bella});
    db.exec(QStringLiteral("INSERT INTO purchases (nameId) VALUES ('')"));  // a row without an animal
    struct Case {
        QString table;
        QString id;
        bool found;
    };
    const std::vector<Case> cases{
        {QStringLiteral("soldstock"), bella, true},      {QStringLiteral("soldStock"), bella, true},
        {QStringLiteral("soldstock"), max, false},       {QStringLiteral("purchases"), bella, false},
        {QStringLiteral("purchases"), QString(), false},  // an empty id asks nothing
        {QStringLiteral("nosuchtable"), bella, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.table + QLatin1Char(' ') + c.id).toStdString());
        EXPECT_EQ(dataConnect::checkForIdRecord(db.connection(), c.table, c.id), c.found);
    }
}

TEST_F(DataConnectTest, CheckForDuplicateItem)
{
    const QString bella = addAnimal(QStringLiteral("Bella"), QStringLiteral("A1"));
    struct Case {
        QString column;
        QString table;
        QString value;
        std::optional<sql::Condition> further;
        bool found;
    };
    const std::vector<Case> cases{
        {QStringLiteral("tag"), QStringLiteral("tree"), QStringLiteral("A1"), std::nullopt, true},
        {QStringLiteral("TAG"), QStringLiteral("Tree"), QStringLiteral("A1"), std::nullopt, true},
        {QStringLiteral("tag"), QStringLiteral("tree"), QStringLiteral("a1"), std::nullopt, false},  // SQL compares case
        {QStringLiteral("tag"),
         QStringLiteral("tree"),
         QStringLiteral("A1"),
         sql::Condition::notEquals("id", bella, sql::Nulls::Included),
         false},
        {QStringLiteral("tag"),
         QStringLiteral("tree"),
         QStringLiteral("A1"),
         sql::Condition::equals("id", bella),
         true},
        {QStringLiteral("nosuchcolumn"), QStringLiteral("tree"), QStringLiteral("A1"), std::nullopt, false},
        {QStringLiteral("tag"), QStringLiteral("nosuchtable"), QStringLiteral("A1"), std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.column + QLatin1Char(' ') + c.value + QLatin1Char(' ') + (c.further ? c.further->sqlText() : QString())).toStdString());
        EXPECT_EQ(dataConnect::checkForDuplicateItem(db.connection(), c.column, c.table, c.value, c.further), c.found);
    }
}

TEST_F(DataConnectTest, SettingAndPreferenceRecordExist)
{
    db.clearSettings();
    EXPECT_FALSE(dataConnect::settingRecordExists(db.connection()));
    EXPECT_FALSE(dataConnect::preferenceRecordExists(db.connection()));
    // Only row 1 counts: it is the row every reader takes.
    db.exec(QStringLiteral("INSERT INTO settings (id, Country) VALUES (7, 'Ireland')"));
    EXPECT_FALSE(dataConnect::settingRecordExists(db.connection()));
    db.exec(QStringLiteral("INSERT INTO settings (id, Country) VALUES (1, 'Ireland')"));
    db.exec(QStringLiteral("INSERT INTO preferences (columnWidths) VALUES (NULL)"));
    EXPECT_TRUE(dataConnect::settingRecordExists(db.connection()));
    EXPECT_TRUE(dataConnect::preferenceRecordExists(db.connection()));

    db::Connection closed;
    EXPECT_FALSE(dataConnect::settingRecordExists(closed));
    EXPECT_FALSE(dataConnect::checkForIdRecord(closed, QStringLiteral("soldstock"), QStringLiteral("1")));
    EXPECT_FALSE(dataConnect::DeleteRecord(closed, QStringLiteral("tree"), sql::Condition::equals("id", 1)));
    auto rs = dataConnect::GetRecordset(db.connection(), QStringLiteral("SELECT * FROM settings"));
    ASSERT_NE(rs, nullptr);
    ASSERT_TRUE(rs->edit());
    EXPECT_FALSE(dataConnect::UpdateEdits(closed, rs.get()));
    EXPECT_EQ(msgs.texts().last(), QStringLiteral("Error Updating record - No database is open"));
}

}  // namespace
