#include "kuv/stitch/regionfill/driver_routines.h"

#include <cmath>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/contour_crossings.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/fill_block.h"
#include "kuv/stitch/regionfill/fill_order.h"
#include "kuv/stitch/regionfill/list_release.h"
#include "kuv/stitch/regionfill/point_list_operations.h"
#include "kuv/stitch/regionfill/scan_crossings.h"

namespace kuv::regionfill {

namespace {

void PrepareForRuns(su_CalcList& contour) {
  RemovePointsOfKind6(contour);
  DensifyContour(contour, kContourRunStep);
}

}  // namespace

int CountHoleGroups(const tagGroupParamBlock& region) {
  int count = 0;
  for (const tagGROUP_INFO& group : region.m_GroupInfo) {
    if (GroupKindOf(group) == kGroupHole) ++count;
  }
  return count;
}

void DropStitchesNearTravelEnds(StitchPointList& stitches, double minLength) {
  const double limit = minLength - 0.01;
  POSITION a = stitches.GetHeadPosition();
  while (a) {
    POSITION b = a;
    stitches.GetNext(b);
    if (!b) break;
    const tagSTITCH_PT& pa = stitches.GetAt(a);
    const tagSTITCH_PT& pb = stitches.GetAt(b);
    const bool aTravel = pa.role == kCrossingStitchType;
    const bool bTravel = pb.role == kCrossingStitchType;
    const bool near = std::hypot(pb.x - pa.x, pb.y - pa.y) <= limit;
    if (aTravel && !bTravel && near) {
      POSITION after = b;
      stitches.GetNext(after);
      stitches.RemoveAt(b);
      a = after;
    } else if (!aTravel && bTravel && near) {
      stitches.RemoveAt(a);
      a = b;
    } else {
      a = b;
    }
  }
}

void RemovePointsOfKind6(su_CalcList& points) {
  for (su_CalcNode* node = points.head; node;) {
    su_CalcNode* const next = node->next;
    if (PointOf(node)->pointKind == kCrossingVertexKind) DeletePointAt(node, points);
    node = next;
  }
}

void DensifyContoursForRuns(su_CalcList& outer, std::span<su_CalcList> holes) {
  if (!outer.head) return;
  PrepareForRuns(outer);
  for (su_CalcList& hole : holes) PrepareForRuns(hole);
}

void DeleteFillOrder(su_CalcList& order) {
  for (su_CalcNode* node = order.head; node; node = node->next)
    CalcListDeleteAll(static_cast<su_FillOrderItem*>(node->data)->travel);
  DeleteFillOrderItems(order);
}

void DeleteFillBlocksWithContacts(su_CalcList& blocks) {
  for (su_CalcNode* node = blocks.head; node; node = node->next)
    DeleteBlockContents(*static_cast<su_FillBlock*>(node->data));
  DeleteFillBlocks(blocks);
}

void DeleteHoleLists(std::span<su_CalcList> holes) {
  for (su_CalcList& hole : holes) CalcListDeleteAll(hole);
}

}  // namespace kuv::regionfill
