// Offsets of a single piece (a straight piece or an arc) and of the corner between two straight pieces. Mode 0
// offsets to the side reached by turning the direction of travel by +pi/2, mode 1 to the other side.
#include <cmath>
#include <cstdint>
#include <utility>

#include "plintor/base/angles.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/curvekernel/offset_geometry.h"

namespace plintor {

using offset::Direction;

namespace {

// The side direction of a travel direction.
double Side(double a, int mode) { return mode == 0 ? a + 0.5 * g_Pi : a - 0.5 * g_Pi; }

}  // namespace

POINT CCurveKernel::OffsetPointPolar(double x, double y, double r, double a) {
  return POINT{RoundToInt(x + r * std::cos(a)), RoundToInt(y - r * std::sin(a))};
}

void CCurveKernel::AppendPoint(tagCEED_POINT* out, int& count, int x, int y, int flag) {
  tagCEED_POINT& p = out[count++];
  p.x = x;
  p.y = y;
  p.byKind = static_cast<BYTE>(flag);
}

void CCurveKernel::ReversePoints(tagCEED_POINT* points, int i, int j) {
  if (i > j) std::swap(i, j);
  for (; i < j; ++i, --j) std::swap(points[i], points[j]);
}

double CCurveKernel::CornerAngle(double a, double b) {
  for (int k = 0; k < 2 && a >= g_TwoPi; ++k) a -= g_TwoPi;
  const double d = std::fabs(b - a);
  if (d < 0.00001) return g_Pi;
  return std::fabs(g_Pi - d);
}

int CCurveKernel::OffsetLinePiece(const tagCEED_POINT* piece, tagCEED_POINT* out, double x, int mode) {
  const double w = Side(Direction(piece[0], piece[1]), mode);
  int n = 0;
  for (int k = 0; k < 2; ++k) {
    const POINT p = OffsetPointPolar(piece[k].x, piece[k].y, x, w);
    AppendPoint(out, n, p.x, p.y, 0);
  }
  return n;
}

int CCurveKernel::OffsetArcPiece(const tagCEED_POINT* piece, tagCEED_POINT* out, double x, int mode) {
  const offset::tagARC_FIT arc = offset::FitArc(piece);
  if (arc.dir < 0) {
    // No circle through the three points: the arc is offset as its chord.
    const tagCEED_POINT chord[2] = {piece[0], piece[2]};
    return OffsetLinePiece(chord, out, x, mode);
  }
  int n = 0;
  const bool inner = offset::IsInnerSide(mode, arc.dir);
  if (inner && x >= arc.r) {
    const POINT c = offset::Rounded(arc.cx, arc.cy);
    AppendPoint(out, n, c.x, c.y, 0);
    return n;
  }
  for (int k = 0; k < 3; ++k) {
    const POINT p = OffsetPointPolar(piece[k].x, piece[k].y, x, inner ? arc.a[k] + g_Pi : arc.a[k]);
    AppendPoint(out, n, p.x, p.y, k == 1 ? CURVE_KIND_ARC : 0);
  }
  return n;
}

int CCurveKernel::JoinLineLine(const tagCEED_POINT* piece, tagCEED_POINT* out, double x, int mode) {
  const tagCEED_POINT& p0 = piece[0];
  const tagCEED_POINT& p1 = piece[1];
  const tagCEED_POINT& p2 = piece[2];
  const double a1 = Direction(p0, p1);
  const double a2 = Direction(p1, p2);

  // Exact in 64 bits for coordinates within +-2^30 (about 10 km).
  using I64 = std::int64_t;
  const I64 turn = I64{p0.x} * (I64{p2.y} - p1.y) + I64{p1.x} * (I64{p0.y} - p2.y) + I64{p2.x} * (I64{p1.y} - p0.y);
  const int turnCode = turn > 0 ? 0 : (turn < 0 ? 1 : -1);
  const auto length = [](const tagCEED_POINT& a, const tagCEED_POINT& b) {
    const I64 dx = I64{b.x} - a.x;
    const I64 dy = I64{b.y} - a.y;
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
  };
  const double l1 = length(p0, p1);
  const double l2 = length(p1, p2);

  const double theta = CornerAngle(a1, a2);
  double m1 = 65535, m2 = 65535;  // the limits of a straight continuation
  if (theta != g_Pi) {
    m1 = l1 * std::tan(0.5 * theta);
    m2 = l2 * std::tan(0.5 * theta);
  }

  double mean = InterpolateAngle(a1, a2, DIR_INCREASING, 0.5);
  if ((a1 < a2 && a2 - a1 > g_Pi) || (a1 > a2 && a1 - a2 < g_Pi)) {
    mean += g_Pi;
    if (mean >= g_TwoPi) mean -= g_TwoPi;
  }
  const double u = std::fabs(std::sin(theta)) <= 0.00001 ? x : x / std::sin(0.5 * theta);

  const POINT start = OffsetPointPolar(p0.x, p0.y, x, Side(a1, mode));
  const POINT mitre = OffsetPointPolar(p1.x, p1.y, u, Side(mean, mode));
  const POINT end = OffsetPointPolar(p2.x, p2.y, x, Side(a2, mode));
  const bool outer = mode == 0 ? turnCode != 0 : turnCode != 1;

  // At an inner corner whose offset lines meet beyond a piece's end, the mitre point takes the place of that
  // end's offset. A distance exactly at a limit puts the mitre on that end's offset, so it counts as beyond.
  const bool pastFirst = !outer && !(x < m1);
  const bool pastSecond = !outer && !(x < m2);
  const POINT first = pastFirst ? mitre : start;
  const POINT last = pastSecond ? mitre : end;
  int n = 0;
  AppendPoint(out, n, first.x, first.y, 0);
  AppendPoint(out, n, mitre.x, mitre.y, 0);
  AppendPoint(out, n, last.x, last.y, 0);
  return n;
}

}  // namespace plintor
