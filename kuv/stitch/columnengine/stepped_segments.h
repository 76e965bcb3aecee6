// A straight run of needle points between two stitches at about a given step.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv::columnengine {

// Appends a copy of `start`, the n - 1 points (new needle points, every attribute 0) that divide the segment into
// n = floor(d / step) + 1 equal parts, and a copy of `end`. With n of 1 or less, or a step that is not positive and
// finite, only the two copies.
void AppendSteppedSegment(const tagSTITCH_PT& start, StitchPointList& out, const tagSTITCH_PT& end, double step);

}  // namespace kuv::columnengine
