#include "kuv/stitch/columnengine/outline_column.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/tests/running_test_points.h"
#include "platform/base/crand.h"

namespace kuv::columnengine {
namespace {

using test::Pt;

// A straight column along x from 0 to `length`: the second rail on y = 0, the first on y = width.
struct Outline {
  Outline(double width, double length, std::initializer_list<double> innerRungs = {}) {
    second.AddTail(Pt(0, 0));
    first.AddTail(Pt(0, width));
    for (const double x : innerRungs) {
      second.AddTail(Pt(x, 0, 0, 1));  // a corner
      first.AddTail(Pt(x, width));
    }
    second.AddTail(Pt(length, 0));
    first.AddTail(Pt(length, width));
    params.m_Contour.m_dSpacing = 0.4;
    params.m_Contour.m_dLength = 3.0;
    params.m_Contour.m_dRandomFactor = 0;
  }
  StitchPointList Sew() {
    StitchPointList out;
    ComputeOutlineColumn(first, second, out, effects, params);
    return out;
  }
  DesignPointList first, second;
  tagEffectParamBlock effects;
  tagStitchParamBlock params;
};

// The x values of the points of each lane, keyed by the lane's y (rounded to 0.001).
std::map<long, std::vector<double>> Lanes(const StitchPointList& out) {
  std::map<long, std::vector<double>> lanes;
  for (const tagSTITCH_PT& s : out) lanes[std::lround(s.y * 1000)].push_back(s.x);
  return lanes;
}

TEST(ComputeOutlineColumn, LanesAreOddInNumberAndSpreadAcrossTheColumn) {
  Outline wide(20, 200);
  EXPECT_EQ(Lanes(wide.Sew()).size(), 7u);
  Outline narrow(1, 200);
  const StitchPointList out = narrow.Sew();
  const auto lanes = Lanes(out);
  ASSERT_EQ(lanes.size(), 1u);
  EXPECT_EQ(lanes.begin()->first, 500);  // the centre line
  EXPECT_TRUE(std::is_sorted(lanes.begin()->second.begin(), lanes.begin()->second.end()));
}

TEST(ComputeOutlineColumn, NeighbouringLanesAreStaggered) {
  Outline c(16, 200);  // five lanes
  c.params.m_Contour.m_dOffsetFactor = 0.5;
  const auto lanes = Lanes(c.Sew());
  ASSERT_EQ(lanes.size(), 5u);
  std::vector<double> firstStitches;
  for (const auto& [y, xs] : lanes) {
    double first = 1e9;
    for (const double x : xs)
      if (x > 1e-9) first = std::min(first, x);
    firstStitches.push_back(first);
  }
  test::ExpectNear({firstStitches.begin(), firstStitches.begin() + 4}, {30, 15, 30, 15}, 1e-9);
}

TEST(ComputeOutlineColumn, VariedLengthsStayBetweenTheShortestAndTheFullLength) {
  plat::SeedRandomForTest(7);
  Outline c(1, 2000);  // one lane, sewn forwards
  c.params.m_Contour.m_dLength = 3.6;
  c.params.m_Contour.m_dRandomFactor = 0.5;
  const std::vector<double> xs = Lanes(c.Sew()).begin()->second;
  ASSERT_GT(xs.size(), 60u);
  bool varied = false;
  for (size_t i = 2; i + 1 < xs.size(); ++i) {
    const double step = xs[i] - xs[i - 1];
    EXPECT_GE(step, 18 - 1e-9);
    EXPECT_LE(step, 36 + 1e-9);
    varied |= std::fabs(step - 36) > 1e-6;
  }
  EXPECT_TRUE(varied);
}

TEST(ComputeOutlineColumn, TurnModeZeroLeavesBackwardLanesWithoutEndPoints) {
  for (const BYTE mode : {0, 1}) {
    Outline c(8, 200);  // three lanes
    c.params.m_Contour.m_byTipType = mode;
    const auto lanes = Lanes(c.Sew());
    const std::vector<double>& backward = std::next(lanes.begin())->second;
    const bool hasEnds =
        std::count(backward.begin(), backward.end(), 0.0) + std::count(backward.begin(), backward.end(), 200.0);
    EXPECT_EQ(hasEnds, mode != 0) << int(mode);
  }
}

TEST(ComputeOutlineColumn, ACornerIsPiercedInEveryLane) {
  Outline c(16, 200, {95});
  for (const auto& [y, xs] : Lanes(c.Sew()))
    EXPECT_TRUE(std::any_of(xs.begin(), xs.end(), [](double x) { return std::fabs(x - 95) < 1e-9; })) << y;
}

TEST(ComputeOutlineColumn, SawtoothMovesInnerLaneEndsByQuartersOfTheDepth) {
  plat::SeedRandomForTest(3);
  Outline c(24, 200);  // seven lanes
  c.params.m_Contour.m_byTipType = 1;
  c.effects.m_Sawtooth.m_bOn = 1;
  c.effects.m_Sawtooth.m_byLevel = 4;
  c.effects.m_Sawtooth.m_dRange = 1.0;
  const auto lanes = Lanes(c.Sew());
  ASSERT_EQ(lanes.size(), 7u);
  int lane = 0;
  bool moved = false;
  for (const auto& [y, xs] : lanes) {
    const double low = *std::min_element(xs.begin(), xs.end());
    const double high = *std::max_element(xs.begin(), xs.end());
    const bool rail = lane == 0 || lane == 6;
    for (const double shift : {-low, high - 200}) {
      EXPECT_NEAR(shift / 2.5, std::round(shift / 2.5), 1e-9);
      EXPECT_GE(shift, -1e-9);
      EXPECT_LE(shift, 10 + 1e-9);
      if (rail) EXPECT_NEAR(shift, 0, 1e-9);
      moved |= shift > 1e-9;
    }
    ++lane;
  }
  EXPECT_TRUE(moved);
}

TEST(ComputeOutlineColumn, ASawtoothCountOfZeroMovesNothingAndAZeroSpacingMakesNothing) {
  Outline c(24, 200);
  c.params.m_Contour.m_byTipType = 1;
  c.effects.m_Sawtooth.m_bOn = 1;
  c.effects.m_Sawtooth.m_byLevel = 0;
  for (const auto& [y, xs] : Lanes(c.Sew())) {
    EXPECT_DOUBLE_EQ(*std::min_element(xs.begin(), xs.end()), 0);
    EXPECT_DOUBLE_EQ(*std::max_element(xs.begin(), xs.end()), 200);
  }
  for (const double spacing : {0.0, -0.4, std::nan("")}) {
    Outline d(24, 200);
    d.params.m_Contour.m_dSpacing = spacing;
    EXPECT_TRUE(d.Sew().IsEmpty());
  }
}

TEST(ExtendPathEnd, MovesThePointOutwardsAlongTheLine) {
  tagsu_dPOINT out;
  EXPECT_TRUE(ExtendPathEnd(Pt(10, 0), out, Pt(0, 0), 5));
  EXPECT_DOUBLE_EQ(out.x, 15);
  EXPECT_FALSE(ExtendPathEnd(Pt(10, 0), out, Pt(10, 0), 5));
  EXPECT_DOUBLE_EQ(out.x, 10);
}

}  // namespace
}  // namespace kuv::columnengine
