// The undo store: filing steps, the 40-step limit and clearing the lists.
#include "kuv/model/undo.h"

namespace kuv {

CEditBackUp::~CEditBackUp() {
  FreeItemList(m_UndoList, true);
  FreeItemList(m_RedoList, true);
}

void CEditBackUp::FreeItemList(UndoItemList& list, bool ownsObjects) {
  // A release that fails abandons the rest of the list; the list is emptied in any case.
  try {
    for (tagUNREDO_ITEM* item : list) {
      item->FreeAtoms(this, ownsObjects);
      delete item;
    }
  } catch (...) {
  }
  list.RemoveAll();
}

void CEditBackUp::ClearRedoList() { FreeItemList(m_RedoList, true); }

void CEditBackUp::ClearUndoList() { FreeItemList(m_UndoList, true); }

void CEditBackUp::FileItem(tagUNREDO_ITEM* item) {
  if (m_UndoList.GetCount() >= kMaxUndoSteps) {
    tagUNREDO_ITEM* oldest = m_UndoList.RemoveHead();
    oldest->FreeAtoms(this, false);
    delete oldest;
  }
  item->nId = m_nNextId++;
  ++m_nEditCount;
  m_UndoList.AddTail(item);
  ClearRedoList();
}

void CEditBackUp::AddUndoItem(INT kind, tagUNREDO_ATOM* atom, tagUNREDO_ATOM* leading) {
  auto* item = new tagUNREDO_ITEM;
  item->nKind = kind;
  if (leading != nullptr) item->Atoms.AddTail(leading);
  item->Atoms.AddTail(atom);
  FileItem(item);
}

void CEditBackUp::AddPreparedItem(tagUNREDO_ITEM* item) { FileItem(item); }

void CEditBackUp::RecordStitchOrderStep(StitchOrderList* orderCopy) {
  auto* atom = new tagUNREDO_ATOM;
  atom->nOperation = kUndoStitchOrderTree;
  atom->pPayload = orderCopy;
  AddUndoItem(45, atom, nullptr);
}

bool CEditBackUp::RecordSelection(CDrawObject* object, INT kind, tagDocEditState& state) {
  return RecordSelectionUndo(this, state, kind, object);
}

void tagUNREDO_ITEM::FreeAtoms(CEditBackUp* store, bool ownsObjects) {
  try {
    for (tagUNREDO_ATOM* atom : Atoms) DeleteUndoAtom(store, atom, ownsObjects);
  } catch (...) {
  }
  Atoms.RemoveAll();
  delete pExtra;
  pExtra = nullptr;
}

void DeleteUndoAtom(CEditBackUp* store, tagUNREDO_ATOM* atom, bool ownsObjects) {
  if (atom == nullptr) return;
  store->FreeAtomData(atom, ownsObjects);
  delete atom;
}

}  // namespace kuv
