#include "kuv/geometry/offsets/offset_sets.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/geometry/offsets/corner_joins.h"

namespace kuv {
namespace {

using test::Pt;

struct Expected {
  double x, y;
  int kind = 0;
};

// The points of one group, in order from its first to its last position.
std::vector<tagsu_dPOINT> GroupPoints(const DesignPointList& out, const tagGROUP_INFO& group) {
  std::vector<tagsu_dPOINT> points;
  for (POSITION p = group.first; p != nullptr;) {
    const POSITION current = p;
    points.push_back(out.GetNext(p));
    if (current == group.last) break;
  }
  return points;
}

void ExpectGroup(const DesignPointList& out, const tagGROUP_INFO& group, const std::vector<Expected>& expected) {
  const auto points = GroupPoints(out, group);
  ASSERT_EQ(points.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(points[i].x, expected[i].x, 1e-9) << "point " << i;
    EXPECT_NEAR(points[i].y, expected[i].y, 1e-9) << "point " << i;
    EXPECT_EQ(points[i].kind, expected[i].kind) << "point " << i;
  }
}

void ExpectAllMarksClear(const DesignPointList& out) {
  for (const tagsu_dPOINT& p : out) EXPECT_EQ(p.mark, 0);
}

struct Result {
  DesignPointList out;
  GroupIndexList groups;
};

Result Offset(DesignPointList& path, BYTE closed, int count0, int count1, int endStyle, double step = 1,
              int joinStyle = kJoinMitre) {
  Result r;
  OffsetPathWithCaps(path, closed, r.out, r.groups, step, count0, step, count1, joinStyle, endStyle, 0.5);
  return r;
}

DesignPointList Square() { return test::Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}); }

TEST(OffsetPathWithCaps, OpenSegmentWithMitreCapsIsOneClosedBand) {
  DesignPointList path = test::Polyline({{0, 0}, {10, 0}});
  const Result r = Offset(path, 0, 1, 1, kEndMitre);
  ASSERT_EQ(r.groups.GetCount(), 1);
  EXPECT_EQ(r.groups.GetHead().flags, 1);
  EXPECT_EQ(r.out.GetCount(), 8);
  // Side 1 backwards, the start cap, side 0 forwards; the end cap stands before side 1.
  ExpectGroup(r.out, r.groups.GetHead(),
              {{11, -1}, {11, 1}, {10, 1}, {0, 1}, {-1, 1}, {-1, -1}, {0, -1}, {10, -1}});
  ExpectAllMarksClear(r.out);
}

TEST(OffsetPathWithCaps, BevelAndRoundCaps) {
  DesignPointList path = test::Polyline({{0, 0}, {10, 0}});
  const Result bevel = Offset(path, 0, 1, 1, kEndBevel);
  ExpectGroup(bevel.out, bevel.groups.GetHead(),
              {{11, -1.0 / 3}, {11, 1.0 / 3}, {10, 1}, {0, 1}, {-1, 1.0 / 3}, {-1, -1.0 / 3}, {0, -1}, {10, -1}});
  const Result higher = Offset(path, 0, 1, 1, 7);  // treated as bevel
  EXPECT_EQ(higher.out.GetCount(), 8);

  // Half circles through the tips (-1, 0) and (11, 0); the band ends with the control points after side 0.
  const Result round = Offset(path, 0, 1, 1, kEndRound);
  ASSERT_EQ(round.groups.GetCount(), 1);
  const auto points = GroupPoints(round.out, round.groups.GetHead());
  std::vector<int> kinds;
  for (const tagsu_dPOINT& p : points) kinds.push_back(p.kind);
  EXPECT_EQ(kinds, (std::vector<int>{2, 3, 3, 0, 1, 3, 3, 2, 3, 3, 0, 1, 3, 3}));
  EXPECT_NEAR(points[0].x, 11, 1e-9);
  EXPECT_NEAR(points[0].y, 0, 1e-9);
  EXPECT_NEAR(points[4].y, 1, 1e-9);  // the side-1 start
  EXPECT_NEAR(points[7].x, -1, 1e-9);
  EXPECT_NEAR(points[7].y, 0, 1e-9);
  // The last control point of the end cap lies beside the tip, above the side-0 end.
  EXPECT_NEAR(points[13].x, 11, 1e-9);
  EXPECT_LT(points[13].y, 0);
}

TEST(OffsetPathWithCaps, ClosedPathGivesOneClosedGroupPerContour) {
  DesignPointList path = Square();
  const Result r = Offset(path, 1, 2, 0, kEndMitre);
  ASSERT_EQ(r.groups.GetCount(), 2);
  ExpectGroup(r.out, r.groups.GetHead(), {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}});
  ExpectGroup(r.out, r.groups.GetTail(), {{-2, -2}, {12, -2}, {12, 12}, {-2, 12}});
  for (const tagGROUP_INFO& g : r.groups) EXPECT_EQ(g.flags, 1);
  ExpectAllMarksClear(r.out);
}

