// Integer-grid geometry under the miter offset of polylines: rounding to the grid, direction angles with the grid's
// y axis reversed, corner angles, points at a distance and direction, and the crossing test of two grid segments.
// The direction of the step (x0, y0) -> (x1, y1) is the angle of (x1 - x0, y0 - y1), counter-clockwise from +x.
#pragma once

#include "platform/base/types.h"

namespace kuv {

// The offset's point: a vertex on the caller's integer grid with its point-kind byte and two further bytes.
struct CCurvePoint {
  INT x = 0;
  INT y = 0;
  BYTE kind = 0;
  BYTE extra1 = 0;
  BYTE extra2 = 0;
};

inline bool SameGridPoint(const CCurvePoint& a, const CCurvePoint& b) { return a.x == b.x && a.y == b.y; }

// pi and 2 pi as the offset computes them once (2 asin 1); every angle comparison of the offset uses these.
extern const double kGridPi;
extern const double kGridTwoPi;

// v + 0.500001 (v >= 0) or v - 0.500001, truncated towards zero: the offset's own half-away rounding, kept
// apart from RoundToInt. Values beyond the int range are held at its ends.
INT RoundToIntAway(double v);

// Direction angle of (dx, dy) in [0, 2 pi); the zero vector gives -2 pi.
double GridVectorAngle(INT dx, INT dy);

// Brings an angle into [0, 2 pi).
void NormalizeAngle(double& angle);

// Inner angle at a vertex entered in direction `into` and left in direction `outOf`: pi for a straight
// continuation, 0 for a reversal.
double CornerAngle(double into, double outOf);

// (x + r cos theta, y - r sin theta), rounded with RoundToIntAway.
CCurvePoint PolarGridPoint(double x, double y, double r, double theta);

double GridPointDistance(const CCurvePoint& p, const CCurvePoint& q);

// |PQ|, positive when P lies after Q in x (or, at equal x, in y), else negative.
double SignedGridPointDistance(const CCurvePoint& p, const CCurvePoint& q);

// ((P + Q) * f), each coordinate rounded with RoundToIntAway.
CCurvePoint ScaledGridPointSum(const CCurvePoint& p, const CCurvePoint& q, double f);

enum GridCrossing : INT {
  kGridNoCrossing = 0,
  kGridOneCrossing = 1,  // the crossing point is stored
  kGridOverlap = 2,      // the segments share a stretch; its first point is stored
};

// Crossing of segments A-D and G-M. Segments whose x extents are disjoint are rejected before anything else.
INT SegmentCrossing(const CCurvePoint& a, const CCurvePoint& d, const CCurvePoint& g, const CCurvePoint& m,
                    CCurvePoint& crossing);

// The crossing of A-D and G-M found by halving the shorter segment against the line of the longer one, for the
// cases where the rounded line crossing misses both segments.
CCurvePoint BisectSegmentCrossing(const CCurvePoint& a, const CCurvePoint& d, const CCurvePoint& g,
                                  const CCurvePoint& m);

// Length of the loop closed at X between the crossing segments O[f]-O[f+1] and O[e-2]-O[e-1]:
// |O[f+1] X| + the polyline O[f+1] .. O[e-2] + |O[e-1] X|.
double OffsetLoopLength(const CCurvePoint* points, INT f, INT e, const CCurvePoint& crossing);

}  // namespace kuv
