// Old streams knew only plain groups and groups of kind 1.
#include "kuv/geometry/points/group_index_kinds.h"

namespace kuv {

void ResetGroupIndexKinds(GroupIndexList* groups) {
  if (!groups) return;
  for (tagGROUP_INDEX& g : *groups) {
    const BYTE kind = GroupKindOf(g);
    if (kind == kGroupPlain) continue;
    // Kind 1 carries no payload: free the one the old kind owned so that nothing leaks.
    if (kind == kGroupConnection) delete static_cast<tagDirection_Info*>(g.attached);
    if (kind == kGroupReference) delete static_cast<tagGroupPair*>(g.attached);
    if (kind == kGroupConnection || kind == kGroupReference) g.attached = nullptr;
    g.flags = WORD(GroupLowByte(g) | (WORD(kGroupFromShaping) << 8));
  }
}

}  // namespace kuv
