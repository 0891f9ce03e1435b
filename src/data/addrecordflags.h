#pragma once
// What the shared animal record window tells the sale and purchase records:
// whether the user unticked its Sold or Purchased box since the window was
// filled for the animal. Kept apart from the window so the database layer can
// read it without widgets; the window sets and resets it.

struct AddRecordFlags {
    bool promptSaleDelete = false;
    bool promptPurchaseDelete = false;
};

namespace frmAddRecordState {

// The flags of the shared animal record window; both false until it sets them.
AddRecordFlags& flags();

}  // namespace frmAddRecordState
