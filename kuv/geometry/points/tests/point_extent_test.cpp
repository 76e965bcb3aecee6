#include "kuv/geometry/points/point_extent.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

TEST(ExtendExtentByPoints, StartsAfreshWhileTheSwitchIsSetAndSpansSeveralLists) {
  double minX = 7, minY = 7, maxX = 9, maxY = 9;
  BYTE first = 1;
  const DesignPointList empty;
  ExtendExtentByPoints(empty, first, minX, minY, maxX, maxY);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(minX, 0);
  EXPECT_EQ(maxY, 0);

  DesignPointList a;
  a.AddTail(Pt(5, -1));
  a.AddTail(Pt(2, 4));
  DesignPointList b;
  b.AddTail(Pt(NAN, 10));
  b.AddTail(Pt(8, NAN));
  ExtendExtentByPoints(a, first, minX, minY, maxX, maxY);
  ExtendExtentByPoints(b, first, minX, minY, maxX, maxY);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(minX, 2);
  EXPECT_EQ(minY, -1);
  EXPECT_EQ(maxX, 8);
  EXPECT_EQ(maxY, 10);
}

}  // namespace
}  // namespace kuv
