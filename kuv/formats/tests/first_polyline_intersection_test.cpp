#include <gtest/gtest.h>

#include <initializer_list>

#include "kuv/formats/curve_bridges.h"

namespace kuv {
namespace {

IntPointList IntPolyline(std::initializer_list<CPoint> points) {
  IntPointList list;
  for (const CPoint& p : points) list.AddTail(p);
  return list;
}

TEST(FirstPolylineIntersection, CountsEveryCrossingAndGivesTheFirstAlongA) {
  const IntPointList a = IntPolyline({{0, 0}, {10, 0}, {10, 10}});
  CPoint first(-1, -1);
  int count = -1;
  FirstPolylineIntersection(a, first, IntPolyline({{15, 5}, {5, 5}, {5, -5}}), count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(first, CPoint(5, 0));
}

TEST(FirstPolylineIntersection, NoCrossingLeavesThePointAlone) {
  CPoint first(-1, -1);
  int count = -1;
  FirstPolylineIntersection(IntPolyline({{0, 0}, {10, 0}}), first, IntPolyline({{0, 1}, {10, 1}}), count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(first, CPoint(-1, -1));
  FirstPolylineIntersection(IntPolyline({{0, 0}}), first, IntPolyline({{0, 0}, {10, 1}}), count);
  EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace kuv
