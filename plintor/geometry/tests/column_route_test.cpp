#include <vector>

#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

// A straight column of 8 rungs along x: A[i] = (10 i, 0), B[i] = (10 i, 100); it ends on the rung
// B[7] = (70, 100) - A[7] = (70, 0).
class ColumnRoute : public KernelTest {
 protected:
  static constexpr int kRungs = 8;

  ColumnRoute() {
    for (int i = 0; i < kRungs; ++i) {
      a_.push_back(tagPOINT{10 * i, 0});
      b_.push_back(tagPOINT{10 * i, 100});
    }
    k_.m_pStitchA = a_.data();
    k_.m_pStitchB = b_.data();
    k_.m_dMinLen = 1;
    k_.m_dMaxLen = 100;
    k_.m_runPara.dRunStep = 20;
    route_.nRungs = kRungs;
    route_.ptEntry = {-50, 50};
    route_.ptExit = {200, 50};
    route_.ptEntryFootA = a_[0];
    route_.ptEntryFootB = b_[0];
    route_.ptExitFootOwn = b_[7];
    route_.ptExitFootOther = a_[7];
    route_.nExitRail = 1;
    route_.nExitRung = kRungs - 1;
    route_.nExitSecond = kRungs - 1;
    Caps(0, 0);
  }

  void Caps(int startMode, int endMode, int count = 3) { k_.m_capPara = tagCAP_PARA{endMode, startMode, 10, count, 0}; }
  void Build() {
    k_.m_entryExit = route_;
    k_.BuildRouteParts(k_.m_entryExit, k_.m_runPara);
  }
  // The points the end cap gives for the route, made in scratch that is given back.
  Pts EndCapPoints() {
    BYTE* mark = k_.GetBottom();
    const int n = k_.EndCap(route_, k_.m_capPara);
    Pts out = ToPts(reinterpret_cast<const tagPOINT*>(mark), n);
    k_.SetBottom(mark);
    return out;
  }
  Pts LeadIn() const { return ToPts(k_.m_pLeadIn, k_.m_nLeadIn); }
  Pts LeadOut() const { return ToPts(k_.m_pLeadOut, k_.m_nLeadOut); }
  static std::pair<int, int> P(tagPOINT p) { return {p.x, p.y}; }

  std::vector<tagPOINT> a_, b_;
  tagCOLUMN_ROUTE route_{};
};

TEST_F(ColumnRoute, ResetClearsTheOutputs) {
  k_.m_entryExit.nRungs = kRungs;
  k_.m_bSwapRails = 1;
  k_.m_nLeadIn = 5;
  k_.m_pLeadOut = a_.data();
  k_.m_nLeadInCode = 3;
  k_.ResetColumnPieces();
  EXPECT_EQ(k_.m_bSwapRails, 0);
  EXPECT_EQ(k_.m_nLeadInRung, kRungs - 1);
  EXPECT_EQ(k_.m_nMidRunRung, kRungs - 1);
  EXPECT_EQ(k_.m_bLeadInFlag, 1);
  EXPECT_EQ(k_.m_bMidRunFlag, 1);
  EXPECT_EQ(k_.m_pLeadIn, nullptr);
  EXPECT_EQ(k_.m_pMidRun, nullptr);
  EXPECT_EQ(k_.m_pLeadOut, nullptr);
  EXPECT_EQ(k_.m_nLeadIn + k_.m_nMidRun + k_.m_nLeadOut, 0);
  EXPECT_EQ(k_.m_nLeadInCode, 0);
  EXPECT_EQ(k_.m_nMidRunCode, 3);
}

TEST_F(ColumnRoute, PlainColumnWithoutCapsLeavesOnlyTheEndPoint) {
  Build();
  EXPECT_EQ(k_.m_nLeadIn, 0);
  EXPECT_EQ(k_.m_pLeadIn, nullptr);
  EXPECT_EQ(LeadOut(), (Pts{{200, 50}}));
  EXPECT_EQ(k_.m_bSwapRails, 0);

  route_.ptExit = b_[7];  // the column ends on it already
  Build();
  EXPECT_EQ(k_.m_nLeadOut, 0);
  EXPECT_EQ(k_.m_pLeadOut, nullptr);
}

TEST_F(ColumnRoute, PlainColumnStartsAcrossFromTheStartPoint) {
  Caps(2, 0);
  Build();
  const Pts leadIn = LeadIn();
  ASSERT_EQ(leadIn.size(), 9u);  // start point, 3 out and back across rung 0, the column's first point
  EXPECT_EQ(leadIn.front(), (std::pair<int, int>{-50, 50}));
  EXPECT_EQ(leadIn[1], (std::pair<int, int>{0, 35}));
  EXPECT_EQ(leadIn.back(), P(a_[0]));
}

