// Three-point arcs and ellipses drawn on a device context with the pen and mix the caller selected, in device
// coordinates.
#pragma once

class CDC;

namespace plintor {

// (sqrt(2) - 1) * 4 / 3: the distance of a quarter's control points from its ends, per unit of radius, with which
// four cubic Beziers follow a circle most closely.
extern const double g_dBezierKappa;

// The arc from P1 through P2 to P3. The system's arc call draws it while its circle is between 3 and 32759 units
// across; otherwise it becomes a polyline whose chords stay one unit from the circle. Collinear points give the
// line P1-P3 (moved to P1 first unless `continued`). With `continued` the current position ends at P3.
void DrawThreePointArc(CDC& dc, int x1, int y1, int x2, int y2, int x3, int y3, int continued);
// The ellipse inscribed in the rectangle as four Bezier quarters, starting at the top middle.
void DrawBezierEllipse(CDC& dc, int left, int top, int right, int bottom);

}  // namespace plintor
