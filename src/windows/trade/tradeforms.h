#pragma once
// What the purchase and sale windows do alike: their choosers and notes set
// up, the date hint, the settings they read, a failed write shown with the
// database's words, and the form emptied for the next record.

#include "data/db/rowwrite.h"
#include "data/records/traderecords.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Herd;
class QLineEdit;
class QWidget;
class QTextEdit;
class contactChooser;
class nameChooser;

namespace db {
class Connection;
}
namespace editwindows {
class EditWindow;
}

namespace tradeforms {

// Any animal, of anyone's stock.
void prepareAnimalChooser(nameChooser& chooser);
// Plain text, Tab moving on.
void prepareNotes(QTextEdit& notes);
// Room for the longest short date in the field's width.
void fitDate(QLineEdit* field);
// "Enter the date in the same format as your system Short Date", with today.
QString dateTip();

// A text the program writes into a caption after the window opened, in the
// user's text size or as much of it as the box takes.
void showFitted(QWidget* caption, const QString& text);

// The breeder's word for one animal (the sale and purchase windows are about
// one), and the money pattern of the country, by the herd's settings (none
// without a herd).
QString animalWord(const Herd* herd);
QString moneyPattern(const Herd* herd);

// The party as the chooser holds it.
traderecords::Party partyOf(const contactChooser& chooser);
// The text without its line ends.
QString oneLine(QString text);

// Whether the write went through; a failure is shown as `prefix` and the
// database's words.
bool reported(const rowWrite::Outcome& outcome, const char* prefix);
// A new record of the animal: none without one chosen (said so), else
// `insert`'s outcome; a refused insert is told as a save is, the failure
// and then the reason.
bool insertedForAnimal(const QString& animalId, const std::function<rowWrite::Outcome()>& insert);

// How a Save went: the animal's record rewritten, a new one stored, or
// nothing stored (already said, or the user kept the stored record).
enum class SaveResult { Updated, Inserted, Failed };

// The animal is the key: her stored record (the row `storedRow` finds) is
// rewritten, else a new one is inserted. A stored row the window does not
// show (`shownRow`, empty while adding) is rewritten only after
// `mayReplace`, given that row's id, answers true; false stores nothing. No
// animal chosen is refused in one message, a failed write of either is told.
using StoredRecordOf = std::optional<QString> (*)(db::Connection&, const QString& animalId);
struct AnimalSave {
    StoredRecordOf storedRow;
    QString animalId;
    QString shownRow;
    std::function<bool(const QString& storedRow)> mayReplace;
    std::function<bool()> update;
    std::function<bool()> insert;
};
SaveResult saveByAnimal(db::Connection& connection, const AnimalSave& save);
// The row the window shows: its row id while editing, none while adding.
QString shownRow(const editwindows::EditWindow& window);
// The Save of a trade window: its animal chooser's id, the row it shows, and
// its own question, update and insert.
template <typename Window>
SaveResult saveByAnimal(Window& window, StoredRecordOf storedRow)
{
    return saveByAnimal(window.herd()->connection(),
                        {.storedRow = storedRow,
                         .animalId = window.picName->txtId->text().trimmed(),
                         .shownRow = shownRow(window),
                         .mayReplace = [&window](const QString& stored) { return window.replaceConfirmed(stored); },
                         .update = [&window] { return window.UpdateRecord(); },
                         .insert = [&window] { return window.SaveRecord(); }});
}

// Asks whether the animal's stored record (`kind` "purchase" or "sale"),
// told by `details` (its date, party and price as shown), goes for the one
// in the window; true for Yes.
bool replaceConfirmed(const QString& animal, const char* kind, const QStringList& details, const char* title);

// Delete's question under `title`; true for Yes.
bool deleteConfirmed(const char* title);
// Whether the delete went through; a failure is shown with the database's
// words and the window stays, to try again or close.
bool deleted(const rowWrite::Outcome& outcome);

// A stored date as the short date; empty for a text that is no date, so a
// window reused for another record keeps nothing of the one before.
QString shortDateOrNothing(const QString& stored);
// The chooser showing the animal: its id first, then its title name.
void showAnimal(db::Connection& connection, nameChooser& chooser, const QString& animalId);

// After Yes to another record: every field and both choosers empty, the
// notes kept; nothing the window holds counts as unsaved.
void clearForNext(editwindows::EditWindow& window);

} // namespace tradeforms
