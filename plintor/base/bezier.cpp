#include "plintor/base/bezier.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "plintor/base/distances.h"

namespace plintor {

namespace {

constexpr int kMaxFlatHalvings = 100;

tagDPOINT Lerp(const tagDPOINT& a, const tagDPOINT& b, double t) {
  return tagDPOINT{(1 - t) * a.x + t * b.x, (1 - t) * a.y + t * b.y};
}

tagDPOINT Mid(const tagDPOINT& a, const tagDPOINT& b) { return tagDPOINT{(a.x + b.x) / 2, (a.y + b.y) / 2}; }

double Distance(const tagDPOINT& a, const tagDPOINT& b) { return DPointDistance(a.x, a.y, b.x, b.y); }

// De Casteljau at any t: at or beyond an end one half is the whole curve and the other collapses onto the end.
void SplitCubicClamped(const tagDPOINT* in, double t, tagDPOINT* out) {
  if (t > 0 && t < 1) {
    SplitCubicBezierAt(in, t, out);
    return;
  }
  const tagDPOINT end = t <= 0 ? in[0] : in[3];
  tagDPOINT* whole = t <= 0 ? out + 4 : out;
  tagDPOINT* collapsed = t <= 0 ? out : out + 4;
  std::copy(in, in + 4, whole);
  std::fill(collapsed, collapsed + 4, end);
}

}  // namespace

void QuadToCubicBezier(const POINT* in, POINT* out) {
  const POINT p0 = in[0];
  const POINT p1 = in[1];
  const POINT p2 = in[2];
  // Twice a control coordinate may pass the int range; a third of it never does.
  const auto twoThirds = [](int v) { return static_cast<int>(2 * static_cast<long long>(v) / 3); };
  out[0] = p0;
  out[1] = POINT{p0.x / 3 + twoThirds(p1.x), p0.y / 3 + twoThirds(p1.y)};
  out[2] = POINT{twoThirds(p1.x) + p2.x / 3, twoThirds(p1.y) + p2.y / 3};
  out[3] = p2;
}

int SplitFlatQuadStart(tagDPOINT& P, tagDPOINT& Q, const tagDPOINT& R, double tol) {
  // Halve the first piece (P, F, M) until its midpoint H lies within tol of its chord.
  tagDPOINT F = Q, M = R, T{}, H{};
  int passes = 0;
  while (passes < kMaxFlatHalvings) {
    ++passes;
    T = Mid(P, F);
    H = Mid(T, Mid(F, M));
    if (!(PointLineDistanceD(H.x, H.y, P.x, P.y, M.x, M.y) > tol)) break;
    F = T;
    M = H;
  }
  const double control = Distance(P, Q);
  const double cut = Distance(P, T);
  if (passes == 1 || !(cut < control)) return 2;
  const double w = cut / control;
  P = H;
  Q = tagDPOINT{Q.x + (R.x - Q.x) * w, Q.y + (R.y - Q.y) * w};
  return 1;
}

int SplitQuadBezierAt(const tagDPOINT* in, double t, tagDPOINT* out) {
  if (!(t > 0 && t < 1)) return 0;
  const tagDPOINT A = Lerp(in[0], in[1], t);
  const tagDPOINT B = Lerp(in[1], in[2], t);
  const tagDPOINT S = Lerp(A, B, t);
  out[0] = in[0];
  out[1] = A;
  out[2] = S;
  out[3] = S;
  out[4] = B;
  out[5] = in[2];
  return 1;
}

int SplitCubicBezierAt(const tagDPOINT* in, double t, tagDPOINT* out) {
  if (!(t > 0 && t < 1)) return 0;
  const tagDPOINT Q0 = Lerp(in[0], in[1], t);
  const tagDPOINT Q1 = Lerp(in[1], in[2], t);
  const tagDPOINT Q2 = Lerp(in[2], in[3], t);
  const tagDPOINT R0 = Lerp(Q0, Q1, t);
  const tagDPOINT R1 = Lerp(Q1, Q2, t);
  const tagDPOINT S = Lerp(R0, R1, t);
  out[0] = in[0];
  out[1] = Q0;
  out[2] = R0;
  out[3] = S;
  out[4] = S;
  out[5] = R1;
  out[6] = Q2;
  out[7] = in[3];
  return 1;
}

int ExtractCubicBezierPiece(const tagDPOINT* in, double t1, double x1, double y1, double t2, double x2, double y2,
                            tagDPOINT* out) {
  if ((x1 == x2 && y1 == y2) || t1 == t2) return 0;
  if (t2 < t1) std::swap(t1, t2);
  tagDPOINT halves[8];
  SplitCubicClamped(in, t2, halves);
  SplitCubicClamped(halves, t1 / t2, out);
  std::copy(halves + 4, halves + 8, out + 8);
  return 1;
}

}  // namespace plintor
