#include <gtest/gtest.h>

#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {
namespace {

// A 64-byte private block, as small as the marks are easy to follow.
class CeedBlock : public ::testing::Test {
 protected:
  static constexpr int kSize = 64;

  CeedBlock() { e_.AttachBlock(Start(), kSize); }

  BYTE* Start() { return block_.data(); }
  BYTE* End() { return block_.data() + kSize; }

  // The address as the library's pointer format writes it: upper-case hex, at least 8 digits.
  static std::string Hex(const void* p) {
    char text[32];
    std::snprintf(text, sizeof text, "%08" PRIXPTR, reinterpret_cast<std::uintptr_t>(p));
    return text;
  }

  std::array<BYTE, kSize> block_{};
  CEED e_;
};

TEST_F(CeedBlock, BottomFillsToTheTopAndExitsWithOneBeyond) {
  EXPECT_EQ(e_.RunGuarded([&] {
    EXPECT_EQ(e_.AllocBottom(0, 12), Start());
    EXPECT_EQ(e_.GetBottom(), Start());
    e_.AllocTop(4, 4);
    EXPECT_EQ(e_.AllocBottom(4, 12), Start());
  }),
            0);
  EXPECT_EQ(e_.GetBottom(), e_.m_block.m_pTop);
  EXPECT_EQ(e_.GetFreeSize(), 0);

  e_.AttachBlock(Start(), kSize);
  e_.AllocTop(16, 1);
  EXPECT_EQ(e_.RunGuarded([&] { e_.AllocBottom(49, 1); }), BLOCK_EXIT_BOTTOM);
  EXPECT_EQ(e_.m_nExitCode, 1);
  EXPECT_EQ(std::string(e_.GetExitMessage()), "\nMemory is not enough!,Exit_Code=1\nCurrentMemTopAdd=" +
                                                  Hex(Start() + 49) + ",EndAdd=" + Hex(Start() + 48) + "\n");
  EXPECT_EQ(e_.GetBottom(), Start());  // the bottom stays
}

TEST_F(CeedBlock, TopBelowTheBottomExitsWithTwo) {
  e_.AllocBottom(10, 4);
  EXPECT_EQ(e_.RunGuarded([&] { e_.AllocTop(25, 1); }), BLOCK_EXIT_TOP);
  EXPECT_EQ(e_.m_nExitCode, 2);
  EXPECT_EQ(std::string(e_.GetExitMessage()), "\nMemory is not enough!,Exit_Code=2\nStartAdd=" + Hex(End() - 25) +
                                                  ",CurrentMemTopAdd=" + Hex(Start() + 40) + "\n");
  EXPECT_EQ(e_.m_block.m_pTop, End());
}

TEST_F(CeedBlock, FreeTopPastTheEndChangesNothing) {
  BYTE* top = e_.AllocTop(2, 4);
  e_.FreeTop(12);
  EXPECT_EQ(e_.m_block.m_pTop, top);
  e_.FreeTop(8);
  EXPECT_EQ(e_.m_block.m_pTop, End());
  e_.SetTop(top);
  e_.ResetTop();
  EXPECT_EQ(e_.m_block.m_pTop, End());
}

TEST_F(CeedBlock, BlocksMoveBetweenTheEndsAndRotate) {
  BYTE* a = e_.AllocBottom(4, 1);
  std::memcpy(a, "abcd", 4);
  BYTE* b = e_.AllocBottom(6, 1);
  std::memcpy(b, "efghij", 6);
  BYTE* parked = e_.MoveBottomToTop(b, 6);
  EXPECT_EQ(parked, End() - 6);
  EXPECT_EQ(e_.GetBottom(), Start() + 4);
  BYTE* back = e_.MoveTopToBottom(parked, 6);
  EXPECT_EQ(back, b);
  EXPECT_EQ(e_.GetBottom(), Start() + 10);
  EXPECT_EQ(e_.m_block.m_pTop, End());
  EXPECT_EQ(std::string(reinterpret_cast<char*>(Start()), 10), "abcdefghij");

  e_.RotateBlock(Start(), 4, 6);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(Start()), 10), "efghijabcd");
  EXPECT_EQ(e_.GetBottom(), Start() + 10);
}

TEST_F(CeedBlock, ExitsLeaveWithTheirCodesAndTexts) {
  // The code field shows 20 in the text; the guard stores the jump value.
  EXPECT_EQ(e_.RunGuarded([&] { e_.ExitFill(CEED_EXIT_NO_ORDER, "\nCann't be mined!!\nExit_Code=%d\n", 20); }), 3);
  EXPECT_EQ(e_.m_nExitCode, 3);
  EXPECT_STREQ(e_.GetExitMessage(), "\nCann't be mined!!\nExit_Code=20\n");
  // An exit without text keeps the last one.
  EXPECT_EQ(e_.RunGuarded([&] { e_.ExitFill(CEED_EXIT_NO_UNIT); }), 11);
  EXPECT_EQ(e_.m_nExitCode, 11);
  EXPECT_STREQ(e_.GetExitMessage(), "\nCann't be mined!!\nExit_Code=20\n");
  // A run that goes through clears the code.
  EXPECT_EQ(e_.RunGuarded([] {}), 0);
  EXPECT_EQ(e_.m_nExitCode, 0);
}

TEST_F(CeedBlock, AlignedTopRecordsStartOnTheirBoundary) {
  e_.AllocTop(3, 1);
  double* d = e_.AllocTopOf<double>(2);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(d) % alignof(double), 0u);
  // Padding of less than one double between the records and the three bytes above them.
  const long long gap = (End() - 3) - (reinterpret_cast<BYTE*>(d) + 2 * sizeof(double));
  EXPECT_GE(gap, 0);
  EXPECT_LT(gap, 8);
}

}  // namespace
}  // namespace plintor
