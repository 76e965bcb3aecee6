#include "plintor/objects/common/shape_protocols.h"

#include <cstdlib>
#include <memory>

#include "plintor/base/distances.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/hit_tests.h"
#include "plintor/base/objhead.h"
#include "plintor/base/rect_tests.h"
#include "plintor/base/shape_hit.h"
#include "plintor/base/units.h"
#include "plintor/objects/common/display_repeats.h"
#include "plintor/objects/common/object_command.h"
#include "plintor/objects/common/shape_draw_scope.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/curves/polyline.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

namespace {

// Part kinds of a shape pick: a handle, or the outline.
constexpr int kPartHandle = 1;
constexpr int kPartOutline = 3;
// The trailing word an outline hit leaves.
constexpr int kOutlineHitMark = 2;

// Steps 1 and 2 of the selection protocol: 1 when `result` is the answer already.
bool AnsweredBeforeHit(IShapeProtocol& shape, RECT* out, int mode, int& result) {
  if (!IsHeadSelectable(&shape.ShapeHead())) {
    result = 0;
    return true;
  }
  if (mode == SELECT_SET_WHEN_CLEAR && shape.IsSelected()) {
    if (out) *out = shape.ShapeHead().m_rcBound;
    result = shape.IsSelected();
    return true;
  }
  return false;
}

int Select(IShapeProtocol& shape, int hit, RECT* out, int mode) {
  if (mode == SELECT_TEST_ONLY) return hit;
  int selected = shape.IsSelected();
  ApplySelectMode(selected, hit, shape.ShapeHead().m_rcBound, out, mode);
  shape.SetSelected(selected);
  return selected;
}

}  // namespace

int ApplySelectMode(int& selected, int hit, const RECT& bounds, RECT* out, int mode) {
  switch (mode) {
    case SELECT_SET:
      selected = hit;
      break;
    case SELECT_SET_WHEN_CLEAR:
      if (!selected) selected = hit;
      break;
    case SELECT_TOGGLE:
      if (hit) selected = !selected;
      break;
    default:
      break;
  }
  if (selected && out) *out = bounds;
  return selected;
}

int ShapeHitTestAt(IShapeProtocol& shape, int x, int y, RECT* out, int mode, tagOBJ_HIT* pick) {
  int result = 0;
  if (AnsweredBeforeHit(shape, out, mode, result)) return result;
  const RECT& bounds = shape.ShapeHead().m_rcBound;
  int hit = 0;
  if (!pick || pick->m_nMode == PICK_BOUNDS) {
    hit = PtInRect(&bounds, POINT{x, y});
  } else {
    RECT grown = bounds;
    const int margin = std::abs(RoundToInt(pick->m_target.m_hit.m_dHitW2));
    InflateRect(&grown, margin, margin);
    if (PtInRect(&grown, POINT{x, y})) {
      if (pick->m_nMode == PICK_INSIDE_ONLY) {
        hit = shape.HitTestOutline(x, y);
      } else {
        int kind = 0;
        hit = PickShapeHandle(shape, x, y, &kind, &pick->m_target, -1) != -1;
        if (!hit && pick->m_nMode != PICK_LINE) hit = shape.HitTestOutline(x, y);
      }
    }
  }
  return Select(shape, hit, out, mode);
}

int ShapeHitTestInRect(IShapeProtocol& shape, const RECT& rect, RECT* out, int mode) {
  int result = 0;
  if (AnsweredBeforeHit(shape, out, mode, result)) return result;
  return Select(shape, IsRectInsideRect(shape.ShapeHead().m_rcBound, rect), out, mode);
}

int ShapeHitTestObject(IShapeProtocol& shape, CObject* other, const int* crossing, RECT* out, int mode) {
  int result = 0;
  if (AnsweredBeforeHit(shape, out, mode, result)) return result;
  const int hit = OutlineCrossesCurve(shape.ShapeHead().m_rcBound, other, crossing, [&](CPolyLine& polyline) {
    const std::unique_ptr<CCurve> flat(shape.CreateFlatCurve());
    return flat && flat->GetPolyline(&polyline);
  });
  return Select(shape, hit, out, mode);
}

int OutlineCrossesCurve(const RECT& bounds, CObject* other, const int* crossing,
                        const std::function<bool(CPolyLine&)>& outline) {
  RECT otherBounds;
  const CCurve* otherCurve = DYNAMIC_DOWNCAST(CCurve, other);
  if (!otherCurve || !GetObjectBounds(other, otherBounds) || !IsRectsOverlap(otherBounds, bounds)) return 0;
  CPolyLine polyline;
  return outline(polyline) ? polyline.IntersectsCurve(otherCurve, crossing ? *crossing : 0) : 0;
}

