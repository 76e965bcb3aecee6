#include "plintor/stitch/point_edit_dispatch.h"

#include "plintor/base/shape_hit.h"
#include "plintor/objects/curves/alter_curve.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/curves/polygon.h"
#include "plintor/objects/shapes/circle.h"
#include "plintor/objects/shapes/point_object.h"
#include "plintor/objects/shapes/rect_shape.h"

namespace plintor {

namespace {

CCurve* AsCurve(CObject* object) { return DYNAMIC_DOWNCAST(CCurve, object); }
CAlterCurve* AsPair(CObject* object) { return DYNAMIC_DOWNCAST(CAlterCurve, object); }

bool HasPick(const tagHIT_TARGET* pick) { return pick && pick->m_nPartKind != 0; }

// Runs `op` on the object as a point object, a rectangle or fan, or a circle; `none` for other kinds.
template <class R, class Op>
R OnShape(CObject* object, R none, Op op) {
  if (CPOINT* point = DYNAMIC_DOWNCAST(CPOINT, object)) return op(*point);
  if (CRectShape* shape = DYNAMIC_DOWNCAST(CRectShape, object)) return op(*shape);
  if (CCircle* circle = DYNAMIC_DOWNCAST(CCircle, object)) return op(*circle);
  return none;
}

}  // namespace

int MoveSelectedPointsByKind(tagDRAW_CONTEXT* dc, CObject* object, tagHIT_TARGET* pick, int x0, int y0, int x1,
                             int y1) {
  if (CAlterCurve* pair = AsPair(object)) return pair->MovePoints(dc, pick, x0, y0, x1, y1);
  if (CCurve* curve = AsCurve(object)) return curve->MovePoints(dc, pick, x0, y0, x1, y1);
  return OnShape(object, 0, [&](auto& shape) { return shape.MovePoints(dc, pick, x0, y0, x1, y1); });
}

int BeginDragPointsByKind(POINT point, CObject* object, tagHIT_TARGET* pick, int a, int b) {
  if (CAlterCurve* pair = AsPair(object)) {
    pair->BeginEditPoints(point, pick, a, b);
    return 1;
  }
  CCurve* curve = AsCurve(object);
  if (!curve) return OnShape(object, 0, [&](auto& shape) { return shape.BeginEditPoints(point, pick, a, b); });
  curve->BeginEditPoints(point, pick, a, b);
  return 1;
}

int EndDragPointsByKind(tagDRAW_CONTEXT* dc, CObject* object, tagHIT_TARGET* pick, int a, int b) {
  if (CAlterCurve* pair = AsPair(object)) {
    pair->EndEditPoints(dc, pick, a, b);
    return 1;
  }
  CCurve* curve = AsCurve(object);
  if (!curve) return OnShape(object, 0, [&](auto& shape) { return shape.EndEditPoints(dc, pick, a, b); });
  curve->EndEditPoints(dc, pick, a, b);
  return 1;
}

void ClearPointSelectionByKind(CObject* object, int leaveEditMode) {
  if (CAlterCurve* pair = AsPair(object)) {
    pair->ClearPointSelection(leaveEditMode);
    return;
  }
  if (CCurve* curve = AsCurve(object)) {
    curve->ClearPointSelection(leaveEditMode);
    return;
  }
  OnShape(object, 0, [&](auto& shape) {
    shape.ClearPointSelection(leaveEditMode);
    return 0;
  });
}

void DeselectPointsDrawByKind(tagDRAW_CONTEXT* dc, CObject* object) {
  if (CAlterCurve* pair = AsPair(object)) {
    pair->DeselectPoints(dc);
    return;
  }
  if (CCurve* curve = AsCurve(object)) {
    curve->DeselectPoints(dc);
    return;
  }
  OnShape(object, 0, [&](auto& shape) {
    shape.DeselectPoints(dc);
    return 0;
  });
}

int HasSelectedPointsByKind(CObject* object, int any, CObject* stitchObject) {
  if (const CAlterCurve* pair = AsPair(object)) return pair->HasSelectedPoints(any, stitchObject);
  if (const CCurve* curve = AsCurve(object)) return curve->HasSelectedPoints(any, stitchObject);
  return OnShape(object, 0, [&](auto& shape) { return shape.HasSelectedPoints(any, stitchObject); });
}

int DeleteSelectedPointsByKind(tagDRAW_CONTEXT* dc, CObject* object, CObject* stitchObject) {
  if (CAlterCurve* pair = AsPair(object)) return pair->DeleteSelectedPoints(dc, stitchObject);
  // A polygon never loses single vertices: it goes as a whole.
  if (CPolygon* polygon = DYNAMIC_DOWNCAST(CPolygon, object)) return polygon->DeleteSelectedPoints(dc, stitchObject);
  if (CCurve* curve = AsCurve(object)) return curve->DeleteSelectedPoints(dc, stitchObject);
  return OnShape(object, 0, [&](auto& shape) { return shape.DeleteSelectedPoints(dc, stitchObject); });
}

int GetPickedPointSelectedByKind(CObject* object, const tagHIT_TARGET* pick) {
  if (!HasPick(pick)) return 0;
  if (const CAlterCurve* pair = AsPair(object)) return pair->IsPointSelected(pick);
  if (const CCurve* curve = AsCurve(object)) return curve->IsPointSelected(pick);
  return OnShape(object, 0, [&](auto& shape) { return shape.IsPointSelected(pick); });
}

int SetPickedPointSelectByKind(CObject* object, const tagHIT_TARGET* pick, int value) {
  if (!HasPick(pick)) return 0;
  if (CAlterCurve* pair = AsPair(object)) return pair->SetPointSelect(pick, value);
  if (CCurve* curve = AsCurve(object)) return curve->SetPointSelect(pick, value);
  return OnShape(object, 0, [&](auto& shape) { return shape.SetPointSelect(pick, value); });
}

int SetPickedPointSelectedByKind(tagDRAW_CONTEXT* dc, CObject* object, tagHIT_TARGET* pick, int mode) {
  if (CAlterCurve* pair = AsPair(object)) {
    pair->SetPointSelected(dc, pick, mode);
    return 1;
  }
  CCurve* curve = AsCurve(object);
  if (!curve) {
    return OnShape(object, 0, [&](auto& shape) {
      shape.SetPointSelected(dc, pick, mode);
      return 1;
    });
  }
  curve->SetPointSelected(dc, pick, mode);
  return 1;
}

int SelectPointsInRectByKind(tagDRAW_CONTEXT* dc, CObject* object, const RECT& rect, int mode) {
  if (CAlterCurve* pair = AsPair(object)) return pair->SelectPointsIn(dc, rect, mode);
  CCurve* curve = AsCurve(object);
  if (!curve) {
    return OnShape(object, 0, [&](auto& shape) {
      shape.SelectPointsIn(dc, rect, mode);
      return 1;
    });
  }
  curve->SelectPointsIn(dc, rect, mode);
  return 1;
}

int InsertPointAtPickByKind(tagDRAW_CONTEXT* dc, CObject* object, const tagHIT_TARGET* pick) {
  if (CAlterCurve* pair = AsPair(object)) {
    if (!pick) return 0;
    tagHIT_TARGET own = *pick;
    return pair->EditPickedPoint(dc, &own);
  }
  CCurve* curve = AsCurve(object);
  return curve ? curve->EditPickedPoint(dc, pick) : 0;
}

CObject* GetSelectedPointByKind(CObject* object, tagHIT_TARGET* pick, int find) {
  if (CAlterCurve* pair = AsPair(object)) return pair->GetSelectedPoint(pick, find);
  CCurve* curve = AsCurve(object);
  return curve ? curve->GetSelectedPoint(pick, find) : nullptr;
}

CObject* EditPointsByKind(CObject* object, tagHIT_TARGET* pick, tagCURVE_EDIT_CMD& command) {
  if (CAlterCurve* pair = AsPair(object)) return pair->EditPoints(pick, command);
  CCurve* curve = AsCurve(object);
  return curve ? curve->EditPoints(pick, &command) : nullptr;
}

int RedrawPickedPointByKind(CObject* object, tagDRAW_CONTEXT* dc, const tagHIT_TARGET* pick) {
  if (!HasPick(pick)) return 0;
  if (CAlterCurve* pair = AsPair(object)) {
    pair->RedrawSelectedPoint(dc, pick);
    return 1;
  }
  CCurve* curve = AsCurve(object);
  if (!curve) {
    return OnShape(object, 0, [&](auto& shape) {
      shape.RedrawSelectedPoint(dc, pick);
      return 1;
    });
  }
  curve->RedrawSelectedPoint(dc, pick);
  return 1;
}

}  // namespace plintor
