#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "plintor/base/angles.h"
#include "plintor/geometry/column/background_kit.h"
#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

constexpr double kInset = 50;
// Longer than any test column: a run of two points gives exactly its two ends.
constexpr double kLongStep = 100000;

double Degrees(double d) { return d * g_RadPerDegree; }

// A straight column: A[i] = (0, y[i]), B[i] = (width, y[i]); stitched from A[0] to B[n-1] unless planned otherwise.
class ColumnBackground : public KernelTest {
 protected:
  ColumnBackground() {
    k_.m_dMinLen = 5;
    k_.m_dMaxLen = 2000;
    k_.m_runPara = tagKERNEL_RUN_PARA{0, kInset, kLongStep, 100};
  }

  void Column(int width, const std::vector<int>& ys) {
    a_.clear();
    b_.clear();
    for (const int y : ys) {
      a_.push_back(tagPOINT{0, y});
      b_.push_back(tagPOINT{width, y});
    }
    Rails(a_, b_);
  }
  void Rails(std::vector<tagPOINT> a, std::vector<tagPOINT> b) {
    a_ = std::move(a);
    b_ = std::move(b);
    k_.m_pStitchA = a_.data();
    k_.m_pStitchB = b_.data();
    k_.m_nStitchPairs = static_cast<int>(a_.size());
    k_.m_dLenA = k_.m_dLenB = 1000;
  }
  void Plan(tagPOINT entry, tagPOINT exit) {
    k_.m_entryExit = tagCOLUMN_ROUTE{};
    k_.m_entryExit.ptEntry = entry;
    k_.m_entryExit.ptExit = exit;
    k_.PlanColumnEntry(k_.m_entryExit);
  }
  void PlainPlan() { Plan(a_.front(), b_.back()); }
  void Build(int kind) {
    k_.m_runPara.nKind = kind;
    k_.BuildColumnBackground(k_.m_entryExit, k_.m_runPara);
  }

  Pts Lead() const { return ToPts(k_.m_pLeadIn, k_.m_nLeadIn); }
  Pts Middle() const { return ToPts(k_.m_pMidRun, k_.m_nMidRun); }
  Pts Tail() const { return ToPts(k_.m_pLeadOut, k_.m_nLeadOut); }
  ColumnShape Shape() const { return ColumnShape(a_.data(), b_.data(), static_cast<int>(a_.size())); }
  static std::pair<int, int> P(tagPOINT p) { return {p.x, p.y}; }

  std::vector<tagPOINT> a_, b_;
};

TEST_F(ColumnBackground, TwoRungEdgeRunsAreTheirEndPoints) {
  // With two rungs the inset lines add nothing between the ends: every run is a two-point polyline.
  Column(400, {0, 1000});
  PlainPlan();
  Build(1);
  // Run 1 on the quarter line to E1, run 2 back along rail A's inset from E2 to S2.
  EXPECT_EQ(Lead(), (Pts{{0, 0}, {100, 250}, {100, 750}, {50, 750}, {50, 250}}));
  EXPECT_TRUE(Middle().empty());
  EXPECT_TRUE(Tail().empty());

  Column(400, {0, 1000});
  PlainPlan();
  Build(2);
  const tagPOINT apex = CRegionKernel::TurnApexPoint(tagPOINT{50, 750}, tagPOINT{350, 750}, Degrees(10));
  EXPECT_EQ(Lead(), (Pts{{0, 0}, {50, 250}, {50, 750}, P(apex), {350, 750}, {350, 250}}));
  // The loop ends on rail B's side: the column's stitching starts there, from the exchanged rails.
  EXPECT_EQ(Tail(), (Pts{{400, 1000}}));
  EXPECT_EQ(k_.m_pStitchA, b_.data());
}

TEST_F(ColumnBackground, NarrowColumnStopsTheNamedEndsAtTheFarRail) {
  Column(40, {0, 1000});
  PlainPlan();
  Build(1);
  // E2 and S2 lie inset by 50 toward a rail only 40 away: they stop on it.
  EXPECT_EQ(Lead(), (Pts{{0, 0}, {10, 250}, {10, 750}, {40, 750}, {40, 250}}));

  // The inset lines themselves are not stopped there.
  Column(40, {0, 500, 1000});
  const ColumnShape s = Shape();
  TopLine line(k_, s, 5);
  line.Add(s.EndInsetA(kInset)).AddInsets(1, 1, kInset, 0).AddInsets(1, 1, kInset, 1).Add(s.StartInsetB(kInset));
  EXPECT_EQ(ToPts(line.Points(), line.Count()), (Pts{{40, 875}, {50, 500}, {-10, 500}, {0, 125}}));
}

