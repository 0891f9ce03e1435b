#pragma once
// The contacts window: the address book of the open database, narrowed by a
// search text and a category, with a toolbar to add, import, export, print
// and write the list as PDF. A double-click edits a contact. The contact
// chooser's Find turns it into a picker for the rest of its life: each
// selection goes into that chooser at once, OK and Cancel show, and a
// double-click picks and closes. One window at a time, reached through
// shared(); closing releases it.

#include "widgets/contactchooser.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/recordlist.h"
#include "widgets/toolbar1.h"
#include "windows/contacts/contactslayout.h"
#include "windows/layout/controlbinding.h"
#include "windows/toolwindow/toolwindow.h"

#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>

class lpListboxPrinter;

class frmContacts : public toolwindow::ToolWindow<frmContacts> {
    Q_OBJECT
public:
    // The window, made for `herd` and shown when none is open.
    static frmContacts* shared(std::shared_ptr<Herd> herd);
    // The open window, or null.
    static frmContacts* sharedIfOpen();

    // The main window's Contacts command: with `herd` open the window
    // centred over the main window (an open one brought forward as it
    // stands); otherwise "Please open a database first".
    static void showAddressBook(std::shared_ptr<Herd> herd);

    // Makes every contact chooser's Find open this window as its picker,
    // made for the herd `openHerd` gives at that moment.
    static void installPickerOpener(std::function<std::shared_ptr<Herd>()> openHerd);

    // The chooser's Find: the window shown (made when none is open) as the
    // picker that writes into `chooser`, its category preset from the
    // chooser's slot when some contact has exactly that category.
    void pickFor(contactChooser* chooser);

    // What the toolbar hands on outside the window: the import of contacts.
    // Tests put recorders in.
    struct Outputs {
        std::function<void()> importContacts;
    };
    Outputs outputs;

    OSTREVANE_CONTACTS_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    bool contactPicker = false;
    // The id of the contact selected last.
    const QString& currentRowTag() const { return currentRowTag_; }
    // The chooser a pick writes into; null once its window has gone.
    contactChooser* target() const { return target_; }

    // Refills the list for the search text and the category filter.
    void searchContacts();
    // Takes the lowest selected row's contact; in the picker into the chooser.
    void selectContact();
    // The contact window on the selected contact.
    void EditContact();
    void showContactToolbar();
    void Toolbar11_Action(QAction* item);
    // Puts the filter back to the row it had; a row the list does not hold
    // leaves its text as it is.
    void restoreFilterIndex(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmContacts(std::shared_ptr<Herd> herd);
    ~frmContacts() override;
    void bindControls();
    void connectHandlers();
    void Event_Open();
    void refillCategories();
    void lstContacts_DoubleClick();
    // Whether the filter's text stands for every category.
    bool allContactsChosen() const;

    lpListboxPrinter* lpListboxPrinter1 = nullptr;
    QPointer<contactChooser> target_;
    QString currentRowTag_;
};
