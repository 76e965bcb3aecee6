#include "kuv/cad/keypoint_insertion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <queue>
#include <utility>
#include <unordered_map>
#include <vector>

#include "kuv/cad/line_distance.h"
#include "kuv/cad/point_math.h"
#include "kuv/cad/polyline_distance_grid.h"
#include "kuv/cad/spline.h"

namespace kuv {

namespace {

// The rounded foot of a perpendicular may lie up to this much nearer to a point than the segment's box does.
constexpr double kFootSlack = 1.5;
// The tangents of this many keys on either side of a new key are solved again at first; the window grows while
// the tangents at its edges still move by more than kSettled, so that those held beyond it move by less.
constexpr int kFirstWindow = 16;
constexpr double kSettled = 1e-13;
// A segment whose box spans more cells than this is tested for every query instead of being binned.
constexpr long long kMostCellsPerEdge = 64;

std::uint64_t PointKey(CPoint p) { return (std::uint64_t(std::uint32_t(p.x)) << 32) | std::uint32_t(p.y); }

struct Box {
  double left, top, right, bottom;

  void Add(CPoint p) {
    left = std::min(left, double(p.x));
    top = std::min(top, double(p.y));
    right = std::max(right, double(p.x));
    bottom = std::max(bottom, double(p.y));
  }
  Box Grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
};

Box BoxOf(CPoint p) { return {double(p.x), double(p.y), double(p.x), double(p.y)}; }

// Square cells over the outline's extent; anything outside falls into the border cells.
class Cells {
 public:
  Cells(const std::vector<CPoint>& points, double smallest) {
    Box extent = BoxOf(points.front());
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
      extent.Add(points[i]);
      length += cadmath::Distance(points[i - 1], points[i]);
    }
    const double width = extent.right - extent.left + 1, height = extent.bottom - extent.top + 1;
    // About a segment long, never below the query distance, and at most about four cells per point.
    m_cell = std::max({1.0, smallest, length / double(points.size())});
    const double most = 4.0 * double(points.size()) + 16.0;
    if ((width / m_cell) * (height / m_cell) > most) m_cell = std::sqrt(width * height / most);
    m_left = extent.left;
    m_top = extent.top;
    m_columns = std::max<long long>(1, (long long)std::ceil(width / m_cell));
    m_rows = std::max<long long>(1, (long long)std::ceil(height / m_cell));
  }

  long long Count() const { return m_columns * m_rows; }
  std::size_t Index(CPoint p) const { return std::size_t(Row(p.y) * m_columns + Column(p.x)); }
  long long Column(double x) const { return std::clamp((long long)std::floor((x - m_left) / m_cell), 0LL, m_columns - 1); }
  long long Row(double y) const { return std::clamp((long long)std::floor((y - m_top) / m_cell), 0LL, m_rows - 1); }
  long long Span(const Box& box) const {
    return (Column(box.right) - Column(box.left) + 1) * (Row(box.bottom) - Row(box.top) + 1);
  }
  template <class Visit>
  void ForEach(const Box& box, Visit&& visit) const {
    const long long c0 = Column(box.left), c1 = Column(box.right), r0 = Row(box.top), r1 = Row(box.bottom);
    for (long long r = r0; r <= r1; ++r) {
      for (long long c = c0; c <= c1; ++c) visit(std::size_t(r * m_columns + c));
    }
  }

 private:
  double m_left = 0, m_top = 0, m_cell = 1;
  long long m_columns = 1, m_rows = 1;
};

// The edges of the flattened spline, added and removed as its pieces are flattened again.
class EdgeIndex {
 public:
  explicit EdgeIndex(const Cells& cells) : m_cells(cells), m_bins(std::size_t(cells.Count())) {}

