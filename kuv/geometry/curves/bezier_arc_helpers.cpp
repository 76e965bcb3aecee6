#include "kuv/geometry/curves/bezier_arc_helpers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kuv {

namespace {

tagxypoint Lerp(const tagxypoint& a, const tagxypoint& b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

double Distance(const tagxypoint& a, const tagxypoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The point at distance d from `from` towards `to`; `from` itself when the two coincide.
tagxypoint Towards(const tagxypoint& from, const tagxypoint& to, double d) {
  const double length = Distance(from, to);
  if (length < kPlanarEpsilon) return from;
  return {from.x + (to.x - from.x) * d / length, from.y + (to.y - from.y) * d / length};
}

// Point at distance h from e towards f, turned about e by phi away from the side of the line e->f that s is on.
tagxypoint Handle(const tagxypoint& e, const tagxypoint& f, double h, double phi, const tagxypoint& s) {
  tagxypoint point = Towards(e, f, h);
  const double cross = (f.x - e.x) * (s.y - e.y) - (f.y - e.y) * (s.x - e.x);
  RotatePointAboutCentre(point.x, point.y, e.x, e.y, cross > 0 ? phi : -phi);  // positive turns clockwise
  return point;
}

double HandleLength(double chord, double phi) {
  const double cosine = std::cos(phi);
  const double capped = chord * kBezierKappa;
  if (cosine < kPlanarEpsilon) return capped;
  return std::min(chord / (2 * cosine) * kBezierKappa, capped);
}

}  // namespace

void SplitBezierAt(std::span<const tagxypoint, 4> p, std::span<tagxypoint, 7> out, double t) {
  if (!(t > 0 && t < 1)) return;
  const tagxypoint q1 = Lerp(p[0], p[1], t), q2 = Lerp(p[1], p[2], t), q3 = Lerp(p[2], p[3], t);
  const tagxypoint r1 = Lerp(q1, q2, t), r2 = Lerp(q2, q3, t);
  const tagxypoint s = Lerp(r1, r2, t);
  const tagxypoint p0 = p[0], p3 = p[3];  // out may share storage with the segment
  out[0] = p0;
  out[1] = q1;
  out[2] = r1;
  out[3] = s;
  out[4] = r2;
  out[5] = q3;
  out[6] = p3;
}

BYTE FindBezierParameter(std::span<const tagxypoint, 4> p, const tagxypoint& target, double tolerance, double* t) {
  for (int k = 1; k <= 1000; ++k) {
    const double u = k / 1000.0;
    const tagxypoint q1 = Lerp(p[0], p[1], u), q2 = Lerp(p[1], p[2], u), q3 = Lerp(p[2], p[3], u);
    const tagxypoint point = Lerp(Lerp(q1, q2, u), Lerp(q2, q3, u), u);
    if (Distance(point, target) < tolerance) {
      if (t != nullptr) *t = u;
      return 1;
    }
  }
  return 0;
}

BYTE FindBezierParameterInt(std::span<const CPoint, 4> p, const tagxypoint& target, double tolerance, double* t) {
  const std::array<tagxypoint, 4> segment = {{{double(p[0].x), double(p[0].y)},
                                              {double(p[1].x), double(p[1].y)},
                                              {double(p[2].x), double(p[2].y)},
                                              {double(p[3].x), double(p[3].y)}}};
  return FindBezierParameter(segment, target, tolerance, t);
}

void EllipseArcHandles(const tagxypoint& start, const tagxypoint& apex, const tagxypoint& end,
                       std::span<tagxypoint, 4> out) {
  const tagxypoint offset{apex.x - (start.x + end.x) / 2, apex.y - (start.y + end.y) / 2};
  const tagxypoint startCorner{start.x + offset.x, start.y + offset.y};
  const tagxypoint endCorner{end.x + offset.x, end.y + offset.y};
  out[0] = Towards(start, startCorner, kBezierKappa * Distance(start, startCorner));
  out[1] = Towards(apex, startCorner, kBezierKappa * Distance(apex, startCorner));
  out[2] = Towards(apex, endCorner, kBezierKappa * Distance(apex, endCorner));
  out[3] = Towards(end, endCorner, kBezierKappa * Distance(end, endCorner));
}

void ThreePointCurveHandles(const tagxypoint& p, const tagxypoint& n, std::span<tagxypoint, 4> out,
                            const tagxypoint& q, const tagxypoint* r) {
  const double qp = Distance(q, p), pn = Distance(p, n);
  const double phiP = kHalfPi - GetTriangleAngle(qp, pn, Distance(q, n)) / 2;
  const double first = HandleLength(qp, phiP), second = HandleLength(pn, phiP);
  out[3] = Handle(n, p, second, phiP, q);
  if (r == nullptr) {
    out[0] = Handle(q, p, first, phiP, n);
    out[1] = Handle(p, q, first, phiP, n);
    out[2] = Handle(p, n, second, phiP, q);
    return;
  }
  const double phiQ = kHalfPi - GetTriangleAngle(Distance(q, *r), qp, Distance(p, *r)) / 2;
  const tagxypoint h = Handle(q, p, HandleLength(qp, phiQ), phiQ, *r);
  const double hLength = Distance(q, h);
  const double longest = 0.3415 * qp, shortest = 0.125 * qp;
  out[0] = hLength > longest ? Towards(q, h, longest) : h;
  const double k = Distance(q, out[0]);

  const double crossR = (p.x - q.x) * (r->y - q.y) - (p.y - q.y) * (r->x - q.x);
  const double crossN = (p.x - q.x) * (n.y - q.y) - (p.y - q.y) * (n.x - q.x);
  if ((crossR > 0 && crossN > 0) || (crossR < 0 && crossN < 0)) {
    // Where the tangent at Q meets the line leaving P at phiP, pulled back by as much as H0 was shortened.
    const double sine = std::sin(kPi - phiQ - phiP);
    const double e = std::fabs(sine) < 1e-6 ? 5e-05 : qp * std::sin(phiP) / sine;
    const tagxypoint meet = Towards(q, h, hLength + e - k);
    const double divisor = std::fabs(e) < 9.999999999999999e-05 ? 9.999999999999999e-05 : e;
    const tagxypoint v = Towards(meet, p, Distance(meet, p) * (e - k) / divisor);
    const double reach = Distance(p, v);
    out[1] = reach > longest ? Towards(p, v, longest) : reach < shortest ? Towards(p, v, shortest) : v;
  } else {
    const double g = std::sqrt(std::max(0.0, qp * qp + hLength * hLength - 2 * hLength * qp * std::cos(phiQ)));
    const double psi = GetTriangleAngle(g, qp, hLength);
    const double sine = std::sin(kPi - phiP - psi);
    const double b = std::fabs(sine) < 1e-6 ? 5e-05 : qp * std::sin(psi) / sine;
    out[1] = Handle(p, q, std::clamp(b, shortest, longest), phiP, n);
  }
  // Continues the tangent of H1 through P.
  out[2] = Towards(p, {2 * p.x - out[1].x, 2 * p.y - out[1].y}, second);
}

void CornerHandles(const tagxypoint& x, std::span<tagxypoint, 4> out, const tagxypoint& o, const tagxypoint& c,
                   const tagxypoint& d, const tagxypoint* a) {
  const double oc = Distance(o, c);
  const double gamma = GetTriangleAngle(Distance(x, c), oc, Distance(o, x));
  const double beta = (kPi - gamma) / 2;
  const double alpha = a == nullptr ? 0 : GetTriangleAngle(Distance(*a, o), oc, Distance(c, *a));
  const double sine = a == nullptr ? std::sin(gamma) : std::sin(alpha - beta);
  const double g = std::fabs(sine) < 1e-6 ? 5e-05 : std::sin(beta) * oc / sine;
  // With D on C there is no tangent at C: the handle stays on C.
  const tagxypoint t = Towards(c, {2 * c.x - d.x, 2 * c.y - d.y}, g);
  const double m = kBezierKappa * std::min(g, oc);
  out[0] = Towards(c, t, m);
  out[1] = a == nullptr ? Towards(o, t, m) : Towards(o, {2 * o.x - a->x, 2 * o.y - a->y}, kBezierKappa * oc);
}

}  // namespace kuv
