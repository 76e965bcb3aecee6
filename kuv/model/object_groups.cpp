#include "kuv/model/object_groups.h"

#include <memory>
#include <unordered_map>

#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/selection.h"
#include "kuv/model/selection_predicates.h"
#include "kuv/model/store.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/model/undo.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "kuv/operations/selection_ops.h"

namespace kuv {
namespace {

// Selection sub-modes in which the selection must not spread: reshaping nodes and mode 13.
constexpr INT kReshapeSubMode = 3;
constexpr INT kNoSpreadSubMode = 13;

void NotifySelectionFocus(tagDocEditState& state) {
  if (state.m_pView != nullptr) NotifyView(*state.m_pView, kViewMsgEditFocusChanged, 0, 0);
}

// Selects a member; with `withLocked` a locked member is unlocked for the call, so it is selected too, and stays
// locked.
void SelectMember(CDrawObject& member, tagDocEditState& state, bool withLocked) {
  if (!withLocked || !member.IsLocked()) {
    member.SelectWithParts(state, true);
    return;
  }
  member.SetLocked(false);
  member.SelectWithParts(state, true);
  member.SetLocked(true);
}

}  // namespace

INT CDesignContent::PropagateGroupSelection(tagDocEditState& state) {
  const INT mode = state.m_nSelectSubMode;
  if (mode == kReshapeSubMode || mode == kNoSpreadSubMode || m_Groups.IsEmpty()) return mode;
  std::unordered_map<long, CDrawObject*> byNumber;
  for (CDrawObjectNew* node = m_pHead; node != nullptr; node = node->pNext) {
    if (node->pObject != nullptr) byNumber[node->pObject->ObjectNumber] = node->pObject;
  }
  auto find = [&](long number) -> CDrawObject* {
    const auto it = byNumber.find(number);
    return it != byNumber.end() ? it->second : nullptr;
  };
  for (CCombine* group : m_Groups) {
    bool selected = false;
    for (long number : group->Members) {
      const CDrawObject* member = find(number);
      if (member != nullptr && member->IsSelected()) {
        selected = true;
        break;
      }
    }
    group->bSelected = selected ? 1 : 0;
    if (!selected) continue;
    const bool withLocked = state.m_bSelectHiddenMembers == 1;
    for (long number : group->Members) {
      if (CDrawObject* member = find(number)) SelectMember(*member, state, withLocked);
    }
    // Only the first selected group takes its locked members.
    state.m_bSelectHiddenMembers = 0;
  }
  return 0;
}

BYTE CDesignContent::IsInSelectedGroup(INT number) const {
  for (const CCombine* group : m_Groups) {
    if (group->bSelected != 0 && group->Members.Find(number) != nullptr) return 1;
  }
  return 0;
}

void CopyGroupList(const GroupList& source, GroupList& destination) {
  FreeGroupList(destination);
  for (const CCombine* group : source) {
    auto copy = std::make_unique<CCombine>();
    copy->bSelected = group->bSelected;
    for (long number : group->Members) copy->Members.AddTail(number);
    destination.AddTail(copy.release());
  }
}

void UngroupCommand(CDesignContent& canvas, tagDocEditState& state) {
  if (!FindFirstSelectedObjectKind(state, canvas.m_pHead)) return;
  if (state.m_pBackUp != nullptr) {
    auto atom = std::make_unique<tagUNREDO_ATOM>();
    atom->nOperation = kUndoGroups;
    CopyGroupList(canvas.m_Groups, atom->Groups);
    auto item = std::make_unique<tagUNREDO_ITEM>();
    item->nKind = 11;
    item->Atoms.AddTail(atom.release());
    state.m_pBackUp->AddPreparedItem(item.release());
  }
  for (POSITION at = canvas.m_Groups.GetHeadPosition(); at != nullptr;) {
    const POSITION here = at;
    CCombine* group = canvas.m_Groups.GetNext(at);
    if (group->bSelected == 0) continue;
    canvas.m_Groups.RemoveAt(here);
    delete group;
  }
  canvas.PropagateGroupSelection(state);
  NotifySelectionFocus(state);
}

void SelectCurrentStitchObject(tagDocEditState& state, CDesignContent& canvas) {
  CDrawObject* object = canvas.m_pCurStitchObj;
  if (object == nullptr) return;
  SelectObjectsByFilter(state, object, 1, 0);
  object->SelectWithParts(state, true);
  RefreshCurrentObject(state);
  if (CDrawBRect* frame = state.m_pFrameRect) {
    if (tagsu_dBOX* box = frame->GetBounds()) {
      frame->InvalidateBox(state, *box, 1);
      frame->SetMoveBox(box);
    }
  }
  canvas.PropagateGroupSelection(state);
  NotifySelectionFocus(state);
}

}  // namespace kuv
