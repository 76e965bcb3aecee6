#include "kuv/stitch/regionfill/inlay_passes.h"

#include <vector>

#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/stitch_roles.h"
#include "kuv/stitch/dispatch/column_entries.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/inlay_approach.h"
#include "kuv/stitch/regionfill/inlay_records.h"
#include "kuv/stitch/regionfill/inlay_rings.h"
#include "kuv/stitch/regionfill/inlay_runs.h"
#include "kuv/stitch/regionfill/inlay_zigzag.h"

namespace kuv::regionfill {

namespace {

// The generator's travel points.
constexpr BYTE kBandTravelType = 3;

using columnengine::StitchPlace;

POSITION NearestOf(const StitchPointList& list, const tagsu_dPOINT& to) {
  return FindNearestStitch(list, list.GetHeadPosition(), list.GetTailPosition(), to.x, to.y);
}

// Travel from the output's last point to the placement copy's point nearest it, then the ring of the choice.
void RingAfterTravel(const DesignPointList& outline, StitchPointList& placement, const tagGroupParamBlock& region,
                     StitchPointList& out, double step, BYTE choice) {
  if (!out.IsEmpty()) {
    const POSITION nearest = NearestOf(placement, StitchPlace(out.GetTail()));
    if (nearest) AppendTravelPoints(out.GetTail(), placement.GetAt(nearest), out, step);
  }
  if (!outline.IsEmpty()) LayInlayRings(region, outline, out, placement, choice);
}

// The band of one contour from the line generator of geometry kind 4, its line record made by `prepare`.
template <class Prepare>
void GenerateBand(DesignPointList& contour, const tagsu_dBOX& box, const tagsu_dPOINT& e, tagEffectParamBlock& context,
                  StitchPointList& local, Prepare prepare) {
  tagGroupParamBlock line;
  MakeLineRecordFromContour(line, contour.GetHeadPosition(), contour.GetTailPosition(), box, e, contour.GetHead(),
                            contour.GetTail());
  tagStitchParamBlock work;
  prepare(work, line);
  GenerateStitchesKind4(work, context, contour, nullptr, line, local);
}

// The group's points, closed when the group is.
DesignPointList GroupContour(const DesignPointList& outline, const tagGROUP_INFO& group) {
  DesignPointList contour;
  CopyPointListRangeClosed(contour, outline, group);
  return contour;
}

}  // namespace

int LayInlayTackDown(const DesignPointList& outline, StitchPointList& placement, const tagGroupParamBlock& region,
                     tagEffectParamBlock& context, const tagStitchParamBlock& parm, StitchPointList& out) {
  const tagInlayParm& inlay = region.m_Inlay;
  const BYTE stitch = inlay.m_byTackStitch;
  if (stitch == kTackNone) return -1;
  if (inlay.m_byPlacementMode == 1)
    RingAfterTravel(outline, placement, region, out, 10 * inlay.m_dPlacementLength, kPlacementRing);
  if (stitch == kTackRunning) {
    RingAfterTravel(outline, placement, region, out, 10 * inlay.m_dTackRunLength, kRunningRing);
    return 0;
  }
  const tagsu_dBOX box = RegionBox(region);
  for (const tagGROUP_INFO& group : region.m_GroupInfo) {
    const BYTE kind = GroupKindOf(group);
    if (kind != kGroupOuterContour && kind != kGroupHole) continue;
    DesignPointList contour = GroupContour(outline, group);
    LayInlayContourPass(contour, placement, context, parm, {true, false}, out, region, box, tagsu_dPOINT{});
  }
  return 0;
}

int LayInlayCover(const DesignPointList& outline, const StitchPointList& placement, const tagGroupParamBlock& region,
                  tagEffectParamBlock& context, const tagStitchParamBlock& parm, StitchPointList& out) {
  if (outline.IsEmpty()) return -1;
  tagsu_dPOINT e;
  e.x = RegionEndPoint(region).x;
  e.y = RegionEndPoint(region).y;
  const tagsu_dBOX box = RegionBox(region);
  for (const tagGROUP_INFO* group : InlayCoverOrder(region)) {
    DesignPointList contour = GroupContour(outline, *group);
    if (!contour.IsEmpty()) contour.RemoveTail();
    const bool outer = GroupKindOf(*group) == kGroupOuterContour;
    LayInlayContourPass(contour, placement, context, parm, {false, outer}, out, region, box, e);
  }
  return 0;
}

std::vector<const tagGROUP_INFO*> InlayCoverOrder(const tagGroupParamBlock& region) {
  std::vector<const tagGROUP_INFO*> order;
  const tagGROUP_INFO* outer = nullptr;
  for (const tagGROUP_INFO& group : region.m_GroupInfo) {
    const BYTE kind = GroupKindOf(group);
    if (kind == kGroupHole) order.push_back(&group);
    if (kind == kGroupOuterContour && !outer) outer = &group;
  }
  if (outer) order.push_back(outer);
  return order;
}

void LayInlayContourPass(DesignPointList& contour, const StitchPointList& placement, tagEffectParamBlock& context,
                         const tagStitchParamBlock& parm, InlayContourPass pass, StitchPointList& out,
                         const tagGroupParamBlock& region, const tagsu_dBOX& box, const tagsu_dPOINT& e) {
  if (contour.IsEmpty() || out.IsEmpty()) return;
  const tagSTITCH_PT current = out.GetTail();
  const double step = 10 * parm.m_InnerLine.m_dRunLength;  // the object's travel stitch length
  StitchPointList local;
  if (pass.tack)
    MakeInlayTackStitches(contour, parm, box, region, context, local);
  else
    MakeInlayCoverStitches(contour, parm, box, region, context, local, current);

  POSITION start = nullptr;
  if (!pass.outer) {
    start = NearestOf(local, StitchPlace(current));
    if (start) AppendTravelPoints(current, local.GetAt(start), out, step);
  } else {
    const POSITION join = NearestOf(placement, StitchPlace(current));
    if (join) {
      AppendTravelPoints(current, placement.GetAt(join), out, step);
      const POSITION last = NearestOf(placement, e);
      if (last) LayInlayApproachRun(placement, join, out, region, StitchPlace(placement.GetAt(last)));
    }
    start = NearestOf(local, e);
  }
  if (start) AppendStitchRing(out, local, start);
}

int MakeInlayTackStitches(DesignPointList& contour, const tagStitchParamBlock& parm, const tagsu_dBOX& box,
                          const tagGroupParamBlock& region, tagEffectParamBlock& context, StitchPointList& local) {
  if (region.m_Inlay.m_byTackStitch != kTackEStitch) {
    LayInlayZigzag(contour, region, local);
    return 0;
  }
  GenerateBand(contour, box, tagsu_dPOINT{}, context, local, [&](tagStitchParamBlock& work, tagGroupParamBlock& line) {
    PrepareInlayTackBand(work, line, parm, region.m_Inlay);
  });
  return 0;
}

int MakeInlayCoverStitches(DesignPointList& contour, const tagStitchParamBlock& parm, const tagsu_dBOX& box,
                           const tagGroupParamBlock& region, tagEffectParamBlock& context, StitchPointList& local,
                           const tagSTITCH_PT& current) {
  GenerateBand(contour, box, StitchPlace(current), context, local,
               [&](tagStitchParamBlock& work, tagGroupParamBlock& line) {
                 PrepareInlayCoverBand(work, line, parm, region.m_Inlay);
               });
  JoinCoverRuns(local);
  return 0;
}

void JoinCoverRuns(StitchPointList& local) {
  while (!local.IsEmpty() && local.GetHead().role == kBandTravelType) local.RemoveHead();
  std::vector<tagSTITCH_PT> points(local.begin(), local.end());
  size_t travel = 1;
  while (travel < points.size() && points[travel].role != kBandTravelType) ++travel;
  if (travel >= points.size()) return;
  local.RemoveAll();
  for (size_t i = 0; i < travel; ++i) local.AddTail(points[i]);
  if (points.size() >= 2 && points.size() - 2 > travel) {
    for (size_t i = points.size() - 2; points[i].role != kBandTravelType; --i) local.AddTail(points[i]);
  }
}

}  // namespace kuv::regionfill
