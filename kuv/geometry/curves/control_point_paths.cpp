#include "kuv/geometry/curves/control_point_paths.h"

#include <algorithm>
#include <vector>

#include "kuv/geometry/curves/bezier_segment_flattening.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/points/design_boxes.h"
#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/points/point_list_bounds.h"
#include "kuv/geometry/points/segment_tests.h"
#include "kuv/geometry/curves/spline_runs.h"

namespace kuv {
namespace {

// The extremes gathered so far; the record's slots are written once at the end.
struct RunningBox {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;

  void StartAt(double x, double y) {
    minX = maxX = x;
    minY = maxY = y;
  }
  void Grow(double x, double y) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  void Grow(const tagsu_dPOINT& p) { Grow(p.x, p.y); }
  void GrowByExtent(const DesignPointList& polyline) {
    if (polyline.IsEmpty()) return;
    double top, right, left, bottom;
    PointListBounds(polyline, bottom, right, left, top);
    Grow(left, top);
    Grow(right, bottom);
  }
  bool Outside(const tagsu_dPOINT& p) const { return p.x < minX || p.x > maxX || p.y < minY || p.y > maxY; }
};

POSITION After(const DesignPointList& path, POSITION pos) {
  path.GetNext(pos);
  return pos;
}

// The head of a closed path standing in for a piece's missing end; it ends the piece as a plain vertex.
tagsu_dPOINT HeadAsEnd(const DesignPointList& path) {
  tagsu_dPOINT end = path.GetHead();
  end.kind = kPointLine;
  return end;
}

void WriteBox(const RunningBox& run, tagsu_dBOX& box) {
  box = tagsu_dBOX{};
  box.min.x = run.minX;
  box.min.y = run.minY;
  box.max.x = run.maxX;
  box.max.y = run.maxY;
  box.centre.x = (run.minX + run.maxX) / 2;
  box.centre.y = (run.minY + run.maxY) / 2;
}

}  // namespace

void PathToPolylineWithBox(const DesignPointList& path, tagsu_dBOX& box, BYTE closed) {
  if (path.IsEmpty()) {
    box = tagsu_dBOX{};
    return;
  }
  RunningBox run;
  const tagsu_dPOINT& head = path.GetHead();
  if (head.kind != kPointIgnored) run.StartAt(head.x, head.y);
  bool started = false;

  DesignPointList piece, polyline;
  POSITION pos = path.GetHeadPosition();
  while (pos != nullptr) {
    const tagsu_dPOINT& p = path.GetAt(pos);
    if (!started && p.kind != kPointCurveLeadIn && p.kind != kPointIgnored) {
      run.StartAt(p.x, p.y);
      started = true;
    }
    const POSITION next = After(path, pos);
    switch (p.kind) {
      case kPointBezier:
      case kPointBezierInRun: {
        // A Bezier point at the tail with no control point after it forms no piece.
        if (next == nullptr) return WriteBox(run, box);
        const POSITION control2 = After(path, next);
        const POSITION endAt = control2 != nullptr ? After(path, control2) : nullptr;
        if (endAt == nullptr && !closed) return WriteBox(run, box);
        const tagsu_dPOINT& c1 = path.GetAt(next);
        const tagsu_dPOINT& c2 = control2 != nullptr ? path.GetAt(control2) : path.GetHead();
        const tagsu_dPOINT end = endAt != nullptr ? path.GetAt(endAt) : HeadAsEnd(path);
        run.Grow(end);
        // The curve lies inside the hull of its four points: flatten only when a control point leaves the box.
        if (run.Outside(c1) || run.Outside(c2)) {
          piece.RemoveAll();
          piece.AddTail(p);
          piece.AddTail(c1);
          piece.AddTail(c2);
          piece.AddTail(end);
          polyline.RemoveAll();
          OutlineToPolyline(piece, polyline, kFlatteningTolerance, 0);
          run.GrowByExtent(polyline);
        }
        if (endAt == nullptr) return WriteBox(run, box);
        pos = endAt;
        break;
      }
      case kPointArcStart: {
        if (next == nullptr) return WriteBox(run, box);
        const POSITION endAt = After(path, next);
        if (endAt == nullptr && !closed) return WriteBox(run, box);
        piece.RemoveAll();
        piece.AddTail(p);
        piece.AddTail(path.GetAt(next));
        piece.AddTail(endAt != nullptr ? path.GetAt(endAt) : HeadAsEnd(path));
        polyline.RemoveAll();
        OutlineToPolyline(piece, polyline, kFlatteningTolerance, 0);
        run.GrowByExtent(polyline);
        if (endAt == nullptr) return WriteBox(run, box);
        pos = endAt;
        break;
      }
      case kPointEllipse: {
        const POSITION third = next != nullptr ? After(path, next) : nullptr;
        if (third != nullptr) {
          EllipseToBezierPath(piece, p, path.GetAt(next), path.GetAt(third));
          polyline.RemoveAll();
          OutlineToPolyline(piece, polyline, kFlatteningTolerance, 0);
          if (!polyline.IsEmpty()) {
            const tagsu_dPOINT& first = polyline.GetHead();
            run.StartAt(first.x, first.y);
            run.GrowByExtent(polyline);
          }
        }
        return WriteBox(run, box);
      }
      case kPointCurveLeadIn: {
        if (next == nullptr) return WriteBox(run, box);
        const POSITION fourth = After(path, next);
        if (fourth == nullptr && !closed) return WriteBox(run, box);
        piece.RemoveAll();
        POSITION before = pos;
        path.GetPrev(before);
        if (before != nullptr) piece.AddTail(path.GetAt(before));
        piece.AddTail(p);
        piece.AddTail(path.GetAt(next));
        piece.AddTail(fourth != nullptr ? path.GetAt(fourth) : path.GetHead());
        polyline.RemoveAll();
        FlattenBezierSegment(piece, kFlatteningTolerance, polyline);
        if (!started && !polyline.IsEmpty()) {
          run.StartAt(polyline.GetHead().x, polyline.GetHead().y);
          started = true;
        }
        for (const tagsu_dPOINT& q : polyline) run.Grow(q);
        if (fourth == nullptr) return WriteBox(run, box);
        pos = After(path, fourth);
        break;
      }
      case kPointIgnored:
        pos = next;
        break;
      default: {
        run.Grow(p);
        if (next == nullptr) return WriteBox(run, box);
        const BYTE nextKind = path.GetAt(next).kind;
        if (nextKind != kPointSpline && nextKind != kPointSpline2) {
          run.Grow(path.GetAt(next));
          pos = next;
          break;
        }
        polyline.RemoveAll();
        POSITION runAt = next;
        ExpandPathToPoints(runAt, path, polyline, p, nullptr, 10, closed, 0, nullptr, nullptr,
                           nextKind == kPointSpline2 ? 1 : 0, 0.0);
        for (const tagsu_dPOINT& q : polyline) run.Grow(q);
        pos = runAt;
        break;
      }
    }
  }
  WriteBox(run, box);
}

void GetPathBoundingBox(tagsu_dBOX& box, const DesignPointList& path, const GroupIndexList& groups) {
  box = tagsu_dBOX{};
  DesignPointList copy;
  tagsu_dBOX part;
  for (const tagGROUP_INDEX& group : groups) {
    CopyPointListGroupClosed(copy, path, group);
    PathToPolylineWithBox(copy, part, 0);
    UnionDoubleBoxes(box, part, box);
  }
}

void GetPathPiecesBoundingBox(const DesignPointList& path, const GroupIndexList& pieces, tagsu_dBOX& box) {
  box = tagsu_dBOX{};
  DesignPointList copy;
  tagsu_dBOX part;
  for (const tagGROUP_INFO& piece : pieces) {
    CopyPointListRangeClosed(copy, path, piece);
    PathToPolylineWithBox(copy, part, 0);
    UnionDoubleBoxes(box, part, box);
  }
}

bool IsPointInBox(const tagsu_dPOINT& point, const tagsu_dBOX& box) {
  return box.min.x <= point.x && point.x <= box.max.x && box.min.y <= point.y && point.y <= box.max.y;
}

bool IsPointInBoxWithMargin(double margin, const tagsu_dPOINT& point, const tagsu_dBOX& box) {
  return box.min.x - margin < point.x && point.x < box.max.x + margin && box.min.y - margin < point.y &&
         point.y < box.max.y + margin;
}

bool IsPointInPolygonArray(int count, const tagsu_dPOINT* points, const tagsu_dPOINT& point) {
  if (count <= 0 || points == nullptr) return false;
  std::vector<tagxypoint> polygon(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) polygon[std::size_t(i)] = {points[i].x, points[i].y};
  return IsPointInPolygon(polygon.data(), count, point.x, point.y) >= 0;
}

void OffsetPointList(DesignPointList& path, const tagsu_dPOINT& offset) {
  for (tagsu_dPOINT& p : path) {
    p.x += offset.x;
    p.y += offset.y;
  }
}

}  // namespace kuv
