// Undo atoms of the design's object list: objects taken out and put back by list position, objects given the
// content of stored copies, the stitch order tree and the groups restored. The first pass only builds the inverse
// (so every inverse sees the design as it was before the step); the second pass changes the design.
#include "kuv/geometry/points/design_boxes.h"
#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_lines.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/object_groups.h"
#include "kuv/model/stitch_order.h"
#include "kuv/model/undo.h"
#include "kuv/model/undo_apply.h"
#include "kuv/objects/adjust/link_line.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "platform/base/exceptions.h"

namespace kuv {
namespace {

// The kinds of objects whose stitch data keeps a count of its own.
bool KeepsStitchCount(INT kind) { return kind == 5 || kind == 7 || kind == 8 || kind == 12 || kind == 16; }

CObList& DesignObjects(tagDocEditState& state) {
  return state.m_pObjects != nullptr ? *state.m_pObjects : state.m_pCanvas->m_Objects;
}

CDrawObject* ObjectAt(CObList& objects, long position) {
  const POSITION at = position >= 0 ? objects.FindIndex(position) : nullptr;
  return at != nullptr ? static_cast<CDrawObject*>(objects.GetAt(at)) : nullptr;
}

tagUNREDO_ATOM* AppendInverse(tagUNREDO_ITEM& inverse, INT code) {
  auto* atom = new tagUNREDO_ATOM;
  atom->nOperation = code;
  inverse.Atoms.AddTail(atom);
  return atom;
}

// Objects and positions are paired in list order; the shorter list ends the pairs.
template <class Visit>
void ForEachPair(tagUNREDO_ATOM& atom, Visit visit) {
  POSITION o = atom.Objects.GetHeadPosition();
  POSITION n = atom.Numbers.GetHeadPosition();
  while (o != nullptr && n != nullptr) {
    CDrawObject* object = atom.Objects.GetNext(o);
    const long position = atom.Numbers.GetNext(n);
    visit(position, object);
  }
}

void CopyPairs(tagUNREDO_ATOM& from, tagUNREDO_ATOM& to) {
  ForEachPair(from, [&to](long position, CDrawObject* object) {
    to.Objects.AddTail(object);
    to.Numbers.AddTail(position);
  });
}

bool IsStitchBearing(CDrawObject& object) { return !object.IsOutlineOnly() && object.HasStitches(); }

CStitch* FindTopNode(StitchOrderList& tree, INT number, POSITION* where) {
  for (POSITION at = tree.GetHeadPosition(); at != nullptr;) {
    const POSITION here = at;
    CStitch* node = tree.GetNext(at);
    if (node->nObjectNo == number) {
      if (where != nullptr) *where = here;
      return node;
    }
  }
  return nullptr;
}

bool TreeHoldsNumber(const StitchOrderList& tree, INT number) {
  for (const CStitch* node : tree) {
    if (node->nObjectNo == number || TreeHoldsNumber(node->InsertPoints, number) ||
        TreeHoldsNumber(node->Sequence, number)) {
      return true;
    }
  }
  return false;
}

// A re-inserted object of a kind-10 step gets a node of the tree before the next stitched object's node.
void AddOrderNode(CDesignContent& canvas, CObList& objects, POSITION inserted, CDrawObject& object, bool appended) {
  auto* node = new CStitch;
  node->nObjectNo = object.ObjectNumber;
  if (!appended) {
    POSITION at = inserted;
    objects.GetNext(at);
    while (at != nullptr) {
      auto* next = static_cast<CDrawObject*>(objects.GetNext(at));
      if (next == nullptr || next->GetStitchList() == nullptr) continue;
      POSITION where = nullptr;
      if (FindTopNode(canvas.m_StitchOrder, next->ObjectNumber, &where) != nullptr) {
        canvas.m_StitchOrder.InsertBefore(where, node);
        return;
      }
      break;
    }
  }
  canvas.m_StitchOrder.AddTail(node);
}

}  // namespace

tagUNREDO_ATOM* MovePayloadToInverse(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse) {
  tagUNREDO_ATOM* moved = AppendInverse(inverse, atom.nOperation);
  moved->pPayload = atom.pPayload;
  atom.pPayload = nullptr;
  return moved;
}

void ApplyStitchOrderSnapshot(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state) {
  tagUNREDO_ATOM* made = AppendInverse(inverse, kUndoStitchOrder);
  for (CDrawObject* object : atom.Objects) made->Objects.AddTail(object);
  for (long position : atom.Numbers) made->Numbers.AddTail(position);
  if (state.m_pCanvas != nullptr) CopyStitchOrder(state.m_pCanvas->m_StitchOrder, made->StitchOrder);
}

void ApplyObjectsReinsert(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state) {
  const bool withGroups = atom.nOperation == kUndoObjectsEnterWithGroups;
  tagUNREDO_ATOM* made = AppendInverse(inverse, withGroups ? kUndoObjectsLeaveWithGroups : kUndoObjectsEnter);
  for (CDrawObject* object : atom.Objects) made->Objects.AddTail(object);
  for (long position : atom.Numbers) made->Numbers.AddTail(position);
  if (withGroups && state.m_pCanvas != nullptr) CopyGroupList(state.m_pCanvas->m_Groups, made->Groups);
}

void ApplyObjectsRemove(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state) {
  const bool withGroups = atom.nOperation == kUndoObjectsLeaveWithGroups;
  tagUNREDO_ATOM* made = AppendInverse(inverse, withGroups ? kUndoObjectsEnterWithGroups : kUndoObjectsLeave);
  CopyPairs(atom, *made);
  if (state.m_pCanvas == nullptr) return;
  // The removal's inverse puts back the tree as it was while the objects were still in it.
  CopyStitchOrder(state.m_pCanvas->m_StitchOrder, made->StitchOrder);
  if (withGroups) CopyGroupList(state.m_pCanvas->m_Groups, made->Groups);
}

void ApplyObjectCopies(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state) {
  tagUNREDO_ATOM* made = AppendInverse(inverse, kUndoReplaceByCopies);
  CObList& objects = DesignObjects(state);
  for (long position : atom.Numbers) {
    made->Numbers.AddTail(position);
    CDrawObject* object = ObjectAt(objects, position);
    if (object == nullptr) continue;
    CDrawObject* copy = nullptr;
    if (object->HasStoredStitches()) {
      object->CopyStitchesFrom(state, copy);
    } else {
      object->CloneForBackUp(state, copy);
    }
    if (copy != nullptr) made->Objects.AddTail(copy);
  }
}

void ApplyStitchCopies(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state) {
  tagUNREDO_ATOM* made = AppendInverse(inverse, kUndoReplaceByCopiesNumbered);
  CObList& objects = DesignObjects(state);
  for (long position : atom.Numbers) {
    made->Numbers.AddTail(position);
    CDrawObject* object = ObjectAt(objects, position);
    if (object == nullptr) throw CInvalidArgException();
    CDrawObject* copy = nullptr;
    object->CopyStitchesFrom(state, copy);
    if (copy != nullptr) made->Objects.AddTail(copy);
  }
}

void ApplyGroupSnapshot(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state) {
  (void)atom;
  tagUNREDO_ATOM* made = AppendInverse(inverse, kUndoGroups);
  if (state.m_pCanvas != nullptr) CopyGroupList(state.m_pCanvas->m_Groups, made->Groups);
}

void FinishStitchOrderSnapshot(tagDocEditState& state, tagUNREDO_ATOM& atom) {
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr) return;
  tagsu_dBOX box;
  for (CDrawObject* object : atom.Objects) {
    if (object == nullptr) continue;
    const tagsu_dBOX links = canvas->GetLinksBox(*object);
    UnionDoubleBoxes(box, links, box);
    LinkMarkObject(1, *canvas, *object);
  }
  CopyStitchOrder(atom.StitchOrder, canvas->m_StitchOrder);
  // The neighbours changed with the tree.
  for (CDrawObject* object : atom.Objects) {
    if (object != nullptr) LinkMarkObject(1, *canvas, *object);
  }
  canvas->m_pCurStitchObj = nullptr;
  canvas->m_nCurStitchAux = nullptr;
  RecalcObjectLinks(state, 1, 0);
  if (state.m_pView != nullptr && state.m_pFrameRect != nullptr && !IsBoxEmpty(box)) {
    state.m_pFrameRect->InvalidateBox(state, box, 1);
  }
}

