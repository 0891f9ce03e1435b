#pragma once
// The window side of the text imports: what they need of the program (the
// herd they write into, its settings, the Desktop) gathered for the engine,
// and the import window's label and bar as the animal import's progress.
// Each does nothing unless its herd is a file held open.
#include <QString>

#include <memory>

class Herd;
class frmImport;

namespace importwindow {

// The animal import from a delimited file into the herd the import window
// was handed, started by its CSV button with the delimiter its list names
// ("Ahnentafel File" and any other text of more than one character: no
// delimiter).
void importCsvFile(frmImport& window, const QString& delimiter, bool parentsByName);

// Show results of the current animal into `herd`; true when rows were
// added, so the caller reloads the Shows list.
bool importShowResults(const std::shared_ptr<Herd>& herd);

// A pedigree web page the program wrote, into `herd`; true when animals were
// added, so the caller refreshes its animal list. `filesOnAnimals`: picture
// files go to the animals they name, as the print designer's import takes them.
bool importWebPage(const std::shared_ptr<Herd>& herd, bool filesOnAnimals = false);

// The user's Desktop, where the error report goes.
QString desktopFolder();

} // namespace importwindow
