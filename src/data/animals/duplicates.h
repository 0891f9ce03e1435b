#pragma once
// Checks made before a record is added or saved: whether its name,
// registration number or microchip number is already held by another record.
// Each gives the question the window asks before going on (only the answer
// Yes goes on), or nothing when there is no such record. Each asks the
// connection given. A check that cannot run (a closed connection, a failing
// statement, an unknown table) gives nothing, so it never blocks a save.

#include "data/db/useranswers.h"

#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace lists {

// Whether another record of the table has a name equal to `name`, letter
// case ignored (stored form on both sides, `name` cleaned as a one-line
// value is, controlCharacters::removed; a name of nothing else is never
// similar). In `tree` the record `id` itself
// is left out (an empty id leaves nothing out).
bool hasSimilarName(db::Connection& connection, const QString& name, const QString& table, const QString& id);
// The question about those records, listing them; the prefix appears only in
// its title.
std::optional<userAnswers::YesNoQuestion> similarNameQuestion(db::Connection& connection, const QString& prefix,
                                                              const QString& name, const QString& table,
                                                              const QString& id);
// The same question about records the caller found itself (the rows of a
// file being imported): `matches` holds one name a line, each ending in a
// line end.
userAnswers::YesNoQuestion similarNameQuestionFor(const QString& prefix, const QString& name, const QString& matches);

// The question about another animal (not `id`) whose registration number
// (`tree.tag`) or microchip number equals the number as given; it names the
// first one found. An empty number is never a duplicate.
std::optional<userAnswers::YesNoQuestion> duplicateRegQuestion(db::Connection& connection, const QString& registration,
                                                               const QString& id);
std::optional<userAnswers::YesNoQuestion> duplicateMicroQuestion(db::Connection& connection, const QString& microchip,
                                                                 const QString& id);

} // namespace lists
