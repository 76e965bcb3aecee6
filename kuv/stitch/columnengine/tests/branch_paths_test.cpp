#include "kuv/stitch/columnengine/branch_paths.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/tests/running_test_points.h"

namespace kuv::columnengine {
namespace {

using test::Pt;
using test::XY;

// A branched path on a 10-unit grid, sewn with 1 mm stitches so that every grid point becomes a stitch.
struct Tree {
  DesignPointList points;
  tagGroupParamBlock geometry;
  tagStitchParamBlock params;
  std::vector<POSITION> groups;

  Tree() { params.m_Run.m_dLength = 1.0; }

  // Adds a branch over the points; a side branch hangs at point `at` (0-based) of branch `parent`.
  void Branch(std::initializer_list<XY> xy, bool closed = false, int parent = -1, int at = 0) {
    tagGROUP_INDEX group;
    for (const XY& p : xy) {
      const POSITION pos = points.AddTail(Pt(p.x, p.y));
      if (group.first == nullptr) group.first = pos;
      group.last = pos;
    }
    group.flags = WORD((closed ? 1 : 0) | (kGroupReference << 8));
    auto* link = new tagBranchLink;
    if (parent >= 0) {
      link->group = groups[parent];
      POSITION junction = geometry.m_GroupInfo.GetAt(groups[parent]).first;
      for (int i = 0; i < at; ++i) points.GetNext(junction);
      link->point = junction;
    }
    group.attached = link;
    groups.push_back(geometry.m_GroupInfo.AddTail(group));
  }

