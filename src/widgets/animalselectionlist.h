#pragma once
// The animal list of the treatment and diet windows: every animal, or the
// breeder's own stock, by name, narrowed by a group or cage when asked. Rows
// are chosen by selecting them (several at once, or none); the animal's id
// sits in a hidden first column. The animals are those of the herd its
// window hands it.

#include "data/db/sqlcondition.h"
#include "widgets/herdsource.h"
#include "widgets/controls/recordlist.h"

#include <QString>

#include <optional>
#include <vector>

class QLabel;

class AnimalSelectionList : public RecordList {
    Q_OBJECT
public:
    explicit AnimalSelectionList(HerdSource herd, QWidget* parent = nullptr);

    // Writes the caption ("My <animal type>" or "All Records") first, then
    // replaces every row in one go: the stock or all animals, under the
    // extra condition on `tree` when one is given. No row is selected after.
    void refill(bool myStockOnly, QLabel* caption, const std::optional<sql::Condition>& extraCondition = std::nullopt);

    // Selects (true) or deselects every row.
    void chooseAll(bool selected);

    struct Chosen {
        QString id;        // the animal's tree id as stored
        QString shownName; // as the list shows it
    };
    // The selected rows, in the order they are listed.
    std::vector<Chosen> chosen() const;

private:
    HerdSource herd_;
};
