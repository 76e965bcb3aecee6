#include "plintor/base/spline_flatten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "plintor/base/distances.h"

namespace plintor {
namespace {

using Curve = CList<CCurvePoint, CCurvePoint>;

Curve CurveOf(std::initializer_list<POINT> pts) {
  Curve list;
  for (POINT p : pts) list.AddTail(CCurvePoint(p, NODE_SPLINE, 0));
  return list;
}

// Flattens into a fresh block and copies the result out.
class SplineFlatten : public ::testing::Test {
 protected:
  std::vector<POINT> Flatten(const Curve& list, double tol, int closed, int blockSize = 1 << 16,
                             const tagVIEW_XFORM* xform = nullptr) {
    block_.assign(static_cast<std::size_t>(blockSize) + kGuard, 0xAB);
    int count = -1;
    POINT* pts = SplineCurvePointsToPolyline(list, list.GetHeadPosition(), nullptr, tol, closed, count,
                                             block_.data(), blockSize, xform, 1);
    for (int i = 0; i < kGuard; ++i) EXPECT_EQ(block_[static_cast<std::size_t>(blockSize + i)], 0xAB) << i;
    if (!pts) {
      EXPECT_EQ(count, 0);
      return {};
    }
    EXPECT_EQ(reinterpret_cast<BYTE*>(pts), block_.data());
    return std::vector<POINT>(pts, pts + count);
  }

  // The nodes appear in order, the first and last exactly at the ends.
  static void ExpectNodesInOrder(const std::vector<POINT>& out, std::initializer_list<POINT> nodes) {
    ASSERT_FALSE(out.empty());
    std::size_t at = 0;
    for (POINT n : nodes) {
      while (at < out.size() && !(out[at].x == n.x && out[at].y == n.y)) ++at;
      ASSERT_LT(at, out.size()) << n.x << "," << n.y;
    }
    EXPECT_EQ(CPoint(out.front()), CPoint(*nodes.begin()));
    EXPECT_EQ(CPoint(out.back()), CPoint(*(nodes.end() - 1)));
  }

  static constexpr int kGuard = 64;
  std::vector<BYTE> block_;
};

TEST_F(SplineFlatten, RepeatedNodesCollapse) {
  const auto out = Flatten(CurveOf({{7, 8}, {7, 8}, {7, 8}}), 1.0, 0);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(CPoint(out[0]), CPoint(7, 8));
  EXPECT_TRUE(Flatten(Curve(), 1.0, 0).empty());
}

TEST_F(SplineFlatten, StraightNodesGiveOnlyTheNodes) {
  const auto out = Flatten(CurveOf({{0, 0}, {100, 30}, {100, 30}, {250, 75}, {300, 90}}), 2.0, 0);
  ASSERT_EQ(out.size(), 4u);
  ExpectNodesInOrder(out, {{0, 0}, {100, 30}, {250, 75}, {300, 90}});
}

TEST_F(SplineFlatten, TwoNodesAreAStraightSpan) {
  // Tolerance 0 keeps every sample: the 14 samples lie on the chord up to rounding.
  const auto out = Flatten(CurveOf({{0, 0}, {150, 70}}), 0.0, 0);
  ASSERT_EQ(out.size(), 16u);
  for (const POINT& p : out) EXPECT_LE(PointLineDistance(p.x, p.y, 0, 0, 150, 70), 0.71);
  EXPECT_EQ(CPoint(out[5]), CPoint(50, 23));  // a third of the way
}

TEST_F(SplineFlatten, CurvedNodesKeepTheirOrderAndTheTolerance) {
  const auto nodes = {POINT{0, 0}, POINT{100, 100}, POINT{200, 0}, POINT{300, 100}};
  const auto fine = Flatten(CurveOf(nodes), 0.5, 0);
  const auto coarse = Flatten(CurveOf(nodes), 5.0, 0);
  ExpectNodesInOrder(fine, nodes);
  ExpectNodesInOrder(coarse, nodes);
  EXPECT_GT(fine.size(), coarse.size());
  EXPECT_GT(coarse.size(), 4u);

  // Through the view: the mapped nodes, the tolerance in device units.
  const tagVIEW_XFORM half{POINT{10, 0}, POINT{0, 0}, 1.0, 2.0};
  const auto mapped = Flatten(CurveOf(nodes), 5.0, 0, 1 << 16, &half);
  ExpectNodesInOrder(mapped, {{-10, 0}, {40, 50}, {90, 0}, {140, 50}});
}

TEST_F(SplineFlatten, ClosedCurvesRunSmoothlyThroughTheirStart) {
  const auto square = {POINT{0, 0}, POINT{100, 0}, POINT{100, 100}, POINT{0, 100}, POINT{0, 0}};
  const auto angleAtStart = [](const std::vector<POINT>& out) {
    const POINT o = out[0], a = out[1], b = out[out.size() - 2];
    const double ax = a.x - o.x, ay = a.y - o.y, bx = b.x - o.x, by = b.y - o.y;
    return std::acos((ax * bx + ay * by) / std::hypot(ax, ay) / std::hypot(bx, by)) * 180 / std::acos(-1.0);
  };
  const auto closed = Flatten(CurveOf(square), 0.0, 1);
  const auto open = Flatten(CurveOf(square), 0.0, 0);
  ASSERT_EQ(closed.size(), 61u);
  ExpectNodesInOrder(closed, square);
  EXPECT_GT(angleAtStart(closed), 170);
  EXPECT_LT(angleAtStart(open), 150);
  // Fewer than four nodes closed: fitted as an open curve.
  EXPECT_EQ(Flatten(CurveOf({{0, 0}, {100, 50}, {0, 0}}), 0.0, 1).size(),
            Flatten(CurveOf({{0, 0}, {100, 50}, {0, 0}}), 0.0, 0).size());
}

TEST_F(SplineFlatten, TooSmallABlockGivesNothingAndStaysInside) {
  const auto nodes = CurveOf({{0, 0}, {100, 100}, {200, 0}, {300, 100}, {400, 0}});
  // Five nodes need 61 output points reserved (488 bytes) besides the working arrays.
  EXPECT_TRUE(Flatten(nodes, 1.0, 0, 600).empty());
  EXPECT_TRUE(Flatten(nodes, 1.0, 0, 100).empty());
  EXPECT_FALSE(Flatten(nodes, 1.0, 0, 1200).empty());
}

TEST_F(SplineFlatten, PoolFormCommitsThePoints) {
  alignas(8) BYTE block[4096];
  tagENGINE_EXIT exit;
  CWorkMemPool pool(block, sizeof block, &exit);
  pool.AllocLow(3, 4);
  BYTE* high = pool.AllocHigh(5, 8);
  std::memset(high, 0x5C, 40);
  const Curve list = CurveOf({{0, 0}, {100, 100}, {200, 0}});
  int count = 0;
  POINT* pts = SplineCurvePointsToPool(list, list.GetHeadPosition(), list.GetTailPosition(), 1.0, 0, count, pool,
                                       nullptr, 0);
  ASSERT_NE(pts, nullptr);
  EXPECT_EQ(reinterpret_cast<BYTE*>(pts), block + 12);
  EXPECT_EQ(pool.GetLowPtr(), block + 12 + 8 * count);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(high[i], 0x5C);

  // Only up to the end position.
  POINT* part = SplineCurvePointsToPool(list, list.GetHeadPosition(), list.FindIndex(1), 1.0, 0, count, pool,
                                        nullptr, 0);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(CPoint(part[count - 1]), CPoint(100, 100));
}

}  // namespace
}  // namespace plintor
