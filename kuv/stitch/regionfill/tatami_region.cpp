#include "kuv/stitch/regionfill/tatami_region.h"

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/block_building.h"
#include "kuv/stitch/regionfill/block_links.h"
#include "kuv/stitch/regionfill/block_merging.h"
#include "kuv/stitch/regionfill/block_rows.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/crossing_numbering.h"
#include "kuv/stitch/regionfill/driver_routines.h"
#include "kuv/stitch/regionfill/graded_scan_lines.h"
#include "kuv/stitch/regionfill/row_needles.h"
#include "kuv/stitch/regionfill/run_end_passes.h"
#include "kuv/stitch/regionfill/run_output.h"
#include "kuv/stitch/regionfill/scan_crossings.h"
#include "kuv/stitch/regionfill/start_end_rows.h"
#include "kuv/stitch/regionfill/stitch_point_conversion.h"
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

  work.AllocateHoles(CountHoleGroups(region));
  GatherContoursInset(outline, region, work.outer, work.Holes(), offset, inset);
  IndexContours(work.outer, work.Holes());

  GatherDirectionLine(outline, work.direction, region);
  ComputeFillFrame(work.outer, work.direction, work.frame, 1);
  if (effects.m_Degrade.m_bOn)
    LayGradedScanLinesHalf(work.scanRuns, effects, work.scanPoints, work.direction, work.frame, values.rowSpacing);
  else
    LayScanLines(work.frame, work.direction, work.scanPoints, work.scanRuns, values.rowSpacing);

  CrossScanLines(work.outer, work.Holes(), work.scanPoints, work.scanRuns);
  NumberCrossings(work.Holes(), work.scanPoints, work.outer);

  BuildFillBlocks(work.scanRuns, work.blocks);
  MergeStackedBlocks(work.blocks);
  DropIsolatedBlocks(work.blocks);
  BuildPairOutlines(work.blocks);

  FindStartEndRows(work.blocks, work.startPoint, work.endPoint, work.startRow, work.endRow);
  if (work.blocks.head) {
    if (work.order.head) DeleteFillOrder(work.order);
    work.tree.region = work.startRow.block;
    BuildRegionTree(work.blocks, work.startRow.block, work.tree, work.tree);
    EmitTreeFillOrder(work.tree, work.endRow.block, work.order);
  }
  LinkTreeOrder(TreeLinkForm::kTatami, work.tree, work.startRow, work.links, work.blocks, work.order, 1);
  LayBlockRows(work.blocks, work.endRow, work.order, work.points, work.runs);

  if (effects.m_Sawtooth.m_bOn) RandomizeRunEnds(effects, work.runs);
  if (effects.m_ShortStitch.m_bOn) ApplyEdgeLengthPattern(work.runs, effects, values.rowSpacing);
  if (effects.m_Compensate.m_bOn) ExtendRunEnds(effects, work.runs);

  PlaceRowNeedles(work.direction, work.outer, work.points, work.runs, block, values.travelStep, work.references, 0,
                  work.Holes());
}

void FillTatamiRegion(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                      const tagStitchParamBlock& block, StitchPointList& output, BYTE offset, double inset) {
  FillWorkSet work(region);
  if (effects.m_Underlay.m_bOn) {
    LayUnderlayForTatami(outline, region, effects, block, output);
    // The fill goes on from where the underlay left the needle.
    if (!output.IsEmpty()) StitchPtToCalcPoint(output.GetTail(), work.startPoint);
  }
  LayTatamiRuns(outline, region, effects, block, offset, inset, work);
  WriteRunsToStitchList(output, work.runs);
  DropStitchesNearTravelEnds(output, ReadTatamiDriverValues(block).minTravelEnd);
}

}  // namespace kuv::regionfill
