#include <cmath>
#include <vector>

#include "plintor/base/angles.h"
#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

// A column block as a stereo job would fill it.
tagKERNEL_PARA ColumnBlock() {
  tagKERNEL_PARA p{};
  p.run = tagKERNEL_RUN_PARA{0, 10.0, 10.0, 10.0};
  p.nPairMode = 1;
  p.dEndFraction = 0.3;
  p.dCarrySeed = 0.15;
  p.dStep = 4.0;
  p.dMinLen = 0.5;
  p.dMaxLen = 12.0;
  p.nRepeatCount = 1;
  p.dWidth = 3.0;
  p.dCornerAngle = 18.0 * g_RadPerDegree;
  return p;
}

TEST(KernelSetup, CornerAngleIsClampedAndTakenOnlyForFillOrHalfSpacing) {
  struct Case {
    int fill, halfSpacing;
    double expectedDegrees;
    int expectedMode;
  };
  const Case cases[] = {{0, 0, 18.0, 0}, {1, 0, 5.0, 3}, {0, 1, 5.0, 3}};
  for (const Case& c : cases) {
    tagKERNEL_PARA p = ColumnBlock();
    p.bFillMode = c.fill;
    p.bHalfSpacing = c.halfSpacing;
    p.dCornerAngle = 2.0 * g_RadPerDegree;
    p.nCornerMode = 9;
    CRegionKernel k;
    k.Setup(p);
    EXPECT_NEAR(k.m_dCornerAngle, c.expectedDegrees * g_RadPerDegree, 1e-12) << c.fill << c.halfSpacing;
    EXPECT_EQ(k.m_nCornerMode, c.expectedMode);
  }
}

TEST(KernelSetup, FillAndHalfSpacingStepIsHalfTheWidth) {
  tagKERNEL_PARA p = ColumnBlock();
  CRegionKernel column;
  column.Setup(p);
  EXPECT_DOUBLE_EQ(column.m_dStep, 4.0);

  p.bHalfSpacing = 1;
  CRegionKernel halfSpaced;
  halfSpaced.Setup(p);
  EXPECT_DOUBLE_EQ(halfSpaced.m_dStep, 1.5);

  p.bHalfSpacing = 0;
  p.bFillMode = 1;
  p.nStitchPairs = 12;
  p.dEndFraction = 0.5;
  CRegionKernel fill;
  fill.Setup(p);
  EXPECT_DOUBLE_EQ(fill.m_dStep, 1.5);
  EXPECT_EQ(fill.m_nStitchPairs, 0);
  EXPECT_DOUBLE_EQ(fill.m_dEndFraction, 0.15);  // the column settings are not read in fill mode
}

TEST(KernelSetup, JoinLengthStaysWithinTheStitchLengths) {
  tagKERNEL_PARA p = ColumnBlock();
  p.dMinLen = 0.5;
  p.dMaxLen = 0.6;
  CRegionKernel k;
  k.Setup(p);
  EXPECT_DOUBLE_EQ(k.m_dJoinLen, 0.6);
  p.dMinLen = 1.2;
  p.dMaxLen = 5.0;
  k.Setup(p);
  EXPECT_DOUBLE_EQ(k.m_dJoinLen, 1.2);
  k.SetJoinLen(9.0);  // set directly, not clamped
  EXPECT_DOUBLE_EQ(k.m_dJoinLen, 9.0);
}

TEST(KernelSetup, HalfShiftFixesTheEndFractionAndTurnsTheCarryCheckOff) {
  tagKERNEL_PARA p = ColumnBlock();
  p.bHalfShift = 1;
  p.bCarryCheck = 1;
  p.dEndFraction = 0.45;
  int countA = 2, countB = 2;
  POINT table[4] = {};
  p.bSplitPts = 1;
  p.pSplitPts = table;
  p.pSplitCountA = &countA;
  p.pSplitCountB = &countB;
  CRegionKernel k;
  k.Setup(p);
  EXPECT_DOUBLE_EQ(k.m_dEndFraction, 0.001);
  EXPECT_EQ(k.GetCarryCheck(), 0);
  EXPECT_EQ(k.GetHalfShift(), 1);

  p.bHalfShift = 0;
  k.Setup(p);
  EXPECT_DOUBLE_EQ(k.m_dEndFraction, 0.45);
  EXPECT_EQ(k.GetCarryCheck(), 1);
  EXPECT_DOUBLE_EQ(k.m_dCarryTol, 0.2);
}

