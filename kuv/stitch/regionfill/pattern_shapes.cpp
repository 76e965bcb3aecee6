#include "kuv/stitch/regionfill/pattern_shapes.h"

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/form_groups.h"
#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/point_geometry.h"

namespace kuv::regionfill {

namespace {

constexpr INT kEndOfPatterns = -1;

}  // namespace

void BuildPatternSequence(const tagEffectParamBlock& effects, const tagGroupParamBlock& forms,
                          std::vector<su_PatternShape>& shapes, std::vector<int>& sequence) {
  shapes.clear();
  sequence.clear();
  for (const tagSEQUIN_SCHEME* entry : effects.m_SequinSchemes.m_Schemes) {
    if (entry->iType == kEndOfPatterns) break;
    int number = 0;
    while (number < int(shapes.size()) && shapes[size_t(number)].type != entry->iType) ++number;
    if (number == int(shapes.size())) {
      if (number >= tagSequinFormTable::kFormCount) continue;
      BuildPatternShape(forms, number, *entry, shapes.emplace_back());
    }
    sequence.push_back(number);
  }
}

int BuildPatternShape(const tagGroupParamBlock& forms, int k, const tagSEQUIN_SCHEME& entry, su_PatternShape& shape) {
  const tagSequinForm& form = forms.m_SequinForms.m_Forms[k];
  const FormGroups groups(form);
  OwnedCalcList<> outer;
  OwnedCalcList<> inner;
  for (const tagGROUP_INDEX& group : groups.list) {
    const BYTE kind = GroupKindOf(group);
    if (kind == kGroupOuterContour) AppendGroupContour(form.m_Points, group.first, group.last, outer.list);
    if (kind == kGroupHole) AppendGroupContour(form.m_Points, group.first, group.last, inner.list);
  }
  su_CalcBox outerBox;
  su_CalcBox innerBox;
  GetPointListBox(outer.list, outerBox);
  GetPointListBox(inner.list, innerBox);

  const double margin = entry.dThreadExtend * 10;
  const double x0 = outerBox.min.x - margin;
  const double x1 = outerBox.max.x + margin;
  shape.type = entry.iType;
  shape.anchorX = innerBox.centre.x;
  shape.anchorY = innerBox.centre.y;
  shape.afterExtent = x1 - shape.anchorX;
  shape.beforeExtent = shape.anchorX - x0;
  shape.width = x1 - x0;
  shape.height = (outerBox.max.y + margin) - (outerBox.min.y - margin);
  shape.spacing = entry.dSpacing * 10 * 0.5;
  if (shape.spacing == 0) shape.spacing = shape.afterExtent;
  return 1;
}

}  // namespace kuv::regionfill
