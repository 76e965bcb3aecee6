#include "kuv/stitch/columns/fill_columns.h"

#include "kuv/stitch/columnengine/centre_travel_runs.h"
#include "kuv/stitch/columnengine/column_rails.h"
#include "kuv/stitch/columnengine/column_stitch_passes.h"
#include "kuv/stitch/columnengine/column_underlay.h"
#include "kuv/stitch/columnengine/flexible_split.h"
#include "kuv/stitch/columnengine/gradient_density.h"
#include "kuv/stitch/columnengine/point_list_copies.h"
#include "kuv/stitch/columnengine/rail_compensation.h"
#include "kuv/stitch/columnengine/rail_resampling.h"
#include "kuv/stitch/columnengine/rung_insertion.h"
#include "kuv/stitch/columnengine/satin_entry_exit.h"
#include "kuv/stitch/columnengine/sawtooth_edge.h"
#include "kuv/stitch/columnengine/section_pairing.h"
#include "kuv/stitch/columnengine/single_path_rails.h"
#include "kuv/stitch/columnengine/smart_corners.h"
#include "kuv/stitch/columnengine/stitch_list_copies.h"
#include "kuv/stitch/columnengine/tatami_column_legs.h"
#include "kuv/stitch/columnengine/tatami_exit_split.h"
#include "kuv/stitch/columnengine/tatami_path_column.h"
#include "kuv/stitch/columnengine/tatami_rail_needles.h"
#include "kuv/stitch/columnengine/tatami_travel_runs.h"
#include "kuv/stitch/columnengine/texture_column.h"
#include "kuv/stitch/columnengine/two_rail_split.h"
#include "kuv/stitch/columns/column_steps.h"
#include "kuv/stitch/regions/texture_column_split.h"