  std::vector<XY> Sew(XY start, XY end) {
    geometry.m_Points[kGeometryStartPointSlot] = Pt(start.x, start.y);
    geometry.m_Points[kGeometryEndPointSlot] = Pt(end.x, end.y);
    StitchPointList stitches;
    GenerateStitchesKind10(geometry, stitches, points, params);
    for (const tagSTITCH_PT& s : stitches) EXPECT_EQ(s.angle, kStitchAngleUnset);
    return test::PointsOf(stitches);
  }
};

void ExpectRoute(const std::vector<XY>& actual, const std::vector<XY>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "at " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "at " << i;
  }
}

TEST(BranchPaths, OneOpenPathFromItsFirstToItsLastPointIsOneRunningLine) {
  Tree tree;
  tree.Branch({{0, 0}, {30, 0}});
  ExpectRoute(tree.Sew({0, 0}, {30, 0}), {{0, 0}, {10, 0}, {20, 0}, {30, 0}});
}

TEST(BranchPaths, PassesThreeToNineRepeatEveryStitchBackAndForth) {
  for (const BYTE passes : {2, 3, 4, 11}) {
    Tree tree;
    tree.params.m_Run.m_byBackForthCount = passes;
    tree.Branch({{0, 0}, {20, 0}});
    const std::vector<XY> route = tree.Sew({0, 0}, {20, 0});
    if (passes == 3) {
      ExpectRoute(route, {{0, 0}, {10, 0}, {0, 0}, {10, 0}, {20, 0}, {10, 0}, {20, 0}});
    } else {
      ExpectRoute(route, {{0, 0}, {10, 0}, {20, 0}});
    }
  }
}

TEST(BranchPaths, ASideBranchOffTheRouteGoesOutToItsTipAndBack) {
  Tree tree;
  tree.Branch({{0, 0}, {20, 0}, {40, 0}});
  tree.Branch({{20, 0}, {20, 20}}, false, 0, 1);
  ExpectRoute(tree.Sew({0, 0}, {40, 0}),
              {{0, 0}, {10, 0}, {20, 0}, {20, 10}, {20, 20}, {20, 10}, {20, 0}, {30, 0}, {40, 0}});
}

TEST(BranchPaths, AClosedBranchEndsOnItsFirstPointWithoutWalkingBack) {
  Tree tree;
  tree.Branch({{0, 0}, {20, 0}, {40, 0}});
  tree.Branch({{20, 0}, {20, 10}, {30, 10}, {30, 0}}, true, 0, 1);
  ExpectRoute(tree.Sew({0, 0}, {40, 0}),
              {{0, 0}, {10, 0}, {20, 0}, {20, 10}, {30, 10}, {30, 0}, {20, 0}, {30, 0}, {40, 0}});
}

TEST(BranchPaths, AStartOnASideBranchRunsToItsTipAndBackPastTheStartFirst) {
  Tree tree;
  tree.Branch({{0, 0}, {20, 0}, {40, 0}});
  tree.Branch({{20, 0}, {20, 20}, {20, 40}}, false, 0, 1);
  ExpectRoute(tree.Sew({21, 19}, {40, 0}), {{20, 20},
                                            {20, 30},
                                            {20, 40},
                                            {20, 30},
                                            {20, 20},
                                            {20, 10},
                                            {20, 0},
                                            {10, 0},
                                            {0, 0},
                                            {10, 0},
                                            {20, 0},
                                            {30, 0},
                                            {40, 0}});
}

TEST(BranchPaths, AnEndOnASideBranchLeavesTheMainPathAtItsJunction) {
  Tree tree;
  tree.params.m_Run.m_byBackForthCount = 3;
  tree.Branch({{0, 0}, {20, 0}, {40, 0}});
  tree.Branch({{20, 0}, {20, 10}}, false, 0, 1);
  // Towards the end: the main path (repeated) to its end, back to the junction, then the branch (repeated).
  ExpectRoute(tree.Sew({0, 0}, {20, 10}), {{0, 0},
                                           {10, 0},
                                           {0, 0},
                                           {10, 0},
                                           {20, 0},
                                           {10, 0},
                                           {20, 0},
                                           {30, 0},
                                           {20, 0},
                                           {30, 0},
                                           {40, 0},
                                           {30, 0},
                                           {40, 0},
                                           {30, 0},
                                           {20, 0},
                                           {20, 10},
                                           {20, 0},
                                           {20, 10}});
}

TEST(BranchPaths, ARouteWithinASideBranchSewsTheBranchesAboveItFromItsJunction) {
  Tree tree;
  tree.Branch({{0, 0}, {20, 0}, {40, 0}});
  tree.Branch({{20, 0}, {20, 20}, {20, 40}}, false, 0, 1);
  ExpectRoute(tree.Sew({20, 20}, {20, 40}), {{20, 20},
                                             {20, 10},
                                             {20, 0},
                                             {30, 0},
                                             {40, 0},
                                             {30, 0},
                                             {20, 0},
                                             {10, 0},
                                             {0, 0},
                                             {10, 0},
                                             {20, 0},
                                             {20, 10},
                                             {20, 20},
                                             {20, 30},
                                             {20, 40}});
}

TEST(BranchPaths, AClosedMeetingBranchIsSewnOnceRoundThenTheShorterWayToTheEnd) {
  Tree tree;
  tree.Branch({{0, 0}, {20, 0}, {20, 20}, {0, 20}}, true);
  ExpectRoute(
      tree.Sew({20, 0}, {0, 10}),
      {{20, 0}, {20, 10}, {20, 20}, {10, 20}, {0, 20}, {0, 10}, {0, 0}, {10, 0}, {20, 0}, {10, 0}, {0, 0}, {0, 10}});
}

TEST(BranchPaths, OfEquallyNearPointsTheFirstMetIsTaken) {
  Tree tree;
  tree.Branch({{0, 0}, {20, 0}});
  ExpectRoute(tree.Sew({5, 0}, {20, 0}), {{0, 0}, {10, 0}, {20, 0}});
  Tree twins;
  twins.Branch({{0, 0}, {20, 0}, {40, 0}});
  twins.Branch({{20, 0}, {20, 20}}, false, 0, 1);
  twins.Branch({{40, 0}, {40, 20}}, false, 0, 2);
  // (20, 20) and (40, 20) are equally near the start: the earlier branch's tip is taken.
  const std::vector<XY> route = twins.Sew({30, 20}, {0, 0});
  ASSERT_FALSE(route.empty());
  EXPECT_EQ(route.front().x, 20);
  EXPECT_EQ(route.front().y, 20);
}

TEST(BranchPaths, ABranchHungInsideItselfIsSewnOnce) {
  Tree tree;
  tree.Branch({{0, 0}, {20, 0}});
  tree.Branch({{0, 0}, {0, 20}}, false, 0, 0);
  // Re-hang the side branch at its own tip, as a damaged file might.
  auto* link = static_cast<tagBranchLink*>(tree.geometry.m_GroupInfo.GetAt(tree.groups[1]).attached);
  link->point = tree.geometry.m_GroupInfo.GetAt(tree.groups[1]).last;
  const std::vector<XY> route = tree.Sew({0, 20}, {20, 0});
  ASSERT_FALSE(route.empty());
  EXPECT_LT(route.size(), 20u);
  EXPECT_EQ(route.back().x, 20);
}

TEST(BranchPaths, EmptyInputOrAStitchLengthThatIsNotPositiveMakesNoStitches) {
  Tree noGroups;
  noGroups.points.AddTail(Pt(0, 0));
  EXPECT_TRUE(noGroups.Sew({0, 0}, {0, 0}).empty());
  for (const double length : {0.0, -1.0}) {
    Tree tree;
    tree.params.m_Run.m_dLength = length;
    tree.Branch({{0, 0}, {30, 0}});
    EXPECT_TRUE(tree.Sew({0, 0}, {30, 0}).empty()) << length;
  }
}

}  // namespace
}  // namespace kuv::columnengine
