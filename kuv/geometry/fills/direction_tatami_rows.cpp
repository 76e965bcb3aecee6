#include "kuv/geometry/fills/direction_tatami_rows.h"

#include <algorithm>
#include <cmath>

#include "kuv/cad/round.h"
#include "kuv/formats/polyline_offset.h"
#include "kuv/geometry/fills/contour_edge_index.h"
#include "kuv/geometry/points/grid_intersections.h"
#include "kuv/geometry/paths/path_division.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/fills/tatami_row_blocks.h"
#include "kuv/geometry/fills/tatami_row_traversal.h"
#include "platform/base/exceptions.h"

namespace kuv {

namespace {

// A crossing this close to an edge's vertex is always kept (a line through a vertex crosses both its edges);
// elsewhere it repeats an earlier crossing of the line when that lies this close.
constexpr double kVertexReach = 0.05;
// Crossings and row ends this close count as one point.
constexpr double kSamePoint = 0.01;
// A piece whose inner points leave the column more often than this runs outside it.
constexpr int kMaxOutsidePoints = 5;
constexpr BYTE kEqualStepsMode = 10;

double Distance(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return GetDistance(a.x, a.y, b.x, b.y); }

struct Crossing {
  tagsu_dPOINT point;
  std::size_t lineNode = 0;  // the line point that ends the crossed segment
  std::size_t edgeFrom = 0;  // the edge's first vertex; the second follows it
  int contour = 0;
  double distance = 0;  // from the line's first point
};

// The vertex sequence laid out for indexed access.
struct VertexTable {
  explicit VertexTable(const TatamiVertexSequence& sequence) {
    const std::size_t n = std::size_t(sequence.vertices.GetSize());
    if (std::size_t(sequence.flags.GetCount()) != n || std::size_t(sequence.contours.GetCount()) != n) {
      throw CInvalidArgException();
    }
    points.reserve(n);
    for (std::size_t i = 0; i < n; ++i) points.push_back(&sequence.vertices[INT_PTR(i)]);
    for (POSITION pos = sequence.flags.GetHeadPosition(); pos != nullptr;) {
      flagNodes.push_back(pos);
      flags.push_back(sequence.flags.GetNext(pos));
    }
    for (const SHORT c : sequence.contours) contours.push_back(c);
  }

  bool IsEdgeEnd(std::size_t i) const { return i >= 1 && contours[i] == contours[i - 1]; }

  // The 1-based number and flag node of the first anchor met walking from vertex i in the given direction.
  void FindAnchor(std::size_t i, bool forwards, int& number, POSITION& node) const {
    for (std::size_t k = i; k < flags.size(); forwards ? ++k : --k) {
      if (flags[k] != 0) {
        number = int(k) + 1;
        node = flagNodes[k];
        return;
      }
      if (!forwards && k == 0) return;
    }
  }

  double Diagonal() const {
    if (points.empty()) return 0;
    double minX = points[0]->x, maxX = minX, minY = points[0]->y, maxY = minY;
    for (const tagsu_dPOINT* p : points) {
      minX = std::min(minX, p->x);
      maxX = std::max(maxX, p->x);
      minY = std::min(minY, p->y);
      maxY = std::max(maxY, p->y);
    }
    return std::hypot(maxX - minX, maxY - minY);
  }

