// Copies of point lists, and the shorter way round a closed contour.
#pragma once

#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv::regionfill {

// Empties the destination (its points deleted) and appends copies of the source's points in order; answers 1.
int CopyPointList(su_CalcList& destination, const su_CalcList& source);

// Appends copies of the source's points to the target: first to last when `forward` is set, else last to first.
void AppendFillPointsCopy(const su_CalcList& source, su_CalcList& target, BYTE forward);

// Appends copies of the ring's points from `start` to its end, then, unless `start` is the head, from the head up
// to and including `start` again, so the sequence begins and ends at the start point.
void AppendFillPointsFrom(const su_CalcList& ring, su_CalcList& target, const su_CalcNode* start);

// Replaces the output's points by copies of the shorter way along the ring from `start` to the first point within
// 1e-6 of the target in x and y: forward when strictly shorter, else backward from the sequence's last point (the
// start point again, or the ring's tail when `start` is the head).
// A target that is not on the ring takes the whole sequence in the shorter direction. An empty ring or a null
// start changes nothing.
void ShortestRingPath(const su_CalcList& ring, const su_CalcNode* start, su_CalcList& output, double targetX,
                      double targetY);

}  // namespace kuv::regionfill
