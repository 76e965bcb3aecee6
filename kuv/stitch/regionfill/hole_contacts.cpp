#include "kuv/stitch/regionfill/hole_contacts.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "kuv/stitch/regionfill/block_refs.h"

namespace kuv::regionfill {

namespace {

using BlocksOfHole = std::unordered_map<INT, std::vector<su_CalcNode*>>;

bool FirstRowTouches(const su_FillBlock& block, INT hole) {
  if (!block.rows.head) return false;
  const su_CalcSpan& row = FirstRow(block);
  return RowStart(row).contourIndex == hole || RowEnd(row).contourIndex == hole;
}

su_HoleContact& AddContact(su_FillBlock& block, INT hole) {
  auto contact = std::make_unique<su_HoleContact>();
  contact->hole = hole;
  CalcListAddTail(block.holeContacts, contact.get());
  return *contact.release();
}

su_HoleContact* ContactFor(su_FillBlock& block, INT hole) {
  for (su_CalcNode* node = block.holeContacts.head; node; node = node->next) {
    auto* contact = static_cast<su_HoleContact*>(node->data);
    if (contact->hole == hole) return contact;
  }
  return nullptr;
}

// `touching`: every block whose first row touches the hole, in list order.
void AddContacts(su_FillBlock& block, const su_CalcNode* blockNode, INT hole,
                 const std::vector<su_CalcNode*>& touching) {
  if (hole <= 0) return;
  bool named = false;
  for (su_CalcNode* other : touching) {
    if (other == blockNode) continue;
    su_HoleContact* contact = ContactFor(block, hole);
    AddBlockCell((contact ? *contact : AddContact(block, hole)).blocks, other);
    named = true;
  }
  if (!named) AddContact(block, hole);
}

}  // namespace

int FirstRowHoleEnds(const su_FillBlock& block, INT& start, INT& end) {
  if (!block.rows.head) return -1;
  const su_CalcSpan& row = FirstRow(block);
  start = RowStart(row).contourIndex > 0 ? RowStart(row).contourIndex : 0;
  end = RowEnd(row).contourIndex > 0 ? RowEnd(row).contourIndex : 0;
  return (start > 0 ? 1 : 0) | (end > 0 ? 2 : 0);
}

void CollectHoleContacts(su_CalcList& blocks) {
  // Who touches which hole, gathered once for all blocks.
  BlocksOfHole touching;
  for (su_CalcNode* node = blocks.head; node; node = node->next) {
    INT start = 0;
    INT end = 0;
    if (FirstRowHoleEnds(BlockOf(node), start, end) <= 0) continue;
    if (start > 0) touching[start].push_back(node);
    if (end > 0 && end != start) touching[end].push_back(node);
  }
  const auto blocksOf = [&touching](INT hole) -> const std::vector<su_CalcNode*>& { return touching[hole]; };

  for (su_CalcNode* node = blocks.head; node; node = node->next) {
    su_FillBlock& block = BlockOf(node);
    INT start = 0;
    INT end = 0;
    const int ends = FirstRowHoleEnds(block, start, end);
    block.touchesHole = ends > 0 ? 1 : 0;
    if (ends <= 0) continue;
    if (ends == 2) {
      AddContacts(block, node, end, blocksOf(end));
      continue;
    }
    AddContacts(block, node, start, blocksOf(start));
    if (ends != 3) continue;
    if (start == end) {
      su_HoleContact& twin = AddContact(block, start);
      CopyBlockCells(twin.blocks, static_cast<const su_HoleContact*>(block.holeContacts.head->data)->blocks);
    } else {
      AddContacts(block, node, end, blocksOf(end));
    }
  }
}

void AddHoleContacts(su_CalcList& blocks, su_FillBlock& block, const su_CalcNode* blockNode, INT hole) {
  if (hole <= 0) return;
  std::vector<su_CalcNode*> touching;
  for (su_CalcNode* node = blocks.head; node; node = node->next) {
    if (FirstRowTouches(BlockOf(node), hole)) touching.push_back(node);
  }
  AddContacts(block, blockNode, hole, touching);
}

bool IsThroughBlock(const su_FillBlock& block) {
  if (block.holeContacts.count < 2) return false;
  for (const su_CalcNode* node = block.holeContacts.head; node; node = node->next) {
    if (!static_cast<const su_HoleContact*>(node->data)->blocks.head) return false;
  }
  return true;
}

}  // namespace kuv::regionfill
