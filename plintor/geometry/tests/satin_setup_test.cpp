#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plintor/base/angles.h"
#include "plintor/geometry/kernel/region_kernel.h"
#include "plintor/objects/common/object_roles.h"
#include "plintor/stitch/objects/satin.h"

namespace plintor {
namespace {

// A satin with an empty outline list set up over a pool on a plain block.
class SatinSetup : public ::testing::Test {
 protected:
  static constexpr int kSize = 1 << 16;

  SatinSetup() : block_(kSize) { pool_.Attach(block_.data(), kSize, &exit_); }

  CRegionKernel& SetUp(CSatin& satin) { return kernel_.SetupFromSatin(satin, pool_); }

  std::vector<BYTE> block_;
  tagENGINE_EXIT exit_;
  CWorkMemPool pool_;
  CRegionKernel kernel_;
  CSatin satin_;
};

TEST_F(SatinSetup, DensityLawGivesKindTenPlusLawWithOneRowOfBothSpacings) {
  satin_.m_para.density.nDensityMode = 2;
  satin_.m_para.density.nLaw = 3;
  satin_.m_para.density.dLawSpacing[0] = 2.0;
  satin_.m_para.density.dLawSpacing[1] = 0.4;
  SetUp(satin_);
  const tagKERNEL_PARA& para = kernel_.m_para;
  EXPECT_EQ(para.nDensityKind, 13);
  EXPECT_EQ(para.bDensityTable, 1);
  ASSERT_EQ(para.nDensityRows, 1);
  EXPECT_DOUBLE_EQ(para.pDensityTable[0].dWidth, 2.0);
  EXPECT_DOUBLE_EQ(para.pDensityTable[0].dSpacing, 0.4);
  double minSpacing = 0, maxSpacing = 0;
  kernel_.GetSpacingRange(minSpacing, maxSpacing);
  EXPECT_DOUBLE_EQ(minSpacing, 0.4);
  EXPECT_DOUBLE_EQ(maxSpacing, 2.0);
  EXPECT_DOUBLE_EQ(para.dStep, 0.0);
  EXPECT_DOUBLE_EQ(para.dWidth, 0.0);
}

TEST_F(SatinSetup, LawZeroStaysKindZero) {
  satin_.m_para.density.nDensityMode = 2;
  satin_.m_para.density.nLaw = 0;
  SetUp(satin_);
  EXPECT_EQ(kernel_.m_para.nDensityKind, 0);
  EXPECT_EQ(kernel_.m_para.nDensityRows, 1);
}

TEST_F(SatinSetup, DensityTableIsCopiedIntoThePool) {
  satin_.m_para.density.nDensityMode = 1;
  SetUp(satin_);
  const tagKERNEL_PARA& para = kernel_.m_para;
  EXPECT_EQ(para.nDensityKind, 3);
  ASSERT_EQ(para.nDensityRows, 12);
  EXPECT_NE(para.pDensityTable, satin_.m_para.density.rows);
  const BYTE* at = reinterpret_cast<const BYTE*>(para.pDensityTable);
  EXPECT_TRUE(at >= block_.data() && at < block_.data() + kSize);
  EXPECT_DOUBLE_EQ(para.pDensityTable[11].dWidth, 9.0);
  EXPECT_DOUBLE_EQ(para.pDensityTable[11].dSpacing, 0.33);
}

TEST_F(SatinSetup, OneSpacingGivesTheStepAndTwiceItAsSpacingValue) {
  satin_.m_para.density.nDensityMode = 0;
  satin_.m_para.density.dSpacing = 0.45;
  SetUp(satin_);
  EXPECT_EQ(kernel_.m_para.bDensityTable, 0);
  EXPECT_EQ(kernel_.m_para.nDensityKind, 0);
  EXPECT_EQ(kernel_.m_para.pDensityTable, nullptr);
  EXPECT_DOUBLE_EQ(kernel_.m_para.dStep, 0.45);
  EXPECT_DOUBLE_EQ(kernel_.m_para.dWidth, 0.9);
}

TEST_F(SatinSetup, StitchLimitsAndRepeatComeFromTheBlock) {
  SetUp(satin_);  // the block's defaults
  EXPECT_DOUBLE_EQ(kernel_.m_para.dMaxLen, 12.1);
  EXPECT_DOUBLE_EQ(kernel_.m_para.dMinLen, 0.5);
  EXPECT_EQ(kernel_.m_para.nRepeatCount, 1);
  satin_.m_para.dMaxStep = 8.0;
  satin_.m_para.dMinStep = 0.3;
  satin_.m_para.nRepeat = 3;
  SetUp(satin_);
  EXPECT_DOUBLE_EQ(kernel_.m_para.dMaxLen, 8.0);
  EXPECT_DOUBLE_EQ(kernel_.m_para.dMinLen, 0.3);
  EXPECT_EQ(kernel_.m_para.nRepeatCount, 3);
}

TEST_F(SatinSetup, UnderlayDoublesNotAboveZeroTakeTheirDefaults) {
  satin_.m_para.underlay = tagUNDERLAY_PARA{4, 0.0, -1.0, 2.5};
  SetUp(satin_);
  const tagKERNEL_RUN_PARA& run = kernel_.m_para.run;
  EXPECT_EQ(run.nKind, 4);
  EXPECT_DOUBLE_EQ(run.dLength1, 0.2);
  EXPECT_DOUBLE_EQ(run.dRunStep, 1.0);
  EXPECT_DOUBLE_EQ(run.dLength3, 2.5);
  satin_.m_para.underlay = tagUNDERLAY_PARA{0, 0.0, 0.0, 0.0};
  SetUp(satin_);
  EXPECT_DOUBLE_EQ(kernel_.m_para.run.dLength3, 3.0);
}

TEST_F(SatinSetup, VariationSettingChoosesRailsAndModes) {
  tagRAIL_VAR_PARA& v = satin_.m_para.railVar;
  v.nSetting = 1;
  v.dValue1 = 0.7;  // ratio limit
  v.dValue2 = 0.6;  // variation
  v.sideA.nKind = 2;
  v.sideA.nCount = 3;
  v.sideA.dAmount[0] = 0.1;
  v.sideA.dAmount[1] = 0.5;
  SetUp(satin_);
  const tagKERNEL_EXTRA_PARA& extra = kernel_.m_para.extra;
  EXPECT_EQ(extra.bByRatio, 1);
  EXPECT_DOUBLE_EQ(extra.dRatioLimit, 0.7);
  EXPECT_EQ(extra.nModeA, 2);
  EXPECT_EQ(extra.nGroupA, 3);
  ASSERT_NE(extra.pFracA, nullptr);
  EXPECT_DOUBLE_EQ(extra.pFracA[0], -0.5);
  EXPECT_DOUBLE_EQ(extra.pFracA[1], -0.1);
  EXPECT_DOUBLE_EQ(extra.dVariation, 0.6);
  EXPECT_EQ(extra.nModeB, 0);  // setting 1 varies rail A only

  v.nSetting = 3;
  v.sideB.nKind = 1;  // fixed fractions, negated
  SetUp(satin_);
  const tagKERNEL_EXTRA_PARA& only = kernel_.m_para.extra;
  EXPECT_EQ(only.bByRatio, 0);
  EXPECT_DOUBLE_EQ(only.dRatioLimit, 0.0);
  EXPECT_EQ(only.nModeA, 0);
  EXPECT_EQ(only.nModeB, 1);
  EXPECT_EQ(only.nGroupB, 2);
  EXPECT_DOUBLE_EQ(only.pFracB[1], 0.33);

  v.nSetting = 4;
  v.sideB.nKind = 3;  // random without groups
  SetUp(satin_);
  EXPECT_EQ(kernel_.m_para.extra.nModeA, 2);
  EXPECT_EQ(kernel_.m_para.extra.nModeB, 2);
  EXPECT_EQ(kernel_.m_para.extra.nGroupB, 0);
}

TEST_F(SatinSetup, SplitSettingsFollowTheSplitKind) {
  satin_.m_para.split.nKind = 3;
  satin_.m_para.split.dEndLength1 = 2.0;
  satin_.m_para.split.dEndLength2 = 4.0;
  SetUp(satin_);
  const tagKERNEL_EDGE_PARA& edge = kernel_.m_para.edge;
  EXPECT_EQ(edge.nSplitKind, 3);
  EXPECT_EQ(edge.nSplitCount, 2);
  EXPECT_EQ(edge.pSplitWeights, satin_.m_para.split.nWeight);
  EXPECT_DOUBLE_EQ(edge.dSplitEnds[1], 4.0);
  EXPECT_EQ(edge.bThinAlternate, 1);

  satin_.m_para.split.nKind = 0;
  SetUp(satin_);
  EXPECT_EQ(kernel_.m_para.edge.nSplitCount, 0);
  EXPECT_EQ(kernel_.m_para.edge.pSplitWeights, nullptr);
}

TEST_F(SatinSetup, FixedValuesEndsAndWorkingBlock) {
  CObject* source = reinterpret_cast<CObject*>(&satin_);  // only its address is kept
  satin_.m_pEngineObject = source;
  satin_.m_bWiden = 1;
  satin_.m_dWiden = 0.3;
  CRegionKernel& kernel = SetUp(satin_);
  EXPECT_EQ(&kernel, &kernel_);
  const tagKERNEL_PARA& para = kernel_.m_para;
  EXPECT_DOUBLE_EQ(para.dEndFraction, 0.3);
  EXPECT_DOUBLE_EQ(para.dCornerAngle, 18.0 * g_RadPerDegree);
  EXPECT_EQ(para.ptStart.x, 0);
  EXPECT_EQ(para.ptStart.y, 0);
  EXPECT_EQ(para.ptEnd.x, 0);
  EXPECT_EQ(para.ptEnd.y, 0);
  EXPECT_EQ(kernel_.m_nInCurves, 0);
  EXPECT_EQ(kernel_.m_pInPoints, nullptr);
  EXPECT_EQ(kernel_.m_nMemMode, KERNEL_MEM_SATIN);
  EXPECT_EQ(kernel_.m_pObjects, &satin_.m_listOutline);
  EXPECT_EQ(kernel_.m_pSourceObject, source);
  EXPECT_EQ(kernel_.m_bWiden, 1);
  EXPECT_DOUBLE_EQ(kernel_.m_dWidenAmount, 0.3);
  EXPECT_EQ(kernel_.m_pBlock, pool_.GetLowPtr());
  EXPECT_EQ(kernel_.m_nBlockSize, int(pool_.GetFreeSize()));
}

TEST_F(SatinSetup, PoolTooSmallForTheTableLeavesThroughItsAbort) {
  std::vector<BYTE> tiny(64);
  CWorkMemPool small(tiny.data(), int(tiny.size()), &exit_);
  satin_.m_para.density.nDensityMode = 1;  // 192 bytes of rows
  EXPECT_THROW(kernel_.SetupFromSatin(satin_, small), plat::EngineAbort);
}

TEST(ObjectRoles, OutlinesWithoutAttributeBlocksPlayNoRole) {
  CObList list;
  CObject* outline = reinterpret_cast<CObject*>(&list);  // never dereferenced by the role queries' stand-ins
  list.AddTail(outline);
  POSITION pos = reinterpret_cast<POSITION>(&list);
  EXPECT_EQ(FindObjectByRole(&list, 0, 0, &pos), nullptr);
  EXPECT_EQ(pos, nullptr);
  EXPECT_EQ(CountObjectsByRole(&list, 0), 0);
  EXPECT_EQ(CountObjectsByRole(nullptr, 1), 0);
  EXPECT_EQ(FindObjectByRole(nullptr, 1, 0), nullptr);
  list.RemoveAll();
}

}  // namespace
}  // namespace plintor