void FinishObjectsReinsert(tagDocEditState& state, tagUNREDO_ATOM& atom, INT rule) {
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr) return;
  CObList& objects = DesignObjects(state);
  const bool withTreeCopy = !atom.StitchOrder.IsEmpty();
  ForEachPair(atom, [&](long position, CDrawObject* object) {
    const POSITION at = position >= 0 ? objects.FindIndex(position) : nullptr;
    const POSITION inserted = at != nullptr ? objects.InsertBefore(at, object) : objects.AddTail(object);
    if (rule == kEditKindCopiedBeforeEdit && !withTreeCopy && object != nullptr &&
        object->GetStitchList() != nullptr && !TreeHoldsNumber(canvas->m_StitchOrder, object->ObjectNumber)) {
      AddOrderNode(*canvas, objects, inserted, *object, at == nullptr);
    }
  });
  if (withTreeCopy) CopyStitchOrder(atom.StitchOrder, canvas->m_StitchOrder);
  for (long position : atom.Numbers) {
    CDrawObject* object = ObjectAt(objects, position);
    if (object == nullptr || !IsStitchBearing(*object)) continue;
    if (object->HasStoredStitches()) {
      LinkMarkObject(1, *canvas, *object);
    } else {
      object->SetStitchesOutdated(1);
    }
  }
  for (CDrawObject* object : atom.Objects) {
    if (object == nullptr) continue;
    if (CDrawObject* link = object->GetEntryLink()) link->SetStitchesOutdated(1);
    if (CDrawObject* link = object->GetExitLink()) link->SetStitchesOutdated(1);
  }
}

