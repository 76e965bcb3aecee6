#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/base/format.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/tests/curve_kernel_fixture.h"

namespace plintor::curvetest {
namespace {

// A 64-byte block, small enough to follow the marks.
class CurveBlock : public ::testing::Test {
 protected:
  static constexpr int kSize = 64;

  CurveBlock() { k_.AttachBlock(Start(), kSize); }

  BYTE* Start() { return block_.data(); }
  BYTE* End() { return block_.data() + kSize; }

  static std::string Address(const void* p) {
    const plat::FormatArg args[] = {plat::MakeFormatArg(p)};
    return plat::FormatA("%p", args);
  }

  std::array<BYTE, kSize> block_{};
  CCurveKernel k_;
};

TEST_F(CurveBlock, ZeroBytesOnAFullBlockAnswerTheLowEnd) {
  BYTE* got = nullptr;
  ASSERT_EQ(k_.GuardRun([&] {
    k_.AllocLow(kSize, 1);
    got = k_.AllocLow(0, 8);
  }),
            0);
  EXPECT_EQ(got, End());
  EXPECT_EQ(k_.GetLow(), End());
  EXPECT_EQ(k_.GetFreeSize(), 0);
}

TEST_F(CurveBlock, LowEndMayReachTheHighEndButNotPassIt) {
  k_.AllocHigh(16, 1);
  EXPECT_EQ(k_.GuardRun([&] { EXPECT_EQ(k_.AllocLow(12, 4), Start()); }), 0);
  EXPECT_EQ(k_.GetLow(), End() - 16);

  k_.SetLow(Start());
  EXPECT_EQ(k_.GuardRun([&] {
    k_.AllocLow(49, 1);
    ADD_FAILURE() << "the request must end the run";
  }),
            CURVE_EXIT_LOW);
  EXPECT_EQ(k_.m_nExitCode, CURVE_EXIT_LOW);
  const std::string expected = "\nMemory is not enough!,Exit_Code=1\nCurrentMemTopAdd=" + Address(Start() + 49) +
                               ",EndAdd=" + Address(End() - 16) + "\n";
  EXPECT_EQ(std::string(k_.GetMessage()), expected);
}

TEST_F(CurveBlock, HighEndOneByteTooManyExitsWithTwoAndStays) {
  k_.AllocLow(8, 1);
  EXPECT_EQ(k_.GuardRun([&] { EXPECT_EQ(k_.AllocHigh(7, 8), Start() + 8); }), 0);
  k_.ResetHigh();
  EXPECT_EQ(k_.GuardRun([&] { k_.AllocHigh(57, 1); }), CURVE_EXIT_HIGH);
  EXPECT_EQ(k_.m_pHigh, End());
  const std::string expected = "\nMemory is not enough!,Exit_Code=2\nStartAdd=" + Address(End() - 57) +
                               ",CurrentMemTopAdd=" + Address(Start() + 8) + "\n";
  EXPECT_EQ(std::string(k_.GetMessage()), expected);
}

TEST_F(CurveBlock, MessageHoldsTheWholeTextWithFarAddresses) {
  // Addresses of 16 hex digits make the text longer than the 80 characters it once had.
  k_.m_pLow = reinterpret_cast<BYTE*>(std::uintptr_t{0x7FFF000000000000});
  k_.m_pHigh = k_.m_pLow;
  k_.GuardRun([&] { k_.AllocLow(1, 1); });
  const std::string text = k_.GetMessage();
  EXPECT_GT(text.size(), 80u);
  EXPECT_EQ(text.substr(text.size() - 17), Address(k_.m_pHigh) + "\n");
}

TEST_F(CurveBlock, FreeHighPastTheEndChangesNothing) {
  k_.AllocHigh(8, 1);
  k_.FreeHigh(9);
  EXPECT_EQ(k_.m_pHigh, End() - 8);
  k_.FreeHigh(8);
  EXPECT_EQ(k_.m_pHigh, End());
}

TEST_F(CurveBlock, MovesBetweenTheEndsKeepTheBytes) {
  BYTE* low = k_.AllocLow(4, 1);
  for (int i = 0; i < 4; ++i) low[i] = BYTE(i + 1);
  BYTE* high = k_.MoveLowToHigh(low, 4);
  EXPECT_EQ(k_.GetLow(), Start());
  EXPECT_EQ(high, End() - 4);
  EXPECT_EQ(high[3], 4);
  BYTE* back = k_.MoveHighToLow(high, 4);
  EXPECT_EQ(back, Start());
  EXPECT_EQ(k_.m_pHigh, End());
  EXPECT_EQ(back[0], 1);

  k_.AllocLow(2, 1);  // bytes 5, 6 behind 1..4
  back[4] = 5;
  back[5] = 6;
  k_.SwapAdjacentBlocks(back, 4, 2);
  EXPECT_EQ((std::vector<BYTE>(back, back + 6)), (std::vector<BYTE>{5, 6, 1, 2, 3, 4}));
  EXPECT_EQ(k_.GetLow(), Start() + 6);
}

TEST(CurveKernelRecord, ToleranceIsNeverAtOrBelowTheFloor) {
  CCurveKernel k;
  EXPECT_EQ(k.m_dTolerance, 1.0);
  EXPECT_EQ(k.m_bCallerBlock, 1);
  const double cases[][2] = {{0.0, 0.00001}, {0.00001, 0.00001}, {-3.0, 0.00001}, {0.00002, 0.00002}, {2.5, 2.5}};
  for (const auto& c : cases) EXPECT_EQ(k.SetTolerance(c[0]).m_dTolerance, c[1]) << c[0];
}

TEST(CurveKernelRecord, InitInputSetsTheBlockFlags) {
  std::vector<BYTE> block(256);
  const tagCEED_POINT pts[2] = {P(0, 0), P(5, 5)};
  CCurveKernel k;
  k.SetTolerance(3.0);
  k.m_bOwnBlock = 1;
  k.InitInput(pts, 2, 1, block.data(), 256);
  EXPECT_EQ(k.m_dTolerance, 1.0);
  EXPECT_EQ(k.m_pPoints, pts);
  EXPECT_EQ(k.m_nPoints, 2);
  EXPECT_EQ(k.m_nOption, 1);
  EXPECT_EQ(k.m_pBlock, block.data());
  EXPECT_EQ(k.m_nBlockSize, 256);
  EXPECT_EQ(k.m_bCallerBlock, 1);
  EXPECT_EQ(k.m_bOwnBlock, 0);

  k.InitInput(pts, 2, 0, nullptr, 0);
  EXPECT_EQ(k.m_bCallerBlock, 0);
  EXPECT_EQ(k.m_bOwnBlock, 0);
}

TEST(CurveKernelRecord, WrapperMakesAndReleaseFreesTheOwnBlock) {
  const tagCEED_POINT pts[3] = {P(0, 0), P(100, 0), P(0, 100)};
  CCurveKernel k;
  k.InitInput(pts, 3, 1, nullptr, 0);
  int n = 0;
  const tagCEED_POINT* r = k.ReduceInBlock(n);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(k.m_bOwnBlock, 1);
  EXPECT_EQ(k.m_nBlockSize, CURVE_OWN_BLOCK_SIZE);
  EXPECT_EQ(reinterpret_cast<const BYTE*>(r), k.m_pBlock);

  k.FreeOwnedWorkBlock();
  EXPECT_EQ(k.m_bOwnBlock, 0);
  EXPECT_EQ(k.m_pBlock, nullptr);
  k.FreeOwnedWorkBlock();  // a second release is harmless
}

TEST(CurveKernelRecord, ReleaseAfterAnExhaustedRunFreesTheOwnBlock) {
  // More distinct points than 1 MiB of records holds.
  std::vector<tagCEED_POINT> pts;
  for (int i = 0; i < 100000; ++i) pts.push_back(P(i, i % 2));
  CCurveKernel k;
  k.InitInput(pts.data(), int(pts.size()), 0, nullptr, 0);
  int n = -1;
  EXPECT_EQ(k.ReduceInBlock(n), nullptr);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(k.m_nExitCode, CURVE_EXIT_LOW);
  EXPECT_EQ(std::string(k.GetMessage()).rfind("\nMemory is not enough!,Exit_Code=1\n", 0), 0u);
  EXPECT_EQ(k.m_bOwnBlock, 1);
  k.FreeOwnedWorkBlock();
  EXPECT_EQ(k.m_bOwnBlock, 0);
  EXPECT_EQ(k.m_pBlock, nullptr);
}

TEST(CurveKernelRecord, CallerBlockIsNeitherMadeNorFreed) {
  std::vector<BYTE> block(4096);
  const tagCEED_POINT pts[2] = {P(0, 0), P(10, 0)};
  CCurveKernel k;
  k.SetInput(pts, 2, block.data(), 4096, 0);
  int n = 0;
  EXPECT_EQ(reinterpret_cast<BYTE*>(k.ReduceInBlock(n)), block.data());
  EXPECT_EQ(n, 2);
  EXPECT_EQ(k.m_bOwnBlock, 0);
  k.FreeOwnedWorkBlock();
  EXPECT_EQ(k.m_pBlock, block.data());
  EXPECT_EQ(k.m_nBlockSize, 4096);
}

TEST(CurveKernelRecord, ReleaseNeverFreesABlockGivenAfterTheOwnOne) {
  std::vector<BYTE> block(4096);
  const tagCEED_POINT pts[2] = {P(0, 0), P(10, 0)};
  CCurveKernel k;
  k.InitInput(pts, 2, 0, nullptr, 0);
  int n = 0;
  k.ReduceInBlock(n);
  ASSERT_EQ(k.m_bOwnBlock, 1);
  k.SetInput(pts, 2, block.data(), 4096, 0);
  k.FreeOwnedWorkBlock();
  EXPECT_EQ(k.m_bOwnBlock, 0);
  EXPECT_EQ(k.m_pBlock, block.data());
}

TEST_F(CurveKernelTest, AnExhaustedOperationReturnsItsFailureValue) {
  const std::vector<tagCEED_POINT> path = {P(0, 0), P(100, 0), P(100, 100), P(0, 100)};
  int n = -1;
  // Room for three records only.
  EXPECT_EQ(k_.ReduceToLinesAndArcs(path.data(), 4, Block(), 36, 1, n), nullptr);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(k_.m_nExitCode, CURVE_EXIT_LOW);
  n = -1;
  EXPECT_EQ(k_.FlattenPath(path.data(), 4, Block(), 24, 1, n), nullptr);
  EXPECT_EQ(n, 0);
  // The next run starts sound again.
  EXPECT_NE(k_.ReduceToLinesAndArcs(path.data(), 4, Block(), 48, 0, n), nullptr);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(k_.m_nExitCode, 0);
}

}  // namespace
}  // namespace plintor::curvetest
