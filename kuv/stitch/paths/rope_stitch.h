// The rope stitch of a manual line: short slanted strokes across the line at a fixed angle and spacing, each sewn
// once or three times, so that the stitching looks like a twisted cord.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv {

struct tagRopeStitchParm;

// The rope's points along `path` (not empty) by the settings, each brought into its range first: the path's first
// point, then per segment its strokes every spacing from half a spacing on, then the segment's end point. Path
// points are copied whole; stroke points carry x and y only.
void BuildRopeStitchPoints(const tagRopeStitchParm& settings, DesignPointList& out, const DesignPointList& path);

}  // namespace kuv
