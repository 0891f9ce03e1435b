/*
 * Runs the one window in which a contact is added, edited or deleted. An add goes through
 * renewed() to a fresh window and then adding(); an edit refills the open window through
 * fillFromStored(). Saving reads the boxes with form(), lets refused() check them, writes through
 * contactRecord, and then hands the new id to a waiting chooser or refreshes the contacts window
 * if that is open. ContactEditMode picks update or insert, while forChooser_ and updatingRecord
 * decide what happens on closing.
 */
#include "windows/contacts/frmaddcontact.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/lists/contactlist.h"
#include "data/records/contactsave.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/choiceboxes.h"
#include "widgets/contactchooser.h"
#include "widgets/windowplacement.h"
#include "windows/contacts/frmcontacts.h"
#include "windows/editwindows/newrecordwindow.h"
#include "windows/editwindows/tablistowner.h"

#include <QLineEdit>

namespace {

using language::gl;

// The window works on no list of the main window.
class NoLists : public editwindows::TabListOwner {
public:
    int optionIndex(const QString&) const override { return 0; }
    void refillTabList(editwindows::TabList, int) override {}
    void clearTabRowId(editwindows::TabList) override {}
};

// One static object serves every contact window, so it is still there after the window it was
// handed to has been deleted.
NoLists& noLists()
{
    static NoLists lists;
    return lists;
}

// The looks of the two modes are the window's own (checkEditMode), not the
// table's: the adding openers set their own titles.
const editwindows::WindowSpec contactSpec{
    .name = editwindows::recordWindows("frmAddContact"),
    .defaultTitle = "Add contact",
    .layout = contactwindow::controls,
    .designWidth = contactwindow::designWidth,
    .designHeight = contactwindow::designHeight,
};

// A QPointer turns null by itself when the window is destroyed, so the slot cannot be left
// pointing at a deleted window.
QPointer<frmAddContact>& sharedSlot()
{
    static QPointer<frmAddContact> window;
    return window;
}

// Searches again with the filter and search text that the contacts window shows now, so a changed
// contact can enter or leave the list.
void refreshContactsList()
{
    if (frmContacts* contacts = frmContacts::sharedIfOpen()) contacts->searchContacts();
}

} // namespace

