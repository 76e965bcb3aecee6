#include "kuv/stitch/columnengine/sequin_extents.h"

#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/points/design_boxes.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv::columnengine {

namespace {

constexpr int kForms = tagSequinFormTable::kFormCount;
constexpr BYTE kHoleGroup = 1;
// What an extent that comes out 0 or less (or not a number) becomes.
constexpr double kSmallestExtent = 0.2;

// The composite codes and the single form each stands for.
constexpr struct {
  INT code;
  int form;
} kCompositeForms[] = {{0x1001, 11}, {0x1002, 12}, {0x1004, 13}, {0x1008, 14}};

// The box of one form, moved so that the centre of its hole's box is the origin.
tagsu_dBOX FormBox(const tagSequinForm& form) {
  tagsu_dBOX united{};
  tagsu_dPOINT hole{};
  DesignPointList outline;
  for (const tagGROUP_INDEX& group : form.m_Groups) {
    outline.RemoveAll();
    CopyPointListIndexRange(outline, form.m_Points, SlotToOrdinal(group.first), SlotToOrdinal(group.last));
    tagsu_dBOX box{};
    PathToPolylineWithBox(outline, box, 0);
    UnionDoubleBoxes(united, box, united);
    if (GroupKindOf(group) == kHoleGroup) hole = box.centre;
  }
  if (IsBoxEmpty(united)) return united;
  for (tagsu_dPOINT* corner : {&united.min, &united.max, &united.centre}) {
    corner->x -= hole.x;
    corner->y -= hole.y;
  }
  return united;
}

double AtLeastSmallest(double extent) { return extent > 0 ? extent : kSmallestExtent; }

}  // namespace

void GetSequinExtents(const tagGroupParamBlock& geometry, const tagSEQUIN_SCHEME& sequin, su_Sequin& extents) {
  const tagSequinFormTable& table = geometry.m_SequinForms;
  tagsu_dBOX joined{};
  const auto join = [&](int form) {
    const tagsu_dBOX box = FormBox(table.m_Forms[form]);
    UnionDoubleBoxes(joined, box, joined);
  };
  bool composite = false;
  for (const auto& entry : kCompositeForms) {
    if (sequin.iType != entry.code) continue;
    join(entry.form);
    composite = true;
  }
  if (!composite) {
    for (int form = 0; form < kForms; ++form)
      if (sequin.iType & (1 << form)) join(form);
  }
  const bool empty = IsBoxEmpty(joined);
  const double back = empty ? 0 : joined.min.x;   // B
  const double front = empty ? 0 : joined.max.x;  // A
  const double spare = (sequin.dSpacing * 10 - (front - back)) / 2;
  extents.code = sequin.iType;
  extents.before = AtLeastSmallest(spare - back);
  extents.after = AtLeastSmallest(front + spare);
}

}  // namespace kuv::columnengine
