#include "kuv/model/object_set_insertion.h"

#include "kuv/geometry/paths/stitch_list_passes.h"
#include "kuv/model/chain_splice.h"
#include "kuv/model/content.h"
#include "kuv/model/design_notifications.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_marks.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/selection.h"
#include "kuv/model/store.h"
#include "kuv/model/undo.h"
#include "kuv/objects/adjust/link_line.h"
#include "kuv/objects/shapes/picture_file_data.h"
#include "platform/base/exceptions.h"
#include "platform/base/map.h"

namespace kuv {
namespace {

constexpr UINT kMapHashSize = 17;
constexpr INT kMapBlockSize = 10;
// Undo kind of an insertion after a node whose objects carry no stitch data.
constexpr INT kEditKindAfterNode = 78;

using NumberMap = CMap<long, long, long, long>;

bool IsKind(const CDrawObject& object, ObjectKind kind) { return object.Kind == INT(kind); }

// The working data of one call: the records in insertion order and the two number maps.
struct Working {
  explicit Working(INT slots) {
    records.SetSize(slots);
    numbers.InitHashTable(kMapHashSize);
    byNumber.InitHashTable(kMapHashSize);
  }
  // The records only; their objects belong to chain nodes by now, or to the caller on failure.
  void FreeRecords() {
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
      if (records[i] == nullptr) continue;
      records[i]->pObject = nullptr;
      FreeBackUpRecord(records[i]);
      records[i] = nullptr;
    }
  }

