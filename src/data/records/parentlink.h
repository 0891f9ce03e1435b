#pragma once
// Making an existing animal the father or mother of another, the rule that
// keeps the pedigree free of cycles (no animal becomes a parent of itself or
// of one of its ancestors), and the question asked before an animal of the
// other recorded sex becomes a father or mother. Every window that links a
// parent takes that question from here and asks it.

#include "data/db/useranswers.h"

#include <QDate>
#include <QSet>
#include <QString>

#include <optional>

class PedigreeGraph;
class User;
namespace db {
class Connection;
}

namespace parentLink {

// The animal with this id and all its descendants: the animals it may not
// get as a parent. Empty for an id the pedigree does not know.
QSet<QString> selfAndDescendants(const PedigreeGraph& graph, const QString& id);

// Whether linking the parent to the child would close a cycle.
bool closesCycle(const PedigreeGraph& graph, const QString& parentId, const QString& childId);

// Which parent an animal is chosen as.
enum class Parent { Father, Mother };

// The parent a stored sex word makes an animal fit to be: "male" and
// "female" in any letter case or spacing, the other words breeders store for
// a sex, and the species' own words of `settings`. None for "undefined",
// an empty or any other word.
std::optional<Parent> fitsAs(const User& settings, const QString& storedSex);

// The question asked before the animal becomes this parent while its
// recorded sex is the other one ("Bella is recorded as female. Link her as
// the sire?"), its sex and name read on `connection` and its sex word
// understood with `settings`; empty when its sex fits, is not known, or no
// animal has the id.
QString sexQuestion(db::Connection& connection, const User& settings, Parent parent, const QString& animalId);

// That question with its title "Link Parent", for the window to ask: the
// animal may become this parent at once when there is none (an empty id
// included), otherwise only when the user answers Yes.
std::optional<userAnswers::YesNoQuestion> sexConfirmation(db::Connection& connection, const User& settings,
                                                          Parent parent, const QString& animalId);

// The young a parent is asked about: its name as shown and the day it was
// born (none when not known).
struct Young {
    QString name;
    std::optional<QDate> born;
};

// The question asked before an animal born after its young becomes its
// father or mother ("Bella was born after Pip. Use it as the mother?"),
// with the title "Link Parent"; none when either birth day is not known,
// the parent was born on or before the young's day, or no animal has the id.
std::optional<userAnswers::YesNoQuestion> ageConfirmation(db::Connection& connection, Parent parent,
                                                          const QString& animalId, const Young& young);

// Stores the parent as the child's father (sex "male") or mother ("female"),
// letter case ignored, on `connection` in one transaction with the one
// auto-save copy `settings` ask for. A link
// that would close a cycle is refused with a message; a parent of the other
// recorded sex is linked only when `confirm` says Yes to its question; a
// failed write shows "Error saving record - " and the reason. Another sex
// writes nothing. True when the link is stored.
[[nodiscard]] bool linkChildToParent(db::Connection& connection, const User& settings, const QString& sex,
                                     const QString& parentId, const QString& childId,
                                     const userAnswers::Confirm& confirm);

} // namespace parentLink
