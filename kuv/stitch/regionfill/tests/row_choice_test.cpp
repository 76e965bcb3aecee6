#include "kuv/stitch/regionfill/row_choice.h"

#include <gtest/gtest.h>

#include "kuv/stitch/regionfill/tests/block_test_util.h"
#include "kuv/stitch/regionfill/tests/point_list_test_util.h"

namespace kuv::regionfill {
namespace {

using test::TestRegion;
using test::TestScanLines;

struct Chosen {
  test::OwnedPoints crossings;
  test::OwnedPoints rows;
  su_CalcList crossingRuns;
  su_CalcList rowRuns;
  ~Chosen() {
    CalcListDeleteAll<su_CalcSpan>(crossingRuns);
    CalcListDeleteAll<su_CalcSpan>(rowRuns);
  }
  const su_CalcSpan& Run(const su_CalcList& runs, int i) const {
    return *static_cast<const su_CalcSpan*>(test::NodeAt(runs, i)->data);
  }
  int Count(const su_CalcSpan& run) const {
    int count = 1;
    for (const su_CalcNode* node = run.first; node != run.last; node = node->next) ++count;
    return count;
  }
};

TEST(ChooseRowSet, KeepsPerLineTheRowWithMoreCrossingsOrLongerPairs) {
  // A square with a hole: the row through the hole crosses four times, a row beside it twice.
  TestRegion region({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{{40, 40}, {60, 40}, {60, 60}, {40, 60}}});
  TestScanLines a{50, 70, 20, 150, 80};
  TestScanLines b{70, 50, 30, 160};
  Chosen chosen;
  ChooseRowSet(a.lines, b.lines, region.outer, region.Holes(), chosen.crossings.list, chosen.crossingRuns,
               chosen.rows.list, chosen.rowRuns);

  // Lines 0 to 2 (line 3 crosses nothing, line 4 has no alternative).
  ASSERT_EQ(chosen.crossingRuns.count, 3);
  ASSERT_EQ(chosen.rowRuns.count, 3);
  const INT expectedFlags[] = {1, 0, 1};  // A's four, B's four, A on a tie
  const int expectedCrossings[] = {4, 4, 2};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const su_CalcSpan& crossings = chosen.Run(chosen.crossingRuns, i);
    const su_CalcSpan& row = chosen.Run(chosen.rowRuns, i);
    EXPECT_EQ(crossings.flag, expectedFlags[i]);
    EXPECT_EQ(row.flag, expectedFlags[i]);
    EXPECT_EQ(crossings.index, i);
    EXPECT_EQ(row.index, i);
    EXPECT_EQ(chosen.Count(crossings), expectedCrossings[i]);
    EXPECT_EQ(chosen.Count(row), 2);
  }
  EXPECT_EQ(PointOf(chosen.Run(chosen.rowRuns, 1).first)->y, 50);
  EXPECT_EQ(chosen.crossings.list.count, 10);
  EXPECT_EQ(chosen.rows.list.count, 6);
}

TEST(ChooseRowSet, OnEqualCountsTheLongerPairsWin) {
  TestRegion triangle({{0, 0}, {100, 0}, {50, 100}});
  TestScanLines a{40};
  TestScanLines b{20};  // wider down here
  Chosen chosen;
  ChooseRowSet(a.lines, b.lines, triangle.outer, triangle.Holes(), chosen.crossings.list, chosen.crossingRuns,
               chosen.rows.list, chosen.rowRuns);
  ASSERT_EQ(chosen.rowRuns.count, 1);
  EXPECT_EQ(chosen.Run(chosen.rowRuns, 0).flag, 0);
  EXPECT_NEAR(PairedLength(chosen.crossings.list), 80, 1e-9);
}

TEST(PairedLength, SumsThePairsAndLeavesATrailingCrossingOut) {
  test::OwnedPoints crossings{{0, 0}, {3, 4}, {10, 0}, {10, 2}, {50, 50}};
  EXPECT_DOUBLE_EQ(PairedLength(crossings.list), 7);
}

}  // namespace
}  // namespace kuv::regionfill
