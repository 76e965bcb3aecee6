// The region tree: a spanning tree over the block graph whose top is the block where the fill starts, and the fill
// order read from it. Blocks off the way from the start block to the end block are sewn before the block through
// which they are reached, so that the travel into them lies under rows sewn afterwards.
#pragma once

#include "kuv/stitch/regionfill/calc_list.h"
#include "platform/base/list.h"

namespace kuv::regionfill {

// A tree node. The top node belongs to the driver; every node below it is made by BuildRegionTree and freed by
// DeleteRegionTree. A block stands at most once in a tree.
struct su_RegionTREE {
  su_CalcNode* region = nullptr;  // the block's node in the block list
  su_CalcNode* parent = nullptr;  // the parent's block node; none at the top
  CList<su_RegionTREE*, su_RegionTREE*> children{10};

  su_RegionTREE() = default;
  su_RegionTREE(su_CalcNode* block, su_CalcNode* parentBlock) : region(block), parent(parentBlock) {}
  su_RegionTREE(const su_RegionTREE&) = delete;
  su_RegionTREE& operator=(const su_RegionTREE&) = delete;
};

// Depth first below `node` (whose region is `block`): each neighbour above, then each neighbour below, that is not
// yet in the tree under `top` is attached as the next child and grown at once. Nothing for an empty block list or
// no block.
void BuildRegionTree(const su_CalcList& blocks, su_CalcNode* block, su_RegionTREE& node, const su_RegionTREE& top);

// Whether the block is the region of the node or of a node below it; false for no block or a node without region.
bool IsInRegionTree(const su_CalcNode* block, const su_RegionTREE* node);
// The node whose region is the block, searched in pre-order; false when there is none.
bool FindRegionTreeNode(su_RegionTREE& node, const su_CalcNode* block, su_RegionTREE*& found);

// Appends one item per block (enterAtFirst 1, enterAtStart 1, no travel): for each node on the way from `node`
// down to the end block, first its side branches (each in post-order), then the node; the end block last after its
// own subtrees. An end block outside the tree gives the whole tree in post-order. Nothing without an end block.
void EmitTreeFillOrder(su_RegionTREE& node, const su_CalcNode* endBlock, su_CalcList& order);
// Whether every child subtree of the node that does not hold the end block stands whole in the order.
bool AreSideBranchesEmitted(const su_RegionTREE& node, const su_CalcNode* endBlock, const su_CalcList& order);

// Frees every node below the node; the node itself stays, without children.
void DeleteRegionTree(su_RegionTREE& node);

}  // namespace kuv::regionfill
