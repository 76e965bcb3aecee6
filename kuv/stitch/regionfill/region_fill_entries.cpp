#include "kuv/stitch/regionfill/region_fill_entries.h"

#include "kuv/geometry/fills/region_line_fill.h"
#include "kuv/geometry/paths/stitch_resampling.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/direction_bending.h"
#include "kuv/stitch/regionfill/direction_crossings.h"
#include "kuv/stitch/regionfill/satin_region.h"
#include "kuv/stitch/regionfill/tatami_region.h"
#include "kuv/stitch/regionfill/texture_region.h"
#include "kuv/stitch/sequins/sequin_tack_expansion.h"

namespace kuv::regionfill {

namespace {

bool IsPatternSequenceOn(const tagEffectParamBlock& effects) { return effects.m_SequinSchemes.m_bOn != 0; }

// Sub-modes 1 to 3 leave the filling to others.
bool FillsFromContours(const tagGroupParamBlock& region) {
  const BYTE mode = RegionSubMode(region);
  return mode == kSubModeContours || mode > kSubModeDirectionPrep;
}

// The satin record's automatic split of the long travel stitches.
void SplitTravel(const tagStitchParamBlock& block, StitchPointList& output) {
  const tagSatinParm& satin = block.m_Satin;
  if (satin.m_bAutoSplit) SplitMarkedStitches(output, satin.m_dSplitLength * 10, satin.m_dRandom);
}

}  // namespace

BYTE RegionSubMode(const tagGroupParamBlock& region) { return BYTE(region.m_nMidlineTail); }

int FillRegionSatin(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                    const tagStitchParamBlock& block, StitchPointList& output) {
  if (IsPatternSequenceOn(effects)) return FillRegionSatinSequence(outline, region, effects, block, output);
  return FillRegionSatinRows(outline, region, effects, block, output);
}

int FillRegionSatinRows(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                        const tagStitchParamBlock& block, StitchPointList& output) {
  if (FillsFromContours(region)) FillSatinRegion(outline, region, effects, block, output);
  SplitTravel(block, output);
  return 1;
}

int FillRegionSatinSequence(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                            const tagStitchParamBlock& block, StitchPointList& output) {
  output.RemoveAll();
  FillSatinRegionSequence(outline, region, effects, block, output);
  if (!output.IsEmpty()) PostProcessStitchList(output, effects);
  return 1;
}

int FillRegionSatinByFlag(tagDocEditState*, DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock&,
                          const tagStitchParamBlock& block, StitchPointList& output) {
  LineFillValues values;
  LineFillValuesOf(block, kLineFillSatinRegion, values);
  // The line fill replaces what its list holds; this entry keeps what the output held.
  StitchPointList filled;
  LineFillContext context;
  FillRegionWithLineValues(filled, context, outline, region.m_GroupInfo, values, kLineFillSatinRegion);
  output.AddTail(&filled);
  SplitTravel(block, output);
  return 1;
}

int FillRegionTatami(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                     const tagStitchParamBlock& block, StitchPointList& output) {
  if (IsPatternSequenceOn(effects)) {
    FillRegionTatamiSequence(outline, region, effects, block, output);
    return 0;
  }
  switch (RegionSubMode(region)) {
    case kSubModeDirection: FillTatamiAlongPath(outline, region, effects, block, output); break;
    case kSubModeOutside: break;
    case kSubModeDirectionPrep: BuildDirectionCrossings(outline, region); break;
    default: FillTatamiRegion(outline, region, effects, block, output, 0, 0); break;
  }
  return 0;
}

int FillRegionTatamiSequence(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                             const tagStitchParamBlock& block, StitchPointList& output) {
  output.RemoveAll();
  FillTatamiRegionSequence(outline, region, effects, block, output);
  if (!output.IsEmpty()) PostProcessStitchList(output, effects);
  return 1;
}

int FillRegionTexture(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                      const tagStitchParamBlock& block, StitchPointList& output) {
  output.RemoveAll();
  if (FillsFromContours(region)) FillTexture(region, outline, effects, block, output);
  return 0;
}

}  // namespace kuv::regionfill
