#include "kuv/geometry/curves/curve_evaluation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/curves/three_point_arcs.h"

namespace kuv {

namespace {

tagsu_dPOINT Midpoint(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  tagsu_dPOINT m;
  m.x = (a.x + b.x) / 2;
  m.y = (a.y + b.y) / 2;
  return m;
}

// The vectors origin->a and origin->b, as the signed angle between them measures them.
struct VectorPair {
  double ux, uy, vx, vy, cross;

  VectorPair(const tagsu_dPOINT& origin, const tagsu_dPOINT& a, const tagsu_dPOINT& b)
      : ux(a.x - origin.x), uy(a.y - origin.y), vx(b.x - origin.x), vy(b.y - origin.y), cross(vx * uy - ux * vy) {}
  double Cosine() const { return (ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy)); }
};

tagsu_dPOINT NewPoint(double x, double y, BYTE kind) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  p.kind = kind;
  return p;
}

// The arc's circle and the direction angles of its start and the sweep towards its end through the middle
// (negative for a clockwise sweep). False for points in a line.
struct ArcSweep {
  double cx = 0, cy = 0, radius = 0;
  double start = 0, sweep = 0;

  tagsu_dPOINT At(double fraction, BYTE kind) const {
    const double angle = start + sweep * fraction;
    return NewPoint(cx + radius * std::cos(angle), cy + radius * std::sin(angle), kind);
  }
};

bool ComputeArcSweep(std::span<const tagsu_dPOINT, 3> piece, ArcSweep& arc) {
  const tagsu_dPOINT &s = piece[0], &m = piece[1], &e = piece[2];
  if (GetThreePointCircle(s.x, m.x, e.x, s.y, m.y, e.y, arc.cx, arc.cy, arc.radius) != 0) return false;
  const double a0 = GetVectorAngleAcos(arc.cx, arc.cy, s.x, s.y);
  const double a1 = GetVectorAngleAcos(arc.cx, arc.cy, m.x, m.y);
  const double a2 = GetVectorAngleAcos(arc.cx, arc.cy, e.x, e.y);
  double sweep = a2 - a0;
  if (a2 > a0 && !(a0 < a1 && a1 < a2)) sweep -= kTwoPi;
  if (a2 <= a0 && !(a2 < a1 && a1 < a0)) sweep += kTwoPi;
  arc.start = a0;
  arc.sweep = sweep;
  return true;
}

}  // namespace

void SplitBezierAtMiddle(std::span<const tagsu_dPOINT, 4> piece, std::span<tagsu_dPOINT, 7> out) {
  // Copies first: `out` may share storage with the piece.
  const tagsu_dPOINT p0 = piece[0], p1 = piece[1], p2 = piece[2], p3 = piece[3];
  const tagsu_dPOINT q1 = Midpoint(p0, p1), h = Midpoint(p1, p2), q2 = Midpoint(p2, p3);
  const tagsu_dPOINT r1 = Midpoint(q1, h), r2 = Midpoint(h, q2);
  const tagsu_dPOINT m = Midpoint(r1, r2);
  out[0] = p0;
  out[1] = NewPoint(q1.x, q1.y, kPointBezierControl);
  out[2] = NewPoint(r1.x, r1.y, kPointBezierControl);
  out[3] = NewPoint(m.x, m.y, kPointBezierInRun);
  out[4] = NewPoint(r2.x, r2.y, kPointBezierControl);
  out[5] = NewPoint(q2.x, q2.y, kPointBezierControl);
  out[6] = p3;
}

