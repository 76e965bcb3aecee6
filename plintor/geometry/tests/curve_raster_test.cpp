#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/tests/curve_kernel_fixture.h"

namespace plintor::curvetest {
namespace {

class Raster : public CurveKernelTest {
 protected:
  XYs Rasterize(const std::vector<tagCEED_POINT>& path, int closed) {
    int n = -1;
    const POINT* r = k_.RasterizePath(path.data(), int(path.size()), Block(), kBlockSize, closed, n);
    EXPECT_NE(r, nullptr);
    return r ? ToXY(r, n) : XYs{};
  }
  XYs Line(int x1, int y1, int x2, int y2) {
    k_.AttachBlock(Block(), kBlockSize);
    k_.m_nResultCount = 0;
    POINT* chain = reinterpret_cast<POINT*>(k_.GetLow());
    EXPECT_EQ(k_.GuardRun([&] { k_.TraceLine(chain, x1, y1, x2, y2); }), 0);
    return ToXY(chain, k_.m_nResultCount);
  }
};

// Every point an 8-neighbour of the one before, none repeating it.
bool IsChain(const XYs& c) {
  for (std::size_t i = 1; i < c.size(); ++i) {
    const int dx = c[i].first - c[i - 1].first, dy = c[i].second - c[i - 1].second;
    if (std::abs(dx) > 1 || std::abs(dy) > 1 || (dx == 0 && dy == 0)) return false;
  }
  return true;
}

TEST_F(Raster, LinesFollowTheBresenhamRule) {
  EXPECT_EQ(Line(0, 0, 3, 1), (XYs{{0, 0}, {1, 0}, {2, 0}, {3, 1}}));
  EXPECT_EQ(Line(0, 0, 1, 1), (XYs{{0, 0}, {1, 1}}));
  EXPECT_EQ(Line(0, 0, 0, 0), (XYs{{0, 0}}));
  EXPECT_EQ(Line(0, 0, -1, -3), (XYs{{0, 0}, {0, -1}, {0, -2}, {-1, -3}}));  // the minor step comes late
}

TEST_F(Raster, PiecesShareTheirJoints) {
  EXPECT_EQ(Rasterize({P(0, 0), P(3, 0), P(3, 2)}, 0), (XYs{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}}));
  EXPECT_EQ(Rasterize({P(4, -2)}, 1), (XYs{{4, -2}}));
  EXPECT_TRUE(Rasterize({}, 1).empty());
}

TEST_F(Raster, ClosedSquareDoesNotRepeatItsStart) {
  const XYs open = Rasterize({P(0, 0), P(10, 0), P(10, 10), P(0, 10)}, 1);
  EXPECT_EQ(open.size(), 40u);
  EXPECT_EQ(open.back(), (XY{0, 1}));
  const XYs back = Rasterize({P(0, 0), P(10, 0), P(10, 10), P(0, 10), P(0, 0)}, 1);
  EXPECT_EQ(back.size(), 41u);
  EXPECT_EQ(back.back(), (XY{0, 0}));
}

TEST_F(Raster, CollinearArcIsTracedStraight) {
  EXPECT_EQ(Rasterize({P(0, 0), P(2, 1, 2), P(4, 2)}, 0), Line(0, 0, 4, 2));
}

TEST_F(Raster, ArcWalksItsCircleFromEndToEnd) {
  // A quarter circle of radius 100 about (0, 0), counter-clockwise and then back clockwise.
  for (const auto& arc : {std::vector<tagCEED_POINT>{P(100, 0), P(71, -71, 2), P(0, -100)},
                          std::vector<tagCEED_POINT>{P(0, -100), P(71, -71, 2), P(100, 0)}}) {
    const XYs c = Rasterize(arc, 0);
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c.front(), (XY{arc[0].x, arc[0].y}));
    EXPECT_EQ(c.back(), (XY{arc[2].x, arc[2].y}));
    EXPECT_TRUE(IsChain(c));
    EXPECT_GE(c.size(), 100u);
    EXPECT_LE(c.size(), 160u);
    for (const XY& p : c) EXPECT_NEAR(std::hypot(p.first, p.second), 100, 1.0);
  }
}

TEST_F(Raster, CurvePiecesAreFlattenedThenTraced) {
  const XYs quad = Rasterize({P(0, 0), P(50, -100, 3), P(100, 0)}, 0);
  EXPECT_TRUE(IsChain(quad));
  EXPECT_EQ(quad.back(), (XY{100, 0}));
  const XYs cubic = Rasterize({P(0, 0), P(0, -100, 4), P(100, -100, 4), P(100, 0)}, 0);
  EXPECT_TRUE(IsChain(cubic));
  EXPECT_EQ(cubic.back(), (XY{100, 0}));
  const XYs spline = Rasterize({P(0, 0), P(50, -50, 1), P(100, 0, 1), P(150, 50)}, 0);
  EXPECT_TRUE(IsChain(spline));
  EXPECT_EQ(spline.back(), (XY{150, 50}));
  // A closed run of spline points comes back to its start without a closing line.
  const XYs ring = Rasterize({P(0, 0), P(100, 0, 1), P(100, 100, 1), P(0, 100, 1)}, 1);
  EXPECT_TRUE(IsChain(ring));
  EXPECT_EQ(ring.back(), (XY{0, 0}));
}

TEST_F(Raster, OverflowGivesNoChain) {
  int n = -1;
  const std::vector<tagCEED_POINT> path = {P(0, 0), P(1000, 0)};
  EXPECT_EQ(k_.RasterizePath(path.data(), 2, Block(), 800, 0, n), nullptr);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(k_.m_nExitCode, CURVE_EXIT_LOW);
}

TEST_F(Raster, WrapperMakesABlockOnlyWithoutOne) {
  const std::vector<tagCEED_POINT> path = {P(0, 0), P(3, 1)};
  CCurveKernel own;
  own.InitInput(path.data(), 2, 0, nullptr, 0);
  int n = 0;
  const POINT* r = own.RasterizeInBlock(n);
  EXPECT_EQ(ToXY(r, n), (XYs{{0, 0}, {1, 0}, {2, 0}, {3, 1}}));
  EXPECT_EQ(own.m_bOwnBlock, 1);
  EXPECT_EQ(own.m_nBlockSize, CURVE_OWN_BLOCK_SIZE);
  own.FreeOwnedWorkBlock();
  EXPECT_EQ(own.m_pBlock, nullptr);

  k_.SetInput(path.data(), 2, Block(), kBlockSize, 1);
  EXPECT_EQ(reinterpret_cast<const BYTE*>(k_.RasterizeInBlock(n)), Block());
  EXPECT_EQ(k_.m_bOwnBlock, 0);
  EXPECT_EQ(k_.m_pBlock, Block());
  EXPECT_EQ(n, 6);  // closed: the way back (2, 1), (1, 1) ends next to the start
}

}  // namespace
}  // namespace plintor::curvetest