int PickShapeHandle(IShapeProtocol& shape, int x, int y, int* hitKind, tagHIT_TARGET* target, int filter) {
  *hitKind = 0;
  if (!IsRoleHitEnabled(shape.ShapeAttr().m_nRole, filter)) return -1;
  InitShapeHitTarget(*target, shape.ShapeObject());
  tagSHAPE_HIT& hit = target->m_hit;
  const double t = hit.m_dHandW2;
  const auto take = [&](int index, POINT p, double distance) {
    target->m_nPartKind = kPartHandle;
    target->m_nIndex = index;
    hit.m_nIndex1 = hit.m_nIndex2 = -1;
    hit.m_byKind = 255;
    hit.m_ptHit = p;
    hit.m_dDistance = distance;
    hit.m_dT = 0.0;
  };
  const int count = shape.GetHandleCount();
  if (hit.m_nMode == 0 || hit.m_nMode == 1) {
    for (int i = 0; i < count; ++i) {
      const POINT p = shape.GetHandle(i);
      if (IsPointInRhombusOrRect(p.x, p.y, t, t, x, y, 0)) {
        take(i, p, IntPointDistanceXY(p.x, p.y, x, y));
        *hitKind = 1;
        return i;
      }
    }
  } else if (hit.m_nMode == 3) {
    bool found = false;
    for (int i = 0; i < count; ++i) {
      const POINT p = shape.GetHandle(i);
      const double d = IntPointDistanceXY(p.x, p.y, x, y);
      // Strictly nearer only: of equally near handles the first stays.
      if (hit.m_dDistance < 0 || d < hit.m_dDistance) {
        take(i, p, d);
        found = true;
      }
    }
    if (!found) return -1;
    *hitKind = 1;
    return 0;
  }
  if (filter != -1 && (filter & ROLE_HIT_ALL)) return -1;
  const int mode = hit.m_nMode;
  if (hit.m_nMode == 0) hit.m_nMode = 1;
  const int near = shape.HitTestOutlineNear(x, y, hit);
  hit.m_nMode = mode;
  if (!near) return -1;
  target->m_nPartKind = kPartOutline;
  target->m_nIndex = x;
  target->m_nY = y;
  target->m_nLast = kOutlineHitMark;
  *hitKind = 2;
  return 0;
}

int DrawShapeOutline(IShapeProtocol& shape, tagDRAW_CONTEXT* ctx) {
  if (!ctx) return 0;
  const auto move = [&](int dx, int dy) { shape.Move(dx, dy); };
  const auto copy = [&] { DrawShapeOutline(shape, ctx); };
  if (!PrepareInPlaceDrawing(*ctx, shape.ShapeHead(), &shape.ShapeAttr(), shape.IsInEditMode(), move, copy))
    return 0;
  DrawShapePasses(shape.ShapeObject(), &shape.ShapeAttr(), &shape.ShapeHead(), shape.IsInEditMode(), 1, *ctx,
                  [&] { shape.DrawPath(*ctx); });
  return 1;
}

int DragWholeShape(IShapeProtocol& shape, tagDRAW_CONTEXT* ctx, int x0, int y0, int x1, int y1) {
  if (x0 == x1 && y0 == y1) return 0;
  if (ctx) {
    shape.DrawNodes(*ctx);
    DrawShapeOutline(shape, ctx);
  }
  shape.Move(x1 - x0, y1 - y0);
  shape.InvalidateBounds(1);
  if (ctx) {
    DrawShapeOutline(shape, ctx);
    shape.DrawNodes(*ctx);
  }
  return 1;
}

COLORREF SetShapeColor(tagOBJ_ATTR& attr, COLORREF color, int index) {
  const COLORREF previous = attr.m_crLine;
  attr.m_crLine = color;
  if (index >= 0 && index < 200) attr.m_nColorIndex = index;
  return previous;
}

CObject* RunShapeCommand(IShapeProtocol& shape, tagMODIFY_REQ* record, int queryOnly) {
  tagOBJECT_COMMAND_OPS ops;
  ops.transform = [&](const tagMATRIX3& m) { shape.Transform(m, 0, 0, 0); };
  ops.copyAttributes = [&](CObject* source) { shape.CopyAttributesFrom(source, 1); };
  ops.copy = [&](const CObject* source) { shape.CopyFrom(source); };
  return RunObjectCommand(shape.ShapeObject(), shape.ShapeHead(), record, queryOnly, ops);
}

}  // namespace plintor
