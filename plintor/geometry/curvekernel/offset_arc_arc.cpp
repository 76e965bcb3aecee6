// Offset joins between two arcs: both offset circles are intersected and the arcs trimmed there; where the
// circles do not meet a round join around the shared point connects them, and an arc whose inner offset
// reaches its centre collapses onto the centre. One routine per pair of turning directions.
#include <cmath>
#include <utility>

#include "plintor/base/angles.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/curvekernel/offset_geometry.h"

namespace plintor {

using offset::AngleAbout;
using offset::Opposite;
using offset::Rounded;

namespace {

// One arc of the pair with its offset: points, circle, angles, direction and side.
struct ArcOffset {
  const tagCEED_POINT* p;
  double cx, cy, r;
  const double* g;
  int dir;
  bool inner;
  double x;

  double Rho() const { return inner ? r - x : r + x; }
  POINT Offset(int k) const { return CCurveKernel::OffsetPointPolar(p[k].x, p[k].y, x, inner ? g[k] + g_Pi : g[k]); }
  // The direction in which point k is offset.
  double OffsetDirection(int k) const { return inner ? Opposite(g[k], true) : g[k]; }
  POINT OnOffsetCircle(double c) const { return Rounded(cx + Rho() * std::cos(c), cy - Rho() * std::sin(c)); }
  POINT Centre() const { return Rounded(cx, cy); }

