#include "kuv/geometry/columns/column_vectors.h"

#include <cmath>
#include <cstdlib>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv::railgeom {

namespace {

constexpr double kRepeatTolerance = 0.001;
constexpr double kLineTolerance = 0.0001;
constexpr double kDegreesPerRadian = 180.0 / kPi;

bool DiffersBy(const tagsu_dPOINT& a, const tagsu_dPOINT& b, double tolerance) {
  return std::fabs(a.x - b.x) > tolerance || std::fabs(a.y - b.y) > tolerance;
}

double IntoHalfTurn(double radians) {
  if (radians > kPi) return radians - kTwoPi;
  if (radians < -kPi) return radians + kTwoPi;
  return radians;
}

void SetXY(tagsu_dPOINT& p, double x, double y) {
  p.x = x;
  p.y = y;
}

tagsu_dPOINT WithKindCleared(tagsu_dPOINT p) {
  p.kind = 0;
  return p;
}

void AppendStraightPiece(const tagsu_dPOINT& a, const tagsu_dPOINT& b, std::vector<tagPathPiece>& pieces) {
  tagPathPiece& piece = pieces.emplace_back();
  piece.kind = kPieceStraight;
  piece.points = {WithKindCleared(a), WithKindCleared(b)};
}

void AppendPiece(const DesignPointVector& points, std::size_t first, std::size_t last, int kind,
                 std::vector<tagPathPiece>& pieces) {
  tagPathPiece& piece = pieces.emplace_back();
  piece.kind = kind;
  piece.points.assign(points.begin() + std::ptrdiff_t(first), points.begin() + std::ptrdiff_t(last) + 1);
}

}  // namespace

void AppendListToPointVector(const DesignPointList& list, DesignPointVector& points) {
  points.reserve(points.size() + std::size_t(list.GetCount()));
  for (const tagsu_dPOINT& p : list) points.push_back(p);
}

void AppendPointVectorToList(DesignPointList& list, const DesignPointVector& points) {
  for (const tagsu_dPOINT& p : points) list.AddTail(p);
}

void RemoveRepeatedPoints(DesignPointVector& points) {
  if (points.size() < 2) return;
  const tagsu_dPOINT last = points.back();
  std::size_t kept = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    if (DiffersBy(points[i], points[i + 1], kRepeatTolerance)) points[kept++] = points[i];
  }
  if (kept == 0 || DiffersBy(last, points[kept - 1], kRepeatTolerance)) points[kept++] = last;
  points.resize(kept);
}

void RemoveRepeatedRailPoints(DesignPointVector& first, double length, DesignPointVector& second) {
  const std::size_t n = first.size();
  if (n != second.size() || n < 2) return;
  const double t = 0.3 * length;
  std::size_t kept = 0;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (DiffersBy(first[i], first[i + 1], t) || DiffersBy(second[i], second[i + 1], t)) {
      first[kept] = first[i];
      second[kept] = second[i];
      ++kept;
    }
  }
  if (kept == 0) return;
  // The last pair either follows the kept ones or takes the place of a kept pair that lies too close to it.
  if (!DiffersBy(first[n - 1], first[kept - 1], t) && !DiffersBy(second[n - 1], second[kept - 1], t)) --kept;
  first[kept] = first[n - 1];
  second[kept] = second[n - 1];
  ++kept;
  first.resize(kept);
  second.resize(kept);
}

void GetPointVectorLength(const DesignPointVector& points, double& length) {
  length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += PointDistance(points[i - 1], points[i]);
}

double DistanceBetweenPoints(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return PointDistance(a, b); }

void MakeLineEquation(const tagsu_dPOINT& first, const tagsu_dPOINT& second, tagLineEquation& line) {
  line.first = first;
  line.second = second;
  // Both flags are set afresh so that a reused record never keeps a stale one.
  line.vertical = 0;
  line.horizontal = 0;
  if (std::fabs(first.x - second.x) < kLineTolerance) {
    line.vertical = 1;
  } else if (std::fabs(first.y - second.y) < kLineTolerance) {
    line.horizontal = 1;
    line.slope = 0;
    line.intercept = first.y;
  } else {
    line.slope = (first.y - second.y) / (first.x - second.x);
    line.intercept = first.y - first.x * line.slope;
  }
}

