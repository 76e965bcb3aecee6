#include "kuv/geometry/shaping/knife_crossings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/model/editstate.h"

namespace kuv {
namespace {

using test::PathOf;
using test::Polyline;
using test::XY;

void SetKnife(tagDocEditState& state, std::initializer_list<XY> points) {
  state.m_CutPath = Polyline(points);
  state.m_KnifeBox[0] = {1e9, 1e9};
  state.m_KnifeBox[1] = {-1e9, -1e9};
  for (const XY& p : points) {
    state.m_KnifeBox[0] = {std::min(state.m_KnifeBox[0].x, p.x), std::min(state.m_KnifeBox[0].y, p.y)};
    state.m_KnifeBox[1] = {std::max(state.m_KnifeBox[1].x, p.x), std::max(state.m_KnifeBox[1].y, p.y)};
  }
}

template <class T>
std::vector<T> Items(const CList<T, T>& list) {
  return {list.begin(), list.end()};
}

TEST(KnifeCutOutline, OneCrossingGoesBetweenTheSegmentsEndsAndTheLastPointIsMarked) {
  tagDocEditState state;
  SetKnife(state, {{5, -5}, {5, 5}});
  const DesignPointList outline = PathOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  DesignPointList out;
  KnifeFlagList flags;
  KnifePointList knifePoints;
  EXPECT_EQ(KnifeCutOutline(outline, flags, state, out, 3, &knifePoints), 1);

  const std::vector<tagsu_dPOINT> points = Items(out);
  ASSERT_EQ(points.size(), 5u);  // the shared vertex comes once per piece
  EXPECT_EQ(points[1].x, 5);
  EXPECT_EQ(points[1].y, 0);
  EXPECT_EQ(points[1].kind, 0);
  EXPECT_EQ(Items(flags), (std::vector<BYTE>{1, 2, 0, 0, 2}));
  const std::vector<tagKnifePoint> marks = Items(knifePoints);
  ASSERT_EQ(marks.size(), 5u);
  EXPECT_EQ(marks[0].kind, 1);
  EXPECT_EQ(marks[1].kind, 3);
  EXPECT_EQ(marks[1].x, 5);
  EXPECT_EQ(marks[1].knifeStart, 0);
  EXPECT_EQ(marks[1].knifeEnd, 1);
  EXPECT_EQ(marks[2].knifeStart, -1);
  EXPECT_EQ(marks[4].kind, 2);

  // A rectangle marks the point before the last as a first point instead.
  DesignPointList rectangleOut;
  KnifeFlagList rectangleFlags;
  KnifePointList rectangleMarks;
  KnifeCutOutline(outline, rectangleFlags, state, rectangleOut, 2, &rectangleMarks);
  EXPECT_EQ(Items(rectangleFlags), (std::vector<BYTE>{1, 2, 0, 1, 0}));
  EXPECT_EQ(Items(rectangleMarks)[3].kind, 1);
}

TEST(KnifeCutOutline, PiecesOutsideTheKnifeBoxAreNotTested) {
  tagDocEditState state;
  SetKnife(state, {{5, -5}, {5, 5}});
  state.m_KnifeBox[0] = {20, 20};
  state.m_KnifeBox[1] = {30, 30};
  DesignPointList out;
  KnifeFlagList flags;
  EXPECT_EQ(KnifeCutOutline(PathOf({{0, 0, 0}, {10, 0, 0}}), flags, state, out, 3, nullptr), 0);
  EXPECT_EQ(out.GetCount(), 2);
  EXPECT_EQ(Items(flags), (std::vector<BYTE>{1, 2}));
}

TEST(KnifeCutOutline, CurveRunStartsAtItsOwnFirstPoint) {
  tagDocEditState state;
  SetKnife(state, {{100, 100}, {101, 101}});
  const DesignPointList outline = PathOf({{0, 0, 0}, {10, 5, kPointSpline}, {20, 0, 0}});
  DesignPointList out;
  KnifeFlagList flags;
  KnifeCutOutline(outline, flags, state, out, 3, nullptr);
  ASSERT_GT(out.GetCount(), 3);
  EXPECT_EQ(out.GetHead().x, 0);
  EXPECT_EQ(out.GetHead().y, 0);
}

TEST(KnifeCutStitches, OnlyTheLowerNumberedKnifeSegmentCutsAStitch) {
  tagDocEditState state;
  // Segment 0 crosses the stitch at x = 6, segment 1 at x = 4.5 (earlier along the stitch).
  SetKnife(state, {{6, -5}, {6, 5}, {3, -5}});
  StitchPointList stitches;
  tagSTITCH_PT s;
  s.funcCode = 7;
  stitches.AddTail(s);
  s.x = 10;
  stitches.AddTail(s);
  StitchPointList out;
  KnifeFlagList flags;
  EXPECT_EQ(KnifeCutStitches(stitches, state, out, flags), 1);
  const std::vector<tagSTITCH_PT> points = Items(out);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[1].x, 6);
  EXPECT_EQ(points[1].funcCode, 0);
  EXPECT_EQ(points[1].angle, kStitchAngleUnset);
  EXPECT_EQ(points[2].funcCode, 7);
  EXPECT_EQ(Items(flags), (std::vector<BYTE>{1, 2, 2}));
}

TEST(KnifeCrossingsOfOutline, OrderedAlongTheOutlineThenByKnifeSegment) {
  tagDocEditState state;
  SetKnife(state, {{5, -5}, {5, 15}, {-5, -5}});
  const DesignPointList square = PathOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  CArray<tagsu_dPOINT, tagsu_dPOINT> crossings;
  CArray<POSITION, POSITION> positions;
  KnifeCrossingsOfOutline(crossings, positions, square, state);
  ASSERT_EQ(crossings.GetSize(), 4);
  const std::vector<XY> expected = {{5, 0}, {5, 10}, {2.5, 10}, {0, 5}};
  const std::vector<int> pieces = {0, 2, 2, 3};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(crossings[i].x, expected[i].x) << i;
    EXPECT_DOUBLE_EQ(crossings[i].y, expected[i].y) << i;
    POSITION at = square.GetHeadPosition();
    for (int k = 0; k < pieces[i]; ++k) square.GetNext(at);
    EXPECT_EQ(positions[i], at) << i;
  }
}

}  // namespace
}  // namespace kuv
