// Points at equal distances along a polyline.
#pragma once

#include "kuv/geometry/design_point.h"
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

}  // namespace kuv
