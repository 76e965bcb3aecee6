#include "kuv/geometry/offsets/outline_offsets.h"

#include <algorithm>

#include "kuv/cad/int_point_list.h"
#include "kuv/cad/keypoint_fit.h"
#include "kuv/cad/round.h"
#include "kuv/formats/polyline_offset.h"
#include "kuv/geometry/curves/control_point_walk.h"
#include "kuv/geometry/curves/spline_runs.h"
#include "kuv/geometry/paths/outline_bounds.h"
#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/geometry/points/grid_intersections.h"

namespace kuv {

namespace {

constexpr double kFlatness = 0.4;
constexpr double kGridScale = 100.0;
constexpr int kEllipseKind = 1;  // ObjectKind::Ellipse
// The curve fit: unit factor, spline tolerance and fit tolerance, all in grid units.
constexpr int kFitUnit = 100;
constexpr double kFitTolerance = 100.0;

bool IsStraightKind(BYTE kind) { return kind == kPointLine || kind == kPointLineFar; }
bool IsSplineKind(BYTE kind) { return kind == kPointSpline || kind == kPointSpline2; }

bool IsPurePolyline(const DesignPointList& outline) {
  return std::all_of(outline.begin(), outline.end(), [](const tagsu_dPOINT& p) { return IsStraightKind(p.kind); });
}

void OffsetEllipse(DesignPointList& outline, double d) {
  if (outline.GetCount() < 3) return;
  OutlineBox box;
  AccumulateOutlineBounds(outline, 0, 0, box);
  if (box.first) return;
  const double midX = (box.minX + box.maxX) / 2, midY = (box.minY + box.maxY) / 2;
  const struct {
    double x, y;
    BYTE kind;
  } corners[3] = {{box.minX - d, midY, kPointEllipse}, {midX, box.minY - d, kPointEllipseBox},
                  {box.maxX + d, midY, kPointLine}};
  POSITION pos = outline.GetHeadPosition();
  for (const auto& c : corners) {
    tagsu_dPOINT& p = outline.GetNext(pos);
    p.x = c.x;
    p.y = c.y;
    p.kind = c.kind;
  }
}

POSITION After(const DesignPointList& list, POSITION pos) {
  list.GetNext(pos);
  return pos;
}

// One piece of the piecewise walk, flattened into `piece`. Answers where the walk goes on (null ends it).
POSITION ReadOffsetPiece(const DesignPointList& outline, POSITION pos, BYTE closed, DesignPointList& piece,
                         bool& curved) {
  piece.RemoveAll();
  curved = false;
  const tagsu_dPOINT& p = outline.GetAt(pos);
  const POSITION next = After(outline, pos);
  if (IsStraightKind(p.kind) || IsSplineKind(p.kind)) {
    const POSITION n = next != nullptr ? next : closed ? outline.GetHeadPosition() : nullptr;
    if (n == nullptr) return nullptr;
    const BYTE nextKind = outline.GetAt(n).kind;
    if (IsSplineKind(nextKind)) {
      POSITION run = n;
      ExpandPathToPoints(run, outline, piece, p, nullptr, 0, closed, 0, nullptr, nullptr,
                         nextKind == kPointSpline2 ? 1 : 0, 0.0);
      curved = true;
      return next == nullptr ? nullptr : run;  // a run that wrapped to the head closed the outline
    }
    piece.AddTail(p);
    for (POSITION q = next;;) {
      if (q == nullptr) {
        if (closed) piece.AddTail(outline.GetHead());
        return nullptr;
      }
      const tagsu_dPOINT& r = outline.GetAt(q);
      if (!IsStraightKind(r.kind)) return q;
      piece.AddTail(r);
      outline.GetNext(q);
    }
  }
  if (p.kind != kPointBezier && p.kind != kPointBezierInRun && p.kind != kPointArcStart) return next;

  ControlPiece control;
  if (!ReadControlPiece(outline, pos, closed, control)) return nullptr;
  curved = true;
  return AppendPiecePolyline(outline, control, kFlatness, closed, piece);
}

// Where the last segment built so far and the first segment of the next piece cross, both end there.
void JoinAtCrossing(DesignPointList& built, DesignPointList& next) {
  if (built.GetCount() < 2 || next.GetCount() < 2) return;
  POSITION last = built.GetTailPosition();
  POSITION beforeLast = last;
  built.GetPrev(beforeLast);
  POSITION first = next.GetHeadPosition();
  const POSITION second = After(next, first);
  const tagsu_dPOINT& a = built.GetAt(beforeLast);
  tagsu_dPOINT& b = built.GetAt(last);
  tagsu_dPOINT& c = next.GetAt(first);
  const tagsu_dPOINT& d = next.GetAt(second);
  const double mx = std::min({a.x, b.x, c.x, d.x}), my = std::min({a.y, b.y, c.y, d.y});
  const auto grid = [mx, my](const tagsu_dPOINT& p) {
    return CPoint(RoundToInt((p.x - mx) * kGridScale), RoundToInt((p.y - my) * kGridScale));
  };
  CPoint crossing;
  if (!FirstCrossingOfIntSegments(grid(a), grid(b), grid(c), grid(d), crossing)) return;
  b.x = c.x = crossing.x / kGridScale + mx;
  b.y = c.y = crossing.y / kGridScale + my;
}

}  // namespace

void OffsetObjectOutline(const OutlineOffsetContext& context, DesignPointList& outline, int method) {
  if (context.objectKind == kEllipseKind) {
    OffsetEllipse(outline, context.distance);
    return;
  }
  if (method > 0 && IsPurePolyline(outline)) method = kOffsetWhole;
  if (method == kOffsetPiecewise) {
    OffsetPathPiecewise(outline, context.objectKind, context.closed, context.distance);
    return;
  }
  DesignPointList polyline, result;
  OutlineToPolyline(outline, polyline, kFlatness, context.closed);
  OffsetClosedOutline(context.objectKind, polyline, result, context.closed, context.distance);
  outline.RemoveAll();
  if (method == kOffsetWholeRefitted) RefitPolylineAsCurve(result);
  outline.AddTail(&result);
}

void OffsetClosedOutline(DesignPointList& out, int objectKind, const DesignPointList& outline, double distance) {
  DesignPointList polyline;
  OutlineToPolyline(outline, polyline, kFlatness, 1);
  OffsetClosedOutline(objectKind, polyline, out, 1, distance);
}

void OffsetPathPiecewise(DesignPointList& outline, int objectKind, BYTE closed, double distance) {
  DesignPointList built, piece, result;
  for (POSITION pos = outline.GetHeadPosition(); pos != nullptr;) {
    bool curved = false;
    pos = ReadOffsetPiece(outline, pos, closed, piece, curved);
    if (piece.GetCount() < 2) continue;
    result.RemoveAll();
    OffsetClosedOutline(objectKind, piece, result, closed, distance);
    if (curved) RefitPolylineAsCurve(result);
    JoinAtCrossing(built, result);
    built.AddTail(&result);
  }
  outline.RemoveAll();
  outline.AddTail(&built);
}

void RefitPolylineAsCurve(DesignPointList& polyline) {
  IntPointList grid;
  for (const tagsu_dPOINT& p : polyline) {
    grid.AddTail(CPoint(RoundToInt(p.x * kGridScale), RoundToInt(p.y * kGridScale)));
  }
  IntPointList fitted;
  FitOutlineByKeyPoints(fitted, kFitUnit, grid, kFitTolerance, kFitTolerance);
  if (fitted.GetCount() <= 2) return;
  polyline.RemoveAll();
  for (const CPoint& q : fitted) {
    tagsu_dPOINT p;
    p.x = q.x / kGridScale;
    p.y = q.y / kGridScale;
    p.kind = polyline.IsEmpty() ? kPointLine : kPointSpline;
    polyline.AddTail(p);
  }
}

}  // namespace kuv
