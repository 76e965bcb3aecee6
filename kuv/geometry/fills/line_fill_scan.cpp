#include "kuv/geometry/fills/line_fill_scan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "kuv/formats/polyline_offset.h"
#include "kuv/geometry/fills/contour_edge_index.h"
#include "kuv/geometry/points/grid_intersections.h"
#include "kuv/geometry/fills/line_fill_blocks.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

namespace {

using Contour = std::span<const tagsu_dPOINT* const>;

// Crossings reported on the hundredth grid lie within a grid step (plus rounding) of both segments' boxes.
constexpr double kBoxSlack = ContourEdgeIndex::kSlack;

struct Box {
  double minX = std::numeric_limits<double>::infinity();
  double minY = std::numeric_limits<double>::infinity();
  double maxX = -std::numeric_limits<double>::infinity();
  double maxY = -std::numeric_limits<double>::infinity();
  void Add(const tagsu_dPOINT& p) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
};

bool SegmentsMayMeet(const tagsu_dPOINT& a, const tagsu_dPOINT& b, const tagsu_dPOINT& c, const tagsu_dPOINT& d) {
  return std::max(a.x, b.x) + kBoxSlack >= std::min(c.x, d.x) && std::max(c.x, d.x) + kBoxSlack >= std::min(a.x, b.x) &&
         std::max(a.y, b.y) + kBoxSlack >= std::min(c.y, d.y) && std::max(c.y, d.y) + kBoxSlack >= std::min(a.y, b.y);
}

struct Candidate {
  tagsu_dPOINT point;
  int edge;
  double distance = 0;  // from the first point of the line
};

// Positive left of p->q, negative right of it, in proportion to the distance from the line through p and q.
double LeftOf(const tagsu_dPOINT& p, const tagsu_dPOINT& q, const tagsu_dPOINT& v) {
  return (q.x - p.x) * (v.y - p.y) - (q.y - p.y) * (v.x - p.x);
}

// Which side of that line a point lies on: 1 left, -1 right, 0 on it.
int SideOf(const tagsu_dPOINT& p, const tagsu_dPOINT& q, const tagsu_dPOINT& v) {
  const double left = LeftOf(p, q, v);
  return left > 0 ? 1 : left < 0 ? -1 : 0;
}

// The side of the first vertex off the line met walking from vertex `from` by `direction` (+1 or -1), wrapping
// round a closed contour (whose last point repeats its first); 0 when the walk finds none.
int SideBeyondLine(const tagsu_dPOINT& p, const tagsu_dPOINT& q, Contour contour, std::size_t from, int direction) {
  const std::size_t n = contour.size();
  const bool closed = n > 2 && contour.front()->x == contour.back()->x && contour.front()->y == contour.back()->y;
  std::size_t k = from;
  for (std::size_t steps = 0; steps < n; ++steps) {
    if (direction > 0) {
      if (k + 1 < n) {
        ++k;
      } else if (closed) {
        k = 1;
      } else {
        return 0;
      }
    } else if (k > 0) {
      --k;
    } else if (closed) {
      k = n - 2;
    } else {
      return 0;
    }
    if (const int side = SideOf(p, q, *contour[k]); side != 0) return side;
  }
  return 0;
}

// Whether the edge from vertex i - 1 to vertex i crosses the line through p and q, counting every crossing of the
// contour once. An edge that runs from one side to the other crosses. Where the contour meets the line in a vertex
// (or runs along it for a while), the edge arriving there from side s counts when the contour goes on to the same
// side again, so a touch gives two crossings (the ends of the part on the line) and links nothing outside; where
// the contour passes to the other side, only the edge on the left side owns the crossing (the half-open rule).
bool EdgeCrossesLine(const tagsu_dPOINT& p, const tagsu_dPOINT& q, Contour contour, std::size_t i) {
  const int sideA = SideOf(p, q, *contour[i - 1]);
  const int sideB = SideOf(p, q, *contour[i]);
  if (sideA != 0 && sideB != 0) return sideA != sideB;
  if (sideA == sideB) return false;  // along the line: its ends count with the edges that lead there
  const int side = sideA != 0 ? sideA : sideB;
  const int beyond = sideA != 0 ? SideBeyondLine(p, q, contour, i, 1) : SideBeyondLine(p, q, contour, i - 1, -1);
  return beyond == side || side > 0;
}

// Crossings of segment p-q with the contour's edges, in edge order (see EdgeCrossesLine). Along the scan line a
// crossing at q belongs to the next segment unless p-q is the last (`lastPiece`).
void CrossContour(const tagsu_dPOINT& p, const tagsu_dPOINT& q, bool lastPiece, Contour contour,
                  ContourEdgeIndex& edges, std::vector<Candidate>& out) {
  const double squared = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
  if (!(squared > 0)) return;
  edges.ForEachNear(p, q, [&](std::size_t i) {
    if (!EdgeCrossesLine(p, q, contour, i)) return;
    const tagsu_dPOINT& a = *contour[i - 1];
    const tagsu_dPOINT& b = *contour[i];
    // Where the edge meets the line, and how far along p-q.
    const double leftA = LeftOf(p, q, a);
    const double t = leftA / (leftA - LeftOf(p, q, b));
    Candidate c{};
    c.point.x = a.x + t * (b.x - a.x);
    c.point.y = a.y + t * (b.y - a.y);
    const double along = ((c.point.x - p.x) * (q.x - p.x) + (c.point.y - p.y) * (q.y - p.y)) / squared;
    if (along < 0 || along > 1 || (along == 1 && !lastPiece)) return;
    // The crossing as the grid of the fill's other stages places it, where that grid sees one.
    tagsu_dPOINT onGrid;
    if (SegmentsMayMeet(p, q, a, b) && IntersectSegmentsCoded(p, q, a, b, onGrid) == 1) {
      c.point.x = onGrid.x;
      c.point.y = onGrid.y;
    }
    c.point.mark = c.point.kind = c.point.extra = 0;
    c.edge = int(i) - 1;
    out.push_back(c);
  });
}

// Orders the crossings along the line (equal distances keep their order) and drops, from an odd count of three or
// more, the crossing that begins the smallest gap.
void OrderAlongLine(std::vector<Candidate>& found, const tagsu_dPOINT& lineStart) {
  for (Candidate& c : found) c.distance = GetDistance(lineStart.x, lineStart.y, c.point.x, c.point.y);
  std::stable_sort(found.begin(), found.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  if (found.size() >= 3 && found.size() % 2 == 1) {
    std::size_t smallest = 0;
    for (std::size_t i = 1; i + 1 < found.size(); ++i) {
      if (found[i + 1].distance - found[i].distance < found[smallest + 1].distance - found[smallest].distance) {
        smallest = i;
      }
    }
    found.erase(found.begin() + std::ptrdiff_t(smallest));
  }
}

void AppendCrossings(ScanCrossings& scan, const std::vector<Candidate>& found, int line, int contourNumber,
                     std::vector<std::vector<ScanNode*>>& perContour, std::size_t contourIndex) {
  int position = 0;
  for (const Candidate& c : found) {
    ScanNode& node = scan.crossings.emplace_back();
    node.point = c.point;
    node.line = line;
    node.edge = c.edge;
    node.position = ++position;
    node.contour = contourNumber;
    perContour[contourIndex].push_back(&node);
  }
}

// The line copies: line 0 is the base line itself.
std::vector<tagsu_dPOINT> LineCopy(const DesignPointList& baseLine, int line, double spacing) {
  if (line == 0) return std::vector<tagsu_dPOINT>(baseLine.begin(), baseLine.end());
  DesignPointList copy;
  OffsetDesignPolyline(baseLine, copy, -line * spacing);
  return std::vector<tagsu_dPOINT>(copy.begin(), copy.end());
}

// The most lines a direction may take: far more than cross the region, so valid input never reaches it.
double MaxLinesPerDirection(double spacing, const Box& box) {
  const double diagonal = std::hypot(box.maxX - box.minX, box.maxY - box.minY);
  const double limit = std::ceil(diagonal / (spacing / 2)) + 2;
  return std::isfinite(limit) ? std::min(limit, 1e9) : 2;
}

// Runs the three directions: line 0, then -1, -2, ..., then 1, 2, ...; scanLine answers false to end a direction.
template <class ScanLine>
void ScanDirections(double maxLines, ScanLine&& scanLine) {
  scanLine(0);
  for (int step : {-1, 1}) {
    for (int k = 1; k <= maxLines; ++k) {
      if (!scanLine(step * k)) break;
    }
  }
}

// Orders a contour's crossings by edge and, on an edge, by distance from its first vertex, then rings them.
void RingContour(std::vector<ScanNode*>& nodes, Contour contour) {
  struct Keyed {
    ScanNode* node;
    double distance;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(nodes.size());
  for (ScanNode* n : nodes) {
    const tagsu_dPOINT& v = *contour[std::size_t(n->edge)];
    keyed.push_back({n, GetDistance(v.x, v.y, n->point.x, n->point.y)});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.node->edge != b.node->edge) return a.node->edge < b.node->edge;
    return a.distance < b.distance;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    nodes[i] = keyed[i].node;
    nodes[i]->next = keyed[(i + 1) % keyed.size()].node;
    nodes[i]->previous = keyed[(i + keyed.size() - 1) % keyed.size()].node;
  }
}

// First unlinked crossing after (forwards) or before N, optionally on N's line, at most once round the ring.
ScanNode* FindAround(ScanNode* n, bool forwards, bool sameLine, std::size_t limit) {
  ScanNode* node = forwards ? n->next : n->previous;
  for (std::size_t steps = 0; node && node != n && steps < limit; ++steps) {
    if (node->kind == kScanCrossing && (!sameLine || node->line == n->line)) return node;
    node = forwards ? node->next : node->previous;
  }
  return nullptr;
}

enum class Continue { kForwardsElseBackwards, kBackwardsElseForwards, kBackwardsOnly, kForwardsOnly };

// The boundary walk of a single contour: each step pairs the current crossing with a neighbour on its line by the
// parity of its position, then moves on along the ring.
void PairByBoundaryWalk(ScanCrossings& scan, std::vector<ScanNode*>& ring) {
  const std::size_t count = ring.size();
  ScanNode* n = nullptr;
  for (ScanNode* node : ring) {
    if (!n || node->line < n->line) n = node;
  }
  if (!n) return;
  n->kind = kScanLinked;

  while (n) {
    ScanNode* f = FindAround(n, true, true, count);
    ScanNode* b = FindAround(n, false, true, count);
    if (!f && !b) break;
    const int r = n->position;
    Continue next = Continue::kForwardsElseBackwards;
    const auto fallback = [&] {
      scan.AddScanLink(f, n);
      next = Continue::kForwardsElseBackwards;
    };
    if (!f) {
      scan.AddScanLink(b, n);
      next = Continue::kBackwardsElseForwards;
    } else if (!b) {
      scan.AddScanLink(f, n);
    } else {
      const int u = f->position, v = b->position;
      // Odd positions pair with the one above, even ones with the one below.
      const int partner = r % 2 == 1 ? r + 1 : r - 1;
      const int away = r % 2 == 1 ? r - 1 : r + 1;
      const auto linkFound = [&](ScanNode* x) {
        if (r % 2 == 1) {
          scan.AddScanLink(x, n);
        } else {
          scan.AddScanLink(n, x);
        }
      };
      if (u == partner) {
        scan.AddScanLink(f, n);
      } else if (v == partner) {
        scan.AddScanLink(b, n);
        next = Continue::kBackwardsOnly;
      } else if (u == away || (v != away && std::abs(r - u) > 2)) {
        if (ScanNode* x = scan.FindCrossingAtPosition(n, partner)) {
          linkFound(x);
          next = Continue::kBackwardsOnly;
        } else {
          fallback();
        }
      } else if (v != away && std::abs(r - v) < 3) {
        fallback();
      } else if (ScanNode* x = scan.FindCrossingAtPosition(n, partner)) {
        linkFound(x);
        next = Continue::kForwardsOnly;
      } else {
        fallback();
      }
    }

    ScanNode* following = nullptr;
    switch (next) {
      case Continue::kForwardsElseBackwards:
        following = FindAround(n, true, false, count);
        if (!following) following = FindAround(n, false, false, count);
        break;
      case Continue::kBackwardsElseForwards:
        following = FindAround(n, false, false, count);
        if (!following) following = FindAround(n, true, false, count);
        break;
      case Continue::kBackwardsOnly:
        following = FindAround(n, false, false, count);
        break;
      case Continue::kForwardsOnly:
        following = FindAround(n, true, false, count);
        break;
    }
    n = following;
  }
}

// Pairs the crossings of contour sets line by line: every line met by the outer contour, its crossings of all
// contours in x order, pairs (1, 2), (3, 4) ...
void PairLineByLine(ScanCrossings& scan, const std::vector<std::vector<ScanNode*>>& rings) {
  if (rings.empty()) return;
  // Crossings by line, contour by contour in ring order, so that no line is searched twice.
  std::vector<ScanNode*> byLine;
  for (const auto& ring : rings) byLine.insert(byLine.end(), ring.begin(), ring.end());
  std::stable_sort(byLine.begin(), byLine.end(),
                   [](const ScanNode* a, const ScanNode* b) { return a->line < b->line; });

  std::vector<ScanNode*> collected;
  for (ScanNode* w : rings.front()) {
    if (w->visited) continue;
    w->visited = true;
    collected.assign(1, w);
    const auto range = std::equal_range(byLine.begin(), byLine.end(), w,
                                        [](const ScanNode* a, const ScanNode* b) { return a->line < b->line; });
    for (auto it = range.first; it != range.second; ++it) {
      if ((*it)->visited) continue;
      (*it)->visited = true;
      collected.push_back(*it);
    }
    std::stable_sort(collected.begin(), collected.end(),
                     [](const ScanNode* a, const ScanNode* b) { return a->point.x < b->point.x; });
    for (std::size_t i = 0; i < collected.size(); ++i) collected[i]->position = int(i) + 1;
    for (std::size_t i = 0; i + 1 < collected.size(); i += 2) scan.AddLinkKeepingKinds(collected[i], collected[i + 1]);
  }
}

}  // namespace

ScanNode* ScanCrossings::FindCrossingAtPosition(ScanNode* start, int position) const {
  ScanNode* node = start->next;
  for (std::size_t steps = 0; node && node != start && steps < crossings.size(); ++steps, node = node->next) {
    if (node->kind == kScanCrossing && node->line == start->line && node->position == position) return node;
  }
  return nullptr;
}

void ScanCrossings::AddScanLink(ScanNode* a, ScanNode* b) {
  a->kind = kScanLinked;
  b->kind = kScanLinked;
  if (b->position < a->position) {
    AddLinkKeepingKinds(b, a);
  } else {
    AddLinkKeepingKinds(a, b);
  }
}

void ScanCrossings::AddLinkKeepingKinds(ScanNode* first, ScanNode* second) {
  ScanLink& link = m_linkStore.emplace_back();
  link.first = first;
  link.second = second;
  links.push_back(&link);
}

ScanCrossings FindSingleContourLinks(double spacing, const DesignPointList& baseLine, Contour contour) {
  ScanCrossings scan;
  if (!(spacing > 0) || contour.size() < 2) return scan;

  Box box;
  for (const tagsu_dPOINT* p : contour) box.Add(*p);
  std::vector<std::vector<ScanNode*>> rings(1);
  ContourEdgeIndex edges(contour, spacing);
  std::vector<Candidate> found;
  ScanDirections(MaxLinesPerDirection(spacing, box), [&](int line) {
    const std::vector<tagsu_dPOINT> copy = LineCopy(baseLine, line, spacing);
    found.clear();
    for (std::size_t s = 1; s < copy.size(); ++s) {
      CrossContour(copy[s - 1], copy[s], s + 1 == copy.size(), contour, edges, found);
    }
    if (found.empty()) return false;
    OrderAlongLine(found, copy.front());
    AppendCrossings(scan, found, line, 0, rings, 0);
    return true;
  });

  int serial = 0;
  for (ScanNode& node : scan.crossings) node.serial = ++serial;
  RingContour(rings[0], contour);
  PairByBoundaryWalk(scan, rings[0]);
  return scan;
}

ScanCrossings FindContourSetLinks(double spacing, const DesignPointList& baseLine,
                                  std::span<const DesignPointList* const> contours) {
  ScanCrossings scan;
  if (!(spacing > 0)) return scan;

  // Only contours of three points or more take part; the first of them is the outer one.
  std::vector<std::vector<const tagsu_dPOINT*>> used;
  Box box;
  for (const DesignPointList* list : contours) {
    if (!list || list->GetCount() < 3) continue;
    std::vector<const tagsu_dPOINT*>& points = used.emplace_back();
    points.reserve(std::size_t(list->GetCount()));
    for (const tagsu_dPOINT& p : *list) {
      points.push_back(&p);
      box.Add(p);
    }
  }
  if (used.empty()) return scan;

  std::vector<std::vector<ScanNode*>> rings(used.size());
  std::vector<ContourEdgeIndex> edges;
  edges.reserve(used.size());
  for (const auto& points : used) edges.emplace_back(points, spacing);
  std::vector<Candidate> found;
  ScanDirections(MaxLinesPerDirection(spacing, box), [&](int line) {
    const std::vector<tagsu_dPOINT> copy = LineCopy(baseLine, line, spacing);
    for (std::size_t s = 1; s < copy.size(); ++s) {
      for (std::size_t c = 0; c < used.size(); ++c) {
        found.clear();
        CrossContour(copy[s - 1], copy[s], s + 1 == copy.size(), used[c], edges[c], found);
        if (found.empty()) {
          if (c == 0) return false;
          continue;
        }
        OrderAlongLine(found, copy.front());
        AppendCrossings(scan, found, line, int(c) + 1, rings, c);
      }
    }
    return true;
  });

  int serial = 0;
  for (std::size_t c = 0; c < used.size(); ++c) {
    RingContour(rings[c], used[c]);
    for (ScanNode* node : rings[c]) node->serial = ++serial;
  }
  PairLineByLine(scan, rings);
  return scan;
}

void ScanSingleContour(double spacing, const tagStitch_Fill* previous, LineFillContext& context,
                       const DesignPointList& baseLine, Contour contour, StitchFillList& records) {
  ScanCrossings scan = FindSingleContourLinks(spacing, baseLine, contour);
  PlanFillBlocks(previous, scan.links, records, context.current);
}

void ScanContourSet(const tagStitch_Fill* previous, LineFillContext& context, double spacing,
                    const DesignPointList& baseLine, std::span<const DesignPointList* const> contours,
                    StitchFillList& records) {
  ScanCrossings scan = FindContourSetLinks(spacing, baseLine, contours);
  PlanFillBlocks(previous, scan.links, records, context.current);
}

}  // namespace kuv
