#include "kuv/model/layer_order.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/design_repaint.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/layer_window.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/stitch_tree.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/model/undo.h"
#include "platform/base/exceptions.h"

namespace kuv {
namespace {

CDrawObject* ObjectAt(CObList& list, POSITION at) { return static_cast<CDrawObject*>(list.GetAt(at)); }

bool HasStitchList(CDrawObject& object) { return object.GetStitchList() != nullptr; }

// An object whose sewing neighbours changed keeps its stitches at the next generation but is regenerated.
void Touch(CDrawObject* object) {
  if (object == nullptr) return;
  object->SetGenerateMode(1);
  object->SetStitchesOutdated(1);
  object->SetHasStoredStitches(0);
}

void TouchNeighbours(CObList& list, POSITION at) {
  POSITION before = at;
  list.GetPrev(before);
  if (before != nullptr) Touch(ObjectAt(list, before));
  POSITION after = at;
  list.GetNext(after);
  if (after != nullptr) Touch(ObjectAt(list, after));
}

// Every object node of the stitch order tree by number, at any depth.
void CollectOrderNodes(StitchNodeList& list, std::unordered_map<INT, CStitch*>& out) {
  for (CStitch* node : list) {
    if (node == nullptr || node->nObjectNo <= 0) continue;
    out.try_emplace(node->nObjectNo, node);
    CollectOrderNodes(node->Sequence, out);
    CollectOrderNodes(node->InsertPoints, out);
  }
}

std::unordered_map<INT, POSITION> TopLevelEntries(StitchOrderList& tree) {
  std::unordered_map<INT, POSITION> entries;
  for (POSITION at = tree.GetHeadPosition(); at != nullptr;) {
    const POSITION here = at;
    CStitch* node = tree.GetNext(at);
    if (node != nullptr) entries.try_emplace(node->nObjectNo, here);
  }
  return entries;
}

// The top-level position holding exactly this node; null when the node is deeper in the tree.
POSITION TopLevelPositionOf(StitchOrderList& tree, const std::unordered_map<INT, POSITION>& entries,
                            const CStitch* node) {
  if (node == nullptr) return nullptr;
  const auto found = entries.find(node->nObjectNo);
  return found != entries.end() && tree.GetAt(found->second) == node ? found->second : nullptr;
}

CStitch* TakeEntry(StitchOrderList& tree, std::unordered_map<INT, POSITION>& entries, INT number) {
  const auto found = entries.find(number);
  if (found == entries.end()) return nullptr;
  CStitch* node = tree.GetAt(found->second);
  tree.RemoveAt(found->second);
  entries.erase(found);
  return node;
}

void RecountAfterTreeChange(CDesignContent& content, tagDocEditState& state) {
  RecalcObjectLinks(state, 1, 0);
  const INT total = content.CountDesignStitches();
  state.m_nStitchCount = total;
  state.m_nCurStitch = total;
  if (state.m_pView != nullptr) NotifyView(*state.m_pView, kViewMsgStitchTotalChanged, 0, 0);
}

void RefreshViewPanes(tagDocEditState& state) {
  if (state.m_nColorPaneFlag != 0) UpdateColorListPane(state, 0, 0);
  if (HasStitchListDialog(state)) RefreshStitchListDialog(state);
}

// The common end of the three operations.
void RefreshAfterLayerChange(CDesignContent& content, tagDocEditState& state, bool entryMoved) {
  if (state.m_pView != nullptr) {
    if (entryMoved) RecountAfterTreeChange(content, state);
    RefreshViewPanes(state);
  }
  content.m_bDrawEnabled = 1;
  RepaintDesignRect(nullptr, state, content, nullptr);
}

void FileStep(tagDocEditState& state, INT kind, INT code, void* payload) {
  auto* atom = new tagUNREDO_ATOM;
  atom->nOperation = code;
  atom->pPayload = payload;
  if (state.m_pBackUp != nullptr) {
    state.m_pBackUp->AddUndoItem(kind, atom, nullptr);
  } else {
    CEditBackUp scratch;  // nowhere to file: the record goes
    DeleteUndoAtom(&scratch, atom, true);
  }
}

POSITION FindByNumberFromTail(CObList& list, INT number) {
  for (POSITION at = list.GetTailPosition(); at != nullptr;) {
    const POSITION here = at;
    CDrawObject* object = static_cast<CDrawObject*>(list.GetPrev(at));
    if (object != nullptr && object->ObjectNumber == number) return here;
  }
  return nullptr;
}

}  // namespace

tagLayerMergeRecord::~tagLayerMergeRecord() {
  if (pLayerTable == nullptr) return;
  for (INT_PTR i = 0; i < pLayerTable->GetSize(); ++i) delete pLayerTable->GetAt(i);
  delete pLayerTable;
}

void SwapLayerObjects(CDesignContent& content, tagDocEditState& state, BYTE layerA, BYTE layerB, BYTE replay) {
  CObList& objects = content.m_Objects;
  std::unordered_map<INT, CStitch*> orderNodes;
  CollectOrderNodes(content.m_StitchOrder, orderNodes);

  POSITION insertAt = nullptr;
  CStitch* treeAnchor = nullptr;
  std::vector<POSITION> moving;
  for (POSITION at = objects.GetHeadPosition(); at != nullptr;) {
    const POSITION here = at;
    CDrawObject* object = static_cast<CDrawObject*>(objects.GetNext(at));
    if (object == nullptr) continue;
    if (object->Layer == layerA) {
      if (insertAt == nullptr) insertAt = here;
      object->Layer = layerB;
      if (treeAnchor == nullptr) {
        const auto found = orderNodes.find(object->ObjectNumber);
        if (found != orderNodes.end()) treeAnchor = found->second;
      }
    } else if (object->Layer == layerB) {
      moving.push_back(here);
      object->Layer = layerA;
    }
  }
  tagLayerSwapRecord* record = replay ? nullptr : new tagLayerSwapRecord{layerA, layerB, 0};
  if (moving.empty() || insertAt == nullptr) {
    if (record != nullptr) FileStep(state, kEditKindLayerSwap, kUndoLayerSwap, record);
    return;
  }

  std::vector<CDrawObject*> moved;
  moved.reserve(moving.size());
  for (POSITION at : moving) {
    moved.push_back(ObjectAt(objects, at));
    objects.RemoveAt(at);
  }
  for (CDrawObject* object : moved) objects.InsertBefore(insertAt, object);

  bool entryMoved = false;
  StitchOrderList& tree = content.m_StitchOrder;
  auto entries = TopLevelEntries(tree);
  if (const POSITION anchorAt = TopLevelPositionOf(tree, entries, treeAnchor)) {
    for (CDrawObject* object : moved) {
      if (!HasStitchList(*object) || object->ObjectNumber == treeAnchor->nObjectNo) continue;
      CStitch* entry = TakeEntry(tree, entries, object->ObjectNumber);
      if (entry == nullptr) continue;
      entries.emplace(object->ObjectNumber, tree.InsertBefore(anchorAt, entry));
      Touch(object);
      entryMoved = true;
    }
  }
  if (replay) return;  // the undo engine refreshes after the step
  RefreshAfterLayerChange(content, state, entryMoved);
  record->bDone = 1;
  FileStep(state, kEditKindLayerSwap, kUndoLayerSwap, record);
}

void MergeLayerObjects(CDesignContent& content, tagDocEditState& state, LayerArray* table, POSITION start,
                       BYTE target, const LayerSet& layers) {
  CObList& objects = content.m_Objects;
  POSITION anchor = nullptr;
  for (POSITION at = start; at != nullptr;) {
    const POSITION here = at;
    CDrawObject* object = static_cast<CDrawObject*>(objects.GetNext(at));
    if (object != nullptr && object->Layer == target) anchor = here;
  }
  if (anchor == nullptr) throw CInvalidArgException();
  std::unordered_map<INT, CStitch*> orderNodes;
  CollectOrderNodes(content.m_StitchOrder, orderNodes);
  const auto anchorNode = orderNodes.find(ObjectAt(objects, anchor)->ObjectNumber);
  CStitch* treeAnchor = anchorNode != orderNodes.end() ? anchorNode->second : nullptr;

  auto* record = new tagLayerMergeRecord;
  record->pLayerTable = table;
  for (POSITION at = objects.GetHeadPosition(); at != nullptr;) {
    CDrawObject* object = static_cast<CDrawObject*>(objects.GetNext(at));
    if (object == nullptr) continue;
    record->aNumbers.Add(object->ObjectNumber);
    record->aLayers.Add(object->Layer);
  }

  std::vector<CDrawObject*> moved;
  for (POSITION at = objects.GetHeadPosition(); at != nullptr;) {
    const POSITION here = at;
    CDrawObject* object = static_cast<CDrawObject*>(objects.GetNext(at));
    BYTE unused = 0;
    if (object == nullptr || object->Layer == target || !layers.Lookup(object->Layer, unused)) continue;
    moved.push_back(object);
    objects.RemoveAt(here);
    object->Layer = target;
  }

  if (!moved.empty()) {
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) objects.InsertAfter(anchor, *it);
    bool entryMoved = false;
    if (treeAnchor != nullptr) {
      StitchOrderList& tree = content.m_StitchOrder;
      for (CStitch* node : tree) record->aTreeNumbers.Add(node != nullptr ? node->nObjectNo : 0);
      auto entries = TopLevelEntries(tree);
      if (const POSITION anchorAt = TopLevelPositionOf(tree, entries, treeAnchor)) {
        for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
          CDrawObject* object = *it;
          if (!HasStitchList(*object)) continue;
          CStitch* entry = TakeEntry(tree, entries, object->ObjectNumber);
          if (entry == nullptr) continue;
          entries.emplace(object->ObjectNumber, tree.InsertAfter(anchorAt, entry));
          Touch(object);
          record->mapMoved.SetAt(object->ObjectNumber, 0);
          entryMoved = true;
        }
      }
    }
    RefreshAfterLayerChange(content, state, entryMoved);
  }
  FileStep(state, kEditKindLayerMerge, kUndoLayerMerge, record);
}

