#include "windows/contacts/frmaddcontact.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/contactsave.h"
#include "widgets/choiceboxes.h"
#include "widgets/contactchooser.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/tablistowner.h"

#include <QLineEdit>

namespace {

// The window works on no list of the main window.
class NoLists : public editwindows::TabListOwner {
public:
    int optionIndex(const QString&) const override { return 0; }
    void refillTabList(editwindows::TabList, int) override {}
    void clearTabRowId(editwindows::TabList) override {}
};

NoLists& noLists()
{
    static NoLists lists;
    return lists;
}

// Save is the window's own command, not the table's: its caption stays "Save"
// whatever the edit flag of the window that asked for a contact.
const editwindows::WindowSpec contactSpec{
    .name = "frmAddContact",
    .defaultTitle = "Add contact",
    .layout = contactwindow::controls,
    .designWidth = contactwindow::designWidth,
    .designHeight = contactwindow::designHeight,
};

QPointer<frmAddContact>& sharedSlot()
{
    static QPointer<frmAddContact> window;
    return window;
}

} // namespace

frmAddContact::frmAddContact() : EditWindow(contactSpec, noLists(), nullptr)
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_CONTACT_CONTROLS(OSTREVANE_BIND_CONTROL)
    // Typed categories are the user's, never new entries of the box's list.
    cboCategory->setInsertPolicy(QComboBox::NoInsert);
    cmdSave->setDefault(true);
    connect(cmdSave, &QPushButton::clicked, this, [this] { saveClicked(); });
    // The categories stored so far, refilled when the list opens.
    connect(cboCategory, &ComboBox::mouseDown, this,
            [this] { lists::GetList(QStringLiteral("contacts"), QStringLiteral("category"), cboCategory); });
    // Released as it closes: the next request makes a fresh window even
    // before this one's deletion comes round.
    connect(this, &EditWindow::closed, this, [this] {
        if (sharedSlot() == this) sharedSlot() = nullptr;
    });
    open();
}

frmAddContact* frmAddContact::shared()
{
    QPointer<frmAddContact>& slot = sharedSlot();
    if (!slot) slot = new frmAddContact; // deletes itself when closed
    return slot;
}

frmAddContact* frmAddContact::sharedIfOpen()
{
    return sharedSlot();
}

void frmAddContact::addFor(contactChooser* chooser, const QString& title, const QString& category)
{
    handBack_ = chooser;
    setWindowTitle(title);
    cboCategory->setEditText(category);
    cmdSave->setVisible(true);
    mysystem::centreMe(this, false);
}

void frmAddContact::saveClicked()
{
    contactRecord::ContactForm form;
    form.name = txtName->text();
    form.category = cboCategory->currentText();
    const std::optional<QString> id = contactRecord::insertContact(form);
    if (!id) {
        messages::msgBox(language::gl(QStringLiteral("Contact record failed to save")));
        return;
    }
    // The id brings the contact's stored name into the chooser: the new row
    // itself, whatever other contact has a like name.
    if (handBack_) handBack_->txtId->setText(*id);
    close();
}