  // Ids of removed edges are given out again; a bin that still names one only makes a query test it needlessly.
  int Add(CPoint a, CPoint b) {
    int id = int(m_edges.size());
    if (m_free.empty()) {
      m_edges.push_back({a, b, true});
    } else {
      id = m_free.back();
      m_free.pop_back();
      m_edges[std::size_t(id)] = {a, b, true};
    }
    Bin(id);
    ++m_alive;
    return id;
  }

  std::pair<CPoint, CPoint> Ends(int id) const {
    const Edge& edge = m_edges[std::size_t(id)];
    return {edge.a, edge.b};
  }

  void Remove(int id) {
    m_edges[std::size_t(id)].alive = false;
    m_free.push_back(id);
    --m_alive;
    ++m_stale;
  }

  // Some edge lies within `tolerance` of P, as PolylineDistanceGrid::IsWithin measures it.
  bool IsWithin(CPoint p, double tolerance) const {
    const auto near = [&](int id) {
      const Edge& edge = m_edges[std::size_t(id)];
      if (!edge.alive) return false;
      // Far from the edge's box is far from the edge, but for the rounding of the foot.
      const double dx = std::max({0.0, double(std::min(edge.a.x, edge.b.x)) - p.x, p.x - double(std::max(edge.a.x, edge.b.x))});
      const double dy = std::max({0.0, double(std::min(edge.a.y, edge.b.y)) - p.y, p.y - double(std::max(edge.a.y, edge.b.y))});
      if (std::max(dx, dy) - kFootSlack > tolerance) return false;
      return DistanceToPolylineSegment(p, edge.a, edge.b) <= tolerance;
    };
    for (const int id : m_wide) {
      if (near(id)) return true;
    }
    bool found = false;
    m_cells.ForEach(BoxOf(p).Grown(tolerance + kFootSlack), [&](std::size_t cell) {
      if (found) return;
      for (const int id : m_bins[cell]) {
        if (near(id)) {
          found = true;
          return;
        }
      }
    });
    return found;
  }

  // Bins the edges afresh once the removed ones they still name outnumber the others.
  void Tidy() {
    if (m_stale < m_alive + 4096) return;
    for (auto& bin : m_bins) bin.clear();
    m_wide.clear();
    for (std::size_t id = 0; id < m_edges.size(); ++id) {
      if (m_edges[id].alive) Bin(int(id));
    }
    m_stale = 0;
  }

 private:
  struct Edge {
    CPoint a, b;
    bool alive;
  };

  void Bin(int id) {
    const Edge& edge = m_edges[std::size_t(id)];
    Box box = BoxOf(edge.a);
    box.Add(edge.b);
    if (m_cells.Span(box) > kMostCellsPerEdge) {
      m_wide.push_back(id);
    } else {
      m_cells.ForEach(box, [&](std::size_t cell) { m_bins[cell].push_back(id); });
    }
  }

  const Cells& m_cells;
  std::vector<Edge> m_edges;
  std::vector<std::vector<int>> m_bins;
  std::vector<int> m_wide;
  std::vector<int> m_free;
  long long m_alive = 0;
  long long m_stale = 0;
};

// The outline vertices by cell, fixed.
class VertexIndex {
 public:
  VertexIndex(const Cells& cells, const std::vector<CPoint>& points)
      : m_cells(cells), m_points(points), m_start(std::size_t(cells.Count()) + 1, 0) {
    std::vector<std::size_t> cellOf(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      cellOf[i] = cells.Index(points[i]);
      ++m_start[cellOf[i] + 1];
    }
    for (std::size_t c = 1; c < m_start.size(); ++c) m_start[c] += m_start[c - 1];
    m_vertices.resize(points.size());
    std::vector<std::size_t> fill(m_start.begin(), m_start.end() - 1);
    for (std::size_t i = 0; i < points.size(); ++i) m_vertices[fill[cellOf[i]]++] = int(i);
  }

