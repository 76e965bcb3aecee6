#include "kuv/geometry/fills/direction_tatami_contours.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

std::vector<BYTE> FlagsOf(const TatamiVertexSequence& s) { return test::Items(s.flags); }
std::vector<SHORT> ContoursOf(const TatamiVertexSequence& s) { return test::Items(s.contours); }

// A control-point path with one group per outline.
struct Outline {
  DesignPointList points;
  GroupIndexList groups;

  const tagGROUP_INDEX& Add(std::initializer_list<test::XY> corners, BYTE kind = kGroupPlain) {
    tagGROUP_INDEX group;
    for (const test::XY& c : corners) {
      const POSITION pos = points.AddTail(Pt(c.x, c.y));
      if (group.first == nullptr) group.first = pos;
      group.last = pos;
    }
    group.flags = WORD(kind << 8);
    groups.AddTail(group);
    return groups.GetTail();
  }
};

TEST(DirectionTatamiContours, NearDuplicatesCollapseIntoTheLaterPoint) {
  struct Case {
    const char* what;
    std::initializer_list<test::XY> in;
    std::vector<test::XY> out;
  };
  const Case cases[] = {
      {"closer than 0.02 in x and y",
       {{0, 0}, {10, 0}, {10.019, -0.019}, {20, 0}},
       {{0, 0}, {10.019, -0.019}, {20, 0}}},
      {"0.02 apart in x", {{0, 0}, {0.5, 0}, {0.52, 0}, {20, 0}}, {{0, 0}, {0.5, 0}, {0.52, 0}, {20, 0}}},
      {"0.02 apart in y", {{0, 0}, {10, 0}, {10, 0.02}}, {{0, 0}, {10, 0}, {10, 0.02}}},
      // Each point is compared with the one kept before it, so a creeping run ends in its last point.
      {"a run", {{0, 0}, {0.015, 0}, {0.03, 0}, {0.045, 0}, {5, 5}}, {{0.045, 0}, {5, 5}}},
  };
  for (const Case& c : cases) {
    DesignPointList list = test::Polyline(c.in);
    RemoveNearDuplicatePoints(list);
    const std::vector<tagsu_dPOINT> got = test::Items(list);
    ASSERT_EQ(got.size(), c.out.size()) << c.what;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].x, c.out[i].x) << c.what;
      EXPECT_EQ(got[i].y, c.out[i].y) << c.what;
    }
  }
}

