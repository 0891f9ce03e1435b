// The contact window over the real main window: saving with the name check
// and the stored forms, "add another", the categories offered, the add and
// edit looks, the tab order, the hand-back to the asking chooser, and
// deletion.
#include "windows/contacts/contactsfixture.h"

#include "data/db/user.h"
#include "support/discardingclose.h"
#include "support/screenshots.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

// Drives the contact window through its buttons, boxes and key presses, then checks three things
// against each other: the message boxes shown, what the window still holds and the rows in the
// contacts table. The window is reached as one shared object through
// frmAddContact::sharedIfOpen(), so a looping test closes it, or lets Save close it, before the
// next round. Scripted answers are queued before the click that raises the question. The hand-back
// tests use a bare widget holding a chooser in place of a real sale or record window.
class ContactWindow : public ContactsFixture {
protected:
    // The contact window as the contacts window's Add opens it.
    frmAddContact* addFromContacts()
    {
        press(frmContacts::shared(window->openHerd()), "btnAdd");
        frmAddContact* contact = frmAddContact::sharedIfOpen();
        // An EXPECT, since the ASSERT macros return nothing and cannot stand in a method that
        // returns a pointer. The null is still handed back, so callers check the result before
        // using it.
        EXPECT_NE(contact, nullptr);
        return contact;
    }
    // A window named like a host, holding a chooser named like its slot.
    struct Host {
        // Owns the chooser too, which is made with this widget as its parent: resetting the
        // pointer closes the asker for good and leaves the plain chooser pointer dangling.
        std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
        contactChooser* chooser = nullptr;
    };
    // Moving the result out keeps the widget where it is on the heap, so the chooser pointer stays
    // good. Inside the lambda, this->window is the fixture's main window, because the plain name
    // is the parameter here; the herd is looked up when the chooser asks for it, not when the host
    // is made.
    Host host(const char* window, const char* slot)
    {
        Host made;
        made.window->setObjectName(QLatin1String(window));
        made.chooser = new contactChooser([this] { return this->window->openHerd(); }, made.window.get());
        made.chooser->setObjectName(QLatin1String(slot));
        return made;
    }
};

