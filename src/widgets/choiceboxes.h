#pragma once
// The choice lists of the data layer shown in combo boxes and labels: each
// routine fills the box it is given, so it works on any window's controls.
// Those that read the file read the herd they are handed, those that read
// only settings the record they are handed; without one (no file open) the
// lists come out empty and the settings are the defaults.

#include "data/lists/choicelists.h"
#include "data/db/recordtables.h"

#include <QString>
#include <QStringList>

#include <optional>

class Herd;
namespace db { class Connection; }
class QComboBox;
class User;
class QLabel;
class QStandardItemModel;

namespace lists {

class SearchListModel;

// Refills the box with the distinct values stored in the column, sorted by
// their text (letter case ignored), each row carrying its value in Qt::UserRole; the box's text
// survives the refill. Empty values, a single blank and "unknown" (any letter
// case) are left out. For breederId and ownerId the rows show the contact's
// name (ids without a contact are left out). The column may be given as the
// text the user sees (a substitute of the language file): its program text is
// used when that names a real column of the table, else the column as given
// when that does; otherwise the box is left without rows.
void GetList(const Herd* herd, const QString& table, const QString& column, QComboBox* box, bool myStockOnly = false,
             const std::optional<Condition>& extraCondition = std::nullopt);
void GetList(const Herd* herd, records::Table table, const QString& column, QComboBox* box, bool myStockOnly = false,
             const std::optional<Condition>& extraCondition = std::nullopt);

// Refills the box as GetList does with the values of two columns together:
// each text once (letter case ignored, the first column's kept), sorted by
// text.
void GetListOfBoth(const Herd* herd, records::Table first, const QString& firstColumn, records::Table second,
                   const QString& secondColumn, QComboBox* box);

// Sets the box's text to the column of the table's first row (empty for no
// row); the rows of the box stay as they are.
void fillSingleChoiceCombo(const Herd* herd, const QString& table, const QString& column, QComboBox* box);
void fillSingleChoiceCombo(const Herd* herd, records::Table table, const QString& column, QComboBox* box);

// Fills the box with the lines of the named file of the data folder, sorted
// (an empty line is an entry too). False when the name is no plain file name
// of that folder, the file is missing (the box stays as it was) or has no
// lines (the box is left empty).
bool fillFromFile(QComboBox* box, const QString& fileName);

// The fixed lists of the settings window and of import and export. The
// delimiter list is appended to the rows already there.
void fillCountries(QComboBox* box);
void fillAnimals(QComboBox* box);
void fillDelimiterList(QComboBox* box);

// Refills the two-column animal list of the treatment and diet windows:
// column 0 the animal's id (also in Qt::UserRole), column 1 its name, with
// "(prefix)" after it when it has one; ordered by name. All animals, or the
// breeder's stock only, narrowed by the extra condition on `tree` when given.
// The caption tells which: "My <species>" or "All Records".
void fillFrmVacDietSearchlist(const Herd* herd, QStandardItemModel* list, bool myStockOnly, QLabel* captionLabel,
                              const std::optional<Condition>& extraCondition = std::nullopt);

// Adds the texts the box does not hold yet (letter case ignored), keeping its
// text: the default categories beside the stored ones.
void appendList(QComboBox* box, const QStringList& texts);

// Refills the box with an empty row and then the fifteen custom field names,
// so row n names custom field n. Without settings only the empty row is there.
void FillFlaggedList(const User* settings, QComboBox* box);

// Refills a group box: the groups sorted (the list itself is sorted), each
// shown once, then one empty row for "no group"; the box's text is emptied.
// Without a list the box is only emptied of rows.
void fillGroupsCombo(std::optional<QStringList>& groups, QComboBox* box);

// The object name of the search pane's second field box (a control of the
// main window's layout; a test checks that its table holds it).
inline constexpr const char* secondSearchFieldBox = "cboSearch2";

// Replaces the rows of a field box with the field names. The second filter's
// box (object name secondSearchFieldBox) offers "Breeder Name" and "Owner
// Name" in place of "Status".
void FillMainSearch(const User* settings, QComboBox* box);

// Replaces the rows of a value box with the distinct stored values of the
// `tree` column behind the field name (my stock only when asked). For
// "Status" the status titles go to the first value box `cboBreed` instead.
// A field name that names no column leaves the box empty.
void fillComboBreedList(const Herd* herd, QComboBox* box, const QString& fieldName, bool myStockOnly, QComboBox* cboBreed);
// The same on a connection (none: no file open) and a settings record (none:
// the fixed fields only).
void fillComboBreedList(db::Connection* connection, const User* settings, QComboBox* box, const QString& fieldName,
                        bool myStockOnly, QComboBox* cboBreed);
// The `tree` column (in the table records::Table::Animals) whose stored
// values fillComboBreedList offers for the field: none for "Status", whose
// rows are the status titles, for a name that names no column and while no
// file is open. Reads the file's columns only.
std::optional<QString> valueBoxColumn(const Herd* herd, const QString& fieldName);
// Replaces the rows of a value box with the choices of its column read
// already (aside, data/lists/choicesaside.h): the rows fillComboBreedList
// gives for them.
void fillComboBreedList(QComboBox* box, const std::vector<Choice>& choices);

// Appends the status titles to the box (frmTree.cboBreed) after the rows it
// has. Adds nothing while no settings record is loaded.
void FillSearchTitles(const User* settings, QComboBox* cboBreed);

// Empties the search list, then appends the title choices to the value box.
// The program keeps no title choices, so callers pass an empty list.
void FillCavyTitleChoices(SearchListModel& lstSearch, QComboBox* cboBreed, const QStringList& prefixes = {});

} // namespace lists
