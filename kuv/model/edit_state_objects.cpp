#include "kuv/model/edit_state_objects.h"

#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "platform/gfx/gdi_objects.h"

namespace kuv {

void FreeEditStateObjects(tagDocEditState& state) {
  if (state.m_pCurObject != nullptr && !state.m_pCurObject->IsModified()) delete state.m_pCurObject;
  state.m_pCurObject = nullptr;
  for (CDrawObject* object : state.m_TempObjects) delete object;
  state.m_TempObjects.RemoveAll();
}

void ClearStitchPenCache(tagDocEditState& state) {
  for (auto& [colour, pen] : state.m_PenCache) delete pen;
  state.m_PenCache.clear();
}

}  // namespace kuv
