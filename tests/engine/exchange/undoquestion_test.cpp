// Every import asks before it goes on without the undo copy of the open herd.
#include "base/basevar.h"
#include "base/programsettings.h"
#include "data/db/undodata.h"
#include "data/db/user.h"
#include "engine/exchange/csvgrid.h"
#include "engine/exchange/csvimport.h"
#include "engine/exchange/databaseexport.h"
#include "engine/exchange/databaseimport.h"
#include "engine/exchange/showimport.h"
#include "engine/exchange/wholetables.h"
#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"
#include "support/casenames.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

namespace {

class UndoQuestionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(appData.isValid());
        baseVar().appDataFolder = appData.path();
        programSettings::setDatabaseKey(TestDatabase::key);
    }
    void TearDown() override
    {
        undoData::waitForFinished();
        programSettings::setDatabaseKey(QByteArray());
    }

    // A plain file where the folder of the undo copies should be.
    void blockTheCopyFolder() { testfiles::writeFile(QDir(appData.path()).filePath(QStringLiteral("autosave")), "x"); }
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(appData.path()).filePath(name);
        testfiles::writeFile(path, bytes);
        return path;
    }
    int rows(const char* table)
    {
        db::Statement count = herd.connection().prepare(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)));
        return count.step() == db::Statement::Step::Row ? count.text(0).toInt() : -1;
    }

    BaseVarGuard guard;
    TestDatabase herd;
    User user; // the herd's settings record: whether undo copies are kept
    QTemporaryDir appData;
    CsvGrid grid;
    ScriptedMessages messages; // the imports' closing messages
};

class Callers;

// One caller: runs its import with the questions going to `confirm`.
struct Caller {
    const char* what;
    const char* table; // where its rows go
    int whenDone;      // the rows it adds (or leaves) when it runs to its end
    int whenDeclined;  // and when it stops at the undo question
    std::function<void(Callers&, const userAnswers::Confirm&)> run;
};

class Callers : public UndoQuestionFixture {
public:
    static std::vector<Caller> all();
};

