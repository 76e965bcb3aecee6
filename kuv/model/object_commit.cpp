#include "kuv/model/object_commit.h"

#include <unordered_set>

#include "kuv/formats/kind_defaults.h"
#include "kuv/model/chain_splice.h"
#include "kuv/model/content.h"
#include "kuv/model/design_notifications.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/edit_state_services.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_marks.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/object_color_list.h"
#include "kuv/model/object_queries.h"
#include "kuv/model/tools/selection_shapes.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/objects/shapes/draw_brect.h"

namespace kuv {
namespace {

constexpr UINT kCarrierHashSize = 17;
constexpr INT kColorListFillMode = 3;
constexpr INT kEditKindDelete = 1;

void ClearLinkMarks(tagDocEditState& state, bool withOrder) {
  state.m_nLinkMarkFlags = 0;
  state.m_LinkMarkSet.clear();
  if (withOrder) state.m_LinkMarkOrder.RemoveAll();
}

bool LinksNeedRecompute(CDrawObject& object) {
  return object.HasStitches() &&
         (object.AreStitchesOutdated() || object.IsEntryLinkOutdated() || object.IsExitLinkOutdated());
}

void MarkColourOfObjectUsed(tagDocEditState& state, CDrawObject& object) {
  if (HasColourBar()) MarkColourUsed(state, ObjectColourIndex(object) + 1);
}

void RefreshColorListPane(CDesignContent& canvas, tagDocEditState& state) {
  if (!HasObjectColorPane(state)) return;
  canvas.RebuildObjectColorList(state);
  RefreshObjectColorList(state, true, kColorListFillMode, 1);
}

// The carriers of the new objects, in order and by number. The objects are not theirs: they go to the nodes.
struct Carriers {
  Carriers() { byNumber.InitHashTable(kCarrierHashSize); }
  ~Carriers() {
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
      records.GetAt(i)->pObject = nullptr;
      FreeBackUpRecord(records.GetAt(i));
    }
  }
  Carriers(const Carriers&) = delete;
  Carriers& operator=(const Carriers&) = delete;

  // The object takes the next number and a carrier.
  void Add(CDesignContent& canvas, tagDocEditState& state, CDrawObject& object) {
    canvas.m_pLastAdded = &object;
    object.ObjectNumber = state.m_nNextNumber++;
    auto* carrier = new CDrawObjectNew_Back;
    carrier->pObject = &object;
    byNumber.SetAt(object.ObjectNumber, carrier);
    records.Add(carrier);
  }

  BackUpArray records;
  BackUpNumberMap byNumber{10};
};

// Splices the carried objects in as one step; the atom is deleted when no step took it. The filed atom, or null.
tagUNREDO_ATOM* InsertCarried(CDesignContent& canvas, tagDocEditState& state, Carriers& carriers, bool withUndo,
                              BYTE markFlag, INT firstNumber, BYTE append) {
  tagUNREDO_ATOM* atom = nullptr;
  if (withUndo) {
    atom = new tagUNREDO_ATOM;
    atom->nOperation = kUndoObjectsEnter;
  }
  const INT filed = InsertBackUpSet(canvas, state, carriers.byNumber, atom, INT(carriers.records.GetSize()),
                                    withUndo ? 1 : 0, markFlag, carriers.records, &firstNumber, append);
  if (filed == 1) return atom;
  delete atom;
  return nullptr;
}

// The nodes the delete took out must not be recomputed: they are out of the design.
void ForgetRemovedNodes(tagDocEditState& state, const DeleteInfoList& removed) {
  std::unordered_set<CDrawObjectNew*> nodes;
  for (const tagObjectNew_DelInfo* info : removed) nodes.insert(info->pNode);
  for (CDrawObjectNew* node : nodes) {
    state.m_LinkMarkSet.erase(node);
    state.m_ChangedObjects.erase(node);
  }
  CArray<CDrawObjectNew*, CDrawObjectNew*> kept;
  for (INT_PTR i = 0; i < state.m_LinkMarkOrder.GetSize(); ++i) {
    if (!nodes.contains(state.m_LinkMarkOrder[i])) kept.Add(state.m_LinkMarkOrder[i]);
  }
  state.m_LinkMarkOrder.RemoveAll();
  state.m_LinkMarkOrder.Append(kept);
}

// Without an undo store the removed nodes die now; nothing of the design may point at them afterwards.
void FreeRemovedNodes(CDesignContent& canvas, DeleteInfoList* removed) {
  for (const tagObjectNew_DelInfo* info : *removed) {
    if (info->pNode == nullptr) continue;
    if (canvas.m_nCurStitchAux == info->pNode || canvas.m_pCurStitchObj == info->pNode->pObject) {
      canvas.m_pCurStitchObj = nullptr;
      canvas.m_nCurStitchAux = nullptr;
    }
    if (canvas.m_pLastAdded == info->pNode->pObject) canvas.m_pLastAdded = nullptr;
  }
  FreeDeleteInfoList(removed, true);
}

}  // namespace

