#include "kuv/geometry/curves/elliptical_arcs.h"

#include <array>
#include <cmath>

#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/points/design_angles.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/curves/curve_evaluation.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

namespace {

constexpr double kQuarter = kPi / 2;
constexpr double kSamePoint = 1e-6;
// A walk visits at most five quarters (the start's quarter twice); more means the angles are not numbers.
constexpr int kMaxQuarterSteps = 8;

using Piece = std::array<tagsu_dPOINT, 4>;

tagsu_dPOINT PlainPoint(const tagsu_dPOINT& from, BYTE kind) {
  tagsu_dPOINT p;
  p.x = from.x;
  p.y = from.y;
  p.kind = kind;
  return p;
}

// The angle at the centre M from the direction A->C, in [0, 2 pi).
double AlphaOf(const tagsu_dPOINT& centre, double axisAngle, const tagsu_dPOINT& point) {
  double alpha = VectorDirectionAngle(centre, point) - axisAngle;
  if (alpha < 0) alpha += kTwoPi;
  return alpha;
}

bool NearlySame(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return PointDistance(a, b) < kSamePoint; }

// The split of the piece at the point nearest to `at`; false (piece kept whole) when `at` is one of its ends or
// the split falls on an end.
bool SplitNearest(const Piece& piece, const tagsu_dPOINT& at, std::array<tagsu_dPOINT, 7>& seven) {
  if (NearlySame(at, piece[0]) || NearlySame(at, piece[3])) return false;
  double best = PointDistance(at, piece[0]);
  double t = 0;
  NearestPointOnBezier(piece, at, 1, best, t);
  return SplitBezierToSevenPoints(seven, piece, t);
}

}  // namespace

void EllipticalArcToBezierPath(std::span<const tagsu_dPOINT, 6> arc, DesignPointList& out) {
  out.RemoveAll();
  const tagsu_dPOINT& a = arc[kArcEllipseA];
  const tagsu_dPOINT& c = arc[kArcEllipseC];
  tagsu_dPOINT centre;
  centre.x = (a.x + c.x) / 2;
  centre.y = (a.y + c.y) / 2;
  const double axisAngle = VectorDirectionAngle(a, c);

  // The quarter table wants B at 3 pi/2; an ellipse given the other way round is taken with B' in B's place.
  tagsu_dPOINT b = arc[kArcEllipseB];
  if (AlphaOf(centre, axisAngle, b) < kPi) {
    b.x = 2 * centre.x - b.x;
    b.y = 2 * centre.y - b.y;
  }
  DesignPointList ellipse;
  EllipseToBezierPath(ellipse, a, b, c);
  std::array<tagsu_dPOINT, 13> points;
  int n = 0;
  for (const tagsu_dPOINT& p : ellipse) points[n++] = p;

  const double alphaStart = AlphaOf(centre, axisAngle, arc[kArcStart]);
  const double alphaThrough = AlphaOf(centre, axisAngle, arc[kArcThrough]);
  const double alphaEnd = AlphaOf(centre, axisAngle, arc[kArcEnd]);
  const bool decreasing = (alphaThrough < alphaStart && alphaStart - alphaThrough < kPi) ||
                          alphaThrough >= alphaStart + kPi;

  double u = alphaStart;
  if (decreasing && u == 0) u = kTwoPi;
  tagsu_dPOINT g = arc[kArcStart];
  for (int step = 0; step < kMaxQuarterSteps; ++step) {
    // Quarter q covers [q pi/2, (q+1) pi/2]; in list order its piece runs from the low end to the high end, and
    // quarter 0 (C to B') is the ellipse's third piece.
    int q = decreasing ? int(std::ceil(u / kQuarter)) - 1 : int(std::floor(u / kQuarter));
    q = q < 0 ? 0 : q > 3 ? 3 : q;
    const double lo = q * kQuarter;
    const double hi = lo + kQuarter;
    const int first = ((q + 2) % 4) * 3;
    Piece used;
    for (int i = 0; i < 4; ++i) used[i] = points[decreasing ? first + 3 - i : first + i];

    std::array<tagsu_dPOINT, 7> seven;
    if (SplitNearest(used, g, seven)) std::copy(seven.begin() + 3, seven.end(), used.begin());

    const bool last = decreasing ? lo <= alphaEnd && alphaEnd < u : u < alphaEnd && alphaEnd <= hi;
    if (last) {
      if (SplitNearest(used, arc[kArcEnd], seven)) std::copy(seven.begin(), seven.begin() + 4, used.begin());
      out.AddTail(PlainPoint(used[0], kPointBezier));
      out.AddTail(PlainPoint(used[1], kPointBezierControl));
      out.AddTail(PlainPoint(used[2], kPointBezierControl));
      out.AddTail(PlainPoint(used[3], kPointLine));
      return;
    }
    out.AddTail(PlainPoint(used[0], kPointBezier));
    out.AddTail(PlainPoint(used[1], kPointBezierControl));
    out.AddTail(PlainPoint(used[2], kPointBezierControl));
    u = decreasing ? (q == 0 ? kTwoPi : lo) : (q == 3 ? 0 : hi);
    g = used[3];
  }
}

}  // namespace kuv
