#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {
namespace {

using XY = std::pair<int, int>;

tagCEED_POINT Node(int x, int y, int kind = NODE_STRAIGHT) {
  return tagCEED_POINT{x, y, 0, 0, 0, static_cast<BYTE>(kind)};
}

class CeedFlatten : public ::testing::Test {
 protected:
  CeedFlatten() : block_(1 << 16) { e_.AttachBlock(block_.data(), static_cast<int>(block_.size())); }

  tagCEED_POINT* Chain() { return reinterpret_cast<tagCEED_POINT*>(e_.GetBottom()); }

  // Runs one tracing call on a fresh chain and answers the chain.
  template <class Body>
  std::vector<XY> Trace(Body&& body) {
    e_.m_block.Attach(block_.data(), static_cast<int>(block_.size()));
    e_.m_nFlatCount = 0;
    tagCEED_POINT* chain = Chain();
    EXPECT_EQ(e_.RunGuarded([&] { body(chain); }), 0);
    EXPECT_EQ(e_.GetBottom(), reinterpret_cast<BYTE*>(chain + e_.m_nFlatCount));
    EXPECT_EQ(e_.m_block.GetTop(), block_.data() + block_.size()) << "scratch left at the top";
    std::vector<XY> out;
    for (int i = 0; i < e_.m_nFlatCount; ++i) out.emplace_back(chain[i].x, chain[i].y);
    return out;
  }

  std::vector<XY> Flatten(std::vector<tagCEED_POINT> nodes, int closed) {
    return Trace(
        [&](tagCEED_POINT* chain) { e_.FlattenOutline(nodes.data(), static_cast<int>(nodes.size()), chain, closed); });
  }

  static void ExpectConnected(const std::vector<XY>& chain) {
    for (size_t i = 1; i < chain.size(); ++i) {
      EXPECT_LE(std::abs(chain[i].first - chain[i - 1].first), 1) << i;
      EXPECT_LE(std::abs(chain[i].second - chain[i - 1].second), 1) << i;
      EXPECT_NE(chain[i], chain[i - 1]) << i;
    }
  }

