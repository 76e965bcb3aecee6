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

// Every insertion and removal below clears indexValid, even one that does nothing.

su_CalcNode* CalcListAddTail(su_CalcList& list, void* data);
// The new node becomes the head (and the tail of an empty list).
su_CalcNode* CalcListAddHead(su_CalcList& list, void* data);
// A null node inserts nothing and answers null.
su_CalcNode* CalcListInsertAfter(su_CalcNode* node, su_CalcList& list, void* data);
su_CalcNode* CalcListInsertBefore(su_CalcNode* node, su_CalcList& list, void* data);
// Unlinks and frees the node and answers its data, which stays alive; null for a null node.
void* CalcListRemoveAt(su_CalcNode* node, su_CalcList& list);
// Unlinks the node and deletes its point.
inline void DeletePointAt(su_CalcNode* node, su_CalcList& list) {
  delete static_cast<su_CalcPoint*>(CalcListRemoveAt(node, list));
}
// Removes the last node and answers its data; null for an empty list.
void* CalcListRemoveTail(su_CalcList& list);

inline su_CalcNode* CalcListNext(const su_CalcNode* node) { return node ? node->next : nullptr; }
// The last node's data, null for an empty list.
inline void* CalcListTail(const su_CalcList& list) { return list.tail ? list.tail->data : nullptr; }

// Rebuilds the position index: entry i names the i-th node and the node's index becomes i. A node without data
// keeps its place in the counting but leaves its entry empty.
void CalcListBuildIndex(su_CalcList& list);
// The node at a position through the index: null while the index is not valid or the position is out of range.
inline su_CalcNode* CalcListAt(const su_CalcList& list, INT position) {
  if (!list.indexValid || position < 0 || position >= list.count) return nullptr;
  return list.index[position];
}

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

// Moves the nodes of `from` to the tail of `to`, emptying `from`.
void CalcListAppendNodes(su_CalcList& to, su_CalcList& from);
// Moves the nodes first..last (to the tail when last does not follow first) to the tail of the list.
void CalcListMoveToTail(su_CalcList& list, su_CalcNode* first, su_CalcNode* last);

inline su_CalcPoint* PointOf(const su_CalcNode* node) { return static_cast<su_CalcPoint*>(node->data); }
// The first point of a point list, null when it is empty.
inline su_CalcPoint* GetFirst(const su_CalcList& list) { return list.head ? PointOf(list.head) : nullptr; }

// A new point with every field copied from the source, appended, put at the head or inserted beside a node (a
// null node inserts nothing and answers null).
su_CalcNode* AppendPointCopy(su_CalcList& list, const su_CalcPoint& source);
su_CalcNode* PrependPointCopy(su_CalcList& list, const su_CalcPoint& source);
su_CalcNode* InsertPointCopyAfter(su_CalcNode* node, su_CalcList& list, const su_CalcPoint& source);
su_CalcNode* InsertPointCopyBefore(su_CalcNode* node, su_CalcList& list, const su_CalcPoint& source);

}  // namespace kuv::regionfill
