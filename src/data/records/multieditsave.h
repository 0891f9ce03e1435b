#pragma once
// The save of the multi-record edit: the record window's entries applied to
// every selected animal. Each animal is saved whole or not at all (its tree
// row, its sale record and "Sales" entry, and the renames of its picture
// files and documents folder: a savepoint of the save's one transaction), so
// a failing animal keeps everything as it was while the others are saved.
// The auto-save copy is taken once for the whole save, so Undo restores the
// herd as it stood before it.

#include "data/db/useranswers.h"
#include "data/records/multiedit.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace db { class Connection; }
namespace animalRecord { struct AnimalFiles; }
class User;

namespace multiEdit {

// A status with a setting box and a clearing box ("Retired", "NOT retired").
struct StatusTicks {
    bool setting = false;
    bool clearing = false;
};

// The window's entries as the user left them: texts as typed, chooser ids
// and names, ticks, and the last group action with its lists.
struct Entries {
    QString prefix;
    QString suffix;
    QString colour;
    QString breed;
    QString dob;
    QString cage;

    QString fatherId;
    QString fatherName;
    QString motherId;
    QString motherName;
    QString breederId;
    QString ownerId;

    StatusTicks breeder;
    StatusTicks owner;
    StatusTicks leased;
    StatusTicks retired;
    StatusTicks forSale;
    bool deceased = false;
    QString dateDeceased;
    QString deceasedReason;
    bool sold = false;
    QString dateSold;
    QString soldPrice;

    std::array<QString, 15> customFields{}; // customField1 .. customField15

    GroupAction groupAction = GroupAction::None;
    QStringList joinList;
    QStringList leaveList;
};

// Whether the birth date box lets the save go on: empty, the clear marker or
// a date. Otherwise shows the four-line date format message and gives false.
bool birthDateAccepted(const QString& dobText);

// Whether the dates let the save go on: the birth date box as above, then no
// date of birth, death (Deceased ticked) or sale (Sold ticked) after today,
// and no text in the last two that is no date, nor a sold price (Sold
// ticked) that is no number and no clear marker; those refused are listed
// in one message "Error updating records".
bool datesAccepted(const Entries& entries);

// The questions asked before the chosen father or mother becomes the
// parent of selected animals (`ids`) born before it, one for each parent,
// naming the first such animal: its birth day the one the entries set on
// every animal, else its own. Yes to each lets the save go on.
std::vector<userAnswers::YesNoQuestion> parentAgeQuestions(db::Connection& connection, const Entries& entries,
                                                           const QStringList& ids);

// The auto-save copy of one save: readied before the first animal and, when
// something was written, prepared for the next action after the last.
struct AutoSaveCopy {
    std::function<bool()> start;
    std::function<void(db::Connection&)> written;
    // The program's copy of `connection` as `settings` ask
    // (dataConnect::startAutoSave, undoData::written); both must outlive it.
    static AutoSaveCopy program(db::Connection& connection, const User& settings);
};

// Applies the entries to the animals of `ids` (the selected rows of the
// search list, top to bottom) on `connection`; the picture files and
// documents folders of `files` follow a new prefix (the pictures where
// `settings` keeps them as files). True when every
// animal was saved. False when a date was refused (nothing changed), when an
// animal failed (its write reported; the loop goes on with the next one) or
// when an error ended the run ("Error updating record - " and the reason:
// an animal no longer stored, say; the animals before it stay saved).
[[nodiscard]] bool saveSelected(db::Connection& connection, const User& settings,
                                const animalRecord::AnimalFiles& files, const Entries& entries,
                                const QStringList& ids, const AutoSaveCopy& autoSave);
// The same with the program's copy of `connection` as `settings` ask.
[[nodiscard]] bool saveSelected(db::Connection& connection, const User& settings,
                                const animalRecord::AnimalFiles& files, const Entries& entries,
                                const QStringList& ids);

} // namespace multiEdit
