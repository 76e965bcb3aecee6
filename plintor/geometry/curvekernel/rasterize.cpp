// A path traced into the chain of lattice points a pen visits on the integer grid: consecutive points differ by
// at most one unit in x and in y, and none repeats its predecessor. Straight pieces follow the Bresenham rule,
// arcs a midpoint walk along their circle; other curve pieces are flattened first and traced segment by segment.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "plintor/base/angles.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/curvekernel/path_walk.h"

namespace plintor {

namespace {

// What each piece of the walk becomes in the chain.
class RasterSink {
 public:
  RasterSink(CCurveKernel& k, POINT* chain, const tagCEED_POINT* pts, int n) : m_k(k), m_chain(chain), m_pts(pts), m_n(n) {}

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
  // 64-bit steps: far-apart points cannot wrap the differences.
  using I64 = std::int64_t;
  const I64 dx = I64{x2} - x1;
  const I64 dy = I64{y2} - y1;
  const int sx = dx < 0 ? -1 : 1;
  const int sy = dy < 0 ? -1 : 1;
  const I64 ax = dx < 0 ? -dx : dx;
  const I64 ay = dy < 0 ? -dy : dy;
  int x = x1, y = y1;
  if (ax > ay) {
    I64 e = ax / 2;
    while (x != x2) {
      AppendChainPoint(chain, x, y);
      x += sx;
      e += ay;
      if (e > ax) {
        y += sy;
        e -= ax;
      }
    }
  } else {
    I64 e = ay / 2;
    while (y != y2) {
      AppendChainPoint(chain, x, y);
      y += sy;
      e += ax;
      if (e > ay) {
        x += sx;
        e -= ay;
      }
    }
  }
  AppendChainPoint(chain, x2, y2);
}

void CCurveKernel::TraceArc3(POINT* chain, const tagCEED_POINT& p1, const tagCEED_POINT& p2, const tagCEED_POINT& p3) {
  double cx = 0, cy = 0, r = 0;
  if (CircleThrough3Points(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, cx, cy, r) != 1) {
    TraceLine(chain, p1.x, p1.y, p3.x, p3.y);
    return;
  }
  const auto angle = [&](const tagCEED_POINT& p) { return VectorAngleD(p.x - cx, cy - p.y); };
  const int d = IsAngleInArc(angle(p1), angle(p2), angle(p3));
  if (d < 0) return;

  // Three candidate moves per turning direction and quadrant (y as stored; the quadrant with y up).
  static const int kMoves[2][4][3][2] = {
      {{{1, 0}, {1, 1}, {0, 1}}, {{0, -1}, {1, -1}, {1, 0}}, {{-1, 0}, {-1, -1}, {0, -1}}, {{0, 1}, {-1, 1}, {-1, 0}}},
      {{{0, -1}, {-1, -1}, {-1, 0}}, {{-1, 0}, {-1, 1}, {0, 1}}, {{0, 1}, {1, 1}, {1, 0}}, {{1, 0}, {1, -1}, {0, -1}}},
  };
  // The walk meets the end point on any true circle; the bound (every lattice point of the whole circle and a
  // margin) only stops one that would pass it, which then goes straight to it.
  const double bound = 8.0 * std::ceil(r) + 16.0;
  int x = p1.x, y = p1.y;
  double err = 0;
  for (double steps = 0; !(x == p3.x && y == p3.y); ++steps) {
    AppendChainPoint(chain, x, y);
    const int q = VectorQuadrantD(x - cx, cy - y);
    if (q < 0) return;
    if (steps >= bound) {
      TraceLine(chain, x, y, p3.x, p3.y);
      return;
    }
    double best = 0;
    int bx = 0, by = 0;
    for (int c = 0; c < 3; ++c) {
      const int mx = kMoves[d][q - 1][c][0];
      const int my = kMoves[d][q - 1][c][1];
      double e = err;
      if (mx != 0) e += mx * (2.0 * x - 2.0 * cx) + 1;
      if (my != 0) e += my * (2.0 * y - 2.0 * cy) + 1;
      if (c == 0 || std::fabs(e) < std::fabs(best)) {
        best = e;
        bx = mx;
        by = my;
      }
    }
    x += bx;
    y += by;
    err = best;
  }
  AppendChainPoint(chain, p3.x, p3.y);
}

namespace {

// Traces the piece array a flattener left at the low end: parked at the high end, joined point to point,
// released.
void TracePieceArray(CCurveKernel& k, POINT* chain, const POINT* piece, int count) {
  if (!piece || count <= 0) return;
  const int bytes = count * static_cast<int>(sizeof(POINT));
  const POINT* parked = reinterpret_cast<const POINT*>(k.MoveLowToHigh(reinterpret_cast<BYTE*>(const_cast<POINT*>(piece)), bytes));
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
