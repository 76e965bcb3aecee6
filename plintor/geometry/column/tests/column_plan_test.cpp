#include <cmath>
#include <tuple>
#include <vector>

#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

using XY = std::pair<int, int>;
XY P(tagPOINT p) { return {p.x, p.y}; }

// A straight column of n rungs along x: A[i] = (100 i, 0), B[i] = (100 i, 400).
class ColumnPlan : public KernelTest {
 protected:
  void Column(int n) {
    a_.clear();
    b_.clear();
    for (int i = 0; i < n; ++i) {
      a_.push_back(tagPOINT{100 * i, 0});
      b_.push_back(tagPOINT{100 * i, 400});
    }
    k_.m_pStitchA = a_.data();
    k_.m_pStitchB = b_.data();
    k_.m_nStitchPairs = n;
    k_.m_dLenA = 100.0 * (n - 1);
    k_.m_dLenB = 100.0 * (n - 1) + 1;
  }
  tagCOLUMN_ROUTE& Plan(tagPOINT entry, tagPOINT exit) {
    plan_ = tagCOLUMN_ROUTE{};
    plan_.ptEntry = entry;
    plan_.ptExit = exit;
    k_.PlanColumnEntry(plan_);
    return plan_;
  }

  std::vector<tagPOINT> a_, b_;
  tagCOLUMN_ROUTE plan_{};
};

TEST_F(ColumnPlan, EnteredAtTheStartAndLeftAtTheEndIsNotSplit) {
  Column(8);
  for (const int startMode : {0, 1}) {
    k_.m_capPara.nStartKind = startMode;
    const tagCOLUMN_ROUTE& p = Plan(a_[0], b_[7]);
    EXPECT_EQ(p.bSplit, 0);
    EXPECT_EQ(k_.m_pStitchA, a_.data()) << "no rail exchange";
    EXPECT_EQ(p.bForward, -1);
    EXPECT_EQ(p.bBackward, -1);
    EXPECT_EQ(std::tie(p.nEntryRail, p.nEntryRung, p.nExitRail, p.nExitRung), std::make_tuple(0, 0, 1, 7));
    EXPECT_EQ(p.nEntryFootAt, 1);
    EXPECT_EQ(P(p.ptExitFootOwn), P(b_[7]));
    EXPECT_EQ(P(p.ptExitFootOther), P(a_[7]));
    EXPECT_EQ(std::tie(p.nExitFirst, p.nExitSecond), std::make_tuple(7, 7));
    // A travelling start heads for rung 1 forwards; otherwise the background turns at min(n - 2, 1).
    EXPECT_EQ(p.nTurnDir, startMode == 1 ? 0 : -1);
    EXPECT_EQ(p.nTurnRung, 1);
  }
}

TEST_F(ColumnPlan, NearestRungsAtTheColumnEndsGiveThePlainPlanToo) {
  Column(8);
  const tagCOLUMN_ROUTE& p = Plan(tagPOINT{-20, -30}, tagPOINT{730, 420});
  EXPECT_EQ(p.bSplit, 0);
  EXPECT_EQ(p.bForward, -1);
  EXPECT_EQ(P(p.ptEntryFootA), P(a_[0]));
}

TEST_F(ColumnPlan, AnEntryAsNearToRailBExchangesTheRails) {
  Column(8);
  const double lenA = k_.m_dLenA, lenB = k_.m_dLenB;
  // Halfway between A[2] and B[2]; the exit lies on rail B, so after the exchange it lies on rail A.
  const tagCOLUMN_ROUTE& p = Plan(tagPOINT{200, 200}, tagPOINT{500, 420});
  EXPECT_EQ(p.bSplit, 1);
  EXPECT_EQ(k_.m_pStitchA, b_.data());
  EXPECT_EQ(k_.m_pStitchB, a_.data());
  EXPECT_EQ(k_.m_dLenA, lenB);
  EXPECT_EQ(k_.m_dLenB, lenA);
  EXPECT_EQ(std::tie(p.nEntryRail, p.nEntryRung), std::make_tuple(0, 2));
  EXPECT_EQ(std::tie(p.nExitRail, p.nExitRung), std::make_tuple(0, 5));
  EXPECT_EQ(std::tie(p.bForward, p.bBackward), std::make_tuple(1, 0));
}

