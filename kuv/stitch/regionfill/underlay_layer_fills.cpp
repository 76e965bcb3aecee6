#include "kuv/stitch/regionfill/underlay_layer_fills.h"

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/block_links.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/contour_runs.h"
#include "kuv/stitch/regionfill/driver_routines.h"
#include "kuv/stitch/regionfill/driver_stages.h"
#include "kuv/stitch/regionfill/run_output.h"

namespace kuv::regionfill {

namespace {

constexpr double kFallbackLayerSpacing = 8;

double RespacingLength(const tagStitchParamBlock& block) { return block.m_Tatami.m_dLength * 10; }

// The direct layers sew only the contours: the blocks, their order and links would lay nothing they use.
void LayDirectContours(const DesignPointList& outline, const tagGroupParamBlock& region,
                       const tagStitchParamBlock& block, StitchPointList& output, double inset) {
  FillWorkSet work(region);
  const POSITION layerStart = output.GetTailPosition();
  work.AllocateHoles(CountHoleGroups(region));
  GatherContoursOffset(outline, region, work.outer, work.Holes(), 1, inset);
  LayContourRunsDirect(work.outer, work.Holes(), work.points, work.runs);
  // Every run is a row run, so the plain and the satin output form write the same points.
  WriteRunsToStitchList(output, work.runs);
  RespaceFrom(layerStart, output, RespacingLength(block));
}

}  // namespace

double UnderlayLayerSpacing(const tagStitchParamBlock& block) {
  const double spacing = block.m_Tatami.m_dSpacing;
  return spacing > 0 ? spacing * 10 : kFallbackLayerSpacing;
}

void LayUnderlayTextureLayer(const DesignPointList& outline, const tagGroupParamBlock& region,
                             const tagStitchParamBlock& block, StitchPointList& output, double inset) {
  LayDirectContours(outline, region, block, output, inset);
}

void LayUnderlayDirectContourLayer(const DesignPointList& outline, const tagGroupParamBlock& region,
                                   const tagStitchParamBlock& block, StitchPointList& output, double inset) {
  LayDirectContours(outline, region, block, output, inset);
}

void LayUnderlayContourLayer(const DesignPointList& outline, const tagGroupParamBlock& region,
                             const tagStitchParamBlock& block, StitchPointList& output, double inset) {
  FillWorkSet work(region);
  const POSITION layerStart = output.GetTailPosition();
  FrontStages stages;
  stages.offset = 1;
  stages.inset = inset;
  stages.scan = ScanForm::kFromBase;
  LayTreeOrderedBlocks(outline, region, nullptr, stages, UnderlayLayerSpacing(block), work);
  LinkTreeOrder(TreeLinkForm::kTatami, work.tree, work.startRow, work.links, work.blocks, work.order, 0);
  const ContourTravel travel(work.blocks, work.tree);
  LayContourRuns(work.outer, work.Holes(), travel, work.points, work.runs);
  WriteRunsToStitchList(output, work.runs);
  RespaceFrom(layerStart, output, RespacingLength(block));
}

}  // namespace kuv::regionfill