void ApplyLayerMergeRecord(CDesignContent& content, tagDocEditState& state, tagLayerMergeRecord& record) {
  CObList& objects = content.m_Objects;
  // The state this application leaves behind becomes the record's.
  CArray<INT, INT> numbersNow;
  CArray<BYTE, BYTE> layersNow;
  std::unordered_map<INT, POSITION> byNumber;
  for (POSITION at = objects.GetHeadPosition(); at != nullptr;) {
    const POSITION here = at;
    CDrawObject* object = static_cast<CDrawObject*>(objects.GetNext(at));
    if (object == nullptr) continue;
    numbersNow.Add(object->ObjectNumber);
    layersNow.Add(object->Layer);
    byNumber.try_emplace(object->ObjectNumber, here);
  }
  std::vector<CDrawObject*> restored;
  for (INT_PTR i = 0; i < record.aNumbers.GetSize(); ++i) {
    const auto found = byNumber.find(record.aNumbers[i]);
    if (found == byNumber.end()) continue;  // deleted since
    CDrawObject* object = ObjectAt(objects, found->second);
    if (i < record.aLayers.GetSize()) object->Layer = record.aLayers[i];
    restored.push_back(object);
    objects.RemoveAt(found->second);
    byNumber.erase(found);
  }
  // Objects the record does not name follow the restored ones.
  const POSITION head = objects.GetHeadPosition();
  for (CDrawObject* object : restored) {
    if (head != nullptr) {
      objects.InsertBefore(head, object);
    } else {
      objects.AddTail(object);
    }
  }
  record.aNumbers.Copy(numbersNow);
  record.aLayers.Copy(layersNow);

  if (record.aTreeNumbers.GetSize() > 0) {
    StitchOrderList& tree = content.m_StitchOrder;
    CArray<INT, INT> treeNow;
    for (CStitch* node : tree) treeNow.Add(node != nullptr ? node->nObjectNo : 0);
    auto entries = TopLevelEntries(tree);
    std::vector<CStitch*> taken;
    for (INT_PTR i = 0; i < record.aTreeNumbers.GetSize(); ++i) {
      if (CStitch* entry = TakeEntry(tree, entries, record.aTreeNumbers[i])) taken.push_back(entry);
    }
    const POSITION first = tree.GetHeadPosition();
    for (CStitch* entry : taken) {
      if (first != nullptr) {
        tree.InsertBefore(first, entry);
      } else {
        tree.AddTail(entry);
      }
      BYTE unused = 0;
      if (entry->pObject != nullptr && entry->pObject->ObjectNumber == entry->nObjectNo &&
          record.mapMoved.Lookup(entry->nObjectNo, unused)) {
        Touch(entry->pObject);
      }
    }
    record.aTreeNumbers.Copy(treeNow);
    RecountAfterTreeChange(content, state);
  }
  if (state.m_aLayers != nullptr && HasLayerWindow() && record.pLayerTable != nullptr) {
    ExchangeLayerList(state, *record.pLayerTable);
  }
  if (state.m_pView != nullptr) RefreshViewPanes(state);
}

