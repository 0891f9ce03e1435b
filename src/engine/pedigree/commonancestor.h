#pragma once
// One pair of positions of an ancestor array, one on the sire's side and one
// on the dam's side, that hold the same animal. Positions are those of the
// array filled with the sire on top.

#include <QList>
#include <QString>

struct CommonAncestor {
    QString nameId;        // the common ancestor's `tree` id
    qint64 gen1 = 0;       // generation of its dam-side position (the parents are 1)
    qint64 gen2 = 0;       // generation of its sire-side position
    double COI = 0;        // left at 0
    QString contributors;  // "dam position/sire position", e.g. "5/3"
    QString offspringId;   // the animal through which the path descends on the side walked
    QString positions;     // "sire position/dam position", e.g. "3/5"

    bool operator==(const CommonAncestor&) const = default;
};

// A search result holds an empty entry at index 0 and its records from 1;
// a list without repeats (removeCOIDuplicates) starts at 0.
using CommonAncestorList = QList<CommonAncestor>;
