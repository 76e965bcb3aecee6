#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/decorated_runs.h"
#include "kuv/stitch/columnengine/tests/running_test_points.h"

namespace kuv::columnengine {
namespace {

using test::Path;
using test::PointsOf;
using test::Pt;
using test::XY;

// 20 x 20 cells with the pattern given in a unit square.
struct CrossParams {
  tagStitchParamBlock params;

  CrossParams(std::initializer_list<tagsu_dPOINT> pattern) {
    params.m_Cross.m_dSizeX = 2;
    params.m_Cross.m_dSizeY = 2;
    for (const tagsu_dPOINT& p : pattern) params.m_Cross.m_Points.AddTail(p);
  }
  operator const tagStitchParamBlock&() const { return params; }
};

std::vector<XY> CrossRun(const tagStitchParamBlock& params, const DesignPointList& path) {
  DesignPointList out;
  GenerateCrossStitchRun(out, path, 0, params);
  return PointsOf(out);
}

void ExpectPoints(const std::vector<XY>& actual, const std::vector<XY>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "at " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "at " << i;
  }
}

// A diagonal stroke: one instance per cell, never touching its neighbours.
CrossParams Diagonal() { return CrossParams({Pt(0, 0), Pt(1, 1)}); }

TEST(CrossStitchRun, AHorizontalLineFillsTheRowOfCellsItCrosses) {
  ExpectPoints(
      CrossRun(Diagonal(), Path({Pt(0, 0), Pt(100, 0)})),
      {{0, -10}, {20, 10}, {20, -10}, {40, 10}, {40, -10}, {60, 10}, {60, -10}, {80, 10}, {80, -10}, {100, 10}});
}

TEST(CrossStitchRun, TheEndCellNeedsTheLineToRunHalfACellBeyondItsLastCrossing) {
  ExpectPoints(CrossRun(Diagonal(), Path({Pt(0, 0), Pt(15, 0)})), {{0, -10}, {20, 10}});
  EXPECT_TRUE(CrossRun(Diagonal(), Path({Pt(0, 0), Pt(5, 0)})).empty());
}

TEST(CrossStitchRun, NoCrossingOrNoPatternAppendsNothing) {
  EXPECT_TRUE(CrossRun(Diagonal(), Path({Pt(3, 3)})).empty());
  EXPECT_TRUE(CrossRun(Diagonal(), Path({Pt(3, 3), Pt(3, 3)})).empty());
  EXPECT_TRUE(CrossRun(CrossParams({}), Path({Pt(0, 0), Pt(100, 0)})).empty());
  DesignPointList out;
  GenerateCrossStitchRun(out, DesignPointList(), 0, Diagonal());
  EXPECT_TRUE(out.IsEmpty());
}

TEST(CrossStitchRun, ACellSizeThatIsNotPositiveOrFiniteLaysNothing) {
  for (const double size : {0.0, -2.0, double(HUGE_VAL), double(NAN)}) {
    CrossParams wide = Diagonal(), high = Diagonal();
    wide.params.m_Cross.m_dSizeX = size;
    high.params.m_Cross.m_dSizeY = size;
    EXPECT_TRUE(CrossRun(wide, Path({Pt(0, 0), Pt(100, 0)})).empty()) << size;
    EXPECT_TRUE(CrossRun(high, Path({Pt(0, 0), Pt(100, 0)})).empty()) << size;
  }
}

TEST(CrossStitchRun, AClosedPatternTouchingStitchesMadeIsInsertedAfterTheSharedPoint) {
  const CrossParams square = CrossParams({Pt(0, 0), Pt(1, 0), Pt(1, 1), Pt(0, 1), Pt(0, 0)});
  ExpectPoints(CrossRun(square, Path({Pt(0, 0), Pt(40, 0)})),
               {{0, -10}, {20, -10}, {20, 10}, {20, -10}, {40, -10}, {40, 10}, {20, 10}, {0, 10}, {0, -10}});
}

TEST(CrossStitchRun, AnOpenPatternTouchingStitchesMadeSewsBackToTheJoint) {
  // A stroke along the cell's bottom edge: the next cell's stroke starts where the last one ended.
  const CrossParams edge = CrossParams({Pt(0, 0), Pt(1, 0), Pt(1, 1)});
  ExpectPoints(CrossRun(edge, Path({Pt(0, 0), Pt(40, 0)})),
               {{0, -10}, {20, -10}, {20, 10}, {20, -10}, {40, -10}, {40, 10}});
}

}  // namespace
}  // namespace kuv::columnengine
