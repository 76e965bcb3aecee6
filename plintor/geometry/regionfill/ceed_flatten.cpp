// The engine's outline flattener: every piece of an input outline becomes grid points in which consecutive points
// are 8-neighbours, appended to a chain at the bottom of the block. Samples of the curved pieces are reserved at
// the bottom as they are made and parked at the top while the chain grows over their place, so that running out
// is always the block's exit.
#include <cstring>

#include "plintor/base/lattice_walk.h"
#include "plintor/base/quad_sampling.h"
#include "plintor/base/solvers.h"
#include "plintor/base/spline_sampling.h"
#include "plintor/geometry/outline/cube_bezier.h"
#include "plintor/geometry/outline/node_walk.h"
#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

constexpr double kSplineTolerance = 0.01;
constexpr double kBezierTolerance = 1.0;
constexpr int kPointBytes = static_cast<int>(sizeof(tagCEED_POINT));
constexpr int kSampleBytes = static_cast<int>(sizeof(POINT));

// The engine's pieces for the node walk (the segment kind is the type byte).
class CeedTracer {
 public:
  CeedTracer(CEED& e, tagCEED_POINT* chain) : m_e(e), m_chain(chain) {}

  void Point(int x, int y) { m_e.AddChainPoint(x, y, m_chain); }
  void Line(const tagCEED_POINT& a, const tagCEED_POINT& b) { m_e.TraceLine(a.x, a.y, b.x, b.y, m_chain); }
  void Arc(const tagCEED_POINT& a, const tagCEED_POINT& b, const tagCEED_POINT& c) {
    m_e.TraceArc(a.x, a.y, b.x, b.y, c.x, c.y, m_chain);
  }
  void Spline(const tagCEED_POINT* run, int n) { m_e.TraceSpline(run, n, kSplineTolerance, 0, m_chain); }
  void ClosedSpline(const tagCEED_POINT* run, int n, const tagCEED_POINT& first, bool periodic) {
    m_e.TraceClosedSpline(run, n, first.x, first.y, first.byType, kSplineTolerance, periodic ? 1 : 0, m_chain);
  }
  void Quad(int x0, int y0, int x1, int y1, int x2, int y2) {
    m_e.TraceQuadratic(CEED::MakeCeedPoint(x0, y0, 0), CEED::MakeCeedPoint(x1, y1, 0), CEED::MakeCeedPoint(x2, y2, 0),
                       kBezierTolerance, m_chain);
  }
  void Cubic(const tagCEED_POINT& a, const tagCEED_POINT& b, const tagCEED_POINT& c, const tagCEED_POINT& d) {
    m_e.TraceCubic(a, b, c, d, kBezierTolerance, m_chain);
  }
  // The closing line ended on the chain's first point again.
  void TakeBackLast() {
    if (m_e.m_nFlatCount <= 0) return;
    --m_e.m_nFlatCount;
    m_e.FreeBottom(kPointBytes);
  }
  void Starting() {}
  int Mark() const { return 0; }
  void Reached(int) {}
  void Passed(int, int, int) {}

 private:
  CEED& m_e;
  tagCEED_POINT* m_chain;
};

// Joins samples reserved at the bottom, just behind the chain: parked at the top while the chain grows over them.
void TraceSamples(CEED& e, POINT* samples, int count, tagCEED_POINT* chain) {
  if (count <= 0) return;
  const int bytes = count * kSampleBytes;
  const POINT* parked = reinterpret_cast<const POINT*>(e.MoveBottomToTop(reinterpret_cast<BYTE*>(samples), bytes));
  if (count == 1) {
    e.AddChainPoint(parked[0].x, parked[0].y, chain);
  } else {
    for (int i = 0; i + 1 < count; ++i) e.TraceLine(parked[i].x, parked[i].y, parked[i + 1].x, parked[i + 1].y, chain);
  }
  e.FreeTop(bytes);
}

}  // namespace

void CEED::FlattenOutline(const tagCEED_POINT* points, int count, tagCEED_POINT* chain, int closed) {
  CeedTracer tracer(*this, chain);
  NodeWalk<CeedTracer>(tracer, points, count, closed != 0, &tagCEED_POINT::byType).Run();
}

void CEED::AddChainPoint(int x, int y, tagCEED_POINT* chain) {
  if (m_nFlatCount > 0 && chain[m_nFlatCount - 1].x == x && chain[m_nFlatCount - 1].y == y) return;
  *reinterpret_cast<tagCEED_POINT*>(AllocBottom(1, kPointBytes)) = MakeCeedPoint(x, y, 0);
  ++m_nFlatCount;
}

void CEED::TraceLine(int x1, int y1, int x2, int y2, tagCEED_POINT* chain) {
  WalkLatticeLine(x1, y1, x2, y2, [&](int x, int y) { AddChainPoint(x, y, chain); });
}

