// Small helpers on the shared point records: initialising, copying and rounding needle and design points,
// midpoints and distances, point ordinals inside groups, the release of a few records, and the offset of a
// polyline to either side.
#pragma once

#include <cmath>
#include <memory>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/stitch_point.h"
#include "platform/base/geometry.h"

namespace kuv {

struct tagBoundaryParm;
struct tagHandleTransform;
struct tagFirework;
struct tagStitchParmSet;

// Three consecutive design points: a box (its first two points are the corners) or a three-point shape.
using PointTriple = tagsu_dPOINT[3];

// Every attribute zero and the angle unset; the tail value and pointer are left as they are.
void InitStitchPoint(tagSTITCH_PT& point);
// Everything but the tail value and pointer.
void CopyPointParmRecord(tagSTITCH_PT& destination, const tagSTITCH_PT& source);
// x, y, the mark and the point kind; the extra byte stays.
void CopyDesignPoint(tagsu_dPOINT& destination, const tagsu_dPOINT& source);
void CopyPointTripleCoords(PointTriple& destination, const PointTriple& source);
// x, y and the first four attribute bytes of each point.
void ClearPointTriple(PointTriple& triple);

// Every scalar of the set, of its stitch-type block and of both connection blocks becomes 0 (not its default).
// Nothing is freed: the record slots are left as they are, which is why it is meant for freshly made sets.
void ClearStitchParmSet(tagStitchParmSet& set);
// Every member 0, the two scale factors 1.
void InitTransformRecord(tagHandleTransform& record);

// Each coordinate truncated, plus 1 when the dropped fraction exceeds one half: (2.5, -2.7) gives (2, -2).
void RoundPointToInt(const tagsu_dPOINT& point, CPoint& out);
// Left and top from the first point, right and bottom from the second, each as RoundPointToInt.
void RoundBoxToIntRect(const PointTriple& box, CRect& out);

// A pixel size scaled by the interface scale factor, rounded half away from zero.
INT ScaleForDpi(INT value);

// Distance of P from the infinite line through A and B, or from A when A and B lie closer than 1.
template <XYRecord A, XYRecord B, XYRecord P>
double PointLineDistance(const A& a, const B& b, const P& p) {
  const double q = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
  if (q < 1) return std::sqrt((p.x - a.x) * (p.x - a.x) + (p.y - a.y) * (p.y - a.y));
  return std::fabs((p.x - b.x) * (a.y - b.y) - (a.x - b.x) * (p.y - b.y)) / std::sqrt(q);
}

// Every point kind other than 0 becomes 1.
void NormalizePointKinds(DesignPointList& points);

// Ordinal of `target` among the group's points of `path`, counted from the group's first point; control points
// (kind 3) are not counted.
INT GroupPositionToOrdinal(const DesignPointList& path, const tagGROUP_INDEX& group, POSITION target);
// The position with that ordinal; ordinal 0 is the group's first point.
POSITION GroupOrdinalToPosition(const DesignPointList& path, const tagGROUP_INDEX& group, INT ordinal);

// The pattern's name, ten values, flags, own points and segment ends (not its design objects).
void CopyFireworkBase(const tagFirework& source, tagFirework& destination);
// 1 when the names match ignoring case, the sizes, reference point, angle and spacing match exactly, both size
// flags match and the own points (x, y, mark, kind) and segment ends are equal; the box is not compared.
INT IsSameFireworkBase(const tagFirework& a, const tagFirework& b);
// Releases the members; the design objects themselves must have been freed by the owner.
void DestroyFirework(tagFirework& firework);

// Frees the owned sub-record, then the record.
void DeleteBoundaryParm(tagBoundaryParm* parm);

inline constexpr BYTE kOffsetLeftSide = 1;
inline constexpr BYTE kOffsetRightSide = 2;
inline constexpr BYTE kOffsetBothSides = 3;

// The polyline offset by `leftDistance` / `rightDistance` parameter units to the sides asked for (a polyline
// running towards +x has its left result at smaller y). A side with a result gets a new list; a side without one
// keeps its pointer untouched.
void OffsetPolylineSides(BYTE sides, const DesignPointList& polyline, std::unique_ptr<DesignPointList>& left,
                         std::unique_ptr<DesignPointList>& right, double leftDistance, double rightDistance);

// Each coordinate as the smaller value plus half the difference.
inline double MidValue(double a, double b) { return a >= b ? b + (a - b) * 0.5 : a + (b - a) * 0.5; }

template <XYRecord A, XYRecord B, XYRecord O>
void MidPoint(const A& a, const B& b, O& out) {
  const double x = MidValue(a.x, b.x);
  const double y = MidValue(a.y, b.y);
  out.x = x;
  out.y = y;
}

// sqrt((A.x - B.x)^2 + (ay - by)^2): the x values from the points, the y values from the separate arguments.
template <XYRecord A, XYRecord B>
double DistanceFromParts(const A& a, const B& b, double ay, double by) {
  const double dx = a.x - b.x;
  const double dy = ay - by;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace kuv
