#pragma once
// The statements of the animal picker's list, built from the picker's state
// with every value bound. Each statement returns the nine list columns and
// whether the animal is of My Stock, so the list needs no further query.

#include <QString>
#include <QVariantList>

namespace pickerQuery {

// The columns of a picker row, in the list's column order, and My Stock.
enum Column { Id, Prefix, Name, Suffix, Sex, Dob, Breed, Cage, DateAdded, MyStock, ColumnCount };
inline constexpr int listColumns = 9;

// A WHERE clause ("" for every row) with its values in order.
struct Where {
    QString text;
    QVariantList values;
};

struct Statement {
    QString sql;
    QVariantList values;
};

// The animal a parent is chosen for (or the main window's animal); an empty
// field skips its part of the self and sibling tests.
struct Subject {
    QString id;
    QString fatherId;
    QString motherId;
};

// The likely choices: by sex, by the age a parent of a child born on
// childDob can have (both bounds "yyyy-mm-dd" and exclusive; empty: no age
// window), not the subject nor its siblings. My Stock replaces them all.
struct Likely {
    QString sex = QString();
    bool myStock = false;
    QString childDob = QString();
    QString lowerBound = QString();
    Subject subject = {};
};
Where likely(const Likely& filter);

// The search: the text (from 2 characters) within prefix, name and suffix;
// the group within the groups; the sex only when neither applies.
struct Search {
    QString text = QString();
    QString group = QString();
    QString sex = QString();
    bool myStock = false;
};
Where search(const Search& filter);

// What a search tests, each part empty when it does not apply: the title
// (titleExpression) against a LIKE pattern, the groups (groupTest) against
// another, the stored sex, and My Stock (myStockTest).
struct SearchTests {
    QString titlePattern;
    QString groupPattern;
    QString sex;
    bool myStock = false;
};
SearchTests searchTests(const Search& filter);

// The SQL of those tests.
inline constexpr const char* titleExpression =
    "(ifnull(prefix, '') || ' ' || ifnull(name, '') || ' ' || ifnull(suffix, ''))";
inline constexpr const char* groupTest = "ifnull(grouped, '') LIKE ?";
inline constexpr const char* myStockTest =
    "(owner = 'True' AND ifnull(deceased, '') <> 'True' AND ifnull(sold, '') <> 'True')";

// The rows that meet the clause, sorted by the list column given (by name
// when out of range).
Statement select(const Where& where, int sortColumn = Name, bool descending = false);
// The ids of those rows alone, in the same order.
Statement selectIds(const Where& where, int sortColumn = Name, bool descending = false);

// Every animal's id in the order select gives them by name, from the index
// by name alone; and every animal's id, prefix, name, suffix and sex, in the
// table's own order.
Statement herdByName();
Statement herdTexts();

// The table column a list column sorts by; empty when out of range.
QString sortColumn(int listColumn);

} // namespace pickerQuery
