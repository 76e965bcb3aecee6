// Linking consecutive blocks of a fill order: each block learns the row (first or last) and the side (start or
// end) at which it is entered, so that it is left where the next block is easiest to reach. The tree order also
// records, per pair of consecutive blocks, the region tree path between them, which the travel stage follows.
#pragma once

#include <span>
#include <unordered_map>

#include "kuv/stitch/regionfill/block_records.h"
#include "kuv/stitch/regionfill/fill_order.h"
#include "kuv/stitch/regionfill/region_tree.h"

namespace kuv::regionfill {

// How the drivers link a tree order: which direct links decide the sides, and how the travel stage starts.
enum class TreeLinkForm {
  kTexture,  // the first of a run of direct links decides; travel with the plain start
  kPlain,    // every other direct link decides; no travel
  kTatami,   // every other direct link decides; travel with the tatami start when asked for
  kSatin,    // every other direct link decides; travel with the plain start
};

// Walks the order from its last item to its first, making one link per pair of consecutive items (the link list
// ends in fill order), setting the items' entry rows and sides, then, by the form, laying the travel runs.
// `withTravel` only matters for the tatami form.
void LinkTreeOrder(TreeLinkForm form, const su_RegionTREE& tree, const su_RowEndChoice& start, su_CalcList& links,
                   su_CalcList& blocks, su_CalcList& order, BYTE withTravel = 1);

// Tree paths between blocks, from one walk over the tree.
class RegionTreePaths {
 public:
  explicit RegionTreePaths(const su_RegionTREE& top);
  // Appends cells naming the blocks from `from` up to the lowest common ancestor and down to `to`, both included;
  // false, with nothing appended, when either block is not in the tree.
  bool Find(const su_CalcNode* from, const su_CalcNode* to, su_CalcList& path) const;

 private:
  struct Place {
    const su_RegionTREE* parent = nullptr;
    int depth = 0;
  };
  void Index(const su_RegionTREE& node, const su_RegionTREE* parent, int depth);

  std::unordered_map<const su_CalcNode*, const su_RegionTREE*> m_nodeOf;
  std::unordered_map<const su_RegionTREE*, Place> m_place;
};

// The path from the block of `fromNode` to `to` through the tree under `top`; see RegionTreePaths::Find.
bool FindTreePath(const su_RegionTREE& top, const su_RegionTREE& fromNode, const su_CalcNode* to, su_CalcList& path);
// 0 when the path's second block is above its first, 1 when below, -1 otherwise or for fewer than two blocks.
int FirstStepDirection(const su_CalcList& path);

// The distances from B's start point and from B's end point to the nearer end of row A.
void NearestRowEnds(const su_CalcPoint& aStart, const su_CalcPoint& aEnd, const su_CalcPoint& bStart,
                    const su_CalcPoint& bEnd, double& fromBStart, double& fromBEnd);
// Sides for the earlier item, left at the side of its exit row nearer to the later item's entry row, and, with
// `setLater`, for the later item, entered at the end of its entry row nearer to that exit row (the start on a tie).
void ChooseSides(su_FillOrderItem& later, su_FillOrderItem& earlier, bool setLater);

// The motif form of the hole-aware linking: each item is entered at its first row when the next block lies further
// down, and open blocks off the holes choose their exit side toward the next item.
void LinkHoleAwareOrder(su_CalcList& blocks, const su_RowEndChoice& start, su_CalcList& order);
// The grid form: the same, then the contour links between the items.
void LinkHoleAwareOrderGrid(su_CalcList& blocks, const su_RowEndChoice& start, su_CalcList& order,
                            su_CalcList& outline, std::span<su_CalcList> holes);

}  // namespace kuv::regionfill
