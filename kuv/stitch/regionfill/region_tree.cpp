#include "kuv/stitch/regionfill/region_tree.h"

#include <memory>
#include <unordered_set>

#include "kuv/stitch/regionfill/block_refs.h"
#include "kuv/stitch/regionfill/fill_order.h"

namespace kuv::regionfill {

namespace {

using BlockSet = std::unordered_set<const su_CalcNode*>;
using NodeSet = std::unordered_set<const su_RegionTREE*>;

void CollectRegions(const su_RegionTREE& node, BlockSet& regions) {
  if (node.region) regions.insert(node.region);
  for (const su_RegionTREE* child : node.children) CollectRegions(*child, regions);
}

// The membership test runs against the set of blocks in the tree, which stands for a search from the top.
void Grow(su_CalcNode* block, su_RegionTREE& node, BlockSet& inTree) {
  for (const su_CalcList* neighbours : {&BlockOf(block).above, &BlockOf(block).below}) {
    for (const su_CalcNode* cell = neighbours->head; cell; cell = cell->next) {
      su_CalcNode* const neighbour = BlockOfCell(cell);
      if (!inTree.insert(neighbour).second) continue;
      auto child = std::make_unique<su_RegionTREE>(neighbour, block);
      node.children.AddTail(child.get());
      su_RegionTREE& attached = *child.release();
      Grow(neighbour, attached, inTree);
    }
  }
}

// Collects the nodes from `node` down to the node of the end block; false when the end block is not below.
bool CollectWay(const su_RegionTREE& node, const su_CalcNode* endBlock, NodeSet& way) {
  bool onWay = node.region == endBlock;
  for (const su_RegionTREE* child : node.children) {
    if (onWay) break;
    onWay = CollectWay(*child, endBlock, way);
  }
  if (onWay) way.insert(&node);
  return onWay;
}

void AppendItem(su_CalcList& order, su_CalcNode* block) {
  auto item = std::make_unique<su_FillOrderItem>();
  item->block = block;
  item->blockId = 0;
  item->enterAtFirst = 1;
  item->enterAtStart = 1;
  CalcListAddTail(order, item.get());
  item.release();
}

void EmitPostOrder(const su_RegionTREE& node, su_CalcList& order) {
  for (const su_RegionTREE* child : node.children) EmitPostOrder(*child, order);
  AppendItem(order, node.region);
}

bool IsEmittedWhole(const su_RegionTREE& node, const BlockSet& emitted) {
  if (!emitted.contains(node.region)) return false;
  for (const su_RegionTREE* child : node.children) {
    if (!IsEmittedWhole(*child, emitted)) return false;
  }
  return true;
}

}  // namespace

void BuildRegionTree(const su_CalcList& blocks, su_CalcNode* block, su_RegionTREE& node, const su_RegionTREE& top) {
  if (!blocks.head || !block) return;
  BlockSet inTree;
  CollectRegions(top, inTree);
  Grow(block, node, inTree);
}

bool IsInRegionTree(const su_CalcNode* block, const su_RegionTREE* node) {
  if (!block || !node || !node->region) return false;
  if (node->region == block) return true;
  for (const su_RegionTREE* child : node->children) {
    if (IsInRegionTree(block, child)) return true;
  }
  return false;
}

bool FindRegionTreeNode(su_RegionTREE& node, const su_CalcNode* block, su_RegionTREE*& found) {
  if (!block) return false;
  if (node.region == block) {
    found = &node;
    return true;
  }
  for (su_RegionTREE* child : node.children) {
    if (FindRegionTreeNode(*child, block, found)) return true;
  }
  return false;
}

void EmitTreeFillOrder(su_RegionTREE& node, const su_CalcNode* endBlock, su_CalcList& order) {
  if (!endBlock) return;
  NodeSet way;
  CollectWay(node, endBlock, way);
  // Side branches hold no end block, so each is emitted whole and the node on the way can follow at once.
  const su_RegionTREE* current = &node;
  while (!current->children.IsEmpty()) {
    const su_RegionTREE* next = nullptr;
    for (const su_RegionTREE* child : current->children) {
      if (!next && way.contains(child))
        next = child;
      else
        EmitPostOrder(*child, order);
    }
    AppendItem(order, current->region);
    if (!next) return;
    current = next;
  }
  AppendItem(order, current->region);
}

bool AreSideBranchesEmitted(const su_RegionTREE& node, const su_CalcNode* endBlock, const su_CalcList& order) {
  BlockSet emitted;
  for (const su_CalcNode* item = order.head; item; item = item->next)
    emitted.insert(static_cast<const su_FillOrderItem*>(item->data)->block);
  for (const su_RegionTREE* child : node.children) {
    if (!IsInRegionTree(endBlock, child) && !IsEmittedWhole(*child, emitted)) return false;
  }
  return true;
}

void DeleteRegionTree(su_RegionTREE& node) {
  for (su_RegionTREE* child : node.children) {
    DeleteRegionTree(*child);
    delete child;
  }
  node.children.RemoveAll();
}

}  // namespace kuv::regionfill
