#include "kuv/geometry/shaping/knife_cut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

// A square of side 100 followed by the two cut points.
DesignPointList SquareWithCuts(tagsu_dPOINT c1, tagsu_dPOINT c2) {
  DesignPointList path;
  for (const tagsu_dPOINT& p : {Pt(0, 0), Pt(100, 0), Pt(100, 100), Pt(0, 100), c1, c2}) path.AddTail(p);
  return path;
}

// The two outlines written, by their groups.
std::vector<std::vector<tagsu_dPOINT>> Outlines(const DesignPointList& result, const GroupIndexList& groups) {
  std::vector<std::vector<tagsu_dPOINT>> outlines;
  for (const tagGROUP_INFO& g : groups) {
    EXPECT_EQ(g.flags, 1);
    std::vector<tagsu_dPOINT> points;
    for (POSITION at = g.first; at != nullptr;) {
      const POSITION here = at;
      points.push_back(result.GetNext(at));
      if (here == g.last) break;
    }
    outlines.push_back(points);
  }
  return outlines;
}

int CountAt(const std::vector<tagsu_dPOINT>& points, double x, double y) {
  return int(std::count_if(points.begin(), points.end(), [&](const tagsu_dPOINT& p) { return p.x == x && p.y == y; }));
}

TEST(SplitClosedContourByChord, RefusedCutsWriteNothing) {
  struct Case {
    const char* what;
    tagsu_dPOINT c1, c2;
  } cases[] = {
      {"both on one side", Pt(20, 0), Pt(80, 0)},
      {"chord shorter than 3", Pt(50, 0), Pt(50, 2.9)},
      {"a cut point on no piece", Pt(50, 0), Pt(50, 50)},
  };
  for (const Case& c : cases) {
    DesignPointList path = SquareWithCuts(c.c1, c.c2);
    DesignPointList result;
    result.AddTail(Pt(7, 7));
    GroupIndexList groups, resultGroups;
    EXPECT_EQ(SplitClosedContourByChord(path, groups, result, resultGroups), -1) << c.what;
    EXPECT_EQ(result.GetCount(), 1) << c.what;
    EXPECT_TRUE(resultGroups.IsEmpty()) << c.what;
  }
}

TEST(SplitClosedContourByChord, TwoSidesOfASquareGiveTwoOutlinesSharingTheChord) {
  struct Case {
    tagsu_dPOINT c1, c2;
    std::size_t firstSize, secondSize;
  } cases[] = {
      {Pt(50, 0), Pt(50, 100), 4, 4},  // two quadrilaterals
      {Pt(50, 0), Pt(100, 50), 5, 3},  // a pentagon and a triangle
      {Pt(0, 50), Pt(50, 0), 3, 5},    // the cut points in the other order
  };
  for (const Case& c : cases) {
    DesignPointList path = SquareWithCuts(c.c1, c.c2);
    DesignPointList result;
    GroupIndexList groups, resultGroups;
    ASSERT_EQ(SplitClosedContourByChord(path, groups, result, resultGroups), 0);
    const auto outlines = Outlines(result, resultGroups);
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[0].size(), c.firstSize);
    EXPECT_EQ(outlines[1].size(), c.secondSize);
    EXPECT_EQ(outlines[0].size() + outlines[1].size(), std::size_t(result.GetCount()));
    for (const auto& outline : outlines) {
      EXPECT_EQ(CountAt(outline, c.c1.x, c.c1.y), 1);
      EXPECT_EQ(CountAt(outline, c.c2.x, c.c2.y), 1);
    }
  }
}

TEST(SplitClosedContourByChord, ChordOfThreeIsTheShortestAccepted) {
  for (const double height : {2.9, 3.0}) {
    DesignPointList path;
    for (const tagsu_dPOINT& p : {Pt(0, 0), Pt(100, 0), Pt(100, height), Pt(0, height), Pt(50, 0), Pt(50, height)}) {
      path.AddTail(p);
    }
    DesignPointList result;
    GroupIndexList groups, resultGroups;
    EXPECT_EQ(SplitClosedContourByChord(path, groups, result, resultGroups), height < 3 ? -1 : 0) << height;
  }
}

TEST(SplitClosedContourByChord, CutAtAVertexReachesBothOutlinesOnce) {
  DesignPointList path = SquareWithCuts(Pt(100, 0), Pt(0, 50));
  DesignPointList result;
  GroupIndexList groups, resultGroups;
  ASSERT_EQ(SplitClosedContourByChord(path, groups, result, resultGroups), 0);
  const auto outlines = Outlines(result, resultGroups);
  ASSERT_EQ(outlines.size(), 2u);
  for (const auto& outline : outlines) {
    EXPECT_EQ(CountAt(outline, 100, 0), 1);
    EXPECT_EQ(CountAt(outline, 0, 50), 1);
  }
  EXPECT_EQ(outlines[0].size(), 3u);  // (0, 0), the vertex, the other cut point
  EXPECT_EQ(outlines[1].size(), 4u);
}

TEST(SplitClosedContourByChord, CutNearABezierEndMovesToThatEnd) {
  // The bottom side bulges down as a Bezier from (0, 0) to (100, 0).
  DesignPointList path;
  for (const tagsu_dPOINT& p : {Pt(0, 0, kPointBezier), Pt(30, -40, kPointBezierControl),
                                Pt(70, -40, kPointBezierControl), Pt(100, 0), Pt(100, 100), Pt(0, 100),
                                Pt(99.2, -1.05), Pt(50, 100)}) {
    path.AddTail(p);
  }
  DesignPointList result;
  GroupIndexList groups, resultGroups;
  ASSERT_EQ(SplitClosedContourByChord(path, groups, result, resultGroups), 0);
  const auto outlines = Outlines(result, resultGroups);
  ASSERT_EQ(outlines.size(), 2u);
  // The curve stands whole in one outline, the cut made at its end (100, 0), which both outlines hold.
  const std::vector<tagsu_dPOINT>& curved = outlines[0];
  ASSERT_GE(curved.size(), 4u);
  EXPECT_EQ(curved[0].kind, kPointBezier);
  EXPECT_DOUBLE_EQ(curved[1].x, 30);
  EXPECT_DOUBLE_EQ(curved[2].x, 70);
  EXPECT_DOUBLE_EQ(curved[3].x, 100);
  EXPECT_EQ(curved[3].kind, kPointLine);
  EXPECT_EQ(CountAt(outlines[1], 100, 0), 1);
  EXPECT_EQ(CountAt(curved, 99.2, -1.05), 0);
  EXPECT_EQ(CountAt(outlines[0], 50, 100) + CountAt(outlines[1], 50, 100), 2);
  EXPECT_EQ(result.GetCount(), 9);  // no split points added
}

}  // namespace
}  // namespace kuv
