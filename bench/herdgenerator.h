#pragma once
// Writes realistic breeder databases for benchmarks and manual tests: a herd
// bred over about twenty overlapping generations, with popular sires, some
// close matings (so inbreeding occurs), imports without recorded parents,
// statuses (deceased, sold, for sale, leased, retired), and the child records
// a breeder keeps (weights, vaccinations, shows, litters and the heats before them,
// sales, purchases).
//
// The file is written through the program's own database layer with the
// full schema, under the key it is given, and appears under its name only
// once complete.

#include <QByteArray>
#include <QDate>
#include <QString>

namespace herdgen {

struct Options {
    int animals = 50000;
    int generations = 20;
    quint32 seed = 20240611;
    // Dates of birth run up to this day, so ages and the age filters look
    // like those of a herd in use.
    QDate today = QDate::currentDate();
};

struct Summary {
    int animals = 0;
    int founders = 0;      // animals without recorded parents
    int litters = 0;
    int closeMatings = 0;  // litters of a sire and dam closely related
    int childRows = 0;     // rows of the tables that refer to an animal
};

// Writes the herd to `path`, replacing a file already there (callers decide
// whether that is allowed). False, with the reason in `error`, when the
// file cannot be written; a file already there is then left as it was.
bool generate(const QString& path, const QByteArray& key, const Options& options, Summary* summary = nullptr,
              QString* error = nullptr);

} // namespace herdgen
