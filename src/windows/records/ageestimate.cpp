#include "windows/records/ageestimate.h"

#include "base/birthestimate.h"
#include "windows/records/frmaddrecord.h"

#include <QDateTime>
#include <QEvent>

namespace records {

AgeEstimate::AgeEstimate(frmAddRecord& window, const layout::ControlRegistry& controls)
{
    OSTREVANE_AGEESTIMATE_CONTROLS(OSTREVANE_BIND_CONTROL)
    // The window's binding made sure every box is there.
    for (int index = 0; index < boxCount; ++index)
        ages_[index] = window.txtAge.at(static_cast<std::size_t>(recordwindow::firstAgeBox + index));
    connectHandlers();
}

QLineEdit* AgeEstimate::ageBox(int index) const
{
    return index >= 0 && index < boxCount ? ages_[index] : nullptr;
}

void AgeEstimate::connectHandlers()
{
    connect(cmdEstimate, &QPushButton::clicked, this, [this] { cmdEstimate_Action(); });
    for (int index = 0; index < boxCount; ++index) {
        connect(ages_[index], &QLineEdit::textChanged, this, [this, index] { txtAge_TextChange(index); });
        ages_[index]->installEventFilter(this);
    }
    txtDOB->installEventFilter(this);
}

// Key presses reach the handlers before the field sees them.
bool AgeEstimate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    if (watched == txtDOB) return txtDOB_KeyDown();
    for (int index = 0; index < boxCount; ++index)
        if (watched == ages_[index]) return txtAge_KeyDown(index);
    return false;
}

// The group stays shown until the window closes.
void AgeEstimate::cmdEstimate_Action()
{
    fmeEstimate->show();
}

// An erased box reads "0" at once, so the estimate never stands on an empty box;
// setting it runs this handler again, which computes the same date.
void AgeEstimate::txtAge_TextChange(int index)
{
    if (ages_[index]->text().isEmpty()) ages_[index]->setText(QStringLiteral("0"));
    txtDOB->setText(birthEstimate::CalcDOB(ages_[0]->text(), ages_[1]->text(), ages_[2]->text(),
                                             QDateTime::currentDateTime()));
    chkEstimated->setChecked(true);
}

bool AgeEstimate::txtAge_KeyDown(int)
{
    chkEstimated->setChecked(false);
    return false;
}

bool AgeEstimate::txtDOB_KeyDown()
{
    chkEstimated->setChecked(false);
    return false;
}

} // namespace records
