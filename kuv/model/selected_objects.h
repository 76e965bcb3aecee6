// Walks over the selected objects of the editing state's design, in drawing order.
#pragma once

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/store.h"

namespace kuv {

// Calls f(object) for every selected object; nothing without a design.
template <class F>
void ForEachSelectedObject(tagDocEditState& state, F&& f) {
  if (state.m_pCanvas == nullptr) return;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    if (node->pObject != nullptr && node->pObject->IsSelected()) f(*node->pObject);
  }
}

// The first selected object in drawing order; null for none.
inline CDrawObject* FirstSelectedObject(const tagDocEditState& state) {
  if (state.m_pCanvas == nullptr) return nullptr;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    if (node->pObject != nullptr && node->pObject->IsSelected()) return node->pObject;
  }
  return nullptr;
}

inline bool HasSelection(const tagDocEditState& state) { return FirstSelectedObject(state) != nullptr; }

}  // namespace kuv
