// Columns for the column worker tests: a path widened to a column, and two rails over one input list.
#pragma once

#include <initializer_list>

#include "kuv/geometry/points/group_info.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/dispatch/tests/generation_test_util.h"

namespace kuv::test {

struct Column {
  DesignPointList input;
  tagGroupParamBlock geometry;
  tagEffectParamBlock settings;
  tagStitchParamBlock parm;
  StitchPointList out;

  explicit Column(GeometryKind kind, StitchType type = StitchType::Satin) {
    geometry.m_byGeomKind = BYTE(kind);
    parm.m_byStitchType = BYTE(type);
    parm.m_Satin.m_dSpacing = 0.4;
    parm.m_Zigzag.m_dSpacing = 0.4;
  }

  // A rail of the column: its points and a plain open group over them.
  Column& Rail(std::initializer_list<XY> points) {
    tagGROUP_INFO group;
    for (const XY& p : points) {
      group.last = input.AddTail(Pt(p.x, p.y));
      if (group.first == nullptr) group.first = group.last;
    }
    geometry.m_GroupInfo.AddTail(group);
    return *this;
  }

  Column& StartEnd(XY start, XY end) {
    geometry.m_Points[kGeometryStartPointSlot] = Pt(start.x, start.y);
    geometry.m_Points[kGeometryEndPointSlot] = Pt(end.x, end.y);
    return *this;
  }

  Column& MarkClosed() {
    geometry.m_byFlags[kGeometryClosedFlag] = 1;
    return *this;
  }
};

// A straight column 20 mm long and 4 mm wide, its rails running the same way.
struct StraightRails : Column {
  explicit StraightRails(GeometryKind kind = GeometryKind::OppositeEdge, StitchType type = StitchType::Satin)
      : Column(kind, type) {
    Rail({{0, 0}, {100, 0}, {200, 0}}).Rail({{0, 40}, {100, 40}, {200, 40}});
  }
};

// A path 20 mm long, widened to 3 mm.
struct StraightPath : Column {
  explicit StraightPath(StitchType type = StitchType::Satin) : Column(GeometryKind::CentreLine, type) { input = Polyline({{0, 0}, {200, 0}}); }
};

inline bool SameStitches(const StitchPointList& a, const StitchPointList& b) {
  if (a.GetCount() != b.GetCount()) return false;
  POSITION pa = a.GetHeadPosition(), pb = b.GetHeadPosition();
  while (pa != nullptr) {
    const tagSTITCH_PT& x = a.GetNext(pa);
    const tagSTITCH_PT& y = b.GetNext(pb);
    if (x.x != y.x || x.y != y.y || x.role != y.role || x.subCode != y.subCode) return false;
  }
  return true;
}

}  // namespace kuv::test
