#include "kuv/stitch/regionfill/hole_aware_order.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include "kuv/geometry/points/design_angles.h"
#include "kuv/stitch/regionfill/block_refs.h"
#include "kuv/stitch/regionfill/driver_routines.h"
#include "kuv/stitch/regionfill/fill_order.h"
#include "kuv/stitch/regionfill/hole_contacts.h"
#include "kuv/stitch/regionfill/point_geometry.h"
#include "kuv/stitch/regionfill/point_list_copies.h"

namespace kuv::regionfill {

namespace {

constexpr double kAngleTolerance = 1e-6;

su_FillOrderItem& ItemOf(const su_CalcNode* node) { return *static_cast<su_FillOrderItem*>(node->data); }
const su_HoleContact& ContactOf(const su_CalcNode* node) { return *static_cast<const su_HoleContact*>(node->data); }

bool IsEven(const su_FillBlock& block) { return block.rows.count % 2 == 0; }

bool HasContactFor(const su_FillBlock& block, INT hole) {
  for (const su_CalcNode* node = block.holeContacts.head; node; node = node->next) {
    if (ContactOf(node).hole == hole) return true;
  }
  return false;
}

bool AllContactsFor(const su_FillBlock& block, INT hole) {
  for (const su_CalcNode* node = block.holeContacts.head; node; node = node->next) {
    if (ContactOf(node).hole != hole) return false;
  }
  return true;
}

// A block reached through hole h must touch h itself, unless it was reached from the outer contour and touches at
// most one hole.
bool PassesHoleFilter(const su_FillBlock& block, INT hole) {
  return (hole == 0 && block.holeContacts.count <= 1) || HasContactFor(block, hole);
}

// The blocks named by the block's hole contacts, contact by contact; `visit` answers true to stop.
template <class Visit>
void ForEachContactBlock(const su_FillBlock& block, Visit visit) {
  for (const su_CalcNode* contact = block.holeContacts.head; contact; contact = contact->next) {
    for (const su_CalcNode* cell = ContactOf(contact).blocks.head; cell; cell = cell->next) {
      if (visit(BlockOfCell(cell))) return;
    }
  }
}

BYTE SideRule(const su_FillBlock& n, const su_FillBlock& b, INT hole, BYTE side) {
  return IsSameTurnAroundHole(n, b, hole) ? side : BYTE(!side);
}

su_FillOrderItem& AppendItem(su_CalcList& order, su_CalcNode* block, BYTE enterAtStart, INT arrivedBy, INT leftBy) {
  auto item = std::make_unique<su_FillOrderItem>();
  item->block = block;
  item->blockId = BlockOf(block).id;
  item->enterAtStart = enterAtStart;
  item->arrivedBy = arrivedBy;
  item->leftBy = leftBy;
  CalcListAddTail(order, item.get());
  return *item.release();
}

struct ScratchOrder {
  su_CalcList list;
  ~ScratchOrder() { DeleteFillOrder(list); }
};

void MarkBlocksDone(const su_CalcList& items) {
  for (const su_CalcNode* node = items.head; node; node = node->next) {
    su_FillBlock& block = BlockOf(ItemOf(node).block);
    block.visited = 1;
    block.visitCount = 2;
  }
}

// Where the block's first row meets the outer contour: the crossing number of its start there, else of its end;
// none when neither lies on it.
bool OuterContourKey(const su_FillBlock& block, INT& key) {
  if (block.firstStart.contourIndex == 0) {
    key = block.firstStart.crossIndex;
    return true;
  }
  if (block.firstEnd.contourIndex == 0) {
    key = block.firstEnd.crossIndex;
    return true;
  }
  return false;
}

// The open blocks in block-list order.
std::vector<su_CalcNode*> CollectOpenBlocks(const su_CalcList& blocks) {
  std::vector<su_CalcNode*> open;
  for (su_CalcNode* node = blocks.head; node; node = node->next) {
    if (!IsThroughBlock(BlockOf(node))) open.push_back(node);
  }
  return open;
}

// Ascending by where their first rows meet the outer contour; blocks with equal keys keep their order, each taken
// once, and blocks off the outer contour follow in block-list order.
void SortOpenBlocks(std::vector<su_CalcNode*>& open) {
  constexpr INT kOffOuter = std::numeric_limits<INT>::max();
  std::vector<std::pair<INT, su_CalcNode*>> keyed;
  keyed.reserve(open.size());
  for (su_CalcNode* node : open) {
    INT key = 0;
    keyed.emplace_back(OuterContourKey(BlockOf(node), key) ? key : kOffOuter, node);
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) open[i] = keyed[i].second;
}

// The blocks after the start block first and the start block last; without it among them, the first block last.
void RotateAfterStartBlock(std::vector<su_CalcNode*>& open, const su_CalcNode* startBlock) {
  if (!startBlock || open.empty()) return;
  const auto start = std::find(open.begin(), open.end(), startBlock);
  std::rotate(open.begin(), start == open.end() ? open.begin() + 1 : start + 1, open.end());
}

// The walk over the blocks around the holes, appending to one order.
class HoleWalk {
 public:
  explicit HoleWalk(su_CalcList& order) : m_order(order) {}

