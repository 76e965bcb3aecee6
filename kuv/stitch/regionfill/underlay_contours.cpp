#include "kuv/stitch/regionfill/underlay_contours.h"

#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/object_direction.h"
#include "kuv/stitch/regionfill/point_list_conversions.h"

namespace kuv::regionfill {

namespace {

// The direction line's first point and its last turned about the first.
void TurnedDirection(const DesignPointList& line, DesignPointList& result, double degrees) {
  if (line.IsEmpty()) return;
  const tagsu_dPOINT& first = line.GetHead();
  tagsu_dPOINT last = line.GetTail();
  TurnPointAbout(last, first, degrees * kPi / 180);
  result.AddTail(first);
  result.AddTail(last);
}

}  // namespace

void CopyRegionContours(const DesignPointList& outline, const tagGroupParamBlock& region, DesignPointList& points,
                        GroupIndexList& groups, BYTE turnDirection, double inset, double degrees) {
  for (const tagGROUP_INFO& group : region.m_GroupInfo) {
    DesignPointList contour;
    CopyDesignPointRange(contour, outline, group.first, group.last);
    DesignPointList result;
    switch (GroupKindOf(group)) {
      case kGroupOuterContour: InsetOuterContour(result, contour, inset); break;
      case kGroupHole: OutsetHoleContour(result, contour, inset); break;
      case kGroupDirectionLine:
        if (turnDirection) {
          TurnedDirection(contour, result, degrees);
          break;
        }
        [[fallthrough]];
      default: result.AddTail(&contour); break;
    }
    if (result.IsEmpty()) continue;
    tagGROUP_INFO copy;
    AppendDesignPointList(result, points, copy.first, copy.last);
    copy.flags = group.flags;
    copy.value = group.value;
    groups.AddTail(copy);
  }
}

void CopyRegionContoursInset(const DesignPointList& outline, const tagGroupParamBlock& region, DesignPointList& points,
                             GroupIndexList& groups, double inset) {
  CopyRegionContours(outline, region, points, groups, 0, inset, 0);
}

}  // namespace kuv::regionfill
