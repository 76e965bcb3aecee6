#include "kuv/model/store/cursor_snapping.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/geometry/points/font_records.h"
#include "kuv/geometry/points/point_list_bounds.h"
#include "kuv/model/globals.h"
#include "kuv/model/store/tests/input_test_design.h"
#include "kuv/model/tool_dispatch.h"

namespace kuv::test {
namespace {

using CursorSnapping = InputDesign;

TEST_F(CursorSnapping, GridSnapRoundsToTheNearestLineAndHalfwayGoesUp) {
  state.m_bSnapToGrid = 1;
  state.m_dGridSpacingX = 1.0;  // a step of 10 design units
  state.m_dGridSpacingY = 2.0;  // 20
  struct Case {
    INT originX;
    double x, y;
    double snappedX, snappedY;
    INT moved;
  };
  for (const Case& c : {Case{0, 14, 9, 10, 0, 1}, Case{0, 15, 30, 20, 40, 1},  // exactly halfway: up
                        Case{0, 20, 40, 20, 40, 0},                             // on a crossing
                        Case{0, -15, -31, -10, -40, 1}, Case{3, 8, 20, 13, 20, 1},
                        Case{3, 13, 20.005, 13, 20, 0}}) {  // a move of 0.01 or less is no snap
    state.m_nDesignOriginX = c.originX;
    At(c.x, c.y);
    EXPECT_EQ(SnapCursorPoint(state, 0, 0), c.moved) << c.x << ", " << c.y;
    EXPECT_DOUBLE_EQ(state.m_ptCursor.x, c.snappedX);
    EXPECT_DOUBLE_EQ(state.m_ptCursor.y, c.snappedY);
  }
}

TEST_F(CursorSnapping, NothingSnapsInStitchEditingUnlessAllowed) {
  state.m_bSnapToGrid = 1;
  state.m_nSelectSubMode = 3;
  At(14, 9);
  EXPECT_EQ(SnapCursorPoint(state, 0, 0), 0);
  EXPECT_DOUBLE_EQ(state.m_ptCursor.x, 14);
  EXPECT_EQ(SnapCursorToKeyPointsChecked(state, 0), 0);

  SnapInEditMode3 = 1;
  EXPECT_EQ(SnapCursorPoint(state, 0, 0), 1);
  SnapInEditMode3 = 0;
  EXPECT_DOUBLE_EQ(state.m_ptCursor.x, 10);
}

TEST_F(CursorSnapping, TheEarlierObjectWinsOverANearerPointOfALaterOne) {
  state.m_bSnapToInflexion = 1;
  InputObject& first = Add();
  first.AddPoint(102.5, 100);
  InputObject& second = Add();
  second.AddPoint(100.5, 100);
  At(100, 100);
  EXPECT_EQ(SnapCursorPoint(state, 0, 0), 1);
  EXPECT_DOUBLE_EQ(state.m_ptCursor.x, 102.5);

  // Within one object the nearest point counts; hidden objects are passed over.
  first.AddPoint(101, 100);
  At(100, 100);
  EXPECT_EQ(SnapCursorToObjectPoints(state), 1);
  EXPECT_DOUBLE_EQ(state.m_ptCursor.x, 101);
  first.SetObjHidden(true);
  At(100, 100);
  EXPECT_EQ(SnapCursorToObjectPoints(state), 1);
  EXPECT_DOUBLE_EQ(state.m_ptCursor.x, 100.5);
}

TEST_F(CursorSnapping, BezierHandlesAndFarPointsNeverSnap) {
  state.m_bSnapToInflexion = 1;
  InputObject& object = Add();
  object.AddPoint(101, 100, 3);  // a handle
  object.AddPoint(103.5, 100);   // 3.5 away: taken
  object.AddPoint(103, 103);     // inside the square of the tolerance 4, but 4.24 away
  At(100, 100);
  EXPECT_EQ(SnapCursorPoint(state, 0, 0), 1);
  EXPECT_DOUBLE_EQ(state.m_ptCursor.x, 103.5);

  object.points.RemoveTail();
  object.points.RemoveTail();
  At(100, 100);
  EXPECT_EQ(SnapCursorPoint(state, 0, 0), 0);
  EXPECT_DOUBLE_EQ(state.m_ptCursor.x, 100);
}

TEST_F(CursorSnapping, AnObjectWithoutANearPointOffersItsOutlineWhenTheToolAllowsIt) {
  state.m_bSnapToInflexion = 1;
  state.m_bSnapToOutlines = 1;
  state.m_nInputTool = 3;
  InputObject& object = Add();
  object.AddPoint(0, 0);
  object.AddPoint(200, 0);
  At(50, 5);  // 5 from the edge: within 2T = 8, no point near
  EXPECT_EQ(SnapCursorPoint(state, 0, 0), 1);
  EXPECT_DOUBLE_EQ(state.m_ptCursor.x, 50);
  EXPECT_DOUBLE_EQ(state.m_ptCursor.y, 0);

  state.m_nInputTool = 6;  // the text tool takes no outline point
  At(50, 5);
  EXPECT_EQ(SnapCursorPoint(state, 0, 0), 0);
}

TEST_F(CursorSnapping, LetteringPointsSnapAt150AboveTheirStoredY) {
  tagFontChar character;
  auto* outline = new tagFontObject;
  outline->m_Points.AddTail(tagFontPt{10.0f, 20.0f, 3});  // a handle: never taken
  outline->m_Points.AddTail(tagFontPt{12.0f, 20.0f, 0});
  character.m_FirstOutlineSet.Add(outline);
  CArray<tagFontChar*, tagFontChar*> characters;
  characters.Add(&character);
  state.m_pLetteringOutlines = &characters;
  state.m_bSnapToInflexion = 1;

  SnapSetting = 0;
  At(11, 171);
  EXPECT_EQ(SnapCursorPoint(state, 0, 0), 0);
  SnapSetting = 2;
  EXPECT_EQ(SnapCursorPoint(state, 0, 0), 1);
  EXPECT_DOUBLE_EQ(state.m_ptCursor.x, 12);
  EXPECT_DOUBLE_EQ(state.m_ptCursor.y, 170);
  At(12, 20);  // the stored position itself is not a target
  EXPECT_EQ(SnapCursorPoint(state, 0, 0), 0);
  SnapSetting = 0;
}

TEST_F(CursorSnapping, CtrlTakesTheNearest15DegreeDirection) {
  struct Case {
    double degrees;
    double x, y;  // the direction taken, as the angle snap writes it
  };
  // The angle measured back from the points lands a hair off an exact boundary; 1e-9 puts it on the intended side.
  for (const Case& c : {Case{7.9, 1.0, 0.0}, Case{8.0 + 1e-9, 0.9659258, 0.258819},
                        Case{352.9, 0.9659258, -0.258819}, Case{353.0 + 1e-9, 1.0, 0.0},
                        Case{98.0 + 1e-9, -0.258819, 0.9659258}, Case{180.0, -1.0, 0.0}}) {
    Entering(7, INT(ObjectType::Manual), 10, 20);
    const double r = c.degrees * 3.141592653589793 / 180;
    At(10 + 100 * std::cos(r), 20 + 100 * std::sin(r));
    state.m_ptRawCursor.kind = 5;
    ConstrainInputAngle(state);
    EXPECT_NEAR(state.m_ptCursor.x, 10 + 100 * c.x, 1e-9) << c.degrees;
    EXPECT_NEAR(state.m_ptCursor.y, 20 + 100 * c.y, 1e-9) << c.degrees;
    EXPECT_DOUBLE_EQ(state.m_ptRawCursor.x, state.m_ptCursor.x);
    EXPECT_EQ(state.m_ptCursor.kind, 5);
  }
}

TEST_F(CursorSnapping, CtrlWithoutALastPointLeavesTheCursor) {
  InputObject& object = Entering(7, INT(ObjectType::Manual), 0, 0);
  object.hasLast = false;
  At(30, 7);
  ConstrainInputAngle(state);
  EXPECT_DOUBLE_EQ(state.m_ptCursor.y, 7);
}

TEST_F(CursorSnapping, ShiftWhileEnteringARectangleAt90DegreesTakesThe135Diagonal) {
  InputObject& rectangle = Entering(3, INT(ObjectType::Rectangle), 0, 0);
  At(0, 50);
  Hold(VK_SHIFT, true);
  OnToolMouseMove(state);
  EXPECT_DOUBLE_EQ(state.m_ptCursor.x, -0.70710678 * 50);
  EXPECT_DOUBLE_EQ(state.m_ptCursor.y, 0.70710678 * 50);
  ASSERT_EQ(rectangle.moves.size(), 1u);
  EXPECT_DOUBLE_EQ(rectangle.moves[0].x, -0.70710678 * 50);

  // A polyline being entered keeps the cursor.
  rectangle.ObjType = INT(ObjectType::Polyline);
  At(0, 50);
  OnToolMouseMove(state);
  EXPECT_DOUBLE_EQ(state.m_ptCursor.x, 0);
  Hold(VK_SHIFT, false);
}

TEST(DistanceToSegment, OnlyFeetWithinTheSegmentCount) {
  struct Case {
    POINT a, b, p;
    INT result;
    POINT foot;
    double distance;
  };
  for (const Case& c : {Case{{0, 0}, {1000, 0}, {400, 300}, 1, {400, 0}, 3.0},
                        Case{{0, 0}, {1000, 1000}, {1000, 0}, 1, {500, 500}, std::sqrt(500000.0) / 100},
                        Case{{0, 0}, {1000, 0}, {1200, 300}, 0, {}, 0},    // outside both extents
                        Case{{0, 0}, {1000, 100}, {-50, 50}, 0, {}, 0},    // foot before the start
                        Case{{0, 0}, {1000, 0}, {400, 0}, 1, {400, 0}, 0},       // on the segment
                        Case{{5, 5}, {5, 5}, {5, 9}, 0, {}, 0}}) {  // one point: the foot is the point itself
    POINT foot{-1, -1};
    double distance = -1;
    EXPECT_EQ(DistanceToSegment(c.a, c.b, c.p, foot, distance), c.result);
    if (c.result) {
      EXPECT_EQ(foot.x, c.foot.x);
      EXPECT_EQ(foot.y, c.foot.y);
      EXPECT_NEAR(distance, c.distance, 1e-12);
    }
  }
}

}  // namespace
}  // namespace kuv::test