TEST(OffsetPathWithCaps, OpenContoursAreCopiedUnlessTheyPairUp) {
  struct Case {
    const char* name;
    int count0, count1, endStyle;
    int groups;
  };
  const Case cases[] = {
      {"no end style", 1, 1, kEndNone, 2},
      {"counts differ", 2, 1, kEndMitre, 3},
      {"one side only", 0, 2, kEndRound, 2},
      {"nothing asked", 0, 0, kEndMitre, 0},
  };
  for (const Case& c : cases) {
    DesignPointList path = test::Polyline({{0, 0}, {10, 0}, {10, 10}});
    const Result r = Offset(path, 0, c.count0, c.count1, c.endStyle);
    ASSERT_EQ(r.groups.GetCount(), c.groups) << c.name;
    EXPECT_EQ(r.out.GetCount(), 3 * c.groups) << c.name;
    for (const tagGROUP_INFO& g : r.groups) {
      EXPECT_EQ(g.flags, 0) << c.name;
      EXPECT_EQ(GroupPoints(r.out, g).size(), 3u) << c.name;
    }
    ExpectAllMarksClear(r.out);
  }
}

DesignPointList ThreePointEllipse() {
  DesignPointList path;
  path.AddTail(Pt(-10, 0, kPointEllipse));
  path.AddTail(Pt(0, 5, kPointEllipseBox));
  path.AddTail(Pt(10, 0, kPointLine));
  return path;
}

TEST(OffsetPathWithCaps, ThreePointEllipseStaysAnEllipse) {
  DesignPointList path = ThreePointEllipse();
  const Result r = Offset(path, 1, 2, 1, kEndNone);
  EXPECT_EQ(path.GetCount(), 3);
  ASSERT_EQ(r.groups.GetCount(), 3);
  ExpectGroup(r.out, r.groups.GetHead(), {{-11, 0, 8}, {0, 6, 9}, {11, 0, 0}});
  ExpectGroup(r.out, r.groups.GetAt(r.groups.FindIndex(1)), {{-12, 0, 8}, {0, 7, 9}, {12, 0, 0}});
  ExpectGroup(r.out, r.groups.GetTail(), {{-9, 0, 8}, {0, 4, 9}, {9, 0, 0}});
}

TEST(OffsetPathWithCaps, ArcsAndEllipsesOfThePathBecomeBezierPoints) {
  DesignPointList path;
  path.AddTail(Pt(-10, 0, kPointArcStart));
  path.AddTail(Pt(0, 10, kPointArcMiddle));
  path.AddTail(Pt(10, 0, kPointLine));
  path.AddTail(Pt(10, -10, kPointLine));
  const Result r = Offset(path, 0, 1, 0, kEndNone);
  std::vector<int> kinds;
  for (const tagsu_dPOINT& p : path) kinds.push_back(p.kind);
  EXPECT_EQ(kinds, (std::vector<int>{1, 3, 3, 2, 3, 3, 0, 0}));
  ASSERT_EQ(r.groups.GetCount(), 1);
  EXPECT_EQ(GroupPoints(r.out, r.groups.GetHead()).size(), 8u);

  DesignPointList ellipseWithTail = ThreePointEllipse();
  ellipseWithTail.AddTail(Pt(20, 0));
  Offset(ellipseWithTail, 0, 1, 0, kEndNone);
  EXPECT_EQ(ellipseWithTail.GetCount(), 14);
  EXPECT_EQ(ellipseWithTail.GetHead().kind, kPointBezier);
}

TEST(OffsetContourSet, ClosedMitreContoursOnSideZero) {
  DesignPointList path = Square();
  DesignPointList out;
  GroupIndexList groups;
  OffsetContourSet(path, out, groups, 1, 2);
  ASSERT_EQ(groups.GetCount(), 2);
  ExpectGroup(out, groups.GetHead(), {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}});
  ExpectGroup(out, groups.GetTail(), {{-2, -2}, {12, -2}, {12, 12}, {-2, 12}});
  for (const tagGROUP_INFO& g : groups) EXPECT_EQ(g.flags, 1);
  ExpectAllMarksClear(out);

  DesignPointList ellipse = ThreePointEllipse();
  DesignPointList ellipseOut;
  GroupIndexList ellipseGroups;
  OffsetContourSet(ellipse, ellipseOut, ellipseGroups, 1, 1);
  ASSERT_EQ(ellipseGroups.GetCount(), 1);
  ExpectGroup(ellipseOut, ellipseGroups.GetHead(), {{-11, 0, 8}, {0, 6, 9}, {11, 0, 0}});
}

}  // namespace
}  // namespace kuv
