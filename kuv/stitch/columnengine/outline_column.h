// The outline column: an odd number of parallel lanes along the column, evenly spaced from the second rail to the
// first, each sewn as a running stitch, taken alternately forwards and backwards so the needle snakes up and down
// and ends at the far end. Neighbouring lanes are staggered by a fraction of the stitch length, stitch lengths may
// vary at random, and every corner of the column (role 1 on the second rail) is pierced in every lane.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::columnengine {

// Appends the outline stitches of the column between the rails by the outline settings of the block, the inner
// lane ends lengthened by the simple sawtooth or pulled back by the short-stitch effect. Rails of different lengths
// use the shorter rail's rungs. Nothing for an empty rail, or a lane spacing or stitch length that is not positive
// and finite. Draws from the shared random generator.
void ComputeOutlineColumn(const DesignPointList& firstRail, const DesignPointList& secondRail, StitchPointList& out,
                          const tagEffectParamBlock& effects, const tagStitchParamBlock& params);

// Writes to `out` the point A moved outwards by `length` along the line from B through A, and answers true; for A
// and B within 1e-6 of each other writes A and answers false.
bool ExtendPathEnd(const tagsu_dPOINT& a, tagsu_dPOINT& out, const tagsu_dPOINT& b, double length);

}  // namespace kuv::columnengine
