#pragma once
// Show results of one animal from a comma-separated file whose heading row
// names the columns. The questions come first; the rows go in as one
// transaction after one auto-save copy, and a refused row rolls them all back.
#include "data/db/useranswers.h"

#include <QString>

#include <functional>

class CsvGrid;
class User;
namespace db {
class Connection;
}

namespace exchange {

struct ShowImportRequest {
    QString animalId;      // the current animal; empty: none chosen
    QString titleName;     // its prefix, name and suffix as the user reads them
    QString desktopFolder; // where "Convert errors.txt" goes
    userAnswers::Confirm confirm;      // the window asks; none: every answer No
    std::function<QString()> chooseFile; // the file, chosen by the user; empty: cancelled
};

struct ShowImportOutcome {
    enum class End { Stopped, Failed, Imported };
    End end = End::Stopped;
    QString error;   // the database's words when Failed
    int added = 0;
    int leftOut = 0; // data lines not imported
};

// Where the error log names the values whose control characters were taken out.
inline constexpr const char* showImportLogSource = "Show import";

// Asks (through `request.confirm`), has the file chosen, reads it into `grid`
// and adds the rows; the caller reloads the Shows list when the outcome is
// Imported. `user` is the herd's settings record (its auto-save choice).
ShowImportOutcome importShowsCsv(db::Connection& connection, const User& user, CsvGrid& grid,
                                 const ShowImportRequest& request);

} // namespace exchange
