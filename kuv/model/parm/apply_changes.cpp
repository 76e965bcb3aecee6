// The change transfer of a whole parameter set: what a parameter dialog changed on one object is carried into
// every selected object's own set, record by record (change_transfer.h).
#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/parm/change_transfer.h"
#include "kuv/model/parm/parm_copy.h"
#include "kuv/model/parm/parm_set.h"

namespace kuv {

namespace {

using S = tagStitchParmSet;

// The three sets of one transfer.
struct Sets {
  S& target;
  const S& edited;
  const S& before;
};

// The record rule: with the record before editing and the target's record both present the changed fields are
// carried (true when one was); otherwise the target receives a copy of the whole edited record, which is not
// counted as a change. Nothing happens without an edited record.
template <class Block, class T>
bool ApplyRecord(Sets sets, std::unique_ptr<T> Block::*slot) {
  const std::unique_ptr<T>& edited = sets.edited.*slot;
  const std::unique_ptr<T>& before = sets.before.*slot;
  std::unique_ptr<T>& target = sets.target.*slot;
  if (!edited) return false;
  if (before && target) return ApplyChanges(*target, *edited, *before) == 0;
  CopyParmRecord(EnsureRecord(target), *edited);
  return false;
}

// The transfer only when all three sets hold the record.
template <class Block, class T>
bool ApplyRecordHeldByAll(Sets sets, std::unique_ptr<T> Block::*slot) {
  if (!(sets.edited.*slot) || !(sets.before.*slot) || !(sets.target.*slot)) return false;
  return ApplyChanges(*(sets.target.*slot), *(sets.edited.*slot), *(sets.before.*slot)) == 0;
}

template <class Block, class T>
void CopyRecord(Sets sets, std::unique_ptr<T> Block::*slot) {
  if (const std::unique_ptr<T>& edited = sets.edited.*slot) CopyParmRecord(EnsureRecord(sets.target.*slot), *edited);
}

// Running stitch is carried only for the styles whose page offers it as a stitch type of its own.
bool CarriesRunningStitch(BYTE inputStyle) {
  switch (InputStyle(inputStyle)) {
    case InputStyle::Adjust:
    case InputStyle::Branch:
    case InputStyle::Combined:
    case InputStyle::Text: return true;
    default: return false;
  }
}

// Calls f with the slot of each record of the stitch type, in order; false for a type without records.
template <class F>
bool ForStitchTypeRecords(BYTE stitchType, F&& f) {
  switch (StitchType(stitchType)) {
    case StitchType::Running: f(&S::m_pRun); return true;
    case StitchType::Satin: f(&S::m_pSatin); return true;
    case StitchType::Tatami: f(&S::m_pTatami); return true;
    case StitchType::EStitch: f(&S::m_pEStitch); return true;
    case StitchType::Grid: f(&S::m_pGrid); return true;
    case StitchType::Motif:
      f(&S::m_pMotif);
      f(&S::m_pRun);
      return true;
    case StitchType::Texture: f(&S::m_pTexture); return true;
    case StitchType::StraightLine: f(&S::m_pLine); return true;
    case StitchType::Outline: f(&S::m_pContour); return true;
    case StitchType::Towel: f(&S::m_pTowel); return true;
    case StitchType::Cross: f(&S::m_pCross); return true;
    case StitchType::OutlineScrew: f(&S::m_pScrew); return true;
    case StitchType::SimpleTowel: f(&S::m_pSimpleTowel); return true;
    case StitchType::Boring: f(&S::m_pChongKong); return true;
    case StitchType::Zigzag: f(&S::m_pZigzag); return true;
    case StitchType::CurveTatami: f(&S::m_pCurveTatami); return true;
    default: return false;  // manual single stitch and the types without records keep the target's type
  }
}

bool TakesStitchType(const S& edited) {
  const BYTE type = edited.m_byStitchType;
  if (type == BYTE(StitchType::Running)) return CarriesRunningStitch(edited.m_byInputStyle);
  return ForStitchTypeRecords(type, [](auto) {});
}

// The user kept the stitch type: its records are carried field by field, then the records of the object's kind.
bool ApplySameStitchType(Sets sets, INT objectKind) {
  bool changed = false;
  if (TakesStitchType(sets.edited)) {
    sets.target.m_byStitchType = sets.edited.m_byStitchType;
    ForStitchTypeRecords(sets.edited.m_byStitchType, [&](auto slot) { changed = ApplyRecord(sets, slot) || changed; });
  }
  switch (ObjectKind(objectKind)) {
    case ObjectKind::CompoundFill:
      if (sets.edited.m_pComplexFlag && sets.before.m_pComplexFlag && sets.target.m_pComplexFlag &&
          *sets.edited.m_pComplexFlag != *sets.before.m_pComplexFlag) {
        *sets.target.m_pComplexFlag = *sets.edited.m_pComplexFlag;
        changed = true;
      }
      break;
    case ObjectKind::CentreLine: changed = ApplyRecordHeldByAll(sets, &S::m_pMidline) || changed; break;
    case ObjectKind::Inlay:
    case ObjectKind::DoubleEdge:
      changed = ApplyRecordHeldByAll(sets, &S::m_pInlay) || changed;
      changed = ApplyRecordHeldByAll(sets, &S::m_pText) || changed;
      break;
    default: break;
  }
  return changed;
}

// The user chose another stitch type: the target takes it with a copy of its records.
void CopyNewStitchType(Sets sets) {
  if (!TakesStitchType(sets.edited)) return;
  sets.target.m_byStitchType = sets.edited.m_byStitchType;
  ForStitchTypeRecords(sets.edited.m_byStitchType, [&](auto slot) { CopyRecord(sets, slot); });
}

// Smart corners of a centre-line object: carried when all three sets hold them; otherwise the target gets them
// (with the defaults when the edited set has none either).
bool ApplyCentreLineCorners(Sets sets) {
  if (sets.edited.m_pAngleEffect && sets.before.m_pAngleEffect && sets.target.m_pAngleEffect) {
    return ApplyChanges(*sets.target.m_pAngleEffect, *sets.edited.m_pAngleEffect, *sets.before.m_pAngleEffect) == 0;
  }
  tagAngleEffectParm& corners = EnsureRecord(sets.target.m_pAngleEffect);
  if (sets.edited.m_pAngleEffect) CopyParmRecord(corners, *sets.edited.m_pAngleEffect);
  return false;
}

bool IsConnectionKind(INT objectKind) {
  switch (ObjectKind(objectKind)) {
    case ObjectKind::Adjust:
    case ObjectKind::Inlay:
    case ObjectKind::Star:
    case ObjectKind::Branch: return true;
    default: return false;
  }
}

}  // namespace

BYTE tagStitchParmSet::ApplyChanges(const tagDocEditState& state, INT objectKind, INT mode) {
  if (!state.m_pEditedParm || !state.m_pParmBeforeEdit) return kParmsUnchanged;  // no dialog edit under way
  const S& edited = *state.m_pEditedParm;
  const S& before = *state.m_pParmBeforeEdit;
  if (mode == kApplyConnectionsOnly) {
    CopyOuterLineParm(m_OuterLine, edited.m_OuterLine);
    m_InnerLine = edited.m_InnerLine;
    return kParmsUnchanged;
  }
  const Sets sets{*this, edited, before};

  BYTE mark = kParmsUnchanged;
  if (edited.m_nExtValue != before.m_nExtValue) {
    m_nExtValue = edited.m_nExtValue;
    mark = kParmsChanged;
  }

  if (edited.m_byStitchType == before.m_byStitchType) {
    if (ApplySameStitchType(sets, objectKind)) mark = kParmsChanged;
  } else {
    mark = kParmsStitchTypeChanged;
    CopyNewStitchType(sets);
  }

  bool connectionsChanged = kuv::ApplyChanges(m_OuterLine, edited.m_OuterLine, before.m_OuterLine) == 0;
  connectionsChanged = kuv::ApplyChanges(m_InnerLine, edited.m_InnerLine, before.m_InnerLine) == 0 ||
                       connectionsChanged;

  // An auto-jump change never lowers a stitch-type change; any other effect change answers 1.
  const auto autoJump = [&](bool counts) {
    if (ApplyRecord(sets, &S::m_pAutoJump) && counts && mark == kParmsUnchanged) mark = kParmsChanged;
  };
  const auto effect = [&](auto slot) {
    if (ApplyRecord(sets, slot)) mark = kParmsChanged;
  };
  switch (ObjectKind(objectKind)) {
    case ObjectKind::Inlay:
    case ObjectKind::Star:
    case ObjectKind::Branch: autoJump(true); break;
    case ObjectKind::Adjust:
      autoJump(!connectionsChanged);
      effect(&S::m_pSequinSchemes);
      effect(&S::m_pRhinestoneSchemes);
      break;
    default:
      // With a connection change as well the auto jump still counts: the result must not drop the object's
      // back-up.
      autoJump(true);
      effect(&S::m_pShortStitch);
      effect(&S::m_pCompensate);
      effect(&S::m_pUnderlay);
      effect(&S::m_pSawtooth);
      effect(&S::m_pDegrade);
      effect(&S::m_pTextureEffect);
      if (objectKind != INT(ObjectKind::Combined) && objectKind != INT(ObjectKind::Text)) {
        effect(&S::m_pSequinSchemes);
        effect(&S::m_pRhinestoneSchemes);
      }
      if (objectKind == INT(ObjectKind::CentreLine) && ApplyCentreLineCorners(sets)) mark = kParmsChanged;
      break;
  }

  if (!connectionsChanged) return mark;
  if (IsConnectionKind(objectKind)) return mark == kParmsUnchanged ? kParmsStitchTypeChanged : mark;
  // A connection change is a change: 0 would make the caller drop the undo back-up and keep stale stitches.
  return mark == kParmsUnchanged ? kParmsChanged : mark;
}

}  // namespace kuv
