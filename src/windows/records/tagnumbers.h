#pragma once
// The two buttons beside the tag box: "Next record #" continues the numbering
// of the animal added last, "Random #" puts in a generated number that no
// animal has as its tag. Both only write the box; the tag is stored with the
// animal when the window is saved.

#include "windows/layout/controlbinding.h"

#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>

class frmAddRecord;

#define OSTREVANE_TAGNUMBERS_CONTROLS(X) \
    X(QLineEdit, txtTag) \
    X(QPushButton, btnInsertRecNum) \
    X(QPushButton, btnInsertGeneratedNumber) \
    X(QLineEdit, txtName) \
    X(QComboBox, cboPrefix) \
    X(QComboBox, cboSuffix)

namespace records {

class TagNumbers : public QObject {
    Q_OBJECT
public:
    // Takes its controls from those the window made and connects their events.
    TagNumbers(frmAddRecord& window, const ::layout::ControlRegistry& controls);

    OSTREVANE_TAGNUMBERS_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // ---- Control event handlers ----
    void btnInsertRecNum_Action();
    void btnInsertGeneratedNumber_Action();

    // The generated tag for what the window shows now, at the current second.
    QString generateRegNumber() const;

private:
    void connectHandlers();
    frmAddRecord& window_;
};

} // namespace records
