// Whether a point counts as lying on a segment within the fixed design-unit slack of hit tests.
#pragma once

#include "kuv/geometry/points/planar_primitives.h"
#include "platform/base/types.h"

namespace kuv {

// 1 when C lies within the segment's box (widened by 2 in x or y) and |AC| + |CB| exceeds |AB| by at most 1;
// `out` (when given) then receives the point at distance |AC| from A along AB. Segments shorter than 1 give 0.
BYTE IsPointNearSegment(const tagxypoint& a, const tagxypoint& b, const tagxypoint& c, tagxypoint* out);

}  // namespace kuv