std::vector<Caller> Callers::all()
{
    return {
        {"animals from CSV", "tree", 2, 0,
         [](Callers& self, const userAnswers::Confirm& confirm) {
             exchange::CsvImportRequest request;
             request.path = self.file(QStringLiteral("herd.csv"), "name,sex\nRex,male\nBella,female\n");
             request.delimiter = QLatin1Char(',');
             request.version = QStringLiteral("90000");
             request.confirm = confirm;
             (void)exchange::importAnimalsCsv(self.herd.connection(), self.user, self.grid, request, {});
         }},
        {"show results", "shows", 1, 0,
         [](Callers& self, const userAnswers::Confirm& confirm) {
             const QString path = self.file(QStringLiteral("shows.csv"), "show,judge\nSpring,Ann\n");
             (void)exchange::importShowsCsv(self.herd.connection(), self.user, self.grid,
                                            {QStringLiteral("7"), QStringLiteral("Rex"), self.appData.path(), confirm,
                                             [path] { return path; }});
         }},
        {"contacts of another herd", "contacts", 1, 0,
         [](Callers& self, const userAnswers::Confirm& confirm) {
             exchange::WholeTable contacts{QStringLiteral("contacts"),
                                           exchange::wholeTableColumns(exchange::WholeTableKind::Contacts), {}};
             QVariantList row{QStringLiteral("Ann")};
             while (row.size() < contacts.columns.size()) row << QString();
             contacts.rows.push_back(row);
             (void)exchange::writeInOneTransaction(self.herd.connection(), self.user, contacts, confirm);
         }},
        {"animals of another herd", "tree", 1, 0,
         [](Callers& self, const userAnswers::Confirm& confirm) {
             const QString sourcePath = QDir(self.appData.path()).filePath(QStringLiteral("Other.qbx"));
             QString id;
             {
                 db::Connection source;
                 ASSERT_TRUE(source.open(sourcePath, TestDatabase::key, true));
                 ASSERT_TRUE(dataConnect::makeFields(source));
                 ASSERT_EQ(testSettings::writeCompleteSettings(source), QString());
                 ASSERT_TRUE(source.exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES ('Ch', 'Bella')")));
                 id = QString::number(source.lastInsertId());
             }
             exchange::ImportOptions options;
             options.confirm = confirm;
             exchange::DatabaseImport import(self.herd.connection(), self.user, sourcePath, TestDatabase::key,
                                             {{id, QStringLiteral("Ch"), QStringLiteral("Bella"), 0}}, options);
             if (import.start())
                 while (import.step(2)) {
                 }
             (void)import.finish();
         }},
        {"a split of the herd", "tree", 0, 1,
         [](Callers& self, const userAnswers::Confirm& confirm) {
             ASSERT_TRUE(self.herd.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Rex')")));
             const QString rex = QString::number(self.herd.connection().lastInsertId());
             exchange::ExportAsks asks;
             asks.confirm = confirm;
             asks.askName = [](const QString&) { return QStringLiteral("Split"); };
             const std::optional<exchange::ExportPlan> plan =
                 exchange::planExport(self.herd.folder(), self.herd.path(), self.user, true, {{rex}, {}}, asks);
             if (!plan) return;
             exchange::DatabaseExport run(self.herd.connection(), self.user, *plan, {}, true, TestDatabase::key);
             ASSERT_TRUE(run.start()) << run.error().toStdString();
             while (run.step(100)) {
             }
             ASSERT_TRUE(run.finish()) << run.error().toStdString();
         }},
    };
}

struct Situation {
    const char* what;
    bool undo;
    bool copyFails;
    std::optional<bool> answer; // to the undo question; nothing: none expected
};

void PrintTo(const Situation& c, std::ostream* os) { *os << c.what; }

class UndoQuestion : public Callers, public ::testing::WithParamInterface<Situation> {};

TEST_P(UndoQuestion, IsAskedOnlyWhenTheCopyFailsWithUndoOnAndNoStopsTheImport)
{
    const Situation& s = GetParam();
    for (const Caller& caller : all()) {
        SCOPED_TRACE(caller.what);
        QDir(QDir(appData.path()).filePath(QStringLiteral("autosave"))).removeRecursively();
        QFile::remove(QDir(appData.path()).filePath(QStringLiteral("autosave")));
        if (s.copyFails) blockTheCopyFolder();
        user.autoSave = s.undo ? QStringLiteral("True") : QStringLiteral("False");
        std::vector<userAnswers::YesNoQuestion> asked;
        // The imports' own questions are answered Yes.
        const userAnswers::Confirm confirm = [&](const userAnswers::YesNoQuestion& question) {
            if (question.title != QStringLiteral("Undo")) return true;
            asked.push_back(question);
            return s.answer.value_or(false);
        };
        const int before = rows(caller.table);

        caller.run(*this, confirm);
        undoData::waitForFinished();

        const bool goesOn = s.answer.value_or(true);
        EXPECT_EQ(rows(caller.table) - before, goesOn ? caller.whenDone : caller.whenDeclined);
        ASSERT_EQ(asked.size(), s.answer ? 1u : 0u);
        if (s.answer) {
            EXPECT_TRUE(asked[0].text.startsWith(QStringLiteral("The undo copy of the database could not be made: ")));
        }
        if (!s.copyFails && s.undo) {
            EXPECT_TRUE(QFileInfo(undoData::copyPathFor(herd.path(), appData.path())).isFile());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Situations, UndoQuestion,
                         ::testing::Values(Situation{"copy fails, No", true, true, false},
                                           Situation{"copy fails, Yes", true, true, true},
                                           Situation{"undo off, copy fails", false, true, std::nullopt},
                                           Situation{"copy made", true, false, std::nullopt}),
                         caseNames::Printed{});

} // namespace
