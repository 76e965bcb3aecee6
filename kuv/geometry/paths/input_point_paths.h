// Entered input points rewritten as a control-point path of straight and cubic Bezier pieces only (kinds 0 to 3),
// so that the column engine treats every outline alike. The kind of the point after P says how the outline runs on
// from P: 1 a smooth curve run up to the next kind-0 point, 2 an arc through P, that point and the one after,
// 3 explicit control points, 4 two control points; anything else a straight piece.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv {

// Appends the path of `input` to `out`. `first` receives the first appended node and `last` the tail of `out`
// afterwards. A closed outline (closed 1 or -1) of more than two points whose last point repeats the first
// (within 0.001, strict) loses the repeated point: answers 1 then, else 0. A group that the input ends inside
// (an arc without its end, control points without the point after them) is appended unchanged, and a curve run
// that reaches the input's tail ends on the tail.
int InputPointsToBezierPath(DesignPointList& out, POSITION& first, const DesignPointList& input, POSITION& last,
                            int closed);

}  // namespace kuv
