#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/tests/curve_kernel_fixture.h"

namespace plintor::curvetest {
namespace {

class OffsetPath : public CurveKernelTest {
 protected:
  Recs Offset(const std::vector<tagCEED_POINT>& path, double x, int mode, int blockSize = kBlockSize) {
    int n = -1;
    const tagCEED_POINT* r = k_.OffsetPath(path.data(), int(path.size()), x, mode, Block(), blockSize, n);
    if (!r) {
      EXPECT_EQ(n, 0);
      return {};
    }
    EXPECT_EQ(r, reinterpret_cast<tagCEED_POINT*>(Block()));
    return ToRecs(r, n);
  }
};

TEST_F(OffsetPath, SquareOutlineIsMitredInsideExceptWhereItCloses) {
  const std::vector<tagCEED_POINT> square = {P(0, 0), P(1000, 0), P(1000, 1000), P(0, 1000), P(0, 0)};
  EXPECT_EQ(Offset(square, 100, 1), (Recs{{0, 100, 0}, {900, 100, 0}, {900, 900, 0}, {100, 900, 0}, {100, 0, 0}}));
}

TEST_F(OffsetPath, SinglePieces) {
  EXPECT_EQ(Offset({P(0, 0), P(1000, 0)}, 100, 0), (Recs{{0, -100, 0}, {1000, -100, 0}}));
  EXPECT_EQ(Offset({P(-50, 0), P(0, -50, 2), P(50, 0)}, 10, 0), (Recs{{-60, 0, 0}, {0, -60, 2}, {60, 0, 0}}));
  EXPECT_EQ(Offset({P(-50, 0), P(0, -50, 2), P(50, 0)}, 60, 1), (Recs{{0, 0, 0}}));
}

TEST_F(OffsetPath, NoDistanceOrUnknownModeGivesNothing) {
  const std::vector<tagCEED_POINT> path = {P(0, 0), P(1000, 0)};
  int n = -1;
  EXPECT_EQ(k_.OffsetPath(path.data(), 2, 0, 0, Block(), kBlockSize, n), nullptr);
  EXPECT_EQ(n, 0);
  n = -1;
  EXPECT_EQ(k_.OffsetPath(path.data(), 2, 10, 2, Block(), kBlockSize, n), nullptr);
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(Offset({P(5, 5)}, 10, 0).empty());
}

// Every point of the offset of a rounded rectangle lies at the offset radius from its inner box.
double DistanceToBox(const Rec& p, int l, int t, int r, int b) {
  const double dx = std::max({double(l - std::get<0>(p)), 0.0, double(std::get<0>(p) - r)});
  const double dy = std::max({double(t - std::get<1>(p)), 0.0, double(std::get<1>(p) - b)});
  return std::hypot(dx, dy);
}

TEST_F(OffsetPath, RoundedRectangleKeepsItsShape) {
  // Corners of radius 100 about the box (100, 100) - (900, 500), walked clockwise on the screen.
  const std::vector<tagCEED_POINT> path = {P(100, 0),      P(900, 0),    P(971, 29, 2), P(1000, 100),  P(1000, 500),
                                           P(971, 571, 2), P(900, 600),  P(100, 600),   P(29, 571, 2), P(0, 500),
                                           P(0, 100),      P(29, 29, 2), P(100, 0)};
  for (const int mode : {0, 1}) {
    const double radius = mode == 0 ? 130 : 70;  // mode 0 lies outside
    const Recs r = Offset(path, 30, mode);
    ASSERT_GE(r.size(), 13u) << mode;
    for (const Rec& p : r) EXPECT_NEAR(DistanceToBox(p, 100, 100, 900, 500), radius, 1.5) << mode;
    EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const Rec& p) { return std::get<2>(p) == 2; }), 4) << mode;
  }
}

TEST_F(OffsetPath, SlotNarrowerThanTwiceTheDistanceCloses) {
  // A slot 40 wide with chamfered corners, offset into it by 20: its walls' offsets meet, the short loop at
  // its bottom is cut during the walk and the slit left of it goes with the spikes.
  const std::vector<tagCEED_POINT> path = {P(0, 0),     P(480, 0), P(480, 300), P(490, 310),  P(510, 310),
                                           P(520, 300), P(520, 0), P(1000, 0),  P(1000, 800), P(0, 800)};
  const Recs r = Offset(path, 20, 0);
  ASSERT_GE(r.size(), 4u);
  EXPECT_EQ(r.front(), (Rec{0, -20, 0}));
  EXPECT_EQ(Recs(r.end() - 3, r.end()), (Recs{{1020, -20, 0}, {1020, 820, 0}, {0, 820, 0}}));
  for (const Rec& p : r) EXPECT_TRUE(std::get<1>(p) == -20 || std::get<0>(p) == 1020 || std::get<1>(p) == 820);
}

