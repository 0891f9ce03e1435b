#pragma once
// What the treatment and diet windows ask of the main window's Health pages:
// the option a page's list shows, the list refilled for an option, its
// chosen row forgotten. Without a main window each does nothing (or gives
// option 0).

namespace treatments {

int mainOption();
void refillMainList(int option);
void forgetChosenTreatment();

} // namespace treatments

namespace diet {

int mainOption();
void refillMainList(int option);
void forgetChosenFeeding();

} // namespace diet
