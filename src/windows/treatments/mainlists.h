#pragma once
// What the treatment window asks of the main window's Treatments page: the
// option its list shows, the list refilled for an option, its chosen row
// forgotten. Without a main window each does nothing (or gives option 0).

namespace treatments {

int mainOption();
void refillMainList(int option);
void forgetChosenTreatment();

} // namespace treatments