  template <class Visit>
  void ForEachIn(const Box& box, Visit&& visit) const {
    m_cells.ForEach(box, [&](std::size_t cell) {
      for (std::size_t k = m_start[cell]; k < m_start[cell + 1]; ++k) {
        const int v = m_vertices[k];
        const CPoint p = m_points[std::size_t(v)];
        if (p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom) visit(v);
      }
    });
  }

 private:
  const Cells& m_cells;
  const std::vector<CPoint>& m_points;
  std::vector<std::size_t> m_start;
  std::vector<int> m_vertices;
};

// A piece of the outline between two neighbouring keys that has inner vertices, by its farthest chord point.
struct Piece {
  double distance;
  int start, end, farthest;
};

// The largest distance first; on ties the piece that comes first along the outline.
struct LaterPiece {
  bool operator()(const Piece& a, const Piece& b) const {
    return a.distance < b.distance || (a.distance == b.distance && a.start > b.start);
  }
};

class KeyInserter {
 public:
  KeyInserter(std::vector<CPoint> points, bool closed, double splineTolerance, double fitTolerance)
      : m_points(std::move(points)),
        m_n(int(m_points.size())),
        m_closed(closed),
        m_splineTolerance(splineTolerance),
        m_fitTolerance(fitTolerance),
        m_cells(m_points, std::max(0.0, fitTolerance) + kFootSlack),
        m_edges(m_cells),
        m_vertices(m_cells, m_points),
        m_next(std::size_t(m_n), -1),
        m_previous(std::size_t(m_n), -1),
        m_tangent(std::size_t(m_n)),
        m_segmentEdges(std::size_t(m_n)),
        m_piecePoints(std::size_t(m_n)),
        m_pieceEnd(std::size_t(m_n), -1),
        m_flattened(std::size_t(m_n), 0),
        m_within(std::size_t(m_n), 0),
        m_failing(m_n),
        m_stamp(std::size_t(m_n), 0) {}

