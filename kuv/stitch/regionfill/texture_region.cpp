#include "kuv/stitch/regionfill/texture_region.h"

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/block_links.h"
#include "kuv/stitch/regionfill/block_rows.h"
#include "kuv/stitch/regionfill/driver_routines.h"
#include "kuv/stitch/regionfill/driver_stages.h"
#include "kuv/stitch/regionfill/run_output.h"
#include "kuv/stitch/regionfill/texture_stages.h"
#include "kuv/stitch/regionfill/underlay_layers.h"

namespace kuv::regionfill {

TextureDriverValues ReadTextureDriverValues(const tagStitchParamBlock& block) {
  const tagTextureParm& texture = block.m_Texture;
  TextureDriverValues values;
  values.rowSpacing = texture.m_dStitchSpacing * 10 * 0.5;
  values.gridStep = texture.m_dStitchLength * 10;
  values.rowShift = values.gridStep * (1 - texture.m_dOffset);
  values.travelStep = block.m_InnerLine.m_dRunLength * 10;
  values.minTravelEnd = texture.m_dMinStep * 10;
  values.rowMode = texture.m_byType;
  return values;
}

void FillTexture(tagGroupParamBlock& region, DesignPointList& outline, tagEffectParamBlock& effects,
                 const tagStitchParamBlock& block, StitchPointList& output) {
  const TextureDriverValues values = ReadTextureDriverValues(block);
  if (values.rowSpacing < 0) return;
  FillWorkSet work(region);
  if (effects.m_Underlay.m_bOn) {
    LayUnderlayForOther(block, region, outline, effects, output);
    StartAfterUnderlay(output, work);
  }
  FrontStages stages;
  stages.contours = ContourForm::kOffset;
  stages.scan = ScanForm::kExtended;
  stages.halfGraded = false;
  LayTreeOrderedBlocks(outline, region, &effects, stages, values.rowSpacing, work);
  LinkTreeOrder(TreeLinkForm::kTexture, work.tree, work.startRow, work.links, work.blocks, work.order);
  LayTextureBlockRows(work.endRow, work.order, work.points, work.runs);
  ApplyRunEndPasses(effects, work.runs, values.rowSpacing);

  const std::optional<MidpointRegionTest> inside = RegionOf(work);
  PlaceTextureNeedles(work.references, work.points, work.runs, values.rowMode, values.gridStep, values.travelStep,
                      values.rowShift, inside ? &*inside : nullptr);
  LayTextureMotifs(block, work.outer, values.rowMode, work.points, work.runs, work.direction, work.frame);

  WriteRunsToStitchList(output, work.runs);
  DropStitchesNearTravelEnds(output, values.minTravelEnd);
}

}  // namespace kuv::regionfill
