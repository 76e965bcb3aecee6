#include "kuv/stitch/regionfill/contour_gathering.h"

#include <cmath>
#include <new>
#include <vector>

#include "kuv/geometry/offsets/offset_sets.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/points/segment_tests.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/point_list_conversions.h"
#include "kuv/stitch/regionfill/point_list_copies.h"

namespace kuv::regionfill {

namespace {

enum class Offset { kNone, kTested, kUntested };

bool ClosesItself(BYTE kind) { return kind == kPointBezierControl || kind == kPointArcMiddle || kind == kPointSpline; }

// One offset copy of the closed contour at trunc(distance) on one side, appended to `result`.
void OffsetToSide(const DesignPointList& source, DesignPointList& result, int side, double distance) {
  const double step = std::trunc(distance);
  DesignPointList path(source);  // the offset rewrites arcs in place
  GroupIndexList groups;
  OffsetPathWithCaps(path, 1, result, groups, step, side == 0 ? 1 : 0, step, side == 1 ? 1 : 0, 0, 0, 0.0);
}

void OffsetTested(DesignPointList& result, const DesignPointList& source, double distance, int wanted) {
  result.RemoveAll();
  if (source.IsEmpty()) return;
  OffsetToSide(source, result, 1, distance);
  if (!result.IsEmpty() && TestPointInContour(source, result.GetHead().x, result.GetHead().y) == wanted) return;
  result.RemoveAll();
  OffsetToSide(source, result, 0, distance);
}

void AppendFirstPointCopy(su_CalcList& list) {
  if (list.head) AppendPointCopy(list, *PointOf(list.head));
}

// The group's contour, offset as asked, appended to `list`.
void AppendContour(const DesignPointList& outline, const tagGROUP_INFO& group, bool outer, Offset offset,
                   double distance, su_CalcList& list) {
  if (offset == Offset::kNone) {
    AppendGroupContour(outline, group.first, group.last, list);
    return;
  }
  DesignPointList contour;
  CopyDesignPointRange(contour, outline, group.first, group.last);
  DesignPointList shifted;
  if (offset == Offset::kTested) {
    if (outer)
      InsetOuterContour(shifted, contour, distance);
    else
      OutsetHoleContour(shifted, contour, distance);
  } else if (!contour.IsEmpty()) {
    OffsetToSide(contour, shifted, outer ? 1 : 0, distance);
  }
  AppendGroupContour(shifted, shifted.GetHeadPosition(), shifted.GetTailPosition(), list);
}

void Gather(const DesignPointList& outline, const tagGroupParamBlock& groups, su_CalcList& outer,
            std::span<su_CalcList> holes, Offset offset, double distance, bool closeEach) {
  size_t hole = 0;
  for (const tagGROUP_INFO& group : groups.m_GroupInfo) {
    const BYTE kind = GroupKindOf(group);
    if (kind == kGroupOuterContour) {
      AppendContour(outline, group, true, offset, distance, outer);
      if (closeEach) AppendFirstPointCopy(outer);
    } else if (kind == kGroupHole) {
      if (hole < holes.size()) {
        su_CalcList work;
        AppendContour(outline, group, false, offset, distance, work);
        CopyPointListInto(work, holes[hole], nullptr, nullptr, 0);
        CalcListDeleteAll(work);
        if (closeEach) AppendFirstPointCopy(holes[hole]);
      }
      ++hole;
    }
  }
}

}  // namespace

void AppendGroupContour(const DesignPointList& outline, POSITION first, POSITION last, su_CalcList& list) {
  DesignPointList run;
  CopyPointListRange(run, outline, first, last);
  if (run.IsEmpty()) return;
  DesignPointList polyline;
  FlattenPathToPolyline(polyline, run, ClosesItself(run.GetTail().kind) ? 1 : 0);
  for (const tagsu_dPOINT& p : polyline) AppendPointCopy(list, CalcPointAt(p.x, p.y));
}

void GatherContours(const DesignPointList& outline, const tagGroupParamBlock& groups, su_CalcList& outer,
                    std::span<su_CalcList> holes) {
  Gather(outline, groups, outer, holes, Offset::kNone, 0, false);
}

void GatherClosedContours(const DesignPointList& outline, const tagGroupParamBlock& groups, su_CalcList& outer,
                          std::span<su_CalcList> holes) {
  Gather(outline, groups, outer, holes, Offset::kNone, 0, true);
}

void GatherContoursInset(const DesignPointList& outline, const tagGroupParamBlock& groups, su_CalcList& outer,
                         std::span<su_CalcList> holes, BYTE offset, double distance) {
  Gather(outline, groups, outer, holes, offset ? Offset::kTested : Offset::kNone, distance, false);
}

void GatherContoursOffset(const DesignPointList& outline, const tagGroupParamBlock& groups, su_CalcList& outer,
                          std::span<su_CalcList> holes, BYTE offset, double distance) {
  Gather(outline, groups, outer, holes, offset ? Offset::kUntested : Offset::kNone, distance, false);
}

void InsetOuterContour(DesignPointList& result, const DesignPointList& source, double distance) {
  OffsetTested(result, source, distance, 1);
}

void OutsetHoleContour(DesignPointList& result, const DesignPointList& source, double distance) {
  OffsetTested(result, source, distance, -1);
}

int TestPointInContour(const DesignPointList& contour, double x, double y) {
  std::vector<tagxypoint> points;
  try {
    points.resize(size_t(contour.GetCount()) + 1);
  } catch (const std::bad_alloc&) {
    return -2;
  }
  size_t i = 0;
  for (const tagsu_dPOINT& p : contour) points[i++] = {p.x, p.y};
  return IsPointInPolygon(points.data(), int(contour.GetCount()), x, y);
}

}  // namespace kuv::regionfill
