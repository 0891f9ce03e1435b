#pragma once
// The record window's choice boxes whose lists change while the program runs:
// reason of death, prefix, suffix, colour, breed and sex. Each list is built
// again when it opens, so a value another animal received meanwhile is
// offered at once; the text standing in the box stays. Pointing at a box
// changes nothing. Colour and breed come from the species' list files when
// the settings ask for them; a missing or empty file is reported once per
// window and the box falls back to the values stored before. The colour
// label takes the word of the user's country.

#include "widgets/controls/basiccontrols.h"
#include "windows/layout/controlbinding.h"

#include <QObject>

class frmAddRecord;

#define OSTREVANE_CHOICECOMBOS_CONTROLS(X) \
    X(ComboBox, cboDeceasedReason) \
    X(ComboBox, cboPrefix) \
    X(ComboBox, cboSuffix) \
    X(ComboBox, cboColour) \
    X(ComboBox, cboBreed) \
    X(ComboBox, cboSex) \
    X(QLabel, lblColor)

namespace records {

class ChoiceCombos : public QObject {
    Q_OBJECT
public:
    // Takes its controls from those the window made and connects their events.
    ChoiceCombos(frmAddRecord& window, const ::layout::ControlRegistry& controls);

    OSTREVANE_CHOICECOMBOS_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // The window's opening runs these two after its texts were translated.
    // The sex box's rows: the settings' male and female words, then
    // "Undefined"; its text is left as the rows leave it.
    void fillSexChoices();
    // "Color" or "Colour" in the colour label, as the settings' country
    // writes it; not translated.
    void showCountryColourWord();

    // ---- Control event handlers: the list is about to open ----
    void cboDeceasedReason_MouseDown();
    void cboPrefix_MouseDown();
    void cboSuffix_MouseDown();
    void cboColour_MouseDown();
    void cboBreed_MouseDown();
    void cboSex_MouseDown();

private:
    // A species list file that the settings may put in place of the stored values.
    struct ListFile {
        const char* column;
        QString (*fileName)(const QString& species);
        const char* missingLines[3];
        bool reported = false;
    };

    void connectHandlers();
    void refillFromListFile(ComboBox* box, ListFile& list);
    void reportMissing(ListFile& list);

    frmAddRecord& window_;
    ListFile colours_;
    ListFile breeds_;
};

} // namespace records
