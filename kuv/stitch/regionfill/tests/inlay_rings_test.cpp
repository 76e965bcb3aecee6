#include "kuv/stitch/regionfill/inlay_rings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/stitch/regionfill/inlay_runs.h"
#include "kuv/stitch/regionfill/tests/inlay_test_util.h"

namespace kuv::regionfill {
namespace {

using test::InlayInputs;
using test::IsPlain;
using test::IsTravel;
using test::SquareRegion;

tagsu_dPOINT At(double x, double y) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  return p;
}

DesignPointList Path(std::initializer_list<std::pair<double, double>> xy) {
  DesignPointList path;
  for (const auto& [x, y] : xy) path.AddTail(At(x, y));
  return path;
}

StitchPointList Stitches(std::initializer_list<std::pair<double, double>> xy) {
  StitchPointList list;
  for (const auto& [x, y] : xy) list.AddTail(StitchPointAt(x, y));
  return list;
}

// The plain stretches of a needle list, cut where travel points stand.
std::vector<std::vector<tagSTITCH_PT>> PlainStretches(const StitchPointList& out, std::vector<int>* travelCounts) {
  std::vector<std::vector<tagSTITCH_PT>> stretches(1);
  int travel = 0;
  for (const tagSTITCH_PT& s : out) {
    if (IsTravel(s)) {
      ++travel;
      continue;
    }
    if (travel) {
      if (travelCounts) travelCounts->push_back(travel);
      stretches.emplace_back();
      travel = 0;
    }
    stretches.back().push_back(s);
  }
  return stretches;
}

TEST(AppendTravelPoints, AddsTheInnerPointsOfTheOwnersDivision) {
  struct Case {
    double length, step;
    int added;
  };
  for (const Case& c : {Case{4, 25, 0}, Case{100, 25, 3}, Case{37.5, 25, 1}, Case{33, 25, 0}, Case{100, 0, 0}}) {
    StitchPointList out;
    AppendTravelPoints(At(10, 5), At(10 + c.length, 5), out, c.step);
    ASSERT_EQ(out.GetCount(), c.added) << c.length << " / " << c.step;
    int k = 1;
    for (const tagSTITCH_PT& s : out) {
      EXPECT_TRUE(IsTravel(s));
      EXPECT_NEAR(s.x, 10 + c.length * k++ / (c.added + 1), 1e-9);
      EXPECT_EQ(s.y, 5);
    }
  }
}

TEST(AppendStitchRing, StartsAndEndsAtTheStartNodeOrTakesTheListOnceWithoutOne) {
  const StitchPointList source = Stitches({{0, 0}, {1, 0}, {2, 0}});
  POSITION second = source.GetHeadPosition();
  source.GetNext(second);
  StitchPointList ring;
  AppendStitchRing(ring, source, second);
  EXPECT_EQ(test::XYsOf(ring), (std::vector<std::pair<double, double>>{{1, 0}, {2, 0}, {0, 0}, {1, 0}}));
  ring.RemoveAll();
  AppendStitchRing(ring, source, nullptr);
  EXPECT_EQ(test::XYsOf(ring), (std::vector<std::pair<double, double>>{{0, 0}, {1, 0}, {2, 0}}));
}

TEST(FindNearestStitch, TheFirstMetWinsATieAndASingleNodeStretchFindsNothing) {
  const StitchPointList list = Stitches({{0, 0}, {10, 0}, {0, 10}});
  const POSITION found = FindNearestStitch(list, list.GetHeadPosition(), list.GetTailPosition(), 5, 5);
  EXPECT_EQ(found, list.GetHeadPosition());
  EXPECT_EQ(FindNearestStitch(list, list.GetHeadPosition(), list.GetHeadPosition(), 5, 5), nullptr);
  EXPECT_EQ(FindNearestStitch(StitchPointList{}, nullptr, nullptr, 5, 5), nullptr);
}

TEST(PathToRunningStitches, ClosesBackToTheFirstPointWithoutStitchesForARepeatedLastPoint) {
  const DesignPointList open = Path({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  const DesignPointList closed = Path({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
  StitchPointList a, b;
  PathToRunningStitches(open, open.GetHeadPosition(), open.GetTailPosition(), 25, a);
  PathToRunningStitches(closed, closed.GetHeadPosition(), closed.GetTailPosition(), 25, b);
  EXPECT_EQ(a.GetCount(), 17);
  EXPECT_EQ(test::XYsOf(a), test::XYsOf(b));
  EXPECT_EQ(test::XYsOf(a).back(), (std::pair<double, double>{0, 0}));
}

TEST(PathToRunningStitches, DividesABezierGroupAlongTheCurve) {
  DesignPointList path = Path({{0, 0}, {0, 100}, {100, 100}, {100, 0}});
  path.GetHead().kind = kPointBezier;
  StitchPointList out;
  PathToRunningStitches(path, path.GetHeadPosition(), path.GetTailPosition(), 20, out);
  // The curve rises to y = 75 at its middle, then the straight piece closes back along y = 0.
  double highest = 0;
  for (const tagSTITCH_PT& s : out) highest = std::max(highest, s.y);
  EXPECT_NEAR(highest, 75, 1.0);
  EXPECT_GT(out.GetCount(), 10);
  EXPECT_EQ(test::XYsOf(out).back(), (std::pair<double, double>{0, 0}));
}

// The outer square with holes at its lower left and upper right, sewn from its lower right corner.
struct RingInputs : InlayInputs {
  RingInputs()
      : InlayInputs(SquareRegion{test::Square(0, 0, 100), {test::Square(10, 10, 20), test::Square(70, 70, 20)}}) {
    Region().m_Points[3] = At(100, 0);
  }
};

TEST(LayInlayRings, OuterRingFromTheStartPointThenEachHoleFromWhereTheNeedleStands) {
  RingInputs in;
  StitchPointList placement;
  EXPECT_EQ(LayInlayRings(in.Region(), in.outline.points, in.output, placement, kPlacementRing), 0);
  std::vector<int> travel;
  const auto stretches = PlainStretches(in.output, &travel);
  ASSERT_EQ(stretches.size(), 3u);
  EXPECT_EQ(travel, (std::vector<int>{2, 2}));
  const std::vector<std::pair<double, double>> expectedStarts{{100, 0}, {30, 10}, {70, 70}};
  for (size_t i = 0; i < 3; ++i) {
    const auto& ring = stretches[i];
    EXPECT_EQ(ring.front().x, expectedStarts[i].first) << i;
    EXPECT_EQ(ring.front().y, expectedStarts[i].second) << i;
    EXPECT_TRUE(test::SamePlace(ring.front(), ring.back())) << i;
  }
  EXPECT_EQ(stretches[0].size(), 18u);  // 16 stitches of 25, the start twice, the corner at the joint twice
  EXPECT_EQ(stretches[1].size(), 6u);
  // The placement copy is the output as it stood after the outer ring.
  EXPECT_EQ(placement.GetCount(), 18);
}

TEST(LayInlayRings, OnlyTheFirstOuterContourAndTheHolesAfterItGetRings) {
  InlayInputs in(SquareRegion{test::Square(0, 0, 100), {}});
  test::RegionOutline outline;
  outline.AddSquare(kGroupHole, 200, 0, 20);
  outline.AddSquare(kGroupOuterContour, 0, 0, 100);
  outline.AddSquare(kGroupHole, 40, 40, 20);
  outline.AddSquare(kGroupOuterContour, 300, 0, 100);
  outline.AddSquare(kGroupHole, 320, 20, 20);
  StitchPointList out, placement;
  LayInlayRings(outline.groups, outline.points, out, placement, kPlacementRing);
  ASSERT_FALSE(out.IsEmpty());
  const SquareRegion sewn{test::Square(0, 0, 100), {test::Square(40, 40, 20)}};
  for (const tagSTITCH_PT& s : out) {
    if (IsPlain(s)) EXPECT_LT(sewn.ToContours(s.x, s.y), 1e-9) << s.x << ", " << s.y;
  }
  EXPECT_EQ(PlainStretches(out, nullptr).size(), 2u);
}

TEST(LayInlayRings, TheSecondRunRefillsThePlacementCopyWithEverythingSewnUpToItsOuterRing) {
  RingInputs in;
  StitchPointList placement;
  LayInlayRings(in.Region(), in.outline.points, in.output, placement, kPlacementRing);
  in.output.AddTail(StitchPointAt(50, -300));
  const INT_PTR before = in.output.GetCount();
  LayInlayRings(in.Region(), in.outline.points, in.output, placement, kRunningRing);
  // The running ring of 1.5 mm: 7 stitches per edge of 100 (100 / 15 + 0.6667), 28 in all, plus the start twice.
  ASSERT_EQ(placement.GetCount(), before + 30);
  POSITION at = in.output.GetHeadPosition();
  for (const tagSTITCH_PT& kept : placement) EXPECT_TRUE(test::SamePlace(kept, in.output.GetNext(at)));
}

TEST(LayInlayRings, OppositeOffsetsPutTheRingOnOppositeSidesTenUnitsAway) {
  std::vector<int> sides;
  for (double offset : {1.0, -1.0}) {
    InlayInputs in(SquareRegion{test::Square(0, 0, 100), {}});
    in.Inlay().m_dPlacementOffset = offset;
    StitchPointList placement;
    LayInlayRings(in.Region(), in.outline.points, in.output, placement, kPlacementRing);
    ASSERT_FALSE(in.output.IsEmpty());
    // On the square grown or shrunk by 10: 60 or 40 from its centre along the farther axis.
    int side = 0;
    for (const tagSTITCH_PT& s : in.output) {
      const double fromCentre = std::max(std::fabs(s.x - 50), std::fabs(s.y - 50));
      EXPECT_NEAR(std::fabs(fromCentre - 50), 10, 1e-9);
      const int outside = fromCentre > 50 ? 1 : -1;
      EXPECT_TRUE(side == 0 || side == outside);
      side = outside;
    }
    sides.push_back(side);
  }
  EXPECT_EQ(sides[0], -sides[1]);
}

}  // namespace
}  // namespace kuv::regionfill
