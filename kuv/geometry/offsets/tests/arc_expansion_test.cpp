#include "kuv/geometry/offsets/arc_expansion.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

tagGROUP_INFO WholePath(const DesignPointList& path, BYTE closed) {
  tagGROUP_INFO group;
  group.first = path.GetHeadPosition();
  group.last = path.GetTailPosition();
  group.flags = closed;
  return group;
}

std::vector<int> Kinds(const DesignPointList& path) {
  std::vector<int> kinds;
  for (const tagsu_dPOINT& p : path) kinds.push_back(p.kind);
  return kinds;
}

// The ellipse through (-10, 0) and (10, 0) with the half-axis up to (0, 5).
DesignPointList Ellipse() {
  DesignPointList path;
  path.AddTail(Pt(-10, 0, kPointEllipse));
  path.AddTail(Pt(0, 5, kPointEllipseBox));
  path.AddTail(Pt(10, 0, kPointLine));
  return path;
}

TEST(ExpandArcAndEllipsePoints, EllipseInAnOpenGroupEndsInACopyOfItsStart) {
  DesignPointList path = Ellipse();
  GroupIndexList groups;
  groups.AddTail(WholePath(path, 0));
  ExpandArcAndEllipsePoints(path, groups);
  EXPECT_EQ(Kinds(path), (std::vector<int>{1, 3, 3, 2, 3, 3, 2, 3, 3, 2, 3, 3, 0}));
  EXPECT_EQ(path.GetTail().x, -10);
  EXPECT_EQ(path.GetTail().y, 0);
  // The group's end nodes are still its ends.
  EXPECT_EQ(groups.GetHead().first, path.GetHeadPosition());
  EXPECT_EQ(groups.GetHead().last, path.GetTailPosition());
}

TEST(ExpandArcAndEllipsePoints, EllipseInAClosedGroupClosesThroughTheWrap) {
  DesignPointList path = Ellipse();
  GroupIndexList groups;
  groups.AddTail(WholePath(path, 1));
  ExpandArcAndEllipsePoints(path, groups);
  EXPECT_EQ(Kinds(path), (std::vector<int>{1, 3, 3, 2, 3, 3, 2, 3, 3, 2, 3, 3}));
  EXPECT_EQ(path.GetHead().x, -10);
  EXPECT_EQ(groups.GetHead().last, path.GetTailPosition());
}

TEST(ExpandArcAndEllipsePoints, ArcInsideAGroupBecomesTwoBezierPieces) {
  DesignPointList path;
  path.AddTail(Pt(-20, 0, kPointLine));
  path.AddTail(Pt(-10, 0, kPointArcStart));
  path.AddTail(Pt(0, 10, kPointArcMiddle));
  path.AddTail(Pt(10, 0, kPointLine, 1));
  GroupIndexList groups;
  groups.AddTail(WholePath(path, 0));
  ExpandArcAndEllipsePoints(path, groups);
  EXPECT_EQ(Kinds(path), (std::vector<int>{0, 1, 3, 3, 2, 3, 3, 0}));
  // The arc's middle stays on the curve and its end keeps its own record.
  const tagsu_dPOINT& middle = path.GetAt(path.FindIndex(4));
  EXPECT_NEAR(middle.x, 0, 1e-9);
  EXPECT_NEAR(middle.y, 10, 1e-9);
  EXPECT_EQ(path.GetTail().mark, 1);
}

TEST(ExpandArcAndEllipsePoints, ArcCutOffByTheGroupEnd) {
  // Open: the arc start becomes a straight piece and keeps its other bytes.
  DesignPointList open;
  open.AddTail(Pt(0, 0, kPointLine));
  open.AddTail(Pt(10, 0, kPointArcStart, 1));
  open.AddTail(Pt(20, 10, kPointArcMiddle));
  GroupIndexList openGroups;
  openGroups.AddTail(WholePath(open, 0));
  ExpandArcAndEllipsePoints(open, openGroups);
  EXPECT_EQ(Kinds(open), (std::vector<int>{0, 0, 5}));
  EXPECT_EQ(open.GetAt(open.FindIndex(1)).mark, 1);

  // Closed: the arc ends on the group's first point; its middle's node stays last with the last control point.
  DesignPointList closed;
  closed.AddTail(Pt(0, 0, kPointLine));
  closed.AddTail(Pt(10, 0, kPointArcStart));
  closed.AddTail(Pt(10, 10, kPointArcMiddle));
  GroupIndexList closedGroups;
  closedGroups.AddTail(WholePath(closed, 1));
  const POSITION last = closed.GetTailPosition();
  ExpandArcAndEllipsePoints(closed, closedGroups);
  EXPECT_EQ(Kinds(closed), (std::vector<int>{0, 1, 3, 3, 2, 3, 3}));
  EXPECT_EQ(closed.GetTailPosition(), last);
  EXPECT_EQ(closed.GetHead().x, 0);
}

TEST(ExpandArcAndEllipsePoints, OtherGroupsAndPointsAreLeftAlone) {
  DesignPointList path = test::Polyline({{0, 0}, {10, 0}, {10, 10}});
  path.GetAt(path.FindIndex(1)).kind = kPointBezier;
  const auto before = test::Items(path);
  GroupIndexList groups;
  groups.AddTail(WholePath(path, 1));
  ExpandArcAndEllipsePoints(path, groups);
  const auto after = test::Items(path);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(after[i].x, before[i].x);
    EXPECT_EQ(after[i].kind, before[i].kind);
  }

  // Only the points inside a group are walked: an ellipse outside every group stays.
  DesignPointList two = test::Polyline({{0, 0}, {5, 0}});
  const DesignPointList ellipse = Ellipse();
  for (const tagsu_dPOINT& p : ellipse) two.AddTail(p);
  GroupIndexList first;
  tagGROUP_INFO group;
  group.first = two.GetHeadPosition();
  group.last = two.FindIndex(1);
  first.AddTail(group);
  ExpandArcAndEllipsePoints(two, first);
  EXPECT_EQ(two.GetCount(), 5);
}

}  // namespace
}  // namespace kuv