  void VisitOpenBlocks(const std::vector<su_CalcNode*>& open) {
    for (su_CalcNode* node : open) {
      su_FillBlock& block = BlockOf(node);
      if (block.visited) continue;
      BYTE side = 1;
      INT leftBy = 0;
      if (block.touchesHole) {
        leftBy = OtherHoleOfBlock(block, 0);
        if (block.firstStart.contourIndex == 0)
          side = 1;
        else if (block.firstEnd.contourIndex == 0)
          side = 0;
      }
      AppendItem(m_order, node, side, 0, leftBy);
      if (!block.touchesHole) {
        block.visited = 1;
      } else if (IsEven(block)) {
        ++block.visitCount;
        VisitEvenBlock(node, side, leftBy);
      } else {
        block.visited = 1;
        WalkAroundHoles(node, side, leftBy, nullptr);
      }
    }
  }

 private:
  // Walks on from block B around hole h; answers whether the walk ended by itself (no block left to take) rather
  // than at an open block.
  bool WalkAroundHoles(su_CalcNode* b, BYTE side, INT hole, const su_CalcNode* excluded) {
    for (;;) {
      TakeNeighboursOnHole(b, side, hole);
      if (!TakeNextBlock(b, side, hole, excluded, true) && !TakeNextBlock(b, side, hole, excluded, false)) return true;
      const su_FillOrderItem& last = ItemOf(m_order.tail);
      b = last.block;
      if (!IsThroughBlock(BlockOf(b))) return false;
      hole = last.leftBy;
      side = last.enterAtStart;
    }
  }

  // First pass round B: the blocks that are sewn in passing and left by the same hole, and the excursions into
  // chains of even through blocks.
  void TakeNeighboursOnHole(su_CalcNode* b, BYTE side, INT hole) {
    const su_FillBlock& from = BlockOf(b);
    ForEachContactBlock(from, [&](su_CalcNode* node) {
      su_FillBlock& n = BlockOf(node);
      if (!PassesHoleFilter(n, hole)) return false;
      bool take = false;
      if (IsEven(n) && n.visitCount < 1) {
        if (IsThroughBlock(n))
          FanOutEvenBlocks(b, side, hole);
        else
          take = true;
      } else {
        take = n.holeContacts.count > 1 && AllContactsFor(n, hole);
      }
      if (take && !n.visited) {
        AppendItem(m_order, node, SideRule(n, from, hole, side), hole, hole);
        n.visitCount = 0;
        n.visited = 1;
      }
      return false;
    });
  }

