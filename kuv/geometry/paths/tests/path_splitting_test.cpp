#include "kuv/geometry/paths/path_splitting.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "platform/base/exceptions.h"

namespace kuv {
namespace {

using test::Outline;
using test::Pt;
using XYList = std::vector<std::pair<double, double>>;


XYList XYs(const DesignPointList& list) {
  XYList xy;
  for (const tagsu_dPOINT& p : list) xy.emplace_back(p.x, p.y);
  return xy;
}

DesignPointList Square() { return Outline({Pt(0, 0), Pt(10, 0), Pt(10, 10), Pt(0, 10), Pt(0, 0)}); }

DesignPointList BezierGroup() {
  return Outline({Pt(0, 0, kPointBezier), Pt(0, 13, kPointBezierControl), Pt(13, 13, kPointBezierControl),
               Pt(13, 0)});
}

TEST(JoinControlPaths, EachModeOrdersTheTwoPaths) {
  const tagsu_dPOINT a = Pt(1, 0), b = Pt(2, 0), c = Pt(3, 0), d = Pt(4, 0);
  struct Case {
    BYTE mode;
    XYList expected;
  };
  for (const Case& k : {Case{1, {{2, 0}, {1, 0}, {3, 0}, {4, 0}}}, Case{2, {{3, 0}, {4, 0}, {1, 0}, {2, 0}}},
                        Case{3, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}}, Case{4, {{1, 0}, {2, 0}, {4, 0}, {3, 0}}},
                        Case{0, {{1, 0}, {2, 0}}}}) {
    DesignPointList first = Outline({a, b});
    JoinControlPaths(first, Outline({c, d}), k.mode);
    EXPECT_EQ(XYs(first), k.expected) << int(k.mode);
  }
  DesignPointList self = Outline({a, b});
  JoinControlPaths(self, self, 3);
  EXPECT_EQ(self.GetCount(), 4);
}

TEST(JoinControlPaths, AReversedPathWithABezierIsFlattenedFirst) {
  DesignPointList first = Outline({Pt(0, 0)});
  JoinControlPaths(first, BezierGroup(), 4);
  // The Bezier's flattened (and, where the fit gives nothing, plainly flattened) points, reversed after (0, 0).
  ASSERT_GT(first.GetCount(), 3);
  for (const tagsu_dPOINT& p : first) EXPECT_NE(p.kind, kPointBezierControl);
  POSITION pos = first.GetHeadPosition();
  first.GetNext(pos);
  EXPECT_NEAR(first.GetAt(pos).x, 13, 1e-6);  // the Bezier's end comes first
  EXPECT_NEAR(first.GetTail().x, 0, 1e-6);
}

TEST(SplitOutlineAtIndices, OrdinalsOfZeroOrBeyondTheOutlineDoNothing) {
  DesignPointList first = Outline({Pt(7, 7)});
  DesignPointList second;
  const DividingLineList none;
  for (const auto& [start, end] : {std::pair<WORD, WORD>{0, 2}, {2, 0}, {1, 6}, {6, 1}}) {
    SplitOutlineAtIndices(start, none, Square(), first, second, end);
    EXPECT_EQ(first.GetCount(), 1) << start << " " << end;
    EXPECT_TRUE(second.IsEmpty());
  }
}

TEST(SplitOutlineAtIndices, AClosedOutlineBecomesTwoRunsBetweenTheMarks) {
  DesignPointList first;
  DesignPointList second;
  SplitOutlineAtIndices(1, DividingLineList(), Square(), first, second, 3);
  EXPECT_EQ(XYs(first), (XYList{{10, 10}, {10, 10}, {10, 0}, {10, 0}, {0, 0}}));
  EXPECT_EQ(XYs(second), (XYList{{0, 10}, {0, 0}, {0, 0}, {0, 0}}));

  first.RemoveAll();
  second.RemoveAll();
  SplitOutlineAtIndices(3, DividingLineList(), Square(), first, second, 1);  // end before start
  EXPECT_EQ(XYs(first), (XYList{{0, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}}));
  EXPECT_EQ(XYs(second), (XYList{{0, 10}}));
}

TEST(SplitOutlineAtIndices, ABezierGroupAtTheEndMarkIsDividedBetweenTheRuns) {
  const DesignPointList outline = Outline({Pt(0, 0), Pt(20, 0, kPointBezier), Pt(20, 13, kPointBezierControl),
                                        Pt(33, 13, kPointBezierControl), Pt(33, 0), Pt(0, 0)});
  DesignPointList first;
  DesignPointList second;
  SplitOutlineAtIndices(1, DividingLineList(), outline, first, second, 2);
  // The first run starts with the group's first seven points; the second with its last seven, end first.
  ASSERT_GE(first.GetCount(), 7);
  ASSERT_GE(second.GetCount(), 7);
  EXPECT_EQ(first.GetHead().x, 20.0);
  EXPECT_EQ(second.GetHead().x, 33.0);
}

TEST(PathRangeCopies, StraightJointsTwiceBezierGroupsAsFourteenPointsControlsNever) {
  DesignPointList out;
  CopyPathRange(0, out, BezierGroup(), 3, 0);
  ASSERT_EQ(out.GetCount(), 15);
  EXPECT_EQ(XYs(out).front(), (std::pair<double, double>{0, 0}));
  EXPECT_EQ(XYs(out)[13], (std::pair<double, double>{13, 0}));
  EXPECT_EQ(out.GetTail().kind, kPointLine);

  out.RemoveAll();
  CopyPathRange(1, out, Square(), 3, 1);
  EXPECT_EQ(XYs(out), (XYList{{0, 10}, {0, 10}, {10, 10}, {10, 10}, {10, 0}}));
  CopyPathRange(-1, out, Square(), 3, 0);
  EXPECT_EQ(out.GetCount(), 5);
  EXPECT_THROW(CopyPathRange(0, out, Square(), 7, 0), CInvalidArgException);

  // Clamped: the end index is held inside the path, and a line point before two controls and an anchor is a group.
  out.RemoveAll();
  const DesignPointList lineStart = Outline({Pt(0, 0), Pt(0, 13, kPointBezierControl),
                                          Pt(13, 13, kPointBezierControl), Pt(13, 0, kPointBezier)});
  CopyPathRangeClamped(0, lineStart, 9, out, 0);
  EXPECT_EQ(out.GetCount(), 15);
}

TEST(SplitBezierGroupAtCut, HalvesGoBeforeTheHeadsOrAfterTheTails) {
  DesignPointList one = Outline({Pt(100, 100)});
  DesignPointList two = Outline({Pt(200, 200)});
  SplitBezierGroupAtCut(0, one, BezierGroup(), two, 1);
  ASSERT_EQ(one.GetCount(), 8);
  ASSERT_EQ(two.GetCount(), 8);
  EXPECT_EQ(XYs(one).front(), (std::pair<double, double>{0, 0}));
  EXPECT_EQ(XYs(one).back(), (std::pair<double, double>{100, 100}));
  EXPECT_EQ(XYs(two).front(), (std::pair<double, double>{13, 0}));

  SplitBezierGroupAtCut(0, one, BezierGroup(), two, 0);
  EXPECT_EQ(XYs(one)[8], (std::pair<double, double>{0, 0}));
  EXPECT_EQ(XYs(two)[8], (std::pair<double, double>{13, 0}));

  SplitBezierGroupAtCut(1, one, BezierGroup(), two, 0);  // not a group's anchor
  EXPECT_EQ(one.GetCount(), 15);
}

TEST(InsertDividingPoints, LineEndsGoOnTheirSegmentsAndTheMarksMoveUp) {
  DesignPointList outline;
  std::vector<POSITION> at;
  for (int i = 0; i < 6; ++i) at.push_back(outline.AddTail(Pt(i * 10, 0)));
  DividingLineList lines;
  lines.AddTail(DividingLine{at[1], at[4], Pt(15, -1), Pt(45, 1)});
  DesignPointList copy;
  int start = 0;
  int end = 3;
  InsertDividingPoints(copy, outline, end, start, lines);
  EXPECT_EQ(XYs(copy), (XYList{{0, 0}, {10, 0}, {15, -1}, {20, 0}, {30, 0}, {40, 0}, {45, 1}, {50, 0}}));
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 4);

  // Two lines take the effective count down by two: ordinal 5 of six points is beyond it.
  lines.AddTail(DividingLine{at[2], at[3], Pt(25, -1), Pt(35, 1)});
  DesignPointList first;
  DesignPointList second;
  SplitOutlineAtIndices(1, lines, outline, first, second, 5);
  EXPECT_TRUE(first.IsEmpty());
  SplitOutlineAtIndices(1, lines, outline, first, second, 4);
  EXPECT_FALSE(first.IsEmpty());
}

}  // namespace
}  // namespace kuv
