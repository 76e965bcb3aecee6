#include "kuv/stitch/regionfill/hole_links.h"

#include "kuv/stitch/regionfill/block_refs.h"
#include "kuv/stitch/regionfill/contour_walks.h"
#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/travel_runs.h"

namespace kuv::regionfill {

namespace {

su_FillOrderItem& ItemOf(const su_CalcNode* node) { return *static_cast<su_FillOrderItem*>(node->data); }

// The travel becomes the walk along the contour, unless there is none.
void LinkAlong(const su_CalcList& contour, const su_CalcPoint& from, const su_CalcPoint& to, su_CalcList& travel) {
  OwnedCalcList<> walk;
  WalkAlongContour(contour, from, to, walk.list);
  if (!walk.list.head) return;
  CalcListDeleteAll(travel);
  CalcListAppendNodes(travel, walk.list);
}

}  // namespace

BlockVisits::BlockVisits(const su_CalcList& order) {
  for (const su_CalcNode* node = order.head; node; node = node->next) {
    const su_FillOrderItem& item = ItemOf(node);
    Visits& visits = m_visits[item.block];
    if (!visits.count++) visits.first = &item;
  }
}

int BlockVisits::CountItemsOfBlock(const su_CalcNode* block) const {
  const auto found = m_visits.find(block);
  return found == m_visits.end() ? 0 : found->second.count;
}

const su_FillOrderItem* BlockVisits::FindEarlierItem(const su_FillOrderItem& item) const {
  const auto found = m_visits.find(item.block);
  if (found == m_visits.end() || found->second.first == &item) return nullptr;
  return found->second.first;
}

bool BlockVisits::IsSplit(const su_FillOrderItem& item) const {
  return BlockOf(item.block).rows.count % 2 == 0 && CountItemsOfBlock(item.block) >= 2;
}

su_CalcPoint HoleLinkExitPoint(const su_FillOrderItem& item, const BlockVisits& visits) {
  if (!visits.IsSplit(item)) return ExitCorner(item);
  const su_FillBlock& block = BlockOf(item.block);
  if (const su_FillOrderItem* earlier = visits.FindEarlierItem(item)) {
    // The exit row alone, sewn against the earlier item's side.
    if (earlier->enterAtFirst) return earlier->enterAtStart ? block.lastStart : block.lastEnd;
    return earlier->enterAtStart ? block.firstStart : block.firstEnd;
  }
  // The first visit ends on the row before the exit row.
  const su_CalcSpan& row = SpanOf(item.enterAtFirst ? block.rows.tail->prev : block.rows.head->next);
  return item.enterAtStart ? RowEnd(row) : RowStart(row);
}

su_CalcPoint HoleLinkEntryPoint(const su_FillOrderItem& item, const BlockVisits& visits) {
  const su_FillOrderItem* earlier = visits.IsSplit(item) ? visits.FindEarlierItem(item) : nullptr;
  if (!earlier) return EntryCorner(item);
  const su_FillBlock& block = BlockOf(item.block);
  if (earlier->enterAtFirst) return earlier->enterAtStart ? block.lastEnd : block.lastStart;
  return earlier->enterAtStart ? block.firstEnd : block.firstStart;
}

void LayHoleLinks(const su_RowEndChoice& start, su_CalcList& order, su_CalcList& outline,
                  std::span<su_CalcList> holes, su_CalcList&) {
  if (!order.head || !outline.head) return;
  LinkAlong(outline, start.point, EntryCorner(ItemOf(order.head)), ItemOf(order.head).travel);
  const BlockVisits visits(order);
  for (const su_CalcNode* node = order.head; node->next; node = node->next) {
    const su_FillOrderItem& earlier = ItemOf(node);
    su_FillOrderItem& later = ItemOf(node->next);
    const INT hole = earlier.leftBy;
    if (hole != later.arrivedBy || hole < 0 || size_t(hole) > holes.size()) continue;
    LinkAlong(hole == 0 ? outline : holes[size_t(hole) - 1], HoleLinkExitPoint(earlier, visits),
              HoleLinkEntryPoint(later, visits), later.travel);
  }
}

}  // namespace kuv::regionfill
