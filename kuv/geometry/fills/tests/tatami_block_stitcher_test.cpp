#include "kuv/geometry/fills/tatami_block_stitcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/model/parm/parm_set.h"
#include "platform/base/crand.h"

namespace kuv {
namespace {

// Straight rows along x from 0 to `length`, 2 apart in y; rows 0, 2, 4 ... stitched forward.
class TatamiBlock : public testing::Test {
 protected:
  TatamiBlock() {
    parameters.m_byStitchType = 20;
    tatami = &EnsureRecord(parameters.m_pCurveTatami);
    tatami->m_dLength = 4.0;      // L = 40
    tatami->m_dMinSpacing = 0.4;  // m = 4
    tatami->m_dSpacing = 0.4;
    tatami->m_byTipType = 0;
    range.firstEntry = 0;
  }

  std::vector<tagSTITCH_PT> Stitch(int rowCount, double length, StitchPointList* into = nullptr) {
    DesignPointList allStarts, allEnds, forwardStarts, forwardEnds;
    for (int i = 0; i < rowCount; ++i) {
      allStarts.AddTail(test::Pt(0, 2 * i));
      allEnds.AddTail(test::Pt(length, 2 * i));
      if (i % 2 == 0) {
        forwardStarts.AddTail(test::Pt(0, 2 * i));
        forwardEnds.AddTail(test::Pt(length, 2 * i));
      }
    }
    range.secondExit = rowCount - 1;
    StitchPointList own;
    StitchPointList& out = into != nullptr ? *into : own;
    StitchTatamiBlock(allStarts, allEnds, forwardStarts, forwardEnds, {}, parameters, range, out);
    return test::Items(out);
  }

  // The needle points of each row, in the order stitched (rows told apart by y).
  static std::vector<std::vector<double>> RowsOf(const std::vector<tagSTITCH_PT>& points) {
    std::vector<std::vector<double>> rows;
    double y = -1;
    for (const tagSTITCH_PT& p : points) {
      if (rows.empty() || p.y != y) rows.emplace_back();
      y = p.y;
      rows.back().push_back(p.x);
    }
    return rows;
  }

  tagStitchParmSet parameters;
  tagTatamiParm* tatami;
  columnengine::RailEntryExit range;
};

TEST_F(TatamiBlock, TwoFixedOffsetsShiftThePhaseByHalfAStitchAfterEverySecondRow) {
  tatami->m_byOffsetType = 0;
  tatami->m_dOffsetA = 0;
  tatami->m_dOffsetB = 0.5;
  const std::vector<std::vector<double>> rows = RowsOf(Stitch(5, 200));
  ASSERT_EQ(rows.size(), 5u);
  // Forward rows keep their ends; a phase of 0 puts the first needle exactly one stitch from the start.
  EXPECT_EQ(rows[0], (std::vector<double>{0, 40, 80, 120, 160, 200}));
  // Backward rows (chisel tip) have no end points of their own; the phase is 20, 20, 40, 40.
  EXPECT_EQ(rows[1], (std::vector<double>{180, 140, 100, 60, 20}));
  EXPECT_EQ(rows[2], (std::vector<double>{0, 20, 60, 100, 140, 180, 200}));
  EXPECT_EQ(rows[3], (std::vector<double>{160, 120, 80, 40}));
  EXPECT_EQ(rows[4], (std::vector<double>{0, 40, 80, 120, 160, 200}));
}

TEST_F(TatamiBlock, AnAnglePatternOfZeroShiftsHalfAStitchEveryRow) {
  tatami->m_byOffsetType = 1;
  tatami->m_dSplitAngle = 0;
  const std::vector<std::vector<double>> rows = RowsOf(Stitch(3, 200));
  ASSERT_EQ(rows.size(), 3u);
  // p = -L/2: the phase runs 0, -20, -40.
  EXPECT_EQ(rows[1], (std::vector<double>{180, 140, 100, 60, 20}));
  EXPECT_EQ(rows[2], (std::vector<double>{0, 40, 80, 120, 160, 200}));
}

TEST_F(TatamiBlock, AForwardRowShorterThanTheMinimumStitchGetsOnlyItsEnds) {
  tatami->m_dLength = 0.1;  // L = 1: needles would fall at 1 and 2
  const std::vector<tagSTITCH_PT> out = Stitch(1, 3);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].x, 0);
  EXPECT_EQ(out[1].x, 3);
  EXPECT_EQ(out[0].role, 6);  // the row ends come from the row preparation
}