namespace {

// A piece halved at the middle, with the box of the curve of its seven points.
struct HalvedPiece {
  std::array<tagsu_dPOINT, 7> points;
  tagsu_dBOX box;
};

void HalveWithBox(std::span<const tagsu_dPOINT, 4> piece, HalvedPiece& halved) {
  DesignPointList list;
  SplitBezierAtMiddle(piece, list);
  std::copy(list.begin(), list.end(), halved.points.begin());
  PathToPolylineWithBox(list, halved.box, 0);
}

// One half of a halved piece as a piece of its own, with the kinds the search gives it.
std::array<tagsu_dPOINT, 4> HalfPiece(const HalvedPiece& halved, int first, BYTE endKind) {
  std::array<tagsu_dPOINT, 4> half;
  std::copy_n(halved.points.begin() + first, 4, half.begin());
  half[0].kind = kPointBezier;
  half[1].kind = kPointBezierControl;
  half[2].kind = kPointBezierControl;
  half[3].kind = endKind;
  return half;
}

// The search of NearestPointOnBezier on a piece already halved (depth = the halving that made `halved`).
bool SearchHalvedBezier(const HalvedPiece& halved, const tagsu_dPOINT& point, int depth, double& best,
                        double& parameter) {
  const double middleDistance = PointDistance(point, halved.points[3]);
  const double middleParameter = std::ldexp(1.0, -depth);
  const double diagonal = PointDistance(halved.box.min, halved.box.max);
  // The piece halved here has been halved depth - 1 times before.
  const bool small = diagonal < 0.5 || depth > kMaxBezierHalvings || middleDistance < kPlanarEpsilon;

  bool firstImproved = false, secondImproved = false;
  double firstBest = middleDistance, secondBest = middleDistance, firstParameter = 0, secondParameter = 0;
  if (!small) {
    // A half is searched only when its box lies nearer than the middle point.
    HalvedPiece half;
    HalveWithBox(HalfPiece(halved, 0, kPointBezier), half);
    if (PointToBoxDistance(point, half.box) < middleDistance) {
      firstImproved = SearchHalvedBezier(half, point, depth + 1, firstBest, firstParameter);
    }
    HalveWithBox(HalfPiece(halved, 3, kPointLine), half);
    if (PointToBoxDistance(point, half.box) < middleDistance) {
      secondImproved = SearchHalvedBezier(half, point, depth + 1, secondBest, secondParameter);
      secondParameter += middleParameter;
    }
  }

  // The nearest of the middle point and the halves' results; the second half wins a tie.
  double found = middleDistance, foundParameter = middleParameter;
  if (secondImproved && (!firstImproved || secondBest <= firstBest)) {
    found = secondBest;
    foundParameter = secondParameter;
  } else if (firstImproved) {
    found = firstBest;
    foundParameter = firstParameter;
  }
  if (!(found <= best)) return false;
  best = found;
  parameter = foundParameter;
  return true;
}

}  // namespace

double PointToBoxDistance(const tagsu_dPOINT& point, const tagsu_dBOX& box) {
  const double x = point.x, y = point.y;
  const double minX = box.min.x, minY = box.min.y, maxX = box.max.x, maxY = box.max.y;
  const bool levelWithBox = minY <= y && y <= maxY;
  if (x < minX) {
    if (levelWithBox) return minX - x;
    return GetDistance(x, y, minX, y < minY ? minY : maxY);
  }
  if (x > maxX) {
    if (levelWithBox) return x - maxX;
    return GetDistance(x, y, maxX, y < minY ? minY : maxY);
  }
  if (y < minY) return minY - y;
  if (y > maxY) return y - maxY;
  return 0;
}

double SignedAngleBetweenVectors(const tagsu_dPOINT& origin, const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  const VectorPair pair(origin, a, b);
  if (pair.cross == 0) return 0;
  // Rounding can carry the cosine of nearly parallel vectors just past +-1.
  const double angle = std::acos(std::clamp(pair.Cosine(), -1.0, 1.0));
  return pair.cross > 0 ? -angle : angle;
}

bool TurnOppositeWays(const tagsu_dPOINT& origin, const tagsu_dPOINT& a, const tagsu_dPOINT& b1,
                      const tagsu_dPOINT& b2) {
  // Each angle takes the sign of its cross product, and is 0 where that is 0 or where the cosine comes to 1 or
  // more (or is no number); below 1 the arc cosine is never 0.
  const VectorPair first(origin, a, b1), second(origin, a, b2);
  if (first.cross == 0 || second.cross == 0 || (first.cross > 0) == (second.cross > 0)) return false;
  return first.Cosine() < 1 && second.Cosine() < 1;
}

void BezierPointAt(double t, tagsu_dPOINT& out, std::span<const tagsu_dPOINT, 4> piece) {
  auto along = [t](double a, double b) { return a + (b - a) * t; };
  const double q0x = along(piece[0].x, piece[1].x), q0y = along(piece[0].y, piece[1].y);
  const double q1x = along(piece[1].x, piece[2].x), q1y = along(piece[1].y, piece[2].y);
  const double q2x = along(piece[2].x, piece[3].x), q2y = along(piece[2].y, piece[3].y);
  const double r0x = along(q0x, q1x), r0y = along(q0y, q1y);
  const double r1x = along(q1x, q2x), r1y = along(q1y, q2y);
  out.x = along(r0x, r1x);
  out.y = along(r0y, r1y);
}

