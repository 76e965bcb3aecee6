// A whole input curve into one chain: the node kinds choose the pieces, a closed curve is closed once.
#include <algorithm>

#include "plintor/geometry/kernel/region_kernel.h"
#include "plintor/geometry/outline/node_walk.h"

namespace plintor {

namespace {

constexpr double kSplineTolerance = 0.01;
constexpr double kBezierTolerance = 1.0;

// The kernel's pieces for the node walk; with a map it also records where each node was reached.
class KernelTracer {
 public:
  KernelTracer(CRegionKernel& k, const tagCEED_POINT* nodes, tagPOINT* chain, int* map)
      : m_k(k), m_nodes(nodes), m_chain(chain), m_map(map) {}

  void Point(int x, int y) { m_k.AppendChainPoint(x, y, m_chain); }
  void Line(const tagCEED_POINT& a, const tagCEED_POINT& b) { m_k.RasterLine(a.x, a.y, b.x, b.y, m_chain); }
  void Arc(const tagCEED_POINT& a, const tagCEED_POINT& b, const tagCEED_POINT& c) {
    m_k.RasterArc(a.x, a.y, b.x, b.y, c.x, c.y, m_chain);
  }
  void Spline(const tagCEED_POINT* run, int n) { m_k.RasterSpline(run, n, kSplineTolerance, 0, m_chain); }
  void ClosedSpline(const tagCEED_POINT* run, int n, const tagCEED_POINT& first, bool periodic) {
    m_k.RasterClosedSpline(run, first, n, kSplineTolerance, periodic ? 1 : 0, m_chain);
  }
  void Quad(int x0, int y0, int x1, int y1, int x2, int y2) {
    m_k.RasterQuadChain(x0, y0, x1, y1, x2, y2, kBezierTolerance, m_chain);
  }
  void Cubic(const tagCEED_POINT& a, const tagCEED_POINT& b, const tagCEED_POINT& c, const tagCEED_POINT& d) {
    m_k.RasterCubic(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, kBezierTolerance, m_chain);
  }
  void TakeBackLast() {
    if (m_k.m_nChainCount <= 0) return;
    m_k.FreeBottom(sizeof(tagPOINT));
    --m_k.m_nChainCount;
  }

  // Chain index of the piece's start point (its first point is the chain's last one).
  int Mark() const { return m_k.m_nChainCount > 0 ? m_k.m_nChainCount - 1 : 0; }

  void Starting() {
    if (m_map) m_map[0] = m_k.m_nChainCount;
  }

  void Reached(int node) {
    if (m_map) m_map[node] = m_k.m_nChainCount - 1;
  }

  // Inner nodes get the first chain point with exactly their coordinates from the piece's start on. A spline
  // piece may hold thousands of nodes, so the nodes are sorted once and each chain point is looked up among them.
  void Passed(int firstNode, int lastNode, int from) {
    if (!m_map || lastNode < firstNode) return;
    struct Pending {
      int x, y, node, found;
    };
    BYTE* mark = m_k.m_pHigh;
    const int n = lastNode - firstNode + 1;
    Pending* pending = m_k.AllocTopOf<Pending>(static_cast<UINT>(n));
    for (int i = 0; i < n; ++i)
      pending[i] = Pending{m_nodes[firstNode + i].x, m_nodes[firstNode + i].y, firstNode + i, 0};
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

 private:
  CRegionKernel& m_k;
  const tagCEED_POINT* m_nodes;
  tagPOINT* m_chain;
  int* m_map;
};

void RunKernelWalk(CRegionKernel& k, const tagCEED_POINT* nodes, int count, tagPOINT* chain, int closed, int* map) {
  KernelTracer tracer(k, nodes, chain, map);
  NodeWalk<KernelTracer>(tracer, nodes, count, closed != 0, &tagCEED_POINT::byKind).Run();
}

}  // namespace

void CRegionKernel::RasterCurve(const tagCEED_POINT* nodes, int count, tagPOINT* chain, int closed) {
  RunKernelWalk(*this, nodes, count, chain, closed, nullptr);
}

void CRegionKernel::RasterCurveMapped(const tagCEED_POINT* nodes, int count, tagPOINT* chain, int closed,
                                      int* nodeMap) {
  RunKernelWalk(*this, nodes, count, chain, closed, nodeMap);
}

}  // namespace plintor
