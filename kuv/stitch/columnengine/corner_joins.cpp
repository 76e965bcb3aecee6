#include "kuv/stitch/columnengine/corner_joins.h"

#include <array>
#include <cmath>
#include <limits>

#include "kuv/geometry/curves/three_point_arcs.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/paths/path_proximity.h"
#include "kuv/geometry/points/design_angles.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/column_points.h"
#include "kuv/stitch/columnengine/path_pieces.h"

namespace kuv::columnengine {

namespace {

// Below this sine a corner turns right back on itself: no mitre point exists.
constexpr double kReversalSine = 1e-6;

POSITION Wrapped(const DesignPointList& path, POSITION pos, bool forwards) {
  pos = StepAlong(path, pos, forwards);
  if (pos == nullptr) pos = forwards ? path.GetHeadPosition() : path.GetTailPosition();
  return pos;
}

// The path point next to the vertex, passing over inner control points (round the ends of the path).
const tagsu_dPOINT& PathNeighbour(const DesignPointList& path, POSITION vertex, bool forwards) {
  POSITION pos = Wrapped(path, vertex, forwards);
  for (INT_PTR left = path.GetCount(); left > 0 && path.GetAt(pos).kind == kPointBezierControl; --left) {
    pos = Wrapped(path, pos, forwards);
  }
  return path.GetAt(pos);
}

// Removes the rail points strictly between `from` and `to`, walking from `from`.
void RemoveBetween(DesignPointList& rail, POSITION from, POSITION to, bool forwards) {
  for (POSITION pos = StepAlong(rail, from, forwards); pos != nullptr && pos != to;) {
    const POSITION next = StepAlong(rail, pos, forwards);
    rail.RemoveAt(pos);
    pos = next;
  }
}

void Place(tagsu_dPOINT& point, const tagsu_dPOINT& at, BYTE role) {
  point.x = at.x;
  point.y = at.y;
  point.mark = role;
}

// The first segment of the incoming piece (walked back from A) that crosses a segment of the outgoing piece
// (walked on from B): both pieces are cut back to the crossing, where A and B meet.
bool CutAtCrossing(const CornerPieces& pieces, DesignPointList& rail) {
  for (POSITION later = pieces.incomingEnd; later != pieces.incomingStart;) {
    const POSITION earlier = StepAlong(rail, later, false);
    if (earlier == nullptr) return false;
    tagsu_dPOINT crossing = PlainPoint(0, 0);
    const POSITION to =
        WalkRailSegments(rail, pieces.outgoingStart, pieces.outgoingEnd, true, [&](POSITION from, POSITION end) {
          return SegmentsCross(rail.GetAt(later), rail.GetAt(earlier), rail.GetAt(from), rail.GetAt(end), crossing);
        });
    if (to != nullptr) {
      RemoveBetween(rail, earlier, pieces.incomingEnd, true);
      Place(rail.GetAt(pieces.incomingEnd), crossing, kRailVertex);
      RemoveBetween(rail, pieces.outgoingStart, to, true);
      Place(rail.GetAt(pieces.outgoingStart), crossing, kRailVertex);
      return true;
    }
    later = earlier;
  }
  return false;
}

// The piece from its corner end to its far end collapses onto the point of the other piece nearest to its far end
// (the first found among equals); the other piece is cut back to that point, so that it runs on along the segment
// the point lies on. All the moved points become joints.
void CollapseOnto(DesignPointList& rail, POSITION corner, POSITION far, bool towardsFar, POSITION otherCorner,
                  POSITION otherFar) {
  const tagsu_dPOINT target = rail.GetAt(far);
  double best = std::numeric_limits<double>::infinity();
  POSITION segmentEnd = nullptr;
  tagsu_dPOINT nearest;
  WalkRailSegments(rail, otherCorner, otherFar, !towardsFar, [&](POSITION u, POSITION v) {
    tagsu_dPOINT foot;
    const double distance = PointToSegmentDistance(target, rail.GetAt(u), rail.GetAt(v), foot);
    if (distance < best) {
      best = distance;
      segmentEnd = v;
      nearest = foot;
    }
    return false;
  });
  if (segmentEnd == nullptr) return;
  RemoveBetween(rail, corner, far, towardsFar);
  Place(rail.GetAt(far), nearest, kRailJoint);
  Place(rail.GetAt(corner), nearest, kRailJoint);
  RemoveBetween(rail, otherCorner, segmentEnd, !towardsFar);
  Place(rail.GetAt(otherCorner), nearest, kRailJoint);
}

// The piece whose path segment into or out of the vertex is shorter collapses onto the other.
void CollapseShorterPiece(const DesignPointList& path, POSITION vertex, const CornerPieces& pieces,
                          DesignPointList& rail) {
  const tagsu_dPOINT& v = path.GetAt(vertex);
  if (PointDistance(v, PathNeighbour(path, vertex, false)) < PointDistance(v, PathNeighbour(path, vertex, true))) {
    CollapseOnto(rail, pieces.incomingEnd, pieces.incomingStart, false, pieces.outgoingStart, pieces.outgoingEnd);
  } else {
    CollapseOnto(rail, pieces.outgoingStart, pieces.outgoingEnd, true, pieces.incomingEnd, pieces.incomingStart);
  }
}

// The two halves of the cap through P1, its tip C and P2, each flattened on its own.
void InsertCap(const tagsu_dPOINT& p1, const tagsu_dPOINT& tip, const tagsu_dPOINT& p2, const CornerPieces& pieces,
               DesignPointList& rail) {
  tagxypoint middle{tip.x, tip.y};
  std::array<tagxypoint, 7> controls;
  ThreePointArcToBeziers({p1.x, p1.y}, middle, {p2.x, p2.y}, controls);
  DesignPointList half(4), flat;
  for (int first = 0; first <= 3; first += 3) {
    half.RemoveAll();
    flat.RemoveAll();
    for (std::size_t i = std::size_t(first); i < std::size_t(first) + 4; ++i) {
      half.AddTail(PlainPoint(controls[i].x, controls[i].y));
    }
    FlattenBezierPath(half, kPieceTolerance, flat);
    if (flat.IsEmpty()) continue;
    for (tagsu_dPOINT& point : flat) point.kind = 0;
    if (first == 0) {
      flat.GetTail().mark = kRailJoint;
      rail.GetAt(pieces.incomingEnd).mark = kRailInner;
      POSITION after = pieces.incomingEnd;
      for (const tagsu_dPOINT& point : flat) after = rail.InsertAfter(after, point);
    } else {
      flat.GetHead().mark = kRailJoint;
      rail.GetAt(pieces.outgoingStart).mark = kRailInner;
      for (const tagsu_dPOINT& point : flat) rail.InsertBefore(pieces.outgoingStart, point);
    }
  }
}

}  // namespace

void TrimInnerCorner(const DesignPointList& path, POSITION vertex, const CornerPieces& pieces, DesignPointList& rail) {
  tagsu_dPOINT& a = rail.GetAt(pieces.incomingEnd);
  tagsu_dPOINT& b = rail.GetAt(pieces.outgoingStart);
  if (PointDistance(a, b) < kPlanarEpsilon) {
    a.mark = kRailJoint;
    Place(b, a, kRailJoint);
    return;
  }
  if (CutAtCrossing(pieces, rail)) return;
  CollapseShorterPiece(path, vertex, pieces, rail);
}

void FillOuterCorner(const tagsu_dPOINT& vertex, double theta, double phi, double d, double railAngle,
                     const CornerPieces& pieces, DesignPointList& rail) {
  // Both sides measure their lengths by |d|: the mitre point and the cap lie on the outer bisector whichever rail
  // this is. A rail angle that is not positive and finite caps nothing.
  const double offset = std::fabs(d);
  const bool usableAngle = railAngle > 0 && railAngle < kTwoPi;
  const bool sharp = usableAngle && (theta < railAngle || kTwoPi - theta < railAngle);
  const double bisector = theta >= kPi ? theta / 2 + phi : theta / 2 + phi + kPi;
  if (!sharp) {
    const double sine = theta >= kPi ? std::sin((kTwoPi - theta) / 2) : std::sin(theta / 2);
    if (!(sine > kReversalSine)) return;  // a reversal has no mitre point
    tagsu_dPOINT mitre = PointInDirection(vertex, bisector, offset / sine);
    mitre.mark = kRailVertex;
    rail.GetAt(pieces.incomingEnd).mark = kRailInner;
    rail.GetAt(pieces.outgoingStart).mark = kRailInner;
    rail.InsertAfter(pieces.incomingEnd, mitre);
    rail.InsertBefore(pieces.outgoingStart, mitre);
    return;
  }
  const double length = offset / std::sin(railAngle / 2);
  const tagsu_dPOINT p1 = PointInDirection(vertex, phi + kPi, length);
  const tagsu_dPOINT p2 = PointInDirection(vertex, theta + phi + kPi, length);
  tagsu_dPOINT middle;
  middle.x = (p1.x + p2.x) / 2;
  middle.y = (p1.y + p2.y) / 2;
  InsertCap(p1, PointInDirection(middle, bisector, PointDistance(p1, p2) / 2), p2, pieces, rail);
}

void JoinOffsetCorners(const DesignPointList& path, const AngleList& angles, BYTE closed, double d, double railAngle,
                       DesignPointList& rail) {
  if (d == 0 || rail.IsEmpty() || path.IsEmpty()) return;
  POSITION pathCursor = path.GetHeadPosition();
  POSITION angle = angles.GetHeadPosition();
  POSITION railCursor = rail.GetHeadPosition();
  const auto nextVertex = [&]() -> POSITION {
    while (pathCursor != nullptr && path.GetAt(pathCursor).mark != kRailVertex) path.GetNext(pathCursor);
    const POSITION vertex = pathCursor;
    if (pathCursor != nullptr) path.GetNext(pathCursor);
    return vertex;
  };
  if (!closed) {
    if (angle != nullptr) angles.GetNext(angle);
    nextVertex();
    const POSITION firstEnd = FindCornerPieces(rail, railCursor).outgoingEnd;
    if (firstEnd == nullptr) return;
    railCursor = StepAlong(rail, firstEnd, true);
  }
  while (angle != nullptr && railCursor != nullptr) {
    const double theta = angles.GetNext(angle);
    const POSITION vertex = nextVertex();
    if (vertex == nullptr) return;
    const tagsu_dPOINT& v = path.GetAt(vertex);
    const POSITION after = StepAlong(path, vertex, true);
    const double phi = VectorDirectionAngle(v, path.GetAt(after != nullptr ? after : path.GetHeadPosition()));
    const CornerPieces pieces = FindCornerPieces(rail, railCursor);
    if (pieces.incomingEnd != nullptr && pieces.outgoingStart != nullptr) {
      if ((theta >= kPi) == (d > 0)) {
        FillOuterCorner(v, theta, phi, d, railAngle, pieces, rail);
      } else if (pieces.incomingStart != nullptr && pieces.outgoingEnd != nullptr) {
        TrimInnerCorner(path, vertex, pieces, rail);
      }
    }
    if (pieces.outgoingEnd == nullptr) return;
    railCursor = StepAlong(rail, pieces.outgoingEnd, true);
  }
}

}  // namespace kuv::columnengine
