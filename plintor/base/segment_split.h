// Cutting curve segments in two: three-point arcs at a clicked point or in halves, and a cubic segment at the
// sample nearest to a click. (Bezier pieces in doubles are split in bezier.h.)
#pragma once

#include "platform/base/geometry.h"

namespace plintor {

// Splits the arc P1 -> P2 -> P3 at the point of the arc whose angle is Q's. part 0: Q lay on the first half and
// the arc becomes (P1, M1, M2) and (M2, P2, P3); part 1: the second half, giving (P1, P2, M1) and (M1, M2, P3).
// Collinear nodes: M1 and M2 at a third and two thirds of the chord nearer to Q. 0 when Q's angle lies on
// neither half; part is -1 until decided.
int SplitArcAtPoint(POINT p1, POINT p2, POINT p3, POINT q, POINT& m1, POINT& m2, int& part);
// The middle points of the arc pieces P1-P2 and P2-P3, so that (P1, M1, P2) and (P2, M2, P3) are arcs again.
int SplitArcInHalves(POINT p1, POINT p2, POINT p3, POINT& m1, POINT& m2);
// Splits the cubic nodes[0..3] at its sample nearest to the click (within tol) into two cubics sharing that
// sample: out = P0, Q0, R0, N, R1, Q2, P3. 0 when no sample is near enough or the nearest is an end node.
int SplitCubicSegmentAtNearest(const POINT* nodes, int px, int py, POINT* out, double tol);

}  // namespace plintor
