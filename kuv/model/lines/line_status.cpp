#include "kuv/model/lines/line_status.h"

#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/operations/stitch_search.h"

namespace kuv {

namespace {

// The second value of the simple towel and boring types: not stored in their records.
constexpr double kFixedSecondValue = 3.6;

struct StatusValues {
  double a = 0;
  double b = 0;
};

// Value A and value B from the stitch type's record; false when the record is missing.
bool ValuesOfStitchType(const tagStitchParmSet& set, INT type, StatusValues& v) {
  switch (StitchType(type)) {
    case StitchType::Satin:
      if (!set.m_pSatin) return false;
      v = {set.m_pSatin->m_dSpacing, 0};
      return true;
    case StitchType::Tatami:
      if (!set.m_pTatami) return false;
      v = {set.m_pTatami->m_dSpacing, set.m_pTatami->m_dLength};
      return true;
    case StitchType::CurveTatami:
      if (!set.m_pCurveTatami) return false;
      v = {set.m_pCurveTatami->m_dSpacing, set.m_pCurveTatami->m_dLength};
      return true;
    case StitchType::EStitch:
      if (!set.m_pEStitch) return false;
      v = {set.m_pEStitch->m_dSpacing, 0};
      return true;
    case StitchType::Type6:
      if (!set.m_pType6Parm) return false;
      v = {set.m_pType6Parm->m_dValues[0], set.m_pType6Parm->m_dValues[1]};
      return true;
    case StitchType::Grid:
      if (!set.m_pGrid) return false;
      v = {set.m_pGrid->m_dSpacing, set.m_pGrid->m_dLength};
      return true;
    case StitchType::Type8:
      if (!set.m_pType8Parm) return false;
      v = {set.m_pType8Parm->m_dValue1, set.m_pType8Parm->m_dValue2};
      return true;
    case StitchType::Type9:
      if (!set.m_pType9Parm) return false;
      v = {set.m_pType9Parm->m_dValue1, set.m_pType9Parm->m_dValue2};
      return true;
    case StitchType::Motif:
      if (!set.m_pMotif) return false;
      v = {set.m_pMotif->m_dSizeX, set.m_pMotif->m_dSizeY};
      return true;
    case StitchType::Texture:
      if (!set.m_pTexture) return false;
      v = {set.m_pTexture->m_dColumnSpacing, set.m_pTexture->m_dRowSpacing};
      return true;
    case StitchType::StraightLine:
      if (!set.m_pLine) return false;
      v = {set.m_pLine->m_dSpacing, set.m_pLine->m_dEdgeLength};
      return true;
    case StitchType::Outline:
      if (!set.m_pContour) return false;
      v = {set.m_pContour->m_dSpacing, set.m_pContour->m_dLength};
      return true;
    case StitchType::Towel:
      if (!set.m_pTowel) return false;
      v = {set.m_pTowel->m_dSpacing, set.m_pTowel->m_dStitchLength};
      return true;
    case StitchType::SimpleTowel:
      if (!set.m_pSimpleTowel) return false;
      v = {set.m_pSimpleTowel->m_dSpacing, kFixedSecondValue};
      return true;
    case StitchType::Boring:
      if (!set.m_pChongKong) return false;
      v = {set.m_pChongKong->m_dColumnSpacing, kFixedSecondValue};
      return true;
    default:
      return false;
  }
}

// The running and manual stitch types: values B, C and D from their own values; A stays 0.
void FillRunningValues(const tagStitchParmSet& set, tagDocEditState& ctx) {
  ctx.m_dStatusValueA = 0;
  if (StitchType(set.m_byStitchType) == StitchType::ManualSingle) {
    ctx.m_dStatusValueB = set.m_nManualValue;
    return;
  }
  if (!set.m_pRun) return;
  ctx.m_dStatusValueB = set.m_pRun->m_dLength;
  ctx.m_dStatusValueC = set.m_pRun->m_dMinStep;
  ctx.m_dStatusValueD = set.m_pRun->m_dChordHeight;
}

// The codes of the design's current stitch; false when there is none.
bool FillCurrentStitchCodes(tagDocEditState& ctx) {
  if (ctx.m_pCanvas == nullptr) return false;
  INT count = 0;
  tagSTITCH_PT stitch;
  POSITION node = nullptr;
  if (!LocateStitchByNumber(*ctx.m_pCanvas, ctx.m_nCurStitch, count, stitch, node)) return false;
  ctx.StatusFuncCode = GetStitchFuncCode(&stitch);
  ctx.StatusKindCode = GetStitchKindCode(&stitch);
  ctx.StatusSubCode = GetStitchSubCode(&stitch);
  if (ctx.StatusFuncCode == 3 || ctx.StatusFuncCode == 9) {
    ctx.StatusValue = INT(stitch.color) - 1;
  } else if (ctx.StatusKindCode == 10 || ctx.StatusKindCode == 11) {
    ctx.StatusValue = stitch.formMask;
  }
  return true;
}

}  // namespace

INT InputKindIndexOfObjType(INT objType) {
  switch (ObjectType(objType)) {
    case ObjectType::Manual: return 0;
    case ObjectType::Adjust: return 1;
    case ObjectType::DoubleEdge: return 2;
    case ObjectType::CentreLine: return 3;
    case ObjectType::OppositeEdge: return 4;
    case ObjectType::Star: return 5;
    case ObjectType::Branch: return 6;
    case ObjectType::CompoundFill: return 7;
    case ObjectType::Combined: return 9;
    case ObjectType::Text: return 10;
    case ObjectType::RawStitch: return 15;
    case ObjectType::Inlay: return 16;
    default: return objType == 15 ? 8 : -1;  // 15: the double ring
  }
}

INT StitchTypeIndexOfCode(INT stitchType) {
  switch (stitchType) {
    case 3: return 0;
    case 4: return 1;
    case 5: return 2;
    case 7: return 3;
    case 10: return 4;
    case 11: return 5;
    case 12: return 6;
    case 13: return 7;
    case 14: return 8;
    case 8: return 9;
    case 6: return 10;
    case 9: return 11;
    case 17: return 12;
    case 18: return 13;
    case 20: return 14;
    default: return -1;
  }
}

bool FillLineStatusInfo(tagLineObjData& record, tagDocEditState& ctx) {
  CDrawObject* owner = record.m_pOwner;
  if (owner == nullptr) return false;
  if (owner->IsSelected() || !owner->IsModified()) {
    const INT index = InputKindIndexOfObjType(owner->GetObjType());
    if (index >= 0) ctx.m_nInputKindIndex = index;
  }
  const tagStitchParmSet& set = record.m_Parm;
  const INT type = set.m_byStitchType;
  ctx.m_nStitchTypeIndex = StitchTypeIndexOfCode(type);
  if (ctx.m_nStitchTypeIndex >= 0) {
    StatusValues values;
    if (ValuesOfStitchType(set, type, values)) {
      ctx.m_dStatusValueA = values.a;
      ctx.m_dStatusValueB = values.b;
    }
  } else if (StitchType(type) == StitchType::Running || StitchType(type) == StitchType::ManualSingle) {
    FillRunningValues(set, ctx);
  } else {
    ctx.m_dStatusValueA = 0;
    ctx.m_dStatusValueB = 0;
  }
  return owner->IsModified() && FillCurrentStitchCodes(ctx);
}

}  // namespace kuv
