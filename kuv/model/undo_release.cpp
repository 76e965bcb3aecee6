// Releasing undo atoms: what each operation's payload owns, and which design objects and chain nodes die with it.
// The records of the structural operations say by their applied byte which versions are out of the design; the
// other operations follow the owns-objects flag of the caller.
#include "kuv/model/drawobject.h"
#include "kuv/model/store_walks.h"
#include "kuv/model/undo.h"
#include "kuv/model/undo_apply.h"
#include "kuv/model/undo_content_records.h"

namespace kuv {
namespace {

void DeleteAtomObjects(tagUNREDO_ATOM& atom) {
  for (CDrawObject* object : atom.Objects) delete object;
  atom.Objects.RemoveAll();
}

DeleteInfoList* DeleteListOf(tagUNREDO_ATOM* atom) {
  return atom != nullptr ? static_cast<DeleteInfoList*>(atom->pPayload) : nullptr;
}
tagChainInsertRecord* InsertRecordOf(tagUNREDO_ATOM* atom) {
  return atom != nullptr ? static_cast<tagChainInsertRecord*>(atom->pPayload) : nullptr;
}

// The sub-atom's payload has been released by the caller: the rest of it goes.
void DeleteSubAtom(CEditBackUp* store, tagUNREDO_ATOM* atom) {
  if (atom == nullptr) return;
  atom->pPayload = nullptr;
  DeleteUndoAtom(store, atom, false);
}

void FreeDeleteSubAtom(CEditBackUp* store, tagUNREDO_ATOM* atom, bool owning) {
  if (atom == nullptr) return;
  FreeDeleteInfoList(DeleteListOf(atom), owning);
  DeleteSubAtom(store, atom);
}

void FreeInsertSubAtom(CEditBackUp* store, tagUNREDO_ATOM* atom, bool withRun) {
  if (atom == nullptr) return;
  FreeChainInsertRecord(InsertRecordOf(atom), withRun);
  DeleteSubAtom(store, atom);
}

void FreeInsertArraySubAtom(CEditBackUp* store, tagUNREDO_ATOM* atom) {
  if (atom == nullptr) return;
  if (auto* records = static_cast<ChainInsertArray*>(atom->pPayload)) {
    for (INT_PTR i = 0; i < records->GetSize(); ++i) FreeChainInsertRecord(records->GetAt(i), true);
    delete records;
  }
  DeleteSubAtom(store, atom);
}

// The two parts of a pair, the delete part first while the edit is in effect (the order the records were made in
// does not matter for what is freed, only for its sequence).
template <class FreeInsert>
void FreePairParts(CEditBackUp* store, tagEditPair* pair, FreeInsert freeInsert) {
  if (pair->bApplied) {
    FreeDeleteSubAtom(store, pair->pDelete, true);
    freeInsert(pair->pInsert);
  } else {
    freeInsert(pair->pInsert);
    FreeDeleteSubAtom(store, pair->pDelete, true);
  }
  delete pair;
}

void FreeNumberedObjects(NumberedObjectList* list) {
  if (list == nullptr) return;
  for (tagNumberedObject* entry : *list) {
    delete entry->pObject;
    delete entry;
  }
  delete list;
}

void FreeObjectVersions(ObjectInsertList* list) {
  for (tagObjectInsert_Info* entry : *list) {
    delete entry->pObject;
    delete entry;
  }
  delete list;
}

void FreeStitchMoves(StitchMoveArray* entries) {
  for (INT_PTR i = 0; i < entries->GetSize(); ++i) {
    if (tagStitchMoveInfoNew* entry = entries->GetAt(i)) {
      delete entry->pStitches;
      delete entry;
    }
  }
  delete entries;
}

void FreeJoinRecord(CEditBackUp* store, tagObjectJoinRecord* record) {
  for (INT_PTR i = 0; i < record->Entries.GetSize(); ++i) {
    tagObjectSwapEntry* entry = record->Entries.GetAt(i);
    if (entry == nullptr) continue;
    delete entry->pStored;
    FreeDeleteSubAtom(store, entry->pDelete, true);
    delete entry;
  }
  delete record;
}

// The version out of the design waits in each entry's before field; an undone conversion also owns its followers.
void FreeConversion(tagObjectConversion* record) {
  for (INT_PTR i = 0; i < record->Entries.GetSize(); ++i) {
    tagObjectExchTo* entry = record->Entries.GetAt(i);
    if (entry == nullptr) continue;
    delete entry->pBefore;
    if (!record->bApplied) FreeChainNode(entry->pFollower);
    delete entry;
  }
  delete record;
}

void FreeAngleEntries(StitchAngleArray* entries) {
  for (INT_PTR i = 0; i < entries->GetSize(); ++i) {
    tagStitchAngleEntry* entry = entries->GetAt(i);
    if (entry == nullptr) continue;
    for (int part = 0; part < 3; ++part) {
      delete entry->pLists[part];
      delete entry->pIndexes[part];
    }
    delete entry;
  }
  delete entries;
}

void FreePleat(tagPleatRecord* record) {
  for (INT_PTR i = 0; i < record->Objects.GetSize(); ++i) delete record->Objects.GetAt(i);
  delete record;
}

void FreeStructuralPayload(CEditBackUp* store, tagUNREDO_ATOM& atom) {
  void* payload = atom.pPayload;
  switch (atom.nOperation) {
    case kUndoStitchListSwap:
    case kUndoStitchListSwapLinked:
      delete static_cast<tagStitchListSwap*>(payload);
      break;
    case kUndoObjectVersions:
    case kUndoObjectVersionsLinked:
      FreeObjectVersions(static_cast<ObjectInsertList*>(payload));
      break;
    case kUndoStitchOffset:
      delete static_cast<tagStitchOffsetRecord*>(payload);
      break;
    case kUndoStitchListReplace:
      FreeStitchMoves(static_cast<StitchMoveArray*>(payload));
      break;
    case kUndoObjectJoin:
      FreeJoinRecord(store, static_cast<tagObjectJoinRecord*>(payload));
      break;
    case kUndoObjectConversion:
      FreeConversion(static_cast<tagObjectConversion*>(payload));
      break;
    case kUndoObjectSlot: {
      auto* record = static_cast<tagObjectSlotReplace*>(payload);
      delete (record->bApplied ? record->pUndone : record->pDone);
      delete record;
      break;
    }
    case kUndoNodeOrder:
      delete static_cast<tagNodeOrderRecord*>(payload);
      break;
    case kUndoNodePair:
      delete static_cast<tagStoreEntryPair*>(payload);
      break;
    case kUndoStitchAngles:
      FreeAngleEntries(static_cast<StitchAngleArray*>(payload));
      break;
    case kUndoPleat:
      FreePleat(static_cast<tagPleatRecord*>(payload));
      break;
    case kUndoLayerTable: {
      auto* record = static_cast<tagLayerTableSwap*>(payload);
      for (INT_PTR i = 0; i < record->Layers.GetSize(); ++i) delete record->Layers.GetAt(i);
      FreeDeleteSubAtom(store, record->pDelete, true);
      delete record;
      break;
    }
    case kUndoNumberedObjects:
      FreeNumberedObjects(static_cast<NumberedObjectList*>(payload));
      break;
    case kUndoDeleteList:
      FreeDeleteInfoList(static_cast<DeleteInfoList*>(payload), true);
      break;
    case kUndoInsertRecord:
      FreeChainInsertRecord(static_cast<tagChainInsertRecord*>(payload), true);
      break;
    case kUndoNodeMove:
      FreeNodeMoveRecord(static_cast<tagNodeMoveRecord*>(payload));
      break;
    case kUndoNodeMoves: {
      auto* records = static_cast<CArray<tagNodeMoveRecord*, tagNodeMoveRecord*>*>(payload);
      for (INT_PTR i = 0; i < records->GetSize(); ++i) FreeNodeMoveRecord(records->GetAt(i));
      delete records;
      break;
    }
    case kUndoShapingPair:
    case kUndoGroupPair:
      FreePairParts(store, static_cast<tagEditPair*>(payload),
                    [store](tagUNREDO_ATOM* insert) { FreeInsertSubAtom(store, insert, true); });
      break;
    case kUndoUngroupPair:
      FreePairParts(store, static_cast<tagEditPair*>(payload),
                    [store](tagUNREDO_ATOM* insert) { FreeInsertArraySubAtom(store, insert); });
      break;
    case kUndoReorderPair: {
      // The reordered nodes are in the design whichever way the pair was last applied.
      auto* pair = static_cast<tagEditPair*>(payload);
      FreeInsertSubAtom(store, pair->pInsert, false);
      FreeDeleteSubAtom(store, pair->pDelete, false);
      delete pair;
      break;
    }
    case kUndoPairList: {
      auto* pairs = static_cast<AtomList*>(payload);
      for (tagUNREDO_ATOM* sub : *pairs) {
        if (auto* pair = static_cast<tagEditPair*>(sub->pPayload)) {
          FreeInsertSubAtom(store, pair->pInsert, false);
          FreeDeleteSubAtom(store, pair->pDelete, false);
          delete pair;
        }
        DeleteSubAtom(store, sub);
      }
      delete pairs;
      break;
    }
    case kUndoPartialPair: {
      auto* pair = static_cast<tagEditPair*>(payload);
      const bool hasInsert = pair->pInsert != nullptr;
      FreeDeleteSubAtom(store, pair->pDelete, !hasInsert);
      FreeInsertSubAtom(store, pair->pInsert, false);
      delete pair;
      break;
    }
    case kUndoAppliedPair: {
      auto* pair = static_cast<tagEditPair*>(payload);
      if (pair->bApplied) {
        FreeDeleteSubAtom(store, pair->pDelete, true);
        FreeInsertSubAtom(store, pair->pInsert, false);
      } else {
        FreeInsertSubAtom(store, pair->pInsert, true);
        FreeDeleteSubAtom(store, pair->pDelete, true);
      }
      delete pair;
      break;
    }
    default:
      break;
  }
}

}  // namespace

tagStitchListSwap::~tagStitchListSwap() {
  for (INT_PTR i = 0; i < Lists.GetSize(); ++i) delete Lists.GetAt(i);
}

void FreeChainInsertRecord(tagChainInsertRecord* record, bool withRun) {
  if (record == nullptr) return;
  if (withRun && !record->bApplied && record->pFirst != nullptr) {
    FreeObjectChainUpTo(record->pFirst, record->pLast != nullptr ? record->pLast : record->pFirst);
  }
  if (record->pBranchPos != nullptr) {
    for (INT_PTR i = 0; i < record->pBranchPos->GetSize(); ++i) delete record->pBranchPos->GetAt(i);
    delete record->pBranchPos;
  }
  delete record->pRunNodes;
  delete record;
}

void FreeDeleteInfoList(DeleteInfoList* list, bool owning) {
  if (list == nullptr) return;
  for (tagObjectNew_DelInfo* info : *list) {
    if (owning && info->bValid == 1) FreeChainNode(info->pNode);
    delete info;
  }
  delete list;
}

void FreeNodeMoveRecord(tagNodeMoveRecord* record) {
  if (record == nullptr) return;
  if (record->pEntries != nullptr) {
    for (INT_PTR i = 0; i < record->pEntries->GetSize(); ++i) {
      tagNodeMoveEntry* entry = record->pEntries->GetAt(i);
      delete entry->pOldBranches;
      delete entry;
    }
    delete record->pEntries;
  }
  delete record;
}

void CEditBackUp::FreeAtomData(tagUNREDO_ATOM* atom, bool ownsObjects) {
  if (atom == nullptr) return;
  switch (atom->nOperation) {
    case kUndoReplaceByCopies:
    case kUndoReplaceByCopiesNumbered:
    case kUndoObjectCopies23:
    case kUndoObjectCopies27:
      DeleteAtomObjects(*atom);
      break;
    case kUndoObjectsLeave:
    case kUndoObjectsEnterWithGroups:
      if (ownsObjects) DeleteAtomObjects(*atom);
      break;
    case kUndoStitchOrderTree:
      if (auto* order = static_cast<StitchOrderList*>(atom->pPayload)) {
        FreeStitchTreeList(*order);
        delete order;
      }
      break;
    case kUndoObjectsWithOrder:
      DeleteAtomObjects(*atom);
      break;
    default:
      if (FreeOrderAtomPayload(*atom, ownsObjects)) break;
      if (atom->pPayload != nullptr && !FreeContentAtomPayload(*atom)) FreeStructuralPayload(this, *atom);
      break;
  }
  atom->pPayload = nullptr;
  atom->Objects.RemoveAll();
  atom->Positions.RemoveAll();
  atom->Numbers.RemoveAll();
  FreeStitchTreeList(atom->StitchOrder);
  FreeGroupList(atom->Groups);
}

}  // namespace kuv
