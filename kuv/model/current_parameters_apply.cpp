// From the parameter panes to the selection: the edited set, effect records and line effects go into the selected
// objects, each object keeping a back-up copy, and the copies become one undo step.
#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/current_parameters.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_marks.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/parm/parm_compare.h"
#include "kuv/model/parm/parm_set.h"
#include "kuv/model/store.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/model/undo.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "kuv/operations/selection_ops.h"

namespace kuv {
namespace {

constexpr BYTE kCarryToWholeSelection = 100;
constexpr BYTE kMarkerEffect = 33;
constexpr INT kColorPaneParameters = 8;
constexpr INT kEditKindOrdinary = 0;

bool IsKind(const CDrawObject& object, ObjectKind kind) { return object.Kind == INT(kind); }

// The objects the set application reaches: selected, input finished, in the stitch order.
bool TakesParameters(const CDrawObject& object) {
  return object.IsSelected() && object.IsModified() && !object.IsOutlineOnly();
}

void MarkForRecompute(CDrawObject& object) {
  if (object.HasStitches()) object.SetStitchesOutdated(1);
}

// The stitches follow the changed parameters; the kept stitch list no longer stands for them.
void MarkParametersChanged(CDrawObject& object) {
  object.SetStitchesOutdated(1);
  object.SetHasStoredStitches(0);
}

// The back-up copy taken just now goes again: the object is not part of the step.
void DropBackUpCopy(CDrawObject& object) {
  delete object.BackUpCopy;
  object.BackUpCopy = nullptr;
}

// The edited record goes into the object's own when they differ: true when it did.
template <class Record>
bool TakeEditedRecord(tagDocEditState& state, CDrawObject& object, Record* own, const Record& edited) {
  if (own == nullptr || IsSameEffectParm(*own, edited)) return false;
  object.TakeBackUpCopy(state);
  CopyEffectParm(edited, *own);
  MarkForRecompute(object);
  return true;
}

// A polyline with the marker effect takes the current marker when its own differs.
void TakeCurrentMarker(tagDocEditState& state, CDrawObject& object, bool& changed) {
  if (!IsKind(object, ObjectKind::Polyline) || object.StyleCode != kMarkerEffect) return;
  CEffectRecordHolder* records = EffectRecordsOf(object);
  const tagShapeMarker* marker = records != nullptr ? records->GetShapeMarker() : nullptr;
  if (marker == nullptr) return;
  if (marker->m_byKind == state.m_curPointKind && marker->m_Point.x == state.m_curPoint.x &&
      marker->m_Point.y == state.m_curPoint.y) {
    return;
  }
  object.TakeBackUpCopy(state);
  records->SetShapeMarker(tagShapeMarker{state.m_curPointKind, state.m_curPoint});
  changed = true;
  object.GenerateStitches(state);
}

std::vector<CDrawObject*> CollectParameterTargets(tagDocEditState& state) {
  std::vector<CDrawObject*> targets;
  if (state.m_pCanvas == nullptr) return targets;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    if (node->pObject != nullptr && TakesParameters(*node->pObject)) targets.push_back(node->pObject);
  }
  return targets;
}

bool AllOfOneType(const std::vector<CDrawObject*>& objects) {
  for (const CDrawObject* object : objects) {
    if (object->GetObjType() != objects.front()->GetObjType()) return false;
  }
  return true;
}

// The object takes the set whole through its own apply operation, which is given the set alone.
void ApplySetWhole(tagDocEditState& state, CDrawObject& object, const tagStitchParmSet& set) {
  object.ApplyParameterRecord(state, set);
  MarkForRecompute(object);
}

// Only what the panes changed goes into objects of one type; an object that took nothing keeps no back-up copy.
void CarryChangesIntoOneType(tagDocEditState& state, const std::vector<CDrawObject*>& targets,
                             const tagStitchParmSet& given) {
  for (CDrawObject* object : targets) {
    const bool fresh = object->BackUpCopy == nullptr;
    if (fresh) object->TakeBackUpCopy(state);
    tagStitchParmSet* own = object->GetParmSet();
    if (own == nullptr || IsKind(*object, ObjectKind::Text)) {
      ApplySetWhole(state, *object, given);
      continue;
    }
    // The transfer answers unchanged, changed or stitch type changed; every change moves stitches.
    if (own->ApplyChanges(state, object->Kind, 0) == kParmsUnchanged) {
      if (fresh) DropBackUpCopy(*object);
    } else if (object->HasStitches()) {
      MarkParametersChanged(*object);
    }
  }
}

void ApplySetToSelection(tagDocEditState& state, bool selectedOnly, BYTE mode, tagStitchParmSet* given) {
  const std::vector<CDrawObject*> targets = CollectParameterTargets(state);
  if (targets.empty()) return;
  if (mode == kCarryToWholeSelection) {
    for (CDrawObject* object : targets) {
      tagStitchParmSet* own = object->GetParmSet();
      if (own == nullptr) continue;
      object->TakeBackUpCopy(state);
      own->ApplyChanges(state, object->Kind, kApplyConnectionsOnly);
      object->SetGenerateMode(1);
      MarkParametersChanged(*object);
    }
    return;
  }
  if (selectedOnly && given != nullptr && state.m_pEditedParm && state.m_pParmBeforeEdit && AllOfOneType(targets)) {
    CarryChangesIntoOneType(state, targets, *given);
    return;
  }
  const tagStitchParmSet* set = given != nullptr ? given : state.m_pCurParmSet;
  if (set == nullptr) return;
  for (CDrawObject* object : targets) {
    if (!selectedOnly || object->BackUpCopy == nullptr) object->TakeBackUpCopy(state);
    ApplySetWhole(state, *object, *set);
  }
}

// The focus object with its parameter set: an edited effect record ends the application; otherwise its set is
// compared with the edited one and the selection takes the edit when they differ.
void ApplyToFocusObjectSet(tagDocEditState& state, CDrawObject& object, tagStitchParmSet& own, bool selectedOnly,
                           bool& changed, tagStitchParmSet* given, BYTE mode) {
  CEffectRecordHolder* records = EffectRecordsOf(object);
  const bool editable = object.IsSelected() && object.IsModified() && records != nullptr;
  if (editable && IsKind(object, ObjectKind::CompoundFill)) {
    if (TakeEditedRecord(state, object, records->GetEffectParmB(), state.m_editEffectB)) return;
  } else if (editable && (IsKind(object, ObjectKind::OppositeEdge) || IsKind(object, ObjectKind::DoubleEdge))) {
    if (TakeEditedRecord(state, object, records->GetEffectParmC(), state.m_editEffectC)) return;
  } else if (editable && IsKind(object, ObjectKind::CentreLine)) {
    const bool columnOwnRecord = state.m_editEffectC.m_byKind == BYTE(ObjectKind::CentreLine);
    if (!columnOwnRecord && TakeEditedRecord(state, object, records->GetEffectParmC(), state.m_editEffectC)) return;
    if (TakeEditedRecord(state, object, records->GetEffectParmD(), state.m_editEffectD)) return;
  }

  const tagStitchParmSet* edited = given != nullptr ? given : state.m_pCurParmSet;
  const bool differs = edited != nullptr && IsSameStitchParmSet(own, *edited, 1) != kParmSetsEqual;
  if (differs) changed = true;
  if (mode == kCarryToWholeSelection) {
    ApplySetToSelection(state, selectedOnly, mode, given);
  } else if (differs) {
    ApplySetToSelection(state, selectedOnly, mode, given);
  } else {
    TakeCurrentMarker(state, object, changed);
  }
}

// The first object with the edit focus (selected unless `selectedOnly` is false; never a picture) is handled.
void ApplyToFocusObject(tagDocEditState& state, bool selectedOnly, bool& changed, tagStitchParmSet* given,
                        BYTE mode) {
  if (state.m_pCanvas == nullptr) return;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || (selectedOnly && !object->IsSelected()) || IsKind(*object, ObjectKind::Picture) ||
        !object->HasEditFocus()) {
      continue;
    }
    tagStitchParmSet* own = object->GetParmSet();
    if (!object->IsOutlineOnly() && own != nullptr) {
      ApplyToFocusObjectSet(state, *object, *own, selectedOnly, changed, given, mode);
    } else if (object->IsSelected()) {
      if (!changed) {
        TakeCurrentMarker(state, *object, changed);
      } else {
        ReapplyCurrentParmSet(state.m_pCanvas->m_pHead, state);
      }
    }
    return;
  }
}

