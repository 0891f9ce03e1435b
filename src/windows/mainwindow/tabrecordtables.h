#pragma once
// What Add and Edit of the record button bar do on each sub-tab, as two
// tables. A row's key is the tab key it answers (compared without regard to
// case); rows are tried top to bottom and the first one answers. The first
// row's key is the settings' animal type word, so that word wins over a fixed
// key of the same spelling.

#include "windows/mainwindow/recordbarhost.h"

#include <QString>

#include <span>

namespace tabrecord {

using Host = mainwindow::RecordBarHost;

// ---- Add ----

enum class AddAction {
    OpenWindow,   // a record window of the registry, preset as the row says
    AnimalRecord, // the animal record window, turned to adding
    AddDocument,  // the Documents page's own Add
    EditHealth,   // the health notes of the current animal
    Treatment,    // the treatment window, opened anew for adding
    Diet,         // the diet window, opened anew for adding
};

// Either way Add gives a new, empty window but for its preset, asking first
// where the open one holds unsaved input.
enum class Reach {
    Fresh,   // the open window closes first; with none open one is made to be closed, so its close step runs
    Renewed, // the open window closes first and the new one takes its place; with none open, one is made
};

enum class Preset {
    // The choosers are those the window's spec names for the preset.
    None,        // the window's choosers stay as they are
    Name,        // the animal's chooser: the name, then the id
    NameIdFirst, // the animal's chooser: the id, then the name; only for a chosen animal
    BySex,       // the father's chooser for a male, the mother's for a female, else neither
};

// A record an animal has only one of: Add opens the current animal's stored
// one, when she has it, for editing instead, so that what a Save rewrites is
// seen first.
enum class StoredFirst {
    None,
    Sale,
    Purchase,
};

enum class Further {
    None,
    HeatSettingsFirst, // the heat stage lengths must be numbers, or nothing opens
    ForSaleOnly,       // the sale window works for the For Sale list
};

struct AddRow {
    const char* key;    // nullptr: the settings' animal type word
    AddAction action;
    const char* window = "";
    Reach reach = Reach::Fresh;
    const char* title = ""; // translated; "" leaves the window's own
    Preset preset = Preset::None;
    Further further = Further::None;
    bool centred = true;
    StoredFirst storedFirst = StoredFirst::None;
    // For an egg-laying species, this window and title instead.
    const char* eggLayerWindow = "";
    const char* eggLayerTitle = "";
};

std::span<const AddRow> addRows();
// The first row whose key is the tab key; nullptr when none is.
const AddRow* addRowFor(const QString& tabKey, const QString& animalType);

// ---- Edit ----

struct EditRow {
    const char* key; // nullptr: the settings' animal type word
    // The chosen row's id of the sub-tab; nullptr: the branch needs none.
    QString (*rowId)(const Host& host);
    // Runs with a non-empty row id (or without one where none is read).
    void (*branch)(Host& host, const QString& id);
};

std::span<const EditRow> editRows();
const EditRow* editRowFor(const QString& tabKey, const QString& animalType);

// The Edit branches of the sub-tabs whose windows are small enough to fill
// here; the larger ones live with their fills.
namespace branches {
void animalRecord(Host& host, const QString& id);
void diet(Host& host, const QString& id);
void healthNotes(Host& host, const QString& id);
void pairs(Host& host, const QString& id);
void purchase(Host& host, const QString& id);
void sold(Host& host, const QString& id);
void forSale(Host& host, const QString& id);
void produce(Host& host, const QString& id);
} // namespace branches

} // namespace tabrecord