TEST_F(ColumnPlan, ExitBeforeTheEntryRunsBackwards) {
  Column(8);
  // Entry nearest A[5] with A[6] the nearer neighbour; exit nearest B[2] with B[1] the nearer neighbour.
  const tagCOLUMN_ROUTE& p = Plan(tagPOINT{540, -10}, tagPOINT{190, 410});
  EXPECT_EQ(p.bSplit, 1);
  EXPECT_EQ(std::tie(p.bForward, p.bBackward), std::make_tuple(0, 1));
  EXPECT_EQ(P(p.ptEntryFootA), XY(540, 0));
  EXPECT_EQ(P(p.ptEntryFootB), XY(540, 400));
  EXPECT_EQ(p.nEntryFootAt, 0);
  EXPECT_EQ(p.nTurnDir, -1);
  EXPECT_EQ(p.nTurnRung, 6);  // one rung on, away from the exit
  EXPECT_EQ(std::tie(p.nExitRail, p.nExitRung), std::make_tuple(1, 2));
  EXPECT_EQ(P(p.ptExitFootOwn), XY(190, 400));
  EXPECT_EQ(P(p.ptExitFootOther), XY(190, 0));
  EXPECT_EQ(std::tie(p.nExitFirst, p.nExitSecond), std::make_tuple(2, 1));
}

TEST_F(ColumnPlan, TravellingStartTurnsTowardsTheNearerEnd) {
  Column(8);
  k_.m_capPara.nStartKind = 1;
  EXPECT_EQ(Plan(tagPOINT{540, -10}, tagPOINT{190, 410}).nTurnDir, 1);  // rung 5 of 8: back towards the start
  EXPECT_EQ(plan_.nTurnRung, 4);
  Column(8);
  EXPECT_EQ(Plan(tagPOINT{210, -10}, tagPOINT{690, 410}).nTurnDir, 0);  // rung 2: on towards the far end
  EXPECT_EQ(plan_.nTurnRung, 3);
}

TEST_F(ColumnPlan, FeetAtTheColumnEndsUseTheOnlyNeighbour) {
  Column(8);
  // Nearest rung 0: the foot lies on segment 0-1.
  const tagCOLUMN_ROUTE& first = Plan(tagPOINT{30, -20}, tagPOINT{400, 420});
  EXPECT_EQ(first.nEntryRung, 0);
  EXPECT_EQ(P(first.ptEntryFootA), XY(30, 0));
  EXPECT_EQ(P(first.ptEntryFootB), XY(30, 400));
  EXPECT_EQ(first.nEntryFootAt, 0);
  // Nearest rung n - 1: segment n - 2 .. n - 1.
  Column(8);
  const tagCOLUMN_ROUTE& last = Plan(tagPOINT{670, -20}, tagPOINT{100, 420});
  EXPECT_EQ(last.nEntryRung, 7);
  EXPECT_EQ(P(last.ptEntryFootA), XY(670, 0));
  EXPECT_EQ(P(last.ptEntryFootB), XY(670, 400));
  // Beyond the column's end the foot is held to it: both feet are the last rung.
  Column(8);
  const tagCOLUMN_ROUTE& beyond = Plan(tagPOINT{750, -20}, tagPOINT{100, 420});
  EXPECT_EQ(P(beyond.ptEntryFootA), P(a_[7]));
  EXPECT_EQ(beyond.nEntryFootAt, 2);
}

TEST_F(ColumnPlan, OneRungTakesFeetAndExitRungsFromRungZero) {
  Column(1);
  // Entry on rail A, exit nearer rail A as well: split.
  const tagCOLUMN_ROUTE& p = Plan(tagPOINT{-50, 50}, tagPOINT{300, 10});
  EXPECT_EQ(p.bSplit, 1);
  EXPECT_EQ(P(p.ptEntryFootA), P(a_[0]));
  EXPECT_EQ(P(p.ptEntryFootB), P(b_[0]));
  EXPECT_EQ(p.nEntryFootAt, 1);
  EXPECT_EQ(P(p.ptExitFootOwn), P(b_[0]));
  EXPECT_EQ(P(p.ptExitFootOther), P(a_[0]));
  EXPECT_EQ(std::tie(p.nExitFirst, p.nExitSecond), std::make_tuple(0, 0));
  EXPECT_EQ(p.nTurnRung, 0);
}