namespace kuv {
namespace {

using namespace columnengine;
using columns::BuildWidenedPathRails;
using columns::ColumnBaseLength;
using columns::CopyOfPoints;
using columns::WidenedPathRails;
using columns::kUnitsPerMm;

// The tatami row mode that sews every resampled rung; the others sew every second one.
constexpr BYTE kEveryRungRows = 2;


enum class FillKind { Tatami, Texture };

// Kind 4: the column's rows on the widened path, cut at the exit, travel runs always built, decorated (tatami
// only) or grouped, then cleared of short stitches.
void GenerateCentreFill(FillKind fill, const DesignPointList& input, const tagGroupParamBlock& kindRec,
                        const tagEffectParamBlock& settings, const tagStitchParamBlock& parm, StitchPointList& out) {
  if (input.IsEmpty()) return;
  const bool tatami = fill == FillKind::Tatami;
  const double spacing = tatami ? parm.m_Tatami.m_dSpacing : parm.m_Texture.m_dStitchSpacing;
  const double minLength = tatami ? parm.m_Tatami.m_dMinSpacing : parm.m_Texture.m_dMinStep;
  const double base = ColumnBaseLength(settings, spacing);
  WidenedPathRails rails;
  BuildWidenedPathRails(input, kindRec, settings, columns::kDefaultSmoothing, base, rails);
  auto& [side1, side2, kept1, kept2, sampled1, sampled2] = rails;
  StitchPointList column;
  if (tatami) {
    FillTatamiPathColumn(parm, column, side1, side2, settings);
  } else {
    FillTexturePathColumn(settings, parm, side1, side2, column);
  }
  const bool grouped = settings.m_TextureEffect.m_bOn != 0;
  if (grouped) {
    kept1.RemoveAll();
    kept2.RemoveAll();
    CollectRowEndPairs(column, kept1, kept2);
  }

  SatinEntryExit entryExit;
  FindSatinEntryExit(column, input, kindRec, entryExit);
  StitchPointList piece1, piece2, run1, run2;
  SplitTatamiAtExit(entryExit, column, piece1, piece2);
  BuildCentreTravelRuns(sampled1, run1, column, entryExit, 0, sampled2, run2,
                        parm.m_dTravelStitchLength * kUnitsPerMm);
  if (settings.m_Underlay.m_bOn) GenerateColumnUnderlay(settings, sampled1, sampled2, entryExit, run1, base);

  AppendStitchPtList(run1, out);
  if (tatami && (settings.m_SequinSchemes.m_bOn || settings.m_RhinestoneSchemes.m_bOn)) {
    AppendStitchPtList(piece1, out);
    AppendStitchPtList(run2, out);
    AppendStitchPtList(piece2, out);
    if (settings.m_SequinSchemes.m_bOn) {
      ApplySequinSchemeCycle(settings, out);
    } else {
      ApplyRhinestoneSchemeCycle(settings, out);
    }
  } else if (grouped) {
    GroupIndexList legs;
    AppendStitchPtList(piece1, out);
    CollectColumnLegs(out, legs, 0);
    AppendStitchPtList(run2, out);
    AppendStitchPtList(piece2, out);
    CollectColumnLegs(out, legs, 1);
    ApplyFlexibleSplit(legs, kept1, kept2, settings, out);
    TrimLegEnds(legs, out, minLength);  // as stored, not in design units
  } else {
    AppendStitchPtList(piece1, out);
    AppendStitchPtList(run2, out);
    AppendStitchPtList(piece2, out);
  }
  RemoveShortStitches(out, minLength * kUnitsPerMm);
}

void TatamiOnRails(DesignPointList& rail1, DesignPointList& rail2, bool segment, const tagStitchParamBlock& parm,
                   const tagGroupParamBlock& kindRec, const tagEffectParamBlock& settings, StitchPointList& out) {
  const tagTatamiParm& tatami = parm.m_Tatami;
  double base = ColumnBaseLength(settings, tatami.m_dSpacing);
  if (segment && base < 1) base = 1;
  const bool dense = settings.m_Degrade.m_bOn != 0;
  bool rowFlag = !dense && tatami.m_byTipType != kEveryRungRows;

  DesignPointList resampled1, resampled2;
  ResampleRailPair(rail1, resampled1, rail2, resampled2, true, rowFlag, base);
  const DesignPointList kept1 = CopyOfPoints(resampled1);
  const DesignPointList kept2 = CopyOfPoints(resampled2);
  if (settings.m_Compensate.m_bOn) CompensateRails(resampled1, resampled2, settings);
  StitchPointList underlay;
  if (settings.m_Underlay.m_bOn) {
    GenerateTwoRailColumnUnderlay(settings, kindRec, kept1, kept2, parm, underlay, 1, rowFlag ? base / 2 : base);
  }
  if (dense) {
    rowFlag = tatami.m_byTipType != kEveryRungRows;
    ApplyRailGradientDensity(resampled2, resampled1, settings, BYTE(rowFlag));
  }
  rail1.RemoveAll();
  rail2.RemoveAll();
  AppendPointList(resampled2, rail1, true, rowFlag);
  AppendPointList(resampled1, rail2, true, rowFlag);
  if (settings.m_Sawtooth.m_bOn) ApplyRailSawtooth(rail1, rail2, settings);
  if (settings.m_ShortStitch.m_bOn) ShortenCrowdedRungs(rail2, rail1, settings, tatami.m_dSpacing * kUnitsPerMm);

  RailEntryExit entryExit;
  FindRailEntryExit(rail1, kindRec, rail2, entryExit);
  StitchPointList run1, run2;
  BuildTatamiTravelRuns(run1, rail2, rail1, kindRec, run2, entryExit, parm.m_dTravelStitchLength * kUnitsPerMm);
  AppendStitchPtList(settings.m_Underlay.m_bOn ? underlay : run1, out);

  const bool grouped = settings.m_TextureEffect.m_bOn != 0;
  GroupIndexList legs;
  if (grouped) {
    StitchPointList piece1, piece2;
    BuildColumnSatinParts(rail1, rail2, parm, entryExit, 0, piece1, piece2, 1);
    FillTatamiColumnLegs(piece2, legs, piece1, run2, parm, out);
  } else {
    FillTatamiTwoRailColumn(rail1, rail2, resampled2, resampled1, run2, parm, entryExit, out);
  }
  if (settings.m_SequinSchemes.m_bOn) {
    ApplySequinSchemeCycle(settings, out);
  } else if (settings.m_RhinestoneSchemes.m_bOn) {
    ApplyRhinestoneSchemeCycle(settings, out);
  } else if (grouped) {
    ApplyFlexibleSplit(legs, kept1, kept2, settings, out);
    TrimLegEnds(legs, out, tatami.m_dMinSpacing);  // as stored
  }
  RemoveShortStitches(out, tatami.m_dMinSpacing * kUnitsPerMm);
}

// Texture on two rails: entered wherever the column begins, never decorated, the pattern pressed into its legs.
void TextureOnRails(const DesignPointList& rail1, const DesignPointList& rail2, const tagStitchParamBlock& parm,
                    const tagGroupParamBlock& kindRec, const tagEffectParamBlock& settings, StitchPointList& out) {
  const tagTextureParm& texture = parm.m_Texture;
  const double base = ColumnBaseLength(settings, texture.m_dStitchSpacing);
  DesignPointList resampled1, resampled2;
  ResampleRailPair(rail1, resampled1, rail2, resampled2, true, false, base);
  const DesignPointList kept1 = CopyOfPoints(resampled1);
  const DesignPointList kept2 = CopyOfPoints(resampled2);
  if (settings.m_Compensate.m_bOn) CompensateRails(resampled1, resampled2, settings);
  StitchPointList underlay;
  if (settings.m_Underlay.m_bOn) {
    GenerateTwoRailColumnUnderlay(settings, kindRec, kept1, kept2, parm, underlay, 1, base);
  }
  if (settings.m_Degrade.m_bOn) ApplyRailGradientDensity(resampled2, resampled1, settings, 0);
  if (settings.m_Sawtooth.m_bOn) ApplyRailSawtooth(resampled1, resampled2, settings);
  if (settings.m_ShortStitch.m_bOn) {
    ShortenCrowdedRungs(resampled2, resampled1, settings, texture.m_dStitchSpacing * kUnitsPerMm);
  }

  // The object's start and end points are not consulted: with no entry or exit rung there is nothing to travel
  // from, and the column is sewn whole from one end to the other.
  const RailEntryExit entryExit;
  StitchPointList noRun, piece1, piece2;
  BuildColumnSatinParts(resampled1, resampled2, parm, entryExit, 0, piece1, piece2, 1);
  if (settings.m_Underlay.m_bOn) AppendStitchPtList(underlay, out);

  GroupIndexList legs;
  FillTextureTwoRailColumn(legs, out, piece1, noRun, piece2, parm);
  if (settings.m_TextureEffect.m_bOn) ApplyFlexibleSplit(legs, kept1, kept2, settings, out);
  ApplyTextureToColumnStitches(parm, out, legs);
  const double minLength = texture.m_dMinStep * kUnitsPerMm;
  TrimLegEnds(legs, out, minLength);
  RemoveShortStitches(out, minLength);
}

}  // namespace

void GenerateTatamiCentreColumn(tagEffectParamBlock& settings, DesignPointList& input, tagGroupParamBlock& kindRec,
                                tagStitchParamBlock& parm, StitchPointList& out) {
  GenerateCentreFill(FillKind::Tatami, input, kindRec, settings, parm, out);
}

void GenerateTextureCentreColumn(tagEffectParamBlock& settings, DesignPointList& input, tagGroupParamBlock& kindRec,
                                 tagStitchParamBlock& parm, StitchPointList& out) {
  GenerateCentreFill(FillKind::Texture, input, kindRec, settings, parm, out);
}

void GenerateTatamiRailColumn(tagStitchParamBlock& parm, StitchPointList& out, DesignPointList& input,
                              tagGroupParamBlock& kindRec, tagEffectParamBlock& settings, INT columnInt) {
  DesignPointList rail1, rail2;
  columns::TakeTwoRails(columnInt, kindRec, input, rail1, rail2);
  TatamiOnRails(rail1, rail2, false, parm, kindRec, settings, out);
}

void GenerateTextureRailColumn(INT columnInt, tagEffectParamBlock& settings, DesignPointList& input,
                               tagGroupParamBlock& kindRec, tagStitchParamBlock& parm, StitchPointList& out) {
  DesignPointList rail1, rail2;
  columns::TakeTwoRails(columnInt, kindRec, input, rail1, rail2);
  TextureOnRails(rail1, rail2, parm, kindRec, settings, out);
}

void GenerateTatamiRailSegment(tagStitchParamBlock& parm, StitchPointList& out, tagGroupParamBlock& kindRec,
                               tagEffectParamBlock& settings, DesignPointList& rail1, DesignPointList& rail2) {
  TatamiOnRails(rail1, rail2, true, parm, kindRec, settings, out);
}

void GenerateTextureRailSegment(tagEffectParamBlock& settings, DesignPointList& rail2, tagGroupParamBlock& kindRec,
                                tagStitchParamBlock& parm, StitchPointList& out, DesignPointList& rail1) {
  TextureOnRails(rail1, rail2, parm, kindRec, settings, out);
}

}  // namespace kuv
