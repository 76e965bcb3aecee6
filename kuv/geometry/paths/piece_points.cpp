#include "kuv/geometry/paths/piece_points.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "kuv/geometry/curves/curve_evaluation.h"
#include "kuv/geometry/curves/three_point_arcs.h"
#include "kuv/geometry/paths/path_proximity.h"
#include "kuv/geometry/points/design_distances.h"

namespace kuv {
namespace {

// Enough for any piece of the 70000-unit canvas at the finest step callers ask for, and a bound for damaged input.
constexpr int kMaxPiecePoints = 100000;
constexpr double kArcTolerance = 0.05;

int StepCount(double length, double step) {
  if (!(step > 0) || !std::isfinite(length) || !std::isfinite(step)) return 1;
  const double n = std::ceil(length / step);
  return int(std::clamp(n, 1.0, double(kMaxPiecePoints)));
}

// The angle swept from a to b in the arc's running direction.
double Sweep(double from, double to, bool counterClockwise) {
  constexpr double kTurn = 2 * std::numbers::pi;
  double d = counterClockwise ? to - from : from - to;
  d = std::fmod(d, kTurn);
  return d < 0 ? d + kTurn : d;
}

}  // namespace

void PieceToPoints(DesignPointList& out, std::span<const tagsu_dPOINT, 4> piece, double step) {
  out.RemoveAll();
  // The curve's speed never exceeds three times its longest control leg, so equal parameter steps of that bound
  // divided by the step keep neighbours no farther apart than the step.
  const double longestLeg = std::max({PointDistance(piece[0], piece[1]), PointDistance(piece[1], piece[2]),
                                      PointDistance(piece[2], piece[3])});
  const int n = StepCount(3 * longestLeg, step);
  for (int k = 0; k <= n; ++k) {
    tagsu_dPOINT p;
    BezierPointAt(double(k) / n, p, piece);
    out.AddTail(p);  // only x and y were written
  }
}

void ArcPieceToPoints(const tagsu_dPOINT& start, const tagsu_dPOINT& middle, const tagsu_dPOINT& end,
                      DesignPointList& out) {
  out.RemoveAll();
  double cx = 0, cy = 0, radius = 0;
  if (GetThreePointCircle(start.x, middle.x, end.x, start.y, middle.y, end.y, cx, cy, radius) != 0 ||
      !std::isfinite(radius)) {
    out.AddTail(tagsu_dPOINT{start.x, start.y});
    out.AddTail(tagsu_dPOINT{end.x, end.y});
    return;
  }
  radius = std::fabs(radius);
  const double as = std::atan2(start.y - cy, start.x - cx);
  const double am = std::atan2(middle.y - cy, middle.x - cx);
  const double ae = std::atan2(end.y - cy, end.x - cx);
  const bool counterClockwise = Sweep(as, am, true) < Sweep(as, ae, true);
  const double sweep = Sweep(as, ae, counterClockwise);
  const double angleStep =
      radius > kArcTolerance ? 2 * std::acos(1 - kArcTolerance / radius) : std::numbers::pi / 4;
  const int n = std::max(2, StepCount(sweep, angleStep));
  const tagsu_dPOINT arc[3] = {start, middle, end};
  for (int k = 0; k <= n; ++k) {
    tagsu_dPOINT p;
    ArcPointAt(arc, double(k) / n, p);
    out.AddTail(p);  // only x and y were written
  }
}

double NearestPointOnPolyline(tagsu_dPOINT& nearest, const DesignPointList& polyline, BYTE closed,
                              const tagsu_dPOINT& query) {
  double best = std::numeric_limits<double>::infinity();
  if (polyline.IsEmpty()) return best;
  const tagsu_dPOINT probe{query.x, query.y};
  if (polyline.GetCount() == 1) {
    nearest = tagsu_dPOINT{polyline.GetHead().x, polyline.GetHead().y};
    return PointDistance(probe, nearest);
  }
  auto consider = [&](const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
    tagsu_dPOINT foot;
    const double d = PointToSegmentDistance(probe, a, b, foot);
    if (d < best) {
      best = d;
      nearest = tagsu_dPOINT{foot.x, foot.y};
    }
  };
  const tagsu_dPOINT* previous = nullptr;
  for (const tagsu_dPOINT& p : polyline) {
    if (previous) consider(*previous, p);
    previous = &p;
  }
  if (closed) consider(polyline.GetTail(), polyline.GetHead());
  return best;
}

}  // namespace kuv
