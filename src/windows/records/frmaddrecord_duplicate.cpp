// Duplicating an animal: a copy of the current animal saved as a new one,
// through the same load, validation and insert as the window's own Save.

#include "windows/records/frmaddrecord.h"

#include "data/animals/animal.h"
#include "data/animals/copyname.h"
#include "widgets/publicvar.h"

#include <QLineEdit>

std::unique_ptr<frmAddRecord> frmAddRecord::makeWorkingCopy(std::shared_ptr<Herd> herd)
{
    std::unique_ptr<frmAddRecord> window(new frmAddRecord(std::move(herd)));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->workingCopy_ = true;
    // Its closing hands the edit mode back as it found it.
    window->holdEditMode_ = publicVar.editmode;
    return window;
}

bool frmAddRecord::duplicateRecord(std::shared_ptr<Herd> herd)
{
    if (!publicVar.A || publicVar.A->id.isEmpty()) return false;
    const std::unique_ptr<frmAddRecord> copy = makeWorkingCopy(std::move(herd));
    copy->fillfrmAdd(publicVar.A->id);
    const std::optional<QString> newName = animalRecord::copyName(copy->herd()->connection(), copy->txtName->text());
    if (!newName) return false;
    copy->txtName->setText(*newName);
    copy->txtTag->clear();
    // A new animal; the loaded id stays with the window, so the validation
    // does not take the source's own microchip for another animal's.
    copy->mode_ = records::RecordMode::Add;
    return copy->promptSave(true);
}
