// Stand-ins for the stitch services that other code already calls (kind dispatch, stitch data, needle positions, I/O
// ports, the 3D renderer). Each gives the neutral result its callers handle; the owners replace these bodies when
// they are built.
#include <vector>

#include "plintor/base/matrix.h"
#include "plintor/base/objhead.h"
#include "plintor/base/rect_tests.h"
#include "plintor/base/strings.h"
#include "plintor/objects/curves/alter_curve.h"
#include "plintor/objects/curves/arc3.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/curves/curve_set.h"
#include "plintor/objects/curves/polygon.h"
#include "plintor/objects/curves/polyline.h"
#include "plintor/objects/curves/spline.h"
#include "plintor/objects/curves/tbezier.h"
#include "plintor/objects/group.h"
#include "plintor/objects/shapes/circle.h"
#include "plintor/objects/shapes/point_object.h"
#include "plintor/objects/shapes/rectangle.h"
#include "plintor/objects/shapes/trapezia.h"
#include "plintor/objects/shapes/vector_pattern.h"
#include "plintor/devices/output/tape.h"
#include "plintor/stitch/object_dispatch.h"
#include "plintor/stitch/objects/stitch_run.h"
#include "plintor/stitch/ports.h"
#include "plintor/stitch/stitch.h"
#include "plintor/stitch/stitch_renderer.h"
#include "plintor/stitch/needlestitch.h"
#include "plintor/stitch/stitchpos.h"