double DistanceToLineEquation(const tagLineEquation& line, const tagsu_dPOINT& point) {
  if (line.vertical) return std::fabs(line.first.x - point.x);
  if (line.horizontal) return std::fabs(line.first.y - point.y);
  return std::fabs(line.slope * point.x - point.y + line.intercept) / std::sqrt(line.slope * line.slope + 1);
}

bool FindPointNearLine(const tagLineEquation& line, const DesignPointVector& points, tagsu_dPOINT& found, int& index) {
  return FindPointNearLineFrom(line, points, 0, found, index);
}

bool FindPointNearLineFrom(const tagLineEquation& line, const DesignPointVector& points, int start,
                           tagsu_dPOINT& found, int& index) {
  double best = 10;
  const int count = int(points.size());
  for (int i = start < 0 ? 0 : start; i < count; ++i) {
    const double g = DistanceToLineEquation(line, points[std::size_t(i)]);
    if (g >= best) continue;
    best = g;
    found = points[std::size_t(i)];
    index = i;
    // A close point whose successor does not come nearer is the local minimum wanted.
    if (g < 1 && i + 1 < count && g <= DistanceToLineEquation(line, points[std::size_t(i) + 1])) return true;
  }
  return false;
}

bool IntersectLineWithSegment(const tagsu_dPOINT& p1, const tagsu_dPOINT& p2, const tagsu_dPOINT& q1,
                              tagsu_dPOINT& out, const tagsu_dPOINT& q2) {
  const double qdx = q2.x - q1.x;
  const double qdy = q1.y - q2.y;
  const double pdx = p2.x - p1.x;
  const double pdy = p1.y - p2.y;
  if (qdx * pdy == qdy * pdx) return false;
  const double l = q2.y * qdx + q2.x * qdy;
  const double m = p2.y * pdx + p2.x * pdy;
  const double o = qdy * pdx - qdx * pdy;
  const double x = (pdx * l - qdx * m) / o;
  const double y = (qdy * m - pdy * l) / o;
  SetXY(out, x, y);
  return (x - q1.x) * (x - q2.x) <= 0.001 && (y - q1.y) * (y - q2.y) <= 0.001;
}

void PerpendicularPairAt(double w, const tagsu_dPOINT& a, const tagsu_dPOINT& b, tagsu_dPOINT& left,
                         tagsu_dPOINT& right) {
  tagLineEquation line;
  MakeLineEquation(a, b, line);
  if (line.vertical) {
    if (a.y > b.y) {
      SetXY(left, a.x + w, a.y);
      SetXY(right, a.x - w, a.y);
    } else {
      SetXY(left, a.x - w, a.y);
      SetXY(right, a.x + w, a.y);
    }
  } else if (line.horizontal) {
    if (a.x < b.x) {
      SetXY(left, a.x, a.y + w);
      SetXY(right, a.x, a.y - w);
    } else {
      SetXY(left, a.x, a.y - w);
      SetXY(right, a.x, a.y + w);
    }
  } else {
    const double m = -1 / line.slope;
    const double dx = std::sqrt(w * w / (m * m + 1));
    const double dy = m * dx;
    if (a.y > b.y) {
      SetXY(left, a.x + dx, a.y + dy);
      SetXY(right, a.x - dx, a.y - dy);
    } else {
      SetXY(left, a.x - dx, a.y - dy);
      SetXY(right, a.x + dx, a.y + dy);
    }
  }
}

void BuildPerpendicularRecords(const DesignPointVector& points, double w, std::vector<tagColumnRib>& ribs) {
  const std::size_t n = points.size();
  ribs.reserve(ribs.size() + n);
  for (std::size_t i = 0; i < n; ++i) {
    tagsu_dPOINT towards = i + 1 < n ? points[i + 1] : points[i];
    if (i + 1 == n && n >= 2) SetXY(towards, 2 * points[i].x - points[i - 1].x, 2 * points[i].y - points[i - 1].y);
    tagColumnRib& rib = ribs.emplace_back();
    rib.ptCentre = points[i];
    PerpendicularPairAt(w, points[i], towards, rib.ptSide2, rib.ptSide1);
    rib.dTurn = double(i);
  }
}

