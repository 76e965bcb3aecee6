#include "kuv/stitch/regionfill/block_building.h"

#include <gtest/gtest.h>

#include "kuv/stitch/regionfill/hole_contacts.h"
#include "kuv/stitch/regionfill/scan_crossings.h"
#include "kuv/stitch/regionfill/tests/block_test_util.h"
#include "kuv/stitch/regionfill/tests/point_list_test_util.h"

namespace kuv::regionfill {
namespace {

using test::Across;
using test::Named;
using test::TestBlocks;
using test::TestRegion;

using Nodes = std::vector<su_CalcNode*>;

std::vector<INT> RowLines(const su_FillBlock& block) {
  std::vector<INT> lines;
  for (const su_CalcNode* row = block.rows.head; row; row = row->next) lines.push_back(SpanOf(row).index);
  return lines;
}

su_CalcNode* NodeAt(const su_CalcList& list, int position) {
  su_CalcNode* node = list.head;
  while (position-- > 0) node = node->next;
  return node;
}

TEST(BuildFillBlocks, ConvexRegionIsOneBlockThatStays) {
  TestRegion square({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  TestBlocks blocks;
  test::BuildNineLineBlocks(square, blocks.list);
  ASSERT_EQ(blocks.list.count, 1);
  const su_FillBlock& block = BlockOf(blocks.list.head);
  EXPECT_EQ(RowLines(block), (std::vector<INT>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(block.points.count, 18);
  EXPECT_EQ(block.above.count + block.below.count, 0);
  EXPECT_EQ(block.id, 0);
  EXPECT_EQ(RowStart(SpanOf(block.rows.tail)).y, 90);

  DropIsolatedBlocks(blocks.list);
  EXPECT_EQ(blocks.list.count, 1);
}

TEST(BuildFillBlocks, RingSplitsAroundItsHoleAndJoinsBelowIt) {
  TestRegion ring = test::Ring();
  TestBlocks blocks;
  test::BuildNineLineBlocks(ring, blocks.list);
  ASSERT_EQ(blocks.list.count, 4);
  su_CalcNode* top = NodeAt(blocks.list, 0);
  su_CalcNode* left = NodeAt(blocks.list, 1);
  su_CalcNode* right = NodeAt(blocks.list, 2);
  su_CalcNode* bottom = NodeAt(blocks.list, 3);

  EXPECT_EQ(RowLines(BlockOf(top)), (std::vector<INT>{0, 1, 2}));
  EXPECT_EQ(RowLines(BlockOf(left)), (std::vector<INT>{3, 4, 5}));
  EXPECT_EQ(RowLines(BlockOf(right)), (std::vector<INT>{3, 4, 5}));
  EXPECT_EQ(RowLines(BlockOf(bottom)), (std::vector<INT>{6, 7, 8}));
  EXPECT_EQ(RowEnd(SpanOf(BlockOf(left).rows.head)).contourIndex, 1);  // the side blocks end on the hole
  EXPECT_EQ(RowStart(SpanOf(BlockOf(right).rows.head)).contourIndex, 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(BlockOf(NodeAt(blocks.list, i)).id, i);

  EXPECT_EQ(Named(BlockOf(top).below), (Nodes{left, right}));
  EXPECT_EQ(Named(BlockOf(left).above), (Nodes{top}));
  EXPECT_EQ(Named(BlockOf(right).above), (Nodes{top}));
  EXPECT_EQ(Named(BlockOf(left).below), (Nodes{bottom}));
  EXPECT_EQ(Named(BlockOf(right).below), (Nodes{bottom}));
  EXPECT_EQ(Named(BlockOf(bottom).above), (Nodes{left, right}));
  EXPECT_EQ(BlockOf(top).above.count + BlockOf(bottom).below.count, 0);
}

TEST(BuildFillBlocksFromRows, CrossingRowsGiveTheSameBlocksWithTheirPieceNumbers) {
  TestRegion ring = test::Ring();
  TestBlocks blocks;
  test::BuildNineLineBlocks(ring, blocks.list, PieceRule::kFromCrossings);
  ASSERT_EQ(blocks.list.count, 4);
  EXPECT_EQ(RowLines(BlockOf(NodeAt(blocks.list, 2))), (std::vector<INT>{3, 4, 5}));
  EXPECT_EQ(SpanOf(BlockOf(NodeAt(blocks.list, 1)).rows.head).extra, 0);
  EXPECT_EQ(SpanOf(BlockOf(NodeAt(blocks.list, 2)).rows.head).extra, 1);  // the second piece of its line
  EXPECT_EQ(BlockOf(NodeAt(blocks.list, 3)).above.count, 2);
}

TEST(FindContinuedBlock, PieceBetweenTwoDoubledCrossingsContinuesNothing) {
  TestBlocks blocks;
  su_CalcNode* upper = blocks.AddStack(0, 1, 0, 100);
  su_LineBlocks record;
  AddBlockCell(record.blocks, upper);

  su_CalcPoint p = CalcPointAt(0, 0);
  su_CalcPoint q = CalcPointAt(100, 0);
  p.contourIndex = q.contourIndex = 1;
  p.crossIndex = 4;
  q.crossIndex = 9;
  const LinePiece previous[] = {{&p, &q}};
  su_CalcPoint s = p;
  su_CalcPoint e = q;
  s.crossIndex = 5;
  e.crossIndex = 8;
  EXPECT_EQ(FindContinuedBlock(s, e, previous, &record), upper);
  s.pointFlag = e.pointFlag = kDoubledCrossingFlag;
  EXPECT_EQ(FindContinuedBlock(s, e, previous, &record), nullptr);
  s.pointFlag = 0;
  EXPECT_EQ(FindContinuedBlock(s, e, previous, &record), upper);  // one doubled end is not enough
  DeleteBlockCells(record.blocks);
}

TEST(LinePieces, RowPiecesRunFromCrossingToCrossingOrToTheRowEnd) {
  test::OwnedPoints row{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
  for (int i : {1, 3}) PointOf(NodeAt(row.list, i))->stitchType = kCrossingStitchType;
  const auto pieces = LinePieces(row.list, PieceRule::kFromCrossings);
  ASSERT_EQ(pieces.size(), 1u);  // the points before the first crossing are passed over; after 3 none follows
  EXPECT_EQ(pieces[0].start->x, 1);
  EXPECT_EQ(pieces[0].end->x, 3);

  PointOf(NodeAt(row.list, 4))->stitchType = kCrossingStitchType;
  const auto more = LinePieces(row.list, PieceRule::kFromCrossings);
  ASSERT_EQ(more.size(), 2u);
  EXPECT_EQ(more[1].start->x, 4);
  EXPECT_EQ(more[1].end->x, 5);
  EXPECT_EQ(LinePieces(row.list, PieceRule::kPairs).size(), 3u);
}

TEST(DropIsolatedBlocks, OfTwoLonelyBlocksTheSecondGoes) {
  TestBlocks blocks;
  su_CalcNode* first = blocks.AddStack(0, 2, 0, 10);
  blocks.AddStack(5, 2, 0, 10);
  DropIsolatedBlocks(blocks.list);
  ASSERT_EQ(blocks.list.count, 1);
  EXPECT_EQ(blocks.list.head, first);

  TestBlocks linked;
  su_CalcNode* a = linked.AddStack(0, 1, 0, 10);
  su_CalcNode* b = linked.AddStack(1, 1, 0, 10);
  linked.AddStack(9, 1, 0, 10);
  TestBlocks::Link(a, b);
  DropIsolatedBlocks(linked.list);
  EXPECT_EQ(linked.list.count, 2);
}

TEST(CollectHoleContacts, FirstRowsOnHolesNameEachOther) {
  TestBlocks blocks;
  su_CalcNode* both = blocks.Add({{0, 0, 10, 0, 0, 2, 2}});  // starts and ends on hole 2
  su_CalcNode* one = blocks.Add({{0, 5, 10, 5, 1, 0, 2}});
  su_CalcNode* none = blocks.Add({{0, 9, 10, 9, 2, 0, 0}});
  CollectHoleContacts(blocks.list);

  const su_FillBlock& b = BlockOf(both);
  EXPECT_EQ(b.touchesHole, 1);
  ASSERT_EQ(b.holeContacts.count, 2);
  for (const su_CalcNode* node = b.holeContacts.head; node; node = node->next) {
    const auto& contact = *static_cast<const su_HoleContact*>(node->data);
    EXPECT_EQ(contact.hole, 2);
    EXPECT_EQ(Named(contact.blocks), (Nodes{one}));
  }
  EXPECT_TRUE(IsThroughBlock(b));

  const su_FillBlock& o = BlockOf(one);
  EXPECT_EQ(o.touchesHole, 1);
  ASSERT_EQ(o.holeContacts.count, 1);
  EXPECT_EQ(Named(static_cast<const su_HoleContact*>(o.holeContacts.head->data)->blocks), (Nodes{both}));
  EXPECT_FALSE(IsThroughBlock(o));

  EXPECT_EQ(BlockOf(none).touchesHole, 0);
  EXPECT_EQ(BlockOf(none).holeContacts.count, 0);
}

TEST(CollectHoleContacts, HoleTouchedByNoOtherBlockGetsAnEmptyContact) {
  TestBlocks blocks;
  su_CalcNode* alone = blocks.Add({{0, 0, 10, 0, 0, 1, 3}});
  blocks.Add({{0, 5, 10, 5, 1, 0, 3}});
  CollectHoleContacts(blocks.list);
  const su_FillBlock& a = BlockOf(alone);
  ASSERT_EQ(a.holeContacts.count, 2);
  const auto& first = *static_cast<const su_HoleContact*>(a.holeContacts.head->data);
  const auto& second = *static_cast<const su_HoleContact*>(a.holeContacts.tail->data);
  EXPECT_EQ(first.hole, 1);
  EXPECT_EQ(first.blocks.count, 0);
  EXPECT_EQ(second.hole, 3);
  EXPECT_EQ(second.blocks.count, 1);
  EXPECT_FALSE(IsThroughBlock(a));  // a contact that names no block
}

}  // namespace
}  // namespace kuv::regionfill
