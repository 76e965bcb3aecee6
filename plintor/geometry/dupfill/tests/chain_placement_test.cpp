#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plintor/geometry/dupfill/dupfill_kernel.h"
#include "plintor/geometry/dupfill/tests/dupfill_fixture.h"

namespace plintor::dupfilltest {
namespace {

class ChainPlacement : public DupFillTest {
 protected:
  ChainPlacement() { k_.m_nMethod = DUPFILL_METHOD_CHAIN; }
};

TEST_F(ChainPlacement, ChainShorterThanPitchAndCopyIsOneSlot) {
  SetOutline({P(0, 0), P(100, 0), P(100, 50)});
  EXPECT_EQ(Place(500, 400), (XYs{{0, 0}, {100, 50}}));
  EXPECT_EQ(k_.m_ptFirstEnd.x, 100);
  EXPECT_EQ(k_.m_ptFirstEnd.y, 50);
}

TEST_F(ChainPlacement, OneCopyLeftoverDecidesBetweenOneAndTwoCopies) {
  std::vector<POINT> chain;
  for (int x = 0; x <= 1000; ++x) chain.push_back(POINT{x, 0});
  int count = 0;
  const POINT* two = k_.OneCopySlots(chain.data(), 1001, 100, 800, 400, count);
  EXPECT_EQ(ToXY(two, count), (XYs{{0, 0}, {100, 0}, {900, 0}, {1000, 0}}));
  const POINT* one = k_.OneCopySlots(chain.data(), 1001, 100, 800, 399, count);
  EXPECT_EQ(ToXY(one, count), (XYs{{0, 0}, {1000, 0}}));
  // Through the placement the leftover of a single copy is always below half a pitch.
  SetOutline({P(0, 0), P(1000, 0)});
  EXPECT_EQ(Place(100, 1400), (XYs{{0, 0}, {1000, 0}}));
}

TEST_F(ChainPlacement, CopyEndsLieOneCopyLengthStraightFromTheirStarts) {
  // 500 along the chain; the first copy turns the corner at (100, 0).
  SetOutline({P(0, 0), P(100, 0), P(100, 400)});
  k_.m_nFitMode = DUPFILL_FIT_KEEP;
  EXPECT_EQ(Place(150, 200), (XYs{{0, 0}, {134, 67}, {100, 100}, {100, 250}}));
  EXPECT_EQ(k_.m_ptFirstEnd.x, 100);  // the chain point found for the first copy
  EXPECT_EQ(k_.m_ptFirstEnd.y, 50);
}

TEST_F(ChainPlacement, StartsKeepExactlyOnePitchAlongTheChain) {
  // Diagonal steps of sqrt 2: without the carry every start would follow 7 steps after the last.
  std::vector<POINT> chain;
  for (int i = 0; i <= 100; ++i) chain.push_back(POINT{i, i});
  int count = 0;
  const int* starts = k_.ChainStartIndices(chain.data(), 101, 10, 5, count, 0);
  ASSERT_EQ(count, 15);
  for (int t = 1; t < 14; ++t) EXPECT_NEAR(starts[t] * std::sqrt(2.0), 10.0 * t, std::sqrt(0.5)) << "start " << t;
  EXPECT_EQ(starts[8], 57);
  EXPECT_EQ(starts[14], 100);  // the last target, under half a pitch before the end, moves onto it
}

TEST_F(ChainPlacement, FitModesShareTheLeftover) {
  SetOutline({P(0, 0), P(1000, 0)});
  // Automatic: the pitch spreads the copies so that the last ends at the chain's end.
  EXPECT_EQ(Place(100, 290), (XYs{{0, 0}, {100, 0}, {300, 0}, {400, 0}, {600, 0}, {700, 0}, {900, 0}, {1000, 0}}));
  EXPECT_DOUBLE_EQ(pitch_, 300);
  // Both stretched: pitch and copy length grow by the same factor.
  k_.m_nFitMode = 2;
  Place(100, 290);
  EXPECT_NEAR(copyLen_ / pitch_, 100.0 / 290, 1e-12);
  EXPECT_GT(copyLen_, 100);
}

TEST_F(ChainPlacement, NoOutlineOrNoPitchLaysNoSlot) {
  k_.PlaceAlongChain(nullptr, 0, 0, copyLen_, pitch_);
  EXPECT_EQ(k_.m_nSlots, 0);
  EXPECT_EQ(Place(100, -1).size(), 0u);
}

}  // namespace
}  // namespace plintor::dupfilltest
