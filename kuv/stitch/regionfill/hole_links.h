// The contour links of the hole-aware fill order: runs along the contours that join consecutive items (the hole by
// which one is left and the next is reached, or the outer contour), and the first item's run from the fill's start.
// An even block with two items is sewn in two parts: all rows but its exit row at the first visit, the exit row at
// the second.
#pragma once

#include <span>
#include <unordered_map>

#include "kuv/stitch/regionfill/block_records.h"
#include "kuv/stitch/regionfill/fill_order.h"

namespace kuv::regionfill {

// How often each block stands in a fill order, and its first item there.
class BlockVisits {
 public:
  explicit BlockVisits(const su_CalcList& order);
  // The number of items of the block.
  int CountItemsOfBlock(const su_CalcNode* block) const;
  // The first item of the same block before this item; null when this is the block's first.
  const su_FillOrderItem* FindEarlierItem(const su_FillOrderItem& item) const;
  // Whether the item's block is an even block sewn in two parts.
  bool IsSplit(const su_FillOrderItem& item) const;

 private:
  struct Visits {
    int count = 0;
    const su_FillOrderItem* first = nullptr;
  };
  std::unordered_map<const su_CalcNode*, Visits> m_visits;
};

// The block corner at which a contour link leaves the item, and the one at which it enters the next: the item's
// exit and entry corners, or for a split block the end of the row sewn last at the first visit and the ends of the
// exit row sewn at the second.
su_CalcPoint HoleLinkExitPoint(const su_FillOrderItem& item, const BlockVisits& visits);
su_CalcPoint HoleLinkEntryPoint(const su_FillOrderItem& item, const BlockVisits& visits);

// Replaces the first item's travel by the shorter way along the outer contour from its vertex nearest to the start
// choice's point to its vertex nearest to the item's entry corner; then, for each pair of consecutive items where
// the first is left by the hole (or the outer contour, 0) by which the second is reached, the second's travel by
// the way along that contour between the vertices nearest to the two link points. A travel is kept where no way
// is found.
void LayHoleLinks(const su_RowEndChoice& start, su_CalcList& order, su_CalcList& outline,
                  std::span<su_CalcList> holes, su_CalcList& blocks);

}  // namespace kuv::regionfill
