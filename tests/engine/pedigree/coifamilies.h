#pragma once
// The families the runs over all records work on.

#include "engine/pedigree/pedigreefixture.h"

// Two unrelated founders, their two offspring, and the offspring of those
// two full siblings (0.25); born in that order.
inline PedigreeFixture fullSiblingFamily()
{
    return PedigreeFixture{{"A", "", "", "2015-01-01"},
                           {"B", "", "", "2015-02-01"},
                           {"S", "A", "B", "2016-01-01"},
                           {"D", "A", "B", "2016-01-01"},
                           {"Pup", "S", "D", "2017-01-01"}};
}

// Seven more offspring of the full siblings: twelve records in all.
inline void addSevenFullSiblings(PedigreeFixture& pedigree)
{
    pedigree.add({{"P1", "S", "D", "2018-01-01"}, {"P2", "S", "D", "2018-01-02"}, {"P3", "S", "D", "2018-01-03"},
                  {"P4", "S", "D", "2018-01-04"}, {"P5", "S", "D", "2018-01-05"}, {"P6", "S", "D", "2018-01-06"},
                  {"P7", "S", "D", "2018-01-07"}});
}
