#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/testkit/fake_clock.h"
#include "plintor/geometry/regionfill/tests/ceed_fill_setup.h"

namespace plintor {
namespace {

constexpr double kRounding = 1.0;

// 100 x 100 mm in 0.1 mm: a square with a round hole and a square hole.
class CeedRegionFill : public CeedFillSetup {
 protected:
  CeedRegionFill() {
    AddBox(0, 0, 1000, 1000);
    AddOutline({{{150, 300}, 0}, {{300, 150}, 2}, {{450, 300}, 0}, {{300, 450}, 2}, {{150, 300}, 0}});
    AddBox(600, 550, 800, 750);
    params_ = Params(4, 3, 70);
    params_.nTravelStep = 30;
    params_.ptStart = POINT{0, 0};
    params_.ptEnd = POINT{1000, 1000};
    params_.dUnderlayDensity = 20;
    params_.nUnderlayStep = 30;
    params_.nUnderlayEdge = 5;
    params_.lock.nStartKind = 1;
    params_.lock.nEndKind = 1;
    params_.lock.dLength = 4;
    params_.lock.nCount = 2;
  }

  // How far the point lies outside the region: beyond the square or inside a hole (0 inside).
  static double Outside(double x, double y) {
    const double beyond = std::max({-x, x - 1000, -y, y - 1000, 0.0});
    const double inRound = 150 - std::hypot(x - 300, y - 300);
    const double inSquare = std::min({x - 600, 800 - x, y - 550, 750 - y});
    return std::max({beyond, inRound, inSquare, 0.0});
  }
  // How far the point lies inside the region (negative outside).
  static double Inside(double x, double y) {
    if (Outside(x, y) > 0) return -1;
    const double fromSquare = std::min({x, 1000 - x, y, 1000 - y});
    const double fromRound = std::hypot(x - 300, y - 300) - 150;
    const double dx = std::max({600 - x, 0.0, x - 800}), dy = std::max({550 - y, 0.0, y - 750});
    return std::min({fromSquare, fromRound, std::hypot(dx, dy)});
  }
  static double SegmentDistance(double px, double py, const tagCEED_POINT& a, const tagCEED_POINT& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
  }

  void Check(const std::vector<tagCEED_POINT>& out, int underlay) {
    ASSERT_GT(out.size(), 1000u);
    for (size_t i = 1; i < out.size(); ++i) {
      const tagCEED_POINT &a = out[i - 1], &b = out[i];
      const double len = std::hypot(b.x - a.x, b.y - a.y);
      // Split points are whole units: a piece may come out a fraction of a unit longer.
      ASSERT_LE(len, 70.0 + kRounding) << i;
      for (int s = 0; s <= static_cast<int>(len); ++s) {
        const double f = len > 0 ? s / len : 0;
        const double x = a.x + f * (b.x - a.x), y = a.y + f * (b.y - a.y);
        ASSERT_LE(Outside(x, y), 5.0) << i << ": " << x << ", " << y;
      }
    }
    for (int gy = 0; gy <= 1000; gy += 50)
      for (int gx = 0; gx <= 1000; gx += 50) {
        if (Inside(gx, gy) < 10) continue;
        double nearest = 1e9;
        for (size_t i = 1; i < out.size() && nearest > params_.dDensity; ++i)
          nearest = std::min(nearest, SegmentDistance(gx, gy, out[i - 1], out[i]));
        EXPECT_LE(nearest, params_.dDensity) << gx << ", " << gy;
      }
    if (underlay == 0) {
      EXPECT_EQ(out.front().x, 0);
      EXPECT_EQ(out.front().y, 0);
    }
    EXPECT_NEAR(out.back().x, 1000, 1);
    EXPECT_NEAR(out.back().y, 1000, 1);
  }
};

TEST_F(CeedRegionFill, StaysInsideAndCoversTheRegion) {
  for (const double angle : {0.0, std::numbers::pi / 6})
    for (const int underlay : {0, 1, 2, 3, 4, 5}) {
      SCOPED_TRACE("angle " + std::to_string(angle) + ", underlay " + std::to_string(underlay));
      params_.ptDirection[1] = POINT{static_cast<int>(std::lround(1000 * std::cos(angle))),
                                     -static_cast<int>(std::lround(1000 * std::sin(angle)))};
      params_.nUnderlay = underlay;
      CEED e;
      Init(e);
      const std::vector<tagCEED_POINT> out = RunFill(e);
      EXPECT_EQ(e.m_nExitCode, 0) << e.GetExitMessage();
      Check(out, underlay);
    }
}

TEST_F(CeedRegionFill, RandomDivisionKeepsStitchesShort) {
  g_SysParaEmbroider.nMaxStepDivMode = 1;
  g_SysParaEmbroider.dMSDRandFactor = 0.3;
  plat::test::FakeClock clock;
  for (int k = 0; k < 5; ++k) {
    clock.SetTime(1600000000 + 7919 * k);
    CEED e;
    Init(e);
    const std::vector<tagCEED_POINT> out = RunFill(e);
    ASSERT_GT(out.size(), 1000u);
    for (size_t i = 1; i < out.size(); ++i)
      ASSERT_LE(std::hypot(out[i].x - out[i - 1].x, out[i].y - out[i - 1].y), 70.0 + kRounding) << k << ": " << i;
  }
}

}  // namespace
}  // namespace plintor
