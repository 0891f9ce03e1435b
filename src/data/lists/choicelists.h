#pragma once
// The choice lists of the edit windows: combo boxes refilled with the values
// typed before, fixed vocabularies, breed and colour list files, and the small
// animal list of the treatment and diet windows. The boxes that show them are
// filled in widgets/choiceboxes.h.
//
// Each reads the herd file of the connection it is given; a closed one gives
// nothing. Fillers show nothing on failure: they leave fewer rows or none. Table and
// column names that do not come from the program's own constants pass only
// when they name a real table or column; values are always bound.

#include "data/db/dataconnect.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

class QStandardItemModel;
class User;

namespace lists {

// A further condition on the columns of the table (data/db/sqlcondition.h).
using Condition = sql::Condition;

// The my-stock condition: the breeder's own living animals that are not sold.
// A flag without a value (NULL, as imports stored it) is not set.
inline constexpr const char* myStockCondition = "deceased IS NOT 'True' AND sold IS NOT 'True' AND owner = 'True'";


// One choice of a list: the text shown and the value stored.
struct Choice {
    QString text;
    QString value;
};

// The distinct values stored in the column, sorted by their text (letter case
// ignored). Empty values, a single blank and "unknown" (any letter case) are
// left out. For breederId and ownerId the text is the contact's name (ids
// without a contact are left out). The column may be given as the text the
// user sees (a substitute of the language file): its program text is used
// when that names a real column of the table, else the column as given when
// that does; otherwise there are no choices.
std::vector<Choice> listChoices(db::Connection& connection, const QString& table, const QString& column,
                                bool myStockOnly = false, const std::optional<Condition>& extraCondition = std::nullopt);

// The name of the contact with this id, unescaped; empty when there is none.
// Whether the name is one the product lists offer (a defined product, not
// a stand-in for none such as "unknown"), in display form as the produce
// window shows it; false also when the products cannot be read.
bool offersProduct(db::Connection& connection, const QString& name);
QString getContactName(db::Connection& connection, const QString& id);


// The column of the table's first row (empty for no row); nothing for a
// closed connection or for an unknown table or column.
std::optional<QString> singleChoiceText(db::Connection& connection, const QString& table, const QString& column);

// The file names of the breed and colour lists of a species, in the herd's
// data folder: the species word made safe for a file name, then "-Breeds.txt" or
// "-Colors.txt".
QString breedListFileName(const QString& species);
QString colourListFileName(const QString& species);





// The lines of the named file of `folder` (the herd's data folder, made when
// missing), sorted (an empty line is an entry too); nothing when the name is
// no plain file name of that folder or the file cannot be read.
std::optional<QStringList> fileLines(const QString& folder, const QString& fileName);

// The fixed lists of the settings window and of import and export.
QStringList countries();
QStringList animalWords();
QStringList delimiterWords();

// The rows of the animal list of the treatment and diet windows: the
// animal's id as stored, and its name with "(prefix)" after it when it has
// one, both unescaped; ordered by name. All animals, or the breeder's stock
// only, narrowed by the extra condition on `tree` when given. No rows when
// the query fails.
std::vector<QStringList> vacDietRows(db::Connection& connection, bool myStockOnly,
                                     const std::optional<Condition>& extraCondition = std::nullopt);

// The same list read lazily: the animals' ids alone, in the rows' order, and
// the shown names of the rows asked for. Without an extra condition the ids
// come from indexes by name, so a whole studbook is listed without reading
// its table. No ids when the query fails.
std::vector<qint64> vacDietIds(db::Connection& connection, bool myStockOnly,
                               const std::optional<Condition>& extraCondition = std::nullopt);
// The shown names ("name (prefix)", unescaped) of these animals, in the same
// order; empty for an id without an animal. Many ids are read in one pass of
// the table, a few one by one.
std::vector<QString> vacDietNames(db::Connection& connection, std::span<const qint64> ids);

// Refills a two-column model with those rows: column 0 the animal's id (also
// in Qt::UserRole), column 1 its name.
void fillFrmVacDietSearchlist(db::Connection& connection, QStandardItemModel* list, bool myStockOnly,
                              const std::optional<Condition>& extraCondition = std::nullopt);
// The caption over that list: "My " and the species word of `user`, or "All Records".
QString vacDietCaption(const User& user, bool myStockOnly);

} // namespace lists