  // The keys as outline indices, in order, from the first vertex to the last.
  void Start(const std::vector<int>& keys) {
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
      m_next[std::size_t(keys[i])] = keys[i + 1];
      m_previous[std::size_t(keys[i + 1])] = keys[i];
    }
    m_keyCount = int(keys.size());
    SolveAll();
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) Flatten(keys[i]);
    m_removed.clear();
    m_added.clear();
    for (int v = 0; v < m_n; ++v) Check(v);
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) Queue(keys[i]);
  }

  KeyInsertion Run() {
    while (m_failing > 0) {
      Piece piece;
      if (!NextFarthest(piece)) return KeyInsertion::kFails;
      Insert(piece);
    }
    return KeyInsertion::kFits;
  }

  void Keys(IntPointList& keys) const {
    keys.RemoveAll();
    for (int k = 0; k >= 0; k = m_next[std::size_t(k)]) keys.AddTail(m_points[std::size_t(k)]);
  }

 private:
  // The neighbouring keys round a closed outline, whose last vertex is its first.
  int After(int key) const {
    const int next = m_next[std::size_t(key)];
    return m_closed && next == m_n - 1 ? 0 : next;
  }
  int Before(int key) const {
    return m_closed && key == 0 ? m_previous[std::size_t(m_n - 1)] : m_previous[std::size_t(key)];
  }

  void SolveAll() {
    std::vector<int> order;
    for (int k = 0; k >= 0; k = m_next[std::size_t(k)]) order.push_back(k);
    std::vector<CPoint> p;
    std::vector<double> h;
    std::vector<SplineTangent> m;
    Gather(order, p, h, m);
    SolveSplineTangents(p, h, m_closed, true, m);
    for (std::size_t i = 0; i < order.size(); ++i) m_tangent[std::size_t(order[i])] = m[i];
  }

  void Gather(const std::vector<int>& order, std::vector<CPoint>& p, std::vector<double>& h,
              std::vector<SplineTangent>& m) const {
    p.clear();
    h.clear();
    m.clear();
    for (std::size_t i = 0; i < order.size(); ++i) {
      p.push_back(m_points[std::size_t(order[i])]);
      m.push_back(m_tangent[std::size_t(order[i])]);
      if (i > 0) h.push_back(cadmath::Distance(p[i - 1], p[i]));
    }
  }

  // Solves the tangents near the new key again; answers the keys whose tangent changed.
  std::vector<int> SolveNear(int key) {
    const int unknowns = m_closed ? m_keyCount - 1 : m_keyCount;
    std::vector<int> order;
    for (int reach = kFirstWindow;; reach *= 2) {
      if (2 * reach + 3 >= unknowns) {
        std::vector<std::pair<int, SplineTangent>> before;
        for (int k = 0; k >= 0; k = m_next[std::size_t(k)]) before.emplace_back(k, m_tangent[std::size_t(k)]);
        SolveAll();
        std::vector<int> changed;
        for (const auto& [k, tangent] : before) {
          if (!Same(tangent, m_tangent[std::size_t(k)])) changed.push_back(k);
        }
        return changed;
      }
      // The keys solved, with the one held on either side (none beyond an open outline's ends).
      int left = key, right = key;
      for (int i = 0; i < reach && Before(left) >= 0; ++i) left = Before(left);
      for (int i = 0; i < reach && After(right) >= 0; ++i) right = After(right);
      order.clear();
      const int heldLeft = Before(left), heldRight = After(right);
      if (heldLeft >= 0) order.push_back(heldLeft);
      for (int k = left;; k = After(k)) {
        order.push_back(k);
        if (k == right) break;
      }
      if (heldRight >= 0) order.push_back(heldRight);
      std::vector<CPoint> p;
      std::vector<double> h;
      std::vector<SplineTangent> m;
      Gather(order, p, h, m);
      const int first = heldLeft >= 0 ? 1 : 0;
      const int count = int(order.size()) - first - (heldRight >= 0 ? 1 : 0);
      // Inside the window the rows are those of an open spline; its true ends only where the outline's are.
      ResolveSplineTangents(p, h, false, true, m, first, count);
      const SplineTangent& oldLeft = m_tangent[std::size_t(left)];
      const SplineTangent& oldRight = m_tangent[std::size_t(right)];
      const bool settled = (heldLeft < 0 || Moved(oldLeft, m[std::size_t(first)]) < kSettled) &&
                           (heldRight < 0 || Moved(oldRight, m[std::size_t(first + count - 1)]) < kSettled);
      if (!settled) continue;
      std::vector<int> changed;
      for (int j = first; j < first + count; ++j) {
        SplineTangent& tangent = m_tangent[std::size_t(order[std::size_t(j)])];
        if (!Same(tangent, m[std::size_t(j)])) changed.push_back(order[std::size_t(j)]);
        tangent = m[std::size_t(j)];
      }
      if (m_closed) m_tangent[std::size_t(m_n - 1)] = m_tangent[0];
      return changed;
    }
  }

  static bool Same(const SplineTangent& a, const SplineTangent& b) { return a.x == b.x && a.y == b.y; }
  static double Moved(const SplineTangent& a, const SplineTangent& b) {
    return std::max(std::fabs(a.x - b.x), std::fabs(a.y - b.y)) / (1.0 + std::max(std::fabs(b.x), std::fabs(b.y)));
  }

  // Flattens the spline piece from the key to the next one again. Only a piece whose points changed changes its
  // edges (a tangent that moved by a rounding's worth seldom moves a rounded point); the edges it loses and gains
  // are kept for CheckChanged.
  void Flatten(int key) {
    const int end = m_next[std::size_t(key)];
    const CPoint from = m_points[std::size_t(key)], to = m_points[std::size_t(end)];
    FlattenSplinePiece(from, to, m_tangent[std::size_t(key)], m_tangent[std::size_t(end)],
                       cadmath::Distance(from, to), m_splineTolerance, m_scratch);
    std::vector<CPoint>& points = m_piecePoints[std::size_t(key)];
    if (m_flattened[std::size_t(key)] && m_pieceEnd[std::size_t(key)] == end && points == m_scratch) return;
    points.swap(m_scratch);
    m_pieceEnd[std::size_t(key)] = end;
    m_flattened[std::size_t(key)] = 1;
    std::vector<int>& ids = m_segmentEdges[std::size_t(key)];
    for (const int id : ids) {
      m_removed.push_back(m_edges.Ends(id));
      m_edges.Remove(id);
    }
    ids.clear();
    // The closed spline has no edge back to its start.
    const std::size_t edges = points.size() - (m_closed && end == m_n - 1 ? 2 : 1);
    for (std::size_t i = 0; i < edges; ++i) {
      if (points[i] == points[i + 1]) continue;
      ids.push_back(m_edges.Add(points[i], points[i + 1]));
      m_added.emplace_back(points[i], points[i + 1]);
    }
  }

  // Brings the vertices' tests up to date with the edges changed since the last time. A vertex within the
  // tolerance can only have lost its near edges where an edge was removed near it, so those are tested again in
  // full; one that was not can only have gained a near edge among the added ones, so only those are measured.
  void CheckChanged() {
    ++m_round;
    const double reach = m_fitTolerance + kFootSlack + 1;
    const auto near = [&](const std::pair<CPoint, CPoint>& edge) {
      Box box = BoxOf(edge.first);
      box.Add(edge.second);
      return box.Grown(reach);
    };
    for (const auto& edge : m_removed) {
      m_vertices.ForEachIn(near(edge), [&](int v) {
        if (!m_within[std::size_t(v)] || m_stamp[std::size_t(v)] == m_round) return;
        m_stamp[std::size_t(v)] = m_round;
        Check(v);
      });
    }
    for (const auto& edge : m_added) {
      m_vertices.ForEachIn(near(edge), [&](int v) {
        if (m_within[std::size_t(v)] ||
            !(DistanceToPolylineSegment(m_points[std::size_t(v)], edge.first, edge.second) <= m_fitTolerance)) {
          return;
        }
        m_within[std::size_t(v)] = 1;
        --m_failing;
      });
    }
    m_removed.clear();
    m_added.clear();
    m_edges.Tidy();
  }

  // Every vertex counts as failing until it is found within the tolerance.
  void Check(int v) {
    const char within = m_edges.IsWithin(m_points[std::size_t(v)], m_fitTolerance) ? 1 : 0;
    m_failing += m_within[std::size_t(v)] - within;
    m_within[std::size_t(v)] = within;
  }

  void Queue(int start) {
    const int end = m_next[std::size_t(start)];
    if (end - start < 2) return;
    int farthest = -1;
    const double distance = FarthestFromChord(m_points.data(), start, end, farthest);
    m_pieces.push({distance, start, end, farthest});
  }

  // The piece with the farthest chord point of all; false when no piece has an inner vertex.
  bool NextFarthest(Piece& piece) {
    while (!m_pieces.empty()) {
      piece = m_pieces.top();
      m_pieces.pop();
      if (m_next[std::size_t(piece.start)] == piece.end) return true;  // not split since it was queued
    }
    return false;
  }

  void Insert(const Piece& piece) {
    const int start = piece.start, end = piece.end, key = piece.farthest;
    m_next[std::size_t(start)] = key;
    m_previous[std::size_t(key)] = start;
    m_next[std::size_t(key)] = end;
    m_previous[std::size_t(end)] = key;
    ++m_keyCount;
    const SplineTangent a = m_tangent[std::size_t(start)], b = m_tangent[std::size_t(end)];
    m_tangent[std::size_t(key)] = {(a.x + b.x) / 2, (a.y + b.y) / 2};

    std::vector<int> flatten = SolveNear(key);
    flatten.push_back(start);
    flatten.push_back(key);
    // A key whose tangent moved changes the pieces on both of its sides.
    for (std::size_t i = 0, count = flatten.size(); i < count; ++i) {
      const int before = Before(flatten[i]);
      if (before >= 0) flatten.push_back(before);
    }
    std::sort(flatten.begin(), flatten.end());
    flatten.erase(std::unique(flatten.begin(), flatten.end()), flatten.end());
    for (const int k : flatten) {
      if (m_next[std::size_t(k)] >= 0) Flatten(k);
    }
    CheckChanged();
    Queue(start);
    Queue(key);
  }

  const std::vector<CPoint> m_points;
  const int m_n;
  const bool m_closed;
  const double m_splineTolerance, m_fitTolerance;
  Cells m_cells;
  EdgeIndex m_edges;
  VertexIndex m_vertices;
  std::vector<int> m_next, m_previous;  // per outline vertex: the neighbouring keys of a key, -1 otherwise
  int m_keyCount = 0;
  std::vector<SplineTangent> m_tangent;
  std::vector<std::vector<int>> m_segmentEdges;    // per key: the edges of the spline piece after it
  std::vector<std::vector<CPoint>> m_piecePoints;  // per key: the points of that piece
  std::vector<int> m_pieceEnd;                     // per key: the key that piece ends at
  std::vector<CPoint> m_scratch;
  std::vector<char> m_flattened;                   // per key: whether that piece has been flattened
  std::vector<std::pair<CPoint, CPoint>> m_removed, m_added;  // edges changed since the last check
  std::vector<char> m_within;
  int m_failing;
  std::vector<unsigned> m_stamp;
  unsigned m_round = 0;
  std::priority_queue<Piece, std::vector<Piece>, LaterPiece> m_pieces;
};

}  // namespace

