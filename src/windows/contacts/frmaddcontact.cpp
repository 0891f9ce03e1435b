#include "windows/contacts/frmaddcontact.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/contactsave.h"
#include "widgets/choiceboxes.h"
#include "widgets/contactchooser.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/menuaddedit.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmAddContact::frmAddContact()
{
    setObjectName(QStringLiteral("frmAddContact"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    language::setLanguageAndFontSize(this);
}

frmAddContact::~frmAddContact() = default;

QPointer<frmAddContact>& frmAddContact::sharedSlot()
{
    static QPointer<frmAddContact> window;
    return window;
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

void frmAddContact::buildControls()
{
    MenuAddEdit::attachTo(this);
    auto* content = new QWidget(this);
    setCentralWidget(content);

    txtName = new QLineEdit(content);
    txtName->setObjectName(QStringLiteral("txtName"));
    cboCategory = new ComboBox(content);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    cboCategory->setEditable(true);
    cboCategory->setInsertPolicy(QComboBox::NoInsert);
    cmdSave = new QPushButton(QStringLiteral("Save"), content);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setDefault(true);

    auto* fields = new QFormLayout;
    fields->addRow(new QLabel(QStringLiteral("Name"), content), txtName);
    fields->addRow(new QLabel(QStringLiteral("Category"), content), cboCategory);
    auto* column = new QVBoxLayout(content);
    column->addLayout(fields);
    column->addWidget(cmdSave, 0, Qt::AlignRight);
    txtName->setMinimumWidth(260);

    connect(cmdSave, &QPushButton::clicked, this, &frmAddContact::cmdSave_Action);
    connect(cboCategory, &ComboBox::mouseDown, this, &frmAddContact::cboCategory_MouseDown);
}

void frmAddContact::addFor(contactChooser* chooser, const QString& title, const QString& category)
{
    handBack_ = chooser;
    setWindowTitle(title);
    cboCategory->setEditText(category);
    cmdSave->setVisible(true);
    mysystem::centreMe(this, false);
}

void frmAddContact::cboCategory_MouseDown()
{
    lists::GetList(QStringLiteral("contacts"), QStringLiteral("category"), cboCategory);
}

void frmAddContact::cmdSave_Action()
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
