#include "kuv/geometry/shaping/segment_polygon.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/points/segment_tests.h"

namespace kuv {
namespace {

struct Crossing {
  double x, y;
  int edge;
};

struct SegmentCase {
  const char* name;
  tagxypoint from, to;
  int answer;
  std::vector<Crossing> crossings;
};

TEST(ClassifySegmentInPolygon, SquareAnswersAndCrossingsByEdge) {
  const SegmentCase cases[] = {
      {"inside", {2, 2}, {8, 8}, 1, {}},
      {"outside", {12, 2}, {18, 8}, 0, {}},
      {"through the right side", {5, 5}, {15, 5}, -1, {{10, 5, 1}}},
      {"along the bottom edge", {0, 0}, {10, 0}, -1, {{10, 0, 1}, {0, 0, 3}}},
  };
  for (const SegmentCase& c : cases) {
    tagxypoint square[5] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {99, 99}};
    tagxypoint points[8];
    int edges[8];
    int count = 2;  // entries go after those the caller has already
    EXPECT_EQ(ClassifySegmentInPolygon(4, square, points, edges, count, c.from.x, c.from.y, c.to.x, c.to.y),
              c.answer)
        << c.name;
    EXPECT_DOUBLE_EQ(square[4].x, 0) << c.name << ": the ring is closed in the spare slot";
    ASSERT_EQ(count, 2 + int(c.crossings.size())) << c.name;
    for (size_t i = 0; i < c.crossings.size(); ++i) {
      EXPECT_NEAR(points[2 + i].x, c.crossings[i].x, 1e-9) << c.name;
      EXPECT_NEAR(points[2 + i].y, c.crossings[i].y, 1e-9) << c.name;
      EXPECT_EQ(edges[2 + i], c.crossings[i].edge) << c.name;
    }
  }
}

TEST(ClassifySegmentInPolygon, WithoutCrossingStorageOnlyAnswers) {
  tagxypoint square[5] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {}};
  int count = 0;
  EXPECT_EQ(ClassifySegmentInPolygon(4, square, nullptr, nullptr, count, 5, 5, 15, 5), -1);
  EXPECT_EQ(count, 0);
}

TEST(GetSegmentIntersection, HandsOutTheLineMeetingEvenOffTheSegments) {
  tagxypoint out{-1, -1};
  EXPECT_EQ(GetSegmentIntersection(0, 0, 1, 0, 5, -1, 5, 1, out), 0);
  EXPECT_DOUBLE_EQ(out.x, 5);
  EXPECT_DOUBLE_EQ(out.y, 0);
  EXPECT_EQ(GetSegmentIntersection(0, 0, 10, 0, 5, -1, 5, 1, out), 1);
  EXPECT_EQ(DoSegmentsIntersect(0, 0, 10, 0, 5, -1, 5, 1), 1);
}

}  // namespace
}  // namespace kuv
