#include "kuv/stitch/regionfill/calc_list.h"

#include <memory>

namespace kuv::regionfill {

su_CalcList::~su_CalcList() { CalcListDestroy(*this); }

su_CalcNode* CalcListAddTail(su_CalcList& list, void* data) {
  auto* node = new su_CalcNode{list.tail, nullptr, data, 0};
  if (list.tail)
    list.tail->next = node;
  else
    list.head = node;
  list.tail = node;
  ++list.count;
  list.indexValid = 0;
  return node;
}

su_CalcNode* CalcListAddHead(su_CalcList& list, void* data) {
  auto* node = new su_CalcNode{nullptr, list.head, data, 0};
  if (list.head)
    list.head->prev = node;
  else
    list.tail = node;
  list.head = node;
  ++list.count;
  list.indexValid = 0;
  return node;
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

su_CalcNode* AppendPointCopy(su_CalcList& list, const su_CalcPoint& source) {
  auto point = std::make_unique<su_CalcPoint>(source);
  su_CalcNode* node = CalcListAddTail(list, point.get());
  point.release();
  return node;
}

su_CalcNode* PrependPointCopy(su_CalcList& list, const su_CalcPoint& source) {
  auto point = std::make_unique<su_CalcPoint>(source);
  su_CalcNode* node = CalcListAddHead(list, point.get());
  point.release();
  return node;
}

}  // namespace kuv::regionfill
