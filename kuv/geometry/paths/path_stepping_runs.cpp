#include "kuv/geometry/paths/path_stepping_runs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kuv/formats/arc_points.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/paths/stitch_length_division.h"
#include "kuv/model/globals.h"

namespace kuv {

namespace {

// Whole Bezier runs are flattened finer than single curve pieces.
constexpr double kRunTolerance = 0.04;
// Lengths at or below this count as nothing left to step.
constexpr double kLengthLeft = 0.001;
constexpr BYTE kPointOnPathKind = 7;

bool EndsBezierRun(BYTE kind) { return kind == kPointLine || kind == kPointBezier || kind == kPointArcStart; }

// Copies the Bezier run that starts at `start` into `run`: the start and the following points up to and including
// the first of kind 0, 1 or 4. Answers that point's position, or null when the run reaches the end of the path.
POSITION CollectBezierRun(const DesignPointList& path, POSITION start, DesignPointList& run) {
  POSITION pos = start;
  run.AddTail(path.GetNext(pos));
  while (pos) {
    const POSITION current = pos;
    const tagsu_dPOINT& point = path.GetNext(pos);
    run.AddTail(point);
    if (EndsBezierRun(point.kind)) return current;
  }
  return nullptr;
}

POSITION NextOf(const DesignPointList& path, POSITION pos) {
  path.GetNext(pos);
  return pos;
}

void AppendAll(const DesignPointList& from, DesignPointList& to) {
  for (const tagsu_dPOINT& p : from) to.AddTail(p);
}

double PolylineLength(const DesignPointList& polyline) {
  double length = 0;
  const tagsu_dPOINT* previous = nullptr;
  for (const tagsu_dPOINT& p : polyline) {
    if (previous) length += GetDistance(previous->x, previous->y, p.x, p.y);
    previous = &p;
  }
  return length;
}

tagSTITCH_PT NeedleAt(double x, double y) {
  tagSTITCH_PT needle;
  needle.x = x;
  needle.y = y;
  return needle;
}

}  // namespace

void FlattenPathToPolyline(const DesignPointList& path, DesignPointList& polyline) {
  POSITION pos = path.GetHeadPosition();
  while (pos) {
    const tagsu_dPOINT& point = path.GetAt(pos);
    const POSITION next = NextOf(path, pos);
    switch (point.kind) {
      case kPointLine:
        if (!next) return;
        polyline.AddTail(point);
        polyline.AddTail(path.GetAt(next));
        pos = next;
        break;
      case kPointBezier:
      case kPointBezierInRun: {
        DesignPointList run, flat;
        pos = CollectBezierRun(path, pos, run);
        FlattenBezierPath(run, kRunTolerance, flat);
        AppendAll(flat, polyline);
        break;
      }
      case kPointArcStart: {
        const POSITION end = next ? NextOf(path, next) : nullptr;
        if (!end) return;
        FlattenQuadraticBezier(point, path.GetAt(next), path.GetAt(end), polyline, point);
        pos = end;
        break;
      }
      case kPointEllipse: {
        // An ellipse is a whole path by itself.
        const POSITION third = next ? NextOf(path, next) : nullptr;
        if (!third) return;
        DesignPointList ellipse;
        EllipseToBezierPath(ellipse, point, path.GetAt(next), path.GetAt(third));
        FlattenPathToPolyline(ellipse, polyline);
        return;
      }
      default:
        pos = next;
        break;
    }
  }
}

void DivideClosedPathByStep(const DesignPointList& path, DesignPointList& out, double step) {
  const POSITION head = path.GetHeadPosition();
  POSITION pos = head;
  while (pos) {
    const tagsu_dPOINT& point = path.GetAt(pos);
    const POSITION next = NextOf(path, pos);
    DesignPointList piece;
    POSITION end = nullptr;  // the point that ends the piece; null once the piece has come back to the head
    switch (point.kind) {
      case kPointLine:
        piece.AddTail(point);
        piece.AddTail(path.GetAt(next ? next : head));
        end = next;
        break;
      case kPointBezier:
      case kPointBezierInRun: {
        DesignPointList run;
        end = CollectBezierRun(path, pos, run);
        if (!end) run.AddTail(path.GetAt(head));
        FlattenBezierPath(run, kRunTolerance, piece);
        break;
      }
      case kPointArcStart:
        if (next) {
          const POSITION third = NextOf(path, next);
          FlattenQuadraticBezier(point, path.GetAt(next), path.GetAt(third ? third : head), piece, point);
          end = third;
        }
        break;
      default:
        break;
    }
    if (piece.IsEmpty()) return;
    if (!out.IsEmpty()) out.RemoveTail();
    DividePolylineByLength(piece, out, step);
    pos = end;
  }
}

void EllipsePointsInBox(double ax, double ay, DesignPointList& out, double bx, double by, int count) {
  out.RemoveAll();
  const double mx = (ax + bx) / 2, my = (ay + by) / 2;
  tagsu_dPOINT first, second, third;
  first.x = ax;
  first.y = my;
  first.kind = kPointEllipse;
  second.x = mx;
  second.y = ay;
  second.kind = kPointEllipseBox;
  third.x = bx;
  third.y = my;

  DesignPointList ellipse;
  ellipse.AddTail(first);
  ellipse.AddTail(second);
  ellipse.AddTail(third);
  DesignPointList flat;
  FlattenPathToPolyline(ellipse, flat);
  const double step = PolylineLength(flat) / std::max(count, 3);

  EllipseToBezierPath(ellipse, first, second, third);
  DivideClosedPathByStep(ellipse, out, step);
}

bool RunStitchesAlongPolyline(StitchPointList& out, const DesignPointList& polyline, signed char code,
                              double maxLength, double firstStep, double increment) {
  if (polyline.IsEmpty()) return true;
  const tagsu_dPOINT& start = polyline.GetHead();
  double remaining = polyline.GetCount() < 2 ? 0 : PolylineLength(polyline);
  // Growing steps take at most length / firstStep points, shrinking ones end within four times that, and split
  // points come at most one per maxLength: both ratios bound what the walk can append.
  const bool walks = remaining > kLengthLeft;
  const bool tooMany = (firstStep > 0 && remaining / firstStep > kMaxRunStitches) ||
                       (maxLength > 0 && remaining / maxLength > kMaxRunStitches);
  if (walks && tooMany) return false;
  out.AddTail(NeedleAt(start.x, start.y));
  if (!walks) return true;

  const BYTE splitSubCode = g_bMachineImport ? 0 : 1;
  const auto addStepped = [&](double x, double y) {
    tagSTITCH_PT needle = NeedleAt(x, y);
    needle.kind = kPointOnPathKind;
    needle.formMask = WORD(std::int16_t(code));
    out.AddTail(needle);
  };

  double walkX = start.x, walkY = start.y;
  POSITION segmentEnd = NextOf(polyline, polyline.GetHeadPosition());
  double step = firstStep;
  while (remaining > kLengthLeft) {
    // A step that does not move on would never end the walk.
    if (!(step > 0)) return true;
    double fromX = walkX, fromY = walkY;
    double toGo = step;
    while (segmentEnd) {
      const tagsu_dPOINT& vertex = polyline.GetAt(segmentEnd);
      const double rest = GetDistance(fromX, fromY, vertex.x, vertex.y);
      if (toGo < rest) break;
      remaining -= rest;
      toGo -= rest;
      fromX = vertex.x;
      fromY = vertex.y;
      polyline.GetNext(segmentEnd);
    }
    if (segmentEnd) {
      const tagsu_dPOINT& vertex = polyline.GetAt(segmentEnd);
      if (maxLength > 0 && toGo > maxLength) {
        const int splits = int(toGo / maxLength);
        for (int i = 1; i <= splits; ++i) {
          tagSTITCH_PT split = NeedleAt(fromX, fromY);
          PointAlongSegment(fromX, fromY, vertex.x, vertex.y, i * maxLength, split.x, split.y);
          split.subCode = splitSubCode;
          out.AddTail(split);
        }
      }
      walkX = fromX;
      walkY = fromY;
      PointAlongSegment(fromX, fromY, vertex.x, vertex.y, toGo, walkX, walkY);
    } else {
      // At or past the last vertex: the step ends there.
      walkX = fromX;
      walkY = fromY;
    }
    addStepped(walkX, walkY);
    remaining -= toGo;
    step += increment;
  }
  return true;
}

}  // namespace kuv
