#include <gtest/gtest.h>

#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "plintor/geometry/kernel/kernel_job.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {
namespace {

// A 64-byte block, as small as the marks are easy to follow.
class KernelArena : public ::testing::Test {
 protected:
  static constexpr int kSize = 64;

  KernelArena() { k_.InitArena(Start(), kSize); }

  BYTE* Start() { return block_.data(); }
  BYTE* End() { return block_.data() + kSize; }

  // The address as the library's pointer format writes it: upper-case hex, at least 8 digits.
  static std::string Hex(const void* p) {
    char text[32];
    std::snprintf(text, sizeof text, "%08" PRIXPTR, reinterpret_cast<std::uintptr_t>(p));
    return text;
  }

  std::array<BYTE, kSize> block_{};
  CRegionKernel k_;
};

TEST_F(KernelArena, BottomFillsToTheTopMarkAndExitsWithOneBeyond) {
  k_.AllocTop(16, 1);
  EXPECT_EQ(k_.GuardRun([&] { EXPECT_EQ(k_.AllocBottom(48, 1), Start()); }), 0);
  EXPECT_EQ(k_.GetBottom(), k_.m_pHigh);
  EXPECT_EQ(k_.GetFreeSize(), 0);

  k_.InitArena(Start(), kSize);
  k_.AllocTop(16, 1);
  EXPECT_EQ(k_.GuardRun([&] { k_.AllocBottom(49, 1); }), KERNEL_EXIT_BOTTOM);
  EXPECT_EQ(k_.m_nExitCode, KERNEL_EXIT_BOTTOM);
  // The whole text, with the advanced bottom mark and the top mark.
  const std::string expected = "\nMemory is not enough!,Exit_Code=1\nCurrentMemTopAdd=" + Hex(Start() + 49) +
                               ",EndAdd=" + Hex(Start() + 48) + "\n";
  EXPECT_EQ(std::string(k_.m_szMessage), expected);
  EXPECT_EQ(std::string(k_.MessageBuffer()), expected);
}

TEST_F(KernelArena, EmptyBottomRequestsAnswerTheMarkWithoutMovingIt) {
  k_.AllocBottom(3, 4);
  BYTE* mark = k_.GetBottom();
  EXPECT_EQ(k_.AllocBottom(0, 12), mark);
  EXPECT_EQ(k_.AllocBottom(0, 12), mark);
  EXPECT_EQ(k_.AllocBottom(7, 0), mark);
  EXPECT_EQ(k_.GetBottom(), mark);
}

TEST_F(KernelArena, TopEndsOnTheBottomMarkAndExitsWithTwoBeyond) {
  k_.AllocBottom(10, 1);
  EXPECT_EQ(k_.GuardRun([&] { EXPECT_EQ(k_.AllocTop(54, 1), Start() + 10); }), 0);
  EXPECT_EQ(k_.GetFreeSize(), 0);

  k_.InitArena(Start(), kSize);
  k_.AllocBottom(10, 1);
  EXPECT_EQ(k_.GuardRun([&] { k_.AllocTop(55, 1); }), KERNEL_EXIT_TOP);
  EXPECT_EQ(k_.m_nExitCode, KERNEL_EXIT_TOP);
  EXPECT_EQ(k_.m_pHigh, End());
  const std::string expected = "\nMemory is not enough!,Exit_Code=2\nStartAdd=" + Hex(Start() + 9) +
                               ",CurrentMemTopAdd=" + Hex(Start() + 10) + "\n";
  EXPECT_EQ(std::string(k_.m_szMessage), expected);
}

TEST_F(KernelArena, RequestsThatWrapIn32BitsStillOverflow) {
  // 0x10000 * 0x10001 is 0x10000 in 32 bits: a small request that would pass a 32-bit check.
  std::vector<BYTE> big(0x20000);
  k_.InitArena(big.data(), static_cast<int>(big.size()));
  EXPECT_EQ(k_.GuardRun([&] { k_.AllocBottom(0x10000, 0x10001); }), KERNEL_EXIT_BOTTOM);
  k_.InitArena(big.data(), static_cast<int>(big.size()));
  EXPECT_EQ(k_.GuardRun([&] { k_.AllocTop(0x10000, 0x10001); }), KERNEL_EXIT_TOP);
  EXPECT_EQ(k_.m_pHigh, big.data() + big.size());
  k_.InitArena(big.data(), static_cast<int>(big.size()));
  EXPECT_EQ(k_.GuardRun([&] { k_.AllocBottom(-1, 8); }), KERNEL_EXIT_BOTTOM);
}

TEST_F(KernelArena, TopReleasesStopAtTheBlockEnd) {
  k_.AllocTop(8, 1);
  k_.FreeTop(16);
  EXPECT_EQ(k_.m_pHigh, End() - 8);
  k_.FreeTop(-4);
  EXPECT_EQ(k_.m_pHigh, End() - 8);
  k_.FreeTop(8);
  EXPECT_EQ(k_.m_pHigh, End());
  k_.AllocTop(4, 4);
  k_.ResetTop();
  EXPECT_EQ(k_.m_pHigh, End());
}

bool AlignedFor(const void* p, std::size_t alignment) { return reinterpret_cast<std::uintptr_t>(p) % alignment == 0; }

TEST_F(KernelArena, DoublesAtTheTopAreAlignedWhateverCameBefore) {
  // An odd number of ints leaves the top mark off the doubles' boundary; the doubles go below the next one.
  BYTE* const mark = k_.m_pHigh;
  const int* ints = reinterpret_cast<const int*>(k_.AllocTop(3, sizeof(int)));
  const double* doubles = k_.AllocTopOf<double>(2);
  EXPECT_TRUE(AlignedFor(doubles, alignof(double)));
  EXPECT_EQ(reinterpret_cast<const BYTE*>(doubles), End() - 3 * sizeof(int) - sizeof(int) - 2 * sizeof(double));
  EXPECT_LE(reinterpret_cast<const BYTE*>(doubles + 2), reinterpret_cast<const BYTE*>(ints));
  // Records of ints and points still follow each other without padding.
  const tagPOINT* points = k_.AllocTopOf<tagPOINT>(1);
  EXPECT_EQ(reinterpret_cast<const BYTE*>(points + 1), reinterpret_cast<const BYTE*>(doubles));
  k_.SetTop(mark);
  EXPECT_EQ(k_.m_pHigh, End());

  // The padding is taken from the free space: 16 bytes of doubles fit in 19, but not with their padding of 4.
  k_.AllocBottom(41, 1);
  k_.AllocTop(1, sizeof(int));
  EXPECT_EQ(k_.GetFreeSize(), 19);
  EXPECT_EQ(k_.GuardRun([&] { k_.AllocTopOf<double>(2); }), KERNEL_EXIT_TOP);
  EXPECT_EQ(k_.m_pHigh, End() - sizeof(int));
}

TEST_F(KernelArena, TheTopStartsOnTheDoublesBoundaryOfABlockThatEndsOffIt) {
  alignas(8) std::array<BYTE, 64> block{};
  k_.InitArena(block.data(), 61);
  EXPECT_EQ(k_.m_pHigh, block.data() + 56);
  EXPECT_EQ(k_.m_nArenaSize, 61);
  EXPECT_EQ(k_.GetBottom(), block.data());
  k_.InitArena(block.data() + 1, 5);  // no boundary inside: nothing to take at either end
  EXPECT_EQ(k_.GetFreeSize(), 0);
}

TEST_F(KernelArena, ParkingAtTheTopAndBackRestoresMarksAndBytes) {
  k_.AllocBottom(4, 1);
  BYTE* built = k_.AllocBottom(16, 1);
  for (int i = 0; i < 16; ++i) built[i] = static_cast<BYTE>(0xA0 + i);
  BYTE* bottom = k_.GetBottom();
  BYTE* top = k_.m_pHigh;

  BYTE* parked = k_.MoveBottomToTop(built, 16);
  EXPECT_EQ(k_.GetBottom(), built);
  EXPECT_EQ(parked, top - 16);
  BYTE* back = k_.MoveTopToBottom(parked, 16);
  EXPECT_EQ(back, built);
  EXPECT_EQ(k_.GetBottom(), bottom);
  EXPECT_EQ(k_.m_pHigh, top);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(back[i], 0xA0 + i);
}

TEST_F(KernelArena, AdjacentBlocksSwapInPlace) {
  BYTE* p = k_.AllocBottom(32, 1);
  std::memset(p, 'A', 16);
  std::memset(p + 16, 'B', 16);
  BYTE* bottom = k_.GetBottom();
  k_.SwapAdjacentBlocks(p, 16, 16);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(p), 32), std::string(16, 'B') + std::string(16, 'A'));
  EXPECT_EQ(k_.GetBottom(), bottom);

  // Unequal parts too, and no room for the scratch ends the run.
  std::memcpy(p, "abcdefghij", 10);
  k_.SwapAdjacentBlocks(p, 3, 7);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(p), 10), "defghijabc");
  k_.AllocTop(1, 1);  // 31 bytes left for a 32-byte scratch
  EXPECT_EQ(k_.GuardRun([&] { k_.SwapAdjacentBlocks(p, 16, 16); }), KERNEL_EXIT_BOTTOM);
}