namespace plintor {

// Stand-in: no attribute block, so every outline is skipped.
tagOBJ_ATTR* GetObjectAttr(CObject*) { return nullptr; }

// Stand-in: arcs, polygons, splines, Bezier curves, opposite-edge pairs, point objects, rectangles, fans and
// circles give their points so far.
tagCEED_POINT* GetObjectFlatPoints(CObject* outline, CWorkMemPool& pool, int& count, int& closed, double scale) {
  count = 0;
  closed = 0;
  CCurvePoint* points = nullptr;
  switch (GetObjectKind(outline)) {
    case OBJKIND_ARC:
      points = static_cast<CArc3*>(outline)->GetFlatPoints(pool, count, closed);
      break;
    case OBJKIND_POLYGON:
    case OBJKIND_SPLINE:
    case OBJKIND_BEZIER:
      points = static_cast<CCurve*>(outline)->GetFlatPoints(pool, count, closed);
      break;
    case OBJKIND_ALTER_CURVE:
      points = static_cast<CAlterCurve*>(outline)->GetFlatPoints(pool, count, closed);
      break;
    case OBJKIND_POINT:
      points = static_cast<CPOINT*>(outline)->GetFlatPoints(pool, count, closed);
      break;
    case OBJKIND_RECTANGLE:
    case OBJKIND_TRAPEZIA:
      points = static_cast<CRectShape*>(outline)->GetFlatPoints(pool, count, closed);
      break;
    case OBJKIND_CIRCLE:
      points = static_cast<CCircle*>(outline)->GetFlatPoints(pool, count, closed);
      break;
    default:
      return nullptr;
  }
  if (!points) return nullptr;
  if (scale != 1.0)
    for (int i = 0; i < count; ++i) points[i].Scale(scale);
  return reinterpret_cast<tagCEED_POINT*>(points);
}

// Stand-in: only the curve kinds, rectangles, fans and circles make flat copies so far.
CCurve* CreateFlatCurveByKind(CObject* object) {
  switch (GetObjectKind(object)) {
    case OBJKIND_CIRCLE:
      return static_cast<CCircle*>(object)->CreateFlatCurve();
    case OBJKIND_RECTANGLE:
    case OBJKIND_TRAPEZIA:
      return static_cast<CRectShape*>(object)->CreateFlatCurve();
    case OBJKIND_CURVE:
    case OBJKIND_POLYGON:
    case OBJKIND_POLYLINE:
    case OBJKIND_SPLINE:
    case OBJKIND_BEZIER:
    case OBJKIND_ARC:
      return static_cast<CCurve*>(object)->CreateFlatCopy();
    default:
      return nullptr;
  }
}

// Stand-in: every object may be selected.
int IsObjectSelectable(const CObject*, const void*) { return 1; }

// Stand-in: the curve kinds, opposite-edge pairs, point objects, rectangles, fans, circles, groups and vector
// patterns (the union of their members) answer.
int GetObjectBounds(CObject* object, RECT& out) {
  if (const CCircle* circle = DYNAMIC_DOWNCAST(CCircle, object)) {
    out = circle->m_head.m_rcBound;
    return 1;
  }
  if (const CPOINT* point = DYNAMIC_DOWNCAST(CPOINT, object)) {
    out = point->m_head.m_rcBound;
    return 1;
  }
  if (const CRectShape* shape = DYNAMIC_DOWNCAST(CRectShape, object)) {
    out = shape->m_head.m_rcBound;
    return 1;
  }
  if (const CCurve* curve = DYNAMIC_DOWNCAST(CCurve, object)) {
    out = curve->m_head.m_rcBound;
    return 1;
  }
  if (const CGroup* group = DYNAMIC_DOWNCAST(CGroup, object)) {
    out = group->m_head.m_rcBound;
    return 1;
  }
  if (const CAlterCurve* pair = DYNAMIC_DOWNCAST(CAlterCurve, object)) {
    out = pair->m_head.m_rcBound;
    return 1;
  }
  if (const CVectorPattern* pattern = DYNAMIC_DOWNCAST(CVectorPattern, object)) {
    out = RECT{0, 0, 0, 0};
    for (CObject* member : pattern->m_members) {
      RECT r;
      if (GetObjectBounds(member, r)) UnionBoundsRect(out, r);
    }
    return 1;
  }
  return 0;
}

// Stand-in: the curve kinds, opposite-edge pairs, point objects, rectangles, fans, circles and groups answer.
void SetObjectColorByKind(CObject* object, COLORREF color, int index) {
  if (CCurve* curve = DYNAMIC_DOWNCAST(CCurve, object))
    curve->SetColor(color, index);
  else if (CCircle* circle = DYNAMIC_DOWNCAST(CCircle, object))
    circle->SetColor(color, index);
  else if (CPOINT* point = DYNAMIC_DOWNCAST(CPOINT, object))
    point->SetColor(color, index);
  else if (CRectShape* shape = DYNAMIC_DOWNCAST(CRectShape, object))
    shape->SetColor(color, index);
  else if (CGroup* group = DYNAMIC_DOWNCAST(CGroup, object))
    group->SetMembersColor(color, index);
  else if (CAlterCurve* pair = DYNAMIC_DOWNCAST(CAlterCurve, object))
    pair->SetColor(color, index);
}

// Stand-in: the head's shown flag decides; the print, image, OLE and kind filters are not applied yet.
int IsObjectHeadDrawable(const tagOBJ_HEAD* head, const tagOBJ_ATTR*, const tagDRAW_CONTEXT&) {
  return !head || head->m_byState[HEAD_SHOWN] ? 1 : 0;
}

// Stand-in: the curve kinds, opposite-edge pairs, point objects, rectangles, fans and circles draw their outline,
// vector patterns their members in red.
int DrawObjectByKind(CObject* object, tagDRAW_CONTEXT& ctx) {
  switch (GetObjectKind(object)) {
    case OBJKIND_POINT:
      return static_cast<CPOINT*>(object)->DrawOutline(&ctx);
    case OBJKIND_RECTANGLE:
    case OBJKIND_TRAPEZIA:
      return static_cast<CRectShape*>(object)->DrawOutline(&ctx);
    case OBJKIND_CIRCLE:
      return static_cast<CCircle*>(object)->DrawOutline(&ctx);
    case OBJKIND_CURVE:
    case OBJKIND_POLYGON:
    case OBJKIND_POLYLINE:
    case OBJKIND_SPLINE:
    case OBJKIND_ARC:
      static_cast<CCurve*>(object)->DrawOutline(&ctx, 0);
      return 1;
    case OBJKIND_BEZIER:
      static_cast<CTBezier*>(object)->DrawOutline(&ctx);
      return 1;
    case OBJKIND_ALTER_CURVE:
      static_cast<CAlterCurve*>(object)->DrawOutline(&ctx);
      return 1;
    case 700:
      return static_cast<CVectorPattern*>(object)->DrawOutline(&ctx, 255);
    default:
      return 0;
  }
}

// Stand-in: every object counts as one outline element.
int CountObjectNodesByKind(CObject* object) { return object ? 1 : 0; }

WritePointRecordsHook g_pfnWritePointRecordsHook = nullptr;

// Stand-in: writes no block; the records go to the recording hook when one is set.
void* WritePointRecords(CObject* object, const STITCHPOSITION* records, int count, CWorkMemPool*,
                        const tagOUTPUTTAPE_PARA*, int*, int*, int*, int) {
  if (g_pfnWritePointRecordsHook) g_pfnWritePointRecordsHook(object, records, count);
  return nullptr;
}

// Stand-in: only the opposite-edge pair and the circle split into their two sides so far.
tagCEED_POINT* SplitObjectSides(CObject* outline, CWorkMemPool& pool, int& countA, int& countB, int& closedA,
                                int& closedB) {
  countA = countB = 0;
  closedA = closedB = 0;
  if (GetObjectKind(outline) == OBJKIND_CIRCLE)
    return reinterpret_cast<tagCEED_POINT*>(
        static_cast<CCircle*>(outline)->GetSidePoints(pool, countA, countB, closedA, closedB));
  if (GetObjectKind(outline) != OBJKIND_ALTER_CURVE) return nullptr;
  return reinterpret_cast<tagCEED_POINT*>(
      static_cast<CAlterCurve*>(outline)->GetEdgePoints(pool, countA, countB, closedA, closedB));
}

// Stand-in: only arcs and circles divide so far.
CObject* DivideObjectByKind(CObject* object, double x) {
  switch (GetObjectKind(object)) {
    case OBJKIND_ARC:
      return static_cast<CArc3*>(object)->Divide(x);
    case OBJKIND_CIRCLE:
      return static_cast<CCircle*>(object)->Divide(x);
    default:
      return nullptr;
  }
}

// Stand-in: the curve kinds, opposite-edge pairs, point objects, rectangles, fans and vector patterns are cloned.
CObject* CloneObjectByKind(const CObject* object) {
  switch (GetObjectKind(object)) {
    case OBJKIND_ARC:
      return static_cast<const CArc3*>(object)->Clone();
    case OBJKIND_ALTER_CURVE:
      return static_cast<const CAlterCurve*>(object)->Clone();
    case OBJKIND_POINT:
      return static_cast<const CPOINT*>(object)->Clone();
    case OBJKIND_RECTANGLE:
      return static_cast<const CRectangle*>(object)->Clone();
    case OBJKIND_TRAPEZIA:
      return static_cast<const CTrapezia*>(object)->Clone();
    case OBJKIND_CIRCLE:
      return static_cast<const CCircle*>(object)->Clone();
    case OBJKIND_CURVE:
      return CCurve::Clone(static_cast<const CCurve*>(object));
    case OBJKIND_POLYLINE:
      return static_cast<const CPolyLine*>(object)->Clone();
    case OBJKIND_POLYGON:
      return static_cast<const CPolygon*>(object)->Clone();
    case OBJKIND_SPLINE:
      return static_cast<const CSpline*>(object)->Clone();
    case OBJKIND_BEZIER:
      return static_cast<const CTBezier*>(object)->Clone();
    case 700:
      return static_cast<const CVectorPattern*>(object)->Clone();
    default:
      return nullptr;
  }
}

// Stand-in: the curve kinds, opposite-edge pairs, point objects, rectangles, fans and vector patterns are
// transformed; with `onlySelected` an unselected one stays. A rectangle takes `owner` as its work-buffer owner
// first.
int TransformObjectByKind(CObject* object, const tagMATRIX3& m, RECT& bounds, int x, int y, const void* onlySelected,
                          int setRef, void* owner) {
  switch (GetObjectKind(object)) {
    case OBJKIND_POINT: {
      auto* point = static_cast<CPOINT*>(object);
      if (onlySelected && !point->m_nSelected) return 0;
      point->Transform(m, x, y, setRef);
      bounds = point->m_head.m_rcBound;
      return 1;
    }
    case OBJKIND_RECTANGLE:
    case OBJKIND_TRAPEZIA: {
      auto* shape = static_cast<CRectShape*>(object);
      if (onlySelected && !shape->m_nSelected) return 0;
      if (GetObjectKind(object) == OBJKIND_RECTANGLE)
        static_cast<CRectangle*>(shape)->m_pWorkOwner = static_cast<CWorkBuffer*>(owner);
      shape->Transform(m, x, y, setRef);
      bounds = shape->m_head.m_rcBound;
      return 1;
    }
    case OBJKIND_CURVE:
    case OBJKIND_POLYGON:
    case OBJKIND_POLYLINE:
    case OBJKIND_SPLINE:
    case OBJKIND_BEZIER:
    case OBJKIND_ARC: {
      auto* curve = static_cast<CCurve*>(object);
      if (onlySelected && !curve->m_nSelected) return 0;
      switch (GetObjectKind(object)) {
        case OBJKIND_POLYGON: static_cast<CPolygon*>(curve)->Transform(m, x, y, setRef); break;
        case OBJKIND_POLYLINE: static_cast<CPolyLine*>(curve)->Transform(m, x, y, setRef); break;
        case OBJKIND_SPLINE: static_cast<CSpline*>(curve)->Transform(m, x, y, setRef); break;
        case OBJKIND_BEZIER: static_cast<CTBezier*>(curve)->Transform(m, x, y, setRef); break;
        case OBJKIND_ARC: static_cast<CArc3*>(curve)->Transform(m, x, y, setRef); break;
        default: curve->Transform(m, x, y, setRef); break;
      }
      bounds = curve->m_head.m_rcBound;
      return 1;
    }
    case OBJKIND_CIRCLE: {
      auto* circle = static_cast<CCircle*>(object);
      if (onlySelected && !circle->m_nSelected) return 0;
      circle->Transform(m, x, y, setRef);
      bounds = circle->m_head.m_rcBound;
      return 1;
    }
    case OBJKIND_ALTER_CURVE: {
      auto* pair = static_cast<CAlterCurve*>(object);
      if (onlySelected && !pair->m_bSelected) return 0;
      pair->Transform(m, x, y, setRef);
      bounds = pair->m_head.m_rcBound;
      return 1;
    }
    case 700:
      static_cast<CVectorPattern*>(object)->TransformMembers(&m);
      GetObjectBounds(object, bounds);
      return 1;
    default:
      return 0;
  }
}

namespace {

// The head of the kinds built so far: the curve kinds, opposite-edge pairs, point objects, rectangles, fans and
// circles.
tagOBJ_HEAD* BuiltKindHead(CObject* object) {
  if (CCurve* curve = DYNAMIC_DOWNCAST(CCurve, object)) return &curve->m_head;
  if (CCircle* circle = DYNAMIC_DOWNCAST(CCircle, object)) return &circle->m_head;
  if (CAlterCurve* pair = DYNAMIC_DOWNCAST(CAlterCurve, object)) return &pair->m_head;
  if (CPOINT* point = DYNAMIC_DOWNCAST(CPOINT, object)) return &point->m_head;
  if (CRectShape* shape = DYNAMIC_DOWNCAST(CRectShape, object)) return &shape->m_head;
  return nullptr;
}

void TransformAboutOrigin(CObject* object, const tagMATRIX3& m) {
  RECT bounds;
  TransformObjectByKind(object, m, bounds, 0, 0, nullptr, 0, nullptr);
}

}  // namespace

// Stand-ins: the kinds built so far (see BuiltKindHead); the others have no head here and stay as they are.
void ResizeObjectByKind(CObject* object, double width, double height) {
  const tagOBJ_HEAD* head = BuiltKindHead(object);
  if (!head) return;
  const double headWidth = double(head->m_rcBound.right) - head->m_rcBound.left;
  const double headHeight = double(head->m_rcBound.bottom) - head->m_rcBound.top;
  const double sx = headWidth > 0 ? width / headWidth : 1.0;
  const double sy = headHeight > 0 ? height / headHeight : 1.0;
  tagMATRIX3 m;
  SetScaleMatrixAt(m, sx, sy, head->m_dCenterX, head->m_dCenterY);
  TransformAboutOrigin(object, m);
}

void MoveObjectTo(CObject* object, double x, double y) {
  const tagOBJ_HEAD* head = BuiltKindHead(object);
  if (!head) return;
  tagMATRIX3 m;
  SetTranslateMatrix(m, x - head->m_dCenterX, y - head->m_dCenterY);
  TransformAboutOrigin(object, m);
}

void RotateObjectByKind(CObject* object, double angle) {
  const tagOBJ_HEAD* head = BuiltKindHead(object);
  if (!head) return;
  tagMATRIX3 m;
  SetRotateMatrix(m, angle, head->m_dCenterX, head->m_dCenterY);
  TransformAboutOrigin(object, m);
}

namespace {

void MirrorObject(CObject* object, const tagOBJ_HEAD* reference, bool aboutVertical) {
  const tagOBJ_HEAD* head = reference ? reference : BuiltKindHead(object);
  if (!object || !head) return;
  tagMATRIX3 m;
  if (aboutVertical)
    SetMirrorXMatrix(m, head->m_dCenterX);
  else
    SetMirrorYMatrix(m, head->m_dCenterY);
  const POINT centre = CRect(head->m_rcBound).CenterPoint();
  RECT bounds;
  TransformObjectByKind(object, m, bounds, centre.x, centre.y, nullptr, 0, nullptr);
}

}  // namespace

void MirrorObjectX(CObject* object, const tagOBJ_HEAD* reference) { MirrorObject(object, reference, true); }

void MirrorObjectY(CObject* object, const tagOBJ_HEAD* reference) { MirrorObject(object, reference, false); }

// Stand-in: the curve kinds, the opposite-edge pair, point objects, rectangles and fans answer.
int HitTestLineByKind(CObject* object, int x, int y, int* outKind, const tagVIEW_XFORM* xform, tagHIT_TARGET* target,
                      int filter) {
  const OBJECT_KIND kind = GetObjectKind(object);
  if (HasCurvePointList(kind)) return static_cast<CCurve*>(object)->HitTestLine(x, y, outKind, xform, target, filter);
  if (kind == OBJKIND_ALTER_CURVE)
    return static_cast<CAlterCurve*>(object)->HitTestLine(x, y, outKind, xform, target, filter);
  if (kind == OBJKIND_POINT) return static_cast<CPOINT*>(object)->HitTestLine(x, y, outKind, xform, target, filter);
  if (kind == OBJKIND_RECTANGLE || kind == OBJKIND_TRAPEZIA)
    return static_cast<CRectShape*>(object)->HitTestLine(x, y, outKind, xform, target, filter);
  if (kind == OBJKIND_CIRCLE)
    return static_cast<CCircle*>(object)->HitTestLine(x, y, outKind, xform, target, filter);
  return -1;
}

int SetObjectCentre(CObject*, int, int) { return 0; }

// Stand-in: the stitch data of the stitch objects built so far and of the tape; no common parameter block yet.
void* GetObjectParamChannel(CObject* object, int channel) {
  if (channel != PARAM_CHANNEL_STITCH) return nullptr;
  if (CStitchRun* run = DYNAMIC_DOWNCAST(CStitchRun, object)) return &run->m_stitch;
  if (CTape* tape = DYNAMIC_DOWNCAST(CTape, object)) return &tape->m_stitch;
  return nullptr;
}

// Stand-in: the tape recomputes its bounds; the other kinds keep theirs until they are built.
int RecalcBoundsByKind(CObject* object) {
  if (CTape* tape = DYNAMIC_DOWNCAST(CTape, object)) tape->RecalcBoundRect(TRUE);
  return 1;
}

// Stand-ins: the stitch objects keep the outline (or the pair) with its role, and nothing is regenerated or
// bounded yet. Outlines of other kinds are deleted so that nothing leaks.
int AddOutlineByKind(CObject* object, CObject* outline, int role, RECT*, POINT*, void*) {
  CStitchRun* run = DYNAMIC_DOWNCAST(CStitchRun, object);
  if (!run) {
    delete outline;
    return 0;
  }
  run->AddOutline(outline, role);
  return 1;
}

int SetOutlinePairByKind(CObject* object, CObject* curve, CObject* second, int code, RECT*, POINT*, void*) {
  CStitchRun* run = DYNAMIC_DOWNCAST(CStitchRun, object);
  if (!run) {
    delete curve;
    delete second;
    return 0;
  }
  run->SetOutlinePair(curve, second, code);
  return 1;
}

// Stand-ins: the records are not taken and no special position is marked.
int CStitch::AppendNeedleRecords(const tagNEEDLE_REC*, int) { return 0; }

int CStitch::MarkSpecialPositions(int) { return 0; }

// Stand-in: the object has no needle record.
CStitchPos* CStitch::GetLastStitchPos(BOOL) { return nullptr; }

// Stand-ins with the behaviour of the NT platform family: no port access.
BYTE PortReadByte(WORD) { return 0; }
void PortWriteByte(WORD, BYTE) {}

// Stand-in: every position is carried.
int CStitchPos::IsUnsupportedByTarget(const tagOUTPUTTAPE_PARA*) const { return 0; }

// Stand-ins: the renderer keeps no settings and draws nothing until it is built.
void C3DStitch::SetBright(int) {}
void C3DStitch::SetContrast(int) {}
void C3DStitch::SetLightAngle(int) {}
void C3DStitch::SetThreadWidthDC(double) {}
void C3DStitch::SetExtraPixel(int) {}
void C3DStitch::SetColorList(const COLORREF*, int) {}
void C3DStitch::SetMaxStep(int) {}
void C3DStitch::SetCurNeedle(int) {}
void C3DStitch::LineTo(CDC*, POINT) {}

}  // namespace plintor

