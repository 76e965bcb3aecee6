#include "kuv/geometry/paths/outline_bounds.h"

#include "kuv/formats/arc_points.h"
#include "kuv/geometry/curves/bezier_segment_flattening.h"
#include "kuv/geometry/curves/control_point_walk.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/curves/spline_runs.h"

namespace kuv {

namespace {

constexpr double kCubicTolerance = 0.5;
constexpr double kRunTolerance = 0.04;
constexpr double kSegmentTolerance = 0.4;

void Widen(OutlineBox& box, double x, double y) {
  if (box.first) {
    box.first = 0;
    box.minX = box.maxX = x;
    box.minY = box.maxY = y;
    return;
  }
  if (x < box.minX) box.minX = x;
  if (x > box.maxX) box.maxX = x;
  if (y < box.minY) box.minY = y;
  if (y > box.maxY) box.maxY = y;
}

void WidenByPoints(OutlineBox& box, const DesignPointList& points) {
  for (const tagsu_dPOINT& p : points) Widen(box, p.x, p.y);
}

DesignPointList ListOf(const ControlPiece& piece) {
  DesignPointList list;
  for (int i = 0; i < piece.count; ++i) list.AddTail(*piece.points[i]);
  return list;
}

POSITION After(const DesignPointList& path, POSITION pos) {
  path.GetNext(pos);
  return pos;
}

}  // namespace

void ExtendBoundsBySegment(OutlineBox& box, double ax, double ay, double bx, double by) {
  Widen(box, ax, ay);
  Widen(box, bx, by);
}

void AccumulateOutlineBounds(const DesignPointList& path, BYTE closed, BYTE controlPointsOnly, OutlineBox& box) {
  OutlineBox local;
  DesignPointList scratch;
  POSITION pos = path.GetHeadPosition();
  while (pos != nullptr) {
    if (path.GetAt(pos).kind == kPointLineFar) {  // the box walkers pass over this straight variant
      path.GetNext(pos);
      continue;
    }
    ControlPiece piece;
    if (!ReadControlPiece(path, pos, closed, piece)) break;
    pos = piece.resume;
    bool ended = false;
    switch (piece.type) {
      case ControlPieceType::kStraight:
        if (StartsSplineRun(piece)) {
          POSITION run = piece.after;
          ExpandPathToPoints(run, path, scratch, *piece.points[0], nullptr, 0, 0, 0, nullptr, nullptr,
                             piece.points[1]->kind == kPointSpline2 ? 1 : 0, 0.0);
          POSITION at = scratch.GetHeadPosition();
          const tagsu_dPOINT* previous = at != nullptr ? &scratch.GetNext(at) : nullptr;
          while (at != nullptr) {
            const tagsu_dPOINT& p = scratch.GetNext(at);
            ExtendBoundsBySegment(local, previous->x, previous->y, p.x, p.y);
            previous = &p;
          }
          scratch.RemoveAll();
          pos = run;
        } else {
          ExtendBoundsBySegment(local, piece.points[0]->x, piece.points[0]->y, piece.points[1]->x,
                                piece.points[1]->y);
        }
        break;
      case ControlPieceType::kCubic:
        FlattenBezierPath(ListOf(piece), kCubicTolerance, scratch);
        break;
      case ControlPieceType::kArc:
        FlattenQuadraticBezier(*piece.points[0], *piece.points[1], *piece.points[2], scratch, *piece.points[0]);
        break;
      case ControlPieceType::kEllipse: {
        DesignPointList ellipse;
        EllipseToBezierPath(ellipse, *piece.points[0], *piece.points[1], *piece.points[2]);
        AccumulateCurveListBounds(ellipse, local);
        ended = true;
        break;
      }
      case ControlPieceType::kSegment:
        if (controlPointsOnly) {
          for (int i = 0; i < piece.count; ++i) scratch.AddTail(*piece.points[i]);
        } else {
          FlattenBezierSegment(ListOf(piece), kSegmentTolerance, scratch);
        }
        break;
      case ControlPieceType::kNone:
        break;
    }
    WidenByPoints(local, scratch);
    scratch.RemoveAll();
    if (ended) break;
  }

  if (local.first) return;
  if (box.first) {
    box = local;
    return;
  }
  Widen(box, local.minX, local.minY);
  Widen(box, local.maxX, local.maxY);
}

void AccumulateCurveListBounds(const DesignPointList& path, OutlineBox& box) {
  DesignPointList scratch;
  POSITION pos = path.GetHeadPosition();
  while (pos != nullptr) {
    const tagsu_dPOINT& p = path.GetAt(pos);
    const POSITION n = After(path, pos);
    switch (p.kind) {
      case kPointLine:
      case kPointSpline:
      case kPointSpline2: {
        if (n == nullptr) return;
        const tagsu_dPOINT& next = path.GetAt(n);
        ExtendBoundsBySegment(box, p.x, p.y, next.x, next.y);
        pos = n;
        break;
      }
      case kPointBezier:
      case kPointBezierInRun: {
        // The run reaches up to and including the first point that ends a Bezier run.
        DesignPointList run;
        run.AddTail(p);
        POSITION at = n;
        while (at != nullptr) {
          const POSITION here = at;
          const tagsu_dPOINT& q = path.GetNext(at);
          run.AddTail(q);
          if (q.kind == kPointLine || q.kind == kPointBezier || q.kind == kPointArcStart) {
            at = here;
            break;
          }
        }
        FlattenBezierPath(run, kRunTolerance, scratch);
        pos = at;
        break;
      }
      case kPointArcStart: {
        if (n == nullptr) return;
        const POSITION n2 = After(path, n);
        if (n2 == nullptr) return;
        FlattenQuadraticBezier(p, path.GetAt(n), path.GetAt(n2), scratch, p);
        pos = n2;
        break;
      }
      case kPointEllipse: {
        if (n == nullptr) return;
        const POSITION n2 = After(path, n);
        if (n2 == nullptr) return;
        DesignPointList ellipse;
        EllipseToBezierPath(ellipse, p, path.GetAt(n), path.GetAt(n2));
        AccumulateCurveListBounds(ellipse, box);
        return;
      }
      case kPointCurveLeadIn: {
        if (n == nullptr) return;
        const POSITION n2 = After(path, n);
        if (n2 == nullptr) return;
        DesignPointList segment;
        POSITION before = pos;
        path.GetPrev(before);
        if (before != nullptr) segment.AddTail(path.GetAt(before));
        segment.AddTail(p);
        segment.AddTail(path.GetAt(n));
        segment.AddTail(path.GetAt(n2));
        FlattenBezierSegment(segment, kSegmentTolerance, scratch);
        pos = After(path, n2);
        break;
      }
      default:
        pos = n;
        break;
    }
    WidenByPoints(box, scratch);
    scratch.RemoveAll();
  }
}

}  // namespace kuv
