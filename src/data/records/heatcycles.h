#pragma once
// The heat cycles of females (table `heat`): one cycle a row, the female's
// tree id and the SQL dates on which its four stages begin. Each write is one
// user action: one transaction that takes the auto-save copy once.

#include "data/db/rowwrite.h"
#include "data/db/useranswers.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class User;

namespace db {
class Connection;
}

namespace heatCycles {

// The stages in the order of the row's columns, and of the heat window's
// controls: 0 proestrus, 1 estrus, 2 diestrus, 3 anestrus.
constexpr int stageCount = 4;

struct Cycle {
    QString femaleId;
    std::array<QString, stageCount> startDates; // "yyyy-mm-dd" as stored
};

// What keeps the cycle from being stored, one line each in the words the
// user reads: no female, or a stage without a date. Empty when it may be.
QStringList problems(const Cycle& cycle);

// The question asked before a heat is stored for an animal recorded as male
// (the parent links' reading of the sex word, the settings' words
// included), naming it; none for a female, an undefined sex or no animal.
std::optional<userAnswers::YesNoQuestion> sexQuestion(db::Connection& connection, const User& settings,
                                                      const QString& femaleId);

// The stored cycle of that id, its dates as stored (the stored text form
// undone); none when no row has it (a refused read is written to the error
// log and counts as none).
std::optional<Cycle> read(db::Connection& connection, const QString& id);

using Result = rowWrite::Result;
using Outcome = rowWrite::Outcome;

Outcome insertCycle(db::Connection& connection, const User& user, const Cycle& cycle);
// Rewrites the female and all four dates of the row.
Outcome updateCycle(db::Connection& connection, const User& user, const QString& id, const Cycle& cycle);
Outcome deleteCycle(db::Connection& connection, const User& user, const QString& id);

} // namespace heatCycles