TEST(KernelSetup, CarryToleranceIsSetOnlyBySmallValues) {
  CRegionKernel k;
  k.SetCarryCheck(1, 0.5);
  EXPECT_EQ(k.m_bCarryCheck, 1);
  EXPECT_DOUBLE_EQ(k.m_dCarryTol, 0.2);
  k.m_dCarryTol = 0.7;
  k.SetCarryCheck(1, 1.5);
  EXPECT_DOUBLE_EQ(k.m_dCarryTol, 0.7);
  k.SetCarryCheck(0, 0.5);
  EXPECT_EQ(k.m_bCarryCheck, 0);
  EXPECT_DOUBLE_EQ(k.m_dCarryTol, 0.7);
}

TEST(KernelSetup, CapRecordIsClamped) {
  struct Case {
    tagCAP_PARA in;
    tagCAP_PARA out;
  };
  const Case cases[] = {
      {{1, 1, 2.0, 0, 5}, {1, 1, 2.0, 1, 5}},
      {{1, 1, 2.0, 250, 0}, {1, 1, 2.0, 100, 0}},
      {{1, 1, 0.05, 3, 0}, {1, 1, 0.1, 3, 0}},
      {{7, -2, 20000, 3, 0}, {3, 0, 10000, 3, 0}},
  };
  for (const Case& c : cases) {
    CRegionKernel k;
    k.SetCapPara(c.in);
    EXPECT_EQ(k.m_capPara.nEndKind, c.out.nEndKind);
    EXPECT_EQ(k.m_capPara.nStartKind, c.out.nStartKind);
    EXPECT_DOUBLE_EQ(k.m_capPara.dLength, c.out.dLength);
    EXPECT_EQ(k.m_capPara.nCount, c.out.nCount);
    EXPECT_EQ(k.m_capPara.nSpare, c.out.nSpare);
  }
}

TEST(KernelSetup, UnitScaleMultipliesEveryLength) {
  tagKERNEL_PARA p = ColumnBlock();
  p.cap = tagCAP_PARA{1, 0, 2.0, 3, 0};
  p.edge.nSplitKind = 3;
  p.edge.dSplitEnds[0] = 1.5;
  p.edge.dSplitEnds[1] = 2.5;
  tagDENSITY_STEP row{0.4, 0.2};
  p.bDensityTable = 1;
  p.nDensityKind = 0;
  p.pDensityTable = &row;
  p.nDensityRows = 1;

  CRegionKernel same;
  same.Setup(p);
  same.SetUnitScale(0, 1.0);
  EXPECT_DOUBLE_EQ(same.m_dStep, 0.2);
  EXPECT_DOUBLE_EQ(same.m_dMaxSpacing, 0.4);
  EXPECT_DOUBLE_EQ(same.m_capPara.dLength, 2.0);

  CRegionKernel k;
  k.Setup(p);
  k.SetUnitScale(1, 1.0);
  EXPECT_DOUBLE_EQ(k.m_dUnitScale, 10.0);
  EXPECT_DOUBLE_EQ(k.m_dStep, 2.0);
  EXPECT_DOUBLE_EQ(k.m_dMinLen, 5.0);
  EXPECT_DOUBLE_EQ(k.m_dMaxLen, 120.0);
  EXPECT_DOUBLE_EQ(k.m_dJoinLen, 8.0);
  EXPECT_DOUBLE_EQ(k.m_dMinSpacing, 2.0);
  EXPECT_DOUBLE_EQ(k.m_dMaxSpacing, 4.0);
  EXPECT_DOUBLE_EQ(k.m_edgePara.dSplitEnds[0], 15.0);
  EXPECT_DOUBLE_EQ(k.m_edgePara.dSplitEnds[1], 25.0);
  EXPECT_DOUBLE_EQ(k.m_runPara.dLength1, 100.0);
  EXPECT_DOUBLE_EQ(k.m_runPara.dRunStep, 100.0);
  EXPECT_DOUBLE_EQ(k.m_runPara.dLength3, 100.0);
  EXPECT_DOUBLE_EQ(k.m_capPara.dLength, 20.0);

  // Cap steps of caps that are off stay as they are; factors combine with the power.
  p.cap = tagCAP_PARA{0, 0, 2.0, 3, 0};
  CRegionKernel off;
  off.Setup(p);
  off.SetUnitScale(2, 0.5);
  EXPECT_DOUBLE_EQ(off.m_dUnitFactor, 0.5);
  EXPECT_DOUBLE_EQ(off.m_capPara.dLength, 2.0);
  EXPECT_DOUBLE_EQ(off.m_dMinLen, 25.0);
}

