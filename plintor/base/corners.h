// Tests on corners P1-P2-P3 (vertex P2): which way they turn, and which cells of their two edges a point P0
// projects onto.
#pragma once

#include "platform/base/geometry.h"

namespace plintor {

// 0 no turn (equal points, straight on or back, or within both tolerances of straight), 1 left (the sweep at P2
// below pi), 2 right; 1 when P2 = P3.
int TurnDirection3Points(POINT p1, POINT p2, POINT p3, double angleTol, double distTol);
// Lines from P0 parallel to each edge, met with the other edge: bit 1 when the first edge is hit (hit1), bit 2
// when the second is (hit2).
int CornerProjectionHits(POINT p0, POINT p1, POINT p2, POINT p3, POINT& hit1, POINT& hit2);
// The cell indices of those hits when the edges are split into cells1 and cells2 equal cells (-1 without a hit);
// firstHalf (optional) tells whether hit1 lies in the first half of its cell. Bits as in CornerProjectionHits.
int CornerCellIndices(POINT p0, POINT p1, POINT p2, POINT p3, int cells1, int cells2, int& idx1, int& idx2,
                      int* firstHalf);

}  // namespace plintor
