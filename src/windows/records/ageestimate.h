#pragma once
// The birth date from an estimated age: "Estimate" shows three boxes for
// years, months and weeks; every change of one writes today less that age
// into the birth date and ticks "Estimated". A key pressed in an age box or
// in the birth date clears the mark before the key takes effect, so a date
// typed by hand is never marked as estimated.

#include "windows/layout/controlbinding.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>

#include <array>

class frmAddRecord;

#define OSTREVANE_AGEESTIMATE_CONTROLS(X) \
    X(QGroupBox, fmeEstimate) \
    X(QPushButton, cmdEstimate) \
    X(QLineEdit, txtDOB) \
    X(QCheckBox, chkEstimated)

namespace records {

class AgeEstimate : public QObject {
    Q_OBJECT
public:
    static constexpr int boxCount = 3; // 0 years, 1 months, 2 weeks

    // Takes its controls from those the window made and connects their events.
    AgeEstimate(frmAddRecord& window, const ::layout::ControlRegistry& controls);

    OSTREVANE_AGEESTIMATE_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    QLineEdit* ageBox(int index) const;

    // ---- Control event handlers ----
    void cmdEstimate_Action();
    void txtAge_TextChange(int index);
    bool txtAge_KeyDown(int index);
    bool txtDOB_KeyDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectHandlers();

    std::array<QLineEdit*, boxCount> ages_{};
};

} // namespace records
