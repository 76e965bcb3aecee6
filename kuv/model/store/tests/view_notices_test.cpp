#include "kuv/model/store/view_notices.h"

#include <gtest/gtest.h>

#include "kuv/model/store/tests/input_test_design.h"

namespace kuv::test {
namespace {

using ViewNotices = InputDesign;

TEST_F(ViewNotices, ReadoutsAreInDisplayUnitsAndTheAngleRunsFromPlusX) {
  state.m_nDesignOriginX = 100;
  state.m_nReferenceOriginX = 40;  // the read-outs start at design x 60
  SetMeasureAnchorPoint(state, 160, 0, 1, 2);
  EXPECT_DOUBLE_EQ(state.m_ptMeasureAnchor.x, 10);
  EXPECT_EQ(state.m_ptMeasureAnchor.kind, 2);
  struct Case {
    double x, y;
    double length, angle, dx, dy;
  };
  for (const Case& c : {Case{260, 0, 10, 0, 10, 0}, Case{60, 0, 10, 180, 10, 0}, Case{160, 100, 10, 90, 0, 10},
                        Case{160, -100, 10, 270, 0, 10}, Case{190, 40, 5, 53.13010235415598, 3, 4}}) {
    SetCurrentInputPoint(state, c.x, c.y, 0, 0);
    UpdateMeasureValues(state);
    EXPECT_NEAR(state.m_dMeasureLength, c.length, 1e-9);
    EXPECT_NEAR(state.m_dMeasureAngle, c.angle, 1e-9) << c.x << ", " << c.y;
    EXPECT_NEAR(state.m_dMeasureX, c.dx, 1e-9);
    EXPECT_NEAR(state.m_dMeasureY, c.dy, 1e-9);
  }
  // One code-1 notice per call.
  EXPECT_EQ(sink.Readouts(kReadoutCoordinates).size(), 11u);
}

TEST_F(ViewNotices, AnEdgeCountsFromOneToTenPixels) {
  state.m_ptScrollOrigin.x = 1000;
  state.m_ptScrollOrigin.y = 2000;
  state.m_dZoom = 2.0;  // the view covers x 1000 to 1200, y 2000 to 2150
  struct Case {
    double x, y;
    INT code;
  };
  for (const Case& c : {Case{1000.25, 2075, -1}, Case{1005, 2075, 0}, Case{1005.25, 2075, -1},
                        Case{1199, 2075, 1}, Case{1100, 2001, 2}, Case{1100, 2149, 3}, Case{1001, 2001, 4},
                        Case{1199, 2001, 5}, Case{1199, 2149, 6}, Case{1001, 2149, 7}, Case{1100, 2075, -1},
                        Case{990, 2075, -1}}) {  // outside the view
    At(c.x, c.y);
    EXPECT_EQ(GetEdgeScrollDirection(state), c.code) << c.x << ", " << c.y;
  }
}

TEST_F(ViewNotices, EqualDistancesChooseTheLowEdgeAndNoCodePointsOutOfTheDesignArea) {
  state.m_rcClient = RECT{0, 0, 10, 10};
  At(5, 5);
  EXPECT_EQ(GetEdgeScrollDirection(state), 4);

  state.m_rcClient = RECT{0, 0, 400, 300};
  state.m_ptScrollOrigin.x = -5;
  state.m_ptScrollOrigin.y = -5;
  At(0, 0);  // near both low edges at the design area's corner
  EXPECT_EQ(GetEdgeScrollDirection(state), -1);
  At(0, 100);
  EXPECT_EQ(GetEdgeScrollDirection(state), -1);
  At(100, 0);
  EXPECT_EQ(GetEdgeScrollDirection(state), -1);

  state.m_ptScrollOrigin.x = 69999 - 395;
  At(69999, 0);  // the high-x, low-y corner
  EXPECT_EQ(GetEdgeScrollDirection(state), -1);
  state.m_ptScrollOrigin.y = 100;
  At(69999, 102);
  EXPECT_EQ(GetEdgeScrollDirection(state), 2);
}

TEST_F(ViewNotices, ZoomToBoxFitsTheBoxWithinItsLimits) {
  state.m_dZoom = 2.0;
  state.m_ptScrollOrigin.x = 7;
  state.m_ptScrollOrigin.kind = 4;
  tagsu_dPOINT low;
  tagsu_dPOINT high;
  low.x = 100;
  low.y = 100;
  high.x = 300;
  high.y = 300;
  ZoomToBox(low, high, state);
  EXPECT_DOUBLE_EQ(state.m_dZoom, 1.5);  // 300 pixels over a height of 200
  EXPECT_DOUBLE_EQ(state.m_ptScrollOrigin.x, 200 - 200 / 1.5);
  EXPECT_DOUBLE_EQ(state.m_ptScrollOrigin.y, 200 - 150 / 1.5);
  EXPECT_DOUBLE_EQ(state.m_dPrevZoom, 2.0);
  EXPECT_DOUBLE_EQ(state.m_ptPrevScrollOrigin.x, 7);
  EXPECT_EQ(state.m_ptPrevScrollOrigin.kind, 4);

  SwapWithPreviousView(state);
  EXPECT_DOUBLE_EQ(state.m_dZoom, 2.0);
  EXPECT_EQ(state.m_ptScrollOrigin.kind, 4);
  EXPECT_DOUBLE_EQ(state.m_dPrevZoom, 1.5);

  high.x = 100.01;
  high.y = 100.01;
  ZoomToBox(low, high, state);
  EXPECT_DOUBLE_EQ(state.m_dZoom, 500);
  high.x = 1e9;
  high.y = 1e9;
  ZoomToBox(low, high, state);
  EXPECT_DOUBLE_EQ(state.m_dZoom, 0.001);
}

TEST_F(ViewNotices, AZeroSizeBoxChangesNoView) {
  state.m_dZoom = 3.0;
  state.m_ptScrollOrigin.x = 11;
  state.m_dPrevZoom = 0.5;
  state.m_ptPrevScrollOrigin.x = 22;
  tagsu_dPOINT low;
  low.x = 100;
  low.y = 100;
  for (const auto& [width, height] : {std::pair{0.0, 50.0}, std::pair{50.0, 0.0}, std::pair{0.0, 0.0}}) {
    tagsu_dPOINT high = low;
    high.x += width;
    high.y += height;
    ZoomToBox(low, high, state);
    EXPECT_DOUBLE_EQ(state.m_dZoom, 3.0);
    EXPECT_DOUBLE_EQ(state.m_ptScrollOrigin.x, 11);
    EXPECT_DOUBLE_EQ(state.m_dPrevZoom, 0.5);
    EXPECT_DOUBLE_EQ(state.m_ptPrevScrollOrigin.x, 22);
  }
}

TEST_F(ViewNotices, WithoutAViewNothingIsSent) {
  state.m_pView = nullptr;
  SetCurrentInputPoint(state, 10, 20, 0, 0);
  SetMeasureAnchorPoint(state, 0, 0, 0, 0);
  UpdateMeasureValues(state);
  NotifyViewPrompt(state, 3);
  NotifyViewToolState(state, 2);
  NotifySimulationState(state, 1);
  NotifyToolStateForMode(13, state);
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_DOUBLE_EQ(state.m_ptStatusCursor.y, 2);
}

TEST_F(ViewNotices, ToolStatesFollowTheModeAndTheObjectsInputByte) {
  struct Case {
    INT mode;
    LPARAM toolState;
    INT flagA, flagB;
  };
  for (const Case& c : {Case{3, 6, 1, 0}, Case{10, 3, 1, 1}, Case{13, 4, 1, 1}, Case{17, 4, 1, 1}, Case{1, 0, 0, 0}}) {
    state.m_nToolStartFlagA = state.m_nToolStartFlagB = 0;
    NotifyToolStateForMode(c.mode, state);
    EXPECT_EQ(sink.Readouts(kReadoutToolState).back(), c.toolState) << c.mode;
    EXPECT_EQ(state.m_nToolStartFlagA, c.flagA);
    EXPECT_EQ(state.m_nToolStartFlagB, c.flagB);
  }
  InputObject& fill = Entering(13, INT(ObjectType::CompoundFill), 0, 0);
  fill.inputFlag = true;
  NotifyToolStateForMode(13, state);
  EXPECT_EQ(sink.Readouts(kReadoutToolState).back(), 5);
  fill.inputFlag = false;
  NotifyToolStateForMode(13, state);
  EXPECT_EQ(sink.Readouts(kReadoutToolState).back(), 4);

  NotifySimulationState(state, 1);
  NotifySimulationState(state, 0);
  EXPECT_EQ(sink.Readouts(kReadoutSimulationOn).size(), 1u);
  EXPECT_EQ(sink.Readouts(kReadoutSimulationOff).size(), 1u);
}

}  // namespace
}  // namespace kuv::test