  // Takes the first unvisited block round B (a through block or an open one, as asked) that is odd or on its
  // second pass, leaving it by its other hole; null when there is none.
  su_CalcNode* TakeNextBlock(su_CalcNode* b, BYTE side, INT hole, const su_CalcNode* excluded, bool through) {
    const su_FillBlock& from = BlockOf(b);
    su_CalcNode* taken = nullptr;
    ForEachContactBlock(from, [&](su_CalcNode* node) {
      su_FillBlock& n = BlockOf(node);
      if (!PassesHoleFilter(n, hole) || IsThroughBlock(n) != through || node == excluded || n.visited) return false;
      if (IsEven(n) && n.visitCount != 1) return false;
      if (n.visitCount == 1) n.visitCount = 2;
      AppendItem(m_order, node, SideRule(n, from, hole, side), hole, OtherHoleOfBlock(n, hole));
      n.visited = 1;
      taken = node;
      return true;
    });
    return taken;
  }

  // An even block: the chain of even through blocks behind it, the walk on from there and, when that walk ends by
  // itself, the chain backwards and the block once more, entered at its other side.
  void VisitEvenBlock(su_CalcNode* b, BYTE side, INT hole) {
    ScratchOrder chain;
    FollowEvenChain(b, side, hole, chain.list);
    CopyOrderItems(chain.list, m_order, true);
    su_CalcNode* from = b;
    const su_CalcNode* excluded = nullptr;
    if (chain.list.head) {
      from = ItemOf(m_order.tail).block;
      excluded = m_order.tail->prev ? ItemOf(m_order.tail->prev).block : nullptr;
    }
    if (!WalkAroundHoles(from, side, hole, excluded)) return;
    CopyOrderItems(chain.list, m_order, false);
    MarkBlocksDone(chain.list);
    AppendItem(m_order, b, BYTE(!side), hole, 0);
    su_FillBlock& block = BlockOf(b);
    ++block.visitCount;
    block.visited = 1;
  }

  // Out and back into every chain of even through blocks beside B on the hole.
  void FanOutEvenBlocks(su_CalcNode* b, BYTE side, INT hole) {
    const su_FillBlock& from = BlockOf(b);
    ForEachContactBlock(from, [&](su_CalcNode* node) {
      const su_FillBlock& n = BlockOf(node);
      if (!PassesHoleFilter(n, hole) || !IsEven(n) || n.visitCount >= 1 || !IsThroughBlock(n)) return false;
      ScratchOrder chain;
      FollowEvenChain(node, SideRule(n, from, hole, side), hole, chain.list);
      CopyOrderItems(chain.list, m_order, true);
      CopyOrderItems(chain.list, m_order, false);
      MarkBlocksDone(chain.list);
      return false;
    });
  }

  // Even blocks not yet passed, each leading on by its other hole to the next even through block.
  static void FollowEvenChain(su_CalcNode* b, BYTE side, INT hole, su_CalcList& chain) {
    for (;;) {
      su_FillBlock& block = BlockOf(b);
      if (block.visitCount > 0 || block.visited || !IsEven(block)) return;
      const INT leftBy = OtherHoleOfBlock(block, hole);
      AppendItem(chain, b, side, hole, leftBy);
      ++block.visitCount;
      if (!block.touchesHole) return;
      su_CalcNode* next = nullptr;
      ForEachContactBlock(block, [&](su_CalcNode* node) {
        const su_FillBlock& n = BlockOf(node);
        if (!PassesHoleFilter(n, leftBy) || !IsThroughBlock(n) || !IsEven(n) || n.visitCount > 0) return false;
        next = node;
        return true;
      });
      if (!next) return;
      side = SideRule(BlockOf(next), block, leftBy, side);
      hole = leftBy;
      b = next;
    }
  }