void FinishObjectsRemove(tagDocEditState& state, tagUNREDO_ATOM& atom) {
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr) return;
  CObList& objects = DesignObjects(state);
  for (POSITION n = atom.Numbers.GetTailPosition(); n != nullptr;) {
    const long position = atom.Numbers.GetPrev(n);
    const POSITION at = position >= 0 ? objects.FindIndex(position) : nullptr;
    if (at == nullptr) continue;
    auto* object = static_cast<CDrawObject*>(objects.GetAt(at));
    if (object != nullptr && !object->IsOutlineOnly()) {
      if (object->HasStitches()) LinkMarkObject(1, *canvas, *object);
      canvas->RemoveFromStitchOrder(canvas->m_StitchOrder, object->ObjectNumber);
    }
    // The object lives on in the inverse atom that puts it back.
    objects.RemoveAt(at);
  }
}

void FinishObjectCopies(tagDocEditState& state, tagUNREDO_ATOM& atom, INT kind) {
  (void)kind;
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr) return;
  CObList& objects = DesignObjects(state);
  ForEachPair(atom, [&](long position, CDrawObject* copy) {
    CDrawObject* object = ObjectAt(objects, position);
    if (object == nullptr) throw CInvalidArgException();
    if (copy == nullptr) return;
    if (copy->HasStitches() && copy->HasStoredStitches()) {
      copy->CopyStitchesFrom(state, object);
      if (IsStitchBearing(*object)) {
        object->ComputeStitchExtent();
        object->SetStitchesOutdated(0);
        object->MarkEntryLinkOutdated(1);
        object->MarkExitLinkOutdated(1);
      }
      return;
    }
    if (object->HasStitches() && !copy->HasStitches()) LinkMarkObject(1, *canvas, *object);
    // A copy of another kind of object only refreshes the links.
    if (copy->Kind == object->Kind) copy->CloneForBackUp(state, object);
    if (IsStitchBearing(*object)) object->SetStitchesOutdated(1);
  });
  if (!atom.StitchOrder.IsEmpty()) CopyStitchOrder(atom.StitchOrder, canvas->m_StitchOrder);
}

void FinishStitchCopies(tagUNREDO_ATOM& atom, tagDocEditState& state) {
  CObList& objects = DesignObjects(state);
  const INT totalBefore = state.m_nStitchCount;
  auto countOf = [](CDrawObject& object) {
    return KeepsStitchCount(object.Kind) && object.HasStitches() ? object.GetStitchCount() : 0;
  };
  ForEachPair(atom, [&](long position, CDrawObject* copy) {
    CDrawObject* object = ObjectAt(objects, position);
    if (object == nullptr || copy == nullptr) return;
    const INT before = countOf(*object);
    copy->CloneForBackUp(state, object);
    if (object->HasStoredStitches()) {
      object->RefreshStitchDisplay();
    } else {
      object->SetStitchesOutdated(1);
    }
    state.m_nStitchCount += countOf(*object) - before;
  });
  if (state.m_nStitchCount != totalBefore) state.m_nStitchTotalChanged = 1;
}

}  // namespace kuv
