#include "kuv/stitch/columnengine/single_stitch_points.h"

#include <cmath>

#include "kuv/geometry/paths/path_division.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/columnengine/path_pieces.h"
#include "kuv/stitch/columnengine/run_limits.h"

namespace kuv::columnengine {

namespace {

constexpr BYTE kRoleTie = 2;

tagSTITCH_PT FreshStitch(double x, double y, BYTE role) {
  tagSTITCH_PT s;
  s.x = x;
  s.y = y;
  s.role = role;
  return s;
}

// The closed walk of both segment stitchers; `count` above 0 divides each piece into that many steps, else
// `length` steps it.
void StitchClosedPath(StitchPointList& stitches, const DesignPointList& path, int count, BYTE flag, double length) {
  WalkOutput<StitchPointList> output(stitches);
  RunBudget budget;
  DesignPointList piece;
  DesignPointList controls;
  const POSITION head = path.GetHeadPosition();
  for (PathWalk walk(path); !walk.Done();) {
    const POSITION p = walk.p, n = walk.n, nn = walk.nn;
    const tagsu_dPOINT& point = path.GetAt(p);
    // The first point stands in for a point past the last; a piece that needs it ends the walk.
    const auto orFirst = [&](POSITION at) -> const tagsu_dPOINT& { return path.GetAt(at != nullptr ? at : head); };
    POSITION resume = n;
    if (StartsLinePiece(point.kind)) {
      piece.AddTail(point);
      piece.AddTail(orFirst(n));
    } else if (StartsBezierRun(point.kind)) {
      if (nn == nullptr) break;
      const POSITION nnn = PositionAfter(path, nn);
      controls.RemoveAll();
      for (const tagsu_dPOINT* at : {&point, &path.GetAt(n), &path.GetAt(nn), &orFirst(nnn)}) controls.AddTail(*at);
      FlattenBezierPath(controls, kPieceTolerance, piece);
      resume = nnn;
    } else if (point.kind == kPointArcStart) {
      if (n == nullptr) break;
      FlattenThreePointCurve(point, path.GetAt(n), orFirst(nn), piece);
      resume = nn;
    } else if (point.kind == kPointCurveLeadIn) {
      if (n == nullptr) break;
      FlattenFourPointCurve(walk.Before(), point, path.GetAt(n), orFirst(nn), kPathTolerance, piece);
      resume = PositionAfter(path, nn);
    }

    if (!piece.IsEmpty()) {
      const bool fits =
          count > 0 ? budget.TakePoints(double(count) + 1) : budget.TakeSteps(PolylineLength(piece), length);
      if (!fits) {
        output.Restore();
        return;
      }
      output.DropLast();
      DividePathToNeedlePoints(stitches, piece, count, static_cast<signed char>(flag), length);
      piece.RemoveAll();
    }
    walk.MoveTo(resume);
  }
}

}  // namespace

void AppendStitchPointFromTemplate(const tagSTITCH_PT& a, StitchPointList& stitches, const tagSTITCH_PT& b,
                                   double step) {
  stitches.AddTail(a);
  const double d = PointDistance(a, b);
  if (IsUsableLength(step) && d / step <= kMaxRunStitches) {
    const int n = int(RoundNearestHalfUp(d / step));
    for (int i = 1; i < n; ++i) {
      tagSTITCH_PT s = FreshStitch(a.x, a.y, 0);
      PointAlongSegment(a, b, i * step, s);
      stitches.AddTail(s);
    }
  }
  stitches.AddTail(b);
}

void AppendTieFigure(StitchPointList& stitches, BYTE straight, double x, double y, double angle, double d, double e) {
  if (!IsUsableLength(d) || !IsUsableLength(e)) return;
  const double ux = std::cos(angle), uy = std::sin(angle);
  const double vx = -uy, vy = ux;
  const auto add = [&](double px, double py) { stitches.AddTail(FreshStitch(px, py, kRoleTie)); };
  add(x, y);
  if (straight) {
    add(x + e * ux, y + e * uy);
    add(x + 2 * e * ux, y + 2 * e * uy);
    add(x + e * ux, y + e * uy);
  } else {
    add(x + d * ux, y + d * uy);
    add(x + e * vx, y + e * vy);
    add(x + e * vx + d * ux, y + e * vy + d * uy);
  }
  add(x, y);
}

void StitchPathSegmentsByCount(StitchPointList& stitches, const DesignPointList& path, int count, BYTE flag) {
  if (count < 1) return;
  StitchClosedPath(stitches, path, count, flag, 0);
}

void StitchPathSegmentsByLength(StitchPointList& stitches, const DesignPointList& path, BYTE flag, double length) {
  if (!IsUsableLength(length)) return;
  StitchClosedPath(stitches, path, 0, flag, length);
}

void FindNearestPointIndex(const DesignPointList& points, int& index, double x, double y) {
  index = 0;
  if (points.IsEmpty()) return;
  double best = GetDistance(x, y, points.GetHead().x, points.GetHead().y);
  int ordinal = 0;
  for (const tagsu_dPOINT& p : points) {
    const double d = GetDistance(x, y, p.x, p.y);
    if (d < best) {
      best = d;
      index = ordinal;
    }
    ++ordinal;
  }
}

}  // namespace kuv::columnengine
