#include "kuv/stitch/regionfill/satin_region.h"

#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/block_links.h"
#include "kuv/stitch/regionfill/driver_stages.h"
#include "kuv/stitch/regionfill/pattern_placement.h"
#include "kuv/stitch/regionfill/run_output.h"
#include "kuv/stitch/regionfill/satin_finishing.h"
#include "kuv/stitch/regionfill/satin_rhinestones.h"
#include "kuv/stitch/regionfill/satin_rows.h"
#include "kuv/stitch/regionfill/underlay_layers.h"

namespace kuv::regionfill {

namespace {

enum class SatinForm { kRows, kSequence };

// Both satin drivers: underlay, blocks in tree order, the satin rows (with returns and markers for the sequence),
// output in the satin form, respacing from the fill's start and, for the plain rows, the travel rhinestones.
void FillSatin(SatinForm form, DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
               const tagStitchParamBlock& block, StitchPointList& output) {
  const SatinDriverValues values = ReadSatinDriverValues(block);
  if (values.rowSpacing < 0) return;
  FillWorkSet work(region);
  if (effects.m_Underlay.m_bOn) {
    LayUnderlayForSatin(region, block, outline, effects, output);
    StartAfterUnderlay(output, work);
  }
  const POSITION fillStart = output.GetTailPosition();

  FrontStages stages;
  stages.contours = ContourForm::kOffset;
  stages.scan = form == SatinForm::kRows ? ScanForm::kChecked : ScanForm::kFromBase;
  stages.halfGraded = false;
  stages.numberByContour = true;
  LayTreeOrderedBlocks(outline, region, &effects, stages, values.rowSpacing, work);
  LinkTreeOrder(TreeLinkForm::kSatin, work.tree, work.startRow, work.links, work.blocks, work.order);
  if (form == SatinForm::kRows) {
    LaySatinRows(work.endRow, work.order, work.points, work.runs);
    ApplyRunEndPasses(effects, work.runs, values.rowSpacing);
    const std::optional<MidpointRegionTest> inside = RegionOf(work);
    FinishSatinRuns(block, work.runs, work.points, inside ? &*inside : nullptr);
  } else {
    LaySatinRowsWithReturns(work.endRow, work.order, work.points, work.runs);
    ApplyRunEndPasses(effects, work.runs, values.rowSpacing);
    std::vector<su_PatternShape> shapes;
    std::vector<int> sequence;
    BuildPatternSequence(effects, region, shapes, sequence);
    PlacePatternOnSatinRows(work.points, work.runs, shapes, sequence);
  }
  WriteSatinRunsToStitchList(output, work.runs);
  if (!output.IsEmpty()) RespaceFrom(fillStart, output, values.respacing);
  if (form == SatinForm::kRows && effects.m_RhinestoneSchemes.m_bOn)
    PlaceSatinTravelRhinestones(region, effects, output);
}

}  // namespace

SatinDriverValues ReadSatinDriverValues(const tagStitchParamBlock& block) {
  SatinDriverValues values;
  values.rowSpacing = block.m_Satin.m_dSpacing * 10;
  values.respacing = FillRespacingLength(block);
  return values;
}

void FillSatinRegion(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                     const tagStitchParamBlock& block, StitchPointList& output) {
  FillSatin(SatinForm::kRows, outline, region, effects, block, output);
}

void FillSatinRegionSequence(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                             const tagStitchParamBlock& block, StitchPointList& output) {
  FillSatin(SatinForm::kSequence, outline, region, effects, block, output);
}

}  // namespace kuv::regionfill