  std::vector<const tagsu_dPOINT*> points;
  std::vector<POSITION> flagNodes;
  std::vector<BYTE> flags;
  std::vector<SHORT> contours;
};

bool BoxesMeet(const tagsu_dPOINT& p, const tagsu_dPOINT& q, const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  return std::max(p.x, q.x) + kVertexReach >= std::min(a.x, b.x) &&
         std::max(a.x, b.x) + kVertexReach >= std::min(p.x, q.x) &&
         std::max(p.y, q.y) + kVertexReach >= std::min(a.y, b.y) &&
         std::max(a.y, b.y) + kVertexReach >= std::min(p.y, q.y);
}

// The crossings of the line with the contour edges, segment by segment and edge by edge in vertex order.
std::vector<Crossing> FindCrossings(const std::vector<tagsu_dPOINT>& line, const VertexTable& table,
                                    ContourEdgeIndex& edges) {
  std::vector<Crossing> found;
  for (std::size_t s = 1; s < line.size(); ++s) {
    const tagsu_dPOINT& p = line[s - 1];
    const tagsu_dPOINT& q = line[s];
    edges.ForEachNear(p, q, [&](std::size_t i) {
      if (!table.IsEdgeEnd(i)) return;
      const tagsu_dPOINT& a = *table.points[i - 1];
      const tagsu_dPOINT& b = *table.points[i];
      if (!BoxesMeet(p, q, a, b)) return;
      tagsu_dPOINT x{};
      if (IntersectSegmentsCoded(p, q, a, b, x) != 1) return;
      const bool nearVertex = Distance(x, a) < kVertexReach || Distance(x, b) < kVertexReach;
      if (!nearVertex && std::any_of(found.begin(), found.end(),
                                     [&](const Crossing& c) { return Distance(c.point, x) < kVertexReach; })) {
        return;
      }
      found.push_back(Crossing{x, s, i - 1, table.contours[i]});
    });
  }
  return found;
}

// Three crossings lose the later of the first close pair, or else the middle one is doubled so that the piece
// splits there; a larger odd count loses, from the back, each crossing that repeats the one before it.
void FixCrossingCount(std::vector<Crossing>& c) {
  const auto close = [&](std::size_t i, std::size_t j) { return Distance(c[i].point, c[j].point) < kSamePoint; };
  if (c.size() == 3) {
    if (close(0, 1)) {
      c.erase(c.begin() + 1);
    } else if (close(0, 2) || close(1, 2)) {
      c.erase(c.begin() + 2);
    } else {
      c.insert(c.begin() + 2, c[1]);
    }
  } else if (c.size() > 3 && c.size() % 2 == 1) {
    for (std::size_t i = c.size() - 1; i >= 1; --i) {
      if (close(i, i - 1)) c.erase(c.begin() + std::ptrdiff_t(i));
    }
  }
}

class RowBuilder {
 public:
  RowBuilder(const VertexTable& table, double stitchLength, const CRgn& inside)
      : m_table(table), m_length(stitchLength), m_inside(inside), m_testInside(inside.GetSafeHandle() != nullptr) {}

  // The rows of one moved line; false when it has no pair of crossings.
  bool AddLine(const std::vector<tagsu_dPOINT>& line, ContourEdgeIndex& edges, int number, BYTE pass) {
    std::vector<Crossing> crossings = FindCrossings(line, m_table, edges);
    FixCrossingCount(crossings);
    if (crossings.size() < 2) return false;
    for (Crossing& c : crossings) c.distance = Distance(line.front(), c.point);
    std::stable_sort(crossings.begin(), crossings.end(),
                     [](const Crossing& a, const Crossing& b) { return a.distance < b.distance; });
    const std::size_t pairs = crossings.size() / 2;
    for (std::size_t k = 0; k < pairs; ++k) {
      auto row = MakeRow(line, crossings[2 * k], crossings[2 * k + 1]);
      if (!row) continue;
      row->row = number;
      row->pass = pass;
      row->pairIndex = SHORT(k);
      row->pairCount = SHORT(pairs);
      m_rows[pass].push_back(std::move(row));
    }
    return true;
  }

  // Pass 1 from its farthest line inwards, the direction line, then pass 2 outwards, renumbered 0, -1, ...
  void Finish(TatamiQuRows& rows) {
    auto& first = m_rows[1];
    auto& second = m_rows[2];
    if (!second.empty()) {
      int t = second.front()->row;
      for (const auto& row : second) t = std::min(t, row->row);
      for (auto& row : second) row->row = t - row->row;
    }
    rows.owned.reserve(rows.owned.size() + first.size() + m_rows[0].size() + second.size());
    for (auto it = first.rbegin(); it != first.rend(); ++it) rows.owned.push_back(std::move(*it));
    for (auto& row : m_rows[0]) rows.owned.push_back(std::move(row));
    for (auto& row : second) rows.owned.push_back(std::move(row));
    rows.sequence.clear();
    for (const auto& row : rows.owned) rows.sequence.push_back(row.get());
  }

 private:
  // The piece between two crossings, or null when it leaves the column too often.
  std::unique_ptr<tagTatamiQuLine> MakeRow(const std::vector<tagsu_dPOINT>& line, const Crossing& a,
                                           const Crossing& b) {
    auto row = std::make_unique<tagTatamiQuLine>();
    row->path.AddTail(a.point);
    int outside = 0;
    for (std::size_t j = a.lineNode; j < line.size() && j != b.lineNode; ++j) {
      row->path.AddTail(line[j]);
      if (m_testInside && !m_inside.PtInRegion(RoundToInt(line[j].x), RoundToInt(line[j].y))) ++outside;
    }
    if (outside > kMaxOutsidePoints) return nullptr;
    row->path.AddTail(b.point);
    SetEdges(*row, a, b);

    DesignPointList divided;
    DividePathByLengthEx(row->path, divided, m_length, 0, kEqualStepsMode);
    for (const tagsu_dPOINT& p : divided) {
      tagSTITCH_PT stitch;
      stitch.x = p.x;
      stitch.y = p.y;
      row->stitches.AddTail(stitch);
    }
    if (!row->stitches.IsEmpty()) row->stitches.AddTail(row->stitches.GetTail());
    return row;
  }

