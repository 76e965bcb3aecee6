#include "kuv/model/parm/parm_defaults.h"

#include <memory>

#include "kuv/model/editstate.h"
#include "kuv/model/group_index_lists.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/list_copies.h"
#include "kuv/model/parm/parm_copy.h"
#include "kuv/model/parm/parm_set_copies.h"
#include "kuv/model/parm/record_slots.h"
#include "kuv/resources/options.h"

namespace kuv {
namespace {

// A document pattern counts only while its in-use flag is set.
template <class Pattern>
const Pattern* InUse(const std::unique_ptr<Pattern>& pattern) {
  return pattern && pattern->m_bInUse ? pattern.get() : nullptr;
}

const tagCustomShapeEx* CurrentTexture(const tagDocEditState* state) {
  return state ? InUse(state->m_pCustomShape1) : nullptr;
}

// The record's points become a copy of the shape's; its groups refer to the copied points (ordinal form).
void TakeShape(const tagCustomShapeEx& shape, DesignPointList& points, GroupIndexList& groups) {
  CopyPointList(points, shape.m_Outline);
  GroupIndexToOrdinals(shape.m_Outline, shape.m_Groups, groups);
}

void InitMotifFromDocument(tagMotifParm& motif, const tagDocEditState* state) {
  const tagCustomShapeExLong* shape = state ? InUse(state->m_pCustomShape2) : nullptr;
  if (!shape) return;
  motif.m_strName = shape->m_strName;
  TakeShape(*shape, motif.m_Points, motif.m_Groups);
}

void InitCrossFromDocument(tagCrossParm& cross, const tagDocEditState* state) {
  const tagCustomShape* pattern = state ? InUse(state->m_pCustomShape3) : nullptr;
  if (!pattern) return;
  CopyPointList(cross.m_Points, pattern->m_Outline);
  cross.m_strName.Empty();
}

// The values a record takes beyond its constructor's when an input style's defaults create it.
void ApplyDefaults(tagStitchParmSet& set, ParmSlot slot, const tagDocEditState* state) {
  switch (slot) {
    case ParmSlot::ComplexFlag: *set.m_pComplexFlag = 0; break;
    case ParmSlot::Inlay: InitInlayParm(*set.m_pInlay); break;
    case ParmSlot::Text: InitTextParm(*set.m_pText); break;
    case ParmSlot::Tatami: InitTatamiFromDocument(*set.m_pTatami, state); break;
    case ParmSlot::CurveTatami: InitTatamiFromDocument(*set.m_pCurveTatami, state); break;
    case ParmSlot::Motif: InitMotifFromDocument(*set.m_pMotif, state); break;
    case ParmSlot::Texture:
      if (const tagCustomShapeEx* texture = CurrentTexture(state)) {
        TakeShape(*texture, set.m_pTexture->m_Points, set.m_pTexture->m_Groups);
      }
      break;
    case ParmSlot::TextureEffect:
      if (const tagCustomShapeEx* texture = CurrentTexture(state)) {
        TakeShape(*texture, set.m_pTextureEffect->m_Points, set.m_pTextureEffect->m_Groups);
      }
      break;
    case ParmSlot::Cross: InitCrossFromDocument(*set.m_pCross, state); break;
    case ParmSlot::Grid: set.m_pGrid->m_bSecondLayer = 1; break;
    case ParmSlot::AutoJump: set.m_pAutoJump->m_bOn = 1; break;
    case ParmSlot::Underlay:
      set.m_pUnderlay->m_bContour = 1;
      set.m_pUnderlay->m_dStep = 0.4;
      break;
    case ParmSlot::SequinSchemes: InitSequinSchemeSet(*set.m_pSequinSchemes, state); break;
    case ParmSlot::RhinestoneSchemes: InitRhinestoneSchemeSet(*set.m_pRhinestoneSchemes, state); break;
    default: break;  // the constructor values are the defaults
  }
}

void SetLockModes(BYTE& start, BYTE& end, BYTE mode) {
  start = mode;
  end = mode;
}

// Stitch type, manual value and connection changes of an input style (0 to 14).
void ApplyStyleSettings(tagStitchParmSet& set, InputStyle style) {
  tagOuterLineParm& outer = set.m_OuterLine;
  tagInnerLineParm& inner = set.m_InnerLine;
  switch (style) {
    case InputStyle::InLink:
    case InputStyle::OutLink: set.m_byStitchType = BYTE(StitchType::None); break;
    case InputStyle::Manual:
      set.m_byStitchType = BYTE(StitchType::ManualSingle);
      set.m_nManualValue = 1;
      SetLockModes(outer.m_byStartLockMode, outer.m_byEndLockMode, 0);
      break;
    case InputStyle::Adjust:
    case InputStyle::Branch:
      set.m_byStitchType = BYTE(StitchType::Running);
      outer.m_bStartLockStraight = 1;
      outer.m_bEndLockStraight = 1;
      break;
    case InputStyle::CentreLine:
    case InputStyle::OppositeEdge:
    case InputStyle::DoubleEdge:
    case InputStyle::Inlay: set.m_byStitchType = BYTE(StitchType::Satin); break;
    case InputStyle::CompoundFill:
    case InputStyle::Race:
      set.m_byStitchType = BYTE(StitchType::Tatami);
      SetLockModes(inner.m_byStartLockMode, inner.m_byEndLockMode, 0);
      break;
    case InputStyle::Star:
      set.m_byStitchType = BYTE(StitchType::Satin);
      SetLockModes(outer.m_byStartLockMode, outer.m_byEndLockMode, 0);
      break;
    case InputStyle::RawStitches:
      set.m_byStitchType = BYTE(StitchType::ManualSingle);
      SetLockModes(outer.m_byStartLockMode, outer.m_byEndLockMode, 0);
      break;
    case InputStyle::Combined:
    case InputStyle::Text:
      set.m_byStitchType = BYTE(StitchType::Satin);
      SetLockModes(inner.m_byStartLockMode, inner.m_byEndLockMode, 0);
      break;
  }
}

}  // namespace

void InitTatamiFromDocument(tagTatamiParm& tatami, const tagDocEditState* state) {
  const tagCustomValueList* pattern = state ? InUse(state->m_pCustomShape4) : nullptr;
  if (!pattern) return;
  // The table holds sixteen values; the count never claims more than it took.
  int taken = 0;
  for (const double value : pattern->m_Values) {
    if (taken == tagTatamiParm::kMaxOffsets) break;
    tatami.m_dOffsets[taken++] = value;
  }
  tatami.m_byOffsetCount = BYTE(taken);
}

void InitSequinSchemeSet(tagSequinSchemeSet& schemes, const tagDocEditState* state) {
  schemes.m_bOn = 0;
  schemes.m_bManualFill = 0;
  schemes.m_byFitMode = 1;
  schemes.m_bySequinValue1 = 0;
  schemes.m_byAutoStitch = 1;
  schemes.m_nKeep = 0;
  schemes.m_nReverse = 0;
  schemes.m_dMin = 2.0;
  schemes.m_dRun = 3.0;
  schemes.m_dMax = 6.0;
  const SequinSchemeList* current = state ? state->m_pSequinSchemes.get() : nullptr;
  if (!current || current->IsEmpty() || !schemes.m_Schemes.IsEmpty()) return;
  if (const tagSEQUIN_SCHEME* first = current->GetHead()) CopySequinScheme(*first, schemes.m_Schemes.AppendNew());
}

void InitRhinestoneSchemeSet(tagRhinestoneSchemeSet& schemes, const tagDocEditState* state) {
  schemes.m_bOn = 0;
  schemes.m_byFitMode = 1;
  schemes.m_byRhinestoneValue = 0;
  const RhinestoneSchemeList* current = state ? state->m_pRhinestoneSchemes.get() : nullptr;
  if (!current || current->IsEmpty() || !schemes.m_Entries.IsEmpty()) return;
  if (const tagRHINESTONE_SCHEME* first = current->GetHead()) {
    tagRHINESTONE_SCHEME& entry = schemes.m_Entries.AppendNew();
    entry.iType = first->iType;
    entry.dSpacing = first->dSpacing;
  }
}

void LoadStitchParmDefaults(tagStitchParmSet& set, const tagDocEditState* editState) {
  const BYTE inputStyle = set.m_byInputStyle;
  ResetStitchParmSet(set).m_byInputStyle = inputStyle;
  set.m_nStateValue = 0;
  set.m_nCallerValue = 0;
  set.m_byCallerFlag1 = 0;
  set.m_byCallerFlag2 = 0;
  if (set.m_byInputStyle >= kInputStyleCount) return;

  InitOuterLineParm(set.m_OuterLine);
  InitInnerLineParm(set.m_InnerLine);
  ApplyStyleSettings(set, InputStyle(set.m_byInputStyle));
  for (const ParmSlot slot : DefaultSlots(set.m_byInputStyle)) {
    WithSlotMember(slot, [&set](auto member) { EnsureRecord(set.*member); });
    ApplyDefaults(set, slot, editState);
  }
}

tagStitchParmDefaultTable* ChosenParmDefaultTable(const tagDocEditState* editState) {
  if (!editState || !editState->m_pDocDefaults) return nullptr;
  return g_bUseProgramParmDefaults ? &ProgramParmDefaultTable() : editState->m_pDocDefaults.get();
}

void GetDefaultStitchParms(tagStitchParmSet& set, const tagDocEditState* editState) {
  tagStitchParmDefaultTable* chosen = ChosenParmDefaultTable(editState);
  if (chosen == nullptr) {
    LoadStitchParmDefaults(set, editState);
    return;
  }
  tagStitchParmDefaultTable& table = *chosen;
  const BYTE style = set.m_byInputStyle;
  if (style >= kInputStyleCount) return;
  tagStitchParmSet& entry = table.m_Sets[style];
  if (entry.m_byInputStyle != style) entry.m_byInputStyle = style;
  CopyKindRecord(set, entry, 0, 0, 0, 0, editState);
}

void LoadNewObjectStitchParms(tagStitchParmSet& set, BYTE inputStyle, const tagDocEditState* editState) {
  set.m_byInputStyle = inputStyle;
  const bool tableChosen =
      editState && (editState->m_nPreferDefaultTable != 0 ||
                    (editState->m_pDocDefaults && editState->m_pDocDefaults->m_nInitialized != 0));
  if (tableChosen) {
    GetDefaultStitchParms(set, editState);
  } else {
    LoadStitchParmDefaults(set, editState);
  }
}

}  // namespace kuv
