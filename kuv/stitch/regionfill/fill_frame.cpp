#include "kuv/stitch/regionfill/fill_frame.h"

#include <cmath>
#include <cstring>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/curve_groups.h"
#include "kuv/stitch/regionfill/point_geometry.h"
#include "kuv/stitch/regionfill/point_list_conversions.h"

namespace kuv::regionfill {

namespace {

// How far the new direction line reaches past the frame at each end.
constexpr double kDirectionOverhang = 5;

su_CalcPoint ZeroedPointAt(double x, double y) {
  su_CalcPoint point;
  std::memset(static_cast<void*>(&point), 0, sizeof point);
  point.x = x;
  point.y = y;
  return point;
}

su_CalcPoint TurnedBack(double x, double y, double c, double s) { return ZeroedPointAt(x * c - y * s, y * c + x * s); }

}  // namespace

void GatherDirectionLine(const DesignPointList& outline, su_CalcList& direction, const tagGroupParamBlock& groups) {
  if (outline.IsEmpty()) return;
  CalcListDeleteAll(direction);
  for (const tagGROUP_INFO& group : groups.m_GroupInfo) {
    if (GroupKindOf(group) == kGroupDirectionLine) DesignRangeToPointList(outline, group.first, group.last, direction);
  }
}

double FoldedFillAngle(const su_CalcList& direction, bool& folded) {
  folded = false;
  if (!direction.head) return 0;
  const double angle = DirectionAngle(*PointOf(direction.tail), *PointOf(direction.head));
  const double degrees = angle * 180 / kPi;
  folded = degrees > 180;
  return folded ? (degrees - 180) * kPi / 180 : angle;
}

void GetFlattenedBox(const su_CalcList& list, su_CalcBox& box) {
  su_CalcList flat;
  FlattenCurveGroups(list, flat);
  ComputeContourBox(box, flat);
  CalcListDeleteAll(flat);
}

void ComputeFillFrame(const su_CalcList& outer, su_CalcList& direction, FillFrame& frame, BYTE replace) {
  if (!outer.head || !direction.head) return;
  bool folded = false;
  const double angle = FoldedFillAngle(direction, folded);

  su_CalcList turned;
  RotateContour(outer, turned, angle);
  su_CalcBox box;
  GetFlattenedBox(turned, box);
  RotateBoxBack(box, frame, angle);
  CalcListDeleteAll(turned);

  if (replace) ReplaceDirectionLine(direction, folded ? frame[0] : frame[1], folded ? frame[2] : frame[3]);
}

void ReplaceDirectionLine(su_CalcList& direction, su_CalcPoint p, su_CalcPoint q) {
  CalcListDeleteAll(direction);
  PointAtDistance(p, p, q, -kDirectionOverhang);
  PointAtDistance(q, q, p, -kDirectionOverhang);
  AppendPointCopy(direction, ZeroedPointAt(p.x, p.y));
  AppendPointCopy(direction, ZeroedPointAt(q.x, q.y));
}

void RotateContour(const su_CalcList& source, su_CalcList& destination, double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  for (const su_CalcNode* node = source.head; node; node = node->next) {
    su_CalcPoint point = *PointOf(node);
    point.x = PointOf(node)->x * c + PointOf(node)->y * s;
    point.y = PointOf(node)->y * c - PointOf(node)->x * s;
    AppendPointCopy(destination, point);
  }
}

void ComputeContourBox(su_CalcBox& box, const su_CalcList& list) { GetPointListBox(list, box); }

void RotateBoxBack(const su_CalcBox& box, FillFrame& frame, double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  frame[0] = TurnedBack(box.min.x, box.max.y, c, s);
  frame[1] = TurnedBack(box.min.x, box.min.y, c, s);
  frame[2] = TurnedBack(box.max.x, box.max.y, c, s);
  frame[3] = TurnedBack(box.max.x, box.min.y, c, s);
  frame[kFrameCentre] = TurnedBack(box.centre.x, box.centre.y, c, s);
}

BoxEdgeDistances DistancesToBoxEdges(const FillFrame& frame, const su_CalcList& list) {
  BoxEdgeDistances distances;
  if (!list.head) return distances;
  DistancePointToLine(frame[1], frame[3], *PointOf(list.head), distances.lower);
  DistancePointToLine(frame[0], frame[2], *PointOf(list.head), distances.upper);
  return distances;
}

}  // namespace kuv::regionfill
