#pragma once
// The contact window: adds a contact to the address book, or edits or
// deletes the one the contacts window chose. An edit window's New button
// opens it to add a contact for one of its contact choosers, which then
// receives the new contact. One window serves the whole program: made on
// first use, reused while open (a new request takes it over), released when
// closed. The animal record window asks for it where no main window is open
// too, so the window keeps its one instance itself.

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "windows/contacts/contactlayout.h"
#include "windows/editwindows/editwindow.h"
#include "windows/layout/controlbinding.h"

#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTextEdit>

class contactChooser;

namespace contactRecord {
struct ContactForm;
}

class frmAddContact : public editwindows::EditWindow {
    Q_OBJECT
public:
    // The shared window: the open one, or a new one working on `herd` (the
    // opener's).
    static frmAddContact* shared(std::shared_ptr<Herd> herd);
    static frmAddContact* sharedIfOpen();

    // Turns the window to adding a contact for `chooser`, with this title
    // (shown as given) and category text, and shows it centred over the main
    // window, not modal. The chooser becomes the one target of the new
    // contact, replacing any an earlier opener named; one closed meanwhile
    // receives nothing. The name typed before stays.
    void addFor(contactChooser* chooser, const QString& title, const QString& category);
    // The contacts window's Add: no chooser receives the contact; `filterIndex`
    // goes back to the contacts window's filter when the window is closed
    // unsaved.
    void addForContacts(int filterIndex);
    // The contacts window's Edit: the contact `id` in the editing look, its
    // fields as stored (all empty for an id no contact has).
    void editContact(const QString& id, int filterIndex);

    OSTREVANE_CONTACT_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // True: Save updates the contact whose id stands in txtID.
    bool ContactEditMode = false;
    // Save was pressed: closing then leaves the contacts window alone.
    bool updatingRecord = false;

    void changeEditMode(bool value);
    // The title, Delete and the Save caption of the current mode.
    void checkEditMode();

    // Save: updates the edited contact, or inserts the new one and hands it
    // to the chooser that asked for it, or asks whether to add another.
    void saveClicked() override;
    // Delete: after Yes the shown contact's row goes; the window closes.
    void deleteClicked() override;

    // The window's fields as a contact.
    contactRecord::ContactForm form() const;
    // Whether the form is refused as it stands (said so).
    bool refused() const;

protected:
    // The settings' country for a new contact.
    void prepareOpen() override;
    // Closed unsaved from the contacts window: its filter and list as they were.
    void runCloseStep() override;

private:
    explicit frmAddContact(std::shared_ptr<Herd> herd);
    void adding(const QString& title);
    // The cursor in the first box of the focus order still to be filled:
    // the category, or the name once the category is given.
    void startInFirstBox();
    void refillCategories();
    // Empties the one-line fields, the category and the id; the notes and
    // the address stay.
    void clearForm();

    QPointer<contactChooser> handBack_;
    bool forChooser_ = false; // an edit window's New opened it
};
