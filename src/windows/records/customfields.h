#pragma once
// The Custom Fields page: fifteen rows of a name label and a value box, shown
// for the fields the settings have named (the names as the breeder wrote
// them, untranslated), with a hint in their place when none has a name. A
// hidden row keeps its value, so the save writes it back unchanged. Each box
// offers the values stored before, built again when its list opens; while
// the user types in a field whose name speaks of a genotype the list stays
// empty, so nothing is completed into it.

#include "widgets/controls/basiccontrols.h"
#include "windows/layout/controlbinding.h"

#include <QObject>

#include <array>

class frmAddRecord;

namespace records {

class CustomFields : public QObject {
    Q_OBJECT
public:
    static constexpr int fieldCount = 15;

    // Takes its controls from those the window made and connects their events.
    CustomFields(frmAddRecord& window, const ::layout::ControlRegistry& controls);

    // Field n (1 to 15): its value box and its name label.
    ComboBox* valueBox(int n) const;
    QLabel* nameLabel(int n) const;
    QLabel* lblCustomFieldInfo = nullptr;

    // Shows exactly the rows whose names the settings hold, each with its
    // name; the hint only when no field has a name. The window's opening runs
    // it after its texts were translated: the names are the breeder's own.
    void getUserSettings();

    // ---- Control event handlers of value box n ----
    void cboCustomField_MouseDown(int n);
    bool cboCustomField_KeyDown(int n);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCustomFieldInfo(bool show, int n);
    frmAddRecord& window_;
    void connectHandlers();

    std::array<ComboBox*, fieldCount> boxes_{};
    std::array<QLabel*, fieldCount> labels_{};
};

} // namespace records
