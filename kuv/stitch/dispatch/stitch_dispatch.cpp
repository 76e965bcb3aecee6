#include "kuv/stitch/dispatch/stitch_dispatch.h"

#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/parm/firework.h"
#include "kuv/stitch/columnengine/branch_paths.h"
#include "kuv/stitch/dispatch/column_entries.h"
#include "kuv/stitch/dispatch/region_dispatch.h"
#include "kuv/stitch/paths/boring_shapes.h"
#include "kuv/stitch/paths/connecting_stitches.h"
#include "kuv/stitch/paths/manual_line_entries.h"
#include "kuv/stitch/paths/motif_paths.h"
#include "kuv/stitch/paths/path_entries.h"
#include "kuv/stitch/paths/adjust_patch.h"

namespace kuv {

namespace {

constexpr double kUnitsPerMm = 10;
constexpr BYTE kJump = 1;
constexpr BYTE kAdjustLineAux = 1;
constexpr BYTE kManualLineAux = 2;
constexpr INT kSpecialModeOn = 1;

// What a generator asks of the passes after it.
enum EngineRequest : BYTE {
  kNoRequest = 0,
  kClearJumps = 1,
  kSplitLongStitches = 2,
};

struct Generation {
  BYTE request = kNoRequest;
  bool sameCount = false;  // the reference list has a value for every input point
  bool postPass = true;    // the subdivision of stitches beyond the maximum runs
};

using Subtype = ToolSubtype;

bool IsBoringShapeTool(Subtype s) { return s >= Subtype::BoringRectangle && s <= Subtype::BoringPolygon; }

// Geometry kind 2: the manual line and its tools. The manual sequin tool reaches its entry even with 0 or 1 point.
void GenerateManualLine(tagEffectParamBlock& settings, tagStitchParamBlock& parm, tagDocEditState* editState,
                        StitchPointList& out, DesignPointList& input, tagGroupParamBlock& kindRec,
                        CList<INT, INT>* refPoints, BYTE mode, void* aux, Subtype subtype) {
  if (subtype != Subtype::ManualSequin && EmitSinglePointIfDegenerate(input, out)) return;
  if (mode == kManualLineAux && aux != nullptr) {
    GenerateStitchesKind2WithStart(input, settings, out, aux);
  } else if (subtype == Subtype::RopeStitch) {
    if (!input.IsEmpty()) GenerateStitchesKind2Subtype5(input, editState, kindRec, parm, out);
  } else if (IsBoringShapeTool(subtype)) {
    GenerateStitchesSubtype7To10(parm, out, editState, input, settings);
  } else {
    GenerateStitchesKind2(input, settings, parm, out, refPoints);
  }
}

// Geometry kind 3: open paths, by the tool they were drawn with.
void GeneratePath(tagEffectParamBlock& settings, tagStitchParamBlock& parm, tagDocEditState* editState,
                  StitchPointList& out, DesignPointList& input, tagGroupParamBlock& kindRec, CList<INT, INT>* refPoints,
                  BYTE mode, void* aux, Subtype subtype, Generation& g) {
  if (editState != nullptr && editState->m_pSpecialMode != nullptr && editState->m_nSpecialMode == kSpecialModeOn) {
    GenerateStitchesKind3Special(out, editState);
    return;
  }
  if (EmitSinglePointIfDegenerate(input, out)) return;
  if (mode == kAdjustLineAux && aux != nullptr) {
    g.request = GenerateStitchesKind3Alt(input, editState, kindRec, settings, parm, out, aux);
    return;
  }
  // From here on the path has at least two points; without an editing state the subtype is 0.
  const tagFirework* motif = editState != nullptr ? editState->m_pCurrentMotif : nullptr;
  switch (subtype) {
    case Subtype::SequinFill:
      GenerateStitchesKind3Subtype3(input, editState, kindRec, settings, parm, out);
      return;
    case Subtype::PointsAsStitches:
      GenerateStitchesKind3Subtype13(input, out);
      return;
    case Subtype::MotifRun:
      if (motif != nullptr && motif->listPoints.GetCount() > 1) {
        GenerateStitchesKind3Subtype4Multi(parm, out, editState, input, kindRec);
        return;
      }
      if (motif != nullptr && motif->arrObjects.GetSize() > 0) {
        GenerateStitchesKind3Subtype4(parm, out, editState, input, kindRec);
        return;
      }
      break;
    case Subtype::EmbroiderTwice:
      GenerateStitchesKind3Subtype45(editState, parm, input, out);
      return;
    case Subtype::EmbroiderThreeTimes:
      GenerateStitchesKind3Subtype46(editState, parm, input, out);
      return;
    case Subtype::BoringIrregularPolygon:
      GenerateStitchesSubtype7To10(parm, out, editState, input, settings);
      return;
    default:
      break;
  }
  g.sameCount = refPoints != nullptr && refPoints->GetCount() == input.GetCount();
  g.request = GenerateRunningStitchesCal(refPoints, input, editState, kindRec, settings, parm, out, 1);
}

// Geometry kinds 4, 5 and 6: the columns, by the tool they were drawn with.
void GenerateColumn(tagEffectParamBlock& settings, tagStitchParamBlock& parm, tagDocEditState* editState,
                    StitchPointList& out, DesignPointList& input, tagGroupParamBlock& kindRec, INT columnInt,
                    tagRailDivide* columnRec, Subtype subtype, Generation& g) {
  if (EmitSinglePointIfDegenerate(input, out)) return;
  const auto kind = GeometryKind(kindRec.m_byGeomKind);
  if (kind == GeometryKind::CentreLine) {
    if (subtype == Subtype::CentreLineColumn) {
      GenerateStitchesKind4Subtype36(input, editState);
    } else {
      g.request = GenerateStitchesKind4(parm, settings, input, editState, kindRec, out) ? kClearJumps : kNoRequest;
    }
  } else if (subtype == Subtype::OppositeEdgeColumn && kind == GeometryKind::OppositeEdge) {
    GenerateStitchesKind5Subtype34(editState, input, kindRec);
  } else if (subtype == Subtype::DoubleEdgeColumn && kind == GeometryKind::DoubleEdge) {
    GenerateStitchesKind6Subtype35(kindRec, editState);
  } else {
    const bool clear = GenerateStitchesKind5(input, out, columnRec, editState, kindRec, settings, parm, columnInt);
    g.request = clear ? kClearJumps : kNoRequest;
  }
}

}  // namespace

void SubdivideGeneratedStitches(BYTE kind, const tagStitchParamBlock& parm, const tagEffectParamBlock& settings,
                                StitchPointList& out) {
  if (kind != BYTE(GeometryKind::Region)) {
    SubdivideLongStitches(out, settings, SubdivisionMarks::Ordinary);
    return;
  }
  switch (StitchType(parm.m_byStitchType)) {
    case StitchType::Grid:
      SubdivideLongStitches(out, settings, SubdivisionMarks::Grid);
      break;
    case StitchType::Tatami:
      SubdivideLongStitches(out, settings, SubdivisionMarks::Tatami);
      break;
    case StitchType::Towel:
      break;
    case StitchType::Satin:
      SubdivideLongSatinStitches(out, settings);
      break;
    default:
      SubdivideLongStitches(out, settings, SubdivisionMarks::Ordinary);
      break;
  }
}

bool EmitSinglePointIfDegenerate(const DesignPointList& input, StitchPointList& out) {
  if (input.GetCount() > 1) return false;
  if (input.GetCount() == 1) out.AddTail(StitchPointAt(input.GetHead().x, input.GetHead().y));
  return true;
}

INT GenerateObjectStitches(tagEffectParamBlock& settings, tagStitchParamBlock& parm, tagDocEditState* editState,
                           StitchPointList& out, DesignPointList* input, tagGroupParamBlock& kindRec, INT columnInt,
                           tagRailDivide* columnRec, CList<INT, INT>* refPoints, BYTE mode, void* aux) {
  const BYTE kind = kindRec.m_byGeomKind;
  const bool connection = kind <= BYTE(GeometryKind::InnerConnection);
  if (input == nullptr && !connection) return 0;
  const auto subtype = Subtype(editState != nullptr ? editState->m_bySubtype : 0);

  Generation g;
  switch (GeometryKind(kind)) {
    case GeometryKind::OuterConnection:
    case GeometryKind::InnerConnection:
      GenerateStitchesDefaultKind(kindRec, parm, out);
      break;
    case GeometryKind::Manual:
      GenerateManualLine(settings, parm, editState, out, *input, kindRec, refPoints, mode, aux, subtype);
      break;
    case GeometryKind::Path:
      GeneratePath(settings, parm, editState, out, *input, kindRec, refPoints, mode, aux, subtype, g);
      break;
    case GeometryKind::CentreLine:
    case GeometryKind::OppositeEdge:
    case GeometryKind::DoubleEdge:
      GenerateColumn(settings, parm, editState, out, *input, kindRec, columnInt, columnRec, subtype, g);
      break;
    case GeometryKind::Region:
    case GeometryKind::Region8:
    case GeometryKind::Region11:
      if (EmitSinglePointIfDegenerate(*input, out)) break;
      // Each generation decides afresh: only a simple towel fill clears the flag, for its own generation.
      if (editState != nullptr) editState->m_bRegionPostPass = 1;
      GenerateRegionStitches(parm, *input, editState, kindRec, settings, out);
      if (editState != nullptr && kind == BYTE(GeometryKind::Region)) g.postPass = editState->m_bRegionPostPass != 0;
      break;
    case GeometryKind::Figure:
      if (!EmitSinglePointIfDegenerate(*input, out)) GenerateStitchesKind9(*input, kindRec, parm, out);
      break;
    case GeometryKind::PointGroups:
      if (!EmitSinglePointIfDegenerate(*input, out)) columnengine::GenerateStitchesKind10(kindRec, out, *input, parm);
      break;
    default:  // 12 and above: no generator
      break;
  }

  if (!connection && parm.m_nExtValue != 0) SplitStitchesAtLength(out, parm.m_Grid.m_dLength * kUnitsPerMm);
  if (g.request == kSplitLongStitches) SplitLongStitchesInList(settings, out, g.sameCount);
  if (!connection && g.postPass) SubdivideGeneratedStitches(kind, parm, settings, out);
  if (out.IsEmpty() && input != nullptr && !input->IsEmpty() && kind != BYTE(GeometryKind::OuterConnection)) {
    out.AddTail(StitchPointAt(input->GetHead().x, input->GetHead().y));
  }
  if (g.request == kClearJumps) {
    for (tagSTITCH_PT& s : out) {
      if (s.subCode == kJump) s.subCode = 0;
    }
  }
  return 0;
}

}  // namespace kuv
