#include "plintor/base/draw_arcs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/gfx/recording_dc.h"

namespace plintor {
namespace {

using Points = std::vector<CPoint>;

Points Logical(const plat::RecordingDC& dc, const char* op) {
  Points out;
  for (const plat::DrawRecord* r : dc.Find(op)) out.insert(out.end(), r->logical.begin(), r->logical.end());
  return out;
}

Points Logical(const plat::DrawRecord* r) { return Points(r->logical.begin(), r->logical.end()); }

TEST(DrawThreePointArc, CollinearPointsDrawTheChordWithoutVisitingTheMiddle) {
  for (int continued : {0, 1}) {
    plat::RecordingDC dc;
    dc.MoveTo(-5, -5);
    DrawThreePointArc(dc, 0, 0, 50, 50, 100, 100, continued);
    ASSERT_EQ(dc.Count("LineTo"), 1);
    EXPECT_EQ(Logical(dc.Last("LineTo")).back(), CPoint(100, 100));
    // A continued line starts where the caller's drawing ended.
    EXPECT_EQ(dc.Count("MoveTo"), continued ? 1 : 2);
    EXPECT_EQ(Logical(dc.Last("MoveTo")).front(), continued ? CPoint(-5, -5) : CPoint(0, 0));
    EXPECT_EQ(dc.Count("Arc"), 0);
  }
}

TEST(DrawThreePointArc, SystemArcRunsCounterClockwiseFromTheRightEnd) {
  // Centre (100, 100), radius 50. Over the top (y smaller) from the left to the right end is clockwise on screen.
  plat::RecordingDC dc;
  DrawThreePointArc(dc, 50, 100, 100, 50, 150, 100, 1);
  const plat::DrawRecord* arc = dc.Last("Arc");
  ASSERT_NE(arc, nullptr);
  ASSERT_EQ(arc->logical.size(), 4u);
  EXPECT_NEAR(arc->logical[0].x, 50, 1);
  EXPECT_NEAR(arc->logical[0].y, 50, 1);
  EXPECT_NEAR(arc->logical[1].x, 150, 1);
  EXPECT_NEAR(arc->logical[1].y, 150, 1);
  EXPECT_EQ(Logical(arc)[2], CPoint(150, 100)) << "clockwise: the system is given the arc from P3";
  EXPECT_EQ(Logical(arc)[3], CPoint(50, 100));
  EXPECT_EQ(dc.GetCurrentPosition(), CPoint(150, 100)) << "continued: ends at P3";

  plat::RecordingDC under;
  DrawThreePointArc(under, 50, 100, 100, 150, 150, 100, 0);
  ASSERT_NE(under.Last("Arc"), nullptr);
  EXPECT_EQ(Logical(under.Last("Arc"))[2], CPoint(50, 100)) << "counter-clockwise: from P1";
  EXPECT_EQ(under.Count("MoveTo"), 0);
}

TEST(DrawThreePointArc, RadiusOneIsAPolylineWithStepPi) {
  // Centre (1, 1): from angle 0 over 90 degrees to 270 degrees, a sweep of 3/2 pi in steps of pi.
  plat::RecordingDC dc;
  DrawThreePointArc(dc, 2, 1, 1, 0, 1, 2, 0);
  EXPECT_EQ(dc.Count("Arc"), 0) << "a circle 2 across is too small for the system call";
  EXPECT_EQ(Logical(dc, "MoveTo"), (Points{{2, 1}}));
  EXPECT_EQ(Logical(dc, "LineTo"), (Points{{0, 1}, {1, 2}}));
}

TEST(DrawThreePointArc, HugeCircleBecomesAPolylineOneUnitFromTheCircle) {
  // A circle of radius 20000 (40000 across) about the origin, from angle 0 through 45 to 90 degrees.
  const double r = 20000;
  const int d = int(std::lround(r / std::sqrt(2.0)));
  plat::RecordingDC dc;
  DrawThreePointArc(dc, 20000, 0, d, -d, 0, -20000, 0);
  EXPECT_EQ(dc.Count("Arc"), 0);
  Points points = Logical(dc, "MoveTo");
  const Points lines = Logical(dc, "LineTo");
  points.insert(points.end(), lines.begin(), lines.end());
  ASSERT_GT(points.size(), 50u);
  EXPECT_EQ(points.front(), CPoint(20000, 0));
  EXPECT_EQ(points.back(), CPoint(0, -20000));
  // Every chord's midpoint lies within one unit of the circle, give or take the rounding of its ends; the closing
  // chord takes what the whole steps leave, up to one and a half steps.
  for (std::size_t i = 1; i < points.size(); ++i) {
    const double mx = (points[i - 1].x + points[i].x) / 2.0, my = (points[i - 1].y + points[i].y) / 2.0;
    const double off = r - std::hypot(mx, my);
    EXPECT_LE(off, i + 1 < points.size() ? 1.0 + 0.71 : 2.25 + 0.71) << "chord " << i;
    EXPECT_GE(off, -0.71);
  }
}

TEST(DrawBezierEllipse, SquareGivesCircleQuartersWithKappaHandles) {
  EXPECT_NEAR(g_dBezierKappa, 0.5522847, 1e-7);
  const int R = 1000;
  plat::RecordingDC dc;
  DrawBezierEllipse(dc, -R, -R, R, R);
  const auto quarters = dc.Find("PolyBezier");
  ASSERT_EQ(quarters.size(), 4u);
  const int k = int(std::lround(R * g_dBezierKappa));
  EXPECT_EQ(Logical(quarters[0]), (Points{{0, -R}, {k, -R}, {R, -k}, {R, 0}}));
  for (std::size_t i = 0; i < 4; ++i) {
    ASSERT_EQ(quarters[i]->logical.size(), 4u);
    EXPECT_EQ(Logical(quarters[i]).back(), Logical(quarters[(i + 1) % 4]).front()) << "quarters join up";
  }
  EXPECT_EQ(Logical(quarters[2])[1], CPoint(-k, R));
}

TEST(DrawBezierEllipse, CentreOfAnOddRectangleTruncatesTowardZero) {
  plat::RecordingDC dc;
  DrawBezierEllipse(dc, -7, -3, 0, 0);
  EXPECT_EQ(Logical(dc.Find("PolyBezier")[0]).front(), CPoint(-3, -3));
  EXPECT_EQ(Logical(dc.Find("PolyBezier")[0]).back(), CPoint(0, -1));
}

}  // namespace
}  // namespace plintor