TEST(KernelSetup, DensityLawKindOneNeedsTenRows) {
  std::vector<tagDENSITY_STEP> table(10, tagDENSITY_STEP{0, 0});
  CRegionKernel k;
  k.SetDensityLaw(1, 0, 0, table.data(), 9);
  EXPECT_EQ(k.GetDensityActive(), 0);
  EXPECT_DOUBLE_EQ(k.m_dSpacing, 0.3);

  tagKERNEL_PARA p = ColumnBlock();
  p.bDensityTable = 1;
  p.nDensityKind = 1;
  p.pDensityTable = table.data();
  p.nDensityRows = 9;
  k.Setup(p);
  EXPECT_EQ(k.GetDensityActive(), 0);
  EXPECT_DOUBLE_EQ(k.m_dSpacing, 0.3);

  p.nDensityRows = 10;
  k.Setup(p);
  EXPECT_EQ(k.GetDensityActive(), 1);
  EXPECT_EQ(k.m_nDensityCount, 10);
  EXPECT_EQ(k.m_pDensityTable, table.data());
  EXPECT_DOUBLE_EQ(table[0].dWidth, 5.0);
  EXPECT_DOUBLE_EQ(table[0].dSpacing, 5.166666666666667);
  EXPECT_DOUBLE_EQ(table[8].dSpacing, 3.5000000000000004);
  EXPECT_DOUBLE_EQ(k.m_dSpacing, 3.4166666666666665);
  EXPECT_DOUBLE_EQ(k.m_dStep, 3.4166666666666665);
}

TEST(KernelSetup, DensityLawsByKind) {
  CRegionKernel k;
  k.SetDensityLaw(14, 0.6, 0.2, nullptr, 0);
  double lo = 0, hi = 0;
  EXPECT_EQ(k.GetSpacingRange(lo, hi), 0);
  EXPECT_DOUBLE_EQ(lo, 0.2);
  EXPECT_DOUBLE_EQ(hi, 0.6);
  EXPECT_DOUBLE_EQ(k.m_dSpacing, 0.2);

  // Kind 3 installs the caller's table sorted by width.
  tagDENSITY_STEP rows[3] = {{30, 0.3}, {10, 0.5}, {20, 0.4}};
  CRegionKernel sorted;
  sorted.SetDensityLaw(3, 0, 0, rows, 3);
  EXPECT_DOUBLE_EQ(rows[0].dWidth, 10);
  EXPECT_DOUBLE_EQ(rows[0].dSpacing, 0.5);
  EXPECT_DOUBLE_EQ(rows[2].dWidth, 30);
  EXPECT_DOUBLE_EQ(sorted.m_dSpacing, 0.3);

  // Kind 2 writes the measured range into an installed table, only after a kind 0 law.
  CRegionKernel ranged;
  ranged.m_pDensityTable = rows;
  ranged.m_dMinWidth = 5;
  ranged.m_dMaxWidth = 50;
  ranged.m_dMinSpacing = 0.25;
  ranged.m_dMaxSpacing = 0.45;
  ranged.SetDensityLaw(2, 0, 0, nullptr, 0);
  EXPECT_EQ(ranged.m_nDensityCount, 2);
  EXPECT_DOUBLE_EQ(rows[0].dSpacing, 0.45);
  EXPECT_DOUBLE_EQ(rows[1].dWidth, 50);
  EXPECT_DOUBLE_EQ(ranged.m_dSpacing, 0.25);
  CRegionKernel afterOther;
  afterOther.m_nDensityKind = 3;
  afterOther.SetDensityLaw(2, 0, 0, nullptr, 0);
  EXPECT_EQ(afterOther.GetDensityActive(), 0);

  CRegionKernel unknown;
  unknown.SetDensityLaw(7, 1, 2, nullptr, 0);
  EXPECT_EQ(unknown.GetDensityActive(), 0);
}

