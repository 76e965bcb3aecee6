#include "plintor/base/workpool.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <cstring>

namespace plintor {
namespace {

// A 64-byte block attached with an exit point, as an engine entry would set it up.
class WorkPool : public ::testing::Test {
 protected:
  WorkPool() : pool_(block_.data(), kSize, &exit_) {}

  // Runs one request like an engine entry: 0 when it fitted, else the exit code.
  template <class Body>
  int Run(Body&& body) {
    return RunToExit(exit_, std::forward<Body>(body));
  }

  BYTE* Start() { return block_.data(); }
  BYTE* End() { return block_.data() + kSize; }
  BYTE* High() const { return pool_.SaveState().pHigh; }

  static constexpr int kSize = 64;
  std::array<BYTE, kSize> block_{};
  tagENGINE_EXIT exit_;
  CWorkMemPool pool_;
};

TEST_F(WorkPool, AttachEmptiesBothEnds) {
  EXPECT_EQ(pool_.GetLowPtr(), Start());
  EXPECT_EQ(High(), End());
  EXPECT_EQ(pool_.GetFreeSize(), 64u);
  pool_.AllocLow(4, 4);
  pool_.AllocHigh(2, 8);
  pool_.Attach(Start(), kSize, &exit_);
  EXPECT_EQ(pool_.GetFreeSize(), 64u);

  const CWorkMemPool empty;
  const tagWORKMEM_STATE s = empty.SaveState();
  EXPECT_EQ(s.pEnv, nullptr);
  EXPECT_EQ(s.pLow, nullptr);
  EXPECT_EQ(s.nSize, 0);
  EXPECT_THROW(pool_.Attach(Start(), -1, &exit_), CInvalidArgException);
  EXPECT_THROW(pool_.Attach(nullptr, 16, &exit_), CInvalidArgException);
}

TEST_F(WorkPool, ZeroRequestsReturnTheCurrentEnds) {
  BYTE* low = pool_.AllocLow(3, 4);
  EXPECT_EQ(low, Start());
  EXPECT_EQ(pool_.AllocLow(0, 100), Start() + 12);
  EXPECT_EQ(pool_.AllocLow(100, 0), Start() + 12);
  EXPECT_EQ(pool_.AllocHigh(0, 8), End());
  EXPECT_EQ(pool_.GetFreeSize(), 52u);
}

TEST_F(WorkPool, LowEndTakesExactlyTheFreeSpaceAndExitsWithOneBeyond) {
  pool_.AllocHigh(1, 14);
  EXPECT_EQ(Run([&] { EXPECT_EQ(pool_.AllocLow(50, 1), Start()); }), 0);
  EXPECT_EQ(pool_.GetFreeSize(), 0u);

  pool_.Attach(Start(), kSize, &exit_);
  pool_.AllocHigh(1, 14);
  EXPECT_EQ(Run([&] { pool_.AllocLow(51, 1); }), WORKMEM_LOW_FULL);
  EXPECT_EQ(exit_.nCode, WORKMEM_LOW_FULL);
  EXPECT_EQ(pool_.GetLowPtr(), Start() + 51);  // left moved past the high end
}

TEST_F(WorkPool, HighEndExitsWithTwoAndStaysWhereItWas) {
  pool_.AllocLow(10, 1);
  EXPECT_EQ(Run([&] { EXPECT_EQ(pool_.AllocHigh(27, 2), Start() + 10); }), 0);
  EXPECT_EQ(pool_.GetFreeSize(), 0u);

  pool_.Attach(Start(), kSize, &exit_);
  pool_.AllocLow(10, 1);
  BYTE* high = pool_.AllocHigh(2, 4);
  EXPECT_EQ(Run([&] { pool_.AllocHigh(47, 1); }), WORKMEM_HIGH_FULL);
  EXPECT_EQ(High(), high);
  EXPECT_EQ(pool_.GetFreeSize(), 46u);
}

TEST_F(WorkPool, RequestsWhoseProductWrapsIn32BitsStillExit) {
  // 0x40000001 * 4 wraps to 4 in 32 bits: it must not be handed out as 4 bytes.
  const struct {
    int count, size, code;
    bool low;
  } cases[] = {
      {0x40000001, 4, WORKMEM_LOW_FULL, true}, {0x40000001, 4, WORKMEM_HIGH_FULL, false},
      {65536, 65536, WORKMEM_LOW_FULL, true},  {INT_MAX, INT_MAX, WORKMEM_HIGH_FULL, false},
      {-1, 8, WORKMEM_LOW_FULL, true},         {-4, 1, WORKMEM_HIGH_FULL, false},
  };
  for (const auto& c : cases) {
    pool_.Attach(Start(), kSize, &exit_);
    const int code = Run([&] {
      if (c.low)
        pool_.AllocLow(c.count, c.size);
      else
        pool_.AllocHigh(c.count, c.size);
    });
    EXPECT_EQ(code, c.code) << c.count << " x " << c.size;
    EXPECT_EQ(High(), End());
  }
}

TEST_F(WorkPool, RestoringASnapshotGivesBackBothEnds) {
  pool_.AllocLow(2, 3);
  pool_.AllocHigh(1, 5);
  const tagWORKMEM_STATE saved = pool_.SaveState();
  const UINT freeAtSnapshot = pool_.GetFreeSize();
  pool_.AllocLow(4, 2);
  pool_.AllocHigh(3, 3);
  pool_.FreeHigh(2);
  pool_.AllocLow(1, 1);
  EXPECT_LT(pool_.GetFreeSize(), freeAtSnapshot);
  pool_.RestoreState(saved);
  EXPECT_EQ(pool_.GetFreeSize(), freeAtSnapshot);
  EXPECT_EQ(pool_.GetLowPtr(), Start() + 6);
  EXPECT_EQ(High(), End() - 5);
}

TEST_F(WorkPool, MarksAndReleasesAtTheLowEnd) {
  BYTE* mark = pool_.GetLowPtr();
  pool_.AllocLow(8, 2);
  pool_.FreeLow(6);
  EXPECT_EQ(pool_.GetLowPtr(), mark + 10);
  pool_.SetLowPtr(mark);
  EXPECT_EQ(pool_.GetFreeSize(), 64u);
}

TEST_F(WorkPool, TypedLowBlocksStartOnTheirAlignment) {
  BYTE* mark = pool_.GetLowPtr();
  pool_.AllocLow(3, 1);
  int* ints = pool_.AllocLowOf<int>(2);
  const auto at = reinterpret_cast<std::uintptr_t>(ints);
  EXPECT_EQ(at % alignof(int), 0u);
  EXPECT_GE(reinterpret_cast<BYTE*>(ints), mark + 3);
  EXPECT_LT(reinterpret_cast<BYTE*>(ints), mark + 3 + alignof(int));
  EXPECT_EQ(pool_.GetLowPtr(), reinterpret_cast<BYTE*>(ints + 2));
  // The padding counts against the free space like any request.
  EXPECT_EQ(Run([&] { pool_.AllocLowOf<double>(8); }), WORKMEM_LOW_FULL);
  pool_.SetLowPtr(mark);
  EXPECT_EQ(pool_.GetFreeSize(), 64u);
}

TEST_F(WorkPool, HighEndReleases) {
  pool_.AllocHigh(1, 10);
  BYTE* mark = High();
  pool_.AllocHigh(1, 6);
  pool_.FreeHigh(17);  // more than the high end holds: nothing happens
  EXPECT_EQ(High(), End() - 16);
  pool_.FreeHigh(-3);
  EXPECT_EQ(High(), End() - 16);
  pool_.FreeHigh(6);
  EXPECT_EQ(High(), mark);
  pool_.AllocHigh(1, 4);
  pool_.SetHigh(mark);
  EXPECT_EQ(High(), mark);
  pool_.ResetHigh();
  EXPECT_EQ(High(), End());
}

TEST_F(WorkPool, SwapBlockPartsExchangesTheParts) {
  BYTE* block = pool_.AllocLow(5, 1);
  std::memcpy(block, "ABCDE", 5);
  BYTE* low = pool_.GetLowPtr();
  EXPECT_EQ(Run([&] { pool_.SwapBlockParts(block, 3, 2); }), 0);
  EXPECT_EQ(std::memcmp(block, "DEABC", 5), 0);
  EXPECT_EQ(pool_.GetLowPtr(), low);

  pool_.AllocHigh(1, 55);  // 4 bytes free: too little scratch for 5
  EXPECT_EQ(Run([&] { pool_.SwapBlockParts(block, 3, 2); }), WORKMEM_LOW_FULL);
  EXPECT_EQ(std::memcmp(block, "DEABC", 5), 0);
}

TEST_F(WorkPool, MovesBlocksBetweenTheEnds) {
  pool_.AllocLow(4, 1);
  BYTE* block = pool_.AllocLow(6, 1);
  std::memcpy(block, "moving", 6);
  BYTE* high = nullptr;
  EXPECT_EQ(Run([&] { high = pool_.MoveLowToHigh(block, 6); }), 0);
  EXPECT_EQ(high, End() - 6);
  EXPECT_EQ(std::memcmp(high, "moving", 6), 0);
  EXPECT_EQ(pool_.GetLowPtr(), Start() + 4);

  BYTE* back = nullptr;
  EXPECT_EQ(Run([&] { back = pool_.MoveHighToLow(high, 6); }), 0);
  EXPECT_EQ(back, Start() + 4);
  EXPECT_EQ(std::memcmp(back, "moving", 6), 0);
  EXPECT_EQ(High(), End());

  // Less free space than the block: exit 2 from the high end.
  pool_.AllocHigh(1, 50);
  EXPECT_EQ(pool_.GetFreeSize(), 4u);
  EXPECT_EQ(Run([&] { pool_.MoveLowToHigh(back, 6); }), WORKMEM_HIGH_FULL);
  EXPECT_EQ(pool_.GetLowPtr(), Start() + 10);
}

TEST_F(WorkPool, MoveToStartCompactsABlockInsideOnly) {
  pool_.AllocLow(20, 1);
  BYTE* block = pool_.AllocLow(4, 1);
  std::memcpy(block, "data", 4);
  pool_.AllocHigh(1, 8);
  EXPECT_EQ(pool_.MoveToStart(block, 4, 1), Start());
  EXPECT_EQ(std::memcmp(Start(), "data", 4), 0);
  EXPECT_EQ(pool_.GetLowPtr(), Start() + 4);
  EXPECT_EQ(High(), End());

  pool_.AllocHigh(1, 8);
  EXPECT_EQ(pool_.MoveToStart(End() - 8, 8, 0), Start());  // overlapping ranges allowed; high end kept
  EXPECT_EQ(High(), End() - 8);

  BYTE outside[8] = {};
  const tagWORKMEM_STATE before = pool_.SaveState();
  EXPECT_EQ(pool_.MoveToStart(outside, 8, 1), outside);
  EXPECT_EQ(pool_.MoveToStart(End() - 4, 8, 1), End() - 4);  // runs past the end
  const tagWORKMEM_STATE after = pool_.SaveState();
  EXPECT_EQ(after.pLow, before.pLow);
  EXPECT_EQ(after.pHigh, before.pHigh);
}

TEST(EngineExit, OtherExceptionsPassThroughTheEntry) {
  tagENGINE_EXIT exit;
  EXPECT_THROW(RunToExit(exit, [] { throw CMemoryException(); }), CMemoryException);
  EXPECT_EQ(RunToExit(exit, [] { throw plat::EngineAbort(10); }), 10);
  EXPECT_EQ(RunToExit(exit, [] {}), 0);
  EXPECT_EQ(exit.nCode, 0);
}

}  // namespace
}  // namespace plintor
