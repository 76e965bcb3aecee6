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
    if (!Size(size_t(contour.count))) return false;
    size_t i = 0;
    for (const su_CalcNode* node = contour.head; node; node = node->next, ++i)
      m_points[i] = {PointOf(node)->x, PointOf(node)->y};
    return true;
  }
  // Takes the contour's points from a list of its points with room for the closing copy.
  void Reload(std::vector<tagxypoint>&& points) {
    m_points = std::move(points);
    m_crossings.resize(m_points.size() - 1);
    m_edges.resize(m_points.size() - 1);
  }
  const tagxypoint& Point(size_t i) const { return m_points[i]; }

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
  bool Size(size_t count) {
    try {
      m_points.resize(count + 1);
      m_crossings.resize(count);
      m_edges.resize(count);
    } catch (const std::bad_alloc&) {
      return false;
    }
    return true;
  }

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

}  // namespace

struct ContourCrosser::Work {
  ContourWork edges;
  bool usable = false;
  su_CalcList* marked = nullptr;
  std::vector<su_CalcNode*> vertices;  // the marked contour's nodes, in step with the edges' points

  // A vertex marked after vertex `edge`, in the order of marking.
  struct Marked {
    int edge;
    su_CalcNode* node;
  };
  std::vector<Marked> pending;

  void LoadVertices() {
    vertices.clear();
    for (su_CalcNode* node = marked->head; node; node = node->next) vertices.push_back(node);
  }

  // Brings the points and vertices in step with the vertices marked by the last polyline. Several marked after
  // one vertex stand in front of each other: the last marked comes first.
  void TakeInMarked() {
    std::stable_sort(pending.begin(), pending.end(), [](const Marked& a, const Marked& b) { return a.edge < b.edge; });
    std::vector<su_CalcNode*> merged;
    std::vector<tagxypoint> points;
    merged.reserve(vertices.size() + pending.size());
    points.reserve(vertices.size() + pending.size() + 1);
    size_t next = 0;
    for (size_t i = 0; i < vertices.size(); ++i) {
      merged.push_back(vertices[i]);
      points.push_back(edges.Point(i));
      size_t end = next;
      while (end < pending.size() && pending[end].edge == int(i)) ++end;
      for (size_t j = end; j > next; --j) {
        merged.push_back(pending[j - 1].node);
        points.push_back({PointOf(pending[j - 1].node)->x, PointOf(pending[j - 1].node)->y});
      }
      next = end;
    }
    points.emplace_back();  // the closing copy's slot
    vertices = std::move(merged);
    pending.clear();
    edges.Reload(std::move(points));
  }
};

ContourCrosser::ContourCrosser(const su_CalcList& contour, su_CalcList* marked) : m_work(std::make_unique<Work>()) {
  m_work->usable = m_work->edges.Load(contour);
  m_work->marked = marked;
  if (m_work->usable && marked) m_work->LoadVertices();
}

ContourCrosser::~ContourCrosser() = default;
ContourCrosser::ContourCrosser(ContourCrosser&&) noexcept = default;
ContourCrosser& ContourCrosser::operator=(ContourCrosser&&) noexcept = default;

int ContourCrosser::Cross(su_CalcList& crossings, const su_CalcList& polyline, INT number, bool skipMarked) {
  Work& work = *m_work;
  if (!work.usable) return 0;
  // Edge numbers keep naming the contour as it was on entry, whatever is marked into it meanwhile.
  const int vertexCount = work.edges.Edges();
  int found = 0;
  ForEachSegment(polyline, skipMarked, [&](const su_CalcPoint& a, const su_CalcPoint& b, INT segment) {
    const int count = work.edges.Cross(a, b);
    for (int i = 0; i < count; ++i) {
      const su_CalcPoint crossing = CrossingPoint(work.edges.Crossing(i), work.edges.Edge(i), segment);
      AppendPointCopy(crossings, crossing);
      ++found;
      const int edge = work.edges.Edge(i);
      if (!work.marked || edge < 0 || edge >= vertexCount) continue;
      su_CalcPoint vertex = crossing;
      vertex.lineIndex = number;
      vertex.pointFlag = 0;
      vertex.pointKind = kCrossingVertexKind;
      work.pending.push_back({edge, InsertPointCopyAfter(work.vertices[size_t(edge)], *work.marked, vertex)});
    }
  });
  if (!work.pending.empty()) work.TakeInMarked();
  return found > 0 ? 1 : 0;
}

int CrossPolylineWithContour(su_CalcList& crossings, su_CalcList& contour, const su_CalcList& polyline, INT number) {
  return ContourCrosser(contour, &contour).Cross(crossings, polyline, number, false);
}

int CrossPolylineWithContourSkipping(su_CalcList& crossings, su_CalcList& contour, const su_CalcList& polyline,
                                     INT number) {
  return ContourCrosser(contour, &contour).Cross(crossings, polyline, number, true);
}

int FindPolylineContourCrossings(su_CalcList& crossings, const su_CalcList& contour, const su_CalcList& polyline) {
  return ContourCrosser(contour, nullptr).Cross(crossings, polyline, 0, false);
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
