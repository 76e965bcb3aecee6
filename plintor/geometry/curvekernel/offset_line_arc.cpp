// Offset joins between a straight piece and an arc: the offset line is cut where it meets the offset circle, a
// round join around the shared point bridges a corner where the two offsets do not meet, and an arc whose inner
// offset reaches its centre collapses onto the centre. The arc-then-line join is the line-then-arc join of the
// reversed pair on the other side.
#include <cmath>

#include "plintor/base/angles.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/curvekernel/offset_geometry.h"

namespace plintor {

using offset::AngleAbout;
using offset::Rounded;

void CCurveKernel::RotatePoint(double& x, double& y, double g) {
  const double c = std::cos(g);
  const double s = std::sin(g);
  const double rx = x * c - y * s;
  y = x * s + y * c;
  x = rx;
}

int CCurveKernel::IntersectLineCircle(double ax, double ay, double bx, double by, double qx, double qy, double cx,
                                      double cy, double r, tagCIRCLE_CROSSING& out) {
  // In the usual orientation, turned so that the line runs along x.
  ay = -ay;
  by = -by;
  qy = -qy;
  cy = -cy;
  const bool turned = ay != by;
  double f = 0;
  if (turned) {
    f = VectorAngleD(bx - ax, by - ay);
    RotatePoint(ax, ay, -f);
    RotatePoint(bx, by, -f);
    RotatePoint(qx, qy, -f);
    RotatePoint(cx, cy, -f);
  }
  const double yl = 0.5 * (ay + by);
  const double h = std::fabs(yl - cy);
  int count = 0;
  if (r < h) return 0;
  if (r == h) {
    out.x1 = cx;
    out.y1 = yl;
    count = 1;
  } else {
    const double l = std::sqrt(r * r - h * h);
    const double toward = cx >= qx ? -l : l;  // the first point lies on the reference point's side
    out.x1 = cx + toward;
    out.y1 = yl;
    out.x2 = cx - toward;
    out.y2 = yl;
    count = 2;
  }
  const auto back = [&](double& x, double& y) {
    if (turned) RotatePoint(x, y, f);
    y = -y;
  };
  back(out.x1, out.y1);
  if (count == 2) back(out.x2, out.y2);
  return count;
}

int CCurveKernel::JoinLineArc(const tagCEED_POINT* piece, tagCEED_POINT* out, double x, int mode) {
  const tagCEED_POINT* arcPoints = piece + 1;
  const offset::tagARC_FIT arc = offset::FitArc(arcPoints);
  if (arc.dir < 0) return 0;  // no circle: nothing to join to

  const double a = offset::Direction(piece[0], piece[1]);
  const double w = mode == 0 ? a + 0.5 * g_Pi : a - 0.5 * g_Pi;
  int n = 0;
  const auto put = [&](POINT p, int flag) { AppendPoint(out, n, p.x, p.y, flag); };
  const POINT p0 = OffsetPointPolar(piece[0].x, piece[0].y, x, w);
  const POINT p1 = OffsetPointPolar(piece[1].x, piece[1].y, x, w);
  put(p0, 0);

  // Where the offset line meets the offset circle (radius rho), the arc is cut: the meeting point, the middle of
  // what is left of the arc and its offset end.
  const auto cutArc = [&](double rho, double endAngle) {
    tagCIRCLE_CROSSING hit{};
    if (IntersectLineCircle(p0.x, p0.y, p1.x, p1.y, piece[1].x, piece[1].y, arc.cx, arc.cy, rho, hit) == 0)
      return false;
    put(Rounded(hit.x1, hit.y1), 0);
    const double beta = AngleAbout(arc.cx, arc.cy, hit.x1, hit.y1);
    // The arc's own middle while it still lies between the cut and the end, else halfway between them; both
    // along the arc's direction.
    const int past = IsAngleInArc(beta, arc.a[1], arc.a[2]);
    double c = arc.a[1];
    if (arc.dir == DIR_INCREASING ? past == 0 : past != 0)
      c = arc.dir == DIR_INCREASING ? InterpolateAngle(beta, arc.a[2], DIR_INCREASING, 0.5)
                                    : InterpolateAngle(arc.a[2], beta, DIR_INCREASING, 0.5);
    put(Rounded(arc.cx + rho * std::cos(c), arc.cy - rho * std::sin(c)), CURVE_KIND_ARC);
    put(OffsetPointPolar(arcPoints[2].x, arcPoints[2].y, x, endAngle), 0);
    return true;
  };

  if (!offset::IsInnerSide(mode, arc.dir)) {
    if (!cutArc(arc.r + x, arc.a[2])) return -1;
    return n;
  }

  const double delta = arc.r - x;
  const POINT centre = Rounded(arc.cx, arc.cy);
  if (delta < 0) {
    m_nJoinKind = 31;
    put(p1, 0);
    put(centre, 0);
    return n;
  }
  // The round join around P1 from the line's offset to the arc's: halfway along the sweep that turns with the
  // corner, from the arc's side to the line's in mode 0 and the other way in mode 1.
  const auto roundJoin = [&](double g) {
    const double c =
        mode == 0 ? InterpolateAngle(g, w, DIR_INCREASING, 0.5) : InterpolateAngle(w, g, DIR_INCREASING, 0.5);
    put(p1, 0);
    put(OffsetPointPolar(piece[1].x, piece[1].y, x, c), CURVE_KIND_ARC);
  };
  if (mode == 0 ? std::fabs(delta) < 0.00001 : delta == 0) {
    m_nJoinKind = 32;
    roundJoin(offset::Opposite(arc.a[0], false));
    put(centre, 0);
    return n;
  }
  if (cutArc(delta, offset::Opposite(arc.a[2], false))) return n;
  roundJoin(offset::Opposite(arc.a[0], true));
  for (int k = 0; k < 3; ++k)
    put(OffsetPointPolar(arcPoints[k].x, arcPoints[k].y, x, arc.a[k] + g_Pi), k == 1 ? CURVE_KIND_ARC : 0);
  return n;
}

int CCurveKernel::JoinArcLine(const tagCEED_POINT* piece, tagCEED_POINT* out, double x, int mode) {
  const tagCEED_POINT reversed[4] = {piece[3], piece[2], piece[1], piece[0]};
  const int n = JoinLineArc(reversed, out, x, 1 - mode);
  if (n > 1) ReversePoints(out, 0, n - 1);
  if (m_nJoinKind == 31) m_nJoinKind = 41;
  if (m_nJoinKind == 32) m_nJoinKind = 42;
  return n;
}

}  // namespace plintor
