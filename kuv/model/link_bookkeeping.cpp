#include "kuv/model/link_bookkeeping.h"

#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_marks.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/store.h"
#include "kuv/model/store_walks.h"
#include "kuv/model/undo.h"

namespace kuv {

namespace {

constexpr INT kEditKindPointEdit = 26;
constexpr INT kLinkMarkStitched = 2;

// Marks the node's object for relinking and queues the node unless it is queued already.
void QueueForRelinking(tagDocEditState& state, CDrawObjectNew* node) {
  MarkObjectForLinks(nullptr, node->pObject, state, 0);
  if (state.m_LinkMarkSet.try_emplace(node, BYTE(0)).second) state.m_LinkMarkOrder.Add(node);
}

}  // namespace

void MarkObjectLinkFlags(tagDocEditState& state, BYTE end, CDrawObject& object) {
  if (end != 1 && end != 2) return;
  if (HasStitchDataAndList(object)) {
    state.m_nLinkEndFlags |= end == 1 ? 2 : 8;
    CDrawObjectNew* node = object.ChainEntry;
    if (node != nullptr && node->pObject == &object) MarkObjectAndChildren(node, state);
  } else {
    state.m_nLinkEndFlags |= end == 1 ? 1 : 4;
  }
}

void RecordLinkEdit(tagDocEditState& state, CDrawObject& object) {
  state.m_nLinkMarkFlags = 0;
  if (!RecordSelectionUndo(state.m_pBackUp, state, kEditKindPointEdit, nullptr)) return;
  if (state.m_nLinkMarkFlags & kLinkMarkStitched) {
    RecalcObjectLinksFor(state, &object);
  } else {
    RecalcObjectLinks(state, 1, 0);
  }
}

void CollectLinkNeighbours(tagDocEditState& state, CDrawObjectNew* node, BYTE skipNode) {
  if (node == nullptr) return;
  if (CDrawObjectNew* before = PrevObjectWithStitches(node)) QueueForRelinking(state, before);
  if (skipNode == 0) QueueForRelinking(state, node);
  if (CDrawObjectNew* after = NextObjectWithStitches(node)) QueueForRelinking(state, after);
}

}  // namespace kuv
