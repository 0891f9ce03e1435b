#pragma once
// The window side of the text imports: what they need of the program (the
// open database, the settings, the Desktop) gathered for the engine, and the
// import window's label and bar as the animal import's progress.
#include <QString>

class frmImport;

namespace importwindow {

// The animal import from a delimited file, started by the import window's
// CSV button with the delimiter its list names ("Ahnentafel File" and any
// other text of more than one character: no delimiter).
void importCsvFile(frmImport& window, const QString& delimiter, bool parentsByName);

// Show results of the current animal; true when rows were added, so the
// caller reloads the Shows list.
bool importShowResults();

// A pedigree web page the program wrote; true when animals were added, so
// the caller refreshes its animal list. `filesOnAnimals`: picture files go to
// the animals they name, as the print designer's import takes them.
bool importWebPage(bool filesOnAnimals = false);

// The user's Desktop, where the error report goes.
QString desktopFolder();

} // namespace importwindow
