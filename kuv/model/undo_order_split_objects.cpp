// Undo atoms that add or remove the pieces objects were split into, reorder a range with its end points, and
// replace a set of objects: codes 22, 26, 27 and 31.
#include <unordered_map>
#include <utility>

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/order_replay.h"
#include "kuv/model/stored_end_points.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/model/undo.h"
#include "kuv/model/undo_apply.h"
#include "kuv/model/undo_order_atoms.h"
#include "kuv/model/undo_order_records.h"
#include "kuv/model/undo_order_support.h"
#include "platform/base/exceptions.h"

namespace kuv {

using namespace order_atoms;

namespace {

// Pieces of adjust and manual lines are sewn objects of their own in the stitch order tree.
bool PieceHasOwnNode(const CDrawObject& piece) {
  return piece.Kind == INT(ObjectKind::Adjust) || piece.Kind == INT(ObjectKind::Manual);
}

// The list positions of the objects by number, kept up to date by the moves below.
class NumberIndex {
 public:
  explicit NumberIndex(CObList& objects) : objects_(objects) {
    for (POSITION at = objects.GetHeadPosition(); at != nullptr;) {
      const POSITION here = at;
      if (auto* object = static_cast<CDrawObject*>(objects.GetNext(at))) positions_[object->ObjectNumber] = here;
    }
  }
  POSITION Find(long number) const {
    const auto found = positions_.find(number);
    return found != positions_.end() ? found->second : nullptr;
  }
  CDrawObject* Object(long number) const {
    const POSITION at = Find(number);
    return at != nullptr ? static_cast<CDrawObject*>(objects_.GetAt(at)) : nullptr;
  }
  POSITION InsertAfter(POSITION at, CDrawObject* object) { return Note(objects_.InsertAfter(at, object), object); }
  POSITION InsertBefore(POSITION at, CDrawObject* object) { return Note(objects_.InsertBefore(at, object), object); }
  POSITION AddHead(CDrawObject* object) { return Note(objects_.AddHead(object), object); }
  POSITION AddTail(CDrawObject* object) { return Note(objects_.AddTail(object), object); }
  void Remove(long number) {
    const auto found = positions_.find(number);
    if (found == positions_.end()) return;
    objects_.RemoveAt(found->second);
    positions_.erase(found);
  }

