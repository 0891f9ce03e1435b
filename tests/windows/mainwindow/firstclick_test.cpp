// The first click on the search list right after an opening, while a reader
// beside the opening still reads the file: the animal shows at once,
// with no wait window, and what the view writes (the list of animals viewed,
// a stored coefficient that differs from the one computed) is written once
// the readers are done.
#include "support/openfile.h"
#include "windows/mainwindow/mainwindowfixture.h"

#include "base/backgroundrun.h"
#include "data/animals/animal.h"
#include "data/lineage/pedigreegraph.h"
#include "data/lineage/pedigreeservice.h"
#include "widgets/frmwait.h"
#include "support/animalrow.h"
#include "support/waitfor.h"
#include "support/workgate.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <ostream>

namespace {

// The coefficient stored for every animal before the click: the one the
// animal's page computes, or one it must correct.
struct StoredCoefficient {
    const char* name;
    const char* stored;  // null: none stored
};

void PrintTo(const StoredCoefficient& stored, std::ostream* out) { *out << stored.name; }

class FirstClickTest : public MainWindowFixture, public ::testing::WithParamInterface<StoredCoefficient> {
protected:
    void TearDown() override
    {
        gate.open = true;
        reader.waitForWork();
        MainWindowFixture::TearDown();
    }

    // How often the open herd's list of animals viewed holds the id.
    QString timesInRecentList(const QString& id) const
    {
        db::Statement statement =
            herdConnection().prepare(QStringLiteral("SELECT count(*) FROM recent WHERE nameId = ?"));
        if (!statement.isValid() || !statement.bindAll({id}) || statement.step() != db::Statement::Step::Row)
            return QStringLiteral("<no row>");
        return statement.text(0);
    }

    // The animal's stored coefficient text; "NULL" for none.
    QString storedCoi(const QString& id) const
    {
        db::Statement statement =
            herdConnection().prepare(QStringLiteral("SELECT ifnull(coi, 'NULL') FROM tree WHERE id = ?"));
        if (!statement.isValid() || !statement.bindAll({id}) || statement.step() != db::Statement::Step::Row)
            return QStringLiteral("<no row>");
        return statement.text(0);
    }

    // A reader of the file beside the opening, as the dictionary's load on a
    // large herd: its own connection, a row read and its statement open
    // until the gate opens (by itself after a few seconds, should nothing
    // open it).
    void startReader(const QString& path)
    {
        background::Options reading;
        reading.reads = path;
        reader = background::run<bool>(
            nullptr,
            [this, path](const std::atomic<bool>&, const background::Report&) {
                db::Connection own;
                if (!own.openReadOnly(path, programSettings::databaseKey())) return false;
                db::Statement rows = own.prepare(QStringLiteral("SELECT name FROM tree"));
                const bool read = rows.step() == db::Statement::Step::Row;
                gate.reached = true;
                const QDeadlineTimer bound(3000);
                while (!gate.open.load() && !bound.hasExpired()) QThread::msleep(1);
                return read;
            },
            {}, {}, std::move(reading));
    }

    WorkGate gate;
    background::Run<bool> reader;
};

TEST_P(FirstClickTest, AClickDuringTheOpeningsReadsShowsItsAnimalAtOnceAndTheViewIsRecordedAfter)
{
    const QString path = makeDatabase();
    QString rexId;
    {
        db::Connection connection;
        ASSERT_TRUE(connection.open(path, programSettings::databaseKey()));
        ASSERT_FALSE(insertAnimalRow(connection, {QStringLiteral("Max")}).isEmpty());
        rexId = insertAnimalRow(connection, {QStringLiteral("Rex")});
        ASSERT_FALSE(rexId.isEmpty());
        if (GetParam().stored) {
            ASSERT_TRUE(connection.exec(QStringLiteral("UPDATE tree SET coi = ?"), {QString::fromLatin1(GetParam().stored)}));
        }
    }
    window->OpenFile(path, true);
    ASSERT_EQ(openFilePath(), path);
    // The pedigree the animal's page asks for is read; a reader still reads.
    ASSERT_TRUE(testwait::until([&] { return !background::readersAtWork(path); }, "the opening's readers to end"));
    (void)window->openHerd()->pedigree().current();
    startReader(path);
    ASSERT_TRUE(testwait::until([this] { return gate.reached.load(); }, "the reader to read"));

    window->searchPane().txtFind->clear();
    window->searchPane().searchCharacter();
    RecordList* list = window->searchPane().lstSearch;
    int rex = -1;
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->cell(row, 0) == QLatin1String("Rex")) rex = row;
    ASSERT_GE(rex, 0);

    bool waitShown = false;
    QString waitLine;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (frmWait::isOpen() && frmWait::instance()->isVisible()) {
            waitShown = true;
            waitLine = frmWait::instance()->lblMessage->text();
        }
    });
    watch.start(5);
    const QPoint at = list->visualRect(list->model()->index(rex, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    watch.stop();

    EXPECT_FALSE(waitShown) << "the click waited in the wait window: " << waitLine.toStdString();
    EXPECT_TRUE(background::readersAtWork(path)) << "the click waited for the readers";
    ASSERT_TRUE(publicVar.A);
    EXPECT_EQ(publicVar.A->name, QStringLiteral("Rex"));
    EXPECT_TRUE(window->lblSubjectAnimal->text().contains(QLatin1String("Rex")))
        << window->lblSubjectAnimal->text().toStdString();
    EXPECT_EQ(timesInRecentList(rexId), QStringLiteral("0"));
    const QString storedBefore = GetParam().stored ? QString::fromLatin1(GetParam().stored) : QStringLiteral("NULL");
    EXPECT_EQ(storedCoi(rexId), storedBefore);

    gate.open = true;
    EXPECT_TRUE(testwait::until([&] { return timesInRecentList(rexId) == QLatin1String("1"); },
                                "the view to be recorded"));
    // A founder's coefficient is 0.
    EXPECT_TRUE(testwait::until([&] { return storedCoi(rexId) == QLatin1String("0"); }, "the coefficient stored"))
        << storedCoi(rexId).toStdString();
    closeFile();
}

INSTANTIATE_TEST_SUITE_P(, FirstClickTest,
                         ::testing::Values(StoredCoefficient{"AsComputed", "0"},
                                           StoredCoefficient{"OutOfDate", "0.25"},
                                           StoredCoefficient{"NoneStored", nullptr}),
                         [](const ::testing::TestParamInfo<StoredCoefficient>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
