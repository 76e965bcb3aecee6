#include "kuv/stitch/regionfill/needle_grid.h"

#include <cmath>

#include "kuv/stitch/regionfill/point_geometry.h"
#include "kuv/stitch/regionfill/run_operations.h"
#include "kuv/stitch/regionfill/work_limits.h"

namespace kuv::regionfill {

namespace {

constexpr double kWholeStepTolerance = 0.001;

}  // namespace

RowFrame::RowFrame(const su_CalcPoint& f, const su_CalcPoint& e, double theta, const su_CalcPoint& origin)
    : cosTheta(std::cos(theta)), sinTheta(std::sin(theta)), originX(origin.x), originY(origin.y) {
  const auto along = [&](const su_CalcPoint& p) { return (p.x - originX) * cosTheta + (p.y - originY) * sinTheta; };
  const auto across = [&](const su_CalcPoint& p) { return (p.y - originY) * cosTheta - (p.x - originX) * sinTheta; };
  l1 = along(f);
  w1 = across(f);
  l2 = along(e);
  w2 = across(e);
}

su_CalcPoint RowFrame::At(double b, double w) const {
  return CalcPointAt(originX + b * cosTheta - w * sinTheta, originY + b * sinTheta + w * cosTheta);
}

double RowAngle(const su_StitchRun& run) { return DirectionAngle(*PointOf(run.last), *PointOf(run.first)); }

double GridStart(double from, double shift, double step, bool upwards) {
  const double q = (from + shift) / step;
  if (std::fabs(q - std::round(q)) <= kWholeStepTolerance) return from;
  return (upwards ? std::ceil(q) : std::floor(q)) * step - shift;
}

void CheckGridWalk(double from, double to, double step) { CheckAddedCount(std::fabs(to - from) / step); }

double ShiftWithinStep(double d, double step) { return d - std::trunc(d / step) * step; }

su_CalcNode* InsertNeedleBeforeLast(su_StitchRun& run, su_CalcList& points, const su_CalcPoint& needle) {
  return InsertPointCopyBefore(run.last, points, needle);
}

int PointsBetweenEnds(const su_StitchRun& run) {
  int count = 0;
  for (const su_CalcNode* node = run.first; node && node != run.last; node = node->next) ++count;
  return count > 0 ? count - 1 : 0;
}

void RemoveFirstPoint(su_StitchRun& run, su_CalcList& points) {
  su_CalcNode* const next = run.first->next;
  DeletePointAt(run.first, points);
  run.first = next;
}

void RemoveLastPoint(su_StitchRun& run, su_CalcList& points) {
  su_CalcNode* const prev = run.last->prev;
  DeletePointAt(run.last, points);
  run.last = prev;
}

void DivideTravelRun(su_StitchRun& run, su_CalcList& points, const NeedleValues& values) {
  ResampleRun(values.travelLength, run, points, values.region);
}

}  // namespace kuv::regionfill
