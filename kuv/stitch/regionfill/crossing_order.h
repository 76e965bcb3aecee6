// The crossings of a line or path put in order along it, with doubled crossings removed.
#pragma once

#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv::regionfill {

// Sorts the crossings by the piece of the path they lie on (their `position`; piece k runs from path vertex k to
// vertex k + 1) and, within a piece, by distance from its start vertex. When the path had an odd number of
// crossings, a crossing at the same distance (within 1e-6) as its neighbour on the same piece, or as far from
// the shared vertex as its neighbour on the piece before, is a doubled one and is deleted.
void SortPathCrossings(const su_CalcList& path, su_CalcList& crossings);
// The same, deleting doubled crossings whatever the number of crossings.
void SortPathCrossingsDedup(const su_CalcList& path, su_CalcList& crossings);

}  // namespace kuv::regionfill