TEST_F(ColumnPlan, NoRungsGiveAPlanWithoutRailPoints) {
  k_.m_nStitchPairs = 0;
  const tagCOLUMN_ROUTE& p = Plan(tagPOINT{1, 2}, tagPOINT{3, 4});
  EXPECT_EQ(p.bSplit, 0);
  EXPECT_EQ(p.nRungs, 0);
  EXPECT_EQ(p.nExitFirst, 0);
}

TEST(NearestRailPoint, KeepsTheLowerIndexOnTies) {
  const tagPOINT rail[] = {{0, 0}, {10, 0}, {20, 0}, {10, 0}};
  struct Case {
    int x, y, index;
    double distance;
  } cases[] = {
      {15, 5, 1, std::sqrt(50.0)},  // rail[1] and rail[2] tie
      {10, 3, 1, 3.0},              // rail[1] and rail[3] are the same point
      {0, 0, 0, 0.0},
      {25, 0, 2, 5.0},
  };
  for (const Case& c : cases) {
    double d = -1;
    EXPECT_EQ(CRegionKernel::NearestRailPoint(c.x, c.y, rail, 4, d), c.index) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(d, c.distance);
  }
  double d = 0;
  EXPECT_EQ(CRegionKernel::NearestRailPoint(0, 0, rail, 0, d), -1);
}

TEST(ProjectToSegment, FootIsHeldToTheSegment) {
  struct Case {
    int px, py, x1, y1, x2, y2, fx, fy;
  } cases[] = {
      {100, 0, 0, 0, 100, 100, 50, 50},       // slanted, inside
      {0, 0, 0, 100, 100, 0, 50, 50},         // falling slope
      {300, 100, 0, 0, 100, 100, 100, 100},   // beyond the end with the larger x
      {-50, -100, 100, 100, 0, 0, 0, 0},      // beyond the end with the smaller x, given second
      {150, 20, 0, 5, 100, 5, 100, 5},        // horizontal: x held
      {50, -30, 7, 100, 7, 0, 7, 0},          // vertical: y held
      {50, 40, 7, 0, 7, 100, 7, 40},
      {9, 9, 3, 4, 3, 4, 3, 4},               // a point segment
  };
  for (const Case& c : cases) {
    int fx = -1, fy = -1;
    const double d = CRegionKernel::ProjectToSegment(c.px, c.py, c.x1, c.y1, c.x2, c.y2, fx, fy);
    EXPECT_EQ(XY(fx, fy), XY(c.fx, c.fy)) << c.px << "," << c.py;
    EXPECT_DOUBLE_EQ(d, std::hypot(c.px - c.fx, c.py - c.fy));
  }
}

TEST_F(ColumnPlan, SwapRailsExchangesTheSideSettingsUnlessKept) {
  Column(3);
  double fracA[2] = {0.1, 0.2}, fracB[2] = {0.3, 0.4};
  struct Case {
    int keep, byRatio;
    bool exchanged;
  } cases[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}};
  for (const Case& c : cases) {
    k_.m_pStitchA = a_.data();
    k_.m_pStitchB = b_.data();
    k_.m_bKeepSideSettings = c.keep;
    k_.m_extraPara = tagKERNEL_EXTRA_PARA{};
    k_.m_extraPara.bByRatio = c.byRatio;
    k_.m_extraPara.nModeA = 1;
    k_.m_extraPara.nGroupA = 2;
    k_.m_extraPara.pFracA = fracA;
    k_.m_extraPara.nModeB = 2;
    k_.m_extraPara.nGroupB = 0;
    k_.m_extraPara.pFracB = fracB;
    k_.SwapRails();
    EXPECT_EQ(k_.m_pStitchA, b_.data());
    EXPECT_EQ(k_.m_pStitchB, a_.data());
    const tagKERNEL_EXTRA_PARA& x = k_.m_extraPara;
    if (c.exchanged) {
      EXPECT_EQ(std::tie(x.nModeA, x.nGroupA, x.pFracA), std::make_tuple(2, 0, &fracB[0]));
      EXPECT_EQ(std::tie(x.nModeB, x.nGroupB, x.pFracB), std::make_tuple(1, 2, &fracA[0]));
    } else {
      EXPECT_EQ(std::tie(x.nModeA, x.nGroupA, x.pFracA), std::make_tuple(1, 2, &fracA[0])) << c.keep;
      EXPECT_EQ(std::tie(x.nModeB, x.nGroupB, x.pFracB), std::make_tuple(2, 0, &fracB[0]));
    }
  }
}

