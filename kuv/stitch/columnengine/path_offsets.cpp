#include "kuv/stitch/columnengine/path_offsets.h"

#include <cmath>

#include "kuv/geometry/points/design_angles.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/columnengine/corner_joins.h"
#include "kuv/stitch/columnengine/path_pieces.h"

namespace kuv::columnengine {

namespace {

bool IsVertexPoint(const tagsu_dPOINT& point) { return point.mark == kRailVertex; }

tagsu_dPOINT Offset(const tagsu_dPOINT& point, const tagsu_dPOINT& from, const tagsu_dPOINT& to, double d, BYTE role) {
  const double normal = VectorDirectionAngle(from, to) + kHalfPi;
  tagsu_dPOINT moved;
  moved.x = point.x + d * std::cos(normal);
  moved.y = point.y + d * std::sin(normal);
  moved.mark = role;
  return moved;
}

}  // namespace

void ComputeVertexAngles(const DesignPointList& path, AngleList& angles, BYTE closed) {
  if (path.IsEmpty()) return;
  const tagsu_dPOINT* previous = closed ? &path.GetTail() : &path.GetHead();
  for (POSITION pos = path.GetHeadPosition(); pos != nullptr;) {
    const tagsu_dPOINT& point = path.GetNext(pos);
    if (IsVertexPoint(point)) {
      if (pos == nullptr && !closed) return;
      const tagsu_dPOINT& next = pos != nullptr ? path.GetAt(pos) : path.GetHead();
      const bool repeats =
          (previous->x == point.x && previous->y == point.y) || (point.x == next.x && point.y == next.y);
      double angle = kHalfPi;
      if (!repeats) {
        angle = VectorDirectionAngle(point, *previous) - VectorDirectionAngle(point, next);
        if (angle < 0) angle += kTwoPi;
      }
      angles.AddTail(angle);
    }
    previous = &point;
  }
}

void OffsetPathSegments(const DesignPointList& path, BYTE closed, double d, DesignPointList& rail) {
  POSITION p = path.GetHeadPosition();
  // Each step takes one point further; a closed path is done once it is back at its first point.
  INT_PTR steps = path.GetCount();
  const auto successor = [&](POSITION pos, bool& wrapped) {
    POSITION next = PositionAfter(path, pos);
    wrapped = next == nullptr && closed;
    return wrapped ? path.GetHeadPosition() : next;
  };
  while (p != nullptr && steps-- > 0) {
    bool wrapped = false;
    POSITION n = successor(p, wrapped);
    if (n == nullptr) return;
    const tagsu_dPOINT& start = path.GetAt(p);
    rail.AddTail(Offset(start, start, path.GetAt(n), d, kRailVertex));
    POSITION m = p;
    while (!IsVertexPoint(path.GetAt(n)) && !wrapped && steps-- > 0) {
      m = n;
      n = successor(m, wrapped);
      if (n == nullptr) return;
      const tagsu_dPOINT& inner = path.GetAt(m);
      if (inner.kind != kPointBezierControl) rail.AddTail(Offset(inner, inner, path.GetAt(n), d, kRailInner));
    }
    rail.AddTail(Offset(path.GetAt(n), path.GetAt(m), path.GetAt(n), d, kRailVertex));
    if (wrapped) return;
    p = n;
  }
}

void OffsetPathWithCorners(const DesignPointList& path, const AngleList& angles, BYTE closed, double d,
                           double railAngle, DesignPointList& rail) {
  DesignPointList own;
  OffsetPathSegments(path, closed, d, own);
  JoinOffsetCorners(path, angles, closed, d, railAngle, own);
  if (closed && !own.IsEmpty()) {
    const tagsu_dPOINT& first = own.GetHead();
    const tagsu_dPOINT& last = own.GetTail();
    if (first.x != last.x || first.y != last.y) own.GetTail() = first;
  }
  if (rail.IsEmpty()) {
    rail = std::move(own);
  } else {
    rail.AddTail(&own);
  }
}

}  // namespace kuv::columnengine
