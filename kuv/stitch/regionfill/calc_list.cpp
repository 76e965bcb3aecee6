#include "kuv/stitch/regionfill/calc_list.h"

#include <memory>

namespace kuv::regionfill {

su_CalcList::~su_CalcList() { CalcListDestroy(*this); }

namespace {

// Links a new node between prev and next (either may be null at an end of the list).
su_CalcNode* LinkNew(su_CalcList& list, su_CalcNode* prev, su_CalcNode* next, void* data) {
  auto* node = new su_CalcNode{prev, next, data, 0};
  if (prev)
    prev->next = node;
  else
    list.head = node;
  if (next)
    next->prev = node;
  else
    list.tail = node;
  ++list.count;
  list.indexValid = 0;
  return node;
}

// Takes the chain first..last (`count` nodes) out of the list; its outer links are left as they were.
void Unlink(su_CalcList& list, su_CalcNode* first, su_CalcNode* last, INT count) {
  if (first->prev)
    first->prev->next = last->next;
  else
    list.head = last->next;
  if (last->next)
    last->next->prev = first->prev;
  else
    list.tail = first->prev;
  list.count -= count;
  list.indexValid = 0;
}

su_CalcNode* InsertCopy(su_CalcList& list, su_CalcNode* prev, su_CalcNode* next, const su_CalcPoint& source) {
  auto point = std::make_unique<su_CalcPoint>(source);
  su_CalcNode* node = LinkNew(list, prev, next, point.get());
  point.release();
  return node;
}

}  // namespace

su_CalcNode* CalcListAddTail(su_CalcList& list, void* data) { return LinkNew(list, list.tail, nullptr, data); }

su_CalcNode* CalcListAddHead(su_CalcList& list, void* data) { return LinkNew(list, nullptr, list.head, data); }

su_CalcNode* CalcListInsertAfter(su_CalcNode* node, su_CalcList& list, void* data) {
  list.indexValid = 0;
  return node ? LinkNew(list, node, node->next, data) : nullptr;
}

su_CalcNode* CalcListInsertBefore(su_CalcNode* node, su_CalcList& list, void* data) {
  list.indexValid = 0;
  return node ? LinkNew(list, node->prev, node, data) : nullptr;
}

void* CalcListRemoveAt(su_CalcNode* node, su_CalcList& list) {
  list.indexValid = 0;
  if (!node) return nullptr;
  Unlink(list, node, node, 1);
  void* data = node->data;
  delete node;
  return data;
}

void* CalcListRemoveTail(su_CalcList& list) { return CalcListRemoveAt(list.tail, list); }

void CalcListBuildIndex(su_CalcList& list) {
  delete[] list.index;
  list.index = nullptr;
  list.index = new su_CalcNode*[size_t(list.count)]();
  INT i = 0;
  for (su_CalcNode* node = list.head; node; node = node->next, ++i) {
    if (!node->data) continue;
    list.index[i] = node;
    node->index = i;
  }
  list.indexValid = 1;
}

void CalcListRemoveAll(su_CalcList& list) {
  for (su_CalcNode* node = list.head; node;) {
    su_CalcNode* next = node->next;
    delete node;
    node = next;
  }
  list.head = list.tail = nullptr;
  list.count = 0;
  list.indexValid = 0;
}

void CalcListDestroy(su_CalcList& list) {
  CalcListRemoveAll(list);
  delete[] list.index;
  list.index = nullptr;
}

void CalcListAppendNodes(su_CalcList& to, su_CalcList& from) {
  to.indexValid = 0;
  from.indexValid = 0;
  if (!from.head) return;
  from.head->prev = to.tail;
  if (to.tail)
    to.tail->next = from.head;
  else
    to.head = from.head;
  to.tail = from.tail;
  to.count += from.count;
  from.head = from.tail = nullptr;
  from.count = 0;
}

void CalcListMoveToTail(su_CalcList& list, su_CalcNode* first, su_CalcNode* last) {
  if (!first) return;
  su_CalcList stretch;
  stretch.head = stretch.tail = first;
  stretch.count = 1;
  while (stretch.tail != last && stretch.tail->next) {
    stretch.tail = stretch.tail->next;
    ++stretch.count;
  }
  Unlink(list, first, stretch.tail, stretch.count);
  first->prev = stretch.tail->next = nullptr;
  CalcListAppendNodes(list, stretch);
}

su_CalcNode* AppendPointCopy(su_CalcList& list, const su_CalcPoint& source) {
  return InsertCopy(list, list.tail, nullptr, source);
}

su_CalcNode* PrependPointCopy(su_CalcList& list, const su_CalcPoint& source) {
  return InsertCopy(list, nullptr, list.head, source);
}

su_CalcNode* InsertPointCopyAfter(su_CalcNode* node, su_CalcList& list, const su_CalcPoint& source) {
  list.indexValid = 0;
  return node ? InsertCopy(list, node, node->next, source) : nullptr;
}

su_CalcNode* InsertPointCopyBefore(su_CalcNode* node, su_CalcList& list, const su_CalcPoint& source) {
  list.indexValid = 0;
  return node ? InsertCopy(list, node->prev, node, source) : nullptr;
}

}  // namespace kuv::regionfill
