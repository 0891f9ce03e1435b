#pragma once
// The names of every control of the main window, checked while compiling:
// what a record window's spec or a part of the main window names by text
// (an option combo whose choice a record window keeps, a radio set's group)
// is written through mainWindowControls("...").

#include "windows/layout/controlnames.h"
#include "windows/mainwindow/layout/animaltabscontrols.h"
#include "windows/mainwindow/layout/breedingcontrols.h"
#include "windows/mainwindow/layout/databaserowscontrols.h"
#include "windows/mainwindow/layout/financecontrols.h"
#include "windows/mainwindow/layout/framecontrols.h"
#include "windows/mainwindow/layout/healthcontrols.h"
#include "windows/mainwindow/layout/openpagecontrols.h"
#include "windows/mainwindow/layout/pedigreepagescontrols.h"
#include "windows/mainwindow/layout/recordbarcontrols.h"
#include "windows/mainwindow/layout/searchpanecontrols.h"

namespace mainwindow {

inline constexpr layout::ControlNames mainWindowControls{
    OSTREVANE_ANIMALTABS_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_ANIMALTABS_SETS(OSTREVANE_CONTROL_NAME)
    OSTREVANE_BREEDING_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_BREEDING_SETS(OSTREVANE_CONTROL_NAME)
    OSTREVANE_DATABASEROWS_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_DATABASEROWS_SETS(OSTREVANE_CONTROL_NAME)
    OSTREVANE_FINANCE_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_FINANCE_SETS(OSTREVANE_CONTROL_NAME)
    OSTREVANE_FRAME_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_FRAME_SETS(OSTREVANE_CONTROL_NAME)
    OSTREVANE_HEALTH_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_HEALTH_SETS(OSTREVANE_CONTROL_NAME)
    OSTREVANE_OPENPAGE_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_OPENPAGE_SETS(OSTREVANE_CONTROL_NAME)
    OSTREVANE_PEDIGREEPAGES_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_PEDIGREEPAGES_SETS(OSTREVANE_CONTROL_NAME)
    OSTREVANE_RECORDBAR_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_RECORDBAR_SETS(OSTREVANE_CONTROL_NAME)
    OSTREVANE_SEARCHPANE_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_SEARCHPANE_SETS(OSTREVANE_CONTROL_NAME)};

} // namespace mainwindow