TEST(KernelSetup, DirectionLinesAndHalfShiftSwitchSplitPointsOff) {
  CRegionKernel k;
  tagKERNEL_DIRLINE lines[2] = {};
  POINT table[2] = {};
  int a = -3, b = 1;
  k.SetSplitPoints(table, &a, &b);
  EXPECT_EQ(k.GetSplitPointsActive(), 1);
  EXPECT_EQ(a, 0);  // a negative count becomes 0
  k.SetDirectionLines(tagDIRLINE_SET{lines, 0});
  EXPECT_EQ(k.GetSplitPointsActive(), 1);
  EXPECT_EQ(k.GetDirectionLines(), nullptr);
  k.SetDirectionLines(tagDIRLINE_SET{lines, 2});
  EXPECT_EQ(k.GetSplitPointsActive(), 0);
  ASSERT_NE(k.GetDirectionLines(), nullptr);
  EXPECT_EQ(k.GetDirectionLines()->pLines, lines);
  EXPECT_EQ(k.GetDirectionLineCount(), 2);

  k.SetSplitPointsActive(1);
  k.SetHalfShift(1);
  EXPECT_EQ(k.GetSplitPointsActive(), 0);
}

class KernelSplitRuns : public KernelTest {
 protected:
  KernelSplitRuns() { k_.SetSplitPoints(table_, &countA_, &countB_); }
  POINT table_[16] = {};
  int countA_ = 0;
  int countB_ = 0;
};

TEST_F(KernelSplitRuns, RunsAreStoredPerRailAndPrependedEndingOnTheRail) {
  const std::vector<tagPOINT> runB = ToPoints({{9, 9}, {50, 0}, {51, 1}});
  k_.StoreSplitRun(runB.data(), 3, 1, 1);
  EXPECT_EQ(countB_, 2);
  const std::vector<tagPOINT> runA = ToPoints({{0, 0}, {1, 0}, {2, 0}, {3, 1}});
  k_.StoreSplitRun(runA.data(), 4, 0, 0);
  EXPECT_EQ(countA_, 4);
  // Rail B's run moved behind the new rail-A run.
  EXPECT_EQ(ToPts(table_, 6), (Pts{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {50, 0}, {51, 1}}));
  EXPECT_DOUBLE_EQ(k_.SplitRunLength(0), 2 + std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(k_.SplitRunLength(1), std::sqrt(2.0));

  tagPOINT* chain = BeginChain();
  k_.AppendChainPoint(10, 10, chain);
  k_.PrependSplitRun(13, 11, chain, 0);
  EXPECT_EQ(ChainPts(chain), (Pts{{10, 10}, {11, 10}, {12, 10}, {13, 11}}));

  k_.SetSplitPointsActive(0);
  EXPECT_EQ(k_.SplitRunLength(0), 0);
}

}  // namespace
}  // namespace plintor
