#include "kuv/model/lines/line_request_blocks.h"

#include <initializer_list>

#include "kuv/geometry/points/point_records.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/parm/link_records.h"
#include "kuv/model/parm/parm_copy.h"

namespace kuv {
namespace {

using S = tagStitchParmSet;
using B = tagStitchParamBlock;
using E = tagEffectParamBlock;

// Calls f(set slot, block field) for the record of a stitch type; types without a record call nothing.
template <class F>
void ForTypeRecord(BYTE type, F&& f) {
  switch (StitchType(type)) {
    case StitchType::Running: f(&S::m_pRun, &B::m_Run); break;
    case StitchType::Satin: f(&S::m_pSatin, &B::m_Satin); break;
    case StitchType::Tatami: f(&S::m_pTatami, &B::m_Tatami); break;
    case StitchType::EStitch: f(&S::m_pEStitch, &B::m_EStitch); break;
    case StitchType::Type6: f(&S::m_pType6Parm, &B::m_Type6); break;
    case StitchType::Grid: f(&S::m_pGrid, &B::m_Grid); break;
    case StitchType::Type8: f(&S::m_pType8Parm, &B::m_Type8); break;
    case StitchType::Type9: f(&S::m_pType9Parm, &B::m_Type9); break;
    case StitchType::Motif: f(&S::m_pMotif, &B::m_Motif); break;
    case StitchType::Texture: f(&S::m_pTexture, &B::m_Texture); break;
    case StitchType::StraightLine: f(&S::m_pLine, &B::m_Line); break;
    case StitchType::Outline: f(&S::m_pContour, &B::m_Contour); break;
    case StitchType::Towel: f(&S::m_pTowel, &B::m_Towel); break;
    case StitchType::Cross: f(&S::m_pCross, &B::m_Cross); break;
    case StitchType::OutlineScrew: f(&S::m_pScrew, &B::m_Screw); break;
    case StitchType::SimpleTowel: f(&S::m_pSimpleTowel, &B::m_SimpleTowel); break;
    case StitchType::Boring: f(&S::m_pChongKong, &B::m_ChongKong); break;
    case StitchType::Zigzag: f(&S::m_pZigzag, &B::m_Zigzag); break;
    case StitchType::CurveTatami: f(&S::m_pCurveTatami, &B::m_Tatami); break;  // a type-20 object fills the tatami slot
    default: break;
  }
}

// The stitch types that sew their running record as well.
bool UsesRunningRecord(BYTE type) {
  const auto t = StitchType(type);
  return t == StitchType::Satin || t == StitchType::Tatami || t == StitchType::Motif || t == StitchType::CurveTatami;
}

// Set record -> block field and back, only when the set holds the record.
void TypeRecordToBlock(const S& set, B& block, BYTE type) {
  ForTypeRecord(type, [&](auto slot, auto field) {
    if (set.*slot) CopyParmRecord(block.*field, *(set.*slot));
  });
}
void TypeRecordToSet(const B& block, S& set, BYTE type) {
  ForTypeRecord(type, [&](auto slot, auto field) {
    if (set.*slot) CopyParmRecord(*(set.*slot), block.*field);
  });
}

template <class From, class To>
void CopyTailValues(const From& from, To& to) {
  to.m_nManualValue = from.m_nManualValue;
  to.m_byExtFlag1 = from.m_byExtFlag1;
  to.m_dExtA1 = from.m_dExtA1;
  to.m_dExtA2 = from.m_dExtA2;
  to.m_dExtA3 = from.m_dExtA3;
  to.m_byExtFlag2 = from.m_byExtFlag2;
  to.m_dExtB1 = from.m_dExtB1;
  to.m_dExtB2 = from.m_dExtB2;
  to.m_dExtB3 = from.m_dExtB3;
  to.m_nExtValue = from.m_nExtValue;
}

void ClampRunParm(tagRunParm& run) {
  if (!(run.m_dLength >= 0.1)) run.m_dLength = 0.1;
  if (run.m_dLength > 1000.0) run.m_dLength = 1000.0;
  if (!(run.m_dMinStep >= 0.1)) run.m_dMinStep = 0.1;
  if (!(run.m_dChordHeight >= 0.05)) run.m_dChordHeight = 0.05;
  if (run.m_byBackForthCount == 0 || run.m_byBackForthCount > 15) run.m_byBackForthCount = 1;
  if (run.m_byIntervalRepeat > 10) run.m_byIntervalRepeat = 0;
  if (run.m_byRepeatType > 1) run.m_byRepeatType = 0;
  if (!(run.m_dBackForthSwing >= 0.1 && run.m_dBackForthSwing <= 17.1)) run.m_dBackForthSwing = 2.0;
}

// The effect records E1 to E10 each geometry kind hands to the generators, as bits 1 to 10.
unsigned EffectMask(BYTE geometryKind) {
  auto bits = [](std::initializer_list<int> effects) {
    unsigned mask = 0;
    for (int e : effects) mask |= 1u << e;
    return mask;
  };
  switch (geometryKind) {
    case 2:
    case 3: return bits({1, 9, 10});
    case 4: return bits({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    case 5:
    case 6: return bits({1, 2, 3, 4, 6, 7, 8, 9, 10});
    case 7:
    case 8: return bits({1, 3, 4, 6, 7, 9, 10});
    case 9:
    case 10:
    case 11: return bits({1});
    case 13:
    case 14: return bits({1, 2, 3, 6});
    default: return 0;
  }
}

// Calls f(set slot, record field) for the effect records E1 to E8.
template <class F>
void ForPlainEffect(int effect, F&& f) {
  switch (effect) {
    case 1: f(&S::m_pAutoJump, &E::m_AutoJump); break;
    case 2: f(&S::m_pShortStitch, &E::m_ShortStitch); break;
    case 3: f(&S::m_pCompensate, &E::m_Compensate); break;
    case 4: f(&S::m_pUnderlay, &E::m_Underlay); break;
    case 5: f(&S::m_pAngleEffect, &E::m_AngleEffect); break;
    case 6: f(&S::m_pSawtooth, &E::m_Sawtooth); break;
    case 7: f(&S::m_pDegrade, &E::m_Degrade); break;
    case 8: f(&S::m_pTextureEffect, &E::m_TextureEffect); break;
    default: break;
  }
}

// The target list refers to the source's entries without owning them.
template <class T>
void LendEntries(CList<T*, T*>& target, const CList<T*, T*>& source) {
  target.RemoveAll();
  for (T* entry : source) target.AddTail(entry);
}

// The target's entries are freed and replaced by the source's, which the source gives up.
template <class T>
void TakeEntries(OwnedPtrList<T>& target, CList<T*, T*>& source) {
  target.DeleteAll();
  for (T* entry : source) target.AddTail(entry);
  source.RemoveAll();
}

}  // namespace

void FillGeometryFromParmSet(const tagStitchParmSet& parm, tagGroupParamBlock& record) {
  record.m_byGeomKind = parm.m_byInputStyle;
  record.m_nCounts[kGeometryStartCodeSlot] = parm.m_nObjAttr1;
  record.m_nCounts[kGeometryEndCodeSlot] = parm.m_nObjAttr2;
  record.m_nCounts[kGeometryColorSlot] = parm.m_nObjAttr3;
  switch (InputStyle(parm.m_byInputStyle)) {
    case InputStyle::CentreLine:
      if (parm.m_pMidline) CopyParmRecord(record.m_Midline, *parm.m_pMidline);
      break;
    case InputStyle::CompoundFill:
      if (parm.m_pComplexFlag) record.m_nMidlineTail = *parm.m_pComplexFlag;
      break;
    case InputStyle::Inlay:
      if (parm.m_pInlay) CopyParmRecord(record.m_Inlay, *parm.m_pInlay);
      break;
    case InputStyle::Text:
      if (parm.m_pText) CopyParmRecord(record.m_Text, *parm.m_pText);
      break;
    default: break;
  }
}

void FillGeometryFromLineData(const tagLineObjData& data, tagGroupParamBlock& record) {
  FillGeometryFromParmSet(data.m_Parm, record);
  CopyPointParmRecord(record.m_Markers[kGeometryStartRecordSlot], data.m_LastStitch);
  CopyPointParmRecord(record.m_Markers[kGeometryEndRecordSlot], data.m_RunEndStitch);
}

void FillGeometryAsSingleStitch(const tagLineObjData& data, tagGroupParamBlock& record) {
  FillGeometryFromLineData(data, record);
  record.m_byGeomKind = 1;
}

void FillStitchParamBlock(tagLineObjData& data, tagStitchParamBlock& block) {
  tagStitchParmSet& set = data.m_Parm;
  block.m_byStitchType = set.m_byStitchType;
  TypeRecordToBlock(set, block, set.m_byStitchType);
  if (UsesRunningRecord(set.m_byStitchType) && set.m_pRun) CopyParmRecord(block.m_Run, *set.m_pRun);

  CDrawObject* owner = data.m_pOwner;
  if (owner != nullptr && owner->GetObjType() == INT(ObjectType::None)) {
    CDrawObject* host = owner->GetLinkHost();
    if (const tagStitchParmSet* hostSet = host ? host->GetParmSet() : nullptr) {
      CopyOuterLineLinkFields(set.m_OuterLine, hostSet->m_OuterLine);
    }
  }
  block.m_OuterLine = set.m_OuterLine;
  block.m_InnerLine = set.m_InnerLine;
  CopyTailValues(set, block);
  ClampRunParm(block.m_Run);
}

void FillEffectCalcParam(tagEffectParamBlock& record, const tagLineObjData& data) {
  for (int e = 1; e <= 8; ++e) ForPlainEffect(e, [&](auto, auto field) { (record.*field).m_bOn = 0; });
  record.m_SequinSchemes.m_bOn = 0;
  record.m_RhinestoneSchemes.m_bOn = 0;
  record.m_bPointEffectOn = 0;
  record.m_Extra.m_bOn = 0;

  const tagStitchParmSet& set = data.m_Parm;
  const unsigned mask = EffectMask(set.m_byInputStyle);
  for (int e = 1; e <= 8; ++e) {
    if (!(mask & (1u << e))) continue;
    ForPlainEffect(e, [&](auto slot, auto field) {
      if (set.*slot) CopyParmRecord(record.*field, *(set.*slot));
    });
  }
  if ((mask & (1u << 9)) && set.m_pSequinSchemes) {
    CopySequinSchemeValues(record.m_SequinSchemes, *set.m_pSequinSchemes);
    LendEntries(record.m_SequinSchemes.m_Schemes, set.m_pSequinSchemes->m_Schemes);
  }
  if ((mask & (1u << 10)) && set.m_pRhinestoneSchemes) {
    CopyRhinestoneSchemeValues(record.m_RhinestoneSchemes, *set.m_pRhinestoneSchemes);
    LendEntries(record.m_RhinestoneSchemes.m_Entries, set.m_pRhinestoneSchemes->m_Entries);
  }
}

void ConvertOldKindParams(const tagGroupParamBlock& record, tagLineObjData& data) {
  tagStitchParmSet& set = data.m_Parm;
  set.m_byInputStyle = record.m_byGeomKind;
  set.m_nObjAttr1 = record.m_nCounts[kGeometryStartCodeSlot];
  set.m_nObjAttr2 = record.m_nCounts[kGeometryEndCodeSlot];
  set.m_nObjAttr3 = record.m_nCounts[kGeometryColorSlot];
  switch (InputStyle(set.m_byInputStyle)) {
    case InputStyle::CentreLine:
      if (set.m_pMidline) CopyParmRecord(*set.m_pMidline, record.m_Midline);
      break;
    case InputStyle::CompoundFill:
      if (set.m_pComplexFlag) *set.m_pComplexFlag = BYTE(record.m_nMidlineTail);
      break;
    case InputStyle::Inlay:
      if (set.m_pInlay) CopyParmRecord(*set.m_pInlay, record.m_Inlay);
      break;
    case InputStyle::Text:
      if (set.m_pText) CopyParmRecord(*set.m_pText, record.m_Text);
      break;
    default: break;
  }
}

void ConvertOldStitchParams(const tagStitchParamBlock& block, tagLineObjData& data) {
  tagStitchParmSet& set = data.m_Parm;
  const BYTE type = block.m_byStitchType;
  set.m_byStitchType = type;
  auto takeIfListed = [&](std::initializer_list<int> types) {
    for (int t : types) {
      if (t == type) TypeRecordToSet(block, set, type);
    }
  };
  switch (set.m_byInputStyle) {
    case 3:
      if (type == BYTE(StitchType::Motif)) TypeRecordToSet(block, set, BYTE(StitchType::Running));
      takeIfListed({1, 10, 15});
      break;
    case 10: TypeRecordToSet(block, set, BYTE(StitchType::Running)); break;
    case 4:
    case 5:
    case 6: takeIfListed({1, 3, 4, 5, 11, 12, 13, 20}); break;
    case 7:
    case 8: takeIfListed({1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 16, 17, 18, 19, 20}); break;
    case 9:
      if (type == BYTE(StitchType::Satin)) {
        TypeRecordToSet(block, set, type);
      } else {
        set.m_byStitchType = BYTE(StitchType::Satin);
      }
      break;
    case 11: takeIfListed({3, 5}); break;
    case 13:
    case 14: takeIfListed({1, 3, 4, 5, 11, 12}); break;
    default: break;
  }
  CopyOuterLineLinkFields(set.m_OuterLine, block.m_OuterLine);
  set.m_InnerLine = block.m_InnerLine;
  CopyTailValues(block, set);
}

void ConvertOldEffectParams(tagEffectParamBlock& effects, tagLineObjData& data) {
  tagStitchParmSet& set = data.m_Parm;
  const unsigned mask = EffectMask(set.m_byInputStyle);
  for (int e = 1; e <= 8; ++e) {
    if (!(mask & (1u << e))) continue;
    ForPlainEffect(e, [&](auto slot, auto field) {
      if (set.*slot && (effects.*field).m_bOn) CopyParmRecord(*(set.*slot), effects.*field);
    });
  }
  if ((mask & (1u << 9)) && set.m_pSequinSchemes && effects.m_SequinSchemes.m_bOn) {
    CopySequinSchemeValues(*set.m_pSequinSchemes, effects.m_SequinSchemes);
    TakeEntries(set.m_pSequinSchemes->m_Schemes, effects.m_SequinSchemes.m_Schemes);
  }
  if ((mask & (1u << 10)) && set.m_pRhinestoneSchemes && effects.m_RhinestoneSchemes.m_bOn) {
    CopyRhinestoneSchemeValues(*set.m_pRhinestoneSchemes, effects.m_RhinestoneSchemes);
    TakeEntries(set.m_pRhinestoneSchemes->m_Entries, effects.m_RhinestoneSchemes.m_Entries);
  }
}

}  // namespace kuv