TEST_F(ColumnBackground, TurnSideIsTakenFromTheFirstDistinctRailPoint) {
  // Rail A repeats its first point; the first point that differs turns away from B[0] by more than pi, the one
  // after it by less.
  Rails({{0, 0}, {0, 0}, {0, 0}, {-100, 10}, {0, -100}}, {{100, 0}, {100, 0}, {100, 0}, {100, 0}, {100, 0}});
  EXPECT_DOUBLE_EQ(k_.TurnApexAngle(0), Degrees(350));

  struct Case {
    tagPOINT next;
    double apex;
  };
  // Exactly pi (straight back along the rung) gives the open apex; just short of it the closed one.
  for (const Case& c : {Case{{-100, 0}, 350}, Case{{-100, -1}, 10}, Case{{-100, 1}, 350}}) {
    Rails({{0, 0}, c.next}, {{100, 0}, {100, 100}});
    EXPECT_DOUBLE_EQ(k_.TurnApexAngle(0), Degrees(c.apex)) << c.next.x << "," << c.next.y;
  }
}

TEST_F(ColumnBackground, TurnApexIsTheTopOfAnIsoscelesTriangle) {
  EXPECT_EQ(P(CRegionKernel::TurnApexPoint(tagPOINT{0, 0}, tagPOINT{100, 0}, Degrees(10))), std::make_pair(50, -9));
  EXPECT_EQ(P(CRegionKernel::TurnApexPoint(tagPOINT{0, 0}, tagPOINT{100, 0}, Degrees(350))), std::make_pair(50, 9));
  EXPECT_EQ(P(CRegionKernel::TurnApexPoint(tagPOINT{0, 0}, tagPOINT{0, 100}, Degrees(10))), std::make_pair(9, 50));
}

TEST_F(ColumnBackground, SplitDoubleEdgeEndingNearItsStartIsTravelledBackwards) {
  Column(400, {0, 1000});
  k_.m_dMinLen = 300;  // run 1 ends within this of the loop's start
  Plan(tagPOINT{-10, 900}, tagPOINT{410, 1000});
  ASSERT_EQ(k_.m_entryExit.bSplit, 1);
  Build(2);
  // Both turns point into the column: rail A leaves the start rung by 3/2 pi, the end rung by pi/2.
  const tagPOINT startApex = CRegionKernel::TurnApexPoint(tagPOINT{50, 250}, tagPOINT{350, 250}, Degrees(350));
  const tagPOINT endApex = CRegionKernel::TurnApexPoint(tagPOINT{50, 750}, tagPOINT{350, 750}, Degrees(10));
  // Entry, run 1 from the entry feet back to S1, then the loop from SIB round to SIA and the start apex.
  EXPECT_EQ(Lead(), (Pts{{-10, 900}, {100, 900}, {100, 500}, {350, 250}, {350, 750}, P(endApex), {50, 750}, {50, 250},
                         P(startApex)}));
  // The loop ended on rail A's side, away from rail B's start: the column is stitched on exchanged rails,
  // re-planned from its start, and leaves for the exit point.
  EXPECT_EQ(k_.m_pStitchA, b_.data());
  EXPECT_EQ(P(k_.m_entryExit.ptEntry), P(b_[0]));
  EXPECT_EQ(k_.m_entryExit.nEntryRung, 0);
  EXPECT_EQ(Tail(), (Pts{{410, 1000}}));
}

TEST_F(ColumnBackground, EdgeLinesOfFewerThanTwoPointsGiveNoFill) {
  const tagPOINT one[2] = {{0, 0}, {0, 100}}, two[2] = {{100, 0}, {100, 100}};
  BYTE* const bottom = k_.GetBottom();
  EXPECT_EQ(k_.FillBetweenEdgeLines(one, 1, two, 2, k_.m_runPara), 0);
  EXPECT_EQ(k_.FillBetweenEdgeLinesSlanted(one, 2, two, 1, k_.m_runPara, 0, 0), 0);
  EXPECT_EQ(k_.GetBottom(), bottom);
  EXPECT_EQ(k_.m_pHigh, End());
}

