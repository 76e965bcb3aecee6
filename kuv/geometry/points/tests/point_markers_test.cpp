#include "kuv/geometry/points/point_markers.h"

#include <gtest/gtest.h>

#include <vector>

namespace kuv {
namespace {

std::vector<std::pair<int, int>> Pairs(const POINT* p, int n) {
  std::vector<std::pair<int, int>> out;
  for (int i = 0; i < n; ++i) out.emplace_back(p[i].x, p[i].y);
  return out;
}

using Corners = std::vector<std::pair<int, int>>;

TEST(PointMarkers, IntegerCornersRoundHalfUp) {
  POINT square[4], diamond[4], triangle[3], circle[16];
  SquareMarkerPoints(square, {10, 10}, 10);
  EXPECT_EQ(Pairs(square, 4), (Corners{{3, 3}, {3, 17}, {17, 17}, {17, 3}}));
  DiamondMarkerPointsInt(diamond, POINT{0, 0}, 4);
  EXPECT_EQ(Pairs(diamond, 4), (Corners{{0, -4}, {4, 0}, {0, 4}, {-4, 0}}));
  TriangleMarkerPoints(triangle, {0, 0}, 10);
  EXPECT_EQ(Pairs(triangle, 3), (Corners{{0, -10}, {9, 5}, {-9, 5}}));
  CircleMarkerPoints(circle, {0, 0}, 10);
  EXPECT_EQ(Pairs(circle, 1), (Corners{{10, 0}}));
  EXPECT_EQ(circle[4].x, 0);
  EXPECT_EQ(circle[4].y, 10);
  EXPECT_EQ(circle[8].x, -10);
  EXPECT_EQ(circle[15].x, 9);
  EXPECT_EQ(circle[15].y, -4);
}

TEST(PointMarkers, DoubleCornersKeepTheOtherBytes) {
  tagsu_dPOINT out[16];
  for (auto& p : out) p.kind = 7;
  EXPECT_EQ(SquareMarkerPointsD(out, {1, 2}, 10), out);
  EXPECT_DOUBLE_EQ(out[0].x, 1 - 7.07);
  EXPECT_DOUBLE_EQ(out[2].y, 2 + 7.07);
  CircleMarkerPointsD(out, {0, 0}, 10);
  EXPECT_DOUBLE_EQ(out[1].x, 9.2388);
  EXPECT_DOUBLE_EQ(out[1].y, 3.8268);
  EXPECT_DOUBLE_EQ(out[12].y, -10);
  for (const auto& p : out) EXPECT_EQ(p.kind, 7);
}

}  // namespace
}  // namespace kuv