  std::vector<BYTE> block_;
  CEED e_;
};

TEST_F(CeedFlatten, StraightSegments) {
  EXPECT_EQ(Trace([&](tagCEED_POINT* c) { e_.TraceLine(0, 0, 5, 2, c); }),
            (std::vector<XY>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}));
  EXPECT_EQ(Trace([&](tagCEED_POINT* c) { e_.TraceLine(0, 0, 3, 3, c); }),
            (std::vector<XY>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
  EXPECT_EQ(Trace([&](tagCEED_POINT* c) { e_.TraceLine(7, -4, 7, -4, c); }), (std::vector<XY>{{7, -4}}));
}

TEST_F(CeedFlatten, ArcsEndOnTheirEndPoint) {
  EXPECT_EQ(Trace([&](tagCEED_POINT* c) { e_.TraceArc(0, 0, 2, 1, 4, 2, c); }),
            Trace([&](tagCEED_POINT* c) { e_.TraceLine(0, 0, 4, 2, c); }));
  // Half circles of several radii, both ways round: each walk ends exactly on its end point.
  for (const int r : {1, 3, 10, 57}) {
    for (const int side : {-1, 1}) {
      const auto arc = Trace([&](tagCEED_POINT* c) { e_.TraceArc(-r, 0, 0, side * r, r, 0, c); });
      ASSERT_FALSE(arc.empty());
      EXPECT_EQ(arc.front(), XY(-r, 0));
      EXPECT_EQ(arc.back(), XY(r, 0)) << r;
      ExpectConnected(arc);
      EXPECT_LT(arc.size(), static_cast<size_t>(4 * r + 4));
    }
  }
}

TEST_F(CeedFlatten, OutlineWalk) {
  EXPECT_EQ(Flatten({Node(3, 4)}, 1), (std::vector<XY>{{3, 4}}));

  // A closed square by its corners ends one step before its first point; a repeated first point stays.
  const auto square = Flatten({Node(0, 0), Node(3, 0), Node(3, 3), Node(0, 3)}, 1);
  ASSERT_EQ(square.size(), 12u);
  EXPECT_EQ(square.front(), XY(0, 0));
  EXPECT_EQ(square.back(), XY(0, 1));
  ExpectConnected(square);
  const auto repeated = Flatten({Node(0, 0), Node(3, 0), Node(3, 3), Node(0, 3), Node(0, 0)}, 1);
  ASSERT_EQ(repeated.size(), 13u);
  EXPECT_EQ(repeated.back(), XY(0, 0));

  // A spline run of equal points adds nothing.
  EXPECT_TRUE(Flatten({Node(5, 5), Node(5, 5, NODE_SPLINE), Node(5, 5, NODE_SPLINE), Node(5, 5)}, 0).empty());
  EXPECT_EQ(Flatten({Node(3, 5), Node(5, 5), Node(5, 5, NODE_SPLINE), Node(5, 5, NODE_SPLINE), Node(5, 5)}, 0),
            (std::vector<XY>{{3, 5}, {4, 5}, {5, 5}}));

  // Two quadratic controls in a row: two spans joined at their truncated midpoint (5, 7).
  const auto quad = Flatten({Node(0, 0), Node(0, 10, NODE_QUADRATIC), Node(11, 5, NODE_QUADRATIC), Node(20, 0)}, 0);
  const auto first = Trace([&](tagCEED_POINT* c) {
    e_.TraceQuadratic(Node(0, 0), Node(0, 10), Node(5, 7), 1.0, c);
    e_.TraceQuadratic(Node(5, 7), Node(11, 5), Node(20, 0), 1.0, c);
  });
  EXPECT_EQ(quad, first);
  EXPECT_NE(std::find(quad.begin(), quad.end(), XY(5, 7)), quad.end());
  EXPECT_EQ(quad.back(), XY(20, 0));
  ExpectConnected(quad);
}

TEST_F(CeedFlatten, CurvedPiecesStayConnected) {
  // A closed outline of every curved kind: a spline run, an arc, a cubic and a closing line.
  const auto mixed =
      Flatten({Node(0, 0), Node(40, -20, NODE_SPLINE), Node(80, 0, NODE_SPLINE), Node(100, 0), Node(120, 20, NODE_ARC),
               Node(100, 40), Node(80, 80, NODE_CUBIC), Node(20, 80, NODE_CUBIC), Node(0, 40)},
              1);
  ExpectConnected(mixed);
  EXPECT_EQ(mixed.front(), XY(0, 0));
  EXPECT_EQ(mixed.back(), XY(0, 1));
  for (const XY& p : {XY(80, 0), XY(100, 0), XY(100, 40), XY(0, 40)})
    EXPECT_NE(std::find(mixed.begin(), mixed.end(), p), mixed.end()) << p.first << "," << p.second;

  // A closed spline through every node comes back round to its start.
  const auto ring =
      Flatten({Node(0, 0), Node(50, 0, NODE_SPLINE), Node(50, 50, NODE_SPLINE), Node(0, 50, NODE_SPLINE)}, 1);
  ExpectConnected(ring);
  EXPECT_LE(std::abs(ring.back().first - ring.front().first), 1);
  EXPECT_LE(std::abs(ring.back().second - ring.front().second), 1);
}

TEST_F(CeedFlatten, LongCurveRunsOutThroughTheBlockExit) {
  std::vector<BYTE> small(600);
  CEED e;
  e.AttachBlock(small.data(), static_cast<int>(small.size()));
  e.m_nFlatCount = 0;
  tagCEED_POINT* chain = reinterpret_cast<tagCEED_POINT*>(e.GetBottom());
  const tagCEED_POINT nodes[] = {Node(0, 0), Node(0, 1000, NODE_CUBIC), Node(1000, 1000, NODE_CUBIC), Node(1000, 0)};
  const int code = e.RunGuarded([&] { e.FlattenOutline(nodes, 4, chain, 0); });
  EXPECT_TRUE(code == BLOCK_EXIT_BOTTOM || code == BLOCK_EXIT_TOP) << code;
}

}  // namespace
}  // namespace plintor
