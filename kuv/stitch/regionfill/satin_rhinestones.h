// Rhinestones along the travel stitches of a finished region satin fill. A travel stretch runs between two needle
// points of type 6 (the row ends on the contours, which the final passes treat as travel); a type-3 point between
// them breaks the stretch. The stones come from the effect block's rhinestone list in its cyclic order, spaced by
// their sizes, packed from the stretch's start (placement mode 0), spread to fill it (mode 1), or spread with a
// stone at its end (any other mode).
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagGroupParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// Inserts the stone points (kind rhinestone, the entry's code as value) before the end of each stretch and marks
// every other needle point with sub-kind 1. An empty rhinestone list changes nothing. Each stretch starts again
// with the list's first entry; counting stops at a spacing that is not positive and finite, and no stone is placed
// whose extent is not finite.
void PlaceSatinTravelRhinestones(const tagGroupParamBlock& region, const tagEffectParamBlock& effects,
                                 StitchPointList& output);

}  // namespace kuv::regionfill
