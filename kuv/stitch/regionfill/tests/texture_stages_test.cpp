#include "kuv/stitch/regionfill/texture_stages.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "kuv/stitch/regionfill/tests/run_test_util.h"

namespace kuv::regionfill {
namespace {

using test::OwnedRuns;

constexpr std::array<su_CalcPoint, 3> kOriginAtZero{};

// The positions along x of the points of row i.
std::vector<double> RowXs(const OwnedRuns& runs, int i) { return runs.Xs(i); }

TEST(TextureGridStart, FirstGridPositionFromTheRowStart) {
  struct Case {
    double from, to, shift, step, start;
  };
  for (const Case& c : {
           Case{100, 180, 0, 40, 120},  // x = 1.5: (1 + 2) 40
           Case{120, 180, 0, 40, 120},  // on the grid: the start itself
           Case{10, 180, 0, 40, 40},    // x < 0: L - U
           Case{0, 180, 0, 40, 40},
           Case{45, 180, 10, 40, 70},  // (0 + 2) 40 - 10
           Case{-45, 80, 0, 40, -40},  // y = -1.125: -1 x 40
           Case{-5, 80, 10, 40, 30},   // y > 0: L - U
           Case{100, 0, 0, 40, 80},    // descending: (1 + 1) 40
           Case{10, -90, 0, 40, 0},    // descending, x < 0: -U
           Case{-45, -200, 0, 40, -80},
           Case{-80, -200, 0, 40, -80},
       }) {
    EXPECT_DOUBLE_EQ(TextureGridStart(c.from, c.to, c.shift, c.step), c.start) << c.from << " -> " << c.to;
  }
}

TEST(TextureRowShift, RowsShiftByTheRowOffsetTakenRoundTheStep) {
  // Offset 0.5 of L = 40: s = 20, row j shifted by 20 j modulo 40.
  std::vector<double> shifts;
  for (INT j = 0; j < 5; ++j) shifts.push_back(TextureRowShift(j, 20, 40));
  EXPECT_EQ(shifts, (std::vector<double>{0, 20, 0, 20, 0}));
  // Offset 1.0: s = 0, every row on one grid.
  for (INT j = 0; j < 5; ++j) EXPECT_EQ(TextureRowShift(j, 0, 40), 0);
  EXPECT_EQ(TextureRowShift(3, 15, 40), 5);  // 2 x 15 + 15 = 45
}

TEST(PlaceTextureNeedles, PutsTheGridStrictlyBetweenTheRowEnds) {
  OwnedRuns runs;
  runs.Row(0, 0, 100, 180, 1);
  runs.Row(0, 10, 180, 100, 0);  // a backward row against the grid's direction
  runs.Row(0, 20, 120, 200, 1);
  EXPECT_EQ(PlaceTextureNeedles(kOriginAtZero, runs.points, runs.runs, 1, 40, 30, 0), 1);
  EXPECT_EQ(RowXs(runs, 0), (std::vector<double>{100, 120, 160, 180}));
  EXPECT_EQ(RowXs(runs, 1), (std::vector<double>{180, 160, 120, 180 - 80}));
  EXPECT_EQ(RowXs(runs, 2), (std::vector<double>{120, 120, 160, 200}));
}

TEST(PlaceTextureNeedles, RowsAreShiftedByTheRowOffset) {
  // Offset 1.0 (s = 0) keeps both rows on one grid; 0.5 (s = 20) moves the odd row by half a stitch. A row
  // starting at 0 takes its first needle a step on, at L - U.
  for (const auto& [shift, second] :
       std::vector<std::pair<double, std::vector<double>>>{{0, {0, 40, 80, 120}}, {20, {0, 20, 60, 100, 120}}}) {
    OwnedRuns runs;
    runs.Row(0, 0, 0, 120, 1);
    runs.Row(1, 5, 0, 120, 1);
    PlaceTextureNeedles(kOriginAtZero, runs.points, runs.runs, 1, 40, 30, shift);
    EXPECT_EQ(RowXs(runs, 0), (std::vector<double>{0, 40, 80, 120})) << shift;
    EXPECT_EQ(RowXs(runs, 1), second) << shift;
  }
}

TEST(PlaceTextureNeedles, WithoutAGridRowsKeepTheirEndsAndTravelIsStillDivided) {
  // Row mode 0, and a step of 0 or not finite (mended: no grid, as in row mode 0).
  for (const auto& [mode, step] :
       std::vector<std::pair<BYTE, double>>{{0, 40}, {1, 0}, {1, -40}, {1, std::numeric_limits<double>::quiet_NaN()}}) {
    OwnedRuns runs;
    runs.Row(0, 0, 0, 200, 1);
    runs.Add(kRunTravel, 1, -1, {{200, 0}, {200, 90}, {200, 100}});
    PlaceTextureNeedles(kOriginAtZero, runs.points, runs.runs, mode, step, 30, 0);
    EXPECT_EQ(RowXs(runs, 0), (std::vector<double>{0, 200})) << int(mode) << " " << step;
    // The first gap of 90 is cut into three steps of 30; the gap into the run's end stays.
    EXPECT_EQ(runs.View()[1].points.size(), 5u);
  }
}

TEST(HasSubtypeOneGroup, LooksAtTheLowByteOfEveryGroup) {
  GroupIndexList groups;
  tagGROUP_INDEX group;
  group.flags = 0x0200;
  groups.AddTail(group);
  EXPECT_EQ(HasSubtypeOneGroup(groups), 0);
  group.flags = 0x0201;
  groups.AddTail(group);
  EXPECT_EQ(HasSubtypeOneGroup(groups), 1);
}

}  // namespace
}  // namespace kuv::regionfill
