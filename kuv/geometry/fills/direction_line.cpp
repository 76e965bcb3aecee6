#include "kuv/geometry/fills/direction_line.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/formats/curve_bridges.h"
#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/geometry/paths/path_proximity.h"
#include "kuv/geometry/points/point_list_bounds.h"
#include "kuv/geometry/points/point_markers.h"
#include "kuv/geometry/points/segment_tests.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_drawing.h"

namespace kuv {

namespace {

constexpr double kFlatness = 0.4;
constexpr double kDefaultReach = 50.0;
// Mark sizes in screen pixels: the square and the circle fit a radius of 6, triangle and diamond one of 7.
constexpr double kRoundMarkRadius = 6.0;
constexpr double kPointedMarkRadius = 7.0;
constexpr double kSquareHalfSide = 4.242;
constexpr double kHitPixels = 4.0;
// Spline runs are fitted at this precision for the hit test.
constexpr double kRunPrecision = 5.0;
constexpr double kCos30 = 0.8660254037844387;

bool IsStraightKind(BYTE kind) { return kind == kPointLine || kind == kPointSpline || kind == kPointSpline2; }
bool IsRunEndKind(BYTE kind) { return kind == kPointLine || kind == kPointBezier || kind == kPointBezierInRun; }

tagxypoint Scaled(const tagsu_dPOINT& p, double zoom) { return tagxypoint{p.x * zoom, p.y * zoom}; }

bool InPolygon(const std::vector<tagxypoint>& polygon, const tagxypoint& p) {
  return IsPointInPolygon(polygon.data(), int(polygon.size()), p.x, p.y) >= 0;
}

bool InClosedRange(double v, double a, double b) { return std::min(a, b) <= v && v <= std::max(a, b); }

// The run point after the pair of run points that holds the nearest point: first a pair whose box holds it, else
// one whose x or y range does, each time the pair whose first point lies nearest; -1 when none does.
int RunPairAfter(const std::vector<tagsu_dPOINT>& run, const tagsu_dPOINT& n) {
  for (const bool wholeBox : {true, false}) {
    int chosen = -1;
    double best = 0;
    for (std::size_t i = 0; i + 1 < run.size(); ++i) {
      const bool inX = InClosedRange(n.x, run[i].x, run[i + 1].x);
      const bool inY = InClosedRange(n.y, run[i].y, run[i + 1].y);
      if (wholeBox ? !(inX && inY) : !(inX || inY)) continue;
      const double d = std::hypot(run[i].x - n.x, run[i].y - n.y);
      if (chosen < 0 || d < best) {
        chosen = int(i) + 1;
        best = d;
      }
    }
    if (chosen >= 0) return chosen;
  }
  return -1;
}

}  // namespace

void MakeDefaultDirectionLine(DesignPointList& line, const DesignPointList& outline) {
  line.RemoveAll();
  DesignPointList polyline;
  OutlineToPolyline(outline, polyline, kFlatness, 1);
  if (polyline.GetCount() <= 1) return;
  double maxY, maxX, minX, minY;
  PointListBounds(polyline, maxY, maxX, minX, minY);
  const double middleY = (minY + maxY) / 2;
  tagsu_dPOINT p;
  p.x = minX - kDefaultReach;
  p.y = middleY;
  line.AddTail(p);
  p.x = (minX + maxX) / 2;
  p.y = middleY - kDefaultReach;
  p.kind = kPointSpline;
  line.AddTail(p);
  p.x = maxX + kDefaultReach;
  p.y = middleY;
  p.kind = kPointLine;
  line.AddTail(p);
}

bool IsPointInControlMark(const tagsu_dPOINT& point, const tagDocEditState& state, const tagsu_dPOINT& cursor,
                          int markType) {
  const tagxypoint c = Scaled(point, state.m_dZoom);
  const tagxypoint q = Scaled(cursor, state.m_dZoom);
  switch (markType) {
    case kMarkSquare: {
      tagsu_dPOINT corners[4];
      SquareMarkerPointsD(corners, c, kRoundMarkRadius);
      tagsu_dBOX box;
      box.min.x = corners[0].x;
      box.min.y = corners[0].y;
      box.max.x = corners[2].x;
      box.max.y = corners[2].y;
      tagsu_dPOINT at;
      at.x = q.x;
      at.y = q.y;
      return IsPointInBox(at, box);
    }
    case kMarkCircle: {
      tagsu_dPOINT corners[16];
      CircleMarkerPointsD(corners, c, kRoundMarkRadius);
      std::vector<tagxypoint> polygon;
      for (const tagsu_dPOINT& v : corners) polygon.push_back(tagxypoint{v.x, v.y});
      return InPolygon(polygon, q);
    }
    case kMarkTriangle: {
      const double r = kPointedMarkRadius;
      return InPolygon({{c.x, c.y - r}, {c.x + r * kCos30, c.y + r / 2}, {c.x - r * kCos30, c.y + r / 2}}, q);
    }
    case kMarkDiamond: {
      const double r = kPointedMarkRadius;
      return InPolygon({{c.x, c.y - r}, {c.x + r, c.y}, {c.x, c.y + r}, {c.x - r, c.y}}, q);
    }
    default:
      return false;
  }
}

int IsDirectionPointHit(const tagDocEditState& state, const tagsu_dPOINT& cursor, const DesignPointList& line) {
  const double zoom = state.m_dZoom;
  for (const tagsu_dPOINT& p : line) {
    if (IsStraightKind(p.kind)) {
      if (std::fabs(zoom * (cursor.x - p.x)) <= kSquareHalfSide &&
          std::fabs(zoom * (cursor.y - p.y)) <= kSquareHalfSide) {
        return 1;
      }
      continue;
    }
    const ControlMarkType mark = ControlMarkOfKind(p.kind);
    if (mark != kMarkNone && IsPointInControlMark(p, state, cursor, mark)) return 1;
  }
  return 0;
}

int SelectDirectionPoint(DesignPointList& line, const tagsu_dPOINT& cursor, const tagDocEditState& state,
                         POSITION& selected) {
  for (POSITION pos = line.GetHeadPosition(); pos != nullptr;) {
    const POSITION here = pos;
    tagsu_dPOINT& p = line.GetNext(pos);
    const ControlMarkType mark = ControlMarkOfKind(p.kind);
    if (mark == kMarkNone || !IsPointInControlMark(p, state, cursor, mark)) continue;
    p.mark = 1;
    selected = here;
    return 1;
  }
  return 0;
}

int HitTestControlPath(const tagDocEditState& state, const DesignPointList& path, const tagsu_dPOINT& cursor,
                       POSITION& position, double& parameter, tagsu_dPOINT& nearest, BYTE& splinePoint) {
  const double tolerance = kHitPixels / state.m_dZoom;
  splinePoint = 0;
  // The list positions of the points that follow `from`, as far as `count` of them exist.
  const auto following = [&path](POSITION from, std::size_t count) {
    std::vector<POSITION> next;
    for (POSITION pos = from; next.size() < count;) {
      path.GetNext(pos);
      if (pos == nullptr) break;
      next.push_back(pos);
    }
    return next;
  };

  POSITION pos = path.GetHeadPosition();
  while (pos != nullptr) {
    const POSITION here = pos;
    const tagsu_dPOINT& a = path.GetAt(here);
    if (IsStraightKind(a.kind)) {
      const std::vector<POSITION> next = following(here, 1);
      if (next.empty()) return -4;
      const tagsu_dPOINT& b = path.GetAt(next[0]);
      if (b.kind != kPointSpline && b.kind != kPointSpline2) {
        if (IsPointNearSegment(cursor, b, a, nearest, tolerance, parameter)) {
          position = here;
          return -2;
        }
        pos = next[0];
        continue;
      }
      // A spline run: this point, the first-family points after it and the line point that ends it.
      std::vector<POSITION> runPositions{here};
      std::vector<tagsu_dPOINT> run{a};
      POSITION walk = next[0];
      while (walk != nullptr) {
        const tagsu_dPOINT& q = path.GetAt(walk);
        if (q.kind != kPointSpline && !IsRunEndKind(q.kind)) break;
        runPositions.push_back(walk);
        run.push_back(q);
        if (q.kind != kPointSpline) break;
        path.GetNext(walk);
      }
      DesignPointList runList, curve;
      for (const tagsu_dPOINT& q : run) runList.AddTail(q);
      AppendFittedPoints(runList, curve, kRunPrecision);
      const tagsu_dPOINT* previous = nullptr;
      for (const tagsu_dPOINT& q : curve) {
        if (previous != nullptr && IsPointNearSegment(cursor, q, *previous, nearest, tolerance, parameter)) {
          const int after = RunPairAfter(run, nearest);
          if (after >= 0) {
            position = runPositions[std::size_t(after)];
            splinePoint = 1;
          } else {
            position = runPositions.back();
          }
          return -2;
        }
        previous = &q;
      }
      pos = walk;
      continue;
    }
    if (a.kind == kPointArcStart || a.kind == kPointBezier || a.kind == kPointBezierInRun) {
      const bool arc = a.kind == kPointArcStart;
      const std::vector<POSITION> next = following(here, arc ? 2 : 3);
      if (next.size() < (arc ? 2u : 3u)) return -4;
      DesignPointList piece;
      piece.AddTail(a);
      for (const POSITION p : next) piece.AddTail(path.GetAt(p));
      bool near;
      if (arc) {
        near = IsPointNearArc(cursor, parameter, piece, tolerance, nearest);
      } else {
        parameter = 1;
        near = IsPointNearBezier(piece, cursor, tolerance, parameter, nearest);
      }
      if (near) {
        position = here;
        return -2;
      }
      pos = next.back();
      continue;
    }
    path.GetNext(pos);
  }
  return -4;
}

void MoveDirectionPoint(DesignPointList& line, POSITION position, double dx, double dy) {
  if (position == nullptr) return;
  tagsu_dPOINT& p = line.GetAt(position);
  p.x += dx;
  p.y += dy;
}

void DrawDirectionLineDragged(const DesignPointList& line, tagDocEditState& state, POSITION position, double dx,
                              double dy) {
  DesignPointList dragged;
  for (POSITION pos = line.GetHeadPosition(); pos != nullptr;) {
    const POSITION here = pos;
    tagsu_dPOINT p = line.GetNext(pos);
    if (here == position) {
      p.mark = 1;
      p.x += dx;
      p.y += dy;
    }
    dragged.AddTail(p);
  }
  DrawObjectOutlineAndPoints(state, dragged, 0, 0);
}

}  // namespace kuv
