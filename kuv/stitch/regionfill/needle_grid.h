// The geometry shared by the needle placements: a row measured along and across a direction from the grid origin,
// the grid of stitch-length steps each row's needles sit on, and the insertion of needles between a row's ends.
#pragma once

#include "kuv/stitch/regionfill/calc_span.h"
#include "kuv/stitch/regionfill/needle_values.h"

namespace kuv::regionfill {

// Needles closer than this to a row end are left out (notch tip) or put on the end (square tip).
inline constexpr double kRowEndClearance = 5.0;
// Point kind of the needles the pointed parameter offset puts on its even rows.
inline constexpr BYTE kEvenRowNeedleKind = 11;

// A row F-E measured in the frame of direction theta through the origin: l along the direction, w across it.
struct RowFrame {
  double cosTheta = 1;
  double sinTheta = 0;
  double originX = 0;
  double originY = 0;
  double l1 = 0;  // of F
  double w1 = 0;
  double l2 = 0;  // of E
  double w2 = 0;

  RowFrame(const su_CalcPoint& f, const su_CalcPoint& e, double theta, const su_CalcPoint& origin);
  // The needle at position b along the direction, at offset w across it: a new point with the defaults.
  su_CalcPoint At(double b, double w) const;
};

// The direction of a row from its first point to its last.
double RowAngle(const su_StitchRun& run);

// The grid positions k step - shift: the first one at or after `from` (`upwards`), or at or before it; `from`
// itself when (from + shift) / step lies within 0.001 of a whole number. The step must be positive.
double GridStart(double from, double shift, double step, bool upwards);
// Refuses a walk of more grid steps than a fill may add.
void CheckGridWalk(double from, double to, double step);
// A row shift brought within one step: d less its whole steps (both towards zero).
double ShiftWithinStep(double d, double step);

// Calls at(b) for b = start, start + step, ... while b does not pass `to`; downwards (start - step, ...) unless
// `upwards`.
template <class At>
void WalkGrid(double start, double to, double step, bool upwards, At at) {
  CheckGridWalk(start, to, step);
  for (long k = 0;; ++k) {
    const double b = upwards ? start + k * step : start - k * step;
    if (upwards ? b > to : b < to) return;
    at(b);
  }
}

// Inserts a needle just before the run's last point, so that needles put in from F towards E stand in order.
su_CalcNode* InsertNeedleBeforeLast(su_StitchRun& run, su_CalcList& points, const su_CalcPoint& needle);
// The number of points strictly between the run's first and last point.
int PointsBetweenEnds(const su_StitchRun& run);

// Removes the run's first (last) point; the run then begins (ends) at its neighbour.
void RemoveFirstPoint(su_StitchRun& run, su_CalcList& points);
void RemoveLastPoint(su_StitchRun& run, su_CalcList& points);

// Divides a travel run by the travel step, inside the values' region when they give one.
void DivideTravelRun(su_StitchRun& run, su_CalcList& points, const NeedleValues& values);

inline su_StitchRun& RunAt(su_CalcNode* node) { return *static_cast<su_StitchRun*>(node->data); }
inline bool IsRow(const su_StitchRun& run) { return run.kind == kRunRow && run.first && run.last; }

// Where a run's stitching starts and where it ends: a backward row is sewn from its last point to its first.
inline su_CalcPoint& StitchingStart(const su_StitchRun& run) {
  return *PointOf(run.kind != kRunRow || run.forward ? run.first : run.last);
}
inline su_CalcPoint& StitchingEnd(const su_StitchRun& run) {
  return *PointOf(run.kind != kRunRow || run.forward ? run.last : run.first);
}

// Walks the runs in order: travel runs are divided, and with `rows` set every row run goes to row(node, run).
template <class Row>
void DivideTravelAndVisitRows(const NeedleValues& values, su_CalcList& points, su_CalcList& runs, bool rows, Row row) {
  for (su_CalcNode* node = runs.head; node; node = node->next) {
    su_StitchRun& run = RunAt(node);
    if (run.kind == kRunTravel)
      DivideTravelRun(run, points, values);
    else if (rows && IsRow(run))
      row(node, run);
  }
}

}  // namespace kuv::regionfill
