// A path traced into the chain of lattice points a pen visits on the integer grid: consecutive points differ by
// at most one unit in x and in y, and none repeats its predecessor. Straight pieces follow the Bresenham rule,
// arcs a midpoint walk along their circle; other curve pieces are flattened first and traced segment by segment.
#include "plintor/base/lattice_walk.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/curvekernel/path_walk.h"

namespace plintor {

namespace {

// What each piece of the walk becomes in the chain.
class RasterSink {
 public:
  RasterSink(CCurveKernel& k, POINT* chain, const tagCEED_POINT* pts, int n)
      : m_k(k), m_chain(chain), m_pts(pts), m_n(n) {}

  void BeginStep() {}
  void EndStep() {}
  void Line(const tagCEED_POINT& a, const tagCEED_POINT& b) { m_k.TraceLine(m_chain, a.x, a.y, b.x, b.y); }
  void SplineRun(const tagCEED_POINT* run, int count) { m_k.TraceSplineRun(m_chain, run, count); }
  void ClosingSplineRun(const tagCEED_POINT* run, int count, const tagCEED_POINT& first, int periodic) {
    m_k.TraceClosingSplineRun(m_chain, run, first, count, periodic);
  }
  void Arc(const tagCEED_POINT& a, const tagCEED_POINT& m, const tagCEED_POINT& e) { m_k.TraceArc3(m_chain, a, m, e); }
  void ArcWithoutEnd(const tagCEED_POINT& a, const tagCEED_POINT& m) { Line(a, m); }
  void Quadratic(const tagCEED_POINT& p, const tagCEED_POINT& c, const tagCEED_POINT& e) {
    m_k.TraceQuadratic(m_chain, p, c, e);
  }
  void TrailingControl(const tagCEED_POINT& a, const tagCEED_POINT& c) { Line(a, c); }
  void Cubic(const tagCEED_POINT& a, const tagCEED_POINT& b, const tagCEED_POINT& c, const tagCEED_POINT& d) {
    m_k.TraceCubic(m_chain, a, b, c, d);
  }
  void BrokenGroup(const tagCEED_POINT* run, int count) {
    for (int i = 0; i + 1 < count; ++i) Line(run[i], run[i + 1]);
  }
  // Back to point 0; the chain's first point is not repeated at its end.
  void Closing() {
    const tagCEED_POINT& last = m_pts[m_n - 1];
    const tagCEED_POINT& first = m_pts[0];
    Line(last, first);
    if (last.x != first.x || last.y != first.y) {
      --m_k.m_nResultCount;
      m_k.FreeLow(sizeof(POINT));
    }
  }

 private:
  CCurveKernel& m_k;
  POINT* m_chain;
  const tagCEED_POINT* m_pts;
  int m_n;
};

}  // namespace

POINT* CCurveKernel::RasterizePath(const tagCEED_POINT* points, int n, BYTE* block, int blockSize, int closed,
                                   int& count) {
  count = 0;
  if (!points) n = 0;
  POINT* chain = nullptr;
  const int code = GuardRun([&] {
    AttachBlock(block, blockSize);
    m_nResultCount = 0;
    chain = reinterpret_cast<POINT*>(GetLow());
    if (n == 1) {
      AppendChainPoint(chain, points[0].x, points[0].y);
      return;
    }
    RasterSink sink(*this, chain, points, n);
    WalkPath(points, n, closed, sink);
  });
  if (code != 0) return nullptr;
  count = m_nResultCount;
  return chain;
}

POINT* CCurveKernel::RasterizeInBlock(int& count) {
  EnsureBlock();
  return RasterizePath(m_pPoints, m_nPoints, m_pBlock, m_nBlockSize, m_nOption, count);
}

void CCurveKernel::TraceLine(POINT* chain, int x1, int y1, int x2, int y2) {
  WalkLatticeLine(x1, y1, x2, y2, [&](int x, int y) { AppendChainPoint(chain, x, y); });
}

void CCurveKernel::TraceArc3(POINT* chain, const tagCEED_POINT& p1, const tagCEED_POINT& p2, const tagCEED_POINT& p3) {
  WalkLatticeArc3(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, [&](int x, int y) { AppendChainPoint(chain, x, y); });
}

namespace {

// Traces the piece array a flattener left at the low end: parked at the high end, joined point to point,
// released.
void TracePieceArray(CCurveKernel& k, POINT* chain, const POINT* piece, int count) {
  if (!piece || count <= 0) return;
  const int bytes = count * static_cast<int>(sizeof(POINT));
  const POINT* parked =
      reinterpret_cast<const POINT*>(k.MoveLowToHigh(reinterpret_cast<BYTE*>(const_cast<POINT*>(piece)), bytes));
  if (count == 1) k.AppendChainPoint(chain, parked[0].x, parked[0].y);
  for (int i = 0; i + 1 < count; ++i) k.TraceLine(chain, parked[i].x, parked[i].y, parked[i + 1].x, parked[i + 1].y);
  k.FreeHigh(bytes);
}

}  // namespace

void CCurveKernel::TraceQuadratic(POINT* chain, const tagCEED_POINT& p0, const tagCEED_POINT& p1,
                                  const tagCEED_POINT& p2) {
  int count = 0;
  const POINT* piece = FlattenQuadratic(p0, p1, p2, m_dTolerance, count);
  TracePieceArray(*this, chain, piece, count);
}

void CCurveKernel::TraceCubic(POINT* chain, const tagCEED_POINT& p0, const tagCEED_POINT& p1, const tagCEED_POINT& p2,
                              const tagCEED_POINT& p3) {
  int count = 0;
  const POINT* piece = FlattenCubic(p0, p1, p2, p3, m_dTolerance, count);
  TracePieceArray(*this, chain, piece, count);
}

void CCurveKernel::TraceSplineRun(POINT* chain, const tagCEED_POINT* points, int count) {
  int made = 0;
  const POINT* piece = InterpolateSpline(points, count, m_dTolerance, 0, made);
  TracePieceArray(*this, chain, piece, made);
}

void CCurveKernel::TraceClosingSplineRun(POINT* chain, const tagCEED_POINT* points, const tagCEED_POINT& first,
                                         int count, int periodic) {
  int made = 0;
  const POINT* piece = InterpolateClosingSpline(points, first, count, m_dTolerance, periodic, made);
  TracePieceArray(*this, chain, piece, made);
}

}  // namespace plintor
