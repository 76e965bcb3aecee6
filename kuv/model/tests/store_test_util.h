// Hand-built object chains on the heap for the store, link-mark and undo tests: numbered objects that may carry
// stitch data, linked into a chain the test owns until it hands nodes over.
#pragma once

#include <vector>

#include "kuv/model/drawobject.h"
#include "kuv/model/store.h"

namespace kuv::test {

class ChainObject : public CDrawObject {
 public:
  ChainObject(INT number, bool stitched, bool* deleted = nullptr) : deleted_(deleted) {
    ObjectNumber = number;
    HasStitchData = stitched;
    if (stitched) stitches.AddTail(tagSTITCH_PT{});
  }
  ~ChainObject() override {
    if (deleted_ != nullptr) *deleted_ = true;
  }
  StitchPointList* GetStitchList() override { return HasStitchData ? &stitches : nullptr; }

  StitchPointList stitches;

 private:
  bool* deleted_;
};

// A chain of nodes numbered 1 to n (or the given numbers), head first.
struct Chain {
  explicit Chain(std::vector<INT> numbers, bool stitched = true) {
    for (const INT number : numbers) Append(new CDrawObjectNew, number, stitched);
  }
  Chain(const Chain&) = delete;
  Chain& operator=(const Chain&) = delete;
  ~Chain() { FreeObjectChain(head); }

  CDrawObjectNew* Append(CDrawObjectNew* node, INT number, bool stitched) {
    node->pObject = new ChainObject(number, stitched);
    node->pObject->ChainEntry = node;
    node->pPrev = tail;
    if (tail != nullptr) tail->pNext = node;
    if (head == nullptr) head = node;
    tail = node;
    nodes.push_back(node);
    return node;
  }
  // Lists `branch` in `parent`'s branch list and records the parent's number in it.
  static void AddBranch(CDrawObjectNew* parent, CDrawObjectNew* branch, INT insertIndex) {
    if (parent->pBranches == nullptr) parent->pBranches = new NodeList(10);
    parent->pBranches->AddTail(branch);
    branch->nParentNo = parent->pObject->ObjectNumber;
    branch->nInsertIndex = insertIndex;
  }
  std::vector<INT> Numbers() const {
    std::vector<INT> order;
    for (const CDrawObjectNew* n = head; n != nullptr; n = n->pNext) order.push_back(n->pObject->ObjectNumber);
    std::vector<INT> reverse;
    for (const CDrawObjectNew* n = tail; n != nullptr; n = n->pPrev) reverse.insert(reverse.begin(), n->pObject->ObjectNumber);
    EXPECT_EQ(order, reverse);
    return order;
  }
  static std::vector<INT> BranchNumbers(const CDrawObjectNew* node) {
    std::vector<INT> numbers;
    if (node->pBranches != nullptr) {
      for (const CDrawObjectNew* b : *node->pBranches) numbers.push_back(b->pObject->ObjectNumber);
    }
    return numbers;
  }

  CDrawObjectNew* head = nullptr;
  CDrawObjectNew* tail = nullptr;
  std::vector<CDrawObjectNew*> nodes;  // in order of creation
};

}  // namespace kuv::test
