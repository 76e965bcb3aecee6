#include "kuv/model/parm/parm_copy.h"

#include <memory>

#include "kuv/model/object_codes.h"
#include "kuv/model/parm/list_copies.h"
#include "kuv/model/parm/parm_defaults.h"
#include "kuv/model/parm/record_slots.h"
#include "kuv/model/parm_release.h"

namespace kuv {
namespace {

// A sequin or rhinestone set: ensured (for manual objects only when the source has one), copied from the
// source, or else brought to the document's defaults when an editing state is given.
template <class SchemeSet, class ResetToDefaults>
void CopySchemeSet(std::unique_ptr<SchemeSet>& target, const std::unique_ptr<SchemeSet>& source,
                   bool onlyWhenSourceHasOne, const tagDocEditState* editState, ResetToDefaults resetToDefaults) {
  if (source || !onlyWhenSourceHasOne) EnsureRecord(target);
  if (source) {
    CopyParmRecord(*target, *source);
  } else if (editState && target) {
    resetToDefaults(*target, editState);
  }
}

}  // namespace

void CopyParmRecord(tagMotifParm& target, const tagMotifParm& source) {
  if (&target == &source) return;
  target.m_byMode = source.m_byMode;
  target.m_strName = source.m_strName;
  CopyPointList(target.m_Points, source.m_Points);
  CopyGroupIndexList(target.m_Groups, source.m_Groups);
  target.m_dSizeX = source.m_dSizeX;
  target.m_dSizeY = source.m_dSizeY;
  target.m_dMotifValue = source.m_dMotifValue;
  target.m_dColumnSpacing = source.m_dColumnSpacing;
  target.m_dColumnOffset = source.m_dColumnOffset;
  target.m_dRowSpacing = source.m_dRowSpacing;
  target.m_dRowOffset = source.m_dRowOffset;
  target.m_byFireworks = source.m_byFireworks;
  target.m_byDensity = source.m_byDensity;
  target.m_dGradientRatio = source.m_dGradientRatio;
}

void CopyParmRecord(tagTextureParm& target, const tagTextureParm& source) {
  if (&target == &source) return;
  target.m_byType = source.m_byType;
  CopyPointList(target.m_Points, source.m_Points);
  CopyGroupIndexList(target.m_Groups, source.m_Groups);
  target.m_dSizeX = source.m_dSizeX;
  target.m_dSizeY = source.m_dSizeY;
  target.m_dColumnSpacing = source.m_dColumnSpacing;
  target.m_dColumnOffset = source.m_dColumnOffset;
  target.m_dRowSpacing = source.m_dRowSpacing;
  target.m_dRowOffset = source.m_dRowOffset;
  target.m_dStitchSpacing = source.m_dStitchSpacing;
  target.m_dStitchLength = source.m_dStitchLength;
  target.m_dMinStep = source.m_dMinStep;
  target.m_dOffset = source.m_dOffset;
  target.m_dRandom = source.m_dRandom;
}

void CopyParmRecord(tagTextureEffectParm& target, const tagTextureEffectParm& source) {
  if (&target == &source) return;
  target.m_bOn = source.m_bOn;
  target.m_byType = source.m_byType;
  CopyPointList(target.m_Points, source.m_Points);
  CopyGroupIndexList(target.m_Groups, source.m_Groups);
  target.m_dSizeX = source.m_dSizeX;
  target.m_dSizeY = source.m_dSizeY;
  target.m_dRotation = source.m_dRotation;
  target.m_dInset = source.m_dInset;
  target.m_dColumnSpacing = source.m_dColumnSpacing;
  target.m_dColumnOffset = source.m_dColumnOffset;
  target.m_dRowSpacing = source.m_dRowSpacing;
  target.m_dRowOffset = source.m_dRowOffset;
}

void CopyParmRecord(tagTextParm& target, const tagTextParm& source) {
  if (&target != &source) target = source;
}

void CopyParmRecord(tagCrossParm& target, const tagCrossParm& source) {
  if (&target == &source) return;
  target.m_strName = source.m_strName;
  CopyPointList(target.m_Points, source.m_Points);
  target.m_dSizeX = source.m_dSizeX;
  target.m_dSizeY = source.m_dSizeY;
}

void CopyParmRecord(tagSequinSchemeSet& target, const tagSequinSchemeSet& source) {
  if (&target == &source) return;
  CopySequinSchemeValues(target, source);
  CopySequinSchemeList(target.m_Schemes, source.m_Schemes);
}

void CopySequinSchemeValues(tagSequinSchemeSet& target, const tagSequinSchemeSet& source) {
  target.m_bOn = source.m_bOn;
  target.m_bManualFill = source.m_bManualFill;
  target.m_byFitMode = source.m_byFitMode;
  target.m_bySequinValue1 = source.m_bySequinValue1;
  target.m_byAutoStitch = source.m_byAutoStitch;
  target.m_nKeep = source.m_nKeep;
  target.m_nReverse = source.m_nReverse;
  target.m_dMin = source.m_dMin;
  target.m_dRun = source.m_dRun;
  target.m_dMax = source.m_dMax;
}

void CopyParmRecord(tagRhinestoneSchemeSet& target, const tagRhinestoneSchemeSet& source) {
  if (&target == &source) return;
  CopyRhinestoneSchemeValues(target, source);
  CopyRhinestoneEntries(target.m_Entries, source.m_Entries);
}

void CopyRhinestoneSchemeValues(tagRhinestoneSchemeSet& target, const tagRhinestoneSchemeSet& source) {
  target.m_bOn = source.m_bOn;
  target.m_byFitMode = source.m_byFitMode;
  target.m_byRhinestoneValue = source.m_byRhinestoneValue;
}

void CopyUnderlayScalars(tagStitchTypeBlock& target, const tagStitchTypeBlock& source) {
  target.m_byExtFlag1 = source.m_byExtFlag1;
  target.m_dExtA1 = source.m_dExtA1;
  target.m_dExtA2 = source.m_dExtA2;
  target.m_dExtA3 = source.m_dExtA3;
  target.m_byExtFlag2 = source.m_byExtFlag2;
  target.m_dExtB1 = source.m_dExtB1;
  target.m_dExtB2 = source.m_dExtB2;
  target.m_dExtB3 = source.m_dExtB3;
  target.m_nExtValue = source.m_nExtValue;
}

void CopyKindRecord(tagStitchParmSet& target, const tagStitchParmSet& source, BYTE callerFlag2, INT callerValue,
                    BYTE callerFlag1, INT stateValue, const tagDocEditState* editState) {
  if (&target != &source) {
    if (target.m_byInputStyle != source.m_byInputStyle) FreeKindRecordData(&target);
    target.m_byInputStyle = source.m_byInputStyle;
    target.m_nObjAttr1 = source.m_nObjAttr1;
    target.m_nObjAttr2 = source.m_nObjAttr2;
    target.m_nObjAttr3 = source.m_nObjAttr3;
  }
  target.m_byCallerFlag2 = callerFlag2;
  target.m_nCallerValue = callerValue;
  target.m_byCallerFlag1 = callerFlag1;
  target.m_nStateValue = stateValue;
  if (&target == &source) return;

  target.m_byStitchType = source.m_byStitchType;
  target.m_nManualValue = source.m_nManualValue;
  CopyUnderlayScalars(target, source);
  target.m_InnerLine = source.m_InnerLine;
  CopyOuterLineLinkFields(target.m_OuterLine, source.m_OuterLine);

  // Manual objects take their effect records only from a source that has them.
  const bool manual = source.m_byInputStyle == BYTE(InputStyle::Manual);
  for (const ParmSlot slot : CopiedSlots(source.m_byInputStyle)) {
    if (slot == ParmSlot::SequinSchemes) {
      CopySchemeSet(target.m_pSequinSchemes, source.m_pSequinSchemes, manual, editState, InitSequinSchemeSet);
    } else if (slot == ParmSlot::RhinestoneSchemes) {
      CopySchemeSet(target.m_pRhinestoneSchemes, source.m_pRhinestoneSchemes, manual, editState,
                    InitRhinestoneSchemeSet);
    } else {
      WithSlotMember(slot, [&](auto member) {
        auto& to = target.*member;
        const auto& from = source.*member;
        if (manual && !from) return;
        EnsureRecord(to);
        if (from) CopyParmRecord(*to, *from);
      });
    }
  }
}

}  // namespace kuv
