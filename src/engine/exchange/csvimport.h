#pragma once
// Animals from a delimited text file whose heading row names the columns.
// Every question comes before the first write; then the new custom field
// names, the rows, their parent links, the derived sexes and the stored
// version go in as one transaction after one auto-save copy, and any
// database error rolls it all back.
#include <QChar>
#include "data/repair/namerelink.h"
#include "data/db/useranswers.h"
#include "base/textencoding.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class CsvGrid;
class User;
namespace db {
class Connection;
}

namespace exchange {

// Where the run shows its progress: the import window's label and bar.
struct CsvImportView {
    std::function<void(const QString& text)> message;
    std::function<void(int value, int maximum)> progress; // maximum 0: hide the bar
};

struct CsvImportRequest {
    QString path;          // the chosen file
    QChar delimiter;       // null: the delimiter name stands for no character
    bool parentsByName = true;
    QString desktopFolder; // where "Convert errors.txt" goes
    std::array<QString, 15> customNames; // the settings' custom field names, as stored
    QString version;       // stored in the settings' Version when done
    userAnswers::Confirm confirm; // the window asks; none: every answer No
};

struct CsvImportOutcome {
    enum class End { Refused, Declined, Failed, Imported };
    End end = End::Refused;
    QString error;   // the database's words when Failed
    int added = 0;   // rows added to `tree`
    int leftOut = 0; // lines of the file that did not become animals
    // Values of the added animals the import could not read, one line each
    // naming line, column and value; also in the error log.
    QStringList unread;
    // Parent names left unlinked: no namesake of the parent's sex born before
    // the child. Told in a message of their own and in the error log.
    std::vector<convert::RefusedParent> refusedParents;
    // Values of the added animals whose control characters were taken out,
    // one line each naming line, column and value; also in the error log.
    QStringList cleaned;
    // How the file's bytes were read; the run's closing words say so unless
    // it was UTF-8 all through.
    textEncoding::Reading reading;
};

// "Operation completed" with the counts of rows added, lines left out and
// values not read, and how a file that was not plain UTF-8 was read, as the
// window's label ends a run.
QString completedText(const CsvImportOutcome& outcome);
// The message that ends a run with something to tell beyond the counts: the
// values not read (the first `unreadShown` of them; the error log has all),
// the values whose control characters were taken out, and how a file that
// was not plain UTF-8 was read. Empty when there is nothing more to tell.
QString closingSummary(const CsvImportOutcome& outcome);
inline constexpr int unreadShown = 20;
// The error log's source for the values not read and those cleaned.
inline constexpr const char* unreadLogSource = "CSV import";

// The whole run after the file has been chosen; its questions go to
// `request.confirm`, its messages through messages; reads into `grid`. `user`
// is the herd's settings record (its auto-save choice).
CsvImportOutcome importAnimalsCsv(db::Connection& connection, const User& user, CsvGrid& grid,
                                  const CsvImportRequest& request, const CsvImportView& view);

} // namespace exchange
