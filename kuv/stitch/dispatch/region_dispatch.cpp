#include "kuv/stitch/dispatch/region_dispatch.h"

#include "kuv/geometry/fills/direction_tatami.h"
#include "kuv/geometry/fills/region_line_fill.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/parm/parm_set.h"
#include "kuv/stitch/columnengine/stitch_list_copies.h"
#include "kuv/stitch/dispatch/region_marks.h"
#include "kuv/stitch/dispatch/type20_parameters.h"
#include "kuv/stitch/paths/connecting_stitches.h"
#include "kuv/stitch/paths/path_entries.h"
#include "kuv/stitch/regionfill/boring_holes.h"
#include "kuv/stitch/regionfill/estitch_fill.h"
#include "kuv/stitch/regionfill/flocking_fill.h"
#include "kuv/stitch/regionfill/grid_fill.h"
#include "kuv/stitch/regionfill/inlay_fill.h"
#include "kuv/stitch/regionfill/motif_fill.h"
#include "kuv/stitch/regionfill/region_fill_entries.h"
#include "kuv/stitch/regionfill/sequin_region_fill.h"
#include "kuv/stitch/regionfill/simple_towel_fill.h"
#include "kuv/stitch/regionfill/subtype30_pass.h"
#include "kuv/stitch/regionfill/towel_fill.h"
#include "kuv/stitch/regions/duplicate_stitches.h"
#include "kuv/stitch/regions/screw_thread_fill.h"
#include "kuv/stitch/regions/skeleton_tatami_fill.h"

