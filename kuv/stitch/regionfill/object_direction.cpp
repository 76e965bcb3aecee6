#include "kuv/stitch/regionfill/object_direction.h"

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/point_list_conversions.h"

namespace kuv::regionfill {

void CopyDirectionPoints(const DesignPointList& outline, const tagGroupParamBlock& region, su_CalcList& points) {
  for (const tagGROUP_INFO& group : region.m_GroupInfo) {
    if (GroupKindOf(group) != kGroupDirectionLine) continue;
    for (POSITION at = group.first; at;) {
      const POSITION current = at;
      AppendPointCopy(points, DesignToCalcPoint(outline.GetNext(at)));
      if (current == group.last) break;
    }
  }
}

void TurnDirectionLine(const su_CalcList& points, su_CalcList& out, double angle) {
  if (!points.head || !points.head->next) return;
  const su_CalcPoint& first = *PointOf(points.head);
  su_CalcPoint second = *PointOf(points.head->next);
  TurnPointAbout(second, first, angle);
  AppendPointCopy(out, first);
  AppendPointCopy(out, second);
}

POSITION ObjectDirectionEnd(const DesignPointList& outline, const tagGroupParamBlock& region) {
  for (const tagGROUP_INFO& group : region.m_GroupInfo) {
    if (GroupKindOf(group) != kGroupDirectionLine) continue;
    if (!group.first || group.first == group.last) return nullptr;
    POSITION at = group.first;
    outline.GetNext(at);
    return at;
  }
  return nullptr;
}

void TurnObjectDirection(DesignPointList& outline, const tagGroupParamBlock& region, double angle) {
  const POSITION end = ObjectDirectionEnd(outline, region);
  if (!end) return;
  POSITION first = end;
  outline.GetPrev(first);
  TurnPointAbout(outline.GetAt(end), outline.GetAt(first), angle);
}

void TurnObjectDirectionSetParams(DesignPointList& outline, const tagGroupParamBlock& region, double angle,
                                  tagStitchParamBlock& block, BYTE tipType, double rowSpacing, double stitchLength) {
  TurnObjectDirection(outline, region, angle);
  block.m_Tatami.m_byTipType = tipType;
  block.m_Tatami.m_dSpacing = rowSpacing;
  block.m_Tatami.m_dLength = stitchLength;
}

}  // namespace kuv::regionfill
