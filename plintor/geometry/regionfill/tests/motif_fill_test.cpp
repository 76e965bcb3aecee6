#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "plintor/geometry/regionfill/motif_fill.h"
#include "plintor/geometry/regionfill/tests/ceed_fill_setup.h"

namespace plintor {
namespace {

constexpr int kPitch = 20;
constexpr int kSpacing = 60;

// The 100 x 100 mm square with a round and a square hole, covered with a three-point motif 20 units wide.
class MotifFillRun : public CeedFillSetup {
 protected:
  MotifFillRun() {
    AddBox(0, 0, 1000, 1000);
    AddOutline({{{150, 300}, 0}, {{300, 150}, 2}, {{450, 300}, 0}, {{300, 450}, 2}, {{150, 300}, 0}});
    AddBox(600, 550, 800, 750);
    params_ = Params(2 * kPitch, 0, 700);
    params_.nTravelStep = 30;
    params_.ptStart = POINT{0, 0};
    params_.ptEnd = POINT{1000, 1000};
  }

  static double Outside(double x, double y) {
    const double beyond = std::max({-x, x - 1000, -y, y - 1000, 0.0});
    const double inRound = 150 - std::hypot(x - 300, y - 300);
    const double inSquare = std::min({x - 600, 800 - x, y - 550, 750 - y});
    return std::max({beyond, inRound, inSquare, 0.0});
  }
  static double Inside(double x, double y) {
    if (Outside(x, y) > 0) return -1;
    const double fromSquare = std::min({x, 1000 - x, y, 1000 - y});
    const double fromRound = std::hypot(x - 300, y - 300) - 150;
    const double dx = std::max({600 - x, 0.0, x - 800}), dy = std::max({550 - y, 0.0, y - 750});
    return std::min({fromSquare, fromRound, std::hypot(dx, dy)});
  }

  // Sets the engine up as the motif fill object does.
  void Build(MotifFill& e, double angle, int clip) {
    params_.ptDirection[1] = POINT{static_cast<int>(std::lround(1000 * std::cos(angle))),
                                   -static_cast<int>(std::lround(1000 * std::sin(angle)))};
    Init(e);
    e.m_bPoolArrays = 1;
    e.m_motif = tagMOTIF_GRID{20, 5, kPitch, 25, kSpacing, 0, 0, 0, motif_.data(), static_cast<int>(motif_.size())};
    e.m_bClipMotifs = clip;
    e.m_bMotifInFillFrame = e.HasAngle() ? 0 : 1;
    if (!e.m_bMotifInFillFrame) {
      rotated_.assign(2 * motif_.size(), 0);
      MotifFill::RotateMotif(e.m_motif, e.GetAngle(), rotated_.data());
      e.m_pMotifRot = rotated_.data();
    }
  }

  std::vector<POINT> motif_{{0, 0}, {10, 0}, {20, 5}};
  std::vector<double> rotated_;
};

TEST_F(MotifFillRun, ClippedMotifsStayInsideAndCoverTheRegion) {
  for (const double angle : {0.0, std::numbers::pi / 6}) {
    SCOPED_TRACE("angle " + std::to_string(angle));
    MotifFill e;
    Build(e, angle, 1);
    const std::vector<tagCEED_POINT> out = RunFill(e);
    ASSERT_EQ(e.m_nExitCode, 0) << e.GetExitMessage();
    ASSERT_GT(out.size(), 1000u);
    EXPECT_EQ(e.m_bMotifInFillFrame, angle == 0 ? 1 : 0);
    for (size_t i = 0; i < out.size(); ++i) {
      // The region is the border seen on the rows, one pitch apart: the first row of the round hole cuts across
      // its lowest points as the plain fill's rows do, and a turned fill sees the corners of the square hole cut
      // between its rows: by less than a pitch.
      ASSERT_LE(Outside(out[i].x, out[i].y), kPitch) << i << ": " << out[i].x << ", " << out[i].y;
    }
    for (int gy = 0; gy <= 1000; gy += 100)
      for (int gx = 0; gx <= 1000; gx += 100) {
        if (Inside(gx, gy) < kSpacing) continue;
        double nearest = 1e9;
        for (const tagCEED_POINT& p : out) nearest = std::min(nearest, std::hypot(p.x - gx, p.y - gy));
        EXPECT_LE(nearest, kSpacing + kPitch) << gx << ", " << gy;
      }
  }
}

TEST_F(MotifFillRun, UnclippedMotifsOverhangTheBorderByAtMostTheirSize) {
  for (const double angle : {0.0, std::numbers::pi / 6}) {
    SCOPED_TRACE("angle " + std::to_string(angle));
    MotifFill e;
    Build(e, angle, 0);
    const std::vector<tagCEED_POINT> out = RunFill(e);
    ASSERT_EQ(e.m_nExitCode, 0) << e.GetExitMessage();
    double worst = 0;
    for (const tagCEED_POINT& p : out) worst = std::max(worst, Outside(p.x, p.y));
    EXPECT_GT(worst, 1.0);  // whole motifs reach over the border
    // A row's first motif starts at most one spacing before the row; the motif is 20 wide.
    EXPECT_LE(worst, kSpacing + 20.0 + 1.0);
  }
}

TEST_F(MotifFillRun, AMotifWithoutPointsEndsTheFill) {
  MotifFill e;
  Build(e, 0, 1);
  e.m_motif.nCount = 0;
  EXPECT_TRUE(RunFill(e).empty());
  EXPECT_EQ(e.m_nExitCode, 1);
  EXPECT_STREQ(e.GetExitMessage(), "");
}

}  // namespace
}  // namespace plintor
