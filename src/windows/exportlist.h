#pragma once
// Writes what a list shows to a CSV file the user chooses, then hands the
// file to the desktop to open.

#include "engine/exchange/listcsv.h"

#include <QString>

class ListSource;
class RecordList;

namespace db {
class Connection;
}

namespace Export {

// The list's visible columns (those of non-zero width) with their headings
// and cells, and its selection.
exchange::ShownList shownList(const RecordList& list);

enum class Outcome {
    Written,
    Nothing,     // an empty list, a refused question or a cancelled choice
    Failed,      // the file could not be written; the user has been told
    Ahnentafel,  // the delimiter asks for the Ahnentafel file: the caller's to write
};

// The title (already translated) begins the suggested file name; the
// delimiter name and quote style are those of the export window's choices.
Outcome exportCSV(const QString& title, const RecordList* list, const QString& delimiterName,
                  const QString& quoteStyle);

enum class FileOutcome { Written, Cancelled, Failed };

// The Ahnentafel file of the animal: asks for the target in the save dialog
// (starting in `exportFolder`), writes the whole file or leaves none (one
// message says why) and hands a written file to the desktop. No animal:
// nothing is asked or written.
FileOutcome exportAhnentafel(db::Connection& connection, const QString& animalId, const QString& exportFolder);

// The calendar's events as an outside calendar's import file, offered in
// `dataFolder` under the title; written whole or not at all, as above.
FileOutcome exportGoogleCalendar(const QString& title, const ListSource& events, const QString& dataFolder);

} // namespace Export
