#include "plintor/stitch/point_edit_dispatch.h"

#include "plintor/base/shape_hit.h"
#include "plintor/objects/curves/curve.h"

namespace plintor {

namespace {

CCurve* AsCurve(CObject* object) { return DYNAMIC_DOWNCAST(CCurve, object); }

bool HasPick(const tagHIT_TARGET* pick) { return pick && pick->m_nPartKind != 0; }

}  // namespace

int MoveSelectedPointsByKind(tagDRAW_CONTEXT* dc, CObject* object, tagHIT_TARGET* pick, int x0, int y0, int x1,
                             int y1) {
  CCurve* curve = AsCurve(object);
  return curve ? curve->MovePoints(dc, pick, x0, y0, x1, y1) : 0;
}

int BeginDragPointsByKind(POINT point, CObject* object, tagHIT_TARGET* pick, int a, int b) {
  CCurve* curve = AsCurve(object);
  if (!curve) return 0;
  curve->BeginEditPoints(point, pick, a, b);
  return 1;
}

int EndDragPointsByKind(tagDRAW_CONTEXT* dc, CObject* object, tagHIT_TARGET* pick, int a, int b) {
  CCurve* curve = AsCurve(object);
  if (!curve) return 0;
  curve->EndEditPoints(dc, pick, a, b);
  return 1;
}

void ClearPointSelectionByKind(CObject* object, int leaveEditMode) {
  if (CCurve* curve = AsCurve(object)) curve->ClearPointSelection(leaveEditMode);
}

void DeselectPointsDrawByKind(tagDRAW_CONTEXT* dc, CObject* object) {
  if (CCurve* curve = AsCurve(object)) curve->DeselectPoints(dc);
}

int HasSelectedPointsByKind(CObject* object, int any, CObject* stitchObject) {
  const CCurve* curve = AsCurve(object);
  return curve ? curve->HasSelectedPoints(any, stitchObject) : 0;
}

int DeleteSelectedPointsByKind(tagDRAW_CONTEXT* dc, CObject* object, CObject* stitchObject) {
  CCurve* curve = AsCurve(object);
  return curve ? curve->DeleteSelectedPoints(dc, stitchObject) : 0;
}

int GetPickedPointSelectedByKind(CObject* object, const tagHIT_TARGET* pick) {
  const CCurve* curve = AsCurve(object);
  return curve && HasPick(pick) ? curve->IsPointSelected(pick) : 0;
}

int SetPickedPointSelectByKind(CObject* object, const tagHIT_TARGET* pick, int value) {
  CCurve* curve = AsCurve(object);
  return curve && HasPick(pick) ? curve->SetPointSelect(pick, value) : 0;
}

int SetPickedPointSelectedByKind(tagDRAW_CONTEXT* dc, CObject* object, tagHIT_TARGET* pick, int mode) {
  CCurve* curve = AsCurve(object);
  if (!curve) return 0;
  curve->SetPointSelected(dc, pick, mode);
  return 1;
}

int SelectPointsInRectByKind(tagDRAW_CONTEXT* dc, CObject* object, const RECT& rect, int mode) {
  CCurve* curve = AsCurve(object);
  if (!curve) return 0;
  curve->SelectPointsIn(dc, rect, mode);
  return 1;
}

int InsertPointAtPickByKind(tagDRAW_CONTEXT* dc, CObject* object, const tagHIT_TARGET* pick) {
  CCurve* curve = AsCurve(object);
  return curve ? curve->EditPickedPoint(dc, pick) : 0;
}

CObject* GetSelectedPointByKind(CObject* object, tagHIT_TARGET* pick, int find) {
  CCurve* curve = AsCurve(object);
  return curve ? curve->GetSelectedPoint(pick, find) : nullptr;
}

CObject* EditPointsByKind(CObject* object, tagHIT_TARGET* pick, tagCURVE_EDIT_CMD& command) {
  CCurve* curve = AsCurve(object);
  return curve ? curve->EditPoints(pick, &command) : nullptr;
}

int RedrawPickedPointByKind(CObject* object, tagDRAW_CONTEXT* dc, const tagHIT_TARGET* pick) {
  CCurve* curve = AsCurve(object);
  if (!curve || !HasPick(pick)) return 0;
  curve->RedrawSelectedPoint(dc, pick);
  return 1;
}

}  // namespace plintor
