// A note of a split cut off between placing its new file and committing its
// deletes, settled at the herd's next opening: finished when the new file
// stands with the moved animals, dropped otherwise, and said either way.
#include "data/herd/pendingsplit.h"

#include "data/db/database.h"
#include "base/basevar.h"
#include "base/workrecord.h"
#include "data/db/schema.h"
#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives the first column of each row as text, in the order the query sets. A query that can't be
// prepared fails the test with the connection's error but doesn't end it.
QStringList column(db::Connection& connection, const QString& sql)
{
    QStringList values;
    db::Statement statement = connection.prepare(sql);
    EXPECT_TRUE(statement.isValid()) << connection.lastError().toStdString();
    while (statement.step() == db::Statement::Step::Row) values << statement.text(0);
    return values;
}

// Leaves a file whose bytes are no database. The ASSERTs return from this helper alone, so after a
// failure the caller still runs on.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_GT(file.write("part"), 0);
}

TEST(PendingSplit, TheNextOpeningFinishesASplitWhoseNewFileStandsAndDropsAnyOther)
{
    enum class NewFile { Stands, PartRemains, Missing, OtherAnimals };
    const struct {
        const char* what;
        NewFile file;
        bool herdCommitted; // the deletes had gone through before the note could go
        bool completed;
    } cases[] = {
        {"the new file took its name", NewFile::Stands, false, true},
        {"the deletes were committed already", NewFile::Stands, true, true},
        {"the part never took its name", NewFile::PartRemains, false, false},
        {"no new file", NewFile::Missing, false, false},
        {"a former file of that name", NewFile::OtherAnimals, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so no case sees the rows, the note or the files of the one
        // before.
        TestDatabase herd;
        ScriptedMessages messages;
        // Rex (id 2) is the moved animal and Pup (id 1) stays. Pup refers to Rex twice, by id in
        // fatherId and by name in ps. Weight 7 and the show are Rex's, weight 8 is Pup's.
        ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (1, 'Pup'), (2, 'Rex')")));
        ASSERT_TRUE(herd.exec(QStringLiteral("UPDATE tree SET fatherId = '2', ps = 'Rex' WHERE id = 1")));
        ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO weights (id, nameId, weight) VALUES (7, '2', '30'), (8, '1', '4')")));
        ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO shows (nameId, show) VALUES ('2', 'Spring')")));
        if (c.herdCommitted) {
            // A new animal took the moved one's id after the deletes went through.
            ASSERT_TRUE(herd.exec(QStringLiteral("DELETE FROM weights WHERE id = 7")));
            // Id 2 now belongs to another animal, so a settle that went by the id alone would
            // delete the newcomer and clear references that are rightly its own.
            ASSERT_TRUE(herd.exec(QStringLiteral("UPDATE tree SET name = 'Newcomer' WHERE id = 2")));
        }
        const QString target = QDir(herd.folder()).filePath(QStringLiteral("Rex.qbx"));
        const QString part = QDir(herd.folder()).filePath(QStringLiteral(".Rex.qbx.0123456789ab.part"));
        if (c.file == NewFile::PartRemains) {
            touch(part);
            touch(part + QStringLiteral("-journal"));
        }
        if (c.file == NewFile::Stands || c.file == NewFile::OtherAnimals) {
            // Scoped to this block, so the connection to the new file is closed before the
            // settling looks at it.
            db::Connection made;
            ASSERT_TRUE(made.open(target, TestDatabase::key, true));
            ASSERT_TRUE(dataConnect::makeFields(made));
            // The two cases differ only in this name: the note names Rex, so a file at the target
            // path that holds Bella must not pass for the split's result.
            ASSERT_TRUE(made.exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"),
                                  {c.file == NewFile::Stands ? QStringLiteral("Rex") : QStringLiteral("Bella")}));
        }
        // Rex has id 2 in the herd, and the rows to delete are tree 2 and weights 7. The show
        // isn't listed: its row is to stay and only lose its nameId.
        const pendingSplit::Note note{target, part, {{2, 1, QStringLiteral("Rex")}},
                                      {{QStringLiteral("tree"), {2}}, {QStringLiteral("weights"), {7}}}};
        ASSERT_TRUE(pendingSplit::write(herd.path(), note));
        // The killed split's note of its part, left for the opening to settle.
        BaseVarGuard guard;
        QTemporaryDir app;
        baseVar().appDataFolder = app.path();
        workRecord::Note(part, workRecord::Kind::Database, pendingSplit::notePath(herd.path())).leave();
        ASSERT_EQ(QDir(workRecord::notesFolder(app.path())).entryList(QDir::Files).size(), 1);

        // The herd's opening.
        pendingSplit::settle(herd.connection(), herd.path(), TestDatabase::key);

        EXPECT_EQ(messages.texts(), QStringList{c.completed ? pendingSplit::completedText(target)
                                                            : pendingSplit::droppedText(target)});
        // True for the first case alone: the settling itself takes Rex out there. With the deletes
        // already committed it must leave the herd's rows as they are.
        const bool gone = c.completed && !c.herdCommitted;
        // SQLite's || gives NULL when either side is NULL, hence ifnull. "Pup//Rex" means that
        // fatherId was emptied while the name in ps stayed; "Pup/2/Rex" is the untouched row.
        EXPECT_EQ(column(herd.connection(), QStringLiteral("SELECT name || '/' || ifnull(fatherId, '') || '/' || ifnull(ps, '') FROM tree ORDER BY id")),
                  gone ? QStringList{QStringLiteral("Pup//Rex")}
                       : (QStringList{QStringLiteral("Pup/2/Rex"),
                                      c.herdCommitted ? QStringLiteral("Newcomer//") : QStringLiteral("Rex//")}));
        EXPECT_EQ(column(herd.connection(), QStringLiteral("SELECT id FROM weights ORDER BY id")),
                  c.completed ? QStringList{QStringLiteral("8")} : (QStringList{QStringLiteral("7"), QStringLiteral("8")}));
        // Once Rex is gone the show row remains without an id. In the committed case '2' must
        // stay, since it now means the newcomer.
        EXPECT_EQ(column(herd.connection(), QStringLiteral("SELECT nameId FROM shows")),
                  QStringList{gone ? QString() : QStringLiteral("2")});
        EXPECT_FALSE(QFileInfo::exists(pendingSplit::notePath(herd.path())));
        EXPECT_FALSE(QFileInfo::exists(part));
        EXPECT_FALSE(QFileInfo::exists(part + QStringLiteral("-journal")));
        EXPECT_EQ(QDir(workRecord::notesFolder(app.path())).entryList(QDir::Files), QStringList())
            << "the part's note ends with the split";
    }
}

} // namespace
