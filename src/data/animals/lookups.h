#pragma once
// Small questions about one animal, one query each on the connection given:
// its name in one of five forms, its id from its name, and single values of
// its row.
// An id or name that matches no row, and any failure, give the empty value
// (empty text, false, no date or 0); nothing is shown or logged.

#include "base/mysystem_dates.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace db {
class Connection;
}

namespace dataConnect {

// What a window shows of an animal it was handed by id, read from its `tree`
// row at once: its names, sex, date of birth, breed, coefficient and parents.
struct AnimalSummary {
    QString prefix; // display form
    QString name;   // display form
    QString suffix; // display form
    QString storedPrefix;
    QString storedName;
    QString sex;       // as stored
    QString storedDob; // the date of birth as stored
    QString dobText;   // the same in display form
    QString breed;   // display form
    QString coi;     // the stored inbreeding coefficient, display form
    QString fatherId; // as stored; empty for none
    QString motherId;
    bool found = false; // an animal has the id; every value is empty otherwise

    // The date of birth read from its stored text, as GetDob reads it.
    mysystem::Date dob() const;
    // Prefix, name and suffix joined by blanks, trimmed (getName's "titleName").
    QString titleName() const;
    // Prefix and name, trimmed ("prefixName").
    QString prefixName() const;
    // "name (prefix)", or the name alone without a prefix ("bracketTitleName").
    QString bracketTitleName() const;

    friend bool operator==(const AnimalSummary&, const AnimalSummary&) = default;
};

// The animal's row; not found for an empty id, an id no animal has, a closed
// connection or a refused read (written to the error log as GetRecordset
// writes it).
AnimalSummary readAnimal(db::Connection& connection, const QString& id);
// The rows of many animals at once, by their id as `tree` gives it back; an
// id no animal has is left out. One query per 999 ids. None when a read was
// refused (written to the error log as GetRecordset writes it).
std::optional<QHash<QString, AnimalSummary>> readAnimals(db::Connection& connection, const QVariantList& ids);
// The same of every animal, in one pass over `tree`.
std::optional<QHash<QString, AnimalSummary>> readEveryAnimal(db::Connection& connection);

// The texts of an animal's row that a web page's hidden data block carries,
// each as stored.
struct StoredAnimalTexts {
    QString name;
    QString callname;
    QString sex;
    QString dob;
    QString breed;
    QString ps;
    QString pd;
    QString colour;
    QString tag;
    QString prefix;
    QString suffix;

    friend bool operator==(const StoredAnimalTexts&, const StoredAnimalTexts&) = default;
};
// Those of the animals (at most 999 ids), by id as `tree` gives it back; an
// id no animal has is left out. Nothing when the read is refused (written to
// the error log as GetRecordset writes it).
QHash<QString, StoredAnimalTexts> readStoredTexts(db::Connection& connection, const QVariantList& ids);

// The animal's name built from its prefix, name and suffix. Format words,
// matched without regard to case: "dbName" (the name as stored), "name",
// "titleName" (prefix name suffix, trimmed), "prefixName" (prefix name,
// trimmed) and "bracketTitleName" (name (prefix), or the name alone without
// a prefix). Any other word gives the empty text. The last argument is kept
// for the callers and has no effect.
QString getName(db::Connection& connection, const QString& id, const QString& format, bool unused = false);

// The "titleName" form of many animals at once, by id as `tree` gives it
// back; an id that matches no row is left out. One query per 999 ids, for
// lists that name many animals.
QHash<QString, QString> getTitleNames(db::Connection& connection, const QStringList& ids);

// The id of the first animal with this name, and with this prefix and suffix
// where they are not empty (an empty one matches any); compared in the stored
// form, letter case included.
QString getIdFromName(db::Connection& connection, const QString& name, const QString& prefix, const QString& suffix);

// The prefix; when bracketed, " [prefix]" (empty for no prefix either way).
QString GetPrefix(db::Connection& connection, const QString& id, bool bracketed);
QString GetSuffix(db::Connection& connection, const QString& id);
mysystem::Date GetDob(db::Connection& connection, const QString& id);
mysystem::Date GetDateDeceased(db::Connection& connection, const QString& id);
// The sex word as stored.
QString getSex(db::Connection& connection, const QString& id);
// Whether the flag is "True", in any letter case.
bool getSoldStatus(db::Connection& connection, const QString& id);
bool getDeceasedStatus(db::Connection& connection, const QString& id);
QString getCage(db::Connection& connection, const QString& id);
// The animal's own heat stage lengths as stored: "proestrus.estrus.diestrus.anestrus".
QString getCycle(db::Connection& connection, const QString& id);
// The stored inbreeding coefficient; 0 when it does not start with a number.
double getSavedCOI(db::Connection& connection, const QString& id);
// The unit of measure of the product named exactly so (letter case included).
QString getProductMeasure(db::Connection& connection, const QString& productName);

}  // namespace dataConnect
