// Filing the edit of selected objects as one undo step: copies taken now (edit kind 10), the back-up copies the
// objects kept before the edit, or the spare stitch lists of the stitch-editing tools. The kind a step is filed
// under tells the replay how to recalculate links: 87 only for the marked nodes, 86 not at all.
#include <memory>

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/link_marks.h"
#include "kuv/model/undo.h"
#include "kuv/model/undo_apply.h"

namespace kuv {
namespace {

constexpr INT kStitchToolModeA = 10;
constexpr INT kStitchToolModeB = 20;

bool IsStitchListKind(INT kind) { return kind == 500 || kind == 503; }
bool IsObjectArrayKind(INT kind) { return kind == 501 || kind == 502; }
bool WalksWholeChain(INT kind) { return kind == 53 || kind == 54 || kind == 56; }

// The object hands its back-up copy over to a new entry of the list.
void TakeBackUpCopyInto(CDrawObject& object, std::unique_ptr<ObjectInsertList>& list) {
  if (!list) list = std::make_unique<ObjectInsertList>(10);
  auto* entry = new tagObjectInsert_Info;
  entry->pObject = object.BackUpCopy;
  object.BackUpCopy = nullptr;
  list->AddTail(entry);
}

// Kind 10: the selected objects (and the subject) are copied now, before the edit changes them.
bool RecordCopiesBeforeEdit(CEditBackUp& store, tagDocEditState& state, CDrawObject* subject,
                            std::unique_ptr<tagUNREDO_ATOM>& live, std::unique_ptr<tagUNREDO_ATOM>& copies) {
  live->nOperation = kUndoObjectsEnter;
  copies->nOperation = kUndoObjectsLeave;
  if (state.m_pCanvas == nullptr) return false;
  long position = 0;
  for (CObject* entry : state.m_pCanvas->m_Objects) {
    auto* object = static_cast<CDrawObject*>(entry);
    const long here = position++;
    if (object == nullptr || (!object->IsSelected() && object != subject)) continue;
    live->Objects.AddTail(object);
    live->Numbers.AddTail(here);
    CDrawObject* copy = nullptr;
    object->CloneForBackUp(state, copy);
    if (copy != nullptr) {
      copies->Objects.AddTail(copy);
      copies->Numbers.AddTail(here);
    }
    if (object == subject) break;
  }
  if (live->Objects.IsEmpty()) return false;
  auto item = std::make_unique<tagUNREDO_ITEM>();
  item->nKind = kEditKindCopiedBeforeEdit;
  item->Atoms.AddTail(copies.release());
  item->Atoms.AddTail(live.release());
  store.AddPreparedItem(item.release());
  return true;
}

void FileStitchLists(CEditBackUp& store, tagDocEditState& state, INT kind, std::unique_ptr<tagUNREDO_ATOM>& atom,
                     tagStitchListSwap* record) {
  atom->nOperation = kUndoStitchListSwap;
  atom->pPayload = record;
  store.AddUndoItem(kind, atom.release(), nullptr);
  state.m_bDesignModified = 1;
}

// Kinds 500 and 503: the spare stitch lists of the nodes' objects.
bool RecordNodeStitchLists(CEditBackUp& store, tagDocEditState& state, INT kind, const UndoNodeArray* nodes,
                           std::unique_ptr<tagUNREDO_ATOM>& atom) {
  if (nodes == nullptr) return false;
  std::unique_ptr<tagStitchListSwap> record;
  for (INT_PTR i = 0; i < nodes->GetSize(); ++i) {
    CDrawObjectNew* node = nodes->GetAt(i);
    CDrawObject* object = node != nullptr ? node->pObject : nullptr;
    tagLineObjData* data = object != nullptr ? object->GetLineData() : nullptr;
    if (data == nullptr || !data->m_pSavedStitches) continue;
    if (!record) record = std::make_unique<tagStitchListSwap>();
    record->Add(node, object->HasStoredStitches() ? 1 : 0, data->m_pSavedStitches.release());
    object->SetHasStoredStitches(1);
  }
  if (!record) return false;
  FileStitchLists(store, state, kind, atom, record.release());
  return true;
}

// The stitch-editing tools: the lists of the objects whose stitches changed, else their back-up copies.
bool RecordStitchEdit(CEditBackUp& store, tagDocEditState& state, INT kind, CDrawObject* subject,
                      std::unique_ptr<tagUNREDO_ATOM>& atom) {
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr) return false;
  std::unique_ptr<tagStitchListSwap> record;
  for (CDrawObjectNew* node = canvas->m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr) continue;
    if (object->IsStitchEditActive() || object == subject) {
      if (object->IsStitchListChanged() != 0) {
        if (!record) record = std::make_unique<tagStitchListSwap>();
        record->Add(node, object->HasStoredStitches() ? 1 : 0, object->TakeSpareStitchList());
        object->SetHasStoredStitches(1);
      }
    }
    if (object == subject) break;
  }
  if (record) {
    FileStitchLists(store, state, kind, atom, record.release());
    return true;
  }
  std::unique_ptr<ObjectInsertList> versions;
  for (CDrawObjectNew* node = canvas->m_pHead; node != nullptr; node = node->pNext) {
    if (node->pObject != nullptr && node->pObject->HasBackUpCopy()) TakeBackUpCopyInto(*node->pObject, versions);
  }
  if (!versions) return false;
  atom->nOperation = kUndoObjectVersions;
  atom->pPayload = versions.release();
  store.AddUndoItem(kind, atom.release(), nullptr);
  return true;
}

