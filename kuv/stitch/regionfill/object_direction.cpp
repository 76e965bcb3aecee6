#include "kuv/stitch/regionfill/object_direction.h"

#include "kuv/geometry/points/planar_primitives.h"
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
  RotatePointAboutCentre(second, first, angle);
  AppendPointCopy(out, first);
  AppendPointCopy(out, second);
}

void TurnObjectDirection(DesignPointList& outline, const tagGroupParamBlock& region, double angle) {
  for (const tagGROUP_INFO& group : region.m_GroupInfo) {
    if (GroupKindOf(group) != kGroupDirectionLine) continue;
    if (!group.first || group.first == group.last) return;
    POSITION at = group.first;
    const tagsu_dPOINT& first = outline.GetNext(at);
    if (at) RotatePointAboutCentre(outline.GetAt(at), first, angle);
    return;
  }
}

void TurnObjectDirectionSetParams(DesignPointList& outline, const tagGroupParamBlock& region, double angle,
                                  tagStitchParamBlock& block, BYTE tipType, double rowSpacing, double stitchLength) {
  TurnObjectDirection(outline, region, angle);
  block.m_Tatami.m_byTipType = tipType;
  block.m_Tatami.m_dSpacing = rowSpacing;
  block.m_Tatami.m_dLength = stitchLength;
}

}  // namespace kuv::regionfill
