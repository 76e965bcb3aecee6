// A whole input curve into one chain: the node kinds choose the pieces, a closed curve is closed once.
#include <algorithm>

#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

constexpr double kSplineTolerance = 0.01;
constexpr double kBezierTolerance = 1.0;

// Walks the nodes piece by piece; with a map it also records where each node was reached.
class CurveRasteriser {
 public:
  CurveRasteriser(CRegionKernel& k, const tagCEED_POINT* nodes, int count, tagPOINT* chain, int closed, int* map)
      : m_k(k), m_nodes(nodes), m_count(count), m_chain(chain), m_closePending(closed != 0), m_map(map) {}

  void Run() {
    if (m_count <= 0) return;
    if (m_map) m_map[0] = m_k.m_nChainCount;
    if (m_count == 1) {
      m_k.AppendChainPoint(m_nodes[0].x, m_nodes[0].y, m_chain);
      return;
    }
    const int last = m_count - 1;
    int s = 0;
    while (s < last) {
      switch (m_nodes[s + 1].byKind) {
        case NODE_SPLINE: s = Spline(s); break;
        case NODE_ARC: s = Arc(s); break;
        case NODE_QUADRATIC: s = Quadratic(s); break;
        case NODE_CUBIC: s = Cubic(s); break;
        default:
          Line(s, s + 1);
          MapEnd(s + 1);
          ++s;
          break;
      }
    }
    if (m_closePending) {
      const tagCEED_POINT& a = m_nodes[last];
      const tagCEED_POINT& b = m_nodes[0];
      m_k.RasterLine(a.x, a.y, b.x, b.y, m_chain);
      // The line ended on the chain's first point again: take that repeat back.
      if ((a.x != b.x || a.y != b.y) && m_k.m_nChainCount > 0) {
        m_k.FreeBottom(sizeof(tagPOINT));
        --m_k.m_nChainCount;
      }
    }
  }

 private:
  int Spline(int s) {
    const int last = m_count - 1;
    int g = s + 1;
    while (g < last && m_nodes[g].byKind == NODE_SPLINE) ++g;
    const int from = PieceStart();
    if (m_closePending && g == last && m_nodes[g].byKind == NODE_SPLINE) {
      m_k.RasterClosedSpline(m_nodes + s, m_nodes[0], g - s + 1, kSplineTolerance, s == 0 ? 1 : 0, m_chain);
      m_closePending = false;
      MapInner(s + 1, g, from);
    } else {
      m_k.RasterSpline(m_nodes + s, g - s + 1, kSplineTolerance, 0, m_chain);
      MapInner(s + 1, g - 1, from);
      MapEnd(g);
    }
    return g;
  }

  int Arc(int s) {
    const int last = m_count - 1;
    const int from = PieceStart();
    if (s + 1 < last) {
      Arc3(m_nodes[s], m_nodes[s + 1], m_nodes[s + 2]);
      MapInner(s + 1, s + 1, from);
      MapEnd(s + 2);
      return s + 2;
    }
    if (m_closePending) {
      Arc3(m_nodes[s], m_nodes[s + 1], m_nodes[0]);
      m_closePending = false;
      MapInner(s + 1, s + 1, from);
    } else {
      Line(s, s + 1);
      MapEnd(s + 1);
    }
    return s + 1;
  }

  // Runs of quadratic control points with implied on-curve points halfway between two controls.
  int Quadratic(int s) {
    const int last = m_count - 1;
    tagPOINT start{m_nodes[s].x, m_nodes[s].y};
    int c = s + 1;
    while (c < last && m_nodes[c].byKind == NODE_QUADRATIC) {
      const int from = PieceStart();
      const tagCEED_POINT& control = m_nodes[c];
      const tagCEED_POINT& next = m_nodes[c + 1];
      if (next.byKind == NODE_QUADRATIC) {
        const tagPOINT mid{(control.x + next.x) / 2, (control.y + next.y) / 2};
        m_k.RasterQuadChain(start.x, start.y, control.x, control.y, mid.x, mid.y, kBezierTolerance, m_chain);
        MapInner(c, c, from);
        start = mid;
        c += 1;
      } else {
        m_k.RasterQuadChain(start.x, start.y, control.x, control.y, next.x, next.y, kBezierTolerance, m_chain);
        MapInner(c, c, from);
        MapEnd(c + 1);
        start = tagPOINT{next.x, next.y};
        c += 2;
      }
    }
    if (c == last && m_nodes[last].byKind == NODE_QUADRATIC) {
      const int from = PieceStart();
      const tagCEED_POINT& control = m_nodes[last];
      if (m_closePending) {
        m_k.RasterQuadChain(start.x, start.y, control.x, control.y, m_nodes[0].x, m_nodes[0].y, kBezierTolerance,
                            m_chain);
        m_closePending = false;
        MapInner(last, last, from);
      } else {
        // An open curve ending on a control point has no end for its last piece: reach the node straight.
        m_k.RasterLine(start.x, start.y, control.x, control.y, m_chain);
        MapEnd(last);
      }
      return last;
    }
    return c - 1;
  }

