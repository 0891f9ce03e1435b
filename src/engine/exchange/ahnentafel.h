#pragma once
// The Ahnentafel file of one animal: a numbered line for the animal (1) and
// for every recorded ancestor, the father of number n at 2n and its mother at
// 2n + 1, with its title name and dates. The numbers end at 6001: eleven
// whole generations and the first places of the twelfth.

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace exchange {

// The last Ahnentafel number written.
constexpr int lastAhnentafelNumber = 6001;

struct AhnentafelLine {
    int number = 0;
    QString titleName;
    QString dates; // "birth", "birth to death" in short dates, or empty
};

// The animal and its recorded ancestors in ascending number; an ancestor met
// on several places stands at each of them. Names and dates are read in one
// query for all ancestors (one per 999 ids).
std::vector<AhnentafelLine> ahnentafelLines(db::Connection& connection, const QString& animalId);

// The file's text: "number,title name,dates" per line with the platform's
// line ends. A field is quoted only when it holds a comma, a quote or a line
// break, so ordinary names keep their exact text; a name a spreadsheet would
// run as a formula is marked (csv::spreadsheetCell).
QByteArray ahnentafelText(const std::vector<AhnentafelLine>& lines);

// "<title name> yyyy-mm-dd.csv", the title name as its file-name stem, cut
// to fit a file name with the date and extension kept whole.
QString ahnentafelFileName(const QString& titleName, const QDate& today);

} // namespace exchange
