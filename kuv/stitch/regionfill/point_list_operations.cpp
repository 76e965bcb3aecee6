#include "kuv/stitch/regionfill/point_list_operations.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "kuv/geometry/points/segment_tests.h"
#include "kuv/stitch/regionfill/contour_crossings.h"
#include "kuv/stitch/regionfill/point_geometry.h"
#include "kuv/stitch/regionfill/work_limits.h"

namespace kuv::regionfill {

namespace {

double Distance(const su_CalcPoint& a, const su_CalcPoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

su_CalcNode* NodeHolding(const su_CalcPoint* point, const su_CalcList& list) {
  for (su_CalcNode* node = list.head; node; node = node->next) {
    if (node->data == point) return node;
  }
  return nullptr;
}

// The contour's points apart from crossing vertices.
std::vector<tagxypoint> LoadContour(const su_CalcList& contour) {
  std::vector<tagxypoint> points;
  points.reserve(size_t(contour.count));
  for (const su_CalcNode* node = contour.head; node; node = node->next) {
    if (PointOf(node)->pointKind != kCrossingVertexKind) points.push_back({PointOf(node)->x, PointOf(node)->y});
  }
  return points;
}

int PointInContour(const std::vector<tagxypoint>& contour, double x, double y) {
  return IsPointInPolygon(contour.data(), int(contour.size()), x, y);
}

// Near ends that are crossings of one contour this close in number belong to one stretch of the contour.
bool AreNeighbouringCrossings(const su_CalcPoint& a, const su_CalcPoint& b) {
  return a.contourIndex == b.contourIndex && std::abs(a.crossIndex - b.crossIndex) < 5;
}

// Signed distance of p from the line through a and b (|ab| > 0).
double SideOf(const tagxypoint& a, const tagxypoint& b, double length, double px, double py) {
  return ((b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x)) / length;
}

// Whether edge p-q crosses the segment a-b strictly between the ends of both; touching does not count.
bool CrossesBetweenEnds(const tagxypoint& a, const tagxypoint& b, const tagxypoint& p, const tagxypoint& q) {
  if (std::max(p.x, q.x) < std::min(a.x, b.x) || std::min(p.x, q.x) > std::max(a.x, b.x) ||
      std::max(p.y, q.y) < std::min(a.y, b.y) || std::min(p.y, q.y) > std::max(a.y, b.y)) {
    return false;
  }
  const double ab = std::hypot(b.x - a.x, b.y - a.y);
  const double pq = std::hypot(q.x - p.x, q.y - p.y);
  if (ab <= kPlanarEpsilon || pq <= kPlanarEpsilon) return false;
  const auto opposite = [](double s, double t) {
    return (s > kPlanarEpsilon && t < -kPlanarEpsilon) || (s < -kPlanarEpsilon && t > kPlanarEpsilon);
  };
  return opposite(SideOf(a, b, ab, p.x, p.y), SideOf(a, b, ab, q.x, q.y)) &&
         opposite(SideOf(p, q, pq, a.x, a.y), SideOf(p, q, pq, b.x, b.y));
}

bool CrossesContour(const std::vector<tagxypoint>& contour, const tagxypoint& a, const tagxypoint& b) {
  for (size_t i = 0; i < contour.size(); ++i) {
    if (CrossesBetweenEnds(a, b, contour[i], contour[(i + 1) % contour.size()])) return true;
  }
  return false;
}

bool FootLiesOnSegment(const su_CalcPoint& p, const su_CalcPoint& a, const su_CalcPoint& b) {
  su_CalcPoint foot;
  FootOfPerpendicular(foot, a, b, p);
  return IsPointOnSegment(a.x, a.y, b.x, b.y, foot.x, foot.y) != 0;
}

}  // namespace

void DensifyContour(su_CalcList& list, double step) { DensifySpan(list, list.head, list.tail, step); }

void DensifySpan(su_CalcList& list, su_CalcNode* first, su_CalcNode* last, double step) {
  list.indexValid = 0;
  if (!(step > 0) || !std::isfinite(step) || !first || !last) return;
  su_CalcPoint previous = *PointOf(first);
  for (su_CalcNode* node = first; node != last && node->next;) {
    node = node->next;
    const su_CalcPoint next = *PointOf(node);
    const double d = Distance(previous, next);
    if (d > step) {
      const double pieces = d / step + 1;
      CheckAddedCount(pieces);
      const double h = d / pieces;
      su_CalcNode* after = node->prev;
      for (int k = 1; k < pieces; ++k) {
        su_CalcPoint inserted;
        PointAtDistance(inserted, previous, next, k * h);
        after = InsertPointCopyAfter(after, list, inserted);
      }
    }
    previous = next;
  }
}

void FindNearestInSpan(const su_CalcList& list, su_CalcNode* first, su_CalcNode* last, const su_CalcPoint& query,
                       su_CalcPoint& nearest, su_CalcNode*& nearestNode) {
  if (!list.head || !first || !last || first == last) return;
  nearestNode = first;
  CopyCalcPoint(nearest, *PointOf(first));
  double best = 1e100;
  for (su_CalcNode* node = first; node; node = node->next) {
    const double d = Distance(*PointOf(node), query);
    if (d < best) {
      best = d;
      nearestNode = node;
      CopyCalcPoint(nearest, *PointOf(node));
    }
    if (node == last) break;
  }
}

void CalcListDeletePoint(su_CalcPoint* point, su_CalcList& list) {
  su_CalcNode* node = NodeHolding(point, list);
  list.indexValid = 0;
  if (!node) return;
  CalcListRemoveAt(node, list);
  delete point;
}

su_CalcNode* CalcListInsertAfterPoint(const su_CalcPoint* point, su_CalcList& list, su_CalcPoint* newPoint) {
  return CalcListInsertAfter(NodeHolding(point, list), list, newPoint);
}

int IsMidpointOutsideRegion(const su_CalcList& outer, std::span<const su_CalcList> holes, const su_CalcPoint& a,
                            const su_CalcPoint& b) {
  return MidpointRegionTest(outer, holes).Classify(a, b);
}

MidpointRegionTest::MidpointRegionTest(const su_CalcList& outer, std::span<const su_CalcList> holes) {
  if (!outer.head) {
    m_unusable = -1;
    return;
  }
  try {
    m_outer = LoadContour(outer);
    for (const su_CalcList& hole : holes) {
      if (!hole.head) continue;
      m_holes.push_back(LoadContour(hole));
      Box& box = m_holeBoxes.emplace_back();
      for (const tagxypoint& p : m_holes.back()) {
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
      }
    }
  } catch (const std::bad_alloc&) {
    m_unusable = -2;
  }
}

int MidpointRegionTest::Classify(const su_CalcPoint& a, const su_CalcPoint& b) const {
  if (m_unusable) return m_unusable;
  const double mx = (a.x + b.x) / 2;
  const double my = (a.y + b.y) / 2;
  if (PointInContour(m_outer, mx, my) < 0) return 1;
  for (size_t i = 0; i < m_holes.size(); ++i) {
    if (!m_holeBoxes[i].Clear(mx, my, mx, my) && PointInContour(m_holes[i], mx, my) >= 0) return 1;
  }
  return 0;
}

bool MidpointRegionTest::IsSegmentInside(const su_CalcPoint& a, const su_CalcPoint& b) const {
  if (m_unusable) return true;
  const tagxypoint from{a.x, a.y};
  const tagxypoint to{b.x, b.y};
  if (CrossesContour(m_outer, from, to)) return false;
  for (size_t i = 0; i < m_holes.size(); ++i) {
    if (!m_holeBoxes[i].Clear(a.x, a.y, b.x, b.y) && CrossesContour(m_holes[i], from, to)) return false;
  }
  return Classify(a, b) == 0;
}

int DoRowPiecesOverlap(const su_CalcPoint& p1, const su_CalcPoint& p2, const su_CalcPoint& p3, const su_CalcPoint& p4) {
  if (FootLiesOnSegment(p3, p1, p2)) return AreNeighbouringCrossings(p3, p2) ? 0 : 1;
  if (FootLiesOnSegment(p4, p1, p2)) return AreNeighbouringCrossings(p4, p1) ? 0 : 1;
  return FootLiesOnSegment(p1, p3, p4) || FootLiesOnSegment(p2, p3, p4) ? 1 : 0;
}

}  // namespace kuv::regionfill