void GetDirectionAngle(const tagsu_dPOINT& a, const tagsu_dPOINT& b, double& angle) {
  angle = GetDirectionAngle(a, b);
}

double GetDirectionAngle(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  const double t = IntoHalfTurn(kHalfPi - std::atan2(a.x - b.x, a.y - b.y));
  const double degrees = std::fabs(t) * kDegreesPerRadian;
  return a.y < b.y ? degrees : -degrees;
}

void GetLineInclination(const tagsu_dPOINT& a, const tagsu_dPOINT& b, double& angle) {
  // Measured on the vector that leaves the point with the larger y.
  angle = std::fabs(a.y > b.y ? GetDirectionAngle(b, a) : GetDirectionAngle(a, b));
}

void GetVertexAngle(const tagsu_dPOINT& a, const tagsu_dPOINT& v, const tagsu_dPOINT& b, double& angle) {
  const double t = std::atan2(a.y - v.y, a.x - v.x) - std::atan2(b.y - v.y, b.x - v.x);
  angle = std::fabs(IntoHalfTurn(t)) * kDegreesPerRadian;
}

void SplitPointVectorIntoPieces(const DesignPointVector& points, std::vector<tagPathPiece>& pieces) {
  const std::size_t count = points.size();
  std::size_t j = 1;
  while (j < count) {
    std::size_t next = j + 1;
    const BYTE kind = points[j].kind;
    if (points[j - 1].kind == kPointLine && kind != kPointSpline) AppendStraightPiece(points[j - 1], points[j], pieces);
    if (kind == kPointBezierControl) {
      if (j + 2 < count && points[j + 1].kind == kPointBezierControl) {
        AppendPiece(points, j - 1, j + 2, kPieceBezier, pieces);
        next = j + 2;
      } else if (j + 1 < count && points[j + 1].kind != kPointBezierControl) {
        AppendStraightPiece(points[j - 1], points[j + 1], pieces);
      }
    } else if (kind == kPointArcMiddle) {
      if (j + 1 < count) AppendPiece(points, j - 1, j + 1, kPieceArc, pieces);
    } else if (kind == kPointSpline) {
      std::size_t lastSpline = j;
      while (lastSpline + 1 < count && points[lastSpline + 1].kind == kPointSpline) ++lastSpline;
      const std::size_t end = lastSpline + 1 < count ? lastSpline + 1 : lastSpline;
      AppendPiece(points, j - 1, end, kPieceSpline, pieces);
      next = lastSpline + 1;
    }
    j = next;
  }
}

void GetPairAngleSteps(const std::vector<tagRailPair>& pairs, std::vector<double>& steps) {
  for (std::size_t k = 0; k + 1 < pairs.size(); ++k) {
    const double from = pairs[k].angle;
    const double to = pairs[k + 1].angle;
    const double x = to - from;
    if (std::fabs(x) > 100) {
      steps.push_back(from < to ? 180 - x : x + 180);
    } else {
      steps.push_back(x);
    }
  }
}

void FindTurnLimitIndex(int& index, const std::vector<double>& steps) {
  index = 0;
  const int count = int(steps.size());
  double sum = 0;
  for (int i = 0; i + 1 < count; ++i) {
    sum += std::fabs(steps[std::size_t(i)]);
    if (sum <= 120) continue;
    const int candidate = i + 1;
    const int result = i >= 29 ? int(candidate + candidate * 0.2) : i + 7;
    index = result > count ? 0 : result;
    return;
  }
}

void GetFillOrder(int n, std::vector<int>& order) {
  switch (n) {
    case 3: order.insert(order.end(), {1}); break;
    case 4: order.insert(order.end(), {1, 2}); break;
    case 5: order.insert(order.end(), {2, 1, 3}); break;
    case 6: order.insert(order.end(), {2, 1, 3, 4}); break;
    case 7: order.insert(order.end(), {3, 1, 2, 4, 5}); break;
    case 8: order.insert(order.end(), {3, 1, 2, 5, 4, 6}); break;
    case 9: order.insert(order.end(), {4, 2, 6, 1, 3, 5, 7}); break;
    default: break;
  }
}

}  // namespace kuv::railgeom