// ---- outline dispatch and needle runs for the running-stitch word route ----

namespace plintor {

// Stand-in until the outline dispatch is built: a curve is copied, other shapes add nothing.
int AddFlatCurveToSet(CObject* outline, CCurveSet& set) {
  auto* curve = dynamic_cast<CCurve*>(outline);
  if (!curve) return 0;
  set.m_curves.AddTail(CCurve::Clone(curve));
  return 1;
}

void CNeedleStitch::RepeatStitches(int repeat) {
  const int count = static_cast<int>(m_listPos.GetCount());
  if (repeat <= 1 || count <= 1) return;
  std::vector<CStitchPos> p(m_listPos.begin(), m_listPos.end());
  m_listPos.RemoveAll();
  if (repeat % 2 == 0) {
    for (const CStitchPos& s : p) m_listPos.AddTail(s);
    for (int pass = 1; pass < repeat; ++pass) {
      if (pass % 2 == 1)
        for (int i = count - 2; i >= 0; --i) m_listPos.AddTail(p[i]);
      else
        for (int i = 1; i < count; ++i) m_listPos.AddTail(p[i]);
    }
    return;
  }
  m_listPos.AddTail(p[0]);
  for (int j = 0; j + 1 < count; ++j) {
    for (int t = 0; t < (repeat - 1) / 2; ++t) {
      m_listPos.AddTail(p[j + 1]);
      m_listPos.AddTail(p[j]);
    }
    m_listPos.AddTail(p[j + 1]);
  }
}

// Stand-in until the needle runs are built: no lock stitches.
void CNeedleStitch::AddLockStitches(int, double, int, double, double) {}

// Stand-in until the needle runs are built: the point alone, without steps between.
void CNeedleStitch::ConnectToPoint(POINT pt, int atStart, double) {
  const CStitchPos pos(POS_NEEDLE, pt);
  if (atStart)
    m_listPos.AddHead(pos);
  else
    m_listPos.AddTail(pos);
}

// Stand-in: the vector shape kinds answer category 0, their kind code and name; every other object only its kind
// code.
void GetObjectKindInfo(const CObject* object, tagKIND_INFO& info) {
  constexpr int kKindNameBase = 3588;  // + the kind code, for codes 0 to 19
  constexpr int kFanName = 33087;
  const OBJECT_KIND kind = GetObjectKind(object);
  info.nKind = kind;
  info.nCategory = -1;
  const bool vectorShape = (kind >= OBJKIND_POINT && kind <= OBJKIND_CIRCLE) || kind == OBJKIND_ALTER_CURVE;
  if (vectorShape) {
    info.nCategory = 0;
    info.strName = LoadResStringPart(kKindNameBase + kind, 0);
  } else if (kind == OBJKIND_TRAPEZIA) {
    info.nCategory = 0;
    info.strName = LoadResStringPart(kFanName, 0);
  }
}

}  // namespace plintor
