// A running line sewn more than once: each stitch repeated over itself (the bean stitch, with a return pass for
// an even count), or swing passes zigzagging across the line back and forth. Both forms of the running list,
// design points and calculation points, are changed in place the same way.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv {
struct tagStitchParamBlock;
}

namespace kuv::columnengine {

// With `count` N of 2 or more: the first stitch, and after it every (interval + 1)-th, is sewn N times (N - 1 for
// an even N, which then adds one pass over the whole line back to its start, its last point standing twice).
// Points added are copies. A line that would grow beyond the points a line may hold is left single.
void RepeatRunningSegments(int count, DesignPointList& list, int interval);
void RepeatRunningSegments(int count, CalPointList& list, int interval);

// With the block's back-and-forth count N of 2 or more: N - 1 swing passes, back to the line's start, forward to
// its end, and so on, each placing one point across every stitch (half the swing width to alternate sides, scaled
// by the stitch's length against the running stitch length), moving along the stitch by the swing spacing from
// pass to pass; the line always ends at its last point. Added calculation points carry no direction. A running
// length or swing width or spacing that is not usable adds no pass.
void AddZigzagPasses(DesignPointList& list, const tagStitchParamBlock& params);
void AddZigzagPasses(CalPointList& list, const tagStitchParamBlock& params);

// Appends each source point with x and y times `factor`, its other fields kept.
void ScalePointList(const DesignPointList& source, DesignPointList& destination, double factor);
// Appends each source point (x, y) turned by the direction of a to b (unturned when they are at most 1e-6 apart)
// and moved by `origin`, its other fields kept.
void PlacePointListOnSegment(DesignPointList& destination, const DesignPointList& source, const tagsu_dPOINT& a,
                             const tagsu_dPOINT& b, const tagsu_dPOINT& origin);

}  // namespace kuv::columnengine
