#pragma once
// What Export, Done and Not Done of the record button bar do on each sub-tab,
// as tables. Keys are tab keys, compared without regard to case; rows are
// tried top to bottom and the first one answers. A key of nullptr is the
// settings' animal type word, tried first so that it wins over a fixed key
// of the same spelling.

#include "data/db/recordtables.h"
#include "windows/editwindows/tablistowner.h"
#include "windows/mainwindow/recordbarhost.h"

#include <QString>

#include <span>

class ComboBox;
class RecordList;

namespace recordbar {

using Host = mainwindow::RecordBarHost;

// ---- Export ----

enum class ExportAction {
    ExportWindow, // the export window on the current record
    List,         // the tab's list to a CSV file
};

enum class TitleSource {
    AnimalName,      // translated word, " - ", the current animal's name
    Option,          // translated word, " - ", the option combo's text
    WholeTranslated, // word and option text translated as one text
};

struct ExportRow {
    const char* key;
    ExportAction action;
    RecordList* (*list)(const Host&) = nullptr;
    const char* word = "";
    TitleSource source = TitleSource::Option;
    ComboBox* (*option)(const Host&) = nullptr;
};

std::span<const ExportRow> exportRows();
const ExportRow* exportRowFor(const QString& tabKey, const QString& animalType);
// The title the row's list goes out under (it begins the file name).
QString exportTitle(const ExportRow& row, const Host& host);

// ---- Done and Not Done ----

struct DoneRow {
    const char* key;
    RecordList* (*list)(const Host&);
    records::Table table;
    const char* column;
    const char* kind; // the records' name in the message, translated
    editwindows::TabList refill;
    ComboBox* (*option)(const Host&);
};

std::span<const DoneRow> doneRows();
const DoneRow* doneRowFor(const QString& tabKey);

} // namespace recordbar
