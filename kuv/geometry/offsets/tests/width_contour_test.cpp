#include "kuv/geometry/offsets/width_contour.h"

#include <gtest/gtest.h>

#include "kuv/geometry/points/point_records.h"
#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Outline;
using test::Pt;


TEST(WidthContour, BothSidesMakeAClosedBandWithoutThemThePathEmpties) {
  DesignPointList path = Outline({Pt(0, 0), Pt(100, 0), Pt(200, 0)});
  OutlineToWidthContour(path, kOffsetBothSides, 1.0, 1.0);  // 10 design units to each side
  ASSERT_GE(path.GetCount(), 5);
  EXPECT_EQ(path.GetHead().x, path.GetTail().x);
  EXPECT_EQ(path.GetHead().y, path.GetTail().y);
  double minY = 0, maxY = 0;
  for (const tagsu_dPOINT& p : path) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  EXPECT_NEAR(minY, -10, 0.01);
  EXPECT_NEAR(maxY, 10, 0.01);

  DesignPointList none = Outline({Pt(0, 0), Pt(100, 0)});
  OutlineToWidthContour(none, 0, 1.0, 1.0);  // no side asked for: both side lines are absent
  EXPECT_TRUE(none.IsEmpty());
}

TEST(WidthContour, OneSideJoinsTheFlattenedPathWithoutItsDoubledJoints) {
  DesignPointList path = Outline({Pt(0, 0), Pt(100, 0), Pt(200, 0)});
  OutlineToWidthContour(path, kOffsetLeftSide, 1.0, 0.0);
  // The first side line, then the path once per vertex (the joint 100 is not doubled), then the side's first
  // point again.
  int atJoint = 0;
  for (const tagsu_dPOINT& p : path) atJoint += p.x == 100 && p.y == 0;
  EXPECT_EQ(atJoint, 1);
  EXPECT_EQ(path.GetTail().y, path.GetHead().y);
  EXPECT_NE(path.GetHead().y, 0.0);

  DesignPointList second = Outline({Pt(0, 0), Pt(100, 0)});
  OutlineToWidthContour(second, kOffsetRightSide, 0.0, 1.0);
  EXPECT_EQ(second.GetHead().y, 0.0);  // the path first, closed by its own first point
  EXPECT_EQ(second.GetTail().x, 0.0);
  EXPECT_EQ(second.GetTail().y, 0.0);
}

}  // namespace
}  // namespace kuv
