#pragma once
// The rows of the Pairs page: animals grouped into litters by birth date and
// mother, newest birth first. A litter's first row carries the birth date and
// both parents; a blank row and a row of full stops part one birth date from
// the next.

#include "data/lists/litters.h"

#include <QString>

#include <memory>

class RecordRowSource;

class Herd;

namespace litterlist {

// Columns of lstLitters.
enum Column { IdColumn, Birthdate, MotherColumn, FatherColumn, Offspring, Sex, Details, ColumnCount };

// The optLitter members, by index.
using Choice = lists::litters::Choice;

using Request = lists::litters::Request;

// The list's rows of the program's database: head, member, blank and
// separator rows.
std::shared_ptr<RecordRowSource> rows(const Herd* herd, const Request& request);

// The text of every cell of a separator row: 164 full stops.
QString separatorText();

} // namespace litterlist
