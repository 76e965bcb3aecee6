#include "kuv/model/object_numbers.h"

#include <unordered_set>

#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/store.h"

namespace kuv {

void AssignUniqueObjectNumber(tagDocEditState& state, const CDrawObjectNew* head, CDrawObject& object) {
  std::unordered_set<INT> taken;
  for (const CDrawObjectNew* node = head; node != nullptr; node = node->pNext) {
    if (node->pObject != nullptr) taken.insert(node->pObject->ObjectNumber);
  }
  do {
    object.ObjectNumber = state.m_nNextNumber++;
  } while (taken.contains(object.ObjectNumber));
}

}  // namespace kuv
