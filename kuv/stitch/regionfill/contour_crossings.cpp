#include "kuv/stitch/regionfill/contour_crossings.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numeric>
#include <vector>

#include "kuv/geometry/shaping/segment_polygon.h"

namespace kuv::regionfill {

namespace {

// The contour's points with room for the closing copy, and one crossing slot per edge: the segment test records
// at most one crossing per edge.
class ContourWork {
 public:
  bool Load(const su_CalcList& contour) {
    try {
      m_points.resize(size_t(contour.count) + 1);
      m_crossings.resize(size_t(contour.count));
      m_edges.resize(size_t(contour.count));
    } catch (const std::bad_alloc&) {
      return false;
    }
    size_t i = 0;
    for (const su_CalcNode* node = contour.head; node; node = node->next, ++i)
      m_points[i] = {PointOf(node)->x, PointOf(node)->y};
    return true;
  }

  // The crossings of the segment in edge order; answers their count.
  int Cross(const su_CalcPoint& a, const su_CalcPoint& b) {
    int count = 0;
    ClassifySegmentInPolygon(Edges(), m_points.data(), m_crossings.data(), m_edges.data(), count, a.x, a.y, b.x, b.y);
    return count;
  }

  int Edges() const { return int(m_points.size()) - 1; }
  const tagxypoint& Crossing(int i) const { return m_crossings[size_t(i)]; }
  int Edge(int i) const { return m_edges[size_t(i)]; }

 private:
  std::vector<tagxypoint> m_points;
  std::vector<tagxypoint> m_crossings;
  std::vector<int> m_edges;
};

su_CalcPoint CrossingPoint(const tagxypoint& at, int edge, INT segment) {
  su_CalcPoint point = CalcPointAt(at.x, at.y);
  point.edgeIndex = edge;
  point.position = segment;
  return point;
}

// The polyline's segments, each from a point that is not passed over to the next one that is not (or to the
// last point).
template <class Visit>
void ForEachSegment(const su_CalcList& polyline, bool skipMarked, Visit visit) {
  const auto skipped = [skipMarked](const su_CalcNode* node) { return skipMarked && PointOf(node)->stitchType == 9; };
  INT segment = 0;
  for (const su_CalcNode* node = polyline.head; node && node->next; node = node->next) {
    if (skipped(node)) continue;
    const su_CalcNode* end = node->next;
    while (end->next && skipped(end)) end = end->next;
    visit(*PointOf(node), *PointOf(end), segment++);
  }
}

int CrossPolyline(su_CalcList& crossings, su_CalcList* contourToMark, const su_CalcList& contour,
                  const su_CalcList& polyline, INT number, bool skipMarked) {
  ContourWork work;
  if (!work.Load(contour)) return 0;
  if (contourToMark && !contourToMark->indexValid) CalcListBuildIndex(*contourToMark);
  // Edge numbers keep naming the contour as it was on entry, whatever is marked into it meanwhile.
  su_CalcNode** const vertices = contourToMark ? contourToMark->index : nullptr;
  const int vertexCount = work.Edges();

  int found = 0;
  ForEachSegment(polyline, skipMarked, [&](const su_CalcPoint& a, const su_CalcPoint& b, INT segment) {
    const int count = work.Cross(a, b);
    for (int i = 0; i < count; ++i) {
      const su_CalcPoint crossing = CrossingPoint(work.Crossing(i), work.Edge(i), segment);
      AppendPointCopy(crossings, crossing);
      ++found;
      const int edge = work.Edge(i);
      if (!vertices || edge < 0 || edge >= vertexCount) continue;
      su_CalcPoint vertex = crossing;
      vertex.lineIndex = number;
      vertex.pointFlag = 0;
      vertex.pointKind = kCrossingVertexKind;
      InsertPointCopyAfter(vertices[edge], *contourToMark, vertex);
    }
  });
  return found > 0 ? 1 : 0;
}

}  // namespace

int CrossPolylineWithContour(su_CalcList& crossings, su_CalcList& contour, const su_CalcList& polyline, INT number) {
  return CrossPolyline(crossings, &contour, contour, polyline, number, false);
}

int CrossPolylineWithContourSkipping(su_CalcList& crossings, su_CalcList& contour, const su_CalcList& polyline,
                                     INT number) {
  return CrossPolyline(crossings, &contour, contour, polyline, number, true);
}

int FindPolylineContourCrossings(su_CalcList& crossings, const su_CalcList& contour, const su_CalcList& polyline) {
  return CrossPolyline(crossings, nullptr, contour, polyline, 0, false);
}

int InsertCrossingsIntoPath(const su_CalcList& contour, su_CalcList& path, INT contourNumber) {
  ContourWork work;
  if (!work.Load(contour)) return 0;
  int found = 0;
  INT segment = 0;
  std::vector<int> order;
  std::vector<double> distance;
  for (su_CalcNode* node = path.head; node && node->next; ++segment) {
    su_CalcNode* const next = node->next;  // the path as it was: crossings go in between
    const su_CalcPoint& start = *PointOf(node);
    const int count = work.Cross(start, *PointOf(next));
    order.resize(size_t(count));
    distance.resize(size_t(count));
    for (int i = 0; i < count; ++i)
      distance[size_t(i)] = std::hypot(work.Crossing(i).x - start.x, work.Crossing(i).y - start.y);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return distance[size_t(a)] < distance[size_t(b)]; });
    su_CalcNode* after = node;
    for (int i : order) {
      su_CalcPoint crossing = CrossingPoint(work.Crossing(i), work.Edge(i), segment);
      crossing.contourIndex = contourNumber;
      after = InsertPointCopyAfter(after, path, crossing);
    }
    found += count;
    node = next;
  }
  return found > 0 ? 1 : 0;
}

int TestSegmentAgainstCell(std::span<const su_CalcPoint, 4> cell, const su_CalcPoint& start, const su_CalcPoint& end) {
  tagxypoint ring[5] = {{cell[0].x, cell[0].y}, {cell[1].x, cell[1].y}, {cell[3].x, cell[3].y}, {cell[2].x, cell[2].y}};
  tagxypoint crossings[4];
  int edges[4];
  int count = 0;
  return ClassifySegmentInPolygon(4, ring, crossings, edges, count, start.x, start.y, end.x, end.y);
}

void ListInteriorDistances(CList<double, double>& distances, const su_CalcList& polyline) {
  distances.RemoveAll();
  if (polyline.count <= 2) return;
  const su_CalcPoint& first = *PointOf(polyline.head);
  for (const su_CalcNode* node = polyline.head->next; node != polyline.tail; node = node->next)
    distances.AddTail(std::hypot(PointOf(node)->x - first.x, PointOf(node)->y - first.y));
}

}  // namespace kuv::regionfill