  BackUpArray records;
  NumberMap numbers{kMapBlockSize};
  BackUpNumberMap byNumber{kMapBlockSize};
};

long Renumbered(const NumberMap& numbers, long number) {
  long mapped = number;
  return numbers.Lookup(number, mapped) ? mapped : number;
}

// A value without an entry stays: it names an object outside the set.
void RenumberLinks(CDrawObjectNew_Back& record, const NumberMap& numbers) {
  record.nParentNo = INT(Renumbered(numbers, record.nParentNo));
  record.nPrevNo = INT(Renumbered(numbers, record.nPrevNo));
  record.nNextNo = INT(Renumbered(numbers, record.nNextNo));
  if (record.pBranchNos == nullptr) return;
  for (POSITION pos = record.pBranchNos->GetHeadPosition(); pos != nullptr;) {
    long& number = record.pBranchNos->GetNext(pos);
    number = Renumbered(numbers, number);
  }
}

// The selected design groups become the clip groups, so copies are grouped like their sources.
void TakeSelectedGroupsAsClipGroups(CDesignContent& canvas) {
  FreeGroupList(canvas.m_ClipGroups);
  for (const CCombine* group : canvas.m_Groups) {
    if (group->bSelected == 0) continue;
    auto* copy = new CCombine;
    copy->bSelected = 1;
    for (long number : group->Members) copy->Members.AddTail(number);
    canvas.m_ClipGroups.AddTail(copy);
  }
}

// Each clip group with a member in the set gives a new design group of the members' new numbers. The clip groups
// stay, so the next paste of the same records carries them again.
void CarryClipGroups(CDesignContent& canvas, const NumberMap& numbers) {
  for (const CCombine* clip : canvas.m_ClipGroups) {
    auto* group = new CCombine;
    for (long member : clip->Members) {
      long mapped = 0;
      if (numbers.Lookup(member, mapped)) group->Members.AddTail(mapped);
    }
    if (group->Members.IsEmpty()) {
      delete group;
    } else {
      canvas.m_Groups.AddTail(group);
    }
  }
}

void MarkLinksForRecompute(CDrawObject& object) {
  if (CLinkLine* entry = object.GetEntryLink()) entry->SetStitchesOutdated(1);
  if (CLinkLine* exit = object.GetExitLink()) exit->SetStitchesOutdated(1);
}

void MarkForKind(CDrawObject& object, BYTE kind) {
  switch (kind) {
    case kInsertAfterNode:
      object.SetGenerateMode(1);
      object.SetStitchesOutdated(1);
      object.SetHasStoredStitches(0);
      break;
    case kInsertGraphicFile:
    case kInsertForeignDesign:
      object.SetStitchesOutdated(1);
      object.SetHasStoredStitches(0);
      break;
    default:  // the object keeps the stitches it carries
      object.SetStitchesOutdated(0);
      object.SetHasStoredStitches(1);
      break;
  }
}

// Raw stitch objects move their stitches through TransformStitches already.
void MoveObject(CDrawObject& object, double dx, double dy, bool withStitchList) {
  object.TransformStitches(dx, dy);
  if (withStitchList && !IsKind(object, ObjectKind::RawStitch)) OffsetStitchList(object.GetStitchList(), dx, dy);
}

void ClearLinkMarks(tagDocEditState& state) {
  state.m_nLinkMarkFlags = 0;
  state.m_LinkMarkSet.clear();
  state.m_LinkMarkOrder.RemoveAll();
  state.m_ChangedObjects.clear();
}

void RecalcLinksAfterInsert(tagDocEditState& state) {
  if (state.m_nLinkMarkFlags & kLinkMarkWithStitches) {
    RecalcMarkedObjectLinks(state);
  } else if (state.m_nLinkMarkFlags != kLinkMarkWithoutStitches) {
    RecalcObjectLinks(state, 1, 0);
  }
}

// Records [from, end) stay out of the design: their objects and records are freed.
void DropRecordsFrom(BackUpArray& records, INT from) {
  for (INT_PTR i = from; i < records.GetSize(); ++i) FreeBackUpRecord(records[i]);
  records.SetSize(from);
}

struct SavedCurrentStitch {
  explicit SavedCurrentStitch(const CDesignContent& canvas)
      : object(canvas.m_pCurStitchObj),
        node(canvas.m_nCurStitchAux),
        part(canvas.m_nCurStitchPart),
        index(canvas.m_nCurStitch),
        point(canvas.m_ptCurStitch) {}
  void RestoreInto(CDesignContent& canvas) const {
    canvas.m_pCurStitchObj = object;
    canvas.m_nCurStitchAux = node;
    canvas.m_nCurStitchPart = part;
    canvas.m_nCurStitch = index;
    canvas.m_ptCurStitch = point;
  }
  CDrawObject* object;
  CDrawObjectNew* node;
  BYTE part;
  INT index;
  tagsu_dPOINT point;
};

// Splices the records in after `after` and files the step; the atom is freed when no step takes it.
void InsertAfterNodeAndFile(CDesignContent& canvas, tagDocEditState& state, Working& work, INT firstNumber,
                            CDrawObjectNew* after, tagUNREDO_ATOM* atom) {
  auto* record = new tagChainInsertRecord;
  InsertBackUpsAfterNode(canvas, state, firstNumber, work.records, work.byNumber, *record, after, nullptr, 0, 1);
  if (record->pFirst == nullptr || state.m_pBackUp == nullptr) {
    FreeChainInsertRecord(record, false);
    delete atom;
    return;
  }
  atom->nOperation = kUndoInsertRecord;
  atom->pPayload = record;
  const INT kind = (state.m_nLinkMarkFlags & kLinkMarkWithStitches) ? kEditKindMarkedLinks : kEditKindAfterNode;
  state.m_pBackUp->AddUndoItem(kind, atom, nullptr);
}

// The run's atom, made by the run's first call.
tagUNREDO_ATOM* RunAtom(tagUNREDO_ATOM** atom) {
  if (*atom == nullptr) {
    *atom = new tagUNREDO_ATOM;
    (*atom)->nOperation = kUndoObjectsEnter;
  }
  return *atom;
}

// Fresh copies of the clip records' objects with the next numbers; the records keep their old link numbers, by
// which the splice rebuilds the branch lists among the copies.
void CopyClipRecords(CDesignContent& canvas, tagDocEditState& state, Working& work) {
  INT i = 0;
  for (const CDrawObjectNew_Back* source : canvas.m_ClipRecords) {
    if (source == nullptr || source->pObject == nullptr || i >= work.records.GetSize()) continue;
    auto* copy = new CDrawObjectNew_Back;
    CopyBackUpRecord(source, copy);
    source->pObject->CloneForBackUp(state, copy->pObject);
    if (copy->pObject == nullptr) {
      FreeBackUpRecord(copy);
      continue;
    }
    const INT number = state.m_nNextNumber++;
    copy->pObject->ObjectNumber = number;
    work.records[i++] = copy;
    work.numbers.SetAt(source->pObject->ObjectNumber, number);
    work.byNumber.SetAt(source->pObject->ObjectNumber, copy);
  }
  work.records.SetSize(i);
  // A copied branch names its copied parent; the other numbers stay old, they are the keys of the branch lists.
  for (CDrawObjectNew_Back* copy : work.records) copy->nParentNo = INT(Renumbered(work.numbers, copy->nParentNo));
}

bool RunIsInChain(const CDesignContent& canvas, const tagChainInsertRecord& record) {
  return record.pFirst != nullptr && (record.pFirst->pPrev != nullptr || canvas.m_pHead == record.pFirst);
}

// The record's run goes after the chain's last node, which it becomes.
void LinkRunAfterTail(CDesignContent& canvas, tagChainInsertRecord& record) {
  record.pAnchor = canvas.m_pTail;
  record.pFirst->pPrev = canvas.m_pTail;
  if (canvas.m_pTail != nullptr) {
    canvas.m_pTail->pNext = record.pFirst;
  } else {
    canvas.m_pHead = record.pFirst;
  }
  canvas.m_pTail = record.pLast;
}

}  // namespace

