#pragma once
// Loading one stored record into its record window for editing: the
// purchase and sale windows. Each reaches its window (the open one,
// or a new one), fixes it to updating the row and writes every field it
// owns, empty ones too, so nothing of a record shown before stays. The row
// is read by its id (data/storedrow.h); an id without a row leaves the
// fields empty. Controls are named through their tables (standincontrols.h).

class QString;

namespace editwindows {

class EditWindow;
class EditWindowRegistry;

EditWindow* fillPurchaseForm(EditWindowRegistry& windows, const QString& id);
EditWindow* fillSaleForm(EditWindowRegistry& windows, const QString& id);

} // namespace editwindows
