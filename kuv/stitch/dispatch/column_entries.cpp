#include "kuv/stitch/dispatch/column_entries.h"

#include <memory>

#include "kuv/geometry/fills/direction_tatami.h"
#include "kuv/geometry/fills/tatami_boundaries.h"
#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/object_codes.h"
#include "kuv/stitch/columns/cross_satin.h"
#include "kuv/stitch/columns/fill_columns.h"
#include "kuv/stitch/columns/line_columns.h"
#include "kuv/stitch/columns/satin_columns.h"
#include "kuv/stitch/columns/segmented_columns.h"
#include "kuv/stitch/dispatch/type20_parameters.h"
#include "kuv/stitch/paths/path_entries.h"

namespace kuv {
namespace {

// Only this value of the column override option turns it on.
constexpr BYTE kColumnOverrideOn = 1;

bool IsSegmented(const tagRailDivide* columnRec) {
  return columnRec != nullptr && columnRec->m_FirstRailIndices.GetSize() >= 2 &&
         columnRec->m_SecondRailIndices.GetSize() >= 2;
}

// The stitch type a two-rail column is sewn with: with the override option on, a divided column is tatami, or
// satin when its division asks for satin.
StitchType RailColumnType(const tagStitchParamBlock& parm, const tagRailDivide* columnRec) {
  const auto type = StitchType(parm.m_byStitchType);
  if (columnRec == nullptr || g_byColumnOverride != kColumnOverrideOn) return type;
  if (columnRec->m_nSplitOverride == 0 && !IsSegmented(columnRec)) return type;
  return columnRec->m_bSatinColumn ? StitchType::Satin : StitchType::Tatami;
}

// The block carries the overriding stitch type while its worker runs, as the workers read the type from it.
class StitchTypeOverride {
 public:
  StitchTypeOverride(tagStitchParamBlock& parm, StitchType type) : parm_(parm), saved_(parm.m_byStitchType) {
    parm_.m_byStitchType = BYTE(type);
  }
  StitchTypeOverride(const StitchTypeOverride&) = delete;
  StitchTypeOverride& operator=(const StitchTypeOverride&) = delete;
  ~StitchTypeOverride() { parm_.m_byStitchType = saved_; }

