#include "kuv/model/store_walks.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/objectbase/marked_stitch_preview.h"
#include "kuv/model/store.h"

namespace kuv {

namespace {

constexpr double kZeroSize = 1e-6;
constexpr INT kSubModeNodeEdit = 3;

bool IsMissingOrEmpty(const tagsu_dBOX* box) {
  return box == nullptr ||
         (std::fabs(box->max.x - box->min.x) < kZeroSize && std::fabs(box->max.y - box->min.y) < kZeroSize);
}

bool HasOwnStitches(const CDrawObjectNew* entry) {
  return entry->pObject != nullptr && entry->pObject->HasStitchData && entry->pObject->GetStitchList() != nullptr;
}

// Stitched in the sense of the link routines: HasStitches and a stitch list that is not empty.
bool IsStitchedObject(CDrawObject* object) {
  if (object == nullptr || !object->HasStitches()) return false;
  const StitchPointList* stitches = object->GetStitchList();
  return stitches != nullptr && !stitches->IsEmpty();
}

CDrawObjectNew* FindChainEntry(CDrawObject& object, const CDesignContent& content) {
  if (object.ChainEntry != nullptr && object.ChainEntry->pObject == &object) return object.ChainEntry;
  for (CDrawObjectNew* e = content.m_pHead; e != nullptr; e = e->pNext) {
    if (e->pObject == &object) return e;
  }
  return nullptr;
}

// The colour number of the first stitched object met from the host's neighbour along `step`.
template <class Step>
INT NeighbourColor(const CDesignContent* content, CDrawObject& host, Step step) {
  if (content == nullptr) return -1;
  CDrawObjectNew* entry = FindChainEntry(host, *content);
  if (entry == nullptr) return -1;
  for (CDrawObjectNew* e = step(entry); e != nullptr; e = step(e)) {
    if (IsStitchedObject(e->pObject)) return e->pObject->GetColorNumber();
  }
  return -1;
}

bool IsLinkCandidate(const CDrawObject& object) {
  return object.IsModified() && !object.IsLocked() && object.HasStitches();
}

// The first candidate met after `object` walking from `start` along `step`.
template <class Step>
bool FindCandidatePast(CDrawObjectNew* start, const CDrawObject& object, Step step, CDrawObject*& found) {
  bool passed = false;
  for (CDrawObjectNew* e = start; e != nullptr; e = step(e)) {
    CDrawObject* candidate = e->pObject;
    if (candidate == nullptr) continue;
    if (!passed) {
      passed = candidate == &object;
      continue;
    }
    if (IsLinkCandidate(*candidate)) {
      found = candidate;
      return true;
    }
  }
  return false;
}

bool IsPickable(CDrawObject& object, tagDocEditState& state) {
  if (object.Locked || object.Hidden) return false;
  const auto kind = ObjectKind(object.Kind);
  const bool basicShape =
      kind == ObjectKind::Ellipse || kind == ObjectKind::Rectangle || kind == ObjectKind::Polyline;
  if (basicShape && !state.m_bPickShapes) return false;
  if (kind == ObjectKind::Picture && !state.m_bPickPictures) return false;
  if (kind == ObjectKind::RawStitch && state.m_nSelectSubMode == kSubModeNodeEdit) return false;
  return object.HitTestStitches(state);
}

}  // namespace

const tagsu_dBOX* GetObjectExtents(CDrawObject& object) {
  const tagsu_dBOX* box = object.GetLineExtents();
  if (IsMissingOrEmpty(box)) {
    object.ComputeStitchExtent();
    box = object.GetLineExtents();
  }
  return box;
}

void ExtendBoxByObjectExtents(BYTE& first, CDrawObject& object, double& minX, double& minY, double& maxX,
                              double& maxY) {
  const tagsu_dBOX* box = GetObjectExtents(object);
  if (box == nullptr) return;
  if (first) {
    minX = box->min.x;
    minY = box->min.y;
    maxX = box->max.x;
    maxY = box->max.y;
    first = 0;
    return;
  }
  if (box->min.x < minX) minX = box->min.x;
  if (box->min.y < minY) minY = box->min.y;
  if (box->max.x > maxX) maxX = box->max.x;
  if (box->max.y > maxY) maxY = box->max.y;
}

bool IsFirstStitchedObject(CDrawObject& object, tagDocEditState& ctx) {
  if (ctx.m_pCanvas == nullptr) return false;
  for (CDrawObjectNew* e = ctx.m_pCanvas->m_pHead; e != nullptr; e = e->pNext) {
    if (IsStitchedObject(e->pObject)) return e->pObject->ObjectNumber == object.ObjectNumber;
  }
  return false;
}

bool FindStitchedPredecessor(tagDocEditState& ctx, CDrawObject& object, CDrawObject*& found) {
  if (ctx.m_pCanvas == nullptr) return false;
  return FindCandidatePast(ctx.m_pCanvas->m_pTail, object, [](CDrawObjectNew* e) { return e->pPrev; }, found);
}

bool FindStitchedSuccessor(tagDocEditState& ctx, CDrawObject& object, CDrawObject*& found) {
  if (ctx.m_pCanvas == nullptr) return false;
  return FindCandidatePast(ctx.m_pCanvas->m_pHead, object, [](CDrawObjectNew* e) { return e->pNext; }, found);
}

CDrawObjectNew* PrevObjectWithStitches(CDrawObjectNew* entry) {
  if (entry == nullptr) return nullptr;
  for (CDrawObjectNew* e = entry->pPrev; e != nullptr; e = e->pPrev) {
    if (HasOwnStitches(e)) return e;
  }
  return nullptr;
}

CDrawObjectNew* NextObjectWithStitches(CDrawObjectNew* entry) {
  if (entry == nullptr) return nullptr;
  for (CDrawObjectNew* e = entry->pNext; e != nullptr; e = e->pNext) {
    if (HasOwnStitches(e)) return e;
  }
  return nullptr;
}

CDrawObject* GetPrevObject(CDrawObject& object, const CDesignContent& content) {
  CDrawObjectNew* entry = FindChainEntry(object, content);
  return entry != nullptr && entry->pPrev != nullptr ? entry->pPrev->pObject : nullptr;
}

CDrawObject* GetNextObject(CDrawObject& object, const CDesignContent& content) {
  CDrawObjectNew* entry = FindChainEntry(object, content);
  return entry != nullptr && entry->pNext != nullptr ? entry->pNext->pObject : nullptr;
}

INT NextObjectColor(const CDesignContent* content, tagDocEditState&, CDrawObject& host) {
  return NeighbourColor(content, host, [](CDrawObjectNew* e) { return e->pNext; });
}

INT PrevObjectColor(const CDesignContent* content, tagDocEditState&, CDrawObject& host) {
  return NeighbourColor(content, host, [](CDrawObjectNew* e) { return e->pPrev; });
}

SequencePosition GetObjectSequencePosition(const CDesignContent* content, tagDocEditState& ctx, CDrawObject& host) {
  // The first stitched object from the head and the last from the tail: both walks end at once in most designs.
  INT first = 0;
  INT last = 0;
  if (content != nullptr) {
    for (CDrawObjectNew* e = content->m_pHead; e != nullptr && first == 0; e = e->pNext) {
      if (IsStitchedObject(e->pObject)) first = e->pObject->ObjectNumber;
    }
    for (CDrawObjectNew* e = content->m_pTail; e != nullptr && last == 0; e = e->pPrev) {
      if (IsStitchedObject(e->pObject)) last = e->pObject->ObjectNumber;
    }
  }
  const INT number = host.ObjectNumber;
  if (first == 0 || (first == number && last == number)) return SequencePosition::Only;
  if (first == number) return SequencePosition::First;
  if (last == number) return SequencePosition::Last;
  return PassesSequenceTest(ctx, host) ? SequencePosition::Inside : SequencePosition::Between;
}

CDrawObjectNew* FindTopmostPickableObject(CDrawObjectNew* entry, tagDocEditState& state) {
  for (CDrawObjectNew* e = entry; e != nullptr; e = e->pPrev) {
    if (e->pObject != nullptr && IsPickable(*e->pObject, state)) return e;
  }
  return nullptr;
}

void SwapObjectsInStore(tagStoreEntryPair& pair, CDrawObjectNew*& head, CDrawObjectNew*& tail) {
  CDrawObjectNew* a = pair.first;
  CDrawObjectNew* b = pair.second;
  if (a == nullptr || b == nullptr || a == b || a->pObject == nullptr || b->pObject == nullptr) return;
  if (b->pNext == a) std::swap(a, b);  // neighbours: a directly before b from here on

  CDrawObjectNew* const aPrev = a->pPrev;
  CDrawObjectNew* const aNext = a->pNext;
  CDrawObjectNew* const bPrev = b->pPrev;
  CDrawObjectNew* const bNext = b->pNext;
  if (aNext == b) {
    b->pPrev = aPrev;
    b->pNext = a;
    a->pPrev = b;
    a->pNext = bNext;
  } else {
    b->pPrev = aPrev;
    b->pNext = aNext;
    a->pPrev = bPrev;
    a->pNext = bNext;
  }
  for (CDrawObjectNew* moved : {a, b}) {
    if (moved->pPrev != nullptr) moved->pPrev->pNext = moved; else head = moved;
    if (moved->pNext != nullptr) moved->pNext->pPrev = moved; else tail = moved;
  }
  std::swap(pair.first, pair.second);
}

void SelectFirstForPointEdit(tagDocEditState& state, CDrawObjectNew* head) {
  if (state.m_nSelectSubMode != kSubModeNodeEdit || state.m_nCurPointIndex != -1) return;
  for (CDrawObjectNew* e = head; e != nullptr; e = e->pNext) {
    if (e->pObject != nullptr && e->pObject->IsSelected()) {
      e->pObject->SetHandleKind(kSubModeNodeEdit);
      return;
    }
  }
}

void DrawStitchDragOfObjects(CDrawObjectNew* entry, tagDocEditState& state) {
  for (CDrawObjectNew* e = entry; e != nullptr; e = e->pNext) {
    CDrawObject* object = e->pObject;
    if (object != nullptr && object->HasStitches() && !object->IsOutlineOnly() && !object->IsObjHidden() &&
        object->IsStitchEditActive()) {
      DrawMovedMarkedStitches(state, *object);
    }
  }
}

}  // namespace kuv