TEST_F(ColumnBackground, NestedResultOfTwoPointsKeepsOneForTheZigzagAndBothForTheSlant) {
  // Two edge lines that are single points: the nested column is one rung, two points.
  const tagPOINT one[2] = {{0, 0}, {0, 0}}, two[2] = {{10, 0}, {10, 0}};
  const tagPOINT* out = reinterpret_cast<const tagPOINT*>(k_.GetBottom());
  ASSERT_EQ(k_.FillBetweenEdgeLines(one, 2, two, 2, k_.m_runPara), 1);
  EXPECT_EQ(ToPts(out, 1), (Pts{{0, 0}}));
  out = reinterpret_cast<const tagPOINT*>(k_.GetBottom());
  ASSERT_EQ(k_.FillBetweenEdgeLinesSlanted(one, 2, two, 2, k_.m_runPara, 0, 0), 2);
  EXPECT_EQ(ToPts(out, 2), (Pts{{0, 0}, {10, 0}}));
  EXPECT_EQ(k_.m_pHigh, End());
  EXPECT_EQ(k_.m_nExitCode, 0);
}

TEST_F(ColumnBackground, EdgeCrossingOfAThirtyDegreeLine) {
  Column(400, {0, 1000, 2000});
  int rung = -1;
  // From the far side at 3/4 of the last segment, 30 degrees back toward the start, onto rail A.
  const tagPOINT x = k_.FindEdgeCrossing(0.75, 1, 0, Degrees(30), 0, rung);
  EXPECT_EQ(P(x), std::make_pair(0, 1519));
  EXPECT_EQ(rung, 1);
  EXPECT_DOUBLE_EQ(k_.EdgeLineLength(x, 1, 0, 0, rung), 481);
  // At the start, on rail B inset by 50: mirrored.
  const tagPOINT y = k_.FindEdgeCrossing(0.25, 0, 1, Degrees(30), 50, rung);
  EXPECT_EQ(P(y), std::make_pair(350, 423));
  EXPECT_EQ(rung, 1);
  EXPECT_DOUBLE_EQ(k_.EdgeLineLength(y, 0, 1, 50, rung), 423);
}

TEST_F(ColumnBackground, WithoutACrossingTheInsetLineEndsTheSearch) {
  // Wide and short: the line at 30 degrees never reaches the inset line.
  Column(1000, {0, 100});
  int rung = -1;
  EXPECT_EQ(P(k_.FindEdgeCrossing(0.75, 1, 0, Degrees(30), 20, rung)), std::make_pair(20, 0));
  EXPECT_EQ(rung, 0);
  EXPECT_EQ(P(k_.FindEdgeCrossing(0.25, 0, 0, Degrees(30), 20, rung)), std::make_pair(20, 100));
  EXPECT_EQ(rung, 1);
}

TEST_F(ColumnBackground, SlantedRungLinesWalkTheirEndsAlongTheRailChains) {
  const std::vector<tagPOINT> chainA = RowChain(0, 40, 0), chainB = RowChain(0, 40, 300);
  int pickA[4] = {0, 10, 20, 30}, pickB[4] = {0, 10, 20, 30};
  k_.m_pRailA = const_cast<tagPOINT*>(chainA.data());
  k_.m_pRailB = const_cast<tagPOINT*>(chainB.data());
  k_.m_nRailA = k_.m_nRailB = static_cast<int>(chainA.size());
  k_.m_pRungIdxA = pickA;
  k_.m_pRungIdxB = pickB;
  k_.m_nRungPairs = 4;

  // The first and last pairs stay out; the inner ones move by the shifts along their chains.
  tagDIRLINE_SET lines = k_.MakeSlantedRungLines(5, -2.5);
  ASSERT_EQ(lines.nCount, 2);
  EXPECT_EQ(std::make_tuple(lines.pLines[0].x0, lines.pLines[0].x1, lines.pLines[0].y1), std::make_tuple(15, 7, 300));
  EXPECT_EQ(std::make_tuple(lines.pLines[1].x0, lines.pLines[1].x1, lines.pLines[1].nA0), std::make_tuple(25, 17, -1));
  k_.SetBottom(Start());
  // A shift of exactly one unit, or one that runs off the chain, drops the pair.
  EXPECT_EQ(k_.MakeSlantedRungLines(1, 0).nCount, 0);
  EXPECT_EQ(k_.MakeSlantedRungLines(0, -1).nCount, 0);
  EXPECT_EQ(k_.MakeSlantedRungLines(25, 0).nCount, 1);
  // Too few pairs for an inner one.
  k_.m_nRungPairs = 2;
  EXPECT_EQ(k_.MakeSlantedRungLines(0, 0).nCount, 0);
}