 private:
  POSITION Note(POSITION at, CDrawObject* object) {
    positions_[object->ObjectNumber] = at;
    return at;
  }
  CObList& objects_;
  std::unordered_map<long, POSITION> positions_;
};

// A new top-level node for the object, directly after the node of the object numbered `after`, or appended.
CStitch* AddNodeAfter(StitchOrderList& tree, CDrawObject& object, long after) {
  auto* node = new CStitch;
  node->nObjectNo = object.ObjectNumber;
  node->pObject = &object;
  POSITION at = nullptr;
  FindTopNode(tree, after, &at);
  if (at != nullptr) {
    tree.InsertAfter(at, node);
  } else {
    tree.AddTail(node);
  }
  return node;
}

// The object leaves the design for good: its node is freed, the object deleted.
void DeleteDesignObject(CDesignContent& canvas, NumberIndex& index, CDrawObject* object) {
  if (object == nullptr) return;
  canvas.RemoveStitchNode(canvas.m_StitchOrder, object->ObjectNumber);
  index.Remove(object->ObjectNumber);
  if (canvas.m_pCurStitchObj == object) canvas.m_pCurStitchObj = nullptr;
  delete object;
}

void MoveListsToInverse(tagUNREDO_ATOM& atom, tagUNREDO_ATOM& made) {
  made.Objects = std::move(atom.Objects);
  made.Numbers = std::move(atom.Numbers);
}

}  // namespace

// --- Code 22 ---

void ApplyObjectPieces(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state) {
  auto* record = static_cast<tagObjectPiecesRecord*>(atom.pPayload);
  CDesignContent* canvas = state.m_pCanvas;
  if (record != nullptr && canvas != nullptr) {
    NumberIndex index(DesignObjectList(state));
    StitchOrderList& tree = canvas->m_StitchOrder;
    for (INT_PTR g = 0; g < record->Groups.GetSize(); ++g) {
      UndoObjectCopies* group = record->Groups.GetAt(g);
      if (group == nullptr || group->GetSize() == 0 || group->GetAt(0) == nullptr) continue;
      const long number = group->GetAt(0)->ObjectNumber;
      CDrawObject* object = index.Object(number);
      if (object == nullptr) continue;
      SwapObjectContent(state, *object, *group->GetAt(0));
      for (INT_PTR k = group->GetSize() - 1; k >= 1; --k) {
        CDrawObject* piece = group->GetAt(k);
        if (piece == nullptr) continue;
        if (record->bFlag) {
          index.InsertAfter(index.Find(number), piece);
          if (PieceHasOwnNode(*piece)) AddNodeAfter(tree, *piece, number);
        } else {
          if (PieceHasOwnNode(*piece)) canvas->RemoveStitchNode(tree, piece->ObjectNumber);
          index.Remove(piece->ObjectNumber);
        }
      }
    }
    record->bFlag = record->bFlag ? 0 : 1;
  }
  MovePayloadToInverse(atom, inverse);
}

// --- Code 26 ---

void ApplyRangeOrderAndPoints(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state) {
  auto* record = static_cast<tagRangeOrderRecord*>(atom.pPayload);
  CDesignContent* canvas = state.m_pCanvas;
  if (record != nullptr && canvas != nullptr) {
    CObList& objects = DesignObjectList(state);
    NumberIndex index(objects);
    const tagRangeOrderPart& part = record->bUndo ? record->Undo : record->Redo;
    CDrawObject* before = record->nFirst > 0 ? ObjectAtIndex(objects, record->nFirst - 1) : nullptr;
    for (INT i = record->nLast - record->nFirst; i >= 0; --i) {
      const long number = part.Numbers.GetAt(i);
      CDrawObject* object = index.Object(number);
      if (object == nullptr || object == before) continue;
      index.Remove(number);
      if (before != nullptr) {
        index.InsertAfter(index.Find(before->ObjectNumber), object);
      } else {
        index.AddHead(object);
      }
      if (object->Kind == INT(ObjectKind::OppositeEdge) || object->Kind == INT(ObjectKind::DoubleEdge)) {
        SetStoredStartPoint(object, &part.StartPoints.GetAt(i));
        SetStoredEndPoint(object, &part.EndPoints.GetAt(i));
        object->SetStitchesOutdated(1);
      }
    }
    ReplayRangeStitchOrder(*record, canvas, record->bUndo);
    record->bUndo = record->bUndo ? 0 : 1;
  }
  MovePayloadToInverse(atom, inverse);
}

// --- Code 27 ---

void ApplyAnchoredPieces(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, BYTE direction) {
  tagUNREDO_ATOM* made = MovePayloadToInverse(atom, inverse);
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr) {
    MoveListsToInverse(atom, *made);
    return;
  }
  NumberIndex index(DesignObjectList(state));
  StitchOrderList& tree = canvas->m_StitchOrder;
  auto touchAnchors = [&] {
    for (long number : atom.Numbers) {
      if (CDrawObject* anchor = index.Object(number)) {
        anchor->Select(state, true);
        TouchObject(*anchor);
      }
    }
  };
  if (direction == kApplyUndo) {
    for (CDrawObject* piece : atom.Objects) {
      if (piece != nullptr) DeleteDesignObject(*canvas, index, index.Object(piece->ObjectNumber));
    }
    touchAnchors();
  } else {
    touchAnchors();
    // Pieces of one anchor follow it in their order.
    std::unordered_map<long, POSITION> lastOfAnchor;
    POSITION n = atom.Numbers.GetHeadPosition();
    for (CDrawObject* piece : atom.Objects) {
      const long anchor = n != nullptr ? atom.Numbers.GetNext(n) : -1;
      if (piece == nullptr) continue;
      CDrawObject* copy = CopyOfObject(state, *piece);
      auto last = lastOfAnchor.find(anchor);
      POSITION after = last != lastOfAnchor.end() ? last->second : index.Find(anchor);
      const POSITION at = after != nullptr ? index.InsertAfter(after, copy) : index.AddTail(copy);
      lastOfAnchor[anchor] = at;
      AddNodeAfter(tree, *copy, anchor);
    }
  }
  MoveListsToInverse(atom, *made);
  canvas->m_pCurStitchObj = nullptr;
  RecalcObjectLinks(state, 1, 0);
  for (long number : made->Numbers) {
    if (CDrawObject* anchor = index.Object(number)) anchor->Select(state, false);
  }
  state.m_nStitchCount = canvas->CountDesignStitches();
  tagDocEditState::MoveCurrentStitch(state, *canvas, 1);
  if (state.m_pView != nullptr) NotifyView(*state.m_pView, kViewMsgStitchTotalChanged, 0, 0);
}

