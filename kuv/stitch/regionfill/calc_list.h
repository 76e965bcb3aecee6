// The region fill engine's list: a doubly linked list of untyped element pointers with a position index built on
// demand. A list never frees its elements by itself; its owner empties it with CalcListDeleteAll (elements too) or
// CalcListRemoveAll (nodes only) before letting it go.
#pragma once

#include "kuv/stitch/regionfill/calc_point.h"
#include "platform/base/types.h"

namespace kuv::regionfill {

struct su_CalcNode {
  su_CalcNode* prev = nullptr;
  su_CalcNode* next = nullptr;
  void* data = nullptr;
  INT index = 0;  // position, written only when the index is built
};

// An empty list is an all-zero header. Going out of scope frees the nodes and the index, never the elements.
struct su_CalcList {
  su_CalcNode* head = nullptr;
  su_CalcNode* tail = nullptr;
  INT count = 0;
  su_CalcNode** index = nullptr;  // kept by the clears, freed by CalcListDestroy
  BYTE indexValid = 0;            // 0 again after every insertion, removal or clear

  su_CalcList() = default;
  su_CalcList(const su_CalcList&) = delete;
  su_CalcList& operator=(const su_CalcList&) = delete;
  ~su_CalcList();
};

su_CalcNode* CalcListAddTail(su_CalcList& list, void* data);
// The new node becomes the head (and the tail of an empty list).
su_CalcNode* CalcListAddHead(su_CalcList& list, void* data);

// Frees every node and keeps the elements; the header ends zero apart from the index array.
void CalcListRemoveAll(su_CalcList& list);
// CalcListRemoveAll, then frees the index array.
void CalcListDestroy(su_CalcList& list);

// Frees every element (as an Element) and every node; the index array is kept.
template <class Element = su_CalcPoint>
void CalcListDeleteAll(su_CalcList& list) {
  for (su_CalcNode* node = list.head; node; node = node->next) delete static_cast<Element*>(node->data);
  CalcListRemoveAll(list);
}

inline su_CalcPoint* PointOf(const su_CalcNode* node) { return static_cast<su_CalcPoint*>(node->data); }
// The first point of a point list, null when it is empty.
inline su_CalcPoint* GetFirst(const su_CalcList& list) { return list.head ? PointOf(list.head) : nullptr; }

// A new point with every field copied from the source, appended or put at the head.
su_CalcNode* AppendPointCopy(su_CalcList& list, const su_CalcPoint& source);
su_CalcNode* PrependPointCopy(su_CalcList& list, const su_CalcPoint& source);

}  // namespace kuv::regionfill
