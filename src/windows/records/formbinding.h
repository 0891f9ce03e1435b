#pragma once
// Moves an animal's record between the record window's controls and the
// AnimalForm value the data layer loads and saves.

#include "data/records/animalform.h"

class QComboBox;

namespace recordwindow {
struct Controls;
}

namespace records {

// Whether the form read takes the note: a note of millions of letters is
// taken back whole only where it is saved.
enum class FormNote { Taken, LeftOut };
// The record as the controls hold it; `groups` are the window's own. A
// note left out stays empty.
AnimalForm readForm(const recordwindow::Controls& controls, const QStringList& groups,
                    FormNote note = FormNote::Taken);

// Fills every control of the record, in an order that lets the status
// boxes' own rules run as they would for the user: names first, then the
// flags, then the sale (which clears "I am the owner" and "For Sale") and
// the purchase. Empty values empty their controls, so nothing of an animal
// shown before remains.
void showForm(const recordwindow::Controls& controls, const AnimalForm& form);

// Shows a text in a choice box: typed into an editable one; in a fixed list
// as its row, added when the list lacks it.
void setComboText(QComboBox* combo, const QString& text);

} // namespace records
