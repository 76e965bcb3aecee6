#include "kuv/stitch/columnengine/gradient_density.h"

#include <cmath>
#include <vector>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/path_pieces.h"
#include "kuv/stitch/columnengine/path_stepping.h"
#include "kuv/stitch/columnengine/run_limits.h"

namespace kuv::columnengine {

namespace {

// Truncated, then raised by one when the remainder exceeds one half.
double RoundedCount(double value) {
  const double whole = std::trunc(value);
  return value - whole > 0.5 ? whole + 1 : whole;
}

// The step count of a profile: false when the divisor would make it meaningless or the count absurd.
bool StepCount(double numerator, double divisor, double& count) {
  if (!IsUsableLength(divisor)) return false;
  count = RoundedCount(numerator / divisor);
  return count <= kMaxRunStitches;
}

// Linearly growing spacing from `start`: s(u) = start u + a u^2 / 2 for u = 1 .. T - 1, then the length.
bool LinearProfile(double length, double start, double end, PositionList& positions) {
  double steps = 0;
  if (!StepCount(length, (start + end) / 2, steps)) return false;
  if (steps >= 2) {
    const double a = 2 * (length / steps - start) / steps;
    for (double u = 1; u < steps; ++u) positions.AddTail(start * u + a * u * u / 2);
  }
  positions.AddTail(length);
  return true;
}

// Spacing growing with the square of the distance: s(u) = start u + a u^3 / 3.
bool SquareProfile(double length, double start, double end, PositionList& positions) {
  double steps = 0;
  if (!StepCount(3 * length, end + 2 * start, steps)) return false;
  if (steps >= 2) {
    const double a = 3 * (length - steps * start) / (steps * steps * steps);
    for (double u = 1; u < steps; ++u) positions.AddTail(start * u + a * u * u * u / 3);
  }
  positions.AddTail(length);
  return true;
}

// One symmetric span [from, from + span]: `edge` spacing at both ends, `middle` in the middle, the middle of the
// span placed exactly. The span's end is appended last.
bool SymmetricSpan(double from, double span, double edge, double middle, PositionList& positions) {
  const double half = span / 2;
  double steps = 0;
  if (!StepCount(3 * half, middle + 2 * edge, steps)) return false;
  if (steps == 1) {
    positions.AddTail(from + half);
  } else if (steps >= 2) {
    const double a = 3 * (half - edge * steps) / (steps * steps * steps);
    std::vector<double> rising;
    for (double u = 1; u < steps; ++u) rising.push_back(edge * u + a * u * u * u / 3);
    for (const double s : rising) positions.AddTail(from + s);
    positions.AddTail(from + half);
    for (auto s = rising.rbegin(); s != rising.rend(); ++s) positions.AddTail(from + span - *s);
  }
  positions.AddTail(from + span);
  return true;
}

// Two mirrored halves, each symmetric about its own middle: the mean spacing at the half's ends, the maximum in the
// middle of the first half and the minimum in the middle of the second.
bool TwoHalvesProfile(double length, double low, double high, PositionList& positions) {
  const double mean = (low + high) / 2;
  const double half = length / 2;
  return SymmetricSpan(0, half, mean, high, positions) && SymmetricSpan(half, half, mean, low, positions);
}

// Places the rail's points at the positions: point i stands at position i.
void RebuildAtPositions(DesignPointList& rail, const PositionList& positions) {
  if (rail.GetCount() < 2) return;
  std::vector<tagsu_dPOINT> points;
  points.reserve(rail.GetCount());
  for (const tagsu_dPOINT& p : rail) points.push_back(p);
  const double last = double(points.size() - 1);
  rail.RemoveAll();
  rail.AddTail(points.front());
  double reached = 0;  // the walk only goes forwards
  for (const double t : positions) {
    if (!(t > reached)) continue;
    if (!(t < last)) break;
    reached = t;
    const double index = std::ceil(t);
    const tagsu_dPOINT& at = points[std::size_t(index)];
    if (index == t) {
      rail.AddTail(at);
      continue;
    }
    const tagsu_dPOINT& before = points[std::size_t(index) - 1];
    tagsu_dPOINT placed = PlainPoint(at.x, at.y);
    PointAtDistanceTowards(at, before, PointDistance(at, before) * (index - t), placed);
    rail.AddTail(placed);
  }
  rail.AddTail(points.back());
}

}  // namespace

void GradientPositions(BYTE profile, double length, double b, double c, PositionList& positions) {
  if (profile >= 4 && profile <= 7) {
    std::swap(b, c);
    profile -= 4;
  }
  bool made = false;
  switch (profile) {
    case 0: made = LinearProfile(length, b, c, positions); break;
    case 1: made = SquareProfile(length, b, c, positions); break;
    case 2: made = SymmetricSpan(0, length, b, c, positions); break;
    case 3: made = TwoHalvesProfile(length, b, c, positions); break;
    default: return;
  }
  if (!made) positions.RemoveAll();
}

void ApplyRailGradientDensity(DesignPointList& rail, DesignPointList& otherRail, const tagEffectParamBlock& effects,
                              BYTE doubling) {
  const double length = double(rail.GetCount() - 1);
  if (length < 2) return;
  const tagDegradeParm& settings = effects.m_Degrade;
  PositionList positions;
  GradientPositions(settings.m_byType, length, settings.m_dMinSpacing * 10, settings.m_dMaxSpacing * 10, positions);
  if (positions.IsEmpty()) return;
  if (doubling != 0) {
    double previous = 0;
    for (POSITION pos = positions.GetHeadPosition(); pos != nullptr;) {
      const POSITION here = pos;
      const double t = positions.GetNext(pos);
      positions.InsertBefore(here, (previous + t) / 2);
      previous = t;
    }
  }
  RebuildAtPositions(rail, positions);
  RebuildAtPositions(otherRail, positions);
}

}  // namespace kuv::columnengine
