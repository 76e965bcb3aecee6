#include "kuv/stitch/regionfill/inlay_fill.h"

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/stitch/regionfill/inlay_passes.h"
#include "kuv/stitch/regionfill/inlay_records.h"
#include "kuv/stitch/regionfill/inlay_rings.h"
#include "kuv/stitch/regionfill/inlay_runs.h"

namespace kuv::regionfill {

namespace {

constexpr int kColorChangeCode = 3;
constexpr int kStopCode = 15;
constexpr BYTE kNumberedColorChange = 10;

}  // namespace

int FillRegionInlay(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& context,
                    const tagStitchParamBlock& parm, StitchPointList& out) {
  out.RemoveAll();
  StitchPointList placement;
  const tagsu_dBOX box = RegionBox(region);
  tagsu_dPOINT pivot;
  pivot.x = (box.min.x + box.max.x) / 2;
  pivot.y = box.min.y;
  if (!outline.IsEmpty()) LayInlayRings(region, outline, out, placement, kPlacementRing);
  AddInlayFrameOut(true, out, region, pivot);
  LayInlayTackDown(outline, placement, region, context, parm, out);
  AddInlayFrameOut(false, out, region, pivot);
  LayInlayCover(outline, placement, region, context, parm, out);
  NumberInlayColorChanges(region, out);
  return 0;
}

void AddInlayFrameOut(bool afterPlacement, StitchPointList& out, const tagGroupParamBlock& region,
                      const tagsu_dPOINT& pivot) {
  if (out.IsEmpty()) return;
  const tagInlayParm& inlay = region.m_Inlay;
  const BYTE action = afterPlacement ? inlay.m_byPlacementFrameOut : inlay.m_byTackFrameOut;
  const double step = 10 * (afterPlacement ? inlay.m_dPlacementLength : inlay.m_dTackRunLength);
  if (afterPlacement &&
      (inlay.m_byPlacementFrameOut == kFrameOutColorChange || inlay.m_byTackFrameOut == kFrameOutColorChange)) {
    tagSTITCH_PT head = out.GetHead();
    SetStitchFuncCode(&head, kColorChangeCode);
    out.AddHead(head);
  }
  if (action == kFrameOutNone) return;
  tagsu_dPOINT frameOut;
  frameOut.x = pivot.x + 10 * inlay.m_dFrameOutX;
  frameOut.y = pivot.y - 10 * inlay.m_dFrameOutY;
  const tagSTITCH_PT& last = out.GetTail();
  tagsu_dPOINT from;
  from.x = last.x;
  from.y = last.y;
  AppendTravelPoints(from, frameOut, out, step);
  tagSTITCH_PT copy = out.GetTail();
  SetStitchFuncCode(&copy, action == kFrameOutColorChange ? kColorChangeCode : kStopCode);
  out.AddTail(copy);
}

void NumberInlayColorChanges(const tagGroupParamBlock& region, StitchPointList& out) {
  INT number = RegionColorIndex(region);
  for (POSITION at = out.GetTailPosition(); at;) {
    tagSTITCH_PT& stitch = out.GetPrev(at);
    if (GetStitchFuncCode(&stitch) != kColorChangeCode) continue;
    ++number;
    stitch.role = kNumberedColorChange;
    stitch.color = BYTE(number);
  }
}

}  // namespace kuv::regionfill
