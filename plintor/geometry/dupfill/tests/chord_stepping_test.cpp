#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plintor/geometry/dupfill/dupfill_kernel.h"
#include "plintor/geometry/dupfill/tests/dupfill_fixture.h"

namespace plintor::dupfilltest {
namespace {

using K = CDupFillKernel;

struct Found {
  int result;
  XY point;
  int before;
  int after;
};

Found Step(const std::vector<tagCEED_POINT>& path, POINT from, double x, int s = 0) {
  POINT f{-1, -1};
  int before = -9, after = -9;
  const int r = K::FindChordPoint(path.data(), s, static_cast<int>(path.size()) - 1, from, f, before, after, x);
  return Found{r, XY{f.x, f.y}, before, after};
}

TEST(DupFillChords, DistancesOutsideTheRemainingPiecesFindNothing) {
  const std::vector<tagCEED_POINT> path = {P(0, 0), P(100, 0), P(100, 100)};
  EXPECT_EQ(Step(path, POINT{50, -30}, 10).result, -1);   // nearer than every piece
  EXPECT_EQ(Step(path, POINT{0, 0}, 142).result, -1);     // beyond the farthest point
  EXPECT_EQ(Step(path, POINT{100, 0}, 50, 1).result, 1);  // from piece 1 on
  EXPECT_EQ(Step(path, POINT{0, 0}, 50, 2).result, -1);   // no piece left
}

TEST(DupFillChords, FoundPointsReportTheirPlaceOnThePath) {
  const std::vector<tagCEED_POINT> path = {P(0, 0), P(100, 0), P(100, 100)};
  const Found inside = Step(path, POINT{0, 0}, 50);
  EXPECT_EQ(inside.point, XY(50, 0));
  EXPECT_EQ(inside.before, 0);
  EXPECT_EQ(inside.after, 1);
  const Found vertex = Step(path, POINT{0, 0}, 100);
  EXPECT_EQ(vertex.point, XY(100, 0));
  EXPECT_EQ(vertex.before, 1);
  EXPECT_EQ(vertex.after, 1);
  const Found second = Step(path, POINT{0, 0}, 125);
  EXPECT_EQ(second.point, XY(100, 75));
  EXPECT_EQ(second.before, 1);
  EXPECT_EQ(second.after, 2);
}

TEST(DupFillChords, BothCandidatesOnASegmentTakeTheOneNearerItsStart) {
  EXPECT_EQ(Step({P(0, 0), P(100, 0)}, POINT{50, 30}, 50).point, XY(10, 0));
  EXPECT_EQ(Step({P(100, 0), P(0, 0)}, POINT{50, 30}, 50).point, XY(90, 0));
  // Only one candidate on the segment.
  EXPECT_EQ(Step({P(0, 0), P(100, 0)}, POINT{90, 30}, 50).point, XY(50, 0));
}

TEST(DupFillChords, ArcPointsAreTheFirstReachedFromTheArcsStart) {
  // Half circle about (50, 0) through the top (y down).
  const std::vector<tagCEED_POINT> arc = {P(0, 0), P(50, -50, 2), P(100, 0)};
  const Found top = Step(arc, POINT{0, 0}, std::sqrt(5000.0));
  EXPECT_EQ(top.point, XY(50, -50));
  EXPECT_EQ(top.before, 1);
  EXPECT_EQ(top.after, 1);
  const Found early = Step(arc, POINT{0, 0}, 50);
  EXPECT_EQ(early.before, 0);
  EXPECT_EQ(early.after, 1);
  EXPECT_LT(early.point.second, 0);
  EXPECT_NEAR(std::hypot(early.point.first - 50, early.point.second), 50, 1);
  EXPECT_NEAR(std::hypot(early.point.first, early.point.second), 50, 1);
  // From the top both circle points lie on the arc: the one before the top is reached first.
  const Found fromTop = Step(arc, POINT{50, -50}, 50);
  EXPECT_EQ(fromTop.before, 0);
  EXPECT_EQ(fromTop.after, 1);
  EXPECT_LT(fromTop.point.first, 50);
}

TEST(DupFillChords, ArcWithoutACircleIsSteppedAsItsChord) {
  // Collinear: no circle through the three points.
  const std::vector<tagCEED_POINT> flat = {P(0, 0), P(50, 0, 2), P(100, 0)};
  const Found first = Step(flat, POINT{0, 0}, 30);
  EXPECT_EQ(first.result, 1);
  EXPECT_EQ(first.point, XY(30, 0));
  EXPECT_EQ(first.before, 0);
  EXPECT_EQ(first.after, 1);
  const Found second = Step(flat, POINT{0, 0}, 80);
  EXPECT_EQ(second.point, XY(80, 0));
  EXPECT_EQ(second.before, 1);
  EXPECT_EQ(second.after, 2);
  EXPECT_EQ(Step(flat, POINT{0, 0}, 100).before, 2);
  EXPECT_EQ(Step(flat, POINT{0, 0}, 101).result, -1);
  // Two coincident points.
  EXPECT_EQ(Step({P(0, 0), P(0, 0, 2), P(0, 60)}, POINT{0, 0}, 40).point, XY(0, 40));
  const POINT half = K::ArcHalfMid(POINT{0, 0}, POINT{50, 0}, POINT{100, 0}, 1);
  EXPECT_EQ(half.x, 75);
  EXPECT_EQ(half.y, 0);
}

TEST(DupFillChords, ArcHalvesMeetTheArcBetweenItsPoints) {
  const POINT first = K::ArcHalfMid(POINT{0, 0}, POINT{50, -50}, POINT{100, 0}, 0);
  const POINT second = K::ArcHalfMid(POINT{0, 0}, POINT{50, -50}, POINT{100, 0}, 1);
  // A quarter of the way and three quarters of the way round, truncated.
  EXPECT_EQ(first.x, 14);
  EXPECT_EQ(first.y, -35);
  EXPECT_EQ(second.x, 85);
  EXPECT_EQ(second.y, -35);
  EXPECT_EQ(K::LocateOnArc(POINT{0, 0}, POINT{50, -50}, POINT{100, 0}, POINT{50, 50}), -1);
}

}  // namespace
}  // namespace plintor::dupfilltest
