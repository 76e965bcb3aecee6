// Design points onto the view: the pixel conversion by the zoom, the start and end marks of an outline, and the
// centre about which the view rotation turns objects.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/planar_primitives.h"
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

// A circle of radius 5 around (x1, y1) with the selected pen and brush, and a cross with arms of 10 at (x2, y2).
void DrawStartEndMarks(CDC& dc, int x1, int y1, int x2, int y2);

// The centre of the view rotation (the editing state's rotation centre) and the shift that moves objects before
// they turn: with a reference code 1 to 5 and a selection frame that has a box, the centre minus the box's
// centre (1), minimum corner (2), (max x, min y) (3), maximum corner (4) or (min x, max y) (5); otherwise dx and dy
// keep what the caller put there.
void GetViewRotationFrame(const tagDocEditState& state, tagsu_dPOINT& centre, double& dx, double& dy);

}  // namespace kuv
