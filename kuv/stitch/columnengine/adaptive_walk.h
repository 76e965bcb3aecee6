// The segment walk of the variable-length running walks: straight pieces divided evenly, curved pieces stepped so
// that their stitches follow the curve. Each piece's positions are gathered apart and appended to the output, the
// first of them left out when the output already holds points (the point two pieces share is placed once).
#pragma once

#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/curve_stepping.h"
#include "kuv/stitch/columnengine/path_pieces.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/running_conversions.h"

namespace kuv::columnengine {

struct AdaptiveLengths {
  double step = 0;
  double minimum = 0;
  double tolerance = 0;

  bool Usable() const { return IsUsableLength(step) && IsUsableLength(minimum) && IsUsableLength(tolerance); }
};

struct AdaptiveWalkRules {
  // Kind 12 starts a straight piece like kind 0, and a straight piece whose next point is a spline point steps
  // the expanded spline run as a curve.
  bool splineRuns = false;
  // A four-point curve flattened at a tenth of the minimum and stepped as a curve; otherwise flattened at the stitch
  // length and its points taken as they are.
  bool steppedFourPointCurves = false;
};

struct AdaptivePiece {
  bool straight = false;
  bool first = false;  // the first piece of the walk
  bool last = false;   // a straight piece ending on the path's last point
};

// Walks the path; `divideStraight(piece, info, positions)` divides a straight piece P, N into `positions`. A walk
// that would place more points than a line may hold appends nothing.
template <class List, class DivideStraight>
void WalkAdaptive(const DesignPointList& path, const AdaptiveLengths& lengths, const AdaptiveWalkRules& rules,
                  List& out, DivideStraight&& divideStraight) {
  if (!lengths.Usable()) return;
  WalkOutput<List> output(out);
  RunBudget budget;
  DesignPointList piece;
  DesignPointList positions;
  const auto stepCurve = [&](const DesignPointList& curve) {
    StepCurveAdaptive(curve, positions, lengths.step, lengths.minimum, lengths.tolerance);
  };
  bool first = true;
  for (PathWalk walk(path); !walk.Done();) {
    const POSITION p = walk.p, n = walk.n, nn = walk.nn;
    const tagsu_dPOINT& point = path.GetAt(p);
    POSITION resume = n;
    bool taken = true;
    AdaptivePiece info;
    if (point.kind == kPointLine || (rules.splineRuns && point.kind == kPointSpline)) {
      taken = n != nullptr;
      if (taken && rules.splineRuns && IsSplinePoint(path.GetAt(n).kind)) {
        resume = ExpandSplineRunAt(path, p, piece);
        stepCurve(piece);
      } else if (taken) {
        info.straight = true;
        info.last = n == path.GetTailPosition();
        piece.AddTail(point);
        piece.AddTail(path.GetAt(n));
      }
    } else if (StartsBezierRun(point.kind)) {
      resume = TakeBezierRun(path, p, piece, [](BYTE kind) { return kind == kPointLine || kind == kPointBezier; });
      stepCurve(piece);
      if (resume == p) resume = nullptr;
    } else if (point.kind == kPointArcStart) {
      if (nn == nullptr) break;
      ThreePointCurveControls(point, path.GetAt(n), path.GetAt(nn), piece);
      stepCurve(piece);
      resume = nn;
    } else if (point.kind == kPointCurveLeadIn) {
      if (nn == nullptr) break;
      const tagsu_dPOINT* previous = walk.Before();
      if (rules.steppedFourPointCurves) {
        FlattenFourPointCurve(previous, point, path.GetAt(n), path.GetAt(nn), lengths.minimum / 10, piece);
        if (!piece.IsEmpty()) stepCurve(piece);
      } else {
        FlattenFourPointCurve(previous, point, path.GetAt(n), path.GetAt(nn), lengths.step, positions);
      }
      resume = PositionAfter(path, nn);
    } else {
      taken = false;
    }

    if (taken) {
      info.first = first;
      first = false;
      // A straight piece is measured before it is divided; a curve's stepping keeps to its own limit.
      const bool fits = info.straight ? budget.TakeSteps(PointDistance(piece.GetHead(), piece.GetTail()), lengths.step)
                                      : budget.TakePoints(double(positions.GetCount()));
      if (!fits) {
        output.Restore();
        return;
      }
      if (info.straight) divideStraight(piece, info, positions);
      if (!positions.IsEmpty() && !out.IsEmpty()) positions.RemoveHead();
      AppendDesignPoints(positions, out);
      positions.RemoveAll();
      piece.RemoveAll();
    }
    walk.MoveTo(resume);
  }
}

}  // namespace kuv::columnengine
