#include "kuv/formats/polyline_offset.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "kuv/cad/point_math.h"
#include "kuv/cad/polyline_varying_offset.h"
#include "kuv/cad/round.h"
#include "kuv/cad/segment_intersection.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

namespace {

// How far a corner may reach, in offset distances, before it is left open.
constexpr double kCornerReach = 5.0;

bool InExtent(CPoint p, CPoint a, CPoint b) { return cadmath::WithinBox(p, a, b, 0.0); }

double NearerEndDistance(CPoint x, CPoint a, CPoint b) {
  return std::min(cadmath::Distance(x, a), cadmath::Distance(x, b));
}

// Moves the end of segment a-b that is nearer to x away from the other end by `length`.
void LengthenTowards(CPoint& a, CPoint& b, CPoint x, double length) {
  CPoint& moved = cadmath::Distance(a, x) <= cadmath::Distance(b, x) ? a : b;
  const CPoint& fixed = &moved == &a ? b : a;
  const double span = cadmath::Distance(fixed, moved);
  if (span <= 0) return;
  const double f = length / span;
  moved = CPoint(RoundToInt(moved.x + (double(moved.x) - fixed.x) * f),
                 RoundToInt(moved.y + (double(moved.y) - fixed.y) * f));
}

// Joins each moved segment with the next one, in order; each join sees the ends the previous one left.
void JoinSegments(std::vector<CPoint>& points, int distance) {
  const double reach = kCornerReach * std::abs(distance);
  for (std::size_t k = 0; k + 3 < points.size(); k += 2) {
    CPoint& a1 = points[k];
    CPoint& a2 = points[k + 1];
    CPoint& b1 = points[k + 2];
    CPoint& b2 = points[k + 3];
    CPoint x;
    const int code = ClassifySegmentIntersection(a1, a2, b1, b2, x);
    if (code == 0 || code == 3) continue;  // parallel, or turning straight back along the same line
    const bool outsideBoth = !InExtent(x, a1, a2) && !InExtent(x, b1, b2);
    if (outsideBoth && (NearerEndDistance(x, a1, a2) > reach || NearerEndDistance(x, b1, b2) > reach)) {
      LengthenTowards(a1, a2, x, reach);
      LengthenTowards(b1, b2, x, reach);
    } else {
      a2 = x;
      b1 = x;
    }
  }
}

// Ends this close count as one point: the outline is closed.
constexpr double kClosedEndTolerance = 0.0001;
// Ends of an integer offset this close (grid units) make it close on itself.
constexpr double kGridClosingDistance = 5.0;

struct GridBox {
  int minX, minY, maxX, maxY;
};

GridBox BoxOf(const IntPointList& points) {
  GridBox box{0, 0, 0, 0};
  bool first = true;
  for (const CPoint& p : points) {
    if (first) {
      box = {p.x, p.y, p.x, p.y};
      first = false;
      continue;
    }
    box = {std::min(box.minX, p.x), std::min(box.minY, p.y), std::max(box.maxX, p.x), std::max(box.maxY, p.y)};
  }
  return box;
}

bool Encloses(const GridBox& outer, const GridBox& inner) {
  return outer.minX <= inner.minX && outer.minY <= inner.minY && outer.maxX >= inner.maxX &&
         outer.maxY >= inner.maxY;
}

bool IsEndOf(CPoint x, CPoint a, CPoint b) { return x == a || x == b; }

// Cuts out the loop between two passes through a crossing of non-neighbouring segments, until none is left.
void CutLoops(std::vector<CPoint>& points, bool takeEndCrossings) {
  std::size_t i = 0;
  while (i + 3 < points.size()) {
    bool cut = false;
    for (std::size_t j = i + 2; j + 1 < points.size(); ++j) {
      CPoint x;
      if (ClassifySegmentIntersection(points[i], points[i + 1], points[j], points[j + 1], x) != 1) continue;
      if (!takeEndCrossings && (IsEndOf(x, points[i], points[i + 1]) || IsEndOf(x, points[j], points[j + 1]))) {
        continue;
      }
      // points[i + 1 .. j] make the loop; the crossing takes their place.
      points[i + 1] = x;
      points.erase(points.begin() + std::ptrdiff_t(i) + 2, points.begin() + std::ptrdiff_t(j) + 1);
      cut = true;
      break;
    }
    if (!cut) ++i;
  }
}

void RemoveRepeats(std::vector<CPoint>& points) {
  points.erase(std::unique(points.begin(), points.end()), points.end());
}

}  // namespace

