#include "kuv/geometry/paths/path_proximity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/geometry/points/design_angles.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/curves/curve_evaluation.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/curves/three_point_arcs.h"
#include "kuv/stitch/columnengine/column_rails.h"

namespace kuv {

namespace {

using BezierPiece = std::array<tagsu_dPOINT, 4>;

// Below this the searches take two points as one and a parameter as an end.
constexpr double kCoincident = kPlanarEpsilon;

// Boxes at least this wide are halved further by the subdivision search.
constexpr double kSubdivisionBoxLimit = 0.5;

tagsu_dPOINT PlainPoint(double x, double y) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  return p;
}

void BoxOfPiece(std::span<const tagsu_dPOINT> points, tagsu_dBOX& box) {
  DesignPointList list;
  for (const tagsu_dPOINT& p : points) list.AddTail(p);
  PathToPolylineWithBox(list, box, 0);
}

// The extent of the points themselves (control points included).
tagsu_dBOX ExtentOf(std::span<const tagsu_dPOINT> points) {
  tagsu_dBOX box;
  box.min = PlainPoint(points[0].x, points[0].y);
  box.max = box.min;
  for (const tagsu_dPOINT& p : points.subspan(1)) {
    box.min.x = std::min(box.min.x, p.x);
    box.min.y = std::min(box.min.y, p.y);
    box.max.x = std::max(box.max.x, p.x);
    box.max.y = std::max(box.max.y, p.y);
  }
  box.centre = PlainPoint((box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2);
  return box;
}

// IsPointNearBezier on a piece that `halvings` halvings of the caller's piece produced.
bool NearBezier(std::span<const tagsu_dPOINT, 4> piece, const tagsu_dPOINT& p, double tolerance, double& t,
                tagsu_dPOINT& nearest, int halvings) {
  tagsu_dBOX box;
  BoxOfPiece(piece, box);
  if (!IsPointInBoxWithMargin(tolerance, p, box)) return false;
  if (halvings >= kMaxBezierHalvings) {
    // Taken as flat: its chord decides.
    double along = 0;
    if (!IsPointNearSegment(p, piece[3], piece[0], nearest, tolerance, along)) return false;
    t *= along;
    return true;
  }

  std::array<tagsu_dPOINT, 7> halves;
  columnengine::SplitCubicBezier(halves, piece, 0.5);
  const tagsu_dPOINT& middle = halves[3];
  const double span = t;
  const double toMiddle = PointDistance(p, middle);
  if (toMiddle < tolerance) {
    const double toStart = PointDistance(p, piece[0]), toEnd = PointDistance(p, piece[3]);
    if (toMiddle < toStart && toMiddle < toEnd) {
      nearest = middle;
      t = span / 2;
    } else if (toStart < toEnd) {
      nearest = piece[0];
      t = 0;
    } else {
      nearest = piece[3];
    }
    return true;
  }

  const double half = span / 2;
  if (PointDistance(piece[0], piece[3]) < kCoincident) {
    nearest = middle;
    t = half;
    return true;
  }
  const std::span<const tagsu_dPOINT, 7> parts(halves);
  double first = half;
  if (NearBezier(parts.subspan<0, 4>(), p, tolerance, first, nearest, halvings + 1)) {
    t = first;
    return true;
  }
  double second = half;
  if (NearBezier(parts.subspan<3, 4>(), p, tolerance, second, nearest, halvings + 1)) {
    t = half + second;
    return true;
  }
  return false;
}

bool NearArc(const tagsu_dPOINT& p, double& t, std::span<const tagsu_dPOINT, 3> arc, double tolerance,
             tagsu_dPOINT& nearest) {
  const tagsu_dPOINT &s = arc[0], &m = arc[1], &e = arc[2];
  double cx = 0, cy = 0, radius = 0;
  if (GetThreePointCircle(s.x, m.x, e.x, s.y, m.y, e.y, cx, cy, radius) != 0) {
    return IsPointNearSegment(p, e, s, nearest, tolerance, t);
  }
  if (!(std::fabs(GetDistance(p.x, p.y, cx, cy) - radius) < tolerance)) return false;

  const double a0 = GetVectorAngleAcos(cx, cy, s.x, s.y);
  const double a1 = GetVectorAngleAcos(cx, cy, m.x, m.y);
  const double a2 = GetVectorAngleAcos(cx, cy, e.x, e.y);
  const double q = GetVectorAngleAcos(cx, cy, p.x, p.y);
  double along = 0;
  if (a0 < a2) {
    if (a0 < a1 && a1 < a2) {
      if (q < a0 || q > a2) return false;
      along = (q - a0) / (a2 - a0);
    } else {
      // Clockwise from the start through the angle 0 to the end.
      const double sweep = a2 - a0 - kTwoPi;
      if (q <= a0) {
        along = (q - a0) / sweep;
      } else if (q >= a2) {
        along = (q - a0 - kTwoPi) / sweep;
      } else {
        return false;
      }
    }
  } else if (a2 < a1 && a1 < a0) {
    if (q < a2 || q > a0) return false;
    along = (q - a0) / (a2 - a0);
  } else {
    // Counter-clockwise from the start through the angle 0 to the end.
    const double sweep = a2 - a0 + kTwoPi;
    if (q <= a2) {
      along = (q - a0 + kTwoPi) / sweep;
    } else if (q >= a0) {
      along = (q - a0) / sweep;
    } else {
      return false;
    }
  }
  if (!(along >= 0 && along <= 1)) return false;

  if (along < kCoincident) {
    t = 0;
    nearest = s;
  } else if (1 - along < kCoincident) {
    t = 1;
    nearest = e;
  } else {
    t = along;
    nearest = PlainPoint(cx + radius * std::cos(q), cy + radius * std::sin(q));
  }
  return true;
}

double SubdivisionSearch(std::span<const tagsu_dPOINT, 4> half, const tagsu_dPOINT& p, tagsu_dPOINT& nearest,
                         int halvings);

// One Bezier piece of the subdivision search; best and nearest change only for a point strictly nearer.
void SubdividePiece(std::span<const tagsu_dPOINT, 4> piece, const tagsu_dPOINT& p, int halvings, double& best,
                    tagsu_dPOINT& nearest) {
  DesignPointList split;
  SplitBezierAtMiddle(piece, split);
  std::array<tagsu_dPOINT, 7> halves;
  std::copy(split.begin(), split.end(), halves.begin());
  const tagsu_dBOX box = ExtentOf(halves);
  tagsu_dPOINT onOutline;
  if (!(PointToBoxOutlineDistance(box, p, onOutline) < best)) return;

  // A piece halved kMaxBezierHalvings times is measured like a small one.
  if (PointDistance(box.min, box.max) >= kSubdivisionBoxLimit && halvings < kMaxBezierHalvings) {
    const std::span<const tagsu_dPOINT, 7> parts(halves);
    for (std::span<const tagsu_dPOINT, 4> half : {parts.subspan<0, 4>(), parts.subspan<3, 4>()}) {
      tagsu_dPOINT found;
      const double distance = SubdivisionSearch(half, p, found, halvings + 1);
      if (distance < best) {
        best = distance;
        nearest = found;
      }
    }
    return;
  }
  for (const tagsu_dPOINT& point : halves) {
    switch (point.kind) {
      case kPointLine:
      case kPointBezier:
      case kPointBezierInRun:
      case kPointSpline:
      case kPointSpline2:
        break;
      default:
        continue;
    }
    const double distance = PointDistance(p, point);
    if (distance < best) {
      best = distance;
      nearest = point;
    }
  }
}

// The search of a half as a path of its own: from its first point.
double SubdivisionSearch(std::span<const tagsu_dPOINT, 4> half, const tagsu_dPOINT& p, tagsu_dPOINT& nearest,
                         int halvings) {
  nearest = half[0];
  double best = PointDistance(p, nearest);
  SubdividePiece(half, p, halvings, best, nearest);
  return best;
}

// The three points after `start` in the path, the head standing in for a missing last one on a closed path. False
// when a point is missing; `end` is then null or, when the head stood in, null as well.
bool TakeBezierPiece(const DesignPointList& path, POSITION start, BYTE closed, BezierPiece& piece, POSITION& end) {
  POSITION at = start;
  piece[0] = path.GetNext(at);
  if (at == nullptr) return false;
  piece[1] = path.GetNext(at);
  if (at == nullptr) return false;
  piece[2] = path.GetNext(at);
  end = at;
  if (at != nullptr) {
    piece[3] = path.GetAt(at);
    return true;
  }
  if (!closed) return false;
  piece[3] = path.GetHead();
  return true;
}

}  // namespace

double PointToSegmentDistance(const tagsu_dPOINT& p, const tagsu_dPOINT& a, const tagsu_dPOINT& b,
                              tagsu_dPOINT& nearest) {
  const double alpha = UnsignedAngleAtVertex(p, a, b);
  const double toA = PointDistance(a, p);
  if (alpha >= kHalfPi) {
    nearest = a;
    return toA;
  }
  const double beta = UnsignedAngleAtVertex(p, b, a);
  const double toB = PointDistance(b, p);
  if (alpha == 0 && beta == 0) {
    // On the segment's line, not beyond either end.
    if (PointDistance(a, b) > toA && PointDistance(a, b) > toB) {
      nearest = p;
      return 0;
    }
    nearest = toA <= toB ? a : b;
    return std::min(toA, toB);
  }
  if (beta < kHalfPi) {
    tagsu_dPOINT foot = a;
    PointTowardsAtDistance(b, a, foot, toA * std::cos(alpha));
    nearest = PlainPoint(foot.x, foot.y);
    return toA * std::sin(alpha);
  }
  nearest = b;
  return toB;
}

double PointToBoxOutlineDistance(const tagsu_dBOX& box, const tagsu_dPOINT& p, tagsu_dPOINT& nearest) {
  const tagsu_dPOINT lowLeft = PlainPoint(box.min.x, box.min.y), lowRight = PlainPoint(box.max.x, box.min.y);
  const tagsu_dPOINT highLeft = PlainPoint(box.min.x, box.max.y), highRight = PlainPoint(box.max.x, box.max.y);
  double best = PointToSegmentDistance(p, lowLeft, lowRight, nearest);
  // A later edge wins only when strictly nearer.
  auto tryEdge = [&](const tagsu_dPOINT& from, const tagsu_dPOINT& to) {
    tagsu_dPOINT onEdge;
    const double distance = PointToSegmentDistance(p, from, to, onEdge);
    if (distance < best) {
      best = distance;
      nearest = onEdge;
    }
  };
  tryEdge(lowRight, highRight);
  tryEdge(lowLeft, highLeft);
  tryEdge(highLeft, highRight);
  return best;
}

bool IsPointNearSegment(const tagsu_dPOINT& p, const tagsu_dPOINT& b, const tagsu_dPOINT& a, tagsu_dPOINT& nearest,
                        double tolerance, double& t) {
  tagsu_dPOINT onSegment;
  if (!(PointToSegmentDistance(p, a, b, onSegment) < tolerance)) return false;
  const double length = PointDistance(a, b);
  t = length < kCoincident ? 0 : PointDistance(a, onSegment) / length;
  nearest = onSegment;
  return true;
}

bool IsPointNearBezier(const DesignPointList& piece, const tagsu_dPOINT& p, double tolerance, double& t,
                       tagsu_dPOINT& nearest) {
  if (piece.GetCount() != 4) return false;
  BezierPiece points;
  std::copy(piece.begin(), piece.end(), points.begin());
  return NearBezier(points, p, tolerance, t, nearest, 0);
}

bool IsPointNearArc(const tagsu_dPOINT& p, double& t, const DesignPointList& piece, double tolerance,
                    tagsu_dPOINT& nearest) {
  if (piece.GetCount() != 3) return false;
  std::array<tagsu_dPOINT, 3> arc;
  std::copy(piece.begin(), piece.end(), arc.begin());
  return NearArc(p, t, arc, tolerance, nearest);
}

bool IsPointNearPath(double tolerance, POSITION& position, const DesignPointList& path, BYTE closed,
                     const tagsu_dPOINT& p, double& t, tagsu_dPOINT& nearest) {
  for (POSITION at = path.GetHeadPosition(); at != nullptr; path.GetNext(at)) {
    const tagsu_dPOINT& start = path.GetAt(at);
    bool near = false;
    switch (start.kind) {
      case kPointLine:
      case kPointSpline:
      case kPointSpline2: {
        POSITION next = at;
        path.GetNext(next);
        if (next == nullptr && !closed) return false;
        const tagsu_dPOINT& end = next != nullptr ? path.GetAt(next) : path.GetHead();
        near = IsPointNearSegment(p, end, start, nearest, tolerance, t);
        break;
      }
      case kPointBezier:
      case kPointBezierInRun: {
        BezierPiece points;
        POSITION end = nullptr;
        if (!TakeBezierPiece(path, at, closed, points, end)) return false;
        DesignPointList piece;
        for (const tagsu_dPOINT& point : points) piece.AddTail(point);
        t = 1;
        near = IsPointNearBezier(piece, p, tolerance, t, nearest);
        break;
      }
      case kPointArcStart: {
        POSITION next = at;
        path.GetNext(next);
        if (next == nullptr) return false;
        const tagsu_dPOINT& middle = path.GetNext(next);
        if (next == nullptr && !closed) return false;
        const std::array<tagsu_dPOINT, 3> arc{start, middle, next != nullptr ? path.GetAt(next) : path.GetHead()};
        near = NearArc(p, t, arc, tolerance, nearest);
        break;
      }
      default:
        break;
    }
    if (near) {
      position = at;
      return true;
    }
  }
  return false;
}

double NearestPathPoint(const DesignPointList& path, tagsu_dPOINT& nearest, BYTE closed, const tagsu_dPOINT& p) {
  nearest = path.GetHead();
  double best = PointDistance(p, nearest);
  POSITION at = path.GetHeadPosition();
  while (at != nullptr) {
    const POSITION startPosition = at;
    const tagsu_dPOINT& start = path.GetNext(at);
    switch (start.kind) {
      case kPointLine:
      case kPointSpline:
      case kPointSpline2: {
        if (at == nullptr && !closed) return best;
        const tagsu_dPOINT& end = at != nullptr ? path.GetAt(at) : path.GetHead();
        tagsu_dPOINT onSegment;
        const double distance = PointToSegmentDistance(p, start, end, onSegment);
        if (distance < best) {
          best = distance;
          nearest = onSegment;
        }
        break;  // a closed path's last segment leaves `at` null
      }
      case kPointBezier:
      case kPointBezierInRun: {
        BezierPiece points;
        POSITION end = nullptr;
        if (!TakeBezierPiece(path, startPosition, closed, points, end)) return best;
        DesignPointList piece;
        for (const tagsu_dPOINT& point : points) piece.AddTail(point);
        tagsu_dBOX box;
        PathToPolylineWithBox(piece, box, 0);
        tagsu_dPOINT onOutline;
        if (PointToBoxOutlineDistance(box, p, onOutline) < best) {
          tagsu_dPOINT found;
          const double distance = NearestPathPointBySubdivision(piece, p, found);
          if (distance < best) {
            best = distance;
            nearest = found;
          }
        }
        at = end;
        break;
      }
      default:
        break;
    }
  }
  return best;
}

double NearestPathPointBySubdivision(const DesignPointList& path, const tagsu_dPOINT& p, tagsu_dPOINT& nearest) {
  nearest = path.GetHead();
  double best = PointDistance(p, nearest);
  POSITION at = path.GetHeadPosition();
  while (at != nullptr) {
    BezierPiece piece;
    POSITION end = nullptr;
    if (!TakeBezierPiece(path, at, 1, piece, end)) break;
    SubdividePiece(piece, p, 0, best, nearest);
    at = end;
  }
  return best;
}

}  // namespace kuv