namespace kuv {

namespace {

constexpr double kUnitsPerMm = 10;

enum BoringMode : BYTE {
  kBoringFlocking = 1,
  kBoringFlat = 2,
};

// The simple towel on polygon regions: the region line fill with the block's simple towel values.
void FillRegionSimpleTowelByRegions(const DesignPointList& input, const tagGroupParamBlock& kindRec,
                                    const tagStitchParamBlock& parm, StitchPointList& out) {
  LineFillContext context;
  LineFillValues values;
  LineFillValuesOf(parm, kLineFillSimpleTowel, values);
  StitchPointList rows;
  FillRegionWithLineValues(rows, context, input, kindRec.m_GroupInfo, values, kLineFillSimpleTowel);
  out.AddTail(&rows);
}

// Stitch type 20 on a region: the tatami that follows the object's guide line, with the tatami record of the block.
void FillRegionType20(const DesignPointList& input, const tagGroupParamBlock& kindRec, const tagStitchParamBlock& parm,
                      StitchPointList& out, const DesignPointList& guideLine) {
  tagStitchParmSet parameters;
  Type20Parameters(parm, parameters);
  StitchPointList rows;
  FillRegionTatamiAlongLine(input, kindRec.m_GroupInfo, parameters, rows, guideLine);
  out.AddTail(&rows);
}

// Tatami by the region's method: the tatami fill, or the skeleton tatami for methods 1 and 2 (whose sub-regions
// nothing builds yet); then the rhinestone codes.
void FillTatamiByMethod(tagStitchParamBlock& parm, DesignPointList& input, tagGroupParamBlock& kindRec,
                        tagEffectParamBlock& settings, StitchPointList& out) {
  const BYTE method = BYTE(kindRec.m_nMidlineTail);
  if (method == 0) {
    regionfill::FillRegionTatami(input, kindRec, settings, parm, out);
  } else if (method <= 2) {
    SkRegionList regions;
    SkDirLineList dirLines;
    SkeletonTatamiFill(settings, parm, regions, dirLines, out);
  }
  MarkTatamiRhinestones(settings, out);
}

void FillSimpleTowelRegion(tagStitchParamBlock& parm, DesignPointList& input, tagDocEditState* editState,
                           tagGroupParamBlock& kindRec, tagEffectParamBlock& settings, StitchPointList& out) {
  const tagSimpleTowelParm& towel = parm.m_SimpleTowel;
  if (towel.m_bNewSimpleTowel) {
    FillRegionSimpleTowelByRegions(input, kindRec, parm, out);
  } else {
    regionfill::FillRegionSimpleTowel(input, kindRec, settings, parm, out);
  }
  if (editState != nullptr) editState->m_bRegionPostPass = 0;
  if (towel.m_bNewAction) MarkTowelSections(out);
  if (!towel.m_bNewSimpleTowel) LayTowelGapRuns(out, towel.m_dLinkStep * kUnitsPerMm);
}

void FillBoringRegion(tagStitchParamBlock& parm, DesignPointList& input, tagGroupParamBlock& kindRec,
                      tagEffectParamBlock& settings, StitchPointList& out) {
  const tagChongKongParm& boring = parm.m_ChongKong;
  if (boring.m_byFillMode == kBoringFlocking) {
    regionfill::FillRegionChongKong(input, kindRec, parm, boring.m_nBorderStitch, boring.m_dStep, out);
  } else if (boring.m_byFillMode == kBoringFlat) {
    regionfill::FillRegionChongKong(input, kindRec, parm, 0, 0.0, out);
  } else {
    regionfill::PrepareChongKongFill(input, kindRec, settings, parm, out);
  }
}

// Geometry kind 7 by the stitch type.
void FillByStitchType(tagStitchParamBlock& parm, DesignPointList& input, tagDocEditState* editState,
                      tagGroupParamBlock& kindRec, tagEffectParamBlock& settings, StitchPointList& out) {
  switch (StitchType(parm.m_byStitchType)) {
    case StitchType::Running:
      FillRegionGeneral(parm, input, kindRec, settings, out);
      break;
    case StitchType::Satin:
      if (parm.m_Satin.m_nNewSatin) {
        regionfill::FillRegionSatinByFlag(editState, input, kindRec, settings, parm, out);
      } else {
        regionfill::FillRegionSatin(input, kindRec, settings, parm, out);
      }
      break;
    case StitchType::Tatami:
      FillTatamiByMethod(parm, input, kindRec, settings, out);
      break;
    case StitchType::EStitch:
      regionfill::FillRegionEStitch(input, kindRec, settings, parm, out);
      break;
    case StitchType::Grid:
      regionfill::FillRegionGrid(input, settings, kindRec, parm, out);
      break;
    case StitchType::Type8: {
      DesignPointList points;
      GroupIndexList groups;
      FillRegionType8(input, kindRec.m_GroupInfo, points, groups);
      break;
    }
    case StitchType::Motif:
      regionfill::FillRegionMotif(input, kindRec, settings, parm, out);
      break;
    case StitchType::Texture:
      regionfill::FillRegionTexture(input, kindRec, settings, parm, out);
      break;
    case StitchType::Towel:
      regionfill::FillRegionTowel(input, kindRec, settings, parm, out);
      if (parm.m_Towel.m_nNewAction) MarkTowelSections(out);
      break;
    case StitchType::OutlineScrew:
      FillRegionOutlineSpiral(input, kindRec, parm, out);
      break;
    case StitchType::SimpleTowel:
      FillSimpleTowelRegion(parm, input, editState, kindRec, settings, out);
      break;
    case StitchType::Boring:
      FillBoringRegion(parm, input, kindRec, settings, out);
      break;
    case StitchType::CurveTatami:
      if (editState != nullptr && editState->m_pType20Points != nullptr) {
        FillRegionType20(input, kindRec, parm, out, *editState->m_pType20Points);
      }
      break;
    default:  // 2, 6, 9, 12, 13, 15, 19 and unknown types: no fill
      break;
  }
}

}  // namespace

void GenerateRegionStitches(tagStitchParamBlock& parm, DesignPointList& input, tagDocEditState* editState,
                            tagGroupParamBlock& kindRec, tagEffectParamBlock& settings, StitchPointList& out) {
  const auto subtype = ToolSubtype(editState != nullptr ? editState->m_bySubtype : 0);
  if (subtype == ToolSubtype::FillSequins && editState->m_pSequinFillParm != nullptr) {
    regionfill::FillRegionSubtype6Pre(editState, input, kindRec, settings, out);
  } else if (subtype == ToolSubtype::TatamiTool || subtype == ToolSubtype::TatamiTool2) {
    regionfill::FillRegionSubtype30(editState, input, kindRec);
  } else if (kindRec.m_byGeomKind == BYTE(GeometryKind::Region11)) {
    regionfill::FillRegionInlay(input, kindRec, settings, parm, out);
  } else if (kindRec.m_byGeomKind == BYTE(GeometryKind::Region)) {
    FillByStitchType(parm, input, editState, kindRec, settings, out);
  }
  RemoveDuplicateStitches(out);
}

void FillRegionGeneral(const tagStitchParamBlock& parm, const DesignPointList& input, const tagGroupParamBlock& kindRec,
                       tagEffectParamBlock& settings, StitchPointList& out) {
  if (input.IsEmpty()) return;
  tagGroupParamBlock contour;
  CopyGroupParamBlock(contour, kindRec);
  contour.m_byGeomKind = BYTE(GeometryKind::OuterConnection);
  contour.m_byFlags[kGeometryClosedFlag] = 1;

  DesignPointList points;
  StitchPointList run, link;
  for (const tagGROUP_INFO& group : kindRec.m_GroupInfo) {
    const BYTE kind = GroupKindOf(group);
    if (kind != kGroupPlain && kind != kGroupFromShaping) continue;
    CopyPointListRange(points, input, group.first, group.last);
    run.RemoveAll();
    GenerateRunningStitchesCal(nullptr, points, nullptr, contour, settings, parm, run, 0);
    if (!out.IsEmpty() && !run.IsEmpty()) {
      contour.m_Markers[kGeometryStartRecordSlot] = out.GetTail();
      contour.m_Markers[kGeometryEndRecordSlot] = run.GetHead();
      link.RemoveAll();
      GenerateStitchesDefaultKind(contour, parm, link);
      columnengine::AppendStitchPtList(link, out);
    }
    columnengine::AppendStitchPtList(run, out);
  }
}

INT FillRegionOutlineSpiral(const DesignPointList& input, const tagGroupParamBlock&, const tagStitchParamBlock& parm,
                            StitchPointList& out) {
  const tagScrewParm& spiral = parm.m_Screw;
  tagScrewStitchParm params;
  params.nReserved1 = spiral.m_byMode;
  params.dRunLength = spiral.m_dRunStep * kUnitsPerMm;
  params.dSpacing = spiral.m_dScrewSpacing * kUnitsPerMm;
  params.dThreadWidth = spiral.m_dScrewWidth / 100 * spiral.m_dScrewHeight * kUnitsPerMm;
  params.dThreadHeight = spiral.m_dScrewHeight * kUnitsPerMm;
  params.dOverlap = spiral.m_dScrewOverlap * kUnitsPerMm;
  DesignPointList outline;
  AppendPointList(input, outline);
  for (int i = 0; i < 2 && !outline.IsEmpty(); ++i) outline.RemoveTail();
  GenerateScrewStitchFill(outline, params, out);
  return 0;
}

}  // namespace kuv
