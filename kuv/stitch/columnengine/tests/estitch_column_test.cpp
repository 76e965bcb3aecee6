#include "kuv/stitch/columnengine/estitch_column.h"

#include <gtest/gtest.h>

#include "kuv/stitch/columnengine/leg_decorations.h"
#include "kuv/stitch/columnengine/tests/decoration_test_points.h"
#include "kuv/stitch/columnengine/tests/running_test_points.h"

namespace kuv::columnengine {
namespace {

using test::Decorations;
using test::ExpectPoints;
using test::Path;
using test::PointsOf;
using test::Pt;

// Rail A along y = 0, rail B along y = 20, rungs at the given x.
DesignPointList RailAt(std::initializer_list<double> xs, double y) {
  DesignPointList rail;
  for (const double x : xs) rail.AddTail(Pt(x, y));
  return rail;
}

TEST(ComputeEStitchColumn, ProngsAtEveryRungAndRunningStepsAlongRailA) {
  StitchPointList one;
  ComputeEStitchColumn(one, RailAt({0, 30}, 0), RailAt({0, 30}, 20), 1);
  ExpectPoints(PointsOf(one), {{0, 0}, {0, 20}, {0, 0}, {30, 0}, {30, 20}, {30, 0}}, 1e-9);
  StitchPointList three;
  ComputeEStitchColumn(three, RailAt({0, 30}, 0), RailAt({0, 30}, 20), 3);
  ExpectPoints(PointsOf(three), {{0, 0}, {0, 20}, {0, 0}, {10, 0}, {20, 0}, {30, 0}, {30, 20}, {30, 0}}, 1e-9);
  for (const tagSTITCH_PT& s : three) EXPECT_EQ(s.kind | s.subCode | s.role, 0);
}

TEST(ComputeEStitchColumn, AShorterRailBEndsTheWalkAfterTheRunningSteps) {
  StitchPointList out;
  ComputeEStitchColumn(out, RailAt({0, 10, 20}, 0), RailAt({0, 10}, 20), 2);
  ExpectPoints(PointsOf(out), {{0, 0}, {0, 20}, {0, 0}, {5, 0}, {10, 0}, {10, 20}, {10, 0}, {15, 0}}, 1e-9);
  StitchPointList single;
  ComputeEStitchColumn(single, RailAt({0}, 0), RailAt({0}, 20), 2);
  EXPECT_EQ(single.GetCount(), 3);
}

// One prong of length 10 from (0, 0) to (0, 10).
StitchPointList DecoratedProng(Decorations& d, bool stones) {
  StitchPointList out;
  const DesignPointList a = Path({Pt(0, 0)}), b = Path({Pt(0, 10)});
  if (stones) {
    ComputeEStitchRhinestones(a, d.geometry, b, 1, d.effects, out);
  } else {
    ComputeEStitchSequins(a, d.geometry, b, 1, d.effects, out);
  }
  return out;
}

TEST(ComputeEStitchSequins, SpacingModesOnAProngOfTen) {
  const struct {
    BYTE mode;
    std::vector<test::XY> points;
  } cases[] = {{0, {{0, 0}, {0, 4}, {0, 10}, {0, 4}, {0, 0}}},
               {1, {{0, 0}, {0, 5}, {0, 10}, {0, 5}, {0, 0}}},
               {2, {{0, 0}, {0, 4}, {0, 6}, {0, 10}, {0, 6}, {0, 4}, {0, 0}}}};
  for (const auto& c : cases) {
    Decorations d;
    d.AddSequin(test::kNoShape, 0.4);
    d.effects.m_SequinSchemes.m_byFitMode = c.mode;
    const StitchPointList out = DecoratedProng(d, false);
    ExpectPoints(PointsOf(out), c.points, 1e-9);
    // Only the points on the way back are sequin drops.
    int drops = 0;
    for (const tagSTITCH_PT& s : out) drops += s.kind == kSequinPoint;
    EXPECT_EQ(drops, (out.GetCount() - 3) / 2) << "mode " << int(c.mode);
  }
}

TEST(ComputeEStitchSequins, AProngTooShortGivesRailAPointTwiceAndKeepsTheCursor) {
  Decorations d;
  d.AddSequin(5, 0.4);  // extents 2 and 2
  d.AddSequin(6, 0.4);
  d.effects.m_SequinSchemes.m_byFitMode = 0;
  StitchPointList out;
  // The first prong (5 long) has no room; the second (14 long) takes both schemes, the first one first.
  ComputeEStitchSequins(RailAt({0, 10}, 0), d.geometry, Path({Pt(0, 5), Pt(10, 14)}), 2, d.effects, out);
  ExpectPoints(PointsOf(out), {{0, 0}, {0, 0}, {10, 0}, {10, 4}, {10, 8}, {10, 14}, {10, 8}, {10, 4}, {10, 0}}, 1e-9);
  std::vector<int> codes;
  for (const tagSTITCH_PT& s : out)
    if (s.kind == kSequinPoint) codes.push_back(s.formMask);
  EXPECT_EQ(codes, (std::vector<int>{6, 5}));
}

TEST(ComputeEStitchRhinestones, StonesAndEveryOtherPointCarrySubCodeOne) {
  Decorations d;
  d.AddStone(0, 0.4);
  d.effects.m_RhinestoneSchemes.m_byFitMode = 0;
  const StitchPointList out = DecoratedProng(d, true);
  test::ExpectSeen(test::SeenAlongX(out), {{0, 0, 1, 0}, {0, 0, 1, 0}, {0, 0, 1, 0}, {0, 2, 1, 1}, {0, 0, 1, 0}});
  Decorations none;
  EXPECT_TRUE(DecoratedProng(none, true).IsEmpty());
  EXPECT_TRUE(DecoratedProng(none, false).IsEmpty());
}

}  // namespace
}  // namespace kuv::columnengine
