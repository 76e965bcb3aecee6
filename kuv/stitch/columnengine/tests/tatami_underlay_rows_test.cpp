#include "kuv/stitch/columnengine/tatami_underlay_rows.h"

#include <gtest/gtest.h>

#include <limits>

#include "kuv/stitch/columnengine/tests/running_test_points.h"
#include "platform/base/crand.h"

namespace kuv::columnengine {
namespace {

using test::ExpectPoints;
using test::PointsOf;

StitchPointList Stitches(std::initializer_list<test::XY> points) {
  StitchPointList list;
  for (const test::XY& p : points) {
    tagSTITCH_PT s = StitchPointAt(p.x, p.y);
    s.role = 6;
    list.AddTail(s);
  }
  return list;
}

void Set(tagStitchParamBlock& block, BYTE tip, double a, double b) {
  block.m_byStitchType = 4;
  block.m_Tatami.m_dLength = 4;
  block.m_Tatami.m_dMinSpacing = 0.4;
  block.m_Tatami.m_byTipType = tip;
  block.m_Tatami.m_dOffsetA = a;
  block.m_Tatami.m_dOffsetB = b;
}

// Stitch length 4 mm, minimum 0.4 mm, the tip and offsets A and B.
struct Block : tagStitchParamBlock {
  Block(BYTE tip, double a, double b) { Set(*this, tip, a, b); }
};


TEST(StitchTatamiRows, PlacesNeedlesFromThePhaseAndCarriesTheOvershoot) {
  // The first diagonal starts at the stitch length (40) and leaves -30; the second takes -30 + 0.8 x 40 = 2: its
  // needle is clamped to the minimum 4, the next (42) lies past its end 30, so -12 is carried; the third starts at
  // -12 - 0 raised to 28.
  const StitchPointList rows = Stitches({{0, 0}, {50, 0}, {50, 30}, {50, 130}});
  StitchPointList first, result;
  StitchTatamiRows(first, Block(2, 0, 0.8), rows, StitchPointList(), result);
  ExpectPoints(PointsOf(result), {{0, 0}, {40, 0}, {50, 0}, {50, 4}, {50, 30}, {50, 58}, {50, 98}, {50, 130}}, 1e-9);
  EXPECT_EQ(result.GetAt(result.FindIndex(1)).role, 0);  // needles are new points
  EXPECT_EQ(result.GetAt(result.FindIndex(2)).role, 6);  // row ends keep their fields
  ExpectPoints(PointsOf(first), PointsOf(result), 0);
}

TEST(StitchTatamiRows, ShortRowsKeepOnlyTheirEndsOrNothing) {
  // The second row (3) is shorter than the minimum (4): its end only; the third (0.5) gives nothing.
  const StitchPointList rows = Stitches({{0, 0}, {50, 0}, {50, 3}, {50, 3.5}});
  StitchPointList first, result;
  StitchTatamiRows(first, Block(2, 0, 0.8), rows, StitchPointList(), result);
  ExpectPoints(PointsOf(result), {{0, 0}, {40, 0}, {50, 0}, {50, 3}}, 1e-9);
}

TEST(StitchTatamiRows, RandomStepsStayWithinTheSpread) {
  plat::SeedRandomForTest(7);
  Block block(2, 0, 0);
  block.m_Tatami.m_dMinSpacing = 1.0;  // the spread 4 is raised to 10
  block.m_Tatami.m_dRandom = 0.1;
  StitchPointList first, result;
  StitchTatamiRows(first, block, Stitches({{0, 0}, {2000, 0}}), StitchPointList(), result);
  ASSERT_GT(result.GetCount(), 40);
  std::vector<double> xs = test::Xs(result);
  bool varied = false;
  for (std::size_t i = 2; i + 2 < xs.size(); ++i) {
    const double step = xs[i] - xs[i - 1];
    EXPECT_GE(step, 30 - 1e-9);
    EXPECT_LE(step, 40 + 1e-9);
    varied = varied || step < 39.9;
  }
  EXPECT_TRUE(varied);
}

TEST(StitchTatamiRows, BackwardRowsReadForwardsAfterTheForwardRows) {
  const StitchPointList forward = Stitches({{0, 0}, {0, 10}});
  const StitchPointList backward = Stitches({{10, 0}, {10, 10}, {20, 10}});
  StitchPointList first, result;
  StitchTatamiRows(first, Block(2, 0.25, 0.25), forward, backward, result);
  ExpectPoints(PointsOf(result), {{0, 0}, {0, 10}, {10, 0}, {10, 10}, {20, 10}}, 0);
  ExpectPoints(PointsOf(first), {{0, 0}, {0, 10}}, 0);  // only the forward part

  // Chisel: the odd last backward point comes first on its own and ends the result.
  StitchPointList chiselFirst, chisel;
  StitchTatamiRows(chiselFirst, Block(0, 0.25, 0.25), forward, backward, chisel);
  EXPECT_EQ(chisel.GetTail().x, 20);
}

TEST(StitchTatamiRows, UnusableSettingsAppendNothing) {
  const StitchPointList rows = Stitches({{0, 0}, {50, 0}, {50, 30}});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double length : {0.0, -4.0, nan}) {
    Block block(2, 0.25, 0.25);
    block.m_Tatami.m_dLength = length;
    StitchPointList first, result;
    StitchTatamiRows(first, block, rows, StitchPointList(), result);
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_TRUE(first.IsEmpty());
  }
  Block tip(3, 0.25, 0.25);
  StitchPointList first, result;
  StitchTatamiRows(first, tip, rows, StitchPointList(), result);
  EXPECT_TRUE(result.IsEmpty());
}

}  // namespace
}  // namespace kuv::columnengine
