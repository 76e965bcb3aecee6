#include "kuv/model/saved_stitch_lists.h"

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"

namespace kuv {

void RestoreObjectStitchLists(tagDocEditState& state, SavedStitchListArray& entries, BYTE undo) {
  if (state.m_pCanvas == nullptr && state.m_pObjects == nullptr) return;
  CObList& objects = state.m_pObjects != nullptr ? *state.m_pObjects : state.m_pCanvas->m_Objects;
  bool restored = false;
  for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
    const tagSavedStitchLists* entry = entries[i];
    if (entry == nullptr) continue;
    const StitchPointList* saved = undo ? entry->pUndo : entry->pRedo;
    const POSITION at = entry->nPosition >= 0 ? objects.FindIndex(entry->nPosition) : nullptr;
    CDrawObject* object = at != nullptr ? static_cast<CDrawObject*>(objects.GetAt(at)) : nullptr;
    StitchPointList* list = object != nullptr ? object->GetStitchList() : nullptr;
    if (saved == nullptr || list == nullptr) continue;
    state.m_nStitchCount += INT(saved->GetCount()) - INT(list->GetCount());
    list->RemoveAll();
    for (const tagSTITCH_PT& stitch : *saved) list->AddTail(stitch);
    restored = true;
  }
  if (restored) state.m_nLockStitchChange = 11;
}

void FreeSavedStitchLists(SavedStitchListArray* entries) {
  if (entries == nullptr) return;
  for (INT_PTR i = 0; i < entries->GetSize(); ++i) delete entries->GetAt(i);
  delete entries;
}

}  // namespace kuv
