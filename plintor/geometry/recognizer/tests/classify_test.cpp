#include <gtest/gtest.h>

#include <vector>

#include "plintor/base/progress.h"
#include "plintor/geometry/recognizer/tests/recognizer_fixture.h"

namespace plintor::recogtest {
namespace {

// Records every position the progress bar is moved to.
class RecordingProgress : public CProgressDisplay {
 public:
  void SetPos(int percent) override { positions.push_back(percent); }
  void GetClientRect(RECT& rect) override { rect = RECT{}; }
  CDC* GetDC() override { return nullptr; }
  void ReleaseDC(CDC*) override {}
  void RedrawNow() override {}
  void ShowCounts(int, int) override {}
  std::vector<int> positions;
};

class Classify : public RecognizerTest {
 protected:
  Classify() { g_pProgressCtrl = &progress_; }
  ~Classify() override { g_pProgressCtrl = nullptr; }

  int Classify_(std::vector<tagCEED_POINT> points, int size = 0) {
    points_ = std::move(points);
    return r_.ClassifyPoints(points_.data(), static_cast<int>(points_.size()), r_.m_pBuffer,
                             size ? size : r_.m_nBufferSize);
  }
  std::vector<Seg> Result() const {
    std::vector<Seg> out;
    for (int i = 0; i < r_.m_nSegments; ++i)
      out.emplace_back(r_.m_pSegments[i].nType, r_.m_pSegments[i].nFirst, r_.m_pSegments[i].nLast);
    return out;
  }
  static std::vector<int> AllSteps() {
    std::vector<int> percent;
    for (int s = 0; s < 27; ++s) percent.push_back(s * 100 / 27);
    return percent;
  }

  RecordingProgress progress_;
};

std::vector<tagCEED_POINT> Line(int count) {
  std::vector<tagCEED_POINT> points;
  for (int i = 0; i < count; ++i) points.push_back(Pt(10 * i, 0));
  return points;
}

TEST_F(Classify, TooFewPointsStopAfterTheFirstReport) {
  EXPECT_EQ(Classify_(Line(7)), 0);
  EXPECT_EQ(progress_.positions, std::vector<int>{0});
  EXPECT_EQ(r_.m_pTurns, nullptr);
  EXPECT_EQ(r_.m_nSegments, 0);
}

TEST_F(Classify, EveryStepRunsAndReportsInOrder) {
  EXPECT_EQ(Classify_(Line(8)), 0);  // too few turns for the curve and line walks
  EXPECT_EQ(progress_.positions, AllSteps());
  progress_.positions.clear();
  EXPECT_EQ(Classify_(Line(13)), 1);
  EXPECT_EQ(Result(), (std::vector<Seg>{{SEG_LINE, 0, 12}}));
  EXPECT_EQ(progress_.positions, AllSteps());
}

TEST_F(Classify, SegmentsAreLeftAtTheStartOfTheBuffer) {
  // Five straight legs of 12 steps, each pair joined by two corners of about 53 degrees one step apart; every
  // step is a whole vector 100 long.
  const int steps[][3] = {{12, 100, 0}, {1, 60, 80},   {12, -28, 96}, {1, -96, 28}, {12, -80, -60},
                          {1, -28, -96}, {12, 60, -80}, {1, 100, 0},   {12, 60, 80}};
  std::vector<tagCEED_POINT> points{Pt(0, 0)};
  for (const auto& leg : steps)
    for (int i = 0; i < leg[0]; ++i) points.push_back(Pt(points.back().x + leg[1], points.back().y + leg[2]));
  ASSERT_EQ(Classify_(points), 5);
  EXPECT_EQ(Result(), (std::vector<Seg>{{SEG_LINE, 0, 12},
                                        {SEG_LINE, 13, 25},
                                        {SEG_LINE, 26, 38},
                                        {SEG_LINE, 39, 51},
                                        {SEG_LINE, 52, 64}}));
  EXPECT_EQ(reinterpret_cast<BYTE*>(r_.m_pSegments), r_.m_pBuffer);
  EXPECT_EQ(r_.AllocLow(0, 0), r_.m_pBuffer + 200);

  // A second run on the same record starts from the defaults and clean marks.
  r_.m_nMinLineRun = 100;
  points_[30].byKind = 42;
  const std::vector<Seg> first = Result();
  progress_.positions.clear();
  ASSERT_EQ(Classify_(points), 5);
  EXPECT_EQ(Result(), first);
  EXPECT_EQ(points_[30].byKind, 0);
}

TEST_F(Classify, ColumnsAndFillsComeOutTyped) {
  std::vector<tagCEED_POINT> points = Zigzag(40);
  const std::vector<tagCEED_POINT> rows = Boustrophedon(12);
  for (std::size_t i = 1; i < rows.size(); ++i) points.push_back(Pt(rows[i].x + 200, rows[i].y + 60));
  const int count = Classify_(points);
  ASSERT_GE(count, 2);
  const std::vector<Seg> segments = Result();
  EXPECT_EQ(std::get<0>(segments.front()), SEG_ZIGZAG);
  EXPECT_EQ(std::get<1>(segments.front()), 0);
  bool fill = false;
  for (const Seg& s : segments) fill = fill || std::get<0>(s) == SEG_FILL || std::get<0>(s) == SEG_STRAIGHT_FILL;
  EXPECT_TRUE(fill);
}

TEST_F(Classify, ExhaustedBlockGivesNoSegments) {
  EXPECT_EQ(Classify_(Line(100), 200), 0);
  EXPECT_EQ(r_.m_nSegments, 0);
  EXPECT_NE(r_.m_nExitCode, 0);
}

}  // namespace
}  // namespace plintor::recogtest
