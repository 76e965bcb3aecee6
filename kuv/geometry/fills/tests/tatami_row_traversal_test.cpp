#include "kuv/geometry/fills/tatami_row_traversal.h"

#include <gtest/gtest.h>

#include <set>

#include "tatami_test_rows.h"

namespace kuv {
namespace {

using test::MakeRow;
using test::RowSet;

constexpr test::Anchors kSides{4, 5, 2, 3};  // a square: start on its left edge, end on its right edge

struct Walk {
  explicit Walk(RowSet& rows, int vertexCount = 5) : state(rows.sequence, vertexCount, work) {}
  int Run() { return TraceTatamiQuLines(state, 1, 0, 0, 0, 0, -1); }
  StitchPointList work;
  TatamiTraceState state;
};

TEST(TatamiRowTraversal, ASingleRowIsBlockOneEmittedFromItsFirstStitch) {
  RowSet rows;
  tagTatamiQuLine* row = rows.Add(MakeRow(1, 0, 0, 50, kSides));
  Walk walk(rows);
  EXPECT_EQ(walk.Run(), 1);
  EXPECT_EQ(row->block, 1);
  EXPECT_EQ(row->visited, 1);
  ASSERT_EQ(walk.work.GetCount(), row->stitches.GetCount());
  EXPECT_EQ(walk.work.GetHead().x, 0);
  EXPECT_EQ(walk.work.GetTail().x, 50);
  EXPECT_EQ(walk.state.emissionOrder[0], 1);
}

TEST(TatamiRowTraversal, RowsOfOneRunOnSuccessiveLinesShareABlock) {
  RowSet rows;
  tagTatamiQuLine* first = rows.Add(MakeRow(1, 0, 0, 50, kSides));
  tagTatamiQuLine* second = rows.Add(MakeRow(0, 2, 0, 50, kSides));
  Walk walk(rows);
  EXPECT_EQ(walk.Run(), 1);
  EXPECT_EQ(first->block, 1);
  EXPECT_EQ(second->block, 1);
  // The second row goes back the other way.
  ASSERT_EQ(walk.work.GetCount(), 14);
  EXPECT_EQ(walk.work.GetHead().x, 0);
  EXPECT_EQ(walk.work.GetTail().x, 0);
  EXPECT_EQ(walk.work.GetTail().y, 2);
}

TEST(TatamiRowTraversal, AConvexRunIsOneBlock) {
  RowSet rows;
  for (int line = 3; line >= -1; --line) rows.Add(MakeRow(line, 10.0 * (3 - line), 0, 100, kSides));
  Walk walk(rows);
  EXPECT_EQ(walk.Run(), 1);
  for (const auto& row : rows.owned) {
    EXPECT_EQ(row->block, 1);
    EXPECT_EQ(row->visited, 1);
  }
  EXPECT_EQ(walk.state.emitted, 5);
}

TEST(TatamiRowTraversal, RefusesTooDeepCallsAndVisitedRowsWithoutTouchingAnything) {
  RowSet rows;
  rows.Add(MakeRow(1, 0, 0, 50, kSides));
  rows.Add(MakeRow(0, 2, 0, 50, kSides));
  Walk walk(rows);
  EXPECT_EQ(TraceTatamiQuLines(walk.state, 3, 0, 0, 0, 0, -1), 0);
  EXPECT_EQ(TraceTatamiQuLines(walk.state, 1, 2, 0, 0, 0, -1), 0);
  EXPECT_EQ(TraceTatamiQuLines(walk.state, 1, -1, 0, 0, 0, -1), 0);
  rows.owned[0]->visited = 1;
  EXPECT_EQ(TraceTatamiQuLines(walk.state, 1, 0, 0, 0, 0, -1), 0);
  EXPECT_EQ(rows.owned[0]->block, -1);
  EXPECT_EQ(rows.owned[1]->block, -1);
  EXPECT_EQ(rows.owned[1]->visited, 0);
  EXPECT_TRUE(walk.work.IsEmpty());
  EXPECT_EQ(walk.state.emitted, 0);
  EXPECT_EQ(walk.state.blockCounter, 0);
}

TEST(TatamiRowTraversal, ARegionThatSplitsLeavesEveryRowVisitedInABlock) {
  RowSet rows = test::URows();
  Walk walk(rows, test::kUVertexCount);
  EXPECT_EQ(walk.Run(), 1);
  std::set<int> blocks;
  for (const auto& row : rows.owned) {
    EXPECT_EQ(row->visited, 1);
    EXPECT_GE(row->block, 1);
    blocks.insert(row->block);
  }
  // The bar, the left arm and the right arm.
  EXPECT_EQ(blocks.size(), 3u);
  EXPECT_EQ(rows.owned[1]->block, rows.owned[7]->block);  // left arm, lines 4 and 1
  EXPECT_EQ(rows.owned[2]->block, rows.owned[8]->block);  // right arm
  EXPECT_NE(rows.owned[1]->block, rows.owned[2]->block);
  EXPECT_EQ(walk.state.emitted, 9);
}

TEST(TatamiRowTraversal, BlockAssignmentForms) {
  auto last = MakeRow(2, 0, 0, 50, {4, 5, 2, 3});
  last->block = 7;
  SHORT counter = 7;
  // Same contours and anchors: the last row's block in both forms.
  auto same = MakeRow(1, 2, 0, 50, {4, 5, 2, 3});
  AssignTatamiQuBlock(last.get(), counter, *same, 0);
  EXPECT_EQ(same->block, 7);
  // Same end anchors, last row's start anchor before equal to this start anchor after.
  auto shifted = MakeRow(1, 2, 0, 50, {3, 4, 2, 3});
  AssignTatamiQuBlock(last.get(), counter, *shifted, 0);
  EXPECT_EQ(shifted->block, 7);
  // Other anchors: strict takes a new number, loose keeps the block.
  auto other = MakeRow(1, 2, 0, 50, {6, 7, 2, 3});
  AssignTatamiQuBlock(last.get(), counter, *other, 1);
  EXPECT_EQ(other->block, 7);
  AssignTatamiQuBlock(last.get(), counter, *other, 0);
  EXPECT_EQ(other->block, 8);
  AssignTatamiQuBlock(nullptr, counter, *same, 1);
  EXPECT_EQ(same->block, 9);
}

TEST(TatamiRowTraversal, HelpersOnRows) {
  auto row = MakeRow(1, 4, 10, 50, {4, 5, 2, 3});
  const tagxypoint middle = GetTatamiQuLineMidpoint(*row);
  EXPECT_EQ(middle.x, 30);
  EXPECT_EQ(middle.y, 4);
  tagTatamiQuLine empty;
  EXPECT_THROW(GetTatamiQuLineMidpoint(empty), CInvalidArgException);

  StitchPointList stitches;
  std::optional<tagxypoint> last;
  auto other = MakeRow(0, 8, 20, 60, {4, 5, 2, 3});
  AppendBoxCentreStitch(*row, other.get(), last, stitches);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->x, 35);
  EXPECT_EQ(last->y, 6);
  last = tagxypoint{0, 4};
  AppendNearestMidStitch(*row, stitches, last);
  EXPECT_EQ(last->x, 5);
  EXPECT_EQ(stitches.GetCount(), 2);

  std::vector<tagTatamiQuLine*> candidates{other.get(), row.get()};
  std::vector<int> indices{1, 0};
  SortTatamiQuLinesByEndDistance(tagxypoint{0, 4}, candidates, indices);
  EXPECT_EQ(candidates[0], row.get());
  EXPECT_EQ(indices[0], 0);
  SortTatamiQuLinesByEndDistance(std::nullopt, candidates, indices);
  EXPECT_EQ(candidates[0], row.get());
}

}  // namespace
}  // namespace kuv