  su_CalcList& m_order;
};

}  // namespace

void BuildHoleAwareFillOrder(su_CalcList& blocks, su_CalcList& order, const su_RowEndChoice& start) {
  DeleteFillOrder(order);
  if (!blocks.head) return;
  for (su_CalcNode* node = blocks.head; node; node = node->next) {
    BlockOf(node).visited = 0;
    BlockOf(node).visitCount = 0;
  }
  std::vector<su_CalcNode*> open = CollectOpenBlocks(blocks);
  SortOpenBlocks(open);
  RotateAfterStartBlock(open, start.block);
  HoleWalk(order).VisitOpenBlocks(open);
  MergeRepeatedItems(order);
}

bool IsSameTurnAroundHole(const su_FillBlock& n, const su_FillBlock& b, INT hole) {
  const auto design = [](const su_CalcPoint& p) {
    tagsu_dPOINT d;
    d.x = p.x;
    d.y = p.y;
    return d;
  };
  const double angle = UnsignedAngleAtVertex(design(b.firstStart), design(b.firstEnd), design(n.firstEnd));
  for (const double square : {0.0, std::numbers::pi / 2, std::numbers::pi}) {
    if (std::fabs(angle - square) <= kAngleTolerance) return true;
  }
  const bool bStartOnHole = b.firstStart.contourIndex == hole;
  const su_CalcPoint& p = bStartOnHole ? b.firstStart : b.firstEnd;
  const su_CalcPoint& pOther = bStartOnHole ? b.firstEnd : b.firstStart;
  const bool nStartOnHole = n.firstStart.contourIndex == hole;
  const su_CalcPoint& q = nStartOnHole ? n.firstStart : n.firstEnd;
  const su_CalcPoint& qOther = nStartOnHole ? n.firstEnd : n.firstStart;
  const double first = CrossProduct3(p, q, pOther);
  const double second = CrossProduct3(p, q, qOther);
  return (first < 0 && second > 0) || (first > 0 && second < 0);
}

INT OtherHoleOfBlock(const su_FillBlock& block, INT hole) {
  if (!block.touchesHole) return 0;
  for (const su_CalcNode* node = block.holeContacts.head; node; node = node->next) {
    if (ContactOf(node).hole != hole) return ContactOf(node).hole;
  }
  return 0;
}

INT OtherHoleOfBlockPair(const su_FillBlock& block, INT hole) {
  const su_CalcList& contacts = block.holeContacts;
  if (contacts.count == 2 && ContactOf(contacts.head).hole == ContactOf(contacts.tail).hole)
    return ContactOf(contacts.head).hole;
  return OtherHoleOfBlock(block, hole);
}

void CopyOrderItems(const su_CalcList& source, su_CalcList& destination, bool forward) {
  for (const su_CalcNode* node = forward ? source.head : source.tail; node; node = forward ? node->next : node->prev) {
    const su_FillOrderItem& from = ItemOf(node);
    su_FillOrderItem& copy = forward
                                 ? AppendItem(destination, from.block, from.enterAtStart, from.arrivedBy, from.leftBy)
                                 : AppendItem(destination, from.block, BYTE(!from.enterAtStart), from.leftBy,
                                              from.arrivedBy);
    copy.blockId = from.blockId;
    copy.enterAtFirst = from.enterAtFirst;
    CopyPointListInto(from.travel, copy.travel, nullptr, nullptr, 0);
  }
}

void MergeRepeatedItems(su_CalcList& order) {
  for (su_CalcNode* node = order.head; node && node->next;) {
    su_CalcNode* const next = node->next;
    su_FillOrderItem& earlier = ItemOf(node);
    su_FillOrderItem& later = ItemOf(next);
    if (earlier.block == later.block) {
      later.enterAtStart = earlier.enterAtStart;
      later.arrivedBy = earlier.arrivedBy;
      later.leftBy = earlier.arrivedBy;
      CalcListDeleteAll(earlier.travel);
      delete static_cast<su_FillOrderItem*>(CalcListRemoveAt(node, order));
    }
    node = next;
  }
}

}  // namespace kuv::regionfill
