#include <gtest/gtest.h>

#include <cmath>

#include "plintor/geometry/dupfill/dupfill_kernel.h"
#include "plintor/geometry/dupfill/tests/dupfill_fixture.h"

namespace plintor::dupfilltest {
namespace {

using PathPlacement = DupFillTest;

TEST_F(PathPlacement, PathShorterThanOneCopyIsOneSlot) {
  SetOutline({P(0, 0), P(60, 0), P(100, 30)});
  EXPECT_EQ(Place(500, 600), (XYs{{0, 0}, {100, 30}}));
  EXPECT_EQ(k_.m_pSlots, reinterpret_cast<POINT*>(Block()));
  EXPECT_EQ(k_.GetLow(), Block() + 16);
}

TEST_F(PathPlacement, FitModeOneKeepsTheFirstLayOut) {
  k_.m_nFitMode = DUPFILL_FIT_KEEP;
  EXPECT_EQ(Place(100, 350), (XYs{{0, 0}, {100, 0}, {350, 0}, {450, 0}, {700, 0}, {800, 0}}));
  EXPECT_EQ(pitch_, 350);
}

TEST_F(PathPlacement, LeftoverOfHalfAPitchFitsOneCopyMore) {
  // 350 leaves 200 of 1000 unfilled after three copies.
  const XYs slots = Place(100, 350);
  ASSERT_EQ(slots.size(), 8u);
  EXPECT_EQ(slots.front(), XY(0, 0));
  EXPECT_EQ(slots.back(), XY(1000, 0));
  EXPECT_LT(pitch_, 350);
  for (std::size_t i = 0; i + 1 < slots.size(); i += 2)
    EXPECT_EQ(slots[i + 1].first - slots[i].first, 100) << "copy " << i / 2;
}

TEST_F(PathPlacement, SmallerLeftoverStretchesThePitch) {
  // 400 leaves 100 after three copies: the pitch grows until the last copy ends at the path's end.
  EXPECT_EQ(Place(100, 400), (XYs{{0, 0}, {100, 0}, {450, 0}, {550, 0}, {900, 0}, {1000, 0}}));
  EXPECT_DOUBLE_EQ(pitch_, 450);
}

TEST_F(PathPlacement, CopiesEndingJustShortOfTheEndStretchTheLastOne) {
  // Four copies of 99 end 1 unit (under 5% of a copy) before the end.
  EXPECT_EQ(Place(99, 300),
            (XYs{{0, 0}, {99, 0}, {300, 0}, {399, 0}, {600, 0}, {699, 0}, {900, 0}, {1000, 0}}));
}

TEST_F(PathPlacement, StartsOnAnArcSplitIt) {
  // Half circle of radius 500 about (500, 0): every start lies one pitch after the last along the arc.
  SetOutline({P(0, 0), P(500, -500, 2), P(1000, 0)});
  k_.m_nFitMode = DUPFILL_FIT_KEEP;
  const XYs slots = Place(100, 300);
  ASSERT_GE(slots.size(), 8u);
  double lastAngle = -1;
  for (std::size_t i = 0; i < slots.size(); i += 2) {
    const XY start = slots[i], end = slots[i + 1];
    EXPECT_NEAR(std::hypot(start.first - 500, start.second), 500, 1.5);
    EXPECT_NEAR(std::hypot(end.first - start.first, end.second - start.second), 100, 1.5);
    const double angle = std::atan2(-start.second, 500 - start.first);  // grows along the arc
    EXPECT_GT(angle, lastAngle);
    if (i > 0) {
      EXPECT_NEAR(std::hypot(start.first - slots[i - 2].first, start.second - slots[i - 2].second), 300, 1.5);
    }
    lastAngle = angle;
  }
}

TEST_F(PathPlacement, NoPathOrNoPitchLaysNoSlot) {
  k_.PlaceAlongPath(nullptr, 0, 0, copyLen_, pitch_);
  EXPECT_EQ(k_.m_nSlots, 0);
  EXPECT_EQ(Place(100, 0).size(), 0u);
}

}  // namespace
}  // namespace plintor::dupfilltest
