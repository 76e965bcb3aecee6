#include <gtest/gtest.h>

#include <array>

#include "kuv/stitch/regionfill/point_list_operations.h"
#include "kuv/stitch/regionfill/run_operations.h"
#include "kuv/stitch/regionfill/tests/point_list_test_util.h"

namespace kuv::regionfill {
namespace {

using test::OwnedPoints;
using test::XYList;

// A 100 x 100 square with a 20 x 20 hole at (40, 40).
struct HoledSquare {
  OwnedPoints outer{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  std::array<OwnedPoints, 1> hole{OwnedPoints{{40, 40}, {60, 40}, {60, 60}, {40, 60}}};

  MidpointRegionTest Test() const {
    const std::span<const su_CalcList> holes(&hole[0].list, 1);
    return MidpointRegionTest(outer.list, holes);
  }
};

TEST(MidpointRegionTest, SegmentInsideUnlessItCrossesAContourOrLiesOutside) {
  const HoledSquare square;
  const MidpointRegionTest test = square.Test();
  struct Case {
    double x1, y1, x2, y2;
    bool inside;
  };
  for (const Case& c : {Case{10, 10, 90, 10, true},   // clear of the hole
                        Case{10, 50, 90, 50, false},  // across the hole
                        Case{30, 50, 55, 70, false},  // across a corner of the hole
                        Case{40, 30, 40, 40, true},   // ending on the hole
                        Case{0, 20, 40, 20, true},    // from the outer contour
                        Case{40, 40, 60, 40, false},  // along the hole's edge: its midpoint is on the hole
                        Case{50, 50, 55, 55, false},  // inside the hole
                        Case{90, 50, 120, 50, false}}) {
    EXPECT_EQ(test.IsSegmentInside(CalcPointAt(c.x1, c.y1), CalcPointAt(c.x2, c.y2)), c.inside)
        << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
  }
  // Without an outer contour there is nothing to keep to.
  const su_CalcList none;
  EXPECT_TRUE(MidpointRegionTest(none, {}).IsSegmentInside(CalcPointAt(50, 50), CalcPointAt(55, 55)));
}

TEST(ResampleRun, InARegionShortStepsAreNotMergedAcrossAHole) {
  // A run round the hole's lower left corner: each step is shorter than the step length of 30.
  const HoledSquare square;
  const XYList around{{30, 55}, {30, 35}, {50, 35}, {70, 35}, {70, 50}};
  for (bool inside : {false, true}) {
    SCOPED_TRACE(inside);
    OwnedPoints points;
    for (const auto& [x, y] : around) AppendPointCopy(points.list, CalcPointAt(x, y));
    su_StitchRun run{points.list.head, points.list.tail, kRunTravel, 1, -1, -1, 0};
    if (inside)
      ResampleRun(30, run, points.list, square.Test());
    else
      ResampleRun(30, run, points.list);
    // Merged freely the run cuts from (30, 55) to (70, 35), across the hole's corner; kept inside it turns there.
    const XYList expected = inside ? XYList{{30, 55}, {30, 35}, {50, 35}, {70, 35}, {70, 50}}
                                   : XYList{{30, 55}, {50, 45}, {70, 35}, {70, 50}};
    EXPECT_EQ(test::XYs(points.list), expected);
  }
}

}  // namespace
}  // namespace kuv::regionfill
