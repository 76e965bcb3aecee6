// Corner points of the small filled shapes that mark control points, stitch points and handles in the view:
// square (marker type 0), circle (1), triangle (2) and diamond (3) around a centre, for size r.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "platform/base/geometry.h"

namespace kuv {

// The mark drawn around a control point, by the point's kind.
enum ControlMarkType : int {
  kMarkNone = -1,
  kMarkSquare = 0,    // kinds 0, 12, 16
  kMarkCircle = 1,    // kinds 1, 2
  kMarkTriangle = 2,  // kinds 4, 5
  kMarkDiamond = 3,   // kind 3
};
ControlMarkType ControlMarkOfKind(BYTE kind);

// How integer corners are rounded: half up, floor(v + 0.5), for the filled marks; the outlined square markers of
// the path drawing take floor(v), so that a square around an integer point reaches 3 pixels left and above it and
// 2 right and below it at size 4.
enum class MarkerRounding : BYTE { kHalfUp, kFloor };

// Integer corners are rounded half up unless asked otherwise; double corners fill only x and y of the records.
void SquareMarkerPoints(POINT out[4], const tagxypoint& centre, double r,
                        MarkerRounding rounding = MarkerRounding::kHalfUp);
void SquareMarkerPointsInt(POINT out[4], const POINT& centre, double r,
                           MarkerRounding rounding = MarkerRounding::kHalfUp);
tagsu_dPOINT* SquareMarkerPointsD(tagsu_dPOINT out[4], const tagxypoint& centre, double r);

void CircleMarkerPoints(POINT out[16], const tagxypoint& centre, double r);
void CircleMarkerPointsInt(POINT out[16], const POINT& centre, double r);
void CircleMarkerPointsD(tagsu_dPOINT out[16], const tagxypoint& centre, double r);

void TriangleMarkerPoints(POINT out[3], const tagxypoint& centre, double r);
void TriangleMarkerPointsInt(POINT out[3], const POINT& centre, double r);

void DiamondMarkerPoints(POINT out[4], const tagxypoint& centre, double r);
void DiamondMarkerPointsInt(POINT out[4], const POINT& centre, double r);

}  // namespace kuv
