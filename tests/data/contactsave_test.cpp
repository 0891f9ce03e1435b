// Adding a contact: the stored forms, the refusals and a failed insert.

#include "data/contactsave.h"

#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

namespace {

using contactRecord::ContactForm;

// Members are destroyed in reverse order, so msgs and db go before guard. Keep guard first, so
// that it outlives both.
class ContactSaveTest : public ::testing::Test {
protected:
    QString stored(const QString& sql, const QVariantList& values = {})
    {
        db::Statement s = db.connection().prepare(sql);
        if (!s.isValid() || !s.bindAll(values) || s.step() != db::Statement::Step::Row) return QStringLiteral("<none>");
        return s.isNull(0) ? QStringLiteral("<null>") : s.text(0);
    }
    // group_concat over an empty table is null, so no contacts reads as <null>, not as an empty
    // string.
    QString contacts() { return stored(QStringLiteral("SELECT group_concat(name, '|') FROM contacts")); }
    static ContactForm named(const QString& name)
    {
        ContactForm form;
        form.name = name;
        return form;
    }

    PublicVarGuard guard;
    TestDatabase db;
    ScriptedMessages msgs;
};

TEST_F(ContactSaveTest, AContactIsStoredEscapedButItsPhoneAndEmailAsTyped)
{
    ContactForm form = named(QStringLiteral("Ann O'Neill"));
    form.category = QStringLiteral("Breeder's club");
    // The slash is the telling character here: it must come back unchanged, while the apostrophes
    // in the name, category and notes come back as backticks.
    form.phone = QStringLiteral("01/234");
    form.email = QStringLiteral("ann@example.org");
    form.notes = QStringLiteral("Knows O'Hara");

    const std::optional<QString> id = contactRecord::insertContact(form);

    ASSERT_TRUE(id.has_value());
    // Joining with || gives null as soon as one column is null, so a single field left unstored
    // turns the whole row into <null> and fails the comparison.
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
    // The typed name is compared in its stored form: O'Hara becomes O`Hara and meets the existing
    // row. The match is otherwise exact, so a different case or a trailing blank makes a new name.
    for (const Case& c : {Case{"O`Hara", "O'Hara", taken}, Case{"Bella", "Bella", taken}, Case{"Rex", "", empty},
                          // The stored empty name is met first.
                          Case{"", "", taken}, Case{"bella", "Bella", QString()}, Case{"Bella", "Bella ", QString()}}) {
        SCOPED_TRACE(c.typed);
        // A new recorder for each case, so that texts from an earlier case are not counted.
        ScriptedMessages shown;
        // Each case starts from exactly one contact, which is why the count at the end is 2 when
        // accepted and 1 when refused.
        db.exec(QStringLiteral("DELETE FROM contacts"));
        db.exec(QStringLiteral("INSERT INTO contacts (name) VALUES (?)"), {QString::fromLatin1(c.stored)});

        const std::optional<QString> id = contactRecord::insertContact(named(QString::fromLatin1(c.typed)));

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
    // The filled fields neither stand in for the name nor add problems of their own: the result is
    // the same single text as for an empty form.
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
        {"a blank", named(QStringLiteral(" ")), {}},
        {"nothing", ContactForm{}, noName},
        {"everything but a name", everythingButAName, noName},
    };
    for (const auto& example : cases)
        EXPECT_EQ(contactRecord::problems(example.form), example.expected) << example.what;
}

TEST_F(ContactSaveTest, AFailedInsertSaysWhyAndStoresNothing)
{
    // The name is valid and not taken, so the form's own checks pass and the failure comes from
    // the database during the insert.
    db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON contacts BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_FALSE(contactRecord::insertContact(named(QStringLiteral("Ann"))).has_value());
    // The trigger's text must reach the user behind the fixed prefix.
    EXPECT_EQ(msgs.texts().last(), "Error saving record - refused");
    EXPECT_EQ(contacts(), "<null>");
}

} // namespace