void CommitNewObject(CDesignContent& canvas, tagDocEditState& state, CDrawObject& object, INT linkScope,
                     BYTE append, bool refreshColorList) {
  if (state.m_pCurParmSet != nullptr) UpdateKindDefaultParms(object.Kind, state.m_pCurParmSet, &state, 0);
  // A paired object must not regenerate before its partner is in the chain.
  CDrawObject* paired = PairedSubtypeOf(object) != 0 ? &object : nullptr;
  if (paired != nullptr) paired->SetStitchesOutdated(0);

  const INT number = state.m_nNextNumber;
  tagUNREDO_ATOM* filed = nullptr;
  {
    Carriers carriers;
    carriers.Add(canvas, state, object);
    ClearLinkMarks(state, true);
    filed = InsertCarried(canvas, state, carriers, true, 1, number, append);
  }
  if (state.m_bCaptureInsertAtom != 0 && filed != nullptr) state.m_pCapturedInsertAtom = filed;
  if (state.m_bFontMaking != 0 && state.m_bFontMakingGuard != 0) return;

  canvas.m_bOrderDirty = 1;
  if (paired != nullptr) paired->SetStitchesOutdated(1);
  if (LinksNeedRecompute(object)) {
    if (state.m_nLinkMarkFlags & kLinkMarkWithStitches) {
      RecalcMarkedObjectLinks(state);
    } else {
      RecalcObjectLinks(state, char(linkScope), 0);
    }
  }
  MarkColourOfObjectUsed(state, object);
  if (paired != nullptr) {
    paired->SetHasStoredStitches(1);
    paired->SetStitchesOutdated(0);
  }
  if (refreshColorList) RefreshColorListPane(canvas, state);
}

void CommitNewLineObject(CDesignContent& canvas, tagDocEditState& state, CDrawObject& object) {
  if (state.m_pCurParmSet != nullptr) UpdateKindDefaultParms(object.Kind, state.m_pCurParmSet, &state, 0);
  object.SetStitchesOutdated(0);
  const INT number = state.m_nNextNumber;
  {
    Carriers carriers;
    carriers.Add(canvas, state, object);
    InsertCarried(canvas, state, carriers, true, 0, number, canvas.m_bRecordUndo);
  }
  canvas.m_bOrderDirty = 1;
  object.SetStitchesOutdated(1);
  if (LinksNeedRecompute(object)) RecalcObjectLinks(state, 1, 0);
  MarkColourOfObjectUsed(state, object);
  object.SetHasStoredStitches(1);
  object.SetStitchesOutdated(0);
}

void CommitNewObjects(CDesignContent& canvas, tagDocEditState& state, CArray<CDrawObject*, CDrawObject*>* objects,
                      INT linkScope, bool withUndo) {
  if (objects == nullptr || objects->IsEmpty()) return;
  const INT firstNumber = state.m_nNextNumber;
  {
    Carriers carriers;
    for (INT_PTR i = 0; i < objects->GetSize(); ++i) carriers.Add(canvas, state, *objects->GetAt(i));
    ClearLinkMarks(state, false);
    InsertCarried(canvas, state, carriers, withUndo, 1, firstNumber, 0);
  }
  canvas.m_bOrderDirty = 1;
  CDrawObject& last = *objects->GetAt(objects->GetSize() - 1);
  if (LinksNeedRecompute(last)) {
    if (state.m_nLinkMarkFlags & kLinkMarkWithStitches) {
      RecalcMarkedObjectLinks(state);
    } else {
      RecalcObjectLinks(state, char(linkScope), 0);
    }
  }
  RefreshColorListPane(canvas, state);
}

void DeleteSelectedObjects(CDesignContent& canvas, tagDocEditState& state) {
  auto* atom = new tagUNREDO_ATOM;
  atom->nOperation = kUndoDeleteList;
  auto* removed = new DeleteInfoList(10);
  atom->pPayload = removed;
  canvas.m_bDrawEnabled = 0;
  if (!HasSelectedObject(canvas.m_pHead, nullptr)) {
    delete removed;
    delete atom;
    canvas.m_bDrawEnabled = 1;
    return;
  }
  ClearLinkMarks(state, false);
  UnlinkSelectedNodes(&canvas, &state, removed, &canvas.m_pHead, &canvas.m_pTail);
  ForgetRemovedNodes(state, *removed);

  const INT flags = state.m_nLinkMarkFlags;
  const INT kind = (flags & kLinkMarkWithStitches) ? kEditKindMarkedLinks
                   : flags == kLinkMarkWithoutStitches ? kEditKindWithoutStitchLists
                                                      : kEditKindDelete;
  if (state.m_pBackUp != nullptr) {
    state.m_pBackUp->AddUndoItem(kind, atom, nullptr);
  } else {
    FreeRemovedNodes(canvas, removed);
    delete atom;
  }

  canvas.m_bOrderDirty = 1;
  if (flags & kLinkMarkWithStitches) {
    RecalcMarkedLinks(state);
  } else if (flags != kLinkMarkWithoutStitches) {
    RecalcObjectLinks(state, 1, 0);
  }
  if (HasColourBar()) RefreshColorBarUsage(state);
  OnSelectionChanged(&state, 0);
  canvas.m_bDrawEnabled = 1;
  if (state.m_pRubberBand != nullptr) state.m_pRubberBand->ResetStitchMarkers(state);
  if (state.m_pFrameRect != nullptr) state.m_pFrameRect->ClearPointSet();
  OnDesignChanged(kDesignColorsChanged, canvas, state);
}

}  // namespace kuv
