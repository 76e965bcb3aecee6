// The chord-length cubic spline through a run of distinct integer points, open (natural ends) or periodic, and
// its output as an integer polyline: every span sampled in 15 steps, the samples thinned on the fly so that only
// points leaving the chord between kept points by at least the tolerance stay. The nodes are always kept. Callers
// own the working arrays, so the same code serves any scratch memory.
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/units.h"

namespace plintor {

constexpr int kSplineSpanSteps = 15;  // the 15th step is the span's exact end node

// Why a fit failed.
constexpr int SPLINE_ZERO_CHORD = 1;
constexpr int SPLINE_SINGULAR_OPEN_Y = 2;
constexpr int SPLINE_SINGULAR_PERIODIC_Y = 3;
constexpr int SPLINE_SINGULAR_OPEN_X = 4;
constexpr int SPLINE_SINGULAR_PERIODIC_X = 5;

// Working arrays for n points: n doubles each, the band matrix 4 n. The slopes are the results.
struct tagSPLINE_WORK {
  double* h;
  double* lambda;
  double* mu;
  double* slopeY;
  double* slopeX;
  double* rows;
};

// The most output points a fit through n points can keep.
inline long long SplineOutputBound(int n) { return 1 + static_cast<long long>(kSplineSpanSteps) * (n - 1); }

// Slopes at the n >= 2 points. Periodic (n >= 4) takes the last point to coincide with the first and solves the
// n - 1 slopes of the closed curve. 0 when solved, else one of the SPLINE_ codes.
int SolveSplineSlopes(const POINT* pts, int n, int periodic, const tagSPLINE_WORK& work);

// The thinning step: out[0 .. kept-1] are kept, out[kept .. size-1] pending. The line from the last kept point to
// the newest one is fixed for the step; each pending point at least tol from it is kept and the pending points
// before it are dropped.
void ThinSplineSamples(POINT* out, int& kept, int& size, double tol);

// Samples the spans of a solved fit into out (out[0] = pts[0]); room(count) runs before the output grows to
// count points. Answers the number of points kept.
template <class Room>
int SampleSplineSpans(const POINT* pts, int n, const tagSPLINE_WORK& work, double tol, POINT* out, Room&& room) {
  room(1);
  out[0] = pts[0];
  int kept = 1;
  int size = 1;
  for (int k = 0; k + 1 < n; ++k) {
    const double hk = work.h[k];
    // v(t) = v0 + m0 t + b t^2 + a t^3 per coordinate, t from 0 to the chord.
    const auto coefficients = [hk](double v0, double v1, double m0, double m1, double& b, double& a) {
      b = 3.0 * (v1 - v0) / (hk * hk) - (2.0 * m0 + m1) / hk;
      a = 2.0 * (v0 - v1) / (hk * hk * hk) + (m0 + m1) / (hk * hk);
    };
    double bx, ax, by, ay;
    coefficients(pts[k].x, pts[k + 1].x, work.slopeX[k], work.slopeX[k + 1], bx, ax);
    coefficients(pts[k].y, pts[k + 1].y, work.slopeY[k], work.slopeY[k + 1], by, ay);
    const double step = hk / kSplineSpanSteps;
    for (int s = 1; s < kSplineSpanSteps; ++s) {
      const double t = s * step;
      const double x = pts[k].x + work.slopeX[k] * t + bx * t * t + ax * t * t * t;
      const double y = pts[k].y + work.slopeY[k] * t + by * t * t + ay * t * t * t;
      room(size + 1);
      out[size++] = POINT{RoundToInt(x), RoundToInt(y)};
      ThinSplineSamples(out, kept, size, tol);
    }
    room(size + 1);
    out[size++] = pts[k + 1];
    ThinSplineSamples(out, kept, size, tol);
    out[kept++] = out[size - 1];  // the node itself always stays
    size = kept;
  }
  return kept;
}

}  // namespace plintor