TEST_F(ColumnBackground, WalkOutlineCountsLengthUpToTheShift) {
  const std::vector<tagPOINT> chain = RowChain(0, 10);
  EXPECT_EQ(CRegionKernel::WalkOutline(chain.data(), 11, 5, 0.5), 5);
  EXPECT_EQ(CRegionKernel::WalkOutline(chain.data(), 11, 5, 2.5), 8);
  EXPECT_EQ(CRegionKernel::WalkOutline(chain.data(), 11, 5, -3), 2);
  EXPECT_EQ(CRegionKernel::WalkOutline(chain.data(), 11, 5, 1), -1);
  EXPECT_EQ(CRegionKernel::WalkOutline(chain.data(), 11, 5, -1), -1);
  EXPECT_EQ(CRegionKernel::WalkOutline(chain.data(), 11, 5, 6), -1);
  EXPECT_EQ(CRegionKernel::WalkOutline(chain.data(), 11, 11, 0), -1);
}

TEST_F(ColumnBackground, DeepInsetFollowsTheLastRungsWidth) {
  struct Case {
    int width;
    double deep;
  };
  // 16 near distances are 80: wider columns take twice the near distance, narrower an eighth of the rung.
  for (const Case c : {Case{400, 2 * 5 + kInset}, Case{64, 64 / 8.0 + kInset}}) {
    SCOPED_TRACE(c.width);
    Column(c.width, {0, 1000});
    PlainPlan();
    const ColumnShape s = Shape();
    const tagPOINT e1 = s.End(0.25);
    const tagPOINT apex = CRegionKernel::TurnApexPoint(e1, ColumnShape::Inset(s.EB(0.75), s.EA(0.75), c.deep),
                                                       k_.TurnApexAngle(1));
    Build(6);
    const Pts lead = Lead();
    ASSERT_GE(lead.size(), 4u);
    EXPECT_EQ(lead[2], P(e1));
    EXPECT_EQ(lead[3], P(apex));
  }
}

TEST_F(ColumnBackground, TwoRungCombinedKindsRunBetweenEndPointsOnly) {
  Column(400, {0, 1000});
  PlainPlan();
  Build(5);
  const tagPOINT apex = CRegionKernel::TurnApexPoint(tagPOINT{50, 250}, tagPOINT{350, 250}, Degrees(350));
  // Run 1 on the three-quarter line, back along B's inset, the start apex, out along A's inset; the fill
  // between two-point edge lines follows.
  const Pts lead = Lead();
  ASSERT_GE(lead.size(), 8u);
  EXPECT_EQ(Pts(lead.begin(), lead.begin() + 8),
            (Pts{{0, 0}, {300, 250}, {300, 750}, {350, 750}, {350, 250}, P(apex), {50, 250}, {50, 750}}));

  Column(400, {0, 1000});
  PlainPlan();
  Build(7);
  // Mesh: run 1, EM, the slanted fill, SM, the mirrored fill, EM and the run back on the three-quarter line. The
  // run step is longer than the column, so each stroke of a fill is sewn as one stitch between its corners.
  EXPECT_EQ(Lead(), (Pts{{0, 0},     {300, 250}, {300, 750}, {200, 750}, {60, 588},  {340, 750}, {60, 475},
                         {340, 637}, {60, 363},  {340, 525}, {60, 250},  {340, 412}, {200, 250}, {50, 423},
                         {350, 250}, {50, 532},  {350, 359}, {50, 641},  {350, 468}, {50, 750},  {350, 577},
                         {200, 750}, {300, 750}, {300, 250}}));
}

