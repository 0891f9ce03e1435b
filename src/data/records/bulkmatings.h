#pragma once
// One male mated on one date with many females: one `breeding` row for each
// female, stored together or not at all.

#include "data/db/useranswers.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class User;

namespace db {
class Connection;
}

namespace bulkMatings {

// What every row of one bulk mating shares, in stored form.
struct Mating {
    QString breed;
    QString fatherId;
    QString boar;  // the father's name when he is no animal of the database; written only then
    QString mated; // "yyyy-mm-dd" or empty
    QString due;   // "yyyy-mm-dd" or empty
    QString notes;
};

// An animal as a list of females shows it, in display form.
struct Listed {
    QString id; // as asked for
    QString name;
    QString titleName;
    QString sex; // as stored
};

// The animal with this id; none when no animal has it.
std::optional<Listed> lookUp(db::Connection& connection, const QString& id);

// The animals of the group a group box names: "(name)" as the box lists it,
// or the name alone, matched as one whole item of `tree.grouped` (letter
// case ignored, no wildcards), in the order the database gives them. None
// for an empty text.
std::vector<Listed> groupMembers(db::Connection& connection, const QString& groupText);

// The question asked before a father recorded as deceased (on `connection`)
// is used, naming him; none for no animal or a living one.
std::optional<userAnswers::YesNoQuestion> deceasedSireQuestion(db::Connection& connection, const QString& fatherId);

// The question asked before females recorded as deceased or sold (on
// `connection`) are mated, one line naming each; none when no female of
// `motherIds` is either.
std::optional<userAnswers::YesNoQuestion> deceasedOrSoldDamQuestion(db::Connection& connection,
                                                                     const QStringList& motherIds);

// The due date of a mating on `mated` ("yyyy-mm-dd"): the gestation period's
// whole days later (its leading number cut toward zero: "63.9" is 63 days,
// an empty or non-numeric period none), in the same form; empty when `mated`
// is no date.
QString dueDate(const QString& mated, const QString& gestation);

// What keeps the matings from being stored, one line each in the words the
// user reads: no breed ("Please choose a breed"; the window marks it as one
// to fill), no father, neither an animal nor a name ("Please choose a" and
// `fatherWord`, the settings' word for a father). Empty when they may be.
QStringList problems(const Mating& mating, const QString& fatherWord);

// Inserts one row per mother on `connection`, in the given order, in one
// transaction that takes the auto-save copy once (as `user`'s settings say).
// False, with the database's message in
// `error`, when a row could not be stored: then none is.
[[nodiscard]] bool insertAll(db::Connection& connection, const User& user, const Mating& mating,
                             const QStringList& motherIds, QString* error);

} // namespace bulkMatings
