#pragma once
// The rows of the Weight page: which weighings an option lists, each with its
// animal's title name and age on the day, the weight in the settings' unit,
// newest first.

#include <QString>

#include <memory>

class RecordRowSource;

namespace db {
class Connection;
}

namespace weightrows {

// How a fill lists: one animal's weighings, every weighing, those of one
// year, or every weighing without a comparison of all records (an option of
// none of the rows while an animal is chosen).
enum class Mode { Name, AllRecords, Year, None };
Mode modeFor(int option, bool animalIdKnown);

struct Request {
    int option = -1;
    QString animalId;
    QString yearText;
    bool inPounds = false; // the settings' unit is pounds and ounces
};

// The weight as the list shows it: pounds and ounces from decimal pounds, or
// the stored text in any other unit.
QString weightText(const QString& stored, bool inPounds);

// The eight cells per weighing of the page's list, newest first by date and
// time (a weighing with a time above one without on the same day); empty when
// the database refuses the query.
std::shared_ptr<RecordRowSource> rows(db::Connection& connection, const Request& request);

} // namespace weightrows
