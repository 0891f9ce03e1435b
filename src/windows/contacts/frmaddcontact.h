#pragma once
// The contact window, for now in its adding face only: a name and a category
// make a new address-book contact, which goes back to the contact chooser
// that asked for it. One window serves the whole program: made on first use,
// reused while open (a new request takes it over), released when closed. The
// animal record window asks for it as well as the main window's record
// windows, also where no main window is open, so the window keeps its one
// instance itself rather than in the main window's registry.

#include "widgets/controls/basiccontrols.h"
#include "windows/contacts/contactlayout.h"
#include "windows/editwindows/editwindow.h"
#include "windows/layout/controlbinding.h"

#include <QPointer>
#include <QPushButton>
#include <QString>

class contactChooser;

class frmAddContact : public editwindows::EditWindow {
    Q_OBJECT
public:
    // The shared window: the open one, or a new one.
    static frmAddContact* shared();
    static frmAddContact* sharedIfOpen();

    // Turns the window to adding a contact for `chooser`, with this title
    // (shown as given) and category text, and shows it centred over the main
    // window, not modal. The name typed before stays.
    void addFor(contactChooser* chooser, const QString& title, const QString& category);

    OSTREVANE_CONTACT_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // Save: inserts the contact; on success the chooser that asked for it
    // shows it (by its new id) and the window closes. A refused or failed
    // save says why, then "Contact record failed to save", and the window
    // stays open with what was typed.
    void saveClicked() override;

protected:
    // Nothing of the common close step: the window opens over record windows
    // in their own mode, whose edit flag it leaves, and refills no list.
    void runCloseStep() override {}

private:
    frmAddContact();

    QPointer<contactChooser> handBack_;
};
