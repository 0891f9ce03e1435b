#pragma once
// The rows of the Heat Cycle page: the recorded cycles with their females'
// names, the four stage dates and the next heat each female is expected,
// newest proestrus first.

#include "data/lists/heats.h"

#include <QStringList>

#include <memory>
#include <vector>

class RecordRowSource;

class Herd;

namespace heatlist {

// Columns of lstHeat.
enum Column {
    IdColumn,
    SqlProestrus, // 1 to 4: the stored dates, the sort keys of 6 to 9
    SqlEstrus,
    SqlDiestrus,
    SqlAnestrus,
    FemaleColumn,
    Proestrus, // 6 to 9: the dates shown
    Estrus,
    Diestrus,
    Anestrus,
    NextCycle,
    ColumnCount
};

// The option combo's rows: the last twelve months, all, the current animal's
// (any other index, -1 included).
using Filter = lists::heats::Filter;
Filter filterFor(int option);

using Request = lists::heats::Request;

// The rows of the program's database, their cells written as the list first
// needs them; which cycles, lists::heats::cycles says.
std::shared_ptr<RecordRowSource> rows(const Herd* herd, const Request& request);

// The two rows the list shows instead while the settings lack a stage length.
std::vector<QStringList> noticeRows();

} // namespace heatlist
