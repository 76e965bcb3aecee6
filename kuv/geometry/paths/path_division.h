// Points at equal distances along a polyline, and steps along it by a repeating length pattern.
#pragma once

#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/types.h"

namespace kuv {

// Appends a full copy of the polyline's first point, then n points (x and y only) at steps h along it, chosen by
// the mode (L is the length, measured past Bezier control points; round(v) is floor(v + 0.5)):
//   11: n = count (at least 1), h = L / n;            any other mode with count >= 3: n = count, h = L / n;
//    0: n = round(L / step + 0.1667), at least 1;      10: the same, but 0 gives the last point alone;
//    5: n = trunc(L / step) (0: no point), h = L / n;   6, 7: n = trunc(L / step) (0: no point), h = step;
//    8: n = trunc(L / step) (0: the last point alone), h = L / n;   9: n = trunc(L / step), at least 1, h = step;
//   others: trunc(L / step) when at least 1, else as mode 0; h = L / n.
// Modes 7 and 9 then append a full copy of the last point when n * step misses L by more than 1e-6. Steps that
// run past the end give the last point again. An empty polyline appends nothing; a length of 0 only the first
// point. A step that is not positive (where the step counts) divides nothing: only the first point is appended.
void DividePathByLengthEx(const DesignPointList& path, DesignPointList& out, double step, int count, BYTE mode);

// As DividePathByLengthEx without a count: modes 8, 9 and 10 as there, every other mode (0 included) by its last
// rule; only mode 9 closes with the last point. The points are calculation points with zero bytes and no value.
void DividePathToCalPoints(CalPointList& out, const DesignPointList& path, BYTE mode, double step);
// The first point, then `count` (at least 1) equal steps.
void DividePathToCalPointsByCount(CalPointList& out, const DesignPointList& path, int count);

// Needle points of kind 7 carrying `code` (sign-extended into the sixteen-bit code field). A count other than 0
// gives that many equal steps (at least 1), and every point after the first carries code 0; a count of 0 steps by
// `step` trunc(L / step) times (at least once). A step that is not positive then appends only the first point.
void DividePathToNeedlePoints(StitchPointList& out, const DesignPointList& path, int count, signed char code,
                              double step);

// Steps along the polyline by the pattern, repeated until it covers the length: an entry e >= 0 is a step of
// 10 * e design units (the pattern is in millimetres); a negative entry e after a step repeats that step
// backwards and forwards -trunc(e) - 1 times in all (so -3 makes a triple stitch); back steps stay on the current
// segment's line. Appends the first point, the points stepped to, and the end of the segment where the steps ran
// out (the last vertex when they lasted). Nothing for an empty pattern, a pattern without a positive length, or a
// polyline of length 0; a polyline shorter than one step gets its first and last points.
void DividePathByLengthPattern(const DesignPointList& path, const std::vector<double>& pattern, DesignPointList& out);

}  // namespace kuv
