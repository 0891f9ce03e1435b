// The address book's search: the searched columns, the stored forms of the
// patterns, the category filter, the order; and the address on one line.

#include "data/lists/contactlist.h"

#include "base/validate.h"
#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

namespace {

using contactRecord::ContactForm;

class ContactListTest : public ::testing::Test {
protected:
    QString add(const ContactForm& form)
    {
        const std::optional<QString> id = contactRecord::insertContact(db.connection(), User(), form);
        EXPECT_TRUE(id.has_value());
        return id.value_or(QString());
    }
    static QStringList names(const std::vector<contactList::Contact>& rows)
    {
        QStringList list;
        for (const contactList::Contact& row : rows) list << row.fields.name;
        return list;
    }

    BaseVarGuard guard;
    TestDatabase db;
    ScriptedMessages msgs;
};

TEST_F(ContactListTest, TheSearchFindsTheTextInTheSearchedColumnsInTheirStoredForm)
{
    add({.name = "O'Brien", .city = "Springfield", .postcode = "12345", .category = "Breeder, Owner"});
    add({.name = "ann", .organisation = "Club_A", .notes = "50% off"});
    add({.name = "Bea", .address = "1 Main St\nApt 2", .phone = "555", .category = "Judge"});
    add({.name = "Cy", .email = "cy@example.org", .category = "breeder"});
    // Nothing searched is filled: never listed.
    db.exec(QStringLiteral("INSERT INTO contacts (name, postcode) VALUES ('', '999')"));

    const struct {
        const char* text;
        QStringList found;
    } cases[] = {
        {"", {"Bea", "Cy", "O'Brien", "ann"}},  // byte order: capitals first
        {"o'b", {"O'Brien"}},
        {"O`B", {"O'Brien"}},
        {"12345", {}},  // the postcode is not searched
        {"999", {}},
        {"spring", {"O'Brien"}},
        {"apt", {"Bea"}},
        {"50%", {"ann"}},
        {"%", {"ann"}},  // a stored percent sign only
        {"b_a", {"Bea", "ann"}},  // "_" is any one character: "Club_A" too
        {"example", {"Cy"}},
        {"@example", {}},  // the pattern is escaped, the e-mail stored as typed
        {"club", {"ann"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(contactList::search(db.connection(), QString::fromUtf8(c.text), std::nullopt)), c.found) << c.text;
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(ContactListTest, ACategoryNarrowsToContactsWhoseCategoryContainsItInAnyCase)
{
    add({.name = "Ann", .category = "Breeder, Owner"});
    add({.name = "Bob", .category = "breeder"});
    add({.name = "Cy", .category = "Judge"});
    add({.name = "Di"});
    const struct {
        const char* category;
        QStringList found;
    } cases[] = {
        {"breeder", {"Ann", "Bob"}},
        {"OWNER", {"Ann"}},
        {"Judge", {"Cy"}},
        {"", {"Ann", "Bob", "Cy", "Di"}},
        {"Seller", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(contactList::search(db.connection(), QString(), QString::fromUtf8(c.category))), c.found) << c.category;
    EXPECT_EQ(names(contactList::search(db.connection(), QStringLiteral("b"), QStringLiteral("breeder"))), QStringList({"Bob"}));
}

TEST_F(ContactListTest, AContactIsReadBackAsTyped)
{
    const ContactForm typed{.name = "O'Brien", .address = "1 Main St\nApt 2", .phone = "a/b@c", .notes = "x & y",
                            .category = "Judge"};
    const QString id = add(typed);
    const std::optional<contactList::Contact> read = contactList::contact(db.connection(), id);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->id, id);
    EXPECT_EQ(read->fields.name, typed.name);
    EXPECT_EQ(read->fields.address, typed.address);
    EXPECT_EQ(read->fields.phone, typed.phone);
    EXPECT_EQ(read->fields.notes, typed.notes);
    EXPECT_EQ(read->fields.category, typed.category);
    EXPECT_FALSE(contactList::contact(db.connection(), QStringLiteral("99")).has_value());
}

TEST_F(ContactListTest, TheAddressLineJoinsTheGivenPartsAndEndsWithTheCountry)
{
    const struct {
        ContactForm fields;
        const char* line;
    } cases[] = {
        {{.address = "1 Main St\nApt 2", .city = "Springfield", .country = "USA", .postcode = "12345"},
         "1 Main St Apt 2, Springfield, 12345, USA"},
        {{.state = "Kent", .country = "UK"}, "Kent, UK"},
        {{.address = "1 Main St"}, "1 Main St, "},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(contactList::addressLine(c.fields), QString::fromUtf8(c.line));
}

} // namespace