INT InsertPendingObjects(CDesignContent& canvas, tagDocEditState& state, BYTE carryGroups, BYTE kind,
                         CDrawObjectNew* after, double dx, double dy) {
  if (canvas.m_ClipRecords.IsEmpty()) return 0;
  Working work(INT(canvas.m_ClipRecords.GetCount()));
  auto* atom = new tagUNREDO_ATOM;
  const SavedCurrentStitch saved(canvas);

  if (kind == kInsertAfterNode) {
    FreeGroupList(canvas.m_ClipGroups);
  } else if (carryGroups != 0) {
    TakeSelectedGroupsAsClipGroups(canvas);
  }

  const INT firstNumber = state.m_nNextNumber;
  INT taken = 0;
  try {
    for (CDrawObjectNew_Back* record : canvas.m_ClipRecords) {
      if (record == nullptr || record->pObject == nullptr) continue;
      work.numbers.SetAt(record->pObject->ObjectNumber, state.m_nNextNumber++);
      record->pObject->OnOutlineChanged();
    }
    const bool carriesGroups = !canvas.m_ClipGroups.IsEmpty();
    for (POSITION pos = canvas.m_ClipRecords.GetHeadPosition(); pos != nullptr;) {
      const POSITION cell = pos;
      CDrawObjectNew_Back* record = canvas.m_ClipRecords.GetNext(pos);
      if (record == nullptr || record->pObject == nullptr) continue;
      CDrawObject& object = *record->pObject;
      work.records[taken++] = record;
      canvas.m_ClipRecords.SetAt(cell, nullptr);
      object.ObjectNumber = INT(Renumbered(work.numbers, object.ObjectNumber));
      work.byNumber.SetAt(object.ObjectNumber, record);
      RenumberLinks(*record, work.numbers);
      if (IsKind(object, ObjectKind::Picture)) DisownPictureFile(object);
    }
    // Group members that already carry a new number keep it; an old number equal to a new one keeps its own
    // entry, or the group would take the wrong object.
    if (carriesGroups) {
      for (INT i = 0; i < taken; ++i) {
        const long number = work.records[i]->pObject->ObjectNumber;
        long mapped = 0;
        if (!work.numbers.Lookup(number, mapped)) work.numbers.SetAt(number, number);
      }
    }
  } catch (CException&) {
    for (INT i = 0; i < taken; ++i) FreeBackUpRecord(work.records[i]);
    work.records.RemoveAll();
    delete atom;
    FreeBackUpList(&canvas.m_ClipRecords);
    SelectObjectsByFilter(state, nullptr, kFilterClear, 1);
    return 0;
  }
  work.records.SetSize(taken);

  CarryClipGroups(canvas, work.numbers);

  INT moved = 0;
  try {
    for (; moved < taken; ++moved) MoveObject(*work.records[moved]->pObject, dx, dy, kind != kInsertWithOffset);
  } catch (CException&) {
    DropRecordsFrom(work.records, moved);
    taken = moved;
  }

  if (state.m_pCanvas != nullptr) state.m_pCanvas->m_bDrawEnabled = 0;
  for (INT i = 0; i < taken; ++i) {
    CDrawObject& object = *work.records[i]->pObject;
    object.Select(state, true);
    MarkForKind(object, kind);
    MarkLinksForRecompute(object);
  }
  ClearLinkMarks(state);

  if (after != nullptr) {
    InsertAfterNodeAndFile(canvas, state, work, firstNumber, after, atom);
  } else if (InsertBackUpSet(canvas, state, work.byNumber, atom, taken, 1, 1, work.records, &firstNumber, 0) != 1) {
    delete atom;
  }
  RecalcLinksAfterInsert(state);

  SelectObjectsByFilter(state, nullptr, kFilterClear, 1);
  for (INT i = 0; i < taken; ++i) work.records[i]->pObject->Select(state, kind != kInsertGraphicFile);

  work.FreeRecords();
  FreeBackUpList(&canvas.m_ClipRecords);

  if (saved.object != nullptr) {
    saved.RestoreInto(canvas);
    canvas.m_bDrawEnabled = 1;
  }
  if (state.m_pCanvas != nullptr) OnDesignChanged(kDesignKeepCurrentStitch, *state.m_pCanvas, state);
  return 1;
}

