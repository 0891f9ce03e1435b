#pragma once
// The rows of the Heat Cycle page: the recorded cycles with their females'
// names, the four stage dates and the next heat each female is expected,
// newest proestrus first.

#include "windows/mainwindow/breedinglists.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class RecordRowSource;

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
enum class Filter { LastTwelveMonths, All, Animal };
Filter filterFor(int option);

struct Request {
    Filter filter = Filter::All;
    QString animalId;
    QDateTime now; // the moment the last twelve months end at
};

// The cycles asked for with each female's name and own cycle, in list order.
breedinglists::Query query(const Request& request);

// The rows, their cells written as the list first needs them. A stored
// proestrus date the program cannot read leaves its cycle out under the last
// twelve months, with a line in the error log.
std::shared_ptr<RecordRowSource> rows(const Request& request);

// The two rows the list shows instead while the settings lack a stage length.
std::vector<QStringList> noticeRows();

} // namespace heatlist