TEST_F(ColumnRoute, EndFormThreeLeavesTheEndPointOutOnlyInOnePassColumns) {
  Caps(0, 3, 1);  // single turn
  const Pts cap = EndCapPoints();
  ASSERT_EQ(cap.size(), 2u);

  // A: plain column.
  Build();
  EXPECT_EQ(LeadOut(), cap);

  // B: travel, one pass.
  route_.bSplit = 1;
  Build();
  Pts expected = cap;
  if (k_.m_bSwapRails) expected.insert(expected.begin(), P(route_.ptExitFootOwn));
  EXPECT_EQ(LeadOut(), expected);

  // C and D: two passes; the cap loses its last point and the end point closes the lead-out.
  route_.nExitRung = 3;
  for (int entryIndex : {0, 2}) {
    route_.nEntryRung = entryIndex;
    Build();
    const Pts leadOut = LeadOut();
    ASSERT_FALSE(leadOut.empty());
    EXPECT_EQ(leadOut.back(), (std::pair<int, int>{200, 50})) << entryIndex;
    EXPECT_EQ(leadOut[leadOut.size() - 2], cap.front()) << entryIndex;
  }
}

TEST_F(ColumnRoute, TravelStartsFromTheStartEdgeMidpointTowardsTheColumnStart) {
  // Two passes entered at the column start, entry rung 5, start form 0: the lead-in is the start point, then the
  // running stitches from the start edge's midpoint over the centres of rungs 5 down to 1 to C0 = (5, 50).
  route_.bSplit = 1;
  route_.nExitRung = 3;
  route_.nEntryRung = 0;
  route_.nTurnRung = 5;
  route_.ptEntryFootA = a_[5];
  route_.ptEntryFootB = b_[5];
  route_.nExitRail = 0;
  route_.nExitSecond = 3;
  route_.nExitFirst = 2;
  Build();
  // The 45 from (50, 50) to C0 fit two steps of 22.5 (the run step 20 lengthened), rounded half away from zero.
  const Pts leadIn = LeadIn();
  EXPECT_EQ(leadIn, (Pts{{-50, 50}, {50, 50}, {28, 50}, {5, 50}}));
  const double step = CPathStitcher::FitStep(45, 20, 1);
  for (std::size_t i = 2; i < leadIn.size(); ++i)
    EXPECT_NEAR(leadIn[i - 1].first - leadIn[i].first, step, 1) << i;
  EXPECT_EQ(k_.m_bSwapRails, 0);
  // Without half spacing the lead-in hands over at the exit rung, the middle run runs to the column end.
  EXPECT_EQ(k_.m_nLeadInRung, 3);
  EXPECT_EQ(k_.m_bLeadInFlag, 0);
  EXPECT_EQ(k_.m_nMidRunRung, 3);
  EXPECT_EQ(k_.m_bMidRunFlag, 0);
  EXPECT_EQ(k_.m_nMidRunCode, 3);

  k_.m_bHalfSpacing = 1;
  Build();
  EXPECT_EQ(k_.m_nLeadInRung, 2);
  EXPECT_EQ(k_.m_bLeadInFlag, 1);
}

TEST_F(ColumnRoute, OnePassLeadInEndingAtTheFirstRailAPointExchangesTheRails) {
  route_.bSplit = 1;
  route_.nEntryRail = 0;
  route_.nExitRail = 1;
  route_.ptEntry = a_[0];
  Build();
  EXPECT_EQ(LeadIn(), (Pts{P(a_[0])}));
  EXPECT_EQ(k_.m_bSwapRails, 1);
  EXPECT_EQ(LeadOut(), (Pts{P(route_.ptExitFootOwn), {200, 50}}));

  route_.ptEntry = {-50, 50};
  Build();
  EXPECT_EQ(k_.m_bSwapRails, 0);
  EXPECT_EQ(LeadOut(), (Pts{{200, 50}}));
}

TEST_F(ColumnRoute, OnePassWithEntryAndExitOnOneSideDropsALeadInEndOnB0) {
  route_.bSplit = 1;
  route_.nEntryRail = 1;
  route_.nExitRail = 1;
  route_.ptEntry = b_[0];
  Build();
  EXPECT_EQ(k_.m_bSwapRails, 1);
  EXPECT_EQ(k_.m_nLeadIn, 0);
}

TEST_F(ColumnRoute, EnteredInsideTheColumnTheDirectionsChooseTheTravels) {
  route_.bSplit = 1;
  route_.nExitRung = 3;
  route_.nEntryRung = 4;
  route_.nTurnRung = 4;
  route_.nExitSecond = 3;
  route_.nExitRail = 0;
  const struct {
    int entryDir, exitDir;
    int leadInCode, midRunCode, leadInFlag, midRunFlag, swap;
  } cases[] = {
      {1, 0, 0, 3, 0, 0, 0},   // towards the start; exit on rail A keeps the rails
      {-1, 1, 3, 0, 1, 1, 1},  // towards the end; exit on rail A exchanges them
  };
  for (const auto& c : cases) {
    route_.bForward = c.entryDir;
    route_.bBackward = c.exitDir;
    Build();
    EXPECT_EQ(k_.m_nLeadInCode, c.leadInCode) << c.entryDir;
    EXPECT_EQ(k_.m_nMidRunCode, c.midRunCode) << c.entryDir;
    EXPECT_EQ(k_.m_nLeadInRung, 3) << c.entryDir;  // the exit rung without half spacing
    EXPECT_EQ(k_.m_bLeadInFlag, c.leadInFlag) << c.entryDir;
    EXPECT_EQ(k_.m_bMidRunFlag, c.midRunFlag) << c.entryDir;
    EXPECT_EQ(k_.m_bSwapRails, c.swap) << c.entryDir;
    EXPECT_EQ(LeadOut().back(), (std::pair<int, int>{200, 50}));
  }
}

}  // namespace
}  // namespace plintor
