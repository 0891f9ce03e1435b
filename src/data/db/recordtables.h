#pragma once
// The program's own record tables as code above the data layer names them:
// windows and widgets say which records they mean by this, never by a table's
// SQL name, so a misspelt name cannot compile and the names live here once.

#include <QString>

namespace records {

enum class Table {
    Animals,
    Journal,
    Shows,
    Treatments,
    Diet,
    Weights,
    Heats,
    Matings,
    Purchases,
    Sales,
    Produce,
    Products,
    Expenditure,
    Waiting,
    Contacts,
    Reminders,
    Pictures,
};

// The table's name in the herd file.
QString tableName(Table table);

} // namespace records
