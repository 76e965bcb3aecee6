#include "kuv/model/colors.h"
#include "kuv/model/editstate.h"

namespace kuv {

bool LookupColorByNumber(const tagDocEditState& state, INT number, COLORREF& color) {
  const ColorSelPalList* list = state.m_pColorSelPals.get();
  if (list == nullptr || list->IsEmpty()) return false;
  // The remainder of the signed division: a negative number stays negative and names no entry.
  const INT wanted = number % INT(list->GetCount());
  for (const tagCOLOR_SELPAL& entry : *list) {
    if (entry.m_byPosition == wanted) {
      color = entry.Color();
      return true;
    }
  }
  return false;
}

}  // namespace kuv
