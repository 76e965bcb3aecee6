// Cross stitch along a line: one pattern in every cell of a grid that the line passes through, each pattern
// joined to the stitches already made where they touch.
#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/column_points.h"
#include "kuv/stitch/columnengine/decorated_runs.h"
#include "kuv/stitch/columnengine/motif_drawing.h"

namespace kuv::columnengine {

namespace {

constexpr double kQuarterTurn = 0.7853981633974483;
constexpr double kThreeQuarters = 2.356194490192345;
constexpr double kFiveQuarters = 3.9269908169872414;
constexpr double kSevenQuarters = 5.497787233782138;
constexpr double kSamePoint = 1e-6;
// A grid so fine that the line would cross more grid lines than this lays nothing.
constexpr double kMostGridLines = 1e7;

struct Grid {
  double x0, y0, w, h;

  tagsu_dPOINT CellOf(double x, double y) const {
    tagsu_dPOINT corner;
    corner.x = std::floor((x - x0) / w) * w + x0;
    corner.y = std::floor((y - y0) / h) * h + y0;
    return corner;
  }
};

struct Cell {
  tagsu_dPOINT corner;
  bool closePair;
};

// Shifts the origin so that the cell beyond the first point, in the first segment's direction, has its centre on
// that segment's line.
void CentreOnFirstSegment(Grid& grid, const DesignPointList& path) {
  const tagsu_dPOINT& first = path.GetHead();
  grid.x0 = first.x;
  grid.y0 = first.y;
  if (path.GetCount() < 2) return;
  POSITION pos = path.GetHeadPosition();
  path.GetNext(pos);
  const tagsu_dPOINT& second = path.GetAt(pos);
  const double a = GetVectorAngleAcos(first.x, first.y, second.x, second.y);
  const double t = std::tan(a);
  const double w = grid.w, h = grid.h;
  if (a <= kQuarterTurn || a > kSevenQuarters) {
    grid.y0 -= h / 2 - (w / 2) * t;
  } else if (a > kThreeQuarters && a <= kFiveQuarters) {
    grid.y0 += h / 2 - (w / 2) * t;
  } else if (a > kFiveQuarters && a <= kSevenQuarters) {
    grid.x0 -= w / 2 + (h / 2) / t;
  } else {
    grid.x0 += w / 2 + (h / 2) / t;
  }
}

bool Finite(const tagsu_dPOINT& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The grid lines the polyline's segments are tested against, counted as the crossing walk counts them.
double GridLinesToTest(const DesignPointList& line, const Grid& grid) {
  double lines = 0;
  const tagsu_dPOINT* p = nullptr;
  for (const tagsu_dPOINT& q : line) {
    if (!Finite(q)) return HUGE_VAL;
    if (p != nullptr) lines += std::fabs(q.x - p->x) / grid.w + std::fabs(q.y - p->y) / grid.h + 4;
    p = &q;
  }
  return lines;
}

// The points where the segment crosses grid lines, nearest to p first.
void SegmentCrossings(const tagsu_dPOINT& p, const tagsu_dPOINT& q, const Grid& grid, std::vector<tagsu_dPOINT>& noted,
                      std::vector<tagsu_dPOINT>& sequence) {
  const double w = grid.w, h = grid.h;
  const double xa = std::floor((std::min(p.x, q.x) - grid.x0) / w) * w + grid.x0;
  const double xb = std::ceil((std::max(p.x, q.x) - grid.x0) / w) * w + grid.x0;
  const double ya = std::floor((std::min(p.y, q.y) - grid.y0) / h) * h + grid.y0;
  const double yb = std::ceil((std::max(p.y, q.y) - grid.y0) / h) * h + grid.y0;
  noted.clear();
  bool vertical = false;
  tagsu_dPOINT a, b, at;
  a.y = ya;
  b.y = yb;
  // Lines are counted from the first one, so that coordinates too large for a step still come to an end.
  const double columns = (xb - xa) / w + 1;
  for (double i = 0; i <= columns && xa + i * w <= xb; ++i) {
    a.x = b.x = xa + i * w;
    if (SegmentsCross(p, q, a, b, at)) {
      noted.push_back(at);
      vertical = true;
    }
  }
  a.x = xa;
  b.x = xb;
  const double rows = (yb - ya) / h + 1;
  for (double i = 0; i <= rows && ya + i * h <= yb; ++i) {
    a.y = b.y = ya + i * h;
    if (!SegmentsCross(p, q, a, b, at)) continue;
    if (vertical && GetDistance(at.x, at.y, p.x, p.y) <= w) continue;
    noted.push_back(at);
  }
  std::stable_sort(noted.begin(), noted.end(), [&p](const tagsu_dPOINT& l, const tagsu_dPOINT& r) {
    return GetDistance(l.x, l.y, p.x, p.y) < GetDistance(r.x, r.y, p.x, p.y);
  });
  sequence.insert(sequence.end(), noted.begin(), noted.end());
}

// The cells between successive crossings, and the one the line ends in.
std::vector<Cell> CellsAlong(const std::vector<tagsu_dPOINT>& crossings, const tagsu_dPOINT& end, const Grid& grid) {
  std::vector<Cell> cells;
  for (size_t i = 1; i < crossings.size(); ++i) {
    const tagsu_dPOINT& a = crossings[i - 1];
    const tagsu_dPOINT& b = crossings[i];
    const bool closePair = std::fabs(b.x - a.x) < grid.w / 2 && std::fabs(b.y - a.y) < grid.h / 2;
    cells.push_back({grid.CellOf((a.x + b.x) / 2, (a.y + b.y) / 2), closePair});
  }
  const tagsu_dPOINT& a = crossings.back();
  const bool nearEnd = std::fabs(end.x - a.x) < grid.w / 2 && std::fabs(end.y - a.y) < grid.h / 2;
  if (!(nearEnd && (cells.empty() || !cells.back().closePair))) {
    cells.push_back({grid.CellOf((a.x + end.x) / 2, (a.y + end.y) / 2), false});
  }
  return cells;
}

// Drops a close-pair cell whose neighbours, the last cell kept and the next one, are at most a cell apart.
void ThinCells(std::vector<Cell>& cells, const Grid& grid) {
  if (cells.empty()) return;
  std::vector<Cell> kept{cells.front()};
  for (size_t i = 1; i < cells.size(); ++i) {
    const Cell& c = cells[i];
    if (c.closePair && i + 1 < cells.size()) {
      const tagsu_dPOINT& k = kept.back().corner;
      const tagsu_dPOINT& n = cells[i + 1].corner;
      if (RoundNearestHalfUp(std::fabs(k.x - n.x) / grid.w) <= 1 &&
          RoundNearestHalfUp(std::fabs(k.y - n.y) / grid.h) <= 1) {
        continue;
      }
    }
    kept.push_back(c);
  }
  cells.swap(kept);
}

// The pattern scaled to fill the cell from (0, 0) to (w, h); a closed pattern loses its repeated last point.
bool CellPattern(const tagCrossParm& cross, const Grid& grid, std::vector<tagsu_dPOINT>& pattern, bool& closed) {
  DesignPointList scaled;
  ScalePathToSize(scaled, cross.m_Points, grid.w, grid.h);
  if (scaled.IsEmpty()) return false;
  const tagsu_dPOINT& head = scaled.GetHead();
  const tagsu_dPOINT& tail = scaled.GetTail();
  closed = GetDistance(head.x, head.y, tail.x, tail.y) < kSamePoint;
  tagsu_dBOX box;
  PathToPolylineWithBox(scaled, box, 0);
  for (tagsu_dPOINT p : scaled) {
    p.x -= box.min.x;
    p.y -= box.min.y;
    pattern.push_back(p);
  }
  if (closed) pattern.pop_back();
  return !pattern.empty();
}

bool SameSpot(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return GetDistance(a.x, a.y, b.x, b.y) < kSamePoint; }

// The joint of a new instance with the stitches made: the last output point that an instance point lies on, and
// the first such instance point.
bool FindJoint(const DesignPointList& out, const std::vector<tagsu_dPOINT>& instance, const tagsu_dPOINT& low,
               const tagsu_dPOINT& high, POSITION& joint, size_t& index) {
  for (POSITION pos = out.GetTailPosition(); pos != nullptr;) {
    const POSITION at = pos;
    const tagsu_dPOINT& g = out.GetPrev(pos);
    // Points away from the cell cannot meet the instance.
    if (g.x < low.x - kSamePoint || g.x > high.x + kSamePoint || g.y < low.y - kSamePoint ||
        g.y > high.y + kSamePoint) {
      continue;
    }
    for (size_t i = 0; i < instance.size(); ++i) {
      if (SameSpot(instance[i], g)) {
        joint = at;
        index = i;
        return true;
      }
    }
  }
  return false;
}

void JoinInstance(DesignPointList& out, const std::vector<tagsu_dPOINT>& instance, bool closed) {
  tagsu_dPOINT low = instance.front(), high = instance.front();
  for (const tagsu_dPOINT& p : instance) {
    low.x = std::min(low.x, p.x);
    low.y = std::min(low.y, p.y);
    high.x = std::max(high.x, p.x);
    high.y = std::max(high.y, p.y);
  }
  POSITION joint = nullptr;
  size_t k = 0;  // 0-based here
  const size_t n = instance.size();
  if (out.IsEmpty() || !FindJoint(out, instance, low, high, joint, k)) {
    for (const tagsu_dPOINT& p : instance) out.AddTail(p);
    if (closed) out.AddTail(instance.front());
    return;
  }
  if (closed) {
    POSITION after = joint;
    for (size_t i = 1; i <= n; ++i) after = out.InsertAfter(after, instance[(k + i) % n]);
    return;
  }
  if (joint != out.GetTailPosition()) {
    // Back along the stitches already made, to the joint.
    std::vector<tagsu_dPOINT> back;
    POSITION pos = out.GetTailPosition();
    out.GetPrev(pos);
    while (pos != nullptr) {
      const POSITION at = pos;
      back.push_back(out.GetPrev(pos));
      if (at == joint) break;
    }
    for (const tagsu_dPOINT& p : back) out.AddTail(p);
  }
  if (double(n) / 2 > double(k + 1)) {
    for (size_t i = k; i-- > 0;) out.AddTail(instance[i]);
    for (size_t i = 1; i < n; ++i) out.AddTail(instance[i]);
  } else {
    for (size_t i = k + 1; i < n; ++i) out.AddTail(instance[i]);
    for (size_t i = n - 1; i-- > 0;) out.AddTail(instance[i]);
  }
}

}  // namespace

void GenerateCrossStitchRun(DesignPointList& out, const DesignPointList& path, BYTE closed,
                            const tagStitchParamBlock& params) {
  if (path.IsEmpty()) return;
  const tagCrossParm& cross = params.m_Cross;
  Grid grid{0, 0, 10 * cross.m_dSizeX, 10 * cross.m_dSizeY};
  // A cell size from a design file that is not positive would divide by zero or step the grid backwards.
  if (!(grid.w > 0 && grid.h > 0 && std::isfinite(grid.w) && std::isfinite(grid.h))) return;
  CentreOnFirstSegment(grid, path);
  if (!std::isfinite(grid.x0) || !std::isfinite(grid.y0)) return;

  DesignPointList line;
  FlattenPathToPolyline(line, path, closed);
  if (line.IsEmpty() || !(GridLinesToTest(line, grid) <= kMostGridLines)) return;

  std::vector<tagsu_dPOINT> crossings, noted;
  const tagsu_dPOINT* p = nullptr;
  for (const tagsu_dPOINT& q : line) {
    if (p != nullptr) SegmentCrossings(*p, q, grid, noted, crossings);
    p = &q;
  }
  if (crossings.empty()) return;
  std::vector<Cell> cells = CellsAlong(crossings, line.GetTail(), grid);
  ThinCells(cells, grid);

  std::vector<tagsu_dPOINT> pattern;
  bool closedPattern = false;
  if (!CellPattern(cross, grid, pattern, closedPattern)) return;
  std::vector<tagsu_dPOINT> instance(pattern.size());
  for (const Cell& cell : cells) {
    for (size_t i = 0; i < pattern.size(); ++i) {
      instance[i] = pattern[i];
      instance[i].x += cell.corner.x;
      instance[i].y += cell.corner.y;
    }
    JoinInstance(out, instance, closedPattern);
  }
}

}  // namespace kuv::columnengine
