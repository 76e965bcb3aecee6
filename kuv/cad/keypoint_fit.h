// Fitting an outline by key points: a few vertices of a dense integer polyline such that the spline through them
// (FitSplineThroughPoints, natural ends, the outline's closed state) passes within a tolerance of every vertex.
#pragma once

#include "kuv/cad/int_point_list.h"
#include "platform/base/array.h"
#include "platform/base/geometry.h"

namespace kuv {

using IntPolylineArray = CArray<IntPointList, const IntPointList&>;

// `keys` holds suggested key points (may be empty; those that are not outline vertices are dropped) and receives
// the keys, in outline order, starting and ending with the outline's ends. `unitFactor` x 10 is the arc length
// that one key point may stand for in the uniform refinement. The outline is cleaned of repeated points in place;
// it is closed when its last point equals its first. Answers 1 when the fit is within `fitTolerance`; 0 otherwise,
// the keys then being the whole outline (or, for fewer than 4 outline points, a copy of it). `keys` may be the
// outline itself.
int FitOutlineByKeyPoints(IntPointList& keys, int unitFactor, IntPointList& outline, double splineTolerance,
                          double fitTolerance);

// Adds key points spread evenly by arc length to the outline piece that deviates most, until every piece lies
// within `fitTolerance` (answer 1, `keys` replaced) or a piece would need more keys than its length over
// `unitLength` allows (answer 0, `keys` unchanged).
int RefineKeyPointsUniform(const IntPointList& outline, IntPointList& keys, double splineTolerance,
                           double fitTolerance, double unitLength);

// Inserts the outline vertex farthest from the chord of its piece (among all pieces between key points) after the
// key that starts that piece. Answers 1, or 0 when no piece has an inner vertex or there are fewer than 2 keys.
int InsertFarthestKeyPoint(const IntPointList& outline, IntPointList& keys);

// Cuts the polyline at its inner vertices that equal a key point; neighbouring pieces share the cut vertex. No
// keys: the whole polyline is one piece.
void SplitPolylineAtKeyPoints(const IntPointList& polyline, const IntPointList& keys, IntPolylineArray& pieces);

// The largest distance of an inner vertex from the line through the piece's ends (from its first point when the
// ends coincide), and that vertex; -1 and (0, 0) for 2 or fewer points.
double FarthestPointFromChord(const IntPointList& piece, CPoint& farthest);

}  // namespace kuv