double FarthestFromChord(const CPoint* points, int first, int last, int& farthest) {
  farthest = -1;
  if (last - first < 2) return -1.0;
  const CPoint a = points[first], b = points[last];
  double largest = -1.0;
  for (int i = first + 1; i < last; ++i) {
    const CPoint point = points[i];
    const double distance = a == b ? cadmath::Distance(point, a)
                                   : cadmath::Distance(point, ProjectPointOnLineInt(point, a, b));
    if (distance > largest) {
      largest = distance;
      farthest = i;
    }
  }
  return largest;
}

KeyInsertion InsertKeyPointsUntilFit(const IntPointList& outline, IntPointList& keys, bool closed,
                                     double splineTolerance, double fitTolerance) {
  const int n = int(outline.GetCount());
  if (keys.GetCount() < (closed ? 4 : 3) || n < 2) return KeyInsertion::kTooFewKeys;
  // Every vertex must be a point of its own (a closed outline's last is its first), so that a key point names
  // one vertex and the pieces between keys are the pieces the outline is cut into.
  std::vector<CPoint> points(outline.begin(), outline.end());
  std::unordered_map<std::uint64_t, int> indexOf;
  indexOf.reserve(points.size());
  for (int i = 0; i < n - (closed ? 1 : 0); ++i) {
    if (!indexOf.emplace(PointKey(points[std::size_t(i)]), i).second) return KeyInsertion::kNotHandled;
  }
  std::vector<int> order;
  for (const CPoint& key : keys) {
    const auto found = indexOf.find(PointKey(key));
    if (found == indexOf.end()) return KeyInsertion::kNotHandled;
    int index = found->second;
    if (closed && index == 0 && !order.empty()) index = n - 1;
    if (!order.empty() && index <= order.back()) return KeyInsertion::kNotHandled;
    order.push_back(index);
  }
  if (order.front() != 0 || order.back() != n - 1) return KeyInsertion::kNotHandled;

  KeyInserter inserter(std::move(points), closed, splineTolerance, fitTolerance);
  inserter.Start(order);
  const KeyInsertion result = inserter.Run();
  if (result == KeyInsertion::kFits) inserter.Keys(keys);
  return result;
}

}  // namespace kuv
