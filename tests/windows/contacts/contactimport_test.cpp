// The address book's Import: contacts from another herd's file, through the
// toolbar item, the file chooser and the name questions.
#include "contactsfixture.h"

#include "data/lists/choicelists.h"
#include "data/db/dataconnect.h"
#include "support/herdhistory.h"
#include "support/scriptedchooser.h"
#include "support/casenames.h"

#include <QCryptographicHash>
#include <QPointer>

namespace {

// The source is a separate file that a test must make with makeSource() before pressImport(). The
// open herd is the receiving side, and contacts() reads back what arrived there.
class ContactImport : public ContactsFixture {
protected:
    void SetUp() override
    {
        ContactsFixture::SetUp();
        publicVar.importFolder = folder.filePath(QStringLiteral("data/Import"));
        sourcePath = folder.filePath(QStringLiteral("Club herd.qbx"));
    }
    // A plain (unencrypted) file holding Ann Lee of Leeds and Bob Hill of York.
    void makeSource(bool withContacts = true)
    {
        db::Connection source;
        ASSERT_TRUE(source.open(sourcePath, QByteArray(), true));
        if (withContacts) {
            ASSERT_TRUE(dataConnect::makeFields(source));
            herdHistory::addHistory(source);
        } else {
            // A readable database with animals but no contacts table, for the import that finds
            // nothing to offer.
            ASSERT_TRUE(source.exec(QStringLiteral("CREATE TABLE tree (id integer PRIMARY KEY, name Varchar)")));
        }
    }
    // Taken before and after an import, equal digests show that no byte of the other herd's file
    // was changed.
    QByteArray sourceDigest() const
    {
        QFile file(sourcePath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    void pressImport()
    {
        // Answers the file question with the source's path. It lives only as long as this method,
        // so the file must be asked for during the press.
        ScriptedChooser chooser([this](const QString&, const QString&, const QString&) { return sourcePath; });
        press(frmContacts::shared(window->openHerd()), "btnImport");
    }
    QStringList contacts()
    {
        QStringList values;
        // In SQL, joining text with NULL gives NULL, so each optional column is turned into empty
        // text first. A contact with just a city reads "Bob Hill|Hull||".
        db::Statement statement = herdConnection().prepare(QStringLiteral(
            "SELECT name || '|' || coalesce(city, '') || '|' || coalesce(organisation, '') || '|' || "
            "coalesce(email, '') FROM contacts ORDER BY id"));
        while (statement.step() == db::Statement::Step::Row) values << statement.text(0);
        return values;
    }

    QString sourcePath;
    ScriptedMessages messages;
};

// Which names the open herd already holds, the answers given, and the end.
struct ContactCase {
    std::vector<const char*> present;
    std::vector<messages::Answer> answers;
    // Counts only the boxes that ask something; the closing message is not one of them.
    int questions;
    const char* message;
    // Rows gained by the open herd, on top of those in present.
    int added;
};

class ContactImportAnswers : public ContactImport, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(ContactImportAnswers, OnlyTheAcceptedContactsAreWrittenAndCounted)
{
    const ContactCase& c = GetParam();
    makeSource();
    for (const char* name : c.present)
        ASSERT_TRUE(
            herdConnection().exec(QStringLiteral("INSERT INTO contacts (name) VALUES (?)"), {QLatin1String(name)}));
    // All answers are queued before the import starts and are used in the order of its questions.
    for (const messages::Answer answer : c.answers) messages.answer(answer);
    const QByteArray before = sourceDigest();
    pressImport();
    int questions = 0;
    for (const auto& shown : messages.shown()) questions += shown.question ? 1 : 0;
    EXPECT_EQ(questions, c.questions);
    ASSERT_FALSE(messages.texts().isEmpty());
    EXPECT_EQ(messages.texts().constLast(), QLatin1String(c.message));
    // For "bob hill" answered with No, one contact was there and Ann Lee is added, which makes
    // two. Answered with Yes, the same name is stored a second time and there are three.
    EXPECT_EQ(contacts().size(), static_cast<int>(c.present.size()) + c.added);
    EXPECT_EQ(sourceDigest(), before);
}

// A name already present raises a question whatever its letter case. No skips that contact, Yes
// adds it beside the old one, and a name not yet there goes in unasked.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContactImportAnswers,
    ::testing::Values(ContactCase{{}, {}, 0, "2 contacts imported", 2},
                      ContactCase{{"bob hill"}, {messages::Answer::No}, 1, "1 contact imported", 1},
                      ContactCase{{"BOB HILL"}, {messages::Answer::Yes}, 1, "2 contacts imported", 2},
                      ContactCase{{"Ann Lee", "Bob Hill"}, {messages::Answer::No, messages::Answer::No}, 2,
                                  "No new contacts found", 0}),
                         [](const auto& info) {
                             // Test names must be unique within the suite. The two Bob Hill cases
                             // are told apart by the answer at the end, and the case with nobody
                             // present becomes "NoneThere".
                             std::string name;
                             for (const char* present : info.param.present) name += caseNames::fromText(present, 0);
                             name += name.empty() ? "NoneThere" : "There";
                             for (const messages::Answer answer : info.param.answers)
                                 name += answer == messages::Answer::Yes ? "Yes" : "No";
                             return name;
                         });

// Topper (id 2) bred Bred and was deleted; an older file still names the id.
// The imported contacts take ids that no animal names.
TEST_F(ContactImport, AnImportedContactTakesNoIdAnAnimalStillNames)
{
    makeSource();
    addContact({.name = "Keeper"});
    // Keeper has id 1, so the next free ids would be 2 and 3, the very ones this animal names. The
    // import must pass over both and use 4 and 5.
    ASSERT_TRUE(herdConnection().exec(
        QStringLiteral("INSERT INTO tree (name, breederId, ownerId) VALUES ('Bred', '2', '3')")));
    pressImport();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("2 contacts imported")});
    // The inner query puts the rows in order before they are joined into one text.
    EXPECT_EQ(stored(QStringLiteral("SELECT group_concat(id || ':' || name, '|') "
                                    "FROM (SELECT id, name FROM contacts ORDER BY id)")),
              QStringLiteral("1:Keeper|4:Ann Lee|5:Bob Hill"));
    // Ids 2 and 3 still lead to nobody, so the animal has not gained a stranger as breeder or
    // owner.
    EXPECT_EQ(lists::getContactName(herdConnection(), QStringLiteral("2")), QString());
    EXPECT_EQ(lists::getContactName(herdConnection(), QStringLiteral("3")), QString());
}

