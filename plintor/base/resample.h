// A node array respaced for stitching along it: nodes closer than the minimum step to the last kept node are
// dropped, then every piece longer than the maximum step is cut, into equal parts or into random steps from the
// central band of the allowed range. Kept nodes never move.
#pragma once

#include "plintor/base/curvepoint.h"
#include "plintor/base/workpool.h"

namespace plintor {

constexpr int RESAMPLE_RANDOM = 1;  // any other mode cuts evenly

// The new array at the pool's low end (the thinned array stays below it), its length in outCount; null for no
// nodes. Created points get the type byte 1 when createdType is set or an end of their piece is a spline node,
// else 0. The steps are swapped when given the wrong way round; a negative minimum counts as 0, and a maximum
// that is not a positive finite number cuts nothing. irregularity (clamped to 0 .. 0.4) keeps consecutive random
// steps that share of the band apart; the random run seeds itself from the clock. Pool overflow leaves through
// the pool's exit.
CCurvePoint* ResamplePolylineBySteps(const CCurvePoint* nodes, int count, double minStep, double maxStep,
                                     int createdType, CWorkMemPool& pool, int& outCount, int mode,
                                     double irregularity);

}  // namespace plintor
