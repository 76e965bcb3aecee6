// Design points onto the view: the pixel conversion by the zoom, the pixels of the DC being drawn, the start and
// end marks of an outline, arcs through pixel points, and the reference points of a frame box (the centre about
// which the view rotation turns objects, the origin of the cursor read-out).
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/stitch_point.h"
#include "platform/base/geometry.h"

class CDC;

namespace kuv {

struct tagDocEditState;

// x and y times the zoom, each rounded half away from zero; no origin, no scroll offset.
void DesignToScreenPoint(POINT& out, double x, double y, const tagDocEditState& state);
template <XYRecord P>
void DesignToScreenPoint(POINT& out, const P& point, const tagDocEditState& state) {
  DesignToScreenPoint(out, point.x, point.y, state);
}

// The pixel of the DC being drawn: while the back buffer is set, the zoomed point less the back-buffer offset;
// otherwise the point less the view origin, zoomed. Rounded as DesignToScreenPoint.
void DesignToViewPoint(const tagDocEditState& state, double x, double y, POINT& out);
template <XYRecord P>
void DesignToViewPoint(const tagDocEditState& state, const P& point, POINT& out) {
  DesignToViewPoint(state, point.x, point.y, out);
}

// The line a-b mapped by DesignToViewPoint, drawn on the line DC with MoveTo and LineTo (b's own pixel is not
// set); nothing without a line DC.
void DrawDesignLineInView(const tagxypoint& a, tagDocEditState& state, const tagxypoint& b);
template <XYRecord P>
void DrawDesignLineInView(const P& a, tagDocEditState& state, const P& b) {
  DrawDesignLineInView(tagxypoint{a.x, a.y}, state, tagxypoint{b.x, b.y});
}

// The segment between two needle points, drawn as DrawDesignLineInView draws design lines.
void DrawStitchSegment(const tagSTITCH_PT& a, tagDocEditState& state, const tagSTITCH_PT& b);

// A circle of radius 5 around (x1, y1) with the selected pen and brush, and a cross with arms of 10 at (x2, y2).
void DrawStartEndMarks(CDC& dc, int x1, int y1, int x2, int y2);

// The arc from p1 through p2 to p3 as a polyline at tolerance 0.5; nothing when the points give no circle (two
// coincide, or they lie on a line).
void DrawArcThroughPoints(CDC& dc, POINT p1, POINT p2, POINT p3);

// The point of the box that a reference code 1 to 5 names: its centre (1), minimum corner (2), (max x, min y) (3),
// maximum corner (4) or (min x, max y) (5). False, `out` untouched, for any other code.
bool BoxReferencePoint(const tagsu_dBOX& box, BYTE reference, tagxypoint& out);

// The centre of the view rotation (the editing state's rotation centre) and the shift that moves objects before
// they turn: with a reference code 1 to 5 and a selection frame that has a box, the centre minus the box's
// centre (1), minimum corner (2), (max x, min y) (3), maximum corner (4) or (min x, max y) (5); otherwise dx and dy
// keep what the caller put there.
void GetViewRotationFrame(const tagDocEditState& state, tagsu_dPOINT& centre, double& dx, double& dy);

}  // namespace kuv
