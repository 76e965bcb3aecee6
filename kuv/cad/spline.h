// The interpolating cubic spline through the vertices of an integer polyline (chord-length parameters, continuous
// second derivative), flattened adaptively into an integer polyline.
#pragma once

#include "kuv/cad/int_point_list.h"

namespace kuv {

// `closed` non-zero: the input repeats its first point at the end and the curve is periodic; the output then does
// not repeat its first point. For an open curve `naturalEnds` non-zero gives zero curvature at both ends, zero
// makes the end segments parabolas. `tolerance` (at least 0.5) bounds how far a chord of the output may stray
// from the curve. `output` may be `input`.
// Answers 1, or 0 when there are too few distinct points (3 open, 3 plus the repeated first closed) or the system
// cannot be solved; `output` then holds the input points unchanged.
int FitSplineThroughPoints(const IntPointList& input, int closed, IntPointList& output, int naturalEnds,
                           double tolerance);

}  // namespace kuv
