// The boring fill in its hole mode (stitch type 18, mode 0): parallel rows at the boring angle across the region,
// holes placed along every stretch of a row inside it at a fixed step by the segment run writers.
#pragma once

#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/geometry.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// Appends the holes of the whole region, then runs the common post-process over a list that is not empty.
// Settings that are not finite numbers make nothing. Answers 0.
int PrepareChongKongFill(const DesignPointList& outline, const tagGroupParamBlock& groups,
                         const tagEffectParamBlock& context, const tagStitchParamBlock& parm, StitchPointList& out);

// Drops every crossing that lies within 5 units (0.05 mm) in both x and y of an earlier one, removed or not.
void MergeNearCrossings(std::vector<CPoint>& crossings);

}  // namespace kuv::regionfill
