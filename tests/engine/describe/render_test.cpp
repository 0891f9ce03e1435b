// One render's caches, and where the coefficients it computes are stored.

#include "engine/describe/render.h"

#include "data/db/afterreaders.h"
#include "data/db/database.h"
#include "data/herd/herd.h"
#include "engine/pedigree/herdkinship.h"

#include "describefixture.h"
#include "support/statementlog.h"

#include <QThread>


namespace {

class RenderTest : public DescribeFixture {
protected:
    describe::Render renderOver(std::shared_ptr<db::Connection> connection)
    {
        describe::Render::Source source;
        // This has to stand before the move below, which leaves the parameter null. A second
        // connection to the same file, or none at all, makes the flag false.
        source.herdConnection = connection == db.shared();
        source.connection = std::move(connection);
        // The kinship engine is that of the fixture's connection, even when the render reads
        // through another connection or has none.
        source.kinship = kinship::engine(db.connection());
        source.settings = user;
        return describe::Render(std::move(source), describe::OutputKind::PlainText, 1);
    }
    // What the file holds once the writes put off (a coefficient put right,
    // written aside) are in it.
    QString storedCoi(const QString& id)
    {
        db::afterReaders::writeHeld(db.connection());
        // The text NULL stands for a missing value, so it can't be mistaken for a stored 0 and can
        // be compared directly with the expectations in the tests.
        db::Statement query = db.connection().prepare(QStringLiteral("SELECT ifnull(coi, 'NULL') FROM tree WHERE id = ?"));
        EXPECT_TRUE(query.bindAll({id}));
        EXPECT_EQ(query.step(), db::Statement::Step::Row);
        return query.text(0);
    }
    // The rows written to the file for the herd's connection, those written aside included.
    qint64 totalChanges()
    {
        // Writing the held rows first also settles what earlier steps left waiting. A count taken
        // before an action therefore takes in those older writes, and the difference afterwards
        // belongs to the action alone.
        db::afterReaders::writeHeld(db.connection());
        return db.connection().changeStamp().changes;
    }
    // A second connection to the test's file, as a worker would open.
    std::shared_ptr<db::Connection> ownConnection()
    {
        auto connection = std::make_shared<db::Connection>();
        EXPECT_TRUE(connection->open(db.path(), TestDatabase::key));
        return connection;
    }
    // Parents Sire and Dam, founders; their son and daughter; the pup of those two.
    QString addInbredPup()
    {
        // The pup's parents are full siblings, so each founder links them by a path of three
        // animals and adds 1/8. With founders that aren't inbred, 1/8 + 1/8 = 0.25, which the
        // tests expect as "25.000% (2 generations)".
        const QString sire = add(QStringLiteral("Sire"), QStringLiteral("male"));
        const QString dam = add(QStringLiteral("Dam"), QStringLiteral("female"));
        const QString brother = add(QStringLiteral("Brother"), QStringLiteral("male"), sire, dam);
        const QString sister = add(QStringLiteral("Sister"), QStringLiteral("female"), sire, dam);
        return add(QStringLiteral("Pup"), QStringLiteral("female"), brother, sister);
    }
};

TEST_F(RenderTest, AnimalsAndNamesAreReadOncePerRender)
{
    const QString rex = add(QStringLiteral("Rex"), QStringLiteral("male"), {}, {},
                            {{QStringLiteral("prefix"), QStringLiteral("Oak")}});
    describe::Render render = renderOver(db.shared());
    // The reference is kept across later calls on the render, so the cached animal must stay at
    // the same address.
    const Animal& first = render.animal(rex);
    EXPECT_EQ(first.titleName, QStringLiteral("Oak Rex"));
    EXPECT_EQ(render.titleName(rex), QStringLiteral("Oak Rex"));

    // A later change of the row is not seen by the same render.
    db.exec(QStringLiteral("UPDATE tree SET name = 'Max' WHERE id = ?"), {rex});
    // Equal addresses show that the second call returned the cached object and didn't load the row
    // again.
    EXPECT_EQ(&render.animal(rex), &first);
    EXPECT_EQ(render.animal(rex).name, QStringLiteral("Rex"));
    EXPECT_EQ(render.titleName(rex), QStringLiteral("Oak Rex"));
    // A new render starts with empty caches and so picks up the changed name, still with its
    // prefix.
    EXPECT_EQ(renderOver(db.shared()).titleName(rex), QStringLiteral("Oak Max"));

    // Unknown ids, and a render without a connection, give empty values.
    EXPECT_TRUE(render.animal(QStringLiteral("999")).id.isEmpty());
    EXPECT_EQ(render.titleName(QStringLiteral("999")), QString());
    EXPECT_EQ(render.titleName(QString()), QString());
    // A null connection must lead to empty values, even for an id that exists in the file.
    describe::Render unconnected = renderOver(nullptr);
    EXPECT_TRUE(unconnected.animal(rex).id.isEmpty());
    EXPECT_EQ(unconnected.titleName(rex), QString());
}

TEST_F(RenderTest, OnlyTheGuiThreadWritesTheProgramFileOthersHandTheValueBack)
{
    const QString pup = addInbredPup();
    Animal animal;
    // The animal is loaded once, while its coefficient is still missing, and isn't reloaded when a
    // case changes the row. The last case, with 0.25 in the row, therefore passes only if the new
    // value is compared with the file and not with the loaded animal.
    animal.setAnimal(db.connection(), *user, pup, true, nullptr);

    struct Case {
        const char* what;
        bool ownConnection;
        bool onWorker;
        QString storedBefore;
        bool writes;
        bool handsBack;
    };
    // A write needs both the program's connection and the GUI thread; if either is missing, the
    // value is handed back and the row keeps what it had, such as 0.1. When the row already holds
    // 0.25 there is neither a write nor a change to hand back.
    const Case cases[] = {
        {"program connection on the GUI thread", false, false, QStringLiteral("NULL"), true, false},
        {"own connection on the GUI thread", true, false, QStringLiteral("NULL"), false, true},
        {"program connection on a worker", false, true, QStringLiteral("NULL"), false, true},
        {"own connection on a worker", true, true, QStringLiteral("0.1"), false, true},
        {"an unchanged value on a worker", true, true, QStringLiteral("0.25"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The word NULL becomes an empty QVariant, so the column gets a real SQL NULL and not that
        // text.
        db.exec(QStringLiteral("UPDATE tree SET coi = ? WHERE id = ?"),
                {c.storedBefore == QLatin1String("NULL") ? QVariant() : QVariant(c.storedBefore), pup});
        describe::Render render = renderOver(c.ownConnection ? ownConnection() : db.shared());
        // Taken after the row is prepared, so that update isn't counted as a write by the render.
        const qint64 before = totalChanges();
        QString text;
        if (c.onWorker) {
            std::unique_ptr<QThread> worker(QThread::create([&] { text = render.coi(animal).text; }));
            worker->start();
            // The lambda writes to text by reference, so the thread must have ended before text is
            // read or goes out of scope.
            ASSERT_TRUE(worker->wait());
        } else {
            text = render.coi(animal).text;
        }
        EXPECT_EQ(text, QStringLiteral("25.000% (2 generations)"));
        EXPECT_EQ(totalChanges() - before, c.writes ? 1 : 0);
        EXPECT_EQ(storedCoi(pup), c.writes ? QStringLiteral("0.25") : c.storedBefore);

        const std::vector<describe::CoiChange> changes = render.takeCoiChanges();
        // An assertion that stops the test, because front() on an empty vector would be undefined.
        ASSERT_EQ(changes.size(), c.handsBack ? 1u : 0u);
        if (c.handsBack) {
            EXPECT_EQ(changes.front().id, pup);
            EXPECT_DOUBLE_EQ(changes.front().coefficient, 0.25);
        }
        // Taking the changes empties the list, so a second call must not hand the same value back
        // again.
        EXPECT_TRUE(render.takeCoiChanges().empty());
    }
}

// The stored value stands after the note in the row: for an animal with a
// long note the GUI thread leaves reading it again (the whole note) to the
// writer, which still puts a stale value right and leaves a current one.
TEST_F(RenderTest, ALongNotesAnimalIsComparedWithItsStoredValueAside)
{
    const QString pup = addInbredPup();
    db.exec(QStringLiteral("UPDATE tree SET notes = ? WHERE id = ?"), {QString(200'000, QLatin1Char('n')), pup});
    Animal animal;
    animal.setAnimal(db.connection(), *user, pup, true, nullptr);
    // Makes sure the whole note was loaded, since the case depends on the animal really carrying a
    // long one.
    ASSERT_EQ(animal.notes.size(), 200'000);
    for (const char* storedBefore : {"0.1", "0.25"}) {
        SCOPED_TRACE(storedBefore);
        const bool stale = QLatin1String(storedBefore) != QLatin1String("0.25");
        db.exec(QStringLiteral("UPDATE tree SET coi = ? WHERE id = ?"), {QString::fromLatin1(storedBefore), pup});
        describe::Render render = renderOver(db.shared());
        const qint64 before = totalChanges();
        {
            // The log lives in this inner block so that it covers coi alone. The held writes are
            // carried out by totalChanges below, after the log has gone, and their statements
            // don't count here.
            const StatementLog log(db.connection());
            EXPECT_EQ(render.coi(animal).text, QStringLiteral("25.000% (2 generations)"));
            EXPECT_TRUE(log.starting("SELECT coi").empty()) << log.statements.join(QLatin1Char('\n')).toStdString();
        }
        // Starting from 0.1 one row is written; starting from 0.25 the writer finds the value
        // current and writes none.
        EXPECT_EQ(totalChanges() - before, stale ? 1 : 0);
        EXPECT_EQ(storedCoi(pup), QStringLiteral("0.25"));
        // The value went to the held writes of this connection, so the caller gets nothing to
        // store.
        EXPECT_TRUE(render.takeCoiChanges().empty());
    }
}

TEST_F(RenderTest, AGuiThreadRenderReadsAndStoresOnTheHerdItIsGiven)
{
    const QString pup = addInbredPup();
    Animal animal;
    animal.setAnimal(db.connection(), db.herd().user(), pup, true, nullptr);
    const Herd herd = db.herd();
    for (const bool designerOpen : {false, true}) {
        SCOPED_TRACE(designerOpen);
        // Cleared on each pass, because the first pass stores 0.25 and the second would then have
        // nothing to write.
        db.exec(QStringLiteral("UPDATE tree SET coi = NULL WHERE id = ?"), {pup});
        describe::Render render = describe::Render::onGuiThread(herd, designerOpen);
        EXPECT_EQ(render.connection(), &db.connection());
        // Comparing addresses shows that the render uses the herd's own settings object and not a
        // copy of it.
        EXPECT_EQ(render.settings(), herd.sharedUser().get());
        EXPECT_EQ(render.designerOpen(), designerOpen);
        EXPECT_EQ(render.coi(animal).text, QStringLiteral("25.000% (2 generations)"));
        EXPECT_EQ(storedCoi(pup), QStringLiteral("0.25"));
        EXPECT_TRUE(render.takeCoiChanges().empty());
    }
}

TEST_F(RenderTest, HandedBackValuesAreStoredWhereTheyDiffer)
{
    const QString same = add(QStringLiteral("Same"), QStringLiteral("male"), {}, {},
                             {{QStringLiteral("coi"), QStringLiteral("0.25")}});
    const QString differs = add(QStringLiteral("Differs"), QStringLiteral("male"));
    const int before = totalChanges();
    // Three changes give one written row: Same already holds 0.25, Differs has no coefficient yet
    // and gets 0.125, and no row has the id 999, which is passed over without an error.
    describe::applyCoiChanges(db.connection(), {{same, 0.25}, {differs, 0.125}, {QStringLiteral("999"), 0.5}});
    EXPECT_EQ(totalChanges() - before, 1);
    EXPECT_EQ(storedCoi(same), QStringLiteral("0.25"));
    EXPECT_EQ(storedCoi(differs), QStringLiteral("0.125"));
}

} // namespace
