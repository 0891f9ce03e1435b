#pragma once
// Pedigree arithmetic in one include, for the calculator, the charts, the
// certificates and the exports:
// - Family_Tree: parent look-up and the heap-ordered ancestor array
//   (FindParent, FillFamilyArray, checkArrayDuplicate);
// - kinship: exact kinship, coefficient of inbreeding and pedigree depth of
//   the open database's pedigree (Kinship, Inbreeding, PedDepth);
// - inbreedingold: common ancestors (FindCommonAncestors, GetGeneration,
//   getOffspringIndex, BuildIndex ...), the coefficient with its path listing
//   (findCoefficient) and the run over all records (CalculateAllCOI,
//   DisplayCOIResults);
// - inbreeding::listCommonAncestors: the certificate text of common ancestors;
// - coiWaitWindow: the run over all records in the wait window.
// The pedigree itself is data/lineage/pedigreegraph.h.

#include "data/lineage/pedigreegraph.h"
#include "engine/pedigree/commonancestor.h"
#include "engine/pedigree/familytree.h"
#include "engine/pedigree/inbreedingengine.h"
#include "engine/pedigree/inbreedingtext.h"
#include "engine/pedigree/herdkinship.h"
