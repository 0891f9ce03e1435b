#pragma once
// The contact window, for now in its adding face only: a name and a category
// make a new address-book contact, which goes back to the contact chooser
// that asked for it. One window serves the whole program: created on first
// use, reused while open (a new request takes it over), released when closed.

#include <QMainWindow>
#include <QPointer>
#include <QString>

class ComboBox;
class QLineEdit;
class QPushButton;
class contactChooser;

class frmAddContact : public QMainWindow {
    Q_OBJECT
public:
    ~frmAddContact() override;

    // The shared window: the open one, or a new one.
    static frmAddContact* shared();
    static frmAddContact* sharedIfOpen();

    // Turns the window to adding a contact for `chooser`, with this title
    // (shown as given) and category text, and shows it centred over the main
    // window, not modal. The name typed before stays.
    void addFor(contactChooser* chooser, const QString& title, const QString& category);

    // Save: inserts the contact; on success the chooser that asked for it
    // shows it (by its new id) and the window closes. A refused or failed
    // save says why, then "Contact record failed to save", and the window
    // stays open with what was typed.
    void cmdSave_Action();

    QLineEdit* txtName = nullptr;
    ComboBox* cboCategory = nullptr;
    QPushButton* cmdSave = nullptr;

private:
    frmAddContact();
    static QPointer<frmAddContact>& sharedSlot();
    void buildControls();
    // The categories stored so far, refilled when the list opens.
    void cboCategory_MouseDown();

    QPointer<contactChooser> handBack_;
};
