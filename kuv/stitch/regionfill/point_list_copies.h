// Copies of point lists, and the shorter way round a closed contour. A copy of a point is a new point with every
// field of the source; a destination that is replaced has its points deleted first.
#pragma once

#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv::regionfill {

// Empties the destination (its points deleted) and appends copies of the source's points in order; answers 1.
int CopyPointList(su_CalcList& destination, const su_CalcList& source);
// The same for the source's points from its head through `end` (all of them when `end` is not in the source).
void CopyPointListUpTo(su_CalcList& destination, const su_CalcList& source, const su_CalcNode* end);
// Adds copies of all source points to the destination in source order: after its tail, or with `atHead` before
// its head. outFirst and outLast (each optional) receive the nodes of the copies of the source's first and last
// point, null for an empty source.
void CopyPointListInto(const su_CalcList& source, su_CalcList& destination, su_CalcNode** outFirst,
                       su_CalcNode** outLast, BYTE atHead);
// Empties the destination (its cells deleted) and appends copies of the source's int cells; answers 1.
int CopyIntList(su_CalcList& destination, const su_CalcList& source);

// Appends copies of the source's points to the target: first to last when `forward` is set, else last to first.
void AppendFillPointsCopy(const su_CalcList& source, su_CalcList& target, BYTE forward);

// Appends copies of the ring's points from `start` to its end, then, unless `start` is the head, from the head up
// to and including `start` again, so the sequence begins and ends at the start point.
void AppendFillPointsFrom(const su_CalcList& ring, su_CalcList& target, const su_CalcNode* start);
// As AppendFillPointsFrom, but a start at the head is repeated too: the ring always closes on its start point.
void CopyRingFromNode(const su_CalcList& ring, const su_CalcNode* start, su_CalcList& target);

// Replaces the output's points by copies of the shorter way along the ring from `start` to the first point within
// 1e-6 of the target in x and y: forward when strictly shorter, else backward from the sequence's last point (the
// start point again, or the ring's tail when `start` is the head).
// A target that is not on the ring takes the whole sequence in the shorter direction. An empty ring or a null
// start changes nothing.
void ShortestRingPath(const su_CalcList& ring, const su_CalcNode* start, su_CalcList& output, double targetX,
                      double targetY);

}  // namespace kuv::regionfill
