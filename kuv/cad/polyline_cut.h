// The piece of an integer polyline between two points located on it (within 500 units).
#pragma once

#include "kuv/cad/int_point_list.h"
#include "platform/base/geometry.h"

namespace kuv {

// 1 and `out` = the ring from P1's place forward (past the end back to the start) up to P2's place, both located
// points included; a located point between vertices is taken as a new vertex. Same place for both: the whole ring
// from there back to it. 0 with `out` unchanged when either point is not found.
int CutClosedPolylineBetween(IntPointList& out, const IntPointList& closed, CPoint p1, CPoint p2);

// 1 and `out` = the points from P1's place towards P2's place (forward or backward, whichever way P2 lies), ending
// with P2's located point. `out` is emptied first; 0 when either point is not found.
int CutPolylineBetween(IntPointList& out, const IntPointList& open, CPoint p1, CPoint p2);

}  // namespace kuv
