#include <cmath>
#include <set>
#include <vector>

#include "plintor/geometry/recognizer/tests/row_fixture.h"

namespace plintor::rowtest {
namespace {

constexpr BYTE kRail = RECOG_MARK_ROW_RAIL;
constexpr BYTE kTurn = RECOG_MARK_FILL_CORNER;

// Points 0 .. count-1 along x, 10 apart, with the marks given.
std::vector<tagCEED_POINT> Marked(int count, const std::vector<std::pair<int, BYTE>>& marks) {
  std::vector<tagCEED_POINT> points;
  for (int i = 0; i < count; ++i) points.push_back(Pt(10 * i, 0));
  for (const auto& m : marks) points[static_cast<std::size_t>(m.first)].byKind = m.second;
  return points;
}

// Rows bounded by rail points: row r runs from (x0 + r * dx, r * dy) to 100 further along x, with needle points
// at offsets[r] + 20 k (k = 0 .. 3) from its start; the first needle point of row r takes firstMarks[r].
std::vector<tagCEED_POINT> RailRows(const std::vector<int>& offsets, int dx, int dy,
                                    const std::vector<BYTE>& firstMarks = {}) {
  std::vector<tagCEED_POINT> points;
  for (std::size_t r = 0; r < offsets.size(); ++r) {
    const int x = static_cast<int>(r) * dx, y = static_cast<int>(r) * dy;
    points.push_back(Pt(x, y, kRail));
    for (int k = 0; k < 4; ++k)
      points.push_back(Pt(x + offsets[r] + 20 * k, y, k == 0 && r < firstMarks.size() ? firstMarks[r] : 0));
    points.push_back(Pt(x + 100, y, kRail));
  }
  return points;
}

using MarkedRows = RowTest;

TEST_F(MarkedRows, RowsLieBetweenRailPoints) {
  const auto points = Marked(21, {{0, kRail}, {6, kRail}, {7, kRail}, {13, kRail}, {14, kRail}, {20, kRail}});
  ASSERT_EQ(BuildMarkedRows(points), 15);
  EXPECT_EQ(RowSources(), (std::vector<std::vector<int>>{{1, 2, 3, 4, 5}, {8, 9, 10, 11, 12}, {15, 16, 17, 18, 19}}));
  EXPECT_EQ(Bounds(), (std::vector<std::pair<int, int>>{{0, 6}, {7, 13}, {14, 20}}));
}

TEST_F(MarkedRows, ARowRunningToTheEndIsBoundedByTheLastPoint) {
  ASSERT_EQ(BuildMarkedRows(Marked(11, {{0, kRail}, {5, kRail}, {6, kRail}})), 8);
  EXPECT_EQ(Bounds(), (std::vector<std::pair<int, int>>{{0, 5}, {6, 10}}));
}

TEST_F(MarkedRows, MixedRowsKeepRailPointsAndStoreBackwardRowsFromTheFarEnd) {
  const auto points = Marked(20, {{4, kRail}, {9, kTurn}, {13, kRail}, {14, kTurn}, {15, kTurn}});
  ASSERT_EQ(BuildMixedRows(points), 17);
  EXPECT_EQ(RowSources(),
            (std::vector<std::vector<int>>{{0, 1, 2, 3, 4}, {8, 7, 6, 5}, {10, 11, 12, 13}, {}, {16, 17, 18, 19}}));
  // A forward row from its start to where it stopped; a backward row from where it stopped to its start.
  EXPECT_EQ(Bounds(), (std::vector<std::pair<int, int>>{{0, 4}, {9, 5}, {10, 13}, {15, 14}, {16, 19}}));
}

TEST_F(MarkedRows, ASingleRowEndsTheAnalysis) {
  EXPECT_EQ(AnalyseMarkedRows(Marked(8, {{0, kRail}, {7, kRail}})), ROWS_FAILED);
  EXPECT_EQ(r_.m_nExitCode, RECOG_EXIT_NO_ROWS);
  EXPECT_EQ(r_.m_chains.nCount, 0);
}

// ---- Row pattern of marked rows ----

TEST_F(MarkedRows, EvenRowsGiveShiftsFromWhereTheirFirstPointsStart) {
  struct Case {
    int firstOffset;
    int start;
    double a, b;
  };
  for (const Case c : {Case{5, 5, 0.35, 0.35}, Case{20, 0, 0.6, 0.35}}) {
    ASSERT_EQ(AnalyseMarkedRows(RailRows({c.firstOffset, 12, 19, 6}, 0, 10)), ROWS_PATTERN) << c.firstOffset;
    EXPECT_EQ(r_.m_rowPattern.nStitchLength, 20);
    EXPECT_EQ(r_.m_rowPattern.nStartOffset, c.start);
    EXPECT_DOUBLE_EQ(r_.m_rowPattern.dShiftA, c.a);
    EXPECT_DOUBLE_EQ(r_.m_rowPattern.dShiftB, c.b);
    EXPECT_EQ(r_.m_rowPattern.nRepeat, 1);
    EXPECT_EQ(r_.GetLowPtr(), r_.m_pBuffer);
  }
}

TEST_F(MarkedRows, ParallelRowLinesMeasureNothing) {
  // Rows end to end along one line, the first points of rows 1 and 2 marked: their lines never cross the line
  // through the neighbouring rows' starts, so both shifts fall back to 0.2.
  for (const int first : {5, 20}) {
    ASSERT_EQ(AnalyseMarkedRows(RailRows({first, 12, 19, 6}, 110, 0, {0, kTurn, kTurn})), ROWS_PATTERN);
    EXPECT_EQ(r_.m_rowPattern.dShiftA, 0.2);
    EXPECT_EQ(r_.m_rowPattern.dShiftB, 0.2);
  }
}

TEST_F(MarkedRows, ThreeRowsAreTooFewForAPattern) {
  const auto points = RailRows({5, 12, 19}, 0, 10);
  EXPECT_EQ(RunStep(r_.m_markedRowExit,
                    [&] {
                      r_.m_nRowPoints = r_.BuildMarkedRows(points.data(), static_cast<int>(points.size()));
                      return r_.FindMarkedRowPattern(points.data());
                    }),
            0);
}

TEST_F(MarkedRows, PointsLinedUpAcrossUnevenRowsBecomeChains) {
  // Five rows with needle points at uneven steps, each column within reach of the row line below.
  std::vector<tagCEED_POINT> points;
  for (int r = 0; r < 5; ++r) {
    points.push_back(Pt(0, 10 * r, kRail));
    for (const int x : {10, 20, 45, 50, 90}) points.push_back(Pt(x, 10 * r));
    points.push_back(Pt(100, 10 * r, kRail));
  }
  ASSERT_EQ(AnalyseMarkedRows(points), ROWS_CHAINS);
  const auto chains = Chains();
  ASSERT_EQ(chains.size(), 5u);
  for (const auto& chain : chains) {
    ASSERT_EQ(chain.size(), 5u);
    for (std::size_t r = 0; r < 5; ++r) {
      EXPECT_EQ(chain[r].first, chain[0].first);
      EXPECT_EQ(chain[r].second, 10 * static_cast<int>(r));
    }
  }
  EXPECT_EQ(r_.m_chains.nCount, 0);
}

TEST(IntersectLines, CodesPointsAndDirections) {
  struct Case {
    int p[8];
    int code;
    double x, y;
    int ok;
  };
  const double h = std::sqrt(0.5);
  const Case cases[] = {
      {{0, 0, 10, 0, 5, -5, 5, 5}, 1, 5, 0, 1},       // second line vertical
      {{0, 0, 10, 10, 0, 10, 10, 0}, 1, 5, 5, 1},     // crossing
      {{0, 0, 1, 0, 0, 1, 1, 1}, -1, 0, 1, 1},        // parallel, level
      {{0, 0, 1, 1, 0, 1, 1, 2}, 0, -h, h, 1},        // parallel: the normal direction
      {{0, 0, 0, 5, 3, 0, 3, 5}, 0, 1, 0, 1},         // both vertical
      {{0, 0, 10, 0, 0, 1, 100000, 2}, -1, 0, 1, 0},  // crossing far out, level first line
      {{3, 3, 3, 3, 3, 7, 3, 7}, -2, 0, 1, 1},        // two single points above each other
  };
  for (const Case& c : cases) {
    double x = 9, y = 9;
    int ok = 9;
    EXPECT_EQ(
        CStitchRecognizer::IntersectLines(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.p[6], c.p[7], x, y, ok),
        c.code)
        << c.p[0] << "," << c.p[1] << " " << c.p[4] << "," << c.p[5];
    EXPECT_NEAR(x, c.x, 1e-9);
    EXPECT_NEAR(y, c.y, 1e-9);
    EXPECT_EQ(ok, c.ok);
  }
}

}  // namespace
}  // namespace plintor::rowtest
