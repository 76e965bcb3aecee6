#include "kuv/cad/polyline_varying_offset.h"

#include <cmath>
#include <vector>

#include "kuv/cad/line_distance.h"
#include "kuv/cad/line_segment.h"
#include "kuv/cad/point_math.h"
#include "kuv/cad/polyline_cleanup.h"
#include "kuv/cad/polyline_loops.h"
#include "kuv/cad/polyline_measure.h"
#include "kuv/cad/round.h"
#include "kuv/cad/segment_intersection.h"

namespace kuv {

namespace {

// Ends closer than this (squared: 5 units) are merged at their midpoint.
constexpr double kMergeDistanceSquared = 25.0;
// Corners sharper than 5 degrees take the midpoint instead of a far-away crossing.
const double kHairpinCosine = std::cos(0.08726646259972222);
// Below this many segments the threads cost more than they save.
constexpr int kParallelSegments = 256;

CPoint Start(const CLineSegment& s) { return CPoint(s.m_nStartX, s.m_nStartY); }
CPoint End(const CLineSegment& s) { return CPoint(s.m_nEndX, s.m_nEndY); }

CLineSegment Segment(CPoint start, CPoint end) { return CLineSegment(start.x, start.y, end.x, end.y); }

double Cross(CPoint a1, CPoint a2, CPoint b1, CPoint b2) {
  return (double(a2.x) - a1.x) * (double(b2.y) - b1.y) - (double(a2.y) - a1.y) * (double(b2.x) - b1.x);
}

CPoint Midpoint(CPoint a, CPoint b) {
  return CPoint(RoundToInt((double(a.x) + b.x) / 2), RoundToInt((double(a.y) + b.y) / 2));
}

// The cosine of the angle at X between the rays towards A and towards B; NaN when X lies on A or B.
double CosineAt(CPoint x, CPoint a, CPoint b) {
  const double xa = cadmath::DistanceSquared(a, x);
  const double xb = cadmath::DistanceSquared(b, x);
  const double ab = cadmath::DistanceSquared(a, b);
  return (xa + xb - ab) / (2 * std::sqrt(xa * xb));
}

// The segment moved to the side, each end by the magnitude of its own offset.
CLineSegment OffsetSegment(const CLineSegment& source, double startOffset, double endOffset, int side) {
  const CPoint s = Start(source), e = End(source);
  if (s == e) return source;
  const LONG dx = e.x - s.x, dy = e.y - s.y;
  const LONG sign = side == 0 ? 1 : -1;
  const CPoint step(-sign * dy, sign * dx);
  return Segment(PointTowardsAtDistance(s, CPoint(s.x + step.x, s.y + step.y), std::fabs(startOffset)),
                 PointTowardsAtDistance(e, CPoint(e.x + step.x, e.y + step.y), std::fabs(endOffset)));
}

// Joins the end `a1` of one offset segment (a0 -> a1) with the start `b0` of the next (b0 -> b1).
void JoinInterior(CPoint a0, CPoint& a1, CPoint& b0, CPoint b1) {
  if (cadmath::DistanceSquared(a1, b0) < kMergeDistanceSquared) {
    a1 = b0 = Midpoint(a1, b0);
    return;
  }
  if (a0 == a1 || b0 == b1 || std::fabs(Cross(b0, b1, a0, a1)) < 1) return;
  const CPoint x = IntersectLinesThroughPointsInt(a1, b1, a0, b0);
  if (ParamAlongSegmentInt(x, a0, a1) <= 0 || ParamAlongSegmentInt(x, b0, b1) >= 1) return;
  a1 = b0 = CosineAt(x, a0, b1) > kHairpinCosine ? Midpoint(a1, b0) : x;
}

// Joins the last offset segment (l0 -> l1) with the first (f0 -> f1) of a closed polyline, only where both must be
// lengthened to meet.
void JoinClosing(CPoint& f0, CPoint f1, CPoint l0, CPoint& l1) {
  if (cadmath::DistanceSquared(l1, f0) < kMergeDistanceSquared) {
    f0 = l1 = Midpoint(l1, f0);
    return;
  }
  if (f0 == f1 || l0 == l1 || std::fabs(Cross(f0, f1, l0, l1)) < 1) return;
  const CPoint x = IntersectLinesThroughPointsInt(f1, l1, f0, l0);
  const bool beforeFirst = x == f0 || ParamAlongSegmentInt(x, f0, f1) < 0;
  const bool afterLast = x == l1 || ParamAlongSegmentInt(x, l0, l1) > 1;
  if (!beforeFirst || !afterLast) return;
  f0 = l1 = CosineAt(x, f1, l0) > kHairpinCosine ? Midpoint(l1, f0) : x;
}

}  // namespace

void OffsetPolylineVarying(IntPointList& input, int side, IntPointList& output, int removeLoops, double startOffset,
                           double endOffset, double closingDistance) {
  RemoveDuplicatePoints(input);
  if (input.GetCount() < 2) {
    if (&output != &input) output = input;
    return;
  }
  const std::vector<CPoint> points(input.begin(), input.end());
  const CPoint first = points.front(), last = points.back();
  const bool closed = first == last || cadmath::DistanceSquared(first, last) < closingDistance * closingDistance;

  const std::size_t n = points.size() - 1;
  std::vector<CLineSegment> sources(n);
  std::vector<double> startOffsets(n, startOffset);
  std::vector<double> endOffsets(n, startOffset);
  for (std::size_t k = 0; k < n; ++k) sources[k] = Segment(points[k], points[k + 1]);
  if (endOffset != startOffset) {
    double length = 0;
    PolylineLength(input, length);
    const double growth = (endOffset - startOffset) / length;
    for (std::size_t k = 0; k < n; ++k) {
      endOffsets[k] = startOffsets[k] + cadmath::Distance(points[k], points[k + 1]) * growth;
      if (k + 1 < n) startOffsets[k + 1] = endOffsets[k];
    }
  }

  std::vector<CLineSegment> moved(n);
  const int count = int(n);
#pragma omp parallel for schedule(static) if (count >= kParallelSegments)
  for (int i = 0; i < count; ++i) {
    const std::size_t k = std::size_t(i);
    moved[k] = OffsetSegment(sources[k], startOffsets[k], endOffsets[k], side);
  }

  // Corner points S_0, E_0, S_1, E_1, ...
  std::vector<CPoint> corners;
  corners.reserve(2 * std::size_t(n));
  for (const CLineSegment& s : moved) {
    corners.push_back(Start(s));
    corners.push_back(End(s));
  }
  for (std::size_t k = 0; k + 1 < moved.size(); ++k) {
    JoinInterior(corners[2 * k], corners[2 * k + 1], corners[2 * k + 2], corners[2 * k + 3]);
  }
  if (closed && corners.size() > 3) {
    JoinClosing(corners[0], corners[1], corners[corners.size() - 2], corners.back());
  }

  output.RemoveAll();
  for (std::size_t k = 0; k < corners.size(); ++k) {
    if (k == 0 || corners[k] != corners[k - 1]) output.AddTail(corners[k]);
  }
  if (removeLoops) RemovePolylineLoops(output, closed ? 1 : 0);
}

}  // namespace kuv