frmAddContact::frmAddContact(std::shared_ptr<Herd> herd) : EditWindow(contactSpec, noLists(), std::move(herd), nullptr)
{
    const layout::ControlRegistry& controls = registry();
    // Gives the typed members their widgets. The lines below use them at once, so nothing that
    // touches a control may move above this.
    OSTREVANE_CONTACT_CONTROLS(OSTREVANE_BIND_CONTROL)
    // Typed categories are the user's, never new entries of the box's list.
    cboCategory->setInsertPolicy(QComboBox::NoInsert);
    // Return and Escape press no button; Tab leaves the text areas.
    cmdSave->setAutoDefault(false);
    cmdDelete->setAutoDefault(false);
    txtAddress->setTabChangesFocus(true);
    txtNotes->setTabChangesFocus(true);
    offerEditItems(txtNotes);
    connect(cmdSave, &QPushButton::clicked, this, [this] { saveWithOneLineFieldsCleaned(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { deleteClicked(); });
    connect(cboCategory, &ComboBox::mouseDown, this, [this] { refillCategories(); });
    // Released as it closes: the next request makes a fresh window even
    // before this one's deletion comes round.
    connect(this, &EditWindow::closed, this, [this] {
        // The slot is emptied only while it still holds this window; a newer window that has
        // already taken the slot is left in it.
        if (sharedSlot() == this) sharedSlot() = nullptr;
    });
    // Called once the members are bound and the signals connected: virtual calls made from here
    // reach this class's overrides, and prepareOpen writes into txtCountry.
    open();
    // Laid out at its design size by the open step; the user cannot resize it.
    setFixedSize(size());
}

// The herd counts only when a window has to be made. An open window is returned as it is, with the
// herd it was made for.
frmAddContact* frmAddContact::shared(std::shared_ptr<Herd> herd)
{
    QPointer<frmAddContact>& slot = sharedSlot();
    if (!slot) slot = new frmAddContact(std::move(herd)); // deletes itself when closed
    return slot;
}

frmAddContact* frmAddContact::sharedIfOpen()
{
    return sharedSlot();
}

// Looks at the program-wide publicVar.editmode, not at this window's ContactEditMode, which is
// still false while the window is being constructed. When the window is made for an edit,
// fillFromStored writes the stored country over this preset.
void frmAddContact::prepareOpen()
{
    if (!publicVar.editmode && herd()) txtCountry->setText(herd()->user().country);
}

// Sets the mode flag directly instead of calling changeEditMode, because checkEditMode would
// replace the opener's title with its own.
void frmAddContact::adding(const QString& title)
{
    ContactEditMode = false;
    setWindowTitle(title);
    cmdSave->setVisible(true);
    // An added contact has nothing to delete yet.
    cmdDelete->setVisible(false);
    mysystem::centreMe(this, false);
    startInFirstBox();
}

void frmAddContact::startInFirstBox()
{
    // The text is trimmed, so a category of blanks counts as not given. With "Vet" in the box the
    // cursor starts in txtName; with "" or "  " it starts in cboCategory.
    QWidget* first = cboCategory->currentText().trimmed().isEmpty() ? static_cast<QWidget*>(cboCategory)
                                                                     : static_cast<QWidget*>(txtName);
    first->setFocus(Qt::OtherFocusReason);
}

// The maker lambda holds herd by reference and moves it out, so it must run before this call
// returns and no more than once. A null from inPlaceOf passes through qobject_cast as null, which
// callers have to check.
frmAddContact* frmAddContact::renewed(std::shared_ptr<Herd> herd)
{
    return qobject_cast<frmAddContact*>(
        editwindows::inPlaceOf(sharedIfOpen(), [&herd]() -> QWidget* { return shared(std::move(herd)); }));
}

frmAddContact* frmAddContact::addFor(std::shared_ptr<Herd> herd, contactChooser* chooser, const QString& title,
                                     const QString& category)
{
    frmAddContact* window = renewed(std::move(herd));
    if (!window) return nullptr;
    window->handBack_ = chooser;
    // Kept apart from handBack_, which turns null when the chooser is destroyed. This flag still
    // tells saveClicked and runCloseStep that the window was opened for a chooser.
    window->forChooser_ = true;
    {
        // The category goes in before adding() runs, because adding() ends in startInFirstBox,
        // which reads it to choose the box.
        const ProgramWrite presetting(*window);
        window->cboCategory->setEditText(category);
    }
    window->adding(title);
    return window;
}

frmAddContact* frmAddContact::addForContacts(std::shared_ptr<Herd> herd, int filterIndex)
{
    frmAddContact* window = renewed(std::move(herd));
    if (!window) return nullptr;
    window->retainCboIndex = filterIndex;
    window->adding(QStringLiteral("Add New Contact"));
    return window;
}

frmAddContact* frmAddContact::editContact(std::shared_ptr<Herd> herd, const QString& id, int filterIndex)
{
    // The question about unsaved typing comes before any field is touched, so a refusal leaves the
    // window exactly as it stood.
    if (frmAddContact* open = sharedIfOpen(); open && !open->mayTakeAnotherRecord()) return nullptr;
    frmAddContact* window = shared(std::move(herd));
    window->fillFromStored(id, filterIndex);
    return window;
}

void frmAddContact::fillFromStored(const QString& id, int filterIndex)
{
    // The refilled window may have been opened for a chooser before. Without this reset
    // runCloseStep would return early and the contacts window would not get its filter back.
    handBack_ = nullptr;
    forChooser_ = false;
    mysystem::centreMe(this, false);
    changeEditMode(true);
    retainCboIndex = filterIndex;
    const contactRecord::ContactForm stored = [this, &id] {
        // Without a herd the read goes to a fresh, empty connection. That temporary lives until
        // the row has been read, and a missing row becomes a blank form, so the boxes are emptied
        // instead of keeping the previous contact's text.
        const std::optional<contactList::Contact> row = contactList::contact(*(herd() ? herd()->sharedConnection() : std::make_shared<db::Connection>()), id);
        return row ? row->fields : contactRecord::ContactForm{};
    }();
    const ProgramWrite writing(*this);
    txtID->setText(id);
    txtName->setText(stored.name);
    txtOrganization->setText(stored.organisation);
    txtAddress->setPlainText(stored.address);
    txtCity->setText(stored.city);
    txtState->setText(stored.state);
    txtCountry->setText(stored.country);
    txtPostcode->setText(stored.postcode);
    txtPhone->setText(stored.phone);
    txtEmail->setText(stored.email);
    txtNotes->setPlainText(stored.notes);
    cboCategory->setEditText(stored.category);
    startInFirstBox();
}

void frmAddContact::changeEditMode(bool value)
{
    ContactEditMode = value;
    checkEditMode();
}

// Sets title, Delete and Save caption for both values of the flag, so the look follows the mode
// whichever it was before. The fields are not touched.
void frmAddContact::checkEditMode()
{
    setWindowTitle(ContactEditMode ? gl("Edit Contact Information") : gl("Add Contact Information"));
    cmdDelete->setVisible(ContactEditMode);
    cmdSave->setText(ContactEditMode ? gl("Update") : gl("Save"));
}

// Takes the texts as they stand in the boxes, without trimming. The id is not part of the form;
// updating and deleting read it from txtID.
contactRecord::ContactForm frmAddContact::form() const
{
    return {.name = txtName->text(),
            .organisation = txtOrganization->text(),
            .address = txtAddress->toPlainText(),
            .city = txtCity->text(),
            .state = txtState->text(),
            .country = txtCountry->text(),
            .postcode = txtPostcode->text(),
            .phone = txtPhone->text(),
            .email = txtEmail->text(),
            .notes = txtNotes->toPlainText(),
            .category = cboCategory->currentText()};
}

// Runs on each mouse press in the box, so categories saved since the last press are offered too.
void frmAddContact::refillCategories()
{
    lists::GetList(herd().get(), records::Table::Contacts, QStringLiteral("category"), cboCategory);
}

void frmAddContact::clearForm()
{
    // The country is emptied with the rest, and the preset from prepareOpen is not put back for
    // the next contact.
    const ProgramWrite writing(*this);
    for (QLineEdit* line : {static_cast<QLineEdit*>(txtID), static_cast<QLineEdit*>(txtName),
                            static_cast<QLineEdit*>(txtOrganization), static_cast<QLineEdit*>(txtCity),
                            static_cast<QLineEdit*>(txtState), static_cast<QLineEdit*>(txtCountry),
                            static_cast<QLineEdit*>(txtPostcode), static_cast<QLineEdit*>(txtPhone),
                            static_cast<QLineEdit*>(txtEmail)})
        line->clear();
    cboCategory->setEditText(QString());
}

// A refusal is said in its own words alone: the failed-save message is for
// a failed write.
bool frmAddContact::refused() const
{
    const contactRecord::ContactForm typed = form();
    // An insert is checked with the database at hand; an edit, or a window without a herd, is
    // judged by the form alone. Two problems give a message of two lines, and no problem gives an
    // empty text, which lets the save go on.
    const QString reason = ContactEditMode || !herd()
                               ? contactRecord::problems(typed).join(QLatin1Char('\n'))
                               : contactRecord::insertRefusal(herd()->connection(), typed);
    if (reason.isEmpty()) return false;
    messages::msgBox(reason);
    return true;
}

void frmAddContact::saveClicked()
{
    if (refused()) return;
    // Has to be set before closeDone(), since runCloseStep reads it to tell a saved window from an
    // abandoned one.
    updatingRecord = true;
    if (ContactEditMode) {
        // The row to update is named by txtID, which fillFromStored filled. On failure the window
        // stays open with the typing in it.
        if (!contactRecord::updateContact(*(herd() ? herd()->sharedConnection() : std::make_shared<db::Connection>()), settings(), txtID->text(), form())) {
            messages::msgBox(gl("Contact record failed to update"));
            return;
        }
        refreshContactsList();
        closeDone();
        return;
    }
    const std::optional<QString> id = contactRecord::insertContact(*(herd() ? herd()->sharedConnection() : std::make_shared<db::Connection>()), settings(), form());
    if (!id) {
        messages::msgBox(gl("Contact record failed to save"));
        return;
    }
    // Tests the flag and not the pointer: if the chooser has gone, the window still closes here
    // without asking about another contact.
    if (forChooser_) {
        // The id brings the contact's stored name into the chooser: the new
        // row itself, whatever other contact has a like name. A chooser whose
        // window has closed gets nothing, and no window is made for it.
        if (handBack_) handBack_->txtId->setText(*id);
        closeDone();
        return;
    }
    if (messages::askYesNo(gl("Do you want to add another contact") + QLatin1Char('?'), QStringLiteral("Add Contact"))
        == messages::Answer::Yes) {
        clearForm();
        publicVar.editmode = false;
        startInFirstBox();
        return;
    }
    // Reached when no further contact is wanted. A Yes above skips the refresh, so after three
    // contacts in a row the list is searched once, and that search covers all three.
    refreshContactsList();
    closeDone();
}

void frmAddContact::deleteClicked()
{
    // Anything but a confirmation leaves the window open and the row in place. After it the window
    // closes whether or not the delete succeeded; a failure is reported first.
    if (!confirmed(gl("Are you sure you want to permanently delete this record") + QLatin1Char('?'))) return;
    if (contactRecord::deleteContact(*(herd() ? herd()->sharedConnection() : std::make_shared<db::Connection>()), settings(), txtID->text()))
        refreshContactsList();
    else
        messages::msgBox(gl("Failed to delete record"));
    closeDone();
}

void frmAddContact::runCloseStep()
{
    // Opened for a chooser, or saved: the contacts window stays as it is.
    // Only an open contacts window is put back; none is made for it.
    if (forChooser_ || updatingRecord) return;
    if (frmContacts* contacts = frmContacts::sharedIfOpen()) {
        // The filter goes back before the search that uses it. The search is still called
        // outright, because an index that is out of range or already current changes no text and
        // so sets off no search of its own.
        contacts->restoreFilterIndex(retainCboIndex);
        contacts->searchContacts();
    }
}