void ArcPointAt(std::span<const tagsu_dPOINT, 3> piece, double t, tagsu_dPOINT& out) {
  ArcSweep arc;
  if (!ComputeArcSweep(piece, arc)) {
    out.x = piece[0].x + (piece[2].x - piece[0].x) * t;
    out.y = piece[0].y + (piece[2].y - piece[0].y) * t;
    return;
  }
  const tagsu_dPOINT p = arc.At(t, 0);
  out.x = p.x;
  out.y = p.y;
}

void PathPiecePointAt(const DesignPointList& path, const tagGROUP_INFO& ends, tagsu_dPOINT& out, POSITION position,
                      double t) {
  // The point after `at` within the range; the range's first point after its last. `wrapped` tells which.
  auto next = [&](POSITION at, bool& wrapped) {
    wrapped = at == ends.last;
    if (wrapped) return ends.first;
    path.GetNext(at);
    return at;
  };
  const tagsu_dPOINT& start = path.GetAt(position);
  bool wrapped = false;
  switch (start.kind) {
    case kPointLine:
    case kPointSpline:
    case kPointSpline2: {
      const tagsu_dPOINT& end = path.GetAt(next(position, wrapped));
      out.x = start.x + (end.x - start.x) * t;
      out.y = start.y + (end.y - start.y) * t;
      return;
    }
    case kPointBezier:
    case kPointBezierInRun: {
      const POSITION first = next(position, wrapped);
      if (wrapped) return;
      const POSITION second = next(first, wrapped);
      if (wrapped) return;
      const std::array<tagsu_dPOINT, 4> piece{start, path.GetAt(first), path.GetAt(second),
                                              path.GetAt(next(second, wrapped))};
      BezierPointAt(t, out, piece);
      return;
    }
    case kPointArcStart: {
      const POSITION middle = next(position, wrapped);
      if (wrapped) return;
      const std::array<tagsu_dPOINT, 3> piece{start, path.GetAt(middle), path.GetAt(next(middle, wrapped))};
      ArcPointAt(piece, t, out);
      return;
    }
    default:
      return;
  }
}

bool NearestPointOnBezier(std::span<const tagsu_dPOINT, 4> piece, const tagsu_dPOINT& point, int depth, double& best,
                          double& parameter) {
  HalvedPiece halved;
  HalveWithBox(piece, halved);
  return SearchHalvedBezier(halved, point, depth, best, parameter);
}

void SplitBezierAtMiddle(std::span<const tagsu_dPOINT, 4> piece, DesignPointList& out) {
  std::array<tagsu_dPOINT, 7> halves;
  SplitBezierAtMiddle(piece, halves);
  for (const tagsu_dPOINT& p : halves) out.AddTail(p);
}

void SplitArcAt(std::span<const tagsu_dPOINT, 3> piece, double t, std::span<tagsu_dPOINT, 5> out) {
  const tagsu_dPOINT s = piece[0], e = piece[2];  // copies: out may share storage with the piece
  ArcSweep arc;
  if (!ComputeArcSweep(piece, arc)) {
    const tagsu_dPOINT x = NewPoint(s.x + (e.x - s.x) * t, s.y + (e.y - s.y) * t, kPointArcStart);
    const tagsu_dPOINT firstMiddle = Midpoint(s, x), secondMiddle = Midpoint(x, e);
    out[0] = s;
    out[1] = NewPoint(firstMiddle.x, firstMiddle.y, kPointArcMiddle);
    out[2] = x;
    out[3] = NewPoint(secondMiddle.x, secondMiddle.y, kPointArcMiddle);
    out[4] = e;
    return;
  }
  out[0] = s;
  out[1] = arc.At(t / 2, kPointArcMiddle);
  out[2] = arc.At(t, kPointArcStart);
  out[3] = arc.At(t + (1 - t) / 2, kPointArcMiddle);
  out[4] = e;
}

void SplitArcAtMiddleToList(DesignPointList& list, std::span<const tagsu_dPOINT, 3> piece) {
  std::array<tagsu_dPOINT, 5> parts;
  SplitArcAt(piece, 0.5, parts);
  parts[4].kind = kPointLine;
  list.RemoveAll();
  for (const tagsu_dPOINT& p : parts) list.AddTail(p);
}

}  // namespace kuv
