#include "kuv/geometry/paths/path_editing.h"

#include <cmath>

#include "kuv/cad/round.h"
#include "kuv/geometry/curves/curve_evaluation.h"
#include "kuv/geometry/points/grid_intersections.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

namespace {

constexpr double kBoxGridScale = 1000.0;

CPoint ToBoxGrid(double x, double y) { return CPoint(RoundToInt(x * kBoxGridScale), RoundToInt(y * kBoxGridScale)); }

}  // namespace

int SplitPathPieceAt(tagsu_dPOINT& out, DesignPointList& path, POSITION last, double t, POSITION first,
                     POSITION start) {
  // The point after `at` within the range, and whether the range's first point stood in for it.
  auto next = [&](POSITION at, bool& wrapped) {
    wrapped = at == last;
    if (wrapped) return first;
    path.GetNext(at);
    return at;
  };
  tagsu_dPOINT& s = path.GetAt(start);
  bool wrapped = false;
  BYTE kind = kPointLine;
  switch (s.kind) {
    case kPointLine:
    case kPointSpline:
    case kPointSpline2: {
      const BYTE endKind = path.GetAt(next(start, wrapped)).kind;
      if (endKind == kPointSpline || endKind == kPointSpline2) kind = endKind;
      break;
    }
    case kPointBezier:
    case kPointBezierInRun: {
      const POSITION control = next(start, wrapped);
      if (wrapped) return 0;
      next(control, wrapped);
      if (wrapped) return 0;
      kind = kPointBezier;
      break;
    }
    case kPointArcStart:
      next(start, wrapped);
      if (wrapped) return 0;
      kind = kPointArcStart;
      break;
    default:
      return 0;
  }
  tagGROUP_INFO range;
  range.first = first;
  range.last = last;
  tagsu_dPOINT point;
  PathPiecePointAt(path, range, point, start, t);
  out = tagsu_dPOINT{};
  out.x = point.x;
  out.y = point.y;
  out.kind = kind;
  if (s.kind == kPointBezier || s.kind == kPointArcStart) s.kind = kPointLine;
  return 1;
}

void RemoveDuplicateStraightPoints(DesignPointList& path) {
  POSITION pos = path.GetHeadPosition();
  if (pos == nullptr) return;
  tagsu_dPOINT previous = path.GetNext(pos);
  while (pos != nullptr) {
    const POSITION here = pos;
    const tagsu_dPOINT q = path.GetNext(pos);
    if (previous.kind == kPointLine && q.kind == kPointLine && std::fabs(q.x - previous.x) <= kPlanarEpsilon &&
        std::fabs(q.y - previous.y) <= kPlanarEpsilon) {
      path.RemoveAt(here);
    }
    previous = q;
  }
}

int SegmentCrossesBoxOutline(const tagsu_dPOINT& a, const tagsu_dBOX& box, const tagsu_dPOINT& b,
                             tagsu_dPOINT& out) {
  const CPoint from = ToBoxGrid(a.x, a.y);
  const CPoint to = ToBoxGrid(b.x, b.y);
  const CPoint c00 = ToBoxGrid(box.min.x, box.min.y);
  const CPoint c10 = ToBoxGrid(box.max.x, box.min.y);
  const CPoint c11 = ToBoxGrid(box.max.x, box.max.y);
  const CPoint c01 = ToBoxGrid(box.min.x, box.max.y);
  const CPoint edges[4][2] = {{c00, c10}, {c10, c11}, {c11, c01}, {c01, c00}};
  for (const auto& edge : edges) {
    CPoint crossing;
    if (FirstCrossingOfIntSegments(from, to, edge[0], edge[1], crossing)) {
      out.x = box.centre.x;
      out.y = box.centre.y;
      return 1;
    }
  }
  return 0;
}

}  // namespace kuv
