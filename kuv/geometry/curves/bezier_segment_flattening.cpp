#include "kuv/geometry/curves/bezier_segment_flattening.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kuv/geometry/curves/cube_bezier.h"
#include "kuv/geometry/paths/outline_bounds.h"
#include "kuv/geometry/paths/path_proximity.h"
#include "platform/base/exceptions.h"

namespace kuv {

namespace {

constexpr double kHitTestTolerance = 10;  // tenths: one design unit

// Half away from zero.
std::int32_t RoundAway(double v) { return std::int32_t(std::trunc(v + (v > 0 ? 0.5 : v < 0 ? -0.5 : 0))); }
// Tenths of a design unit.
std::int32_t ToTenths(double v) { return RoundAway(v * 10); }

// The segment in tenths from its control-point box's minimum corner; false for a segment that is not four points.
bool SegmentInTenths(const DesignPointList& segment, double& originX, double& originY,
                     std::array<std::int32_t, 8>& tenths) {
  if (segment.GetCount() != 4) return false;
  OutlineBox box;
  AccumulateOutlineBounds(segment, 0, 1, box);
  if (box.first) return false;
  originX = box.minX;
  originY = box.minY;
  size_t k = 0;
  for (const tagsu_dPOINT& p : segment) {
    tenths[k++] = ToTenths(p.x - originX);
    tenths[k++] = ToTenths(p.y - originY);
  }
  return true;
}

void FlattenSegment(const DesignPointList& segment, double tolerance, DesignPointList& out, BYTE mark) {
  double originX = 0, originY = 0;
  std::array<std::int32_t, 8> tenths{};
  if (!SegmentInTenths(segment, originX, originY, tenths)) return;
  AppendFlattenedBezier(out, originX, originY, mark, tenths, 10 * tolerance);
}

CubeBezier CurveOf(std::span<const std::int32_t, 8> t, double tolerance) {
  return CubeBezier(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], tolerance);
}

}  // namespace

void AppendFlattenedBezier(DesignPointList& out, double originX, double originY, BYTE mark,
                           std::span<const std::int32_t, 8> tenths, double tolerance) {
  CubeBezier curve = CurveOf(tenths, tolerance);
  if (!curve.Flatten()) return;
  for (const dBPoint& p : curve.Points()) {
    tagsu_dPOINT point;
    point.x = p.x / 10 + originX;
    point.y = p.y / 10 + originY;
    point.mark = mark ? 1 : 0;
    out.AddTail(point);
  }
}

void FlattenBezierSegment(const DesignPointList& segment, double tolerance, DesignPointList& out) {
  FlattenSegment(segment, tolerance, out, 0);
}

void FlattenBezierSegmentMarked(const DesignPointList& segment, DesignPointList& out, double tolerance) {
  FlattenSegment(segment, tolerance, out, 1);
}

std::vector<CPoint> FlattenBezierToIntPoints(std::span<const std::int32_t, 8> tenths, double tolerance) {
  std::vector<CPoint> points;
  CubeBezier curve = CurveOf(tenths, tolerance);
  if (!curve.Flatten()) return points;
  points.reserve(curve.Points().size());
  for (const dBPoint& p : curve.Points()) points.emplace_back(RoundAway(p.x), RoundAway(p.y));
  return points;
}

int IsPointNearBezierSegment(const DesignPointList& segment, double x, double y, double limit) {
  double originX = 0, originY = 0;
  std::array<std::int32_t, 8> tenths{};
  if (!SegmentInTenths(segment, originX, originY, tenths)) return 0;
  const std::vector<CPoint> points = FlattenBezierToIntPoints(tenths, kHitTestTolerance);
  tagsu_dPOINT q;
  q.x = x;
  q.y = y;
  const auto back = [&](const CPoint& p) {
    tagsu_dPOINT d;
    d.x = p.x / 10.0 + originX;
    d.y = p.y / 10.0 + originY;
    return d;
  };
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    tagsu_dPOINT nearest;
    if (PointToSegmentDistance(q, back(points[i]), back(points[i + 1]), nearest) < limit) return 1;
  }
  return 0;
}