  int Cubic(int s) {
    const int last = m_count - 1;
    const int from = PieceStart();
    if (s + 3 <= last && m_nodes[s + 2].byKind == NODE_CUBIC && m_nodes[s + 3].byKind == NODE_STRAIGHT) {
      Cubic4(m_nodes[s], m_nodes[s + 1], m_nodes[s + 2], m_nodes[s + 3]);
      MapInner(s + 1, s + 2, from);
      MapEnd(s + 3);
      return s + 3;
    }
    if (s + 2 == last && m_nodes[s + 2].byKind == NODE_CUBIC && m_closePending) {
      Cubic4(m_nodes[s], m_nodes[s + 1], m_nodes[s + 2], m_nodes[0]);
      m_closePending = false;
      MapInner(s + 1, s + 2, from);
      return s + 2;
    }
    // An incomplete cubic: straight pieces node by node up to the next straight node.
    int g = s + 1;
    while (g < last && m_nodes[g].byKind != NODE_STRAIGHT) ++g;
    for (int i = s; i < g; ++i) {
      Line(i, i + 1);
      MapEnd(i + 1);
    }
    return g;
  }

  void Line(int i, int j) { m_k.RasterLine(m_nodes[i].x, m_nodes[i].y, m_nodes[j].x, m_nodes[j].y, m_chain); }

  void Arc3(const tagCEED_POINT& a, const tagCEED_POINT& b, const tagCEED_POINT& c) {
    m_k.RasterArc(a.x, a.y, b.x, b.y, c.x, c.y, m_chain);
  }

  void Cubic4(const tagCEED_POINT& a, const tagCEED_POINT& b, const tagCEED_POINT& c, const tagCEED_POINT& d) {
    m_k.RasterCubic(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, kBezierTolerance, m_chain);
  }

  // Chain index of the piece's start point (its first point is the chain's last one).
  int PieceStart() const { return m_k.m_nChainCount > 0 ? m_k.m_nChainCount - 1 : 0; }

  void MapEnd(int node) {
    if (m_map) m_map[node] = m_k.m_nChainCount - 1;
  }

  // Inner nodes get the first chain point with exactly their coordinates from the piece's start on. A spline
  // piece may hold thousands of nodes, so the nodes are sorted once and each chain point is looked up among them.
  void MapInner(int firstNode, int lastNode, int from) {
    if (!m_map || lastNode < firstNode) return;
    struct Pending {
      int x, y, node, found;
    };
    BYTE* mark = m_k.m_pHigh;
    const int n = lastNode - firstNode + 1;
    Pending* pending = m_k.AllocTopOf<Pending>(static_cast<UINT>(n));
    for (int i = 0; i < n; ++i) pending[i] = Pending{m_nodes[firstNode + i].x, m_nodes[firstNode + i].y, firstNode + i, 0};
    auto before = [](const Pending& a, const Pending& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    std::sort(pending, pending + n, before);
    int left = n;
    for (int i = from; i < m_k.m_nChainCount && left > 0; ++i) {
      const Pending key{m_chain[i].x, m_chain[i].y, 0, 0};
      auto [lo, hi] = std::equal_range(pending, pending + n, key, before);
      for (Pending* p = lo; p != hi; ++p) {
        if (p->found) continue;
        p->found = 1;
        m_map[p->node] = i;
        --left;
      }
    }
    m_k.SetTop(mark);
  }

  CRegionKernel& m_k;
  const tagCEED_POINT* m_nodes;
  int m_count;
  tagPOINT* m_chain;
  bool m_closePending;
  int* m_map;
};

}  // namespace

void CRegionKernel::RasterCurve(const tagCEED_POINT* nodes, int count, tagPOINT* chain, int closed) {
  CurveRasteriser(*this, nodes, count, chain, closed, nullptr).Run();
}

void CRegionKernel::RasterCurveMapped(const tagCEED_POINT* nodes, int count, tagPOINT* chain, int closed,
                                      int* nodeMap) {
  CurveRasteriser(*this, nodes, count, chain, closed, nodeMap).Run();
}

}  // namespace plintor
