#pragma once
// The choice lists of the edit windows: combo boxes refilled with the values
// typed before, fixed vocabularies, breed and colour list files, and the small
// animal list of the treatment and diet windows. The boxes and lists are
// passed in, so these routines work on any window's controls.
//
// Fillers show nothing on failure: they leave fewer rows or none. Table and
// column names that do not come from the program's own constants pass only
// when they name a real table or column; values are always bound.

#include "data/dataconnect.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QStandardItemModel;

namespace lists {

// A condition on the columns of the table, without the WHERE keyword, with
// the values bound to its "?" placeholders ("cage = ?", {cage}).
using Condition = dataConnect::Condition;

// The my-stock condition: the breeder's own living animals that are not sold.
inline constexpr const char* myStockCondition = "deceased <> 'True' AND sold <> 'True' AND owner = 'True'";

// Refills the box with the distinct values stored in the column, sorted by
// their text (letter case ignored), each row carrying its value in Qt::UserRole; the box's text
// survives the refill. Empty values, a single blank and "unknown" (any letter
// case) are left out. For breederId and ownerId the rows show the contact's
// name (ids without a contact are left out). The column may be given as the
// text the user sees (a substitute of the language file): its program text is
// used when that names a real column of the table, else the column as given
// when that does; otherwise the box is left without rows.
void GetList(const QString& table, const QString& column, QComboBox* box, bool myStockOnly = false,
             const Condition& extraCondition = {});

// The name of the contact with this id, unescaped; empty when there is none.
QString getContactName(const QString& id);

// Sets the box's text to the column of the table's first row (empty for no
// row); the rows of the box stay as they are.
void fillSingleChoiceCombo(const QString& table, const QString& column, QComboBox* box);

// The file names of the breed and colour lists of a species, in the data
// folder: the species word made safe for a file name, then "-Breeds.txt" or
// "-Colors.txt".
QString breedListFileName(const QString& species);
QString colourListFileName(const QString& species);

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
void fillFrmVacDietSearchlist(QStandardItemModel* list, bool myStockOnly, QLabel* captionLabel,
                              const Condition& extraCondition = {});

// Adds the texts the box does not hold yet (letter case ignored), keeping its
// text: the default categories beside the stored ones.
void appendList(QComboBox* box, const QStringList& texts);

} // namespace lists
