#include "kuv/geometry/shaping/outline_overlay.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "kuv/geometry/shaping/segment_grid.h"

namespace kuv {

namespace {

// Points closer than this are one point; far from the origin the rounding of the coordinates sets the bound.
constexpr double kCoincident = 1e-6;
constexpr double kRelativeCoincident = 1e-11;
// Newton steps for a crossing of curves, and how close (in tolerances) the curve points must come.
constexpr int kNewtonSteps = 12;
constexpr double kRefined = 1e-3;

double Distance2(const tagxypoint& a, const tagxypoint& b) {
  const double dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

// Twice the signed area of a, b, c: positive when c lies left of a->b.
double Orientation(const tagxypoint& a, const tagxypoint& b, const tagxypoint& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Where p falls on a->b, as the fraction of the way from a (unbounded), and the squared distance to that point.
double ProjectOnto(const tagxypoint& p, const tagxypoint& a, const tagxypoint& b, double& distance2) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  const double along = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
  distance2 = Distance2(p, {a.x + dx * along, a.y + dy * along});
  return along;
}

bool Opposite(double u, double v) { return (u > 0 && v < 0) || (u < 0 && v > 0); }

}  // namespace

OutlineOverlay::OutlineOverlay(const ShapingOutline& a, const ShapingOutline& b) : outlines_{&a, &b} {
  double scale = 0;
  for (const ShapingOutline* outline : outlines_) {
    for (std::size_t i = 0; i < outline->VertexCount(); ++i) {
      const tagxypoint& p = outline->Vertex(i);
      vertices_.push_back(p);
      scale = std::max({scale, std::fabs(p.x), std::fabs(p.y)});
    }
  }
  tolerance_ = std::max(kCoincident, kRelativeCoincident * scale);
  parent_.resize(vertices_.size());
  std::iota(parent_.begin(), parent_.end(), 0);
  const double areaA = a.SignedArea(), areaB = b.SignedArea();
  sameOrientation_ = (areaA >= 0) == (areaB >= 0);

  // Every polygon edge of both outlines; an edge shorter than the tolerance joins its ends and meets nothing.
  const double tolerance2 = tolerance_ * tolerance_;
  std::vector<SegmentGrid::Segment> segments;
  std::array<std::size_t, 2> counts{};
  for (int w = 0; w < 2; ++w) {
    const ShapingOutline& outline = *outlines_[w];
    const std::size_t n = outline.VertexCount();
    counts[w] = n;
    for (std::size_t i = 0; i < n; ++i) {
      const tagxypoint& p = outline.Vertex(i);
      const tagxypoint& q = outline.Vertex((i + 1) % n);
      if (Distance2(p, q) <= tolerance2) Join(FirstVertex(w) + int(i), FirstVertex(w) + int((i + 1) % n));
      segments.push_back({p, q, w});
    }
  }
  SegmentGrid grid(std::move(segments), tolerance_);
  for (std::size_t i = 0; i < counts[0]; ++i) {
    const SegmentGrid::Segment edgeOfA = grid[i];
    if (Distance2(edgeOfA.a, edgeOfA.b) <= tolerance2) continue;
    grid.ForEachNear(edgeOfA.a, edgeOfA.b, [&](std::size_t k) {
      const SegmentGrid::Segment& edgeOfB = grid[k];
      if (edgeOfB.owner != 1 || Distance2(edgeOfB.a, edgeOfB.b) <= tolerance2) return;
      MeetEdges(i, k - counts[0], edgeOfA.a, edgeOfA.b, edgeOfB.a, edgeOfB.b);
    });
  }
  for (Crossing& crossing : crossings_) RefineCrossing(crossing);
  BuildEdges();
  FindSharedEdges();
  ClassifyRuns(0, grid);
  ClassifyRuns(1, grid);
  // The decisions are made on the polygons; the result is written where the curves really cross.
  for (const Crossing& crossing : crossings_) {
    if (crossing.refined && Root(crossing.vertex) == crossing.vertex) {
      vertices_[std::size_t(crossing.vertex)] = crossing.exact;
    }
  }
}

// Newton steps from the polygons' crossing towards the crossing of the pieces themselves. The parameters found
// are kept only when both stay on the polygon edges that crossed, so that the order of the cuts is unchanged.
void OutlineOverlay::RefineCrossing(Crossing& crossing) {
  Cut& onA = cuts_[crossing.cutOfA];
  Cut& onB = cuts_[crossing.cutOfA + 1];
  const OutlinePiece& a = outlines_[0]->Pieces()[std::size_t(outlines_[0]->PieceOfEdge(std::size_t(onA.edge)))];
  const OutlinePiece& b = outlines_[1]->Pieces()[std::size_t(outlines_[1]->PieceOfEdge(std::size_t(onB.edge)))];
  if (!a.curve && !b.curve) return;  // the polygon edges are the pieces
  double ta = onA.t, tb = onB.t;
  for (int step = 0; step < kNewtonSteps; ++step) {
    const tagxypoint pa = a.At(ta), pb = b.At(tb), da = a.Tangent(ta), db = b.Tangent(tb);
    const double fx = pa.x - pb.x, fy = pa.y - pb.y;
    if (fx * fx + fy * fy <= kRefined * kRefined * tolerance_ * tolerance_) {
      const auto within = [&](int which, const Cut& cut, double t) {
        const ShapingOutline& outline = *outlines_[which];
        return t > outline.EdgeStartParameter(std::size_t(cut.edge)) &&
               t < outline.EdgeEndParameter(std::size_t(cut.edge));
      };
      if (!within(0, onA, ta) || !within(1, onB, tb)) return;
      onA.t = ta;
      onB.t = tb;
      crossing.exact = pa;
      crossing.refined = true;
      return;
    }
    // da * dta - db * dtb = -f
    const double det = -da.x * db.y + da.y * db.x;
    if (!(std::fabs(det) > 0)) return;
    ta += (fx * db.y - fy * db.x) / det;
    tb += (da.y * fx - da.x * fy) / det;
    if (!std::isfinite(ta) || !std::isfinite(tb)) return;
  }
}

int OutlineOverlay::Root(int v) {
  while (parent_[std::size_t(v)] != v) {
    parent_[std::size_t(v)] = parent_[std::size_t(parent_[std::size_t(v)])];
    v = parent_[std::size_t(v)];
  }
  return v;
}

void OutlineOverlay::Join(int a, int b) {
  a = Root(a);
  b = Root(b);
  if (a == b) return;
  // The lowest index leads: the first outline's own vertices keep their places.
  if (b < a) std::swap(a, b);
  parent_[std::size_t(b)] = a;
}

// How edge i of A (p0-p1) and edge j of B (q0-q1) meet. Ends within the tolerance of each other are joined, an
// end within the tolerance of the other edge cuts it there, and only edges that meet in none of these ways can
// cross, at a new vertex that cuts both.
void OutlineOverlay::MeetEdges(std::size_t i, std::size_t j, const tagxypoint& p0, const tagxypoint& p1,
                               const tagxypoint& q0, const tagxypoint& q1) {
  const double tolerance2 = tolerance_ * tolerance_;
  const std::size_t nA = outlines_[0]->VertexCount(), nB = outlines_[1]->VertexCount();
  const std::array<int, 2> endsOfA = {FirstVertex(0) + int(i), FirstVertex(0) + int((i + 1) % nA)};
  const std::array<int, 2> endsOfB = {FirstVertex(1) + int(j), FirstVertex(1) + int((j + 1) % nB)};
  const std::array<tagxypoint, 2> p = {p0, p1}, q = {q0, q1};
  std::array<bool, 2> pAtEnd{}, qAtEnd{};
  bool met = false;
  for (int u = 0; u < 2; ++u) {
    for (int v = 0; v < 2; ++v) {
      if (Distance2(p[u], q[v]) > tolerance2) continue;
      Join(endsOfA[u], endsOfB[v]);
      pAtEnd[u] = qAtEnd[v] = met = true;
    }
  }
  // An end that is no end of the other edge but lies on it cuts the other edge there.
  const auto cutAtEnd = [&](const tagxypoint& end, int vertex, const tagxypoint& a, const tagxypoint& b,
                            int outline, std::size_t edge) {
    double distance2 = 0;
    const double along = ProjectOnto(end, a, b, distance2);
    if (!(along > 0 && along < 1 && distance2 <= tolerance2)) return;
    cuts_.push_back({outline, int(edge), along, vertex, ParameterAt(outline, edge, along)});
    met = true;
  };
  for (int u = 0; u < 2; ++u) {
    if (!pAtEnd[u]) cutAtEnd(p[u], endsOfA[u], q0, q1, 1, j);
    if (!qAtEnd[u]) cutAtEnd(q[u], endsOfB[u], p0, p1, 0, i);
  }
  if (met) return;

  const double d1 = Orientation(q0, q1, p0), d2 = Orientation(q0, q1, p1);
  const double d3 = Orientation(p0, p1, q0), d4 = Orientation(p0, p1, q1);
  if (!Opposite(d1, d2) || !Opposite(d3, d4)) return;
  const double alongA = d1 / (d1 - d2), alongB = d3 / (d3 - d4);
  const int crossing = int(vertices_.size());
  vertices_.push_back({p0.x + (p1.x - p0.x) * alongA, p0.y + (p1.y - p0.y) * alongA});
  parent_.push_back(crossing);
  crossings_.push_back({cuts_.size(), crossing, {}, false});
  cuts_.push_back({0, int(i), alongA, crossing, ParameterAt(0, i, alongA)});
  cuts_.push_back({1, int(j), alongB, crossing, ParameterAt(1, j, alongB)});
}

void OutlineOverlay::BuildEdges() {
  std::vector<Cut>& cuts = cuts_;
  std::sort(cuts.begin(), cuts.end(), [](const Cut& x, const Cut& y) {
    if (x.outline != y.outline) return x.outline < y.outline;
    if (x.edge != y.edge) return x.edge < y.edge;
    return x.along < y.along;
  });
  // Cuts of one edge that fall together, or onto its ends, are one vertex.
  for (std::size_t k = 0; k < cuts.size(); ++k) {
    const Cut& cut = cuts[k];
    const ShapingOutline& outline = *outlines_[cut.outline];
    const std::size_t n = outline.VertexCount();
    const tagxypoint& start = outline.Vertex(std::size_t(cut.edge));
    const tagxypoint& end = outline.Vertex((std::size_t(cut.edge) + 1) % n);
    const double length = std::sqrt(Distance2(start, end));
    const int first = FirstVertex(cut.outline);
    if (cut.along * length <= tolerance_) Join(cut.vertex, first + cut.edge);
    if ((1 - cut.along) * length <= tolerance_) Join(cut.vertex, first + int((std::size_t(cut.edge) + 1) % n));
    if (k > 0 && cuts[k - 1].outline == cut.outline && cuts[k - 1].edge == cut.edge &&
        (cut.along - cuts[k - 1].along) * length <= tolerance_) {
      Join(cut.vertex, cuts[k - 1].vertex);
    }
  }

  std::size_t k = 0;
  for (int w = 0; w < 2; ++w) {
    const ShapingOutline& outline = *outlines_[w];
    const std::size_t n = outline.VertexCount();
    std::vector<OverlayEdge>& edges = edges_[w];
    for (std::size_t i = 0; i < n; ++i) {
      const double t0 = outline.EdgeStartParameter(i), t1 = outline.EdgeEndParameter(i);
      int at = Root(FirstVertex(w) + int(i));
      double atParameter = t0;
      const std::size_t firstOfEdge = edges.size();
      const auto reach = [&](int vertex, double t) {
        vertex = Root(vertex);
        if (vertex == at) {
          // The same point again: the part before it, if any, ends at the later parameter.
          if (edges.size() > firstOfEdge) {
            edges.back().t1 = t;
            atParameter = t;
          }
          return;
        }
        edges.push_back({at, vertex, outline.PieceOfEdge(i), atParameter, t, EdgeSide::kOutside});
        at = vertex;
        atParameter = t;
      };
      for (; k < cuts.size() && cuts[k].outline == w && cuts[k].edge == int(i); ++k) {
        reach(cuts[k].vertex, std::clamp(cuts[k].t, atParameter, t1));
      }
      reach(FirstVertex(w) + int((i + 1) % n), t1);
    }
  }
}

void OutlineOverlay::FindSharedEdges() {
  contact_.assign(vertices_.size(), 0);
  for (int w = 0; w < 2; ++w) {
    for (const OverlayEdge& e : edges_[w]) {
      contact_[std::size_t(e.from)] |= std::uint8_t(1 << w);
      contact_[std::size_t(e.to)] |= std::uint8_t(1 << w);
    }
  }
  const auto isContact = [&](int v) { return contact_[std::size_t(v)] == 3; };
  const auto key = [](int u, int v) {
    return (std::uint64_t(std::uint32_t(std::min(u, v))) << 32) | std::uint32_t(std::max(u, v));
  };
  std::unordered_map<std::uint64_t, std::size_t> edgesOfA;
  for (std::size_t k = 0; k < edges_[0].size(); ++k) {
    const OverlayEdge& e = edges_[0][k];
    if (isContact(e.from) && isContact(e.to)) edgesOfA.emplace(key(e.from, e.to), k);
  }
  if (edgesOfA.empty()) return;
  for (OverlayEdge& e : edges_[1]) {
    if (!isContact(e.from) || !isContact(e.to)) continue;
    const auto found = edgesOfA.find(key(e.from, e.to));
    if (found == edgesOfA.end()) continue;
    OverlayEdge& partner = edges_[0][found->second];
    const int alignedFrom = sameOrientation_ ? e.from : e.to;
    const EdgeSide side = alignedFrom == partner.from ? EdgeSide::kSharedSame : EdgeSide::kSharedOpposite;
    partner.side = side;
    e.side = side;
  }
}

// Parts between two vertices where the outlines meet lie all on one side of the other outline, so one point test
// decides a whole run: the midpoint of its longest part, the one least likely to lie near the other outline.
void OutlineOverlay::ClassifyRuns(int which, SegmentGrid& grid) {
  std::vector<OverlayEdge>& edges = edges_[which];
  const std::size_t m = edges.size();
  if (m == 0) return;
  const auto shared = [&](std::size_t k) {
    return edges[k].side == EdgeSide::kSharedSame || edges[k].side == EdgeSide::kSharedOpposite;
  };
  const auto breaksBefore = [&](std::size_t k) { return shared(k) || contact_[std::size_t(edges[k].from)] == 3; };
  std::size_t begin = 0;
  while (begin < m && !breaksBefore(begin)) ++begin;
  if (begin == m) begin = 0;

  const auto classify = [&](std::size_t first, std::size_t count) {
    std::size_t longest = first;
    double longest2 = -1;
    for (std::size_t s = 0; s < count; ++s) {
      const std::size_t k = (first + s) % m;
      const double length2 = Distance2(Vertex(edges[k].from), Vertex(edges[k].to));
      if (length2 > longest2) {
        longest2 = length2;
        longest = k;
      }
    }
    const tagxypoint& a = Vertex(edges[longest].from);
    const tagxypoint& b = Vertex(edges[longest].to);
    const EdgeSide side = grid.IsInside({(a.x + b.x) / 2, (a.y + b.y) / 2}, 1 - which) ? EdgeSide::kInside
                                                                                       : EdgeSide::kOutside;
    for (std::size_t s = 0; s < count; ++s) edges[(first + s) % m].side = side;
  };

  std::size_t runFirst = begin, runCount = 0;
  for (std::size_t s = 0; s < m; ++s) {
    const std::size_t k = (begin + s) % m;
    if (breaksBefore(k) && runCount > 0) {
      classify(runFirst, runCount);
      runCount = 0;
    }
    if (shared(k)) continue;
    if (runCount == 0) runFirst = k;
    ++runCount;
  }
  if (runCount > 0) classify(runFirst, runCount);
}

bool OutlineOverlay::HasPartOutside(int which) const {
  return std::any_of(edges_[which].begin(), edges_[which].end(),
                     [](const OverlayEdge& e) { return e.side == EdgeSide::kOutside; });
}

}  // namespace kuv
