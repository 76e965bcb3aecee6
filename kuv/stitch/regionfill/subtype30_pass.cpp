#include "kuv/stitch/regionfill/subtype30_pass.h"

#include "kuv/model/editstate.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/integer_rows.h"

namespace kuv::regionfill {

int FillRegionSubtype30(tagDocEditState* object, const DesignPointList& outline, const tagGroupParamBlock& groups) {
  if (!object) return 0;
  const OutlineNodes nodes(outline);
  RowFillBox box;
  tagsu_dPOINT direction[2] = {};
  BYTE hasDirection = 0;
  for (const tagGROUP_INFO& group : groups.m_GroupInfo) {
    if (!nodes.Holds(group)) continue;
    if (GroupKindOf(group) == kGroupDirectionLine) {
      direction[0] = outline.GetAt(group.first);
      direction[1] = outline.GetAt(group.last);
      hasDirection = 1;
      continue;
    }
    box.Add(ExpandGroupPolyline(outline, group));
  }

  object->m_bHasDirectionLine = hasDirection;
  for (int i = 0; i < 2; ++i) {
    object->m_ptDirectionLine[i] = direction[i];
    object->m_ptDirection[i] = {direction[i].x - box.minX, direction[i].y - box.minY};
    object->m_ptReference[i].x -= box.minX;
    object->m_ptReference[i].y -= box.minY;
  }
  return 0;
}

}  // namespace kuv::regionfill
