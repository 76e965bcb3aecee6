// Running needle positions along a control-point path at a stitch length, measuring paths along their chords, and
// finding points along them.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv::columnengine {

// Appends the needle positions of the path (x and y meaningful only). Mode 0: every piece of the path divided on
// its own into equal steps of about `b` (floor(L / b + 0.6667), at least one), the points where pieces meet placed
// once; a point the output held on entry is dropped, as the path starts there again. Modes 1 to 4: the whole path
// stepped with lengths graded linearly between `a` and `b`: 1 from b at both ends to a in the middle, 2 from a at
// the ends to b in the middle, 3 from a at the start to b at the end, 4 from b to a. Other modes, lengths that are
// not positive and finite, and steps so small that the line would take millions of points append nothing.
void StepPathAtLength(const DesignPointList& path, BYTE mode, DesignPointList& out, double a, double b);

// The point `distance` along the polyline's segments: its x and y written to `point`, true. False, with `point`
// left, beyond the polyline's end or for fewer than two points. A negative distance lies before the first point.
bool PointAtPathDistance(tagsu_dPOINT& point, const DesignPointList& polyline, double distance);

// Writes 0, then for two points or more the sum of the distances between consecutive points. A Bezier control point
// (kind 3) is passed over: the distance runs from the point before it to the point after it. A path that ends in a
// control point is measured up to that point.
void GetPathLength(const DesignPointList& path, double& length);

// Hands each segment that GetPathLength measures, in order, to visit(from, to).
template <class Visit>
void ForEachMeasuredSegment(const DesignPointList& path, Visit&& visit) {
  POSITION pos = path.GetHeadPosition();
  if (pos == nullptr) return;
  const tagsu_dPOINT* from = &path.GetNext(pos);
  while (pos != nullptr) {
    const tagsu_dPOINT& to = path.GetNext(pos);
    if (to.kind == kPointBezierControl && pos != nullptr) continue;
    visit(*from, to);
    from = &to;
  }
}

// out = from + (towards - from) * distance / |towards - from|, not clamped to the segment; true. For points at most
// 1e-6 apart: false, with out = from only when the distance is below 1e-6 (otherwise out is left). Only x and y of
// out are written.
bool PointAtDistanceTowards(const tagsu_dPOINT& from, const tagsu_dPOINT& towards, double distance, tagsu_dPOINT& out);

}  // namespace kuv::columnengine