// The frame takes the edited objects' state and drops its working box.
void RefreshFrame(tagDocEditState& state) {
  RefreshCurrentObject(state);
  if (CDrawBRect* frame = state.m_pFrameRect) {
    frame->SetMoveBox(nullptr);
    frame->RedrawFrameArea(state);
  }
}

// The line effect of a manual line (effects 7 to 10) or an adjust line (effect 11); false for other objects.
bool ApplyLineEffectTo(tagDocEditState& state, CDrawObject& object) {
  const BYTE effect = object.StyleCode;
  bool applies = false;
  if (IsKind(object, ObjectKind::Manual)) {
    applies = effect >= 7 && effect <= 10;
  } else if (IsKind(object, ObjectKind::Adjust)) {
    applies = effect == 11;
  } else {
    return false;
  }
  CEffectRecordHolder* records = EffectRecordsOf(object);
  tagEffectParmA* own = records != nullptr ? records->GetEffectParmA() : nullptr;
  if (!applies || own == nullptr || IsSameEffectParm(*own, state.m_curEffectA)) return true;
  object.TakeBackUpCopy(state);
  if (IsKind(object, ObjectKind::Manual) && effect == 10 && own->m_wSecondField != state.m_curEffectA.m_wSecondField) {
    records->SetEffectSecondField(state.m_curEffectA.m_wSecondField);
  }
  CopyEffectParm(state.m_curEffectA, *own);
  if (state.m_pCurParmSet != nullptr) object.ApplyParameterRecord(state, *state.m_pCurParmSet);
  MarkForRecompute(object);
  return true;
}

}  // namespace