// The three rounds build on one another: O'Brien is stored as O`Brien, the same name again is
// refused, and o'brien differs in case and so becomes a second row. Reordering the cases changes
// what is expected.
TEST_F(ContactWindow, SavesStoreTheEscapedNameOnceAndThePhoneAsTyped)
{
    const QString taken = QStringLiteral("There is already a contact record with this name");
    const struct {
        const char* name;
        bool saved;
    } cases[] = {{"O'Brien", true}, {"O'Brien", false}, {"o'brien", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessages shown;
        // The question about another contact follows a successful save. A refusal is a plain
        // message, so its round queues no answer.
        if (c.saved) shown.answer(messages::Answer::No);
        // Save followed by No closes the window, which may then be deleted. The QPointer turns
        // null in that case, so the later check accepts a hidden window and a deleted one alike.
        QPointer<frmAddContact> contact = addFromContacts();
        ASSERT_TRUE(contact);
        contact->txtName->setText(QString::fromUtf8(c.name));
        contact->txtPhone->setText(QStringLiteral("a/b@c"));
        contact->cmdSave->click();
        if (c.saved) {
            ASSERT_EQ(shown.texts(), QStringList{"Do you want to add another contact?"});
            EXPECT_EQ(shown.shown().front().title, QStringLiteral("Add Contact"));
            EXPECT_FALSE(contact && contact->isVisible());
        } else {
            EXPECT_EQ(shown.texts(), QStringList{taken}) << "a refusal is one box";
            ASSERT_TRUE(contact && contact->isVisible()) << "stays open with what was typed";
            // The box keeps the apostrophe the user typed, although the name is stored, and
            // compared, with a backtick.
            EXPECT_EQ(contact->txtName->text(), QStringLiteral("O'Brien"));
            discardingClose::close(contact);
        }
    }
    // Joining the rows into one string lets a single comparison catch a lost row, an extra one
    // from the refused round and a changed character in the name or the phone.
    EXPECT_EQ(stored(QStringLiteral("SELECT group_concat(name || ' ' || phone, '|') FROM contacts")),
              QStringLiteral("O`Brien a/b@c|o`brien a/b@c"));
}

// A one-line field loses what the imports take out of one before the
// window checks it: a name with a mark of no width is the name the book
// holds, a name of such marks alone is no name; the notes keep theirs.
TEST_F(ContactWindow, OneLineFieldsAreCheckedAndStoredCleaned)
{
    // The row that the first case collides with once its zero-width space is taken out.
    addContact({.name = QStringLiteral("Ann")});
    const struct {
        QString name;
        QString shown; // the one message, or the question "add another"
        // What the name box holds if the window is still open after Save: the cleaned text, not
        // the typed one. "An", U+200B, "n" becomes "Ann", and two marks alone become an empty box.
        // The last case closes the window, so its value is not compared.
        QString boxAfter;
    } cases[] = {
        {QStringLiteral("An\u200Bn"), QStringLiteral("There is already a contact record with this name"), QStringLiteral("Ann")},
        {QStringLiteral("\u2060\u200F"), QStringLiteral("Please enter the person's name."), QString()},
        {QStringLiteral("Bo\u2060b\u00AD"), QStringLiteral("Do you want to add another contact?"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        ScriptedMessages shown;
        // Queued in each round for simplicity; only the last case reaches the question it answers.
        shown.answer(messages::Answer::No);
        QPointer<frmAddContact> contact = addFromContacts();
        ASSERT_TRUE(contact);
        contact->txtName->setText(c.name);
        // These boxes carry marks as well, so the last case shows the cleaning beyond the name:
        // the city loses a soft hyphen and a left-to-right mark and is stored as "Leeds", the
        // category becomes "Judge", and the notes keep their U+200B.
        contact->txtCity->setText(QStringLiteral("Le\u00ADeds\u200E"));
        contact->cboCategory->setEditText(QStringLiteral("Jud\u200Bge"));
        contact->txtNotes->setPlainText(QStringLiteral("Keeps\u200B goats"));
        contact->cmdSave->click();
        EXPECT_EQ(shown.texts(), QStringList{c.shown});
        if (contact && contact->isVisible()) {
            EXPECT_EQ(contact->txtName->text(), c.boxAfter);
            discardingClose::close(contact);
        }
    }
    // A NULL in a chain of || would make that row's text NULL, and group_concat would drop it.
    // "Ann///" therefore also shows that the first contact's other columns hold empty text.
    EXPECT_EQ(stored(QStringLiteral("SELECT group_concat(name || '/' || city || '/' || category || '/' || notes, '|') "
                                    "FROM contacts")),
              QStringLiteral("Ann///|Bob/Leeds/Judge/Keeps\u200B goats"));
}

// Yes keeps the same window open for the next entry, which is why the pointer itself is compared
// after the save. The second half saves again from the emptied form, to show that it adds a row
// rather than changing the first.
TEST_F(ContactWindow, YesToAnotherContactEmptiesTheOneLineFieldsButNotTheNotes)
{
    frmAddContact* contact = addFromContacts();
    ASSERT_NE(contact, nullptr);
    contact->txtName->setText(QStringLiteral("Ann"));
    contact->txtCity->setText(QStringLiteral("Leeds"));
    contact->txtEmail->setText(QStringLiteral("ann@example.org"));
    contact->cboCategory->setEditText(QStringLiteral("Judge"));
    contact->txtNotes->setPlainText(QStringLiteral("Keeps goats"));
    // Queued first, because the question is raised and answered while the click is still running.
    messages.answer(messages::Answer::Yes);
    contact->cmdSave->click();

    ASSERT_EQ(frmAddContact::sharedIfOpen(), contact);
    // The casts give the braced list one element type even where the boxes are of different
    // classes. The country and the id were not typed here, yet they must be empty too: a leftover
    // id would tie the form to the contact just saved.
    for (QLineEdit* field : {static_cast<QLineEdit*>(contact->txtName), static_cast<QLineEdit*>(contact->txtCity),
                             static_cast<QLineEdit*>(contact->txtEmail), static_cast<QLineEdit*>(contact->txtCountry),
                             static_cast<QLineEdit*>(contact->txtID)})
        EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
    EXPECT_TRUE(contact->cboCategory->currentText().isEmpty());
    EXPECT_EQ(contact->txtNotes->toPlainText(), QStringLiteral("Keeps goats"));
    EXPECT_FALSE(contact->ContactEditMode);

    contact->txtName->setText(QStringLiteral("Bob"));
    messages.answer(messages::Answer::No);
    contact->cmdSave->click();
    // The second contact carries the notes typed for the first, since they were not emptied and
    // nothing was typed over them.
    EXPECT_EQ(stored(QStringLiteral("SELECT group_concat(name || '/' || notes, '|') FROM contacts")),
              QStringLiteral("Ann/Keeps goats|Bob/Keeps goats"));
    // The address book was open all along, so it must have taken up both saves without being
    // opened again.
    EXPECT_EQ(listed(frmContacts::sharedIfOpen()), (QStringList{"Ann", "Bob"}));
}

TEST_F(ContactWindow, TheCategoryListHoldsTheStoredCategoriesAndKeepsTheTypedText)
{
    // Four stored values, of which two are offered: the empty one and UNKNOWN are left out.
    // "Breeder, Owner" stays one entry in spite of its comma, and it comes before Judge although
    // it was stored later.
    for (const char* category : {"Judge", "", "UNKNOWN", "Breeder, Owner"})
        addContact({.name = QStringLiteral("Someone ") + QLatin1String(category), .category = category});
    frmAddContact* contact = addFromContacts();
    ASSERT_NE(contact, nullptr);
    // Sent as key presses, so anything that completes text while the user types gets its chance to
    // act. A text that matches no entry must come through unchanged.
    QTest::keyClicks(contact->cboCategory->lineEdit(), QStringLiteral("Vet, Seller"));
    EXPECT_EQ(offered(contact->cboCategory), (QStringList{"Breeder, Owner", "Judge"}));
    EXPECT_EQ(contact->cboCategory->currentText(), QStringLiteral("Vet, Seller"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ContactWindow, TheAddingAndEditingLooks)
{
    // Set before the window opens: adding starts with this country, while editing shows the stored
    // one, which is empty for this contact.
    herdSettings().country = QStringLiteral("Ireland");
    const QString ann = addContact({.name = "Ann", .address = "1 Main St\nApt 2", .country = "", .notes = "Two\nlines",
                                    .category = "Judge"});
    frmContacts* contacts = frmContacts::shared(window->openHerd());

    frmAddContact* contact = addFromContacts();
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->windowTitle(), QStringLiteral("Add New Contact"));
    // isVisibleTo() tells whether the button would show with its window, so the answer does not
    // depend on the window itself being on the screen.
    EXPECT_FALSE(contact->cmdDelete->isVisibleTo(contact));
    EXPECT_EQ(contact->cmdSave->text(), QStringLiteral("Save"));
    EXPECT_TRUE(contact->cboCategory->currentText().isEmpty());
    EXPECT_EQ(contact->txtCountry->text(), QStringLiteral("Ireland"));
    EXPECT_FALSE(contact->txtID->isVisibleTo(contact));
    EXPECT_EQ(contact->minimumSize(), contact->maximumSize()) << "fixed";
    contact->txtName->setText(QStringLiteral("Bob"));
    screenshots::saveScreen(QStringLiteral("contactwindow-adding"));
    // The window is shared, so the adding one goes, with its typed name, before the editing look
    // is opened.
    discardingClose::close(contact);

    selectRow(contacts, QStringLiteral("Ann"));
    contacts->EditContact();
    contact = frmAddContact::sharedIfOpen();
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->windowTitle(), QStringLiteral("Edit Contact Information"));
    EXPECT_TRUE(contact->cmdDelete->isVisibleTo(contact));
    EXPECT_EQ(contact->cmdSave->text(), QStringLiteral("Update"));
    EXPECT_EQ(contact->txtID->text(), ann);
    EXPECT_EQ(contact->txtName->text(), QStringLiteral("Ann"));
    EXPECT_EQ(contact->txtAddress->toPlainText(), QStringLiteral("1 Main St\nApt 2"));
    EXPECT_EQ(contact->txtNotes->toPlainText(), QStringLiteral("Two\nlines"));
    EXPECT_TRUE(contact->txtCountry->text().isEmpty()) << "the stored country, not the settings'";
    EXPECT_EQ(contact->cboCategory->currentText(), QStringLiteral("Judge"));
    screenshots::saveScreen(QStringLiteral("contactwindow-editing"));

    contact->txtCity->setText(QStringLiteral("Cork"));
    // An update closes the window without asking about another contact; the empty message list at
    // the end of the test relies on that.
    contact->cmdSave->click();
    EXPECT_EQ(frmAddContact::sharedIfOpen(), nullptr);
    EXPECT_EQ(stored(QStringLiteral("SELECT city FROM contacts WHERE id = ?"), {ann}), QStringLiteral("Cork"));
    // Read from the address book's first row, to show that the open list took up the change and
    // not just the table.
    EXPECT_TRUE(contacts->lstContacts->cell(0, 2).contains(QStringLiteral("Cork")));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ContactWindow, TabFromSaveVisitsTheFieldsInTheirOrder)
{
    frmContacts::shared(window->openHerd())->EditContact(); // no row chosen: the editing look, every field empty
    frmAddContact* contact = frmAddContact::sharedIfOpen();
    ASSERT_NE(contact, nullptr);
    // Starting from Save fixes the place in the loop: the first Tab leads to the category, and
    // twelve steps end at the email box.
    contact->cmdSave->setFocus();
    QStringList visited;
    for (int step = 0; step < 12; ++step) {
        // Uses the contact window's own focus widget rather than the application's, so the walk
        // does not need the window to be the active one.
        QTest::keyClick(contact->focusWidget(), Qt::Key_Tab);
        QWidget* focused = contact->focusWidget();
        // The combo's own line edit stands for the combo.
        if (focused && focused->parentWidget() == contact->cboCategory) focused = contact->cboCategory;
        // Focus inside the notes box can rest on a widget two levels below it, which is counted as
        // the box itself. The address box is treated the same way.
        if (focused && focused->parentWidget() && focused->parentWidget()->parentWidget() == contact->txtNotes)
            focused = contact->txtNotes;
        if (focused && focused->parentWidget() && focused->parentWidget()->parentWidget() == contact->txtAddress)
            focused = contact->txtAddress;
        visited << (focused ? focused->objectName() : QStringLiteral("<none>"));
    }
    // Delete is in the order because the window was opened in its editing look; when adding, the
    // button is hidden and Tab would pass over it.
    EXPECT_EQ(visited, (QStringList{"cboCategory", "cmdDelete", "txtName", "txtOrganization", "txtAddress", "txtNotes",
                                    "txtCity", "txtState", "txtCountry", "txtPostcode", "txtPhone", "txtEmail"}));
}

// The cursor starts in the first box the user fills: the category, or the
// name where the opener gave the category; what the user types lands there.
TEST_F(ContactWindow, TheCursorStartsInTheFirstBoxToFill)
{
    Host sale = host("frmAddSold", "picBuyer");
    const struct {
        const char* name;
        const char* category; // given by the opener; nullptr: the contacts window's Add
        const char* focused;
    } cases[] = {
        {"the contacts window's Add", nullptr, "cboCategory"},
        {"a sale's New Buyer", "Buyer", "txtName"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmAddContact* contact = nullptr;
        if (c.category) {
            contact = frmAddContact::addFor(window->openHerd(), sale.chooser, QStringLiteral("Add New Contact"),
                                            QString::fromLatin1(c.category));
        } else {
            contact = addFromContacts();
        }
        ASSERT_NE(contact, nullptr);
        // The application has a focus widget only while one of its windows is active, so without
        // this the next call could give null.
        QApplication::setActiveWindow(contact);
        QWidget* focused = QApplication::focusWidget();
        // The combo's own line edit stands for the combo.
        if (focused && focused->parentWidget() == contact->cboCategory) focused = contact->cboCategory;
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->objectName(), QString::fromLatin1(c.focused));
        // The keys go to the widget that really has the focus, not to the combo standing for it
        // above, so the test follows the path of a user who starts typing at once.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Vet"));
        EXPECT_TRUE(contact->txtPhone->text().isEmpty());
        discardingClose::close(contact);
        // A deleteLater() request waits for the event loop, which a test body does not return to.
        // Flushing it here keeps the closed window out of the next round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A name of blanks alone names nobody: refused as an empty one, adding and
// updating, and nothing is stored.
TEST_F(ContactWindow, ANameOfBlanksIsRefusedAsAnEmptyOne)
{
    const QString ann = addContact({.name = QStringLiteral("Ann")});
    frmContacts* contacts = frmContacts::shared(window->openHerd());
    const struct {
        const char* name;
        bool editing;
        const char* typed;
    } cases[] = {
        {"adding, empty", false, ""},
        {"adding, blanks", false, "   "},
        {"updating, blanks", true, "  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmAddContact* contact = nullptr;
        if (c.editing) {
            selectRow(contacts, QStringLiteral("Ann"));
            contacts->EditContact();
            contact = frmAddContact::sharedIfOpen();
        } else {
            contact = addFromContacts();
        }
        ASSERT_NE(contact, nullptr);
        // The updating round opens with "Ann" in the box, which has to go before the blanks are
        // typed.
        contact->txtName->clear();
        QTest::keyClicks(contact->txtName, QString::fromLatin1(c.typed));
        ScriptedMessages shown;
        QTest::mouseClick(contact->cmdSave, Qt::LeftButton);
        EXPECT_EQ(shown.texts(), QStringList{QStringLiteral("Please enter the person's name.")});
        EXPECT_TRUE(contact->isVisible()) << "stays open with what was typed";
        // Compares id and name together, so an added row, a blanked name and a row stored anew
        // under another id would all fail.
        EXPECT_EQ(stored(QStringLiteral("SELECT group_concat(id || ':' || name, '|') FROM contacts")), ann + QStringLiteral(":Ann"));
        discardingClose::close(contact);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// One hand-back target per opener: the last opener's chooser receives the
// new contact by its id; one whose window closed meanwhile gets nothing and
// no window is made for it.
TEST_F(ContactWindow, TheNewContactGoesOnlyToTheLastOpenersChooserByItsId)
{
    addContact({.name = "Ann"});
    Host record = host("frmAddRecord", "picBreeder");
    Host sale = host("frmAddSold", "picBuyer");
    frmAddContact::addFor(window->openHerd(), record.chooser, QStringLiteral("Add New Contact"), QStringLiteral("Breeder"));
    // The second opener finds the window already open. It takes over both the category, now Buyer,
    // and the place the new contact is handed to.
    frmAddContact::addFor(window->openHerd(), sale.chooser, QStringLiteral("Add New Contact"), QStringLiteral("Buyer"));
    frmAddContact* contact = frmAddContact::sharedIfOpen();
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->cboCategory->currentText(), QStringLiteral("Buyer"));
    // Old text in the chooser, so that the hand-back has to replace it and not merely fill an
    // empty box.
    sale.chooser->txtName->setText(QStringLiteral("An old buyer"));
    contact->txtName->setText(QStringLiteral("Bea O'Neill"));
    contact->cmdSave->click();

    // The table holds the backtick form, so the query must use it, while the chooser below shows
    // the name with its apostrophe again.
    const QString bea = stored(QStringLiteral("SELECT id FROM contacts WHERE name = 'Bea O`Neill'"));
    EXPECT_EQ(sale.chooser->txtId->text(), bea);
    EXPECT_EQ(sale.chooser->txtName->text(), QStringLiteral("Bea O'Neill"));
    EXPECT_TRUE(record.chooser->txtId->text().isEmpty());
    EXPECT_TRUE(record.chooser->txtName->text().isEmpty());
    EXPECT_EQ(frmAddContact::sharedIfOpen(), nullptr);

    Host show = host("frmAddShow", "picJudge");
    frmAddContact::addFor(window->openHerd(), show.chooser, QStringLiteral("Add New Judge"), QStringLiteral("Judge"));
    // Destroys the host and its chooser after they were named as the target, so Save must store
    // the contact and close without reaching for either.
    show.window.reset();
    contact = frmAddContact::sharedIfOpen();
    ASSERT_NE(contact, nullptr);
    contact->txtName->setText(QStringLiteral("Cy"));
    contact->cmdSave->click();
    EXPECT_EQ(frmAddContact::sharedIfOpen(), nullptr);
    EXPECT_EQ(frmContacts::sharedIfOpen(), nullptr) << "no window made for the hand-back or a refresh";
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM contacts")), QStringLiteral("3"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ContactWindow, DeleteAfterYesRemovesTheRowAndPutsTheFilterBack)
{
    const QString ann = addContact({.name = "Ann", .category = "Judge"});
    addContact({.name = "Bob", .category = "Judge"});
    addContact({.name = "Cy", .category = "Breeder"});
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name, breederId) VALUES ('Rex', ?)"), {ann}));
    // A waiting entry that names contact 4, which does not exist: the contacts made above have the
    // ids 1 to 3.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO waiting (contactId) VALUES ('4')")));
    frmContacts* contacts = frmContacts::shared(window->openHerd());
    ASSERT_EQ(offered(contacts->cboContactCategory), (QStringList{"Breeder", "Judge", "All Contacts"}));
    // Index 1 is Judge, the filter in force when the editing window opens. The move to Breeder
    // further down is what the deletion must undo.
    contacts->cboContactCategory->setCurrentIndex(1);
    ASSERT_EQ(listed(contacts), (QStringList{"Ann", "Bob"}));
    selectRow(contacts, QStringLiteral("Ann"));
    contacts->EditContact();
    contacts->cboContactCategory->setCurrentIndex(0); // moved meanwhile
    QPointer<frmAddContact> contact = frmAddContact::sharedIfOpen();
    ASSERT_TRUE(contact);

    // No comes first, to show that the window, the row and the count of three survive a refused
    // deletion; the Yes then acts on that same window.
    messages.answer(messages::Answer::No);
    contact->cmdDelete->click();
    EXPECT_TRUE(contact && contact->isVisible());
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM contacts")), QStringLiteral("3"));

    messages.answer(messages::Answer::Yes);
    contact->cmdDelete->click();
    EXPECT_FALSE(contact && contact->isVisible());
    EXPECT_EQ(messages.texts(), (QStringList(2, "Are you sure you want to permanently delete this record?")));
    EXPECT_EQ(stored(QStringLiteral("SELECT group_concat(name, '|') FROM contacts")), QStringLiteral("Bob|Cy"));
    // Judge is still at index 1 because Bob keeps that category alive, and the list shows him
    // alone now that Ann is gone.
    EXPECT_EQ(contacts->cboContactCategory->currentIndex(), 1);
    EXPECT_EQ(listed(contacts), QStringList{"Bob"});
    EXPECT_EQ(stored(QStringLiteral("SELECT breederId FROM tree")), QString()) << "the animal names no breeder";

    // Id 4 (a waiting entry without its contact, as older files hold) is still named.
    const QString next = addContact({.name = "Di"});
    // Bob and Cy are left with ids 2 and 3, so the next number would be 4. Giving that out would
    // tie the new contact to the old waiting entry, so it is passed over.
    EXPECT_EQ(next, QStringLiteral("5"));
}

TEST_F(ContactWindow, AddThenACloseUnsavedKeepsTheFilterText)
{
    addContact({.name = "Ann", .category = "Judge"});
    frmContacts* contacts = frmContacts::shared(window->openHerd());
    // A real key press comes first, so the filter counts as typed by the user; the text is then
    // set to "jud", part of a category and not one of the entries.
    QTest::keyClicks(contacts->cboContactCategory->lineEdit(), QStringLiteral("X"));
    contacts->cboContactCategory->setEditText(QStringLiteral("jud"));
    press(contacts, "btnAdd");
    discardingClose::close(frmAddContact::sharedIfOpen());
    EXPECT_EQ(contacts->cboContactCategory->currentText(), QStringLiteral("jud"));
    EXPECT_EQ(listed(contacts), QStringList{"Ann"});
}

// Add and a double-click's edit open the contact window on the address book's own herd.
TEST_F(ContactWindow, AddAndEditFromTheAddressBookWorkOnItsHerd)
{
    addContact({.name = "Ann"});
    frmContacts* contacts = frmContacts::shared(window->openHerd());
    press(contacts, "btnAdd");
    ASSERT_NE(frmAddContact::sharedIfOpen(), nullptr);
    // Compares the herd objects themselves, so a second herd opened on the same data would not
    // pass.
    EXPECT_EQ(frmAddContact::sharedIfOpen()->herd().get(), contacts->herd().get());
    discardingClose::close(frmAddContact::sharedIfOpen());
    // Clears away the closed adding window, so the one found after the double-click is newly
    // opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    RecordList* list = contacts->lstContacts;
    ASSERT_EQ(listed(contacts), QStringList{"Ann"});
    // visualRect() gives a place in the viewport's coordinates, which is why both clicks go to the
    // viewport and not to the list.
    const QPoint ann = list->visualRect(list->model()->index(0, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, ann);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, ann);
    ASSERT_NE(frmAddContact::sharedIfOpen(), nullptr);
    EXPECT_EQ(frmAddContact::sharedIfOpen()->herd().get(), contacts->herd().get());
    EXPECT_EQ(frmAddContact::sharedIfOpen()->txtName->text(), QStringLiteral("Ann"));
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