// The end of a background's split case, on the column of 8 rungs.
class EdgeBackgroundEnd : public ColumnPlan {
 protected:
  EdgeBackgroundEnd() {
    Column(8);
    k_.m_dMinLen = 1;
    k_.m_dMaxLen = 1000;
    run_.dRunStep = 1000;  // every run segment in one stitch
    plan_.nRungs = 8;
    plan_.bSplit = 1;
    plan_.ptEntry = {350, -30};
    plan_.ptExit = {650, 450};
    plan_.nEntryRail = 0;
    plan_.nEntryRung = 3;
    plan_.nExitRail = 1;
    plan_.nExitRung = 6;
    plan_.ptExitFootOwn = {650, 400};
    plan_.ptExitFootOther = {650, 0};
    plan_.nExitFirst = 5;
    plan_.nExitSecond = 6;
    plan_.bForward = 1;
    plan_.bBackward = 0;
    k_.m_entryExit = plan_;
    k_.ResetColumnPieces();
  }
  Pts Piece(const tagPOINT* p, int n) const { return ToPts(p, n); }

  tagKERNEL_RUN_PARA run_{};
};

TEST_F(EdgeBackgroundEnd, ReplansTheEntryAndCarriesTheNeedleToTheExit) {
  k_.FinishEdgeBackground(plan_, run_, 0);
  EXPECT_EQ(plan_.bSplit, 1);
  EXPECT_EQ(P(plan_.ptEntry), P(a_[0]));
  EXPECT_EQ(std::tie(plan_.nEntryRail, plan_.nEntryRung, plan_.nEntryFootAt), std::make_tuple(0, 0, 1));
  EXPECT_EQ(std::tie(plan_.nTurnDir, plan_.nTurnRung, plan_.bForward, plan_.bBackward),
            std::make_tuple(-1, 1, 1, 0));
  EXPECT_EQ(k_.m_bSwapRails, 1);  // the exit lies on rail B
  EXPECT_EQ(std::tie(k_.m_nLeadInRung, k_.m_bLeadInFlag), std::make_tuple(6, 0));
  EXPECT_EQ(std::tie(k_.m_nMidRunRung, k_.m_bMidRunFlag), std::make_tuple(6, 0));
  // Three quarters across, from rung 6 to between the 0.75 points of the last segments.
  EXPECT_EQ(Piece(k_.m_pMidRun, k_.m_nMidRun), (Pts{{600, 300}, {675, 300}}));
  EXPECT_EQ(Piece(k_.m_pLeadOut, k_.m_nLeadOut), (Pts{{650, 400}, {650, 450}}));
}

TEST_F(EdgeBackgroundEnd, BackwardExitSegmentIsTurnedAndHalfSpacingHandsOverAtItsFirstRung) {
  plan_.bForward = 0;
  plan_.bBackward = 1;
  k_.m_bHalfSpacing = 1;
  k_.FinishEdgeBackground(plan_, run_, 0);
  EXPECT_EQ(std::tie(plan_.nExitFirst, plan_.nExitSecond), std::make_tuple(6, 5));
  EXPECT_EQ(std::tie(k_.m_nLeadInRung, k_.m_bLeadInFlag), std::make_tuple(6, 1));
}

TEST_F(EdgeBackgroundEnd, ExchangedExitSideSwapsTheRails) {
  k_.FinishEdgeBackground(plan_, run_, 1);
  EXPECT_EQ(plan_.nExitRail, 0);
  EXPECT_EQ(k_.m_pStitchA, b_.data());
  EXPECT_EQ(k_.m_bSwapRails, 0);
  EXPECT_EQ(Piece(k_.m_pLeadOut, k_.m_nLeadOut), (Pts{{650, 450}}));
}

TEST_F(EdgeBackgroundEnd, ExitAtTheFirstRailBPointIsNoLongerSplit) {
  plan_.ptExit = b_[0];
  k_.FinishEdgeBackground(plan_, run_, 0);
  EXPECT_EQ(plan_.bSplit, 0);
  EXPECT_EQ(std::tie(plan_.nExitFirst, plan_.nExitSecond), std::make_tuple(7, 7));
  EXPECT_EQ(k_.m_nMidRun, 0);
  EXPECT_EQ(k_.m_pMidRun, nullptr);
}

}  // namespace
}  // namespace plintor
