#include "kuv/geometry/offsets/path_offset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/geometry/offsets/corner_joins.h"
#include "kuv/geometry/offsets/offset_primitives.h"

namespace kuv {
namespace {

using test::Pt;

struct Expected {
  double x, y;
  int kind;
  int mark = 0;
};

void ExpectPoints(const DesignPointList& out, const std::vector<Expected>& expected) {
  const auto points = test::Items(out);
  ASSERT_EQ(points.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(points[i].x, expected[i].x, 1e-9) << "point " << i;
    EXPECT_NEAR(points[i].y, expected[i].y, 1e-9) << "point " << i;
    EXPECT_EQ(points[i].kind, expected[i].kind) << "point " << i;
    EXPECT_EQ(points[i].mark, expected[i].mark) << "point " << i;
  }
}

DesignPointList Offset(const DesignPointList& path, int side, BYTE closed, double d, int style = kJoinMitre) {
  DesignPointList out;
  OffsetPathContour(out, path, style, side, closed, d, 0.5);
  return out;
}

// Counter-clockwise in a frame whose y axis points up: side 0 lies outside, side 1 inside.
DesignPointList Square() { return test::Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}); }

TEST(OffsetPathContour, ShortOpenPaths) {
  EXPECT_TRUE(Offset(DesignPointList(), 0, 0, 2).IsEmpty());
  EXPECT_TRUE(Offset(DesignPointList(), 0, 1, 2).IsEmpty());

  DesignPointList single;
  single.AddTail(Pt(3, 4, 2));
  ExpectPoints(Offset(single, 0, 0, 2), {{3, 4, 2, 10}});

  // A 3-4-5 segment: (x + d dy / L, y - d dx / L) at both ends on side 0, the other way on side 1.
  const DesignPointList segment = test::Polyline({{0, 0}, {3, 4}});
  ExpectPoints(Offset(segment, 0, 0, 5), {{4, -3, 0, 10}, {7, 1, 0, 10}});
  ExpectPoints(Offset(segment, 1, 0, 5), {{-4, 3, 0, 10}, {-1, 7, 0, 10}});

  // Collinear points: the offset lines are parallel and the middle point moves straight off the line.
  ExpectPoints(Offset(test::Polyline({{0, 0}, {5, 0}, {10, 0}}), 0, 0, 2), {{0, -2, 0, 10}, {5, -2, 0}, {10, -2, 0, 10}});
}

TEST(OffsetPathContour, ClosedSquareInsetAndOutset) {
  // Inside, every corner yields its mitre point; the head and tail outputs close the contour.
  ExpectPoints(Offset(Square(), 1, 1, 1), {{1, 1, 0, 10}, {9, 1, 0}, {9, 9, 0}, {1, 9, 0, 10}});
  // Outside, every corner goes to the join builder.
  ExpectPoints(Offset(Square(), 0, 1, 1), {{-1, -1, 0, 10}, {11, -1, 0}, {11, 11, 0}, {-1, 11, 0, 10}});
  const DesignPointList beveled = Offset(Square(), 0, 1, 1, kJoinBevel);
  ASSERT_EQ(beveled.GetCount(), 8);
  EXPECT_EQ(beveled.GetHead().mark, 10);
  EXPECT_EQ(beveled.GetTail().mark, 10);

  DesignPointList column;
  OffsetClosedContour(Square(), column, 1, 0);
  ExpectPoints(column, {{-1, -1, 0, 10}, {11, -1, 0}, {11, 11, 0}, {-1, 11, 0, 10}});
}

TEST(OffsetPathContour, AppendsAfterWhatTheOutputHolds) {
  DesignPointList out;
  OffsetPathContour(out, Square(), kJoinMitre, 1, 1, 1, 0);
  OffsetPathContour(out, Square(), kJoinMitre, 1, 1, 2, 0);
  ASSERT_EQ(out.GetCount(), 8);
  EXPECT_DOUBLE_EQ(out.GetAt(out.FindIndex(4)).x, 2);
  EXPECT_EQ(out.GetAt(out.FindIndex(4)).mark, 10);
}

TEST(OffsetPathContour, ThreePointEllipseMovesAlongItsRays) {
  DesignPointList ellipse;
  ellipse.AddTail(Pt(-10, 0, kPointEllipse));
  ellipse.AddTail(Pt(0, 5, kPointEllipseBox, 1));
  ellipse.AddTail(Pt(10, 0, 0));
  ellipse.GetHead().extra = 5;
  const DesignPointList outward = Offset(ellipse, 0, 1, 1);
  ExpectPoints(outward, {{-11, 0, 8, 10}, {0, 6, 9, 1}, {11, 0, 0, 10}});
  EXPECT_EQ(outward.GetHead().extra, 5);
  ExpectPoints(Offset(ellipse, 1, 1, 1), {{-9, 0, 8, 10}, {0, 4, 9, 1}, {9, 0, 0, 10}});

  DesignPointList column;
  OffsetClosedContour(ellipse, column, 1, 0);
  ExpectPoints(column, {{-11, 0, 8, 10}, {0, 6, 9, 1}, {11, 0, 0, 10}});
}

