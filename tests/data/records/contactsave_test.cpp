// Adding, changing and deleting a contact: the stored forms, the refusals, a
// failed write and the id a new contact takes.

#include "data/records/contactsave.h"

#include "data/db/rowrecord.h"

#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

namespace {

using contactRecord::ContactForm;

class ContactSaveTest : public ::testing::Test {
protected:
    QString stored(const QString& sql, const QVariantList& values = {})
    {
        db::Statement s = db.connection().prepare(sql);
        if (!s.isValid() || !s.bindAll(values) || s.step() != db::Statement::Step::Row) return QStringLiteral("<none>");
        return s.isNull(0) ? QStringLiteral("<null>") : s.text(0);
    }
    QString contacts() { return stored(QStringLiteral("SELECT group_concat(name, '|') FROM contacts")); }
    static ContactForm named(const QString& name)
    {
        ContactForm form;
        form.name = name;
        return form;
    }

    BaseVarGuard guard;
    TestDatabase db;
    ScriptedMessages msgs;
};

TEST_F(ContactSaveTest, AContactIsStoredEscapedButItsPhoneAndEmailAsTyped)
{
    ContactForm form = named(QStringLiteral("Ann O'Neill"));
    form.category = QStringLiteral("Breeder's club");
    form.phone = QStringLiteral("01/234");
    form.email = QStringLiteral("ann@example.org");
    form.notes = QStringLiteral("Knows O'Hara");

    const std::optional<QString> id = contactRecord::insertContact(db.connection(), User(), form);

    ASSERT_TRUE(id.has_value());
    const QString row = stored(QStringLiteral("SELECT name || '|' || category || '|' || phone || '|' || email || '|' || "
                                              "notes FROM contacts WHERE id = ?"),
                               {*id});
    EXPECT_EQ(row, "Ann O`Neill|Breeder`s club|01/234|ann@example.org|Knows O`Hara");
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(ContactSaveTest, ANameAlreadyStoredOrEmptyIsRefusedWithItsOwnMessage)
{
    struct Case {
        const char* stored;  // a contact already there
        const char* typed;
        QString message;     // empty: accepted
    };
    const QString taken = QStringLiteral("There is already a contact record with this name");
    const QString empty = QStringLiteral("Please enter the person's name.");
    for (const Case& c : {Case{"O`Hara", "O'Hara", taken}, Case{"Bella", "Bella", taken}, Case{"Rex", "", empty},
                          // The stored empty name is met first.
                          Case{"", "", taken}, Case{"bella", "Bella", QString()}, Case{"Bella", "Bella ", QString()}}) {
        SCOPED_TRACE(c.typed);
        ScriptedMessages shown;
        db.exec(QStringLiteral("DELETE FROM contacts"));
        db.exec(QStringLiteral("INSERT INTO contacts (name) VALUES (?)"), {QString::fromLatin1(c.stored)});

        const std::optional<QString> id = contactRecord::insertContact(db.connection(), User(), named(QString::fromLatin1(c.typed)));

        EXPECT_EQ(id.has_value(), c.message.isEmpty());
        EXPECT_EQ(shown.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM contacts")), c.message.isEmpty() ? "2" : "1");
    }
}

// Only the name must be given, and a name of blanks passes, as it always
// has; the other texts may all be empty.
TEST_F(ContactSaveTest, AContactWithoutANameHasOneProblem)
{
    const QStringList noName{QStringLiteral("Please enter the person's name.")};
    ContactForm everythingButAName;
    everythingButAName.organisation = QStringLiteral("Club");
    everythingButAName.category = QStringLiteral("Judge");
    everythingButAName.phone = QStringLiteral("01/234");
    const struct {
        const char* what;
        ContactForm form;
        QStringList expected;
    } cases[] = {
        {"a name alone", named(QStringLiteral("Ann")), {}},
        {"a blank", named(QStringLiteral(" ")), noName},
        {"blanks and a tab", named(QStringLiteral("  \t ")), noName},
        {"a name between blanks", named(QStringLiteral("  Ann ")), {}},
        {"nothing", ContactForm{}, noName},
        {"everything but a name", everythingButAName, noName},
    };
    for (const auto& example : cases)
        EXPECT_EQ(contactRecord::problems(example.form), example.expected) << example.what;
}

TEST_F(ContactSaveTest, AFailedInsertSaysWhyAndStoresNothing)
{
    db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON contacts BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_FALSE(contactRecord::insertContact(db.connection(), User(), named(QStringLiteral("Ann"))).has_value());
    EXPECT_EQ(msgs.texts().last(), "Error saving record - refused");
    EXPECT_EQ(contacts(), "<null>");
}

// A new contact never takes an id that an animal or a waiting-list entry
// still names: they would silently show the stranger.
TEST_F(ContactSaveTest, ANewContactTakesTheFirstIdAboveTheLargestThatNoRecordNames)
{
    const struct {
        const char* what;
        std::vector<const char*> setup;
        qint64 expected;
    } cases[] = {
        {"an empty book", {}, 1},
        {"after contact 3", {"INSERT INTO contacts (id, name) VALUES (3, 'Ann')"}, 4},
        {"4 a breeder, 5 an owner, 6 a buyer",
         {"INSERT INTO contacts (id, name) VALUES (3, 'Ann')", "INSERT INTO tree (name, breederId) VALUES ('A', '4')",
          "INSERT INTO tree (name, ownerId) VALUES ('B', '5')", "INSERT INTO waiting (contactId) VALUES ('6')"},
         7},
        {"a gap named below the largest stays a gap",
         {"INSERT INTO contacts (id, name) VALUES (9, 'Ann')", "INSERT INTO tree (name, breederId) VALUES ('A', '4')"},
         10},
        {"a deleted largest contact still named",
         {"INSERT INTO contacts (id, name) VALUES (2, 'Ann')", "INSERT INTO tree (name, ownerId) VALUES ('A', '3')"},
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* table : {"contacts", "tree", "waiting"}) db.exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        for (const char* sql : c.setup) db.exec(QString::fromLatin1(sql));
        EXPECT_EQ(contactRecord::freeContactId(db.connection()), c.expected);
        const std::optional<QString> id = contactRecord::insertContact(db.connection(), User(), named(QStringLiteral("New")));
        EXPECT_EQ(id, QString::number(c.expected));
    }
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(ContactSaveTest, TheOneInsertRoutineServesOtherCallersTooUnderTheFreeId)
{
    db.exec(QStringLiteral("INSERT INTO tree (name, breederId) VALUES ('A', '1')"));
    RowRecord judge;
    judge.setValue(QStringLiteral("name"), QStringLiteral("Mrs O`Hara"));
    judge.setValue(QStringLiteral("category"), QStringLiteral("Judge"));
    EXPECT_EQ(contactRecord::insertRow(db.connection(), judge), 2);
    EXPECT_EQ(stored(QStringLiteral("SELECT name || '|' || category FROM contacts WHERE id = 2")), "Mrs O`Hara|Judge");
}

TEST_F(ContactSaveTest, AnUpdateWritesEveryFieldInItsStoredFormAndMayTakeAnotherContactsName)
{
    const QString ann = *contactRecord::insertContact(db.connection(), User(), named(QStringLiteral("Ann")));
    const QString bob = *contactRecord::insertContact(db.connection(), User(), named(QStringLiteral("Bob")));
    ContactForm form = named(QStringLiteral("Ann"));  // Bob renamed to Ann: no name check on update
    form.organisation = QStringLiteral("O'Neill & Co");
    form.address = QStringLiteral("1 Main St\nApt 2");
    form.phone = QStringLiteral("a/b@c");
    form.email = QStringLiteral("b@c.org");
    form.notes = QStringLiteral("50%");
    form.category = QStringLiteral("Breeder, Owner");
    EXPECT_TRUE(contactRecord::updateContact(db.connection(), User(), bob, form));
    EXPECT_EQ(stored(QStringLiteral("SELECT name || '|' || organisation || '|' || phone || '|' || email || '|' || "
                                    "notes || '|' || category FROM contacts WHERE id = ?"),
                     {bob}),
              "Ann|O`Neill -chr38- Co|a/b@c|b@c.org|50-chr37-|Breeder, Owner");
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM contacts WHERE id = ?"), {ann}), "1");
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(ContactSaveTest, AnUpdateOfNoRowOrWithoutANameWritesNothing)
{
    const QString ann = *contactRecord::insertContact(db.connection(), User(), named(QStringLiteral("Ann")));
    const struct {
        const char* what;
        const char* id;
        const char* name;
        QStringList messages;
    } cases[] = {
        {"an empty id", "", "Bea", {}},
        {"a deleted contact", "99", "Bea", {}},
        {"an empty name", nullptr, "", {QStringLiteral("Please enter the person's name.")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessages shown;
        EXPECT_FALSE(contactRecord::updateContact(db.connection(), User(), c.id ? QString::fromLatin1(c.id) : ann, named(QLatin1String(c.name))));
        EXPECT_EQ(shown.texts(), c.messages);
        EXPECT_EQ(contacts(), "Ann");
    }
}

TEST_F(ContactSaveTest, ARefusedUpdateSaysWhy)
{
    const QString ann = *contactRecord::insertContact(db.connection(), User(), named(QStringLiteral("Ann")));
    db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON contacts BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_FALSE(contactRecord::updateContact(db.connection(), User(), ann, named(QStringLiteral("Bea"))));
    EXPECT_EQ(msgs.texts(), QStringList{"Error Updating record - refused"});
}

// Deleting a contact takes it out of every record that names it, the way
// deleting an animal takes it out of its offspring's parents: nothing goes
// on showing a contact that is gone, or a later one given the same id.
TEST_F(ContactSaveTest, DeleteClearsEveryReferenceToTheContactAndNoOther)
{
    const QString ann = *contactRecord::insertContact(db.connection(), User(), named(QStringLiteral("Ann")));
    const QString bob = *contactRecord::insertContact(db.connection(), User(), named(QStringLiteral("Bob")));
    db.exec(QStringLiteral("INSERT INTO tree (name, breederId, ownerId) VALUES ('Rex', ?, ?)"), {ann, bob});
    db.exec(QStringLiteral("INSERT INTO tree (name, breederId, ownerId) VALUES ('Dot', ?, ?)"), {bob, ann});
    db.exec(QStringLiteral("INSERT INTO waiting (contactId, notes) VALUES (?, 'a'), (?, 'b')"), {ann, bob});
    EXPECT_TRUE(contactRecord::deleteContact(db.connection(), User(), ann));
    EXPECT_TRUE(contactRecord::deleteContact(db.connection(), User(), QStringLiteral("99")));  // no such row: no failure
    EXPECT_EQ(contacts(), "Bob");
    EXPECT_EQ(stored(QStringLiteral("SELECT group_concat(name || ':' || breederId || '/' || ownerId, ' ') "
                                     "FROM (SELECT * FROM tree ORDER BY id)")),
              "Rex:/" + bob + " Dot:" + bob + "/");
    EXPECT_EQ(stored(QStringLiteral("SELECT group_concat(notes || ':' || contactId, ' ') "
                                    "FROM (SELECT * FROM waiting ORDER BY id)")),
              "a: b:" + bob);
    const QString next = *contactRecord::insertContact(db.connection(), User(), named(QStringLiteral("Cy")));
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM tree WHERE breederId = ? OR ownerId = ?"), {next, next}), "0");
    EXPECT_TRUE(msgs.shown().empty());
}

// The contact and the records naming it go together or not at all.
TEST_F(ContactSaveTest, ARefusedClearingKeepsTheContactAndEveryReference)
{
    const QString ann = *contactRecord::insertContact(db.connection(), User(), named(QStringLiteral("Ann")));
    db.exec(QStringLiteral("INSERT INTO tree (name, breederId) VALUES ('Rex', ?)"), {ann});
    db.exec(QStringLiteral("INSERT INTO waiting (contactId) VALUES (?)"), {ann});
    db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON waiting BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_FALSE(contactRecord::deleteContact(db.connection(), User(), ann));
    EXPECT_EQ(contacts(), "Ann");
    EXPECT_EQ(stored(QStringLiteral("SELECT breederId FROM tree")), ann);
    EXPECT_EQ(stored(QStringLiteral("SELECT contactId FROM waiting")), ann);
    EXPECT_FALSE(db.connection().inTransaction());
}

} // namespace
