#include "windows/records/newrecordbuttons.h"

#include "base/language.h"
#include "widgets/contactchooser.h"
#include "windows/contacts/frmaddcontact.h"
#include "windows/records/frmaddrecord.h"

#include <QLineEdit>

namespace records {

NewRecordButtons::NewRecordButtons(frmAddRecord& window, const layout::ControlRegistry& controls) : window_(window)
{
    OSTREVANE_NEWRECORDBUTTONS_CONTROLS(OSTREVANE_BIND_CONTROL)
    connect(cmdCreateFather, &QPushButton::clicked, this, &NewRecordButtons::cmdCreateFather_Action);
    connect(cmdCreateMother, &QPushButton::clicked, this, &NewRecordButtons::cmdCreateMother_Action);
    connect(cmdAddBreeder, &QPushButton::clicked, this, &NewRecordButtons::cmdAddBreeder_Action);
    connect(cmdAddOwner, &QPushButton::clicked, this, &NewRecordButtons::cmdAddOwner_Action);
}

// The child may be unsaved and unnamed: its parent can still be made, and
// the child's row takes it when the child is saved.
void NewRecordButtons::cmdCreateFather_Action()
{
    window_.MakeParent(QStringLiteral("father"), txtName->text(), window_.id());
}

void NewRecordButtons::cmdCreateMother_Action()
{
    window_.MakeParent(QStringLiteral("mother"), txtName->text(), window_.id());
}

// The titles are shown as they are; the category is the user's word.
void NewRecordButtons::cmdAddBreeder_Action()
{
    frmAddContact::addFor(window_.herd(), picBreeder, QStringLiteral("Add New Contact"),
                                    language::gl(QStringLiteral("Breeder")));
}

void NewRecordButtons::cmdAddOwner_Action()
{
    frmAddContact::addFor(window_.herd(), picOwner, QStringLiteral("Add New Owner"), language::gl(QStringLiteral("Owner")));
}

} // namespace records