// An arch from (0, 0) up and over to (10, 0), then a straight run on to (20, 0). The turn at (10, 0) is a left
// turn, so side 1 is its inner side.
DesignPointList ArchThenLine() {
  DesignPointList path;
  path.AddTail(Pt(0, 0, kPointBezier));
  path.AddTail(Pt(0, 10, kPointBezierControl));
  path.AddTail(Pt(10, 10, kPointBezierControl));
  path.AddTail(Pt(10, 0, kPointLine));
  path.AddTail(Pt(20, 0, kPointLine));
  return path;
}

TEST(OffsetPathContour, InnerCurveJunctionsCutTheOffsetRun) {
  // The offset legs of the arch's polygon meet at (-1, 11) and (11, 11); the offset run approaches x = 11 from
  // inside and crosses the line's offset y = 1 just short of the mitre point (11, 1).
  const auto points = test::Items(Offset(ArchThenLine(), 1, 0, 1));
  ASSERT_EQ(points.size(), 5u);
  EXPECT_NEAR(points[1].x, -1, 1e-9);
  EXPECT_NEAR(points[1].y, 11, 1e-9);
  EXPECT_NEAR(points[2].x, 11, 1e-9);
  EXPECT_NEAR(points[2].y, 11, 1e-9);
  EXPECT_NEAR(points[3].y, 1, 1e-9);
  EXPECT_GT(points[3].x, 10.9);
  EXPECT_LT(points[3].x, 10.999);
  EXPECT_EQ(points[3].kind, kPointLine);
  EXPECT_EQ(points[3].mark, 0);

  // Walked the other way the straight run comes first and a run starts at the junction; its inner side is side 0.
  const DesignPointList forward = ArchThenLine();
  DesignPointList reversed;
  for (POSITION p = forward.GetTailPosition(); p != nullptr;) reversed.AddTail(forward.GetPrev(p));
  reversed.GetAt(reversed.FindIndex(1)).kind = kPointBezier;
  reversed.GetTail().kind = kPointLine;
  const auto back = test::Items(Offset(reversed, 0, 0, 1));
  ASSERT_EQ(back.size(), 5u);
  EXPECT_NEAR(back[1].y, 1, 1e-9);
  EXPECT_NEAR(back[1].x, points[3].x, 0.05);
  EXPECT_LT(back[1].x, 10.999);
  EXPECT_EQ(back[1].kind, kPointBezier);
}

// A closed loop of two Bezier runs whose list starts with a control point: the runs that need nodes before the
// head are cut off by the list's start.
DesignPointList LoopStartingWithAControlPoint() {
  DesignPointList path;
  path.AddTail(Pt(0, 10, kPointBezierControl));
  path.AddTail(Pt(10, 10, kPointBezierControl));
  path.AddTail(Pt(10, 0, kPointBezier));
  path.AddTail(Pt(10, -10, kPointBezierControl));
  path.AddTail(Pt(0, -10, kPointBezierControl));
  path.AddTail(Pt(0, 0, kPointBezier));
  return path;
}

TEST(OffsetPathContour, ClosedPathWhoseHeadIsAControlPoint) {
  const DesignPointList loop = LoopStartingWithAControlPoint();
  DesignPointList withLine = loop;
  withLine.GetAt(withLine.FindIndex(2)).kind = kPointLine;  // a run into a straight segment at (10, 0)
  withLine.RemoveAt(withLine.FindIndex(3));
  withLine.RemoveAt(withLine.FindIndex(3));
  const DesignPointList* paths[] = {&loop, &withLine};
  for (const DesignPointList* path : paths) {
    for (int side : {0, 1}) {
      for (int style : {kJoinMitre, kJoinRound, kJoinBevel}) {
        const auto points = test::Items(Offset(*path, side, 1, 1, style));
        ASSERT_GE(points.size(), std::size_t(path->GetCount())) << "side " << side << " style " << style;
        int marks = 0;
        for (const tagsu_dPOINT& p : points) {
          marks += p.mark == 10;
          EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        }
        // Exactly one contour: marked at both ends and nowhere else.
        EXPECT_EQ(marks, 2) << "side " << side << " style " << style;
        EXPECT_EQ(points.front().mark, 10);
        EXPECT_EQ(points.back().mark, 10);
      }
    }
  }
}

TEST(OffsetPathContour, CoincidentPointsGoToTheJoinBuilder) {
  // The cosines at the doubled corner are undefined; a bevel join there still yields points, not a gap.
  const DesignPointList doubled = test::Polyline({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}});
  const auto points = test::Items(Offset(doubled, 1, 1, 1, kJoinBevel));
  ASSERT_GE(points.size(), 5u);
  for (const tagsu_dPOINT& p : points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace kuv