void CEED::TraceArc(int x1, int y1, int x2, int y2, int x3, int y3, tagCEED_POINT* chain) {
  WalkLatticeArc3(x1, y1, x2, y2, x3, y3, [&](int x, int y) { AddChainPoint(x, y, chain); });
}

int CEED::TraceSpline(const tagCEED_POINT* points, int n, double tolerance, int closed, tagCEED_POINT* chain) {
  if (n < 2) return 1;
  BYTE* const mark = m_block.GetTop();
  // The points without consecutive repeats.
  POINT* pts = AllocTopOf<POINT>(n);
  int m = 0;
  for (int i = 0; i < n; ++i) {
    if (m > 0 && pts[m - 1].x == points[i].x && pts[m - 1].y == points[i].y) continue;
    pts[m++] = POINT{points[i].x, points[i].y};
  }
  if (m < 2) {
    SetTop(mark);
    return 1;
  }
  const int periodic = closed && pts[m - 1].x == pts[0].x && pts[m - 1].y == pts[0].y ? 1 : 0;
  const tagSPLINE_WORK work{AllocTopOf<double>(m), AllocTopOf<double>(m), AllocTopOf<double>(m),
                            AllocTopOf<double>(m), AllocTopOf<double>(m), AllocTopOf<double>(4 * m)};
  if (SolveSplineSlopes(pts, m, periodic, work) != 0) {
    SetTop(mark);
    return 0;
  }
  // The thinned samples grow at the bottom behind the chain, reserved as they come.
  POINT* out = reinterpret_cast<POINT*>(AllocBottom(0, kSampleBytes));
  int reserved = 0;
  const int kept = SampleSplineSpans(pts, m, work, tolerance, out, [&](int room) {
    if (room <= reserved) return;
    AllocBottom(room - reserved, kSampleBytes);
    reserved = room;
  });
  FreeBottom((reserved - kept) * kSampleBytes);
  TraceSamples(*this, out, kept, chain);
  SetTop(mark);
  return 1;
}

int CEED::TraceClosedSpline(const tagCEED_POINT* points, int n, int x, int y, BYTE flags, double tolerance, int closed,
                            tagCEED_POINT* chain) {
  BYTE* const mark = m_block.GetTop();
  tagCEED_POINT* run = AllocTopOf<tagCEED_POINT>(n + 1);
  if (n > 0) std::memcpy(run, points, static_cast<std::size_t>(n) * sizeof(tagCEED_POINT));
  run[n] = tagCEED_POINT{x, y, 0, 0, 0, flags};
  const int result = TraceSpline(run, n + 1, tolerance, closed, chain);
  SetTop(mark);
  return result;
}

POINT* CEED::SampleQuadratic(tagCEED_POINT p0, tagCEED_POINT p1, tagCEED_POINT p2, double tolerance, int& n) {
  POINT* samples = reinterpret_cast<POINT*>(AllocBottom(0, kSampleBytes));
  n = 0;
  SampleQuadraticPiece(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, tolerance, [&](int x, int y) {
    *reinterpret_cast<POINT*>(AllocBottom(1, kSampleBytes)) = POINT{x, y};
    ++n;
  });
  return samples;
}

void CEED::TraceQuadratic(tagCEED_POINT p0, tagCEED_POINT p1, tagCEED_POINT p2, double tolerance,
                          tagCEED_POINT* chain) {
  int n = 0;
  POINT* samples = SampleQuadratic(p0, p1, p2, tolerance, n);
  TraceSamples(*this, samples, n, chain);
}

POINT* CEED::FlattenCubic(tagCEED_POINT p0, tagCEED_POINT p1, tagCEED_POINT p2, tagCEED_POINT p3, double tolerance,
                          int& n) {
  POINT* samples = reinterpret_cast<POINT*>(AllocBottom(0, kSampleBytes));
  n = 0;
  CubeBezier bezier(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, tolerance);
  if (!bezier.Flatten()) return samples;
  for (POSITION pos = bezier.m_points.GetHeadPosition(); pos;) {
    const CubeBezier::dBPoint& p = bezier.m_points.GetNext(pos);
    *reinterpret_cast<POINT*>(AllocBottom(1, kSampleBytes)) = POINT{RoundCoord(p.x), RoundCoord(p.y)};
    ++n;
  }
  return samples;
}

void CEED::TraceCubic(tagCEED_POINT p0, tagCEED_POINT p1, tagCEED_POINT p2, tagCEED_POINT p3, double tolerance,
                      tagCEED_POINT* chain) {
  int n = 0;
  POINT* samples = FlattenCubic(p0, p1, p2, p3, tolerance, n);
  TraceSamples(*this, samples, n, chain);
}

int CEED::SolveTridiagonal(double* matrix, int n, double* rhs) { return plintor::SolveTridiagonal(matrix, n, rhs); }

int CEED::SolveCyclicTridiagonal(double* matrix, int n, double* rhs) {
  return plintor::SolveCyclicTridiagonal(matrix, n, rhs);
}

}  // namespace plintor