void DuplicatePendingObjects(CDesignContent& canvas, tagDocEditState& state, tagUNREDO_ATOM** atom, INT count,
                             BYTE last, BYTE offsetStitchLists, BYTE kind, double dx, double dy) {
  Working work(count);
  tagUNREDO_ATOM* runAtom = RunAtom(atom);
  const INT firstNumber = state.m_nNextNumber;
  CopyClipRecords(canvas, state, work);
  CarryClipGroups(canvas, work.numbers);

  INT moved = 0;
  try {
    for (; moved < work.records.GetSize(); ++moved) {
      CDrawObject& copy = *work.records[moved]->pObject;
      MoveObject(copy, dx, dy, kind != kInsertWithOffset && offsetStitchLists != 0);
      MarkLinksForRecompute(copy);
      copy.OnOutlineChanged();
      if (copy.HasStitches()) copy.SetStitchesOutdated(1);
    }
  } catch (CException&) {
    DropRecordsFrom(work.records, moved);
  }

  for (CDrawObjectNew_Back* record : work.records) {
    CDrawObject& copy = *record->pObject;
    copy.Select(state, true);
    copy.SetStitchesOutdated(0);
    copy.SetHasStoredStitches(1);
  }

  // The copies get their nodes only in the splice; they join the touched objects once they have them.
  const auto* gathered = static_cast<const tagChainInsertRecord*>(runAtom->pPayload);
  CDrawObjectNew* gatheredEnd = gathered != nullptr ? gathered->pLast : nullptr;
  const INT filed = InsertBackUpArray(work.byNumber, canvas, state, firstNumber, work.records, runAtom,
                                      INT(work.records.GetSize()), last != 0 ? 2 : 1);
  work.FreeRecords();
  const auto* record = static_cast<const tagChainInsertRecord*>(runAtom->pPayload);
  if (record != nullptr) {
    CDrawObjectNew* node = gatheredEnd != nullptr ? gatheredEnd->pNext : record->pFirst;
    for (; node != nullptr; node = node == record->pLast ? nullptr : node->pNext) {
      state.m_ChangedObjects.try_emplace(node, BYTE(0));
      if (last != 0) MarkObjectForLinks(node, node->pObject, state, 0);
    }
  }
  if (last == 0) return;
  CDrawObjectNew* runFirst = record != nullptr ? record->pFirst : nullptr;
  CDrawObjectNew* runLast = record != nullptr ? record->pLast : nullptr;
  // The run is over: an atom no step took is the caller's no longer.
  if (filed != 1) {
    FreeChainInsertRecord(static_cast<tagChainInsertRecord*>(runAtom->pPayload), false);
    runAtom->pPayload = nullptr;
    delete runAtom;
  }
  *atom = nullptr;
  RecalcLinksAfterInsert(state);
  FreeBackUpList(&canvas.m_ClipRecords);
  SelectObjectsByFilter(state, nullptr, kFilterClear, 1);
  // The selection filter clears the selection; the copies of the whole run stay selected.
  for (CDrawObjectNew* node = runFirst; node != nullptr; node = node == runLast ? nullptr : node->pNext) {
    if (node->pObject != nullptr) node->pObject->Select(state, true);
  }
  OnDesignChanged(kDesignColorsChanged, canvas, state);
}

