// The tree-shaped working records of the design content: the nodes with which it works out the sewing order and
// the connections between objects. A node's first value decides who owns it: 0 or more, its tree owns it; a
// negative value marks a node that is only referred to and is never freed through the tree.
#pragma once

#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct CStitch;
using StitchNodeList = CList<CStitch*, CStitch*>;

// A node's point: two coordinates and two flag bytes, all values of the design content.
struct tagStitchInsertPoint {
  double x = 0;
  double y = 0;
  BYTE flags[2] = {0, 0};
};

struct CStitch {
  INT nObjectNo = 0;     // 0 or more: owned by its tree; negative: referred to only
  CDrawObject* pObject = nullptr;  // the design content's cached object; trusted only while its number matches
  INT nInsertIndex = 0;  // value of the design content (-1 for a new search node)
  tagStitchInsertPoint ptInsert;
  StitchNodeList Sequence{10};      // first children
  StitchNodeList InsertPoints{10};  // second children

  CStitch() = default;
  // The children are not deleted: that is FreeStitchTree's work.
  ~CStitch() {
    Sequence.RemoveAll();
    InsertPoints.RemoveAll();
  }
  CStitch(const CStitch&) = delete;
  CStitch& operator=(const CStitch&) = delete;
};

// Deep copy into an existing node: its values, then a new node for every child of both lists, in order. Every
// node of the copy is new, whatever its first value.
void CloneStitchTree(CStitch& target, const CStitch& source);
// Frees the owned children of both lists with their subtrees (a child with a negative first value is skipped
// with its whole subtree), then the node itself when it is owned. A node that stays keeps empty child lists, so
// that it names no freed node.
void FreeStitchTree(CStitch* node);
// Frees the owned trees of the list and empties it.
void FreeStitchTreeList(StitchNodeList& list);

}  // namespace kuv
