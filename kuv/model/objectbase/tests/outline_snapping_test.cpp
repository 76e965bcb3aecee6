#include "kuv/model/objectbase/outline_snapping.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/object_codes.h"

namespace kuv {
namespace {

using test::PathOf;
using test::Pt;

// An object that offers its input list, a second list of runs and parts as the snapping reads them.
struct OutlineObject : CDrawObject {
  explicit OutlineObject(ObjectType type = ObjectType::Polyline) { ObjType = INT(type); }
  DesignPointList* GetInputList() override { return &input; }
  GroupIndexList* GetSecondList() override { return runs.IsEmpty() ? nullptr : &runs; }
  DrawObjectPtrList* GetPartList() override { return &parts; }

  // A run of the input list in memory form.
  void AddRun(INT first, INT last, BYTE closed, BYTE kind) {
    tagGROUP_INDEX run;
    run.first = input.FindIndex(first);
    run.last = input.FindIndex(last);
    run.flags = WORD(closed | (kind << 8));
    runs.AddTail(run);
  }

  DesignPointList input;
  GroupIndexList runs;
  DrawObjectPtrList parts;
};

TEST(OutlineSnapping, CrossingOutlinesMeetAtTheirCrossing) {
  OutlineObject a, b;
  a.input = PathOf({{0, 0, 0}, {100, 100, 0}});
  b.input = PathOf({{0, 100, 0}, {100, 0, 0}, {300, 300, 0}});
  tagsu_dPOINT onA, onB;
  ASSERT_TRUE(NearestPointsBetweenObjects(a, b, onA, onB));
  EXPECT_LT(std::hypot(onA.x - onB.x, onA.y - onB.y), 1.0);
  EXPECT_NEAR(onA.x, 50, 1e-9);
  EXPECT_NEAR(onA.y, 50, 1e-9);
}

TEST(OutlineSnapping, SeparateOutlinesGiveTheirClosestPair) {
  OutlineObject a, b;
  a.input = PathOf({{0, 0, 0}, {100, 0, 0}});
  b.input = PathOf({{150, -50, 0}, {150, 50, 0}});
  tagsu_dPOINT onA, onB;
  ASSERT_TRUE(NearestPointsBetweenObjects(a, b, onA, onB));
  EXPECT_EQ(onA.x, 100);
  EXPECT_EQ(onB.x, 150);
  EXPECT_NEAR(onB.y, 0, 1e-9);
}

TEST(OutlineSnapping, AManualObjectLeavesBothPointsUnchanged) {
  OutlineObject a, manual(ObjectType::Manual);
  a.input = PathOf({{0, 0, 0}, {100, 0, 0}});
  manual.input = PathOf({{0, 10, 0}, {100, 10, 0}});
  tagsu_dPOINT onA = Pt(-1, -1), onB = Pt(-2, -2);
  EXPECT_FALSE(NearestPointsBetweenObjects(a, manual, onA, onB));
  EXPECT_FALSE(NearestPointsBetweenObjects(manual, a, onA, onB));
  EXPECT_EQ(onA.x, -1);
  EXPECT_EQ(onB.x, -2);
}

TEST(OutlineSnapping, TwoListObjectsOfferOnlyTheirOutlineRuns) {
  OutlineObject column(ObjectType::OppositeEdge), other;
  column.input = PathOf({{0, 0, 0}, {100, 0, 0}, {50, 200, 0}, {50, 300, 0}});
  column.AddRun(0, 1, 0, 0);
  column.AddRun(2, 3, 0, 2);  // a direction line: not an outline
  other.input = PathOf({{50, 190, 0}, {60, 190, 0}});
  tagsu_dPOINT point;
  double distance = 0;
  NearestOutlinePointOfObject(column, Pt(50, 190), point, distance);
  EXPECT_NEAR(distance, 190, 1e-9);
  EXPECT_EQ(point.y, 0);

  // A combined object offers its parts' runs, or a part's whole input when it has none.
  OutlineObject combined(ObjectType::Combined);
  combined.parts.AddTail(&column);
  combined.parts.AddTail(&other);
  NearestOutlinePointOfObject(combined, Pt(55, 185), point, distance);
  EXPECT_NEAR(distance, 5, 1e-9);
}

TEST(OutlineSnapping, NodeSearchSkipsSelectedNodesAndControlPoints) {
  DesignPointList outline = PathOf({{0, 0, 1}, {10, 0, 3}, {20, 0, 3}, {30, 0, 0}, {40, 0, 0}});
  outline.GetAt(outline.FindIndex(3)).mark = 1;
  tagsu_dPOINT nearest;
  EXPECT_EQ(NearestOutlineNode(outline, Pt(29, 0), nearest), 11);
  EXPECT_EQ(nearest.x, 40);
  EXPECT_EQ(NearestOutlineNode(outline, Pt(0, 0), nearest), 0);
  EXPECT_EQ(nearest.kind, 1);
  double x = -1;
  EXPECT_EQ(NearestOutlineNodeX(outline, x, Pt(12, 99)), 12);
  EXPECT_EQ(x, 0);

  const DesignPointList hidden = PathOf({{10, 0, 3}});
  EXPECT_EQ(NearestOutlineNode(hidden, Pt(10, 0), nearest), 70000);
  EXPECT_EQ(nearest.x, 0);
  EXPECT_EQ(NearestOutlineNodeX(hidden, x, Pt(10, 0)), 70000);
  EXPECT_EQ(x, 0);
}

TEST(OutlineSnapping, OnlyAClosedOutlineHasItsLastStraightPiece) {
  const DesignPointList square = PathOf({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
  tagsu_dPOINT nearest;
  NearestPointOnOutline(nearest, square, 1, Pt(-3, 60));
  EXPECT_EQ(nearest.x, 0);
  EXPECT_EQ(nearest.y, 60);
  NearestPointOnOutline(nearest, square, 0, Pt(-3, 60));
  EXPECT_EQ(nearest.x, 0);
  EXPECT_EQ(nearest.y, 100);
}

TEST(OutlineSnapping, CurvedPiecesReportTheirOwnNearestPoint) {
  // A Bezier from (0,0) to (300,0) bulging up to y 75 at its middle.
  const DesignPointList bezier = PathOf({{0, 0, 1}, {100, 100, 3}, {200, 100, 3}, {300, 0, 0}});
  tagsu_dPOINT nearest;
  NearestPointOnOutline(nearest, bezier, 0, Pt(150, 90));
  EXPECT_NEAR(nearest.x, 150, 1.0);
  EXPECT_NEAR(nearest.y, 75, 0.1);
  EXPECT_EQ(nearest.kind, 0);

  const DesignPointList arc = PathOf({{0, 0, 4}, {100, 100, 5}, {200, 0, 0}});
  NearestPointOnArcOutline(nearest, arc, 0, Pt(100, 120));
  EXPECT_NEAR(nearest.x, 100, 0.1);
  EXPECT_NEAR(nearest.y, 100, 0.1);
}

TEST(OutlineSnapping, AQueryFarFromEveryPieceGetsItself) {
  const DesignPointList line = PathOf({{0, 0, 0}, {100, 0, 0}});
  tagsu_dPOINT query = Pt(50, 2500, 4);
  tagsu_dPOINT nearest = Pt(-1, -1);
  NearestPointOnOutline(nearest, line, 0, query);
  EXPECT_EQ(nearest.x, 50);
  EXPECT_EQ(nearest.y, 2500);
  EXPECT_EQ(nearest.kind, 0);
  nearest = Pt(-1, -1);
  NearestPointOnArcOutline(nearest, DesignPointList(), 1, query);
  EXPECT_EQ(nearest.y, 2500);
}

}  // namespace
}  // namespace kuv
