#include "kuv/stitch/regionfill/texture_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

namespace kuv::regionfill {
namespace {

using XY = std::pair<double, double>;

DesignPointList Outline(std::initializer_list<std::tuple<double, double, BYTE>> points) {
  DesignPointList outline;
  for (const auto& [x, y, kind] : points) {
    tagsu_dPOINT p;
    p.x = x;
    p.y = y;
    p.kind = kind;
    outline.AddTail(p);
  }
  return outline;
}

std::vector<XY> Flatten(const DesignPointList& outline) {
  DesignPointList out;
  FlattenOutline(outline, outline.GetHeadPosition(), outline.GetTailPosition(), out);
  std::vector<XY> xy;
  for (const tagsu_dPOINT& p : out) xy.emplace_back(std::round(p.x * 1e6) / 1e6, std::round(p.y * 1e6) / 1e6);
  return xy;
}

int Count(const std::vector<XY>& points, XY at) { return int(std::count(points.begin(), points.end(), at)); }

TEST(FlattenOutline, StraightSidesAreDividedEvenlyAndTheOutlineClosed) {
  // Step 4 over a side of 10: three steps of 3.333 (the kernel's count), each side's points complete.
  const std::vector<XY> points = Flatten(Outline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
  const std::vector<XY> firstSide{{0, 0}, {3.333333, 0}, {6.666667, 0}, {10, 0}};
  ASSERT_EQ(points.size(), 16u);
  EXPECT_EQ(std::vector<XY>(points.begin(), points.begin() + 4), firstSide);
  EXPECT_EQ(points[4], XY(10, 0));  // the joint again, starting the next side
  const std::vector<XY> closingSide{{0, 10}, {0, 6.666667}, {0, 3.333333}, {0, 0}};
  EXPECT_EQ(std::vector<XY>(points.end() - 4, points.end()), closingSide);
}

TEST(FlattenOutline, AGroupRunningPastTheLastPointClosesTheOutlineItself) {
  // The last node is a control point: the group takes the first point as its end, and no straight side follows.
  const std::vector<XY> points = Flatten(Outline({{0, 0, 0}, {20, 0, 1}, {30, 20, 3}, {-10, 20, 3}}));
  ASSERT_GT(points.size(), 8u);
  EXPECT_EQ(points.back(), XY(0, 0));
  EXPECT_EQ(Count(points, {-10, 20}), 0);
  EXPECT_EQ(Count(points, {20, 0}), 2);  // the straight part's end starts the curve

  // A group ending on a straight last point: that point closes the outline with a straight side.
  const std::vector<XY> closed = Flatten(Outline({{0, 0, 0}, {20, 0, 1}, {30, 20, 3}, {10, 30, 3}, {0, 20, 0}}));
  EXPECT_EQ(Count(closed, {0, 20}), 2);
  const std::vector<XY> closingSide{{0, 20}, {0, 16}, {0, 12}, {0, 8}, {0, 4}, {0, 0}};
  EXPECT_EQ(std::vector<XY>(closed.end() - 6, closed.end()), closingSide);
}

TEST(FlattenOutline, AnEmptyRangeGivesNothing) {
  const DesignPointList outline = Outline({{0, 0, 0}, {10, 0, 0}});
  DesignPointList out;
  FlattenOutline(outline, outline.GetHeadPosition(), outline.GetHeadPosition(), out);
  FlattenOutline(outline, nullptr, outline.GetTailPosition(), out);
  FlattenOutline(DesignPointList{}, nullptr, nullptr, out);
  EXPECT_TRUE(out.IsEmpty());
}

}  // namespace
}  // namespace kuv::regionfill
