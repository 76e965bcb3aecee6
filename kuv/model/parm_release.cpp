#include "kuv/model/parm_release.h"

#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/parm_set.h"
#include "kuv/model/parm/record_slots.h"

namespace kuv {

void FreeKindRecordData(tagStitchParmSet* set) {
  if (!set) return;
  for (const ParmSlot slot : StyleSlots(set->m_byInputStyle)) {
    WithSlotMember(slot, [set](auto member) { (set->*member).reset(); });
  }
}

void FreeDefaultParmSets(tagStitchParmDefaultTable* table) {
  if (!table) return;
  for (tagStitchParmSet& set : table->m_Sets) FreeKindRecordData(&set);
}

}  // namespace kuv
