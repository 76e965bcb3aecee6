// From the selection to the parameter panes: the input code and the current records.
#include "kuv/model/current_parameters.h"

#include <initializer_list>

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/edit_state_services.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/parm_copy.h"
#include "kuv/model/parm/parm_defaults.h"
#include "kuv/model/store.h"

namespace kuv {
namespace {

constexpr INT kNoPane = -1;
constexpr BYTE kMarkerEffect = 33;

bool IsOneOf(BYTE effect, std::initializer_list<BYTE> codes) {
  for (BYTE code : codes) {
    if (effect == code) return true;
  }
  return false;
}

// The manual line's code by its line effect: 18, 21 and 19 carry the A record.
INT ManualLineCode(BYTE effect) {
  if (effect == 7 || effect == 8) return 18;
  if (effect == 9) return 21;
  if (effect == 10) return 19;
  return 0;
}

// The pane of the input kind without a selection.
INT ToolCode(INT kind, BYTE effect) {
  switch (ObjectType(kind)) {
    case ObjectType::Polyline: return effect == kMarkerEffect ? 51 : 12;
    case ObjectType::Ellipse: return 14;
    case ObjectType::Rectangle: return 13;
    case ObjectType::Text: return 10;
    case ObjectType::Manual: return ManualLineCode(effect);
    case ObjectType::Adjust:
      if (effect == 11) return 20;
      if (effect == kMarkerEffect) return 51;
      return IsOneOf(effect, {45, 46}) ? 52 : 1;
    case ObjectType::Branch: return 8;
    case ObjectType::OppositeEdge: return effect == 34 ? 61 : 4;
    case ObjectType::DoubleEdge: return effect == 35 ? 62 : 3;
    case ObjectType::CentreLine: return effect == 36 ? 63 : 2;
    case ObjectType::CompoundFill:
      if (IsOneOf(effect, {30, 100})) return 60;
      return IsOneOf(effect, {38, 127}) ? 64 : 5;
    case ObjectType::Star: return 7;
    case ObjectType::RawStitch: return 11;
    case ObjectType::Inlay: return 16;
    default: return kNoPane;
  }
}

// The default set of the input kind, which is also the input style forced into it. The basic shapes share set 0,
// whose byte a polyline with the marker effect leaves alone; the kinds without a pane fall back to set 1.
struct ToolDefaultSet {
  INT set;
  bool forced;
};
ToolDefaultSet ToolDefault(INT kind, BYTE effect) {
  const INT set = DefaultSetOfInputKind(kind);
  if (set >= 0) return {set, true};
  if (kind >= INT(ObjectType::Polyline) && kind <= INT(ObjectType::Rectangle)) {
    return {0, !(kind == INT(ObjectType::Polyline) && effect == kMarkerEffect)};
  }
  return {1, true};
}

void CodeFromInputKind(tagDocEditState& state, INT* code) {
  const INT kind = state.m_nInputTool;
  const BYTE effect = state.m_nCurEffect;
  *code = ToolCode(kind, effect);
  const ToolDefaultSet defaults = ToolDefault(kind, effect);
  tagStitchParmSet* current = state.m_pCurParmSet;
  if (tagStitchParmDefaultTable* table = ChosenParmDefaultTable(&state)) {
    tagStitchParmSet& entry = table->m_Sets[defaults.set];
    if (defaults.forced) entry.m_byInputStyle = BYTE(defaults.set);
    if (current != nullptr) CopyKindRecord(*current, entry, 0, 0, 0, 0, &state);
  } else if (current != nullptr) {
    // Without a table of its own the document's built-in defaults of the style stand in.
    current->m_byInputStyle = BYTE(defaults.set);
    LoadStitchParmDefaults(*current, &state);
  }
}

template <class Record>
void CopyIfPresent(Record* record, Record& current) {
  if (record != nullptr) CopyEffectParm(*record, current);
}

// The pane of the selected object, filling the records it names; kNoPane for a type without one.
INT CodeFromObject(tagDocEditState& state, CDrawObject& object, tagInputCodeInfo* info) {
  CEffectRecordHolder none;  // answers "no record" for a class that carries none
  CEffectRecordHolder* held = EffectRecordsOf(object);
  CEffectRecordHolder& records = held != nullptr ? *held : none;
  const BYTE effect = object.StyleCode;
  switch (ObjectType(object.GetObjType())) {
    case ObjectType::Polyline:
      if (effect == kMarkerEffect) {
        if (const tagShapeMarker* marker = records.GetShapeMarker()) {
          state.m_curPointKind = marker->m_byKind;
          state.m_curPoint = marker->m_Point;
          return 51;
        }
      }
      return 12;
    case ObjectType::Ellipse: return 14;
    case ObjectType::Rectangle: return 13;
    case ObjectType::Picture: return 15;
    case ObjectType::Combined: return 9;
    case ObjectType::Text: return 10;
    case ObjectType::Manual: {
      if (info != nullptr) records.FillInputCodeInfo(*info);
      const INT code = ManualLineCode(effect);
      if (code != 0) CopyIfPresent(records.GetEffectParmA(), state.m_curEffectA);
      return code;
    }
    case ObjectType::Adjust:
      if (info != nullptr) {
        records.FillInputCodeInfo(*info);
        info->m_byEffect = effect;
      }
      if (effect == 11) {
        CopyIfPresent(records.GetEffectParmA(), state.m_curEffectA);
        return 20;
      }
      if (IsOneOf(effect, {12, 16, 30, 38})) return 50;
      if (IsOneOf(effect, {45, 46})) return 52;
      return effect == kMarkerEffect ? 51 : 1;
    case ObjectType::Branch: return 8;
    case ObjectType::OppositeEdge:
      if (effect != 34) return 4;
      CopyIfPresent(records.GetEffectParmC(), state.m_selEffectC);
      return 61;
    case ObjectType::DoubleEdge:
      if (effect != 35) return 3;
      CopyIfPresent(records.GetEffectParmC(), state.m_selEffectC);
      return 62;
    case ObjectType::CentreLine:
      if (effect != 36) return 2;
      CopyIfPresent(records.GetEffectParmC(), state.m_selEffectC);
      CopyIfPresent(records.GetEffectParmD(), state.m_selEffectD);
      return 63;
    case ObjectType::CompoundFill:
      if (effect == 30 || effect == 38) {
        CopyIfPresent(records.GetEffectParmB(), state.m_selEffectB);
        return effect == 30 ? 60 : 64;
      }
      return object.Kind == INT(ObjectKind::CompoundFill) && effect == 6 ? 17 : 5;
    case ObjectType::Star: return 7;
    case ObjectType::RawStitch: return 11;
    case ObjectType::Inlay: return 16;
    default: return kNoPane;
  }
}

}  // namespace

CEffectRecordHolder* EffectRecordsOf(CDrawObject& object) { return dynamic_cast<CEffectRecordHolder*>(&object); }

bool FindParmFocusObject(CDrawObjectNew* head, CDrawObject** object, bool* found) {
  *found = false;
  for (CDrawObjectNew* node = head; node != nullptr; node = node->pNext) {
    CDrawObject* candidate = node->pObject;
    if (candidate == nullptr || !candidate->IsSelected() || !candidate->IsModified()) continue;
    if (!*found) {
      *object = candidate;
      *found = true;
    }
    if (candidate->HasEditFocus()) {
      *object = candidate;
      return true;
    }
  }
  return false;
}

bool GetCurrentInputCode(tagDocEditState& state, INT* code, tagInputCodeInfo* info) {
  if (info != nullptr) info->m_byEffect = 0;
  CDrawObject* object = nullptr;
  bool found = false;
  if (state.m_pCanvas != nullptr) FindParmFocusObject(state.m_pCanvas->m_pHead, &object, &found);
  if (!found) {
    CodeFromInputKind(state, code);
    return false;
  }
  *code = CodeFromObject(state, *object, info);
  if (*code == kNoPane) return false;
  if (!object->HasEditFocus()) object->SetEditFocus(true);
  tagStitchParmSet* own = object->GetParmSet();
  if (!object->IsOutlineOnly() && own != nullptr && state.m_pCurParmSet != nullptr) {
    CopyKindRecord(*state.m_pCurParmSet, *own, object->StyleCode, object->GetObjType(), 0, 0, &state);
  }
  return true;
}

void ReapplyCurrentParmSet(CDrawObjectNew* head, tagDocEditState& state) {
  if (state.m_pCurParmSet == nullptr) return;
  for (CDrawObjectNew* node = head; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || !object->IsSelected() || !object->IsModified() || object->IsOutlineOnly()) continue;
    object->ApplyParameterRecord(state, *state.m_pCurParmSet);
    if (object->HasStitches()) object->SetStitchesOutdated(1);
  }
}

}  // namespace kuv
