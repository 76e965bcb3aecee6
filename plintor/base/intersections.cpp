#include "plintor/base/intersections.h"

#include <algorithm>
#include <cmath>

#include "plintor/base/angles.h"
#include "plintor/base/distances.h"
#include "plintor/base/matrix.h"
#include "plintor/base/points.h"

namespace plintor {

namespace {

constexpr double kParallel = 1e-15;
constexpr double kRangeWidening = 1e-7;

// The two segments in doubles with their slopes and intercepts (valid only for the non-vertical ones).
struct SegmentPair {
  double x1, y1, x2, y2, x3, y3, x4, y4;
  bool aVertical, bVertical;
  double hA, lA, hB, lB;

  SegmentPair(POINT a1, POINT a2, POINT b1, POINT b2)
      : x1(a1.x),
        y1(a1.y),
        x2(a2.x),
        y2(a2.y),
        x3(b1.x),
        y3(b1.y),
        x4(b2.x),
        y4(b2.y),
        aVertical(a1.x == a2.x),
        bVertical(b1.x == b2.x),
        hA(0),
        lA(0),
        hB(0),
        lB(0) {
    if (!aVertical) {
      hA = (y2 - y1) / (x2 - x1);
      lA = y1 - x1 * hA;
    }
    if (!bVertical) {
      hB = (y4 - y3) / (x4 - x3);
      lB = y3 - x3 * hB;
    }
  }

