// Inserting a missing parent together with the link of its child: one save,
// all or nothing.

#include "data/records/animalsave.h"

#include "base/programsettings.h"
#include "data/db/undodata.h"

#include "animalrecordfixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using animalRecord::ChildLink;

class ParentSaveTest : public AnimalRecordTest {
protected:
    QString rows() { return stored(QStringLiteral("SELECT count(*) FROM tree")); }
    QString treeState()
    {
        return stored(QStringLiteral("SELECT group_concat(r, '|') FROM (SELECT quote(id) || quote(name) || "
                                     "quote(fatherId) || quote(ps) || quote(motherId) || quote(pd) AS r FROM tree)"));
    }
};

TEST_F(ParentSaveTest, TheWordsFatherAndMotherNameALinkAndNoOtherWordDoes)
{
    EXPECT_EQ(animalRecord::childLink(QStringLiteral("Father"), QStringLiteral("7"))->kind, ChildLink::Kind::Father);
    EXPECT_EQ(animalRecord::childLink(QStringLiteral("MOTHER"), QStringLiteral("7"))->kind, ChildLink::Kind::Mother);
    EXPECT_EQ(animalRecord::childLink(QStringLiteral("mother"), QStringLiteral("7"))->childId, QStringLiteral("7"));
    EXPECT_FALSE(animalRecord::childLink(QStringLiteral("uncle"), QStringLiteral("7")).has_value());
}

// The new parent's own id and typed name (escaped, without prefix and
// suffix) replace what the child had; the other parent stays.
TEST_F(ParentSaveTest, TheNewParentBecomesTheChildsFatherOrMotherByItsOwnId)
{
    struct Case {
        ChildLink::Kind kind;
        const char* idColumn;
        const char* nameColumn;
        const char* otherIdColumn;
    };
    for (const Case& c : {Case{ChildLink::Kind::Father, "fatherId", "ps", "motherId"},
                          Case{ChildLink::Kind::Mother, "motherId", "pd", "fatherId"}}) {
        SCOPED_TRACE(c.idColumn);
        db.exec(QStringLiteral("DELETE FROM tree"));
        const QString old = insertRow({{"name", "Old"}});
        const QString other = insertRow({{"name", "Other"}});
        const QString child = insertRow({{"name", "Kit"}, {c.idColumn, old}, {c.nameColumn, "Old"}, {c.otherIdColumn, other}});
        insertRow({{"name", "O`Hara"}});  // a namesake stored before
        AnimalForm parent = validForm(QStringLiteral(" O'Hara "));
        parent.prefix = QStringLiteral("Oak");

        const std::optional<QString> id = animalRecord::insertAnimal(db.connection(), settings, parent, ChildLink{c.kind, child});

        ASSERT_TRUE(id.has_value());
        EXPECT_EQ(column(*id, "prefix"), "Oak");
        EXPECT_EQ(column(child, c.idColumn), *id);
        EXPECT_EQ(column(child, c.nameColumn), "O`Hara");
        EXPECT_EQ(column(child, c.otherIdColumn), other);
        EXPECT_EQ(rows(), "5");
        EXPECT_TRUE(msgs.shown().empty());
    }
}

TEST_F(ParentSaveTest, AFailedLinkKeepsNeitherTheParentNorTheLink)
{
    struct Case {
        const char* what;
        const char* setUp;
        enum { Stored, Deleted, Unknown } child;
        QString message;
    };
    const QString gone = QStringLiteral("Error saving record - The record no longer exists");
    const std::vector<Case> cases{
        {"the link is refused",
         "CREATE TRIGGER refuse BEFORE UPDATE OF fatherId ON tree BEGIN SELECT RAISE(ABORT, 'refused'); END",
         Case::Stored, "Error saving record - refused"},
        // The new animal then takes the deleted child's id.
        {"the child was the last row and is gone", "", Case::Deleted, gone},
        {"no animal has the child's id", "", Case::Unknown, gone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.exec(QStringLiteral("DELETE FROM tree"));
        insertRow({{"name", "Rose"}});
        QString child = insertRow({{"name", "Kit"}});
        if (c.child == Case::Deleted) db.exec(QStringLiteral("DELETE FROM tree WHERE id = ?"), {child});
        if (c.child == Case::Unknown) child = QStringLiteral("999");
        if (*c.setUp) db.exec(QString::fromLatin1(c.setUp));
        const QString before = treeState();
        ScriptedMessages shown;

        EXPECT_FALSE(animalRecord::insertAnimal(db.connection(), settings, validForm(), ChildLink{ChildLink::Kind::Father, child}).has_value());

        EXPECT_EQ(treeState(), before);
        EXPECT_FALSE(db.connection().inTransaction());
        EXPECT_EQ(shown.texts(), QStringList{c.message});
        db.exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse"));
    }
}

// The new animal has no descendants, so only the parents the form gives it
// can lead back to the child.
TEST_F(ParentSaveTest, AParentThatWouldDescendFromTheChildIsRefusedBeforeAnythingIsWritten)
{
    const QString child = insertRow({{"name", "Kit"}});
    const QString grandchild = insertRow({{"name", "Pip"}, {"motherId", child}});
    const QString stranger = insertRow({{"name", "Rex"}});
    struct Case {
        QString fatherId;
        bool refused;
    };
    for (const Case& c : {Case{child, true}, Case{grandchild, true}, Case{stranger, false}}) {
        SCOPED_TRACE(c.fatherId.toStdString());
        ScriptedMessages shown;
        const QString before = rows();
        AnimalForm parent = validForm(QStringLiteral("Dam"));
        parent.sex = QStringLiteral("Doe");
        parent.fatherId = c.fatherId;

        const std::optional<QString> id = animalRecord::insertAnimal(db.connection(), settings, parent, ChildLink{ChildLink::Kind::Mother, child});

        EXPECT_EQ(id.has_value(), !c.refused);
        if (c.refused) {
            EXPECT_EQ(rows(), before);
            EXPECT_EQ(shown.texts(), QStringList{"An animal cannot be its own ancestor."});
        } else {
            EXPECT_EQ(column(child, "motherId"), *id);
        }
    }
}

// With incremental undo on: the parent and the link are one action, so the
// copy taken before it holds neither and the copy prepared after it both.
class ParentSaveUndoTest : public WithAutoSave<ParentSaveTest> {
protected:
    QString fathersIn(const QString& file)
    {
        return valueInCopy(file, QStringLiteral("SELECT group_concat(name || '<' || ifnull(ps, '')) FROM tree"));
    }
};

TEST_F(ParentSaveUndoTest, TheParentAndTheLinkTakeOneCopyBeforeThemAndPrepareTheNextAfterThem)
{
    const QString child = insertRow({{"name", "Kit"}});
    ASSERT_TRUE(animalRecord::insertAnimal(db.connection(), settings, validForm(QStringLiteral("Rex")), ChildLink{ChildLink::Kind::Father, child}));
    EXPECT_EQ(fathersIn(copy), "Kit<");
    EXPECT_EQ(fathersIn(prepared), "Kit<Rex,Rex<");
}

} // namespace
