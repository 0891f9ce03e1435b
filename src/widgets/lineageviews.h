#pragma once
// The three lineage views of the Descendants page: the current animal's
// ancestors as an expandable list (familyTreeview), its descendants as an
// expandable tree (DescendantsTreeview) and its descendants generation by
// generation (DescendantsTable).

#include "widgets/ancestorsview.h"
#include "widgets/descendantstable.h"
#include "widgets/descendantstreeview.h"
