// Arcs of an ellipse written as chains of cubic Bezier pieces cut out of the ellipse's four quarter pieces.
#pragma once

#include <span>

#include "kuv/geometry/points/design_point.h"

namespace kuv {

// The arc record: S the start, A, B, C the ellipse (A and C the ends of a diameter, B the end of the conjugate
// half-diameter), X a point of the arc between start and end (it decides the direction), E the end.
enum EllipticalArcSlot { kArcStart = 0, kArcEllipseA, kArcEllipseB, kArcEllipseC, kArcThrough, kArcEnd };

// Empties out and writes the arc from S to E through X: every quarter piece the arc passes gives its start
// (kind 1) and its two control points (kind 3), the last piece also its end (kind 0); all marks 0. A start or end
// off the ellipse stands for the ellipse's point nearest to it. An arc whose end lies in its start's quarter but
// behind the start goes once round the ellipse.
void EllipticalArcToBezierPath(std::span<const tagsu_dPOINT, 6> arc, DesignPointList& out);

}  // namespace kuv
