#include "kuv/stitch/regionfill/driver_stages.h"

#include "kuv/geometry/paths/stitch_resampling.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/block_building.h"
#include "kuv/stitch/regionfill/block_merging.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/crossing_numbering.h"
#include "kuv/stitch/regionfill/driver_routines.h"
#include "kuv/stitch/regionfill/fill_order.h"
#include "kuv/stitch/regionfill/graded_scan_lines.h"
#include "kuv/stitch/regionfill/run_end_passes.h"
#include "kuv/stitch/regionfill/scan_crossings.h"
#include "kuv/stitch/regionfill/start_end_rows.h"
#include "kuv/stitch/regionfill/stitch_point_conversion.h"

namespace kuv::regionfill {

namespace {

void LayUniformScanLines(ScanForm form, double spacing, FillWorkSet& work) {
  switch (form) {
    case ScanForm::kPlain: LayScanLines(work.frame, work.direction, work.scanPoints, work.scanRuns, spacing); break;
    case ScanForm::kChecked:
      LayScanLinesChecked(work.frame, work.direction, work.scanPoints, work.scanRuns, spacing);
      break;
    case ScanForm::kFromBase:
      LayScanLinesFromBase(work.frame, work.direction, work.scanPoints, work.scanRuns, spacing);
      break;
    case ScanForm::kExtended:
      LayScanLinesExtended(work.frame, work.direction, work.scanPoints, work.scanRuns, 0, spacing, 0);
      break;
  }
}

}  // namespace

void LayTreeOrderedBlocks(const DesignPointList& outline, const tagGroupParamBlock& region,
                          const tagEffectParamBlock* effects, const FrontStages& stages, double rowSpacing,
                          FillWorkSet& work) {
  work.AllocateHoles(CountHoleGroups(region));
  if (stages.contours == ContourForm::kInset)
    GatherContoursInset(outline, region, work.outer, work.Holes(), stages.offset, stages.inset);
  else
    GatherContoursOffset(outline, region, work.outer, work.Holes(), stages.offset, stages.inset);
  IndexContours(work.outer, work.Holes());

  GatherDirectionLine(outline, work.direction, region);
  ComputeFillFrame(work.outer, work.direction, work.frame, 1);
  if (effects && effects->m_Degrade.m_bOn) {
    if (stages.halfGraded)
      LayGradedScanLinesHalf(work.scanRuns, *effects, work.scanPoints, work.direction, work.frame, rowSpacing);
    else
      LayGradedScanLines(work.scanRuns, *effects, work.scanPoints, work.direction, work.frame, rowSpacing);
  } else {
    LayUniformScanLines(stages.scan, rowSpacing, work);
  }

  CrossScanLines(work.outer, work.Holes(), work.scanPoints, work.scanRuns);
  OrderCrossingBlocks(work, stages.numberByContour, true);
}

void OrderCrossingBlocks(FillWorkSet& work, bool numberByContour, bool dropIsolated) {
  if (numberByContour)
    NumberCrossingsByContour(work.Holes(), work.scanPoints, work.outer);
  else
    NumberCrossings(work.Holes(), work.scanPoints, work.outer);

  BuildFillBlocks(work.scanRuns, work.blocks);
  MergeStackedBlocks(work.blocks);
  if (dropIsolated) DropIsolatedBlocks(work.blocks);
  BuildPairOutlines(work.blocks);

  FindStartEndRows(work.blocks, work.startPoint, work.endPoint, work.startRow, work.endRow);
  if (work.blocks.head) {
    if (work.order.head) DeleteFillOrder(work.order);
    work.tree.region = work.startRow.block;
    BuildRegionTree(work.blocks, work.startRow.block, work.tree, work.tree);
    EmitTreeFillOrder(work.tree, work.endRow.block, work.order);
  }
}

std::optional<MidpointRegionTest> RegionOf(FillWorkSet& work) {
  if (!work.outer.head) return std::nullopt;
  return std::optional<MidpointRegionTest>(std::in_place, work.outer, work.Holes());
}

void ApplyRunEndPasses(const tagEffectParamBlock& effects, su_CalcList& runs, double lineStep) {
  if (effects.m_Sawtooth.m_bOn) RandomizeRunEnds(effects, runs);
  if (effects.m_ShortStitch.m_bOn) ApplyEdgeLengthPattern(runs, effects, lineStep);
  if (effects.m_Compensate.m_bOn) ExtendRunEnds(effects, runs);
}

void StartAfterUnderlay(const StitchPointList& output, FillWorkSet& work) {
  if (!output.IsEmpty()) StitchPtToCalcPoint(output.GetTail(), work.startPoint);
}

double FillRespacingLength(const tagStitchParamBlock& block) { return block.m_Tatami.m_dLength * 10 + 5; }

void RespaceFrom(POSITION from, StitchPointList& output, double length) {
  SplitStitchesToLength(from ? from : output.GetHeadPosition(), output, length);
}

}  // namespace kuv::regionfill
