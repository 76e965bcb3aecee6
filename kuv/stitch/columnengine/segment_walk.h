// The segment walk of the fixed-length running walks on point lists: every piece that a path point starts is
// taken into a scratch polyline and divided on its own. A piece starts where the output ends, so it replaces the
// output's last point and the point where two pieces meet is placed once.
#pragma once

#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/path_pieces.h"
#include "kuv/stitch/columnengine/run_limits.h"

namespace kuv::columnengine {

// What a piece of the walk is.
struct SegmentPiece {
  bool straight = false;    // the plain straight piece P, N
  POSITION last = nullptr;  // N of a straight piece
  int lastOrdinal = 0;      // N's place in the path
};

struct SegmentWalkRules {
  bool expandSplines = true;  // a line kind followed by a spline point expands the spline run
  double fourPointTolerance = kPathTolerance;
};

// Walks the path taking its pieces; the policy decides which line pieces are made and how each piece is divided:
//   bool TakesLinePiece(int ordinalOfN);
//   double StepFor(const DesignPointList& piece, const SegmentPiece& info);
//   void Divide(const DesignPointList& piece, const SegmentPiece& info, double step, DesignPointList& out);
// A walk that would place more points than a line may hold appends nothing.
template <class Policy>
void WalkSegments(const DesignPointList& path, const SegmentWalkRules& rules, DesignPointList& out, Policy& policy) {
  WalkOutput<DesignPointList> output(out);
  RunBudget budget;
  DesignPointList piece;
  DesignPointList run;
  for (PathWalk walk(path); !walk.Done();) {
    const POSITION p = walk.p, n = walk.n, nn = walk.nn;
    const tagsu_dPOINT& point = path.GetAt(p);
    SegmentPiece info;
    POSITION resume = n;
    if (StartsLinePiece(point.kind)) {
      if (n != nullptr && policy.TakesLinePiece(walk.ordinal + 1)) {
        if (rules.expandSplines && IsSplinePoint(path.GetAt(n).kind)) {
          resume = ExpandSplineRunAt(path, p, piece);
        } else {
          info.straight = true;
          info.last = n;
          info.lastOrdinal = walk.ordinal + 1;
          piece.AddTail(point);
          piece.AddTail(path.GetAt(n));
        }
      }
    } else if (StartsBezierRun(point.kind)) {
      run.RemoveAll();
      const POSITION runEnd = TakeBezierRun(
          path, p, run, [](BYTE kind) { return kind == kPointLine || kind == kPointBezier || kind == kPointArcStart; });
      FlattenBezierPath(run, kPieceTolerance, piece);
      resume = runEnd != p ? runEnd : nullptr;
    } else if (point.kind == kPointArcStart) {
      if (nn != nullptr) FlattenThreePointCurve(point, path.GetAt(n), path.GetAt(nn), piece);
      resume = nn;
    } else if (point.kind == kPointCurveLeadIn) {
      if (nn != nullptr) {
        FlattenFourPointCurve(walk.Before(), point, path.GetAt(n), path.GetAt(nn), rules.fourPointTolerance, piece);
      }
      resume = PositionAfter(path, nn);
    }

    if (!piece.IsEmpty()) {
      const double step = policy.StepFor(piece, info);
      if (!budget.TakeSteps(PolylineLength(piece), step)) {
        output.Restore();
        return;
      }
      output.DropLast();
      policy.Divide(piece, info, step, out);
      piece.RemoveAll();
    }
    walk.MoveTo(resume);
  }
}

}  // namespace kuv::columnengine
