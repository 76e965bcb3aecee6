#include "plintor/base/progress.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/gfx/recording_dc.h"

namespace plintor {
namespace {

class RecordingProgress : public CProgressDisplay {
 public:
  void SetPos(int percent) override { positions.push_back(percent); }
  void GetClientRect(RECT& rect) override { rect = RECT{0, 0, 110, 20}; }
  CDC* GetDC() override { return &dc; }
  void ReleaseDC(CDC*) override { ++released; }
  void RedrawNow() override { ++redraws; }
  void ShowCounts(int position, int total) override { counts.emplace_back(position, total); }

  plat::RecordingDC dc;
  std::vector<int> positions;
  std::vector<std::pair<int, int>> counts;
  int redraws = 0;
  int released = 0;
};

class Progress : public ::testing::Test {
 protected:
  void SetUp() override { g_pProgressCtrl = &m_progress; }
  void TearDown() override {
    g_pProgressCtrl = nullptr;
    ResetProgressCount(0);
  }
  RecordingProgress m_progress;
};

TEST_F(Progress, FractionIsShownInPercent) {
  SetProgressFraction(50, 200);
  SetProgressFraction(7, 0);
  SetProgressFraction(5'000'000'000ULL, 10'000'000'000ULL);
  EXPECT_EQ(m_progress.positions, (std::vector<int>{25, 100, 50}));
  EXPECT_EQ(m_progress.redraws, 0);
}

TEST_F(Progress, NothingHappensWithoutAProgressControl) {
  g_pProgressCtrl = nullptr;
  SetProgressFraction(50, 200, u"Saving");
  UpdateStatusProgress(20, 100);
  EXPECT_TRUE(m_progress.positions.empty());
  EXPECT_TRUE(m_progress.counts.empty());
}

TEST_F(Progress, CaptionIsDrawnInGreenOverTheBar) {
  ShowProgressPercent(40, u"Saving");
  EXPECT_EQ(m_progress.positions, (std::vector<int>{40}));
  EXPECT_EQ(m_progress.redraws, 1);
  EXPECT_EQ(m_progress.released, 1);
  const plat::DrawRecord* text = m_progress.dc.Last();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, u"Saving");
  EXPECT_EQ(text->textColor, RGB(0, 255, 0));
}

TEST_F(Progress, CountsAreShownAtTheEndAndEveryTenth) {
  UpdateStatusProgress(15, 100);
  UpdateStatusProgress(20, 100);
  UpdateStatusProgress(100, 100);
  ResetProgressCount(33);
  UpdateMainFrameProgress(33, 0);
  UpdateMainFrameProgress(31, 0);
  EXPECT_EQ(m_progress.counts, (std::vector<std::pair<int, int>>{{20, 100}, {100, 100}, {33, 0}}));
}

}  // namespace
}  // namespace plintor
