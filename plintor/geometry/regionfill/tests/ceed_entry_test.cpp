#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "plintor/geometry/regionfill/tests/ceed_fill_setup.h"

namespace plintor {
namespace {

TEST(CeedEntry, WorkingLengthIsTheSmallerOfMaximumAndUnderlayStep) {
  CEED e;
  e.SetStepLimits(3, 40);
  for (const auto& [underlayStep, length] : {std::pair{25, 25.0}, {50, 40.0}, {40, 40.0}}) {
    e.SetUnderlayStep(underlayStep);
    EXPECT_DOUBLE_EQ(e.WorkingLength(), length) << underlayStep;
  }
}

class CeedRun : public CeedFillSetup {};

TEST_F(CeedRun, OutlinesWithoutARegionEndWithExitTen) {
  AddBox(0, 0, 500, 300, CEED_OUTLINE_GAP);
  params_ = Params(20, 3, 70);
  CEED e;
  Init(e);
  std::strcpy(e.m_szExitMsg, "earlier");
  int n = -1;
  EXPECT_EQ(e.Run(n), nullptr);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(e.m_nExitCode, CEED_EXIT_NO_BORDER);
  EXPECT_STREQ(e.GetExitMessage(), "earlier");
}

TEST_F(CeedRun, BlockTooSmallEndsWithTheBlockExit) {
  AddBox(0, 0, 500, 300);
  params_ = Params(20, 3, 70);
  for (const int size : {30, 2000}) {
    CEED e;
    e.Init(points_.data(), outlines_.data(), 1, &params_, block_.data(), size);
    int n = -1;
    EXPECT_EQ(e.Run(n), nullptr) << size;
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(e.m_nExitCode == BLOCK_EXIT_BOTTOM || e.m_nExitCode == BLOCK_EXIT_TOP) << e.m_nExitCode;
    EXPECT_NE(std::strstr(e.GetExitMessage(), "Memory is not enough!"), nullptr);
  }
  // The same engine fills once the block is large enough.
  CEED e;
  Init(e);
  EXPECT_FALSE(RunFill(e).empty());
  EXPECT_EQ(e.m_nExitCode, 0);
}

tagCEED_POINT Out(int x, int y, BYTE travel) { return tagCEED_POINT{x, y, 0, travel, 0, 0}; }

TEST(CeedPullCompensation, EveryFillStitchIsLengthenedOnce) {
  CEED e;
  tagCEED_POINT out[] = {Out(0, 0, 0), Out(100, 0, 0), Out(100, 50, 1), Out(100, 100, 0), Out(0, 100, 0)};
  e.m_pOut = out;
  e.m_nOutTotal = 5;
  e.CompensatePull(0.1);
  EXPECT_EQ(out[0].x, -10);
  EXPECT_EQ(out[1].x, 110);
  EXPECT_EQ(out[2].x, 100);
  EXPECT_EQ(out[2].y, 50);
  EXPECT_EQ(out[3].x, 110);
  EXPECT_EQ(out[4].x, -10);
  for (const tagCEED_POINT& p : {out[0], out[1], out[3], out[4]}) EXPECT_EQ(p.y % 100, 0);
}

TEST(CeedPullCompensation, PairsArePushedApartFromTheirCentre) {
  CEED e;
  tagCEED_POINT p = Out(0, 0, 0), q = Out(100, 0, 0);
  e.LengthenPair(p, q, 0.1);
  EXPECT_EQ(p.x, -10);
  EXPECT_EQ(q.x, 110);
  EXPECT_EQ(p.y, 0);
  // A slanted stitch moves along itself, truncated.
  p = Out(0, 0, 0);
  q = Out(30, 40, 0);
  e.LengthenPair(p, q, 0.05);
  EXPECT_EQ(p.x, -3);
  EXPECT_EQ(p.y, -4);
  EXPECT_EQ(q.x, 33);
  EXPECT_EQ(q.y, 44);
  // Equal points keep their place.
  p = q = Out(7, 9, 0);
  e.LengthenPair(p, q, 0.1);
  EXPECT_EQ(p.x, 7);
  EXPECT_EQ(q.y, 9);
}

TEST(CeedPullCompensation, LengthFollowsTheUnitsOfAFillObjectsEngine) {
  // An engine in tenths of a millimetre (its output is scaled by 10 at the end) pushes 0.1 mm as 1 unit.
  CEED e;
  e.m_nMemMode = CEED_MEM_POOL;
  e.m_dOutScale = 10;
  tagCEED_POINT p = Out(0, 0, 0), q = Out(100, 0, 0);
  e.LengthenPair(p, q, 0.1);
  EXPECT_EQ(p.x, -1);
  EXPECT_EQ(q.x, 101);
}

TEST(CeedScale, PointsLocksAndStepsAreScaled) {
  CEED e;
  tagCEED_POINT out[] = {Out(3, -5, 0), Out(-2, 7, 1)};
  e.m_pOut = out;
  e.m_nOutTotal = 2;
  e.SetStepLimits(2.5, 12.1);
  e.m_nStartLockPts = 1;
  for (int i = 0; i < 5; ++i) e.m_startLockPts[i] = POINT{i, -i};
  e.m_bEndLockPts = 1;
  e.m_ptEndLock = POINT{4, 6};
  for (int i = 0; i < 4; ++i) e.m_endLockPts[i] = POINT{-i, 2 * i};
  EXPECT_EQ(e.ScalePoints(10), &e);
  EXPECT_EQ(out[0].x, 30);
  EXPECT_EQ(out[0].y, -50);
  EXPECT_EQ(out[1].x, -20);
  EXPECT_EQ(out[1].byFlag, 1);
  EXPECT_DOUBLE_EQ(e.m_dMinStep, 25);
  EXPECT_DOUBLE_EQ(e.m_dMaxStep, 121);
  EXPECT_EQ(e.m_startLockPts[4].x, 40);
  EXPECT_EQ(e.m_startLockPts[4].y, -40);
  EXPECT_EQ(e.m_ptEndLock.y, 60);
  EXPECT_EQ(e.m_endLockPts[3].y, 60);
}

TEST_F(CeedRun, PlainEngineNeverAppliesTheOutputScale) {
  AddBox(0, 0, 500, 300);
  params_ = Params(20, 3, 70);
  CEED e;
  Init(e);
  e.m_dOutScale = 10;
  const std::vector<tagCEED_POINT> out = RunFill(e);
  ASSERT_FALSE(out.empty());
  for (const tagCEED_POINT& p : out) {
    EXPECT_LE(p.x, 501);
    EXPECT_LE(p.y, 301);
  }
  EXPECT_DOUBLE_EQ(e.m_dOutScale, 10);
  EXPECT_DOUBLE_EQ(e.m_dMaxStep, 70);
}

}  // namespace
}  // namespace plintor
