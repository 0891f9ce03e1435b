#pragma once
// The animals the multi-partner inbreeding window offers: its subject list
// and its partner list, each filled by one query of `tree`.

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace lists {

struct CoiCandidateFilter {
    // Only the breeder's own living, unsold animals.
    bool myStockOnly = false;
    // `tree.sex` as stored: only animals whose sex differs from it. The
    // subject list passes "", which keeps every animal with a sex.
    QString sexDiffersFrom;
    // The group box's text, found anywhere in the animal's groups (letters
    // compared without regard to case, "%" and "_" only themselves); "" for
    // no group condition.
    QString group;
};

// The ids of the animals that pass the filter, ordered by name. A refused
// read is logged and ends the list where it happened.
QStringList coiCandidates(db::Connection& connection, const CoiCandidateFilter& filter);

} // namespace lists
