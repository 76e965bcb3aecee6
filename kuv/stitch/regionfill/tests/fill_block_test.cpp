#include "kuv/stitch/regionfill/fill_block.h"

#include <gtest/gtest.h>

#include "kuv/stitch/regionfill/tests/point_list_test_util.h"

namespace kuv::regionfill {
namespace {

using test::XYList;
using test::XYs;

// A block of `rows` rows on y = 0, 1, ...; row y runs from x = -y to x = 10 + y.
class BlockFixture : public testing::Test {
 protected:
  void MakeBlock(int rows) {
    for (int y = 0; y < rows; ++y) {
      su_CalcPoint start;
      start.x = -y;
      start.y = y;
      start.contourIndex = y;  // to see which row a copy came from
      su_CalcPoint end = start;
      end.x = 10 + y;
      auto* span = new su_CalcSpan;
      span->first = AppendPointCopy(block.points, start);
      span->last = AppendPointCopy(block.points, end);
      span->index = y;
      CalcListAddTail(block.rows, span);
    }
    CalcListAddTail(blocks, &block);
  }
  ~BlockFixture() override {
    CalcListDeleteAll(block.points);
    CalcListDeleteAll<su_CalcSpan>(block.rows);
    CalcListDeleteAll(block.outline);
    CalcListDeleteAll(block.spine);
  }

  su_FillBlock block;
  su_CalcList blocks;
};

TEST_F(BlockFixture, OutlineRunsUpTheStartsDownTheEndsAndCloses) {
  MakeBlock(4);
  su_CalcPoint stale;
  AppendPointCopy(block.outline, stale);  // emptied first
  BuildPairOutlines(blocks);
  EXPECT_EQ(XYs(block.outline),
            (XYList{{0, 0}, {-1, 1}, {-2, 2}, {-3, 3}, {13, 3}, {12, 2}, {11, 1}, {10, 0}, {0, 0}}));
  EXPECT_EQ(PointOf(block.outline.head->next)->contourIndex, 1);  // full copies of the row ends
}

TEST_F(BlockFixture, SpineRunsFromTheLastRowAndKeepsWhatWasThere) {
  MakeBlock(4);
  su_CalcPoint earlier;
  earlier.x = 99;
  AppendPointCopy(block.spine, earlier);
  BuildPairOutlines(blocks);
  EXPECT_EQ(XYs(block.spine), (XYList{{99, 0}, {5, 3}, {5, 2}, {5, 1}, {5, 0}}));
  EXPECT_EQ(PointOf(block.spine.tail)->contourIndex, -1);  // midpoints are new points
}

TEST_F(BlockFixture, CornerAndMiddleSlots) {
  struct Case {
    int rows;
    double middleY;  // the row count / 2 rows before the last row
  };
  for (const Case& c : {Case{4, 1}, Case{5, 2}, Case{1, 0}}) {
    SCOPED_TRACE(c.rows);
    CalcListDeleteAll(block.points);
    CalcListDeleteAll<su_CalcSpan>(block.rows);
    CalcListDeleteAll(block.spine);
    CalcListRemoveAll(blocks);
    MakeBlock(c.rows);
    BuildPairOutlines(blocks);
    const double last = c.rows - 1;
    EXPECT_EQ(block.firstStart.x, 0);
    EXPECT_EQ(block.firstEnd.x, 10);
    EXPECT_EQ(block.midFirst.y, 0);
    EXPECT_EQ(block.lastStart.x, -last);
    EXPECT_EQ(block.lastEnd.contourIndex, last);
    EXPECT_EQ(block.midLast.y, last);
    EXPECT_EQ(block.midMiddle.y, c.middleY);
    EXPECT_EQ(block.midMiddle.x, 5);
  }
}

TEST_F(BlockFixture, BlockWithoutRowsGetsAnEmptyOutline) {
  CalcListAddTail(blocks, &block);
  BuildPairOutlines(blocks);
  EXPECT_EQ(block.outline.count, 0);
  EXPECT_EQ(block.spine.count, 0);
}

}  // namespace
}  // namespace kuv::regionfill
