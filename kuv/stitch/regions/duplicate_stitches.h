// Two routines the region fill runs beside the fills: the removal of repeated stitches from every region's output,
// and the entry of stitch type 8, which builds working lists and gives the region no stitches.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/types.h"

namespace kuv {

// A stitch equal to its successor (x and y within 1e-6; role, function code, kind, jump mark, the byte after it and
// the code word alike; the mark byte is not compared) goes, so a run of equal stitches keeps only its last. Answers
// 1.
INT RemoveDuplicateStitches(StitchPointList& stitches);

// Stitch type 8 on a region: every group of `groups` over `input` whose kind byte is 0 (reverse) or 1 (forward) is
// copied closed and flattened into `points`, forward ones at the tail, reverse ones reversed at the head, each with
// a group record over its points in `pointGroups` (at the tail or the head alike). The caller owns both lists.
void FillRegionType8(const DesignPointList& input, const GroupIndexList& groups, DesignPointList& points,
                     GroupIndexList& pointGroups);

// Adds every source point at the head of `target`, from the source's first on, so that the source stands reversed
// in front of the target's old points.
void PrependPointsReversed(const DesignPointList& source, DesignPointList& target);

}  // namespace kuv
