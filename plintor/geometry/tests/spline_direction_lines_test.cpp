#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plintor/geometry/outline/spline_curve.h"

namespace plintor::test {
namespace {

struct Node {
  int x, y;
  BYTE type;
};

struct Line {
  int x0, y0, x1, y1;
  bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Line& l) {
  return os << "(" << l.x0 << "," << l.y0 << ")-(" << l.x1 << "," << l.y1 << ")";
}

std::vector<CCurvePoint> Rail(const std::vector<Node>& nodes) {
  std::vector<CCurvePoint> rail;
  for (const Node& n : nodes) rail.emplace_back(n.x, n.y, n.type, 0);
  return rail;
}

std::vector<Line> DirectionLines(std::vector<Node> first, std::vector<Node> second) {
  std::vector<CCurvePoint> a = Rail(first), b = Rail(second);
  CPoint* out = nullptr;
  int count = -1;
  { SplineCurve lines(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), out, count); }
  EXPECT_NE(out, nullptr);
  EXPECT_EQ(count % 2, 0);
  std::vector<Line> result;
  for (int i = 0; i + 1 < count; i += 2) result.push_back(Line{out[i].x, out[i].y, out[i + 1].x, out[i + 1].y});
  delete[] out;
  return result;
}

using Lines = std::vector<Line>;

TEST(SplineDirectionLinesTest, StraightRailsGetLinesNearTheirEndsOrOneInTheMiddle) {
  EXPECT_EQ(DirectionLines({{0, 0, 0}, {100, 0, 0}}, {{0, 10, 0}, {100, 10, 0}}),
            (Lines{{20, -5, 20, 15}, {80, -5, 80, 15}}));
  EXPECT_EQ(DirectionLines({{0, 0, 0}, {50, 0, 0}}, {{0, 10, 0}, {50, 10, 0}}), (Lines{{25, -5, 25, 15}}));
  // One start point: no width, lines of no length.
  for (const Line& l : DirectionLines({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, {{0, 0, 0}, {100, 100, 0}})) {
    EXPECT_EQ(l.x0, l.x1);
    EXPECT_EQ(l.y0, l.y1);
  }
  // Repeated ends are dropped before the walk.
  EXPECT_EQ(DirectionLines({{0, 0, 0}, {0, 0, 0}, {50, 0, 0}, {50, 0, 0}}, {{0, 10, 0}, {50, 10, 0}}),
            (Lines{{25, -5, 25, 15}}));
  EXPECT_TRUE(DirectionLines({{0, 0, 0}}, {{0, 10, 0}, {50, 10, 0}}).empty());
}

TEST(SplineDirectionLinesTest, AnInnerCornerPushesItsLinesAwayAnOuterOneDoesNot) {
  // Turning down, towards the second rail: the corner's clearance is R / tan(45 degrees) + 2R = 30.
  EXPECT_EQ(DirectionLines({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, {{0, 10, 0}, {90, 10, 0}, {90, 100, 0}}),
            (Lines{{20, -5, 20, 15}, {70, -5, 70, 15}, {105, 30, 85, 30}, {105, 80, 85, 80}}));
  EXPECT_EQ(DirectionLines({{0, 0, 0}, {100, 0, 0}, {100, -100, 0}}, {{0, 10, 0}, {110, 10, 0}, {110, -100, 0}}),
            (Lines{{20, -5, 20, 15}, {80, -5, 80, 15}, {95, -20, 115, -20}, {95, -80, 115, -80}}));
}

TEST(SplineDirectionLinesTest, ArcsGetRadialLinesQuadraticsOneCubicsNone) {
  // Radius 50 swept through pi: with R = 20, 3R/r = 1.2 and three of them exceed the sweep: one middle line.
  EXPECT_EQ(DirectionLines({{0, 0, 0}, {50, 50, 2}, {100, 0, 0}}, {{-20, 0, 0}, {120, 0, 0}}),
            (Lines{{50, 40, 50, 80}}));
  // With R = 10 the lines stand 0.6 rad in from both ends.
  EXPECT_EQ(DirectionLines({{0, 0, 0}, {50, 50, 2}, {100, 0, 0}}, {{-10, 0, 0}, {110, 0, 0}}),
            (Lines{{13, 25, -4, 37}, {87, 25, 104, 37}}));
  // The same arc the other way round has the second rail inside.
  EXPECT_EQ(DirectionLines({{100, 0, 0}, {50, 50, 2}, {0, 0, 0}}, {{80, 0, 0}, {20, 0, 0}}),
            (Lines{{50, 60, 50, 20}}));
  // Three points on a line make a straight piece from the first to the last.
  EXPECT_EQ(DirectionLines({{0, 0, 0}, {50, 0, 2}, {100, 0, 0}}, {{0, 10, 0}, {100, 10, 0}}),
            (Lines{{20, -5, 20, 15}, {80, -5, 80, 15}}));
  EXPECT_EQ(DirectionLines({{0, 0, 0}, {50, -100, 3}, {100, 0, 0}}, {{0, 10, 0}, {100, 10, 0}}),
            (Lines{{50, -55, 50, -35}}));
  // Chained control points: two pieces joined at (50, -50).
  EXPECT_EQ(DirectionLines({{0, 0, 0}, {25, -50, 3}, {75, -50, 3}, {100, 0, 0}}, {{0, 10, 0}, {100, 10, 0}}).size(),
            2u);
  EXPECT_TRUE(
      DirectionLines({{0, 0, 0}, {30, -20, 4}, {70, -20, 4}, {100, 0, 0}}, {{0, 10, 0}, {100, 10, 0}}).empty());
}

TEST(SplineDirectionLinesTest, AStraightSplineRunDropsTheLineAtItsStart) {
  // No curvature: every span records its start; the first base point lies within 10 of the run's start.
  EXPECT_EQ(DirectionLines({{0, 0, 0}, {50, 0, 1}, {100, 0, 1}, {150, 0, 1}, {200, 0, 0}},
                           {{0, 10, 0}, {200, 10, 0}}),
            (Lines{{50, -5, 50, 15}, {100, -5, 100, 15}}));
  // Nothing to shoot at.
  EXPECT_TRUE(DirectionLines({{0, 0, 0}, {50, 0, 1}, {100, 0, 1}, {150, 0, 1}, {200, 0, 0}}, {{0, 10, 0}}).empty());
}

TEST(SplineDirectionLinesTest, ACurvedRunShootsAlongItsNormalsToTheSecondRail) {
  // A peak between two flat stretches, the second rail 20 below: lines where the rail bends most.
  const Lines lines = DirectionLines({{0, 0, 0}, {100, -20, 1}, {150, -100, 1}, {200, -20, 1}, {300, 0, 0}},
                                     {{0, 20, 0}, {100, 0, 1}, {150, -80, 1}, {200, 0, 1}, {300, 20, 0}});
  ASSERT_EQ(lines.size(), 4u);
  // The bends at the foot of the peak mirror each other.
  EXPECT_EQ(lines.front(), (Line{40, -7, 40, 33}));
  EXPECT_EQ(lines.back(), (Line{260, -7, 260, 33}));
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    // Lengthened by R/2 at both ends of a crossing no farther than 2R: between R and 3R long, downwards.
    const double length = std::hypot(l.x1 - l.x0, l.y1 - l.y0);
    EXPECT_GE(length, 20) << l;
    EXPECT_LE(length, 61) << l;
    EXPECT_LT(l.y0, l.y1) << l;
    if (i > 0) EXPECT_LT(lines[i - 1].x0, l.x0) << l;
  }
}

TEST(SplineDirectionLinesTest, ALongRailComesOutWhole) {
  // 2999 short straight pieces of one line each: more points than a fixed table of 5000 would hold.
  std::vector<Node> first;
  for (int i = 0; i < 3000; ++i) first.push_back(Node{i * 40, 0, 0});
  const Lines lines = DirectionLines(first, {{0, 10, 0}, {120000, 10, 0}});
  ASSERT_EQ(lines.size(), 2999u);
  EXPECT_EQ(lines.back(), (Line{119940, -5, 119940, 15}));
}

}  // namespace
}  // namespace plintor::test