TEST_F(ColumnBackground, CrossAndDoubleEdgeWithATravellingTieInHasNoEndApex) {
  Column(400, {0, 1000});
  k_.m_capPara = tagCAP_PARA{0, 1, 40, 1, 0};
  PlainPlan();
  Build(6);
  const Pts lead = Lead();
  // The inner run ends on the three-quarter line (E3) and the edge loop follows at once.
  const auto e3 = std::find(lead.begin(), lead.end(), std::make_pair(300, 750));
  ASSERT_NE(e3, lead.end());
  ASSERT_NE(e3 + 1, lead.end());
  EXPECT_EQ(*(e3 + 1), std::make_pair(350, 750));
  EXPECT_EQ(std::find(lead.begin(), lead.end(), std::make_pair(100, 750)), lead.end()) << "no E1";
}

TEST_F(ColumnBackground, EveryKindRunsInsideTheColumnInRunningStitches) {
  // A narrow column with a rung every 40: the steps between the named points of a background are short, so
  // every stitch of the pieces is a running stitch (at most twice the run step of 20, the most that fitting the
  // step lengthens it) and none leaves the column.
  constexpr int kWidth = 40;
  constexpr double kRunStep = 20;
  std::vector<int> ys;
  for (int y = 0; y <= 1000; y += 40) ys.push_back(y);
  k_.m_runPara = tagKERNEL_RUN_PARA{0, 5, kRunStep, 10};
  for (int kind = 1; kind <= 7; ++kind) {
    SCOPED_TRACE(kind);
    k_.SetBottom(Start());
    Column(kWidth, ys);
    PlainPlan();
    Build(kind);
    ASSERT_GT(k_.m_nLeadIn, 2);
    for (const Pts& piece : {Lead(), Middle(), Tail()}) {
      for (std::size_t i = 0; i < piece.size(); ++i) {
        const auto [x, y] = piece[i];
        EXPECT_TRUE(x >= 0 && x <= kWidth && y >= 0 && y <= 1000) << i << ": " << x << " " << y;
        if (i == 0) continue;
        const double d = std::hypot(x - piece[i - 1].first, y - piece[i - 1].second);
        EXPECT_LE(d, 2 * kRunStep) << i << ": " << x << " " << y;
      }
    }
  }
}

TEST_F(ColumnBackground, OneRungLeavesEveryPieceEmpty) {
  for (int kind = 0; kind <= 7; ++kind) {
    SCOPED_TRACE(kind);
    Column(400, {0});
    PlainPlan();
    Build(kind);
    EXPECT_EQ(k_.m_nLeadIn + k_.m_nMidRun + k_.m_nLeadOut, 0);
    if (kind == 0) continue;
    Column(400, {0});
    Plan(tagPOINT{-50, 10}, tagPOINT{500, 20});
    Build(kind);
    EXPECT_EQ(k_.m_nLeadIn + k_.m_nMidRun + k_.m_nLeadOut, 0);
  }
}

TEST_F(ColumnBackground, UnknownKindsTakeThePlainTravel) {
  const auto pieces = [&](int kind) {
    Column(400, {0, 100, 200, 300, 400});
    k_.SetBottom(Start());
    Plan(tagPOINT{-10, 190}, tagPOINT{410, 120});
    Build(kind);
    return std::make_tuple(Lead(), Middle(), Tail(), k_.m_bSwapRails, k_.m_nLeadInRung, k_.m_nMidRunRung);
  };
  const auto plain = pieces(0);
  EXPECT_FALSE(std::get<0>(plain).empty());
  EXPECT_EQ(pieces(-1), plain);
  EXPECT_EQ(pieces(8), plain);
}

TEST_F(ColumnBackground, RailsAreExchangedAfterTheKindsRoutine) {
  Column(400, {0, 1000});
  k_.m_dMinLen = 1000;  // S2 lies within the near distance of the entry
  PlainPlan();
  Build(1);
  EXPECT_EQ(k_.m_bSwapRails, 1);
  EXPECT_EQ(k_.m_pStitchA, b_.data());
  EXPECT_EQ(k_.m_pStitchB, a_.data());
  // The lead-out was made before the exchange: it starts at B[n-1] of the rails as they were.
  EXPECT_EQ(Tail(), (Pts{{400, 1000}}));
}

}  // namespace
}  // namespace plintor
