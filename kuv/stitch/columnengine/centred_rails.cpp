#include "kuv/stitch/columnengine/centred_rails.h"

#include <cmath>

#include "kuv/geometry/columns/column_line_repair.h"
#include "kuv/geometry/points/design_angles.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/columnengine/column_points.h"
#include "kuv/stitch/columnengine/path_pieces.h"
#include "kuv/stitch/columnengine/rail_roles.h"

namespace kuv::columnengine {

namespace {

// Joints closer than this in x and in y already meet.
constexpr double kJointTolerance = 0.01;

POSITION NextOnCurve(const DesignPointList& path, POSITION pos) {
  do {
    pos = PositionAfter(path, pos);
  } while (pos != nullptr && path.GetAt(pos).kind == kPointBezierControl);
  return pos;
}

bool EndsSegment(const tagsu_dPOINT& point) {
  return point.mark == kRailVertex || point.mark == kRailJoint || point.kind == kPointBezierInRun;
}

tagsu_dPOINT Moved(const tagsu_dPOINT& point, double dx, double dy) {
  tagsu_dPOINT moved = point;
  moved.x += dx;
  moved.y += dy;
  return moved;
}

}  // namespace

void BuildCentredRail(const DesignPointList& path, BYTE closed, double d, DesignPointList& rail, BYTE mode,
                      const DesignPointList* reference) {
  POSITION u = path.GetHeadPosition();
  if (u != nullptr && path.GetAt(u).kind == kPointBezierControl) u = NextOnCurve(path, u);
  POSITION previousStart = nullptr, previousEnd = nullptr;
  while (u != nullptr) {
    POSITION n = NextOnCurve(path, u);
    const bool closing = n == nullptr;
    if (closing) {
      if (!closed) break;
      n = path.GetHeadPosition();
    }
    const tagsu_dPOINT& from = path.GetAt(u);
    const tagsu_dPOINT& to = path.GetAt(n);
    if (EndsSegment(to)) {
      const double normal = VectorDirectionAngle(from, to) + kHalfPi;
      const double dx = d * std::cos(normal), dy = d * std::sin(normal);
      const tagsu_dPOINT start = Moved(from, dx, dy);
      const POSITION startPos = rail.AddTail(start);
      const POSITION endPos = rail.AddTail(Moved(to, dx, dy));
      if (mode != kCentredRailUnjoined && previousEnd != nullptr) {
        tagsu_dPOINT& joint = rail.GetAt(previousEnd);
        tagsu_dPOINT crossing;
        if ((std::fabs(start.x - joint.x) > kJointTolerance || std::fabs(start.y - joint.y) > kJointTolerance) &&
            SegmentsCross(rail.GetAt(previousStart), joint, start, rail.GetAt(endPos), crossing)) {
          joint.x = crossing.x;
          joint.y = crossing.y;
          rail.GetAt(startPos).x = crossing.x;
          rail.GetAt(startPos).y = crossing.y;
        }
      }
      previousStart = startPos;
      previousEnd = endPos;
    }
    if (closing) break;
    u = n;
  }
  if (reference == nullptr) return;
  columnlines::JoinColumnLineCorners(rail);
  columnlines::RemoveColumnLineLoops(rail, *reference);
  columnlines::CollapseCrossingRungs(rail, *reference);
}

}  // namespace kuv::columnengine