TEST(DirectionTatamiContours, AnchorsAreTheEndsAndTheTurningPoints) {
  struct Case {
    const char* what;
    std::initializer_list<test::XY> contour;
    std::vector<BYTE> flags;
  };
  const Case cases[] = {
      // Mid-edge points of a diamond are not anchors; its four extremes are.
      {"diamond", {{0, 50}, {25, 25}, {50, 0}, {100, 50}, {75, 75}, {50, 100}, {0, 50}}, {1, 0, 1, 1, 0, 1, 1}},
      // Of each run along an axis only one vertex counts as the turn.
      {"square with side points",
       {{0, 0}, {50, 0}, {100, 0}, {100, 50}, {100, 100}, {0, 100}, {0, 0}},
       {1, 1, 0, 0, 0, 1, 1}},
      // A vertex within 0.02 of the one kept before it is passed over.
      {"near repeat", {{0, 50}, {50, 0}, {50.01, 0.01}, {100, 50}, {0, 50}}, {1, 1, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    TatamiVertexSequence s;
    AppendTatamiContour(test::Polyline(c.contour), 3, s);
    EXPECT_EQ(FlagsOf(s), c.flags) << c.what;
    EXPECT_EQ(ContoursOf(s), std::vector<SHORT>(c.flags.size(), 3)) << c.what;
  }
}

TEST(DirectionTatamiContours, EveryRegionGroupIsAClosedContourOfItsOwn) {
  Outline o;
  o.Add({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  o.Add({{40, 40}, {60, 40}, {50, 60}}, kGroupFromShaping);
  std::vector<const tagGROUP_INDEX*> groups;
  for (const tagGROUP_INDEX& g : o.groups) groups.push_back(&g);

  TatamiVertexSequence s;
  PointExtent box;
  BuildRegionTatamiContours(o.points, groups, s, box);

  // Flattened straight pieces bring both ends; the repeats collapse, and the first point closes each contour.
  ASSERT_EQ(s.vertices.GetSize(), 9);
  EXPECT_EQ(ContoursOf(s), (std::vector<SHORT>{0, 0, 0, 0, 0, 1, 1, 1, 1}));
  const std::vector<BYTE> flags = FlagsOf(s);
  EXPECT_EQ(flags[0], 1);
  EXPECT_EQ(flags[4], 1);
  EXPECT_EQ(flags[5], 1);  // the second contour's ends are anchors of their own
  EXPECT_EQ(flags[8], 1);
  EXPECT_EQ(s.vertices[4].x, 0);
  EXPECT_EQ(s.vertices[4].y, 0);
  EXPECT_EQ(s.vertices[8].x, 40);
  EXPECT_EQ(s.vertices[8].y, 40);
  EXPECT_EQ(box.minX, 0);
  EXPECT_EQ(box.maxY, 100);
  EXPECT_EQ(box.LongerSide(), 100);
}

TEST(DirectionTatamiContours, TheColumnOutlineJoinsTheRailsAtTheEnds) {
  Outline o;
  const tagGROUP_INDEX& first = o.Add({{0, 0}, {100, 0}});
  const tagGROUP_INDEX& second = o.Add({{0, 40}, {100, 40}});

  TatamiVertexSequence s;
  PointExtent box;
  CRgn inside;
  BuildColumnTatamiContour(o.points, first, &second, s, box, inside);

  const std::vector<test::XY> expected = {{0, 0}, {100, 0}, {100, 40}, {0, 40}, {0, 0}};
  ASSERT_EQ(s.vertices.GetSize(), INT_PTR(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(s.vertices[INT_PTR(i)].x, expected[i].x);
    EXPECT_EQ(s.vertices[INT_PTR(i)].y, expected[i].y);
  }
  EXPECT_EQ(ContoursOf(s), std::vector<SHORT>(5, 0));
  EXPECT_EQ(box.LongerSide(), 100);
  ASSERT_NE(inside.GetSafeHandle(), nullptr);
  EXPECT_TRUE(inside.PtInRegion(50, 20));
  EXPECT_FALSE(inside.PtInRegion(50, 60));
  EXPECT_FALSE(inside.PtInRegion(-5, 20));
}

TEST(DirectionTatamiContours, AColumnOfOneRailIsThatRailClosed) {
  Outline o;
  const tagGROUP_INDEX& rail = o.Add({{0, 0}, {100, 0}, {50, 50}});
  TatamiVertexSequence s;
  PointExtent box;
  CRgn inside;
  BuildColumnTatamiContour(o.points, rail, nullptr, s, box, inside);
  ASSERT_EQ(s.vertices.GetSize(), 4);
  EXPECT_EQ(s.vertices[3].x, 0);
  EXPECT_TRUE(inside.PtInRegion(50, 20));
}

TEST(DirectionTatamiContours, AColumnOutlineWithNoPointsIsRefused) {
  Outline o;
  const tagGROUP_INDEX& rail = o.Add({{0, 0}, {100, 0}}, kGroupPlain);
  for (tagsu_dPOINT& p : o.points) p.kind = kPointIgnored;  // pieces without a polyline
  TatamiVertexSequence s;
  PointExtent box;
  CRgn inside;
  EXPECT_THROW(BuildColumnTatamiContour(o.points, rail, nullptr, s, box, inside), CInvalidArgException);
  EXPECT_EQ(s.vertices.GetSize(), 0);
}

TEST(DirectionTatamiContours, TheDirectionLineReachesBeyondTheOutlineByItsLongerSide) {
  PointExtent box;
  box.Add(Pt(0, 0));
  box.Add(Pt(100, 40));
  for (const auto& line : {test::Polyline({{0, 50}, {100, 50}}), test::Polyline({{0, 50}, {50, 50}, {100, 50}})}) {
    DesignPointList out;
    out.AddTail(Pt(7, 7));  // replaced
    PrepareTatamiDirectionLine(line, box, out);
    ASSERT_GE(out.GetCount(), 2);
    EXPECT_DOUBLE_EQ(out.GetHead().x, -100);
    EXPECT_DOUBLE_EQ(out.GetHead().y, 50);
    EXPECT_EQ(out.GetTail().y, 50);
    EXPECT_GE(out.GetTail().x, 200);
  }
  // A line that cleans up to one point stays as it is.
  DesignPointList out;
  PrepareTatamiDirectionLine(test::Polyline({{5, 5}, {5.01, 5.01}}), box, out);
  ASSERT_EQ(out.GetCount(), 1);
  EXPECT_EQ(out.GetHead().x, 5.01);
}

}  // namespace
}  // namespace kuv
