#include "kuv/stitch/columns/satin_columns.h"

#include <utility>

#include "kuv/geometry/columns/centre_path_satin.h"
#include "kuv/geometry/columns/direction_line_matching.h"
#include "kuv/geometry/paths/stitch_resampling.h"
#include "kuv/model/column_paths.h"
#include "kuv/model/globals.h"
#include "kuv/stitch/columnengine/centre_travel_runs.h"
#include "kuv/stitch/columnengine/column_rails.h"
#include "kuv/stitch/columnengine/column_underlay.h"
#include "kuv/stitch/columnengine/flexible_split.h"
#include "kuv/stitch/columnengine/gradient_density.h"
#include "kuv/stitch/columnengine/point_list_copies.h"
#include "kuv/stitch/columnengine/rail_compensation.h"
#include "kuv/stitch/columnengine/rung_insertion.h"
#include "kuv/stitch/columnengine/satin_decorations.h"
#include "kuv/stitch/columnengine/satin_entry_exit.h"
#include "kuv/stitch/columnengine/satin_leg_repeats.h"
#include "kuv/stitch/columnengine/satin_zigzag.h"
#include "kuv/stitch/columnengine/sawtooth_edge.h"
#include "kuv/stitch/columnengine/section_pairing.h"
#include "kuv/stitch/columnengine/single_path_rails.h"
#include "kuv/stitch/columnengine/smart_corners.h"
#include "kuv/stitch/columnengine/stitch_list_copies.h"
#include "kuv/stitch/columnengine/twin_rail_rungs.h"
#include "kuv/stitch/columnengine/two_rail_split.h"
#include "kuv/stitch/columns/column_steps.h"

