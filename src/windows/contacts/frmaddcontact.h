#pragma once
// The contact window: adds a contact to the address book, or edits or
// deletes the one the contacts window chose. An edit window's New button
// opens it to add a contact for one of its contact choosers, which then
// receives the new contact. One window serves the whole program: made on
// first use, released when closed; an add makes it anew, an edit refills the
// open one. The animal record window asks for it where no main window is
// open too, so the window keeps its one instance itself.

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

    // Every add reaches a window made for the new contact, empty but for its
    // opener's preset: an open one closes first (asking where it holds
    // typing; its close step runs) and the new one takes its place. Null
    // when the user keeps that typing: the open window stands as typed, and
    // nothing else is done, so an opener with nothing left to do leaves the
    // result unread.
    //
    // An edit window's New: a contact for `chooser`, with this title (shown
    // as given) and category text, centred over the main window, not modal.
    // The chooser is the one target of the new contact; one closed meanwhile
    // receives nothing.
    static frmAddContact* addFor(std::shared_ptr<Herd> herd, contactChooser* chooser, const QString& title,
                                 const QString& category);
    // The contacts window's Add: no chooser receives the contact; `filterIndex`
    // goes back to the contacts window's filter when the window is closed
    // unsaved.
    static frmAddContact* addForContacts(std::shared_ptr<Herd> herd, int filterIndex);
    // The contacts window's Edit: the contact `id` in the editing look, its
    // fields as stored (all empty for an id no contact has), in the open
    // window once the question where it holds typing allows it. Null when
    // the user keeps that typing: the window stands as typed.
    static frmAddContact* editContact(std::shared_ptr<Herd> herd, const QString& id, int filterIndex);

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
    // The window made anew for a contact to add; null when the open one is
    // kept for its typing.
    static frmAddContact* renewed(std::shared_ptr<Herd> herd);
    void adding(const QString& title);
    void fillFromStored(const QString& id, int filterIndex);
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