// Kinds 501 and 502: the back-up copies of the array's objects, filed under kind 87.
bool RecordObjectArray(CEditBackUp& store, tagDocEditState& state, const UndoObjectArray* objects,
                       std::unique_ptr<tagUNREDO_ATOM>& atom) {
  if (objects == nullptr) return false;
  std::unique_ptr<ObjectInsertList> versions;
  for (INT_PTR i = 0; i < objects->GetSize(); ++i) {
    CDrawObject* object = objects->GetAt(i);
    if (object == nullptr || object->BackUpCopy == nullptr) continue;
    MarkObjectForLinks(nullptr, object, state, 0);
    TakeBackUpCopyInto(*object, versions);
  }
  if (!versions) return false;
  atom->nOperation = kUndoObjectVersions;
  atom->pPayload = versions.release();
  store.AddUndoItem(87, atom.release(), nullptr);
  return true;
}

INT KindToFile(INT kind, INT linkMarkFlags) {
  if (kind == kEditKindLinked || kind == 86) return kind;
  if (linkMarkFlags & kLinkMarkWithStitches) return 87;
  if (linkMarkFlags == kLinkMarkWithoutStitches) return 86;
  return kind;
}

// The common case: the back-up copies in sewing order, up to an unchanged subject.
bool RecordBackUpCopies(CEditBackUp& store, tagDocEditState& state, INT kind, CDrawObject* subject,
                        std::unique_ptr<tagUNREDO_ATOM>& atom) {
  if (state.m_pCanvas == nullptr) return false;
  std::unique_ptr<ObjectInsertList> versions;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr) continue;
    if (object->HasBackUpCopy()) {
      MarkObjectForLinks(node, object, state, 0);
      TakeBackUpCopyInto(*object, versions);
    } else if (object == subject && !WalksWholeChain(kind)) {
      break;
    }
  }
  if (!versions) return false;
  atom->nOperation = kUndoObjectVersions;
  atom->pPayload = versions.release();
  store.AddUndoItem(KindToFile(kind, state.m_nLinkMarkFlags), atom.release(), nullptr);
  return true;
}

}  // namespace

bool RecordSelectionUndo(CEditBackUp* store, tagDocEditState& state, INT kind, void* subject) {
  if (store == nullptr) return false;
  // Whatever is not filed dies with these two.
  auto working = std::make_unique<tagUNREDO_ATOM>();
  auto second = std::make_unique<tagUNREDO_ATOM>();
  if (kind == kEditKindCopiedBeforeEdit) {
    return RecordCopiesBeforeEdit(*store, state, static_cast<CDrawObject*>(subject), working, second);
  }
  if (IsStitchListKind(kind)) {
    return RecordNodeStitchLists(*store, state, kind, static_cast<const UndoNodeArray*>(subject), working);
  }
  if (state.m_nSelectSubMode == kStitchToolModeA || state.m_nSelectSubMode == kStitchToolModeB ||
      kind == kEditKindStitchSwap) {
    return RecordStitchEdit(*store, state, kind, static_cast<CDrawObject*>(subject), working);
  }
  if (IsObjectArrayKind(kind)) {
    return RecordObjectArray(*store, state, static_cast<const UndoObjectArray*>(subject), working);
  }
  return RecordBackUpCopies(*store, state, kind, static_cast<CDrawObject*>(subject), working);
}

}  // namespace kuv
