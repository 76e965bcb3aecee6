#include "plintor/base/curve_segments.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace plintor {
namespace {

std::vector<CCurvePoint> Nodes(std::initializer_list<std::array<int, 3>> xyType) {
  std::vector<CCurvePoint> out;
  for (const auto& n : xyType) out.emplace_back(n[0], n[1], static_cast<BYTE>(n[2]), 0);
  return out;
}

std::vector<CCurvePoint> Types(std::initializer_list<int> types) {
  std::vector<CCurvePoint> out;
  int x = 0;
  for (int t : types) {
    x += 10;
    out.emplace_back(x, x % 30, static_cast<BYTE>(t), 0);
  }
  return out;
}

CCurvePointList ListOf(const std::vector<CCurvePoint>& nodes) {
  CCurvePointList list;
  for (const auto& n : nodes) list.AddTail(n);
  return list;
}

TEST(CurveSegments, ArrayClassification) {
  const struct {
    std::initializer_list<int> types;
    int start;
    int kind, end;
  } cases[] = {
      {{0, 0, 0}, 0, 0, 1},
      {{0, 1, 1, 0}, 0, 1, 3},
      {{0, 1, 1}, 0, -1, 2},        // a spline run must reach a corner node
      {{0, 1, 2, 0}, 0, -1, 1},     // a spline node followed by an arc node
      {{0, 2, 0}, 0, 2, 2},
      {{0, 2}, 0, -1, 1},           // an arc node needs a node after it
      {{0, 3, 3, 0, 0}, 0, 3, 3},   // a quadratic run ending at a corner node is valid
      {{0, 3, 3}, 0, 3, 2},         // and so is one ending with the array
      {{0, 3, 4, 0}, 0, -1, 1},
      {{0, 4, 4, 0}, 0, 4, 3},
      {{0, 4, 0}, 0, -1, 1},        // a cubic control needs two more nodes
      {{0, 4, 4}, 0, -1, 1},
      {{0, 7, 0}, 0, -1, 1},
      {{0, 0, 0}, 2, -1, 2},
  };
  for (const auto& c : cases) {
    const auto nodes = Types(c.types);
    int end = -5;
    EXPECT_EQ(ClassifyCurveSegment(nodes.data(), int(nodes.size()), c.start, end), c.kind) << c.types.size();
    EXPECT_EQ(end, c.end) << c.types.size();
  }
}

TEST(CurveSegments, ListClassification) {
  const struct {
    std::initializer_list<int> types;
    int kind, count;
  } cases[] = {
      {{0, 2, 0}, 2, 3},  {{0, 2, 0, 0}, 2, 3}, {{0, 1, 1, 0}, 1, 4}, {{0, 0, 0}, 0, 2},
      {{0, 0}, 0, 2},     {{0, 3}, 3, 2},       {{0, 1, 1}, 1, 3},    {{0, 4, 4, 0, 1}, 4, 4},
  };
  for (const auto& c : cases) {
    const CCurvePointList list = ListOf(Types(c.types));
    POSITION end = nullptr;
    int count = -1;
    EXPECT_EQ(ClassifyCurveListSegment(list, list.GetHeadPosition(), end, count), c.kind) << c.types.size();
    EXPECT_EQ(count, c.count) << c.types.size();
    POSITION expected = list.FindIndex(c.count - 1);
    EXPECT_EQ(end, expected) << c.types.size();
  }
  const CCurvePointList list = ListOf(Types({0, 0}));
  POSITION end = nullptr;
  int count = 5;
  EXPECT_EQ(ClassifyCurveListSegment(list, list.GetTailPosition(), end, count), -1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(ClassifyCurveListSegment(CCurvePointList(), nullptr, end, count), -1);
}

TEST(CurveSegments, NormalisingRepairsInvalidSegments) {
  auto equal = Nodes({{5, 5, 1}, {5, 5, 3}, {5, 5, 4}});
  CCurvePoint* p = equal.data();
  int n = 3;
  NormalizeCurveNodeArray(&p, &n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(p->byType, NODE_STRAIGHT);

  // Leading repeats move the start on; the arc node at the end and the cubic control without two nodes after it
  // become corner nodes, while the valid quadratic run stays.
  auto nodes = Nodes({{0, 0, 1}, {0, 0, 0}, {10, 0, 4}, {20, 0, 0}, {30, 0, 3}, {40, 10, 0}, {50, 0, 2}, {50, 0, 2}});
  p = nodes.data();
  n = int(nodes.size());
  NormalizeCurveNodeArray(&p, &n);
  EXPECT_EQ(p, nodes.data() + 1);
  ASSERT_EQ(n, 6);
  const int expected[6] = {0, 0, 0, 3, 0, 0};
  for (int i = 0; i < n; ++i) EXPECT_EQ(p[i].byType, expected[i]) << i;
}

TEST(CurveSegments, RangeCopiesGoToEitherEndOfThePool) {
  const CCurvePointList list = ListOf(Nodes({{10, 20, 0}, {30, 40, 4}, {50, 60, 4}, {70, 80, 0}}));
  alignas(8) BYTE block[256];
  tagENGINE_EXIT exit;
  CWorkMemPool pool(block, sizeof block, &exit);
  int count = 0;
  const tagVIEW_XFORM zoom{POINT{5, 0}, POINT{0, 1}, 2.0, 1.0};
  POINT* low = CopyCurveRangeToPoints(list, list.FindIndex(1), list.FindIndex(2), pool, 1, &zoom, 1, count);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(reinterpret_cast<BYTE*>(low), block);
  EXPECT_EQ(CPoint(low[0]), CPoint(55, 81));
  EXPECT_EQ(CPoint(low[1]), CPoint(95, 121));
  EXPECT_EQ(pool.GetLowPtr(), block + 16);

  POINT* high = CopyCurveRangeToPoints(list, list.FindIndex(2), nullptr, pool, 0, nullptr, 0, count);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(reinterpret_cast<BYTE*>(high), block + sizeof block - 16);
  EXPECT_EQ(CPoint(high[1]), CPoint(70, 80));
  EXPECT_EQ(pool.GetLowPtr(), block + 16);

  CCurvePoint* nodes = CopyCurveRangeToNodes(list, list.GetHeadPosition(), list.FindIndex(1), pool, 1, nullptr, 0,
                                             count);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(nodes[1].x, 30);
  EXPECT_EQ(nodes[1].byType, NODE_CUBIC);
}

TEST(CurveSegments, Centroid) {
  POINT c{};
  EXPECT_EQ(GetCurveCentroid(CCurvePointList(), nullptr, 0, c), 0);
  EXPECT_EQ(GetCurveCentroid(ListOf(Nodes({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}})), nullptr, 0, c), 0);  // no area
  // The triangles (0,1,2) and (1,2,3) of a square: centres (20, 10) and (20, 20) by integer thirds, equal areas.
  const CCurvePointList square = ListOf(Nodes({{0, 0, 0}, {30, 0, 0}, {30, 30, 0}, {0, 30, 0}}));
  ASSERT_EQ(GetCurveCentroid(square, nullptr, 0, c), 1);
  EXPECT_EQ(CPoint(c), CPoint(20, 15));
  const tagVIEW_XFORM half{POINT{0, 0}, POINT{1, 1}, 1.0, 2.0};
  ASSERT_EQ(GetCurveCentroid(square, &half, 0, c), 1);
  EXPECT_EQ(CPoint(c), CPoint(11, 9));
}

TEST(CurveSegments, DistancesMeasureOnlyLinesAndArcs) {
  // A line, a spline run, an arc (a half circle of radius 10 about (50, 0) bulging down) and a cubic.
  const auto nodes = Nodes({{0, 0, 0}, {20, 0, 0}, {30, 30, 1}, {40, 0, 0}, {50, 10, 2}, {60, 0, 0},
                            {60, 100, 4}, {100, 100, 4}, {100, 0, 0}});
  const int n = int(nodes.size());
  double lo = 0, hi = 0;
  POINT nearest{}, farthest{};
  // Right on the spline run's node and the cubic's controls: only the line and the arc count.
  ASSERT_EQ(PointToPathDistances(nodes.data(), n, 30, 30, lo, hi, nearest, farthest), 1);
  EXPECT_NEAR(lo, std::hypot(20, 30) - 10, 1e-9);  // to the arc, not 0 at the spline node
  EXPECT_EQ(CPoint(nearest), CPoint(44, 8));
  EXPECT_NEAR(hi, std::hypot(30, 30), 1e-9);  // to (0, 0)
  ASSERT_EQ(PointToPathDistances(nodes.data(), n, 80, 100, lo, hi), 1);
  EXPECT_NEAR(lo, std::hypot(30, 100) - 10, 1e-9);  // to the arc, not to the cubic passing 25 below

  EXPECT_EQ(IsPointNearNodeArray(nodes.data(), n, 50, 12, 2.5), 1);   // 2 below the arc's bottom
  EXPECT_EQ(IsPointNearNodeArray(nodes.data(), n, 30, 28, 2.5), 0);   // on the spline run only
  EXPECT_EQ(IsPointNearNodeArray(nodes.data(), n, 10, 2, 2.0), 0);    // exactly at the tolerance
  EXPECT_EQ(PointToPathDistances(nodes.data(), 0, 0, 0, lo, hi), 0);
}

TEST(CurveSegments, NearPolylineIsStrict) {
  const POINT one[1] = {{0, 0}};
  EXPECT_EQ(IsPointNearPolyline(one, 1, 3, 4, 5.0), 0);
  EXPECT_EQ(IsPointNearPolyline(one, 1, 3, 4, 5.001), 1);
  const POINT line[3] = {{0, 0}, {100, 0}, {100, 100}};
  EXPECT_EQ(IsPointNearPolyline(line, 3, 103, 50, 3.0), 0);
  EXPECT_EQ(IsPointNearPolyline(line, 3, 102, 50, 3.0), 1);
  EXPECT_EQ(IsPointNearPolyline(line, 0, 0, 0, 3.0), 0);
}

}  // namespace
}  // namespace plintor