void OffsetIntPolyline(const IntPointList& input, int distance, bool side, IntPointList& output) {
  std::vector<CPoint> vertices;
  vertices.reserve(std::size_t(input.GetCount()));
  for (const CPoint& p : input) vertices.push_back(p);
  RemoveRepeats(vertices);

  std::vector<CPoint> moved;
  if (vertices.size() >= 2) {
    moved.reserve(2 * (vertices.size() - 1));
    // The sideways turn by a quarter of a circle, clockwise for the right side in a y-up frame.
    const double turn = side ? -kHalfPi : kHalfPi;
    const double c = std::cos(turn), s = std::sin(turn);
    for (std::size_t k = 1; k < vertices.size(); ++k) {
      const CPoint a = vertices[k - 1], b = vertices[k];
      const double length = cadmath::Distance(a, b);
      const double ux = (double(b.x) - a.x) / length, uy = (double(b.y) - a.y) / length;
      const int ox = RoundToInt((ux * c - uy * s) * distance);
      const int oy = RoundToInt((ux * s + uy * c) * distance);
      moved.emplace_back(a.x + ox, a.y + oy);
      moved.emplace_back(b.x + ox, b.y + oy);
    }
    JoinSegments(moved, distance);
    if (moved.size() >= 4) {
      CutLoops(moved, false);
      CutLoops(moved, true);
    }
    RemoveRepeats(moved);
  }

  output.RemoveAll();
  for (const CPoint& p : moved) output.AddTail(p);
}

void OffsetDesignPolyline(const DesignPointList& input, DesignPointList& output, double distance) {
  IntPointList grid;
  for (const tagsu_dPOINT& p : input) grid.AddTail(CPoint(RoundToInt(p.x * 100), RoundToInt(p.y * 100)));
  IntPointList offset;
  OffsetIntPolyline(grid, RoundToInt(std::fabs(distance) * 100), distance > 0, offset);
  output.RemoveAll();
  for (const CPoint& q : offset) {
    tagsu_dPOINT p;
    p.x = q.x / 100.0;
    p.y = q.y / 100.0;
    output.AddTail(p);
  }
}

void OffsetClosedOutline(int mode, const DesignPointList& outline, DesignPointList& output, BYTE closed,
                         double distance) {
  if (outline.IsEmpty()) return;
  const tagsu_dPOINT& head = outline.GetHead();
  const tagsu_dPOINT& tail = outline.GetTail();
  const bool isClosed = closed != 0 || (std::fabs(head.x - tail.x) <= kClosedEndTolerance &&
                                         std::fabs(head.y - tail.y) <= kClosedEndTolerance);
  IntPointList grid;
  for (const tagsu_dPOINT& p : outline) grid.AddTail(CPoint(RoundToInt(p.x * 100), RoundToInt(p.y * 100)));
  if (isClosed && mode != 1) grid.AddTail(grid.GetHead());

  const double width = RoundToInt(std::fabs(distance) * 100);
  IntPointList sides[2];
  for (int side = 0; side < 2; ++side) {
    IntPointList input = grid;  // the offset drops repeated points from its input
    OffsetPolylineVarying(input, side, sides[side], 1, width, width, kGridClosingDistance);
  }
  const bool firstIsOuter = Encloses(BoxOf(sides[0]), BoxOf(sides[1]));
  const IntPointList& outer = firstIsOuter ? sides[0] : sides[1];
  const IntPointList& inner = firstIsOuter ? sides[1] : sides[0];
  for (const CPoint& q : distance > 0 ? outer : inner) {
    tagsu_dPOINT p;
    p.x = q.x / 100.0;
    p.y = q.y / 100.0;
    output.AddTail(p);
  }
}

}  // namespace kuv