TEST_F(OffsetPath, RepeatedPointsMergeAndTipsTurningBackDrop) {
  std::vector<tagCEED_POINT> path = {P(0, 0), P(0, 0), P(5, 5), P(7, 7), P(7, 7), P(7, 7), P(9, 9)};
  int n = int(path.size());
  CCurveKernel::RemoveRepeatedPoints(path.data(), n);
  EXPECT_EQ(ToRecs(path.data(), n), (Recs{{0, 0, 0}, {5, 5, 0}, {7, 7, 0}, {9, 9, 0}}));

  // The tip at (200, 0) turns back by less than 0.1 radian; once it is gone, so does (100, 0).
  path = {P(0, 0), P(100, 0), P(200, 0), P(50, 1), P(50, 100)};
  n = int(path.size());
  CCurveKernel::RemoveSpikes(path.data(), n);
  EXPECT_EQ(ToRecs(path.data(), n), (Recs{{0, 0, 0}, {50, 1, 0}, {50, 100, 0}}));
  // A tip next to an arc's middle stays.
  path = {P(0, 0), P(100, 0), P(0, 1, 2), P(-50, 50)};
  n = int(path.size());
  CCurveKernel::RemoveSpikes(path.data(), n);
  EXPECT_EQ(n, 4);
}

TEST_F(OffsetPath, JoinWritingFewerPointsThanItsSpliceTakesKeepsThePath) {
  // The arc's end comes again as the start of an arc without a circle (the fitting copies it whole): that
  // pair's join writes nothing, and the result keeps the line-arc join before it.
  const std::vector<tagCEED_POINT> path = {P(-100, 0), P(0, 0), P(50, -50, 2), P(100, 0, 2), P(200, 0)};
  const Recs r = Offset(path, 10, 1);
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0], (Rec{-100, 10, 0}));
  EXPECT_EQ(std::get<2>(r[2]), 2);
  EXPECT_EQ(r[3], (Rec{90, 0, 0}));  // the arc's end, offset inward
}

TEST_F(OffsetPath, ResultOutgrowingTheBlockExitsLow) {
  std::vector<tagCEED_POINT> zigzag;
  for (int i = 0; i < 20; ++i) zigzag.push_back(P(100 * i, i % 2 ? 100 : 0));
  // Room for the fitted path and a few result points only.
  EXPECT_TRUE(Offset(zigzag, 10, 0, 20 * 12 + 6 * 12).empty());
  EXPECT_EQ(k_.m_nExitCode, CURVE_EXIT_LOW);
  // A block too small for the fitting itself keeps the fitting's code.
  EXPECT_TRUE(Offset(zigzag, 10, 0, 100).empty());
  EXPECT_EQ(k_.m_nExitCode, CURVE_EXIT_LOW);
  EXPECT_FALSE(Offset(zigzag, 10, 0).empty());
  EXPECT_EQ(k_.m_nExitCode, 0);
}

TEST_F(OffsetPath, WrapperMakesABlockOnlyWithoutOne) {
  const std::vector<tagCEED_POINT> path = {P(0, 0), P(1000, 0)};
  CCurveKernel own;
  own.InitInput(path.data(), 2, 0, nullptr, 0);
  own.SetOffsetParams(100, 1);
  int n = 0;
  const tagCEED_POINT* r = own.OffsetInBlock(n);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(ToRecs(r, n), (Recs{{0, 100, 0}, {1000, 100, 0}}));
  EXPECT_EQ(own.m_bOwnBlock, 1);
  own.FreeOwnedWorkBlock();
  EXPECT_EQ(own.m_bOwnBlock, 0);

  k_.SetInput(path.data(), 2, Block(), kBlockSize, 0);
  k_.SetOffsetParams(100, 0);
  ASSERT_EQ(k_.OffsetInBlock(n), reinterpret_cast<tagCEED_POINT*>(Block()));
  EXPECT_EQ(k_.m_bOwnBlock, 0);
}

}  // namespace
}  // namespace plintor::curvetest
