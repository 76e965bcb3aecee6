#include "kuv/model/object_queries.h"

#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/ui_hooks.h"

namespace kuv {

namespace {

bool HasOwnColourNumber(INT objectType) {
  return objectType == INT(ObjectType::Polyline) || objectType == INT(ObjectType::Ellipse) ||
         objectType == INT(ObjectType::Rectangle);
}

}  // namespace

void GetCursorOffsetFromReference(const tagDocEditState& state, tagsu_dPOINT& cursor, double& dx, double& dy) {
  cursor = state.m_ptCursor;
  if (state.m_nRotationReference == 0 || state.m_pCurObject == nullptr) return;
  const tagsu_dBOX* frame = state.m_pCurObject->GetObjectBox();
  tagxypoint reference;
  if (frame == nullptr || !BoxReferencePoint(*frame, state.m_nRotationReference, reference)) return;
  dx = cursor.x - reference.x;
  dy = cursor.y - reference.y;
}

INT ObjectColourIndex(CDrawObject& object) {
  return HasOwnColourNumber(object.ObjType) ? object.ColorNumber : object.GetColorNumber();
}

int IsObjectColourShown(const tagDocEditState&, CDrawObject& object) {
  return IsColourBarEntryShown(ObjectColourIndex(object) + 1) ? 1 : 0;
}

void MarkColourUsed(const tagDocEditState&, INT colour) { MarkColourUsedInBarEntry(colour); }

BYTE DoesObjectBoxMeetBox(CDrawObject& object, const tagsu_dPOINT box[2]) {
  const tagsu_dBOX* own = object.GetObjectBox();
  if (own == nullptr) return 0;
  return own->min.x <= box[1].x && own->min.y <= box[1].y && box[0].x <= own->max.x && box[0].y <= own->max.y;
}

}  // namespace kuv
