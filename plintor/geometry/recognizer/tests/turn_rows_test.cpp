#include <cmath>
#include <vector>

#include "plintor/geometry/recognizer/tests/row_fixture.h"

namespace plintor::rowtest {
namespace {

const double kPi = std::acos(-1.0);

using TurnRows = RowTest;

TEST_F(TurnRows, WithoutTwoRowsBetweenTurnPointsTheAnalysisFails) {
  // No turn point at all, and turn points only next to each other.
  std::vector<tagCEED_POINT> plain;
  for (int i = 0; i < 12; ++i) plain.push_back(Pt(10 * i, 0));
  std::vector<tagCEED_POINT> turnsOnly;
  for (int i = 0; i < 6; ++i) turnsOnly.push_back(Pt(10 * i, 0, RECOG_MARK_FILL_CORNER));
  for (const auto& points : {plain, turnsOnly}) {
    EXPECT_EQ(AnalyseTurnRows(points, 4, 0), ROWS_FAILED);
    EXPECT_EQ(r_.m_nExitCode, RECOG_EXIT_NO_ROWS);
  }
}

TEST_F(TurnRows, RowsRunTowardLargerXAndFollowEachOtherTowardLargerY) {
  const std::vector<tagCEED_POINT> fill = Fill(Same(3, {0, 10, 25}), 4);
  ASSERT_EQ(BuildTurnRows(fill), 9);
  const Rows expected{{{0, 0}, {10, 0}, {25, 0}}, {{0, 4}, {10, 4}, {25, 4}}, {{0, 8}, {10, 8}, {25, 8}}};
  EXPECT_EQ(RowPoints(), expected);
  EXPECT_EQ(RowSources()[1], (std::vector<int>{7, 6, 5}));  // the second row was stitched right to left

  // The same fill stitched bottom-up gives the same rows.
  const std::vector<tagCEED_POINT> upward(fill.rbegin(), fill.rend());
  ASSERT_EQ(BuildTurnRows(upward), 9);
  EXPECT_EQ(RowPoints(), expected);
}

TEST_F(TurnRows, RowsAreTurnedLevelOnlyBetweenFiveAnd175Degrees) {
  struct Case {
    int angle;
    double radians;
  };
  const std::vector<tagCEED_POINT> fill = Fill(Shifted(6, 5, 20, {0}), 4);
  for (const Case c : {Case{40, 0}, Case{1760, 0}, Case{-40, 0}, Case{50, 50 * kPi / 1800}, Case{900, kPi / 2},
                       Case{-900, -kPi / 2}}) {
    AnalyseTurnRows(fill, 4, c.angle);
    EXPECT_DOUBLE_EQ(r_.m_dRowAngle, c.radians) << c.angle;
  }
  // By 90 degrees a fill of vertical rows lies level: (x, y) becomes (y, -x).
  std::vector<tagCEED_POINT> vertical;
  for (const tagCEED_POINT& p : Fill(Same(2, {0, 10, 20}), 4)) vertical.push_back(Pt(-p.y, p.x, p.byKind));
  ASSERT_EQ(BuildTurnRows(vertical, kPi / 2), 6);
  EXPECT_EQ(RowPoints(), (Rows{{{0, 0}, {10, 0}, {20, 0}}, {{0, 4}, {10, 4}, {20, 4}}}));
}

TEST_F(TurnRows, SinglePointRowsGiveTheDefaultPatternWithAFallbackLength) {
  // Each row one point, its neighbours (the turn points) 4 apart in x: too short, so 30.
  const BYTE t = RECOG_MARK_FILL_CORNER;
  const std::vector<tagCEED_POINT> fill{Pt(0, -10, t), Pt(2, 0),     Pt(4, 10, t), Pt(2, 20),   Pt(0, 30, t),
                                        Pt(2, 40),     Pt(4, 50, t), Pt(2, 60),    Pt(0, 70, t)};
  ASSERT_EQ(AnalyseTurnRows(fill, 4, 0), ROWS_PATTERN);
  EXPECT_EQ(r_.m_rowPattern.nStitchLength, 30);
  EXPECT_EQ(r_.m_rowPattern.dShiftA, 0.2);
  EXPECT_EQ(r_.m_rowPattern.dShiftB, 0.2);
  EXPECT_EQ(r_.m_rowPattern.nRepeat, 1);
  EXPECT_EQ(r_.m_rowPattern.nStartOffset, 0);
  EXPECT_EQ(r_.m_chains.nCount, 0);
  EXPECT_EQ(r_.GetLowPtr(), r_.m_pBuffer);  // the row arrays were given back
}

TEST_F(TurnRows, PointsLinedUpAcrossUnevenRowsBecomeChains) {
  const std::vector<tagCEED_POINT> fill = Fill(Same(8, {0, 10, 30, 35, 70}), 4);
  ASSERT_EQ(AnalyseTurnRows(fill, 4, 0), ROWS_CHAINS);
  const auto chains = Chains();
  ASSERT_EQ(chains.size(), 5u);
  const int xs[5] = {0, 10, 30, 35, 70};
  for (std::size_t c = 0; c < 5; ++c) {
    ASSERT_EQ(chains[c].size(), 8u);
    for (int r = 0; r < 8; ++r) EXPECT_EQ(chains[c][static_cast<std::size_t>(r)], std::make_pair(xs[c], 4 * r));
  }
  EXPECT_EQ(r_.m_nChainPoints, 40);
  EXPECT_EQ(reinterpret_cast<BYTE*>(r_.m_pChainPoints), r_.m_pBuffer);
  EXPECT_EQ(reinterpret_cast<BYTE*>(r_.m_pChainLengths), r_.m_pBuffer + 40 * 8);
  EXPECT_EQ(r_.m_chains.nCount, 0);

  // Even steps: the regular pattern is tried first.
  ASSERT_EQ(AnalyseTurnRows(Fill(Same(8, {0, 20, 40, 60, 80}), 4), 4, 0), ROWS_PATTERN);
  EXPECT_EQ(r_.m_rowPattern.nStitchLength, 20);
}

TEST_F(TurnRows, ChainPrimitives) {
  tagROW_CHAIN* a = CStitchRecognizer::NewChain(CStitchRecognizer::NewChainNode(1));
  tagROW_CHAIN* empty = CStitchRecognizer::NewChain(CStitchRecognizer::NewChainNode(2));
  delete CStitchRecognizer::PopChainTail(empty);
  EXPECT_EQ(CStitchRecognizer::PopChainTail(empty), nullptr);  // stays empty
  CStitchRecognizer::AppendChainNode(a, CStitchRecognizer::NewChainNode(3));
  CStitchRecognizer::MergeChains(empty, a);  // an empty target takes the nodes over
  ASSERT_EQ(empty->nCount, 2);
  EXPECT_EQ(empty->pFirst->nIndex, 1);
  EXPECT_EQ(empty->pLast->nIndex, 3);
  EXPECT_EQ(empty->pLast->pPrev, empty->pFirst);

  tagROW_CHAIN_LIST list{};
  CStitchRecognizer::AppendChainEntry(list, CStitchRecognizer::NewChainEntry(empty));
  CStitchRecognizer::AppendChainEntry(list, CStitchRecognizer::NewChainEntry(nullptr));
  CStitchRecognizer::DeleteLastEntry(list);
  EXPECT_EQ(list.nCount, 1);
  r_.FreeChains(list);
  EXPECT_EQ(list.nCount, 0);
  EXPECT_EQ(list.pFirst, nullptr);
}

// ---- Row shift pattern ----

using RowShifts = RowTest;

TEST_F(RowShifts, RegularShiftsGiveTheirPattern) {
  struct Case {
    std::vector<int> shifts;
    double a, b;
  };
  for (const Case& c : {Case{{13, 27}, 0.325, 0.675}, Case{{10}, 0.25, 0.25}}) {
    ASSERT_EQ(ShiftPattern(Fill(Shifted(12, 6, 40, c.shifts), 10)), 1) << c.shifts.size();
    EXPECT_EQ(r_.m_rowPattern.nStitchLength, 40);
    EXPECT_DOUBLE_EQ(r_.m_rowPattern.dShiftA, c.a);
    EXPECT_DOUBLE_EQ(r_.m_rowPattern.dShiftB, c.b);
    EXPECT_EQ(r_.m_rowPattern.nRepeat, 1);
    EXPECT_EQ(r_.m_rowPattern.nStartOffset, 5);  // the first needle point 5 past the turn point before it
    EXPECT_EQ(r_.m_rowPattern.nPatternFlags, 0);
    EXPECT_EQ(r_.GetLowPtr(), r_.m_pBuffer);
  }
}

TEST_F(RowShifts, UnshiftedRowsGiveZeroShifts) {
  ASSERT_EQ(ShiftPattern(Fill(Shifted(6, 5, 20, {0}), 4)), 1);
  EXPECT_EQ(r_.m_rowPattern.dShiftA, 0);
  EXPECT_EQ(r_.m_rowPattern.dShiftB, 0);
  // A whole stitch back is no shift either.
  ASSERT_EQ(ShiftPattern(Fill(Shifted(6, 5, 20, {-20}), 4)), 1);
  EXPECT_EQ(r_.m_rowPattern.dShiftA, 0);
}

TEST_F(RowShifts, BrokenOrUnevenRowsHaveNoPattern) {
  // 13, 13, 27: every third pair jumps by 14.
  EXPECT_EQ(ShiftPattern(Fill(Shifted(12, 6, 40, {13, 13, 27}), 10)), 0);
  // Uneven steps in every row.
  EXPECT_EQ(ShiftPattern(Fill(Same(6, {0, 10, 30, 35, 70}), 4)), 0);
  // Rows of two points 1 apart: a stitch length below 2.
  EXPECT_EQ(ShiftPattern(Fill(Same(6, {0, 1}), 4)), 0);
  // The row arrays stay for the chains.
  EXPECT_EQ(r_.m_nRows, 6);
}

TEST_F(RowShifts, ARowOfOnePointCountsAsGood) {
  // Two even rows, two uneven ones and a single point: 3 of 5 good.
  const std::vector<int> even{0, 20, 40, 60}, uneven{0, 5, 30, 33};
  EXPECT_EQ(ShiftPattern(Fill({even, uneven, {10}, even, uneven}, 4)), 1);
  EXPECT_EQ(r_.m_rowPattern.nStitchLength, 20);
  EXPECT_EQ(ShiftPattern(Fill({even, uneven, uneven, even, uneven}, 4)), 0);
}

TEST_F(RowShifts, ATurnedFillHasTheSameStartOffsetAsTheLevelOne) {
  // Away from the origin, where the turned coordinates round alike on both sides.
  std::vector<tagCEED_POINT> level = Fill(Shifted(12, 6, 40, {10}), 10);
  for (tagCEED_POINT& p : level) p.x += 1000, p.y += 1000;
  ASSERT_EQ(AnalyseTurnRows(level, 10, 0), ROWS_PATTERN);
  const int offset = r_.m_rowPattern.nStartOffset;
  EXPECT_EQ(offset, 5);

  // The same fill stitched at 30 degrees: the analysis turns it back level.
  const double a = kPi / 6;
  std::vector<tagCEED_POINT> turned;
  for (const tagCEED_POINT& p : level) {
    turned.push_back(Pt(static_cast<int>(std::lround(p.x * std::cos(a) - p.y * std::sin(a))),
                        static_cast<int>(std::lround(p.x * std::sin(a) + p.y * std::cos(a))), p.byKind));
  }
  ASSERT_EQ(AnalyseTurnRows(turned, 10, 300), ROWS_PATTERN);
  EXPECT_EQ(r_.m_rowPattern.nStitchLength, 40);
  EXPECT_EQ(r_.m_rowPattern.nStartOffset, offset);
}

}  // namespace
}  // namespace plintor::rowtest
