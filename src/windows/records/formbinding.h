#pragma once
// Moves an animal's record between the record window's controls and the
// AnimalForm value the data layer loads and saves.

#include "data/animalform.h"

namespace layout {
class ControlRegistry;
}

namespace records {

// The record as the controls hold it; `groups` are the window's own.
AnimalForm readForm(const layout::ControlRegistry& controls, const QStringList& groups);

// Fills every control of the record, in an order that lets the status
// boxes' own rules run as they would for the user: names first, then the
// flags, then the sale (which clears "I am the owner" and "For Sale") and
// the purchase. Empty values empty their controls, so nothing of an animal
// shown before remains.
void showForm(const layout::ControlRegistry& controls, const AnimalForm& form);

// The text of a choice box, typed or chosen, and setting it.
QString comboText(const layout::ControlRegistry& controls, const char* name, int index = -1);
void setComboText(const layout::ControlRegistry& controls, const char* name, const QString& text, int index = -1);

} // namespace records