 private:
  tagStitchParamBlock& parm_;
  BYTE saved_;
};

// Stitch type 20 on two rails: the tatami along the guide line of the compound fill's sub-object, with the block's
// tatami record.
void GenerateType20Column(const DesignPointList& input, const tagGroupParamBlock& kindRec,
                          const tagStitchParamBlock& parm, StitchPointList& out, const DesignPointList& guideLine) {
  tagStitchParmSet parameters;
  Type20Parameters(parm, parameters);
  StitchPointList rows;
  FillColumnTatamiAlongLine(input, kindRec.m_GroupInfo, parameters, rows, guideLine);
  out.AddTail(&rows);
}

// What the opposite-edge and double-edge tools leave behind: every ellipse or rectangle boundary of the object
// that has no polyline of its points gets one; a polyline already there is kept.
void GiveBoundariesTheirPolylines(tagDocEditState* editState) {
  if (editState == nullptr || editState->m_pSubtypeArray == nullptr) return;
  constexpr double kTolerance = 0.5;
  for (tagTatamiBoundary* boundary : *editState->m_pSubtypeArray) {
    if (boundary == nullptr || boundary->flatPoints != nullptr || boundary->points == nullptr) continue;
    if (boundary->shapeKind != kBoundaryEllipse && boundary->shapeKind != kBoundaryRectangle) continue;
    auto polyline = std::make_unique<DesignPointList>();
    OutlineToPolyline(*boundary->points, *polyline, kTolerance, boundary->flag != 0 ? 1 : 0);
    boundary->flatPoints = polyline.release();
  }
}

}  // namespace

bool GenerateStitchesKind4(tagStitchParamBlock& parm, tagEffectParamBlock& settings, DesignPointList& input,
                           tagDocEditState* editState, tagGroupParamBlock& kindRec, StitchPointList& out) {
  switch (StitchType(parm.m_byStitchType)) {
    case StitchType::Running:
      GenerateRunningStitchesCal(nullptr, input, nullptr, kindRec, settings, parm, out, 0);
      break;
    case StitchType::Satin:
      GenerateSatinCentreColumn(editState, input, kindRec, settings, parm, out);
      break;
    case StitchType::Tatami:
      GenerateTatamiCentreColumn(settings, input, kindRec, parm, out);
      break;
    case StitchType::EStitch:
      GenerateEStitchCentreColumn(settings, input, kindRec, parm, out);
      break;
    case StitchType::Texture:
      GenerateTextureCentreColumn(settings, input, kindRec, parm, out);
      break;
    case StitchType::StraightLine:
      GenerateStraightCentreColumn(input, settings, out, kindRec, parm);
      break;
    case StitchType::Outline:
      GenerateOutlineCentreColumn(kindRec, settings, input, parm, out);
      break;
    case StitchType::Zigzag:
      GenerateSatin19CentreColumn(settings, editState, input, kindRec, parm, out);
      return true;
    default:
      break;
  }
  return false;
}

// The centre-line tool writes no stitches.
void GenerateStitchesKind4Subtype36(DesignPointList&, tagDocEditState*) {}

bool GenerateStitchesKind5(DesignPointList& input, StitchPointList& out, tagRailDivide* columnRec,
                           tagDocEditState* editState, tagGroupParamBlock& kindRec, tagEffectParamBlock& settings,
                           tagStitchParamBlock& parm, INT columnInt) {
  const StitchType type = RailColumnType(parm, columnRec);
  const StitchTypeOverride typeForWorker(parm, type);
  const bool segmented = IsSegmented(columnRec);
  switch (type) {
    case StitchType::Running:
      GenerateRunningOnRails(settings, parm, input, kindRec, out);
      return false;
    case StitchType::Outline:
      GenerateOutlineRailColumn(kindRec, settings, parm, out, input);
      return false;
    case StitchType::CurveTatami:
      if (editState != nullptr && editState->m_pType20Points != nullptr) {
        GenerateType20Column(input, kindRec, parm, out, *editState->m_pType20Points);
      }
      return false;
    case StitchType::Satin:
    case StitchType::Zigzag:
    case StitchType::Tatami:
    case StitchType::EStitch:
    case StitchType::Texture:
    case StitchType::StraightLine:
      if (segmented) {
        GenerateSegmentedRailColumn(BYTE(type), input, kindRec, settings, parm, out, *columnRec);
        return false;
      }
      break;
    default:
      return false;
  }
  switch (type) {
    case StitchType::Satin:
      GenerateSatinRailColumn(kindRec, settings, input, parm, out, columnInt);
      return false;
    case StitchType::Zigzag:
      GenerateSatin19RailColumn(kindRec, out, parm, input, settings, columnInt);
      return true;
    case StitchType::Tatami: {
      const INT split = columnRec != nullptr && columnRec->m_nSplitOverride != 0 ? columnRec->m_nSplitOverride
                                                                                   : columnInt;
      GenerateTatamiRailColumn(parm, out, input, kindRec, settings, split);
      return false;
    }
    case StitchType::EStitch:
      GenerateEStitchRailColumn(columnInt, settings, input, kindRec, parm, out);
      return false;
    case StitchType::Texture:
      GenerateTextureRailColumn(columnInt, settings, input, kindRec, parm, out);
      return false;
    case StitchType::StraightLine:
      GenerateStraightRailColumn(columnInt, out, parm, input, kindRec);
      return false;
    default:
      return false;
  }
}

// The opposite-edge and double-edge tools write no stitches.
void GenerateStitchesKind5Subtype34(tagDocEditState* editState, DesignPointList&, tagGroupParamBlock&) {
  GiveBoundariesTheirPolylines(editState);
}
void GenerateStitchesKind6Subtype35(tagGroupParamBlock&, tagDocEditState* editState) {
  GiveBoundariesTheirPolylines(editState);
}

void GenerateStitchesKind9(DesignPointList& input, tagGroupParamBlock& kindRec, tagStitchParamBlock& parm,
                           StitchPointList& out) {
  const INT_PTR count = input.GetCount();
  if (count == 3 || count == 5) GenerateCrossSatinKind9(out, input, kindRec, parm);
}

}  // namespace kuv