TEST_F(KernelArena, BadBlocksAreRefused) {
  EXPECT_THROW(k_.InitArena(Start(), -1), CInvalidArgException);
  EXPECT_THROW(k_.InitArena(nullptr, 16), CInvalidArgException);
  k_.InitArena(nullptr, 0);
  EXPECT_EQ(k_.GuardRun([&] { k_.AllocBottom(1, 1); }), KERNEL_EXIT_BOTTOM);
}

TEST_F(KernelArena, GuardedRunsReportTheirExit) {
  k_.m_nExitCode = 7;
  EXPECT_EQ(k_.GuardRun([] {}), 0);
  EXPECT_EQ(k_.m_nExitCode, 0);
  EXPECT_EQ(k_.GuardRun([&] { k_.ExitRun(KERNEL_EXIT_SPACING); }), KERNEL_EXIT_SPACING);
  EXPECT_EQ(k_.m_nExitCode, KERNEL_EXIT_SPACING);
  // Failures that are no exit pass on to the caller.
  EXPECT_THROW(k_.GuardRun([] { throw std::runtime_error("other"); }), std::runtime_error);
}

TEST(RegionKernel, StartsFromItsDefaults) {
  CRegionKernel k;
  EXPECT_EQ(k.m_nMemMode, KERNEL_MEM_LENT);
  EXPECT_DOUBLE_EQ(k.m_dEndFraction, 0.15);
  EXPECT_EQ(k.m_nPairMode, 1);
  EXPECT_EQ(k.m_nRepeatCount, 1);
  EXPECT_EQ(k.m_nPairMultiple, 1);
  EXPECT_DOUBLE_EQ(k.m_dJoinLen, 0.8);
  EXPECT_DOUBLE_EQ(k.m_dUnitScale, 1.0);
  EXPECT_EQ(k.m_capPara.nCount, 0);
  EXPECT_EQ(k.GetDirectionLines(), nullptr);
}

TEST(RegionKernel, LentBlocksStayTheirOwners) {
  std::array<BYTE, 32> lent{};
  {
    CKernelJob job;
    EXPECT_EQ(job.engine.m_nMemMode, KERNEL_MEM_LENT);
    job.engine.m_pBlock = lent.data();
    CRegionKernel satin;
    satin.m_nMemMode = KERNEL_MEM_SATIN;
    satin.m_pBlock = lent.data();
  }  // neither engine may free the block it was lent
  lent[0] = 1;
  EXPECT_EQ(lent[0], 1);
}

}  // namespace
}  // namespace plintor