// The same story told through the windows: Topper deleted in the contact
// window, then contacts imported in the contacts window.
TEST_F(ContactImport, ADeletedBreederIsNoLongerNamedAndNoImportedContactTakesItsPlace)
{
    makeSource();
    addContact({.name = "Keeper"});
    const QString topper = addContact({.name = "Topper"});
    ASSERT_EQ(topper, QStringLiteral("2"));
    ASSERT_TRUE(herdConnection().exec(
        QStringLiteral("INSERT INTO tree (name, breederId, ownerId) VALUES ('Bred', ?, ?)"), {topper, topper}));
    frmContacts* contacts = frmContacts::shared(window->openHerd());
    selectRow(contacts, QStringLiteral("Topper"));
    contacts->EditContact();
    // A guarded pointer, because the delete button may end the window it belongs to.
    QPointer<frmAddContact> contact = frmAddContact::sharedIfOpen();
    ASSERT_TRUE(contact);
    messages.answer(messages::Answer::Yes);
    contact->cmdDelete->click();
    // The lone bar means that both fields are now empty text; a NULL in either would have made the
    // whole result NULL.
    EXPECT_EQ(stored(QStringLiteral("SELECT breederId || '|' || ownerId FROM tree WHERE name = 'Bred'")),
              QStringLiteral("|"));

    pressImport();
    // The last message is taken because the question about deleting is in the list as well.
    EXPECT_EQ(messages.texts().constLast(), QStringLiteral("2 contacts imported"));
    // Counts any contact that the animal names as breeder or owner; one match would mean an
    // imported contact had taken Topper's place.
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM tree t JOIN contacts c ON c.id = t.breederId OR "
                                    "c.id = t.ownerId")),
              QStringLiteral("0"));
}

TEST_F(ContactImport, TheOrganisationComesAlong)
{
    makeSource();
    // Answers the question about Bob Hill, who is already present. His row keeps Hull and takes
    // nothing from the file, while Ann Lee arrives with city, organisation and address.
    messages.answer(messages::Answer::No);
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO contacts (name, city) VALUES ('Bob Hill', 'Hull')")));
    pressImport();
    EXPECT_EQ(contacts(), (QStringList{QStringLiteral("Bob Hill|Hull||"),
                                       QStringLiteral("Ann Lee|Leeds|Cavy Club|ann@example.org")}));
}

TEST_F(ContactImport, AFileWithoutContactsSaysSo)
{
    makeSource(false);
    pressImport();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("This database doesn't contain any contacts")});
}

TEST_F(ContactImport, ARefusedContactKeepsNoneAndCountsNone)
{
    makeSource();
    // The trigger refuses the second contact only, so Ann Lee has been accepted when the failure
    // comes. An empty table at the end shows that her row was taken back too.
    ASSERT_TRUE(herdConnection().exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON contacts WHEN NEW.name = 'Bob Hill' "
                       "BEGIN SELECT RAISE(ABORT, 'no more contacts'); END")));
    pressImport();
    // A single message: the failure is reported without a count of imported contacts after it.
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].startsWith(QStringLiteral("Record failed to save\nNo contacts were imported.")));
    EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("no more contacts")));
    EXPECT_TRUE(contacts().isEmpty());
}

} // namespace