void AppendTransformedCopies(CDesignContent& canvas, tagDocEditState& state, tagUNREDO_ATOM** atom, INT count,
                             BYTE last, const tagsu_dPOINT* a, const tagsu_dPOINT* b, const tagsu_dPOINT* c,
                             const tagsu_dPOINT* d, BYTE mode, double dx, double dy) {
  Working work(count);
  tagUNREDO_ATOM* runAtom = RunAtom(atom);
  const INT firstNumber = state.m_nNextNumber;
  CopyClipRecords(canvas, state, work);
  CarryClipGroups(canvas, work.numbers);

  for (CDrawObjectNew_Back* record : work.records) {
    CDrawObject& copy = *record->pObject;
    copy.TransformStitches(dx, dy);
    if (mode == 2) {
      copy.MirrorGeometryAtAngle(*c, *d);
    } else if (mode == 3) {
      copy.MirrorGeometryAtAngle(*a, *b);
      copy.MirrorGeometryAtAngle(*c, *d);
      copy.MirrorColumn();
    } else {
      copy.MirrorGeometryAtAngle(*a, *b);
      copy.MirrorColumn();
    }
    copy.OnOutlineChanged();
    if (copy.HasStitches()) copy.SetStitchesOutdated(1);
  }

  CDrawObjectNew* first = nullptr;
  CDrawObjectNew* lastNode = nullptr;
  const INT made = BuildNodesFromBackUps(work.records, INT(work.records.GetSize()), work.byNumber, &first,
                                         &lastNode, nullptr);
  work.FreeRecords();
  auto* record = static_cast<tagChainInsertRecord*>(runAtom->pPayload);
  bool filed = false;
  if (made != 0) {
    if (record == nullptr) {
      // The first positions of the run go after the chain's end at once.
      record = new tagChainInsertRecord;
      record->nCase = kSpliceAppended;
      record->nCounterBefore = firstNumber;
      record->pFirst = first;
      record->pLast = lastNode;
      runAtom->pPayload = record;
      runAtom->nOperation = kUndoInsertRecord;
      LinkRunAfterTail(canvas, *record);
    } else {
      // Behind the run gathered so far; a run that duplicates gathered outside the chain goes in at the end.
      const bool inChain = RunIsInChain(canvas, *record);
      record->pLast->pNext = first;
      first->pPrev = record->pLast;
      record->pLast = lastNode;
      if (inChain) {
        canvas.m_pTail = lastNode;
      } else if (last != 0) {
        LinkRunAfterTail(canvas, *record);
      }
    }
  }
  if (record != nullptr && record->pAnchor != nullptr) MarkNodeObjectForRecompute(record->pAnchor);
  if (last == 0) return;
  if (record != nullptr) {
    record->nCounterAfter = state.m_nNextNumber;
    if (state.m_pBackUp != nullptr) {
      runAtom->nOperation = kUndoInsertRecord;
      state.m_pBackUp->AddUndoItem(kEditKindPlain, runAtom, nullptr);
      filed = true;
    } else {
      FreeChainInsertRecord(record, false);
      runAtom->pPayload = nullptr;
    }
  }
  if (!filed) delete runAtom;
  *atom = nullptr;
  RecalcObjectLinks(state, 1, 0);
  FreeBackUpList(&canvas.m_ClipRecords);
  SelectObjectsByFilter(state, nullptr, kFilterClear, 1);
}

}  // namespace kuv