// --- Code 31 ---

void ApplyObjectSetReplace(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state) {
  auto* record = static_cast<tagObjectSetReplaceRecord*>(atom.pPayload);
  CDesignContent* canvas = state.m_pCanvas;
  if (record != nullptr && canvas != nullptr) {
    CObList& objects = DesignObjectList(state);
    NumberIndex index(objects);
    StitchOrderList& tree = canvas->m_StitchOrder;
    if (record->bFlag) {
      for (INT_PTR i = 0; i < record->PutInPlace.GetSize(); ++i) {
        CDrawObject* entry = record->PutInPlace.GetAt(i);
        const long anchor = record->ListAnchors.GetAt(i);
        if (entry == nullptr) continue;
        CDrawObject* copy = CopyOfObject(state, *entry);
        auto* node = new CStitch;
        node->nObjectNo = copy->ObjectNumber;
        node->pObject = copy;
        // An anchor no longer in the design puts the copy at the end of the list.
        const POSITION before = anchor != -1 ? index.Find(anchor) : nullptr;
        if (anchor == -1) {
          index.AddHead(copy);
        } else if (before != nullptr) {
          index.InsertBefore(before, copy);
        } else {
          index.AddTail(copy);
        }
        POSITION beside = nullptr;
        FindTopNode(tree, anchor, &beside);
        if (beside == nullptr) beside = tree.GetTailPosition();
        if (beside != nullptr) {
          tree.InsertBefore(beside, node);
        } else {
          tree.AddTail(node);
        }
      }
    }
    for (INT_PTR i = 0; i < record->Positions.GetSize(); ++i) {
      const POSITION at = objects.FindIndex(record->Positions.GetAt(i));
      if (at == nullptr) throw CInvalidArgException();
      auto* replaced = static_cast<CDrawObject*>(objects.GetAt(at));
      CDrawObject* entry = record->PutInPlace.GetAt(i);
      objects.SetAt(at, entry);
      record->PutInPlace.SetAt(i, replaced);
      if (entry != nullptr) RecacheNodeObject(tree, *entry);
    }
    if (record->bFlag) {
      NumberIndex current(objects);
      for (POSITION n = atom.Numbers.GetTailPosition(); n != nullptr;) {
        DeleteDesignObject(*canvas, current, ObjectAtIndex(objects, atom.Numbers.GetPrev(n)));
      }
    } else {
      for (CDrawObject* stored : atom.Objects) {
        if (stored == nullptr) continue;
        CDrawObject* copy = CopyOfObject(state, *stored);
        objects.AddTail(copy);
        if (!copy->IsOutlineOnly()) {
          auto* node = new CStitch;
          node->nObjectNo = copy->ObjectNumber;
          node->pObject = copy;
          tree.AddTail(node);
        }
      }
      NumberIndex current(objects);
      for (INT_PTR i = record->RemovePositions.GetSize() - 1; i >= 0; --i) {
        DeleteDesignObject(*canvas, current, ObjectAtIndex(objects, record->RemovePositions.GetAt(i)));
      }
    }
    record->bFlag = record->bFlag ? 0 : 1;
  }
  tagUNREDO_ATOM* made = MovePayloadToInverse(atom, inverse);
  MoveListsToInverse(atom, *made);
  if (canvas != nullptr) RefreshThroughViewDC(state, *canvas, true, true);
}

}  // namespace kuv