  // The middle angle of the offset arc kept between its far end and the cut at angle `cut`: the arc's own
  // middle while it still lies there, else the mean of the far end's angle and the cut.
  double TrimmedMiddle(double cut, bool cutAtEnd) const {
    const double far = cutAtEnd ? g[0] : g[2];
    const bool kept = cutAtEnd ? offset::IsOnSweep(far, g[1], cut, dir) : offset::IsOnSweep(cut, g[1], far, dir);
    if (kept) return g[1];
    double c = InterpolateAngle(cut, far, DIR_INCREASING, 0.5);
    if (AngleSweep(cut, far, DIR_INCREASING) > g_Pi) {
      c += g_Pi;
      if (c >= g_TwoPi) c -= g_TwoPi;
    }
    return c;
  }
};

// Writes the join's points.
struct JoinOut {
  tagCEED_POINT* out;
  int n = 0;
  void Put(POINT p, int flag) { CCurveKernel::AppendPoint(out, n, p.x, p.y, flag); }
  void PutArc(const ArcOffset& arc) {
    for (int k = 0; k < 3; ++k) Put(arc.Offset(k), k == 1 ? CURVE_KIND_ARC : 0);
  }
};

// Both arcs trimmed at the circles' crossing: A's start, A's middle, the crossing, B's middle, B's end.
void PutTrimmedPair(JoinOut& o, const ArcOffset& a, const ArcOffset& b, double ix, double iy) {
  o.Put(a.Offset(0), 0);
  o.Put(a.OnOffsetCircle(a.TrimmedMiddle(AngleAbout(a.cx, a.cy, ix, iy), true)), CURVE_KIND_ARC);
  o.Put(Rounded(ix, iy), 0);
  o.Put(b.OnOffsetCircle(b.TrimmedMiddle(AngleAbout(b.cx, b.cy, ix, iy), false)), CURVE_KIND_ARC);
  o.Put(b.Offset(2), 0);
}

// Both whole offsets with a round join of radius x around the shared point between them.
void PutRoundJoinedPair(JoinOut& o, const ArcOffset& a, const ArcOffset& b, int mode) {
  o.PutArc(a);
  const double from = a.OffsetDirection(2);
  const double to = b.OffsetDirection(0);
  const double c =
      mode == 1 ? InterpolateAngle(from, to, DIR_INCREASING, 0.5) : InterpolateAngle(to, from, DIR_INCREASING, 0.5);
  o.Put(CCurveKernel::OffsetPointPolar(a.p[2].x, a.p[2].y, a.x, c), CURVE_KIND_ARC);
  o.PutArc(b);
}

// The pair of arcs as the join routines receive it.
struct ArcPair {
  ArcOffset a, b;
  ArcPair(const tagCEED_POINT* piece, const double* centres, const double* radii, const double* ga, const double* gb,
          int dirA, int dirB, double x, int mode)
      : a{piece, centres[0], centres[1], radii[0], ga, dirA, offset::IsInnerSide(mode, dirA), x},
        b{piece + 2, centres[2], centres[3], radii[1], gb, dirB, offset::IsInnerSide(mode, dirB), x} {}
};

// Intersects the two offset circles and writes the trimmed pair (crossing) or else `otherwise`.
template <class Otherwise>
void PutCrossingOr(JoinOut& o, const ArcPair& pair, Otherwise&& otherwise) {
  tagCIRCLE_CROSSING hit{};
  const int k =
      CCurveKernel::IntersectCircles(pair.a.cx, pair.a.cy, pair.a.Rho(), pair.b.cx, pair.b.cy, pair.b.Rho(), hit);
  if (k == 1 || k == 2) {
    if (k == 2)
      CCurveKernel::ChooseCircleIntersection(pair.a.cx, pair.a.cy, pair.a.g[0], pair.a.g[1], pair.a.g[2], hit);
    PutTrimmedPair(o, pair.a, pair.b, hit.x1, hit.y1);
  } else {
    otherwise(k);
  }
}

}  // namespace

int CCurveKernel::IntersectCircles(double cx1, double cy1, double r1, double cx2, double cy2, double r2,
                                   tagCIRCLE_CROSSING& out) {
  if (r1 < 0 || r2 < 0) return 0;
  const double dx = cx2 - cx1;
  const double dy = cy2 - cy1;
  const double d = std::sqrt(dx * dx + dy * dy);
  const double phi = VectorAngleD(dx, -dy);
  const double t = std::fabs(r1 - r2);
  const double s = r1 + r2;
  const auto single = [&](double a) {
    out.x1 = cx1 + r1 * std::cos(a);
    out.y1 = cy1 - r1 * std::sin(a);
    return 1;
  };
  if (s < d) return 0;
  if (s == d) return single(phi);
  if (d > t) {
    const double q = 0.5 * (r1 + r2 + d);
    const double area2 = q * (q - r1) * (q - r2) * (q - d);
    const double h = 2.0 * std::sqrt(area2 > 0 ? area2 : 0) / d;
    const double la = std::sqrt(std::fmax(r1 * r1 - h * h, 0.0));
    const double lb = std::sqrt(std::fmax(r2 * r2 - h * h, 0.0));
    const double k = ((d >= la && d >= lb) || (d <= la && la >= lb)) ? la / d : -la / d;
    const double fx = cx1 + k * dx;
    const double fy = cy1 + k * dy;
    const double up = phi + 0.5 * g_Pi;
    const double down = phi - 0.5 * g_Pi;
    out.x1 = fx + h * std::cos(up);
    out.y1 = fy - h * std::sin(up);
    out.x2 = fx + h * std::cos(down);
    out.y2 = fy - h * std::sin(down);
    return 2;
  }
  if (r1 == r2) return 3;
  if (d != t) return -1;
  // Internal tangency: the touching point lies towards the second centre when the first circle is the larger,
  // away from it when it is the smaller.
  return single(r1 >= r2 ? phi : phi + g_Pi);
}

void CCurveKernel::ChooseCircleIntersection(double cx, double cy, double a0, double a1, double a2,
                                            tagCIRCLE_CROSSING& crossing) {
  const double e = AngleAbout(cx, cy, crossing.x1, crossing.y1);
  const double f = AngleAbout(cx, cy, crossing.x2, crossing.y2);
  const int m = IsAngleInArc(a0, a1, a2);
  const int u = IsAngleInArc(a0, e, f);
  const double de = std::fabs(e - a2);
  const double df = std::fabs(f - a2);
  bool secondFirst = false;
  if ((m == 0 && u == 0) || (m != 0 && u == 1)) {
    if (std::fabs(de - df) < 0.00001)
      secondFirst = !(std::fabs(e - a1) < std::fabs(f - a1));
    else
      secondFirst = df < de;
  } else if (m == 0) {
    secondFirst = df < de;
  } else {
    secondFirst = !(de > df);
  }
  if (secondFirst) {
    std::swap(crossing.x1, crossing.x2);
    std::swap(crossing.y1, crossing.y2);
  }
}

int CCurveKernel::JoinArcArc(const tagCEED_POINT* piece, tagCEED_POINT* out, double x, int mode) {
  const offset::tagARC_FIT fa = offset::FitArc(piece);
  const offset::tagARC_FIT fb = offset::FitArc(piece + 2);
  const double centres[4] = {fa.cx, fa.cy, fb.cx, fb.cy};
  const double radii[2] = {fa.r, fb.r};
  if (fa.dir == 0 && fb.dir == 0) return JoinArcArcCW(piece, centres, radii, fa.a, fb.a, out, x, mode);
  if (fa.dir == 1 && fb.dir == 1) return JoinArcArcCCW(piece, centres, radii, fa.a, fb.a, out, x, mode);
  if (fa.dir == 0 && fb.dir == 1) return JoinArcArcCWCCW(piece, centres, radii, fa.a, fb.a, out, x, mode);
  if (fa.dir == 1 && fb.dir == 0) return JoinArcArcCCWCW(piece, centres, radii, fa.a, fb.a, out, x, mode);
  return 0;  // a degenerate arc
}

int CCurveKernel::JoinArcArcCW(const tagCEED_POINT* piece, const double* centres, const double* radii, const double* a,
                               const double* b, tagCEED_POINT* out, double x, int mode) {
  const ArcPair pair(piece, centres, radii, a, b, DIR_DECREASING, DIR_DECREASING, x, mode);
  const ArcOffset& A = pair.a;
  const ArcOffset& B = pair.b;
  JoinOut o{out};
  if (mode == 0) {  // both outer
    PutCrossingOr(o, pair, [&](int) {
      o.PutArc(A);
      o.Put(B.Offset(1), CURVE_KIND_ARC);
      o.Put(B.Offset(2), 0);
    });
    return o.n;
  }
  // Both inner. A collapsing arc leaves its centre; the point between the two sits at distance R1 from the
  // shared point, halfway along the turn from A's inner end direction to B's inner start direction.
  const double rho1 = A.Rho();
  const double rho2 = B.Rho();
  const auto between = [&] {
    const double c = InterpolateAngle(a[2] + g_Pi, b[0] + g_Pi, DIR_INCREASING, 0.5);
    o.Put(OffsetPointPolar(piece[2].x, piece[2].y, radii[0], c), CURVE_KIND_ARC);
  };
  if (rho1 <= 0 && rho2 <= 0) {
    m_nJoinKind = 10;
    o.Put(A.Centre(), 0);
    if (rho1 == rho2) between();
    o.Put(B.Centre(), 0);
  } else if (rho1 <= 0) {
    m_nJoinKind = 12;
    o.Put(A.Centre(), 0);
    between();
    o.PutArc(B);
  } else if (rho2 <= 0) {
    m_nJoinKind = 13;
    o.PutArc(A);
    between();
    o.Put(B.Centre(), 0);
  } else {
    PutCrossingOr(o, pair, [&](int k) {
      if (k == 3) {  // one circle: A whole, then the rest of B
        o.PutArc(A);
        o.Put(B.Offset(1), CURVE_KIND_ARC);
        o.Put(B.Offset(2), 0);
      } else {
        PutRoundJoinedPair(o, A, B, mode);
      }
    });
  }
  return o.n;
}

int CCurveKernel::JoinArcArcCCW(const tagCEED_POINT* piece, const double* centres, const double* radii, const double* a,
                                const double* b, tagCEED_POINT* out, double x, int mode) {
  // The reversed pair turns clockwise and is offset on the other side.
  const tagCEED_POINT reversed[5] = {piece[4], piece[3], piece[2], piece[1], piece[0]};
  const double swappedCentres[4] = {centres[2], centres[3], centres[0], centres[1]};
  const double swappedRadii[2] = {radii[1], radii[0]};
  const double ra[3] = {b[2], b[1], b[0]};
  const double rb[3] = {a[2], a[1], a[0]};
  const int n = JoinArcArcCW(reversed, swappedCentres, swappedRadii, ra, rb, out, x, 1 - mode);
  if (n > 1) ReversePoints(out, 0, n - 1);
  if (m_nJoinKind == 12)
    m_nJoinKind = 13;
  else if (m_nJoinKind == 13)
    m_nJoinKind = 12;
  return n;
}

namespace {

// Arcs turning opposite ways: one is offset outward, the other inward. centreWhenTouching says whether an
// inner B collapsing to exactly zero radius still writes its centre.
int JoinOppositeArcs(CCurveKernel& k, const ArcPair& pair, tagCEED_POINT* out, int mode, bool centreAtZero) {
  const ArcOffset& A = pair.a;
  const ArcOffset& B = pair.b;
  JoinOut o{out};
  const double dx = B.cx - A.cx;
  const double dy = B.cy - A.cy;
  const double d = std::sqrt(dx * dx + dy * dy);
  if (std::fabs(A.r - B.r) == d) {  // one circle touches the other from inside
    if (A.inner && A.Rho() < 0) {
      k.m_nJoinKind = 21;
      o.Put(A.Centre(), 0);
      o.PutArc(B);
      return o.n;
    }
    if (B.inner && B.Rho() <= 0) {
      k.m_nJoinKind = 22;
      o.PutArc(A);
      if (B.Rho() < 0 || centreAtZero) o.Put(B.Centre(), 0);
      return o.n;
    }
  }
  PutCrossingOr(o, pair, [&](int) { PutRoundJoinedPair(o, A, B, mode); });
  return o.n;
}

}  // namespace

int CCurveKernel::JoinArcArcCWCCW(const tagCEED_POINT* piece, const double* centres, const double* radii,
                                  const double* a, const double* b, tagCEED_POINT* out, double x, int mode) {
  const ArcPair pair(piece, centres, radii, a, b, DIR_DECREASING, DIR_INCREASING, x, mode);
  return JoinOppositeArcs(*this, pair, out, mode, false);
}

int CCurveKernel::JoinArcArcCCWCW(const tagCEED_POINT* piece, const double* centres, const double* radii,
                                  const double* a, const double* b, tagCEED_POINT* out, double x, int mode) {
  const ArcPair pair(piece, centres, radii, a, b, DIR_INCREASING, DIR_DECREASING, x, mode);
  return JoinOppositeArcs(*this, pair, out, mode, true);
}

}  // namespace plintor
