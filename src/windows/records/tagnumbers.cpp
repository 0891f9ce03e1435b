#include "windows/records/tagnumbers.h"

#include "widgets/publicvar.h"
#include "data/animals/tagnumbers.h"
#include "data/db/user.h"
#include "windows/records/frmaddrecord.h"

#include <QTime>

namespace records {

TagNumbers::TagNumbers(frmAddRecord& window, const layout::ControlRegistry& controls) : window_(window)
{
    OSTREVANE_TAGNUMBERS_CONTROLS(OSTREVANE_BIND_CONTROL)
    connectHandlers();
}

void TagNumbers::connectHandlers()
{
    connect(btnInsertRecNum, &QPushButton::clicked, this, [this] { btnInsertRecNum_Action(); });
    connect(btnInsertGeneratedNumber, &QPushButton::clicked, this, [this] { btnInsertGeneratedNumber_Action(); });
}

// The proposal ignores what the box holds: the box changes only when the
// last animal's tag gives one.
void TagNumbers::btnInsertRecNum_Action()
{
    if (!window_.herd()) return;
    db::Connection& connection = window_.herd()->connection();
    const std::optional<QString> lastTag = tagNumbers::lastAnimalTag(connection);
    if (!lastTag) return;
    const auto isTaken = [&connection](const QString& tag) { return tagNumbers::isStoredTag(connection, tag); };
    if (const std::optional<QString> next = tagNumbers::nextRecordTag(*lastTag, isTaken))
        txtTag->setText(*next);
}

void TagNumbers::btnInsertGeneratedNumber_Action()
{
    txtTag->setText(generateRegNumber());
}

QString TagNumbers::generateRegNumber() const
{
    const User* user = window_.herd() ? &window_.herd()->user() : nullptr;
    const tagNumbers::RegNumberSource source{
        .stud = user ? user->stud : QString(),
        .animalType = user ? user->animalType : QString(),
        .name = txtName->text(),
        .prefix = cboPrefix->currentText(),
        .suffix = cboSuffix->currentText(),
    };
    const auto isTaken = [this](const QString& tag) {
        return window_.herd() && tagNumbers::isStoredTag(window_.herd()->connection(), tag);
    };
    return tagNumbers::generateRegNumber(source, QTime::currentTime().second(), isTaken);
}

} // namespace records