  void SetEdges(tagTatamiQuLine& row, const Crossing& a, const Crossing& b) const {
    row.startContour = a.contour;
    row.endContour = b.contour;
    row.startEdgeFrom = int(a.edgeFrom) + 1;
    row.startEdgeTo = int(a.edgeFrom) + 2;
    row.endEdgeFrom = int(b.edgeFrom) + 1;
    row.endEdgeTo = int(b.edgeFrom) + 2;
    row.edgeFlagPositions[0] = m_table.flagNodes[a.edgeFrom];
    row.edgeFlagPositions[1] = m_table.flagNodes[a.edgeFrom + 1];
    row.edgeFlagPositions[2] = m_table.flagNodes[b.edgeFrom];
    row.edgeFlagPositions[3] = m_table.flagNodes[b.edgeFrom + 1];
    m_table.FindAnchor(a.edgeFrom, false, row.startAnchorBefore, row.anchorFlagPositions[0]);
    m_table.FindAnchor(a.edgeFrom + 1, true, row.startAnchorAfter, row.anchorFlagPositions[1]);
    m_table.FindAnchor(b.edgeFrom, false, row.endAnchorBefore, row.anchorFlagPositions[2]);
    m_table.FindAnchor(b.edgeFrom + 1, true, row.endAnchorAfter, row.anchorFlagPositions[3]);
  }

  const VertexTable& m_table;
  double m_length;
  const CRgn& m_inside;
  bool m_testInside;
  std::vector<std::unique_ptr<tagTatamiQuLine>> m_rows[3];
};

// Lines per side: far more than cross the outline, so that only offsets that never leave it reach the limit.
int MaxLinesPerSide(double diagonal, double halfSpacing) {
  const double limit = std::ceil(diagonal / halfSpacing) + 2;
  return std::isfinite(limit) ? int(std::min(limit, 1e8)) : 2;
}

}  // namespace

void BuildTatamiQuRows(const DesignPointList& directionLine, const TatamiVertexSequence& vertices, double spacing,
                       double stitchLength, const CRgn& inside, TatamiQuRows& rows) {
  rows.owned.clear();
  rows.sequence.clear();
  if (!(spacing > 0)) return;
  const VertexTable table(vertices);
  const double d = spacing / 2;
  ContourEdgeIndex edges(table.points, d);
  RowBuilder builder(table, stitchLength, inside);

  const std::vector<tagsu_dPOINT> baseLine(directionLine.begin(), directionLine.end());
  const auto moved = [&directionLine](double distance) {
    DesignPointList copy;
    OffsetDesignPolyline(directionLine, copy, distance);
    return std::vector<tagsu_dPOINT>(copy.begin(), copy.end());
  };
  int number = 0;
  builder.AddLine(baseLine, edges, ++number, 0);
  const int maxLines = MaxLinesPerSide(table.Diagonal(), d);
  // The first side lies at offsets -d, -2d, ..., which the offset takes as positive distances.
  for (BYTE pass : {BYTE(1), BYTE(2)}) {
    const double sign = pass == 1 ? 1.0 : -1.0;
    for (int k = 1; k <= maxLines; ++k) {
      if (!builder.AddLine(moved(sign * k * d), edges, ++number, pass)) break;
    }
  }
  builder.Finish(rows);
}

void TatamiQuFill(const tagStitchParmSet& parameters, const DesignPointList& directionLine,
                  const TatamiVertexSequence& vertices, double spacing, double stitchLength, const CRgn& inside,
                  StitchPointList& stitches) {
  TatamiQuRows rows;
  BuildTatamiQuRows(directionLine, vertices, spacing, stitchLength, inside, rows);
  const int vertexCount = int(vertices.vertices.GetSize());

  StitchPointList workList;
  TatamiTraceState state(rows.sequence, vertexCount, workList);
  TraceTatamiQuLines(state, 1, 0, 0, 0, 0, -1);

  // A line that only touches the outline leaves a piece of two coincident ends.
  for (auto it = rows.sequence.rbegin(); it != rows.sequence.rend(); ++it) {
    const tagTatamiQuLine* row = *it;
    if (row != nullptr && row->path.GetCount() == 2 &&
        Distance(row->path.GetHead(), row->path.GetTail()) < kSamePoint) {
      *it = nullptr;
    }
  }
  StitchTatamiRowBlocks(stitches, vertexCount, parameters, rows.sequence);
}

}  // namespace kuv
