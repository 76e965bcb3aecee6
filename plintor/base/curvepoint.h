// Typed curve points: integer positions that carry a few bytes saying how a curve goes on or how a needle point
// was made. The stitch engines read and write them as arrays packed without padding.
#pragma once

#include <cstddef>

#include "platform/base/geometry.h"
#include "platform/base/types.h"
#include "platform/io/wire.h"
#include "plintor/base/geom.h"

namespace plintor {

// How a curve comes to a node from the node before it (the type byte of CCurvePoint and of an engine input node):
// a straight line, a spline run through consecutive spline nodes, an arc through this node and the next, a run of
// quadratic control nodes, or a cubic whose two controls are this node and the next.
constexpr BYTE NODE_STRAIGHT = 0;  // a corner node
constexpr BYTE NODE_SPLINE = 1;
constexpr BYTE NODE_ARC = 2;
constexpr BYTE NODE_QUADRATIC = 3;
constexpr BYTE NODE_CUBIC = 4;

// One node of a curve's point list. Copied whole, so all three bytes travel with the position.
class CCurvePoint {
 public:
  CCurvePoint() = default;
  CCurvePoint(int px, int py, BYTE type, BYTE flags) : x(px), y(py), byType(type), byFlags(flags) {}
  CCurvePoint(POINT p, BYTE type, BYTE flags) : x(p.x), y(p.y), byType(type), byFlags(flags) {}

  void SetXY(int px, int py) {
    x = px;
    y = py;
  }
  // Type, flags and selected from the three low bytes of `bytes`, lowest first.
  void SetXYType(int px, int py, DWORD bytes);
  // Same place as a point; the three bytes are not compared.
  bool operator==(const POINT& p) const { return x == p.x && y == p.y; }
  void Offset(int dx, int dy) {
    x += dx;
    y += dy;
  }
  // x and y multiplied (Scale) or divided (ScaleDown) by f, each rounded with RoundToInt.
  void Scale(double f);
  void ScaleDown(double f);
  // Maps the place through m (rounded) and answers the point as it is then.
  CCurvePoint Transform(const tagMATRIX3& m);
  void SetSelected(int on) { bySelected = on ? 1 : 0; }

  int x = 0;
  int y = 0;
  BYTE byType = NODE_STRAIGHT;
  BYTE byFlags = 0;  // bit 0: the tangent marker of arc input; the other bits are carried along
  BYTE bySelected = 0;
};
static_assert(sizeof(CCurvePoint) == 12, "curve points are stored and packed in 12 bytes");

// Input node, border point and output point of the stitch engines (the region kernel and the fill engine).
struct tagCEED_POINT {
  int x;
  int y;
  // Input nodes: how the curve comes to this node from the one before (0 straight, 1 spline, 2 arc through
  // this node and the next, 3 quadratic control, 4 cubic control). Output points: the point's mark.
  BYTE byKind;
  // 1 marks a point reached by a travel move in the fill engine; the kernel's row-set walks write contact marks.
  BYTE byFlag;
  // Fill engine border and fill points: the high bits of the contour (outline) number, whose low 8 bits are
  // byKind; 0 elsewhere.
  BYTE byFlag3;
  // Fill engine: point type of a flattened outline point, turn mark of a border point.
  BYTE byType;
};
static_assert(sizeof(tagCEED_POINT) == 12, "engines pack these points in 12 bytes");

// A curve hands its nodes to the engines as they are: both records are one 12-byte layout.
static_assert(offsetof(CCurvePoint, x) == offsetof(tagCEED_POINT, x) &&
                  offsetof(CCurvePoint, y) == offsetof(tagCEED_POINT, y) &&
                  offsetof(CCurvePoint, byType) == offsetof(tagCEED_POINT, byKind) &&
                  offsetof(CCurvePoint, byFlags) == offsetof(tagCEED_POINT, byFlag) &&
                  offsetof(CCurvePoint, bySelected) == offsetof(tagCEED_POINT, byFlag3),
              "CCurvePoint and tagCEED_POINT share one layout");
inline const CCurvePoint* AsCurvePoints(const tagCEED_POINT* p) { return reinterpret_cast<const CCurvePoint*>(p); }
inline const tagCEED_POINT* AsEnginePoints(const CCurvePoint* p) { return reinterpret_cast<const tagCEED_POINT*>(p); }

}  // namespace plintor

// The stored point: x, y, type, flags, selected and one zero byte.
template <>
struct plat::WireTraits<plintor::CCurvePoint>
    : plat::wire::Layout<plintor::CCurvePoint, 12, plat::wire::Field<&plintor::CCurvePoint::x, 0>,
                         plat::wire::Field<&plintor::CCurvePoint::y, 4>,
                         plat::wire::Field<&plintor::CCurvePoint::byType, 8>,
                         plat::wire::Field<&plintor::CCurvePoint::byFlags, 9>,
                         plat::wire::Field<&plintor::CCurvePoint::bySelected, 10>, plat::wire::Pad<11, 1>> {};