namespace kuv {
namespace {

using namespace columnengine;
using columns::BuildWidenedPathRails;
using columns::ColumnBaseLength;
using columns::CopyOfPoints;
using columns::WidenedPathRails;
using columns::kUnitsPerMm;

constexpr double kFlatTolerance = 0.4;
constexpr int kTableSize = 11;
// Older designs got the two-rail underlay without its switch; so do designs whose zigzag underlay is not sewn
// before the edge run.
constexpr double kUnderlaySwitchVersion = 2.93;

// The list sewn first, then the column's two parts with the travel run between them, decorated or grouped as the
// effects ask.
struct SatinParts {
  StitchPointList first;
  StitchPointList piece1;
  StitchPointList run2;
  StitchPointList piece2;
};

void EmitSatin(const SatinParts& parts, const tagGroupParamBlock& kindRec, const tagEffectParamBlock& settings,
               const DesignPointList& kept1, const DesignPointList& kept2, StitchPointList& out) {
  AppendStitchPtList(parts.first, out);
  if (settings.m_SequinSchemes.m_bOn) {
    DecorateSatinWithSequins(parts.run2, parts.piece2, parts.piece1, kindRec, settings, out);
  } else if (settings.m_RhinestoneSchemes.m_bOn) {
    DecorateSatinWithRhinestones(parts.run2, parts.piece2, parts.piece1, kindRec, settings, out);
  } else if (settings.m_TextureEffect.m_bOn) {
    GroupIndexList legs;
    AppendStitchPtList(parts.piece1, out);
    CollectColumnLegs(out, legs, 0);
    AppendStitchPtList(parts.run2, out);
    AppendStitchPtList(parts.piece2, out);
    CollectColumnLegs(out, legs, 1);
    ApplyFlexibleSplit(legs, kept1, kept2, settings, out);
  } else {
    AppendStitchPtList(parts.piece1, out);
    AppendStitchPtList(parts.run2, out);
    AppendStitchPtList(parts.piece2, out);
  }
}

void SplitLongSatinStitches(const tagSatinParm& satin, StitchPointList& out) {
  if (satin.m_bAutoSplit) SplitMarkedStitches(out, satin.m_dSplitLength * kUnitsPerMm, satin.m_dRandom);
}


// The centre-path satin of the width-path mode: its points as plain stitches.
void EmitWidthPathSatin(const DesignPointList& input, const tagGroupParamBlock& kindRec,
                        const tagEffectParamBlock& settings, StitchPointList& out) {
  DesignPointList flat;
  PathToFlatPolyline(flat, input, kindRec.m_byFlags[kGeometryClosedFlag], kFlatTolerance);
  tagCentrePathSettings centrePath;
  centrePath.bEnabled = settings.m_AngleEffect.m_bNewCorner;
  centrePath.dCornerAngle = settings.m_AngleEffect.m_dMiterAngle;
  DesignPointList points;
  GenerateCentrePathSatin(centrePath, flat, kindRec.m_Midline.m_dWidth, points);
  for (const tagsu_dPOINT& p : points) out.AddTail(StitchPointAt(p.x, p.y));
}

void GenerateCentreSatin(const tagSatinParm& satin, BYTE smoothing, const DesignPointList& input,
                         const tagGroupParamBlock& kindRec, const tagEffectParamBlock& settings,
                         const tagStitchParamBlock& parm, StitchPointList& out) {
  const double base = ColumnBaseLength(settings, satin.m_dSpacing);
  WidenedPathRails rails;
  BuildWidenedPathRails(input, kindRec, settings, smoothing, base, rails);
  auto& [side1, side2, kept1, kept2, sampled1, sampled2] = rails;
  StitchPointList column;
  ZigzagSatinSections(parm, side1, side2, settings, column);
  if (settings.m_TextureEffect.m_bOn) {
    kept1.RemoveAll();
    kept2.RemoveAll();
    RecoverRailsFromLegs(column, kept1, kept2);
  }
  RepeatSatinLegs(0, satin.m_byRepeatCount, column, satin.m_byIntervalCount);

  SatinEntryExit entryExit;
  FindSatinEntryExit(column, input, kindRec, entryExit);
  SatinParts parts;
  StitchPointList& run1 = parts.first;
  SplitSatinAtExit(entryExit, column, satin.m_byOverlapExit, parts.piece1, parts.piece2);
  if (kindRec.m_Midline.m_nUnderlayLine != 0) {
    BuildCentreTravelRuns(sampled1, run1, column, entryExit, satin.m_byOverlapExit, sampled2, parts.run2,
                          parm.m_dTravelStitchLength * kUnitsPerMm);
  }
  if (settings.m_Underlay.m_bOn) GenerateColumnUnderlay(settings, sampled1, sampled2, entryExit, run1, base);
  EmitSatin(parts, kindRec, settings, kept1, kept2, out);
  SplitLongSatinStitches(satin, out);
}

// The points of each of the two rail groups written back into the input from the group's derived points, where
// a group derived more than its two ends. Nodes are rewritten where they stand, so the positions that groups and
// direction records hold stay valid.
void WriteBackRailGroup(DesignPointList& input, const tagGROUP_INFO& group, const DesignPointList& derived) {
  if (derived.GetCount() <= 2 || group.first == nullptr || group.first == group.last) return;
  POSITION source = derived.GetHeadPosition();
  derived.GetNext(source);
  const POSITION lastSource = derived.GetTailPosition();
  POSITION node = group.first;
  input.GetNext(node);
  while (node != nullptr && node != group.last) {
    const POSITION at = node;
    input.GetNext(node);
    if (source != lastSource) {
      input.GetAt(at) = derived.GetNext(source);
    } else {
      input.RemoveAt(at);
    }
  }
  if (node == nullptr) return;  // the group's last point does not follow its first: left as it was
  while (source != lastSource) input.InsertBefore(group.last, derived.GetNext(source));
}

void RailsFromGroups(tagGroupParamBlock& kindRec, DesignPointList& input, DesignPointList& rail1,
                     DesignPointList& rail2, DesignPointList& directions1, DesignPointList& directions2) {
  tagGROUP_INFO group1, group2;
  DesignPointList derived1, derived2;
  if (!DeriveRailCurves(kindRec.m_GroupInfo, input, group1, group2, derived1, derived2)) {
    GetColumnRails(input, kindRec, rail1, rail2, &directions1, &directions2);
    return;
  }
  const POSITION ends[4] = {group1.first, group1.last, group2.first, group2.last};
  BYTE saved[4] = {};
  for (int i = 0; i < 4; ++i) {
    if (ends[i] == nullptr) continue;
    saved[i] = input.GetAt(ends[i]).kind;
    input.GetAt(ends[i]).kind = 0;
  }
  GetColumnRails(input, kindRec, rail1, rail2, &directions1, &directions2);
  WriteBackRailGroup(input, group1, derived1);
  WriteBackRailGroup(input, group2, derived2);
  for (int i = 3; i >= 0; --i) {
    if (ends[i] != nullptr) input.GetAt(ends[i]).kind = saved[i];
  }
}

bool AnyUnderlayKind(const tagUnderlayParm& underlay) {
  return underlay.m_bContour || underlay.m_bTatami || underlay.m_bSawtooth || underlay.m_bGrid ||
         underlay.m_bVertical;
}

void PlaceSatinRungs(const tagSatinParm& satin, const tagEffectParamBlock& settings, BYTE fixedSpacingByte,
                     const DesignPointList& rail1, const DesignPointList& rail2, const DesignPointList* directions1,
                     const DesignPointList* directions2, double base, DesignPointList& satin1,
                     DesignPointList& satin2) {
  const bool equidistant = satin.m_bEquidistant == 1;
  if (settings.m_Degrade.m_bOn || satin.m_bAutoSpacing != 1) {
    PlaceTwinRailRungs(rail1, rail2, fixedSpacingByte != 0, satin1, equidistant, directions1, directions2, base,
                       satin2);
    return;
  }
  double widths[kTableSize];
  double spacings[kTableSize];
  for (int i = 0; i < kTableSize; ++i) {
    widths[i] = satin.m_dWidths[i] * kUnitsPerMm;
    spacings[i] = satin.m_dWidthSpacings[i] * kUnitsPerMm;
  }
  PlaceTwinRailRungsAuto(rail1, rail2, satin2, widths, spacings, equidistant, satin1);
}

// The rail effects of B6, in their order.
void ApplyRailEffects(const tagSatinParm& satin, const tagEffectParamBlock& settings, DesignPointList& satin1,
                      DesignPointList& satin2) {
  if (settings.m_Degrade.m_bOn) ApplyRailGradientDensity(satin2, satin1, settings, 0);
  if (settings.m_Sawtooth.m_bOn) ApplyRailSawtooth(satin1, satin2, settings);
  if (settings.m_ShortStitch.m_bOn) ShortenCrowdedRungs(satin2, satin1, settings, satin.m_dSpacing * kUnitsPerMm);
}

// Travel runs and the two parts of the column, and the repeats that carry the rhythm across the cut.
void CutRailColumn(const tagSatinParm& satin, const tagEffectParamBlock& settings, const tagGroupParamBlock& kindRec,
                   const tagStitchParamBlock& parm, const DesignPointList& satin1, const DesignPointList& satin2,
                   INT split, StitchPointList& run1, SatinParts& parts) {
  const bool sequins = settings.m_SequinSchemes.m_bOn != 0;
  const BYTE entry = sequins ? 0 : satin.m_byOverlapExit;
  RailEntryExit entryExit;
  FindRailEntryExit(satin1, kindRec, satin2, entryExit);
  BuildColumnTravelRuns(satin1, satin2, entryExit, entry, run1, parts.run2, split,
                        parm.m_dTravelStitchLength * kUnitsPerMm);
  BuildColumnSatinParts(satin1, satin2, parm, entryExit, entry, parts.piece1, parts.piece2, split);
  if (satin.m_byRepeatCount > 1 && !sequins) {
    const int interval = satin.m_byIntervalCount;
    RepeatSatinLegs(0, satin.m_byRepeatCount, parts.piece1, interval);
    const int start = int((interval + 2 * satin1.GetCount() - 1) % (interval + 1));
    RepeatSatinLegs(start, satin.m_byRepeatCount, parts.piece2, interval);
  }
}

// The output's stitches put behind the underlay, from whichever of their ends lies nearer its last point.
void SewCoverAfterUnderlay(StitchPointList& underlay, StitchPointList& out) {
  if (!underlay.IsEmpty() && !out.IsEmpty()) {
    const tagSTITCH_PT& p = underlay.GetTail();
    const auto distance2 = [&p](const tagSTITCH_PT& s) {
      return (s.x - p.x) * (s.x - p.x) + (s.y - p.y) * (s.y - p.y);
    };
    if (distance2(out.GetTail()) < distance2(out.GetHead())) {
      for (POSITION pos = out.GetTailPosition(); pos != nullptr;) underlay.AddTail(out.GetPrev(pos));
      out = std::move(underlay);
      return;
    }
  }
  underlay.AddTail(&out);
  out = std::move(underlay);
}

// Type 19 and the segments: the rails given, no direction lines, underlay only by its switch and sewn first.
void SatinOnRails(const tagSatinParm& satin, BYTE fixedSpacingByte, const DesignPointList& rail1,
                  const DesignPointList& rail2, const tagStitchParamBlock& parm, const tagGroupParamBlock& kindRec,
                  const tagEffectParamBlock& settings, StitchPointList& out) {
  const double base = ColumnBaseLength(settings, satin.m_dSpacing);
  DesignPointList satin1, satin2;
  PlaceSatinRungs(satin, settings, fixedSpacingByte, rail1, rail2, nullptr, nullptr, base, satin1, satin2);
  const DesignPointList kept1 = CopyOfPoints(satin1);
  const DesignPointList kept2 = CopyOfPoints(satin2);
  if (settings.m_Compensate.m_bOn) CompensateRails(satin1, satin2, settings);
  SatinParts parts;
  StitchPointList run1;
  if (settings.m_Underlay.m_bOn) {
    GenerateTwoRailColumnUnderlay(settings, kindRec, kept1, kept2, parm, parts.first, 1, base);
  }
  ApplyRailEffects(satin, settings, satin1, satin2);
  CutRailColumn(satin, settings, kindRec, parm, satin1, satin2, 1, run1, parts);
  if (!settings.m_Underlay.m_bOn) parts.first = std::move(run1);
  EmitSatin(parts, kindRec, settings, kept1, kept2, out);
  SplitLongSatinStitches(satin, out);
}

}  // namespace

void GenerateSatinCentreColumn(tagDocEditState*, DesignPointList& input, tagGroupParamBlock& kindRec,
                               tagEffectParamBlock& settings, tagStitchParamBlock& parm, StitchPointList& out) {
  if (input.IsEmpty()) return;
  if (settings.m_AngleEffect.m_bNewCorner) {
    EmitWidthPathSatin(input, kindRec, settings, out);
    return;
  }
  GenerateCentreSatin(parm.m_Satin, columns::kSatinSmoothing, input, kindRec, settings, parm, out);
}

void GenerateSatin19CentreColumn(tagEffectParamBlock& settings, tagDocEditState*, DesignPointList& input,
                                 tagGroupParamBlock& kindRec, tagStitchParamBlock& parm, StitchPointList& out) {
  if (input.IsEmpty()) return;
  GenerateCentreSatin(parm.m_Zigzag, settings.m_AngleEffect.m_bNewCorner, input, kindRec, settings, parm, out);
}

void GenerateSatinRailColumn(tagGroupParamBlock& kindRec, tagEffectParamBlock& settings, DesignPointList& input,
                             tagStitchParamBlock& parm, StitchPointList& out, INT columnInt) {
  const tagSatinParm& satin = parm.m_Satin;
  const double base = ColumnBaseLength(settings, satin.m_dSpacing);
  DesignPointList rail1, rail2, directions1, directions2;
  if (columnInt != 0) {
    columns::TakeTwoRails(columnInt, kindRec, input, rail1, rail2);
  } else {
    RailsFromGroups(kindRec, input, rail1, rail2, directions1, directions2);
  }
  const bool directions = !directions1.IsEmpty() && !directions2.IsEmpty();

  DesignPointList satin1, satin2;
  if (satin.m_nNewSatin != 0) {
    GenerateSatinByDirectionLines(BYTE(satin.m_nInsertStitch), kindRec.m_GroupInfo, rail1, rail2, satin1, satin2,
                                  base);
  } else {
    PlaceSatinRungs(satin, settings, satin.m_byTipType, rail1, rail2, directions ? &directions1 : nullptr,
                    directions ? &directions2 : nullptr, base, satin1, satin2);
  }
  const DesignPointList kept1 = CopyOfPoints(satin1);
  const DesignPointList kept2 = CopyOfPoints(satin2);
  if (settings.m_Compensate.m_bOn) CompensateRails(satin1, satin2, settings);

  const tagUnderlayParm& underlaySettings = settings.m_Underlay;
  StitchPointList underlay;
  bool withUnderlay = false;
  if (underlaySettings.m_bOn) {
    GenerateTwoRailColumnUnderlay(settings, kindRec, kept1, kept2, parm, underlay, 1, base);
    withUnderlay = true;
  } else if (!directions && AnyUnderlayKind(underlaySettings) &&
             (g_dDesignFileVersion < kUnderlaySwitchVersion ||
              (underlaySettings.m_nPriority == 0 && underlaySettings.m_bSawtooth))) {
    GenerateTwoRailColumnUnderlay(settings, kindRec, kept1, kept2, parm, underlay, 0, base);
    withUnderlay = !underlay.IsEmpty();
  }

  ApplyRailEffects(satin, settings, satin1, satin2);
  SatinParts parts;
  StitchPointList run1;
  CutRailColumn(satin, settings, kindRec, parm, satin1, satin2, satin.m_nCentreUnderlay, run1, parts);
  if (!withUnderlay) parts.first = std::move(run1);
  EmitSatin(parts, kindRec, settings, kept1, kept2, out);
  if (withUnderlay) SewCoverAfterUnderlay(underlay, out);
  SplitLongSatinStitches(satin, out);
}

void GenerateSatin19RailColumn(tagGroupParamBlock& kindRec, StitchPointList& out, tagStitchParamBlock& parm,
                               DesignPointList& input, tagEffectParamBlock& settings, INT columnInt) {
  DesignPointList rail1, rail2;
  columns::TakeTwoRails(columnInt, kindRec, input, rail1, rail2);
  SatinOnRails(parm.m_Zigzag, parm.m_Zigzag.m_byTipType, rail1, rail2, parm, kindRec, settings, out);
}

void GenerateSatinRailSegment(StitchPointList& out, DesignPointList& rail1, tagStitchParamBlock& parm,
                              tagGroupParamBlock& kindRec, tagEffectParamBlock& settings, DesignPointList& rail2) {
  SatinOnRails(parm.m_Satin, 0, rail1, rail2, parm, kindRec, settings, out);
}

}  // namespace kuv
