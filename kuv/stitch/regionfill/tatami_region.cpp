#include "kuv/stitch/regionfill/tatami_region.h"

#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/block_links.h"
#include "kuv/stitch/regionfill/block_rows.h"
#include "kuv/stitch/regionfill/driver_routines.h"
#include "kuv/stitch/regionfill/driver_stages.h"
#include "kuv/stitch/regionfill/pattern_placement.h"
#include "kuv/stitch/regionfill/row_needles.h"
#include "kuv/stitch/regionfill/run_output.h"
#include "kuv/stitch/regionfill/underlay_layers.h"

namespace kuv::regionfill {

namespace {

constexpr double kSmallestRowSpacing = 0.001;
constexpr double kFallbackRowSpacing = 0.4;

}  // namespace

TatamiDriverValues ReadTatamiDriverValues(const tagStitchParamBlock& block) {
  const double spacing = block.m_Tatami.m_dSpacing;
  TatamiDriverValues values;
  values.rowSpacing = (spacing >= kSmallestRowSpacing ? spacing : kFallbackRowSpacing) * 10 * 0.5;
  values.travelStep = block.m_InnerLine.m_dRunLength * 10;
  values.minTravelEnd = block.m_Tatami.m_dMinSpacing * 10;
  return values;
}

void LayTatamiRuns(const DesignPointList& outline, const tagGroupParamBlock& region, const tagEffectParamBlock& effects,
                   const tagStitchParamBlock& block, BYTE offset, double inset, FillWorkSet& work) {
  const TatamiDriverValues values = ReadTatamiDriverValues(block);
  FrontStages stages;
  stages.offset = offset;
  stages.inset = inset;
  LayTreeOrderedBlocks(outline, region, &effects, stages, values.rowSpacing, work);
  LinkTreeOrder(TreeLinkForm::kTatami, work.tree, work.startRow, work.links, work.blocks, work.order, 1);
  LayBlockRows(work.blocks, work.endRow, work.order, work.points, work.runs);
  ApplyRunEndPasses(effects, work.runs, values.rowSpacing);
  PlaceRowNeedles(work.direction, work.outer, work.points, work.runs, block, values.travelStep, work.references, 0,
                  work.Holes());
}

void FillTatamiRegion(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                      const tagStitchParamBlock& block, StitchPointList& output, BYTE offset, double inset) {
  FillWorkSet work(region);
  if (effects.m_Underlay.m_bOn) {
    LayUnderlayForTatami(outline, region, effects, block, output);
    StartAfterUnderlay(output, work);
  }
  LayTatamiRuns(outline, region, effects, block, offset, inset, work);
  WriteRunsToStitchList(output, work.runs);
  DropStitchesNearTravelEnds(output, ReadTatamiDriverValues(block).minTravelEnd);
}

void FillTatamiRegionSequence(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                              const tagStitchParamBlock& block, StitchPointList& output) {
  const double rowSpacing = block.m_Tatami.m_dSpacing * 10 * 0.5;
  if (rowSpacing < 0) return;
  FillWorkSet work(region);
  const INT_PTR before = output.GetCount();
  if (effects.m_Underlay.m_bOn) {
    LayUnderlayForTatami(outline, region, effects, block, output);
    StartAfterUnderlay(output, work);
  }
  const bool underlaid = output.GetCount() > before;
  const POSITION fillStart = output.GetTailPosition();

  FrontStages stages;
  stages.scan = ScanForm::kFromBase;
  LayTreeOrderedBlocks(outline, region, &effects, stages, rowSpacing, work);
  LinkTreeOrder(TreeLinkForm::kTatami, work.tree, work.startRow, work.links, work.blocks, work.order, 1);
  LayBlockRows(work.blocks, work.endRow, work.order, work.points, work.runs);
  ApplyRunEndPasses(effects, work.runs, rowSpacing);
  std::vector<su_PatternShape> shapes;
  std::vector<int> sequence;
  BuildPatternSequence(effects, region, shapes, sequence);
  const std::optional<MidpointRegionTest> inside = RegionOf(work);
  PlacePatternOnRows(work.runs, work.points, shapes, sequence, inside ? &*inside : nullptr);
  WriteRunsToStitchList(output, work.runs);
  if (underlaid) RespaceFrom(fillStart, output, FillRespacingLength(block));
}

}  // namespace kuv::regionfill