  // Inside both segments' ranges, widened a little against rounding.
  bool Contains(double x, double y) const {
    auto within = [](double v, double a, double b) {
      return v >= std::min(a, b) - kRangeWidening && v <= std::max(a, b) + kRangeWidening;
    };
    return within(x, x1, x2) && within(y, y1, y2) && within(x, x3, x4) && within(y, y3, y4);
  }
};

// Where the two segments would cross, or why they do not.
enum class Candidate { None, Point, Overlap };

Candidate SetCandidate(double px, double py, double& x, double& y) {
  x = px;
  y = py;
  return Candidate::Point;
}

// The candidate crossing shared by the crossing tests. With markOverlap, collinear slanted and collinear
// vertical segments are reported as Overlap instead of None.
Candidate FindCandidate(const SegmentPair& s, bool markOverlap, double& x, double& y) {
  if (!s.aVertical && !s.bVertical) {
    if (std::fabs(s.hA - s.hB) < kParallel) {
      if (PointLineDistanceD(s.x1, s.y1, s.x3, s.y3, s.x4, s.y4) < 1) {
        if (s.y1 == s.y2) return SetCandidate(s.x1, s.y1, x, y);
        if (s.y3 == s.y4) return SetCandidate(s.x3, s.y3, x, y);
        return markOverlap ? Candidate::Overlap : Candidate::None;
      }
      return Candidate::None;
    }
    x = (s.lB - s.lA) / (s.hA - s.hB);
    y = s.lA + s.hA * x;
    return Candidate::Point;
  }
  if (s.aVertical && s.bVertical) {
    if (s.x1 != s.x3) return Candidate::None;
    if (s.y1 == s.y2) return SetCandidate(s.x1, s.y1, x, y);
    if (s.y3 == s.y4) return SetCandidate(s.x3, s.y3, x, y);
    return markOverlap ? Candidate::Overlap : Candidate::None;
  }
  if (s.aVertical) {
    x = s.x1;
    y = s.hB * x + s.lB;
  } else {
    x = s.x3;
    y = s.hA * x + s.lA;
  }
  return Candidate::Point;
}

// Collinear segments: 2 when an end of either lies on the other's projection, else 1.
int OverlapKind(POINT a1, POINT a2, POINT b1, POINT b2) {
  if (ProjectionPosition(a1.x, a1.y, b1.x, b1.y, b2.x, b2.y) == POS_INSIDE ||
      ProjectionPosition(a2.x, a2.y, b1.x, b1.y, b2.x, b2.y) == POS_INSIDE ||
      ProjectionPosition(b1.x, b1.y, a1.x, a1.y, a2.x, a2.y) == POS_INSIDE ||
      ProjectionPosition(b2.x, b2.y, a1.x, a1.y, a2.x, a2.y) == POS_INSIDE)
    return LINES_COLLINEAR_OVERLAP;
  return LINES_COLLINEAR_APART;
}

// Lines on one another: a horizontal segment (or a single point) of A, else of B, is the meeting point;
// otherwise whether the segments overlap.
int CollinearKind(POINT a1, POINT a2, POINT b1, POINT b2, POINT& out) {
  if (a1.y == a2.y) {
    out = a1;
    return LINES_CROSS;
  }
  if (b1.y == b2.y) {
    out = b1;
    return LINES_CROSS;
  }
  return OverlapKind(a1, a2, b1, b2);
}

}  // namespace

int IntervalOverlap(double a, double b, double c, double d, double& lo, double& hi) {
  lo = std::max(std::min(a, b), std::min(c, d));
  hi = std::min(std::max(a, b), std::max(c, d));
  return hi >= lo ? 1 : 0;
}

int IntervalPosition(double v, double a, double b) {
  if (a == b) return v == a ? POS_INSIDE : POS_BEFORE_FIRST;
  if (v >= std::min(a, b) && v <= std::max(a, b)) return POS_INSIDE;
  return std::fabs(v - b) > std::fabs(v - a) ? POS_BEFORE_FIRST : POS_AFTER_SECOND;
}

int ProjectionPosition(int px, int py, int x1, int y1, int x2, int y2) {
  if (x1 == x2) return IntervalPosition(py, y1, y2);
  if (y1 == y2) return IntervalPosition(px, x1, x2);
  // Turned so that the segment lies along the x axis; then only the x values matter.
  const double h = VectorAngleInModeD(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1, AXIS_Y_UP);
  double qx = px, qy = py, ax = x1, ay = y1, bx = x2, by = y2;
  RotateDPoint(qx, qy, -h);
  RotateDPoint(ax, ay, -h);
  RotateDPoint(bx, by, -h);
  if (qx >= std::min(ax, bx) && qx <= std::max(ax, bx)) return POS_INSIDE;
  return std::fabs(qx - bx) > std::fabs(qx - ax) ? POS_BEFORE_FIRST : POS_AFTER_SECOND;
}

int SegmentIntersectionPoint(POINT a1, POINT a2, POINT b1, POINT b2, POINT& out) {
  const SegmentPair s(a1, a2, b1, b2);
  double x = 0, y = 0;
  if (FindCandidate(s, false, x, y) != Candidate::Point || !s.Contains(x, y)) return 0;
  out = MakePointRounded(x, y);
  return 1;
}

int SegmentsIntersect(POINT a1, POINT a2, POINT b1, POINT b2) {
  const SegmentPair s(a1, a2, b1, b2);
  double x = 0, y = 0;
  switch (FindCandidate(s, true, x, y)) {
    case Candidate::Point: return s.Contains(x, y) ? 1 : 0;
    case Candidate::None: return 0;
    case Candidate::Overlap: break;
  }
  // B's box in B's own order of ends, not sorted.
  auto inBox = [&](const POINT& p) { return p.x >= b1.x && p.x <= b2.x && p.y >= b1.y && p.y <= b2.y; };
  return inBox(a1) || inBox(a2) ? 1 : 0;
}

int LineIntersectionKind(POINT a1, POINT a2, POINT b1, POINT b2, POINT& out) {
  const SegmentPair s(a1, a2, b1, b2);
  double x = 0, y = 0;
  if (s.aVertical && s.bVertical) {
    if (a1.x != b1.x) return LINES_PARALLEL;
    return CollinearKind(a1, a2, b1, b2, out);
  }
  if (s.aVertical) {
    x = s.x1;
    y = s.hB * s.x1 + s.lB;
  } else if (s.bVertical) {
    x = s.x3;
    y = s.hA * s.x3 + s.lA;
  } else if (std::fabs(s.hA - s.hB) < kParallel) {
    if (PointLineDistance(a1.x, a1.y, b1.x, b1.y, b2.x, b2.y) >= 1) return LINES_PARALLEL;
    return CollinearKind(a1, a2, b1, b2, out);
  } else {
    x = (s.lB - s.lA) / (s.hA - s.hB);
    y = s.lA + s.hA * x;
  }
  if (std::fabs(x) >= 2147483647.0 || std::fabs(y) >= 2147483647.0) return LINES_CROSS_OUT_OF_RANGE;
  out = MakePointRounded(x, y);
  return LINES_CROSS;
}

}  // namespace plintor