int ComputeSpiralBezierPoints(int turns, std::span<CPoint> out, int givenPitch, int ax, int ay, int bx, int by,
                              double stepX, double stepY) {
  const int n = turns;
  if (n < 1) return 0;
  if (out.size() < size_t(12) * n + 1) throw CInvalidArgException();
  double hx = 0, hy = 0;
  if (givenPitch) {
    hx = stepX * 10 * 10;
    hy = stepY * 10 * 10;
    bx = RoundAway(ax + 4.0 * n * hx);
    by = RoundAway(ay + (4.0 * n - 1) * hy);
  } else {
    hx = double(bx - ax) / (4.0 * n);
    hy = double(by - ay) / (4.0 * n - 1);
  }
  // The vertices run outwards from the centre, one on each half-axis per quarter turn.
  std::vector<CPoint> vertices;
  vertices.reserve(size_t(4) * n + 1);
  const int centreX = (ax + bx) / 2;
  vertices.emplace_back(centreX, std::int32_t(ay + std::trunc((2.0 * n - 1) * hy)));
  for (int k = n - 1; k >= 0; --k) {
    vertices.emplace_back(std::int32_t(ax + (2.0 * n - 1) * hx), std::int32_t(ay + 2.0 * k * hy));
    vertices.emplace_back(std::int32_t(ax + 2.0 * k * hx), std::int32_t(ay + (2.0 * n - 1) * hy));
    vertices.emplace_back(centreX, std::int32_t(by - 2.0 * k * hy));
    vertices.emplace_back(std::int32_t(bx - 2.0 * k * hx), std::int32_t(ay + (2.0 * n - 1) * hy));
  }
  const auto control = [](int corner, int end) {
    return std::int32_t(0.5555555555555556 * corner + 0.4444444444444444 * end);
  };
  size_t w = 0;
  out[w++] = vertices[0];
  for (size_t q = 0; q + 1 < vertices.size(); ++q) {
    const CPoint p = vertices[q], e = vertices[q + 1];
    const CPoint corner = q % 2 == 0 ? CPoint(p.x, e.y) : CPoint(e.x, p.y);
    out[w++] = CPoint(control(corner.x, p.x), control(corner.y, p.y));
    out[w++] = CPoint(control(corner.x, e.x), control(corner.y, e.y));
    out[w++] = e;
  }
  return int(w);
}

void BuildSpiralCurve(double firstX, double firstY, int turns, DesignPointList& out, double secondX, double secondY,
                      int givenPitch, double pitchX, double pitchY) {
  out.RemoveAll();
  if (turns < 1) return;
  // Twelve points per turn must fit an int count.
  if (turns > (INT32_MAX - 1) / 12) throw CMemoryException();
  const std::int32_t ax = ToTenths(firstX), ay = ToTenths(firstY);
  const std::int32_t bx = ToTenths(secondX), by = ToTenths(secondY);
  const std::int32_t mx = std::min(ax, bx), my = std::min(ay, by);
  const double originX = std::min(firstX, secondX), originY = std::min(firstY, secondY);
  std::vector<CPoint> points(size_t(12) * turns + 1, CPoint(0, 0));
  const int count = ComputeSpiralBezierPoints(turns, points, givenPitch, ax - mx, ay - my, bx - mx, by - my,
                                              givenPitch ? pitchX / 2 : pitchX, givenPitch ? pitchY / 2 : pitchY);
  if (count < 3) return;
  for (int i = 0; i < count; ++i) {
    tagsu_dPOINT p;
    p.x = originX + points[size_t(i)].x / 10.0;
    p.y = originY + points[size_t(i)].y / 10.0;
    p.kind = i == 0 ? kPointIgnored : ((i % 3) == 0 ? kPointNoPiece15 : kPointCurveLeadIn);
    out.AddTail(p);
  }
}

}  // namespace kuv
