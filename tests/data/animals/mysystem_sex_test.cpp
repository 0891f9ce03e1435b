#include "data/animals/mysystem_sex.h"

#include "base/basevar.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "support/scriptedprogress.h"
#include "support/basevarguard.h"
#include "support/datesettingsguard.h"

#include <QFile>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

TEST(MysystemSex, ConvertSex)
{
    struct Case {
        QString text;
        QString expected;
    };
    const std::vector<Case> cases{
        {" Male ", "male"},   {"BITCH", "female"}, {"b", "male"},         {"c", "male"},
        {"h", "female"},      {"d", "female"},     {"dog", "male"},       {"Sire", "male"},
        {"buck", "male"},     {"cock", "male"},    {"boar", "male"},      {"bull", "male"},
        {"m", "male"},        {"f", "female"},     {"Female", "female"},  {"dam", "female"},
        {"doe", "female"},    {"hen", "female"},   {"sow", "female"},     {"\tcow\t", "female"},
        {"x", "undefined"},   {"?", "undefined"},  {"unknown", "undefined"}, {"", "undefined"},
        {"undefined", "undefined"}, {"M.", "undefined"}, {"males", "undefined"}, {"ma le", "undefined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(mysystem::convertSex(c.text).toStdString(), c.expected.toStdString());
    }
}

// Sets the settings record's life expectancy, which the dates read, for one
// test; no settings are read afterwards.
class LifeYearsGuard {
public:
    explicit LifeYearsGuard(int years) : user_(withLifeYears(years)), dates_(user_) {}

private:
    static User withLifeYears(int years)
    {
        User user;
        user.lifeYears = years;
        return user;
    }

    const User user_;
    DateSettingsGuard dates_;
};

TEST(MysystemSex, CheckPossibleMate)
{
    LifeYearsGuard guard(10);
    const QString warning = QStringLiteral("WARNING - the parents you have chosen were not alive at the same time");
    const QString sameSex = QStringLiteral("Both animals are the same sex.\n");
    struct Case {
        QString sex1, sex2, birth1, birth2;
        QString expected;
    };
    const std::vector<Case> cases{
        {"m", "f", "2000-01-01", "2009-12-31", ""},
        {"m", "f", "2000-01-01", "2010-01-02", warning},
        {"m", "f", "2010-01-02", "2000-01-01", warning},
        {"m", "f", "2000-01-01", "2010-01-01", ""},  // born on the other's end date: passes
        {"m", "f", "2010-01-01", "2000-01-01", ""},
        {"m", "f", "2005-05-05", "2005-05-05", ""},
        {"m", "f", "", "2050-01-01", ""},
        {"m", "f", "2000-01-01", "", ""},
        {"m", "f", "not a date", "2000-01-01", warning},
        {"m", "f", "2000-01-01", "not a date", warning},
        {"f", "F", "", "", sameSex},
        {"m", "m", "2000-01-01", "2005-01-01", sameSex},
        {"m", "m", "2000-01-01", "2020-01-01", sameSex + warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.sex1 + " " + c.sex2 + " " + c.birth1 + " " + c.birth2).toStdString());
        EXPECT_EQ(mysystem::checkpossibleMate(c.sex1, c.sex2, c.birth1, c.birth2).toStdString(),
                  c.expected.toStdString());
    }
}

// A small `tree` table in a temporary database; progress goes to a script.
class FindSexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(connection_.open(path(), "testkey", true));
        ASSERT_TRUE(connection_.exec(QStringLiteral(
            "CREATE TABLE tree (id integer NOT NULL PRIMARY KEY, name Varchar, fatherId Varchar, "
            "motherId Varchar, sex Varchar, oldId Integer)")));
    }

    QString path() const { return dir_.filePath(QStringLiteral("t.qbx")); }

    struct Row {
        QString name;
        QString fatherId;
        QString motherId;
        QVariant oldId;
    };

    void insert(const std::vector<Row>& rows)
    {
        for (const Row& r : rows) {
            ASSERT_TRUE(connection_.exec(
                QStringLiteral("INSERT INTO tree (name, fatherId, motherId, sex, oldId) VALUES (?, ?, ?, '', ?)"),
                {r.name, r.fatherId, r.motherId, r.oldId}));
        }
    }

    // Sex by name, read through a second connection so only committed
    // updates count.
    std::map<QString, QString> committedSexes() const
    {
        db::Connection reader;
        EXPECT_TRUE(reader.open(path(), "testkey"));
        std::map<QString, QString> sexes;
        db::Statement select = reader.prepare(QStringLiteral("SELECT name, sex FROM tree"));
        while (select.step() == db::Statement::Step::Row) sexes[select.text(0)] = select.text(1);
        return sexes;
    }

    QTemporaryDir dir_;
    db::Connection connection_;
    ScriptedProgress progress_;
};

