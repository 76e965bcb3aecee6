#include "kuv/geometry/points/marker_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kuv/geometry/points/point_markers.h"
#include "kuv/model/drawing/tests/drawing_test_util.h"

namespace kuv {
namespace {

using Calls = std::vector<std::string>;

TEST(MarkerDrawing, TheSquareOfSizeFourReachesThreePixelsLeftAndAboveTwoRightAndBelow) {
  test::RecordingView view;
  DrawSquareMarker(POINT{10, 20}, view.state);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 7,17", "LineTo 7,22", "MoveTo 7,22", "LineTo 12,22", "MoveTo 12,22",
                                 "LineTo 12,17", "MoveTo 12,17", "LineTo 7,17"}));
  // The filled marks keep rounding half up.
  POINT halfUp[4];
  SquareMarkerPointsInt(halfUp, POINT{10, 20}, 4);
  EXPECT_EQ(CPoint(halfUp[2]), CPoint(13, 23));
}

TEST(MarkerDrawing, DiamondsJoinTheSideMidpointsCirclesAreZoomedSixteenGons) {
  test::RecordingView view;
  DrawDiamondMarker(POINT{0, 0}, view.state, 10);  // square (-8, -8) to (7, 7); middles -8 + 15 / 2 = -1
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo -8,-1", "LineTo -1,7", "MoveTo -1,7", "LineTo 7,-1", "MoveTo 7,-1",
                                 "LineTo -1,-8", "MoveTo -1,-8", "LineTo -8,-1"}));

  view.dc.ClearRecords();
  view.state.m_dZoom = 2.0;
  DrawCircleMarker(view.state, 10, 5);  // centre (20, 10), radius 4
  const std::vector<POINT> ends = view.dc.DevicePoints("LineTo");
  ASSERT_EQ(ends.size(), 16u);
  EXPECT_EQ(CPoint(ends.back()), CPoint(24, 10));  // the last side returns to the first vertex
  EXPECT_EQ(CPoint(ends[3]), CPoint(20, 14));
}

}  // namespace
}  // namespace kuv
