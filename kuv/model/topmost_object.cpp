// The object under the cursor for the mouse tools: the one sewn last is drawn on top, and an object whose outline
// is hit beats one whose stitches are merely near.
#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/edit_input_services.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/store.h"

namespace kuv {
namespace {

// The reshape sub-mode edits nodes, which raw stitch objects do not have.
constexpr INT kReshapeSubMode = 3;

bool IsPickable(const tagDocEditState& state, const CDrawObject& object) {
  if (object.IsLocked() || object.IsObjHidden()) return false;
  const auto kind = ObjectKind(object.Kind);
  if (state.m_bPickShapes == 0 &&
      (kind == ObjectKind::Ellipse || kind == ObjectKind::Rectangle || kind == ObjectKind::Polyline)) {
    return false;
  }
  // Pictures are picked only while a picture is being edited, which the editing state does not offer yet.
  if (kind == ObjectKind::Picture) return false;
  return !(state.m_nSelectSubMode == kReshapeSubMode && kind == ObjectKind::RawStitch);
}

}  // namespace

CDrawObject* FindTopmostObjectAt(tagDocEditState& state) {
  if (state.m_pCanvas == nullptr) return nullptr;
  // Walking from the tail, the first object whose stitches are near is the one sewn last.
  CDrawObject* nearest = nullptr;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pTail; node != nullptr; node = node->pPrev) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || !IsPickable(state, *object) || !object->HitTestStitches(state)) continue;
    if (object->IsCursorOnOutline(state)) return object;
    if (nearest == nullptr) nearest = object;
  }
  return nearest;
}

}  // namespace kuv
