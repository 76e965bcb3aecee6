#include "kuv/stitch/regionfill/block_links.h"

#include <cmath>
#include <memory>
#include <vector>

#include "kuv/stitch/regionfill/block_refs.h"
#include "kuv/stitch/regionfill/hole_contacts.h"
#include "kuv/stitch/regionfill/hole_links.h"
#include "kuv/stitch/regionfill/travel_runs.h"

namespace kuv::regionfill {

namespace {

su_FillOrderItem& ItemOf(const su_CalcNode* node) { return *static_cast<su_FillOrderItem*>(node->data); }

double Distance(const su_CalcPoint& a, const su_CalcPoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Whether a direct link at this place of a run of direct links decides the sides.
bool Decides(TreeLinkForm form, int directLinksBefore) {
  return form == TreeLinkForm::kTexture ? directLinksBefore == 0 : directLinksBefore % 2 == 0;
}

// Open blocks away from the holes choose their exit side themselves.
bool ChoosesOwnSide(const su_FillOrderItem& item) {
  const su_FillBlock& block = BlockOf(item.block);
  return !IsThroughBlock(block) && !block.touchesHole;
}

}  // namespace

RegionTreePaths::RegionTreePaths(const su_RegionTREE& top) { Index(top, nullptr, 0); }

void RegionTreePaths::Index(const su_RegionTREE& node, const su_RegionTREE* parent, int depth) {
  if (node.region) m_nodeOf.emplace(node.region, &node);
  m_place[&node] = {parent, depth};
  for (const su_RegionTREE* child : node.children) Index(*child, &node, depth + 1);
}

bool RegionTreePaths::Find(const su_CalcNode* from, const su_CalcNode* to, su_CalcList& path) const {
  const auto fromNode = m_nodeOf.find(from);
  const auto toNode = m_nodeOf.find(to);
  if (fromNode == m_nodeOf.end() || toNode == m_nodeOf.end()) return false;
  // Up from both ends to the lowest common ancestor.
  const su_RegionTREE* up = fromNode->second;
  const su_RegionTREE* down = toNode->second;
  std::vector<const su_RegionTREE*> rising;
  std::vector<const su_RegionTREE*> falling;
  while (m_place.at(up).depth > m_place.at(down).depth) {
    rising.push_back(up);
    up = m_place.at(up).parent;
  }
  while (m_place.at(down).depth > m_place.at(up).depth) {
    falling.push_back(down);
    down = m_place.at(down).parent;
  }
  while (up != down) {
    rising.push_back(up);
    falling.push_back(down);
    up = m_place.at(up).parent;
    down = m_place.at(down).parent;
  }
  rising.push_back(up);
  for (const su_RegionTREE* node : rising) AddBlockCell(path, node->region);
  for (auto node = falling.rbegin(); node != falling.rend(); ++node) AddBlockCell(path, (*node)->region);
  return true;
}

bool FindTreePath(const su_RegionTREE& top, const su_RegionTREE& fromNode, const su_CalcNode* to, su_CalcList& path) {
  return RegionTreePaths(top).Find(fromNode.region, to, path);
}

int FirstStepDirection(const su_CalcList& path) {
  if (path.count < 2) return -1;
  const su_FillBlock& first = BlockOf(BlockOfCell(path.head));
  const su_CalcNode* second = BlockOfCell(path.head->next);
  if (CellsName(first.above, second)) return 0;
  if (CellsName(first.below, second)) return 1;
  return -1;
}

void NearestRowEnds(const su_CalcPoint& aStart, const su_CalcPoint& aEnd, const su_CalcPoint& bStart,
                    const su_CalcPoint& bEnd, double& fromBStart, double& fromBEnd) {
  fromBStart = std::min(Distance(bStart, aStart), Distance(bStart, aEnd));
  fromBEnd = std::min(Distance(bEnd, aStart), Distance(bEnd, aEnd));
}

void ChooseSides(su_FillOrderItem& later, su_FillOrderItem& earlier, bool setLater) {
  const su_FillBlock& e = BlockOf(earlier.block);
  const su_FillBlock& l = BlockOf(later.block);
  if (!e.rows.head || !l.rows.head) return;
  const su_CalcSpan& exitRow = earlier.enterAtFirst ? LastRow(e) : FirstRow(e);
  const su_CalcSpan& entryRow = later.enterAtFirst ? FirstRow(l) : LastRow(l);
  double fromStart = 0;
  double fromEnd = 0;
  NearestRowEnds(RowStart(exitRow), RowEnd(exitRow), RowStart(entryRow), RowEnd(entryRow), fromStart, fromEnd);
  // Rows alternate: an even count leaves its exit row at the side it entered, an odd count at the other.
  const bool evenRows = e.rows.count % 2 == 0;
  const bool atEnd = fromEnd < fromStart;
  if (setLater) later.enterAtStart = atEnd ? 0 : 1;
  earlier.enterAtStart = atEnd != evenRows ? 1 : 0;
}

void LinkTreeOrder(TreeLinkForm form, const su_RegionTREE& tree, const su_RowEndChoice& start, su_CalcList& links,
                   su_CalcList& blocks, su_CalcList& order, BYTE withTravel) {
  const RegionTreePaths paths(tree);
  int directLinks = 0;  // of the run of direct links met last
  for (su_CalcNode* node = order.tail; node && node->prev; node = node->prev) {
    su_FillOrderItem& later = ItemOf(node);
    su_FillOrderItem& earlier = ItemOf(node->prev);
    auto created = std::make_unique<su_BlockLink>();
    su_BlockLink& link = *created;
    link.from = earlier.block;
    link.to = later.block;
    CalcListAddHead(links, created.release());
    paths.Find(earlier.block, later.block, link.path);

    const int direction = FirstStepDirection(link.path);
    if (direction >= 0) {
      earlier.enterAtFirst = direction == 1 ? 1 : 0;
      if (node == order.tail) later.enterAtFirst = earlier.enterAtFirst;
    }
    if (link.path.count == 2) {
      if (Decides(form, directLinks)) ChooseSides(later, earlier, true);
      ++directLinks;
    } else {
      directLinks = 0;
    }
  }

  switch (form) {
    case TreeLinkForm::kPlain: break;
    case TreeLinkForm::kTatami:
      if (withTravel) LayTravelRuns(StartRunForm::kTatami, start, tree, order, blocks, links);
      break;
    case TreeLinkForm::kTexture:
    case TreeLinkForm::kSatin: LayTravelRuns(StartRunForm::kPlain, start, tree, order, blocks, links); break;
  }
}

void LinkHoleAwareOrder(su_CalcList&, const su_RowEndChoice& start, su_CalcList& order) {
  if (order.count < 2) return;
  for (su_CalcNode* node = order.head; node->next; node = node->next) {
    su_FillOrderItem& earlier = ItemOf(node);
    su_FillOrderItem& later = ItemOf(node->next);
    earlier.enterAtFirst = BlockOf(later.block).id > BlockOf(earlier.block).id ? 1 : 0;
    if (node->next == order.tail) later.enterAtFirst = earlier.enterAtFirst ? 0 : 1;
  }
  for (su_CalcNode* node = order.head; node->next; node = node->next) {
    if (ChoosesOwnSide(ItemOf(node))) ChooseSides(ItemOf(node->next), ItemOf(node), false);
  }
  if (!start.block) return;
  // The last item turns toward where the fill began.
  su_FillOrderItem& last = ItemOf(order.tail);
  if (!ChoosesOwnSide(last)) return;
  su_FillOrderItem* startItem = &last;
  for (su_CalcNode* node = order.head; node; node = node->next) {
    if (ItemOf(node).block != start.block) continue;
    startItem = &ItemOf(node);
    break;
  }
  ChooseSides(*startItem, last, false);
}

void LinkHoleAwareOrderGrid(su_CalcList& blocks, const su_RowEndChoice& start, su_CalcList& order,
                            su_CalcList& outline, std::span<su_CalcList> holes) {
  LinkHoleAwareOrder(blocks, start, order);
  LayHoleLinks(start, order, outline, holes, blocks);
}

}  // namespace kuv::regionfill
