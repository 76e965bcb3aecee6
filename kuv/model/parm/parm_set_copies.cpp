#include "kuv/model/parm/parm_set_copies.h"

#include "kuv/model/object_codes.h"
#include "kuv/model/parm/parm_copy.h"

namespace kuv {

namespace {

template <class T>
void CopySlot(std::unique_ptr<T>& target, const std::unique_ptr<T>& source) {
  if (source) CopyParmRecord(EnsureRecord(target), *source);
}

bool IsKind(INT objectKind, ObjectKind kind) { return objectKind == INT(kind); }

// The stitch type and its records. Types without records leave the target's type as it is.
void CopyStitchTypeRecords(tagStitchParmSet& target, const tagStitchParmSet& source) {
  const auto take = [&](auto... slots) {
    target.m_byStitchType = source.m_byStitchType;
    (CopySlot(target.*slots, source.*slots), ...);
  };
  using S = tagStitchTypeBlock;
  switch (StitchType(source.m_byStitchType)) {
    case StitchType::Running: {
      const InputStyle style = InputStyle(source.m_byInputStyle);
      if (style == InputStyle::Adjust || style == InputStyle::Branch || style == InputStyle::Combined ||
          style == InputStyle::Text) {
        take(&S::m_pRun);
      }
      break;
    }
    case StitchType::Satin: take(&S::m_pSatin); break;
    case StitchType::Tatami: take(&S::m_pTatami); break;
    case StitchType::EStitch: take(&S::m_pEStitch); break;
    case StitchType::Grid: take(&S::m_pGrid); break;
    case StitchType::Motif: take(&S::m_pMotif, &S::m_pRun); break;
    case StitchType::Texture: take(&S::m_pTexture); break;
    case StitchType::StraightLine: take(&S::m_pLine); break;
    case StitchType::Outline: take(&S::m_pContour); break;
    case StitchType::Towel: take(&S::m_pTowel); break;
    case StitchType::Cross: take(&S::m_pCross); break;
    case StitchType::OutlineScrew: take(&S::m_pScrew); break;
    case StitchType::SimpleTowel: take(&S::m_pSimpleTowel); break;
    case StitchType::Boring: take(&S::m_pChongKong); break;
    case StitchType::Zigzag: take(&S::m_pZigzag, &S::m_pTatami); break;
    case StitchType::CurveTatami: take(&S::m_pCurveTatami); break;
    default: break;
  }
}

void CopyEffectRecords(tagStitchParmSet& target, const tagStitchParmSet& source, INT objectKind) {
  CopySlot(target.m_pAutoJump, source.m_pAutoJump);
  if (IsKind(objectKind, ObjectKind::Adjust)) {
    CopySlot(target.m_pSequinSchemes, source.m_pSequinSchemes);
    CopySlot(target.m_pRhinestoneSchemes, source.m_pRhinestoneSchemes);
    return;
  }
  if (IsKind(objectKind, ObjectKind::Inlay) || IsKind(objectKind, ObjectKind::Star) ||
      IsKind(objectKind, ObjectKind::Branch)) {
    return;
  }
  CopySlot(target.m_pShortStitch, source.m_pShortStitch);
  CopySlot(target.m_pCompensate, source.m_pCompensate);
  CopySlot(target.m_pUnderlay, source.m_pUnderlay);
  CopySlot(target.m_pSawtooth, source.m_pSawtooth);
  CopySlot(target.m_pDegrade, source.m_pDegrade);
  CopySlot(target.m_pTextureEffect, source.m_pTextureEffect);
  if (!IsKind(objectKind, ObjectKind::Combined) && !IsKind(objectKind, ObjectKind::Text)) {
    CopySlot(target.m_pSequinSchemes, source.m_pSequinSchemes);
    CopySlot(target.m_pRhinestoneSchemes, source.m_pRhinestoneSchemes);
  }
  if (IsKind(objectKind, ObjectKind::CentreLine)) {
    EnsureRecord(target.m_pAngleEffect);
    CopySlot(target.m_pAngleEffect, source.m_pAngleEffect);
  }
}

// Stitch-type records, connection blocks and effect records: what every copy of stitch settings takes.
void CopyStitchSettings(tagStitchParmSet& target, const tagStitchParmSet& source, INT objectKind) {
  CopyStitchTypeRecords(target, source);
  target.m_InnerLine = source.m_InnerLine;
  CopyOuterLineLinkFields(target.m_OuterLine, source.m_OuterLine);
  CopyEffectRecords(target, source, objectKind);
}

}  // namespace

void CopyParamSubRecordByKind(tagStitchParmSet& target, const tagStitchParmSet& source, INT objectKind) {
  if (&target == &source) return;
  CopyStitchSettings(target, source, objectKind);
}

void CopyStitchParmSet(tagStitchParmSet& target, const tagStitchParmSet& source, INT objectKind) {
  if (&target == &source) return;
  target.m_byInputStyle = source.m_byInputStyle;
  target.m_nObjAttr1 = source.m_nObjAttr1;
  target.m_nObjAttr2 = source.m_nObjAttr2;
  target.m_nObjAttr3 = source.m_nObjAttr3;
  target.m_byStitchType = source.m_byStitchType;
  CopyUnderlayScalars(target, source);
  if (source.m_byStitchType == BYTE(StitchType::ManualSingle)) target.m_nManualValue = source.m_nManualValue;
  if (source.m_byInputStyle == BYTE(InputStyle::CentreLine)) CopySlot(target.m_pMidline, source.m_pMidline);
  CopyStitchSettings(target, source, objectKind);
  if (IsKind(objectKind, ObjectKind::Text)) CopySlot(target.m_pText, source.m_pText);
}

tagStitchParmSet& ResetStitchParmSet(tagStitchParmSet& set) {
  set.m_byInputStyle = 0;
  set.m_nObjAttr1 = 0;
  set.m_nObjAttr2 = 0;
  set.m_nObjAttr3 = 0;
  set.m_byStitchType = 0;
  set.ReleaseRecords();
  return set;
}

void DestroyParmDefaults(std::unique_ptr<tagStitchParmDefaultTable>& table) {
  // The members go in reverse order of declaration: the sets from the last down, then the sequin forms.
  table.reset();
}

}  // namespace kuv
