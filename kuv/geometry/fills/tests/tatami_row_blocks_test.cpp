#include "kuv/geometry/fills/tatami_row_blocks.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/geometry/fills/tatami_row_traversal.h"
#include "kuv/model/parm/parm_set.h"
#include "tatami_test_rows.h"

namespace kuv {
namespace {

using test::MakeRow;
using test::RowSet;

constexpr test::Anchors kSides{4, 5, 2, 3};

class TatamiRowBlocks : public testing::Test {
 protected:
  TatamiRowBlocks() {
    parameters.m_byStitchType = 20;
    tagTatamiParm& tatami = EnsureRecord(parameters.m_pCurveTatami);
    tatami.m_dLength = 4.0;
    tatami.m_dMinSpacing = 0.4;
  }
  std::vector<tagSTITCH_PT> Emit(const RowSet& rows, int vertexCount = 5) {
    StitchPointList out;
    out.AddTail(tagSTITCH_PT());  // emptied first
    StitchTatamiRowBlocks(out, vertexCount, parameters, rows.sequence);
    return test::Items(out);
  }
  tagStitchParmSet parameters;
};

TEST_F(TatamiRowBlocks, NoRowsGiveNoPoints) {
  RowSet rows;
  EXPECT_TRUE(Emit(rows).empty());
  rows.sequence = {nullptr, nullptr};
  EXPECT_TRUE(Emit(rows).empty());
  // Rows outside the block numbers are left out as well.
  RowSet unnumbered;
  unnumbered.Add(MakeRow(1, 0, 0, 50, kSides))->block = -1;
  unnumbered.Add(MakeRow(0, 2, 0, 50, kSides))->block = 11;  // above five times the two slots
  EXPECT_TRUE(Emit(unnumbered).empty());
}

TEST_F(TatamiRowBlocks, ABlockOfOneRowGivesItsPointsUnchangedStartFirst) {
  RowSet rows;
  rows.sequence.push_back(nullptr);
  tagTatamiQuLine* row = rows.Add(MakeRow(2, 0, 0, 50, kSides));
  row->block = 1;
  const std::vector<tagSTITCH_PT> out = Emit(rows);
  EXPECT_EQ(out.size(), std::size_t(row->stitches.GetCount()));
  std::size_t i = 0;
  for (const tagSTITCH_PT& s : row->stitches) {
    EXPECT_EQ(out[i].x, s.x);
    EXPECT_EQ(out[i].y, s.y);
    ++i;
  }
  EXPECT_EQ(row->direction, 0);  // an even row number
}

TEST_F(TatamiRowBlocks, DirectionsFollowTheRowNumbersParity) {
  RowSet rows;
  tagTatamiQuLine* odd = rows.Add(MakeRow(-3, 0, 0, 50, kSides));
  tagTatamiQuLine* even = rows.Add(MakeRow(-4, 20, 0, 50, kSides));
  odd->block = 1;
  even->block = 2;
  Emit(rows);
  EXPECT_EQ(odd->direction, 1);
  EXPECT_EQ(even->direction, 0);
}

TEST_F(TatamiRowBlocks, ABlockOfThreeRowsStartingOnAnEvenRowIsInverted) {
  RowSet rows;
  for (int line = 2; line >= 0; --line) rows.Add(MakeRow(line, 2.0 * (2 - line), 0, 200, kSides))->block = 1;
  const std::vector<tagSTITCH_PT> out = Emit(rows);
  EXPECT_EQ(rows.owned[0]->direction, 1);
  EXPECT_EQ(rows.owned[1]->direction, 0);
  EXPECT_EQ(rows.owned[2]->direction, 1);
  // Stitched back and forth by the block stitcher: forward rows at 40 apart, their ends included.
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.front().x, 0);
  EXPECT_EQ(out.front().y, 0);
  EXPECT_EQ(out.back().x, 200);
  EXPECT_EQ(out.back().y, 4);
  EXPECT_EQ(out[1].x, 40);
}

TEST_F(TatamiRowBlocks, ALastRowRunningBackwardsIsCopiedAfterTheBlock) {
  RowSet rows;
  for (int line = 3; line >= 0; --line) rows.Add(MakeRow(line, 2.0 * (3 - line), 0, 200, kSides))->block = 1;
  const std::vector<tagSTITCH_PT> out = Emit(rows);
  EXPECT_EQ(rows.owned[3]->direction, 0);
  // The held-back row's stitches end the output, taken from the end nearer to the block stitcher's last point.
  const tagTatamiQuLine& held = *rows.owned[3];
  ASSERT_GE(out.size(), std::size_t(held.stitches.GetCount()));
  EXPECT_EQ(out.back().y, 6);
  EXPECT_EQ(out.back().x, 0);
  EXPECT_EQ(out[out.size() - std::size_t(held.stitches.GetCount())].x, 200);
}

TEST_F(TatamiRowBlocks, TheTraversedURegionIsStitchedBlockByBlock) {
  RowSet rows = test::URows();
  StitchPointList work;
  TatamiTraceState state(rows.sequence, test::kUVertexCount, work);
  ASSERT_EQ(TraceTatamiQuLines(state, 1, 0, 0, 0, 0, -1), 1);
  const std::vector<tagSTITCH_PT> out = Emit(rows, test::kUVertexCount);
  ASSERT_FALSE(out.empty());
  // The bar first; then the arm whose first row lies nearer to the bar's end (the right one), then the other.
  EXPECT_EQ(out.front().x, 0);
  EXPECT_EQ(out.front().y, 10);
  std::size_t lastBar = 0, firstRight = out.size(), lastRight = 0, firstLeft = out.size();
  for (std::size_t i = 0; i < out.size(); ++i) {
    const tagSTITCH_PT& p = out[i];
    if (p.y == 10) lastBar = i;
    if (p.y > 20 && p.x >= 70) {
      firstRight = std::min(firstRight, i);
      lastRight = i;
    }
    if (p.y > 20 && p.x <= 30) firstLeft = std::min(firstLeft, i);
  }
  EXPECT_LT(lastBar, firstRight);
  EXPECT_LT(firstRight, out.size());
  EXPECT_LT(lastRight, firstLeft);
  EXPECT_LT(firstLeft, out.size());
}

}  // namespace
}  // namespace kuv
