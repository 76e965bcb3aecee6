#include "kuv/stitch/regionfill/rhinestone_extents.h"

#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/points/design_boxes.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/form_groups.h"

namespace kuv::regionfill {

namespace {

constexpr int kShapeSlots = tagSequinFormTable::kMoreFormCount;
// What an extent that comes out 0 or less (or not a number) becomes.
constexpr double kSmallestExtent = 0.2;

// The lowest of bits 0 to 7 set in the code; -1 for none.
int ShapeSlotOf(INT code) {
  for (int bit = 0; bit < kShapeSlots; ++bit)
    if (code & (1 << bit)) return bit;
  return -1;
}

double AtLeastSmallest(double extent) { return extent > 0 ? extent : kSmallestExtent; }

}  // namespace

void MakeRhinestoneExtent(const tagGroupParamBlock& input, const tagRHINESTONE_SCHEME& entry, su_Rhinestone& result) {
  tagsu_dBOX united{};
  tagsu_dPOINT anchor{};
  const int slot = ShapeSlotOf(entry.iType);
  if (slot >= 0) {
    const tagSequinForm& form = input.m_SequinForms.m_MoreForms[slot];
    const FormGroups groups(form);
    DesignPointList piece;
    for (const tagGROUP_INDEX& group : groups.list) {
      CopyPointListRange(piece, form.m_Points, group.first, group.last);
      tagsu_dBOX box{};
      PathToPolylineWithBox(piece, box, 0);
      UnionDoubleBoxes(united, box, united);
      if (GroupKindOf(group) == kGroupHole) anchor = box.centre;
    }
  }
  const double minX = united.min.x - anchor.x;
  const double maxX = united.max.x - anchor.x;
  const double spare = (entry.dSpacing * 10 - (maxX - minX)) * 0.5;
  result.code = entry.iType;
  result.before = AtLeastSmallest(spare - minX);
  result.after = AtLeastSmallest(maxX + spare);
}

}  // namespace kuv::regionfill