TEST_F(TatamiBlock, RandomStepsStayBetweenTheShortenedAndTheFullStitch) {
  tatami->m_dMinSpacing = 0.5;  // m = 5
  tatami->m_dRandom = 0.2;      // steps from 32 to 40
  plat::SeedRandomForTest(7);
  const std::vector<std::vector<double>> rows = RowsOf(Stitch(1, 2000));
  ASSERT_EQ(rows.size(), 1u);
  const std::vector<double>& xs = rows[0];
  ASSERT_GT(xs.size(), 50u);
  bool varied = false;
  for (std::size_t i = 2; i + 1 < xs.size(); ++i) {
    const double step = xs[i] - xs[i - 1];
    EXPECT_GE(step, 32 - 1e-9) << i;
    EXPECT_LE(step, 40 + 1e-9) << i;
    varied = varied || step < 39.9;
  }
  EXPECT_TRUE(varied);
}

TEST_F(TatamiBlock, JoinsEarlierPointsWithATravelRun) {
  StitchPointList out;
  tagSTITCH_PT before;
  before.x = -120;
  out.AddTail(before);
  const std::vector<tagSTITCH_PT> points = Stitch(1, 80, &out);
  ASSERT_EQ(points.size(), 6u);
  EXPECT_EQ(points[0].x, -120);
  EXPECT_NEAR(points[1].x, -70, 1e-4);
  EXPECT_NEAR(points[2].x, -20, 1e-4);
  EXPECT_EQ(points[3].x, 0);
  EXPECT_EQ(points[5].x, 80);
}

TEST_F(TatamiBlock, TheRowsTurnWhenTheirOtherEndLiesNearerToEarlierPoints) {
  StitchPointList out;
  tagSTITCH_PT before;
  before.x = 100;
  out.AddTail(before);
  const std::vector<tagSTITCH_PT> points = Stitch(1, 80, &out);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[1].x, 80);
  EXPECT_EQ(points[3].x, 0);
}

TEST_F(TatamiBlock, RefusedInputGivesNoPoints) {
  tatami->m_dLength = 0;
  EXPECT_TRUE(Stitch(3, 200).empty());
  tatami->m_dLength = 4;
  tatami->m_byOffsetType = 3;
  EXPECT_TRUE(Stitch(3, 200).empty());
  tatami->m_byOffsetType = 2;
  tatami->m_byOffsetCount = 0;
  EXPECT_TRUE(Stitch(3, 200).empty());
  tatami->m_byOffsetType = 0;
  tatami->m_byTipType = 3;
  EXPECT_TRUE(Stitch(3, 200).empty());
  tatami->m_byTipType = 0;
  parameters.m_pCurveTatami.reset();
  EXPECT_TRUE(Stitch(3, 200).empty());
}

TEST(PointAlongPointList, WalksFromEitherEnd) {
  const DesignPointList line = test::Polyline({{0, 0}, {10, 0}, {10, 10}});
  tagxypoint p{-1, -1};
  PointAlongPointList(line, 1, 15, p);
  EXPECT_NEAR(p.x, 10, 1e-6);
  EXPECT_NEAR(p.y, 5, 1e-6);
  PointAlongPointList(line, 0, 15, p);
  EXPECT_NEAR(p.x, 5, 1e-6);
  EXPECT_NEAR(p.y, 0, 1e-6);
  p = {-1, -1};
  PointAlongPointList(line, 1, 25, p);
  EXPECT_EQ(p.x, -1);
  PointAlongPointList(test::Polyline({{0, 0}}), 1, 0, p);
  EXPECT_EQ(p.x, -1);
}

}  // namespace
}  // namespace kuv
