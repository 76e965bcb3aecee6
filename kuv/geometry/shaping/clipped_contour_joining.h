// Tracing the result outlines of a shaping command through two clipped contours: the kept pieces of the first
// contour (L1) and the whole second contour with its crossings marked (L2), both made by ClipContourByPolygon.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

// Turns L1 cyclically so that the walk starts inside a kept piece rather than at a crossing: unchanged when its
// head is a kept point already or when every point is a crossing or a split control point (marks 2 and 3).
void RotateToKeptPoint(DesignPointList& first);

// Reverses L2 (same records, opposite order) when the piece that leaves the first crossing of L1 forwards in L2
// runs into the first contour's polygon or along its edge, so that afterwards it runs outside.
void OrientMarkedContour(const tagxypoint* polygon, int n, const DesignPointList& first, DesignPointList& second);

// The joining walks. Each appends the traced outlines to `path` (every point with mark 0) with one closed group
// per outline, and consumes L1 (the points taken get mark 0); L2 is only read. Union and intersection follow L2
// forwards from the nearest L2 point of each junction, the difference (first minus second) backwards from the
// coinciding one. Outlines closed at a junction get the flags 0x101 from union and intersection, those ended by
// the end of L1 0x101 from the intersection; all others 1.
void TraceUnionContours(DesignPointList& path, DesignPointList& first, const DesignPointList& second,
                        GroupIndexList& groups);
void TraceIntersectionContours(DesignPointList& path, DesignPointList& first, const DesignPointList& second,
                               GroupIndexList& groups);
void TraceDifferenceContours(DesignPointList& path, DesignPointList& first, const DesignPointList& second,
                             GroupIndexList& groups);

}  // namespace kuv
