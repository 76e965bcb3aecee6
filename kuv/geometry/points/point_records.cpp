#include "kuv/geometry/points/point_records.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

#include "kuv/cad/round.h"
#include "kuv/geometry/offsets/miter_offset.h"
#include "kuv/geometry/fills/tatami_boundaries.h"
#include "kuv/model/globals.h"
#include "kuv/model/parm/firework.h"
#include "kuv/model/parm/member_count.h"
#include "kuv/model/parm/parm_set.h"
#include "kuv/model/handle_transform.h"

namespace kuv {

void InitStitchPoint(tagSTITCH_PT& point) {
  CopyPointParmRecord(point, tagSTITCH_PT());
}

void CopyPointParmRecord(tagSTITCH_PT& destination, const tagSTITCH_PT& source) {
  const INT tailValue = destination.tailValue;
  void* const tailPointer = destination.tailPointer;
  destination = source;
  destination.tailValue = tailValue;
  destination.tailPointer = tailPointer;
}

void CopyDesignPoint(tagsu_dPOINT& destination, const tagsu_dPOINT& source) {
  destination.x = source.x;
  destination.y = source.y;
  destination.mark = source.mark;
  destination.kind = source.kind;
}

void CopyPointTripleCoords(PointTriple& destination, const PointTriple& source) {
  for (int i = 0; i < 3; ++i) {
    destination[i].x = source[i].x;
    destination[i].y = source[i].y;
  }
}

void ClearPointTriple(PointTriple& triple) {
  for (tagsu_dPOINT& p : triple) {
    p.x = p.y = 0;
    p.mark = p.kind = p.extra = 0;
    p.unused[0] = 0;
  }
}

namespace {

// The clearing routines below name every member; the member counts keep one added later from being skipped.
static_assert(HasBasesAndMembers<tagStitchParmSet, 2 + 12>, "clear the new member in ClearStitchParmSet");
static_assert(HasBasesAndMembers<tagStitchTypeBlock, 32>, "clear the new member in ClearStitchParmSet");
static_assert(HasBasesAndMembers<tagEffectBlock, 15>, "clear the new member in ClearStitchParmSet");
static_assert(HasBasesAndMembers<tagOuterLineParm, 14>, "clear the new member in ClearOuterLine");
static_assert(HasBasesAndMembers<tagInnerLineParm, 11>, "clear the new member in ClearInnerLine");
static_assert(HasBasesAndMembers<tagHandleTransform, 14>, "set the new member in InitTransformRecord");

void ClearOuterLine(tagOuterLineParm& line) {
  line.m_byStyle = 0;
  line.m_dRunLength = 0;
  line.m_dJumpLength = 0;
  line.m_nOuterValue = 0;
  line.m_byTrimMode = 0;
  line.m_dTrimLength = 0;
  line.m_byStartLockMode = 0;
  line.m_dStartLockLength = 0;
  line.m_bStartLockStraight = 0;
  line.m_byEndLockMode = 0;
  line.m_dEndLockLength = 0;
  line.m_bEndLockStraight = 0;
  line.m_nFilterShort = 0;
  line.m_nHorizontal = 0;
}

void ClearInnerLine(tagInnerLineParm& line) {
  line.m_byStyle = 0;
  line.m_dRunLength = 0;
  line.m_dJumpLength = 0;
  line.m_byTrimMode = 0;
  line.m_dTrimLength = 0;
  line.m_byStartLockMode = 0;
  line.m_dStartLockLength = 0;
  line.m_bStartLockStraight = 0;
  line.m_byEndLockMode = 0;
  line.m_dEndLockLength = 0;
  line.m_bEndLockStraight = 0;
}

}  // namespace

void ClearStitchParmSet(tagStitchParmSet& set) {
  set.m_byInputStyle = 0;
  set.m_nObjAttr1 = 0;
  set.m_nObjAttr2 = 0;
  set.m_nObjAttr3 = 0;
  set.m_nStateValue = 0;
  set.m_nCallerValue = 0;
  set.m_byCallerFlag1 = 0;
  set.m_byCallerFlag2 = 0;

  set.m_byStitchType = 0;
  ClearOuterLine(set.m_OuterLine);
  ClearInnerLine(set.m_InnerLine);
  set.m_nManualValue = 0;
  set.m_byExtFlag1 = 0;
  set.m_dExtA1 = 0;
  set.m_dExtA2 = 0;
  set.m_dExtA3 = 0;
  set.m_byExtFlag2 = 0;
  set.m_dExtB1 = 0;
  set.m_dExtB2 = 0;
  set.m_dExtB3 = 0;
  set.m_nExtValue = 0;
  // The effect block holds record slots only.
}

void InitTransformRecord(tagHandleTransform& record) {
  record.PreviewMode = 0;
  record.MoveOffsetX = 0;
  record.MoveOffsetY = 0;
  record.RotateCentre = tagsu_dPOINT();
  record.RotateAngle = 0;
  record.ShearValid = 0;
  record.ScaleX = 1.0;
  record.ScaleY = 1.0;
  record.NewBox = tagsu_dBOX();
  record.DragOffset = tagsu_dPOINT();
  record.ShearCentre = 0;
  record.ShearFactor = 0;
  record.ScaleValid = 0;
  record.MovePending = 0;
}

namespace {

INT RoundUpPastHalf(double v) {
  const double whole = std::trunc(v);
  return INT(whole) + (v - whole > 0.5 ? 1 : 0);
}

}  // namespace

void RoundPointToInt(const tagsu_dPOINT& point, CPoint& out) {
  out.x = RoundUpPastHalf(point.x);
  out.y = RoundUpPastHalf(point.y);
}

void RoundBoxToIntRect(const PointTriple& box, CRect& out) {
  out.left = RoundUpPastHalf(box[0].x);
  out.top = RoundUpPastHalf(box[0].y);
  out.right = RoundUpPastHalf(box[1].x);
  out.bottom = RoundUpPastHalf(box[1].y);
}

INT ScaleForDpi(INT value) { return RoundToInt(double(value) * double(g_fUiScale)); }

void NormalizePointKinds(DesignPointList& points) {
  for (tagsu_dPOINT& p : points) {
    if (p.kind != 0) p.kind = 1;
  }
}

namespace {

// The node after `pos`, or null.
POSITION NextPosition(const DesignPointList& path, POSITION pos) {
  path.GetNext(pos);
  return pos;
}

bool IsControlPoint(const DesignPointList& path, POSITION pos) { return path.GetAt(pos).kind == kPointBezierControl; }

}  // namespace

INT GroupPositionToOrdinal(const DesignPointList& path, const tagGROUP_INDEX& group, POSITION target) {
  if (!group.first) return 0;
  INT n = 0;
  POSITION current = group.first;
  while (current != group.last && current != target) {
    current = NextPosition(path, current);
    while (current && IsControlPoint(path, current)) {
      current = NextPosition(path, current);
      if (current == group.last) return 0;
    }
    ++n;
    if (!current) return n;
  }
  return n;
}

POSITION GroupOrdinalToPosition(const DesignPointList& path, const tagGROUP_INDEX& group, INT ordinal) {
  if (!group.first) return nullptr;
  INT i = 0;
  POSITION current = group.first;
  while (current) {
    if (current == group.last || i == ordinal) return current;
    current = NextPosition(path, current);
    while (current && IsControlPoint(path, current)) {
      current = NextPosition(path, current);
      if (current == group.last) return group.first;
    }
    ++i;
  }
  return nullptr;
}

void CopyFireworkBase(const tagFirework& source, tagFirework& destination) {
  destination.strName = source.strName;
  destination.dSizeX = source.dSizeX;
  destination.dSizeY = source.dSizeY;
  destination.dRefX = source.dRefX;
  destination.dRefY = source.dRefY;
  destination.dAngle = source.dAngle;
  destination.dSpacing = source.dSpacing;
  destination.dMinX = source.dMinX;
  destination.dMinY = source.dMinY;
  destination.dMaxX = source.dMaxX;
  destination.dMaxY = source.dMaxY;
  destination.bHasObjects = source.bHasObjects;
  destination.bOriginalSize = source.bOriginalSize;
  destination.bSegmentLine = source.bSegmentLine;
  destination.listPoints.RemoveAll();
  for (const tagsu_dPOINT& p : source.listPoints) destination.listPoints.AddTail(p);
  destination.arrSegEnd.RemoveAll();
  destination.arrSegEnd.FreeExtra();
  for (INT_PTR i = 0; i < source.arrSegEnd.GetSize(); ++i) destination.arrSegEnd.Add(source.arrSegEnd[i]);
}

INT IsSameFireworkBase(const tagFirework& a, const tagFirework& b) {
  if (a.strName.CompareNoCase(b.strName) != 0) return 0;
  if (a.dSizeX != b.dSizeX || a.dSizeY != b.dSizeY || a.dRefX != b.dRefX || a.dRefY != b.dRefY ||
      a.dAngle != b.dAngle || a.dSpacing != b.dSpacing) {
    return 0;
  }
  if (a.bOriginalSize != b.bOriginalSize || a.bSegmentLine != b.bSegmentLine) return 0;
  if (a.listPoints.GetCount() != b.listPoints.GetCount()) return 0;
  auto q = b.listPoints.begin();
  for (const tagsu_dPOINT& p : a.listPoints) {
    if (p.x != q->x || p.y != q->y || p.mark != q->mark || p.kind != q->kind) return 0;
    ++q;
  }
  if (a.arrSegEnd.GetSize() != b.arrSegEnd.GetSize()) return 0;
  for (INT_PTR i = 0; i < a.arrSegEnd.GetSize(); ++i) {
    if (a.arrSegEnd[i] != b.arrSegEnd[i]) return 0;
  }
  return 1;
}

void DestroyFirework(tagFirework& firework) {
  firework.arrObjects.RemoveAll();
  firework.arrObjects.FreeExtra();
  firework.arrSegEnd.RemoveAll();
  firework.arrSegEnd.FreeExtra();
  firework.listPoints.RemoveAll();
  firework.strName.Empty();
}

void DeleteBoundaryParm(tagBoundaryParm* parm) {
  if (!parm) return;
  delete parm->sub;
  delete parm;
}

namespace {

// Design coordinate to tenths of a design unit, half away from zero.
INT ToTenths(double v) { return RoundToInt(v * 10); }

std::unique_ptr<DesignPointList> OffsetOneSide(const std::vector<CCurvePoint>& grid, INT side, double distance,
                                               INT minX, INT minY) {
  CurvePointList offset;
  if (!OffsetCurvePointList(offset, INT(grid.size()), side, OffsetControl(), grid.data(), distance)) return nullptr;
  auto result = std::make_unique<DesignPointList>();
  for (const CCurvePoint& q : offset) {
    tagsu_dPOINT p;
    p.x = minX / 10.0 + q.x / 10.0;
    p.y = minY / 10.0 + q.y / 10.0;
    result->AddTail(p);
  }
  return result;
}

}  // namespace

void OffsetPolylineSides(BYTE sides, const DesignPointList& polyline, std::unique_ptr<DesignPointList>& left,
                         std::unique_ptr<DesignPointList>& right, double leftDistance, double rightDistance) {
  if (polyline.IsEmpty()) return;
  std::vector<CCurvePoint> grid;
  grid.reserve(std::size_t(polyline.GetCount()));
  INT minX = 0, minY = 0;
  for (const tagsu_dPOINT& p : polyline) {
    CCurvePoint q;
    q.x = ToTenths(p.x);
    q.y = ToTenths(p.y);
    minX = grid.empty() ? q.x : std::min(minX, q.x);
    minY = grid.empty() ? q.y : std::min(minY, q.y);
    grid.push_back(q);
  }
  for (CCurvePoint& q : grid) {
    q.x -= minX;
    q.y -= minY;
  }
  // Parameter units are 10 design units, and the grid counts tenths of a design unit.
  if (sides == kOffsetLeftSide || sides == kOffsetBothSides) {
    if (auto result = OffsetOneSide(grid, kOffsetSideLeft, leftDistance * 10 * 10, minX, minY)) left = std::move(result);
  }
  if (sides == kOffsetRightSide || sides == kOffsetBothSides) {
    if (auto result = OffsetOneSide(grid, kOffsetSideRight, rightDistance * 10 * 10, minX, minY)) {
      right = std::move(result);
    }
  }
}

}  // namespace kuv
