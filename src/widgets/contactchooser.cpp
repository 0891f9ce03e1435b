#include "widgets/contactchooser.h"
#include "widgets/chooserparts.h"

#include "base/language.h"
#include "data/lists/choicelists.h"
#include "data/lists/contactlist.h"
#include "data/db/database.h"
#include "data/herd/herd.h"

#include <QLineEdit>
#include <QToolButton>

#include <array>
#include <utility>

namespace {

struct Slot {
    const char* caller;
    const char* category;
};

// The slots whose picker starts narrowed to one kind of contact. The
// category words are stored data, so they are never translated.
constexpr std::array presetSlots{
    Slot{"_frmAddRecord._wrapper_picBreeder", "Breeder"},
    Slot{"_frmAddRecord._wrapper_picOwner", "Owner"},
    Slot{"_frmAddSold._wrapper_picBuyer", "Buyer"},
    Slot{"_frmAddShow._wrapper_picJudge", "Judge"},
    Slot{"_frmAddPurchase._wrapper_picSeller", "Seller"},
};

contactChooser::PickerOpener& pickerOpener()
{
    static contactChooser::PickerOpener opener;
    return opener;
}

} // namespace

contactChooser::PickerOpener contactChooser::setPickerOpener(PickerOpener opener)
{
    return std::exchange(pickerOpener(), std::move(opener));
}

contactChooser::contactChooser(HerdSource herd, QWidget* parent) : QWidget(parent), herd_(std::move(herd))
{
    cmdChooseContact = makeChooserButton(this, QStringLiteral("cmdChooseContact"), QStringLiteral("Find"),
                                  QStringLiteral("Find an existing record"));
    const ChosenFields fields = makeChosenFields(this);
    txtName = fields.name;
    txtId = fields.id;
    cmdDeleteContact = makeChooserButton(this, QStringLiteral("cmdDeleteContact"), QStringLiteral("X"),
                                  QStringLiteral("Clear"));
    layOutChooser(this, cmdChooseContact, txtName, cmdDeleteContact);

    connect(txtId, &QLineEdit::textChanged, this, &contactChooser::idChanged);
    connect(cmdChooseContact, &QToolButton::clicked, this, &contactChooser::choose);
    connect(cmdDeleteContact, &QToolButton::clicked, this, &contactChooser::clear);
}

bool contactChooser::checkForCategory(const Herd* herd, const QString& category)
{
    return herd && contactList::hasCategory(herd->connection(), category);
}

void contactChooser::clear()
{
    txtName->clear();
    txtId->clear();
}

void contactChooser::idChanged()
{
    const std::shared_ptr<Herd> herd = herdOf(herd_);
    txtName->setText(herd ? lists::getContactName(herd->connection(), txtId->text()) : QString());
}

QString contactChooser::callerName() const
{
    return chooserCallerName(this);
}

QString contactChooser::slotCategory() const
{
    const QString caller = callerName();
    for (const Slot& slot : presetSlots) {
        if (caller.compare(QLatin1String(slot.caller), Qt::CaseInsensitive) == 0)
            return QLatin1String(slot.category);
    }
    return {};
}

void contactChooser::choose()
{
    const PickerOpener opener = pickerOpener();
    if (opener) opener(*this);
}
