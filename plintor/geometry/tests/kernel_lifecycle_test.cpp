#include <cstring>
#include <memory>

#include "plintor/geometry/tests/column_job_fixture.h"

namespace plintor {
namespace {

using KernelLifecycle = ColumnJobTest;

// A kernel that freed the block it was lent would hand the allocator a pointer into the middle of this buffer
// and abort; the bytes around the lent part must survive as well.
TEST_F(KernelLifecycle, DestructionLeavesALentBlockToItsOwner) {
  for (const int mode : {KERNEL_MEM_LENT, KERNEL_MEM_SATIN}) {
    SCOPED_TRACE(mode);
    std::unique_ptr<BYTE[]> buffer(new BYTE[4096]);
    std::memset(buffer.get(), 0x5A, 4096);
    {
      CRegionKernel k;
      EXPECT_EQ(k.m_nMemMode, KERNEL_MEM_LENT);
      k.SetInputAndBlock(points_.data(), curves_.data(), 2, &para_, buffer.get() + 64, 1024);
      k.m_nMemMode = mode;
    }
    EXPECT_EQ(buffer[0], 0x5A);
    EXPECT_EQ(buffer[4095], 0x5A);
  }
}

TEST_F(KernelLifecycle, ConstructorWithInputsRunsInItsOwnBlock) {
  CRegionKernel k(points_.data(), curves_.data(), 2, &para_);
  EXPECT_EQ(k.m_nMemMode, KERNEL_MEM_OWN);
  EXPECT_EQ(k.m_nBlockSize, 8388608);
  ASSERT_NE(k.m_pBlock, nullptr);
  EXPECT_EQ(k.m_pInPoints, points_.data());
  EXPECT_EQ(k.m_pInCurves, curves_.data());
  EXPECT_EQ(k.m_nInCurves, 2);
  EXPECT_EQ(k.m_dStep, 100);

  int count = -1;
  const tagPOINT* result = k.Run(&count);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(reinterpret_cast<const BYTE*>(result), k.m_pBlock);
  EXPECT_EQ(ToPts(result, count), PlainZigzag());
}

TEST_F(KernelLifecycle, InputSettersStoreInputsAndCopyTheBlock) {
  BYTE lent[64];
  k_.SetInputAndBlock(points_.data(), curves_.data(), 2, &para_, lent, 64);
  EXPECT_EQ(k_.m_pInPoints, points_.data());
  EXPECT_EQ(k_.m_nInCurves, 2);
  EXPECT_EQ(k_.m_pBlock, lent);
  EXPECT_EQ(k_.m_nBlockSize, 64);
  EXPECT_EQ(k_.m_dMaxLen, 2000);

  // SetInput takes new inputs and parameters but keeps the block.
  para_.dStep = 250;
  k_.SetInput(points_.data() + 2, curves_.data() + 1, 1, &para_);
  EXPECT_EQ(k_.m_pInPoints, points_.data() + 2);
  EXPECT_EQ(k_.m_nInCurves, 1);
  EXPECT_EQ(k_.m_dStep, 250);
  EXPECT_EQ(k_.m_pBlock, lent);
  EXPECT_EQ(k_.m_nBlockSize, 64);
}

// The fill path sweeps the column: it starts at rail A's first point and ends on rail B, and the pairs come from
// the pairing step, not from a count of the kernel's own.
TEST_F(KernelLifecycle, FillModeSweepsTheColumnWithNoCountOfItsOwn) {
  para_.bFillMode = 1;
  Lend();
  k_.m_nStitchPairs = 4;
  int count = 99;
  const tagPOINT* out = k_.Run(&count);
  ASSERT_NE(out, nullptr);
  ASSERT_GT(count, 2);
  EXPECT_EQ(reinterpret_cast<const BYTE*>(out), block_.data());
  EXPECT_EQ(ToPts(out, 1), (Pts{{0, 0}}));
  EXPECT_EQ(out[count - 1].x, 400);
  EXPECT_GT(k_.m_nStitchPairs, 100);
}

TEST_F(KernelLifecycle, RunWithoutCountPointerGivesNothing) {
  Lend();
  EXPECT_EQ(k_.Run(nullptr), nullptr);
}

TEST(KernelSwitches, AnswerThePreviousValueExceptTheStereoSwitch) {
  CRegionKernel k;
  EXPECT_EQ(k.SetECharMode(1), 0);
  EXPECT_EQ(k.SetECharMode(0), 1);
  EXPECT_EQ(k.SetJumpSatMode(1), 0);
  EXPECT_EQ(k.SetJumpSatMode(0), 1);
  EXPECT_EQ(k.SetHelixMode(1), 0);
  EXPECT_EQ(k.SetHelixMode(0), 1);
  EXPECT_EQ(k.SetRepeatCount(3), 1);  // the default
  EXPECT_EQ(k.SetRepeatCount(2), 3);
  EXPECT_EQ(k.m_nRepeatCount, 2);
  EXPECT_EQ(k.SetStereoMode(1), 1);
  EXPECT_EQ(k.SetStereoMode(0), 0);
  EXPECT_EQ(k.m_bStereo, 0);

  k.SetUnitFields(100.0, 0.5);
  EXPECT_EQ(k.m_dUnitScale, 100.0);
  EXPECT_EQ(k.m_dUnitFactor, 0.5);
}

TEST(KernelSubRecords, DefaultsOfTheSubRecordsAJobLeavesUnset) {
  tagCAP_PARA cap;
  std::memset(static_cast<void*>(&cap), 0xA5, sizeof(cap));
  CRegionKernel::ClearCapPara(&cap);
  EXPECT_EQ(cap, tagCAP_PARA{});

  tagKERNEL_RUN_PARA run{7, -1, -2, -3};
  CRegionKernel::DefaultRunPara(&run);
  EXPECT_EQ(run.nKind, 0);
  EXPECT_EQ(run.dLength1, 10.0);
  EXPECT_EQ(run.dRunStep, 10.0);
  EXPECT_EQ(run.dLength3, 10.0);

  double fractions[2] = {0.2, 0.9};
  tagKERNEL_EXTRA_PARA extra{1, 1, 0.8, 2, 5, fractions, 1, 3, fractions, 0.2};
  CRegionKernel::ClearExtraPara(&extra);
  EXPECT_EQ(extra.bChain, 0);
  EXPECT_EQ(extra.bByRatio, 0);
  EXPECT_EQ(extra.nModeA, 0);
  EXPECT_EQ(extra.nModeB, 0);
  // The rest stays for a later switch-on.
  EXPECT_EQ(extra.dRatioLimit, 0.8);
  EXPECT_EQ(extra.nGroupA, 5);
  EXPECT_EQ(extra.pFracB, fractions);
  EXPECT_EQ(extra.dVariation, 0.2);
}

}  // namespace
}  // namespace plintor