TEST_F(FindSexTest, ParentsGetTheirSexAndTheWaitWindowShowsTheLastChild)
{
    insert({
        {"Rex", "", "", 10},
        {"Bella", "", "", 11},
        {"Pup", "10", "11", 12},
        {"Orphan", "", "", 13},
        {"O`Brien", "99", "", 14},  // no animal has the old id 99
    });

    mysystem::findSex(connection_, QStringLiteral("ignored"));

    const std::map<QString, QString> expected{
        {"Rex", "male"}, {"Bella", "female"}, {"Pup", ""}, {"Orphan", ""}, {"O`Brien", ""}};
    EXPECT_EQ(committedSexes(), expected);

    const ScriptedProgress::Window& wait = progress_.window();
    EXPECT_TRUE(wait.shown);
    EXPECT_EQ(wait.message, QStringLiteral("Found sex  of O'Brien - male"));
    EXPECT_TRUE(wait.barShown);
    EXPECT_EQ(wait.maximum, 5);
    EXPECT_EQ(wait.value, 4);
}

TEST_F(FindSexTest, MessageNamesTheChildAndTheLastUpdateWins)
{
    insert({
        {"Ace", "", "", 20},
        {"Kit", "20", "", 21},
        {"Mia", "", "20", 22},  // names the same animal as a mother later on
        {"Zoe", "", "", 23},
    });

    mysystem::findSex(connection_);

    EXPECT_EQ(committedSexes().at(QStringLiteral("Ace")), QStringLiteral("female"));
    EXPECT_TRUE(progress_.window().shown);
    EXPECT_EQ(progress_.window().message, QStringLiteral("Found sex  of Mia - female"));
    EXPECT_EQ(progress_.window().value, 2);
}

TEST_F(FindSexTest, TheRunIsOneTransactionAndACallersTransactionIsLeftToTheCaller)
{
    insert({{"Rex", "", "", 10}, {"Bella", "", "", 11}, {"Pup", "10", "11", 12}});
    EXPECT_TRUE(mysystem::findSex(connection_));
    EXPECT_FALSE(connection_.inTransaction());
    auto sexes = committedSexes();
    EXPECT_EQ(sexes.at(QStringLiteral("Rex")), QStringLiteral("male"));
    EXPECT_EQ(sexes.at(QStringLiteral("Bella")), QStringLiteral("female"));

    ASSERT_TRUE(connection_.exec(QStringLiteral("UPDATE tree SET sex = ''")));
    {
        db::Transaction transaction(connection_);
        EXPECT_TRUE(mysystem::findSex(connection_));
        EXPECT_EQ(connection_.transactionDepth(), 1);  // the caller's transaction is still open
        EXPECT_EQ(committedSexes().at(QStringLiteral("Rex")), QString());
        ASSERT_TRUE(transaction.commit());
    }
    sexes = committedSexes();
    EXPECT_EQ(sexes.at(QStringLiteral("Rex")), QStringLiteral("male"));
}

TEST_F(FindSexTest, AFailedUpdateRollsTheWholeRunBackAndIsLogged)
{
    BaseVarGuard guard;
    baseVar().VelmoranFolder = dir_.path();
    insert({{"Rex", "", "", 10}, {"Bella", "", "", 11}, {"Pup", "10", "11", 12}});
    // The mother's update, which comes after the father's, is refused.
    ASSERT_TRUE(connection_.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON tree WHEN NEW.oldId = 11 "
                                                "BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END")));

    EXPECT_FALSE(mysystem::findSex(connection_));
    EXPECT_FALSE(connection_.inTransaction());
    EXPECT_EQ(committedSexes().at(QStringLiteral("Rex")), QString());
    QFile log(dir_.filePath(QStringLiteral("log.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.contains(QLatin1String("mysystem.findSex"))) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QLatin1String("refused by trigger"))) << logged.toStdString();

    // Inside a caller's transaction the failure abandons the caller's writes too.
    {
        db::Transaction transaction(connection_);
        ASSERT_TRUE(connection_.exec(QStringLiteral("UPDATE tree SET name = 'Renamed' WHERE oldId = 12")));
        EXPECT_FALSE(mysystem::findSex(connection_));
        EXPECT_FALSE(transaction.commit());
    }
    EXPECT_EQ(committedSexes().count(QStringLiteral("Renamed")), 0u);
}

TEST_F(FindSexTest, NoParentsNoWindow)
{
    mysystem::findSex(connection_);  // empty tree
    EXPECT_EQ(progress_.reports(), 0);

    insert({{"Rex", "", "", 10}, {"Bella", "", "", 11}});
    mysystem::findSex(connection_);
    EXPECT_EQ(progress_.reports(), 0);
    EXPECT_EQ(committedSexes().at(QStringLiteral("Rex")), QString());
}

TEST_F(FindSexTest, AClosedConnectionOrMissingTableDoesNothing)
{
    ASSERT_TRUE(connection_.exec(QStringLiteral("DROP TABLE tree")));
    mysystem::findSex(connection_);
    EXPECT_EQ(progress_.reports(), 0);

    db::Connection closed;
    mysystem::findSex(closed);
    EXPECT_EQ(progress_.reports(), 0);
}

} // namespace