INT ApplyCurrentParameters(tagDocEditState& state, bool selectedOnly, BYTE mode, tagStitchParmSet* given) {
  bool changed = false;
  if (state.m_bParmsEdited) ApplyToFocusObject(state, selectedOnly, changed, given, mode);
  state.m_nLinkMarkFlags = 0;
  state.m_LinkMarkSet.clear();
  if (!RecordSelectionUndo(state.m_pBackUp, state, kEditKindOrdinary, nullptr)) return 0;
  if (state.m_nColorPaneFlag != 0 && state.m_pView != nullptr) {
    UpdateColorListPane(state, kColorPaneParameters, selectedOnly ? 1 : 0);
  }
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr) return 1;
  state.m_nStitchCount = canvas->CountDesignStitches();
  state.m_nCurStitch = state.m_nStitchCount;
  // Drawing waits until the links and the frame are up to date; then the whole design is repainted once.
  const bool drawing = canvas->m_bDrawEnabled != 0;
  canvas->m_bDrawEnabled = 0;
  if (state.m_nLinkMarkFlags & kLinkMarkWithStitches) {
    RecalcMarkedObjectLinks(state);
  } else {
    RecalcObjectLinks(state, 1, 0);
  }
  RefreshFrame(state);
  if (drawing) {
    canvas->m_bDrawEnabled = 1;
    RepaintDesignRect(state, nullptr);
  }
  return 1;
}

void ApplyLineEffect(tagDocEditState& state) {
  if (state.m_pCanvas == nullptr) return;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || !TakesParameters(*object) || !object->HasEditFocus()) continue;
    if (ApplyLineEffectTo(state, *object)) break;
  }
  if (!RecordSelectionUndo(state.m_pBackUp, state, kEditKindOrdinary, nullptr)) return;
  RecalcObjectLinks(state, 1, 0);
  RefreshFrame(state);
}

}  // namespace kuv
