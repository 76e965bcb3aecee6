// How far a rhinestone reaches before and after its placing point along a path: the box of the stone's shape, in
// the shape slot its size code chooses, widened evenly to the stone's size. The column engine's rhinestone
// placement asks for the same extents.
#pragma once

#include "kuv/stitch/sequins/sequin_extent.h"

namespace kuv {
struct tagGroupParamBlock;
struct tagRHINESTONE_SCHEME;
}  // namespace kuv

namespace kuv::regionfill {

// The slot is the lowest set bit among bits 0 to 7 of the entry's code (none: an empty shape). The box of the
// slot's groups is measured from the anchor, the box centre of the last inner group (kind 1; else the origin).
// With W the size x 10 and w the box width, lead = (W - w) / 2 - minX and trail = maxX + (W - w) / 2, each
// replaced by 0.2 when it comes out 0 or less or not a number.
void MakeRhinestoneExtent(const tagGroupParamBlock& input, const tagRHINESTONE_SCHEME& entry, su_Rhinestone& result);

}  // namespace kuv::regionfill
