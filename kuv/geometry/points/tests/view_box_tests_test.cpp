#include "kuv/geometry/points/view_box_tests.h"

#include <gtest/gtest.h>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/model/editstate.h"

namespace kuv {
namespace {

using test::Pt;

TEST(IsScaledRectInView, TouchingTheVisibleRectangleCounts) {
  tagDocEditState state;
  state.m_dZoom = 2.0;
  state.m_rcClient = RECT{0, 0, 10, 10};
  const tagsu_dPOINT touching[2] = {Pt(4.75, 0), Pt(5, 1)};  // pixels 10 to 10
  const tagsu_dPOINT beyond[2] = {Pt(5.25, 0), Pt(6, 1)};    // from pixel 11
  const tagsu_dPOINT above[2] = {Pt(1, -3), Pt(2, -0.25)};   // ends at pixel -1 (rounded away from zero)
  EXPECT_EQ(IsScaledRectInView(touching, state), 1);
  EXPECT_EQ(IsScaledRectInView(beyond, state), 0);
  EXPECT_EQ(IsScaledRectInView(above, state), 0);
}

TEST(DoesSegmentBoxMeetBox, EdgesMeetAndEitherEndMayComeFirst) {
  const tagsu_dPOINT box[2] = {Pt(0, 0), Pt(10, 10)};
  EXPECT_EQ(DoesRectMeetBox(box, 10, 12, 5, 6), 1);
  EXPECT_EQ(DoesRectMeetBox(box, 10.5, 12, 5, 6), 0);
  EXPECT_EQ(DoesSegmentBoxMeetBox(Pt(12, -3), Pt(10, 5), box), 1);
  EXPECT_EQ(DoesSegmentBoxMeetBox(Pt(10, 5), Pt(12, -3), box), 1);
  EXPECT_EQ(DoesSegmentBoxMeetBox(Pt(-5, 11), Pt(20, 12), box), 0);
}

}  // namespace
}  // namespace kuv
