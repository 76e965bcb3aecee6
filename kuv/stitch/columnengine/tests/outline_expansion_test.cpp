#include "kuv/stitch/columnengine/outline_expansion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/stitch/columnengine/tests/running_test_points.h"

namespace kuv::columnengine {
namespace {

using namespace test;
using kuv::test::Outline;

std::vector<int> Kinds(const DesignPointList& list) {
  std::vector<int> kinds;
  for (const tagsu_dPOINT& p : list) kinds.push_back(p.kind);
  return kinds;
}
std::vector<int> Roles(const DesignPointList& list) {
  std::vector<int> roles;
  for (const tagsu_dPOINT& p : list) roles.push_back(p.mark);
  return roles;
}

DesignPointList Expand(const DesignPointList& outline, BYTE closed) {
  DesignPointList path;
  ExpandOutlineToPath(outline, path, closed);
  return path;
}

TEST(ExpandOutlineToPath, LinePointsBecomeVerticesWithoutRepeats) {
  const DesignPointList rectangle = Outline({Pt(0, 0), Pt(100, 0), Pt(100, 100), Pt(0, 100)});
  DesignPointList path = Expand(rectangle, 1);
  ExpectPoints(PointsOf(path), {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 0);
  EXPECT_EQ(Roles(path), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(Kinds(path), (std::vector<int>{0, 0, 0, 0}));

  DesignPointList closing = rectangle;
  closing.AddTail(Pt(0, 0));
  EXPECT_EQ(Expand(closing, 1).GetCount(), 4);  // the closing repeat of the first point goes
  EXPECT_EQ(Expand(closing, 0).GetCount(), 5);  // an open path keeps it

  // Of two equal line points the earlier goes when the later is a vertex.
  tagsu_dPOINT first = Pt(10, 0), second = Pt(10, 0);
  first.extra = 1;
  second.extra = 2;
  path = Expand(Outline({Pt(0, 0), first, second, Pt(20, 0)}), 0);
  ASSERT_EQ(path.GetCount(), 3);
  EXPECT_EQ(path.GetAt(path.FindIndex(1)).extra, 2);
  // A marker point passes as a line vertex.
  path = Expand(Outline({Pt(0, 0), Pt(5, 5, kPointIgnored)}), 0);
  EXPECT_EQ(Kinds(path), (std::vector<int>{0, 0}));
}

TEST(ExpandOutlineToPath, BezierGroupsAreHalvedUntilSmall) {
  DesignPointList path = Expand(
      Outline({Pt(0, 0, kPointBezier), Pt(1, 1, kPointBezierControl), Pt(2, 1, kPointBezierControl), Pt(3, 0)}), 0);
  EXPECT_EQ(Kinds(path), (std::vector<int>{1, 3, 3, 2}));
  EXPECT_EQ(Roles(path), (std::vector<int>{1, 0, 0, 1}));

  path = Expand(
      Outline({Pt(0, 0, kPointBezier), Pt(10, 10, kPointBezierControl), Pt(20, 10, kPointBezierControl), Pt(30, 0)}),
      0);
  ASSERT_GT(path.GetCount(), 4);
  ASSERT_EQ((path.GetCount() - 1) % 3, 0);
  std::vector<tagsu_dPOINT> points(path.begin(), path.end());
  for (std::size_t i = 0; i + 3 < points.size(); i += 3) {
    EXPECT_TRUE(IsBezierPieceShort(std::span<const tagsu_dPOINT, 4>(&points[i], 4), kOutlineGroupTolerance));
    EXPECT_EQ(points[i + 1].kind, kPointBezierControl);
    EXPECT_EQ(points[i + 3].kind, kPointBezierInRun);
    EXPECT_EQ(points[i + 3].mark, i + 4 == points.size() ? 1 : 0);  // only the outline's end is a vertex
  }
  EXPECT_EQ(points.front().kind, kPointBezier);
}

TEST(ExpandOutlineToPath, CurvesJoinTheirNeighboursOnce) {
  // A line into a Bezier keeps its straight piece: the curve's start is put out after the line point.
  DesignPointList path = Expand(Outline({Pt(-50, 0), Pt(0, 0, kPointBezier), Pt(1, 1, kPointBezierControl),
                                         Pt(2, 1, kPointBezierControl), Pt(3, 0), Pt(3, 50)}),
                                0);
  ExpectPoints(PointsOf(path), {{-50, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 0}, {3, 50}}, 0);
  EXPECT_EQ(Kinds(path), (std::vector<int>{0, 1, 3, 3, 2, 0}));
  EXPECT_EQ(Roles(path), (std::vector<int>{1, 1, 0, 0, 1, 1}));

  // A closed ring of two Bezier groups ends before its first point again.
  path = Expand(Outline({Pt(0, 0, kPointBezier), Pt(1, 2, kPointBezierControl), Pt(2, 2, kPointBezierControl),
                         Pt(3, 0, kPointBezierInRun), Pt(2, -2, kPointBezierControl), Pt(1, -2, kPointBezierControl)}),
                1);
  EXPECT_EQ(Kinds(path), (std::vector<int>{1, 3, 3, 2, 3, 3}));

  // An arc through three points: two groups, from the start to the end, on the circle.
  path = Expand(Outline({Pt(0, 0, kPointArcStart), Pt(50, 50, kPointArcMiddle), Pt(100, 0), Pt(100, -20)}), 0);
  EXPECT_EQ(path.GetHead().kind, kPointBezier);
  EXPECT_EQ(path.GetHead().mark, 1);
  EXPECT_EQ(path.GetTail().y, -20);
  const tagsu_dPOINT& end = path.GetAt(path.FindIndex(path.GetCount() - 2));
  EXPECT_EQ(end.x, 100);
  EXPECT_EQ(end.mark, 1);
  for (const tagsu_dPOINT& p : path) {
    if (p.kind != kPointBezierControl && p.y >= 0) {
      EXPECT_NEAR(std::hypot(p.x - 50, p.y), 50, 0.05);
    }
  }

  // Four-point curve: the curve from the point before through to its end, which is a vertex.
  path = Expand(Outline({Pt(0, 0, kPointIgnored), Pt(30, 40, kPointCurveLeadIn), Pt(70, 40, kPointCurveLeadIn),
                         Pt(100, 0, kPointNoPiece15)}),
                0);
  ASSERT_GT(path.GetCount(), 3);
  EXPECT_EQ(path.GetHead().x, 0);
  EXPECT_NEAR(path.GetTail().x, 100, 0.1);
  EXPECT_EQ(path.GetTail().mark, 1);
  EXPECT_EQ(path.GetAt(path.FindIndex(1)).mark, 0);
}

TEST(ExpandOutlineToPath, SplineRunsAndEllipsesBecomePointRuns) {
  DesignPointList path = Expand(Outline({Pt(0, 0), Pt(50, 30, kPointSpline), Pt(100, 0), Pt(100, -40)}), 0);
  // The coarse curve fit: a run this small keeps only its own points.
  ASSERT_GE(path.GetCount(), 4);
  EXPECT_EQ(path.GetHead().x, 0);
  EXPECT_EQ(path.GetTail().y, -40);
  for (const tagsu_dPOINT& p : path) {
    EXPECT_EQ(p.mark, 1);
    EXPECT_EQ(p.kind, 0);
  }
  for (const XY at : {XY{50, 30}, XY{100, 0}}) {
    EXPECT_EQ(
        std::count_if(path.begin(), path.end(), [&](const tagsu_dPOINT& p) { return p.x == at.x && p.y == at.y; }), 1);
  }

  path = Expand(Outline({Pt(0, 0, kPointEllipse), Pt(50, 30, kPointEllipseBox), Pt(100, 0)}), 1);
  ASSERT_GT(path.GetCount(), 8);
  EXPECT_EQ(path.GetHead().mark, 1);
  EXPECT_FALSE(path.GetTail().x == 0 && path.GetTail().y == 0);  // the ring does not repeat its start
  EXPECT_GE(std::count_if(path.begin(), path.end(), [](const tagsu_dPOINT& p) { return p.mark == 1; }), 4);
  EXPECT_GE(std::count_if(path.begin(), path.end(), [](const tagsu_dPOINT& p) { return p.mark == 0; }), 4);
}

TEST(ExpandOutlineToPath, LoopRoundAVertexIsCutAtTheCrossing) {
  // The curve overshoots the corner at (100, 0) and comes back into it; the line up from the corner crosses the
  // curve near (100, 24.6).
  const DesignPointList path = Expand(Outline({Pt(0, 0, kPointBezier), Pt(200, 50, kPointBezierControl),
                                               Pt(200, 50, kPointBezierControl), Pt(100, 0), Pt(100, 100)}),
                                      0);
  const auto vertex = std::find_if(std::next(path.begin()), path.end(), [](const tagsu_dPOINT& p) { return p.mark; });
  ASSERT_NE(vertex, path.end());
  EXPECT_NEAR(vertex->x, 100, 1e-6);
  EXPECT_NEAR(vertex->y, 24.6, 0.5);
  for (const tagsu_dPOINT& p : path) EXPECT_LE(p.x, 100.5);
  EXPECT_EQ(path.GetTail().y, 100);
}

TEST(ExpandOutlineToPath, IncompleteGroupsAndEmptyOutlines) {
  EXPECT_TRUE(Expand(DesignPointList(), 0).IsEmpty());
  const DesignPointList path = Expand(Outline({Pt(0, 0), Pt(10, 0, kPointBezier), Pt(11, 1, kPointBezierControl)}), 0);
  ExpectPoints(PointsOf(path), {{0, 0}, {10, 0}}, 0);
}

}  // namespace
}  // namespace kuv::columnengine
