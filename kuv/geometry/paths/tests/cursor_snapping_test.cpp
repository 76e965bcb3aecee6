#include "kuv/geometry/paths/cursor_snapping.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"

namespace kuv {
namespace {

using test::Outline;
using test::Polyline;
using test::Pt;

class GroupedObject : public CDrawObject {
 public:
  explicit GroupedObject(ObjectKind kind) { Kind = INT(kind); }
  DesignPointList* GetOutlineList() override { return &points; }
  DesignPointList* GetInputList() override { return &points; }
  GroupIndexList* GetSecondList() override { return &groups; }

  // A group over the points with the given 0-based indexes.
  void AddGroup(int first, int last, BYTE kind) {
    tagGROUP_INDEX group;
    group.first = points.FindIndex(first);
    group.last = points.FindIndex(last);
    group.flags = WORD(kind << 8);
    groups.AddTail(group);
  }

  DesignPointList points;
  GroupIndexList groups;
};

void AddPolylines(OwnedPointListArray& array, std::initializer_list<DesignPointList> lists) {
  for (const DesignPointList& list : lists) array.Add(new DesignPointList(list));
}

tagDocEditState StateWithCursor(double x, double y) {
  tagDocEditState state;
  state.m_ptCursor = Pt(x, y);
  return state;
}

TEST(IsPointNearSegmentBox, BoxWidenedByTheRadiusExcludesItsEdge) {
  const tagsu_dPOINT a = Pt(0, 0), b = Pt(10, 0);
  EXPECT_EQ(IsPointNearSegmentBox(1, a, b, Pt(5, 0.9)), 1);
  EXPECT_EQ(IsPointNearSegmentBox(1, a, b, Pt(5, 1)), 0);
  EXPECT_EQ(IsPointNearSegmentBox(1, b, a, Pt(-0.9, 0)), 1);
}

TEST(SnapToPolylineFeatures, SwitchesOffLeaveTheCursor) {
  OwnedPointListArray polylines;
  AddPolylines(polylines, {Polyline({{0, 0}, {10, 0}}), Polyline({{0, 5}, {1, 5}}), Polyline({{5, -5}, {5, 5}})});
  tagDocEditState state = StateWithCursor(5.2, 0.3);
  tagsu_dPOINT result = Pt(-1, -1);
  EXPECT_EQ(SnapToPolylineFeatures(polylines, result, nullptr, nullptr, 1.0, state), 0);
  EXPECT_EQ(state.m_ptCursor.x, 5.2);
  EXPECT_EQ(state.m_ptCursor.y, 0.3);
  EXPECT_EQ(result.x, -1);
}

TEST(SnapToPolylineFeatures, CrossingOfPolylinesTwoPlacesApartTakesTheCursor) {
  OwnedPointListArray polylines;
  // 0 and 1 cross at (2, 0) but are neighbours in the array; 0 and 2 cross at (5, 0).
  AddPolylines(polylines, {Polyline({{0, 0}, {10, 0}}), Polyline({{2, -5}, {2, 5}}), Polyline({{5, -5}, {5, 5}})});
  GroupedObject a(ObjectKind::Polyline), b(ObjectKind::Polyline);
  tagDocEditState state = StateWithCursor(2.3, 0.2);
  state.m_nCrossingSnap = 1;
  state.m_bSnapToCrossings = 1;
  tagsu_dPOINT result;
  EXPECT_EQ(SnapToPolylineFeatures(polylines, result, &a, &b, 1.0, state), 0);
  ASSERT_EQ(state.m_SnapPoints.GetSize(), 1);
  EXPECT_EQ(state.m_SnapPoints[0]->x, 5);

  state.m_ptCursor = Pt(5.4, -0.3);
  EXPECT_EQ(SnapToPolylineFeatures(polylines, result, &a, &b, 1.0, state), 1);
  EXPECT_NEAR(result.x, 5, 1e-9);
  EXPECT_NEAR(state.m_ptCursor.x, 5, 1e-9);
  EXPECT_NEAR(state.m_ptCursor.y, 0, 1e-9);
  EXPECT_EQ(state.m_SnapPoints.GetSize(), 1);  // the same crossing of the same objects is kept once
}

TEST(SnapToPolylineFeatures, DivisionPointsWhenNoCrossingIsNear) {
  OwnedPointListArray polylines;
  AddPolylines(polylines, {Polyline({{0, 0}, {10, 0}})});
  tagDocEditState state = StateWithCursor(7.9, 0.4);
  state.m_nDivisionSnap = 1;
  state.m_nDivisionParts = 4;
  tagsu_dPOINT result;
  EXPECT_EQ(SnapToPolylineFeatures(polylines, result, nullptr, nullptr, 1.0, state), 1);
  EXPECT_DOUBLE_EQ(state.m_ptCursor.x, 7.5);
  EXPECT_DOUBLE_EQ(state.m_ptCursor.y, 0);
}

TEST(SnapToCrossingsBetween, NearestCrossingOfTheTwoArrays) {
  OwnedPointListArray a, b;
  AddPolylines(a, {Polyline({{0, 0}, {10, 0}})});
  AddPolylines(b, {Polyline({{4, -5}, {4, 5}}), Polyline({{5, -5}, {5, 5}})});
  tagDocEditState state = StateWithCursor(4.8, 0.1);
  tagsu_dPOINT result;
  EXPECT_EQ(SnapToCrossingsBetween(state, a, b, result, nullptr, nullptr, 1.0), 1);
  EXPECT_NEAR(result.x, 5, 1e-9);
  state.m_ptCursor = Pt(20, 20);
  EXPECT_EQ(SnapToCrossingsBetween(state, a, b, result, nullptr, nullptr, 1.0), 0);
}

TEST(DividePolylineIntoParts, PointsAtEqualDistancesAcrossSegments) {
  DesignPointList out;
  DividePolylineIntoParts(Polyline({{0, 0}, {3, 0}, {3, 3}}), 3, out);
  test::ExpectPath(out, {{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {3, 3, 0}});

  DesignPointList none;
  DividePolylineIntoParts(Polyline({{1, 1}, {1, 1.00005}}), 3, none);
  EXPECT_TRUE(none.IsEmpty());
}

TEST(CollectObjectOutlines, WholeOutlinesAndGroupsOtherThanConnections) {
  OwnedPointListArray outlines;
  GroupedObject polyline(ObjectKind::Polyline);
  polyline.points = Polyline({{0, 0}, {1, 0}, {1, 1}});
  CollectObjectOutlines(polyline, outlines);
  ASSERT_EQ(outlines.GetSize(), 1);
  EXPECT_EQ(outlines[0]->GetCount(), 3);

  GroupedObject fill(ObjectKind::CompoundFill);
  fill.points = Polyline({{0, 0}, {1, 0}, {1, 1}, {5, 5}, {6, 6}, {7, 7}});
  fill.AddGroup(0, 2, 0);
  fill.AddGroup(3, 4, kGroupConnection);
  fill.AddGroup(5, 5, 0);
  CollectObjectOutlines(fill, outlines);
  ASSERT_EQ(outlines.GetSize(), 2);
  EXPECT_EQ(outlines[1]->GetCount(), 3);

  GroupedObject text(ObjectKind::Text);
  text.points = Polyline({{0, 0}, {1, 0}});
  CollectObjectOutlines(text, outlines);
  EXPECT_EQ(outlines.GetSize(), 2);

  OwnedPointListArray polylines;
  OutlinesToPolylines(outlines, polylines, 0);
  EXPECT_EQ(polylines.GetSize(), 2);
  DestroyPolylineArray(polylines);
  EXPECT_EQ(polylines.GetSize(), 0);
}

}  // namespace
}  // namespace kuv
