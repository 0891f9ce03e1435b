#pragma once
// What the record bar's Delete button does on each tab, as a table. Rows are
// tried top to bottom and the first whose key is the tab key (compared
// without regard to case) answers; the first row's key is the settings'
// animal type word, so that word wins over a fixed key of the same spelling.
// A key without a row does nothing.

#include "data/db/recordtables.h"
#include "windows/editwindows/windowspec.h"
#include "windows/mainwindow/recordbarhost.h"

#include <QString>

#include <span>

class ComboBox;
class RecordList;

namespace recorddelete {

enum class Target {
    Animals,   // the animals selected in the search list
    Rows,      // the selected rows of the tab's list, from the row's table
    Document,  // the selected document file of the current animal
};

struct DeleteRow {
    const char* key; // nullptr: the settings' animal type word
    Target target;
    RecordList* (*list)(const mainwindow::RecordBarHost& host) = nullptr;
    records::Table table = records::Table::Animals;
    const char* kindText = ""; // translated; ends the count message
    editwindows::TabList refill = editwindows::TabList::None;
    // The combo whose row the refill repeats; nullptr: always option 0.
    ComboBox* (*option)(const mainwindow::RecordBarHost& host) = nullptr;
    // A selected row without an id ends the run (the For Sale list shows
    // animals marked for sale that have no sales record yet).
    bool emptyIdStops = false;
};

std::span<const DeleteRow> deleteRows();
// The first row whose key is the tab key; nullptr when none is.
const DeleteRow* deleteRowFor(const QString& tabKey, const QString& animalType);

} // namespace recorddelete
