// The interpolating spline of a run of curve points: a cubic with continuous slope and curvature, parameterised
// by chord length, sampled 14 times per segment and thinned to the points the tolerance needs. Working arrays
// live at the high end; the output is written at the low end ahead of its claim and compacted in place.
#include <cmath>
#include <cstring>

#include "plintor/base/solvers.h"
#include "plintor/base/spline_sampling.h"
#include "plintor/base/units.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"

namespace plintor {

// The library's band solvers take the same row layouts.
int CCurveKernel::SolveTridiagonal(double* rows, int n, double* rhs) { return plintor::SolveTridiagonal(rows, n, rhs); }

int CCurveKernel::SolveCyclicTridiagonal(double* rows, int n, double* rhs) {
  return plintor::SolveCyclicTridiagonal(rows, n, rhs);
}

bool CCurveKernel::SolveSplineRun(const POINT* pts, int m, int periodic, tagSPLINE_WORK& work) {
  const int N = m - 1;  // segments
  // A periodic system needs three segments and a run that ends where it starts; anything less runs open.
  const bool cyclic = periodic && N >= 3 && pts[0].x == pts[N].x && pts[0].y == pts[N].y;
  const auto take = [this](int n) { return AllocHighAligned<double>(n); };
  work = tagSPLINE_WORK{take(N), take(m), take(m), take(m), take(m), take(4 * m)};
  return SolveSplineSlopes(pts, m, cyclic ? 1 : 0, work) == 0;
}

POINT* CCurveKernel::SampleSplineSpan(const POINT* pts, const tagSPLINE_WORK& work, int k, double tolerance,
                                      int& count) {
  // The sampler only reads the span's own chord and end slopes, so the arrays shifted to span k serve.
  const tagSPLINE_WORK span{work.h + k, work.lambda + k, work.mu + k, work.slopeY + k, work.slopeX + k, work.rows};
  POINT* out = reinterpret_cast<POINT*>(GetLow());
  count = SampleSplineSpans(pts + k, 2, span, tolerance, out, [&](int room) { CheckLowRoom(out, room); });
  return out;
}

POINT* CCurveKernel::InterpolateSpline(const tagCEED_POINT* points, int count, double tolerance, int periodic,
                                       int& outCount) {
  outCount = 0;
  if (count < 1) return nullptr;
  POINT* out = reinterpret_cast<POINT*>(GetLow());
  BYTE* const highMark = m_pHigh;

  // The run without consecutive duplicates, packed at the top of its high-end block.
  POINT* pts = reinterpret_cast<POINT*>(AllocHigh(count, sizeof(POINT)));
  int m = 0;
  for (int k = 0; k < count; ++k) {
    if (m > 0 && pts[m - 1].x == points[k].x && pts[m - 1].y == points[k].y) continue;
    pts[m++] = POINT{points[k].x, points[k].y};
  }
  if (m < count) {
    std::memmove(pts + (count - m), pts, static_cast<std::size_t>(m) * sizeof(POINT));
    FreeHigh((count - m) * static_cast<int>(sizeof(POINT)));
    pts += count - m;
  }
  if (m < 2) {
    *reinterpret_cast<POINT*>(AllocLow(1, sizeof(POINT))) = pts[0];
    SetHigh(highMark);
    outCount = 1;
    return out;
  }

  tagSPLINE_WORK work{};
  if (!SolveSplineRun(pts, m, periodic, work)) {
    SetHigh(highMark);
    return nullptr;
  }
  const int l = SampleSplineSpans(pts, m, work, tolerance, out, [&](int room) { CheckLowRoom(out, room); });

  AllocLow(l, sizeof(POINT));
  SetHigh(highMark);
  outCount = l;
  return out;
}

POINT* CCurveKernel::InterpolateClosingSpline(const tagCEED_POINT* points, tagCEED_POINT extra, int count,
                                              double tolerance, int periodic, int& outCount) {
  outCount = 0;
  if (count < 0) return nullptr;
  tagCEED_POINT* copy = reinterpret_cast<tagCEED_POINT*>(AllocHigh(count + 1, sizeof(tagCEED_POINT)));
  if (count > 0) std::memcpy(copy, points, static_cast<std::size_t>(count) * sizeof(tagCEED_POINT));
  copy[count] = extra;
  POINT* result = InterpolateSpline(copy, count + 1, tolerance, periodic, outCount);
  FreeHigh((count + 1) * static_cast<int>(sizeof(tagCEED_POINT)));
  return result;
}

}  // namespace plintor
