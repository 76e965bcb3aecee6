// Undo atoms that restore the order of the object list and of the stitch order tree and put replaced objects
// back: codes 12, 14, 15, 18, 20 and 21, with the dispatch of every order, replacement and piece code.
#include <unordered_map>
#include <vector>

#include "kuv/geometry/points/design_boxes.h"
#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/link_lines.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/undo.h"
#include "kuv/model/undo_apply.h"
#include "kuv/model/undo_order_atoms.h"
#include "kuv/model/undo_order_records.h"
#include "kuv/model/undo_order_support.h"

namespace kuv {

using namespace order_atoms;

namespace {

tagUNREDO_ATOM* AppendInverse(tagUNREDO_ITEM& inverse, INT code) {
  auto* atom = new tagUNREDO_ATOM;
  atom->nOperation = code;
  inverse.Atoms.AddTail(atom);
  return atom;
}

void WidenByObject(tagDocEditState& state, CDrawObject& object, tagsu_dBOX& box) {
  if (const tagsu_dBOX* outline = object.GetOutlineBox()) UnionDoubleBoxes(box, *outline, box);
  UnionDoubleBoxes(box, state.m_pCanvas->GetLinksBox(object), box);
}

// Puts the object directly after the object with the anchor number; -1 (or an anchor no longer in the design)
// puts it first.
void InsertAfterAnchor(CObList& objects, CDrawObject* object, long anchor) {
  const POSITION at = anchor != -1 ? FindObjectByNumber(objects, anchor) : nullptr;
  if (at != nullptr) {
    objects.InsertAfter(at, object);
  } else {
    objects.AddHead(object);
  }
}

// The node goes directly after the top-level node with the anchor number, or to the tree's head for -1 or an
// anchor without a node.
void InsertNodeAfterAnchor(StitchOrderList& tree, CStitch* node, long anchor) {
  POSITION at = nullptr;
  if (anchor != -1) FindTopNode(tree, anchor, &at);
  if (at != nullptr) {
    tree.InsertAfter(at, node);
  } else {
    tree.AddHead(node);
  }
}

void RemoveWithNode(CDesignContent& canvas, CObList& objects, CDrawObject* object) {
  if (object == nullptr) return;
  canvas.RemoveStitchNode(canvas.m_StitchOrder, object->ObjectNumber);
  for (POSITION at = objects.GetHeadPosition(); at != nullptr;) {
    const POSITION here = at;
    if (objects.GetNext(at) == object) {
      objects.RemoveAt(here);
      return;
    }
  }
}

}  // namespace

// --- Code 12 ---

void ApplyObjectOrder(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state) {
  auto& record = *static_cast<tagObjectOrderRecord*>(atom.pPayload);
  auto* made = new tagObjectOrderRecord;
  for (CObject* object : DesignObjectList(state)) {
    made->Numbers.AddTail(static_cast<CDrawObject*>(object)->ObjectNumber);
  }
  long number = 0;
  void* value = nullptr;
  for (POSITION at = record.Relinked.GetStartPosition(); at != nullptr;) {
    record.Relinked.GetNextAssoc(at, number, value);
    made->Relinked.SetAt(number, value);
  }
  AppendInverse(inverse, kUndoObjectOrder)->pPayload = made;
}

void FinishObjectOrder(tagDocEditState& state, tagUNREDO_ATOM& atom) {
  auto* record = static_cast<tagObjectOrderRecord*>(atom.pPayload);
  CDesignContent* canvas = state.m_pCanvas;
  if (record == nullptr || canvas == nullptr || g_bObjectKindSwitch != 0) return;
  CObList& objects = DesignObjectList(state);
  if (record->Numbers.GetCount() != objects.GetCount()) return;
  std::vector<CDrawObject*> ordered;
  ordered.reserve(size_t(objects.GetCount()));
  std::vector<CDrawObject*> relinked;
  {
    std::unordered_map<long, CDrawObject*> byNumber;
    for (CObject* object : objects) {
      auto* drawObject = static_cast<CDrawObject*>(object);
      byNumber.emplace(drawObject->ObjectNumber, drawObject);
    }
    for (long number : record->Numbers) {
      const auto found = byNumber.find(number);
      if (found == byNumber.end()) return;
      ordered.push_back(found->second);
      void* value = nullptr;
      if (record->Relinked.Lookup(number, value)) relinked.push_back(found->second);
    }
  }
  objects.RemoveAll();
  for (CDrawObject* object : ordered) objects.AddTail(object);

  // The tree follows only when it holds one node per object.
  StitchOrderList& tree = canvas->m_StitchOrder;
  if (tree.GetCount() == INT_PTR(ordered.size())) {
    std::unordered_map<long, CStitch*> nodes;
    for (CStitch* node : tree) nodes.emplace(node->nObjectNo, node);
    bool oneEach = nodes.size() == ordered.size();
    for (CDrawObject* object : ordered) oneEach = oneEach && nodes.count(object->ObjectNumber) == 1;
    if (oneEach) {
      tree.RemoveAll();
      for (CDrawObject* object : ordered) tree.AddTail(nodes[object->ObjectNumber]);
    }
  }
  tagsu_dBOX box;
  for (CDrawObject* object : relinked) {
    UnionDoubleBoxes(box, canvas->GetLinksBox(*object), box);
    LinkMarkObject(1, *canvas, *object);
  }
  canvas->m_pCurStitchObj = nullptr;
  RecalcObjectLinks(state, 1, 0);
  RepaintBoxWidened(state, box);
}

// --- Code 14 ---

void ApplyObjectExchange(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state) {
  (void)state;
  auto& record = *static_cast<tagObjectExchangeRecord*>(atom.pPayload);
  auto* made = new tagObjectExchangeRecord;
  made->bFlag = record.bFlag ? 0 : 1;
  made->Leaving = record.Leaving;
  made->LeavingTreeAnchors = record.LeavingTreeAnchors;
  made->LeavingListAnchors = record.LeavingListAnchors;
  made->Entering = record.Entering;
  made->EnteringNodes = record.EnteringNodes;
  made->EnteringListAnchors = record.EnteringListAnchors;
  made->EnteringTreeAnchors = record.EnteringTreeAnchors;
  AppendInverse(inverse, kUndoObjectExchange)->pPayload = made;
}

void FinishObjectExchange(tagDocEditState& state, tagUNREDO_ATOM& atom) {
  auto* record = static_cast<tagObjectExchangeRecord*>(atom.pPayload);
  CDesignContent* canvas = state.m_pCanvas;
  if (record == nullptr || canvas == nullptr) return;
  CObList& objects = DesignObjectList(state);
  StitchOrderList& tree = canvas->m_StitchOrder;
  tagsu_dBOX box;
  if (record->bFlag) {
    POSITION listAnchor = record->EnteringListAnchors.GetHeadPosition();
    POSITION treeAnchor = record->EnteringTreeAnchors.GetHeadPosition();
    POSITION node = record->EnteringNodes.GetHeadPosition();
    for (CDrawObject* object : record->Entering) {
      const long anchor = listAnchor != nullptr ? record->EnteringListAnchors.GetNext(listAnchor) : -1;
      const long nodeAnchor = treeAnchor != nullptr ? record->EnteringTreeAnchors.GetNext(treeAnchor) : -1;
      CStitch* stored = node != nullptr ? record->EnteringNodes.GetNext(node) : nullptr;
      if (object == nullptr) continue;
      InsertAfterAnchor(objects, object, anchor);
      if (stored != nullptr) {
        auto* fresh = new CStitch;
        CloneStitchTree(*fresh, *stored);
        fresh->pObject = nullptr;
        InsertNodeAfterAnchor(tree, fresh, nodeAnchor);
      }
      WidenByObject(state, *object, box);
    }
    for (CDrawObject* object : record->Leaving) RemoveWithNode(*canvas, objects, object);
  } else {
    POSITION listAnchor = record->LeavingListAnchors.GetHeadPosition();
    POSITION treeAnchor = record->LeavingTreeAnchors.GetHeadPosition();
    for (CDrawObject* object : record->Leaving) {
      const long anchor = listAnchor != nullptr ? record->LeavingListAnchors.GetNext(listAnchor) : -1;
      const long nodeAnchor = treeAnchor != nullptr ? record->LeavingTreeAnchors.GetNext(treeAnchor) : -1;
      if (object == nullptr) continue;
      InsertAfterAnchor(objects, object, anchor);
      auto* fresh = new CStitch;
      fresh->nObjectNo = object->ObjectNumber;
      InsertNodeAfterAnchor(tree, fresh, nodeAnchor);
      WidenByObject(state, *object, box);
    }
    for (CDrawObject* object : record->Entering) RemoveWithNode(*canvas, objects, object);
  }
  // The inverse names the objects and nodes from now on.
  record->Leaving.RemoveAll();
  record->LeavingTreeAnchors.RemoveAll();
  record->LeavingListAnchors.RemoveAll();
  record->Entering.RemoveAll();
  record->EnteringNodes.RemoveAll();
  record->EnteringListAnchors.RemoveAll();
  record->EnteringTreeAnchors.RemoveAll();
  canvas->m_pCurStitchObj = nullptr;
  RecalcObjectLinks(state, 1, 0);
  UpdateDesignStitchTotal(state);
  RepaintBoxWidened(state, box);
}

// --- Code 15 ---

void ApplyStitchOrderSwap(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state) {
  auto* stored = static_cast<StitchOrderList*>(atom.pPayload);
  atom.pPayload = nullptr;
  auto* previous = new StitchOrderList(10);
  if (state.m_pCanvas != nullptr) {
    StitchOrderList& tree = state.m_pCanvas->m_StitchOrder;
    for (CStitch* node : tree) previous->AddTail(node);
    tree.RemoveAll();
    if (stored != nullptr) {
      for (CStitch* node : *stored) tree.AddTail(node);
      stored->RemoveAll();
    }
  }
  if (stored != nullptr) {
    FreeStitchTreeList(*stored);  // left only without a design
    delete stored;
  }
  AppendInverse(inverse, kUndoStitchOrderTree)->pPayload = previous;
}

// --- Code 18 ---

void ApplyListOrder(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state) {
  auto* stored = static_cast<UndoObjectCopies*>(atom.pPayload);
  atom.pPayload = nullptr;
  auto* previous = new UndoObjectCopies;
  CObList& objects = DesignObjectList(state);
  for (CObject* object : objects) previous->Add(static_cast<CDrawObject*>(object));
  objects.RemoveAll();
  if (stored != nullptr) {
    for (INT_PTR i = 0; i < stored->GetSize(); ++i) objects.AddTail(stored->GetAt(i));
    delete stored;
  }
  AppendInverse(inverse, kUndoListOrder)->pPayload = previous;
  if (state.m_pCanvas == nullptr) return;
  ForgetCachedObjects(state.m_pCanvas->m_StitchOrder);
  RenumberDesignStitches(state);
}

// --- Codes 20 and 21 ---

void ApplyReplaceByNumber(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state) {
  auto* copies = static_cast<UndoObjectCopies*>(atom.pPayload);
  if (copies != nullptr) {
    CObList& objects = DesignObjectList(state);
    for (INT_PTR i = 0; i < copies->GetSize(); ++i) {
      CDrawObject* copy = copies->GetAt(i);
      if (copy == nullptr) continue;
      const POSITION at = FindObjectByNumber(objects, copy->ObjectNumber);
      if (at == nullptr) continue;
      copies->SetAt(i, static_cast<CDrawObject*>(objects.GetAt(at)));
      objects.SetAt(at, copy);
    }
  }
  MovePayloadToInverse(atom, inverse);
  if (atom.nOperation != kUndoReplaceByNumberRenumber || state.m_pCanvas == nullptr) return;
  ForgetCachedObjects(state.m_pCanvas->m_StitchOrder);
  RenumberDesignStitches(state);
}

// --- Dispatch ---

bool ApplyOrderAtom(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, BYTE direction,
                    INT kind) {
  (void)kind;
  switch (atom.nOperation) {
    case kUndoObjectOrder:
      if (atom.pPayload != nullptr) ApplyObjectOrder(atom, inverse, state);
      return true;
    case kUndoObjectExchange:
      if (atom.pPayload != nullptr) ApplyObjectExchange(atom, inverse, state);
      return true;
    case kUndoStitchOrderTree:
      ApplyStitchOrderSwap(atom, inverse, state);
      return true;
    case kUndoListOrder:
      ApplyListOrder(atom, inverse, state);
      return true;
    case kUndoReplaceByNumber:
    case kUndoReplaceByNumberRenumber:
      ApplyReplaceByNumber(atom, inverse, state);
      return true;
    case kUndoObjectPieces:
      ApplyObjectPieces(atom, inverse, state);
      return true;
    case kUndoRangeOrderAndPoints:
      ApplyRangeOrderAndPoints(atom, inverse, state);
      return true;
    case kUndoObjectCopies27:
      ApplyAnchoredPieces(atom, inverse, state, direction);
      return true;
    case kUndoObjectSetReplace:
      ApplyObjectSetReplace(atom, inverse, state);
      return true;
    default:
      return false;
  }
}

bool FinishOrderAtom(tagDocEditState& state, INT kind, tagUNREDO_ATOM& atom) {
  (void)kind;
  switch (atom.nOperation) {
    case kUndoObjectOrder:
      FinishObjectOrder(state, atom);
      return true;
    case kUndoObjectExchange:
      FinishObjectExchange(state, atom);
      return true;
    default:
      return false;
  }
}

}  // namespace kuv