void MoveObjectToLayer(CDesignContent& content, tagDocEditState& state, BYTE oldLayer, BYTE newLayer, INT number,
                       BYTE replay, INT previous, BYTE back) {
  CObList& objects = content.m_Objects;
  POSITION self = nullptr;
  for (POSITION at = objects.GetHeadPosition(); at != nullptr && self == nullptr;) {
    const POSITION here = at;
    CDrawObject* object = static_cast<CDrawObject*>(objects.GetNext(at));
    if (object != nullptr && object->ObjectNumber == number) self = here;
  }
  if (self == nullptr) return;

  POSITION target = nullptr;
  if (replay && back) {
    if (previous != -1) target = FindByNumberFromTail(objects, previous);
  } else {
    for (POSITION at = objects.GetTailPosition(); at != nullptr && target == nullptr;) {
      const POSITION here = at;
      CDrawObject* object = static_cast<CDrawObject*>(objects.GetPrev(at));
      if (object != nullptr && object->Layer == newLayer) target = here;
    }
    if (target == nullptr) return;
  }
  std::unordered_map<INT, CStitch*> orderNodes;
  CStitch* treeTarget = nullptr;
  if (target != nullptr) {
    CollectOrderNodes(content.m_StitchOrder, orderNodes);
    const auto found = orderNodes.find(ObjectAt(objects, target)->ObjectNumber);
    if (found != orderNodes.end()) treeTarget = found->second;
  }

  CDrawObject* object = ObjectAt(objects, self);
  object->Layer = newLayer;
  tagLayerMoveRecord* record = nullptr;
  if (!replay) {
    POSITION before = self;
    objects.GetPrev(before);
    CDrawObject* previousObject = before != nullptr ? ObjectAt(objects, before) : nullptr;
    record = new tagLayerMoveRecord{oldLayer, newLayer, number,
                                    previousObject != nullptr ? previousObject->ObjectNumber : -1};
  }
  TouchNeighbours(objects, self);
  const bool stitched = HasStitchList(*object);
  if (target != self) {
    objects.RemoveAt(self);
    self = target != nullptr ? objects.InsertAfter(target, object) : objects.AddHead(object);
  }
  TouchNeighbours(objects, self);
  Touch(object);

  StitchOrderList& tree = content.m_StitchOrder;
  auto entries = TopLevelEntries(tree);
  if (treeTarget != nullptr && stitched) {
    const POSITION anchorAt = TopLevelPositionOf(tree, entries, treeTarget);
    if (anchorAt != nullptr && treeTarget->nObjectNo != number) {
      if (CStitch* entry = TakeEntry(tree, entries, number)) tree.InsertAfter(anchorAt, entry);
    }
  } else if (replay && back && treeTarget == nullptr && stitched && tree.GetCount() >= 2) {
    if (CStitch* entry = TakeEntry(tree, entries, number)) tree.AddHead(entry);
  }
  RefreshAfterLayerChange(content, state, stitched);
  if (record != nullptr) FileStep(state, kEditKindLayerMove, kUndoLayerMove, record);
}

}  // namespace kuv
